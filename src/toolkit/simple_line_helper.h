#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace toolkit {

using namespace engine;

/// A hint: a dashed line that grows from a thing to the place where it belongs. See `prefabs/line_helper`.
class SimpleLineHelper : public Component {
public:
    /// Ignored while a line is shown. Each dash, and each of the two markers, takes `duration` over the number of
    /// dashes.
    void Show(Vec3 start, Vec3 end, float duration, Action onComplete = {});
    /// A show that is cut short does not call back.
    void Hide(bool immediately, float duration = 0);
    bool IsShown() const { return _isShown; }

private:
    void OnCreate() override;

    void CheckLinesPool(int count);
    void SetLineInPosition(Vec3 start, Vec3 end);
    /// From the start marker to the end marker.
    std::vector<SpriteRenderer*> Parts() const;

    /// The least gap between two dashes.
    float _defaultSegmentsDelta = 0.3f;
    /// Made in advance; a longer line makes more.
    int _maxLineSegmentsCount = 20;
    SpriteRenderer* _linePrefab = nullptr;
    SpriteRenderer* _startPoint = nullptr;
    SpriteRenderer* _endPoint = nullptr;
    Color _fadedColor = Color::White.WithAlpha(0);

    std::vector<SpriteRenderer*> _lineSegments;
    float _segmentLength = 0;
    int _necessarySegmentsCount = 0;
    Sequence _fade;
    bool _isShown = false;

    FIELDS(Component, _defaultSegmentsDelta, _maxLineSegmentsCount, Required(_linePrefab), Required(_startPoint),
           Required(_endPoint), _fadedColor)
};

} // namespace toolkit
