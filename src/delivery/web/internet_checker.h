#pragma once

#include "delivery/web/transporter.h"

namespace delivery {

using ReachableCallback = std::function<void(bool reachable)>;

/// Knows whether the internet can be reached, by asking for the settings' probe page every few seconds.
///
/// There are two, each with an answer of its own, false at first. The library's watches for the whole process. The
/// game's, which the bundles, the printables and the menu share, watches only while somebody has subscribed.
class InternetChecker : public engine::Entity {
public:
    static constexpr float InternetCheckPeriod = 3;
    static constexpr float PingCheckPeriod = 5;
    static constexpr float PingTimeout = 10;

    static InternetChecker& Library();
    static InternetChecker& Game();
    /// Starts both. For start-up to call once.
    static void Initialise();

    explicit InternetChecker(WebClient client) : _client(client) {}

    bool IsInternetReachable() const { return _isInternetReachable; }
    /// Whoever sees a download fail may say so; the next probe has the last word.
    void SetInternetReachable(bool reachable);

    /// Calls `handler` on every change of the answer. An owner has one handler: a second replaces the first.
    void Subscribe(engine::Owner owner, ReachableCallback handler);
    void Unsubscribe(engine::Owner owner);

    /// One check now. The callback is dropped if its owner dies first.
    void CheckConnection(engine::Owner owner = {}, ReachableCallback callback = {});
    /// The same, to be awaited.
    engine::Task<bool> CheckUnlessOffline();
    /// One probe, also when the device reports no network.
    engine::Task<bool> CheckConnectionAsync();

private:
    engine::Task<bool> Probe();
    void StartWatching();
    engine::Routine Watch();
    engine::Routine CheckAndTell(engine::Owner owner, ReachableCallback callback);
    /// Sets the answer to false when there is no network to probe through.
    bool FindNetwork();
    void Tell(const std::string& message) const;

    WebClient _client;
    bool _isInternetReachable = false;
    engine::Event<bool> _onInternetConnectionStateChanged;
    engine::RoutineHandle _watching;
};

class IConnectionChecker {
public:
    virtual ~IConnectionChecker() = default;

    virtual bool IsConnectionReachable() const = 0;
    virtual void SetConnectionReachable(bool reachable) = 0;
    virtual void Subscribe(engine::Owner owner, ReachableCallback handler) = 0;
    virtual void Unsubscribe(engine::Owner owner) = 0;
    virtual void CheckConnection(engine::Owner owner, ReachableCallback callback) = 0;
    virtual engine::Task<bool> CheckConnectionAsync() = 0;
};

/// The library's checker as an object, whose subscriptions end with it.
class DefaultConnectionChecker final : public IConnectionChecker, private engine::Entity {
public:
    bool IsConnectionReachable() const override;
    void SetConnectionReachable(bool reachable) override;
    void Subscribe(engine::Owner owner, ReachableCallback handler) override;
    void Unsubscribe(engine::Owner owner) override;
    void CheckConnection(engine::Owner owner, ReachableCallback callback) override;
    engine::Task<bool> CheckConnectionAsync() override;

private:
    engine::Event<bool> _onConnectionStateChanged;
};

/// Runs a callback once the internet is there. Disposing of it, or destroying it, ends the wait.
class InternetWaiter : public engine::Entity {
public:
    /// Replaces an earlier wait. With a time-out of 0 it waits for ever.
    void ContinueWithInternet(engine::Action onAvailable, engine::Action onTimeOut, float timeOut);
    void Dispose() { _waiting.Stop(); }

private:
    static engine::Routine Wait(engine::Action onAvailable, engine::Action onTimeOut, float timeOut);

    engine::RoutineHandle _waiting;
};

/// These end, like any routine, with the owner that they were started for.
struct NetworkUtils {
    static engine::Routine WaitNetworkConnectionAsync();

    /// Repeats `operation` until it gives true: at most `retryCount` more times, or without end if that is negative.
    /// Running out of attempts is no error.
    static engine::Routine ContinuousSuccessAsync(std::function<engine::Task<bool>()> operation,
                                                  int repeatAfterFailSeconds, int retryCount);
};

} // namespace delivery
