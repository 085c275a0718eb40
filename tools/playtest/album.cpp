#include "playtest/album.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/platform/files.h"
#include "engine/render/graphics.h"

namespace playtest {

using namespace engine;

namespace {

constexpr SheetLayout AlbumPage{.Columns = 3, .Rows = 6};
constexpr size_t LongestCaption = 54;

void DrawTouchRing(Image& picture, Int2 center)
{
    constexpr int Radius = 16;
    constexpr int Thickness = 4;
    constexpr Pixel Magenta{255, 0, 160, 255};
    for (int y = center.y - Radius; y <= center.y + Radius; ++y) {
        for (int x = center.x - Radius; x <= center.x + Radius; ++x) {
            const float distance = glm::distance(Vec2(x, y), Vec2(center));
            if (distance <= Radius && distance > Radius - Thickness && picture.Contains(x, y))
                picture.At(x, y) = Magenta;
        }
    }
}

} // namespace

Image Screenshot()
{
    constexpr float Scale = 0.5f;
    Image picture = Graphics::Capture(Scale);
    for (const Touch& touch : Input::Touches())
        DrawTouchRing(picture, touch.Position * Scale);
    return picture;
}

Album::Album(const std::string& folder, const std::string& name)
    : _pathStart(folder + "/" + name), _sheets(folder, name + "-sheet", AlbumPage)
{
    for (const std::string& file : Files::List(folder)) {
        if (file.starts_with(name + "-") && file.ends_with(".png"))
            Files::Remove(fmt::format("{}/{}", folder, file));
    }
}

void Album::TakePicture(std::string_view caption)
{
    const Image picture = Screenshot();
    picture.SavePng(fmt::format("{}-{:03}.png", _pathStart, ++_pictures));
    // A portrait screen gets a cell of the same size as the others.
    const Int2 cell = Screen::LandscapeSize / 4.0f;
    Image small(cell.x, cell.y);
    small.Paste(picture.Resized(picture.Width() * cell.y / picture.Height(), cell.y), 0, 0);
    _sheets.Add(small, fmt::format("{} {}", _pictures, caption).substr(0, LongestCaption));
}

} // namespace playtest
