/*
 * Checks the level selection window: which cards a topic shows, in what order and state, and how
 * the topic wheel and the page of cards move. Tests fill the topics of the shared game structure
 * and then open the menu, which builds its cards from them, so the order of these two steps
 * matters. Cards are read as a finger would find them, by what can be pressed, or by their cell
 * when a hidden or blocked part is of interest.
 */
#include "app/scene_loading/scene_loader.h"
#include "menu/menu_test.h"

namespace level_selection_test {

using namespace menu;
using app::Topic;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

using Names = std::vector<std::string>;

class LevelSelection : public tests::MenuTest {
protected:
    LevelSelection() { Structure().GameTopics.clear(); }

    // A reference to the loaded asset itself: changes made here are what the menu reads when it
    // opens.
    static app::GameStructure& Structure() { return *Assets::Load<app::GameStructure>("settings/game_structure"); }
    static app::GameCartoon Episode(const std::string& name) { return {.Name = name, .Scene = name}; }

    static void AddTopic(Topic topic, std::vector<app::GameCartoon> episodes)
    {
        Structure().GameTopics.push_back({.Topic = topic, .Cartoons = std::move(episodes)});
    }

    /// The captions of the cards that a finger can reach.
    static Names Cards()
    {
        Names names;
        for (const Ui::Pressable& button : Ui::Pressables()) {
            // Arrows and other buttons can be pressed too, so only nodes named Card count.
            if (button.Target->GetName() == "Card")
                names.push_back(TextOn(button.Target));
        }
        return names;
    }

    static std::string TextOn(Node* card) { return card->Find("Tag/Name")->Attached<UiText>()->Text(); }
    // The first child of Cells is not a card's cell, so card 0 sits in child 1. The cell counts
    // below leave out that child as well.
    static Node* Card(int index) { return FindNode("Episodes/Cells")->Child(index + 1)->Find("Card"); }
};

TEST_F(LevelSelection, FreeEpisodesComeFirstAndThoseToComeLastAndCannotBeStarted)
{
    AddTopic(Topic::SeaLifeGames, {});
    // Listed out of order: the free Cat moves to the front and the coming Mouse to the end, while
    // Dog and CatchByColour keep their order. Unicorn has no sprite, so it is reported and left
    // out.
    AddTopic(Topic::WildLife, {{.Name = "Mouse", .Scene = "Mouse", .ComingSoon = true},
                               Episode("Unicorn"),
                               Episode("Dog"),
                               Episode("CatchByColour"),
                               {.Name = "Cat", .Scene = "Cat", .IsFree = true}});
    OpenMenu();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("There is no sprite with name Unicorn")));
    EXPECT_THAT(Cards(), ElementsAre("Cat", "Dog", "Catch By Colour", "Mouse"));
    // The empty SeaLifeGames gets no place on the wheel, and with one topic left there is nothing
    // for arrows to do.
    EXPECT_THAT(FindNode("Topics")->Children(), SizeIs(1));
    EXPECT_EQ(FindNode("Arrows"), nullptr);

    // Card 3 is Mouse, still to come, so the tap must start nothing; card 1 is Dog and loads.
    Tap(Card(3)->Position());
    EXPECT_FALSE(app::SceneLoader::IsLoading());
    Tap(Card(1)->Position());
    EXPECT_TRUE(app::SceneLoader::IsLoading());
}

TEST_F(LevelSelection, TheWheelGoesRoundBothWaysAndItsTopicIsRemembered)
{
    AddTopic(Topic::Nature, {Episode("Cat")});
    // Ten episodes, but two rows of three are in view, so six cards can be reached.
    AddTopic(Topic::DomesticAnimals, std::vector(10, Episode("Dog")));
    AddTopic(Topic::SeaLifeGames, {Episode("Mouse")});
    OpenMenu();

    const std::pair<std::string, Names> turns[] = {{"TopicUp", Names(6, "Dog")},
                                                   {"TopicUp", {"Mouse"}},
                                                   {"TopicUp", {"Cat"}},
                                                   {"TopicDown", {"Mouse"}},
                                                   {"TopicDown", Names(6, "Dog")}};
    // The pond behind the grid shows in the room that a short topic leaves, once its cards have come to rest, and
    // never behind cards that glide over it or stand in front of it.
    const Node* pond = FindNode("LevelSelection/Pond");
    for (const auto& [arrow, cards] : turns) {
        TapOn(arrow);
        const Node* cells = FindNode("Episodes/Cells");
        const float from = cells->Position().y;
        bool seenGliding = false;
        // Waits at most 120 frames, two seconds, for the cells to move and checks the pond in the
        // first frame that they do. The flag makes the test fail if they never move.
        for (int frame = 0; frame < 120; ++frame) {
            RunFor(1 / 60.0f);
            if (cells->Position().y != from) {
                EXPECT_FALSE(pond->IsActive()) << "while the cards glide";
                seenGliding = true;
                break;
            }
        }
        EXPECT_TRUE(seenGliding);
        RunFor(1);
        EXPECT_EQ(pond->IsActive(), cards.size() == 1);
        EXPECT_EQ(Cards(), cards);
        // One episode is filled up to 9 cells and ten to 12; the extra child makes 10 and 13.
        EXPECT_EQ(FindNode("Episodes/Cells")->ChildCount(), cards.size() == 1 ? 10 : 13);
        EXPECT_EQ(Find<CanvasGroup>("LevelSelection/Scrollbar")->Alpha(), cards.size() == 1 ? 0 : 1);
    }

    // The turns ended on the ten Dogs, and the reopened window must begin there again.
    OpenMenu();
    EXPECT_THAT(Cards(), SizeIs(6));
    // A topic may come as its exact name, as a number in text or as the value itself. The
    // lower-case "nature" matches nothing and leaves the topic of the line before in view.
    const std::pair<std::any, std::string> arguments[] = {
        {"SeaLifeGames", "Mouse"}, {"nature", "Mouse"}, {"8", "Cat"}, {Topic::SeaLifeGames, "Mouse"}};
    for (const auto& [argument, card] : arguments) {
        Show(MenuWindowType::LevelSelection, {argument});
        EXPECT_THAT(Cards(), ElementsAre(card));
    }
}

