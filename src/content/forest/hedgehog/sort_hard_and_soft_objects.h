#pragma once

#include "content/forest/hedgehog/audio_names.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/feature.h"
#include "templates/sorting/sorting_game.h"

namespace content::hedgehog {

using namespace minigame;

using foundation::Feature;
namespace {

constexpr float VanishSeconds = 0.5f;
constexpr float FirstQuestionDelay = 1;
constexpr float WrongTouchShakeSeconds = 0.4f;
constexpr float WrongTouchShakeStrength = 0.4f;
constexpr float SplitterFadeSeconds = 0.5f;
constexpr float PraiseSeconds = 2;

float SecondsToGo(Vec3 from, Vec3 to, float speed)
{
    return glm::distance(Vec2(from), Vec2(to)) / speed;
}

float SquaredDistance(Vec3 from, Vec3 to)
{
    const Vec2 between = Vec2(to) - Vec2(from);
    return glm::dot(between, between);
}

} // namespace

/// A soft or a hard thing on the ground.
class SoftnessSortableObject : public templates::SortableObject {
public:
    /// It shrinks away, and then it is gone.
    void OnTargetReached(const Action& onComplete) override
    {
        TweenScale(GetNode(), 0, VanishSeconds).OnComplete([this, onComplete] {
            GetNode()->SetActive(false);
            if (onComplete)
                onComplete();
        });
    }

    int SortingOrder() const { return _mainRenderer->SortingOrder(); }
    void SetSortingOrder(int order) const { SortableObject::SetSortingOrder(order); }
    Sprite* ObjectSprite() const { return _mainRenderer->GetSprite(); }

private:
    SpriteRenderer* _mainRenderer = nullptr;

    FIELDS(SortableObject, Required(_mainRenderer))
};

/// The right answers of a step. Only the tasks of the last step, which is dragged, have an area.
class SoftnessTouchSortingTask : public templates::SortingTask<SoftnessSortableObject> {
public:
    /// A thing sorted in an earlier step no longer counts.
    void Initialize() override { std::erase_if(TaskObjects(), std::mem_fn(&templates::SortableObject::IsSorted)); }
};

class SoftnessSortingStep : public templates::SortingStep<SoftnessTouchSortingTask> {
public:
    AudioNames TaskSpeech() const { return _taskSpeech; }

private:
    /// The question of this step.
    AudioNames _taskSpeech{};

    FIELDS(SortingStep, _taskSpeech)
};

/// One side of the screen in the last step, with a sample of what belongs there.
class SoftnessGroupArea {
public:
    Vec3 Position() const { return _groupIcon->GetNode()->Position(); }

    /// Puts a sample that is not `other` at the start, and gives its slide to the end.
    Tween ShowIcon(const Sprite* other, float speed)
    {
        std::vector<Sprite*> samples = _availableGroupSprites;
        std::erase(samples, other);
        _groupIcon->SetSprite(Feature::Some(samples));
        _groupIcon->GetNode()->SetPosition(_startPoint->Position());
        return TweenMove(_groupIcon->GetNode(), _endPoint->Position(),
                         SecondsToGo(_startPoint->Position(), _endPoint->Position(), speed));
    }

    /// The nearest of its places that no thing sorted here takes; the first on a tie.
    Node* GetClosestObjectPoint(Vec3 position) const
    {
        const auto distance = [position](const Node* point) { return SquaredDistance(point->Position(), position); };
        Node* closest = nullptr;
        for (Node* point : _targetPoints) {
            if (!IsTaken(point) && (!closest || distance(point) < distance(closest)))
                closest = point;
        }
        return closest;
    }

    /// The sample slides to the free place farthest from `position`, making room; the last on a tie.
    void MoveIconAwayFromPosition(Vec3 position, float duration) const
    {
        const auto distance = [position](const Node* point) { return SquaredDistance(point->Position(), position); };
        const Node* farthest = nullptr;
        for (const Node* point : _targetPoints) {
            if (!IsTaken(point) && SquaredDistance(point->Position(), position) > 0 &&
                (!farthest || distance(point) >= distance(farthest)))
                farthest = point;
        }
        if (farthest)
            TweenMove(_groupIcon->GetNode(), farthest->Position(), duration);
    }

    /// A thing sorted here takes that place.
    void Take(Node* point) { _taken.push_back(point); }

