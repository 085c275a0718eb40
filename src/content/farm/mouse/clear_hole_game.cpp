/*
 * Runs the grass game: help is registered in steps that grow stronger, and a tap on the grass
 * pulls it aside and ends play. The closing waits for the praise to finish before the grass fades
 * and GameOver is called. _mouseTalk holds the pending return to idle, so whatever gives the mouse
 * a new animation kills it first.
 */
#include "content/farm/mouse/clear_hole_game.h"

namespace content::mouse {
namespace {

constexpr float OpeningFingerSeconds = 3;
constexpr float PullSeconds = 0.2f;
constexpr float PullGrowth = 0.2f;
constexpr float GrassFadeSeconds = 0.3f;

} // namespace

REGISTER_TYPE(GrassObject);
REGISTER_TYPE(ClearHoleGame);

ClearHoleGame::Grass::Grass(SpriteRenderer* renderer)
    : _spriteRenderer(renderer),
      _shiningItemAnimation(renderer->GetNode()->EnsureComponent<toolkit::ShiningItemAnimation>()),
      _outlineAnimation(renderer->GetNode()->EnsureComponent<toolkit::OutlineAnimation>())
{
}

void ClearHoleGame::Grass::FadeOut() const
{
    TweenFade(_spriteRenderer, 0, GrassFadeSeconds);
}

void ClearHoleGame::OnInitializeHelpers()
{
    // Two mistaps bring a refusal, five the task again, ten the finger; a reset hides the finger.
    MisTapHelpInvoker.ActionRegistration(2, [this] { WrongTap(); });
    MisTapHelpInvoker.ActionRegistration(5, [this] { Restart(); });
    MisTapHelpInvoker.ActionRegistration(10, [this] { FingerHelp(); });
    MisTapHelpInvoker.OnReset.Add(this, [this] { HideFinger(); });

    TimeHelpInvoker.ActionRegistration(4, [this] { Restart(); });
    TimeHelpInvoker.ActionRegistration(10, [this] { _grass->Blink(); });
    TimeHelpInvoker.ActionRegistration(25, [this] { _grass->Highlight(); });
    TimeHelpInvoker.ActionRegistration(35, [this] { FingerHelp(); });
    TimeHelpInvoker.OnReset.Add(this, [this] { HideFinger(); });

    BaseInput.OnFingerDown.Add(this, &ClearHoleGame::OnFingerDown);
}

void ClearHoleGame::OnStartScenario()
{
    FingerHelp();
    Delay(this, OpeningFingerSeconds, [this] { HideFinger(); });
}

void ClearHoleGame::OnFingerDown(const FingerHit& hit)
{
    TimeHelpInvoker.Reset();
    auto* grass = hit.Get<GrassObject>();
    // Both are tested because grass may be found without a 3D hit.
    if (!hit.Hit3D && !grass)
        return MisTapHelpInvoker.MisTap();

    MisTapHelpInvoker.Reset();
    if (grass)
        PullAside(*grass);
    else
        PlayTapReaction(hit.Hit3D);
}

void ClearHoleGame::PullAside(GrassObject& grass)
{
    Node* node = grass.GetNode();
    grass.OnClick(this);
    // Added, not multiplied: 1 grows to 1.2, and 0.5 to 0.7.
    TweenScale(node, node->LocalScale() + PullGrowth, PullSeconds);
    PlayActionSound(ActionSound::RightAction);
    PlayShortParticlesAtPoint(node->Position());
    TweenMove(node, _grassTargetPoints.front(), PullSeconds);

    EndPlay();
    const Action close = [this] {
        _grass->FadeOut();
        GameOver();
    };
    // PlayPraise returns how long the praise lasts, and that becomes the delay.
    Delay(this, PlayPraise(), close).Unscaled();
}

void ClearHoleGame::Restart()
{
    // Otherwise an earlier call's delay could return the mouse to idle in the middle of the new
    // line.
    _mouseTalk.Kill();
    LoopAnimation(Data.MouseAnimation, AnimationMouse::Idle_talk);
    const Action fallSilent = [this] { LoopAnimation(Data.MouseAnimation, AnimationMouse::Idle); };
    _mouseTalk = Delay(this, Say(AudioNames::MOUSE_22), fallSilent).Unscaled();
}

void ClearHoleGame::WrongTap()
{
    WrongAction();
    PlayTryAgain();
}

void ClearHoleGame::WrongAction()
{
    // A return to idle still pending would cut the refusal short.
    _mouseTalk.Kill();
    ShakeHeads();
    PlayAnimationOnce(Data.MouseAnimation, AnimationMouse::Idle_say_no, AnimationMouse::Idle);
}

} // namespace content::mouse