TEST_F(LevelSelection, ATopicFillsWholeRowsOfAtLeastEightCellsAndScrollsOnlyFromNineEpisodes)
{
    // The larger of 8 and the number of episodes is rounded up to whole rows of three: 1 becomes 8
    // and then 9, while 10 becomes 12. The scrollbar goes by episodes, not cells: 8 and 9 both
    // fill 9 cells, but only 9 shows it.
    const std::pair<size_t, size_t> cellsOfTopics[] = {{1, 9}, {7, 9}, {8, 9}, {9, 9}, {10, 12}};
    for (const auto& [episodes, cells] : cellsOfTopics) {
        Structure().GameTopics.clear();
        AddTopic(Topic::DomesticAnimals, std::vector(episodes, Episode("Dog")));
        OpenMenu();
        EXPECT_EQ(FindNode("Episodes/Cells")->ChildCount() - 1, cells) << episodes << " episodes";
        EXPECT_EQ(Find<CanvasGroup>("LevelSelection/Scrollbar")->Alpha(), episodes > 8 ? 1 : 0) << episodes;
    }
}

TEST_F(LevelSelection, APageScrollsOverItsCardsAndNoFurther)
{
    // Two rows of three are in view; a topic of fewer cards is filled up with empty places to three rows.
    for (const size_t episodes : {1, 5, 10, 13}) {
        Structure().GameTopics.clear();
        AddTopic(Topic::Nature, std::vector(episodes, Episode("Dog")));
        OpenMenu();
        const Rect view = Find<RectTransform>("Episodes")->WorldRect();
        Node* cells = FindNode("Episodes/Cells");
        // The swipes add up to 2400 one way and 2800 back, so both ends are pushed against.
        for (const float swipe : {300.0f, 700.0f, 700.0f, 700.0f, -700.0f, -700.0f, -700.0f, -700.0f}) {
            Swipe(view.Center(), {0, swipe}, 20);
            RunFor(3);
            const Rect first = cells->Child(1)->Attached<RectTransform>()->WorldRect();
            // Measures the last real card, not the last cell, since the empty places behind it
            // must not be scrolled into view.
            const Rect last = cells->Child(static_cast<int>(episodes))->Attached<RectTransform>()->WorldRect();
            constexpr float Rounding = 1;
            EXPECT_GE(first.Max.y, view.Max.y - Rounding) << episodes << " episodes: room above the first row";
            // Room below the last card is allowed while the page stands at its top, as with a
            // single episode. Once the first row has left the view, the last card must reach the
            // lower edge; a lone card can never meet both, so it must not scroll at all.
            if (first.Max.y > view.Max.y + Rounding) {
                EXPECT_LE(last.Min.y, view.Min.y + Rounding) << episodes << " episodes: room below the last row";
            }
        }
    }
}

TEST_F(LevelSelection, HoweverTwoTopicsAreSwipedTheListEndsOnTheOneInView)
{
    AddTopic(Topic::Nature, {Episode("Cat")});
    AddTopic(Topic::SeaLifeGames, {Episode("Dog")});
    OpenMenu();
    const Vec2 wheel = FindNode("Wheel")->Position();
    for (int round = 0; round < 12; ++round) {
        for (int swipe = 0; swipe < 3; ++swipe) {
            Swipe(wheel, {0, Random::Range(-600.0f, 250.0f)});
            // The pause is random and may be short, so the next swipe can catch the wheel while it
            // is still turning.
            Step(Random::Range(0, 20));
        }
        RunFor(5);
        // Takes the wheel as the truth: if Nature rests within 5 of its middle, the cards must be
        // those of Nature, otherwise those of SeaLifeGames.
        const bool showsNature = std::abs(FindNode("Topics/Nature")->Position().y - wheel.y) < 5;
        ASSERT_THAT(Cards(), ElementsAre(showsNature ? "Cat" : "Dog")) << round;
    }
}

