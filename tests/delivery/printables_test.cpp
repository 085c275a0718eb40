/*
 * Runs the printables catalogue against a local server: first the config and the manifest, which
 * tell what the server offers, then the pictures, which are saved to a gallery. The catalogue is
 * read from text and has to be there before Restart, because the provider is built from it. The
 * tests change the server's answers, call Initialize or Download, and look at the result, the log
 * and the files on disk.
 */
#include "delivery/delivery_test.h"
#include "delivery/printables/loader.h"
#include "engine/platform/files.h"
#include "engine/platform/gallery.h"
#include "engine/render/image.h"

namespace printables_test {

using namespace delivery;
using namespace engine;
using namespace tests;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string ConfigAddress = "/Printables/PrintablesConfig.txt";
// The folder follows from the catalogue's version, 1.0.2; the picture's address adds the language,
// the category and the item's id.
const std::string ManifestAddress = "/Printables/1.0.2/Prod/PrintablesManifest.txt";
const std::string PictureAddress = "/Printables/1.0.2/Prod/German/farm animals/cat.png";

class Printables : public DeliveryTest {
protected:
    Printables()
    {
        ReadCatalogue("1.0.2");
        Server.Answer(ConfigAddress, {R"({"1.0.2": "x"})"});
        // Language 3 is German, as the manifest written back in the first test shows.
        Server.Answer(
            ManifestAddress,
            {R"({"versionLocalizedGroups": [{"Language": 3, "CategoriesItemsData": {"farm animals": ["cat"]}}]})"});
        Restart();
    }

    void ReadCatalogue(const std::string& version)
    {
        // The second item's id, '..', would lead out of its folder if it were used as part of a
        // path.
        const Data data = Data::ParseYaml("{version: " + version +
                                              ", localizedPrintablesGroups: [{printablesCategories: "
                                              "[{id: farm animals, printableItems: [{id: cat, isNew: true}, '..']}]}]}",
                                          "catalogue.yaml");
        Resolver resolver;
        ReadField(AsField(Catalogue), data, resolver);
        CheckField(AsField(Catalogue), data);
    }

    // The old provider is destroyed by emplace, so a test can begin again without what had been
    // fetched.
    void Restart() { Provider.emplace(Catalogue, PrintablesSettings{.ServerUrl = Server.Address()}); }
    PrintableItem& Item(int index = 0)
    {
        return Catalogue.LocalizedPrintablesGroups[0].PrintablesCategories[0].PrintableItems[index];
    }

    PrintableDownloadResponse Download(const PrintableItem& item)
    {
        PrintableLoader loader(*Provider);
        std::vector<PrintableDownloadResponse> responses;
        const auto record = [&](const PrintableDownloadResponse& response) { responses.push_back(response); };
        loader.DownloadPrintable(Language::German, "farm animals", item, record);
        // Asking again for an item that is under way must be ignored: two requests, one response.
        // A download refused at once is no longer in process, so it is not asked for twice.
        if (loader.IsItemInProcess(item))
            loader.DownloadPrintable(Language::German, "farm animals", item, record);
        WaitFor([&] { return !loader.IsItemInProcess(item); });
        EXPECT_EQ(responses.size(), 1u);
        return responses.at(0);
    }

