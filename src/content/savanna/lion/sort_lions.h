#pragma once

#include "content/savanna/lion/audio_names.h"
#include "foundation/feature.h"
#include "minigame/hinted_game.h"
#include "toolkit/draggable/draggable_skeletons.h"

namespace content::lion {

using namespace minigame;

/// A place that a lion can be put: at the start of the game, or in an area once it has been sorted.
struct LionPoint {
    Node* Transform = nullptr;
    /// The drawing order of a lion put there.
    int SortingOrder = 0;
    /// The way a lion put there faces: 1 or -1, or 0 for either, drawn anew each time.
    int SpineScaleX = 0;
    /// Taken by a lion, for good.
    bool IsEmployed = false;

    RECORD_FIELDS(Required(Transform), SortingOrder, SpineScaleX)

    int ScaleX() const
    {
        if (SpineScaleX != 0)
            return SpineScaleX;
        return Random::Value() > 0.5f ? 1 : -1;
    }
};

/// A lion that the child drags, with the animations of its drag.
class SortedLion : public toolkit::DraggableSpineAnimation {
public:
    bool IsDragAnimationPlaying = false;

    void StartDragAnimation()
    {
        IsDragAnimationPlaying = true;
        SpineAnimator()->Play(_dragAnimation, {.Loop = true});
    }

    void StopDragAnimation()
    {
        IsDragAnimationPlaying = false;
        SpineAnimator()->Play(_idleAnimation, {.Loop = true});
    }

    /// No longer to be taken hold of: it goes to its place, faces the given way, and stands there.
    void SetToTargetPlace(Vec3 target, int order, int scaleX)
    {
        SetInteractive(false);
        SetSortingOrder(order);
        SpineAnimator()->SetSkeletonScaleX(static_cast<float>(scaleX));
        TweenMove(GetNode(), target, _moveToTargetDuration).OnComplete([this] {
            IsDragAnimationPlaying = false;
            SpineAnimator()->Play(_idleAnimation, {.Loop = true});
        });
    }

private:
    Name _idleAnimation = "Idle";
    Name _dragAnimation = "Run";
    float _moveToTargetDuration = 0.5f;

    FIELDS(toolkit::DraggableSpineAnimation, _idleAnimation, _dragAnimation, _moveToTargetDuration)
};

/// The lions of one step, and the area they are sorted into.
struct LionsSortingStep {
    AudioNames TaskSpeechName{};
    /// The area's anchor. Its collider is where the lions are let go, and it takes no touch.
    Node* Transform = nullptr;
    std::vector<SortedLion*> LionsToSort;
    std::vector<LionPoint> LionsSortingPoints;

    RECORD_FIELDS(TaskSpeechName, Required(Transform), Required(LionsToSort), Required(LionsSortingPoints))
    void CheckFields() const
    {
        if (LionsSortingPoints.size() < LionsToSort.size())
            throw std::invalid_argument("an area needs a place for each of its lions");
    }

    bool IsPointInSortArray(Vec2 point) const
    {
        const Collider* area = Transform->Attached<Collider>();
        return area && area->WorldShape().Contains(point);
    }

    LionPoint* GetFreePoint()
    {
        const auto free = std::ranges::find(LionsSortingPoints, false, &LionPoint::IsEmployed);
        return free == LionsSortingPoints.end() ? nullptr : &*free;
    }
};

struct SortLionsGameData {};

/// The lions stand about, big and small together. Step by step the mother asks for some of them in a place, and the
/// child drags them there one by one: each one put right goes to its spot, and she counts it. A lion dropped anywhere
/// else shakes its head and goes back.
class SortLions : public SteppedMiniGame<SortLionsGameData, LionsSortingStep*, HintedGame> {
public:
    void CheckFields() const override
    {
        SteppedMiniGame::CheckFields();
        size_t lions = 0;
        for (const LionsSortingStep& step : Steps) {
            lions += step.LionsToSort.size();
            if (step.LionsToSort.size() > _countSounds.size())
                throw std::invalid_argument("a step has more lions than there are numbers to count them");
        }
        if (_shuffledLionsPoints.size() < lions)
            throw std::invalid_argument("every lion needs a place to start from");
    }

protected:
    static constexpr float StartDelay = 1;
    static constexpr float EndDelay = 2;
    static constexpr int DraggedOrderRise = 50;
    static constexpr float ShakeSeconds = 0.4f;
    static constexpr float ShakeStrength = 0.4f;
    static constexpr float ReturnSpeed = 20;
    static constexpr float PunchStrength = 0.4f;
    static constexpr float PunchSeconds = 0.4f;
    static constexpr float FingerSeconds = 2;

    void OnInitialize() override
    {
        InitializeSteps();
        // Drawn as the story is built, so that a story resumed here finds the lions where a whole play left them.
        foundation::Feature::Shuffle(_shuffledLionsPoints);
    }

    void OnStartScenario() override
    {
        PlaceTheLions();
        BaseInput.IsLock = true;
        ListenTo(&SortLions::OnFingerDown, &SortLions::OnDrag, &SortLions::OnFingerUp);
        After(StartDelay, [this] { Say(AudioNames::MOM_13, [this] { InitializeStep(); }); });
    }

