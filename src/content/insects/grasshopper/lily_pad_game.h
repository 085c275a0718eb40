#pragma once

#include "content/insects/grasshopper/grasshopper_voice.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "minigame/mini_game.h"
#include "scenario/companion/animation_tumo.h"
#include <cmath>

namespace content::grasshopper {

/// The pond that Tumo crosses on the grasshopper's back.
struct SecondGameContext {
    /// In the order of the jumps; the rider starts on the first.
    std::vector<Node*> AllWaterLily;
    /// The target mark of each pad.
    std::vector<SpriteRenderer*> AllXMark;
    /// The dots of the arc to the next pad; the first four and the last two are left out.
    std::vector<SpriteRenderer*> AllSpritePathPoints;
    /// Tumo on the grasshopper, where the child presses to pull.
    SkeletonRenderer* MainHero = nullptr;
    SkeletonRenderer* GrassHopper = nullptr;
    /// Carries both along the jump.
    Node* MainRider = nullptr;
    minigame::Finger* HelpFinger = nullptr;
    /// The jumps, one to each pad after the first, on the pond's counter.
    minigame::CountedGoal Moves;

    RECORD_FIELDS(AllWaterLily, AllXMark, AllSpritePathPoints, MainHero, GrassHopper, MainRider, HelpFinger, Moves)
};

namespace {

constexpr Color Ready = {0.56f, 0.87f, 0.52f, 1};
/// The pull for a full jump, in hundredths of the screen's width.
constexpr float FullJumpPull = 20;

/// How far the finger shows the pull, in the world: a little more than a full pull, so that copying it jumps.
float FullPull()
{
    constexpr float Spare = 1.15f;
    const Camera* camera = Camera::Main();
    const float pixels = Screen::Width() / 100 * FullJumpPull * Spare;
    return camera ? std::abs(camera->ScreenToWorld({pixels, 0}).x - camera->ScreenToWorld({0, 0}).x) : 3.0f;
}

} // namespace

/// The child presses on Tumo, pulls back to the left as with a slingshot and lets go: the grasshopper jumps with him to
/// the next lily pad. While pulling, a dotted arc to that pad fills in, and its mark turns green when the pull is long
/// enough. The game is over on the last pad.
class SecondGameController final : public TimedHostedGameOf<SecondGameContext, EnumMomAudioType> {
public:
    static constexpr float SlideSize = FullJumpPull;

    using TimedHostedGameOf::TimedHostedGameOf;

    void OnStart() override
    {
        _context.Moves.Needed = static_cast<int>(_context.AllWaterLily.size()) - 1;
        _context.Moves.Done = 0;
        _context.Moves.Show();
        _afkCallback->ResetTimer();
        Hear(this, &SecondGameController::Click, &SecondGameController::ClickUp, &SecondGameController::Touch,
             &SecondGameController::AfkCallback);
        PrepareToJump();
        FingerHelp();
        PlayAnimation(_context.MainHero, scenario::AnimationTumo::Idle_Grasshoper, true);
    }

private:
    void Click()
    {
        const Vec2 rider = Vec2(_context.MainHero->GetNode()->Position()) + Vec2(0, 1);
        _isPicked = glm::length(PointerInWorld() - rider) < 2;
        if (_isPicked) {
            _context.HelpFinger->Hide();
            _mouseDownPos = Input::PointerPosition();
            return;
        }
        if (++_incorrectActionsCount % 5 == 0)
            FingerHelp();
    }

    void Touch()
    {
        if (!_isPicked)
            return;
        const float x = Input::PointerPosition().x;
        if (x >= _mouseDownPos.x)
            return;
        const float pull = std::min(1.0f, (_mouseDownPos.x - x) / (Screen::Width() / 100 * SlideSize));
        const auto shown = static_cast<size_t>(pull * static_cast<float>(_availablePoints.size()));
        for (size_t i = 0; i < _availablePoints.size(); ++i)
            _availablePoints[i]->SetActive(i < shown);
        const bool ready = pull >= 1;
        if (ready != _readyToJump) {
            _readyToJump = ready;
            _context.AllXMark.at(_currentLilyIndex + 1)->SetColor(ready ? Ready : Color::White);
        }
    }

