/*
 * Turns a finger stroke between two points into a growing row of knitting. Restart lays a chain of
 * way points from start to end; OnFrame takes them off as the held finger passes and moves two
 * masks by its progress along the line. Once the chain is empty, TryCompleteGame either ends the
 * game or slides the cloth down, after which Restart lays a new chain. _isInputLocked shuts out
 * touches from a finished row until that slide is over, and _invalidTouch makes the rest of a bad
 * hold count for nothing.
 */
#pragma once

#include "minigame/mini_game.h"

namespace content::sheep {

using namespace minigame;

struct MakeSweaterGameData {};

/// The child knits a sweater, three rows, each by drawing a finger along the yarn from one end to the other. The row
/// appears behind the finger, loop by loop; lifting the finger or straying from the line starts the row again. The
/// rows knitted are `Moves`.
class MakeSweaterGame : public MiniGame<MakeSweaterGameData> {
public:
    static constexpr int IterationsCount = 3;

    MakeSweaterGame() { Moves.Needed = IterationsCount; }

    // The stroke's sound is stopped and not resumed here; it returns with the next good press in
    // OnFrame.
    void Pause() override
    {
        MiniGame::Pause();
        if (CommonData)
            CommonData->Audio->ActionSoundsPlayer()->StopSound();
    }

private:
    static constexpr float FingerDemoSeconds = 2;
    static constexpr float SlideDelay = 0.5f;
    static constexpr float SlideSeconds = 1.5f;
    static constexpr float ShakeSeconds = 10;
    static constexpr int TryAgainAfterWrongActions = 1;

    void OnInitialize() override
    {
        NameHint("PlayTryAgain", [this] { PlayTryAgain(); });
        // Measured once and used as the divisor for both mask shares, so the two end points must
        // lie apart and keep their distance afterwards.
        _trajectoryLength = glm::distance(Start(), End());
    }

    void OnStartScenario() override
    {
        Restart();
        FingerHelp();
    }

    void Restart()
    {
        ResetScene(true);
        _wayPoints.clear();
        const float step = _radius / 1.5f;
        // The step is shorter than _radius, so neighbouring points' circles overlap and the walk
        // cannot overshoot the end. With a radius of 2 and a line of 9, points fall at 0, 1.33,
        // 2.67, 4, 5.33, 6.67 and 8, and then the end at 9 is added.
        for (Vec2 point = Start();; point += glm::normalize(End() - point) * step) {
            _wayPoints.push_back(point);
            if (glm::distance(point, End()) <= _radius)
                break;
        }
        _wayPoints.push_back(End());
        _currentPoint = _wayPoints.front();
    }

    // Passing false stops sound, particles and shaking but leaves the masks where they are, so a
    // finished row stays visible.
    void ResetScene(bool resetMasks)
    {
        CommonData->ParticlePlayer->StopLong();
        CommonData->Audio->ActionSoundsPlayer()->StopSound();
        StopSceneAnimations();
        if (resetMasks) {
            PlaceMask(_mainMask, 0);
            PlaceMask(_loopsMask, 0);
        }
    }

    void OnFrame() override
    {
        const bool isTouchable = ReadTouches();
        if (_isInputLocked || !isTouchable)
            return;
        TimeHelpInvoker.Update();
        const Vec2 point = BaseInput.LastHit().Point();
        if (BaseInput.WasPressed()) {
            // A stroke must begin within _radius of _currentPoint, which Restart has put at the
            // start of the yarn.
            _invalidTouch = glm::distance(_currentPoint, point) > _radius;
            if (_invalidTouch)
                return MisTapHelpInvoker.MisTap();
            StartSceneAnimations();
            TerminateTaskSound();
            MisTapHelpInvoker.Reset();
            PlayActionSound(ActionSound::LineDraw, true);
        } else if (BaseInput.WasReleased()) {
            TimeHelpInvoker.Reset();
            if (!_wayPoints.empty()) {
                Restart();
                MisTapHelpInvoker.MisTap();
            }
        } else if (BaseInput.IsHold() && !_invalidTouch) {
            TimeHelpInvoker.Reset();
            CommonData->ParticlePlayer->PlayLong(point);
            // The finger may reach the next way point or linger near the last one taken; being far
            // from both counts as straying.
            if (TryGetNextPoint(point) || glm::distance(point, _currentPoint) <= _radius) {
                RedrawMaskPosition(point);
                if (_wayPoints.empty()) {
                    TryCompleteGame();
                    // SlideCloth lifts this lock when the next row is ready; after the last row
                    // nothing here lifts it.
                    _isInputLocked = true;
                }
            } else {
                // Set so that the same touch, still held down, cannot go on knitting the row just
                // restarted; only a new press clears it.
                _invalidTouch = true;
                Restart();
                MisTapHelpInvoker.MisTap();
            }
        }
    }