    /// The sample shows another of its pictures where it shows the thing's own.
    void AvoidPicture(const Sprite* thing)
    {
        if (_groupIcon->GetSprite() != thing)
            return;
        std::vector<Sprite*> samples = _availableGroupSprites;
        std::erase(samples, thing);
        if (!samples.empty())
            _groupIcon->SetSprite(Feature::Some(samples));
    }

private:
    bool IsTaken(const Node* point) const { return std::ranges::count(_taken, point) > 0; }

    Node* _startPoint = nullptr;
    Node* _endPoint = nullptr;
    SpriteRenderer* _groupIcon = nullptr;
    std::vector<Sprite*> _availableGroupSprites;
    std::vector<Node*> _targetPoints;
    /// By things sorted here.
    std::vector<Node*> _taken;

    RECORD_FIELDS(Required(_startPoint), Required(_endPoint), Required(_groupIcon), Required(_availableGroupSprites),
                  Required(_targetPoints))
};

/// Soft and hard things lie about. The child touches the one asked for, step by step; a wrong touch deals them all
/// out again. In the last step the screen is parted in two, a sample comes into each side, and the child drags each
/// thing left to the side where it belongs, one after another, until none is left lying about.
class SortHardAndSoftObjects : public templates::SortingMiniGame<NoGameData, SoftnessSortingStep,
                                                                 SoftnessTouchSortingTask, SoftnessSortableObject> {
public:
    SortHardAndSoftObjects() { OnlyCurrentStepIsOpen = true; }
    void CheckFields() const override
    {
        SortingMiniGame::CheckFields();
        if (SortingSteps.size() < 2)
            throw std::invalid_argument("the things are touched in at least one step and dragged in the last");
    }

private:
    void OnStartScenario() override
    {
        BaseInput.IsLock = true;
        ListenTo(&SortHardAndSoftObjects::SortObjectByTap);
        ShuffleObjects(0, {});
        Delay(this, FirstQuestionDelay, [this] { InitializeStep(); });
    }

    void InitializeSteps() override
    {
        // Set up one by one as they come.
        for (SoftnessSortingStep& step : SortingSteps)
            GameSteps.push_back(&step);
    }

    void InitializeStep() override
    {
        std::erase_if(_objectsToSort, std::mem_fn(&templates::SortableObject::IsSorted));
        for (SoftnessSortableObject* object : _objectsToSort)
            object->PrepareToSorting();
        CurrentStep()->Initialize();
        ResetHelpers();
        CurrentTaskSound = ClipOf(CurrentStep()->TaskSpeech());
        PlayTaskSound(true, [this] {
            TimeHelpInvoker.Reset();
            BaseInput.IsLock = false;
        });
    }

    void ToNextStep() override
    {
        GameSteps.pop_front();
        if (GameSteps.size() == 1)
            StartDragSorting();
        else if (!GameSteps.empty())
            InitializeStep();
        else
            Finish();
    }

    void FingerHelp() override
    {
        if (GameSteps.size() < 2)
            return SortingMiniGame::FingerHelp();
        const SoftnessTouchSortingTask* task = GetHelpedSortingTask();
        if (!task)
            return;
        const std::vector<SoftnessSortableObject*> unsorted = task->GetUnsortedTaskObjects();
        if (!unsorted.empty())
            ShowFingerAtPoint(unsorted.front()->GetNode()->Position());
    }

    void RightDecision(SoftnessSortableObject* object, SoftnessSortingStep* step, SoftnessTouchSortingTask* task,
                       Vec2 touch) override
    {
        BaseInput.IsLock = true;
        object->SetInteractive(false);
        const Vec3 position = object->GetNode()->Position();
        const auto group =
            std::ranges::min_element(_sortingAreas, std::less{}, [position](const SoftnessGroupArea& area) {
                return SquaredDistance(area.Position(), position);
            });
        Node* target = group->GetClosestObjectPoint(position);
        if (!target)
            target = _startDragSortingPoint;
        group->Take(target);
        const float seconds = SecondsToGo(position, target->Position(), _shuffleSpeed);
        group->MoveIconAwayFromPosition(target->Position(), seconds);
        TweenMove(object->GetNode(), target->Position(), seconds).OnComplete([this, object] {
            object->IsSorted = true;
            PlayShortParticlesAtPoint(object->GetNode()->Position());
            PlayActionSound(ActionSound::RightAction);
            // Every thing left is sorted before the game ends: none stays lying about.
            if (CurrentStep()->IsCompleted())
                ToNextStep();
            else
                BringNextToDrag([this] { InitializeStep(); });
        });
    }

    void SortObjectByTap(const FingerHit& hit)
    {
        if (BaseInput.IsLock)
            return;
        TimeHelpInvoker.Reset();
        SoftnessSortableObject* object = hit.Hit2D.Attached<SoftnessSortableObject>();
        if (!object)
            return MisTap();
        BaseInput.IsLock = true;
        SoftnessSortingStep* step = CurrentStep();
        if (step->TaskWith(object)) {
            ResetHelpers();
            object->SetInteractive(false);
            object->IsSorted = true;
            PlayShortParticlesAtPoint(hit.Point());
            PlayActionSound(ActionSound::RightAction);
            object->OnTargetReached([this] { ToNextStep(); });
            return;
        }
        object->ShakeScale(WrongTouchShakeSeconds, WrongTouchShakeStrength,
                           [this] { ShuffleObjects(_shuffleSpeed, [this] { BaseInput.IsLock = false; }); });
        MisTap();
    }

    /// Deals the things out to one another's places, at once for a speed of 0.
    void ShuffleObjects(float speed, Action onComplete)
    {
        std::vector<std::pair<Vec3, int>> places;
        for (const SoftnessSortableObject* object : _objectsToSort)
            places.emplace_back(object->GetNode()->Position(), object->SortingOrder());
        Feature::Shuffle(_objectsToSort);
        if (speed <= 0) {
            for (size_t i = 0; i < _objectsToSort.size(); ++i) {
                _objectsToSort[i]->GetNode()->SetPosition(places[i].first);
                _objectsToSort[i]->SetSortingOrder(places[i].second);
                _objectsToSort[i]->PrepareToSorting();
            }
            if (onComplete)
                onComplete();
            return;
        }
        Sequence moves(this);
        for (size_t i = 0; i < _objectsToSort.size(); ++i) {
            SoftnessSortableObject* object = _objectsToSort[i];
            object->SetSortingOrder(places[i].second);
            const Vec3 from = object->GetNode()->Position();
            moves.Insert(0, TweenMove(object->GetNode(), places[i].first, SecondsToGo(from, places[i].first, speed))
                                .OnComplete([object] { object->PrepareToSorting(); }));
        }
        moves.OnComplete(std::move(onComplete));
    }

    void StartDragSorting()
    {
        SortingMiniGame::OnStartScenario();
        SoftnessTouchSortingTask* task = GetHelpedSortingTask();
        if (!task)
            return Finish();
        SoftnessSortableObject* object = task->GetUnsortedTaskObjects().front();
        Sequence show(this);
        show.Append(ToDragStart(object));
        Sequence icons(this);
        for (SoftnessGroupArea& area : _sortingAreas)
            icons.Insert(0, area.ShowIcon(object->ObjectSprite(), _shuffleSpeed));
        show.Append(icons);
        Sequence splitters(this);
        for (SpriteRenderer* splitter : _screenSplitters)
            splitters.Insert(0, TweenFade(splitter, 1, SplitterFadeSeconds));
        show.Append(splitters);
        show.OnComplete([this] { InitializeStep(); });
    }

    /// The move of the thing to the place where it is dragged from.
    Tween ToDragStart(SoftnessSortableObject* object) const
    {
        Node* node = object->GetNode();
        const Vec3 start = _startDragSortingPoint->Position();
        return TweenMove(node, start, SecondsToGo(node->Position(), start, _shuffleSpeed));
    }

    /// The next thing left comes to where it is dragged from, and then `onCome`.
    void BringNextToDrag(Action onCome)
    {
        SoftnessTouchSortingTask* task = GetHelpedSortingTask();
        if (!task)
            return Finish();
        SoftnessSortableObject* object = task->GetUnsortedTaskObjects().front();
        for (SoftnessGroupArea& area : _sortingAreas)
            area.AvoidPicture(object->ObjectSprite());
        ToDragStart(object).OnComplete(std::move(onCome));
    }

    /// Praise, and the end a little later.
    void Finish() { End({.Seconds = PraiseSeconds}); }

    Node* _startDragSortingPoint = nullptr;
    std::vector<SoftnessGroupArea> _sortingAreas;
    std::vector<SpriteRenderer*> _screenSplitters;
    float _shuffleSpeed = 12;
    std::vector<SoftnessSortableObject*> _objectsToSort;

    FIELDS(SortingMiniGame, Required(_startDragSortingPoint), Required(_sortingAreas), _screenSplitters, _shuffleSpeed,
           Required(_objectsToSort))
};

REGISTER_TYPE(SoftnessSortableObject);
REGISTER_TYPE(SortHardAndSoftObjects);

} // namespace content::hedgehog
