/*
 * Sends up one coloured bubble per interval and bursts it when touched. StarGame opens the gate
 * that OnFrame checks, and Spawn takes a bubble from the pool, dresses it and hands it to Fly,
 * which moves it in two tweens. A flight ends with ReturnToPool, called either when the second
 * tween completes or from OnPointerDown, which first raises OnDestroyed so that a burst appears
 * where the bubble was.
 */
#include "menu/blow_bubbles_end_game.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace menu {

REGISTER_TYPE(BlownBubble);
REGISTER_TYPE(BlowBubblesEndGame);

void BlownBubble::SetColor(const menu::BubbleColor& colorToSet)
{
    _backImage->SetColor(colorToSet.BackColor);
    _mainImage->SetColor(colorToSet.FrontColor);
    for (UiImage* flare : _flares)
        flare->SetColor(colorToSet.FrontColor);
}

void BlownBubble::ResetPoolItem()
{
    IsBlown = false;
    // A popped bubble is still in flight. A tween left running would go on moving the node and
    // would call ReturnToPool again on completion.
    KillTweens(GetNode());
    GetNode()->SetLocalPosition(Vec3(0));
}

void BlownBubble::OnPointerDown(const PointerEvent&)
{
    // Set before the event, because the handler ignores a bubble that is not blown. The return to
    // the pool comes last, because the handler still reads the position.
    IsBlown = true;
    OnDestroyed.Raise(this);
    ReturnToPool();
}

void BlowBubblesEndGame::SpawnArea::Initialize()
{
    const Vec2 first = _minSpawnAnchor->Position();
    const Vec2 second = _maxSpawnAnchor->Position();
    const Vec2 size = second - first;
    // With anchors at (0, 0) and (200, 100) the corner is (100, 150), so the targets span (100,
    // 150) to (300, 250).
    const Vec2 corner = Vec2(first.x, second.y) + size / 2.0f;
    _spawnRect = Rect{corner, corner}.Including(corner + size);
}

Vec3 BlowBubblesEndGame::SpawnArea::GetSpawnPosition() const
{
    return _spawnPoint->Position() + Vec3(Random::Value() > 0 ? _spawnOffset : -_spawnOffset, 0, 0);
}

Vec3 BlowBubblesEndGame::SpawnArea::GetMovingTarget() const
{
    return Vec3(Random::PointIn(_spawnRect), 0);
}

void BlowBubblesEndGame::CheckFields() const
{
    // Fly divides by both speeds to get its durations.
    if (_startBubblesSpeed <= 0 || _idleBubblesSpeed <= 0)
        throw std::invalid_argument("Bubbles need a startBubblesSpeed and an idleBubblesSpeed above 0");
}

void BlowBubblesEndGame::OnCreate()
{
    constexpr int PoolCapacity = 5;
    _bubblesFactory = Make<foundation::PoolFactory>(_bubblePrefab->GetNode(), PoolCapacity, _poolContainer);
    _blowParticlesFactory = Make<foundation::PoolFactory>(_bubbleParticle->GetNode(), PoolCapacity, _poolContainer);
    for (SpawnArea& area : _spawnAreas) {
        area.Initialize();
        // The list keeps addresses of the vector's elements, so _spawnAreas must not be resized
        // after this.
        _randomizedSpawnPoints.Add(&area);
    }
}

void BlowBubblesEndGame::StarGame()
{
    _isSpawnAllowed = true;
    SetEnabled(true);
}

void BlowBubblesEndGame::OnFrame()
{
    if (!_isSpawnAllowed || Time::PreciseUnscaledNow() < _nextSpawnTime)
        return;
    // Counted from now, not from the missed time, so a long frame is followed by one bubble and
    // not by a burst of them.
    _nextSpawnTime = Time::PreciseUnscaledNow() + _spawnDelta;
    Spawn();
}

void BlowBubblesEndGame::Spawn()
{
    auto* bubble = dynamic_cast<BlownBubble*>(_bubblesFactory->GetFreeObject());
    // One that floated away unpopped still has the handler of its last flight.
    bubble->OnDestroyed.RemoveAll(this);
    bubble->OnDestroyed.Add(this, &BlowBubblesEndGame::OnBubbleDestroyedHandler);

    const SpawnArea* area = _randomizedSpawnPoints.Get();
    bubble->SetColor(foundation::Feature::Some(_colors));
    bubble->GetNode()->SetLocalScale(Random::Range(_minBubbleSize, 1.0f));
    bubble->GetNode()->SetPosition(area->GetSpawnPosition());
    Fly(bubble, area->GetMovingTarget());
}

void BlowBubblesEndGame::Fly(BlownBubble* bubble, Vec3 target) const
{
    Node* node = bubble->GetNode();
    const float top = _bubblesDestroyPoint->Position().y;
    // Timed from the target's height, where the first tween ends: from 200 up to 1000 at 100
    // pixels a second takes 8 seconds.
    const float riseSeconds = std::abs(top - target.y) / _idleBubblesSpeed;
    TweenMove(node, target, glm::distance(node->Position(), target) / _startBubblesSpeed).Unscaled().OnComplete([=] {
        TweenMoveY(node, top, riseSeconds).SetEase(Ease::Linear).Unscaled().OnComplete([bubble] {
            bubble->ReturnToPool();
        });
    });
}

void BlowBubblesEndGame::OnBubbleDestroyedHandler(BlownBubble* destroyedBubble)
{
    if (!destroyedBubble->IsBlown)
        return;
    auto* burst = dynamic_cast<toolkit::PoolableParticle*>(_blowParticlesFactory->GetFreeObject());
    burst->GetNode()->SetPosition(destroyedBubble->GetNode()->Position());
    burst->Play(true);
}

} // namespace menu
