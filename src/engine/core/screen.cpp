#include "engine/core/screen.h"

#include "engine/core/runtime.h"

namespace engine {
namespace {

struct ScreenStatus {
    Orientation Current = Orientation::Landscape;
    Event<Orientation> OnChanged;
};

} // namespace

Vec2 Screen::Size()
{
    return GetOrientation() == Orientation::Landscape ? LandscapeSize : PortraitSize;
}

Orientation Screen::GetOrientation()
{
    return State<ScreenStatus>().Current;
}

void Screen::SetOrientation(Orientation orientation)
{
    if (std::exchange(State<ScreenStatus>().Current, orientation) != orientation)
        OnOrientationChanged().Raise(orientation);
}

Event<Orientation>& Screen::OnOrientationChanged()
{
    return State<ScreenStatus>().OnChanged;
}

} // namespace engine
