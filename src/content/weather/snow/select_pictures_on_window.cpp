/*
 * Asks for the pictures one by one through the queue in GameSteps. A right tap marks the picture
 * and takes it off the queue, and after a pause the next one is asked for; a wrong tap shakes the
 * picture touched. Queue entries point into _selectionSteps, so that vector must not be resized
 * while the game runs.
 */
#include "content/weather/snow/select_pictures_on_window.h"

#include "engine/tween/tweens.h"

namespace content::snow {

void PictureSelectionStep::Select() const
{
    constexpr float seconds = 0.5f;
    TweenFade(_picture, 0.9f, seconds);
    TweenFade(_pictureOutline, 1, seconds);
}

void PictureSelectionStep::Pulse(float value, float duration, int vibrato)
{
    // Pulse and Shake share this flag because both change the node's scale: a pulse begun midway
    // would measure itself from a scale already altered.
    if (std::exchange(_isScaleLocked, true))
        return;
    Node* node = _picture->GetNode();
    PunchScale(node, node->LocalScale() * value, duration, {.Vibrato = vibrato, .Elasticity = 1}).OnComplete([this] {
        _isScaleLocked = false;
    });
}

void PictureSelectionStep::Shake(float value, float duration)
{
    if (std::exchange(_isScaleLocked, true))
        return;
    ShakeScale(_picture->GetNode(), Vec3(value), duration, {.Vibrato = 10, .Randomness = 90, .FadeOut = true})
        .OnComplete([this] { _isScaleLocked = false; });
}

void SelectPicturesOnWindow::OnInitializeHelpers()
{
    NameHint("PulsePicture", [this] {
        if (!GameSteps.empty())
            PulsePicture(CurrentStep());
    });
}

void SelectPicturesOnWindow::OnStartScenario()
{
    AllowInput(false);
    TapGame::OnStartScenario();
    _pause = Delay(this, 1, [this] { BeginNextStep(); });
}

void SelectPicturesOnWindow::InitializeSteps()
{
    // The first picture is there to be told apart: it is never asked for.
    GameSteps.clear();
    for (size_t i = 1; i < _selectionSteps.size(); ++i)
        GameSteps.push_back(&_selectionSteps[i]);
}

void SelectPicturesOnWindow::OnTap(const FingerHit& hit)
{
    const Vec2 point = hit.Point();
    PictureSelectionStep* touched = TouchedAmong(point, _selectionSteps, &PictureSelectionStep::Picture);
    if (!touched)
        return MisTap();
    if (touched == CurrentStep())
        return RightReaction(touched);
    touched->Shake(1, 0.3f);
    MisTap();
}

void SelectPicturesOnWindow::RightReaction(PictureSelectionStep* step)
{
    BeginAnswer();
    ResetHelpers();
    PlayActionSound(ActionSound::RightAction, true);
    PlayShortParticlesAtPoint(step->Position());
    step->Select();
    ToNextStep();
}

void SelectPicturesOnWindow::ToNextStep()
{
    GameSteps.pop_front();
    if (GameSteps.empty())
        return AfterTheLastStep();
    float pause = SecondsBetweenQuestions;
    // The count goes up only when a question remains, so with six questions the praise comes after
    // the third, and the sixth pick goes straight to the ending. A praise pause is the returned
    // length plus one second.
    if (++_selectedAnimalsCount % PicksPerPraise == 0)
        pause = PlayPraise() + SecondsAfterPraise;
    _pause = Delay(this, pause, [this] { InitializeStep(); });
}

void SelectPicturesOnWindow::PulseHelp(PictureSelectionStep* const& step)
{
    _tumoReaction->PlayReaction();
    PulsePicture(step);
}

REGISTER_TYPE(SelectPicturesOnWindow);

} // namespace content::snow
