#pragma once

#include "content/cast/helicopter.h"
#include "content/transport/helicopter/audio_names.h"
#include "foundation/random_list.h"
#include "foundation/scene/pool_controller.h"
#include "minigame/hinted_game.h"
#include "toolkit/parallax/parallax.h"

namespace content::helicopter::sort_helicopter_packages {

using namespace minigame;

ENUM(ColorEnum, Pink, Purple, Green, White);
ENUM(PooledItem, Package, DestroyParticle);

/// A colour that a parcel can be painted, and the helicopter colour that it matches.
struct PackageColor {
    ColorEnum CompareColor = ColorEnum::Pink;
    Color RendererColor;

    RECORD_FIELDS(Required(CompareColor), Required(RendererColor))
    bool operator==(const PackageColor&) const = default;
};

/// A parcel on the belt, drawn from a pool.
class PackageBox : public Component, public foundation::IPoolable {
public:
    static constexpr float FallingSpeed = 5;
    static constexpr float MinFallRotation = 2;
    static constexpr float MaxFallRotation = 5;
    static constexpr float MaxFallDistance = 12;
    /// The shortest fall, for a parcel let go at or below where parcels fall to.
    static constexpr float MinFallDistance = 0.5f;

    ColorEnum CompareColor = ColorEnum::Pink;

    void InitializeItem() override;
    void ResetPoolItem() override;
    void SetPackageColor(const PackageColor& color);
    void StartDrag() const;
    void Pulse(float value, float seconds);
    /// Falls down to that height, turning, and goes back to its pool.
    void Fall(float targetHeight);
    /// Degrees a frame of a fall from that height above its end.
    static float FallRotationStep(float drop);

private:
    Collider2D* _collider = nullptr;
    SpriteRenderer* _renderer = nullptr;
    int _defaultSortingOrder = 0;
    Vec3 _defaultLocalScale{1};
    Node* _defaultParent = nullptr;
    bool _isPulseHelpBlocked = false;
};

/// A group of the pool: the copies of one template.
class PoolTask : public foundation::IPoolTask {
public:
    Name ItemKey() const override { return NameOf(_itemType); }
    const Node* ItemPrefab() const override { return _template; }
    int DefaultPoolCapacity() const override { return _defaultPoolCapacity; }

private:
    int _defaultPoolCapacity = 0;
    PooledItem _itemType = PooledItem::Package;
    Node* _template = nullptr;

    RECORD_FIELDS(_defaultPoolCapacity, Required(_itemType), Required(_template))
};

/// A place on the belt that carries a parcel along.
class TransformAnchor {
public:
    bool IsEmployed = false;
    Node* AnchoredObject = nullptr;

    Node* Transform() const { return _transform; }
    void SetAnchoredObject(Node* object, Vec3 offset);
    void Update() const;
    void Reset();

private:
    Node* _transform = nullptr;
    Vec3 _objectOffset{0};

    RECORD_FIELDS(Required(_transform), _objectOffset)
};

/// A helicopter above the belt that catches the parcels of its colour, and has its colour named after every so many.
class Helicopter {
public:
    static constexpr int CatchToSpeakColor = 5;

    Event<AudioNames> OnPlayColorName;

    ColorEnum GetColorEnum() const { return _colorEnum; }
    Node* Transform() const { return _animator->GetNode(); }
    SkeletonRenderer* Animator() const { return _animator; }
    /// Whether a parcel let go there is caught: in its catch zone, a collider beside it that takes no touch.
    bool Holds(Vec2 point) const { return _catchZone->WorldShape().Contains(point); }
    Vec2 CatchMiddle() const { return _catchZone->Bounds().Center(); }
    void CatchPackage();
    void TapReaction() const;
    int CatchesToSpeakColor() const { return _catchesToSpeakColor; }

private:
    Collider2D* _collider = nullptr;
    SkeletonRenderer* _animator = nullptr;
    ColorEnum _colorEnum = ColorEnum::Pink;
    AudioNames _colorSpeechName = AudioNames::MOM_23;
    Collider* _catchZone = nullptr;
    /// The catches from one naming of its colour to the next.
    int _catchesToSpeakColor = CatchToSpeakColor;
    int _cachedPackagesCount = 0;

    RECORD_FIELDS(Required(_collider), Required(_animator), Required(_colorEnum), Required(_colorSpeechName),
                  Required(_catchZone), _catchesToSpeakColor)
};

struct SortHelicopterPackagesGameData {
    SkeletonRenderer* Tumo = nullptr;
};

/// Parcels of colours ride the belt under helicopters of the same colours. The child picks each off the belt and
/// puts it on its helicopter; the belt goes faster as the child gets on, and at the end Tumo rides in on it.
class SortHelicopterPackages : public MiniGame<SortHelicopterPackagesGameData, HintedGame> {
public:
    void CheckFields() const override;

private:
    void OnInitialize() override;
    void OnStartScenario() override;
    void OnFrame() override;

    void PulseHelp() override;
    void FingerHelp() override;

    void FillAnchorsByPackages(int count);
    void RefillConveyorPart(toolkit::ParallaxLayerPart* part);
    std::vector<PackageBox*> GetHelpedPackages() const;
    void PlayColorName(AudioNames name);
    void PlaySoundHelper();
    Routine Begin();
    /// After the last package Tumo rides the belt into view, and the mother says her line under the confetti.
    void Win();
    Routine RideOff(Action over);
    void CheckReachedHelicopter(Helicopter& helicopter, PackageBox* package);
    void MoveConveyor() const;
    void UpdateAnchors() const;
    Vec2 Clamped(Vec2 point) const;

    void OnDown(const FingerHit& hit);
    void OnDrag(const FingerHit& hit);
    void OnUp(const FingerHit& hit);

    int _targetSortCount = 10;
    int _sortToIncreaseSpeed = 3;
    std::vector<PoolTask> _poolTasks;
    foundation::PoolController* _pool = nullptr;
    std::vector<PackageColor> _availablePackagesColors;
    std::vector<Helicopter> _helicopters;
    float _minConveyorSpeed = 1;
    float _maxConveyorSpeed = 2.5f;
    float _conveyorSpeedIncreaseDelta = 0.3f;
    toolkit::Parallax* _conveyor = nullptr;
    toolkit::ParallaxLayer* _packagesLayer = nullptr;
    std::vector<TransformAnchor> _conveyorAnchors;
    float _fingerSpeed = 60;

    bool _allowSpawnPackages = false;
    bool _allowConveyorMovement = false;
    foundation::RandomList<PackageColor> _randomizedPackagesColors;
    std::vector<ColorEnum> _sortColors;
    float _currentConveyorSpeed = 0;
    float _leftCameraBound = 0;
    float _rightCameraBound = 0;
    float _packageFallTargetHeight = 0;
    PackageBox* _draggedPackage = nullptr;
    Vec2 _previousDragPosition{0};
    foundation::RandomList<AudioNames> _soundHelperNames;

    FIELDS(MiniGame, Required(_targetSortCount), Required(_sortToIncreaseSpeed), Required(_poolTasks), Required(_pool),
           Required(_availablePackagesColors), Required(_helicopters), _minConveyorSpeed, _maxConveyorSpeed,
           _conveyorSpeedIncreaseDelta, Required(_conveyor), Required(_packagesLayer), Required(_conveyorAnchors),
           _fingerSpeed)
};

} // namespace content::helicopter::sort_helicopter_packages