TEST_F(LevelSelection, CrossPromotionsTakeTheirPlacesAndOneWithoutAPlaceIsSkipped)
{
    AddTopic(Topic::Nature, {Episode("Cat"), Episode("Dog")});
    app::CrossPromoItems items;
    // In list order: -1 is no place, and neither is 2 among two episodes, which makes the two
    // errors. Then 1 replaces Dog, and 0 is put in before Cat, giving advert, Cat, advert.
    for (const auto& [index, replaces] : {std::pair(-1, false), {2, true}, {1, true}, {0, false}}) {
        items.push_back(std::make_unique<app::CartoonCrossPromoItem>(
            app::CrossPromoItem{Topic::Nature, replaces, index, {"icon"}, "popup", "org.example"}));
    }
    // The provider has to be registered before the menu opens and builds its cards.
    foundation::ServiceContainer::Instance().AddService<app::ICrossPromoProvider>(
        std::make_shared<app::CrossPromoProvider>(std::move(items), nullptr));
    OpenMenu();
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("There is no place")).Times(2));
    EXPECT_THAT(Cards(), ElementsAre(HasSubstr("advert"), "Cat", HasSubstr("advert")));
}

TEST_F(LevelSelection, ANewMarkGoesForGoodAtTheFirstTap)
{
    const auto launch = [] {
        Structure().GameTopics.clear();
        AddTopic(Topic::Nature, {Episode("Cat"), Episode("Dog"), Episode("Mouse")});
        // The list names Cat again after the relaunch, so only the stored memory of the tap can
        // keep its mark away.
        Structure().NewScenesData->NewScenesInBuild = {"Cat", "Dog"};
        OpenMenu();
    };
    const auto marks = [] {
        return std::array{Card(0)->Find("New")->IsActive(), Card(1)->Find("New")->IsActive(),
                          Card(2)->Find("New")->IsActive()};
    };
    launch();
    EXPECT_THAT(marks(), ElementsAre(true, true, false));
    Tap(Card(0)->Position());
    EXPECT_THAT(marks(), ElementsAre(false, true, false));

    Relaunch();
    MountBundles();
    launch();
    EXPECT_THAT(marks(), ElementsAre(false, true, false));
}

TEST_F(LevelSelection, AMarkForSeveralThingsWaitsForAllOfThem)
{
    LoadScene(R"(
        Both: {menu::NewFeatureContainer: {childFeatures: [Cat, Dog]}}
        Cat: {menu::NewFeatureContainer: {featureKey: Cat}}
        Dog: {menu::NewFeatureContainer: {featureKey: Dog}}
        Farm: {menu::CategoryNewFeature: })");
    app::NewScenesData newScenes;
    newScenes.NewScenesInBuild = {"Dog"};
    for (const std::string seen : {"Cat", "Dog"}) {
        // The second round is the telling one: Cat has been seen and Dog has not, so both marks
        // must still be there.
        EXPECT_TRUE(FindNode("Both") && FindNode("Farm"));
        Find<NewFeatureContainer>(seen)->SetOpen();
        // Initialized again after each step, so that Farm is judged by what has been seen up to
        // then.
        Find<CategoryNewFeature>("Farm")->Initialize(newScenes, {{Episode("Dog")}, {Episode("Mouse")}});
    }
    EXPECT_FALSE(FindNode("Both") || FindNode("Farm"));
}

TEST_F(LevelSelection, ACardFollowsTheDownloadOfItsEpisode)
{
    AddTopic(Topic::Nature, {Episode("Cat"), Episode("Dog")});
    OpenMenu();
    const auto report = [](SceneLoadingStatus status) {
        // Raises the event directly, so the card is tested without a download.
        delivery::AssetBundleUsageManager::Instance().SceneLoadingStatusChanged.Raise("Cat", status);
    };

    report(SceneLoadingStatus::Loading);
    EXPECT_TRUE(Card(0)->Find("Loading")->IsActive());
    // While its episode loads, the card of Cat cannot be pressed.
    EXPECT_THAT(Cards(), ElementsAre("Dog"));

    delivery::InternetChecker::Game().SetInternetReachable(false);
    report(SceneLoadingStatus::InternetUnreachable);
    EXPECT_TRUE(Card(0)->Find("Offline")->IsActive());
    Tap(Card(0)->Position());
    EXPECT_TRUE(IsShown("NoInternet"));
    // Closes the message, which would otherwise stand between the finger and the card.
    PressBack();

    report(SceneLoadingStatus::Loaded);
    EXPECT_FALSE(Card(0)->Find("Offline")->IsActive());
    // The internet is still marked unreachable here: a loaded episode must start without it.
    Tap(Card(0)->Position());
    EXPECT_TRUE(app::SceneLoader::IsLoading());
}

} // namespace level_selection_test
