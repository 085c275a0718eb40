/*
 * Runs a game in which coins are thrown one at a time with a slingshot pull. InitializeStep drops
 * the front coin of GameSteps into the hand, the finger handlers feed the pull, OnFrame bends the
 * hand after it, and Aim judges the arc anew. Letting go leads to SuccessThrowing or
 * FailedThrowing, and both pass through ToNextStep to the next coin. BaseInput.IsLock,
 * _isCoinReady and _isCoinFlying keep these phases apart.
 */
#include "content/holidays/christmas/throw_coin_to_sock.h"

#include "engine/core/random.h"

namespace content::christmas {

REGISTER_TYPE(ThrowingHand);
REGISTER_TYPE(ThrowCoinToSock);

using enum AudioNames;

void ThrowCoinToSock::OnInitialize()
{
    // The queue has to be filled before the loop can hide its coins. InitializeStep shows each one
    // again when its turn comes.
    InitializeSteps();
    for (ThrownCoin* coin : GameSteps)
        coin->Transform()->SetActive(false);
}

void ThrowCoinToSock::OnStartScenario()
{
    const Camera* camera = CommonData->Camera;
    // The coin starts 2 units above the view, straight over its place in the hand: with the camera
    // at y 0 and a view 10 high, at y 7.
    _startCoinPosition = {_defaultCoinGamePoint->Position().x,
                          camera->GetNode()->Position().y + camera->ViewSize().y / 2 + 2, 0};
    ListenTo(&ThrowCoinToSock::OnFingerDownHandler, &ThrowCoinToSock::OnDragHandler,
             &ThrowCoinToSock::OnFingerUpHandler);
    BaseInput.IsLock = true;
    CurrentTaskSound = ClipOf(MOM_10);
    StartRoutine([](ThrowCoinToSock* game) -> Routine {
        co_await Seconds(1);
        game->InitializeStep();
        game->UpdateProgressBar(false);
        game->_progressBar.Enable(true);
        game->_progressBar.Appear();
        // Input opens before the lines are spoken, so a coin can be thrown during them. Until
        // _isIntroPlayed is set at the end, MisTap passes nothing on.
        game->BaseInput.IsLock = false;
        co_await game->Saying(MOM_09);
        game->_lineHelper->Show(game->_startLineHelperPoint->Position(), game->_endLineHelperPoint->Position(),
                                GuideLineSeconds, [game] { game->FingerHelp(); });
        co_await game->Saying(MOM_10);
        game->_isIntroPlayed = true;
    }(this));
}

Tween ThrowCoinToSock::Spin(Node* coin, float minDegrees, float maxDegrees, float seconds)
{
    // A turn for each frame, at the logic's fixed rate.
    const float spin = Random::Range(minDegrees, maxDegrees);
    // The tween from 0 to 1 is only a clock: each update ignores its value and adds the same turn.
    // The whole turn therefore depends on the number of updates, so 40 updates at 6 degrees make
    // 240.
    return TweenValue(
        coin, [] { return 0.0f; }, [coin, spin](float) { coin->SetAngle(coin->Angle() + spin); }, 1.0f, seconds);
}

void ThrowCoinToSock::InitializeStep()
{
    ThrownCoin* coin = CurrentStep();
    // Cleared before the fall begins, so that a press during it starts no pull.
    _isCoinReady = false;
    coin->SetIsReceiveMasks(false);
    Node* node = coin->Transform();
    node->SetPosition(_startCoinPosition);
    node->SetAngle(0);
    node->SetActive(true);
    Spin(node, 5, 8, _coinsFallingDuration);
    TweenMove(node, _defaultCoinGamePoint->Position(), _coinsFallingDuration)
        .SetEase(Ease::InQuad)
        .OnComplete([this, coin] {
            // The world pose is kept so that the coin does not jump as it changes parent. From
            // here on it moves with the hand.
            coin->Transform()->SetParent(_hand->ThrownObjectPoint(), Keep::WorldPose);
            _hand->CatchCoin();
            _isCoinReady = true;
            // This reads the coin's position, so it comes after the coin has landed and joined the
            // hand.
            SetThrowZone();
            // During the intro the routine in OnStartScenario opens the input itself, and a
            // landing coin leaves the lock alone.
            if (_isIntroPlayed)
                UnlockIfFree();
        });
}

void ThrowCoinToSock::ToNextStep()
{
    ResetHelpers();
    // Must be cleared before UnlockIfFree below, which keeps the input shut while a coin flies.
    _isCoinFlying = false;
    if (!GameSteps.empty())
        GameSteps.pop_front();
    // After the last coin the input stays locked, and the throw that called this goes on to end
    // the game.
    if (GameSteps.empty())
        return;
    InitializeStep();
    UnlockIfFree();
}

void ThrowCoinToSock::UnlockIfFree()
{
    if (!HasEnded() && !_isCoinFlying)
        BaseInput.IsLock = false;
}

void ThrowCoinToSock::SetThrowZone()
{
    // Needs a current coin, so GameSteps must not be empty. It is set again at each Aim because
    // the coin moves with the bending hand.
    _pull.SetZone(Vec2(_startTargetArea->Position()), Vec2(_endTargetArea->Position()),
                  Vec2(CurrentStep()->Transform()->Position()));
}

void ThrowCoinToSock::OnFrame()
{
    SteppedMiniGame::OnFrame();
    if (!_pull.IsPulling() || BaseInput.IsLock)
        return;
    const float target = _pull.BendFor(_hand->InclineBoundX(), PullSide);
    const float incline = _hand->Incline();
    const float step = _rotationSpeed * Time::Delta();
    // The bend moves towards its target by one step at most: at 4 a second and a frame of 0.02
    // seconds the step is 0.08, so from 0.5 towards 0.9 it reaches 0.58. The clamp also keeps it
    // from overshooting.
    const float next = incline + std::clamp(target - incline, -step, step);
    if (next == incline)
        return;
    _hand->SetIncline(next);
    // The arc follows the hand as it bends, also while the finger rests.
    Aim();
}

void ThrowCoinToSock::OnFingerDownHandler(const FingerHit& hit)
{
    if (BaseInput.IsLock || _pull.IsPulling() || GameSteps.empty())
        return;
    // Tested before _isCoinReady, so the sock shakes under a tap even while a coin is still
    // falling.
    if (hit.Hit2D.GetNode() == _sock) {
        PunchSock(true);
        return MisTap();
    }
    TimeHelpInvoker.Reset();
    // A coin that still falls cannot be caught: it is thrown from the hand, once.
    if (!_isCoinReady)
        return;
    if (!_pull.Press(hit.Point(), Vec2(CurrentStep()->Transform()->Position()), _hand->GetNode()))
        MisTap();
}

void ThrowCoinToSock::OnDragHandler(const FingerHit& hit)
{
    TimeHelpInvoker.Reset();
    if (!_pull.IsPulling())
        return;
    _pull.Drag(hit.Point());
    Aim();
}

void ThrowCoinToSock::Aim()
{
    // The hand may have carried the coin since the last call, so the zone is renewed before the
    // pull is judged.
    SetThrowZone();
    _pull.Follow(
        _hand->Incline(), PullSide, Vec2(_hand->ThrownObjectPoint()->Position()),
        [this] {
            ResetPalm();
            MisTap();
        },
        [this] { DrawTrajectory(); });
}

void ThrowCoinToSock::DrawTrajectory()
{
    // Where the arc crosses the line through the sock's opening: it must come down onto the opening, and not have
    // risen up through it before.
    const toolkit::SlingshotFlight& flight = _pull.Flight();
    const std::optional<float> final = flight.FinalTime();
    const std::optional<float> early = flight.EarlyTime();
    bool isGood = false;
    if (final && early) {
        // The two ends of the opening may stand in either order, hence min and max. Both are
        // measured from the launch point, as finalX and earlyX are.
        const float start = std::min(_startTargetArea->Position().x, _endTargetArea->Position().x) - flight.Launch().x;
        const float end = std::max(_startTargetArea->Position().x, _endTargetArea->Position().x) - flight.Launch().x;
        // Sideways speed is constant, so time multiplied by it gives the distance. A speed of 10
        // at 60 degrees makes 5 a second: a final time of 1.4 gives 7, inside an opening from 6 to
        // 8, and an early time of 0.4 gives 2, outside it, so the throw is good.
        const float across = flight.Speed() * std::cos(flight.Angle());
        const float finalX = *final * across;
        const float earlyX = *early * across;
        isGood = finalX >= start && finalX <= end && (earlyX < start || earlyX > end);
    }
    _pull.Draw(isGood ? *final : _defaultTrajectoryTime, isGood);
}

void ThrowCoinToSock::OnFingerUpHandler(const FingerHit&)
{
    if (BaseInput.IsLock || !_pull.IsPulling())
        return;
    TimeHelpInvoker.Reset();
    // A pull that cannot throw leaves _isCoinReady set, so the same coin can be pulled again once
    // the hand has come back.
    if (!_pull.CanThrow(_hand->Incline())) {
        ResetThrowing();
        ResetPalm();
        return MisTap();
    }
    ResetHelpers();
    BaseInput.IsLock = true;
    _isCoinReady = false;
    // While this is set UnlockIfFree does nothing, so the input stays shut until ToNextStep clears
    // it.
    _isCoinFlying = true;
    _hand->Release();
    // The last coin goes in whatever the aim was.
    if (GameSteps.size() == 1 || _pull.IsGood())
        SuccessThrowing();
    else
        FailedThrowing();
    // Stopped only now, because the pull is still read above: IsGood for the choice, Arc for the
    // path of a miss.
    ResetThrowing();
}

void ThrowCoinToSock::ResetThrowing()
{
    _pull.Stop();
}

void ThrowCoinToSock::SuccessThrowing()
{
    ThrownCoin* coin = CurrentStep();
    Node* node = coin->Transform();
    coin->SetIsReceiveMasks(true);
    node->SetParent(_coinsContainer, Keep::WorldPose);
    Spin(node, 20, 25, _successfulThrowingDuration);
    TweenJump(node, _target->Position(), _successfulThrowingDuration, {.Power = _successfulThrowingPower})
        .OnComplete([this, node] {
            // This takes the coin off the queue, so the lines after it use the captured node:
            // CurrentStep would no longer give this coin.
            ToNextStep();
            PunchSock(false);
            node->SetActive(false);
            PlayShortParticlesAtPoint(node->Position());
            PlayActionSound(ActionSound::RightAction);
            ++_thrownCoinsCount;
            if (!GameSteps.empty())
                return UpdateProgressBar(true);
            // The last coin in the sock: confetti and the praise end the game.
            Win({.Seconds = EndAfter});
            UpdateProgressBar(true, [this] { _progressBar.Hide(); });
        });
}

void ThrowCoinToSock::FailedThrowing()
{
    std::vector<Vec3> path;
    float length = 0;
    const std::vector<Vec2>& points = _pull.Arc();
    // Adds up the straight pieces of the arc: points (0, 0), (3, 4) and (3, 10) give 5 + 6 = 11,
    // which at a speed of 8 takes 1.375 seconds.
    for (size_t i = 0; i < points.size(); ++i) {
        path.emplace_back(points[i], 0);
        if (i > 0)
            length += glm::distance(points[i - 1], points[i]);
    }
    Node* node = CurrentStep()->Transform();
    node->SetParent(_coinsContainer, Keep::WorldPose);
    const float seconds = _throwingSpeed > 0 ? length / _throwingSpeed : 0;
    Spin(node, 20, 25, seconds);
    Sequence(this)
        .Join(TweenRotate(node, 0.0f, seconds).SetEase(Ease::OutSine))
        .Join(TweenPath(node, path, seconds, PathShape::CatmullRom))
        .OnComplete([this] {
            ++_thrownCoinsCount;
            UpdateProgressBar(true);
            PlayTryAgain();
            ToNextStep();
            // A last coin that misses ends the game without praise.
            if (GameSteps.empty())
                Win({.Confetti = false, .Praise = false, .Seconds = EndAfter});
        });
}

void ThrowCoinToSock::PunchSock(bool isTapped)
{
    // A call during a running punch is dropped along with its sound, so the swings do not pile up.
    if (_isSockRotationLocked)
        return;
    _isSockRotationLocked = true;
    (isTapped ? _tapOnSockSoundSource : _successfulThrowSoundSource)->Play();
    PunchRotation(_sock, Vec3(0, 0, _sockCollisionRotation), 1, {.Vibrato = 5, .Elasticity = 1}).OnComplete([this] {
        _isSockRotationLocked = false;
    });
}

void ThrowCoinToSock::ResetPalm()
{
    BaseInput.IsLock = true;
    _hand->ResetHand([this] { UnlockIfFree(); });
}

void ThrowCoinToSock::MisTap()
{
    if (_isIntroPlayed)
        SteppedMiniGame::MisTap();
}

void ThrowCoinToSock::UpdateProgressBar(bool useTween, Action onComplete)
{
    // Divides by Steps, since GameSteps shrinks as coins are thrown: 2 coins of 5 give 0.4. The
    // casts keep it from being an integer division.
    const float share = Steps.empty() ? 0 : static_cast<float>(_thrownCoinsCount) / static_cast<float>(Steps.size());
    _progressBar.UpdateView(share, useTween, std::move(onComplete), Ease::Linear);
}

void ThrowCoinToSock::PulseHelp()
{
    BaseInput.IsLock = true;
    Node* hand = _hand->GetNode();
    PunchScale(hand, Vec3(0.2f, 0.2f, 0.2f), 0.4f, {.Vibrato = 4, .Elasticity = 1}).OnComplete([this] {
        UnlockIfFree();
    });
}

void ThrowCoinToSock::FingerHelp()
{
    Finger* finger = HintFinger();
    if (!finger || GameSteps.empty())
        return;
    // The minus turns the launch direction round, as the finger pulls back from the flight: a
    // direction of (0.6, 0.8) with a reach of 3 gives a drag of (-1.8, -2.4).
    finger->ShowDrag(Vec2(_hand->ThrownObjectPoint()->Position()), -FingerReach * _pull.Flight().Direction());
}

void ThrowCoinToSock::ResetHelpers()
{
    _lineHelper->Hide(false, HidingLineSeconds);
    TimeHelpInvoker.Reset();
    HideFinger();
    MisTapHelpInvoker.Reset();
}

void ThrowCoinToSock::Win(const Ending& ending)
{
    BaseInput.IsLock = true;
    ResetThrowing();
    StopListening();
    End(ending);
}

} // namespace content::christmas