    PrintablesDataStorage Catalogue;
    std::optional<PrintablesVersionInfoProvider> Provider;
};

TEST_F(Printables, ASilentServerIsAskedAgainWhenTheInternetReturnsForWhatIsStillMissing)
{
    InternetChecker::Game().SetInternetReachable(true);
    int initialisations = 0;
    Provider->OnInitialized().Add(Owner::Process(), [&] { ++initialisations; });
    Server.Answer(ManifestAddress, Silence);
    Provider->Initialize();
    ASSERT_TRUE(WaitFor([&] { return Server.CountOf(ManifestAddress) == 1; }));
    RunFor(PrintablesVersionInfoProvider::FetchTimeout + 0.1f);
    EXPECT_GE(TimesLogged("file cause network error"), 1);
    EXPECT_EQ(Provider->VersionManifest(), nullptr);

    Server.Answer(ManifestAddress,
                  {R"({"versionLocalizedGroups": [{"Language": 3, "CategoriesItemsData": {"farm": ["cat"]}}]})"});
    // Initialize is not called again: the provider asks by itself, and the counts below show that
    // the config it already had is not fetched anew.
    ASSERT_TRUE(WaitFor([&] { return Provider->IsInitialized(); }));
    // Reading normalises the manifest: "versionLocalizedGroups" is written back with a capital,
    // and 3 as "German".
    EXPECT_EQ(Provider->VersionManifest()->ToJson().Write(),
              R"({"VersionLocalizedGroups":[{"Language":"German","CategoriesItemsData":{"farm":["cat"]}}]})");
    EXPECT_EQ(initialisations, 1);
    EXPECT_EQ(Server.CountOf(ConfigAddress), 1);
}

TEST_F(Printables, ABadServerFileIsOneErrorAndLeavesTheInternetAlone)
{
    InternetChecker::Game().SetInternetReachable(true);
    const std::tuple<std::string, HttpReply, std::string> cases[] = {
        {ManifestAddress, {.Status = 404}, "from server: HTTP 404"},
        {ManifestAddress, {R"({"VersionLocalizedGroups": 7})"}, "Unable to load manifest: "},
        {ConfigAddress, {R"({"2.0.0": "x"})"}, "Unable to load version manifest: 1.0.2"},
        {ConfigAddress, {"null"}, "Unable to load config: "},
        {ConfigAddress, {"<html>"}, "Unable to load config: "},
    };
    // Answers stay in place from case to case, so the config cases come last: after them the
    // provider would no longer get as far as the manifest.
    for (const auto& [path, reply, error] : cases) {
        Server.Answer(path, reply);
        Logged.clear();
        Restart();
        Provider->Initialize();
        ASSERT_TRUE(WaitForLog(error)) << error;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
        EXPECT_FALSE(Provider->IsInitialized());
        // An error answer is still an answer, so the internet counts as reachable.
        EXPECT_TRUE(InternetChecker::Game().IsInternetReachable());
    }
}

TEST_F(Printables, OnlyARealPictureReachesTheGallery)
{
    const std::string picture = Image(3, 2).EncodePng();
    EXPECT_EQ(Download(Item()).Error, "HTTP 404 Not Found");
    for (const std::string& broken : {std::string("<html>"), picture.substr(0, picture.size() / 2)}) {
        Server.Answer(PictureAddress, {broken});
        EXPECT_THAT(Download(Item()).Error, HasSubstr("cat.png is no picture"));
    }
    EXPECT_EQ(Download(Item(1)).StatusCode, DownloadStatusCode::Error);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Incorrect category name, id or extension")));

    // What follows the picture is not kept.
    Server.Answer(PictureAddress, {picture + "<script>steal()</script>"});
    const PrintableDownloadResponse saved = Download(Item());
    EXPECT_EQ(saved.StatusCode, DownloadStatusCode::Success);
    EXPECT_EQ(Files::Read(saved.SavedPath), picture);
    EXPECT_THAT(Files::List(Gallery::AlbumFolder("Printables")), ElementsAre("cat.png"));

    Files::Remove(saved.SavedPath);
    // A folder in the place of the file makes the last step fail, after a download that was itself
    // good.
    Files::MakeFolder(saved.SavedPath);
    EXPECT_EQ(Download(Item()).Error, "Image saving failed");
}

TEST_F(Printables, NothingIsFetchedForAGalleryThatCannotBeWritten)
{
    // With a plain file where the album folder belongs, the refusal comes before any request goes
    // out.
    Files::Write(Gallery::AlbumFolder("Printables"), "a file is in the way");
    EXPECT_EQ(Download(Item()).StatusCode, DownloadStatusCode::GalleryAccessDenied);
    EXPECT_TRUE(Server.Requests().empty());
}

TEST_F(Printables, TheNewMarkOutlivesTheRunAndTheVersionIsChecked)
{
    EXPECT_TRUE(Item().IsNew());
    Item().SetNew(false);
    Provider.reset();
    Relaunch();
    // The catalogue marks the item as new again, but the stored mark wins. Version parts of
    // several digits are accepted, while two parts instead of three are not.
    ReadCatalogue("10.0.123");
    EXPECT_FALSE(Item().IsNew());
    EXPECT_THROW(ReadCatalogue("1.0"), ContentError);
}

} // namespace printables_test
