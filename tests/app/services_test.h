#pragma once

#include "app/analytics/statistic.h"
#include "app/config/configs_provider.h"
#include "app/start_up/services.h"
#include "engine/assets/bundles.h"
#include "foundation/service_container.h"
#include "support/loopback.h"
#include "support/ui_test.h"

namespace tests {

class HeardEvents : public app::IAnalyticService {
public:
    HeardEvents() { app::Statistic::AddService(this); }
    ~HeardEvents() override { app::Statistic::RemoveService(this); }

    std::vector<std::string> Names;

private:
    void SendEvent(std::string_view name, const engine::Json&) override { Names.emplace_back(name); }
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
