#pragma once

#include "minigame/tap_game.h"
#include "toolkit/effects/camera_effects.h"

namespace content::cat {

using namespace minigame;

/// A piece of the stacking toy.
class ConeToyItem : public Component {
public:
    engine::SortingGroup* SortingGroup() const { return _sortingGroup; }

private:
    engine::SortingGroup* _sortingGroup = nullptr;

    FIELDS(Component, Required(_sortingGroup))
};

struct CollectConeToyGameStep {
    Collider2D* ItemCollider = nullptr;
    ConeToyItem* CorrectItem = nullptr;
    Node* FinalPosition = nullptr;
    int TargetLayerOrder = 0;

    RECORD_FIELDS(Required(ItemCollider), Required(CorrectItem), Required(FinalPosition), TargetLayerOrder)
};

struct CollectConeToyGameData {};

/// The child stacks the rings of a toy from the biggest up. A spotlight shows the first.
class CollectConeToyGame : public SteppedMiniGame<CollectConeToyGameData, CollectConeToyGameStep, TapGame> {
    void OnInitialize() override { InitializeSteps(); }
    void OnInitializeHelpers() override { RegisterHints(UsualHints<float>, UsualHints<int>); }
    void OnStartScenario() override;
    void OnFrame() override;
    void OnTap(const FingerHit& hit) override;
    void PulseHelp() override { Pulse(CurrentPiece(), 1.3f); }
    void FingerHelp() override { ShowFingerAtPoint(CurrentPiece()->Position()); }

    void InitializeSteps() override { GameSteps.assign(_steps.begin(), _steps.end()); }
    void InitializeStep() override;
    void ToNextStep() override;

    void StackPiece(ConeToyItem* piece);
    void TryWrongPiece(ConeToyItem* piece);
    Tween FlyOntoCone(ConeToyItem* piece) const;
    Vec3 Above(Vec3 point) const { return {point.x, _toyPickPoint->Position().y, 0}; }
    Node* CurrentPiece() const { return CurrentStep().CorrectItem->GetNode(); }

    std::vector<CollectConeToyGameStep> _steps;
    /// Over the tip of the cone; every flight passes through it.
    Node* _toyPickPoint = nullptr;
    toolkit::MeshFadeHelperEffect* _tutorialEffect = nullptr;

    bool _isTutorial = true;
    int _incorrectActionCount = 0;
    Collider2D* _topmostStacked = nullptr;

    FIELDS(SteppedMiniGame, Required(_steps), Required(_toyPickPoint), Required(_tutorialEffect))
};

} // namespace content::cat
