#pragma once

#include "content/cast/helicopter.h"
#include "content/transport/helicopter/audio_names.h"
#include "minigame/hinted_game.h"
#include "scenario/companion/slot_setters.h"

namespace content::helicopter {

using namespace minigame;

ENUM(DetailType, Rotor, TailRotor);
ENUM(HelicopterColor, Blue, Red, Orange);

/// A place on a broken helicopter where a detail of one kind goes. The skeleton's slots of the part show as a ghost
/// while the helicopter waits for it, and whole once it is in.
class BrokenSlot {
public:
    static constexpr float WaitingAlpha = 0.5f;
    static constexpr float FadeSeconds = 0.7f;

    DetailType GetDetailType() const { return _detailType; }
    Node* Transform() const { return _transform; }
    bool IsRepaired() const { return _isRepaired; }

    void PrepareToRepair();
    void Repair();
    void Hide() const;
    void PunchScale(float value, float seconds);

private:
    DetailType _detailType = DetailType::Rotor;
    Node* _transform = nullptr;
    scenario::SlotVisibility* _slotVisibility = nullptr;
    bool _isScaleLocked = false;
    bool _isRepaired = false;

    RECORD_FIELDS(Required(_detailType), Required(_transform), Required(_slotVisibility))
};

/// A helicopter of one colour that waits for its rotors.
class BrokenHelicopter : public Component {
public:
    HelicopterColor Color() const { return _color; }
    bool AreAllDetailsRepaired() const { return _areAllDetailsRepaired; }
    SkeletonRenderer* Animator() const { return _animator; }

    void SetSkeletonScale(float x) const { _animator->SetSkeletonScaleX(x); }
    BrokenSlot* GetBrokenSlotByType(DetailType type);
    /// The first that still waits for its detail.
    BrokenSlot* GetBrokenSlot();
    void StartEngine() const;
    void HideBrokenDetails() const;
    void PrepareToRepair();
    void RepairSlot(DetailType type);
    Routine FlyAway(Vec2 to, float speed, Action onArrived) const;

    void CheckFields() const override;

private:
    void OnCreate() override { _animator = GetNode()->Attached<SkeletonRenderer>(); }

    HelicopterColor _color = HelicopterColor::Red;
    std::vector<BrokenSlot> _brokenSlots;
    SkeletonRenderer* _animator = nullptr;
    bool _areAllDetailsRepaired = false;

    FIELDS(Component, Required(_color), Required(_brokenSlots))
};

/// A spare rotor on the panel, which the child drags onto a helicopter of its colour.
class HelicopterDetail : public Component {
public:
    static constexpr float MovingSpeed = 20;

    DetailType GetDetailType() const { return _detailType; }
    HelicopterColor DetailColor() const { return _detailColor; }
    bool IsInteractive() const;
    /// Where a touch takes it (`TouchPointOf`).
    Vec2 TouchPoint() const { return TouchPointOf(*_collider); }
    /// Where it hangs on the board: where it stands, or where it goes back to once it is let go.
    Vec2 RestPosition() const { return GetNode()->Parent()->Position(); }

    /// Drawn over the others, by 10 more each time until it is reset.
    void Select();
    void Show(bool useTween, float seconds);
    void Hide(bool useTween, float seconds);
    void SetInteractive(bool interactive);
    /// Hangs it on an anchor, where it stands.
    void SetAttachment(Node* anchor);
    /// Back on its anchor at once.
    void ResetDetail();
    /// Slides back onto its anchor, untouchable on the way.
    void MoveToStartPosition();
    /// False, and `onComplete` dropped, while a punch or a shake of its scale runs.
    bool ShakeScale(float seconds, float strength, Action onComplete);
    void PunchScale(float value, float seconds);

private:
    void OnCreate() override;

    DetailType _detailType = DetailType::Rotor;
    HelicopterColor _detailColor = HelicopterColor::Red;
    Collider2D* _collider = nullptr;
    SpriteRenderer* _renderer = nullptr;
    int _defaultSortingOrder = 0;
    bool _isScaleLocked = false;

