#pragma once

#include "engine/animator/animator.h"
#include "engine/ui/ui_text.h"

namespace toolkit {

using namespace engine;

/// The tutorial's speech bubble. See `prefabs/cloud_help`.
class CloudHelp : public Component {
public:
    void Show(std::string text);
    void Hide();

private:
    Animator* _animator = nullptr;
    UiText* _text = nullptr;

    FIELDS(Component, Required(_animator), Required(_text))
};

} // namespace toolkit
