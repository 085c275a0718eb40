#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace app {

using namespace engine;

/// The curtain behind which scenes change.
class TransitionView : public Component {
public:
    /// Closes the curtain.
    virtual void FadeIn(Action onComplete = {}) = 0;
    /// Opens it.
    virtual void FadeOut(Action onComplete = {}) = 0;

    /// While it is on, no touch reaches what lies behind.
    void EnableBlocker(bool enable) { _blocker->SetActive(enable); }
    /// Takes the whole game's sound down to silence, or back.
    Tween DoFadeSound(bool mute, float duration);

private:
    Node* _blocker = nullptr;

    FIELDS(Component, Required(_blocker))
};

} // namespace app
