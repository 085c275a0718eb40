/*
 * Plays the CatchByColour scene through real taps and checks how its counters, tasks and games
 * advance. The fixture loads the scene and finds creatures to tap; the tests wait for the catching
 * state, tap through Do, step the game on and then read the engine's counters. BugScore counts
 * down what the current task still asks for, while HoodScore counts up the catches of the whole
 * game.
 */
#include "content/episode_test.h"
#include "engine/collision/collider.h"
#include "standalone_games/catch_by_colour/catch_engine.h"

namespace catch_by_colour_rules_test {

using namespace engine;
using namespace tests;
using standalone_games::MinigamePauseController;
using standalone_games::catch_by_colour::BugImplementor;
using standalone_games::catch_by_colour::CatchEngine;
using standalone_games::catch_by_colour::EnumCatchState;
using standalone_games::catch_by_colour::FigureSkins;

/// What the child taps: a creature of the asked colour at full size, one of another colour, or the bare ground.
enum class Taps { Wanted, Other, Ground };

// Game points to a component of the loaded scene and is not owned here, so the scene has to be
// loaded before the component is looked up.
class CatchByColourRules : public EpisodeTest {
protected:
    CatchByColourRules()
    {
        MountBundles();
        Scenes::LoadNow("CatchByColour");
        Game = FindComponent<CatchEngine>();
    }

    bool IsCatching() const { return Game->CurrentState() == EnumCatchState::CatchState; }

    BugImplementor* Creature(bool wanted) const
    {
        for (BugImplementor* creature : Game->Factory().Creatures()) {
            const Vec3 at = creature->GetNode()->Position();
            // Comparing the match with the flag serves both cases: with wanted false, only a
            // creature of another colour passes. The scale test leaves out creatures that are
            // shrinking, and the limit on x those far out to the sides.
            if ((creature->CurrentType() == Game->CurrentType()) == wanted &&
                std::abs(creature->GetNode()->LocalScale().y - 1) < 0.01f && std::abs(at.x) < 8)
                return creature;
        }
        // Null means that no creature fits at this moment, so callers poll until one does.
        return nullptr;
    }

    static Vec2 Middle(const BugImplementor* creature)
    {
        const Node* node = creature->GetNode();
        // The tap aims at the centre of the hit circle, which its offset may set apart from the
        // node's own position.
        return node->ToWorld(node->Attached<HitCircle2D>()->Offset());
    }

    /// Taps, and gives the creature that was tapped, if any.
    BugImplementor* Do(Taps taps)
    {
        if (taps == Taps::Ground) {
            TapAt({0, -4.6f});
            return nullptr;
        }
        const bool wanted = taps == Taps::Wanted;
        // An ASSERT cannot be used in a function that returns a value. After a timeout this
        // records the failure and Do returns null, which the callers assert on.
        EXPECT_TRUE(RunUntil([&] { return Creature(wanted) != nullptr; }, 30));
        BugImplementor* creature = Creature(wanted);
        if (creature)
            TapAt(Middle(creature));
        return creature;
    }

