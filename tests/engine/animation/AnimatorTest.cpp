/*
 * Checks how the animator lays clip tracks over an object's own pose, sends events, moves between
 * states and reports mistakes. The fixture builds a chest whose clip set covers chained, looping,
 * triggered and self-destroying states, and its handlers write each event into one string for
 * comparison. Time is moved by whole steps or by seeking, and a raised speed packs a state into a
 * single frame. One test runs the same states from a coroutine.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Assets.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/world/ModelRenderer.h"
#include "tests/support/UiTest.h"

namespace rummage {

class AnimatorTest : public UiTest {
protected:
    AnimatorTest()
    {
        AddAsset("Clips/Chest.xml", R"(<Clips>
            <State name="In" clip="ChestIn" next="Idle" scale="0:0 1:1:linear">
                <Track of="Lid" move="0:0,100 1:0,0:linear"/>
                <Event at="0"/><Event at="0.5" string="half"/><Event at="1" int="7"/>
            </State>
            <State name="Idle" loop="true" length="0.5"><Event at="0.25" int="1"/></State>
            <State name="Out" like="Fade/Out" active="0:1 0.25:0"/>
            <State name="Burst" length="0.5" destroy="true"/>
            <Transition trigger="Leave" from="Idle" to="Out"/>
        </Clips>)");
        Build(
            R"(<Object name="Chest" clips="Chest" size="400" scale="2"><Object with="Button" name="Lid" anchor="top" size="100"/></Object>)");
        m_animator = The<Animator>("Chest");
        m_animator->OnEvent.Subscribe(m_owner, [this] { m_events += "plain "; });
        m_animator->OnIntEvent.Subscribe(m_owner, [this](int value) { m_events += fmt::format("{} ", value); });
        m_animator->OnStringEvent.Subscribe(m_owner, [this](const std::string& text) { m_events += text + " "; });
    }

    // Waits in turn for a named event, for the end of the playing state and for a state that
    // destroys its object. It is started with the fixture's owner, not the chest, so it can still
    // write its last word after the chest has gone.
    Coroutine Sequence()
    {
        m_animator->Play("In");
        co_await m_animator->UntilEvent("half");
        m_events += "[woke] ";
        co_await m_animator->UntilEnd();
        co_await m_animator->PlayToEnd("Burst");
        m_events += "[done]";
    }

    Tracked m_owner;
    Ref<Animator> m_animator;
    std::string m_events;
};

TEST_F(AnimatorTest, TracksLieOverThePoseAndComeOffAgain)
{
    m_animator->Play("In", 0.5f);
    // Halfway through, the track's 0.5 multiplies the object's own scale of 2. The lid rests at
    // 150, its height of 100 lying inside the chest's top edge at 200, and the track adds the
    // remaining half of its offset, 50.
    EXPECT_FLOAT_EQ(At("Chest").localScale().x, 1);
    EXPECT_FLOAT_EQ(At("Lid").localPosition().y, 200);

    // Changes the pose underneath while tracks lie over it. The new values must become the base:
    // once the state is left, the scale is 3 and the lid rests at 300 - 50 = 250.
    The<RectTransform>("Chest").setHeight(600);
    At("Chest").setLocalScale(3);
    Step();
    m_animator->Play("Idle");
    EXPECT_FLOAT_EQ(At("Chest").localScale().x, 3);
    EXPECT_NEAR(At("Lid").localPosition().y, 250, 0.01);
}

TEST_F(AnimatorTest, AModelFollowsGameTimeAndIsRestoredByRebind)
{
    AddAsset("Clips/Hop.xml", R"(<Clips>
        <State name="Hop" move="0:0,0,0 1:0,0,4" opacity="0:1 1:0" color="0:#FF000000 1:#FF0000FF"/></Clips>)");
    Build(R"(<ModelRenderer name="Toy" model="apple" position="1 0 0" clips="Hop"/>)");
    const ModelLook& look = The<ModelRenderer>("Toy").look;
    Time::setTimeScale(0.5f);
    The<Animator>("Toy").Play("Hop");
    // At half time scale one second plays half the state: z is half of 4, and the fading opacity
    // appears as a dissolve of 0.5.
    RunFor(1);
    EXPECT_NEAR(At("Toy").position().z, 2, 0.1);
    EXPECT_NEAR(look.dissolve, 0.5, 0.05);
    EXPECT_NEAR(look.overlay.a, 0.5, 0.05);

    The<Animator>("Toy").Rebind();
    EXPECT_EQ(At("Toy").position(), Vec3(1, 0, 0));
    EXPECT_EQ(look.dissolve, 0);
    EXPECT_EQ(look.overlay, CLEAR);
}

TEST_F(AnimatorTest, TwoAnimatorsShareAnObjectWithoutDrift)
{
    auto& second = At("Chest").Add<Animator>();
    second.AddClips("Pulse");
    second.Play("Pulse");
    m_animator->Play("In");
    RunFor(2);
    second.Stop();
    // Compared exactly, so not even a rounding remainder may stay behind when two animators have
    // written the same scale.
    EXPECT_EQ(At("Chest").localScale(), Vec3(2));
}

TEST_F(AnimatorTest, EventsComeOnceAndInOrderEvenInOneLongFrame)
{
    m_animator->setSpeed(100);
    m_animator->Play("In");
    Step();
    // One frame passes the whole state, and each event comes once, in time order. The looping
    // state that follows adds nothing until the next step, where one frame covers three of its
    // loops.
    EXPECT_EQ(std::exchange(m_events, {}), "plain half 7 ");
    Step();
    EXPECT_EQ(std::exchange(m_events, {}), "1 1 1 ");

    m_animator->Play("In", 0.75f);
    Step();
    EXPECT_EQ(m_events, "7 ") << "seeking skips what lies before";
}

TEST_F(AnimatorTest, AHandlerMayLeaveTheState)
{
    // Runs in addition to the fixture's handler, so "half" is still written. With the chest
    // destroyed, neither the event at the end of the state nor the end callback may follow.
    m_animator->OnStringEvent.Subscribe(m_owner, [this] { At("Chest").Destroy(); });
    m_animator->setSpeed(100);
    m_animator->Play("In", m_owner, [this] { m_events += "end"; });
    Step(2);
    EXPECT_EQ(m_events, "plain half ");
}

TEST_F(AnimatorTest, CoroutinesWaitForEventsAndEnds)
{
    Coroutines::Start(m_owner, Sequence());
    // The first state ends at 1 second and the destroying one at 1.5, so at 1.4 the coroutine is
    // still waiting. The idle state's event is missing because it was replaced at once.
    RunFor(1.4f);
    EXPECT_EQ(m_events, "plain half [woke] 7 ");
    RunFor(0.2f);
    EXPECT_TRUE(m_events.ends_with("[done]"));
    // The reference turns empty by itself when its object is destroyed.
    EXPECT_FALSE(m_animator);
}

TEST_F(AnimatorTest, ATriggerWaitsForItsStateAndTheUiIgnoresThePause)
{
    Time::setTimeScale(0);
    std::string ended;
    m_animator->OnStateEnded.Subscribe(m_owner, [&](const std::string& state) { ended += state; });
    m_animator->Play("In");
    // The transition leads out of the idle state, so the trigger is kept until the first state has
    // ended at 1 second.
    m_animator->SetTrigger("Leave");
    RunFor(0.9f);
    EXPECT_TRUE(m_animator->IsPlaying("In"));
    RunFor(0.25f);
    EXPECT_LT(Canvas::Collect().front().opacity, 0.9f);
    RunFor(0.25f);
    // The idle state is missing because the trigger cut it short; it did not come to its end.
    EXPECT_EQ(ended, "InOut");
    EXPECT_FALSE(At("Chest").isActive());

    At("Chest").setActive(true);
    // Showing the object again must take off the opacity that the last state left on it.
    EXPECT_EQ(Canvas::Collect().front().opacity, 1);
}

TEST_F(AnimatorTest, ShowingStartsTheDefaultStateUnlessOneWasPlayed)
{
    Build(R"(<Object name="Card" clips="Popup" size="100" active="false"/>)");
    auto& animator = The<Animator>("Card");
    At("Card").setActive(true);
    EXPECT_TRUE(animator.IsIn("In"));
    At("Card").setActive(false);
    // A state played while the object is hidden counts as chosen, so showing it does not fall back
    // to the default.
    animator.Play("Out");
    At("Card").setActive(true);
    EXPECT_TRUE(animator.IsIn("Out"));
}

TEST_F(AnimatorTest, MistakesAreErrorsThatNameThePlace)
{
    EXPECT_EQ(m_animator->LengthOf("ChestIn"), 1);

    ExpectedErrors errors;
    AddAsset("Clips/Broken.xml",
        "<Clips>\n<State name='A' of='Nobody' scale='0:1'/>\n<State name='B' scale='0:x'/></Clips>");
    m_animator->AddClips("Broken");
    m_animator->AddClips("Absent");
    m_animator->Play("A");
    m_animator->Play("Nowhere");
    for (const char* text : {"Broken.xml:3", "Absent.xml", "Nobody", "Nowhere"})
        EXPECT_TRUE(errors.Contain(text)) << text;
}

TEST_F(AnimatorTest, EveryBuiltInSetLoads)
{
    for (const std::string& file : Assets::List("Clips/")) {
        // Cuts the 6 characters of the folder and the 4 of the extension, 10 in all:
        // "Clips/Chest.xml" becomes "Chest".
        const ClipSet& set = ClipSet::Load(file.substr(6, file.size() - 10));
        EXPECT_FALSE(set.clips.empty()) << file;
        // A set may do without a default state, but one that is named has to exist.
        EXPECT_TRUE(set.defaultState.empty() || set.FindState(set.defaultState)) << file;
    }
}

} // namespace rummage
