#pragma once

#include "engine/render/sprite_renderer.h"

namespace templates {

using namespace engine;

class ILinePartFactory {
public:
    virtual SpriteRenderer* GetPart(int type) = 0;
    /// The parts in use; the list stays the factory's.
    virtual const std::vector<SpriteRenderer*>& GetParts(int type, int partsCount) = 0;

protected:
    ~ILinePartFactory() = default;
};

class ILineFormProvider {
public:
    /// The point of the world at a parameter from 0 to 1.
    virtual Vec2 Evaluate(float value) const = 0;

protected:
    ~ILineFormProvider() = default;
};

/// The dotted line that a child follows; the places of its dots are the route. It is a field of whoever uses it:
///
///     line: {part: Path/Dot, startEndPoint: Path/End, parent: Path, xAxis: [[0, 0], [12, 12]], yAxis: [[0, 0], [6, 3],
///     [12, 0]]}
class LineHelper {
public:
    /// Lays a copy of the part along the curves at every part's width, and leaves the line hidden.
    void Initialize();
    /// Takes parts that stand in the scene as they are.
    void Initialize(std::vector<SpriteRenderer*> parts);
    /// Lays the factory's parts on the form. When it gives too few, the line ends early.
    void Initialize(ILinePartFactory& partFactory, const ILineFormProvider& formProvider, float evaluateStep);
    /// Turns each part's right side back towards the start.
    void SmoothLine() const;

    /// Fades the parts in, `showPartDelta` seconds apart. A line that is shown already does not call back.
    void Show(float showPartDelta, Action onComplete = {});
    void Hide(bool isSmooth);
    /// Removes one part for good. A smooth removal leaves a part alone that is fading.
    void Hide(int point, bool isSmooth) const;

    /// Where the parts stood when the line was built.
    const std::vector<Vec3>& WayPoints() const { return _wayPoints; }

private:
    void MarkEnds();
    void TakeWayPoints();

    SpriteRenderer* _part = nullptr;
    SpriteRenderer* _startEndPoint = nullptr;
    Node* _parent = nullptr;
    Curve _xAxis;
    Curve _yAxis;

    std::vector<SpriteRenderer*> _parts;
    std::vector<Vec3> _wayPoints;
    bool _isShown = true;

    RECORD_FIELDS(_part, _startEndPoint, _parent, _xAxis, _yAxis)
};

} // namespace templates
