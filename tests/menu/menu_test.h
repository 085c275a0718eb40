/*
 * Loads the real menu scene for tests, lets them replace the remote configuration, and reads back
 * what the menu did. The fixture registers itself as an analytics service for as long as it lives,
 * so reported events collect in one list that a test empties when it wants a fresh start. The
 * static helpers work on global state and so act on whichever scene is loaded at the time.
 */
#pragma once

#include "app/analytics/statistic.h"
#include "app/config/configs_provider.h"
#include "app/cross_promo/cross_promo.h"
#include "app/profile/profile_manager.h"
#include "delivery/web/internet_checker.h"
#include "engine/input/input.h"
#include "engine/platform/host.h"
#include "foundation/service_container.h"
#include "menu/content.h"
#include "menu/windows/app_rating.h"
#include "support/ui_test.h"

namespace tests {

/// The real menu scene, with a remote configuration of the test's own.
class MenuTest : public UiTest, private app::IAnalyticService {
protected:
    MenuTest() { app::Statistic::AddService(this); }
    ~MenuTest() override { app::Statistic::RemoveService(this); }

    static void Configure(std::string_view json)
    {
        const auto configs = std::make_shared<app::ConfigsProvider>();
        configs->RegisterSource(std::make_shared<app::DefaultConfigsSource>(engine::Json::Parse(json), "test"), 1);
        foundation::ServiceContainer::Instance().AddService<app::IConfigsProvider>(configs);
    }

    static void OpenMenu()
    {
        engine::Scenes::LoadNow("MenuScene");
        RunFor(1);
    }

    static menu::Context& Windows() { return *engine::FindComponent<menu::Content>()->MainContext(); }
    static std::string Window() { return Windows().CurrentWindowKey().Text(); }
    static app::Profile& Profile() { return *app::ProfileManager::CurrentProfile(); }
    static std::string TextOf(std::string_view path) { return Find<engine::UiText>(path)->Text(); }
    // The path has to exist even while its canvas is hidden, because the result of Find is
    // dereferenced directly.
    static bool IsShown(std::string_view path) { return Find<engine::Canvas>(path)->IsInPlay(); }

    static const std::vector<std::string>& OpenedLinks()
    {
        // The cast to a reference throws std::bad_cast if the current host is not a NullHost.
        return dynamic_cast<engine::NullHost&>(engine::Host::Current()).OpenedLinks;
    }

    static void PutIntoAStore() { menu::StoreSettings::Current().OtherPage = "https://example.org/tumo"; }

    static void Show(menu::WindowKey window, const menu::Arguments& args = {})
    {
        Windows().ShowWindowWithoutControl(window, args);
        RunFor(0.5f);
    }

    /// The analytics events since the last call, each with its parameters.
    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }

private:
    void SendEvent(std::string_view name, const engine::Json& parameters) override
    {
        // Name and JSON text are joined without a separator, so one substring can match a part of
        // either.
        _events.push_back(std::string(name) + parameters.PlainText());
    }

    std::vector<std::string> _events;
};

} // namespace tests
