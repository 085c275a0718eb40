#include "toolkit/parallax/parallax_layer.h"

#include "engine/core/screen.h"
#include "foundation/dev_log.h"

namespace toolkit {
namespace {

/// Neighbours that meet and have come apart by less than this have drifted, and are laid edge to edge again.
constexpr float Drift = 1e-3f;

} // namespace

void ParallaxLayer::Initialize()
{
    _defaultPartsPositions.emplace();
    for (ParallaxLayerPart* part : _parts) {
        part->Initialize();
        _defaultPartsPositions->push_back(part->GetNode()->Position());
    }
}

void ParallaxLayer::Reset()
{
    if (!_defaultPartsPositions) {
        foundation::DevLog::Error(
            "Default parts positions array is not initialized. You have to call Initialize function");
        return;
    }
    for (size_t i = 0; i < _parts.size(); ++i)
        _parts[i]->GetNode()->SetPosition((*_defaultPartsPositions)[i]);
    _leftIndex = 0;
}

void ParallaxLayer::Scroll(Vec3 cameraPosition, Vec3 scrollSpeed, float viewZone, float smoothing)
{
    if (IsBlocked || scrollSpeed.x == 0 || _parts.empty())
        return;

    // The camera goes by minus the speed, so only a layer that outruns it drifts the other way in the view.
    const bool outrunsCamera = _parallaxCoefficient < -1;
    const bool leftDirection = (scrollSpeed.x > 0) != outrunsCamera;
    MoveParts(cameraPosition, scrollSpeed * _parallaxCoefficient / smoothing, viewZone, leftDirection);

    // A window wider than the fixed screen shows more at its sides, and a tile still seen there stays.
    const float shownZone = viewZone * Screen::Shown().Size().x / Screen::Size().x;
    const float reach = std::max(viewZone + _viewZoneOffset, shownZone);
    CheckExtremeParts(leftDirection, cameraPosition.x - reach, cameraPosition.x + reach);
}

void ParallaxLayer::MoveParts(Vec3 cameraPosition, Vec3 delta, float viewZone, bool)
{
    for (ParallaxLayerPart* part : _parts)
        part->MovePart(cameraPosition, delta, viewZone);
    CloseJoins();
}

void ParallaxLayer::CloseJoins()
{
    // Every tile moves by the same step, but a float rounds that step by the tile's own place, so tiles that meet came
    // apart by a little every frame, and in time a column of pixels between two showed what lies behind them. Each is
    // laid where the one before it ends, as a tile that goes round is; tiles set apart on purpose stay as they are.
    for (size_t i = 1; i < _parts.size(); ++i) {
        const ParallaxLayerPart* before = _parts[(_leftIndex + i - 1) % _parts.size()];
        ParallaxLayerPart* part = _parts[(_leftIndex + i) % _parts.size()];
        const float x = before->RightEdge() - _overlapValue + part->PartHalfSize();
        if (std::abs(part->GetNode()->Position().x - x) < Drift)
            part->SetX(x);
    }
}

bool ParallaxLayer::HasEndLeftView(bool leftDirection, float minViewBound, float maxViewBound) const
{
    return leftDirection ? RightestLayerPart()->LeftEdge() > maxViewBound
                         : LeftestLayerPart()->RightEdge() < minViewBound;
}

void ParallaxLayer::CheckExtremeParts(bool leftDirection, float minViewBound, float maxViewBound)
{
    if (!HasEndLeftView(leftDirection, minViewBound, maxViewBound))
        return;
    if (leftDirection)
        SwitchPartsToLeft();
    else
        SwitchPartsToRight();
}

void ParallaxLayer::SwitchPartsToLeft()
{
    ParallaxLayerPart* part = RightestLayerPart();
    Recycle(part, LeftestLayerPart()->LeftEdge() - part->PartHalfSize() + _overlapValue);
    _leftIndex = RightIndex();
}

void ParallaxLayer::SwitchPartsToRight()
{
    ParallaxLayerPart* part = LeftestLayerPart();
    Recycle(part, RightestLayerPart()->RightEdge() + part->PartHalfSize() - _overlapValue);
    _leftIndex = (_leftIndex + 1) % _parts.size();
}

void ParallaxLayer::Recycle(ParallaxLayerPart* part, float x)
{
    part->SetX(x);
    part->ResetPart();
    OnPartSwitched.Raise(part);
}

void ParallaxLayer::PrepareLayer()
{
    float halfWidth = 0;
    for (ParallaxLayerPart* part : _parts) {
        part->PrepareLayerPart();
        halfWidth += part->PartHalfSize();
    }

    float edge = GetNode()->Position().x - halfWidth + _overlapValue;
    for (ParallaxLayerPart* part : _parts) {
        part->SetX(edge + part->PartHalfSize());
        edge = part->RightEdge() - _overlapValue;
    }
}

void LockableParallaxLayer::Initialize()
{
    ParallaxLayer::Initialize();
    _distance = 0;
}

void LockableParallaxLayer::CheckFields() const
{
    for (const ParallaxLayerPart* part : Parts()) {
        if (!dynamic_cast<const TrimmedParallaxLayerPart*>(part))
            throw std::invalid_argument("every tile of a lockable layer must be a TrimmedParallaxLayerPart");
    }
}

void LockableParallaxLayer::MoveParts(Vec3 cameraPosition, Vec3 delta, float viewZone, bool leftDirection)
{
    const bool isAtMin = GapToMinLock() <= 0;
    const bool isAtMax = GapToMaxLock() <= 0;
    _switchIsLocked = leftDirection ? isAtMin : isAtMax;
    if (isAtMin || isAtMax)
        delta = Vec3(0);
    ParallaxLayer::MoveParts(cameraPosition, delta, viewZone, leftDirection);

    if (!DumpSpeedByDistance)
        return;
    _distance += std::abs(delta.x);
    if (_distance > _dumpDistance)
        SetParallaxCoefficient(InverseLerp(_lockDistance, _dumpDistance, _distance) * _defaultParallaxCoefficient);
}

void LockableParallaxLayer::CheckExtremeParts(bool leftDirection, float minViewBound, float maxViewBound)
{
    if (_switchIsLocked || !HasEndLeftView(leftDirection, minViewBound, maxViewBound))
        return;

    auto* part = static_cast<TrimmedParallaxLayerPart*>(leftDirection ? RightestLayerPart() : LeftestLayerPart());
    const float gap = leftDirection ? GapToMinLock() : GapToMaxLock();
    _switchIsLocked = gap > 0 && gap < part->DefaultWidth();
    if (_switchIsLocked)
        part->Trim(gap);
    else
        part->RestoreSize();

    if (leftDirection)
        SwitchPartsToLeft();
    else
        SwitchPartsToRight();
}

REGISTER_TYPE(ParallaxLayer);
REGISTER_TYPE(LockableParallaxLayer);

} // namespace toolkit
