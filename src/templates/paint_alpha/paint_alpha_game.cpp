#include "templates/paint_alpha/paint_alpha_game.h"

#include "engine/collision/collision.h"
#include "foundation/collections/pointers.h"

namespace templates {

void PaintAlphaTask::Initialize()
{
    std::ranges::for_each(_paintedImages, &PaintingAlpha::Initialize);
}

void PaintAlphaTask::OnImagePainted(PaintingAlpha*)
{
    _areAllImagesPainted = std::ranges::all_of(_paintedImages, &PaintingAlpha::IsDrawn);
}

void PaintAlphaTask::PrepareToDrawing() const
{
    for (PaintingAlpha* surface : _paintedImages)
        surface->SetInteractive(true);
}

void PaintAlphaTask::Pulse(float value, float duration) const
{
    for (PaintingAlpha* surface : _paintedImages) {
        if (!surface->IsDrawn())
            surface->Pulse(value, duration);
    }
}

void PaintAlphaRules::OnInitializeHelpers()
{
    DefaultHints("PaintAlpha");
}

void PaintAlphaRules::OnStartScenario()
{
    ListenTo(&PaintAlphaRules::OnFingerDown, &PaintAlphaRules::OnDrag, &PaintAlphaRules::OnFingerUp);
    InitializeStep();
}

void PaintAlphaRules::InitializeStep()
{
    BaseInput.IsLock = false;
    LastDrawnImage = nullptr;
    ResetHelpers();
    CurrentStep()->PrepareToDrawing();
}

void PaintAlphaRules::OnFingerDown(const FingerHit& hit)
{
    if (BaseInput.IsLock || IsDrawing)
        return;
    TimeHelpInvoker.Reset();
    auto* surface = hit.Hit2D.Attached<PaintingAlpha>();
    if (!surface)
        return MisTap();
    IsDrawing = true;
    ResetHelpers();
    StartStroke(surface, hit.Point());
    CheckPaintingProcess(surface, hit.Point());
}

void PaintAlphaRules::OnDrag(const FingerHit& hit)
{
    if (BaseInput.IsLock || !IsDrawing || !hit.Hit2D)
        return;
    TimeHelpInvoker.Reset();
    auto* surface = hit.Hit2D.Attached<PaintingAlpha>();
    if (!surface)
        return;
    if (surface == CurrentDrawnImage)
        surface->Draw(hit.Point());
    else
        StartStroke(surface, hit.Point());
    OnDraw(surface, hit.Point());
    CheckPaintingProcess(CurrentDrawnImage, hit.Point());
}

void PaintAlphaRules::OnFingerUp(const FingerHit&)
{
    if (!BaseInput.IsLock && IsDrawing)
        StopStroke();
}

void PaintAlphaRules::StartStroke(PaintingAlpha* surface, Vec2 point)
{
    StopStroke();
    CurrentDrawnImage = LastDrawnImage = surface;
    surface->StarDraw(point);
}

void PaintAlphaRules::StopStroke()
{
    if (PaintingAlpha* surface = std::exchange(CurrentDrawnImage, nullptr))
        surface->StopDraw();
}

void PaintAlphaRules::CheckPaintingProcess(PaintingAlpha* surface, Vec2 point)
{
    if (!surface || !CurrentDrawnImage || !CurrentDrawnImage->IsDrawn())
        return;
    PaintingAlpha* finished = std::exchange(CurrentDrawnImage, nullptr);
    PaintAlphaTask* task = CurrentStep();
    task->OnImagePainted(finished);
    OnImagePainted(finished);
    if (!task->AreAllImagesPainted())
        return;

    PlayShortParticlesAtPoint(point);
    PlayActionSound(ActionSound::RightAction);
    BaseInput.IsLock = true;
    LastDrawnImage = nullptr;
    IsDrawing = false;
    ToNextStep();
}

PaintingAlpha* PaintAlphaRules::GetHelpedDrawer()
{
    // Showing a finished surface would teach the child a stroke that does nothing.
    if (LastDrawnImage && !LastDrawnImage->IsDrawn())
        return LastDrawnImage;
    return foundation::FirstOrNull(CurrentStep()->PaintedImages(), std::not_fn(&PaintingAlpha::IsDrawn));
}

void PaintAlphaRules::PulseHelp()
{
    constexpr float strength = 0.4f;
    constexpr float seconds = 0.4f;
    CurrentStep()->Pulse(strength, seconds);
}

void PaintAlphaRules::FingerHelp()
{
    constexpr float secondsAcross = 3;
    const PaintingAlpha* surface = GetHelpedDrawer();
    if (!surface)
        return;
    // Across it between the first points from either corner where a touch, and one a little beside it, reaches it: a
    // stroke that begins beside the mud, or on the rim where the snow beside it takes the touch, shows nothing to rub.
    const Rect drawn = surface->Bounds();
    const Collider* area = surface->Attached<Collider2D>();
    const float beside = Collision::Fingertip() / 2;
    // All round the point, the diagonals too: a fingertip pressed there lands anywhere under it.
    const auto isReached = [&](Vec2 point, float around) {
        constexpr int Round = 8;
        if (Collision::FirstAt2D(point).Target != area)
            return false;
        for (int step = 0; step < Round && around > 0; ++step) {
            const Vec2 offset = around * Rotated(Vec2(1, 0), 360.0f * static_cast<float>(step) / Round);
            if (Collision::FirstAt2D(point + offset).Target != area)
                return false;
        }
        return true;
    };
    // Where no point of the diagonal is clear of the rest, one where a touch reaches it at least.
    const auto firstReached = [&](Vec2 from, Vec2 to) -> std::optional<Vec2> {
        constexpr int Steps = 40;
        for (const float around : {beside, 0.0f}) {
            for (int step = 0; step <= Steps; ++step) {
                if (const Vec2 point = glm::mix(from, to, static_cast<float>(step) / Steps); isReached(point, around))
                    return point;
            }
        }
        return std::nullopt;
    };
    // A faint picture, to be brought out, answers on its area: the stroke goes across that.
    const Rect answering = area->IsRegion() ? area->Bounds() : drawn;
    const Vec2 low = firstReached(answering.Min, answering.Max).value_or(answering.Min);
    const Vec2 high = firstReached(answering.Max, answering.Min).value_or(answering.Max);
    CommonData->Finger->ShowStroke({low, high, low, high, low}, 4 * secondsAcross);
}

} // namespace templates
