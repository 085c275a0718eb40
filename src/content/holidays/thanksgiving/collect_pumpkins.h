/*
 * Runs a pumpkin-picking game on a field of recycled tiles. When the parallax switches a tile, its
 * old vegetables go back to their pools and new ones of random kinds are set on its anchors; the
 * pumpkins among them also enter a list of targets. That list decides whether a tap on a vegetable
 * is right or wrong, and which pumpkins the hints may use. A right tap is counted at once, but the
 * end is checked only when the picked pieces have landed, and then waits for the spoken number.
 */
#pragma once

#include "content/holidays/thanksgiving/audio_names.h"
#include "engine/core/random.h"
#include "scenario/steps/awaited_step.h"

#include "foundation/random_list.h"
#include "foundation/scene/pool_controller.h"
#include "minigame/hinted_game.h"
#include "scenario/companion/tap_reactions.h"
#include "scenario/steps/skeleton_steps.h"
#include "standalone_games/food/plant_picking.h"
#include "toolkit/parallax/parallax.h"
#include <numeric>

namespace content::thanksgiving {

using namespace minigame;

/// A marker over some of the pumpkins: pick me!
class PumpkinTooltip : public Component, public foundation::IPoolable {
public:
    void InitializeItem() override
    {
        // Noted before the reset, which hangs the node under this parent again.
        _defaultParent = GetNode()->Parent();
        ResetPoolItem();
    }

    void ResetPoolItem() override
    {
        // The marker leaves its pumpkin here; left as a child, it would be hidden and moved along
        // with that pumpkin.
        GetNode()->SetParent(_defaultParent, Keep::LocalPose);
        GetNode()->SetLocalPosition(Vec3(0));
        GetNode()->SetActive(false);
    }

    void Assign(Node* parent) const
    {
        GetNode()->SetParent(parent, Keep::LocalPose);
        GetNode()->SetLocalPosition(Vec3(0));
        GetNode()->SetActive(true);
    }

private:
    Node* _defaultParent = nullptr;
};

/// A vegetable in the field: in its soil until it is picked, when its pieces fly into the basket.
class VegetableView : public Component, public foundation::IPoolable {
public:
    bool IsPicked() const { return _isPicked; }

    void InitializeItem() override { _defaultParent = GetNode()->Parent(); }

    // The picked state and the pieces are left as they are: Setup puts them right when the
    // vegetable is next used.
    void ResetPoolItem() override
    {
        GetNode()->SetParent(_defaultParent, Keep::LocalPose);
        GetNode()->SetLocalPosition(Vec3(0));
        GetNode()->SetActive(false);
    }

    /// Grown anew on a place of the field, in front of those behind it.
    void Setup(Node* parent, int sortingOrder)
    {
        // Only a picked vegetable has pieces to bring back. The exchange clears the flag in the
        // same step, so that the new pumpkin can be tapped and helped again.
        if (std::exchange(_isPicked, false)) {
            _picking.Restore(_groundRenderer->GetNode(), _foodSprites, _objectsToHide);
            // The orders are matched to the pieces by index, so _foodSprites must keep the order
            // and length it had in OnCreate.
            for (size_t i = 0; i < _foodSprites.size(); ++i) {
                if (auto* picture = _foodSprites[i]->Attached<Renderer>())
                    picture->SetSortingOrder(_foodOrders.at(i));
            }
        }
        GetNode()->SetParent(parent, Keep::LocalPose);
        GetNode()->SetLocalPosition(Vec3(0));
        // A pick can cut a shake or a pulse short and leave the node at an odd scale.
        GetNode()->SetLocalScale(1);
        _groundRenderer->SetSortingOrder(sortingOrder);
        GetNode()->SetActive(true);
    }

