#pragma once

#include "engine/ui/rect_transform.h"

namespace foundation {

using namespace engine;

struct RectTransformUtility {
    /// In the screen's pixels, with y counted down from its top edge.
    static Rect RectTransformToScreenSpace(const RectTransform& rect);
};

/// Shows or hides its node whenever its rectangle changes size, as it does when the screen turns.
class ScreenRotationListener final : public UiComponent {
public:
    bool NeedToEnable = true;

private:
    void OnFirstFrame() override;

    FIELDS(UiComponent, NeedToEnable)
};

} // namespace foundation
