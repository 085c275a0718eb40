#pragma once

#include "app/analytics/statistic.h"
#include "app/config/configs_provider.h"
#include "app/start_up/services.h"
#include "engine/assets/bundles.h"
#include "foundation/dev_log.h"
#include "foundation/service_container.h"
#include "support/loopback.h"
#include "support/ui_test.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace tests {

class HeardEvents : public app::IAnalyticService {
public:
    HeardEvents() { app::Statistic::AddService(this); }
    ~HeardEvents() override { app::Statistic::RemoveService(this); }

    std::vector<std::string> Names;

private:
    void SendEvent(std::string_view name, const engine::Json&) override { Names.emplace_back(name); }
};

/// Runs the game's clock for the analytics client against a real server: ahead of the wall's while the client waits for
/// nothing but its own pauses, and at the wall's pace from the moment it sends a request until its reply is read, so
/// that a server slowed by a busy machine never seems silent. The client's own lines tell which it does.
class ClientPace {
public:
    ClientPace()
        : _lines([this](engine::LogLevel level, std::string_view line) {
              if (line.find("WebSocketClient") != std::string_view::npos)
                  _isAsking = line.find("Start Invoke") != std::string_view::npos;
              else if (level == engine::LogLevel::Error)
                  _isAsking = false;
          })
    {
    }

    /// After each launch: the client's lines are written in development only.
    static void Listen() { foundation::DevLog::SetEnabled(true); }

    /// Runs one frame, after a frame's length of the wall's time while a reply is awaited, or where asked to.
    void Step(bool atTheWallsPace = false) const
    {
        if (_isAsking || atTheWallsPace)
            std::this_thread::sleep_for(std::chrono::duration<float>(engine::Time::FrameLength));
        engine::Runtime::Step();
    }

    bool IsAsking() const { return _isAsking; }
    /// Where the server keeps silent, on any thread: the client's clock may run on to its time-out.
    void ExpectNoReply() { _isAsking = false; }

private:
    std::atomic<bool> _isAsking = false;
    engine::LogSubscription _lines;
};

/// The game's bundles, with the means to configure its services and start them.
class ServicesTest : public UiTest {
protected:
    static void UseDefaultConfigs(std::string json)
    {
        engine::Bundles::MountEntries("configs", {{"settings/RemoteConfigs/Android/service_defaults.text", json}});
    }

    static void StartUp() { Finish(app::StartServices()); }

    void Restart()
    {
        Relaunch();
        MountBundles();
    }

    template <class T>
    static T& Service()
    {
        T* service = foundation::ServiceContainer::Instance().GetService<T>();
        if (!service)
            throw std::logic_error("That service has not started");
        return *service;
    }
};

} // namespace tests
