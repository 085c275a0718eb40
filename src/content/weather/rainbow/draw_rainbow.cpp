/*
 * Runs a tapping game over a list of steps, each pairing a stripe with the paint that fills it.
 * InitializeStep opens the input and asks for a colour, and OnFingerDownHandler compares the
 * touched paint with the current step. A right tap locks the input, fills the stripe and speaks,
 * and the end of that line leads to ToNextStep. The flags in a step keep its highlight, its scale
 * effects and its filling from starting twice.
 */
#include "content/weather/rainbow/draw_rainbow.h"

#include "engine/tween/tweens.h"

namespace content::rainbow {

namespace {

constexpr float HighlightAlpha = 0.5f;
constexpr float HighlightFadeSeconds = 0.7f;
constexpr float HighlightHoldSeconds = 2;
constexpr float ShowColorSeconds = 0.7f;
constexpr float ColouringPraiseSeconds = 2;

} // namespace

void DrawRainbowStep::Initialize()
{
    _colorRenderer->SetAlpha(0);
}

void DrawRainbowStep::ShowColor(Action onComplete, float duration)
{
    // The flag is set before the fade starts, so help methods skip this stripe from the first
    // frame. A second call returns without running its onComplete.
    if (std::exchange(_isDrawn, true))
        return;
    // A highlight or its closing fade may still be driving this alpha, and it would pull against
    // the fade up to 1.
    KillTweens(_colorRenderer);
    Node* paint = _paint->GetNode();
    KillTweens(paint);
    Sequence show(_colorRenderer);
    show.Append(TweenFade(_paintOutLine, 0, duration))
        .Join(TweenScale(paint, 0, duration))
        .Join(TweenFade(_colorRenderer, 1, duration));
    if (onComplete)
        show.AppendCall(std::move(onComplete));
}

void DrawRainbowStep::HighlightColor()
{
    // A highlight holds the lock for 0.7 + 2 + 0.7 = 3.4 seconds, and calls made meanwhile are
    // dropped.
    if (std::exchange(_isHighlightLocked, true))
        return;
    Sequence highlight(_colorRenderer);
    highlight.Append(TweenFade(_colorRenderer, HighlightAlpha, HighlightFadeSeconds).SetEase(Ease::Linear))
        .AppendPause(HighlightHoldSeconds)
        .Append(TweenFade(_colorRenderer, 0, HighlightFadeSeconds).SetEase(Ease::Linear))
        .AppendCall([this] { _isHighlightLocked = false; });
}

void DrawRainbowStep::StopHighlight()
{
    KillTweens(_colorRenderer);
    // If a highlight was running, its lock stays held until this fade ends, so a new one cannot
    // start halfway through.
    TweenFade(_colorRenderer, 0, HighlightFadeSeconds).OnComplete([this] { _isHighlightLocked = false; });
}

void DrawRainbowStep::PulsePaint(float value, float duration, int vibrato)
{
    // The pulse and the shake share this lock, because both bend the same scale. The punch is
    // sized from the current scale: at scale 2, a value of 0.4 punches by 0.8.
    if (std::exchange(_isPaintScaleLocked, true))
        return;
    Node* paint = _paint->GetNode();
    PunchScale(paint, paint->LocalScale() * value, duration, {.Vibrato = vibrato, .Elasticity = 1}).OnComplete([this] {
        _isPaintScaleLocked = false;
    });
}

void DrawRainbowStep::ShakePaint(float value, float duration, int vibrato)
{
    if (std::exchange(_isPaintScaleLocked, true))
        return;
    ShakeScale(_paint->GetNode(), Vec3(value), duration, {.Vibrato = vibrato, .Randomness = 90, .FadeOut = true})
        .OnComplete([this] { _isPaintScaleLocked = false; });
}

void DrawRainbow::OnInitialize()
{
    InitializeSteps();
}

void DrawRainbow::InitializeSteps()
{
    // GameSteps keeps addresses of the vector's elements, so _drawRainbowSteps must not grow or
    // shrink after this.
    GameSteps.clear();
    for (DrawRainbowStep& step : _drawRainbowSteps) {
        GameSteps.push_back(&step);
        step.Initialize();
    }
}

void DrawRainbow::OnInitializeHelpers()
{
    NameHint("HighlightHelp", [this] { HighlightHelp(); });
}

void DrawRainbow::OnStartScenario()
{
    BaseInput.IsLock = true;
    ListenTo(&DrawRainbow::OnFingerDownHandler);
    InitializeStep();
}

void DrawRainbow::InitializeStep()
{
    BaseInput.IsLock = false;
    ResetHelpers();
    CurrentTaskSound = ClipOf(CurrentStep()->TaskSpeech());
    // The child may answer while the question is still being asked.
    PlayTaskSound(true);
}

void DrawRainbow::OnFingerDownHandler(const FingerHit& hit)
{
    if (BaseInput.IsLock || GameSteps.empty())
        return;
    const Vec2 point = hit.Point();
    DrawRainbowStep* touched = TouchedAmong(point, _drawRainbowSteps, &DrawRainbowStep::Paint);
    if (!touched)
        return MisTap();
    DrawRainbowStep* step = CurrentStep();
    // A wrong paint shakes only while its stripe is empty, since a used one has shrunk to nothing.
    // Both cases count as a mistake.
    if (touched != step) {
        if (!touched->IsDrawn())
            touched->ShakePaint(0.5f, 0.6f, 10);
        return MisTap();
    }
    // This step still counts as undrawn here, so the reset starts fading its stripe to 0.
    // ShowColor has to come afterwards, as it kills that fade and goes up to 1.
    ResetHelpers();
    BaseInput.IsLock = true;
    // No callback is passed, because the end of the spoken line moves the game on, not the end of
    // the fade.
    step->ShowColor({}, ShowColorSeconds);
    PlayShortParticlesAtPoint(point);
    PlayActionSound(ActionSound::RightAction);
    // The colour's line cuts the question short.
    Say(step->TaskCompleteSpeech(), [this] { ToNextStep(); });
}

void DrawRainbow::ToNextStep()
{
    // Praise and confetti, and the story goes on a little later.
    AdvanceSteps([this] { CelebrateAndEnd(ColouringPraiseSeconds); });
}

void DrawRainbow::ResetHelpers()
{
    HintedGame::ResetHelpers();
    StopHighlight();
}

void DrawRainbow::StopHighlight()
{
    for (DrawRainbowStep& step : _drawRainbowSteps) {
        // A filled stripe must be left out, or the fade to 0 would wipe its colour.
        if (!step.IsDrawn())
            step.StopHighlight();
    }
}

void DrawRainbow::HighlightHelp()
{
    for (DrawRainbowStep& step : _drawRainbowSteps) {
        if (!step.IsDrawn())
            step.HighlightColor();
    }
}

void DrawRainbow::PulseHelp()
{
    if (!GameSteps.empty())
        CurrentStep()->PulsePaint(0.4f, 0.5f, 4);
}

void DrawRainbow::FingerHelp()
{
    if (!GameSteps.empty())
        ShowFingerAtPoint(CurrentStep()->PaintFingerPosition());
}

REGISTER_TYPE(DrawRainbow);

} // namespace content::rainbow
