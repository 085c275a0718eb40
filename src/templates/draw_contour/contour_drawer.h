#pragma once

#include "engine/collision/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/scene/pool_controller.h"

namespace templates {

using namespace engine;

/// One dot of a contour.
class DrawnLineSegment {
public:
    explicit DrawnLineSegment(SpriteRenderer* renderer) : Renderer(renderer) {}

    SpriteRenderer* const Renderer;
    /// Its two neighbours on the ring, the previous one first.
    std::vector<DrawnLineSegment*> ClosestSegments;

    Node* Transform() const { return Renderer->GetNode(); }
    Vec3 Position() const { return Transform()->Position(); }
    bool IsSelected() const { return _isSelected; }
    bool IsNextTo(const DrawnLineSegment* other) const { return std::ranges::count(ClosestSegments, other) > 0; }
    /// The previous one if both are drawn, and null if neither is.
    DrawnLineSegment* DrawnNeighbour() const;

    void SetClosestPoints(const std::vector<DrawnLineSegment*>& neighbours);
    /// Marks it as drawn, and makes it unseen.
    void SelectSegment();

private:
    bool _isSelected = false;
};

using Segments = std::vector<DrawnLineSegment*>;

/// A pooled line through dots. It needs a `LineRenderer` on its node.
class ContourLineRenderer : public Component, public foundation::IPoolable {
public:
    void SetRenderingPoints(const Segments& segments);
    /// Without a duration it calls back at once.
    void Fade(float duration, Action onComplete, bool closeContour);
    void Reset() { ReturnToPool(); }

    void InitializeItem() override { _lineRenderer = Attached<LineRenderer>(); }
    void ResetPoolItem() override;
    void AddNeededComponents() override { GetNode()->EnsureComponent<LineRenderer>(); }

private:
    LineRenderer* _lineRenderer = nullptr;
};

/// A ring of dots that the child traces. Each fresh start is an attempt with a line of its own, and attempts that meet
/// become one. It needs a 2D collider on its node.
class ContourDrawer : public Component {
public:
    /// With the drawer, the number of its dots and the number of those drawn. Not for the dot of a touch that takes up
    /// an earlier attempt.
    Event<ContourDrawer*, int, int> OnSegmentDrawn;

    virtual bool IsInteractive() const { return Attached<Collider2D>()->IsEnabled(); }
    virtual void SetInteractive(bool interactive) { Attached<Collider2D>()->SetEnabled(interactive); }
    bool AreAllSegmentsDrawn() const { return _areAllSegmentsDrawn; }

    void StartNewDrawAttempt(ContourLineRenderer* line);
    /// Takes up the attempt that holds the dot, or that ends next to it.
    virtual void ContinueDrawAttempt(DrawnLineSegment* segment);
    /// Extends the current attempt by a dot next to one of its ends. False when that draws nothing.
    virtual bool DrawSegment(DrawnLineSegment* segment);
    /// Shows the ring as one closed line that fades, and hides the dots.
    virtual void OnContourDrawn();
    /// Makes the lines follow dots that have moved.
    void UpdateContour() const;

    virtual std::vector<Vec2> GetHelperRoute() const;
    const Segments& GetLineSegments() const { return DrawPath; }
    Segments GetLineSegments(const std::function<bool(const DrawnLineSegment*)>& condition) const;

    void CheckFields() const override;

protected:
    /// Neighbours on the ring in the order of the line, which grows at the last of them: its head.
    struct DrawAttempt {
        ContourLineRenderer* Line = nullptr;
        Segments Dots;
    };

    void OnCreate() override;
    virtual void InitializeSegments();

    /// These two may be null.
    DrawAttempt* CurrentAttempt();
    DrawAttempt* AttemptWith(const DrawnLineSegment* segment);
    /// Makes the attempt that holds the dot the current one.
    void TakeUp(const DrawnLineSegment* segment);
    /// Adds an undrawn dot at the head of the current attempt.
    void Append(DrawnLineSegment* segment);
    /// Hangs the attempt that ends in this dot onto the head of the current one.
    void OverrideDrawAttempt(const DrawnLineSegment* overridden);
    void TryToConnectAttempts(const DrawnLineSegment* head);
    void OnDrawSegment();
    void CheckDrawProgress();

    /// In the order of the ring.
    std::vector<SpriteRenderer*> DrawPoints;
    Segments DrawPath;
    std::vector<DrawAttempt> DrawAttempts;
    ContourLineRenderer* CurrentAttemptRenderer = nullptr;

private:
    void Extend(DrawnLineSegment* segment);
    int DrawnCount() const;

    /// The share of the dots at which the contour counts as drawn.
    float _progressToFinishDraw = 1;
    float _contourFadeDuration = 0;
    std::deque<DrawnLineSegment> _segments;
    bool _areAllSegmentsDrawn = false;

    FIELDS(Component, DrawPoints, _progressToFinishDraw, _contourFadeDuration)
};

/// Its lines grow only at their heads, and never merge.
class OrderedContourDrawer : public ContourDrawer {
public:
    void ContinueDrawAttempt(DrawnLineSegment* segment) override;
    bool DrawSegment(DrawnLineSegment* segment) override;

private:
    /// Makes a line whose head is next to this undrawn dot the current one, if there is any. A line turns round for a
    /// dot between tails.
    bool TakeUpLineTo(const DrawnLineSegment* segment);
    /// True for a dot in a gap that no head borders, and that no line could therefore reach.
    bool IsBetweenTails(const DrawnLineSegment* segment);
};

} // namespace templates
