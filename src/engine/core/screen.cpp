#include "engine/core/screen.h"

#include "engine/core/runtime.h"

namespace engine {
namespace {

struct ScreenStatus {
    Orientation Current = Orientation::Landscape;
    Event<Orientation> OnChanged;
    std::optional<Vec2> WindowSize;
    Event<> OnShownChanged;
};

} // namespace

Vec2 Screen::Size()
{
    return GetOrientation() == Orientation::Landscape ? LandscapeSize : PortraitSize;
}

Rect Screen::Shown()
{
    const std::optional<Vec2>& window = State<ScreenStatus>().WindowSize;
    return window ? ShownIn(*window) : Rect{{0, 0}, Size()};
}

Rect Screen::ShownIn(Vec2 windowSize)
{
    const Vec2 size = Size();
    if (!(windowSize.x > 0 && windowSize.y > 0))
        return {{0, 0}, size};
    // What is always shown fits the window, and the window's shape decides along which axis there is more to see. The
    // fixed screen is wider than 16:9, so without the taller least a wider window would show less above and below.
    const Vec2 least = GetOrientation() == Orientation::Landscape
                           ? Vec2(size.x, size.x * SidesGrowBeyond.y / SidesGrowBeyond.x)
                           : size;
    const float scale = std::min(windowSize.x / least.x, windowSize.y / least.y);
    return Rect::Around(size / 2.0f, glm::max(windowSize / scale, least));
}

void Screen::SetWindowSize(std::optional<Vec2> windowSize)
{
    const Rect before = Shown();
    State<ScreenStatus>().WindowSize = windowSize;
    if (Shown() != before)
        OnShownChanged().Raise();
}

std::optional<Vec2> Screen::WindowSize()
{
    return State<ScreenStatus>().WindowSize;
}

Event<>& Screen::OnShownChanged()
{
    return State<ScreenStatus>().OnShownChanged;
}

Orientation Screen::GetOrientation()
{
    return State<ScreenStatus>().Current;
}

void Screen::SetOrientation(Orientation orientation)
{
    if (std::exchange(State<ScreenStatus>().Current, orientation) != orientation) {
        OnOrientationChanged().Raise(orientation);
        OnShownChanged().Raise();
    }
}

Event<Orientation>& Screen::OnOrientationChanged()
{
    return State<ScreenStatus>().OnChanged;
}

} // namespace engine
