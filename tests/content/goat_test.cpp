#include "content/episode_test.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"

namespace goat_test {

using namespace engine;
using namespace tests;
using testing::ElementsAre;

TEST(GoatStory, ReportsItsLevelsInOrder)
{
    EXPECT_THAT(LevelsOfAPlay("Goat"), ElementsAre("t1_c3_a1_p2_goat_intro", "t1_c3_a1_p3_goat_find (timed)",
                                                   "t1_c3_a1_p4_goat_family", "t1_c3_a1_p5_goat_apple (timed)",
                                                   "t1_c3_a1_p6_goat_cow_preview", "t1_c3_a1_p6_goat_cow (timed)"));
}

TEST(GoatStory, KeepsTheCheckpointsThatProfilesStore)
{
    EXPECT_THAT(CheckpointsOfEpisode("Goat"), ElementsAre("t1_c3_a1_p3_goat_find", "t1_c3_a1_p4_goat_family",
                                                          "t1_c3_a1_p5_goat_apple", "t1_c3_a1_p6_goat_cow"));
}

class GoatGames : public EpisodeTest {
protected:
    static bool IsSaying(const std::string& line)
    {
        const auto* voice = FindNode("Frame/Audio/Voices")->Attached<AudioSource>();
        return voice->IsPlaying() && voice->Clip() == Assets::Load<AudioClip>("episodes/goat/voice/" + line);
    }

