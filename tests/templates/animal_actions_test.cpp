/*
 * Checks two behaviours of the animal game. The first tests stop an idle example scene just before
 * the finger's own tap, then see whether an action starts after a touch, a pause or the end. The
 * last builds a small scene around TalkGame, calls TalkOnFreeVoice directly and watches the cat's
 * animation and the voice, once with the voice free and twice with it busy.
 */
#include "minigame/story/base_context.h"
#include "templates/animal_actions/animal_actions_game.h"
#include "templates/example_test.h"

namespace animal_actions_test {

using namespace templates;

class AutomaticTapTest : public tests::ExampleTest {
protected:
    /// Idles until the finger is about to tap an animal by itself.
    AutomaticTapTest()
    {
        Open("ExampleAnimalActions");
        RunFor(10.8f);
    }

    static size_t RunningActions() { return FindComponent<AnimalActionsRules>()->ActiveCharacterActions().size(); }
};

TEST_F(AutomaticTapTest, DoesNotDoubleAnActionThatTheChildHasJustStarted)
{
    // Starts the action by hand on the animal under the finger; the second that follows covers the
    // moment of the automatic tap.
    Tap(FindComponent<Finger>()->GetNode()->Position());
    ASSERT_EQ(RunningActions(), 1u);
    RunFor(1);
    EXPECT_EQ(RunningActions(), 1u);
}

TEST_F(AutomaticTapTest, IsSkippedInAPauseAndComesAgainLater)
{
    Game()->Pause();
    // The tap falls due within this second, as the limit in the dance test shows, so zero means
    // that it was skipped and not just late.
    RunFor(1);
    EXPECT_EQ(RunningActions(), 0u);
    Game()->UnPause();
    EXPECT_TRUE(RunUntil([] { return RunningActions() == 1; }, 12));
}

TEST_F(AutomaticTapTest, StartsADanceThatGoesOnWhenATouchCheersTheOthersUp)
{
    ASSERT_TRUE(RunUntil([] { return RunningActions() == 1; }, 1));
    Tap({0, 4});
    std::vector<std::string> animations;
    for (const char* animal : {"Cat", "Mouse", "Dog"})
        animations.emplace_back(FindNode(animal)->Attached<SkeletonRenderer>()->CurrentAnimation());
    // Which of the three animals dances is left open, so the order is not compared.
    EXPECT_THAT(animations, testing::UnorderedElementsAre("Dance", "Idle", "Idle"));
}

TEST_F(AutomaticTapTest, IsSkippedAfterTheEnd)
{
    Game()->TerminateScenario();
    RunFor(1);
    EXPECT_EQ(RunningActions(), 0u);
}

/// A game with one voice, and a line for an animal to say on it.
class TalkGame : public AnimalActionsGame<> {
public:
    using AnimalActionsRules::TalkOnFreeVoice;
    AudioClip* Line() const { return _line; }

private:
    const std::vector<CharacterAction>& AnimalActions() const override { return _actions; }

    // Nothing fills this, so the game has no tap actions of its own.
    std::vector<CharacterAction> _actions;
    AudioClip* _line = nullptr;

    FIELDS(AnimalActionsRules, Required(_line))
};

REGISTER_TYPE(TalkGame);

class TalkOnFreeVoiceTest : public tests::ExampleTest {};

TEST_F(TalkOnFreeVoiceTest, TalksOnAFreeVoiceAndOnlyMovesWhenNoneIsFree)
{
    struct Row {
        bool VoiceBusy;
        const char* SilentIdle;
        /// While the run lasts, and after it.
        bool TalkLoops;
        const char* After;
    };
    MountBundles();
    // With the voice free, the dance loops while the line plays, and Idle follows. With it busy,
    // the dance does not loop: a silent idle follows it if one is named, and an empty name leaves
    // Dance as the current animation.
    for (const Row& row :
         {Row{false, "", true, "Idle"}, Row{true, "Idle", false, "Idle"}, Row{true, "", false, "Dance"}}) {
        SCOPED_TRACE(fmt::format("busy {}, then {}", row.VoiceBusy, row.SilentIdle));
        LoadScene(R"(
            Stage: {prefab: prefabs/stage}
            Game: {animal_actions_test::TalkGame: {audioSourcesContainer: Voice, line: sounds/animals/cat}}
            Voice: {AudioSource: }
            Other: {AudioSource: {clip: sounds/animals/dog}}
            Cat: {rig: characters/cat, animation: Idle}
        )");
        BaseContext context;
        context.Validate();
        auto* game = FindComponent<TalkGame>();
        game->Initialize({}, context.GetMiniGameData());
        auto* voice = FindNode("Voice")->Attached<AudioSource>();
        AudioClip* other = FindNode("Other")->Attached<AudioSource>()->Clip();
        if (row.VoiceBusy) {
            // Looping keeps the voice busy past the end of the talk, so the last check can tell
            // that the other clip was left playing.
            voice->SetLooping(true);
            voice->PlayClip(other);
        }
        auto* cat = FindNode("Cat")->Attached<SkeletonRenderer>();

        bool done = false;
        game->TalkOnFreeVoice(cat, "Dance", "Idle", game->Line(), Name(row.SilentIdle))->StartScenario([&] {
            done = true;
        });
        Step();
        EXPECT_EQ(voice->Clip(), row.VoiceBusy ? other : game->Line());
        EXPECT_TRUE(voice->IsPlaying());
        EXPECT_EQ(cat->CurrentAnimation(), "Dance");
        EXPECT_EQ(cat->Current()->Loop, row.TalkLoops);
        EXPECT_FALSE(done);

        ASSERT_TRUE(RunUntil([&] { return done; }, 10));
        Step();
        EXPECT_EQ(cat->CurrentAnimation(), row.After);
        EXPECT_EQ(voice->IsPlaying(), row.VoiceBusy);
    }
}

} // namespace animal_actions_test
