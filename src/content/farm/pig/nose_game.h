#pragma once

#include "content/farm/pig/audio_names.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "minigame/mini_game.h"
#include "scenario/steps/skeleton_steps.h"

namespace content::pig {

using namespace minigame;

ENUM(AnimationPigHead, Idle, Sad, Win);

/// The child draws the pig's snout: a finger that goes round the ring lays its parts, one after another.
/// Angles are degrees clockwise from straight up.
class NoseGame : public MiniGame<> {
    static constexpr float FullTurn = 360;
    static constexpr float GapBetweenParts = 0.3f;
    /// A finger that is this many parts ahead of the ring's end has jumped, and draws nothing.
    static constexpr float PartsInAJump = 5;
    static constexpr float SecondsBetweenTryAgains = 3;
    static constexpr float HintLapSeconds = 3;

public:
    void CheckFields() const override
    {
        if (PartCount() < 1)
            throw std::invalid_argument("the ring is too small for one part");
    }

    size_t LaidParts() const { return _laidParts; }

    void Pause() override
    {
        MiniGame::Pause();
        ResetInput();
    }

private:
    void OnInitialize() override
    {
        const int count = PartCount();
        _deltaAngle = FullTurn / static_cast<float>(count);
        for (int i = 0; i < count; ++i)
            _parts.emplace_back(Clone(_rendererPart, _centerPoint))->SetEnabled(false);
    }

    void OnInitializeHelpers() override
    {
        NameHint("SayTryAgain", [this] { SayTryAgain(); });
        TimeHelpInvoker.OnReset.Add(this, [this] { HelpEnable(false); });
    }

    void OnStartScenario() override {}
    /// The finger goes round the ring from its end, until the child touches the screen again.
    void FingerHelp() override { HelpEnable(true); }
    void OnFrame() override
    {
        TimeHelpInvoker.Update();
        if (!ReadTouches())
            return;
        if (BaseInput.WasReleased()) {
            TimeHelpInvoker.Reset();
            return ResetInput();
        }

        const Vec2 point = BaseInput.LastHit().Point();
        if (BaseInput.WasPressed()) {
            if (_isGameStarted || !PassDistance(point) || (_isNoseStarted && !CheckDistanceToCurrentPoint(point)))
                return;
            BeginTrace(point);
        }
        if (_isGameStarted && BaseInput.IsHold())
            ContinueTrace(point);
    }

    /// The pig says thank you before the story goes on.
    void Win()
    {
        EndTrace();
        HelpEnable(false);
        PlayActionSound(ActionSound::RightAction2);
        EndPlay();
        LoopAnimation(_pigHead, AnimationPigHead::Win);
        Say(AudioNames::PIG_08, [this] { GameOver(); });
    }

    void GameOver() override
    {
        // The story may end the game in mid-trace.
        if (!HasEnded()) {
            EndTrace();
            HelpEnable(false);
        }
        MiniGame::GameOver();
    }

    void BeginTrace(Vec2 point)
    {
        _isGameStarted = true;
        CommonData->ParticlePlayer->PlayLong(point);
        PlayActionSound(ActionSound::LineDraw, true);
        if (!std::exchange(_isNoseStarted, true)) {
            _startAngle = GetAngle(point);
            PlacePart();
        }
    }

    void ContinueTrace(Vec2 point)
    {
        TimeHelpInvoker.Reset();
        if (!PassDistance(point) || !CheckDistanceToCurrentPoint(point))
            return ResetInput();
        CommonData->ParticlePlayer->PlayLong(point);

        const float ahead = DeltaAngle(_startAngle, GetAngle(point));
        const bool isInReach = std::abs(ahead) >= _deltaAngle && std::abs(ahead) < PartsInAJump * _deltaAngle;
        const bool isOverLaidParts = _direction == -Sign(ahead);
        if (!isInReach || isOverLaidParts)
            return;
        _direction = Sign(ahead);
        _startAngle += _deltaAngle * Sign(ahead);
        PlacePart();
    }

    void EndTrace()
    {
        _isGameStarted = false;
        CommonData->ParticlePlayer->StopLong();
        CommonData->Audio->ActionSoundsPlayer()->StopSound();
    }

    /// Breaks a trace off, which counts as a wrong tap.
    void ResetInput()
    {
        if (!_isGameStarted)
            return;
        EndTrace();
        MisTapHelpInvoker.MisTap();
    }

