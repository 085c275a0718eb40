#include "content/episode_test.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"

namespace donkey_test {

using namespace engine;
using namespace tests;
using testing::ElementsAre;

TEST(DonkeyStory, ReportsItsLevelsInOrder)
{
    EXPECT_THAT(LevelsOfAPlay("Donkey"),
                ElementsAre("t1_c3_a3_p2_donkey_intro", "t1_c3_a3_p3_donkey_watering (timed)",
                            "t1_c3_a3_p4_donkey_guesssound (timed)", "t1_c3_a3_p4_donkey_concert (timed)"));
}

TEST(DonkeyStory, KeepsTheCheckpointsThatProfilesStore)
{
    EXPECT_THAT(CheckpointsOfEpisode("Donkey"),
                ElementsAre("t1_c3_a3_p2_donkey_intro", "t1_c3_a3_p3_donkey_watering", "t1_c3_a3_p4_donkey_guesssound",
                            "t1_c3_a3_p4_donkey_concert"));
}

class DonkeyGames : public EpisodeTest {
protected:
    static bool IsSaying(const std::string& line)
    {
        const auto* voice = FindNode("Frame/Audio/Voices")->Attached<AudioSource>();
        return voice->IsPlaying() && voice->Clip() == Assets::Load<AudioClip>("episodes/donkey/voice/" + line);
    }

    static bool Sings(const std::string& animal) { return FindNode(animal)->Attached<AudioSource>()->IsPlaying(); }

