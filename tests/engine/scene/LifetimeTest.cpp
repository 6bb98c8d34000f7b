/*
 * Checks how long objects, components, event subscriptions, coroutines and web replies live, and
 * that destroying an owner ends the work waiting on it. Probes write what happens to them into a
 * shared journal, and the tests compare it with the expected order of entries. Destroying an
 * object takes effect in stages: lookups miss it at once, while references to it hold until the
 * frame ends. Later tests check world poses through changes of parent and ancestor.
 */
#include "engine/core/Event.h"
#include "engine/net/Http.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

class Probe : public Component {
public:
    explicit Probe(Journal& journal) : m_journal(journal) { }

    // Writes one number a second, the first after a full second: Count(2) gives "0" at 1 and "1"
    // at 2.
    Coroutine Count(int steps)
    {
        for (int i = 0; i < steps; ++i) {
            co_await WaitSeconds(1);
            m_journal.push_back(std::to_string(i));
        }
    }

    // Destroy does not cut off the running code, so "dying" is still written. The wait after it
    // never resumes because the owner is gone by the next frame, and "undead" must not appear.
    Coroutine CountThenDie()
    {
        co_await Count(2);
        object().Destroy();
        m_journal.push_back("dying");
        co_await NextFrame();
        m_journal.push_back("undead");
    }

    Event<int> OnPing;

protected:
    Journal& m_journal;
};

// Journals each lifecycle hook, so one list shows both their order and how often they run.
class HookProbe : public Probe {
    using Probe::Probe;
    void OnCreate() override { m_journal.push_back("create"); }
    void OnEnable() override { m_journal.push_back("enable"); }
    void OnStart() override { m_journal.push_back("start"); }
    void FixedUpdate() override { m_journal.push_back("fixed"); }
    void Update() override { m_journal.push_back("update"); }
    void LateUpdate() override { m_journal.push_back("late"); }
    void OnDisable() override { m_journal.push_back("disable"); }
    void OnDestroy() override { m_journal.push_back("destroy"); }
};

/// A base of its own, so that it outlives the scene whose end is written into it.
struct KeepsJournal {
    Journal m_journal;
};

// Bases are destroyed in reverse order, so KeepsJournal has to stay first in the list for the
// journal to survive the teardown of EngineTest.
class LifetimeTest : public KeepsJournal, public EngineTest {
protected:
    Probe& AddProbe() { return root().AddChild("Probe").Add<Probe>(m_journal); }
};

TEST_F(LifetimeTest, HooksComeInOrderAndFollowTheAncestors)
{
    Object& parent = root().AddChild("Parent");
    parent.AddChild("Child").Add<HookProbe>(m_journal);
    Step();
    // Deactivating the parent disables the child's component, and the step that follows adds no
    // entry. After reactivation "enable" comes again but "start" does not, since that hook runs
    // once in a lifetime.
    parent.setActive(false);
    Step();
    parent.setActive(true);
    Step();
    parent.Destroy();
    Step();
    EXPECT_THAT(m_journal,
        ElementsAre("create", "enable", "start", "fixed", "update", "late", "disable", "enable", "fixed", "update",
            "late", "disable", "destroy"));
}

TEST_F(LifetimeTest, ARefLastsToTheEndOfTheFrameAndThenThrows)
{
    const int before = scene().objectCount();
    const Ref<Probe> probe = AddProbe();
    probe->object().Destroy();
    // Until the step ends the frame, the Ref still reaches the probe although Find no longer does.
    // Afterwards the Ref is false, and using it throws instead of reading freed memory.
    EXPECT_TRUE(probe);
    EXPECT_EQ(root().Find("Probe"), nullptr);
    Step();
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->name(), std::logic_error);
    EXPECT_EQ(scene().objectCount(), before);
}

TEST_F(LifetimeTest, AComponentThatThrowsDoesNotStopTheFrame)
{
    struct Thrower : Component {
        // Using an empty Ref throws from within Update. The error must be reported under the
        // object's name, and the object added after it must still get its update.
        void Update() override { Ref<Object>()->Destroy(); }
    };
    root().AddChild("Thrower").Add<Thrower>();
    root().AddChild("Next").Add<HookProbe>(m_journal);
    ExpectedErrors errors;
    Step();
    EXPECT_TRUE(errors.Contain("Thrower"));
    EXPECT_THAT(m_journal, testing::Contains("update"));
}

