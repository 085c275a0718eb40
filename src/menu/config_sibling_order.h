#pragma once

#include "engine/scene/component.h"

namespace menu {

using namespace engine;

/// Orders its node's children by a list of names from the remote configuration, each time that it is enabled.
class ConfigSiblingOrder final : public Component {
public:
    void SortSiblingOrder();

private:
    void OnEnable() override { SortSiblingOrder(); }

    std::string _remoteKey;

    FIELDS(Component, Required(_remoteKey))
};

} // namespace menu
