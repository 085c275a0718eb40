#include "content/game_rules.h"
#include "content/transport/train/carriage_game.h"

namespace train_test {

using namespace tests;
using namespace engine;
using content::train::JoinClips;
using testing::ElementsAre;

TEST(TrainStory, ReportsItsLevelsInOrder)
{
    EXPECT_THAT(LevelsOfAPlay("Train"),
                ElementsAre("t6_c10_a1_p1_Train_intro_1", "t6_c10_a1_p2_Train_steam (timed)",
                            "t6_c10_a1_p3_Train_carriage (timed)", "gameplay_animals_eat (timed)"));
    // The arrival at the station has no checkpoint of its own.
    EXPECT_THAT(CheckpointsOfEpisode("Train"),
                ElementsAre("t6_c10_a1_p2_Train_steam", "t6_c10_a1_p3_Train_carriage", "gameplay_animals_eat"));
}

class JoinedTasks : public EngineTest {};

TEST_F(JoinedTasks, KeepEverySampleOfTheLinesInTheirOrder)
{
    AudioClip* first = AudioClip::FromSamples("first", {0.1f, 0.2f}, 1, 24000);
    AudioClip* second = AudioClip::FromSamples("second", {0.3f}, 1, 24000);
    first->SetSpeech("mother", "Bring the carriage");
    second->SetSpeech("mother", "with the lion");
    AudioClip* joined = JoinClips({nullptr, first, nullptr, second});
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(joined->GetName(), "Combine");
    EXPECT_EQ(joined->SampleRate(), 24000);
    EXPECT_THAT(joined->Samples(), ElementsAre(0.1f, 0.2f, 0.3f));
    // It is still the mother who speaks, so a child who listens hears her out.
    EXPECT_EQ(joined->Speaker(), "mother");
    EXPECT_EQ(joined->Words(), "Bring the carriage with the lion");
    // With no line to say there is no task.
    EXPECT_EQ(JoinClips({nullptr, nullptr}), nullptr);
    EXPECT_EQ(JoinClips({}), nullptr);
}

TEST_F(JoinedTasks, RefuseLinesOfAnotherRateOrChannels)
{
    AudioClip* mono = AudioClip::FromSamples("mono", {0.1f}, 1, 24000);
    // Joined as they are, these would play at the wrong speed, or half as long.
    EXPECT_THROW(JoinClips({mono, AudioClip::FromSamples("fast", {0.1f}, 1, 48000)}), std::invalid_argument);
    EXPECT_THROW(JoinClips({mono, AudioClip::FromSamples("stereo", {0.1f, 0.1f}, 2, 24000)}), std::invalid_argument);
}

class StoppedTrainGames : public GameRules {};

TEST_F(StoppedTrainGames, TheCarriagesAskForNoMoreDuringThePraise)
{
    RunToGameOf("Train", "t6_c10_a1_p3_Train_carriage", "Coupling");
    Listen("Combine").Make(*this);
    Drag("LionCarriage", "Slots/Slot1").Make(*this);
    ASSERT_TRUE(WaitUntil([this] { return std::ranges::count(Heard(), "Connect") > 0; }, 5));
    // The lion's carriage is coupled on and praised, and the story stops the game before the next is asked for.
    Witness witness;
    witness.BeginMove();
    NodeOf("Coupling")->Attached<minigame::MiniGameBase>()->TerminateScenario();
    Wait(4);
    EXPECT_FALSE(IsGameOnNodeRunning("Coupling"));
    EXPECT_FALSE(witness.HeardLine("Combine"));
}

TEST_F(StoppedTrainGames, TheDinnerAsksForNoFoodAndPraisesNobody)
{
    RunToGameOf("Train", "gameplay_animals_eat", "Dinner");
    Witness witness;
    witness.BeginMove();
    // The story stops the game before its first food is shown.
    NodeOf("Dinner")->Attached<minigame::MiniGameBase>()->TerminateScenario();
    Wait(3);
    EXPECT_FALSE(IsGameOnNodeRunning("Dinner"));
    EXPECT_THAT(std::vector(witness.Heard().begin(), witness.Heard().end()), testing::Not(testing::Contains("Appear")));
    EXPECT_FALSE(witness.HeardPraise());
}

} // namespace train_test
