/*
 * Objects come out at free places, and each one leaves by a tap or when its time runs out.
 * SpawnObject chooses a place and an object, and the timer starts once the object has slid out.
 * OnFingerDown and UpdateShowTimers both end in a reaction that is given HideAction, which slides
 * the object back and only then takes it off _shownObjects. Catches and misses move
 * _showAnimalPeriod between its two limits.
 */
#include "templates/catch_in_hole/catch_in_hole_game.h"

#include "foundation/feature.h"

namespace templates {
namespace {

/// Seconds by which each catch shortens the show time, and each miss lengthens it.
constexpr float ShowPeriodStep = 1;

} // namespace

void CatchInHoleRules::CheckFields() const
{
    // The cap is 0 by default, so a game that does not set it is refused here.
    if (_maxShownObjects < 1 || _correctObjectProbability <= 0)
        throw std::invalid_argument("there is nothing to catch unless maxShownObjects and the probability are above 0");
}

void CatchInHoleRules::OnInitialize()
{
    _showAnimalPeriod = _maxShowAnimalPeriod;
    std::ranges::for_each(_availableCorrectObjects, &HidingObject::Initialize);
    std::ranges::for_each(_availableWrongObjects, &HidingObject::Initialize);

    NameHint("SlowDown", [this] { ChangeShowPeriod(ShowPeriodStep); });
    DefaultHints("CatchInHole");
}

void CatchInHoleRules::OnStartScenario()
{
    ListenTo(&CatchInHoleRules::OnFingerDown);
    SpawnObject();
    BaseInput.IsLock = false;
}

void CatchInHoleRules::OnFrame()
{
    // While this is false nothing spawns and the help waits, but objects already out still run
    // down their time.
    if (ReadTouches()) {
        SpawnObject();
        TimeHelpInvoker.Update();
    }
    UpdateShowTimers();
}

void CatchInHoleRules::SpawnObject()
{
    _spawnObjectTimer += Time::Delta();
    if (!IsSpawnObjectsAllowed || _spawnObjectTimer < _spawnObjectDelta ||
        std::ssize(_shownObjects) >= _maxShownObjects)
        return;
    HidingPlace* place = FindFreePlace();
    if (!place)
        return;
    // The draw picks one list only. If that list has nothing hidden, no object is shown and the
    // timer is not reset, so the next frame draws again.
    if (HidingObject* object = FindHiddenObject(Random::Value() <= _correctObjectProbability))
        ShowObject(object, place, [this, object] { _shownObjectsTimers[object] = _showAnimalPeriod; });
}

void CatchInHoleRules::ForceShow(bool showCorrectObject, Action onComplete)
{
    // Neither the cap nor IsSpawnObjectsAllowed is asked. No timer entry is made, which is why
    // UpdateShowTimers passes the object over.
    HidingPlace* place = FindFreePlace();
    HidingObject* object = FindHiddenObject(showCorrectObject);
    if (place && object)
        ShowObject(object, place, std::move(onComplete));
}

HidingPlace* CatchInHoleRules::FindFreePlace()
{
    std::vector<HidingPlace*> free;
    for (HidingPlace& place : _availableHidingPlaces) {
        // These pointers lead into _availableHidingPlaces, and a shown object keeps one until it
        // has hidden, so the vector must not be resized during play.
        if (!place.IsEmployed)
            free.push_back(&place);
    }
    return foundation::Feature::Some(free);
}

HidingObject* CatchInHoleRules::FindHiddenObject(bool correct) const
{
    using foundation::Feature;
    return Feature::Some(Feature::Distinct(correct ? _availableCorrectObjects : _availableWrongObjects, _shownObjects));
}

void CatchInHoleRules::ShowObject(HidingObject* object, HidingPlace* place, Action onComplete)
{
    _spawnObjectTimer = 0;
    // Listed before the slide begins, so an object on its way out already counts towards the cap.
    _shownObjects.push_back(object);
    object->Show(place, std::move(onComplete));
}

Action CatchInHoleRules::HideAction(HidingObject* object)
{
    // The erasing waits for the end of the slide. Done earlier, it would let the object be chosen
    // again while still moving.
    return [this, object] { object->Hide([this, object] { std::erase(_shownObjects, object); }); };
}

void CatchInHoleRules::UpdateShowTimers()
{
    // An object leaves the list only when its slide ends, which is never inside this loop.
    for (HidingObject* object : _shownObjects) {
        const auto timer = _shownObjectsTimers.find(object);
        if (timer == _shownObjectsTimers.end())
            continue;
        timer->second -= Time::Delta();
        if (timer->second > 0)
            continue;
        // Erased before the reaction, so that the time runs out once only.
        _shownObjectsTimers.erase(timer);
        object->IsAvailableForSelection = false;
        // A wrong object left alone is no miss, so it does not lengthen the period.
        if (IsCorrect(object))
            ChangeShowPeriod(ShowPeriodStep);
        object->NotFoundReaction(IsCorrect(object), HideAction(object));
    }
}

void CatchInHoleRules::OnFingerDown(const FingerHit& hit)
{
    TimeHelpInvoker.Reset();
    // A copy, since the filter must not take sliding or reacting objects off the real list.
    std::vector<HidingObject*> available = _shownObjects;
    std::erase_if(available, [](const HidingObject* shown) { return !shown->IsAvailableForSelection; });
    HidingObject* object = TouchedAmong(hit.Point(), available);
    if (!object)
        return MisTap();

    // Left in place, the timer could run out during the found reaction and start the other one as
    // well. A tapped wrong object also reacts and hides before it counts as a mistake.
    _shownObjectsTimers.erase(object);
    object->FoundReaction(HideAction(object));
    if (!IsCorrect(object))
        return MisTap();
    ResetHelpers();
    ChangeShowPeriod(-ShowPeriodStep);
    PlayActionSound(ActionSound::RightAction);
    PlayShortParticlesAtPoint(hit.Point());
    OnFoundHidingObject();
}

void CatchInHoleRules::ChangeShowPeriod(float difference)
{
    // With limits of 2 and 4, catches take 4 to 3 and then 2, where it stays. Objects already out
    // keep the time they were given.
    _showAnimalPeriod = glm::clamp(_showAnimalPeriod + difference, _minShowAnimalPeriod, _maxShowAnimalPeriod);
}

bool CatchInHoleRules::IsCorrect(const HidingObject* object) const
{
    return std::ranges::count(_availableCorrectObjects, object) > 0;
}

void CatchInHoleRules::FingerHelp()
{
    std::vector<HidingObject*> candidates = _shownObjects;
    std::erase_if(candidates, [this](auto* object) { return !object->IsAvailableForSelection || !IsCorrect(object); });
    if (const HidingObject* object = foundation::Feature::Some(candidates))
        ShowFingerAtPoint(object->HelperPosition());
}

void CatchInHoleRules::GameOver()
{
    std::ranges::for_each(_availableCorrectObjects, &HidingObject::ResetObject);
    std::ranges::for_each(_availableWrongObjects, &HidingObject::ResetObject);
    HintedGame::GameOver();
}

} // namespace templates
