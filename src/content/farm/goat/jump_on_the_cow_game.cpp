/*
 * Lets the player send the kids onto the cow in turn by tapping it. OnFrame reads the touches and
 * starts ProcessJump, which locks input, plays the hop, the line and the hop home, and ends in
 * OnJumpCompleted, where the turn passes on and input opens again. Idle time and missed taps both
 * lead to the same spoken and pointed hint.
 */
#include "content/farm/goat/jump_on_the_cow_game.h"

#include "content/cast/goat.h"
#include "content/farm/goat/goatling_jump.h"
#include "engine/input/input.h"
#include "scenario/steps/awaited_step.h"

namespace content::goat {
namespace {

constexpr int MisTapsBeforeHelp = 5;
constexpr float IdleSecondsBeforeHelp = 5;
constexpr float JumpSeconds = 1;
/// The kid grows while it flies to the cow, and shrinks on the way home.
constexpr float GrowDelay = 0.2f;
constexpr float GrowSeconds = 0.55f;

} // namespace

REGISTER_TYPE(JumpOnTheCowGame);

void JumpOnTheCowGame::OnInitialize()
{
    MisTapHelpInvoker.ActionRegistration(MisTapsBeforeHelp, [this] { ObjectFingerHelp(); });
    TimeHelpInvoker.ActionRegistration(IdleSecondsBeforeHelp, [this] { ObjectFingerHelp(); });
}

void JumpOnTheCowGame::OnStartScenario()
{
    _isLockInput = false;
    _currentGoatlingId = 0;
    TimeHelpInvoker.Reset();
    MisTapHelpInvoker.Reset();
}

void JumpOnTheCowGame::OnFrame()
{
    if (!ReadTouches())
        return;
    // The idle hint may come during a long jump too.
    TimeHelpInvoker.Update();
    if (_isLockInput || !BaseInput.WasPressed())
        return;

    // A press restarts the idle wait even when it misses.
    TimeHelpInvoker.Reset();
    const Hit& hit = BaseInput.LastHit().Hit3D;
    if (!hit)
        return MisTapHelpInvoker.MisTap();
    if (hit.GetNode() == _cow) {
        PlayActionSound(ActionSound::RightAction, true);
        PlayShortParticlesAtPoint(hit.Point);
        HideFinger();
        StartRoutine(ProcessJump());
        MisTapHelpInvoker.Reset();
        return;
    }
    // Whatever is hit besides the cow counts as a miss, including an animal that reacts below.
    MisTapHelpInvoker.MisTap();
    auto* reaction = hit.Attached<scenario::AnimatedObjectClick>();
    if (!reaction)
        return;
    const SkeletonRenderer* animal = reaction->SkeletonComponent();
    if (animal == Data.Goat || std::ranges::find(Data.Goatlings, animal) != Data.Goatlings.end())
        reaction->OnClick(this, _click);
}

Routine JumpOnTheCowGame::ProcessJump()
{
    // Presses are ignored until OnJumpCompleted, so _currentGoatlingId stays the same through the
    // waits below.
    _isLockInput = true;
    SkeletonRenderer* kid = Data.Goatlings.at(_currentGoatlingId);
    const auto jump = [kid](Vec3 to) { return GoatlingJump(kid, to, JumpSeconds); };

    // Not awaited: it ends at 0.2 + 0.55 = 0.75 seconds, just as the hop touches down.
    TweenScale(kid, DefaultGoatlingScale, GrowSeconds).SetDelay(GrowDelay);
    IGameScenario* up = jump(Data.PointToJump->Position());
    co_await Perform(up);
    LoopAnimation(kid, AnimationGoatling::Talk);
    co_await Saying(AudioNames::GOATLING_27);
    TweenScale(kid, FarGoatlingScale, GrowSeconds).SetDelay(GrowDelay);
    // Kids and points are matched by index, so both lists need the same order.
    IGameScenario* home = jump(Data.GoatlingPoints.at(_currentGoatlingId)->Position());
    co_await Perform(home);
    LoopAnimation(kid, AnimationGoatling::Idle);
    kid->SetSkeletonScale({-1, 1});
    OnJumpCompleted();
}

void JumpOnTheCowGame::OnJumpCompleted()
{
    // Wraps round, so two kids go 0, 1, 0 and so on.
    _currentGoatlingId = (_currentGoatlingId + 1) % Data.Goatlings.size();
    _isLockInput = false;
    TimeHelpInvoker.Reset();
    // Counts the jumps of all kids together; starting from 3, the third one ends the game.
    if (--_jumpsCount == 0)
        GameOver();
}

void JumpOnTheCowGame::ObjectFingerHelp()
{
    Say(AudioNames::MOTHER_28);
    ShowFingerAtPoint(_helpFingerPosition->Position(), true);
}

void JumpOnTheCowGame::GameOver()
{
    HideFinger();
    MiniGame::GameOver();
}

} // namespace content::goat