    void Pick(Node* basketPoint, Action onCompleted)
    {
        // A shake or pulse still running would go on scaling the node while its pieces fly off.
        KillTweens(GetNode());
        // The marker goes at the tap, not at the landing, so that it does not invite a second tap
        // on empty soil.
        ResetTooltip();
        // Tumo holds the basket in front of him: what is picked comes into it past his face, behind him, and drops
        // in behind the basket's front.
        standalone_games::food::PlantPicking::Pick(this, _foodSprites, _objectsToHide, nullptr, basketPoint,
                                                   _scaleMultiplier, std::move(onCompleted), true);
        // This changes the pieces' own renderers; Setup puts the orders kept in _foodOrders back
        // when the vegetable grows anew.
        if (_flightOrder) {
            for (Node* piece : _foodSprites) {
                if (auto* picture = piece->Attached<Renderer>())
                    picture->SetSortingOrder(*_flightOrder);
            }
        }
        // Set while the pieces are still in the air: from here on further taps are ignored and the
        // hints pass this pumpkin over.
        _isPicked = true;
    }

    void Hide()
    {
        // The marker is a child of this node and belongs to another pool, so it is given back
        // before the vegetable is.
        ResetTooltip();
        ReturnToPool();
    }

    void Shake()
    {
        // The exchange gives the old value: the first call finds false and goes on, and a call
        // during a running tween finds true and leaves the lock to that tween.
        if (std::exchange(_isScaleLocked, true))
            return;
        ShakeScale(GetNode(), Vec3(0.3f), 1.5f, {.Vibrato = 10, .Randomness = 90, .FadeOut = true}).OnKill([this] {
            _isScaleLocked = false;
        });
    }

    // The strength is a share of the present scale: at scale 1 a value of 0.4 punches by 0.4 on
    // each axis. It shares its lock with Shake, so that neither starts over the other.
    void Pulse(float value, float duration, int vibrato)
    {
        if (std::exchange(_isScaleLocked, true))
            return;
        PunchScale(GetNode(), GetNode()->LocalScale() * value, duration, {.Vibrato = vibrato, .Elasticity = 1})
            .OnKill([this] { _isScaleLocked = false; });
    }

    void AssignTooltip(PumpkinTooltip* tooltip)
    {
        _tooltip = tooltip;
        tooltip->Assign(GetNode());
    }

    // May be called repeatedly, as when a picked pumpkin is later hidden with its tile. Clearing
    // the pointer keeps the second call from returning a marker that may by then stand over
    // another pumpkin.
    void ResetTooltip()
    {
        if (_tooltip)
            _tooltip->ReturnToPool();
        _tooltip = nullptr;
    }

private:
    void OnCreate() override
    {
        // The untouched state has to be recorded before the first pick, since Restore works from
        // it.
        _picking.Record(_foodSprites, _objectsToHide);
        for (const Node* piece : _foodSprites) {
            const auto* picture = piece->Attached<Renderer>();
            // A piece without a renderer still gets an entry, 0, so that the indexes stay in step
            // with _foodSprites.
            _foodOrders.push_back(picture ? picture->SortingOrder() : 0);
        }
    }

    SortingGroup* _groundRenderer = nullptr;
    std::vector<Node*> _foodSprites;
    std::vector<Node*> _objectsToHide;
    float _scaleMultiplier = 1.5f;
    /// The order its pieces are drawn at on their way to the basket, if not their own.
    std::optional<int> _flightOrder;
    standalone_games::food::PlantPicking _picking;
    std::vector<int> _foodOrders;
    bool _isScaleLocked = false;
    PumpkinTooltip* _tooltip = nullptr;
    Node* _defaultParent = nullptr;
    bool _isPicked = false;

    FIELDS(Component, Required(_groundRenderer), _foodSprites, _objectsToHide, _scaleMultiplier, _flightOrder)
};

/// A kind of vegetable that fills the field, pooled by its template.
class VegetableViewType : public foundation::IPoolTask {
public:
    // The key comes from the template's node, and Refill asks the pool with the same key, so each
    // template has its own group.
    Name ItemKey() const override { return foundation::PoolKeyOf(_objectPrefab->GetNode()); }
    const Node* ItemPrefab() const override { return _objectPrefab->GetNode(); }
    int DefaultPoolCapacity() const override { return _defaultCountInPool; }
    const VegetableView* Prefab() const { return _objectPrefab; }

private:
    int _defaultCountInPool = 2;
    VegetableView* _objectPrefab = nullptr;

