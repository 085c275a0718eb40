#pragma once

#include "content/farm/pig/audio_names.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/scene/pool_controller.h"
#include "minigame/mini_game.h"

namespace content::pig {

using namespace minigame;

ENUM(AnimationPigHead, Idle, Sad, Win);

/// The child draws the pig's snout: a finger that goes round the ring lays its parts, one after another.
/// Angles are degrees clockwise from straight up.
class NoseGame : public MiniGame<>, public foundation::IObjectsPooller<SpriteRenderer*> {
public:
    void CheckFields() const override;
    void Pause() override;

    void AddObject(SpriteRenderer* part) override;
    void RemoveObject(SpriteRenderer* part) override;
    /// Taking the last part closes the ring.
    SpriteRenderer* GetFreeObject() override;
    void ReturnObject(SpriteRenderer* part) override;
    void ReturnAll();

private:
    void OnInitialize() override;
    void OnInitializeHelpers() override;
    void OnStartScenario() override {}
    void OnFrame() override;
    /// The pig says thank you before the story goes on.
    void GameOver() override;

    void BeginTrace(Vec2 point);
    void ContinueTrace(Vec2 point);
    void EndTrace();
    /// Breaks a trace off, which counts as a wrong tap.
    void ResetInput();
    void PlacePart();

    void SayTryAgain();
    void HelpEnable(bool enable);

    int PartCount() const;
    Vec2 GetPosition(float angle) const;
    /// The ring's end.
    Vec2 GetCurrentPosition() const { return GetPosition(_startAngle); }
    float GetAngle(Vec2 point) const;
    bool PassDistance(Vec2 point) const;
    bool CheckDistanceToCurrentPoint(Vec2 point) const;

    /// Copied for each part; the width of its bounds sets their spacing.
    SpriteRenderer* _rendererPart = nullptr;
    Node* _centerPoint = nullptr;
    SkeletonRenderer* _pigHead = nullptr;
    Finger* _finger = nullptr;
    float _radius = 1;
    /// Half the width of the band in which touches count.
    float _offset = 1;
    /// How far from the ring's end a touch may be.
    float _currentPointOffsetTrashold = 3;

    Tween _helpTween;
    float _deltaAngle = 0;
    /// Of the ring's end.
    float _startAngle = 0;
    /// 1 is clockwise. The second part decides it.
    std::optional<float> _direction;
    std::optional<float> _lastTryAgainTime;
    /// A trace is in progress.
    bool _isGameStarted = false;
    bool _isNoseStarted = false;
    bool _isHelpEnable = false;

    FIELDS(MiniGame, Required(_rendererPart), Required(_centerPoint), Required(_pigHead), Required(_finger), _radius,
           _offset, _currentPointOffsetTrashold)
};

/// Turns eyes towards where the screen was last touched. Each eye is a node that drives a bone.
class SkeletonUtilityEyeConstraint : public Component {
    void OnEnable() override;
    void OnFrame() override;

    std::vector<Node*> _eyes;
    float _radius = 0.5f;
    Vec2 _targetPosition{0};
    float _speed = 10;

    // Both are local.
    std::vector<Vec2> _origins;
    Vec2 _centerPoint{0};

    FIELDS(Component, _eyes, _radius, _targetPosition, _speed)
};

} // namespace content::pig
