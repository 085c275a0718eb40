/*
 * Builds a dotted line from sprites and fades it in and out. Each way of building places or takes
 * the parts first and records their world positions last, so the route stays as built even when
 * dots are removed later. `_isShown` guards the fades of the whole line and starts out true: parts
 * taken from the scene count as shown until a `Hide`.
 */
#include "templates/guide_line/line_helper.h"

#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"

namespace templates {
namespace {

constexpr float PartFadeSeconds = 0.3f;
constexpr float HidePartDelta = 0.05f;

} // namespace

void LineHelper::Initialize()
{
    const float width = _part ? _part->Bounds().Width() : 0;
    if (width <= 0)
        throw std::invalid_argument("A line along curves needs a part with a picture");

    // With a width of 2.5 and an x axis 12 long this gives 4: copies at 0, 2.5, 5 and 7.5, and the
    // part itself at 10, so that no spare is left over.
    const int last = static_cast<int>(std::abs(_xAxis.Length()) / width);
    _parts.clear();
    for (int i = 0; i <= last; ++i) {
        const float along = width * static_cast<float>(i);
        _parts.push_back(i < last ? Clone(_part, _parent) : _part);
        _parts.back()->GetNode()->SetLocalPosition(Vec3(_xAxis.Evaluate(along), _yAxis.Evaluate(along), 0));
    }
    if (_startEndPoint)
        MarkEnds();
    // After the ends are marked, so that the markers are turned too.
    SmoothLine();
    TakeWayPoints();
    Hide(false);
}

void LineHelper::MarkEnds()
{
    _startEndPoint->GetNode()->SetLocalPosition(_parts.back()->GetNode()->LocalPosition());
    Destroy(std::exchange(_parts.back(), _startEndPoint));
    // A line of one dot keeps the end marker alone.
    if (_parts.size() == 1)
        return;
    Destroy(std::exchange(_parts.front(), Clone(_startEndPoint, _parent)));
    // The local origin, which is the place of the replaced dot when both curves are 0 there.
    _parts.front()->GetNode()->SetLocalPosition(Vec3(0));
}

void LineHelper::Initialize(std::vector<SpriteRenderer*> parts)
{
    _parts = std::move(parts);
    // Throws `std::out_of_range` for an empty list.
    _part = _parts.at(0);
    TakeWayPoints();
}

void LineHelper::Initialize(ILinePartFactory& partFactory, const ILineFormProvider& formProvider, float evaluateStep)
{
    // A step of 0.25 gives 5 points, from 0 to 1 with both ends included.
    const int count = static_cast<int>(1 / evaluateStep) + 1;
    _parts = partFactory.GetParts(0, count);
    if (_parts.size() < 2)
        return Log::Info("_parts.Length {}", _parts.size());

    _part = _parts.front();
    for (int i = 0; i < count && i < std::ssize(_parts); ++i)
        _parts[i]->GetNode()->SetPosition(WithZ(formProvider.Evaluate(evaluateStep * static_cast<float>(i))));
    SmoothLine();
    TakeWayPoints();
}

void LineHelper::TakeWayPoints()
{
    _wayPoints.clear();
    for (const SpriteRenderer* part : _parts)
        _wayPoints.push_back(part->GetNode()->Position());
}

void LineHelper::SmoothLine() const
{
    const int last = static_cast<int>(_parts.size()) - 1;
    // A single part has no neighbour to take a direction from.
    if (last < 1)
        return;
    for (int i = 0; i <= last; ++i) {
        const Vec2 before = _parts[std::max(i - 1, 0)]->GetNode()->Position();
        const Vec2 after = _parts[std::min(i + 1, last)]->GetNode()->Position();
        _parts[i]->GetNode()->SetAngle(AngleOf(before - after));
    }
}

void LineHelper::Show(float showPartDelta, Action onComplete)
{
    if (std::exchange(_isShown, true))
        return;
    Tween lastFade;
    float delay = 0;
    for (SpriteRenderer* part : _parts) {
        KillTweens(part);
        lastFade = TweenFade(part, 1, PartFadeSeconds).SetDelay(delay);
        delay += showPartDelta;
    }
    // Only the last part reports: with 5 parts 0.1 s apart it starts at 0.4 s and calls back at
    // 0.7 s.
    lastFade.OnComplete(std::move(onComplete));
}

void LineHelper::Hide(bool isSmooth)
{
    if (!std::exchange(_isShown, false))
        return;
    const auto isLeft = [](const SpriteRenderer* part) { return part->GetNode()->IsSwitchedOn(); };
    float delay = 0;
    // Starting at the first part still switched on keeps dots already removed from the front from
    // delaying the fade.
    for (auto part = std::ranges::find_if(_parts, isLeft); part != _parts.end(); ++part) {
        KillTweens(*part);
        if (isSmooth)
            TweenFade(*part, 0, PartFadeSeconds).SetDelay(delay);
        else
            (*part)->SetAlpha(0);
        delay += HidePartDelta;
    }
}

void LineHelper::Hide(int point, bool isSmooth) const
{
    if (point < 0 || point >= std::ssize(_parts))
        return;
    SpriteRenderer* part = _parts[point];
    Node* node = part->GetNode();
    // `Show` only fades alpha, so a part switched off here stays out of sight.
    if (!isSmooth)
        node->SetActive(false);
    else if (node->IsSwitchedOn() && !IsTweening(part))
        TweenFade(part, 0, PartFadeSeconds).OnComplete([node] { node->SetActive(false); });
}

} // namespace templates
