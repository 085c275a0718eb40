#include "engine/ui/canvas.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas_stack.h"

namespace engine {

REGISTER_TYPE(Canvas);
REGISTER_TYPE(CanvasGroup);
REGISTER_TYPE(ClipArea);

bool Canvas::IsOutermost() const
{
    const Node* parent = GetNode()->Parent();
    return !parent || !parent->FindAbove<Canvas>();
}

void Canvas::OnCreate()
{
    GetRect()->Fit();
    Screen::OnShownChanged().Add(this, [this] { GetRect()->Fit(); });
    State<CanvasStack>().Add(this);
}

} // namespace engine
