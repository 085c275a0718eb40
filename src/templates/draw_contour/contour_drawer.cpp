/*
 * Turns a ring of dots into lines that grow as the child passes over them. An attempt is started
 * with a line or taken up again, and DrawSegment then adds dots to it; each added dot is marked,
 * the line's points are rebuilt and the progress is updated. A drawn dot belongs to one attempt at
 * a time. The current attempt is remembered by its line and looked up anew, because pointers into
 * the list of attempts do not survive its changes. The basic drawer merges attempts that meet,
 * while the ordered one keeps them apart and chooses which head can go on.
 */
#include "templates/draw_contour/contour_drawer.h"

#include "engine/tween/tweens.h"
#include "foundation/collections/pointers.h"
#include "foundation/dev_log.h"

namespace templates {

DrawnLineSegment* DrawnLineSegment::DrawnNeighbour() const
{
    return foundation::FirstOrNull(ClosestSegments, &DrawnLineSegment::IsSelected);
}

void DrawnLineSegment::SetClosestPoints(const std::vector<DrawnLineSegment*>& neighbours)
{
    // This appends, so it must run once for each dot: IsBetweenTails relies on index 0 being the
    // previous neighbour and index 1 the next.
    std::ranges::copy(neighbours, std::back_inserter(ClosestSegments));
}

void DrawnLineSegment::SelectSegment()
{
    _isSelected = true;
    Renderer->SetColor(Color::Clear);
}

void ContourLineRenderer::SetRenderingPoints(const Segments& segments)
{
    std::vector<Vec2>& points = _lineRenderer->Points;
    points.clear();
    for (const DrawnLineSegment* segment : segments)
        points.push_back(segment->Position());
    // Doubling a lone point gives the line two points to run between from the first dot on.
    if (points.size() == 1)
        points.push_back(points.front());
}

void ContourLineRenderer::Fade(float duration, Action onComplete, bool closeContour)
{
    _lineRenderer->Loop = closeContour;
    const Tween fade = TweenFade(_lineRenderer, 0, duration).SetEase(Ease::Linear).OnComplete(std::move(onComplete));
    if (duration <= 0)
        fade.Complete();
}

void ContourLineRenderer::ResetPoolItem()
{
    // Undoes what Fade changed, or a reused line would start out transparent and closed.
    _lineRenderer->Points.clear();
    _lineRenderer->Loop = false;
    _lineRenderer->SetAlpha(1);
}

void ContourDrawer::OnCreate()
{
    SetInteractive(false);
    InitializeSegments();
}

void ContourDrawer::InitializeSegments()
{
    const size_t count = DrawPoints.size();
    if (count < 2)
        return foundation::DevLog::Error("There is no enough points fo draw path building");
    // The segments live in a deque because adding to its end leaves earlier elements in place, so
    // the pointers in DrawPath stay valid.
    for (SpriteRenderer* dot : DrawPoints)
        DrawPath.push_back(&_segments.emplace_back(dot));
    // The ring closes by the remainder: with 5 dots, dot 0 gets (0 + 4) % 5 = 4 and 1. Adding
    // count - 1 rather than subtracting 1 keeps the unsigned index from wrapping below zero.
    for (size_t i = 0; i < count; ++i)
        DrawPath[i]->SetClosestPoints({DrawPath[(i + count - 1) % count], DrawPath[(i + 1) % count]});
}

void ContourDrawer::StartNewDrawAttempt(ContourLineRenderer* line)
{
    DrawAttempts.push_back({line});
    CurrentAttemptRenderer = line;
}

void ContourDrawer::ContinueDrawAttempt(DrawnLineSegment* segment)
{
    if (segment->IsSelected())
        return TakeUp(segment);
    // Without a drawn neighbour this passes null, which leaves no current attempt, and the dot
    // stays undrawn.
    TakeUp(segment->DrawnNeighbour());
    if (CurrentAttempt())
        Extend(segment);
}

bool ContourDrawer::DrawSegment(DrawnLineSegment* segment)
{
    // A dot of another attempt passes, since it leads to a merge. Whether the dot borders an end
    // is not tested here, so the caller must see to that.
    if (!segment || !CurrentAttempt() || AttemptWith(segment) == CurrentAttempt())
        return false;
    Extend(segment);
    OnDrawSegment();
    return true;
}

void ContourDrawer::Extend(DrawnLineSegment* segment)
{
    Segments& dots = CurrentAttempt()->Dots;
    // Lines grow at the back only. If 3, 4, 5 are drawn and dot 2 comes, the order turns to 5, 4,
    // 3 before 2 is added.
    if (!dots.empty() && segment->IsNextTo(dots.front()))
        std::ranges::reverse(dots);
    if (segment->IsSelected())
        return OverrideDrawAttempt(segment);
    Append(segment);
    TryToConnectAttempts(segment);
}

void ContourDrawer::Append(DrawnLineSegment* segment)
{
    DrawAttempt* attempt = CurrentAttempt();
    attempt->Dots.push_back(segment);
    // The dot must be marked before CheckDrawProgress, which counts the marks.
    segment->SelectSegment();
    attempt->Line->SetRenderingPoints(attempt->Dots);
    CheckDrawProgress();
}

void ContourDrawer::TryToConnectAttempts(const DrawnLineSegment* head)
{
    for (const DrawnLineSegment* neighbour : head->ClosestSegments) {
        if (neighbour->IsSelected() && AttemptWith(neighbour) != CurrentAttempt())
            return OverrideDrawAttempt(neighbour);
    }
}

void ContourDrawer::OverrideDrawAttempt(const DrawnLineSegment* overridden)
{
    DrawAttempt* source = AttemptWith(overridden);
    DrawAttempt* target = CurrentAttempt();
    // The joining dot has to come first in the part that is added. With 1, 2, 3 current and 6, 5,
    // 4 met at 4, the source turns to 4, 5, 6 and the result runs from 1 to 6.
    if (source->Dots.back() == overridden)
        std::ranges::reverse(source->Dots);
    std::ranges::copy(source->Dots, std::back_inserter(target->Dots));
    target->Line->SetRenderingPoints(target->Dots);

    source->Line->Reset();
    // Erasing shifts the later attempts, so neither source nor target may be used after this.
    DrawAttempts.erase(DrawAttempts.begin() + (source - DrawAttempts.data()));
}

void ContourDrawer::OnContourDrawn()
{
    CurrentAttemptRenderer = nullptr;
    const std::vector<DrawAttempt> attempts = std::exchange(DrawAttempts, {});
    for (size_t i = 1; i < attempts.size(); ++i)
        attempts[i].Line->Reset();
    if (!attempts.empty()) {
        ContourLineRenderer* line = attempts.front().Line;
        // The first line takes on the whole ring, including dots left undrawn when the required
        // share is below 1, and returns to the pool once it has faded.
        line->SetRenderingPoints(DrawPath);
        line->Fade(
            _contourFadeDuration, [line] { line->Reset(); }, true);
    }
    for (const DrawnLineSegment* segment : DrawPath)
        segment->Transform()->SetActive(false);
}

void ContourDrawer::UpdateContour() const
{
    for (const DrawAttempt& attempt : DrawAttempts)
        attempt.Line->SetRenderingPoints(attempt.Dots);
}

std::vector<Vec2> ContourDrawer::GetHelperRoute() const
{
    std::vector<Vec2> route;
    for (const DrawnLineSegment* segment : DrawPath)
        route.push_back(segment->Position());
    return route;
}

Segments ContourDrawer::GetLineSegments(const std::function<bool(const DrawnLineSegment*)>& condition) const
{
    Segments found;
    std::ranges::copy_if(DrawPath, std::back_inserter(found), condition);
    return found;
}

ContourDrawer::DrawAttempt* ContourDrawer::CurrentAttempt()
{
    // The pointer returned holds only until an attempt is added or removed.
    const auto attempt = std::ranges::find(DrawAttempts, CurrentAttemptRenderer, &DrawAttempt::Line);
    return attempt == DrawAttempts.end() ? nullptr : &*attempt;
}

ContourDrawer::DrawAttempt* ContourDrawer::AttemptWith(const DrawnLineSegment* segment)
{
    for (DrawAttempt& attempt : DrawAttempts) {
        if (std::ranges::count(attempt.Dots, segment) > 0)
            return &attempt;
    }
    return nullptr;
}

void ContourDrawer::TakeUp(const DrawnLineSegment* segment)
{
    const DrawAttempt* attempt = AttemptWith(segment);
    CurrentAttemptRenderer = attempt ? attempt->Line : nullptr;
}

int ContourDrawer::DrawnCount() const
{
    return static_cast<int>(std::ranges::count_if(DrawPath, &DrawnLineSegment::IsSelected));
}

void ContourDrawer::OnDrawSegment()
{
    OnSegmentDrawn.Raise(this, static_cast<int>(DrawPath.size()), DrawnCount());
}

void ContourDrawer::CheckDrawProgress()
{
    // With 8 dots and a required share of 0.75, 5 drawn dots give 0.625 and 6 give 0.75, which is
    // enough. DrawPath cannot be empty here, as a dot has just been added.
    const float progress = static_cast<float>(DrawnCount()) / static_cast<float>(DrawPath.size());
    _areAllSegmentsDrawn = progress >= _progressToFinishDraw;
}

void ContourDrawer::CheckFields() const
{
    if (!Attached<Collider2D>())
        throw std::invalid_argument("a contour needs a 2D collider on its node");
    // A share above 1 could not be reached, so the contour would never count as drawn.
    if (_progressToFinishDraw > 1)
        throw std::invalid_argument("progressToFinishDraw is a share of at most 1");
}

void OrderedContourDrawer::ContinueDrawAttempt(DrawnLineSegment* segment)
{
    if (segment->IsSelected())
        return TakeUp(segment);
    if (TakeUpLineTo(segment))
        Append(segment);
    else
        CurrentAttemptRenderer = nullptr;
}

bool OrderedContourDrawer::DrawSegment(DrawnLineSegment* segment)
{
    if (!segment || segment->IsSelected() || !TakeUpLineTo(segment))
        return false;
    // The second dot shows which way round the child draws, and the hint's route follows suit.
    const bool isSecondDot = CurrentAttempt()->Dots.size() == 1;
    // On a ring 0 to 4 begun at 0, a second dot 4 differs from the first undrawn dot 1, so the
    // path becomes 0, 4, 3, 2, 1. The starting dot stays in place, and the neighbour links are not
    // touched.
    if (isSecondDot && segment != foundation::FirstOrNull(DrawPath, std::not_fn(&DrawnLineSegment::IsSelected)))
        std::reverse(DrawPath.begin() + 1, DrawPath.end());
    Append(segment);
    OnDrawSegment();
    return true;
}

bool OrderedContourDrawer::TakeUpLineTo(const DrawnLineSegment* segment)
{
    const auto reaches = [segment](const DrawAttempt& attempt) {
        // An attempt without dots accepts any dot as its first.
        return attempt.Dots.empty() || segment->IsNextTo(attempt.Dots.back());
    };
    if (CurrentAttempt() && reaches(*CurrentAttempt()))
        return true;
    // A finger that goes round the whole ring, as the hint does, must get on with whichever line it passes.
    if (const auto other = std::ranges::find_if(DrawAttempts, reaches); other != DrawAttempts.end()) {
        CurrentAttemptRenderer = other->Line;
        return true;
    }
    if (!segment->DrawnNeighbour() || !IsBetweenTails(segment))
        return false;
    // The check has shown that the neighbour is a tail, so reversing its line makes it the head
    // that the new dot can follow.
    TakeUp(segment->DrawnNeighbour());
    std::ranges::reverse(CurrentAttempt()->Dots);
    return true;
}

bool OrderedContourDrawer::IsBetweenTails(const DrawnLineSegment* segment)
{
    for (const size_t side : {0, 1}) {
        const DrawnLineSegment* end = segment->ClosestSegments[side];
        // Coming back to the starting dot means that nothing else is drawn; that dot is in no
        // attempt, so the answer is false.
        while (end != segment && !end->IsSelected())
            end = end->ClosestSegments[side];
        const DrawAttempt* attempt = AttemptWith(end);
        if (!attempt || attempt->Dots.back() == end)
            return false;
    }
    return true;
}

REGISTER_TYPE(ContourLineRenderer);
REGISTER_TYPE(ContourDrawer);
REGISTER_TYPE(OrderedContourDrawer);

} // namespace templates
