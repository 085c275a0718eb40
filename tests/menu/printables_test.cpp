/*
 * Runs the printables window against a local HTTP server that can answer normally, stay silent,
 * fail or send a narrowed manifest. The fixture points the connection probe and the manifest
 * provider at that server, then opens the window either before or after the manifest has arrived.
 * Tests tap cells and read the marks, popups, album files and analytics events that result. Server
 * answers have to be set before the request they are meant for.
 */
#include "engine/assets/bundles.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/gallery.h"
#include "engine/render/image.h"
#include "menu/menu_test.h"
#include "support/http_server.h"

namespace printables_test {

using namespace menu;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;
using tests::WaitFor;

using Names = std::vector<std::string>;

const std::string Site = Bundles::ProgramFolder() + "/site";
const std::string ManifestPath = "/Printables/1.0.0/Prod/PrintablesManifest.txt";
const std::string Pictures = "/Printables/1.0.0/Prod/English/";

/// The real window and catalogue, with the baked site on a server.
class Printables : public tests::MenuTest {
protected:
    Printables()
    {
        Server.ServeFolder(Site);
        delivery::DeliverySettings::Current().PingUrl = Server.Address("/probe.txt");
    }

    void OpenWindow()
    {
        // The provider is built and registered before the menu opens, so the window can find it in
        // the container. Provider is a raw pointer that outlives the local shared_ptr, so its
        // later use relies on the container holding the object.
        const auto provider = std::make_shared<delivery::PrintablesVersionInfoProvider>(
            *Assets::Load<delivery::PrintablesDataStorage>("printables/catalogue"),
            delivery::PrintablesSettings{.ServerUrl = Server.Address()});
        foundation::ServiceContainer::Instance().AddService<delivery::IPrintablesVersionInfoProvider>(provider);
        provider->Initialize();
        Provider = provider.get();
        // Waits until the manifest has been requested, not answered, so a test can open the window
        // while the server is silent. A failed ASSERT leaves this helper but not the test that
        // called it.
        ASSERT_TRUE(WaitFor([&] { return Internet().IsInternetReachable() && Server.CountOf(ManifestPath) > 0; }));
        Profile().SetLoggedIn(true);
        OpenMenu();
        Show(MenuWindowType::Printables);
    }

    void OpenOnline()
    {
        OpenWindow();
        WaitForManifest();
    }

    void WaitForManifest()
    {
        ASSERT_TRUE(WaitFor([&] { return Provider->IsInitialized(); }));
        Step();
    }

    void Offer(std::string_view categories)
    {
        // In the format string doubled braces stand for single ones, so {{{}}} puts one pair of
        // braces around the categories. The argument itself is not parsed again and is written as
        // plain JSON.
        Server.Answer(ManifestPath, {fmt::format(R"({{"VersionLocalizedGroups": [{{"Language": "English",
                                                     "CategoriesItemsData": {{{}}}}}]}})",
                                                 categories)});
    }

    // Replaces an earlier answer for the path, such as silence or an error, with the real file
    // from the site folder.
    void LetThrough(const std::string& path) { Server.Answer(path, {Files::Read(Site + path).value()}); }
    static delivery::InternetChecker& Internet() { return delivery::InternetChecker::Game(); }
    static Names Album() { return Files::List(Gallery::AlbumFolder("Printables")); }

    static Names Categories()
    {
        Names titles;
        for (Node* button : FindNode("Column/List")->Children())
            titles.push_back(button->FindBelow<UiText>()->Text());
        return titles;
    }

    static void Choose(int category)
    {
        // The index counts the categories listed at that moment: 1 is Pets in the full list, but
        // Farm once the manifest has left Tumo and Farm.
        Tap(FindNode("Column/List")->Child(category)->Position());
        Step(2);
    }

    static std::vector<RectTransform*>& CellViews() { return Find<PageScroll>("Items/Pages")->Views; }
    static void TapCell(int index) { Tap(CellViews()[index]->GetNode()->Position()); }

    /// The marks that each cell shows.
    static Names Marks()
    {
        Names cells;
        for (RectTransform* cell : CellViews()) {
            std::string& marks = cells.emplace_back();
            // Active marks are joined in this fixed order, so a cell with New and Ready both lit
            // reads "NewReady" and a cell with none reads as an empty string.
            for (const char* mark : {"New", "Ready", "Loading", "Offline", "Saved"})
                marks += cell->GetNode()->Find(mark)->IsActive() ? mark : "";
        }
        return cells;
    }

    static bool WaitForPopup(std::string_view path)
    {
        const bool isShown = WaitFor([&] { return IsShown(path); });
        // The extra second runs even after a timeout. It gives the popup time to settle before the
        // caller taps or reads it.
        RunFor(1);
        return isShown;
    }

    tests::HttpServer Server;
    delivery::IPrintablesVersionInfoProvider* Provider = nullptr;
};

