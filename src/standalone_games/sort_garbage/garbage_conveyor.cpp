/*
 * Fills a moving belt with pieces of garbage and judges each one as its left edge reaches the
 * x-ray's check point. PrepareConveyor collects the slots, SetGarbageSettings dresses them for a
 * level, ShowXRayTarget gives the x-ray the type it compares with, and EnableTrashChecking starts
 * the judging, which MoveParallax then does on every move. Pieces are reused: when a part of the
 * belt is switched, its slots are reset and drawn anew. A piece's checked flag and its collider
 * change together, which keeps it from being judged twice.
 */
#include "standalone_games/sort_garbage/garbage_conveyor.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace standalone_games::sort_garbage {
namespace {

constexpr float JumpPower = 2.5f;
constexpr float JumpSeconds = 1.5f;
constexpr float TargetShownScale = 4;
constexpr float TargetFadeAlpha = 0.5f;

} // namespace

REGISTER_TYPE(GarbageDataStorage);
REGISTER_TYPE(Garbage);
REGISTER_TYPE(XRay);
REGISTER_TYPE(GarbageConveyor);

float Garbage::MinBoundX() const
{
    // The offset is measured once, when the picture is set: a left edge at 2.2 on a piece at 3
    // gives -0.8, so at 5 the edge is taken to be at 4.2.
    return GetNode()->Position().x + _minBoundOffset;
}

void Garbage::Initialize()
{
    _conveyorAnchor = GetNode()->Parent();
    _spriteRenderer = Attached<SpriteRenderer>();
    _collider = Attached<HitBox2D>();
    _defaultSortingOrder = _spriteRenderer->SortingOrder();
}

void Garbage::SetGarbageSettings(const GarbageData& data)
{
    _type = data.Type;
    // The collider is sized at scale 1, because the node's scale applies to it as well; measured
    // at 0.5, it would end up shrunk twice. The offset of the left edge comes last, since it
    // depends on the final scale and place.
    GetNode()->SetLocalScale(Vec3(1));
    _spriteRenderer->SetSprite(data.Sprite);
    _collider->SetSize(_spriteRenderer->Bounds().Size());
    _collider->SetOffset({0, 0});
    GetNode()->SetLocalScale(Vec3(data.ScaleCoefficient));
    GetNode()->SetLocalPosition(Vec3(data.ConveyorAnchorOffset));
    _minBoundOffset = _spriteRenderer->Bounds().Min.x - GetNode()->Position().x;
}

void Garbage::SetCheckable(bool state)
{
    _isChecked = !state;
    _collider->SetEnabled(state);
}

void Garbage::Hide(float duration)
{
    SetCheckable(false);
    if (duration > 0)
        TweenScale(this, 0.0f, duration);
    else
        GetNode()->SetLocalScale(Vec3(0));
}

void Garbage::Reset()
{
    // The piece may still be flying from CheckGarbage, which also took it off its anchor. The jump
    // has to stop and the parent has to be back before the local pose means anything.
    KillTweens(GetNode());
    KillTweens(this);
    GetNode()->SetParent(_conveyorAnchor);
    GetNode()->SetLocalPosition(Vec3(0));
    GetNode()->SetLocalRotation(Quat(1, 0, 0, 0));
    _spriteRenderer->SetSortingOrder(_defaultSortingOrder);
    _spriteRenderer->SetSprite(nullptr);
    _minBoundOffset = 0;
}

void Garbage::PackInBox(const GarbageData& box)
{
    SetCheckable(false);
    // This replaces the type too, so from here on the piece counts as the box's type.
    SetGarbageSettings(box);
}

void XRay::CheckFields() const
{
    if (_checkGarbageToPack < 1)
        throw std::runtime_error("A box takes at least one piece");
}

void XRay::ResetTarget()
{
    _targetRenderer->GetNode()->SetLocalScale(Vec3(0));
    _targetRenderer->GetNode()->SetPosition(Vec3(0));
    _smokeParticle->Stop();
    _smokeParticle->Clear();
}

