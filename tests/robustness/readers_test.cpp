/*
 * Runs readers of saved, remote and built data on thousands of damaged copies of good documents,
 * and checks that they give usable values or refuse in the agreed way. The fixture spoils a
 * sample, hands it to a reader, and judges what was thrown and what was logged. The tests differ
 * in how the damage reaches the reader: through a file on disk, through a file followed by a
 * relaunch, or as text or parsed JSON in memory. They also differ in the exception type that
 * counts as a refusal. A test stops feeding at its first failure, whose message usually carries
 * the spoilt text.
 */
#include "app/analytics/session_manager.h"
#include "app/analytics/socket/buffers.h"
#include "app/analytics/socket/socket_settings.h"
#include "app/analytics/socket/web_functions.h"
#include "app/config/config_templates.h"
#include "app/config/remote_records.h"
#include "app/cross_promo/cross_promo.h"
#include "app/development/development.h"
#include "app/device/device_data.h"
#include "app/profile/profile_manager.h"
#include "delivery/bundles/manifests.h"
#include "delivery/printables/version_provider.h"
#include "delivery/settings.h"
#include "delivery/web/feedback.h"
#include "engine/assets/bundles.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "menu/onboarding/onboarding.h"
#include "robustness/good_inputs.h"
#include "robustness/mutator.h"
#include "support/engine_test.h"

#include <filesystem>
#include <fstream>

// Each reader on its own, given thousands of spoilt forms of what it reads. Most of what this looks for only the
// sanitizers can see; beyond them, a reader may refuse its input only in the way its callers expect.
namespace readers_test {

using namespace app;
using namespace engine;
using testing::HasSubstr;
using testing::Not;
namespace good = tests::good_inputs;

// Rounds for one call of Feed, not for one test: the manifest test feeds three samples and so may
// run 6000.
constexpr int Mutants = 2000;

// The three conditions use different forms of expression: equality with an ordered comparison,
// membership in a list, and a pattern. The facts in the template test go with them: id 'game',
// language 'en', version '1.2.0'.
constexpr char GoodTemplate[] = R"json({
    "conditions": [{"name": "A", "expression": "app.id == 'game' && app.version >= '1.2'"},
                   {"name": "B", "expression": "device.language in ['de', 'en']"},
                   {"name": "C", "expression": "app.version.matches(['^1'])"
}],
    "parameters": {"Order": {"defaultValue": {"value": "d"}, "conditionalValues": {"A": {"value": "a"}}}},
    "parameterGroups": {"Group": {"parameters": {"Twice": {"defaultValue": {"value": [1]}}}}},
    "version":
{
    "versionNumber" : "3", "updateTime" : "2026-01-01T00:00:00Z", "updateUser":
    {
        "email" : "a@b"
    }
}
})json";

class Readers : public tests::EngineTest {
protected:
    /// Gives `read` so many spoilt forms of `good`. It may throw only `Refusal`, which stands for what its callers
    /// catch; it may log errors, but no exception may have escaped a step of the game on the way.
    template <class Refusal = std::nullptr_t>
    void Feed(std::string_view good, const std::function<void(const std::string&)>& read)
    {
        // HasFailure looks at the whole test, so the first bad input ends this loop and also keeps
        // later calls of Feed in the same test from running a round.
        for (int round = 0; round < Mutants && !HasFailure(); ++round) {
            const std::string spoilt = Mutations.SpoilJson(good);
            try {
                read(spoilt);
            } catch (const std::exception& error) {
                // With the default Refusal no exception is allowed. The choice must be made at
                // compile time, since dynamic_cast to a pointer to nullptr_t would not compile.
                // Otherwise the cast also accepts types derived from Refusal.
                if constexpr (std::is_same_v<Refusal, std::nullptr_t>)
                    ADD_FAILURE() << error.what() << "\nwith " << spoilt;
                else if (!dynamic_cast<const Refusal*>(&error))
                    ADD_FAILURE() << error.what() << "\nwith " << spoilt;
            }
            // This runs after a refusal too. An exception that the game caught and logged itself
            // does not reach the handler above, so the log is the place where it shows.
            for (const std::string& logged : TakeErrors())
                EXPECT_THAT(logged, Not(HasSubstr("Exception in"))) << "with " << spoilt;
        }
    }