    // Takes at most one way point per call, so a stroke cannot skip ahead along the chain.
    bool TryGetNextPoint(Vec2 point)
    {
        if (_wayPoints.empty() || glm::distance(point, _wayPoints.front()) > _radius)
            return false;
        _currentPoint = _wayPoints.front();
        _wayPoints.pop_front();
        return true;
    }

    // Projects the finger onto the line, so sideways wobble does not count and moving back pulls
    // the row back. The loops mask advances by whole loops: with a line of 9.2 and loops of 0.92,
    // a finger at 5 puts the main mask at 0.54 and the loops mask at 0.5.
    void RedrawMaskPosition(Vec2 point) const
    {
        const Vec2 direction = glm::normalize(End() - Start());
        const float distance = std::max(glm::dot(point - Start(), direction), 0.0f);
        const float loops = std::floor(distance / _loopLength);
        PlaceMask(_mainMask, distance / _trajectoryLength);
        PlaceMask(_loopsMask, loops * _loopLength / _trajectoryLength);
    }

    void PlaceMask(Node* mask, float share) const
    {
        // A finger past the end of the line would give a share above 1, so it is held to the
        // range.
        const float t = std::clamp(share, 0.0f, 1.0f);
        mask->SetPosition(glm::mix(_maskStartPoint->Position(), _maskEndPoint->Position(), t));
    }

    // Fills both masks first, since the last way point is taken up to _radius short of the end.
    void TryCompleteGame()
    {
        PlaceMask(_mainMask, 1);
        PlaceMask(_loopsMask, 1);
        ResetScene(false);
        // The last sweater's praise goes on as the game is over.
        if (Moves.Count())
            return MiniGameBase::End({.Confetti = false, .Seconds = 0});
        PlayPraise();
        SlideCloth();
    }

    void SlideCloth()
    {
        // Kept so the mask can return to its place after the slide. The cloth itself is not put
        // back, so it sinks by _clothSlideOffset with each slide.
        const Vec3 mask = _topClothMask->LocalPosition();
        Sequence(this)
            .Append(TweenLocalMoveY(_cloth, _cloth->LocalPosition().y - _clothSlideOffset, SlideSeconds)
                        .SetDelay(SlideDelay))
            .Join(TweenLocalMoveY(_topClothMask, mask.y - _clothSlideOffset, SlideSeconds))
            .OnComplete([this, mask] {
                _topClothMask->SetLocalPosition(mask);
                Restart();
                _isInputLocked = false;
            });
    }

    void StartSceneAnimations()
    {
        // The flag keeps a second shake from starting on top of a running one. It is cleared on
        // completion before the method calls itself, or the shaking would end after one round.
        if (std::exchange(_stringsAnimation, true))
            return;
        ShakeRotation(_strings, {0, 0, 10}, ShakeSeconds, {.Vibrato = 5, .Randomness = 40, .FadeOut = false})
            .OnComplete([this] {
                _stringsAnimation = false;
                StartSceneAnimations();
            });
    }

    void StopSceneAnimations()
    {
        _stringsAnimation = false;
        KillTweens(_strings);
        // Killing the shake can leave the strings tilted, so the angle is set back by hand.
        _strings->SetLocalAngle(0);
    }

    void FingerHelp() override
    {
        CommonData->Finger->ShowStroke({Start(), End()}, FingerDemoSeconds, [this] {
            TimeHelpInvoker.Reset();
            MisTapHelpInvoker.Reset();
        });
    }

    void TaskHelp() override { RepeatTaskSound(); }
    void RepeatTaskSound() { PlayTaskSound(true); }
    Vec2 Start() const { return _startPoint->Position(); }
    Vec2 End() const { return _endPoint->Position(); }

    // Both the tolerance around way points and the base of their spacing. It must be above zero,
    // or the chain in Restart would never advance.
    float _radius = 2;
    Node* _mainMask = nullptr;
    Node* _loopsMask = nullptr;
    float _loopLength = 0.92f;
    Node* _strings = nullptr;
    Node* _startPoint = nullptr;
    Node* _endPoint = nullptr;
    Node* _maskStartPoint = nullptr;
    Node* _maskEndPoint = nullptr;
    Node* _cloth = nullptr;
    Node* _topClothMask = nullptr;
    float _clothSlideOffset = 1;

    bool _invalidTouch = false;
    bool _isInputLocked = false;
    std::deque<Vec2> _wayPoints;
    Vec2 _currentPoint{0};
    float _trajectoryLength = 0;
    bool _stringsAnimation = false;

    FIELDS(MiniGame, _radius, Required(_mainMask), Required(_loopsMask), _loopLength, Required(_strings),
           Required(_startPoint), Required(_endPoint), Required(_maskStartPoint), Required(_maskEndPoint),
           Required(_cloth), Required(_topClothMask), _clothSlideOffset)
};

REGISTER_TYPE(MakeSweaterGame);

} // namespace content::sheep
