#include "content/episode_test.h"
#include "engine/ui/ui.h"
#include "foundation/storage/player_prefs.h"
#include "standalone_games/items/items_discovering_controller.h"

namespace items_rules_test {

using namespace engine;
using namespace tests;
using standalone_games::items::ItemsDiscoveringController;

constexpr std::string_view ProgressKey = "ABCMinigameProgress";

class ItemsRules : public EpisodeTest {
protected:
    ItemsRules() { MountBundles(); }

    void Load(std::optional<int> stored = {})
    {
        if (stored)
            foundation::PlayerPrefsInt(std::string(ProgressKey), 0).SetValue(*stored);
        Scenes::LoadNow("Items");
        Game = FindComponent<ItemsDiscoveringController>();
    }

    static std::string Letter() { return FindNode("Symbol/Letter")->Attached<UiText>()->Text(); }
    /// Until the letter's picture is up and the arrows take presses again.
    void WaitForArrows()
    {
        ASSERT_TRUE(RunUntil([&] { return Game->AreButtonsOn(); }, 30));
    }
    /// Where the arrow is, whether or not it takes presses now.
    static Vec2 PlaceOfArrow(std::string_view name)
    {
        auto* button = FindNode(fmt::format("Buttons/{0}/{0}Button", name))->Attached<Button>();
        const bool wasOn = button->IsInteractable();
        button->SetInteractable(true);
        const std::optional<Vec2> point = Ui::PointToPress(button->GetNode());
        button->SetInteractable(wasOn);
        return point.value();
    }
    void Press(std::string_view button) { _hands.Tap(PlaceOfArrow(button)); }

    ItemsDiscoveringController* Game = nullptr;

private:
    playtest::Hands _hands;
};

TEST_F(ItemsRules, ArrowsStepThroughTheSeriesInACircleOnlyOnceALetterHasBeenIntroduced)
{
    Load();
    struct Row {
        std::string_view Does;
        std::string_view Shows;
    };
    // Presses in the opening and in the first introduction do nothing.
    RunFor(0.3f);
    Press("Next");
    ASSERT_TRUE(RunUntil([] { return Letter() == "A"; }, 10));
    RunFor(1.5f);
    Press("Next");
    WaitForArrows();
    EXPECT_EQ(Letter(), "A");
    // The series is a circle, each press is one step, and idling steps on by itself.
    const Row rows[] = {{"Back", "Z"}, {"Next", "A"}, {"Back", "Z"}, {"Next", "A"},
                        {"Next", "B"}, {"Idle", "C"}, {"Back", "B"}};
    int row = 0;
    for (const Row& step : rows) {
        SCOPED_TRACE(row++);
        if (step.Does == "Idle") {
            const std::string before = Letter();
            ASSERT_TRUE(RunUntil([&] { return Letter() != before; }, 10));
        } else {
            Press(step.Does);
        }
        WaitForArrows();
        EXPECT_EQ(Letter(), step.Shows);
        RunFor(2);
        EXPECT_EQ(Letter(), step.Shows) << "one press, one step";
    }
    // Four letters seen, each counted once: 0.4 rounds to no star, where eight steps would have made one.
    EXPECT_EQ(Game->Stars(), 0);
    EXPECT_EQ(foundation::PlayerPrefsInt(std::string(ProgressKey), 0).Value(), Game->Progress());
}

TEST_F(ItemsRules, AVisitGoesOnAtTheStoredLetterOrFromTheFirst)
{
    struct Row {
        std::optional<int> Stored;
        std::string_view Shows;
    };
    for (const Row& row : {Row{{}, "A"}, Row{5, "F"}, Row{25, "Z"}, Row{26, "A"}, Row{-1, "A"}}) {
        SCOPED_TRACE(row.Stored.value_or(-100));
        Load(row.Stored);
        WaitForArrows();
        EXPECT_EQ(Letter(), row.Shows);
        EXPECT_EQ(Game->ItemsCount(), 26);
    }
}

} // namespace items_rules_test