    void PlaceTheLions()
    {
        size_t next = 0;
        for (LionsSortingStep& step : Steps) {
            for (SortedLion* lion : step.LionsToSort) {
                if (next == _shuffledLionsPoints.size())
                    return;
                const LionPoint& point = _shuffledLionsPoints[next++];
                Node* node = lion->GetNode();
                node->SetPosition(point.Transform->Position());
                node->SetLocalScale(point.Transform->LocalScale());
                node->SetRotation(Quat(1, 0, 0, 0));
                lion->SetSortingOrder(point.SortingOrder);
                lion->SetInteractive(true);
                lion->SaveDefaultData();
            }
        }
    }

    void InitializeStep() override
    {
        AskTask(CurrentStep()->TaskSpeechName, [this] { BaseInput.IsLock = false; });
    }

    void OnFingerDown(const FingerHit& hit)
    {
        TimeHelpInvoker.Reset();
        Node* touched = hit.Hit2D.GetNode();
        auto* lion = touched ? touched->Attached<SortedLion>() : nullptr;
        if (!lion)
            return MisTap();
        _draggedObject = lion;
        lion->ChangeOrder(DraggedOrderRise);
        _previousDragPosition = WithZ(hit.Point(), 0);
    }

    void OnDrag(const FingerHit& hit)
    {
        if (!_draggedObject)
            return;
        if (!_draggedObject->IsDragAnimationPlaying)
            _draggedObject->StartDragAnimation();
        TimeHelpInvoker.Reset();
        const Vec3 point = WithZ(hit.Point(), 0);
        Node* node = _draggedObject->GetNode();
        node->SetPosition(node->Position() + (point - _previousDragPosition));
        _previousDragPosition = point;
    }

    void OnFingerUp(const FingerHit&)
    {
        SortedLion* lion = std::exchange(_draggedObject, nullptr);
        if (!lion)
            return;
        LionsSortingStep* step = CurrentStep();
        if (step && std::ranges::count(step->LionsToSort, lion) > 0 &&
            step->IsPointInSortArray(lion->GetNode()->Position()))
            return RightDecision(*step, lion);
        WrongDecision(lion);
    }

    void RightDecision(LionsSortingStep& step, SortedLion* lion)
    {
        LionPoint* point = step.GetFreePoint();
        if (!point)
            return;
        point->IsEmployed = true;
        ResetHelpers();
        PlayShortParticlesAtPoint(lion->GetNode()->Position());
        PlayActionSound(ActionSound::RightAction);
        // The last lion of a step always hears the last number.
        AudioClip* count = _countSounds[_countSounds.size() - step.LionsToSort.size()];
        std::erase(step.LionsToSort, lion);
        lion->SetToTargetPlace(point->Transform->Position(), point->SortingOrder, point->ScaleX());
        Speak(count, [this, sorted = &step] {
            // Two lions put quickly one after the other call back twice: the step changes once, while it is the
            // current one.
            if (sorted != CurrentStep() || !sorted->LionsToSort.empty())
                return;
            BaseInput.IsLock = true;
            ToNextStep();
        });
    }

    void WrongDecision(SortedLion* lion)
    {
        if (lion->HasLeftStartPosition()) {
            lion->ShakeScale(ShakeSeconds, ShakeStrength,
                             [lion] {
                                 lion->StopDragAnimation();
                                 lion->ReturnToStartPosition({}, ReturnSpeed);
                             },
                             {.BlockInteractive = true, .ForcePlay = true});
        } else {
            lion->ShakeScale(ShakeSeconds, ShakeStrength);
        }
        MisTap();
    }

    void ToNextStep() override
    {
        GameSteps.pop_front();
        if (GameSteps.empty())
            return Win();
        After(PlayPraise(), [this] { InitializeStep(); });
    }

    void Win()
    {
        StopListening();
        End({.Seconds = EndDelay});
    }

    void PulseHelp() override
    {
        if (GameSteps.empty())
            return;
        for (SortedLion* lion : CurrentStep()->LionsToSort) {
            if (!lion->IsScaling)
                lion->PunchScale(PunchStrength, PunchSeconds);
        }
    }

    void FingerHelp() override
    {
        if (GameSteps.empty() || CurrentStep()->LionsToSort.empty())
            return;
        LionsSortingStep& step = *CurrentStep();
        const LionPoint* point = step.GetFreePoint();
        if (!point)
            return;
        // From where a child takes hold of the lion, to where that holds it with its feet on the place.
        const SortedLion* lion = foundation::Feature::Some(step.LionsToSort);
        const Vec2 feet = lion->GetNode()->Position();
        const Vec2 grip = lion->GetCollider()->Bounds().Center();
        HintFinger()->ShowStroke({grip, Vec2(point->Transform->Position()) + (grip - feet)}, FingerSeconds);
    }

    std::vector<AudioClip*> _countSounds;
    std::vector<LionPoint> _shuffledLionsPoints;
    SortedLion* _draggedObject = nullptr;
    Vec3 _previousDragPosition{};

    FIELDS(SteppedMiniGame, Required(_countSounds), Required(_shuffledLionsPoints))
};

REGISTER_TYPE(SortedLion);
REGISTER_TYPE(SortLions);

} // namespace content::lion
