#include "templates/paint_alpha/paint_alpha_game.h"

#include "engine/collision/collider.h"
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
    RegisterHints({.Pulse = 4, .Finger = 9, .TaskSound = 13, .Restart = 14},
                  {.Pulse = 4, .Finger = 9, .TaskSound = 7, .Restart = 9});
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
    // Across it between the first points of its picture from either corner: a stroke that begins beside the mud shows
    // nothing to rub.
    const Rect drawn = surface->Bounds();
    const auto firstOnPicture = [&](Vec2 from, Vec2 to) {
        constexpr int Steps = 40;
        for (int step = 0; step <= Steps; ++step) {
            const Vec2 point = glm::mix(from, to, static_cast<float>(step) / Steps);
            if (IsOnPicture(*surface->GetNode(), point))
                return point;
        }
        return from;
    };
    const Vec2 low = firstOnPicture(drawn.Min, drawn.Max);
    const Vec2 high = firstOnPicture(drawn.Max, drawn.Min);
    CommonData->Finger->ShowStroke({low, high, low, high, low}, 4 * secondsAcross);
}

} // namespace templates