    CatchEngine* Game = nullptr;
};

TEST_F(CatchByColourRules, OnlyTheAskedColourIsCaughtAndTheTaskEndsAtItsNumber)
{
    ASSERT_TRUE(RunUntil([&] { return IsCatching(); }, 60));
    const int asked = Game->BugScore();
    const int task = Game->CurrentBugIndex();
    // One catch is made before the loop below, and the task must still be open after it, so a task
    // of one would not do.
    ASSERT_GE(asked, 2);

    // A creature of another colour walks off, and nothing counts.
    BugImplementor* other = Do(Taps::Other);
    ASSERT_TRUE(other);
    Step(60);
    EXPECT_EQ(Game->BugScore(), asked);
    EXPECT_EQ(Game->Factory().GetImplementorByID(other->GetNode()), nullptr) << "it has left the field";

    // The bare ground slows everyone down.
    Do(Taps::Ground);
    Step(2);
    EXPECT_NEAR(Game->Factory().Speed(), 1.15f, 1e-4);

    // A right one counts once, however often it is tapped while it shrinks.
    BugImplementor* caught = Do(Taps::Wanted);
    ASSERT_TRUE(caught);
    Step(6);
    // The place is worked out afresh, as the creature may have moved since the first tap.
    TapAt(Middle(caught));
    Step(40);
    EXPECT_EQ(Game->BugScore(), asked - 1);
    EXPECT_EQ(Game->HoodScore(), 1);
    EXPECT_NEAR(Game->Factory().Speed(), 1, 1e-4) << "a tap on a creature brings the pace back";

    // If three were asked, one is caught by now and the loop runs with left at 2 and 1, expecting
    // BugScore to be 1 and then 0.
    for (int left = asked - 1; left > 0; --left) {
        SCOPED_TRACE(left);
        ASSERT_TRUE(IsCatching());
        ASSERT_TRUE(Do(Taps::Wanted));
        Step(40);
        EXPECT_EQ(Game->BugScore(), left - 1);
    }
    EXPECT_FALSE(IsCatching()) << "the task is done at its number";
    EXPECT_EQ(Game->CurrentBugIndex(), task + 1);
}

TEST_F(CatchByColourRules, APressOnThePauseScreenCatchesNothing)
{
    // One at the edge of the field, beyond the pause screen's buttons.
    const auto high = [&]() -> BugImplementor* {
        for (BugImplementor* creature : Game->Factory().Creatures()) {
            const Vec3 at = creature->GetNode()->Position();
            // Unlike Creature, this wants a place near the border: below -3.5 in y, or more than
            // 7.5 from the centre in x.
            if (creature->CurrentType() == Game->CurrentType() &&
                std::abs(creature->GetNode()->LocalScale().y - 1) < 0.01f && (at.y < -3.5f || std::abs(at.x) > 7.5f))
                return creature;
        }
        return nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return IsCatching() && high(); }, 120));
    const int asked = Game->BugScore();
    // Inactive nodes are searched too, so the controller is found even while it is switched off.
    auto* pause = FindComponent<MinigamePauseController>(Inactive::Include);
    pause->ShowPauseMenu();
    Step(5);
    TapAt(Middle(high()));
    Step(5);
    pause->HidePauseMenu();
    // Time after the pause for a catch to show in the counters, had the press been kept until the
    // game resumed.
    Step(60);
    EXPECT_EQ(Game->BugScore(), asked);
    EXPECT_EQ(Game->HoodScore(), 0);
}

TEST_F(CatchByColourRules, AGameEndsWithItsLastTaskAndTheNextOneTakesTheNextRow)
{
    // The second round shows that HoodScore starts afresh, since it must equal the sum of that
    // game's own row.
    for (int games = 0; games < 2; ++games) {
        SCOPED_TRACE(games);
        ASSERT_TRUE(RunUntil([&] { return IsCatching(); }, 60));
        const int colours = Game->Rules().ColorCount;
        // The index is already one ahead while a game is being played: 1 during the first, 2
        // during the second.
        EXPECT_EQ(Game->CurrentGameIndex(), games + 1);
        int sum = 0;
        for (int asked : Game->Rules().BugByColor)
            sum += asked;
        EXPECT_EQ(Game->Rules().MaxScore, sum);
        for (int task = 0; task < colours; ++task) {
            ASSERT_TRUE(RunUntil([&] { return IsCatching(); }, 60));
            // The counter's figure is of the colour asked, on the label of this mode.
            const bool crabs = Game->IsCrabInGame();
            auto* figure =
                FindNode(crabs ? "Hood/Back/CrabLabel/Icon" : "Hood/Back/BugLabel/Icon")->Attached<SkeletonRenderer>();
            EXPECT_TRUE(figure->GetNode()->IsSwitchedOn());
            EXPECT_EQ(figure->Skins(), std::vector<std::string>{FigureSkins(crabs).at(Game->CurrentType())});
            // A failed ASSERT leaves the test, so the loop cannot run on when no creature turns
            // up.
            while (IsCatching()) {
                ASSERT_TRUE(Do(Taps::Wanted));
                Step(40);
            }
            // With three colours this is false after tasks 0 and 1 and true after task 2.
            EXPECT_EQ(Game->IsFinished(), task == colours - 1);
        }
        EXPECT_EQ(Game->GameStep(), games + 1);
        EXPECT_EQ(Game->HoodScore(), sum);
    }
}

} // namespace catch_by_colour_rules_test
