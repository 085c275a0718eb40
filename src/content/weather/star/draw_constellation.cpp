/*
 * Has the child trace constellations star by star along their links. A touch picks the contour and
 * the star, StartDraw opens or resumes its line, and drags lengthen it, while _lineEnds remembers
 * where each line stops so that it can be taken up only there. Progress flows back to the step,
 * which brings out the picture as stars are drawn. A finished contour leads through ToNextStep to
 * another contour, the next step or the end.
 */
#include "content/weather/star/draw_constellation.h"

#include "foundation/feature.h"
#include "foundation/scene/vector_extensions.h"
#include "scenario/steps/flow_steps.h"

namespace content::star {

using enum AudioNames;
using foundation::Feature;
using foundation::VectorExtensions;

namespace {

constexpr float PictureSeconds = 1;
constexpr float HintLineSeconds = 1.3f;
constexpr float SwipeSecondsPerStar = 0.5f;
constexpr float SwipePause = 0.5f;
constexpr float HintLineHideSeconds = 0.5f;
constexpr float ConstellationPraiseSeconds = 2;

} // namespace

namespace {

struct ScaleLock {
    bool Locked = false;
};

} // namespace

// One lock serves all the steps, since it belongs to none of them: while one constellation pulses,
// no other can start.
bool& DrawConstellationStep::IsScaleLocked()
{
    return State<ScaleLock>().Locked;
}

void DrawConstellationStep::Initialize()
{
    DrawContourTask::Initialize();
    _constellationImage->SetAlpha(_startImageAlpha);
    // Initialize may run again on the same step, so the old handlers go first; otherwise one drawn
    // star would be reported twice.
    for (auto& [drawer, subscription] : _subscriptions)
        drawer->OnSegmentDrawn.Remove(subscription);
    _subscriptions.clear();
    for (ContourDrawer* drawer : Drawers()) {
        _subscriptions.emplace_back(
            drawer, drawer->OnSegmentDrawn.Add(drawer, [this](ContourDrawer* drawn, int points, int drawnPoints) {
                OnSegmentDrawnHandler(drawn, points, drawnPoints);
            }));
    }
}

void DrawConstellationStep::OnContourDrawn(ContourDrawer* drawer)
{
    DrawContourTask::OnContourDrawn(drawer);
    if (!Holds(drawer))
        return;
    TweenFade(_constellationImage, 1, PictureSeconds);
    for (SpriteRenderer* star : _stars)
        TweenFade(star, 0, PictureSeconds);
}

void DrawConstellationStep::OnSegmentDrawnHandler(ContourDrawer* drawer, int points, int drawnPoints)
{
    // Three stars of twelve give an alpha of 0.25. A contour with no points is passed over, which
    // avoids dividing by zero.
    if (Holds(drawer) && points > 0)
        _constellationImage->SetAlpha(static_cast<float>(drawnPoints) / static_cast<float>(points));
}

void DrawConstellationStep::PulseHelp(float value, float duration)
{
    if (std::exchange(IsScaleLocked(), true))
        return;
    PunchScale(_hiddenObject, _hiddenObject->LocalScale() * value, duration, {.Vibrato = 4, .Elasticity = 1})
        .OnUpdate([this] {
            for (const ContourDrawer* drawer : Drawers()) {
                if (!drawer->AreAllSegmentsDrawn())
                    drawer->UpdateContour();
            }
        })
        .OnComplete([] { IsScaleLocked() = false; });
}

void DrawConstellation::OnInitialize()
{
    // A pulse cut short when the scene was left must not hold the lock for good.
    DrawConstellationStep::IsScaleLocked() = false;
    _lineEnds.clear();
    DrawContourMiniGame::OnInitialize();
}

void DrawConstellation::InitializeSteps()
{
    GameSteps.clear();
    for (DrawConstellationStep& step : DrawLineTasks) {
        // The queue holds the addresses of elements in DrawLineTasks, so that container must stay
        // as it is during the game.
        GameSteps.push_back(&step);
        step.Initialize();
    }
}

void DrawConstellation::OnStartScenario()
{
    _isTutorialPlaying = true;
    DrawContourMiniGame::OnStartScenario();
    InitializeStep();

    const auto say = [this](AudioNames line) {
        return Make<PlaySoundScenario>(PlaySoundScenarioData{
            .Clip = ClipOf(line), .Source = VoiceSource(), .ParentComponent = this, .WaitForEnd = true});
    };
    // Input opens after the first line, so the child can draw while the other two are spoken.
    // Until the last one ends, _isTutorialPlaying stays set, which stops the idle clock and makes
    // wrong touches free.
    SequenceScenarioData introduction;
    introduction.Append(Make<WaitScenario>(WaitScenarioData{.WaitTime = 1}));
    introduction.Append(say(STAR_MOM_13));
    introduction.Append(CustomScenario::Immediate([this] {
        BaseInput.IsLock = false;
        ShowTutorial();
    }));
    introduction.Append(say(STAR_MOM_14));
    introduction.Append(say(STAR_MOM_15));
    _tutorialSequence = Make<SequenceScenario>(std::move(introduction));
    _tutorialSequence->StartScenario([this] { _isTutorialPlaying = false; });
}

bool DrawConstellation::IdleClockRuns() const
{
    return DrawContourMiniGame::IdleClockRuns() && !_isTutorialPlaying;
}

void DrawConstellation::ShowTutorial()
{
    const Segments undrawn =
        CurrentDrawer->GetLineSegments([](const DrawnLineSegment* dot) { return !dot->IsSelected(); });
    if (undrawn.size() < 2)
        return;
    _isTutorialShown = true;
    const Vec3 from = undrawn[0]->Position();
    const Vec3 to = undrawn[1]->Position();
    // The hint may be withdrawn while the line is still being shown, hence the second look at the
    // flag before the finger starts.
    _lineHelper->Show(from, to, HintLineSeconds, [this, from, to] {
        if (_isTutorialShown)
            SwipeLoop({Vec2(from), Vec2(to)});
    });
}

// Repeats until ResetHelpers drops the flag, which is checked after each pause. For two stars the
// stroke takes 1 second and the pause 0.5, so a round lasts 1.5 seconds. The callbacks hold copies
// of the path because they outlive this call.
void DrawConstellation::SwipeLoop(std::vector<Vec2> path)
{
    const float seconds = SwipeSecondsPerStar * static_cast<float>(path.size());
    CommonData->Finger->ShowStroke(path, seconds, [this, path] {
        After(SwipePause, [this, path] {
            if (_isTutorialShown)
                SwipeLoop(path);
        });
    });
}

void DrawConstellation::InitializeStep()
{
    ResetHelpers();
    LastDrawSegment = nullptr;
    CurrentDrawer = Feature::Some(DrawLineTasks.front().Drawers());
}

void DrawConstellation::MisTap()
{
    // Until the introduction has been said, a wrong touch costs nothing.
    if (!_isTutorialPlaying)
        DrawContourMiniGame::MisTap();
}

void DrawConstellation::ResetHelpers()
{
    if (std::exchange(_isTutorialShown, false))
        _lineHelper->Hide(false, HintLineHideSeconds);
    DrawContourMiniGame::ResetHelpers();
}

void DrawConstellation::PulseHelp()
{
    if (DrawConstellationStep* step = CurrentStep())
        step->PulseHelp(0.4f, 0.4f);
}

DrawnLineSegment* DrawConstellation::GetTouchedSegment(const Segments& segments, Vec3 touch) const
{
    DrawnLineSegment* nearest = nullptr;
    // Distances here are squared, so MinDrawDistance works as a squared reach: 0.25 lets in stars
    // closer than half a unit. A star exactly at the limit is not taken.
    float best = MinDrawDistance;
    for (DrawnLineSegment* dot : segments) {
        const float distance = VectorExtensions::SqrDistance(dot->Position(), touch);
        if (distance < best) {
            best = distance;
            nearest = dot;
        }
    }
    return nearest;
}

// minDistance reports the nearest neighbour even when that one is out of reach and current is
// returned; without neighbours it stays at the float maximum.
DrawnLineSegment* DrawConstellation::GetClosestSegment(DrawnLineSegment* current, Vec3 touch, float& minDistance)
{
    minDistance = std::numeric_limits<float>::max();
    DrawnLineSegment* closest = nullptr;
    for (DrawnLineSegment* neighbour : current->ClosestSegments) {
        const float distance = VectorExtensions::SqrDistance(neighbour->Position(), touch);
        if (distance < minDistance) {
            minDistance = distance;
            closest = neighbour;
        }
    }
    // The line waits at its star until the finger comes within reach of the next one.
    return closest && minDistance < MinDrawDistance ? closest : current;
}

// Gives the path the finger shows as help. On a ring A, B, C, D with A and B drawn and the line
// ending at B, the walk goes on to C and D, finds no undrawn star after D and closes on A: B, C,
// D, A. With nothing drawn it is the full round A, B, C, D, A. The contour must have at least one
// star.
std::vector<Vec2> DrawConstellation::WayOn(const ContourDrawer* drawer)
{
    const Segments& stars = drawer->GetLineSegments();
    std::vector<Vec2> way;
    // A remembered end counts only while some star is drawn, so one left over from an earlier
    // attempt is ignored.
    DrawnLineSegment* end = DrawnCount(drawer) > 0 ? _lineEnds[drawer] : nullptr;
    if (!end) {
        for (const DrawnLineSegment* star : stars)
            way.emplace_back(star->Position());
        way.emplace_back(stars.front()->Position());
        return way;
    }
    // On round the ring, away from what is drawn, to the star that closes it.
    const DrawnLineSegment* previous = nullptr;
    const DrawnLineSegment* current = end;
    way.emplace_back(current->Position());
    // The walk marks no star as drawn, so the number of stars is what bounds it.
    for (size_t step = 0; step < stars.size(); ++step) {
        const auto isOnward = [previous](const DrawnLineSegment* star) {
            return star != previous && !star->IsSelected();
        };
        const auto onward = std::ranges::find_if(current->ClosestSegments, isOnward);
        if (onward == current->ClosestSegments.end()) {
            const auto closing =
                std::ranges::find_if(current->ClosestSegments, [previous](const DrawnLineSegment* star) {
                    return star != previous && star->IsSelected();
                });
            if (current != end && closing != current->ClosestSegments.end())
                way.emplace_back((*closing)->Position());
            break;
        }
        previous = current;
        current = *onward;
        way.emplace_back(current->Position());
    }
    return way;
}

void DrawConstellation::FingerHelp()
{
    const ContourDrawer* drawer = GetHelpedDrawer();
    if (!drawer || drawer->AreAllSegmentsDrawn())
        return;
    const std::vector<Vec2> way = WayOn(drawer);
    // The time grows with the length of the path, which keeps the finger's speed even: 12 units at
    // a speed of 6 take 2 seconds.
    float length = 0;
    for (size_t i = 1; i < way.size(); ++i)
        length += glm::distance(way[i - 1], way[i]);
    CommonData->Finger->ShowStroke(way, length / FingerSpeed);
}

int DrawConstellation::DrawnCount(const ContourDrawer* drawer)
{
    return static_cast<int>(std::ranges::count_if(drawer->GetLineSegments(), &DrawnLineSegment::IsSelected));
}

void DrawConstellation::OnFingerDownHandler(const FingerHit& hit)
{
    if (BaseInput.IsLock)
        return;
    TimeHelpInvoker.Reset();
    auto* drawer = hit.Hit2D.Attached<ContourDrawer>();
    if (drawer && !drawer->AreAllSegmentsDrawn()) {
        const Segments& stars = drawer->GetLineSegments();
        if (DrawnLineSegment* touched = GetTouchedSegment(stars, WithZ(hit.Point()))) {
            CurrentDrawer = drawer;
            // A drawn star is accepted only if its line stops there, an undrawn one only as the
            // first star of an untouched contour. Anything else counts as a wrong touch.
            const bool accepted = touched->IsSelected() ? touched == _lineEnds[drawer]
                                                        : DrawnCount(drawer) == 0 && touched == stars.front();
            if (accepted)
                return StartDraw(touched);
        }
    }
    MisTap();
}

void DrawConstellation::StartDraw(DrawnLineSegment* firstSegment)
{
    CurrentTaskSound = ClipOf(STAR_MOM_14);
    const bool isNew = !firstSegment->IsSelected() &&
                       std::ranges::none_of(firstSegment->ClosestSegments, &DrawnLineSegment::IsSelected);
    if (isNew) {
        // Only a new attempt takes a line of its own from the pool.
        auto* line = dynamic_cast<ContourLineRenderer*>(LinesPool->GetFreeObject());
        if (!line)
            return;
        CurrentDrawer->StartNewDrawAttempt(line);
        CurrentDrawer->DrawSegment(firstSegment);
        // Noted here because OnDragHandler records an end only when a drag adds a star, and the
        // first star is drawn without one.
        _lineEnds[CurrentDrawer] = firstSegment;
    } else {
        CurrentDrawer->ContinueDrawAttempt(firstSegment);
    }
    DrawLine(firstSegment);
}

void DrawConstellation::OnDragHandler(const FingerHit& hit)
{
    // Kept aside because ToNextStep and InitializeStep can change CurrentDrawer, and both counts
    // must be of the same contour.
    ContourDrawer* drawer = CurrentDrawer;
    const int before = drawer ? DrawnCount(drawer) : 0;
    DrawContourMiniGame::OnDragHandler(hit);
    if (drawer && LastDrawSegment && DrawnCount(drawer) > before)
        _lineEnds[drawer] = LastDrawSegment;
}

void DrawConstellation::ToNextStep()
{
    DrawConstellationStep* step = TaskOf(CurrentDrawer);
    if (!step)
        return;
    AnswerTracedContour(*step);
    if (!step->AreAllContoursDrawn()) {
        const auto& drawers = step->Drawers();
        CurrentDrawer = *std::ranges::find_if(drawers, std::not_fn(&ContourDrawer::AreAllSegmentsDrawn));
        return;
    }
    // Input stays locked while the closing line is spoken, so nothing is drawn between two steps.
    // The step has left the queue by then, yet its pointer holds, as the step itself lives in
    // DrawLineTasks.
    BaseInput.IsLock = true;
    GameSteps.pop_front();
    Say(step->StepCompleteSpeech(), [this] {
        if (GameSteps.empty())
            return End({.ConfettiAt = _confettiPlayingPoint, .Seconds = ConstellationPraiseSeconds});
        BaseInput.IsLock = false;
        InitializeStep();
    });
}

REGISTER_TYPE(DrawConstellation);

} // namespace content::star
