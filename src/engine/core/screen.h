#pragma once

#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

#include <optional>

namespace engine {

ENUM(Orientation, Landscape, Portrait);

/// The fixed screen that the game sees, in pixels from its lower left corner. The window scales it to fit, and shows
/// beyond it whatever its own shape leaves over: more of the world above and below or at the sides, and the UI spread
/// to its corners. A landscape window shows at least the height that 16:9 shows, so a wider one shows more at the
/// sides and never less above and below. The stories and games reckon with the fixed screen alone.
class Screen {
public:
    static constexpr Vec2 LandscapeSize{2436, 1125};
    static constexpr Vec2 PortraitSize{1125, 1500};
    /// A landscape window of this shape shows the fixed screen's width and more above and below; a narrower one shows
    /// more above and below still, and a wider one the same height and more at the sides.
    static constexpr Vec2 SidesGrowBeyond{16, 9};

    static Vec2 Size();
    static float Width() { return Size().x; }
    static float Height() { return Size().y; }
    static float Aspect() { return Width() / Height(); }

    /// What the window shows, in the same pixels: the fixed screen in its middle, and the margin around it.
    static Rect Shown();
    /// What a window of this size would show.
    static Rect ShownIn(Vec2 windowSize);
    /// The window's shape from now on; none is the shape of the fixed screen itself.
    static void SetWindowSize(std::optional<Vec2> windowSize);
    static std::optional<Vec2> WindowSize();
    /// Raised when what is shown changes its shape, after an orientation change too.
    static Event<>& OnShownChanged();

    static Orientation GetOrientation();
    static void SetOrientation(Orientation orientation);
    static Event<Orientation>& OnOrientationChanged();
};

} // namespace engine