    RECORD_FIELDS(_defaultCountInPool, Required(_objectPrefab))
};

/// A tile of the field, with the places where its vegetables grow.
class CollectPumpkinsParallaxPart : public toolkit::ParallaxLayerPart {
public:
    struct PartAnchor {
        Node* Transform = nullptr;
        int SortingOrder = 0;

        RECORD_FIELDS(Required(Transform), SortingOrder)
    };

    size_t PartCapacity() const { return _partAnchors.size(); }

    // The number of views already placed is the index of the next free anchor: with one view on a
    // tile of three anchors, the next goes to anchor 1. Refill empties the tile first and adds no
    // more views than there are anchors.
    void AddView(VegetableView* view, PumpkinTooltip* tooltip)
    {
        if (_views.size() >= PartCapacity())
            return;
        const PartAnchor& anchor = _partAnchors[_views.size()];
        _views.push_back(view);
        view->Setup(anchor.Transform, anchor.SortingOrder);
        if (tooltip)
            view->AssignTooltip(tooltip);
    }

    void RemoveAllViews()
    {
        // The list is emptied before the views are hidden, so the next AddView starts again at
        // anchor 0.
        for (VegetableView* view : std::exchange(_views, {}))
            view->Hide();
    }

private:
    std::vector<PartAnchor> _partAnchors;
    std::vector<VegetableView*> _views;

    FIELDS(ParallaxLayerPart, _partAnchors)
};

struct CollectPumpkinsGameData {};

/// Tumo walks with his basket through a field that goes by. The child taps the pumpkins, which fly into the basket and
/// are counted; another vegetable, or Tumo himself, is a wrong tap. After enough pumpkins Tumo is happy.
class CollectPumpkins : public MiniGame<CollectPumpkinsGameData, HintedGame> {
public:
    /// The count shows once Tumo has walked in and the mother has said the task.
    CollectPumpkins() { Moves.ShowsLater = true; }

    void CheckFields() const override
    {
        MiniGame::CheckFields();
        // Collect reads the clips from index 0 upwards; with a largest bound of 7, at least 6
        // clips are required. A least goal of 0 is refused because the end is checked only after a
        // pick.
        if (_minTargetToCollect < 1 || static_cast<int>(_counterSoundsClips.size()) < _maxTargetToCollect - 1)
            throw ContentError("the pumpkin field needs a spoken count for each pumpkin of its largest goal");
    }

private:
    void OnInitialize() override
    {
        _tooltipsPool = Make<foundation::PoolFactory>(_tooltipPrefab->GetNode(), _defaultTooltipsCount,
                                                      _selectableObjectsPool->GetNode());
        // Kinds are compared by template. Without the target among them no pumpkin would ever grow
        // and the goal could not be reached.
        if (std::ranges::find_if(_availableTypes, [this](const VegetableViewType& type) {
                return type.Prefab() == _targetType.Prefab();
            }) == _availableTypes.end())
            _availableTypes.push_back(_targetType);
        for (const VegetableViewType& type : _availableTypes)
            _selectableObjectsPool->AddGroupToPool(type);
        // The random list deals out indexes into _availableTypes: three kinds give 0, 1 and 2. The
        // kinds must therefore not be removed or reordered afterwards.
        std::vector<int> kinds(_availableTypes.size());
        std::iota(kinds.begin(), kinds.end(), 0);
        _spawnObjectsKeys = foundation::RandomList(kinds);
    }

    void OnInitializeHelpers() override {}

