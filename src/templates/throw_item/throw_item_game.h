#pragma once

#include "engine/render/line_renderer.h"
#include "minigame/hinted_game.h"
#include "templates/throw_item/throw_zone.h"

namespace templates {

using namespace minigame;

/// A slingshot: the child pulls the thrower back, sees the arc brighten, and lets go. The derived game sets a zone for
/// each step, plays the jump, registers the hints, and ends itself.
class ThrowItemRules : public HintedGame {
protected:
    void OnStartScenario() override
    {
        ListenTo(&ThrowItemRules::OnFingerDown, &ThrowItemRules::OnDrag, &ThrowItemRules::OnFingerUp);
    }
    void ResetHelpers() override;

    virtual void OnFingerDown(const FingerHit& hit);
    virtual void OnDrag(const FingerHit& hit);
    virtual void OnFingerUp(const FingerHit& hit);

    /// Five points of the world along the arc, the landing last.
    virtual void OnJump(const std::vector<Vec3>& jumpPath) = 0;
    virtual void OnJumpFailed() {}

    /// Throws for a zone that no pull can hit. A game calls it for each of its zones in `CheckFields`.
    void CheckThrowZone(Vec2 startZonePoint, Vec2 endZonePoint, Vec2 throwPoint) const;
    /// Makes the same check.
    void SetThrowZone(Vec2 startZonePoint, Vec2 endZonePoint, Vec2 throwPoint);
    /// The finger shows a pull.
    void ShowFinger() const;

    /// The pull as a share of the longest.
    float TensionProgress() const { return _tensionProgress; }
    Event<float> TensionProgressChanged;

private:
    ThrowArc Aim(const ThrowZone& zone, Vec2 pull) const;
    void SetTensionProgress(float progress);
    void DrawTrajectory();
    void EndPull();

    /// 0 is the child's own throw, and 1 the reference throw.
    float _simplification = 0.5f;
    /// The reference throw's pull, as a share of the longest.
    float _etalonTension = 0.5f;
    float _maxTensionDistance = 3;
    /// Speed for each unit of pull.
    float _throwDistanceMultiplier = 3;
    /// How near a touch must be to grab the thrower.
    float _touchTreshold = 1;
    LineRenderer* _trajectoryRenderer = nullptr;
    float _trajectoryRenderStep = 0.1f;
    /// Seconds of flight that are shown of a throw that misses.
    float _defaultTrajectoryTime = 2;

    ThrowZone _zone;
    Vec2 _throwingPosition{0};
    bool _throwing = false;
    float _tensionProgress = 0;
    ThrowArc _arc;
    /// Only while the throw would land in the zone.
    std::optional<float> _jumpTime;

    FIELDS(HintedGame, _simplification, _etalonTension, _maxTensionDistance, _throwDistanceMultiplier, _touchTreshold,
           Required(_trajectoryRenderer), _trajectoryRenderStep, _defaultTrajectoryTime)
};

template <class TData, class TStep>
using ThrowItemGame = SteppedMiniGame<TData, TStep, ThrowItemRules>;

} // namespace templates
