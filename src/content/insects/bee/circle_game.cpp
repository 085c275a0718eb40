/*
 * Runs a tracing game in which the bee is dragged round a ring of dots that is cloned once, at
 * construction. A click on the bee picks her up, each touch callback moves her and tests the
 * finger against the dot that is due, and the release puts her back. `_lastIndex` carries the
 * progress between these callbacks: it is -1 until a first dot is met, then the index of the dot
 * due next. The idle callback reads the same index to know where to point.
 */
#include "content/insects/bee/circle_game.h"

#include "content/insects/bee/audio_names.h"
#include <numbers>

namespace content::bee {

ThirdGameController::ThirdGameController(ThirdGameContext context, IMomAudio<EnumMomAudioType>* momAudio,
                                         IClickAction* clickAction, IAfkCallback* afkCallback,
                                         IWaitCallback* waitCallback)
    : BeeGame(std::move(context), momAudio, clickAction, afkCallback, waitCallback)
{
    CreateMainCircle();
}

void ThirdGameController::CreateMainCircle()
{
    const Vec3 centre = _context.CentralPoint->Position();
    _allCircles.assign(Count, nullptr);
    for (int i = 0; i < Count; ++i) {
        Node* dot = Clone(_context.CirclePrefab);
        dot->SetParent(_context.CentralPoint);
        dot->SetActive(true);
        const Vec3 point = GetCirclePoint(_currentAngle);
        dot->SetPosition(point);
        // The direction from the dot to the centre; the added 90 lays the dot along the ring. Dot
        // 0 stands right of the centre, so its direction is 180 and it is turned to 270.
        const float along = std::atan2(centre.y - point.y, centre.x - point.x) * 180 / std::numbers::pi_v<float>;
        dot->SetAngle(along + 90);
        // A negative step runs clockwise: with 40 dots it is 9 degrees, which puts dot 1 at -9 and
        // dot 10 at -90, the foot of the ring.
        _currentAngle += -360.0f / Count;
        _allCircles[i] = dot;
    }
}

Vec3 ThirdGameController::GetCirclePoint(float degrees) const
{
    const Vec3 centre = _context.CentralPoint->Position();
    const double radians = degrees * std::numbers::pi / 180;
    return {centre.x + static_cast<float>(Distance * std::cos(radians)),
            centre.y + static_cast<float>(Distance * std::sin(radians)), centre.z};
}

void ThirdGameController::OnStart()
{
    _afkCallback->ResetTimer();
    Subscribe();
    _context.HelpFinger->GetNode()->SetActive(true);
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

void ThirdGameController::Click()
{
    ResetAfk();
    const Vec2 pointer = PointerInWorld();
    const Hit hit = Collision::Cast2D(pointer, {});
    Node* bee = _context.MainBee->GetNode();
    if (hit && hit.GetNode() == bee) {
        _choosedBee = bee;
        _defaultPos = bee->Position();
        // Kept so that the bee does not jump to the finger: taken 0.3 right of her position, she
        // stays 0.3 left of the finger for the whole drag.
        _moveOffset = Vec3(pointer.x - _defaultPos.x, pointer.y - _defaultPos.y, 0);
        PlayAnimation(_context.MainBee, AnimationBee::Tap_Fly, false,
                      [this] { PlayAnimation(_context.MainBee, AnimationBee::Idle_Fly, true); });
    } else if (hit && hit.GetNode() == _context.SecondBeeReaction->GetNode()) {
        _context.SecondBeeReaction->PlayReaction();
    } else if (!hit) {
        // Only a touch that meets no collider counts as a miss, and taking the bee does not clear
        // the count, so the four misses need not come in a row.
        ++_inCorrectClickCount;
    }
    if (_inCorrectClickCount >= 4) {
        _inCorrectClickCount = 0;
        PlayActionSound(scenario::ActionSound::WrongAction, true);
    }
}

void ThirdGameController::Touch()
{
    if (!_choosedBee)
        return;
    _afkCallback->ResetTimer();
    const Vec2 pointer = PointerInWorld();
    _choosedBee->SetPosition(Vec3(pointer.x - _moveOffset.x, pointer.y - _moveOffset.y, 0));
    if (_lastIndex == -1)
        return ChooseFirstPoint(pointer);
    // Once a first dot is met, only the due dot is tested, so none can be skipped and one callback
    // takes one dot at most. The finger is measured, not the bee.
    if (glm::distance(pointer, Vec2(_allCircles[_lastIndex]->Position())) <= Tolerance)
        ChooseCirclePart(_lastIndex);
}

void ThirdGameController::ChooseFirstPoint(Vec2 pointer)
{
    int nearest = -1;
    float best = 0;
    for (int i = 0; i < Count; ++i) {
        const float distance = glm::distance(pointer, Vec2(_allCircles[i]->Position()));
        // The first pass takes dot 0 whatever its distance, so `best` holds a real distance after
        // it.
        if (nearest == -1 || distance < best) {
            nearest = i;
            best = distance;
        }
    }
    if (best <= Tolerance) {
        // Must be set before the call, which compares the next index with it. With a start still
        // at 0, beginning at dot 39 would wrap the next index to 0 and end the game on its first
        // dot.
        _startIndex = nearest;
        ChooseCirclePart(nearest);
    }
}

void ThirdGameController::ChooseCirclePart(int index)
{
    Node* dot = _allCircles[index];
    dot->SetActive(false);
    _lastIndex = index + 1 == Count ? 0 : index + 1;
    Node* burst = Clone(_context.Particles, _context.CentralPoint);
    burst->SetPosition(dot->Position());
    burst->SetActive(true);
    if (auto* particles = burst->Attached<ParticleSystem>())
        particles->Play();
    // Holds once the whole ring is taken: from a start at 7, dot 6 comes last and makes 7 due
    // again.
    if (_lastIndex == _startIndex) {
        _momAudio->PlayCorrect();
        EndScenario();
    }
}

void ThirdGameController::ClickUp()
{
    if (!_choosedBee)
        return;
    // Only the bee goes back, with the z that the drag had set to 0; `_lastIndex` stays, so the
    // next drag goes on from the due dot.
    _choosedBee->SetPosition(_defaultPos);
    _choosedBee = nullptr;
}

void ThirdGameController::AfkCallback()
{
    const float time = _afkCallback->AfkTimer();
    if (IsAtRung(time, 4)) {
        Node* bee = _context.MainBee->GetNode();
        const Vec3 scale = bee->LocalScale();
        Sequence(bee)
            .Append(TweenScale(bee, scale * 1.5f, 0.3f).SetEase(Ease::Linear))
            .Append(TweenScale(bee, scale, 0.5f));
    } else if (IsAtRung(time, 9)) {
        // Before a first dot is met any dot would do, and dot 0 stands for them.
        const Vec2 dot = Vec2(_allCircles[_lastIndex == -1 ? 0 : _lastIndex]->Position());
        minigame::Finger* finger = _context.HelpFinger;
        finger->InitInPoint(dot).OnComplete([finger] { finger->LoopTapAnimation(); });
    } else if (IsAtRung(time, 10)) {
        Say(AudioNames::BEE_MOM_22_1);
        _afkCallback->ResetTimer();
    }
}

void ThirdGameController::ResetAfk()
{
    _context.HelpFinger->Hide();
    _afkCallback->ResetTimer();
    if (AudioSource* voice = VoiceSourceIfAny())
        voice->Stop();
}

} // namespace content::bee
