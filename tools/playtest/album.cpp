#include "playtest/album.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"

namespace playtest {

using namespace engine;

namespace {

constexpr SheetLayout AlbumPage{.Columns = 3, .Rows = 6};
constexpr size_t LongestCaption = 54;
constexpr Pixel Magenta{255, 0, 160, 255};
/// Small enough for every play to judge its views, large enough for a strip of bare margin to show.
constexpr float JudgingScale = 0.125f;
/// Soft edges leave a few pixels half covered; an edge of the scenery leaves a band.
constexpr float MostUncovered = 0.002f;

void DrawTouchRing(Image& picture, Int2 center)
{
    constexpr int Radius = 16;
    constexpr int Thickness = 4;
    for (int y = center.y - Radius; y <= center.y + Radius; ++y) {
        for (int x = center.x - Radius; x <= center.x + Radius; ++x) {
            const float distance = glm::distance(Vec2(x, y), Vec2(center));
            if (distance <= Radius && distance > Radius - Thickness && picture.Contains(x, y))
                picture.At(x, y) = Magenta;
        }
    }
}

/// Lays the picture, drawn over nothing, on the camera's background, and paints pink where it was mostly bare.
float LayOnBackground(Image& picture)
{
    const Color background = Camera::Main() ? Camera::Main()->Background() : Color{0.16f, 0.15f, 0.27f};
    const Vec3 ground = Vec3(background.r, background.g, background.b) * 255.0f;
    size_t bare = 0;
    for (Pixel& pixel : picture.Pixels()) {
        if (pixel.A < 128) {
            ++bare;
            pixel = Magenta;
            continue;
        }
        const float rest = 1 - pixel.A / 255.0f;
        const Vec3 laid = glm::min(Vec3(pixel.R, pixel.G, pixel.B) + ground * rest, 255.0f);
        pixel = {static_cast<std::uint8_t>(laid.r), static_cast<std::uint8_t>(laid.g),
                 static_cast<std::uint8_t>(laid.b), 255};
    }
    return static_cast<float>(bare) / static_cast<float>(std::max<size_t>(picture.Pixels().size(), 1));
}

Image Photograph(Int2 size, Margin margin, float* uncovered)
{
    Image picture = Graphics::Capture(size, Ground::Clear, margin);
    const float bare = LayOnBackground(picture);
    if (uncovered)
        *uncovered = bare;
    const Rect screen = margin == Margin::Shown ? Graphics::FitScreen(Vec2(size)) : Rect{{0, 0}, Vec2(size)};
    for (const Touch& touch : Input::Touches())
        DrawTouchRing(picture, screen.Min + touch.Position / Screen::Size() * screen.Size());
    return picture;
}

} // namespace

Int2 PictureSize(float aspect, float scale)
{
    return glm::round(Screen::ShownIn({aspect, 1}).Size() * scale);
}

Image Screenshot(float aspect, float scale, float* uncovered)
{
    return Photograph(PictureSize(aspect, scale), Margin::Shown, uncovered);
}

Image Screenshot()
{
    return Photograph(Int2(glm::round(Screen::Size() * 0.5f)), Margin::None, nullptr);
}

Album::Album(const std::string& folder, const std::string& name, bool isTaken) : _isTaken(isTaken)
{
    if (folder.empty())
        return;
    _pathStart = folder + "/" + name;
    for (const WindowShape& shape : PictureShapes)
        _sheets.emplace_back(folder, fmt::format("{}-sheet-{}", name, shape.Name), AlbumPage);
    for (const std::string& file : Files::List(folder)) {
        if (file.starts_with(name + "-") && (file.ends_with(".png") || file.ends_with("-captions.txt")))
            Files::Remove(fmt::format("{}/{}", folder, file));
    }
    _captions.open(_pathStart + "-captions.txt");
}

void Album::TakePicture(std::string_view caption)
{
    if (!_isTaken)
        return;
    ++_pictures;
    const bool isKept = !_pathStart.empty();
    for (size_t index = 0; index < PictureShapes.size(); ++index) {
        const WindowShape& shape = PictureShapes[index];
        float uncovered = 0;
        const Image picture = Screenshot(shape.Aspect, isKept ? 0.5f : JudgingScale, &uncovered);
        if (uncovered > MostUncovered && _flaw.empty()) {
            _flaw =
                fmt::format("at {}, {:.1f}% of the view is bare, beyond the edge of its scenery, in the picture \"{}\"",
                            shape.Name, 100 * uncovered, caption);
        }
        if (!isKept)
            continue;
        picture.SavePng(fmt::format("{}-{:03}-{}.png", _pathStart, _pictures, shape.Name));
        if (index == 0)
            _captions << fmt::format("{:03} {}\n", _pictures, caption) << std::flush;
        // An upright screen gets a cell of the same size as the others.
        constexpr float CellWidth = Screen::LandscapeSize.x / 4;
        const Int2 cell = glm::round(Vec2(CellWidth, CellWidth / shape.Aspect));
        _sheets[index].Add(picture.Resized(cell.x, cell.y),
                           fmt::format("{} {}", _pictures, caption).substr(0, LongestCaption));
    }
}

std::vector<std::string> Album::Finish()
{
    std::vector<std::string> pages;
    for (ContactSheets& sheets : _sheets)
        std::ranges::copy(sheets.Finish(), std::back_inserter(pages));
    return pages;
}

} // namespace playtest