TEST_F(Printables, ATapSavesAnA4PageAndSaysWhere)
{
    OpenOnline();
    Choose(1);
    EXPECT_THAT(Marks(), ElementsAre("NewReady", "Ready", "Ready", "Ready"));
    // Drops the events of opening the window and choosing a category, so that the later check sees
    // just the two from the save.
    TakeEvents();
    TapCell(0);
    ASSERT_TRUE(WaitForPopup("Printables/Saved"));
    EXPECT_THAT(Marks(), ElementsAre("Saved", "Ready", "Ready", "Ready"));
    EXPECT_THAT(TakeEvents(), ElementsAre(HasSubstr("dog_and_kennel"), HasSubstr("succes")));

    const std::string path = TextOf("Saved/Panel/Place");
    EXPECT_EQ(path, Folders::Gallery() + "/Printables/dog_and_kennel.png");
    const Image page = Image::Decode(Files::Read(path).value()).value();
    // A4 is 210 by 297 mm, which at 300 dots per inch gives 210 / 25.4 * 300 = 2480 and 297 / 25.4
    // * 300 = 3508 pixels.
    EXPECT_EQ(page.Width(), 2480);
    EXPECT_EQ(page.Height(), 3508);

    // The back key takes the popup first, and a page that has been saved no longer leads its category.
    PressBack();
    EXPECT_FALSE(IsShown("Printables/Saved"));
    EXPECT_EQ(Window(), "Printables");
    PressBack();
    Show(MenuWindowType::Printables);
    EXPECT_THAT(Marks(), ElementsAre("Ready", "Saved", "Ready", "Ready"));
}

TEST_F(Printables, TheWholeCatalogueIsOfflineUntilTheManifestNarrowsIt)
{
    // A silent manifest still counts as requested, so OpenWindow returns. OpenOnline would go on
    // to wait for an initialization that cannot come yet.
    Server.Answer(ManifestPath, tests::Silence);
    OpenWindow();
    EXPECT_THAT(Categories(), ElementsAre("Tumo", "Pets", "Farm", "Garden"));
    Choose(2);
    EXPECT_THAT(Marks(), ElementsAre("NewOffline", "Offline", "Offline", "Offline"));
    TapCell(1);
    ASSERT_TRUE(WaitForPopup("NoInternet"));
    PressBack();

    // Pets is empty and disappears. Farm names three items but gets two cells, so a name that the
    // catalogue does not know adds none. The list keeps the catalogue's order, Tumo before Farm,
    // not that of the JSON.
    Offer(R"("pets": [], "farm": ["pig_in_a_puddle", "unicorn", "horse_and_apples"], "tumo": ["tumo_in_the_rain"])");
    WaitForManifest();
    EXPECT_THAT(Categories(), ElementsAre("Tumo", "Farm"));
    EXPECT_THAT(Marks(), ElementsAre("NewReady", "Ready"));
    // Farm was chosen at index 2 and is now at index 1. The choice follows the category, so the
    // pointer has to line up with CategoryView_1.
    EXPECT_EQ(Find<RectTransform>("Column/Pointer")->WorldRect().Min.y,
              Find<RectTransform>("List/CategoryView_1")->WorldRect().Min.y);
    EXPECT_FALSE(FindNode("Lines/Splitter_1"));

    Internet().SetInternetReachable(false);
    EXPECT_THAT(Marks(), ElementsAre("NewOffline", "Offline"));
}

TEST_F(Printables, EachCategoryKeepsItsPageAndOnlyArrowsThatLeadSomewhere)
{
    OpenOnline();
    EXPECT_FALSE(FindNode("Items/Previous"));
    TapOn("Items/Next");
    RunFor(1);
    Choose(1);
    // Pets has four items, which fit on one page, so neither arrow is shown.
    EXPECT_FALSE(FindNode("Items/Previous") || FindNode("Items/Next"));
    Choose(0);
    PressBack();
    Show(MenuWindowType::Printables);
    EXPECT_TRUE(FindNode("Items/Previous"));
    EXPECT_FALSE(FindNode("Items/Next"));
    // Index 4 is the fifth cell, the first of the second page. That it can be pressed shows that
    // the page survived both the change of category and the reopening.
    EXPECT_TRUE(Ui::PointToPress(CellViews()[4]->GetNode()));
}

TEST_F(Printables, ADownloadBelongsToItsItemWhateverItsCellShowsMeanwhile)
{
    const std::string picture = Pictures + "tumo/tumo_in_space.png";
    Server.Answer(picture, tests::Silence);
    OpenOnline();
    TapCell(0);
    Choose(1);
    // Cell 0 now shows a Pets item, so the Tumo download still under way must not mark it as
    // loading.
    EXPECT_EQ(Marks()[0], "NewReady");
    Choose(0);
    EXPECT_EQ(Marks()[0], "NewLoading");

    Choose(1);
    LetThrough(picture);
    ASSERT_TRUE(WaitForPopup("Printables/Saved"));
    EXPECT_EQ(Marks()[0], "NewReady");
    PressBack();
    Choose(0);
    EXPECT_EQ(Marks()[0], "Saved");
}

