#pragma once

#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

ENUM(Orientation, Landscape, Portrait);

/// The fixed screen that the game sees, in pixels from its lower left corner. The window scales it to fit.
class Screen {
public:
    static constexpr Vec2 LandscapeSize{2436, 1125};
    static constexpr Vec2 PortraitSize{1125, 1500};

    static Vec2 Size();
    static float Width() { return Size().x; }
    static float Height() { return Size().y; }
    static float Aspect() { return Width() / Height(); }

    static Orientation GetOrientation();
    static void SetOrientation(Orientation orientation);
    static Event<Orientation>& OnOrientationChanged();
};

} // namespace engine
