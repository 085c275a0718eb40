#include "content/episode_test.h"
#include "standalone_games/oil_spots/destroy_oil_spots.h"

namespace oil_spots_rules_test {

using namespace engine;
using namespace tests;
using standalone_games::oil_spots::DestroyOilSpots;
using standalone_games::oil_spots::OilSpot;
using standalone_games::oil_spots::SpotsReceiver;

/// What the child does: bursts a drop near the fish, lets one reach a fish, cleans a dirty fish, cleans one and at
/// once bursts a drop, lets drops reach the fish until two are dirty, or until the level is lost.
enum class Does { Burst, LetHit, Clean, CleanAndBurst, LetTwoHit, LetAllHit };

struct Row {
    Does Move;
    /// The counter, and the dirty fish, once the move has settled.
    int Left;
    int Dirty;
    /// Levels completed so far, and the drops that the level in play asks for.
    int Completed;
    int Target;
};

class OilSpotsRules : public EpisodeTest {
protected:
    OilSpotsRules()
    {
        MountBundles();
        Scenes::LoadNow("OilSpots");
        Game = FindComponent<DestroyOilSpots>();
    }

    void WaitForPlay()
    {
        ASSERT_TRUE(RunUntil([&] { return Game->IsPlayOpen(); }, 30));
    }

    /// The drifting drop nearest to the fish, once one is near enough.
    OilSpot* DropToBurst(float nearerThan)
    {
        OilSpot* spot = nullptr;
        RunUntil(
            [&] {
                for (OilSpot* drifting : Game->ActiveSpots()) {
                    const float x = drifting->GetNode()->Position().x;
                    if (drifting->Interactive() && x < nearerThan && (!spot || x < spot->GetNode()->Position().x))
                        spot = drifting;
                }
                return spot != nullptr;
            },
            30);
        return spot;
    }

    void Burst()
    {
        OilSpot* spot = DropToBurst(5);
        ASSERT_NE(spot, nullptr);
        TapAt(Vec2(spot->GetNode()->Position()));
        Step(2);
    }

    void LetHit()
    {
        const int before = Game->DirtyCount();
        ASSERT_TRUE(RunUntil([&] { return Game->DirtyCount() != before; }, 60));
    }

    SpotsReceiver* DirtyFish()
    {
        SpotsReceiver* dirty = nullptr;
        EXPECT_TRUE(RunUntil(
            [&] {
                for (SpotsReceiver* fish : Game->Formation()->Receivers) {
                    if (fish->IsReceivedSpot() && !fish->IsRecovering())
                        dirty = fish;
                }
                return dirty != nullptr;
            },
            10));
        // The drop settles on the fish first.
        RunFor(1.5f);
        return dirty;
    }

    void Clean(SpotsReceiver* fish)
    {
        ASSERT_NE(fish, nullptr);
        TapAt(Vec2(fish->SpotTarget()->Position()));
        Step(2);
    }

    void Play(const Row& row)
    {
        switch (row.Move) {
        case Does::Burst: Burst(); break;
        case Does::LetHit: LetHit(); break;
        case Does::Clean: Clean(DirtyFish()); break;
        case Does::CleanAndBurst: {
            // The last drop bursts while the last dirty fish is still being cleaned.
            SpotsReceiver* fish = DirtyFish();
            OilSpot* spot = DropToBurst(Camera::Main()->ViewBounds().Max.x - 0.5f);
            ASSERT_NE(spot, nullptr);
            Clean(fish);
            ASSERT_TRUE(fish->IsRecovering());
            TapAt(Vec2(spot->GetNode()->Position()));
            break;
        }
        case Does::LetTwoHit:
            // Judged at once, before a third drop may come.
            ASSERT_TRUE(RunUntil([&] { return Game->DirtyCount() >= 2; }, 60));
            Step(2);
            return;
        case Does::LetAllHit: {
            const int levels = Game->LevelsDrawn();
            ASSERT_TRUE(RunUntil([&] { return Game->LevelsDrawn() != levels; }, 90));
            break;
        }
        }
        RunFor(row.Completed > Game->TimesPlayed() || row.Move == Does::CleanAndBurst ? 12 : 1);
    }

    DestroyOilSpots* Game = nullptr;
};

TEST_F(OilSpotsRules, BurstDropsWinDirtyFishLoseAndEachLevelEndsOnce)
{
    WaitForPlay();
    const Row rows[] = {
        // A burst drop counts, one on a fish does not, and a tapped fish is clean again.
        {Does::Burst, 3, 0, 0, 4},
        {Does::LetHit, 3, 1, 0, 4},
        {Does::Clean, 3, 0, 0, 4},
        {Does::Burst, 2, 0, 0, 4},
        {Does::Burst, 1, 0, 0, 4},
        // The fourth drop, burst while the last dirty fish is being cleaned, wins once; the next level asks for more.
        {Does::LetHit, 1, 1, 0, 4},
        {Does::CleanAndBurst, 5, 0, 1, 5},
        // Two dirty fish at once do not lose the level; three do, and it is played again as it was.
        {Does::LetTwoHit, 5, 2, 1, 5},
        {Does::LetAllHit, 5, 0, 1, 5},
        {Does::Burst, 4, 0, 1, 5},
        {Does::Burst, 3, 0, 1, 5},
        {Does::Burst, 2, 0, 1, 5},
        {Does::Burst, 1, 0, 1, 5},
        {Does::Burst, 6, 0, 2, 6},
    };
    const int levelsAtStart = Game->LevelsDrawn();
    int row = 0;
    for (const Row& step : rows) {
        SCOPED_TRACE(row++);
        Play(step);
        if (step.Move == Does::CleanAndBurst || step.Move == Does::LetAllHit || step.Left == step.Target)
            WaitForPlay();
        EXPECT_EQ(Game->TimesPlayed(), step.Completed);
        EXPECT_EQ(Game->Difficulty().TargetDestroySpots, step.Target);
        EXPECT_EQ(Game->DirtyCount(), step.Dirty);
        EXPECT_EQ(Game->LeftSpots(), step.Left);
    }
    // Two levels won, one lost: each drew exactly one level after it.
    EXPECT_EQ(Game->LevelsDrawn() - levelsAtStart, 3);
}

} // namespace oil_spots_rules_test

namespace oil_spots_rules_test {

class OilSpotsContent : public EngineTest {};

TEST_F(OilSpotsContent, ADifficultyTableOfOneRowIsRefusedAtLoad)
{
    // After its rows are used up the table is drawn from its second row on.
    EXPECT_ANY_THROW(LoadScene("{Levels: {standalone_games::oil_spots::DifficultyConfigurator:"
                               " {difficultySettings: [{targetDestroySpots: 4}]}}}"));
    EXPECT_NO_THROW(LoadScene("{Levels: {standalone_games::oil_spots::DifficultyConfigurator:"
                              " {difficultySettings: [{targetDestroySpots: 4}, {targetDestroySpots: 5}]}}}"));
}

} // namespace oil_spots_rules_test
