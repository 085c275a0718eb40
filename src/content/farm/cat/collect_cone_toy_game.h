/*
 * Holds a game of stacking rings in a fixed order, with one step record for each ring.
 * OnStartScenario closes input and InitializeStep opens it. A right tap leads through StackPiece
 * and ToNextStep to the next step, or to the celebration after the last, and a wrong one through
 * TryWrongPiece back to the same step. Both kinds of flight share FlyOntoCone, which reads the
 * current step, so the step must not change before the flight is built.
 */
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
    // Switched off once the piece of the next step lies on top of this one.
    Collider2D* ItemCollider = nullptr;
    ConeToyItem* CorrectItem = nullptr;
    Node* FinalPosition = nullptr;
    int TargetLayerOrder = 0;

    RECORD_FIELDS(Required(ItemCollider), Required(CorrectItem), Required(FinalPosition), TargetLayerOrder)
};

struct CollectConeToyGameData {};

/// The child stacks the rings of a toy from the biggest up. A spotlight shows the first.
class CollectConeToyGame : public SteppedMiniGame<CollectConeToyGameData, CollectConeToyGameStep, TapGame> {
    static constexpr float SpotlightSeconds = 1;
    static constexpr float FlightSeconds = 2;

    void OnInitialize() override { InitializeSteps(); }
    void PulseHelp() override { Pulse(CurrentPiece(), 1.3f); }
    void FingerHelp() override { ShowFingerAtPoint(CurrentPiece()->Position()); }
    void OnStartScenario() override
    {
        TapGame::OnStartScenario();
        AllowInput(false);
        InitializeStep();
    }

    bool IdleClockRuns() const override { return !IsInputLocked && !_isTutorial; }

    void InitializeStep() override
    {
        if (!_isTutorial)
            return AllowInput(true);
        // In the tutorial, input opens only when the spotlight has faded in, after 1 s; the finger
        // is called for at once.
        _tutorialEffect->FadeIn(CurrentPiece()->Position(), SpotlightSeconds, [this] { AllowInput(true); });
        ShowFingerAtPoint(CurrentPiece()->Position(), true);
    }

    void ToNextStep() override
    {
        if (_topmostStacked)
            _topmostStacked->SetEnabled(false);
        _topmostStacked = CurrentStep().ItemCollider;
        AdvanceSteps([this] { CelebrateAndEnd(3); });
    }

    void OnTap(const FingerHit& hit) override
    {
        auto* piece = hit.Get<ConeToyItem>();
        if (piece == CurrentStep().CorrectItem) {
            RewardTap(hit, RightSound::PlayOn);
            StackPiece(piece);
        } else if (_isTutorial) {
            // In the tutorial any tap but the right one is passed over, with no sound and no
            // mis-tap counted.
            return;
        } else if (piece) {
            TryWrongPiece(piece);
        } else {
            MisTapHelpInvoker.MisTap();
        }
    }

    void StackPiece(ConeToyItem* piece)
    {
        // The exchange clears the flag and tells whether it was set, so the spotlight fades out
        // once, with the first right piece.
        if (std::exchange(_isTutorial, false))
            _tutorialEffect->FadeOut(SpotlightSeconds);
        BeginAnswer();
        FlyOntoCone(piece).OnComplete([this] { ToNextStep(); });
    }

    void TryWrongPiece(ConeToyItem* piece)
    {
        HideFinger();
        TerminateTaskSound();
        MisTapHelpInvoker.MisTap();
        AllowInput(false);
        WrongAnswer();

        const Vec3 home = piece->GetNode()->Position();
        const int homeOrder = piece->SortingGroup()->SortingOrder();
        const std::vector<Vec3> wayBack{_toyPickPoint->Position(), Above(home), home};
        // Input stays closed for 4 s: 2 s to the cone, 1 s of shaking and 1 s back. The sorting
        // order is restored last, so the piece keeps the cone's order until it is home.
        Sequence(this)
            .Append(FlyOntoCone(piece))
            .Append(ShakePosition(piece, Vec3(0.2f), 1, {.Vibrato = 5}))
            .Append(TweenPath(piece, wayBack, 1, PathShape::CatmullRom))
            .OnComplete([this, piece, homeOrder] {
                piece->SortingGroup()->SetSortingOrder(homeOrder);
                AllowInput(true);
            });
    }

    Tween FlyOntoCone(ConeToyItem* piece) const
    {
        piece->SortingGroup()->SetSortingOrder(CurrentStep().TargetLayerOrder);
        // Up, across and down: with the pick point at (0, 5), a piece at (4, -3) goes by way of
        // (4, 5) and (0, 5) to its place. A Catmull-Rom curve passes through each of these points.
        const std::vector<Vec3> way{Above(piece->GetNode()->Position()), _toyPickPoint->Position(),
                                    CurrentStep().FinalPosition->Position()};
        return TweenPath(piece, way, FlightSeconds, PathShape::CatmullRom);
    }

    // Keeps the x of the point, takes the height of the pick point and sets z to 0, whatever it
    // was.
    Vec3 Above(Vec3 point) const { return {point.x, _toyPickPoint->Position().y, 0}; }
    Node* CurrentPiece() const { return CurrentStep().CorrectItem->GetNode(); }

    /// Over the tip of the cone; every flight passes through it.
    Node* _toyPickPoint = nullptr;
    toolkit::MeshFadeHelperEffect* _tutorialEffect = nullptr;

    bool _isTutorial = true;
    Collider2D* _topmostStacked = nullptr;

    FIELDS(SteppedMiniGame, Required(_toyPickPoint), Required(_tutorialEffect))
};

REGISTER_TYPE(ConeToyItem);
REGISTER_TYPE(CollectConeToyGame);

} // namespace content::cat