    void TapAnimal(const std::string& animal) { TapAt(PlaceOf(animal) + Vec2(0, 1)); }
    void TapTheSky() { TapAt(Vec2(Camera::Main()->GetNode()->Position()) + Vec2(0, 4.4f)); }
};

// Taps in turn: a digit waters that patch, `-` taps the grass beside them.
struct Watering {
    std::string Taps;
    bool AllWatered;
};

class WaterTheFlowers : public DonkeyGames, public testing::WithParamInterface<Watering> {};

TEST_P(WaterTheFlowers, EndsOnceEveryPatchHasItsWater)
{
    RunToGame("Donkey", "t1_c3_a3_p3_donkey_watering", "Watering");
    for (const char tap : GetParam().Taps) {
        ASSERT_TRUE(IsGameRunning("Watering")) << GetParam().Taps;
        if (tap == '-')
            TapAt(PlaceOf("Watering/Dry1") + Vec2(5, -4));
        else
            TapAt(PlaceOf(std::string("Watering/Dry") + tap));
        RunFor(tap == '-' ? 1 : 7);
    }
    RunFor(12);
    EXPECT_EQ(!IsGameRunning("Watering"), GetParam().AllWatered) << GetParam().Taps;
}

INSTANTIATE_TEST_SUITE_P(DonkeyGames, WaterTheFlowers,
                         testing::Values(Watering{"123", true}, Watering{"312", true}, Watering{"12", false},
                                         Watering{"1122", false}, Watering{"1-2--1", false},
                                         Watering{"-2-22-13", true}));

// For each turn in order, the animal that calls and one of its group that does not.
const std::vector<std::pair<std::string, std::string>> Turns{
    {"Horse", "Goat"}, {"Goat", "Horse"}, {"Cow", "Horse"},    {"Dog", "Pig"},
    {"Pig", "Dog"},    {"Cat", "Dog"},    {"Mouse", "Donkey"}, {"Donkey", "Mouse"},
};

// Taps in turn: `R` the animal that called, `W` another of its group, `-` the sky.
struct Guesses {
    std::string Taps;
    bool AllFound;
};

class WhoSaysThat : public DonkeyGames, public testing::WithParamInterface<Guesses> {};

TEST_P(WhoSaysThat, ATurnEndsWithTheRightAnimalOrTheThirdWrongOne)
{
    RunToGame("Donkey", "t1_c3_a3_p4_donkey_guesssound", "WhoSaysThat");
    ASSERT_TRUE(RunUntil([] { return IsSaying("MOM_13"); }));
    ASSERT_TRUE(RunUntil([] { return !IsSaying("MOM_13"); }));
    RunFor(0.5f);
    size_t turn = 0;
    int mistakes = 0;
    for (const char tap : GetParam().Taps) {
        ASSERT_TRUE(IsGameRunning("WhoSaysThat")) << GetParam().Taps;
        ASSERT_LT(turn, Turns.size());
        if (tap == '-') {
            TapTheSky();
            RunFor(1);
            continue;
        }
        TapAnimal(tap == 'R' ? Turns[turn].first : Turns[turn].second);
        if (tap == 'W' && ++mistakes < 3) {
            RunFor(1.5f);
            continue;
        }
        // On to the next stop: the find, the praise, the camera and the next call.
        mistakes = 0;
        ++turn;
        RunFor(11);
    }
    RunFor(3);
    EXPECT_EQ(!IsGameRunning("WhoSaysThat"), GetParam().AllFound) << GetParam().Taps;
}

INSTANTIATE_TEST_SUITE_P(DonkeyGames, WhoSaysThat,
                         testing::Values(Guesses{"RRRRRRRR", true}, Guesses{"RRRRRRR", false},
                                         Guesses{"WWRRRRRRRR", true}, Guesses{"WWWRRRRRRR", true},
                                         Guesses{"-W-WRRRRRRR", false}));

TEST_F(DonkeyGames, TheAnimalCallsAgainAfterAHintWhoseTaskLineWasKeptFromBeingHeard)
{
    RunToGame("Donkey", "t1_c3_a3_p4_donkey_guesssound", "WhoSaysThat");
    ASSERT_TRUE(RunUntil([] { return IsSaying("MOM_13"); }));
    ASSERT_TRUE(RunUntil([] { return !IsSaying("MOM_13"); }));
    RunFor(0.5f);

    // Six taps beside the animals, one try-again phrase among them; the seventh calls the horse; the eighth comes
    // when the mother may comment again, so that she still speaks when the horse is done.
    for (int taps = 0; taps < 6; ++taps) {
        TapTheSky();
        RunFor(0.2f);
    }
    RunFor(2.8f);
    TapTheSky();
    ASSERT_TRUE(RunUntil([this] { return Sings("Horse"); }, 1));
    RunFor(1.2f);
    TapTheSky();
    ASSERT_TRUE(RunUntil([this] { return !Sings("Horse"); }));
    RunFor(3);

    // Left alone, the child hears the horse again.
    EXPECT_TRUE(RunUntil([this] { return Sings("Horse"); }, 16));
}

// Seconds after the game has started, and taps on the animals meanwhile.
struct Concert {
    float Seconds;
    bool Taps;
    bool Over;
};

class TheConcert : public DonkeyGames, public testing::WithParamInterface<Concert> {};

TEST_P(TheConcert, LastsAMinuteOfOpenPlayWhateverTheChildTaps)
{
    RunToGame("Donkey", "t1_c3_a3_p4_donkey_concert", "Concert");
    const std::vector<std::string> singers{"Horse", "Cow", "Donkey", "Goat", "Dog", "Pig", "Cat", "Mouse"};
    float played = 0;
    for (size_t tap = 0; played < GetParam().Seconds; ++tap) {
        if (GetParam().Taps)
            TapAnimal(singers[tap % singers.size()]);
        const float step = std::min(2.0f, GetParam().Seconds - played);
        RunFor(step);
        played += step;
    }
    EXPECT_EQ(!IsGameRunning("Concert"), GetParam().Over);
}

INSTANTIATE_TEST_SUITE_P(DonkeyGames, TheConcert,
                         testing::Values(Concert{62, false, false}, Concert{62, true, false}, Concert{72, false, true},
                                         Concert{72, true, true}));

} // namespace donkey_test