TEST_F(LifetimeTest, HandlersMayChangeTheListAndDestroyTheEventWhileItIsRaised)
{
    auto event = std::make_unique<Event<int>>();
    Tracked first, second, late, last;
    // This handler changes the list in three ways during one raise. The removed second handler is
    // skipped, the late one added now is not called, and the last still receives 7 although the
    // event no longer exists.
    event->Subscribe(first, [&] {
        m_journal.push_back("first");
        event->Unsubscribe(second);
        event->Subscribe(late, [&] { m_journal.push_back("late"); });
        event.reset();
    });
    event->Subscribe(second, [&] { m_journal.push_back("second"); });
    event->Subscribe(last, [&](int value) { m_journal.push_back(std::to_string(value)); });
    event->Raise(7);
    EXPECT_THAT(m_journal, ElementsAre("first", "7"));
}

TEST_F(LifetimeTest, ASubscriptionEndsWithItsOwner)
{
    Probe& source = AddProbe();
    Probe& listener = AddProbe();
    source.OnPing.Subscribe(listener, [&] {
        m_journal.push_back(listener.name());
        // The listener destroys itself on the first raise. After the step its subscription is
        // gone, so the second raise adds nothing and the journal holds one name.
        listener.object().Destroy();
    });
    source.OnPing.Raise(1);
    Step();
    source.OnPing.Raise(2);
    EXPECT_THAT(m_journal, ElementsAre("Probe"));
}

TEST_F(LifetimeTest, ACoroutineAwaitsAnotherAndEndsWithItsOwner)
{
    Probe& probe = AddProbe();
    const Ref<Routine> routine = probe.StartCoroutine(probe.CountThenDie());
    // At 1.5 seconds the inner coroutine has written "0". By 3.5 it has finished and handed
    // control back to the outer one, which has destroyed the owner, so the reference to the
    // routine is empty too.
    RunFor(1.5f);
    EXPECT_THAT(m_journal, ElementsAre("0"));
    RunFor(2);
    EXPECT_THAT(m_journal, ElementsAre("0", "1", "dying"));
    EXPECT_FALSE(routine);
}

TEST_F(LifetimeTest, AnObjectMayBeDestroyedInItsOwnEventCoroutineOrReply)
{
    // Holds the callbacks instead of answering, so the test decides when a reply arrives, even
    // after the requester is gone.
    struct HeldTransport : HttpTransport {
        void Send(HttpRequest, HttpCallback done) override { held.push_back(done); }
        std::vector<HttpCallback> held;
    };
    const auto transport = std::make_shared<HeldTransport>();
    Http::setTransport(transport);

    for (const std::string fatal : {"event", "coroutine", "reply"}) {
        SCOPED_TRACE(fatal);
        const Ref<Probe> probe = AddProbe();
        // The captures are read after the blow, and each kind has more work waiting behind it.
        const auto on = [&](std::string moment) {
            return [this, fatal, moment, self = probe.get()] {
                if (moment == fatal)
                    self->object().Destroy();
                m_journal.push_back(moment);
            };
        };
        probe->OnPing.Subscribe(probe.get(), on("event"));
        probe->After(0.5f, on("coroutine"));
        probe->After(5, on("too late"));
        // The request meant to be answered in time is queued first and the late one last, which is
        // why front and back tell them apart below.
        for (const char* moment : {"reply", "too late"})
            Http::Send(probe.get(), {"https://a.example"}, [act = on(moment)](const HttpResponse&) { act(); });

        // The "coroutine" round takes neither branch: its blow falls in the run below, when the
        // 0.5 second wait ends.
        if (fatal == "event")
            probe->OnPing.Raise(1);
        else if (fatal == "reply")
            transport->held.front()({200});
        RunFor(1);
        EXPECT_FALSE(probe);
        // Answers a request whose owner is already destroyed, which must have no effect. The
        // exchange also empties the list, so front() in the next round is that round's own
        // request.
        std::exchange(transport->held, {}).back()({200});
        // Long enough to pass the 5 second wait, which would write "too late" if it had outlived
        // its owner.
        RunFor(5);
        EXPECT_THAT(std::exchange(m_journal, {}), ElementsAre(fatal));
    }
}