    void ClickUp()
    {
        if (!_isPicked)
            return;
        _isPicked = false;
        std::vector<Vec3> path;
        for (Node* dot : _availablePoints) {
            path.push_back(dot->Position());
            dot->SetActive(false);
        }
        path.push_back(_context.AllWaterLily.at(_currentLilyIndex + 1)->Position() + Vec3(0.25f, -0.5f, 0));
        if (!_readyToJump) {
            if (std::abs(Input::PointerPosition().x - _mouseDownPos.x) <= Screen::Width() / 100)
                _momAudio->PlayInCorrect();
            return;
        }
        _readyToJump = false;
        _context.AllXMark.at(_currentLilyIndex + 1)->SetColor(Color::White);
        Listen(false);
        _context.Moves.Count();
        _afkCallback->ResetTimer();
        PlayOnceThen(_context.GrassHopper, AnimationGrasshoper::Jump_2, AnimationGrasshoper::Idle);
        PlayOnceThen(_context.MainHero, scenario::AnimationTumo::Jump_Grasshoper,
                     scenario::AnimationTumo::Idle_Grasshoper);
        _waitCallback->WaitForSec(0.5f, [this, path = std::move(path)] {
            TweenPath(_context.MainRider, path, 1.5f, PathShape::CatmullRom).OnComplete([this] { JumpComplete(); });
            Node* camera = Camera::Main()->GetNode();
            TweenMoveX(camera, camera->Position().x + 8, 1.45f);
        });
    }

    void JumpComplete()
    {
        ++_currentLilyIndex;
        Listen(true);
        if (_currentLilyIndex + 1 < static_cast<int>(_context.AllWaterLily.size()))
            PrepareToJump();
        else
            EndScenario();
    }

    void PrepareToJump()
    {
        if (_currentLilyIndex != 0 && _currentLilyIndex % 4 == 0)
            _momAudio->PlayCorrect();
        _context.AllXMark.at(_currentLilyIndex)->GetNode()->SetActive(false);
        _context.AllXMark.at(_currentLilyIndex + 1)->GetNode()->SetActive(true);
        BuildCurrentTrajectory();
    }

    void BuildCurrentTrajectory()
    {
        const int count = static_cast<int>(_context.AllSpritePathPoints.size());
        const Vec3 s = _context.AllWaterLily.at(_currentLilyIndex)->Position();
        const Vec3 e = _context.AllWaterLily.at(_currentLilyIndex + 1)->Position();
        _availablePoints.clear();
        const Vec2 aim = {(s.x + e.x + 1) / 2, (s.y + e.y) / 2};
        for (int i = 4; i < count - 2; ++i) {
            Node* dot = _context.AllSpritePathPoints[i]->GetNode();
            const Vec2 place = Parabola(Vec2(s), Vec2(e), 3, static_cast<float>(i + 1) / static_cast<float>(count));
            dot->SetPosition(Vec3(place.x, place.y, 0));
            dot->SetAngle(std::atan2(aim.y - place.y, aim.x - place.x) * 57.29578f - 90);
            _availablePoints.push_back(dot);
        }
    }

    void FingerHelp()
    {
        minigame::Finger* finger = _context.HelpFinger;
        const Vec3 p = _context.AllWaterLily.at(_currentLilyIndex)->Position();
        finger->InitInPoint(Vec2(p)).OnComplete([this, finger, p] {
            finger->TapAnimation();
            Delay(this, 1, [this, finger, p] {
                TweenMove(finger->GetNode(), Vec3(p.x - FullPull(), p.y, p.z), 2)
                    .SetEase(Ease::Linear)
                    .OnComplete([this, finger] { Delay(this, 2, [finger] { finger->Hide(); }); });
            });
        });
    }

    void AfkCallback()
    {
        if (!IsAtRung(_afkCallback->AfkTimer(), 7))
            return;
        _momAudio->PlayGameSound(EnumMomAudioType::GrassHopperJumpGame, -1, {});
        _afkCallback->ResetTimer();
    }

    void EndScenario() override
    {
        _context.Moves.Hide();
        Complete();
    }

    int _currentLilyIndex = 0;
    int _incorrectActionsCount = 0;
    std::vector<Node*> _availablePoints;
    Vec2 _mouseDownPos;
    bool _isPicked = false;
    bool _readyToJump = false;
};

} // namespace content::grasshopper
