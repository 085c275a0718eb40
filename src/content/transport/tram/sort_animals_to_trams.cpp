/*
 * Runs a sorting game in which animals are dragged to the tram of their habitat. Rows are drawn
 * from two shuffled pools; the finger handlers carry one animal at a time, and letting go leads to
 * RightDecision or WrongDecision. When a row is used up the next one grows in, and when both pools
 * are empty too, Win sends the trams off. BaseInput.IsLock guards the introduction and the change
 * of rows, and _generatedAnimals holds the animals of the row still to be seated, the first of
 * which the hints point at.
 */
#include "content/transport/tram/sort_animals_to_trams.h"

#include "content/cast/locomotive.h"
#include "engine/core/random.h"
#include "foundation/feature.h"
#include "scenario/steps/awaited_step.h"

namespace content::tram {

using toolkit::DraggableObject;

REGISTER_TYPE(SortedAnimal);
REGISTER_TYPE(SortAnimalsToTrams);

void SortedAnimal::Initialize()
{
    DraggableSpineAnimation::Initialize();
    // Measured once, so that SetToPosition can place the node by its skeleton. With the node at
    // (2, 3) and the skeleton at (2, 1) the offset is (0, 2), and asking for (10, 0) puts the node
    // at (10, 2).
    _offsetToAnimator = GetNode()->Position() - SpineAnimator()->GetNode()->Position();
}

void SortedAnimal::SetToPosition(Vec2 point)
{
    GetNode()->SetPosition(WithZ(point) + _offsetToAnimator);
}

void SortedAnimal::SetVisibility(bool visible, float duration, Action onComplete, bool deactivateOnEnd)
{
    Node* node = GetNode();
    if (visible)
        node->SetActive(true);
    const Vec3 target = visible ? StartLocalScale() : Vec3(0);
    // The callback runs before the node is switched off. A duration of zero goes through the same
    // ending at once, without a tween.
    const auto finish = [node, visible, deactivateOnEnd, onComplete = std::move(onComplete)] {
        if (onComplete)
            onComplete();
        if (!visible && deactivateOnEnd)
            node->SetActive(false);
    };
    if (duration > 0) {
        TweenScale(node, target, duration).OnComplete(finish);
    } else {
        node->SetLocalScale(target);
        finish();
    }
}

void SortedAnimal::SeatAnimalInTrain(Action onComplete, float seatDuration)
{
    SetInteractive(false);
    Node* node = GetNode();
    KillTweens(node);
    // The parent is changed before the local position is cleared, so that zero means the seat
    // itself. RightDecision calls this with the animal shrunk to nothing, which hides the jump.
    node->SetParent(_seatInTram);
    node->SetLocalPosition(Vec3(0));
    SkeletonRenderer* skeleton = SpineAnimator();
    skeleton->SetSkeletonScale({_scaleXInTrain, 1});
    skeleton->SetSortingOrder(_sortingOrderInTram);
    // The two tweens follow one another, so sitting down takes twice seatDuration. Win counts on
    // this when it works out its wait.
    Sequence(this)
        .Append(TweenLocalRotate(node, 0.0f, seatDuration))
        .Append(TweenScale(node, 1.0f, seatDuration))
        .OnComplete([onComplete = std::move(onComplete)] {
            if (onComplete)
                onComplete();
        });
}

void SortAnimalsToTrams::AnimalsTram::ShowDecorations() const
{
    for (SpriteRenderer* decoration : _decorations)
        TweenFade(decoration, 1, 1);
}

IGameScenario* SortAnimalsToTrams::AnimalsTram::MoveAway(float duration) const
{
    return Make<SkeletonMoveScenario>(SkeletonMoveScenarioData{.Target = _animator,
                                                               .Point = _moveAwayPoint->Position(),
                                                               .StartAnimation = AnimationTrain::Drive,
                                                               .EndAnimation = NameOf(AnimationTrain::Idle),
                                                               .Duration = duration,
                                                               .WaitForEnd = true});
}

void SortAnimalsToTrams::AnimalsTram::ShakeScale(float duration, float value)
{
    // Touches during a shake are ignored until its end frees the flag. The callback keeps a
    // pointer to this tram, so the list of trams must not be resized meanwhile.
    if (std::exchange(_isScaleLocked, true))
        return;
    engine::ShakeScale(_animator->GetNode(), Vec3(value), duration).OnComplete([this] { _isScaleLocked = false; });
}

void SortAnimalsToTrams::AnimalsTram::EnableHighLight(bool enable)
{
    // Dragging calls this for each move, so only a change of state may start a fade. The fade
    // still running is stopped first, or the two would pull the light both ways.
    if (std::exchange(_isHighlighted, enable) == enable)
        return;
    KillTweens(_backLight);
    TweenFade(_backLight, enable ? 1 : 0, 0.7f);
}

void SortAnimalsToTrams::CheckFields() const
{
    if (_forestAnimals.empty() && _jungleAnimals.empty())
        throw std::invalid_argument("the trams need animals to take home");
    if (_generationPoints.empty())
        throw std::invalid_argument("the animals need places to stand");
    // One pool may be empty, but both habitats need a tram: OnFingerUpHandler uses the result of
    // TramOf without testing it, and Introduction reads the first two trams.
    for (const AnimalsHabitat habitat : {AnimalsHabitat::Forest, AnimalsHabitat::Jungle})
        if (std::ranges::none_of(_sortingTrams,
                                 [habitat](const AnimalsTram& tram) { return tram.Habitat() == habitat; }))
            throw std::invalid_argument(fmt::format("no tram goes to the {}", NameOf(habitat)));
}

void SortAnimalsToTrams::OnInitialize()
{
    // Sorted from left to right, so that the front and back points give the width of the row.
    std::ranges::sort(_generationPoints, {}, [](const Node* point) { return point->Position().x; });
    _generatedAnimals.clear();
    _generationAreaWidth = _generationPoints.back()->Position().x - _generationPoints.front()->Position().x;
    foundation::Feature::Shuffle(_forestAnimals);
    foundation::Feature::Shuffle(_jungleAnimals);
    for (std::vector<SortedAnimal*>* pool : {&_forestAnimals, &_jungleAnimals})
        for (SortedAnimal* animal : *pool) {
            // Saved before hiding, while the animal still has its full size.
            animal->SaveDefaultData();
            animal->SetVisibility(false);
        }
    BaseInput.SetCamera(CommonData->Camera);
}

const std::vector<SortedAnimal*>& SortAnimalsToTrams::GetAnimalsForGeneration()
{
    _generatedAnimals.clear();
    for (size_t point = 0; point < _generationPoints.size(); ++point) {
        // Draws from the fuller pool, and by chance when they are level, which keeps the habitats
        // mixed to the end. With 3 forest and 1 jungle animals the first two drawn are of the
        // forest, leaving 1 and 1, and the third is left to chance. The chosen pool is empty only
        // when both are.
        const bool forest = _jungleAnimals.size() < _forestAnimals.size() ||
                            (_jungleAnimals.size() == _forestAnimals.size() && Random::Value() > 0.5f);
        std::vector<SortedAnimal*>& pool = forest ? _forestAnimals : _jungleAnimals;
        if (pool.empty())
            continue;
        _generatedAnimals.push_back(pool.front());
        pool.erase(pool.begin());
    }
    return _generatedAnimals;
}

void SortAnimalsToTrams::GenerateAnimals(bool useTweenToShow, Action onComplete)
{
    const std::vector<SortedAnimal*>& animals = GetAnimalsForGeneration();
    const int count = static_cast<int>(animals.size());
    // Spreads a short row over the whole width. With a width of 12, four animals stand 4 apart and
    // three stand 6 apart. A single animal would divide by zero, so the divisor is at least 1, and
    // it stands at the first point. Heights still come from the points in order.
    const float step =
        _generationAreaWidth / static_cast<float>(std::clamp(count - 1, 1, static_cast<int>(_generationPoints.size())));
    for (int i = 0; i < count; ++i) {
        SortedAnimal* animal = animals[static_cast<size_t>(i)];
        const Vec2 place{_generationPoints.front()->Position().x + step * static_cast<float>(i),
                         _generationPoints[static_cast<size_t>(i)]->Position().y};
        animal->SetToPosition(place);
        animal->SetVisibility(true, _showAnimalsDuration, [animal] {
            animal->SetInteractive(true);
            // Saved a second time, now that it stands in the row at full size; the save in
            // OnInitialize was made before it had this place.
            animal->SaveDefaultData();
        });
    }
    if (!onComplete)
        return;
    // The animals grow in either way; the flag only decides whether the callback waits for them.
    if (useTweenToShow)
        After(_showAnimalsDuration, std::move(onComplete));
    else
        onComplete();
}

void SortAnimalsToTrams::OnStartScenario()
{
    BaseInput.IsLock = true;
    GenerateAnimals(false, {});
    BaseInput.OnFingerDown.Add(this, &SortAnimalsToTrams::OnFingerDownHandler);
    BaseInput.OnDrag.Add(this, &SortAnimalsToTrams::OnDragHandler);
    BaseInput.OnFingerUp.Add(this, &SortAnimalsToTrams::OnFingerUpHandler);
    StartRoutine(Introduction());
}

Routine SortAnimalsToTrams::Introduction()
{
    co_await Seconds(1);
    co_await Saying(AudioNames::MOM_28);
    // Both timers start when MOM_28 ends and run on beside MOM_29, so the decorations appear
    // during that line.
    After(1, [this] { _sortingTrams.at(0).ShowDecorations(); });
    After(3.5f, [this] { _sortingTrams.at(1).ShowDecorations(); });
    co_await Saying(AudioNames::MOM_29);
    LineTutorial([this] { FingerHelp(); });
    BaseInput.IsLock = false;
}

void SortAnimalsToTrams::OnFrame()
{
    BaseInput.Update();
    // Time towards an idle hint does not run while input is locked or after the end.
    if (!BaseInput.IsLock && !HasEnded())
        TimeHelpInvoker.Update();
}

void SortAnimalsToTrams::LineTutorial(Action onComplete)
{
    // On this way out onComplete is not called, so the finger does not follow the line in the
    // introduction.
    if (_generatedAnimals.empty() || !_lineHelper)
        return;
    const SortedAnimal* first = _generatedAnimals.front();
    _lineHelper->Show(first->GetNode()->Position(), first->SeatInTram()->Position(), 1.5f, std::move(onComplete));
}

void SortAnimalsToTrams::PulseHelp()
{
    if (!_generatedAnimals.empty())
        _generatedAnimals.front()->PunchScale(0.4f, 0.4f);
}

void SortAnimalsToTrams::FingerHelp()
{
    Finger* finger = HintFinger();
    if (_generatedAnimals.empty() || !finger)
        return;
    const SortedAnimal* first = _generatedAnimals.front();
    KillTweens(finger->GetNode());
    finger->TapAnimation();
    const Vec2 seat = first->SeatInTram()->Position();
    // It takes the animal where a touch reaches it, on its picture: its feet may stand over a tram's roof.
    const auto* collider = first->GetNode()->Attached<engine::Collider>();
    const Vec2 from = collider ? TouchPointOf(*collider) : Vec2(first->GetNode()->Position());
    finger->InitInPoint(from).OnComplete([finger, seat] {
        TweenMove(finger, seat, 2).OnComplete([finger] {
            finger->UnTapAnimation();
            finger->Hide();
        });
    });
}

void SortAnimalsToTrams::ResetHelpers()
{
    if (_lineHelper)
        _lineHelper->Hide(false, 0.5f);
    MisTapHelpInvoker.Reset();
    HideFinger();
    TimeHelpInvoker.Reset();
}

SortAnimalsToTrams::AnimalsTram* SortAnimalsToTrams::TramOf(AnimalsHabitat habitat)
{
    const auto tram =
        std::ranges::find_if(_sortingTrams, [habitat](const AnimalsTram& one) { return one.Habitat() == habitat; });
    return tram == _sortingTrams.end() ? nullptr : &*tram;
}

void SortAnimalsToTrams::OnFingerDownHandler(const FingerHit& hit)
{
    if (BaseInput.IsLock)
        return;
    TimeHelpInvoker.Reset();
    const Vec2 point{hit.Ray.Origin};
    Node* tapped = hit.Hit2D.GetNode();
    auto* animal = tapped ? tapped->Attached<SortedAnimal>() : nullptr;
    if (animal && animal->IsInteractive()) {
        _draggedObject = animal;
        animal->ChangeOrder(RaiseOrder);
        _previousDragPosition = WithZ(point);
        return;
    }
    // A tram shakes where the touch lands on it, and not on what stands in front of it.
    AnimalsTram* tram = TouchedAmong(point, _sortingTrams, &AnimalsTram::Area);
    if (tram && (!tapped || tapped == tram->Area()))
        tram->ShakeScale(0.2f, 0.2f);
    // Touching a tram counts as a missed tap too, even when the tram shakes.
    MisTap();
}

void SortAnimalsToTrams::OnDragHandler(const FingerHit& hit)
{
    if (!_draggedObject)
        return;
    TimeHelpInvoker.Reset();
    const Vec3 point = WithZ(Vec2(hit.Ray.Origin));
    Node* node = _draggedObject->GetNode();
    // Moved by the finger's step and not to the finger, so the animal does not jump when it is
    // taken by its edge. An animal at (2, 1) touched at (2.5, 1.5) goes to (2.5, 1) when the
    // finger reaches (3, 1.5). Its depth is kept.
    node->SetPosition(node->Position() + Vec3(Vec2(point - _previousDragPosition), 0));
    _previousDragPosition = point;
    // Its tram lights up while letting go would seat it there, and only then.
    if (AnimalsTram* tram = TramOf(_draggedObject->AnimalHabitat()))
        tram->EnableHighLight(TramPutOn(*_draggedObject) == tram);
}

SortAnimalsToTrams::AnimalsTram* SortAnimalsToTrams::TramPutOn(const SortedAnimal& animal)
{
    // By what the child sees: the animal's picture on the picture of a tram, not where its feet are. What is seen is
    // taken in as the animal is taken, and followed as it moves, so that a drag allocates nothing.
    if (_seenCarried != &animal) {
        _seenCarried = &animal;
        _carriedSeen = toolkit::Silhouette::OfCarried(*animal.GetNode());
        _tramsSeen.clear();
        for (const AnimalsTram& each : _sortingTrams)
            _tramsSeen.push_back(each.Place());
    }
    _carriedSeen->Refresh();
    for (toolkit::Silhouette& tram : _tramsSeen)
        tram.Refresh();
    // The silhouettes were added in the order of _sortingTrams, so the index found fits both
    // lists.
    const int put = toolkit::PlaceOf(*_carriedSeen, _tramsSeen);
    return put >= 0 ? &_sortingTrams[static_cast<size_t>(put)] : nullptr;
}

void SortAnimalsToTrams::OnFingerUpHandler(const FingerHit&)
{
    if (BaseInput.IsLock || !_draggedObject)
        return;
    SortedAnimal* animal = std::exchange(_draggedObject, nullptr);
    AnimalsTram* tram = TramOf(animal->AnimalHabitat());
    tram->EnableHighLight(false);
    const bool seated = TramPutOn(*animal) == tram;
    // Cleared only after TramPutOn has used it. The next drag then takes the silhouettes anew,
    // even if it is of the same animal.
    _seenCarried = nullptr;
    if (seated)
        RightDecision(animal);
    else
        WrongDecision(animal);
}

void SortAnimalsToTrams::RightDecision(SortedAnimal* animal)
{
    animal->SetInteractive(false);
    ResetHelpers();
    PlayShortParticlesAtPoint(animal->GetNode()->Position());
    PlayActionSound(ActionSound::RightAction);
    std::erase(_generatedAnimals, animal);
    // Shrinks, then is moved and grows again in its seat. The node is not deactivated at the end
    // of the shrinking, since the seating tweens still have to show it.
    animal->SetVisibility(false, ShrinkSeconds, [animal] { animal->SeatAnimalInTrain({}, SeatSeconds); });
    if (!_generatedAnimals.empty())
        return;
    // Locked until the next row has grown in. If no animals are left it stays locked while the
    // trams leave.
    BaseInput.IsLock = true;
    if (_forestAnimals.empty() && _jungleAnimals.empty())
        return Win();
    GenerateAnimals(true, [this] { BaseInput.IsLock = false; });
}

void SortAnimalsToTrams::WrongDecision(SortedAnimal* animal)
{
    // It flies back only once the shake is over, and only if it was moved; otherwise the shake
    // alone answers.
    if (animal->HasLeftStartPosition())
        animal->ShakeScale(0.4f, 0.4f, [animal] { animal->ReturnToStartPosition({}, ReturnSpeed); },
                           {.BlockInteractive = true, .ForcePlay = true});
    else
        animal->ShakeScale(0.4f, 0.4f);
    MisTap();
}

void SortAnimalsToTrams::GameOver()
{
    BaseInput.OnFingerDown.RemoveAll(this);
    BaseInput.OnDrag.RemoveAll(this);
    BaseInput.OnFingerUp.RemoveAll(this);
    MiniGame::GameOver();
}

void SortAnimalsToTrams::Win()
{
    // Wait for the last animal to sit down before they ride off.
    End({.RunsOn = true, .LastPart = [this](float, Action over) {
             // With both constants at 0.5 this waits 1.5 seconds: 0.5 to shrink, 0.5 to turn
             // upright and 0.5 to grow. The arrival callback is made for the number of trams, so
             // each of them has to ride, even one that took no animals.
             After(ShrinkSeconds + 2 * SeatSeconds, [this, over] {
                 const Action arrived = scenario::AfterAll(_sortingTrams.size(), over);
                 for (const AnimalsTram& tram : _sortingTrams)
                     tram.MoveAway(_tramsMoveAwayDuration)->StartScenario(arrived);
             });
         }});
}

} // namespace content::tram