void XRay::SetXRayTarget(const GarbageData& data, Action onComplete)
{
    _targetType = data.Type;
    Node* target = _targetRenderer->GetNode();
    _targetRenderer->SetSprite(data.Sprite);
    target->SetPosition(Vec3(0, 0, target->Position().z));
    // Takes three seconds: one to darken the screen and grow the picture to 4, one to hold it, and
    // one to shrink it into place while the screen clears. The callback comes after that.
    Sequence(this)
        .Append(TweenFade(_fadeScreen, TargetFadeAlpha, 1))
        .Join(TweenScale(target, TargetShownScale, 1))
        .AppendPause(1)
        .Append(TweenLocalMove(target, Vec2(0), 1))
        .Join(TweenScale(target, data.ScaleCoefficient, 1))
        .Join(TweenFade(_fadeScreen, 0, 1))
        .OnComplete([this, onComplete = std::move(onComplete)] {
            SetXRayState(XRayState::Idle);
            if (onComplete)
                onComplete();
        });
}

bool XRay::CheckGarbage(Garbage* garbage)
{
    if (garbage->Type() == _targetType) {
        StopSmoke();
        SetXRayState(XRayState::RightGarbageReaction);
        // With 3 pieces to a box, the first and second vanish and the third turns into the box and
        // restarts the count. A wrong piece leaves the count as it is.
        if (++_checkedGarbageCount < _checkGarbageToPack) {
            _correctPressAudioSource->Play();
            garbage->Hide(0);
        } else {
            _checkedGarbageCount = 0;
            garbage->PackInBox(_packagedGarbageData);
            _madeBoxAudioSource->Play();
        }
        return true;
    }
    garbage->SetCheckable(false);
    const float spin = Random::Range(_throwAwayRotation.x, _throwAwayRotation.y);
    _wrongPressAudioSource->Play();
    SetXRayState(XRayState::WrongGarbageReaction);
    Node* piece = garbage->GetNode();
    // Off its anchor, the piece no longer moves with the belt during the delay and the jump.
    piece->SetParent(nullptr);
    TweenJump(piece, _garbageThrowAwayTarget->Position(), JumpSeconds, {.Power = JumpPower, .Count = 1})
        .SetDelay(_throwDelay)
        .OnUpdate([piece, spin] { piece->Rotate(spin); })
        .OnComplete([garbage] { garbage->Hide(0); });
    return false;
}

void XRay::SetXRayState(XRayState state)
{
    // The trigger is named after the enum value, so renaming a value means renaming the animator's
    // trigger.
    _animator->SetTrigger(Name(NameOf(state)));
}

void GarbageConveyor::PrepareConveyor()
{
    _allAvailableGarbage.clear();
    _spawnHistory.clear();
    _garbageOnConveyor.clear();
    for (toolkit::ParallaxLayerPart* part : _garbageConveyorLayer->Parts()) {
        part->Initialize();
        std::vector<Garbage*>& slots = _garbageOnConveyor[part];
        for (Garbage* garbage : part->GetNode()->FindAllBelow<Garbage>(Inactive::Include)) {
            garbage->Initialize();
            garbage->SetCheckable(false);
            slots.push_back(garbage);
            _allAvailableGarbage.push_back(garbage);
        }
    }
    _garbageConveyorLayer->OnPartSwitched.Add(this, &GarbageConveyor::FillConveyorByGarbage);
}

void GarbageConveyor::MoveParallax(Vec3 speed)
{
    Parallax::MoveParallax(speed);
    if (!_isGarbageCheckingEnabled)
        return;
    const float checkX = _xRay->CheckPointX();
    for (toolkit::ParallaxLayerPart* part : _garbageConveyorLayer->Parts()) {
        // The belt runs to the right, so a part that lies wholly beyond the check point has
        // nothing left to judge.
        if (part->LeftEdge() > checkX)
            continue;
        for (Garbage* garbage : _garbageOnConveyor[part]) {
            if (!garbage->IsChecked() && garbage->MinBoundX() >= checkX)
                OnTrashChecked.Raise(_xRay->CheckGarbage(garbage));
        }
    }
}

