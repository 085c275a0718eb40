/*
 * Turns the scene's renderers into one device frame. Paint collects what the view can show, sorts
 * it by draw order and draws the world, then the camera's passes, then the UI and the overlays,
 * all into one DrawList. Masks found while collecting are kept aside and drawn into the stencil
 * just before an item that needs them. Both PaintApart functions use the same list and texture
 * cache for separate pictures. What they return refers to the frame inside that list, so the next
 * painting changes it.
 */
#include "engine/render/painter.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

constexpr Color NoCameraColor{0.16f, 0.15f, 0.27f};
/// How far beyond each side of the view, in views, pictures are got ready.
constexpr float PrefetchMargin = 0.15f;

/// Leads from this area to the viewport.
Matrix ViewportOver(const Rect& area)
{
    // Maps area.Min to 0 and the opposite corner to 1. For an x range from -2 to 6 the scale is
    // 1/8 and the shift 2/8, so x = 2 lands at 0.5. The area must have a width and a height, since
    // both are divisors.
    Matrix matrix(1);
    matrix[0].x = 1 / area.Width();
    matrix[1].y = 1 / area.Height();
    matrix[3] = Vec4(-area.Min / area.Size(), 0, 1);
    return matrix;
}

} // namespace

const DeviceFrame& Painter::Paint(Int2 windowSize, Patience patience, Ground ground)
{
    const Camera* camera = Camera::Main();
    // The world and the UI are laid out on the fixed screen, and drawn beyond it as far as the window reaches.
    const Rect shown = Screen::Shown();
    const Rect view = Graphics::FitScreen(windowSize, shown);
    const PixelRect window{{0, 0}, windowSize};
    const Vec2 shownScale = shown.Size() / Screen::Size();
    const Rect seen = camera ? camera->ShownBounds()
                             : Rect::Around({0, 0}, Vec2(Screen::Aspect(), 1) * (2 * Camera::DefaultSize) * shownScale);

    _textures.BeginFrame(windowSize);
    _textures.SetPatience(patience);
    const Color background = (camera ? camera->Background() : NoCameraColor).WithAlpha(1);
    _list.Begin(windowSize, ground == Ground::Clear ? Color{0, 0, 0, 0} : background);
    // The viewport's 0 to 1 stands for the fixed screen, so the enlargement in `seen` is divided
    // out again. With a shownScale of 1.25 the edges of `seen` land at -0.125 and 1.125.
    _list.SetSpace(camera ? camera->WorldToViewportMatrix()
                          : ViewportOver(Rect::Around(seen.Center(), seen.Size() / shownScale)),
                   view, window);
    Collect(seen);
    DrawInOrder(_world);
    if (camera)
        DrawPasses(*camera);

    // Masks of the world do not reach the overlays. With this list empty, PrepareMasks hides an
    // overlay that shows only inside a mask and draws one that shows only outside.
    _masks.clear();
    _list.SetSpace(ViewportOver({{0, 0}, Screen::Size()}), view, window);
    if (Overlay* ui = Overlay::Current())
        ui->Draw(_list);
    DrawInOrder(_overlays);
    // The whole frame is painted again from BeginFrame, and only the pass that is kept gets to
    // EndFrame.
    if (_textures.HasOutgrownStarterPage())
        return Paint(windowSize, patience, ground);
    _textures.EndFrame();
    return _list._frame;
}

const DeviceFrame& Painter::PaintApart(Int2 size, const std::function<void(DrawList&)>& draw)
{
    // To the cache this is no frame of its own, or the pictures of the view would seem to have gone unused.
    _textures.SetPatience(Patience::Exact);
    _list.Begin(size, {0, 0, 0, 0});
    _list.SetSpace(ViewportOver({{0, 0}, size}), {{0, 0}, size}, {{0, 0}, size});
    draw(_list);
    _textures.Upload();
    return _list._frame;
}

// Draws in the order of the span, without sorting, culling or a check of alpha. Masks are taken
// from the whole scene, wherever they lie.
const DeviceFrame& Painter::PaintApart(std::span<Renderer* const> renderers, const Rect& area, Int2 size)
{
    _textures.SetPatience(Patience::Exact);
    _list.Begin(size, {0, 0, 0, 0});
    _list.SetSpace(ViewportOver(area), {{0, 0}, size}, {{0, 0}, size});
    // Drawn as in the view: what a mask hides of them is hidden here too.
    _masks.clear();
    _stencilMasks.clear();
    _stencilValue = 0;
    for (const Ref<Renderer>& entry : Renderer::All()) {
        Renderer& mask = *entry.Get();
        if (!mask.GetNode() || !mask.GetNode()->IsActive() || !mask.IsDrawn())
            continue;
        if (const std::optional<MaskRule> rule = mask.GetMaskRule())
            _masks.push_back({&mask, mask.GetDrawOrder(), *rule});
    }
    // PrepareMasks keeps addresses of elements of _masks, so that list must be complete before the
    // first call; growing it later would move them.
    for (Renderer* renderer : renderers) {
        if (PrepareMasks({renderer, renderer->Bounds(), renderer->GetDrawOrder()}))
            DrawSource(*renderer);
        _list._state.Stencil = StencilUse::None;
        _list._state.StencilValue = 0;
    }
    _masks.clear();
    _stencilMasks.clear();
    _textures.Upload();
    return _list._frame;
}

DrawStatistics Painter::Statistics() const
{
    // PaintApart leaves _world and _overlays alone but replaces the frame, so after it the
    // renderer count still belongs to the last Paint while calls and triangles do not.
    return {.Renderers = _world.size() + _overlays.size(),
            .DrawCalls = _list._frame.Calls.size(),
            .Triangles = _list._frame.Indices.size() / 3,
            .TextureBytes = _textures.ResidentBytes()};
}

