/*
 * Runs a dragging game: a press picks up an ant, each move carries it, and the release seats it on
 * a stick or sends it back. The handlers share `_movingAnt`, which is null while no ant is held,
 * so moves and releases without an ant change no positions. A shown child of a stick is a free
 * place. Hiding the last one starts the closing walk, whose end finishes the game.
 */
#include "content/insects/ant/stick_game.h"

#include "engine/core/random.h"

namespace content::ant {

void ThirdGameController::OnStart()
{
    Subscribe();
    _afkCallback->ResetTimer();
}

void ThirdGameController::Subscribe()
{
    HearFinger(true, this, &ThirdGameController::Click, &ThirdGameController::ClickUp, &ThirdGameController::Touch,
               &ThirdGameController::AfkCallback);
}

void ThirdGameController::Unsubscribe()
{
    HearFinger(false, this, &ThirdGameController::Click, &ThirdGameController::ClickUp, &ThirdGameController::Touch,
               &ThirdGameController::AfkCallback);
}

// Once unsubscribed, the game would miss a release made during the pause, and the ant would stay
// held with its collider off. So it is put back here.
void ThirdGameController::Pause()
{
    Unsubscribe();
    PutBack();
}

void ThirdGameController::EndScenario()
{
    Unsubscribe();
    Complete();
    for (SkeletonRenderer* ant : _context.AllAnts)
        PlayAnimation(ant, AnimationAnt::Idle, false);
}

void ThirdGameController::Click()
{
    ResetAfk();
    _movingAnt = ColliderAt(PointerInWorld(), "Ant");
    if (!_movingAnt)
        return;
    // Off, so that the release finds the stick beneath the ant.
    _movingAnt->SetEnabled(false);
    Node* ant = _movingAnt->GetNode();
    _startMovePos = ant->Position();
    // Keeps the grip, so that the ant does not jump to the finger. An ant at (2, -3) gripped at
    // (2.5, -2) gives (0.5, 1); with the finger at (4, 1) it then stands at (3.5, 0).
    _moveOffset = PointerInWorld() - Vec2(_startMovePos);
}

void ThirdGameController::Touch()
{
    if (!_movingAnt)
        return;
    ResetAfk();
    _movingAnt->GetNode()->SetPosition(Vec3(PointerInWorld() - _moveOffset, 0));
}

void ThirdGameController::ClickUp()
{
    ResetAfk();
    if (!_movingAnt)
        return;
    if (Collider* stick = ColliderAt(PointerInWorld(), "Stick"))
        return SetAntToStick(stick);
    // Beside the sticks, or on a full one.
    ++_inCorrectClickCount;
    PutBack();
    // Three misses pass in silence; the fourth brings the phrase and starts the count again. An
    // ant seated in between does not clear the count.
    if (_inCorrectClickCount > 3) {
        _inCorrectClickCount = 0;
        _momAudio->PlayInCorrect();
    }
}

void ThirdGameController::PutBack()
{
    if (!_movingAnt)
        return;
    _movingAnt->GetNode()->SetPosition(_startMovePos);
    _movingAnt->SetEnabled(true);
    _movingAnt = nullptr;
}

void ThirdGameController::SetAntToStick(Collider* stick)
{
    Node* ant = _movingAnt->GetNode();
    // The first free child takes the ant, wherever on the stick it was let go. Hiding that child
    // is what marks the place as taken.
    for (Node* place : stick->GetNode()->Children()) {
        if (!place->IsActive())
            continue;
        ant->SetPosition(place->Position());
        place->SetActive(false);
        ant->SetLocalScale(place->LocalScale());
        // Its collider stays off: a placed ant is not taken again.
        _movingAnt = nullptr;
        break;
    }
    if (StickIsActive(stick->GetNode())) {
        _momAudio->PlayGameSound(EnumMomAudioType::AntMoveObjects, Random::Range(0, 2), {});
        return;
    }
    stick->SetEnabled(false);
    _momAudio->PlayCorrect();
    if (std::ranges::none_of(_context.AllSticks, StickIsActive))
        FinalAnimation();
}

bool ThirdGameController::StickIsActive(const Node* stick)
{
    return std::ranges::any_of(stick->Children(), [](const Node* place) { return place->IsActive(); });
}

void ThirdGameController::FinalAnimation()
{
    const Vec3 first = _context.AllSticks.at(0)->Position();
    for (SkeletonRenderer* ant : _context.AllAnts) {
        ant->GetNode()->SetLocalScale(Vec3(-1, 1, 1));
        PlayAnimation(ant, AnimationAnt::Walk, true);
        TweenMove(ant->GetNode(), first + Vec3(15, -5, 0), 4);
    }
    for (Node* stick : _context.AllSticksObj) {
        const Tween move = TweenMove(stick, first + Vec3(15, -4, 0), 4);
        // All the moves last 4 seconds, so the last picture alone reports the end and the game
        // finishes once.
        if (stick == _context.AllSticksObj.back())
            move.OnComplete([this] { EndScenario(); });
    }
    if (_context.AllSticksObj.empty())
        EndScenario();
}

void ThirdGameController::AfkCallback()
{
    const float time = _afkCallback->AfkTimer();
    // The timer is not reset on this rung, so that it can run on to 15.
    if (IsAtRung(time, 8)) {
        _momAudio->PlayGameSound(EnumMomAudioType::AntMoveObjects, -1, {});
    } else if (IsAtRung(time, 15)) {
        Node* finger = _context.HelpFinger->GetNode();
        if (!finger->IsActive()) {
            for (SkeletonRenderer* ant : _context.AllAnts) {
                // The last match in the list wins, and an ant at or above zero is passed over.
                if (ant->GetNode()->Position().y < 0)
                    finger->SetPosition(Vec2(ant->GetNode()->Position()));
            }
            finger->SetActive(true);
            _context.HelpFinger->TapAnimationWithDelayWhenActive(1);
        }
        _afkCallback->ResetTimer();
    }
}

void ThirdGameController::ResetAfk()
{
    if (Node* finger = _context.HelpFinger->GetNode(); finger->IsActive())
        finger->SetActive(false);
    _afkCallback->ResetTimer();
}

} // namespace content::ant
