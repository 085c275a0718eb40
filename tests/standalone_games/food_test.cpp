/*
 * Loads small scenes and objects written as text, and checks what the harvest and rubbish games
 * make of them. Scene writes a catalogue of one food with its level drawer; once that is loaded,
 * Task draws a level and returns the paths of the clips its task would speak. The last test needs
 * no scene: it builds a rubbish catalogue alone and questions it directly.
 */
#include "standalone_games/harvest/harvest_controller.h"
#include "standalone_games/sort_garbage/garbage_conveyor.h"
#include "support/engine_test.h"

namespace food_test {

using namespace engine;
using standalone_games::harvest::DifficultyConfigurator;
using standalone_games::harvest::DifficultySettings;
using standalone_games::harvest::LevelConfigurator;

class FoodTest : public tests::EngineTest {
protected:
    FoodTest() { MountBundles(); }

    /// A catalogue of one food, with the names given, and a level drawer that asks for up to `most` of it.
    static std::string Scene(std::string_view food, int most, std::string_view numbers)
    {
        // The doubled braces come out as single ones, so fmt fills just the three plain pairs: the
        // food's fields, the upper limit and the list of number clips.
        return fmt::format(
            "{{Difficulty: {{standalone_games::harvest::DifficultyConfigurator: {{difficultySettings: "
            "[{{itemsCounting: true}}, {{itemsCounting: false}}]}}}}, "
            "Foods: {{standalone_games::food::FoodDataStorage: {{data: [{{type: Carrot, sprite: menu/art/icons/star, "
            "{}}}]}}}}, Levels: {{standalone_games::harvest::LevelConfigurator: {{foodDataStorage: Foods, "
            "fieldFood: [Carrot], gardenFood: [Carrot], minItemsToCollect: 1, maxItemsToCollect: {}, "
            "taskSoundGenerator: {{countableTaskSound: episodes/harvest/voice/PICK, uncountableTaskSound: "
            "episodes/harvest/voice/PICK_LOTS, countSounds: [{}]}}}}}}}}",
            food, most, numbers);
    }

    /// The first row of the difficulty list counts, the second does not.
    static std::vector<std::string> Task(bool counting)
    {
        auto* difficulties = FindComponent<DifficultyConfigurator>();
        // GetNext hands out the rows in turn, so an uncounted task drops the first row for the
        // second. This counts on a configurator that has handed out nothing yet, hence one Task
        // for each loaded scene.
        const DifficultySettings* difficulty = &difficulties->GetNext();
        if (!counting)
            difficulty = &difficulties->GetNext();
        std::vector<std::string> names;
        for (AudioClip* clip : FindComponent<LevelConfigurator>()->GetNext(*difficulty).TaskSoundSet)
            names.push_back(clip->Path());
        return names;
    }
};

TEST_F(FoodTest, ATaskIsAPhraseANumberAndTheFoodOrTheFoodsOwnLine)
{
    struct Row {
        std::string Food;
        bool Counting;
        std::vector<std::string> Heard;
    };
    const std::string carrots = "countableSound: sounds/foods/voice/CARROTS";
    // Without an uncountable clip the countable one is spoken. A full line replaces both the
    // phrase and the food, but not when the items are counted.
    const Row rows[] = {
        {carrots, true, {"episodes/harvest/voice/PICK", "sounds/numbers/voice/ONE", "sounds/foods/voice/CARROTS"}},
        {carrots, false, {"episodes/harvest/voice/PICK_LOTS", "sounds/foods/voice/CARROTS"}},
        {carrots + ", uncountableSound: sounds/foods/voice/CORN",
         false,
         {"episodes/harvest/voice/PICK_LOTS", "sounds/foods/voice/CORN"}},
        {carrots + ", fullUncountableSound: episodes/harvest/voice/ALL_BLUEBERRIES",
         false,
         {"episodes/harvest/voice/ALL_BLUEBERRIES"}},
        {carrots + ", fullUncountableSound: episodes/harvest/voice/ALL_BLUEBERRIES",
         true,
         {"episodes/harvest/voice/PICK", "sounds/numbers/voice/ONE", "sounds/foods/voice/CARROTS"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Food);
        // The lower limit in Scene is 1, so a maximum of 1 leaves nothing to chance and the number
        // spoken must be ONE.
        LoadScene(Scene(row.Food, 1, "sounds/numbers/voice/ONE"));
        EXPECT_EQ(Task(row.Counting), row.Heard);
    }
}

TEST_F(FoodTest, ALevelDrawerThatMayAskForMoreThanItCanSayIsRefused)
{
    const std::string scene =
        Scene("countableSound: sounds/foods/voice/CARROTS", 3, "sounds/numbers/voice/ONE, sounds/numbers/voice/TWO");
    try {
        LoadScene(scene);
        FAIL() << "loaded";
    } catch (const std::exception& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("only 2 numbers can be said"));
    }
}

TEST_F(FoodTest, ACatalogueHoldsEachKindOnceInItsOrderAndRefusesAKindItLacks)
{
    const auto catalogue = [](std::string_view rows) {
        return fmt::format("{{standalone_games::sort_garbage::GarbageDataStorage: {{data: [{}]}}}}", rows);
    };
    using standalone_games::sort_garbage::GarbageType;
    // Each row gives name, kind and picture by position: the second is named Shoe and is of the
    // kind Iron.
    auto* rubbish = Build(catalogue("[Boot, Can, menu/art/icons/star], [Shoe, Iron, menu/art/icons/star]"))
                        ->Attached<standalone_games::sort_garbage::GarbageDataStorage>();
    EXPECT_THAT(rubbish->Kinds(), testing::ElementsAre(GarbageType::Can, GarbageType::Iron));
    EXPECT_EQ(rubbish->GetData(GarbageType::Iron).Name, "Shoe");
    EXPECT_TRUE(rubbish->Has(GarbageType::Can));
    // Boot is a kind too, but here it is only the name of the first row, and lookups go by kind.
    EXPECT_FALSE(rubbish->Has(GarbageType::Boot));
    EXPECT_THAT([&] { rubbish->GetData(GarbageType::Boot); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no rubbish of the kind Boot")));
    // The names differ and the kind repeats, which is refused while building; a lacking kind shows
    // only at the lookup.
    EXPECT_THAT([&] { Build(catalogue("[Boot, Can, menu/art/icons/star], [Tin, Can, menu/art/icons/star]")); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("The rubbish Can is in the catalogue twice")));
}

} // namespace food_test