void Painter::Collect(const Rect& view)
{
    _world.clear();
    _overlays.clear();
    _masks.clear();
    // These point into _masks and have to go with it. A leftover address could match that of a new
    // mask, and PrepareMasks would then take the stencil for ready.
    _stencilMasks.clear();
    _stencilValue = 0;

    Overlay* ui = Overlay::Current();
    if (ui)
        ui->Prepare();
    for (const Ref<Renderer>& entry : Renderer::All()) {
        Renderer& renderer = *entry.Get();
        if (!renderer.GetNode() || !renderer.GetNode()->IsActive() || !renderer.IsDrawn())
            continue;
        if (renderer.IsOverlay())
            _overlays.push_back({&renderer, {{0, 0}, Screen::Size()}, renderer.GetDrawOrder()});
        else if (!ui || !ui->Holds(*renderer.GetNode()))
            Guarded("drawing", &renderer, [&] { CollectInWorld(renderer, view); });
    }
}

void Painter::CollectInWorld(Renderer& renderer, const Rect& view)
{
    // With a margin of 0.15 the factor is 1.3: a view 10 wide becomes 13 wide, 1.5 more on each
    // side.
    const Rect nearView = Rect::Around(view.Center(), view.Size() * (1 + 2 * PrefetchMargin));
    const std::optional<Rect> outer = renderer.OuterBounds();
    if (outer && !outer->Overlaps(nearView))
        return;
    // Its own bounds can cost as much as drawing it, and what lies outside the view by the outer ones is not drawn.
    if (outer && !outer->Overlaps(view)) {
        renderer.Prefetch(_list);
        return;
    }
    const Rect bounds = renderer.CullingBounds();
    // Put as a negation so that bounds with NaN in them are dropped too.
    if (!(bounds.Width() > 0 && bounds.Height() > 0))
        return;
    if (!bounds.Overlaps(view)) {
        if (bounds.Overlaps(nearView))
            renderer.Prefetch(_list);
        return;
    }

    const DrawOrder order = renderer.GetDrawOrder();
    const std::optional<MaskRule> rule = renderer.GetMaskRule();
    // A mask is recorded even when it is not seen itself; only a seen one is drawn as a picture as
    // well.
    if (rule)
        _masks.push_back({&renderer, order, *rule});
    if (!rule || rule->IsSeen)
        _world.push_back({&renderer, bounds, order});
}

void Painter::DrawInOrder(const std::vector<Item>& items)
{
    _sorted.clear();
    for (const Item& item : items)
        _sorted.push_back(&item);
    // Only pointers are sorted, so `items` must not change until the loop below is done.
    std::ranges::sort(_sorted, [](const Item* a, const Item* b) { return a->Order < b->Order; });

    for (const Item* item : _sorted) {
        Renderer& renderer = *item->Source;
        if (renderer.Alpha() > 0 && PrepareMasks(*item))
            _list.AddWithMaterial(renderer.GetMaterial(), item->Bounds, [&] { DrawSource(renderer); });
        // The next item may have no mask, and PrepareMasks returns early for it without touching
        // the stencil state.
        _list._state.Stencil = StencilUse::None;
        _list._state.StencilValue = 0;
    }
}

void Painter::DrawSource(Renderer& renderer)
{
    Guarded("drawing", &renderer, [&] { renderer.Draw(_list); });
    // A renderer may leave the list additive, as ParticleSystem::Draw does with Glow.
    _list.SetAdditive(false);
}

/// False when the masks leave nothing of the item to be seen.
bool Painter::PrepareMasks(const Item& item)
{
    const MaskInteraction interaction = item.Source->GetMaskInteraction();
    const bool isInside = interaction == MaskInteraction::VisibleInsideMask;
    if (!isInside && interaction != MaskInteraction::VisibleOutsideMask)
        return true;

    _wantedMasks.clear();
    for (const Mask& mask : _masks) {
        if (mask.Rule.AppliesTo(mask.Order, item.Order))
            _wantedMasks.push_back(&mask);
    }
    if (_wantedMasks.empty())
        return !isInside;

    DrawState& state = _list._state;
    // Neighbours in the order that want the same masks share one stencil drawing.
    if (_wantedMasks != _stencilMasks) {
        _stencilMasks = _wantedMasks;
        // Runs through 1 to 255 and then starts at 1 again (255 % 255 + 1), never giving 0, the
        // value set when no mask is in use. A new value sets these marks apart from those of the
        // set before.
        _stencilValue = static_cast<std::uint8_t>(_stencilValue % UINT8_MAX + 1);
        const DrawState plain = state;
        for (const Mask* mask : _stencilMasks) {
            // Raises a cutoff of 0 to 1/255, the smallest opacity above nothing that eight bits
            // can hold.
            const float cutoff = std::max(mask->Rule.AlphaCutoff, 1.0f / UINT8_MAX);
            state = {0, DeviceProgram::CutOut, StencilUse::Write, _stencilValue, plain.Clip, {Vec4(cutoff)}};
            DrawSource(*mask->Source);
        }
        // The masks were drawn with a state of their own; the item needs the one that was set up
        // for it.
        state = plain;
    }
    state.Stencil = isInside ? StencilUse::Inside : StencilUse::Outside;
    state.StencilValue = _stencilValue;
    return true;
}

void Painter::DrawPasses(const Camera& camera)
{
    for (const auto& component : camera.GetNode()->Components()) {
        const auto* pass = dynamic_cast<const CameraPass*>(component.get());
        if (pass && pass->IsInPlay())
            _list.AddCameraPass(pass->EffectMaterial);
    }
}

} // namespace engine
