#pragma once

#include "minigame/hinted_game.h"
#include "templates/catch_in_hole/hiding_object.h"

namespace templates {

using namespace minigame;

/// Things pop out of hiding, and the child taps the right ones. They stay out longer for a child who misses them.
/// The derived game allows spawning, counts the catches, and ends itself.
class CatchInHoleRules : public HintedGame {
public:
    void CheckFields() const override;

protected:
    void OnInitialize() override;
    void OnStartScenario() override;
    void OnFrame() override;
    void GameOver() override;

    virtual void OnFingerDown(const FingerHit& hit);

    /// After each right catch.
    virtual void OnFoundHidingObject() {}

    /// Once a frame; shows an object when it is time.
    void SpawnObject();
    /// The object stays out until it is tapped. Without a free place and object nothing happens, nor is it called back.
    void ForceShow(bool showCorrectObject, Action onComplete = {});
    /// Points at a right object, if one is out.
    void FingerHelp() override;

    bool IsSpawnObjectsAllowed = false;

private:
    HidingPlace* FindFreePlace();
    HidingObject* FindHiddenObject(bool correct) const;
    void ShowObject(HidingObject* object, HidingPlace* place, Action onComplete);
    /// What to do after a reaction.
    Action HideAction(HidingObject* object);
    void UpdateShowTimers();
    void ChangeShowPeriod(float difference);
    bool IsCorrect(const HidingObject* object) const;

    float _correctObjectProbability = 0.7f;
    float _spawnObjectDelta = 1;
    float _minShowAnimalPeriod = 2;
    float _maxShowAnimalPeriod = 4;
    int _maxShownObjects = 0;
    std::vector<HidingPlace> _availableHidingPlaces;
    std::vector<HidingObject*> _availableCorrectObjects;
    std::vector<HidingObject*> _availableWrongObjects;

    float _showAnimalPeriod = 0;
    std::vector<HidingObject*> _shownObjects;
    /// The seconds left to each object that will hide by itself.
    std::map<const HidingObject*, float> _shownObjectsTimers;
    float _spawnObjectTimer = 0;

    FIELDS(HintedGame, _correctObjectProbability, _spawnObjectDelta, _minShowAnimalPeriod, _maxShowAnimalPeriod,
           _maxShownObjects, Required(_availableHidingPlaces), Required(_availableCorrectObjects),
           _availableWrongObjects)
};

template <class TData = NoGameData>
using CatchInHoleMiniGame = MiniGame<TData, CatchInHoleRules>;

} // namespace templates
