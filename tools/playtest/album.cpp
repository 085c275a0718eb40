#include "playtest/album.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/platform/files.h"
#include "engine/render/backdrop.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/ui/ui.h"
#include "playtest/player/eyes.h"
#include "toolkit/parallax/parallax_layer.h"

#include <fmt/ranges.h>
#include <map>
#include <set>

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

constexpr float LeastVisibleAlpha = 0.02f;

bool IsDrawnInWorld(const Renderer* renderer)
{
    if (!renderer->IsInPlay() || renderer->Alpha() <= LeastVisibleAlpha || renderer->GetNode()->FindAbove<Canvas>() ||
        renderer->GetSortingLayer() == SortingLayer::Curtain || dynamic_cast<const ParticleSystem*>(renderer))
        return false;
    const auto* character = dynamic_cast<const SkeletonRenderer*>(renderer);
    return !character || character->IsVisible();
}

/// What a thing of the scene is part of: its backdrop, or else the node at the top of the scene above it.
const Node* PartOfScene(const Renderer* renderer)
{
    if (const Backdrop* backdrop = renderer->GetNode()->FindAbove<Backdrop>())
        return backdrop->GetNode();
    const Node* top = renderer->GetNode();
    while (top->Parent())
        top = top->Parent();
    return top;
}

/// Whether it covers a good part of the fixed screen, as the scenery of a ride that passes the camera does.
bool FillsMuchOf(const Rect& fixed, const Rect& bounds)
{
    constexpr float FilledShare = 0.25f;
    const Vec2 shared = glm::max(glm::min(bounds.Max, fixed.Max) - glm::max(bounds.Min, fixed.Min), Vec2(0));
    return shared.x * shared.y >= FilledShare * fixed.Width() * fixed.Height();
}

/// The pictures that its strips repeat, in order.
std::vector<const Sprite*> StripsOf(const Backdrop& backdrop)
{
    std::vector<const Sprite*> pictures;
    for (const StripRenderer* strip : backdrop.GetNode()->FindAllBelow<StripRenderer>())
        pictures.push_back(strip->Picture());
    return pictures;
}

/// Whether the scenery of one goes on in the other: they meet side by side and repeat the same strips, as the tiles
/// of an endless field do.
bool GoesOnIn(const Backdrop& one, const Backdrop& other)
{
    constexpr float Seam = 0.05f;
    const Rect a = one.OwnBounds();
    const Rect b = other.OwnBounds();
    const bool meet = std::abs(a.Max.x - b.Min.x) <= Seam || std::abs(b.Max.x - a.Min.x) <= Seam;
    const bool level = std::abs(a.Min.y - b.Min.y) <= Seam && std::abs(a.Max.y - b.Max.y) <= Seam;
    return meet && level && !StripsOf(one).empty() && StripsOf(one) == StripsOf(other);
}

/// The backdrops of the passage in view: those around the middle of the fixed screen, those that fill much of it, and
/// those beside them where the same scenery goes on.
std::vector<const Backdrop*> PresentBackdrops(const Rect& fixed)
{
    const std::vector<Backdrop*> all = FindComponents<Backdrop>();
    std::vector<const Backdrop*> present;
    for (const Backdrop* backdrop : all) {
        const Rect own = backdrop->OwnBounds();
        if (own.Contains(fixed.Center()) || FillsMuchOf(fixed, own))
            present.push_back(backdrop);
    }
    const size_t around = present.size();
    for (const Backdrop* backdrop : all) {
        const auto isPresent = [&](const Backdrop* each) { return each == backdrop; };
        const auto goesOn = [&](const Backdrop* each) { return GoesOnIn(*each, *backdrop); };
        if (std::ranges::none_of(present, isPresent) &&
            std::ranges::any_of(present.begin(), present.begin() + static_cast<std::ptrdiff_t>(around), goesOn))
            present.push_back(backdrop);
    }
    return present;
}

Places::key_type KeyOf(const Node* node)
{
    return {node->Id().Slot, node->Id().Generation};
}

/// How far the point lies beyond the rectangle, or inside it, how far from its nearest edge, below zero: a thing that
/// leaves the fixed screen has come all the way from where it was inside it.
float DistanceOutside(const Rect& rect, Vec2 point)
{
    const Vec2 inside = glm::min(point - rect.Min, rect.Max - point);
    if (inside.x >= 0 && inside.y >= 0)
        return -std::min(inside.x, inside.y);
    return glm::distance(point, glm::clamp(point, rect.Min, rect.Max));
}