void GarbageConveyor::SetGarbageSettings(const LevelSettings& levelSettings)
{
    _xRay->SetXRayState(XRayState::Idle);
    _xRay->ResetTarget();
    _levelSettings = levelSettings;
    Garbage* nearest = nullptr;
    const auto& parts = _garbageConveyorLayer->Parts();
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        const std::vector<Garbage*>& slots = _garbageOnConveyor[*part];
        for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot) {
            Garbage* garbage = *slot;
            // The anchor is tested and not the piece, which may have been thrown off the belt.
            // Slots to the right of 0 start the level empty.
            if (garbage->Anchor()->Position().x > 0) {
                garbage->Reset();
                garbage->SetCheckable(false);
                continue;
            }
            UpdateGarbageSkin(garbage);
            if (!nearest || garbage->GetNode()->Position().x > nearest->GetNode()->Position().x)
                nearest = garbage;
        }
    }
    // Whatever was drawn for it, the filled piece furthest to the right becomes a wrong one, so
    // the first to reach the x-ray is wrong.
    if (nearest) {
        nearest->SetGarbageSettings(*_levelSettings.WrongGarbageData.Get());
        nearest->SetCheckable(true);
    }
}

const GarbageData* GarbageConveyor::Draw()
{
    // When the last `_maxSimilarGarbage` draws are all of one type, chance is skipped and the
    // other kind is taken: with a limit of 3, three targets in a row force a wrong piece.
    const bool full = std::ssize(_spawnHistory) >= _maxSimilarGarbage;
    if (full && std::ranges::all_of(_spawnHistory, [&](GarbageType type) { return type == _spawnHistory.front(); })) {
        if (_spawnHistory.front() == _levelSettings.TargetGarbageData->Type)
            return _levelSettings.WrongGarbageData.Get();
        return _levelSettings.TargetGarbageData;
    }
    if (Random::Value() < _levelSettings.TargetProbability)
        return _levelSettings.TargetGarbageData;
    return _levelSettings.WrongGarbageData.Get();
}

void GarbageConveyor::UpdateGarbageSkin(Garbage* garbage)
{
    garbage->Reset();
    const GarbageData* chosen = Draw();
    // Drops the oldest entry first, so the history holds no more than `_maxSimilarGarbage` types.
    if (std::ssize(_spawnHistory) >= _maxSimilarGarbage)
        _spawnHistory.pop_front();
    _spawnHistory.push_back(chosen->Type);
    garbage->SetGarbageSettings(*chosen);
    garbage->SetCheckable(_isGarbageCheckingEnabled);
}

void GarbageConveyor::FillConveyorByGarbage(toolkit::ParallaxLayerPart* part)
{
    // Until SetGarbageSettings has supplied a level there is nothing to draw from, and a switched
    // part is left as it is.
    if (!_levelSettings.TargetGarbageData)
        return;
    // The history restarts from the first slots of the leftmost part, so the draws for this part
    // take pieces already on the belt into account.
    _spawnHistory.clear();
    const std::vector<Garbage*>& leftmost = _garbageOnConveyor[_garbageConveyorLayer->LeftestLayerPart()];
    for (int i = 0; i < std::min<int>(_maxSimilarGarbage, std::ssize(leftmost)); ++i)
        _spawnHistory.push_back(leftmost[i]->Type());
    const std::vector<Garbage*>& slots = _garbageOnConveyor[part];
    for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot)
        UpdateGarbageSkin(*slot);
}

void GarbageConveyor::ShowXRayTarget(Action onComplete)
{
    _xRay->SetXRayTarget(*_levelSettings.TargetGarbageData, std::move(onComplete));
}

void GarbageConveyor::EnableTrashChecking(bool enableState, XRayState stateToSet)
{
    _isGarbageCheckingEnabled = enableState;
    _xRay->SetXRayState(stateToSet);
    for (Garbage* garbage : _allAvailableGarbage)
        garbage->SetCheckable(garbage->MinBoundX() < 0 && enableState);
}

// Picks the wrong piece that will reach the check point next: unchecked, still to the left of it,
// and the furthest right of those. Returns null when there is none, and needs the level's settings
// to be in place.
Garbage* GarbageConveyor::GetHelpedGarbage() const
{
    Garbage* helped = nullptr;
    const float checkX = _xRay->CheckPointX();
    for (Garbage* garbage : _allAvailableGarbage) {
        const float x = garbage->GetNode()->Position().x;
        if (garbage->IsChecked() || garbage->Type() == _levelSettings.TargetGarbageData->Type || x >= checkX)
            continue;
        if (!helped || x > helped->GetNode()->Position().x)
            helped = garbage;
    }
    return helped;
}

} // namespace standalone_games::sort_garbage
