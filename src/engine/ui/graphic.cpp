#include "engine/ui/graphic.h"

namespace engine {

REGISTER_TYPE(HitArea);

Rect Graphic::HitRect() const
{
    const Rect area = GetRect()->LocalRect();
    return {area.Min - _hitMargin, area.Max + _hitMargin};
}

} // namespace engine