/// Whether a thing in no backdrop has come nearer to the fixed screen, or gone further from it, since `before`: it is
/// on its way in or out of the view, as a child expects to see. A sway or a bob in place is not a way. So is one that
/// the camera goes towards or away from, however slowly it goes, as it does near the end of an ease: the camera does
/// not sway.
bool IsOnItsWay(const Renderer* renderer, const Rect& fixed, const Places& before)
{
    constexpr float LeastWay = 0.5f;
    constexpr float LeastWayOfTheCamera = 0.01f;
    const Node* node = renderer->GetNode();
    const auto was = before.find(KeyOf(node));
    if (node->FindAbove<Backdrop>())
        return false;
    // One that was not there when the picture was planned has only just come: the next picture judges it.
    if (was == before.end())
        return !before.empty();
    const Vec2 place = node->Position();
    const float distance = DistanceOutside(fixed, place);
    if (std::abs(distance - DistanceOutside(fixed, was->second)) > LeastWay)
        return true;
    const Node* camera = Camera::Main()->GetNode();
    const auto cameraWas = before.find(KeyOf(camera));
    if (cameraWas == before.end())
        return false;
    const Vec2 shift = cameraWas->second - Vec2(camera->Position());
    const Rect fixedBefore{fixed.Min + shift, fixed.Max + shift};
    return std::abs(distance - DistanceOutside(fixedBefore, place)) > LeastWayOfTheCamera;
}

/// Whether a window of that shape shows things of another passage of the scene: another backdrop than the one the
/// camera stands in, or a thing that lies beyond the fixed screen and outside that backdrop, such as the props of the
/// passage next door. Gives the share of the picture where they are seen, and names what they are part of.
float ShareOfOtherPassages(Int2 size, std::vector<std::string>& parts, const Places& before)
{
    const Camera* camera = Camera::Main();
    if (!camera || Eyes::IsViewFading() || Eyes::IsViewCovered())
        return 0;
    // A scene without backdrops is one passage: what comes in from beside the view, as a game's obstacles do, is its
    // own.
    if (FindComponents<Backdrop>().empty())
        return 0;
    const Rect fixed = camera->ViewBounds();
    const Rect shown = camera->ShownBounds();
    const std::vector<const Backdrop*> present = PresentBackdrops(fixed);
    // A veil over the whole view belongs to every passage.
    const auto isVeil = [&](const Rect& bounds) { return bounds.Contains(shown.Min) && bounds.Contains(shown.Max); };
    // So does a floor or a sky that spans the fixed screen, and the tiles of a ride's scenery, which pass the camera by
    // turns.
    const auto isScenery = [&](const Renderer* renderer) {
        const Rect bounds = renderer->Bounds();
        const bool isAcross = bounds.Min.x <= fixed.Min.x && bounds.Max.x >= fixed.Max.x && bounds.Overlaps(fixed);
        return isVeil(bounds) || isAcross || FillsMuchOf(fixed, bounds) ||
               renderer->GetNode()->FindAbove<toolkit::ParallaxLayer>();
    };
    const auto isPresent = [&](const Renderer* renderer) {
        return renderer->Bounds().Overlaps(fixed) || isScenery(renderer);
    };
    std::vector<Renderer*> inView = FindComponents<Renderer>();
    std::erase_if(inView, [&](const Renderer* renderer) {
        const Rect bounds = renderer->Bounds();
        return !IsDrawnInWorld(renderer) || bounds.Width() <= 0 || bounds.Height() <= 0 || !bounds.Overlaps(shown);
    });
    // A mask draws nothing of its own, and what shows only inside a mask draws nothing where no mask lies.
    const std::vector<SpriteMask*> masks = FindComponents<SpriteMask>();
    std::erase_if(inView, [&](const Renderer* renderer) {
        if (dynamic_cast<const SpriteMask*>(renderer))
            return true;
        return renderer->GetMaskInteraction() == MaskInteraction::VisibleInsideMask &&
               std::ranges::none_of(masks, [&](const SpriteMask* mask) {
                   return mask->GetNode()->IsActive() && mask->IsEnabled() &&
                          mask->Bounds().Overlaps(renderer->Bounds());
               });
    });
    const auto hasBackdrop = [&](const Renderer* renderer) {
        return !PartOfScene(renderer)->FindAllBelow<Backdrop>().empty();
    };
    // Of a thing in no passage that is partly in view, such as the town that a trip looks down on, every part is the
    // passage's own.
    std::set<const Node*> presentParts;
    for (const Renderer* renderer : inView) {
        if (!hasBackdrop(renderer) && isPresent(renderer))
            presentParts.insert(PartOfScene(renderer));
    }
    std::map<const Node*, std::vector<Renderer*>> foreign;
    std::vector<Renderer*> own;
    for (Renderer* renderer : inView) {
        const Backdrop* backdrop = renderer->GetNode()->FindAbove<Backdrop>();
        // What waits wholly beside the fixed screen, the passage's own characters and props too, is seen there before
        // it comes in or after it has gone: only the scenery goes on in a margin.
        const bool waits = !isPresent(renderer) && !presentParts.contains(PartOfScene(renderer));
        const bool isForeign =
            backdrop ? std::ranges::count(present, backdrop) == 0 : waits && !IsOnItsWay(renderer, fixed, before);
        if (isForeign)
            foreign[PartOfScene(renderer)].push_back(renderer);
        else
            own.push_back(renderer);
    }
    if (foreign.empty())
        return 0;
    constexpr std::uint8_t HalfCovered = 128;
    std::vector<bool> seen(static_cast<size_t>(size.x * size.y));
    // What the passage's own things hide of each: those drawn after it. A thing drawn in front of the passage's own
    // picture is seen over it, though things of its kind lie behind.
    std::ranges::sort(own, {}, &Renderer::GetDrawOrder);
    for (auto& [part, renderers] : foreign) {
        std::ranges::sort(renderers, {}, &Renderer::GetDrawOrder);
        bool isSeen = false;
        for (auto first = renderers.begin(); first != renderers.end();) {
            const auto over = std::ranges::upper_bound(own, (*first)->GetDrawOrder(), {}, &Renderer::GetDrawOrder);
            // Those that no thing of the passage comes between are drawn and hidden alike.
            const auto last =
                over == own.end() ? renderers.end() : std::find_if(first, renderers.end(), [&](const Renderer* each) {
                    return !(each->GetDrawOrder() < (*over)->GetDrawOrder());
                });
            std::vector<Renderer*> hiding;
            std::copy_if(over, own.end(), std::back_inserter(hiding), [&](const Renderer* each) {
                return each->GetNode()->FindAbove<Backdrop>() || !isVeil(each->Bounds());
            });
            const Image drawn = Graphics::CaptureApart(std::vector<Renderer*>(first, last), shown, size);
            const Image hidden = hiding.empty() ? Image(size.x, size.y) : Graphics::CaptureApart(hiding, shown, size);
            for (int y = 0; y < size.y; ++y) {
                for (int x = 0; x < size.x; ++x) {
                    if (drawn.At(x, y).A >= HalfCovered && hidden.At(x, y).A < HalfCovered)
                        isSeen = seen[static_cast<size_t>(y * size.x + x)] = true;
                }
            }
            first = last;
        }
        if (isSeen)
            parts.push_back(part->GetName());
    }
    const float share =
        static_cast<float>(std::ranges::count(seen, true)) / static_cast<float>(std::max<size_t>(seen.size(), 1));
    return share;
}

