#pragma once

#include "app/config/configs_provider.h"
#include "foundation/service_container.h"

namespace menu {

/// A record of the remote configuration. None when there is no such record, or the services were never started.
template <class T>
std::optional<T> RemoteConfig(const std::string& key)
{
    auto* configs = foundation::ServiceContainer::Instance().GetService<app::IConfigsProvider>();
    return configs ? configs->TryGetConfig<T>(key) : std::nullopt;
}

} // namespace menu
