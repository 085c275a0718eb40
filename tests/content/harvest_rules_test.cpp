#include "content/episode_test.h"
#include "engine/collision/collider.h"
#include "engine/render/camera.h"
#include "standalone_games/harvest/harvest_controller.h"

namespace harvest_rules_test {

using namespace engine;
using namespace tests;
using standalone_games::harvest::FoodView;
using standalone_games::harvest::HarvestMinigameController;

/// What the child taps: a growing food of the asked kind, one of another kind, one already picked, Tumo, or nothing.
enum class Taps { Wanted, Other, Picked, Tumo, Nothing };

class HarvestRules : public EpisodeTest {
protected:
    HarvestRules()
    {
        MountBundles();
        Scenes::LoadNow("Harvest");
        Game = FindComponent<HarvestMinigameController>();
    }

    static Vec2 Middle(const FoodView* food)
    {
        const Node* node = food->GetNode();
        return node->ToWorld(node->Attached<HitCircle2D>()->Offset());
    }

    /// A food in the middle of the view, clear of Tumo, of the asked kind or not, picked or growing.
    FoodView* FoodInView(bool wanted, bool picked) const
    {
        const float cameraX = Camera::Main()->GetNode()->Position().x;
        for (FoodView* food : FindComponents<FoodView>()) {
            const float x = food->GetNode()->Position().x;
            const bool isWanted = food->Type() == Game->CurrentLevel().FoodData->Type();
            if (isWanted == wanted && food->IsPicked() == picked && x > cameraX - 3 && x < cameraX + 8)
                return food;
        }
        return nullptr;
    }

    /// Waits until such a food comes by, and taps it; false if none came.
    bool TapFood(bool wanted, bool picked)
    {
        if (!RunUntil([&] { return FoodInView(wanted, picked) != nullptr; }, 30))
            return false;
        LastTapped = FoodInView(wanted, picked);
        TapAt(Middle(LastTapped));
        return true;
    }

    void Do(Taps taps)
    {
        switch (taps) {
        case Taps::Wanted: ASSERT_TRUE(TapFood(true, false)); break;
        case Taps::Other: ASSERT_TRUE(TapFood(false, false)); break;
        case Taps::Picked: ASSERT_TRUE(TapFood(true, true)); break;
        case Taps::Tumo: Tap("Tumo"); break;
        case Taps::Nothing: TapAt({Camera::Main()->GetNode()->Position().x + 4, 3.5f}); break;
        }
    }

    HarvestMinigameController* Game = nullptr;
    FoodView* LastTapped = nullptr;
};

TEST_F(HarvestRules, OnlyAGrowingFoodOfTheAskedKindCountsAndTheLevelEndsOnce)
{
    ASSERT_TRUE(RunUntil([&] { return Game->IsLevelStarted(); }, 60));
    ASSERT_TRUE(Game->CurrentLevel().ItemsToCollect) << "the first block asks for a number";
    const int asked = *Game->CurrentLevel().ItemsToCollect;
    struct Row {
        Taps Does;
        int Picked;
        bool Shakes;
    };
    std::vector<Row> rows = {{Taps::Other, 0, true},
                             {Taps::Nothing, 0, false},
                             {Taps::Tumo, 0, false},
                             {Taps::Wanted, 1, false},
                             {Taps::Picked, 1, false}};
    for (int i = 1; i < asked; ++i)
        rows.push_back({Taps::Wanted, i + 1, false});
    int row = 0;
    for (const Row& move : rows) {
        SCOPED_TRACE(row++);
        Do(move.Does);
        Step(1);
        if (move.Does == Taps::Other || move.Does == Taps::Wanted) {
            EXPECT_EQ(LastTapped->IsShaking(), move.Shakes);
        }
        Step(100);
        EXPECT_EQ(Game->ItemsLeft(), asked - move.Picked);
        EXPECT_EQ(Game->TimesPlayed(), move.Picked == asked ? 1 : 0);
        EXPECT_EQ(Game->IsLevelStarted(), move.Picked < asked) << "the level goes on until the last one asked for";
    }
    // The next level is drawn, and a tap before it starts counts for nothing.
    Do(Taps::Nothing);
    Step(300);
    EXPECT_EQ(Game->TimesPlayed(), 1);
}

TEST_F(HarvestRules, ALevelWithoutANumberEndsFortySecondsAfterItStarts)
{
    // The first block asks for numbers; the child picks them all.
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(RunUntil([&] { return Game->IsLevelStarted(); }, 60));
        ASSERT_TRUE(Game->CurrentLevel().ItemsToCollect);
        while (Game->IsLevelStarted()) {
            ASSERT_TRUE(TapFood(true, false));
            Step(100); // until the pick has counted
        }
    }
    ASSERT_TRUE(RunUntil([&] { return Game->IsLevelStarted(); }, 60));
    ASSERT_FALSE(Game->CurrentLevel().ItemsToCollect) << "the second block asks for as many as can be picked";
    EXPECT_FALSE(FindNode("Task/Count", Inactive::Include)->IsActive()) << "no number is shown";
    ASSERT_TRUE(TapFood(true, false));
    ASSERT_TRUE(TapFood(false, false));
    Step(100);
    EXPECT_TRUE(Game->IsLevelStarted());
    const float left = Game->LevelTimer();
    EXPECT_GT(left, 30);
    EXPECT_TRUE(RunUntil([&] { return !Game->IsLevelStarted(); }, left + 0.5f));
    EXPECT_EQ(Game->TimesPlayed(), 4);
}

} // namespace harvest_rules_test