    /// Laying the last part closes the ring.
    void PlacePart()
    {
        SpriteRenderer* part = _parts.at(_laidParts++);
        part->SetEnabled(true);
        part->GetNode()->SetPosition(GetCurrentPosition());
        part->GetNode()->SetAngle(-_startAngle);
        if (_laidParts == _parts.size())
            Win();
    }

    void SayTryAgain()
    {
        if (!_lastTryAgainTime || Time::Now() - *_lastTryAgainTime > SecondsBetweenTryAgains) {
            PlayTryAgain();
            _lastTryAgainTime = Time::Now();
        }
        MisTapHelpInvoker.Reset();
    }

    void HelpEnable(bool enable)
    {
        if (std::exchange(_isHelpEnable, enable) == enable)
            return;
        if (!enable) {
            _helpTween.Kill();
            HintFinger()->Hide();
            return;
        }
        HintFinger()->InitInPoint(GetCurrentPosition()).OnComplete([this] {
            const auto follow = [this](float turned) {
                HintFinger()->GetNode()->SetPosition(GetPosition(_startAngle + turned));
            };
            // Only the way in which the ring has begun to grow draws anything.
            _helpTween = TweenValue(this, 0, FullTurn * _direction.value_or(1), HintLapSeconds, follow)
                             .SetEase(Ease::Linear)
                             .SetLoops(Endless, Loop::Incremental);
        });
    }

    int PartCount() const
    {
        return static_cast<int>(2 * Pi * _radius / (_rendererPart->Bounds().Size().x + GapBetweenParts));
    }

    Vec2 GetPosition(float angle) const { return Vec2(_centerPoint->Position()) + Rotated({0, _radius}, -angle); }

    /// The ring's end.
    Vec2 GetCurrentPosition() const { return GetPosition(_startAngle); }
    float GetAngle(Vec2 point) const { return 90 - AngleOf(point - Vec2(_centerPoint->Position())); }

    bool PassDistance(Vec2 point) const
    {
        return std::abs(glm::distance(Vec2(_centerPoint->Position()), point) - _radius) <= _offset;
    }

    bool CheckDistanceToCurrentPoint(Vec2 point) const
    {
        return glm::distance(GetCurrentPosition(), point) <= _currentPointOffsetTrashold;
    }

    /// Copied for each part; the width of its bounds sets their spacing.
    SpriteRenderer* _rendererPart = nullptr;
    Node* _centerPoint = nullptr;
    SkeletonRenderer* _pigHead = nullptr;
    float _radius = 1;
    /// Half the width of the band in which touches count.
    float _offset = 1;
    /// How far from the ring's end a touch may be.
    float _currentPointOffsetTrashold = 3;

    std::vector<SpriteRenderer*> _parts;
    size_t _laidParts = 0;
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

    FIELDS(MiniGame, Required(_rendererPart), Required(_centerPoint), Required(_pigHead), _radius, _offset,
           _currentPointOffsetTrashold)
};

/// Turns eyes towards where the screen was last touched. Each eye is a node that drives a bone.
class SkeletonUtilityEyeConstraint : public Component {
    void OnEnable() override
    {
        _origins.clear();
        Vec2 low{std::numeric_limits<float>::max()};
        Vec2 high = -low;
        for (const Node* eye : _eyes) {
            const Vec2 origin = _origins.emplace_back(eye->LocalPosition());
            low = glm::min(low, origin);
            high = glm::max(high, origin);
        }
        _centerPoint = (low + high) / 2.0f;
    }

    void OnFrame() override
    {
        if (Input::IsPointerHeld())
            _targetPosition = Camera::Main()->ScreenToWorld(Input::PointerPosition());

        const Vec2 gaze = MoveTowards(Vec2(0), _targetPosition - GetNode()->ToWorld(_centerPoint), 1);
        for (size_t i = 0; i < _eyes.size(); ++i) {
            const Vec2 place = GetNode()->ToWorld(_origins[i]) + gaze * _radius;
            _eyes[i]->SetPosition(MoveTowards(Vec2(_eyes[i]->Position()), place, _speed * Time::Delta()));
        }
    }

    std::vector<Node*> _eyes;
    float _radius = 0.5f;
    Vec2 _targetPosition{0};
    float _speed = 10;

    // Both are local.
    std::vector<Vec2> _origins;
    Vec2 _centerPoint{0};

    FIELDS(Component, _eyes, _radius, _targetPosition, _speed)
};

REGISTER_TYPE(NoseGame);
REGISTER_TYPE(SkeletonUtilityEyeConstraint);

} // namespace content::pig
