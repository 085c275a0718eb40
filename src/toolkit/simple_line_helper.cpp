/*
 * Lays a row of dashes between two markers, fades the parts in one after another and fades them
 * out together. `_isShown` makes `Show` and `Hide` take turns. The dashes sit in a pool that only
 * grows, and `_necessarySegmentsCount` says how many from its front belong to the current line.
 */
#include "toolkit/simple_line_helper.h"

#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"

namespace toolkit {

void SimpleLineHelper::OnCreate()
{
    CheckLinesPool(_maxLineSegmentsCount);
    _startPoint->SetColor(_fadedColor);
    _endPoint->SetColor(_fadedColor);
    // Has to be known before the first `Show`, which divides the line's length by it plus the
    // least gap.
    _segmentLength = _linePrefab->Bounds().Width();
}

void SimpleLineHelper::Show(Vec3 start, Vec3 end, float duration, Action onComplete)
{
    if (std::exchange(_isShown, true))
        return;
    // A fade-out from `Hide` may still be running and would work against the new fade-in.
    _fade.Kill();
    SetLineInPosition(start, end);

    if (duration <= 0) {
        for (SpriteRenderer* part : Parts())
            part->SetColor(Color::White);
        if (onComplete)
            onComplete();
        return;
    }

    // A line too short for a dash shares the time between its two markers.
    const float timePerPart = duration / static_cast<float>(_necessarySegmentsCount > 0 ? _necessarySegmentsCount : 2);
    // The parts run in turn, markers included: 4 dashes over 2 seconds give 0.5 seconds to each of
    // 6 parts, 3 seconds in all.
    _fade = Sequence(this);
    for (SpriteRenderer* part : Parts())
        _fade.Append(TweenFade(part, 1, timePerPart).SetEase(Ease::Linear));
    _fade.OnComplete(std::move(onComplete));
}

void SimpleLineHelper::Hide(bool immediately, float duration)
{
    if (!std::exchange(_isShown, false))
        return;
    _fade.Kill();

    _fade = Sequence(this);
    for (SpriteRenderer* part : Parts()) {
        if (immediately)
            part->SetColor(_fadedColor);
        else
            _fade.Join(TweenFade(part, 0, duration).SetEase(Ease::Linear));
    }
}

void SimpleLineHelper::CheckLinesPool(int count)
{
    while (std::ssize(_lineSegments) < count) {
        SpriteRenderer* dash = _lineSegments.emplace_back(Clone(_linePrefab, GetNode()));
        dash->SetColor(_fadedColor);
        dash->GetNode()->SetActive(false);
    }
}

void SimpleLineHelper::SetLineInPosition(Vec3 start, Vec3 end)
{
    GetNode()->SetPosition(start);
    GetNode()->SetAngle(AngleOf(end - start));
    _startPoint->GetNode()->SetLocalPosition(Vec3(0));
    _endPoint->GetNode()->SetPosition(end);

    const float length = glm::distance(start, end);
    // Rounded down: a length of 5.5 with dashes of 0.7 and a least gap of 0.3 gives 5 dashes. The
    // stride below is then 4.8 / 4 = 1.2, which widens the gaps to 0.5.
    const int count = static_cast<int>(length / (_segmentLength + _defaultSegmentsDelta));
    _necessarySegmentsCount = count;
    // Must come before `Parts` is called, which takes `count` dashes from the pool without
    // checking its size.
    CheckLinesPool(count);

    // The gaps widen so that the last dash reaches the end.
    const float stride = count > 1 ? (length - _segmentLength) / static_cast<float>(count - 1) : 0;
    for (int i = 0; i < std::ssize(_lineSegments); ++i) {
        Node* dash = _lineSegments[i]->GetNode();
        dash->SetLocalPosition(Vec3(_segmentLength / 2 + stride * static_cast<float>(i), 0, 0));
        // Dashes left over from a longer line are switched off, not destroyed.
        dash->SetActive(i < count);
    }
}

std::vector<SpriteRenderer*> SimpleLineHelper::Parts() const
{
    std::vector<SpriteRenderer*> parts{_startPoint};
    parts.insert(parts.end(), _lineSegments.begin(), _lineSegments.begin() + _necessarySegmentsCount);
    parts.push_back(_endPoint);
    return parts;
}

REGISTER_TYPE(SimpleLineHelper);

} // namespace toolkit
