#pragma once

#include "engine/animator/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/collision/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "foundation/random_list.h"
#include "standalone_games/catalogue.h"
#include "toolkit/parallax/parallax.h"

#include <deque>
#include <map>

namespace standalone_games::sort_garbage {

using namespace engine;

ENUM(GarbageType, Boot, Sneaker, Shoe, Slipper, Can, Horseshoe, Iron, Stub, Pepper, BananaPeel, Tomato, Pot,
     PackagedGarbage);

/// Each is also the name of the X-ray's animator trigger.
ENUM(XRayState, Idle, RedIdle, RightGarbageReaction, WrongGarbageReaction);

/// One kind of rubbish, as it looks on the belt.
struct GarbageData {
    std::string Name;
    GarbageType Type = GarbageType::Boot;
    engine::Sprite* Sprite = nullptr;
    float ScaleCoefficient = 1;
    float ConveyorAnchorOffset = 0;

    RECORD_FIELDS(Name, Type, Required(Sprite), ScaleCoefficient, ConveyorAnchorOffset)
};

/// The catalogue of the kinds of rubbish; each kind once.
class GarbageDataStorage : public Catalogue<GarbageData, GarbageType, &GarbageData::Type> {
    const char* Things() const override { return "rubbish"; }
};

/// One level: the kind to let through, how many of it, and the kinds to throw off.
struct LevelSettings {
    int ItemsToCollect = 0;
    float TargetProbability = 0;
    const GarbageData* TargetGarbageData = nullptr;
    foundation::RandomList<const GarbageData*> WrongGarbageData;
};

/// A slot on a belt segment, which carries one piece of rubbish or none.
class Garbage : public Component {
public:
    /// Out of play: tapped away, judged, or beyond the check.
    bool IsChecked() const { return _isChecked; }
    GarbageType Type() const { return _type; }
    float MinBoundX() const;
    bool Interactive() const { return _collider->IsEnabled(); }
    /// The place of its slot on the belt, even while it is thrown off.
    Node* Anchor() const { return _conveyorAnchor; }

    void Initialize();
    void SetGarbageSettings(const GarbageData& data);
    void Hide(float duration);
    void SetCheckable(bool state);
    /// An empty slot again, back on its anchor.
    void Reset();
    void PackInBox(const GarbageData& box);

private:
    SpriteRenderer* _spriteRenderer = nullptr;
    HitBox2D* _collider = nullptr;
    Node* _conveyorAnchor = nullptr;
    int _defaultSortingOrder = 0;
    /// From the node to the picture's left edge, measured once a look is set: the belt asks every frame.
    float _minBoundOffset = 0;
    bool _isChecked = true;
    GarbageType _type = GarbageType::Boot;
};

/// The machine at the end of the belt: it shows the kind to let through and judges every piece that enters it.
class XRay : public Component {
public:
    float CheckPointX() const { return _checkPoint->Position().x; }

    void ResetTarget();
    void SetXRayTarget(const GarbageData& data, Action onComplete);
    /// True for a piece of the target kind.
    bool CheckGarbage(Garbage* garbage);
    void SetXRayState(XRayState state);
    void StartSmoke() { _smokeParticle->Play(); }
    void StopSmoke() { _smokeParticle->Stop(); }

    void CheckFields() const override;

private:
    AudioSource* _correctPressAudioSource = nullptr;
    AudioSource* _wrongPressAudioSource = nullptr;
    AudioSource* _madeBoxAudioSource = nullptr;
    Renderer* _fadeScreen = nullptr;
    int _checkGarbageToPack = 5;
    float _throwDelay = 0.5f;
    /// Degrees a frame, from and to.
    Vec2 _throwAwayRotation{-12, 12};
    SpriteRenderer* _targetRenderer = nullptr;
    Node* _garbageThrowAwayTarget = nullptr;
    Animator* _animator = nullptr;
    ParticleSystem* _smokeParticle = nullptr;
    Node* _checkPoint = nullptr;
    GarbageData _packagedGarbageData;

    GarbageType _targetType = GarbageType::Boot;
    int _checkedGarbageCount = 0;

    FIELDS(Component, Required(_correctPressAudioSource), Required(_wrongPressAudioSource),
           Required(_madeBoxAudioSource), Required(_fadeScreen), _checkGarbageToPack, _throwDelay, _throwAwayRotation,
           Required(_targetRenderer), Required(_garbageThrowAwayTarget), Required(_animator), Required(_smokeParticle),
           Required(_checkPoint), _packagedGarbageData)
};

/// The belt: segments of slots on a parallax layer, refilled whenever one wraps around to the left.
class GarbageConveyor : public toolkit::Parallax {
public:
    Event<bool> OnTrashChecked;

    sort_garbage::XRay* XRay() const { return _xRay; }

    void PrepareConveyor();
    void MoveParallax(Vec3 speed) override;
    void SetGarbageSettings(const LevelSettings& levelSettings);
    void ShowXRayTarget(Action onComplete);
    void EnableTrashChecking(bool enableState, XRayState stateToSet);
    /// The foreign piece in play nearest to the X-ray, or none.
    Garbage* GetHelpedGarbage() const;
    const std::vector<Garbage*>& AllGarbage() const { return _allAvailableGarbage; }

private:
    void UpdateGarbageSkin(Garbage* garbage);
    void FillConveyorByGarbage(toolkit::ParallaxLayerPart* part);
    const GarbageData* Draw();

    sort_garbage::XRay* _xRay = nullptr;
    toolkit::ParallaxLayer* _garbageConveyorLayer = nullptr;
    int _maxSimilarGarbage = 2;

    std::map<toolkit::ParallaxLayerPart*, std::vector<Garbage*>> _garbageOnConveyor;
    LevelSettings _levelSettings;
    std::deque<GarbageType> _spawnHistory;
    bool _isGarbageCheckingEnabled = false;
    std::vector<Garbage*> _allAvailableGarbage;

    FIELDS(toolkit::Parallax, Required(_xRay), Required(_garbageConveyorLayer), _maxSimilarGarbage)
};

} // namespace standalone_games::sort_garbage
