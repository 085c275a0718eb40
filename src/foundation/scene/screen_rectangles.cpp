#include "foundation/scene/screen_rectangles.h"

#include "engine/core/screen.h"

namespace foundation {

REGISTER_TYPE(ScreenRotationListener);

Rect RectTransformUtility::RectTransformToScreenSpace(const RectTransform& rect)
{
    const Rect area = rect.WorldRect();
    return {{area.Min.x, Screen::Height() - area.Max.y}, {area.Max.x, Screen::Height() - area.Min.y}};
}

// Not on creation: the first layout would count as a change.
void ScreenRotationListener::OnFirstFrame()
{
    GetRect()->OnSizeChanged.Add(this, [this] { GetNode()->SetActive(NeedToEnable); });
}

} // namespace foundation