    void OnStartScenario() override
    {
        BaseInput.IsLock = true;
        ListenTo(&CollectPumpkins::OnFingerDown);
        Moves.Needed = Random::Range(_minTargetToCollect, _maxTargetToCollect);
        Moves.Done = 0;
        _tumoReaction = _tumo->GetNode()->Attached<scenario::TumoReaction>();
        _tumo->GetNode()->SetPosition(_tumoStartPoint->Position());
        _tumo->GetNode()->SetLocalScale(_tumoStartPoint->LocalScale());
        LayOutTheField();
        After(1, [this] {
            // Runs when both the spoken line and the walk have reported, whichever comes last. The
            // 2 must match the number of places that are given this action; with fewer reports the
            // field would never start and input would stay locked.
            const Action walked = scenario::AfterAll(2, [this] {
                Say(AudioNames::TD_MOM_11);
                CurrentTaskSound = ClipOf(AudioNames::TD_MOM_11);
                _isParallaxMovementAllowed = true;
                Moves.Show();
                BaseInput.IsLock = false;
            });
            Say(AudioNames::TD_MOM_10, walked);
            WalkStep(_tumo, _tumoEndPoint->Position(), AnimationTumo::Walk_Basket, NameOf(AnimationTumo::Walk_Basket),
                     2)
                ->StartScenario(walked);
        });
    }

    void LayOutTheField()
    {
        const Camera* camera = CommonData->Camera;
        const float halfWidth = camera->ViewSize().x / 2;
        // With a view 20 wide and the camera at x 3, the bounds are -7 and 13. They are read once,
        // so they hold only while the camera keeps its place and size.
        _leftCameraBound = camera->GetNode()->Position().x - halfWidth;
        _rightCameraBound = camera->GetNode()->Position().x + halfWidth;
        _targetObjects.clear();
        _parallax->SetCameraSettings(camera);
        _parallax->Initialize();
        // Taking the old handler off first keeps a repeated start from refilling each switched
        // tile twice.
        _selectableLayer->OnPartSwitched.RemoveAll(this);
        _selectableLayer->OnPartSwitched.Add(this, &CollectPumpkins::Refill);
        // The tiles already laid out are filled by hand here; later ones are filled as they are
        // switched.
        for (toolkit::ParallaxLayerPart* part : _selectableLayer->Parts())
            Refill(part);
    }

    void Refill(toolkit::ParallaxLayerPart* layerPart)
    {
        auto* part = dynamic_cast<CollectPumpkinsParallaxPart*>(layerPart);
        if (!part)
            return;
        // The old views go back first, so that the pool can hand them out again below.
        part->RemoveAllViews();
        for (size_t i = 0; i < part->PartCapacity(); ++i) {
            const VegetableViewType& kind = _availableTypes.at(static_cast<size_t>(_spawnObjectsKeys.Get()));
            auto* view = _selectableObjectsPool->GetObjectFromPool<VegetableView>(kind.ItemKey());
            if (!view)
                return;
            PumpkinTooltip* tooltip = nullptr;
            if (kind.Prefab() == _targetType.Prefab()) {
                // A pumpkin stays in this list after it is picked, until its view returns to the
                // pool. That is how OnFingerDown tells a picked pumpkin from a wrong vegetable.
                _targetObjects.push_back(view);
                view->OnReturnToPool.Add(this, [this, view](foundation::IPoolable*) {
                    view->OnReturnToPool.RemoveAll(this);
                    std::erase(_targetObjects, view);
                });
                if (Random::Value() > _tooltipChance)
                    tooltip = dynamic_cast<PumpkinTooltip*>(_tooltipsPool->GetFreeObject());
            }
            part->AddView(view, tooltip);
        }
    }

    void OnFrame() override
    {
        BaseInput.Update();
        // The shift is scaled by the frame's time: at a speed of 1.5, a frame of 0.02 seconds
        // moves the field by 0.03 towards negative x.
        if (_isParallaxMovementAllowed)
            _parallax->MoveParallax({-_parallaxSpeed * Time::Delta(), 0, 0});
        // The time towards the next hint stands still while input is locked, so no hint comes due
        // during the introduction or after the last pick.
        if (!BaseInput.IsLock)
            TimeHelpInvoker.Update();
    }

