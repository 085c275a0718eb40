/*
 * Keeps an answer to whether the internet can be reached, one for the library and one for the
 * game, and tells subscribers when it flips. The watch routine looks for a network, probes through
 * it and hands the outcome to SetInternetReachable, which stores the answer and raises the event.
 * One-off checks use the same Probe and so refresh the same answer. DefaultConnectionChecker
 * relays the library's changes to its own subscribers, while the waiter and the network utilities
 * poll the library's answer and rely on the watch that Initialise starts.
 */
#include "delivery/web/internet_checker.h"

#include "delivery/settings.h"
#include "engine/core/time.h"
#include "engine/net/http.h"
#include "engine/net/network.h"
#include "foundation/dev_log.h"
#include "foundation/log_format.h"

namespace delivery {
namespace {

using engine::Owner;
using engine::Routine;
using engine::Task;
using foundation::FormatExtension;
using foundation::LogColor;

struct InternetCheckers {
    InternetChecker Library{WebClient::Library};
    InternetChecker Game{WebClient::Game};
};

const char* TruthText(bool value)
{
    return value ? "True" : "False";
}

bool LibraryFindsInternet()
{
    return InternetChecker::Library().IsInternetReachable();
}

} // namespace

InternetChecker& InternetChecker::Library()
{
    return engine::State<InternetCheckers>().Library;
}

InternetChecker& InternetChecker::Game()
{
    return engine::State<InternetCheckers>().Game;
}

// The library's watch sends its first probe a frame later, while the game's checker gets a single
// check and starts to watch with its first subscriber.
void InternetChecker::Initialise()
{
    Library().Tell(FormatExtension::Green("Start infinity internet checking."));
    Library().StartWatching();
    Game().CheckConnection();
}

void InternetChecker::SetInternetReachable(bool reachable)
{
    // The new answer is stored before the comparison, so a handler that asks IsInternetReachable
    // already gets it. Repeating the present answer raises nothing; since the first is false, a
    // failed first probe reaches no subscriber.
    if (std::exchange(_isInternetReachable, reachable) == reachable)
        return;
    if (_client == WebClient::Library) {
        const std::string message = fmt::format("Internet connection state changed: {0}", TruthText(reachable));
        Tell(FormatExtension::Color(message, LogColor::Yellow));
    }
    _onInternetConnectionStateChanged.Raise(reachable);
}

void InternetChecker::Subscribe(Owner owner, ReachableCallback handler)
{
    if (!handler)
        return;
    Unsubscribe(owner);
    _onInternetConnectionStateChanged.Add(owner, std::move(handler));
    if (_client == WebClient::Game && !_watching.IsRunning())
        StartWatching();
}

void InternetChecker::Unsubscribe(Owner owner)
{
    _onInternetConnectionStateChanged.RemoveAll(owner);
}

void InternetChecker::CheckConnection(Owner owner, ReachableCallback callback)
{
    engine::StartRoutine(this, CheckAndTell(owner, std::move(callback)));
}

Task<bool> InternetChecker::CheckConnectionAsync()
{
    const bool reachable = co_await Probe();
    if (_client == WebClient::Library)
        Tell(fmt::format("Requested internet connection result: {0}", TruthText(reachable)));
    co_return reachable;
}

Task<bool> InternetChecker::Probe()
{
    const engine::HttpResponse answer = co_await FetchShippedAddress(DeliverySettings::Current().PingUrl, PingTimeout);
    // Any other status, 204 included, counts as no internet.
    const bool reachable = answer.Status == StatusOk;
    SetInternetReachable(reachable);
    if (_client == WebClient::Game)
        Tell(fmt::format("Internet ping result: {0}", TruthText(reachable)));
    co_return reachable;
}

Task<bool> InternetChecker::CheckUnlessOffline()
{
    if (FindNetwork())
        co_return co_await CheckConnectionAsync();
    if (_client == WebClient::Library)
        Tell("Requested internet connection result: false");
    co_return false;
}

void InternetChecker::StartWatching()
{
    if (_watching.IsRunning())
        Tell("Infinity internet connection is already playing.");
    else
        _watching = engine::StartRoutine(this, Watch());
}

Routine InternetChecker::Watch()
{
    // The subscriber that starts the watch may not be ready to hear from it inside that very call.
    co_await engine::NextFrame();
    // The game's watch looks at its subscribers between pauses, so it runs on for a few seconds
    // after the last has gone. Whoever subscribes in that time keeps it going, and Subscribe
    // starts no second one.
    while (_client == WebClient::Library || !_onInternetConnectionStateChanged.IsEmpty()) {
        const bool hasNetwork = FindNetwork();
        if (hasNetwork)
            co_await Probe();
        // The pause comes on top of the probe: one that takes 2 seconds is followed by the next
        // after 5 more. Without a network nothing is sent, and the look is repeated after 3.
        co_await engine::RealSeconds(hasNetwork ? PingCheckPeriod : InternetCheckPeriod);
    }
}

Routine InternetChecker::CheckAndTell(Owner owner, ReachableCallback callback)
{
    const bool reachable = co_await CheckUnlessOffline();
    // The owner may have died while the check was awaited, hence the question here; the answer
    // itself is stored either way.
    if (callback && owner.IsAlive())
        callback(reachable);
}

bool InternetChecker::FindNetwork()
{
    const std::string& probe = DeliverySettings::Current().PingUrl;
    // An empty probe address counts as having no network, so the answer becomes false below.
    const bool hasNetwork = !probe.empty() && engine::Network::IsPresentFor(probe);
    if (_client == WebClient::Game) {
        Tell("Check internet connection...");
        if (!hasNetwork)
            Tell("Internet is unreachable");
    }
    if (!hasNetwork)
        SetInternetReachable(false);
    return hasNetwork;
}

void InternetChecker::Tell(const std::string& message) const
{
    const std::string tag = "InternetConnection";
    foundation::DevLog::Log(_client == WebClient::Library ? FormatExtension::Color(tag, "#69F3BF") : tag, message);
}

bool DefaultConnectionChecker::IsConnectionReachable() const
{
    return LibraryFindsInternet();
}

void DefaultConnectionChecker::SetConnectionReachable(bool reachable)
{
    InternetChecker::Library().SetInternetReachable(reachable);
}

void DefaultConnectionChecker::Subscribe(Owner owner, ReachableCallback handler)
{
    if (!handler)
        return;
    _onConnectionStateChanged.RemoveAll(owner);
    _onConnectionStateChanged.Add(owner, std::move(handler));
    // Subscribing with this as the owner replaces the former relay, so the library's checker holds
    // one handler however many owners are registered here.
    InternetChecker::Library().Subscribe(this, [this](bool reachable) { _onConnectionStateChanged.Raise(reachable); });
}

void DefaultConnectionChecker::Unsubscribe(Owner owner)
{
    _onConnectionStateChanged.RemoveAll(owner);
    if (_onConnectionStateChanged.IsEmpty())
        InternetChecker::Library().Unsubscribe(this);
}

void DefaultConnectionChecker::CheckConnection(Owner owner, ReachableCallback callback)
{
    InternetChecker::Library().CheckConnection(owner, std::move(callback));
}

Task<bool> DefaultConnectionChecker::CheckConnectionAsync()
{
    return InternetChecker::Library().CheckConnectionAsync();
}

void InternetWaiter::ContinueWithInternet(engine::Action onAvailable, engine::Action onTimeOut, float timeOut)
{
    _waiting.Stop();
    _waiting = engine::StartRoutine(this, Wait(std::move(onAvailable), std::move(onTimeOut), timeOut));
}

Routine InternetWaiter::Wait(engine::Action onAvailable, engine::Action onTimeOut, float timeOut)
{
    bool reachable = co_await InternetChecker::Library().CheckUnlessOffline();
    // The time starts after the first check: if that takes 4 seconds and timeOut is 2, polling
    // ends about 6 seconds in, and the last check below comes on top. With timeOut at 0 or less
    // the loop ends only when the internet is found.
    const double deadline = engine::Time::PreciseNow() + timeOut;
    while (!reachable && (timeOut <= 0 || engine::Time::PreciseNow() < deadline)) {
        co_await engine::NextFrame();
        reachable = LibraryFindsInternet();
    }
    if (!reachable)
        reachable = co_await InternetChecker::Library().CheckUnlessOffline();
    if (const engine::Action& outcome = reachable ? onAvailable : onTimeOut)
        outcome();
}

Routine NetworkUtils::WaitNetworkConnectionAsync()
{
    // Probes at once instead of waiting for the watch. After a failure the loop sends nothing
    // itself and waits for the answer to be changed elsewhere.
    co_await InternetChecker::Library().CheckConnectionAsync();
    while (!LibraryFindsInternet())
        co_await engine::NextFrame();
}

Routine NetworkUtils::ContinuousSuccessAsync(std::function<Task<bool>()> operation, int repeatAfterFailSeconds,
                                             int retryCount)
{
    const bool isEndless = retryCount < 0;
    // A retryCount of 2 allows attempts 1 to 3, and 0 allows one. Waiting for the internet uses up
    // no attempt.
    for (int attempt = 1; isEndless || attempt <= retryCount + 1; ++attempt) {
        if (!LibraryFindsInternet())
            co_await WaitNetworkConnectionAsync();
        const bool hasSucceeded = co_await operation();
        if (hasSucceeded)
            co_return;
        if (isEndless || attempt < retryCount)
            co_await engine::RealSeconds(static_cast<float>(repeatAfterFailSeconds));
    }
}

} // namespace delivery