    FIELDS(Component, Required(_detailType), Required(_detailColor))
};

/// The rotors of one kind on the panel, each on one of the group's anchors.
class ObjectsPanelGroup {
public:
    DetailType GetDetailType() const { return _detailType; }
    HelicopterDetail* GetDetailByColor(HelicopterColor color) const;
    void Reset() const;
    /// The details change places.
    void Shuffle();
    void Show(bool useTween, float seconds) const;
    void Hide(bool useTween) const;
    void CheckFields() const;

private:
    DetailType _detailType = DetailType::Rotor;
    std::vector<Node*> _anchors;
    std::vector<HelicopterDetail*> _details;

    RECORD_FIELDS(Required(_detailType), Required(_anchors), Required(_details))
};

class ObjectsPanel {
public:
    ObjectsPanelGroup* GetDetailsGroup(DetailType type);
    void Reset() const;
    void Shuffle();
    void Show(bool useTween, float seconds) const;
    void Hide(bool useTween) const;

private:
    std::vector<ObjectsPanelGroup> _panelGroups;

    RECORD_FIELDS(Required(_panelGroups))
};

struct RepairHelicopterGameData {
    SkeletonRenderer* Tumo = nullptr;
    /// The engine of a mended helicopter.
    AudioSource* HelicopterSound = nullptr;
};

/// One broken helicopter, and the line that is said when it is mended.
struct RepairHelicopterGameStep {
    AudioNames CompleteTaskSpeech = AudioNames::MOM_11;
    BrokenHelicopter* Helicopter = nullptr;

    RECORD_FIELDS(Required(CompleteTaskSpeech), Required(Helicopter))
};

/// Broken helicopters wait in a row. The child drags a big rotor and a little one of the helicopter's colour onto it,
/// its engine starts and it flies off, and the next one comes up. After the last Tumo walks up to it.
class RepairHelicopter : public SteppedMiniGame<RepairHelicopterGameData, RepairHelicopterGameStep*, HintedGame> {
public:
    static constexpr float CenterScale = 0.9f;
    static constexpr float WaitingScale = 0.73f;

private:
    void OnInitialize() override;
    void OnStartScenario() override;
    void InitializeSteps() override;
    void InitializeStep() override;
    void ToNextStep() override;

    void PulseHelp() override;
    void FingerHelp() override;

    Routine Begin();
    Routine Tutorial();
    void PrepareHelicopters() const;
    Routine PrepareNextHelicopter();
    void UpdateTaskSound();
    void OnDown(const FingerHit& hit);
    void OnDrag(const FingerHit& hit);
    void OnUp(const FingerHit& hit);
    void CheckInstalledDetail();
    Routine FlyOff(RepairHelicopterGameStep* step);
    /// After the last helicopter: the praise, Tumo walks up to it, and confetti under its line.
    void Win();
    Routine Finish(Action over);
    /// The slot that the hints show, and the detail for it; either may be null.
    std::pair<BrokenSlot*, HelicopterDetail*> HelpTarget();

    ObjectsPanel _detailsPanel;
    float _minValidDistToRepair = 1;
    Node* _centerPoint = nullptr;
    Node* _nextHelicopterPoint = nullptr;
    Node* _pooledHelicoptersPoint = nullptr;
    float _helicopterFlyAwaySpeed = 6.5f;
    float _tumoWalkingSpeed = 2;
    float _tumoDistanceToHelicopter = 5;

    HelicopterDetail* _draggedDetail = nullptr;
    BrokenSlot* _repairingSlot = nullptr;
    BrokenHelicopter* _currentHelicopter = nullptr;
    Vec2 _previousDragPosition{0};
    Vec2 _flyAwayPosition{0};
    float _leftCameraBound = 0;
    bool _isTutorialPlayed = false;

    FIELDS(SteppedMiniGame, Required(_detailsPanel), Required(_minValidDistToRepair), Required(_centerPoint),
           Required(_nextHelicopterPoint), Required(_pooledHelicoptersPoint), _helicopterFlyAwaySpeed,
           _tumoWalkingSpeed, _tumoDistanceToHelicopter)
};

} // namespace content::helicopter