    void OnFingerDown(const FingerHit& hit)
    {
        Node* tapped = hit.Hit3D.GetNode();
        if (!tapped)
            return MisTap();
        TimeHelpInvoker.Reset();
        if (auto* view = tapped->Attached<VegetableView>()) {
            if (std::ranges::count(_targetObjects, view) == 0) {
                view->Shake();
                MisTap();
                return TumoReacts();
            }
            // A second tap on a picked pumpkin is neither counted nor wrong.
            if (!view->IsPicked())
                Collect(view, hit.Point());
            return;
        }
        if (tapped == _tumo->GetNode()) {
            MisTap();
            TumoReacts();
        }
    }

    void TumoReacts() const
    {
        if (_tumoReaction)
            _tumoReaction->PlayReaction();
    }

    void Collect(VegetableView* pumpkin, Vec2 point)
    {
        ResetHelpers();
        PlayShortParticlesAtPoint(point);
        PlayActionSound(ActionSound::RightAction);
        // Must come before Count, which moves Moves.Done on: the first pumpkin is spoken with Done
        // at 0, so with clip 0.
        Speak(_counterSoundsClips.at(static_cast<size_t>(Moves.Done)), {});
        // The lock keeps another pumpkin from being counted, and a clip past the goal from being
        // asked for, while the last one flies.
        if (Moves.Count())
            BaseInput.IsLock = true;
        pumpkin->Pick(_basketPoint, [this] { CheckTheEnd(); });
    }

    void CheckTheEnd()
    {
        // Pumpkins picked in quick succession can land after the goal is counted, each calling
        // this; HasEnded keeps a later landing from starting the ending again.
        if (!Moves.IsReached() || HasEnded())
            return;
        // The field goes on by while the last number is said, and the praise follows.
        EndPlayRunningOn();
        StartRoutine(EndAfterTheCount());
    }

    Routine EndAfterTheCount()
    {
        constexpr float LongestWait = 3;
        float waited = 0;
        // Looks once a frame and goes on as soon as the number is over; the limit keeps a voice
        // that does not stop from holding up the ending.
        while (waited < LongestWait && IsCounting()) {
            co_await NextFrame();
            waited += Time::Delta();
        }
        Win();
    }

    // Only the counting clips matter here: another line being spoken does not delay the ending.
    bool IsCounting() const
    {
        const AudioSource* voice = VoiceSourceIfAny();
        return voice && voice->IsPlaying() && std::ranges::count(_counterSoundsClips, voice->Clip()) > 0;
    }

    void Win()
    {
        _isParallaxMovementAllowed = false;
        Moves.FadeOut();
        StopListening();
        // The end is handed to the praise line, so the last part is over when that line is, while
        // the happy animation loops.
        End({.RunsOn = true, .LastPart = [this](float, Action over) {
                 LoopAnimation(_tumo, AnimationTumo::Happy_Basket);
                 Say(AudioNames::TD_MOM_12, std::move(over));
             }});
    }

    void ResetHelpers() override
    {
        // Stopped first, so that the routine no longer moves the finger that the base class
        // resets.
        _fingerHelper.Stop();
        HintedGame::ResetHelpers();
    }

    std::vector<VegetableView*> HelpedPumpkins() const
    {
        std::vector<VegetableView*> helped;
        for (VegetableView* pumpkin : _targetObjects) {
            const float x = pumpkin->GetNode()->Position().x;
            // The pumpkin's centre has to lie strictly between the bounds; one that is only partly
            // in view may be left out.
            if (!pumpkin->IsPicked() && x > _leftCameraBound && x < _rightCameraBound)
                helped.push_back(pumpkin);
        }
        return helped;
    }

    void PulseHelp() override
    {
        for (VegetableView* pumpkin : HelpedPumpkins())
            pumpkin->Pulse(0.4f, 0.4f, 4);
    }

