/*
 * Finds out which version the platform's store offers and compares versions with the running
 * build. AppVersionValidator passes requests to one shared StoreVersionResultHandler, which asks
 * the provider picked for the platform and raises OnVersionLoaded with the answer. A failed lookup
 * travels as an empty StoreVersion, not as an exception. A usable answer is stored and given to
 * later requests without a new lookup; after a failed one the next request asks again.
 */
#include "delivery/store/store_version.h"

#include "delivery/settings.h"
#include "delivery/web/rest_api.h"
#include "engine/formats/pattern.h"
#include "engine/net/http.h"
#include "engine/platform/device.h"
#include "engine/platform/product.h"
#include "foundation/dev_log.h"
#include "foundation/routines.h"

#include <charconv>

namespace delivery {
namespace {

using engine::Json;
using foundation::CoroutineRunner;
using VersionFinder = StoreVersion (*)(const std::string& answer);

StoreVersion VersionInSearchData(const std::string& answer)
{
    try {
        const Json search = Json::Parse(answer);
        // front() below needs an element, so an answer without results becomes none here. Text
        // that is no JSON, or has another shape, ends in the catch with the same result.
        if (search["resultCount"].AsInt64() == 0 || search["results"].Items().empty())
            return std::nullopt;
        return search["results"].Items().front()["version"].AsText();
    } catch (const engine::JsonError&) {
        return std::nullopt;
    }
}

StoreVersion VersionOnStorePage(const std::string& page)
{
    const auto match = engine::Pattern(R"((?<="htlgb">)(\d{1,3}\.\d{1,3}\.{0,1}\d{0,3})(?=<\/span>))").FirstIn(page);
    return match ? StoreVersion(match->Text) : std::nullopt;
}

/// Empty, which no client sends, while the settings name no host.
std::string StoreAddress(const std::string& host, const std::string& pathAndQuery)
{
    return host.empty() ? "" : "https://" + host + pathAndQuery;
}

void AnswerWith(const StoreVersion& version, const StoreVersionCallback& onLoaded)
{
    if (onLoaded)
        onLoaded(version);
}

// The parameters are taken by value because the coroutine outlives its caller's locals: they must
// still be there when the answer arrives.
engine::Routine LookUpVersion(std::string address, VersionFinder find, StoreVersionCallback onLoaded)
{
    // A store's page is a large document of its own.
    constexpr std::size_t MaxPageBytes = std::size_t{8} << 20;
    engine::HttpRequest request{.Url = std::move(address), .MaxBodyBytes = MaxPageBytes};
    request.Headers.push_back({"Accept", "text/html"});
    request.Headers.push_back(
        {"User-Agent", "Mozilla/5.0 (Windows NT 6.2; WOW64; rv:19.0) Gecko/20100101 Firefox/19.0"});
    const engine::HttpResponse answer = co_await engine::Http::Fetch(std::move(request));
    AnswerWith(answer.Error.empty() ? find(answer.Body) : std::nullopt, onLoaded);
}

// Splits a version at its dots: "1.10.3" gives {1, 10, 3}. An empty text, a dot at the end or a
// number too large for int makes from_chars fail, and so throws.
std::vector<int> VersionNumbers(std::string_view version)
{
    std::vector<int> numbers;
    const char* const end = version.data() + version.size();
    for (const char* next = version.data();; ++next) {
        const auto [stop, error] = std::from_chars(next, end, numbers.emplace_back());
        if (error != std::errc() || (stop != end && *stop != '.'))
            throw std::invalid_argument(fmt::format("\"{}\" is not a version", version));
        if (stop == end)
            return numbers;
        // Leaves `next` on the dot; the loop's increment then steps over it to the next number.
        next = stop;
    }
}

// Kept by engine::State, so that the callers of AppVersionValidator share one stored version and
// one running lookup. The provider is picked when this is created.
struct ProcessStoreVersion {
    StoreVersionResultHandler Handler{AppVersionValidator::GetProvider()};
};

} // namespace

void AppStoreVersionProvider::LoadVersion(StoreVersionCallback onLoaded)
{
    const std::string address =
        StoreAddress(DeliverySettings::Current().AppStoreHost, fmt::format("/lookup?bundleId={}", engine::Product::Id));
    if (_client == WebClient::Library) {
        CoroutineRunner::Invoke(LookUpVersion(address, VersionInSearchData, std::move(onLoaded)));
        return;
    }
    CoroutineRunner::Invoke(Web::GetRoutine(address, "", [onLoaded](const TransporterResponse& response) {
        AnswerWith(response.Error.empty() ? VersionInSearchData(response.Data) : std::nullopt, onLoaded);
    }));
}

void PlayStoreVersionProvider::LoadVersion(StoreVersionCallback onLoaded)
{
    const std::string page = fmt::format("/store/apps/details?id={}&hl=en", engine::Product::Id);
    const std::string address = StoreAddress(DeliverySettings::Current().PlayStoreHost, page);
    CoroutineRunner::Invoke(LookUpVersion(address, VersionOnStorePage, std::move(onLoaded)));
}

void BuildVersionProvider::LoadVersion(StoreVersionCallback onLoaded)
{
    AnswerWith(engine::Product::Version, onLoaded);
}

StoreVersionResultHandler::StoreVersionResultHandler(std::unique_ptr<IStoreVersionProvider> storeVersionProvider)
    : _provider(std::move(storeVersionProvider))
{
    OnVersionLoaded.Add(
        this, [](const StoreVersion& version) { foundation::DevLog::Log("App version: " + version.value_or("")); });
}

void StoreVersionResultHandler::LoadAppVersion()
{
    // Set before the provider is asked, since it may answer inside LoadVersion, as
    // BuildVersionProvider does. Set afterwards, the flag would stay true with no lookup running.
    _inProgress = true;
    // The answer may come after this handler is gone; the reference is then empty and the answer
    // is dropped.
    _provider->LoadVersion([self = engine::Ref(this)](const StoreVersion& version) {
        if (self)
            self->OnLoaded(version);
    });
}

void StoreVersionResultHandler::Request(engine::Owner owner, StoreVersionCallback onVersionLoaded)
{
    if (HasResult()) {
        AnswerWith(_version, onVersionLoaded);
        return;
    }
    // Subscribing has to come before the lookup starts: a provider that answers at once raises the
    // event inside LoadAppVersion, and a later subscriber would miss it.
    if (onVersionLoaded)
        OnVersionLoaded.Add(owner, std::move(onVersionLoaded));
    if (!_inProgress)
        LoadAppVersion();
}

void StoreVersionResultHandler::OnLoaded(const StoreVersion& version)
{
    _inProgress = false;
    OnVersionLoaded.Raise(version);
    // A missing or blank version is still raised to the listeners but not stored, so HasResult
    // stays false and the next Request starts another lookup.
    if (version && !foundation::StringExtensions::IsNullOrWhiteSpace(*version))
        _version = version;
}

void AppVersionValidator::LoadVersion(engine::Owner owner, StoreVersionCallback onVersionLoaded)
{
    engine::State<ProcessStoreVersion>().Handler.Request(owner, std::move(onVersionLoaded));
}

std::unique_ptr<IStoreVersionProvider> AppVersionValidator::GetProvider()
{
    switch (engine::Device::Platform) {
    case engine::PlatformKind::Android: return std::make_unique<PlayStoreVersionProvider>();
    case engine::PlatformKind::IOS: return std::make_unique<AppStoreVersionProvider>();
    default: return std::make_unique<BuildVersionProvider>();
    }
}

int VersionComparer::Compare(std::string_view appVersion)
{
    return Compare(appVersion, engine::Product::Version);
}

int VersionComparer::Compare(std::string_view appVersion, std::string_view runningVersion)
{
    // Equal texts are never parsed, so this case cannot throw, even for a text that is no version.
    if (appVersion == runningVersion)
        return 0;
    // Vectors compare number by number, so "1.10.0" is newer than "1.9.3", which a comparison of
    // texts would get wrong. When one is the start of the other, the longer is newer: "1.2.0"
    // against "1.2" gives 1.
    return VersionNumbers(appVersion) > VersionNumbers(runningVersion) ? 1 : -1;
}

} // namespace delivery