    void TapTheAir() { TapAt(Vec2(Camera::Main()->GetNode()->Position()) + Vec2(0, 4.2f)); }
    void TapAnimal(const std::string& path) { TapAt(PlaceOf(path) + Vec2(0, 0.8f)); }
};

// Taps, in turn: a digit lifts that heap, `-` taps the air.
struct HideAndSeek {
    std::string Taps;
    bool Found;
    int GoatsHeap = -1;
};

class FindTheGoat : public GoatGames, public testing::WithParamInterface<HideAndSeek> {};

TEST_P(FindTheGoat, TheThirdFreshHeapHidesTheGoatAndEndsTheGame)
{
    RunToGame("Goat", "t1_c3_a1_p3_goat_find", "Barn");
    std::vector<Node*> heaps;
    for (Node* child : FindNode("Barn")->Children()) {
        if (child->GetName().starts_with("Heap"))
            heaps.push_back(child);
    }
    ASSERT_EQ(heaps.size(), 3u);
    for (const char tap : GetParam().Taps) {
        ASSERT_TRUE(IsGameRunning("Barn")) << GetParam().Taps;
        if (tap == '-')
            TapTheAir();
        else
            TapAt(Vec2(heaps.at(tap - '0')->Position()) + Vec2(0, 1));
        RunUntil([] { return !IsGameRunning("Barn"); }, tap == '-' ? 1 : 11);
    }
    EXPECT_EQ(!IsGameRunning("Barn"), GetParam().Found) << GetParam().Taps;
    if (GetParam().Found) {
        EXPECT_NEAR(PlaceOf("Goat").x, heaps.at(GetParam().GoatsHeap)->Position().x, 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(GoatGames, FindTheGoat,
                         testing::Values(HideAndSeek{"012", true, 2}, HideAndSeek{"210", true, 0},
                                         HideAndSeek{"0011", false}, HideAndSeek{"00112", true, 2},
                                         HideAndSeek{"-0-1--", false}, HideAndSeek{"1-0-2", true, 2}));

// For each animal in turn, the taps before the next one is asked: `B` the basket, `K` a kid, `-` the air.
struct Feeding {
    std::vector<std::string> Taps;
    bool AllFed;
};

class FeedTheGoats : public GoatGames, public testing::WithParamInterface<Feeding> {};

TEST_P(FeedTheGoats, EachAnimalEatsOnlyWhenItHasAllTheApplesThatItAskedFor)
{
    RunToGame("Goat", "t1_c3_a1_p5_goat_apple", "Apples");
    const std::vector<std::string> nextRequests{"GOAT_19", "GOAT_20"};
    ASSERT_TRUE(RunUntil([] { return IsSaying("GOAT_18"); }));
    ASSERT_TRUE(RunUntil([] { return !IsSaying("GOAT_18"); }));
    RunFor(0.5f);
    for (size_t animal = 0; animal < GetParam().Taps.size(); ++animal) {
        for (const char tap : GetParam().Taps[animal]) {
            ASSERT_TRUE(IsGameRunning("Apples"));
            if (tap == 'B')
                TapAt(PlaceOf("Apples/Basket") + Vec2(0, 0.8f));
            else if (tap == 'K')
                TapAnimal("WhiteGoatling");
            else
                TapTheAir();
            RunFor(tap == 'B' ? 4.5f : 1);
        }
        if (animal < nextRequests.size()) {
            ASSERT_TRUE(RunUntil([&] { return IsSaying(nextRequests[animal]); }, 30)) << animal;
            ASSERT_TRUE(RunUntil([&] { return !IsSaying(nextRequests[animal]); }));
            RunFor(0.5f);
        }
    }
    RunFor(20);
    EXPECT_EQ(!IsGameRunning("Apples"), GetParam().AllFed);
}

INSTANTIATE_TEST_SUITE_P(GoatGames, FeedTheGoats,
                         testing::Values(Feeding{{"B", "BB", "BBB"}, true}, Feeding{{"B", "BB", "BB"}, false},
                                         Feeding{{"-KB", "B-KB", "KKBB-B"}, true},
                                         Feeding{{"B", "BB", "K-KKB-B"}, false}));

TEST_F(GoatGames, AKidThatIsTappedWhileItCatchesAnAppleAfterAskingForMoreStillEatsIt)
{
    RunToGame("Goat", "t1_c3_a1_p5_goat_apple", "Apples");
    ASSERT_TRUE(RunUntil([] { return IsSaying("GOAT_18"); }));
    ASSERT_TRUE(RunUntil([] { return !IsSaying("GOAT_18"); }));
    RunFor(0.5f);
    TapAt(PlaceOf("Apples/Basket") + Vec2(0, 0.8f));
    ASSERT_TRUE(RunUntil([] { return IsSaying("GOAT_19"); }, 30));
    ASSERT_TRUE(RunUntil([] { return !IsSaying("GOAT_19"); }));
    RunFor(0.5f);
    TapAt(PlaceOf("Apples/Basket") + Vec2(0, 0.8f));

    // The kid asks for its second apple, and a tap on the basket cuts it short.
    ASSERT_TRUE(RunUntil([] { return IsSaying("GOATLING_24"); }, 20));
    TapAt(PlaceOf("Apples/Basket") + Vec2(0, 0.8f));
    RunFor(2.3f);
    TapAnimal("WhiteGoatling");
    EXPECT_TRUE(RunUntil([] { return IsSaying("GOATLING_22"); }, 20));
}

// `C` taps the cow and waits for the kid to come home, `c` taps it again at once; `K` taps a kid, `-` the air.
struct CowJumps {
    std::string Taps;
    bool Ends;
};

class JumpOnTheCow : public GoatGames, public testing::WithParamInterface<CowJumps> {};

TEST_P(JumpOnTheCow, FourJumpsEndTheGameAndATapDuringAJumpIsNone)
{
    RunToGame("Goat", "t1_c3_a1_p6_goat_cow", "Cow");
    for (const char tap : GetParam().Taps) {
        ASSERT_TRUE(IsGameRunning("Cow")) << GetParam().Taps;
        if (tap == 'C' || tap == 'c')
            TapAnimal("Cow");
        else if (tap == 'K')
            TapAnimal("BlackGoatling");
        else
            TapTheAir();
        RunFor(tap == 'C' ? 7 : tap == 'c' ? 0.3f : 1);
    }
    EXPECT_EQ(!IsGameRunning("Cow"), GetParam().Ends) << GetParam().Taps;
}

INSTANTIATE_TEST_SUITE_P(GoatGames, JumpOnTheCow,
                         testing::Values(CowJumps{"CCCC", true}, CowJumps{"CCC", false}, CowJumps{"cCcCcC", false},
                                         CowJumps{"-K-CCKCC", true}, CowJumps{"K-----K-----CCC", false}));

} // namespace goat_test