    /// A touch there, and all round it under a fingertip, takes the pumpkin: Tumo, who walks in front of the field,
    /// does not stand over it.
    static bool IsTouchedAt(const VegetableView& pumpkin, Vec2 point)
    {
        const Camera* camera = Camera::Main();
        if (!camera)
            return false;
        constexpr int PointsAround = 8;
        // Nine casts are made: steps 0 to 7 go round the circle by 45 degrees, and step 8 is the
        // point itself. A single cast that meets something else rules the pumpkin out.
        for (int each = 0; each <= PointsAround; ++each) {
            const float angle = glm::two_pi<float>() * static_cast<float>(each) / PointsAround;
            const Vec2 at = each == PointsAround
                                ? point
                                : point + engine::Collision::Fingertip() * Vec2(std::cos(angle), std::sin(angle));
            if (engine::Collision::Cast3D(camera->RayThrough(camera->WorldToScreen(at))).GetNode() != pumpkin.GetNode())
                return false;
        }
        return true;
    }

    /// The finger goes with the pumpkin nearest the front as the field goes by, of those that a touch takes there.
    void FingerHelp() override
    {
        std::vector<VegetableView*> helped = HelpedPumpkins();
        std::erase_if(helped,
                      [](const VegetableView* view) { return !IsTouchedAt(*view, view->GetNode()->Position()); });
        if (helped.empty())
            return;
        // The field moves towards negative x, so the pumpkin with the largest x has the longest
        // way to go before it leaves the view.
        _helpedView = *std::ranges::max_element(
            helped, {}, [](const VegetableView* view) { return view->GetNode()->Position().x; });
        // An older routine would otherwise run beside the new one, and both would move the finger.
        _fingerHelper.Stop();
        _fingerHelper = StartRoutine(FollowHelpedPumpkin());
        ShowFingerAtPoint(_helpedView->GetNode()->Position());
    }

    Routine FollowHelpedPumpkin()
    {
        constexpr float ShownSeconds = 2.6f;
        for (float shown = 0; shown < ShownSeconds; shown += Time::Delta()) {
            // The finger may be absent in a frame; the time still runs on. The position is read
            // anew each frame because the pumpkin moves with its tile.
            if (Finger* finger = HintFinger())
                finger->GetNode()->SetPosition(Vec2(_helpedView->GetNode()->Position()));
            co_await NextFrame();
        }
    }

    int _minTargetToCollect = 5;
    int _maxTargetToCollect = 7;
    std::vector<AudioClip*> _counterSoundsClips;
    VegetableViewType _targetType;
    std::vector<VegetableViewType> _availableTypes;
    std::vector<VegetableView*> _targetObjects;
    foundation::PoolController* _selectableObjectsPool = nullptr;
    foundation::RandomList<int> _spawnObjectsKeys;
    float _tooltipChance = 0.5f;
    int _defaultTooltipsCount = 2;
    PumpkinTooltip* _tooltipPrefab = nullptr;
    foundation::PoolFactory* _tooltipsPool = nullptr;
    float _parallaxSpeed = 1.5f;
    toolkit::Parallax* _parallax = nullptr;
    toolkit::ParallaxLayer* _selectableLayer = nullptr;
    bool _isParallaxMovementAllowed = false;
    Node* _tumoStartPoint = nullptr;
    Node* _tumoEndPoint = nullptr;
    Node* _basketPoint = nullptr;
    SkeletonRenderer* _tumo = nullptr;
    scenario::TumoReaction* _tumoReaction = nullptr;
    float _leftCameraBound = 0;
    float _rightCameraBound = 0;
    RoutineHandle _fingerHelper;
    VegetableView* _helpedView = nullptr;

    FIELDS(HintedGame, _minTargetToCollect, _maxTargetToCollect, _counterSoundsClips, _targetType, _availableTypes,
           Required(_selectableObjectsPool), _tooltipChance, _defaultTooltipsCount, Required(_tooltipPrefab),
           _parallaxSpeed, Required(_parallax), Required(_selectableLayer), Required(_tumoStartPoint),
           Required(_tumoEndPoint), Required(_basketPoint), Required(_tumo))
};

REGISTER_TYPE(PumpkinTooltip);
REGISTER_TYPE(VegetableView);
REGISTER_TYPE(CollectPumpkinsParallaxPart);
REGISTER_TYPE(CollectPumpkins);

} // namespace content::thanksgiving