TEST_F(Printables, SavingAllWaitsForARunningDownloadAndOutlastsANewList)
{
    const std::string picture = Pictures + "tumo/tumo_in_space.png";
    Server.Answer(picture, tests::Silence);
    OpenOnline();
    TapCell(0);
    TapOn("SaveAll");
    RunFor(1);
    EXPECT_TRUE(IsShown("Processing"));

    // Behind the closed popup: another, shorter category, and a second tap.
    PressBack();
    Choose(1);
    // The second tap must start nothing: the album ends up with six Tumo pages and no Pets page.
    TapOn("SaveAll");
    TakeEvents();
    LetThrough(picture);
    // A single page's popup names a file, while the one for a whole category names the album
    // folder. Waiting for the folder therefore skips the first popup.
    ASSERT_TRUE(WaitFor([] { return TextOf("Saved/Panel/Place").ends_with("/Printables"); }));
    EXPECT_THAT(Album(), testing::AllOf(SizeIs(6), Each(StartsWith("tumo_"))));
    EXPECT_THAT(TakeEvents(), SizeIs(2)) << "one popup for the tapped page, and one for the category";
    PressBack();
    Choose(0);
    EXPECT_THAT(Marks(), Each("Saved"));
}

TEST_F(Printables, AFailureEndsTheSavingWithItsOwnPopup)
{
    Server.Answer(Pictures + "tumo/tumo_with_balloons.png", {.Status = 404});
    OpenOnline();

    // A file where the album should be.
    Files::Write(Gallery::AlbumFolder("Printables"), "");
    // Both ways of saving must end alike. Two errors in total mean that saving all stops at the
    // first refusal instead of trying the other five pages.
    for (const Action& save : {Action([] { TapCell(0); }), Action([] { TapOn("SaveAll"); })}) {
        save();
        ASSERT_TRUE(WaitForPopup("Printables/Refused"));
        EXPECT_FALSE(IsShown("Processing"));
        EXPECT_EQ(Marks()[0], "NewReady");
        TapOn("Refused/Panel/Buttons/Ok");
    }
    EXPECT_THAT(TakeErrors(), ElementsAre("Gallery access denied", "Gallery access denied"));
    // Clears the way for the album folder, so the failures that follow come from the server alone.
    Files::Remove(Gallery::AlbumFolder("Printables"));

    TapCell(1);
    ASSERT_TRUE(WaitForPopup("NoInternet"));
    EXPECT_THAT(Marks(), ElementsAre("NewReady", "Offline", "Ready", "Ready", "Ready", "Ready"));
    PressBack();

    TapOn("SaveAll");
    ASSERT_TRUE(WaitForPopup("NoInternet"));
    // Saving all writes the first page, then meets the 404 on the second and stops, so the album
    // holds one file although six were asked for.
    EXPECT_THAT(Album(), ElementsAre("tumo_in_space.png"));
    EXPECT_THAT(Marks(), Each("Offline"));
    EXPECT_FALSE(IsShown("Processing") || IsShown("Printables/Saved"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("404"), HasSubstr("404")));
}

class PrintablesOfAnEmptyManifest : public Printables, public testing::WithParamInterface<const char*> {};

TEST_P(PrintablesOfAnEmptyManifest, AreANotice)
{
    Server.Answer(ManifestPath, {fmt::format(R"({{"VersionLocalizedGroups": [{}]}})", GetParam())});
    OpenOnline();
    EXPECT_TRUE(FindNode("Window/Panel/Empty"));
    EXPECT_FALSE(FindNode("SaveAll") || FindNode("Column") || FindNode("Items"));
    TapOn("TopBar/CloseButton");
    EXPECT_EQ(Window(), "LevelSelection");
}

// Three ways to end up with nothing to show: a group for another language, a group without
// categories, and a category whose one name yields no item.
INSTANTIATE_TEST_SUITE_P(Menu, PrintablesOfAnEmptyManifest,
                         testing::Values(R"({"Language": "German", "CategoriesItemsData": {"pets": ["cat_at_home"]}})",
                                         R"({"Language": "English", "CategoriesItemsData": {}})",
                                         R"({"Language": "English", "CategoriesItemsData": {"pets": ["unicorn"]}})"));

TEST_F(Printables, TheirButtonCallsForAttentionUntilItsFirstPress)
{
    const auto swells = [] {
        // The icon is looked up at each call, because OpenMenu loads the scene again and a node
        // kept from before would be stale.
        const Node* icon = FindNode("PrintablesButton/Icon");
        return RunUntil([icon] { return icon->LocalScale().x > 1.1f; }, 10);
    };
    OpenOnline();
    PressBack();
    EXPECT_TRUE(swells());
    TapOn("PrintablesButton");
    EXPECT_TRUE(IsShown("Gate"));
    EXPECT_FALSE(swells());
    // Loading the scene afresh shows that the press is remembered outside the scene. Reaching the
    // gate was enough; it did not have to be passed.
    OpenMenu();
    EXPECT_FALSE(swells());
}

} // namespace printables_test