    /// Quicker than the game's own writes, which wait for the disk.
    static void Put(const std::string& path, const std::string& bytes)
    {
        // An output stream does not create missing folders.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before a reader opens the file. Truncating keeps the tail of a longer earlier copy from
        // staying behind a shorter one.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    tests::Mutator Mutations;
};

TEST_F(Readers, AProfileReadsAsItsTypesOrAsAbsent)
{
    // The file name and the name given to Profile below must agree, or the profile would not meet
    // the spoilt bytes.
    const std::string file = Folders::Data() + "/SpoiltProfile";
    Feed(good::Profile, [&](const std::string& spoilt) {
        Put(file, spoilt);
        Profile profile("SpoiltProfile");
        const AudioSettings& audio = profile.GetAudioSettings();
        // Written as ranges that must hold, so that a NaN fails as well: each comparison with it
        // is false.
        EXPECT_TRUE(audio.VoiceVolume() >= 0 && audio.VoiceVolume() <= 1 && audio.MusicVolume() >= 0 &&
                    audio.MusicVolume() <= 1)
            << spoilt;
        // The results of these calls are dropped. They have only to return, whatever the damage
        // made of the fields behind them.
        profile.IsLoggedIn();
        profile.Name();
        profile.Age();
        profile.Sex();
        profile.PlayerSkin();
        profile.GrowthPlanData();
        profile.GetCartoonPartCondition("Cat");
        profile.AddStars("Cat", 1);
        profile.GetCheckpointKey("Cat");
        profile.GetCheckpointRatingKey("Cat");
        // What was read must be written back as a file that the next launch reads whole.
        EXPECT_TRUE(Json::TryParse(Files::Read(file).value_or("")).value_or(Json()).IsObject()) << spoilt;
    });
}

TEST_F(Readers, PreferencesGiveAnIdentityAndSaneNumbers)
{
    Feed(good::Preferences, [&](const std::string& spoilt) {
        // The file must be in place before the relaunch, so that the restarted game meets it.
        Put(Home() + "/preferences.json", spoilt);
        Relaunch();
        const auto device = DeviceDataFactory::GetDeviceData();
        EXPECT_NE(device->UserIdentifier(), "") << spoilt;
        EXPECT_NE(device->InstallDate(), "") << spoilt;
        ProfileManager::IsFirstLaunched();
        ProfileManager::IsPushPermissionRequested();
        EXPECT_NE(ProfileManager::CurrentProfile(), nullptr);
        const SessionManager sessions("Session");
        // The bound is on the size, so a negative session number passes as long as it is not below
        // minus MostSessions.
        EXPECT_LE(std::abs(sessions.Session()), SessionManager::MostSessions);
        Development::InitializeOnLoad();
    });
}

TEST_F(Readers, AnalyticsBuffersHandOutWhatTheyHold)
{
    Feed(good::Buffer, [&](const std::string& spoilt) {
        Put(Folders::Data() + "/DataBuffer", spoilt);
        Relaunch();
        SessionManager sessions("Session");
        EventBuffer events(sessions, "Events");
        Buffer<UserPropertyData> properties("PropertyBuffer_AKosuiud9j");
        sessions.SetSession(7);
        // Remove is what moves this loop on, as the first event is asked for each time. With three
        // readable events it runs three times and then Get(0) gives nothing.
        while (const std::optional<AnalyticEvent> event = events.Get(0)) {
            event->ToJson();
            events.Remove(*event);
        }
        // Catches a buffer that still counts entries it can no longer hand out.
        EXPECT_EQ(events.Count(), 0u) << spoilt;
        UserPropertyBundle(*DeviceDataFactory::GetDeviceData(), properties.GetRange(properties.Count())).ToJson();
    });
}

TEST_F(Readers, RemoteConfigsGiveRecordsOrNone)
{
    Feed(good::Configs, [](const std::string& spoilt) {
        // The config service's client takes nothing else.
        std::optional<Json> document = Json::TryParse(spoilt);
        if (!document || !document->IsObject())
            return;
        // The document is moved from here and must not be used afterwards.
        DefaultConfigsSource source(std::move(*document), "spoilt");
        source.TryGetConfig<menu::OnBoardingSettings>(SettingsKeys::OnBoardingKey);
        source.TryGetConfig<KeyToText>(SettingsKeys::KeyToTextDataKey);
        source.TryGetConfig<delivery::FeedbackSettings>(SettingsKeys::FeedbackSettingsKey);
        source.TryGetConfig<DevelopmentSettings>(SettingsKeys::DevelopmentSettingsKey);
        // Loading the icons takes the items one step past parsing, to where their fields are used.
        // A missing record just skips this.
        if (const auto promotions = source.TryGetConfig<CrossPromoRemoteSettings>(SettingsKeys::CrossPromoKey)) {
            for (const CrossPromoItem& item : promotions->CrossPromoItems)
                CartoonCrossPromoItem{item}.LoadCurrentIcon();
        }
    });
    Feed(good::SocketSettings, [](const std::string& spoilt) {
        std::optional<Json> record = Json::TryParse(spoilt);
        if (!record)
            return;
        // The spoilt record is wrapped under its key in a sound document, so all the damage falls
        // within the socket settings. Unlike above, any JSON value is let through, not just an
        // object.
        DefaultConfigsSource source(Json::Object({{SettingsKeys::SocketSettingsKey, std::move(*record)}}), "spoilt");
        SocketSettingsValidator(source.TryGetConfig<SocketSettings>(SettingsKeys::SocketSettingsKey)).Validate();
    });
}

TEST_F(Readers, ConfigTemplatesAreEvaluatedOrRefused)
{
    const ConditionFacts facts{
        .AppId = "game", .AppVersion = "1.2.0", .BuildVersion = "12", .DeviceLanguageCode = "en"};
    Feed<std::runtime_error>(GoodTemplate, [&](const std::string& spoilt) {
        // std::invalid_argument is a logic_error and not a runtime_error, so Feed would report it
        // as a failure unless it were turned into the named refusal.
        try {
            const auto templates = RemoteConfigTemplates::FromJson(Json::Parse(spoilt));
            RemoteConfigTemplatesConditionsParser::TryToGetFitConditions(templates.Conditions, facts);
        } catch (const std::invalid_argument& refusal) {
            // How a condition that cannot be read is refused.
            throw std::runtime_error(refusal.what());
        }
    });
}

/// The first few assets of each bundle, so that the faults do not all fall among the others.
std::string Shortened(const std::string& manifest)
{
    constexpr size_t Kept = 3;
    Json bundles = Json::Parse(manifest);
    for (Json& bundle : bundles.Items()) {
        // A bundle without the list, or with three assets or fewer, stays as it is; one with ten
        // keeps its first three.
        if (Json* assets = bundle.Find("Assets"); assets && assets->Items().size() > Kept)
            assets->Items().resize(Kept);
    }
    return bundles.Write();
}

TEST_F(Readers, ManifestsAreReadWholeOrRefused)
{
    using delivery::BundlePaths;
    // A file that is absent makes value() throw, so this test needs the bundles and the site to
    // have been built.
    const auto built = [](const std::string& path) {
        return Files::Read(Bundles::ProgramFolder() + "/" + path).value();
    };
    // Pairs each sound manifest with its reader. The lambdas capture nothing, which lets them
    // convert to plain function pointers.
    const std::pair<std::string, void (*)(const Json&)> manifests[] = {
        {built("bundles/" + BundlePaths::VersionManifest()),
         [](const Json& json) { delivery::VersionManifest::FromJson(json).GetAllBundles(); }},
        {Shortened(built("bundles/" + BundlePaths::Manifest())),
         [](const Json& json) {
             const auto manifest = delivery::AssetBundleManifest::FromJson(json);
             manifest.FindByScene("Cat");
             manifest.FindByAsset("episodes/cat/scene");
         }},
        {built("site/" + delivery::PrintablesSettings().ManifestPath("1.0.0")),
         [](const Json& json) { delivery::PrintablesVersionManifest::FromJson(json); }},
    };
    // Parsing happens inside the fed function, so broken syntax and a wrong structure must both
    // end in a JsonError.
    for (const auto& [good, read] : manifests)
        Feed<JsonError>(good, [read](const std::string& spoilt) { read(Json::Parse(spoilt)); });
}

TEST_F(Readers, HandshakeRepliesGiveACounterOrAReason)
{
    Feed<std::runtime_error>(good::Reply, [](const std::string& spoilt) {
        // The status stays at success, so the outcome hangs on the body alone. The result is
        // dropped: a reply may be read or refused with a runtime_error.
        SetConnectionResponseData::From({.Data = spoilt, .StatusCode = delivery::StatusOk});
    });
}

} // namespace readers_test