/// For as long as it lives, the window has that shape.
class ShapeOfWindow {
public:
    explicit ShapeOfWindow(Int2 size) { Screen::SetWindowSize(Vec2(size)); }
    ShapeOfWindow(const ShapeOfWindow&) = delete;
    ShapeOfWindow& operator=(const ShapeOfWindow&) = delete;
    ~ShapeOfWindow() { Screen::SetWindowSize(_before); }

private:
    std::optional<Vec2> _before = Screen::WindowSize();
};

} // namespace

Places PlacesOfThings()
{
    Places places;
    for (const Renderer* renderer : FindComponents<Renderer>())
        places.emplace(KeyOf(renderer->GetNode()), Vec2(renderer->GetNode()->Position()));
    if (const Camera* camera = Camera::Main())
        places.emplace(KeyOf(camera->GetNode()), Vec2(camera->GetNode()->Position()));
    return places;
}

float ShareOfOtherPassages(float aspect, std::vector<std::string>& parts, const Places& before)
{
    const Int2 size = PictureSize(aspect, JudgingScale);
    const ShapeOfWindow shape(size);
    return ShareOfOtherPassages(size, parts, before);
}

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
        std::vector<std::string> parts;
        if (const float foreign = ShareOfOtherPassages(shape.Aspect, parts, _lastSeen); foreign > 0 && _flaw.empty()) {
            _flaw = fmt::format("at {}, {:.1f}% of the view shows things of another passage ({}), in the picture "
                                "\"{}\": beside the view a passage shows its own scenery going on, and what waits "
                                "for a later one stays out of sight",
                                shape.Name, 100 * foreign, fmt::join(parts, ", "), caption);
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
    Glance();
}

void Album::Glance()
{
    if (_isTaken)
        _lastSeen = PlacesOfThings();
}

std::vector<std::string> Album::Finish()
{
    std::vector<std::string> pages;
    for (ContactSheets& sheets : _sheets)
        std::ranges::copy(sheets.Finish(), std::back_inserter(pages));
    return pages;
}

} // namespace playtest