TEST_F(LifetimeTest, OnlyUnscaledWaitsGoOnWhileTimeStandsStill)
{
    Probe& probe = AddProbe();
    Time::setTimeScale(0);
    probe.After(0.5f, [&] { m_journal.push_back("scaled"); });
    probe.AfterUnscaled(0.5f, [&] { m_journal.push_back("unscaled"); });
    // Stopped before its 0.2 seconds are up, so its action must never run, although unscaled time
    // goes on.
    probe.StopCoroutine(probe.AfterUnscaled(0.2f, [&] { m_journal.push_back("stopped"); }));
    RunFor(1);
    EXPECT_THAT(m_journal, ElementsAre("unscaled"));
}

TEST_F(LifetimeTest, ReparentingKeepsTheWorldPoseWhenAsked)
{
    Object& parent = root().AddChild("Parent");
    parent.setLocalPosition({1, 2, 3});
    parent.setLocalRotation(FromEuler({10, 90, 30}));
    parent.setLocalScale(2);
    Object& child = root().AddChild("Child");
    child.setLocalPosition({5, 0, 0});
    // Passing true keeps the world pose: under a parent scaled by 2, the child's own scale has to
    // become 0.5 for its world scale to stay 1.
    child.SetParent(parent, true);
    EXPECT_LT(glm::distance(child.position(), Vec3(5, 0, 0)), 1e-4f);
    EXPECT_NEAR(child.worldScale().x, 1, 1e-5f);
    EXPECT_LT(glm::distance(ToEuler(parent.rotation()), Vec3(10, 90, 30)), 1e-3f);

    // Raising the parent by 10 carries the child from y = 0 to 10, so it really hangs on its new
    // parent.
    parent.setLocalPosition({1, 12, 3});
    EXPECT_NEAR(child.position().y, 10, 1e-4f);
}

TEST_F(LifetimeTest, AnObjectsWorldPoseFollowsEveryAncestorThatMoves)
{
    Object& top = root().AddChild("Top");
    Object& middle = top.AddChild("Middle");
    Object& low = middle.AddChild("Low");
    low.setLocalRotation(FromEuler({0, 90, 0}));
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // ignored.
    const auto same = [](Quat a, Quat b) { return std::abs(glm::dot(a, b)) > 1 - 1e-6f; };
    EXPECT_TRUE(same(low.rotation(), FromEuler({0, 90, 0})));
    // Poses are read once before the top moves, so a stale value remembered from here would show
    // up in the checks below.
    EXPECT_LT(glm::distance(middle.InverseTransformPoint({1, 2, 3}), Vec3(1, 2, 3)), 1e-5f);

    top.setLocalPosition({10, 0, 0});
    top.setLocalRotation(FromEuler({0, 0, 90}));
    top.setLocalScale(2);
    EXPECT_TRUE(same(low.rotation(), FromEuler({0, 0, 90}) * FromEuler({0, 90, 0})));
    // Undoing the ancestor step by step: (10, 2, 0) less the position is (0, 2, 0), turned back by
    // 90 degrees (2, 0, 0), and halved (1, 0, 0).
    EXPECT_LT(glm::distance(middle.InverseTransformPoint({10, 2, 0}), Vec3(1, 0, 0)), 1e-5f);
    low.setPosition({10, 4, 0});
    EXPECT_LT(glm::distance(low.localPosition(), Vec3(2, 0, 0)), 1e-5f);

    // A scale of zero cannot be inverted; the answer is then the zero vector rather than
    // infinities or NaN.
    top.setLocalScale(0);
    EXPECT_EQ(middle.InverseTransformPoint({10, 2, 0}), Vec3(0));
}

} // namespace
} // namespace rummage
