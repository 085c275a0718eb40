#pragma once

#include "toolkit/parallax/parallax_layer_part.h"

namespace toolkit {

/// An endless strip: a ring of tiles, of which one that leaves the view is moved to the other end.
class ParallaxLayer : public Component {
public:
    ParallaxLayer() { SkipFrameHooks(); }

    bool IsBlocked = false;
    /// With the tile that has just been moved to the other end.
    Event<ParallaxLayerPart*> OnPartSwitched;

    /// From left to right, as the scene has them.
    const std::vector<ParallaxLayerPart*>& Parts() const { return _parts; }
    ParallaxLayerPart* LeftestLayerPart() const { return _parts.at(_leftIndex); }
    ParallaxLayerPart* RightestLayerPart() const { return _parts.at(RightIndex()); }

    float ParallaxCoefficient() const { return _parallaxCoefficient; }
    void SetParallaxCoefficient(float coefficient) { _parallaxCoefficient = coefficient; }
    float ViewZoneOffset() const { return _viewZoneOffset; }

    /// Saves the tiles' places for `Reset`.
    virtual void Initialize();
    void Reset();
    /// Moves by the speed times the coefficient over the smoothing, and switches at most one tile.
    /// A speed without x moves nothing.
    virtual void Scroll(Vec3 cameraPosition, Vec3 scrollSpeed, float viewZone, float smoothing);

    /// Measures the tiles and lays them side by side around the layer's node.
    void PrepareLayer();

protected:
    /// Moves the tiles, before the ends are looked at.
    virtual void MoveParts(Vec3 cameraPosition, Vec3 delta, float viewZone, bool leftDirection);
    /// `leftDirection` is where a tile goes that has left the view.
    virtual void CheckExtremeParts(bool leftDirection, float minViewBound, float maxViewBound);
    virtual void SwitchPartsToLeft();
    virtual void SwitchPartsToRight();

    bool HasEndLeftView(bool leftDirection, float minViewBound, float maxViewBound) const;

private:
    size_t RightIndex() const { return (_leftIndex + _parts.size() - 1) % std::max<size_t>(_parts.size(), 1); }
    /// Lays each tile that has drifted from the one before it where that one ends.
    void CloseJoins();
    void Recycle(ParallaxLayerPart* part, float x);

    float _parallaxCoefficient = 1;
    std::vector<ParallaxLayerPart*> _parts;
    /// How far beyond the view a tile must be to count as gone.
    float _viewZoneOffset = 0;
    float _overlapValue = 0;

    size_t _leftIndex = 0;
    std::optional<std::vector<Vec3>> _defaultPartsPositions;

    FIELDS(Component, _parallaxCoefficient, _parts, _viewZoneOffset, _overlapValue)
};

/// A strip of trimmed tiles with two fixed ends: it moves only while both of its own lie between the anchors.
class LockableParallaxLayer : public ParallaxLayer {
public:
    /// Slows down from `_dumpDistance` travelled, and stands at `_lockDistance`.
    bool DumpSpeedByDistance = true;

    float MinLockBound() const { return _minLockAnchor->Position().x; }
    float MaxLockBound() const { return _maxLockAnchor->Position().x; }

    void Initialize() override;
    void CheckFields() const override;

protected:
    void OnCreate() override { _defaultParallaxCoefficient = ParallaxCoefficient(); }
    void MoveParts(Vec3 cameraPosition, Vec3 delta, float viewZone, bool leftDirection) override;
    void CheckExtremeParts(bool leftDirection, float minViewBound, float maxViewBound) override;

private:
    float GapToMinLock() const { return LeftestLayerPart()->LeftEdge() - MinLockBound(); }
    float GapToMaxLock() const { return MaxLockBound() - RightestLayerPart()->RightEdge(); }

    float _lockDistance = 22;
    float _dumpDistance = 20;
    Node* _minLockAnchor = nullptr;
    Node* _maxLockAnchor = nullptr;

    bool _switchIsLocked = false;
    float _distance = 0;
    float _defaultParallaxCoefficient = 0;

    FIELDS(ParallaxLayer, DumpSpeedByDistance, _lockDistance, _dumpDistance, Required(_minLockAnchor),
           Required(_maxLockAnchor))
};

} // namespace toolkit
