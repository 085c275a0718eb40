#pragma once

#include "minigame/hinted_game.h"
#include "templates/draw_contour/contour_drawer.h"

namespace templates {

using namespace minigame;

/// Contours that can be traced at the same time.
class DrawContourTask {
public:
    const std::vector<ContourDrawer*>& Drawers() const { return _contourDrawers; }
    bool AreAllContoursDrawn() const { return _areAllContoursDrawn; }

    /// Lets the contours take touches.
    virtual void Initialize();
    /// For a derived game to call.
    virtual void OnContourDrawn(ContourDrawer* drawnContour);

private:
    std::vector<ContourDrawer*> _contourDrawers;
    bool _areAllContoursDrawn = false;

    RECORD_FIELDS(Required(_contourDrawers))
};

/// The rules of `DrawContourMiniGame`, which do not depend on its record types.
class DrawContourRules : public SteppedRules<DrawContourTask*, HintedGame> {
public:
    void CheckFields() const override;

protected:
    void OnInitialize() override;
    void OnInitializeHelpers() override;
    /// Leaves the input locked, until the derived game calls `InitializeStep`.
    void OnStartScenario() override;
    void GameOver() override;
    void InitializeStep() override;
    /// Runs for every finished contour. A game with several in a task goes on only when all are drawn.
    void ToNextStep() override;
    void FingerHelp() override;

    virtual ContourDrawer* GetHelpedDrawer();
    virtual void DrawEffect(Vec2 point);
    virtual void StopDrawingAttempt();
    /// The nearest dot within `MinDrawDistance`, or null.
    virtual DrawnLineSegment* GetDrawnSegment(ContourDrawer* drawer, Vec3 touch);
    /// The nearer of the dot's neighbours, and its squared distance.
    virtual DrawnLineSegment* GetClosestSegment(DrawnLineSegment* current, Vec3 touch, float& minDistance);
    virtual void StartDraw(DrawnLineSegment* firstSegment);
    virtual void OnFingerDownHandler(const FingerHit& hit);
    virtual void OnDragHandler(const FingerHit& hit);
    virtual void OnFingerUpHandler(const FingerHit& hit);

    /// The finger has reached the dot: the hints start again, and the sparkles move there.
    void DrawLine(DrawnLineSegment* segment);
    /// Closes the current contour and goes on, if it is complete.
    void FinishContourIfDrawn();
    /// For a derived `ToNextStep`: the current contour of `task` is traced. The hints start again, the task hears of
    /// it, the attempt ends, and sparkles and the right sound mark it.
    void AnswerTracedContour(DrawContourTask& task);

    foundation::PoolFactory* LinesPool = nullptr;
    /// Squared: how near to a dot a touch must begin.
    float MinDrawDistance = 0.8f;
    /// Squared: how far the finger may stray from the last dot.
    float MaxDrawMistake = 3;
    /// Where the finger last was; null between attempts.
    DrawnLineSegment* LastDrawSegment = nullptr;
    ContourDrawer* CurrentDrawer = nullptr;

private:
    float GetFingerHelpDuration(const std::vector<Vec2>& route) const;

    int _defaultLinesCount = 5;
    ContourLineRenderer* _lineRendererPrefab = nullptr;
    Node* _linesContainer = nullptr;
    /// Units a second.
    float _fingerSpeed = 8;

    FIELDS(HintedGame, _defaultLinesCount, Required(_lineRendererPrefab), Required(_linesContainer), MinDrawDistance,
           MaxDrawMistake, _fingerSpeed)
};

/// The child follows dotted outlines with a finger, task after task.
template <class TGameData = NoGameData, class TDrawTask = DrawContourTask>
class DrawContourMiniGame : public MiniGame<TGameData, DrawContourRules> {
protected:
    void InitializeSteps() override
    {
        for (TDrawTask& task : DrawLineTasks)
            this->GameSteps.push_back(&task);
    }

    TDrawTask* CurrentStep() const { return static_cast<TDrawTask*>(DrawContourRules::CurrentStep()); }
    /// The task that has this contour, or null.
    TDrawTask* TaskOf(const ContourDrawer* drawer)
    {
        const auto task = std::ranges::find_if(
            DrawLineTasks, [drawer](const TDrawTask& each) { return std::ranges::count(each.Drawers(), drawer) > 0; });
        return task == DrawLineTasks.end() ? nullptr : &*task;
    }

    std::vector<TDrawTask> DrawLineTasks;

    FIELDS(DrawContourRules, Required(DrawLineTasks))
};

} // namespace templates
