/*
 * Checks that a component can be tied to a manager by the class name in its template's "manager"
 * property. ScheduleLabel looks the manager up while its properties are read, so the manager has
 * to be in the scene before Build.
 */
#include "app/NamedManager.h"
#include "base/managers/ManagerBase.h"
#include "engine/templates/Components.h"
#include "tests/support/UiTest.h"

#include <gtest/gtest.h>

namespace rummage {
namespace {

class Schedule : public ManagerBase {
    void Init() override { }
};

// A manager of another class, which a ScheduleLabel must refuse although its name is found in the
// scene.
class Calendar : public ManagerBase {
    void Init() override { }
};

/// A component that serves whichever schedule its template names.
class ScheduleLabel : public Component {
public:
    Ref<Schedule> schedule;

private:
    void ReadProperties(Properties& properties) override { schedule = ReadManager<Schedule>(properties); }
};

class NamedManagerTest : public UiTest {
protected:
    NamedManagerTest() { Components::Register<ScheduleLabel>(); }
};

TEST_F(NamedManagerTest, ATemplateNamesTheManagerByItsClass)
{
    Schedule& schedule = scene().AddManager<Schedule>();
    scene().AddManager<Calendar>();
    Build(R"(<ScheduleLabel name="Label" manager="Schedule"/>)");
    EXPECT_EQ(The<ScheduleLabel>("Label").schedule.get(), &schedule);
}

TEST_F(NamedManagerTest, AMissingOrWrongManagerIsAnErrorOfTheTemplate)
{
    scene().AddManager<Calendar>();
    // A name that matches nothing and a name of the wrong class give the same error; a property
    // left out has its own.
    const struct {
        std::string element, error;
    } cases[] = {
        {R"(<ScheduleLabel name="Label"/>)", "\"manager\" is needed"},
        {R"(<ScheduleLabel name="Label" manager="Planner"/>)", "\"manager\" names no manager"},
        {R"(<ScheduleLabel name="Label" manager="Calendar"/>)", "\"manager\" names no manager"},
    };
    for (const auto& [element, error] : cases) {
        const ExpectedErrors errors;
        Build(element);
        EXPECT_TRUE(errors.Contain(error)) << element;
        // The component is still built after the error, with an empty reference.
        EXPECT_FALSE(The<ScheduleLabel>("Label").schedule) << element;
        // The next case builds a label of the same name, so this one must be gone before At and
        // The look for it.
        At("Label").Destroy();
        Step();
    }
}

} // namespace
} // namespace rummage
