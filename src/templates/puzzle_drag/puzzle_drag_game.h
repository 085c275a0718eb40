#pragma once

#include "minigame/hinted_game.h"
#include "toolkit/simple_line_helper.h"

namespace templates {

using namespace minigame;

class IPuzzleDragablePart {
public:
    /// Its node is what moves.
    virtual Collider2D* DraggedPart() const = 0;
    virtual Node* Target() const = 0;
    virtual bool IsPartInstalled() const = 0;
    virtual void InstallPart() = 0;
    /// Takes the other part's place, and gives it this one's, where a part of its kind can: parts that look alike go
    /// in each other's places. False where they cannot.
    virtual bool TradePlaces(IPuzzleDragablePart& other) { return false; }

protected:
    ~IPuzzleDragablePart() = default;
};

/// The usual part, as a record of the scene. Once installed it is turned like its place and takes no more touches.
class PuzzleDragablePart : public IPuzzleDragablePart {
public:
    Collider2D* DraggedPart() const override { return _draggedPart; }
    Node* Target() const override { return _target; }
    bool IsPartInstalled() const override { return _isPartInstalled; }
    void InstallPart() override;
    bool TradePlaces(IPuzzleDragablePart& other) override;

protected:
    /// What goes with a place beside the place itself, for `TradePlaces`.
    virtual void TradePlaceWith(PuzzleDragablePart& other) {}

private:
    Collider2D* _draggedPart = nullptr;
    Node* _target = nullptr;
    bool _isPartInstalled = false;

    RECORD_FIELDS(Required(_draggedPart), Required(_target))
};

/// The rules of `PuzzleDragGame`, which do not depend on its record types.
class PuzzleDragRules : public SteppedRules<IPuzzleDragablePart*, HintedGame> {
public:
    void CheckFields() const override;

protected:
    /// Fills `PuzzleParts`.
    void OnInitialize() override = 0;
    void OnStartScenario() override;
    /// Only the idle clock: idle time counts while a part glides too, and a hint that falls due then comes after it.
    void ResetHelpers() override { TimeHelpInvoker.Reset(); }

    void InitializeSteps() override {}
    void InitializeStep() override { BaseInput.IsLock = false; }
    /// Sets up the step of the first part still loose, or, with none left, calls `OnAllInstalled`.
    void ToNextStep() override;
    /// How the game ends once every part is in place: by default it is over at once.
    virtual void OnAllInstalled() { GameOver(); }

    /// Lays the parts out, then calls back.
    virtual void SetUpPuzzles(Action onSetUp) = 0;
    virtual void OnFingerDown(const FingerHit& hit);
    virtual void OnFingerUp(const FingerHit& hit);
    virtual void OnFingerDrag(const FingerHit& hit);
    virtual void ReturnPieceToStartPosition(IPuzzleDragablePart* part);

    /// What an `InstallPiece` begins with: locks the input, glides the part home and installs it.
    void MovePieceToTarget(IPuzzleDragablePart* part, Action onInstalled);
    bool CheckPiecePosition(AnyNode dragged, AnyNode target) const;
    /// The place that the held part goes to, held there while dragged or let go now, or null. While it is dragged, its
    /// own place when it comes near enough. Let go, also the place of another loose part that looks just like it, which
    /// then trades places with it, so that a child who cannot tell them apart is not refused; near enough, or where
    /// the child sees its picture over the picture of the place.
    IPuzzleDragablePart* PlaceReached(IPuzzleDragablePart* part, bool letGo);
    float GetMovingDuration(Vec3 from, Vec3 to) const { return glm::distance(from, to) / MovingSpeed; }
    IPuzzleDragablePart* GetPuzzleStepByDraggedObject(const Collider* collider) const;

    /// Units a second.
    float MovingSpeed = 20;
    /// A squared distance.
    float MinInstallDelta = 5;
    /// For a derived game's hints.
    toolkit::SimpleLineHelper* LineHelper = nullptr;
    /// The installed ones too.
    std::vector<IPuzzleDragablePart*> PuzzleParts;
    IPuzzleDragablePart* CurrentPart = nullptr;
    /// The first part that is not installed.
    IPuzzleDragablePart* HelpedPiece = nullptr;
    Vec3 DraggedPieceStartPos{0};

private:
    virtual void OnPartNearTarget(IPuzzleDragablePart* part) = 0;

    /// Kept from one drag frame to the next, so that a drag allocates nothing.
    std::vector<IPuzzleDragablePart*> _placesToReach;

    FIELDS(HintedGame, MovingSpeed, MinInstallDelta, LineHelper)
};

/// The child drags loose parts to their places. A derived game lays them out, installs them and brings the hints.
template <class TData, class TStep = PuzzleDragablePart, std::derived_from<PuzzleDragRules> Rules = PuzzleDragRules>
class PuzzleDragGame : public MiniGame<TData, Rules> {
protected:
    /// Must lock the input and clear `CurrentPart`, as `MovePieceToTarget` does, and end with `ToNextStep`.
    virtual void InstallPiece(TStep* part) = 0;

    /// For a game that queues its parts, to ask for them one by one.
    TStep* CurrentStep() const { return static_cast<TStep*>(Rules::CurrentStep()); }

private:
    void OnPartNearTarget(IPuzzleDragablePart* part) final { InstallPiece(static_cast<TStep*>(part)); }
};

} // namespace templates
