#pragma once

#include "minigame/hinted_game.h"

#include <any>

namespace templates {

using namespace minigame;

/// One side of a difference. It sits on the node that carries the collider.
class DifferencesObject : public Component {
public:
    /// The same for all objects of one difference.
    int Index = 0;

    FIELDS(Component, Index)
};

/// One difference, with its objects in both pictures.
template <class TObject>
struct DifferenceStep {
    int Index = 0;
    std::vector<TObject*> ObjectGroup;
    /// For a derived game.
    std::any Data;
};

/// The child taps where two pictures differ. A derived game marks what is found, brings the hints and ends the game.
template <class TData, class TObject = DifferencesObject>
class FindDifferencesGame : public SteppedMiniGame<TData, DifferenceStep<TObject>*, HintedGame> {
protected:
    using Step = DifferenceStep<TObject>;

    void OnInitialize() override
    {
        this->BaseInput.SetCamera(this->CommonData->Camera);
        this->BaseInput.OnFingerDown.Add(this, &FindDifferencesGame::BaseInput_OnFingerDown);
        InitializeSteps();
    }

    /// In the order of their numbers, which may have gaps. The queue holds the differences still to find, in that
    /// order: the derived game takes each out as it is found, whichever it is (`std::erase(GameSteps, step)`).
    void InitializeSteps() override
    {
        _differences.clear();
        for (TObject* object : FindObject)
            _differences.try_emplace(object->Index, Step{object->Index}).first->second.ObjectGroup.push_back(object);
        this->GameSteps.clear();
        for (auto& [index, step] : _differences)
            this->GameSteps.push_back(&step);
    }

    virtual void BaseInput_OnFingerDown(const FingerHit& hit)
    {
        this->TimeHelpInvoker.Reset();
        auto* object = hit.Get<TObject>();
        if (!object)
            return this->MisTapHelpInvoker.MisTap();
        this->MisTapHelpInvoker.Reset();
        RightClick(object);
    }

    /// Also for a difference that has been found already.
    virtual void RightClick(TObject* object) = 0;

    /// Null once the object's step has been taken out of the queue.
    Step* FindStep(const TObject* object) const
    {
        const auto holdsIt = [object](const Step* step) { return std::ranges::count(step->ObjectGroup, object) > 0; };
        const auto found = std::ranges::find_if(this->GameSteps, holdsIt);
        return found == this->GameSteps.end() ? nullptr : *found;
    }

    std::vector<TObject*> FindObject;

private:
    std::map<int, Step> _differences;

    FIELDS(HintedGame, Required(FindObject))
};

} // namespace templates
