#include "content/episode_test.h"
#include "playtest/player/eyes.h"
#include "standalone_games/minigame_pause_controller.h"
#include "standalone_games/trash_hunt/trash_hunt_engine.h"

namespace trash_hunt_rules_test {

using namespace engine;
using namespace tests;
using standalone_games::MinigamePauseController;
using standalone_games::trash_hunt::EnumWaterObjectType;
using standalone_games::trash_hunt::ObjectPoolEngine;
using standalone_games::trash_hunt::TrashHuntEngine;
using standalone_games::trash_hunt::WaterObjectImplementor;

/// Pixels of the game's screen to a world unit.
constexpr float PixelsPerUnit = 1125.f / 10;

/// A gesture over a piece of rubbish that floats: a tap, or a swipe of so many pixels across it, perhaps one that
/// the pause screen comes up in the middle of.
struct Row {
    float Swipe;
    bool Paused;
    /// The score and the catches that the stage still needs, after it.
    float Score;
    int Needed;
};

class TrashHuntRules : public EpisodeTest {
protected:
    TrashHuntRules()
    {
        MountBundles();
        Scenes::LoadNow("TrashHunt");
        Game = FindComponent<TrashHuntEngine>();
        Water = FindComponent<ObjectPoolEngine>();
    }

    WaterObjectImplementor* Afloat(EnumWaterObjectType type)
    {
        WaterObjectImplementor* found = nullptr;
        RunUntil(
            [&] {
                for (WaterObjectImplementor* object : Water->InGameObjects()) {
                    if (object->WaterType == type && object->IsAfloat())
                        found = object;
                }
                return found != nullptr;
            },
            60);
        return found;
    }

    void SwipeAcross(const WaterObjectImplementor* object, float pixels)
    {
        const Vec2 at = object->GetNode()->FindBelow<Collider>()->Bounds().Center();
        const Vec2 half(pixels / PixelsPerUnit / 2, 0);
        if (pixels == 0)
            _hands.Tap(playtest::Eyes::ToScreen(at));
        else
            _hands.Drag(playtest::Eyes::ToScreen(at - half), playtest::Eyes::ToScreen(at + half), 0.3f);
        Step(3);
    }

    /// The finger comes down in the game, and the rest of the swipe is made on the pause screen.
    void SwipeIntoPause(const WaterObjectImplementor* object, float pixels, MinigamePauseController* pause)
    {
        const Vec2 at = object->GetNode()->FindBelow<Collider>()->Bounds().Center();
        const Vec2 half(pixels / PixelsPerUnit / 2, 0);
        _hands.Press(playtest::Eyes::ToScreen(at - half));
        Step(2);
        pause->ShowPauseMenu();
        Step(2);
        _hands.MoveTo(playtest::Eyes::ToScreen(at + half));
        Step(2);
        _hands.Lift();
        Step(2);
        pause->HidePauseMenu();
        Step(3);
    }

    TrashHuntEngine* Game = nullptr;
    ObjectPoolEngine* Water = nullptr;

private:
    playtest::Hands _hands;
};

TEST_F(TrashHuntRules, OnlyASwipeOfTheRightLengthCatchesAndRubbishMovesTheStageOn)
{
    const Row rows[] = {
        {0, false, 0, 3},      // a tap catches nothing
        {150, false, 0, 3},    // too short a swipe
        {950, false, 0, 3},    // too long a swipe
        {400, true, 0, 3},     // a swipe on the pause screen
        {400, false, 0.1f, 2}, // a swipe across the rubbish catches it
        {205, false, 0.2f, 1}, // just long enough
        {840, false, 0.3f, 0}, // and no longer than allowed: the first stage is done
    };
    auto* pause = FindComponent<MinigamePauseController>(Inactive::Include);
    int row = 0;
    for (const Row& step : rows) {
        SCOPED_TRACE(row++);
        WaterObjectImplementor* rubbish = Afloat(EnumWaterObjectType::Trash);
        ASSERT_NE(rubbish, nullptr);
        if (step.Paused)
            SwipeIntoPause(rubbish, step.Swipe, pause);
        else
            SwipeAcross(rubbish, step.Swipe);
        EXPECT_NEAR(Game->Score(), step.Score, 1e-4f);
        if (step.Needed > 0) {
            EXPECT_EQ(Game->RequiredCatches(), step.Needed);
            EXPECT_EQ(Game->RulesCompleted(), 1);
        }
        RunFor(1);
    }
    EXPECT_EQ(Game->RulesCompleted(), 2);
    EXPECT_GE(Game->RequiredCatches(), 3);
    EXPECT_LE(Game->RequiredCatches(), 10);
}

TEST_F(TrashHuntRules, ASwipeThatBeginsOnTheRubbishAndGoesAwayFromItCatchesIt)
{
    // From the edge of the rubbish, as from the float of a net, out over the open water: only the press is on it.
    WaterObjectImplementor* rubbish = Afloat(EnumWaterObjectType::Trash);
    ASSERT_NE(rubbish, nullptr);
    const Rect bounds = rubbish->GetNode()->FindBelow<Collider>()->Bounds();
    const Vec2 start(bounds.Max.x - 0.05f, bounds.Center().y);
    playtest::Hands hands;
    hands.Drag(playtest::Eyes::ToScreen(start), playtest::Eyes::ToScreen(start + Vec2(800 / PixelsPerUnit, 0)), 0.3f);
    Step(3);
    EXPECT_NEAR(Game->Score(), 0.1f, 1e-4f);
    EXPECT_EQ(Game->RequiredCatches(), 2);
}

TEST_F(TrashHuntRules, ACaughtFishCostsScoreButNeverBelowNoneAndThrowsRubbishBack)
{
    // Rubbish until a stage with fish comes.
    WaterObjectImplementor* fish = nullptr;
    for (int catches = 0; catches < 60 && !fish; ++catches) {
        if (WaterObjectImplementor* rubbish = Afloat(EnumWaterObjectType::Trash))
            SwipeAcross(rubbish, 400);
        for (WaterObjectImplementor* object : Water->InGameObjects()) {
            if (object->WaterType == EnumWaterObjectType::Fish && object->IsAfloat())
                fish = object;
        }
    }
    ASSERT_NE(fish, nullptr);
    const float before = Game->Score();
    const int needed = Game->RequiredCatches();
    const int rubbishBefore = Water->GetInGameTrashCount();
    SwipeAcross(fish, 400);
    EXPECT_NEAR(Game->Score(), std::max(0.f, before - 0.2f), 1e-4f);
    EXPECT_EQ(Game->RequiredCatches(), needed) << "a fish is no catch";
    EXPECT_EQ(Water->GetInGameTrashCount(), rubbishBefore + 2);
    // The same fish cannot be caught twice.
    SwipeAcross(fish, 400);
    EXPECT_NEAR(Game->Score(), std::max(0.f, before - 0.2f), 1e-4f);
}

} // namespace trash_hunt_rules_test
