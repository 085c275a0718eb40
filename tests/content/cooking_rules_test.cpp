#include "content/episode_test.h"
#include "standalone_games/cooking/cooking_controller.h"

namespace cooking_rules_test {

using namespace engine;
using namespace tests;
using standalone_games::cooking::CookingMinigameController;
using standalone_games::cooking::Ingredient;

/// What the child does: taps a falling piece of the asked food and waits until it is in the pot, does so but taps
/// where nothing falls while the piece flies, or taps where nothing falls.
enum class Taps { Wanted, WantedThenNothing, Nothing };

class CookingRules : public EpisodeTest {
protected:
    CookingRules()
    {
        MountBundles();
        Scenes::LoadNow("Cooking");
        Game = FindComponent<CookingMinigameController>();
    }

    /// Something else that falls in view: another food, or rubbish.
    Node* FallingOther() const
    {
        for (auto* item : Game->Spawner().Rubbish().ObjectsInUse()) {
            if (std::abs(item->GetNode()->Position().y) < 4)
                return item->GetNode();
        }
        for (auto* item : Game->Spawner().Ingredients().ObjectsInUse()) {
            const auto* piece = static_cast<Ingredient*>(item);
            if (piece->Type() != Game->CurrentLevel().FoodData->Type() && std::abs(piece->GetNode()->Position().y) < 4)
                return item->GetNode();
        }
        return nullptr;
    }

    /// The lowest piece of the asked food that falls in view.
    Ingredient* Falling() const
    {
        Ingredient* lowest = nullptr;
        for (auto* item : Game->Spawner().Ingredients().ObjectsInUse()) {
            auto* piece = static_cast<Ingredient*>(item);
            const Vec3 at = piece->GetNode()->Position();
            if (piece->Type() != Game->CurrentLevel().FoodData->Type() || piece->IsPicked() || at.y > 6 || at.y < -4)
                continue;
            if (!lowest || at.y < lowest->GetNode()->Position().y)
                lowest = piece;
        }
        return lowest;
    }

    void Do(Taps taps)
    {
        if (taps == Taps::Nothing) {
            TapAt({-10, -1});
            return;
        }
        ASSERT_TRUE(RunUntil([&] { return Falling() != nullptr || !Game->IsPlaying(); }, 90));
        if (!Game->IsPlaying())
            return;
        const Vec3 at = Falling()->GetNode()->Position();
        TapAt({at.x, at.y});
        if (taps == Taps::WantedThenNothing)
            TapAt({-10, -1});
        Step(70); // the jump into the pot
    }

    CookingMinigameController* Game = nullptr;
};

TEST_F(CookingRules, FromTheThirdWrongActionThePanBoilsAndAtSixStepsTheLevelIsLost)
{
    ASSERT_TRUE(RunUntil([&] { return Game->IsPlaying(); }, 60));
    const int asked = Game->ItemsLeft();
    struct Row {
        Taps Does;
        int Boiling;
        int Caught;
    };
    // All of it well before the first piece can fall past the pot.
    // All of it well before the first piece can fall past the pot. A tap while a piece flies to the pot counts for
    // nothing; it would boil the pan over.
    const Row rows[] = {
        {Taps::Nothing, 0, 0}, {Taps::Nothing, 0, 0}, {Taps::Nothing, 1, 0}, {Taps::Nothing, 2, 0},
        {Taps::Nothing, 3, 0}, {Taps::Nothing, 4, 0}, {Taps::Nothing, 5, 0}, {Taps::WantedThenNothing, 0, 1},
        {Taps::Nothing, 0, 1}, {Taps::Nothing, 0, 1}, {Taps::Nothing, 1, 1}, {Taps::Nothing, 2, 1},
        {Taps::Nothing, 3, 1}, {Taps::Nothing, 4, 1}, {Taps::Nothing, 5, 1},
    };
    int row = 0;
    for (const Row& move : rows) {
        SCOPED_TRACE(row++);
        Do(move.Does);
        Step(2);
        EXPECT_EQ(Game->BoilingProgress(), move.Boiling);
        EXPECT_EQ(Game->ItemsLeft(), asked - move.Caught);
        EXPECT_TRUE(Game->IsPlaying());
    }
    Do(Taps::Nothing);
    Step(2);
    EXPECT_EQ(Game->BoilingProgress(), CookingMinigameController::BoilingSegments);
    EXPECT_FALSE(Game->IsPlaying()) << "the pan has boiled over";
    // A lost level is not completed, and the next one keeps its row.
    ASSERT_TRUE(RunUntil([&] { return Game->IsPlaying(); }, 60));
    EXPECT_EQ(Game->TimesPlayed(), 0);
    EXPECT_EQ(Game->DifficultyIndex(), 0);
    EXPECT_EQ(Game->BoilingProgress(), 0);
}

TEST_F(CookingRules, CatchingTheNumberAskedWinsOnceAndTheRowsCycleFromTheThird)
{
    std::vector<int> rows;
    for (int level = 0; level < 6; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(RunUntil([&] { return Game->IsPlaying(); }, 60));
        rows.push_back(Game->DifficultyIndex());
        int caught = 0;
        while (Game->IsPlaying()) {
            if (Node* other = FallingOther()) {
                const int before = Game->ItemsLeft();
                TapAt(other->Position());
                Step(70);
                EXPECT_EQ(Game->ItemsLeft(), before) << "only the food asked for counts";
            }
            const int left = Game->ItemsLeft();
            ASSERT_NO_FATAL_FAILURE(Do(Taps::Wanted));
            caught += left - Game->ItemsLeft();
            ASSERT_LE(caught, Game->CurrentLevel().ItemsToCollect) << "the counter never goes below nothing";
        }
        EXPECT_EQ(caught, Game->CurrentLevel().ItemsToCollect);
        EXPECT_EQ(Game->TimesPlayed(), level + 1);
    }
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 2, 3, 4, 2}));
}

TEST_F(CookingRules, APieceTakenBackInMidFlightIsHandedOutOnceAndLandsNowhere)
{
    auto& pool = const_cast<standalone_games::cooking::IngredientObjectPool&>(Game->Spawner().Ingredients());
    const auto kind = standalone_games::food::FoodType::Carrot;
    Ingredient& flying = pool.GetIngredient(kind);
    flying.GetNode()->SetActive(true);
    int landed = 0;
    flying.Pick({0, -2, 0}, [&] { ++landed; });
    pool.ReturnAll();
    pool.ReturnIngredient(flying); // not out of the pool any more: ignored
    Step(120);
    EXPECT_EQ(landed, 0);
    EXPECT_FALSE(flying.IsPicked());
    Ingredient& first = pool.GetIngredient(kind);
    Ingredient& second = pool.GetIngredient(kind);
    EXPECT_NE(&first, &second);
    EXPECT_EQ(flying.GetNode()->LocalScale(), first.GetNode()->LocalScale()) << "its size is whole again";
}

} // namespace cooking_rules_test
