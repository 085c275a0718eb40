/*
 * Starts the services one after another, in an order that gives each step what it needs: logs and
 * device data first, then the configs, then the steps that read them. What the rest of the app
 * shares is put into the one service container, mostly under an interface. The steps are guarded
 * one by one, so that a service that fails to start does not keep the others from starting. Only
 * the remote configs are awaited, so the later steps see what was fetched.
 */
#include "app/start_up/services.h"

#include "app/analytics/crashlytics_log_exception.h"
#include "app/analytics/socket/socket_analytics.h"
#include "app/analytics/split_tests.h"
#include "app/analytics/statistic.h"
#include "app/config/configs_sources_factory.h"
#include "app/config/remote_records.h"
#include "app/cross_promo/cross_promo.h"
#include "app/development/bug_reports.h"
#include "app/development/development.h"
#include "app/development/events_logger.h"
#include "app/device/device_data.h"
#include "app/profile/profile_manager.h"
#include "delivery/printables/version_provider.h"
#include "delivery/web/internet_checker.h"
#include "engine/platform/crash_log.h"
#include "foundation/routines.h"
#include "foundation/service_container.h"

namespace app {
namespace {

using foundation::DevLog;

constexpr int RemoteConfigsPriority = 1;

foundation::ServiceContainer& Services()
{
    return foundation::ServiceContainer::Instance();
}

const IDeviceData& ThisDevice()
{
    return *DeviceDataFactory::GetDeviceData();
}

void InitializeLogging()
{
    Development::InitializeOnLoad();
    EventsLogger::Initialize();
}

void InitializeDeviceData()
{
    Services().AddService<IDeviceData>(DeviceDataFactory::GetDeviceData());
}

void InitializeCrashlytics()
{
    CrashLog::SetUserId(ThisDevice().UserIdentifier());
    DevLog::Log("Crashlytics initialized");
}

Routine InitializeFirebaseConfigsSource(IConfigsProvider& configs)
{
    const bool isFetchEnabled = ConfigSettingsProvider::GetConfigSettings().FirebaseConfigsFetchEnabled;
    const auto source = ConfigsSourcesFactory::CreateFirebaseConfigsSource(isFetchEnabled);
    // Registered first, its defaults answer whatever becomes of the fetch.
    configs.RegisterSource(source, RemoteConfigsPriority);
    // Without Firebase there is nothing to wait for, and the source stays registered with its
    // defaults.
    if (FirebaseInitializer::Initialize() == DependencyStatus::Available)
        co_await source->InitializeAsync();
}

void InitializeDevelopmentMode(IConfigsProvider& configs)
{
    const auto settings = configs.TryGetConfig<DevelopmentSettings>(SettingsKeys::DevelopmentSettingsKey);
    Development::SetDeviceId(ThisDevice().UserIdentifier());
    // When the configs hold no development settings, a default-made set is used, so the list of
    // test devices is set either way.
    Development::SetTestDevices(settings.value_or(DevelopmentSettings{}).TestDevices);

    const auto* reports = Assets::Load<ReportServiceSettings>(ReportServiceSettings::AssetPath);
    Development::SetBugReporterHandler(std::make_shared<EndpointBugReportService>(reports->Endpoint, ThisDevice()));
}

void InitializeSocketAnalytic(IConfigsProvider& configs)
{
    auto logException =
        std::make_unique<CrashlyticsLogException>(foundation::ApplicationQuitCancellationToken::Token());
    const auto analytics = std::make_shared<SocketAnalyticInitiators>(std::move(logException), ThisDevice(), configs);
    // Registered first and initialized after, the other way round from the printables.
    Services().AddService<SocketAnalyticInitiators>(analytics)->Initialize();
}

void InitializeSplitTestsAnalytics(IConfigsProvider& configs)
{
    const auto analytics = std::make_shared<SplitTestsAnalytics>(std::make_unique<DefaultTestEventManager>());
    Services().AddService<SplitTestsAnalytics>(analytics);
    // The tests are read from the configs, so this has to come after the remote ones have been
    // fetched.
    analytics->SendTestProperties(SplitTestsConfiguration::GetTests(configs));
}

void SendLaunchEvent()
{
    // The flag is read before the next line clears it; in the other order no launch would ever be
    // reported as the first.
    Statistic::Send(ProfileManager::IsFirstLaunched() ? "app_first_launch" : "app_launch");
    ProfileManager::SetFirstLaunched(false);
}

void InitializeCrossPromo(IConfigsProvider& configs)
{
    // Stays empty when the configs have no cross-promotion settings. The provider is registered
    // all the same, so those who look for it find one with nothing to show.
    CrossPromoItems items;
    if (const auto settings = configs.TryGetConfig<CrossPromoRemoteSettings>(SettingsKeys::CrossPromoKey)) {
        for (const CrossPromoItem& record : settings->CrossPromoItems)
            items.push_back(std::make_unique<CartoonCrossPromoItem>(record));
    }
    Services().AddService<ICrossPromoProvider>(
        std::make_shared<CrossPromoProvider>(std::move(items), std::make_unique<CrossPromoController>()));
}

void InitializePrintables(const delivery::PrintablesDataStorage* catalogue)
{
    // With no catalogue neither of the two printables services is registered.
    if (!catalogue)
        return;
    const auto older = std::make_shared<delivery::PrintablesSettingsProvider>(*catalogue);
    // Both providers are initialized before they are registered, so whoever finds one in the
    // container finds it ready.
    older->Initialize();
    Services().AddService<delivery::IPrintablesSettingsProvider>(older);

    const auto newer = std::make_shared<delivery::PrintablesVersionInfoProvider>(
        *catalogue, delivery::DeliverySettings::Current().Printables);
    newer->Initialize();
    Services().AddService<delivery::IPrintablesVersionInfoProvider>(newer);
    DevLog::Log("Printables initialized");
}

} // namespace

Routine StartServices(const delivery::PrintablesDataStorage* printables)
{
    // Runs one step under the name by which a failure is reported. The arguments are held only by
    // reference, which is enough because the step is run within this call.
    const auto start = [](std::string_view service, auto step, auto&&... arguments) {
        Guarded(service, {}, [&] { step(arguments...); });
    };

    start("starting the logs", InitializeLogging);
    start("starting the internet checks", delivery::InternetChecker::Initialise);
    start("starting the device data", InitializeDeviceData);
    start("starting the crash log", InitializeCrashlytics);

    // The routine holds its own share, so the later steps can use the configs even if registering
    // them as a service has failed.
    const auto configs = std::make_shared<ConfigsProvider>();
    start("starting the configs", [&] { Services().AddService<IConfigsProvider>(configs); });
    // The plain lambda inside `start` cannot await, so this step needs a try block of its own.
    // After a failure the start goes on with whatever the configs can answer.
    try {
        co_await InitializeFirebaseConfigsSource(*configs);
    } catch (...) {
        Log::CurrentException("starting the remote configs");
    }

    // From here on the steps take the configs as an argument where they need them, and so must
    // stay below the fetch.
    start("starting development mode", InitializeDevelopmentMode, *configs);
    start("starting the socket analytics", InitializeSocketAnalytic, *configs);
    start("starting the split tests", InitializeSplitTestsAnalytics, *configs);
    start("reporting the launch", SendLaunchEvent);
    start("starting cross-promotion", InitializeCrossPromo, *configs);
    start("starting the printables", InitializePrintables, printables);
}

} // namespace app
