/*
 * Turns touches into progress along dotted contours. A touch near a dot opens or resumes an
 * attempt on its drawer, drags then pass from neighbour to neighbour, and once the drawer reports
 * all its segments drawn the attempt closes and `ToNextStep` runs. `LastDrawSegment` ties the
 * handlers together: drags and lifts do nothing while it is null. Touches count only after
 * `InitializeStep`, because the input is locked when the scenario starts and again after a
 * finished contour.
 */
#include "templates/draw_contour/draw_contour_game.h"

#include "foundation/feature.h"
#include "foundation/scene/vector_extensions.h"

namespace templates {

using foundation::VectorExtensions;

namespace {

/// The first of the nearest, if it is nearer than `minDistance`, which then becomes its squared distance.
DrawnLineSegment* NearestDot(const Segments& dots, Vec3 touch, float& minDistance)
{
    DrawnLineSegment* nearest = nullptr;
    for (DrawnLineSegment* dot : dots) {
        const float distance = VectorExtensions::SqrDistance(dot->Position(), touch);
        // The comparison is strict: a dot exactly at the limit is not taken, and of two equally
        // near dots the earlier one stays. With a limit of 0.8 and dots at 0.5 and 0.3, the first
        // lowers the limit to 0.5, the second to 0.3, and the second is returned.
        if (distance < minDistance) {
            minDistance = distance;
            nearest = dot;
        }
    }
    return nearest;
}

} // namespace

void DrawContourTask::Initialize()
{
    for (ContourDrawer* drawer : _contourDrawers)
        drawer->SetInteractive(true);
}

void DrawContourTask::OnContourDrawn(ContourDrawer*)
{
    // Asks all the drawers again and ignores the argument, so contours may be finished in any
    // order.
    _areAllContoursDrawn = std::ranges::all_of(_contourDrawers, &ContourDrawer::AreAllSegmentsDrawn);
}

void DrawContourRules::OnInitialize()
{
    InitializeSteps();
    LinesPool = Make<foundation::PoolFactory>(_lineRendererPrefab->GetNode(), _defaultLinesCount, _linesContainer);
}

void DrawContourRules::OnInitializeHelpers()
{
    DefaultHints("DrawContour");
}

void DrawContourRules::OnStartScenario()
{
    BaseInput.IsLock = true;
    ListenTo(&DrawContourRules::OnFingerDownHandler, &DrawContourRules::OnDragHandler,
             &DrawContourRules::OnFingerUpHandler);
}

void DrawContourRules::GameOver()
{
    if (LastDrawSegment)
        StopDrawingAttempt();
    HintedGame::GameOver();
}

void DrawContourRules::InitializeStep()
{
    BaseInput.IsLock = false;
    LastDrawSegment = nullptr;
    ResetHelpers();
    CurrentStep()->Initialize();
}

void DrawContourRules::ToNextStep()
{
    // Locked before the steps advance, so that the finger still on the screen draws nothing until
    // `InitializeStep` unlocks the input.
    BaseInput.IsLock = true;
    AdvanceSteps();
}

void DrawContourRules::OnFingerDownHandler(const FingerHit& hit)
{
    if (BaseInput.IsLock)
        return;
    TimeHelpInvoker.Reset();
    auto* drawer = hit.Hit2D.Attached<ContourDrawer>();
    const bool isOpen = drawer && !drawer->AreAllSegmentsDrawn();
    DrawnLineSegment* dot = isOpen ? GetDrawnSegment(drawer, WithZ(hit.Point())) : nullptr;
    if (!dot)
        return MisTap();

    CurrentDrawer = drawer;
    // A dot that is neither selected nor next to a drawn one begins a separate stroke, so whatever
    // is left of the last attempt is ended first.
    if (!dot->IsSelected() && !dot->DrawnNeighbour())
        StopDrawingAttempt();
    StartDraw(dot);
    // The touch itself may have drawn the last missing dot, so completion is checked here and not
    // only while dragging.
    FinishContourIfDrawn();
}

void DrawContourRules::StartDraw(DrawnLineSegment* firstSegment)
{
    // Needs `CurrentDrawer` to be set by the caller. Only a new stroke takes a line from the pool;
    // a resumed one goes on without asking for another.
    if (firstSegment->IsSelected() || firstSegment->DrawnNeighbour()) {
        CurrentDrawer->ContinueDrawAttempt(firstSegment);
    } else {
        CurrentDrawer->StartNewDrawAttempt(static_cast<ContourLineRenderer*>(LinesPool->GetFreeObject()));
        CurrentDrawer->DrawSegment(firstSegment);
    }
    DrawLine(firstSegment);
}

void DrawContourRules::OnDragHandler(const FingerHit& hit)
{
    if (BaseInput.IsLock || !LastDrawSegment)
        return;
    TimeHelpInvoker.Reset();
    const Vec3 touch = WithZ(hit.Point());
    const float strayed = VectorExtensions::SqrDistance(LastDrawSegment->Position(), touch);
    // Both sides are squared. With the default of 3 the finger may be about 1.73 units away: at 2
    // units the value is 4, and the attempt ends.
    if (strayed > MaxDrawMistake) {
        StopDrawingAttempt();
        PlayActionSound(ActionSound::WrongAction, true);
        return;
    }

    float distance = 0;
    DrawnLineSegment* next = GetClosestSegment(LastDrawSegment, touch, distance);
    if (CurrentDrawer->DrawSegment(next)) {
        DrawLine(next);
        // Nothing new was drawn, but the finger is now nearer to the neighbour than to the last
        // dot, say 0.2 against 0.5. Without this move the stray distance would still be measured
        // from the old dot, and going back along the line would break the attempt.
        FinishContourIfDrawn();
    } else if (distance < strayed) {
        // The finger slides along what is drawn already.
        LastDrawSegment = next;
    }
}

void DrawContourRules::OnFingerUpHandler(const FingerHit&)
{
    if (!BaseInput.IsLock && LastDrawSegment)
        StopDrawingAttempt();
}

void DrawContourRules::FinishContourIfDrawn()
{
    if (!CurrentDrawer->AreAllSegmentsDrawn())
        return;
    StopDrawingAttempt();
    // The attempt is closed before the drawer is told, and `ToNextStep` comes last because a
    // derived game may move on to another task there.
    CurrentDrawer->OnContourDrawn();
    ToNextStep();
}

void DrawContourRules::AnswerTracedContour(DrawContourTask& task)
{
    ResetHelpers();
    task.OnContourDrawn(CurrentDrawer);
    // Clears `LastDrawSegment` but leaves `CurrentDrawer`, which the particles on the next line
    // still need.
    StopDrawingAttempt();
    PlayShortParticlesAtPoint(CurrentDrawer->GetNode()->Position());
    PlayActionSound(ActionSound::RightAction);
}

DrawnLineSegment* DrawContourRules::GetDrawnSegment(ContourDrawer* drawer, Vec3 touch)
{
    float distance = MinDrawDistance;
    return NearestDot(drawer->GetLineSegments(), touch, distance);
}

DrawnLineSegment* DrawContourRules::GetClosestSegment(DrawnLineSegment* current, Vec3 touch, float& minDistance)
{
    // The largest float lifts the limit, so the nearest neighbour counts however far it is, and
    // null comes back only for a dot without neighbours.
    minDistance = std::numeric_limits<float>::max();
    return NearestDot(current->ClosestSegments, touch, minDistance);
}

void DrawContourRules::DrawLine(DrawnLineSegment* segment)
{
    ResetHelpers();
    DrawEffect(segment->Position());
    LastDrawSegment = segment;
}

void DrawContourRules::DrawEffect(Vec2 point)
{
    CommonData->ParticlePlayer->PlayLong(point);
    PlayActionSound(ActionSound::LineDraw, true);
}

void DrawContourRules::StopDrawingAttempt()
{
    LastDrawSegment = nullptr;
    CommonData->ParticlePlayer->StopLong();
    CommonData->Audio->ActionSoundsPlayer()->StopSound();
}

ContourDrawer* DrawContourRules::GetHelpedDrawer()
{
    return foundation::Feature::Some(CurrentStep()->Drawers());
}

void DrawContourRules::FingerHelp()
{
    const ContourDrawer* drawer = GetHelpedDrawer();
    if (!drawer)
        return;
    const std::vector<Vec2> route = drawer->GetHelperRoute();
    if (!route.empty())
        CommonData->Finger->ShowStroke(route, GetFingerHelpDuration(route));
}

float DrawContourRules::GetFingerHelpDuration(const std::vector<Vec2>& route) const
{
    float length = 0;
    for (size_t i = 1; i < route.size(); ++i)
        length += glm::distance(route[i - 1], route[i]);
    // Keeps the finger at one speed on routes of different lengths: legs of 5 and 4 units at speed
    // 8 take 9 / 8 = 1.125 seconds. A single point gives 0. `CheckFields` rejects a speed of 0 or
    // less.
    return length / _fingerSpeed;
}

void DrawContourRules::CheckFields() const
{
    if (MinDrawDistance <= 0 || MaxDrawMistake <= 0 || _fingerSpeed <= 0)
        throw std::invalid_argument("minDrawDistance, maxDrawMistake and fingerSpeed must be above 0");
}

} // namespace templates
