#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Lets the back key press the button on its node, whenever a finger could. Of several, the topmost is pressed.
/// Whatever closes a popup should have one.
class BackKey final : public Component {
public:
    BackKey() { SkipFrameHooks(); }

    /// Whether the key has gone down in this frame, and no button has taken it.
    static bool WasLeftUnanswered();

    void CheckFields() const override;

private:
    friend class PointerRouter;

    static void Route();
};

} // namespace engine
