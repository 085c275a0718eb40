#pragma once

#include "foundation/storage/json_form.h"

#include <string>
#include <string_view>

namespace app {

using namespace engine;

/// The built-in configuration: resource paths, storage keys, and the addresses and keys of settings/config, which
/// are empty as the game ships.
class Config {
public:
    /// `T{}` for a key that is absent. A text that holds JSON can be read as what that describes.
    template <class T = std::string>
    static T Get(std::string_view key)
    {
        return foundation::TryFromJson<T>(Configs()[key]).value_or(T{});
    }

    static std::string ConfigPath();

private:
    static const Json& Configs();
};

} // namespace app
