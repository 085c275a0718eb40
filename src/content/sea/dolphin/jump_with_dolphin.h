#pragma once

#include "content/cast/dolphin.h"
#include "content/sea/dolphin/audio_names.h"
#include "content/sea/dolphin/dolphin_listener.h"
#include "engine/core/time.h"
#include "minigame/mini_game.h"
#include "scenario/steps/awaited_step.h"
#include "templates/follow_line/follow_line_game.h"
#include "toolkit/parallax/parallax.h"

#include <memory>

namespace content::dolphin {

using namespace minigame;
using Dolphin = AnimationDolphin;

/// The tracing of one leap: the line game, whose pulse swells the dolphin.
class DolphinFollowTheLine : public templates::FollowLineGame {
private:
    void PulseHelp() override
    {
        if (std::exchange(_isScaleLocked, true))
            return;
        Node* dolphin = _dolphin->GetNode();
        PunchScale(dolphin, dolphin->LocalScale() * 0.4f, 0.4f, {.Vibrato = 4, .Elasticity = 1}).OnKill([this] {
            _isScaleLocked = false;
        });
    }

    SkeletonRenderer* _dolphin = nullptr;
    bool _isScaleLocked = false;

    FIELDS(FollowLineGame, Required(_dolphin))
};

REGISTER_TYPE(DolphinFollowTheLine);

struct JumpWithDolphinGameData {};

/// A dolphin swims along while the sea scrolls by. For each leap a dotted arc shows over the water; the child draws it
/// with a finger, and the dolphin runs up, leaps along it and dives back under. After the last leap its friends dance.
class JumpWithDolphin : public MiniGame<JumpWithDolphinGameData> {
    static constexpr float PraiseAfterTheCallSeconds = 1;
    static constexpr float AfterTheDanceSeconds = 3;

public:
    /// A friend that dances at the end: it swims up on its tail to where it splashes, and on to where it stops.
    struct DancingDolphin {
        SkeletonRenderer* Dolphin = nullptr;
        Node* StartPoint = nullptr;
        Node* PlaySplashPoint = nullptr;
        ParticleSystem* SplashParticle = nullptr;
        Node* FinalDancePoint = nullptr;
        float Speed = 6;

        RECORD_FIELDS(Required(Dolphin), Required(StartPoint), Required(PlaySplashPoint), SplashParticle,
                      Required(FinalDancePoint), Speed)
    };

    void CheckFields() const override
    {
        MiniGame::CheckFields();
        if (_availableJumpTrajectories.empty())
            throw ContentError("the dolphin needs at least one leap to draw");
    }

private:
    void OnInitialize() override
    {
        for (templates::LineHelper& route : _availableJumpTrajectories)
            route.Initialize();
    }

    void OnStartScenario() override
    {
        _currentJumpIndex = 0;
        _dolphin->GetNode()->SetPosition(_dolphinStartPoint->Position());
        if (_background)
            _background->SetCameraSettings(CommonData->Camera);
        After(1, [this] { Say(AudioNames::MOM_12, [this] { InitializeJumpRoute(); }); });
    }

    void OnFrame() override
    {
        if (_background)
            _background->MoveParallax({-_backgroundSpeed * Time::Delta(), 0, 0});
    }

    void InitializeJumpRoute()
    {
        templates::LineHelper& route = _availableJumpTrajectories.at(_currentJumpIndex);
        route.Show(0.1f);
        IGameScenario* trace = _followLineGame->Initialize(templates::FollowLineGameData(*CommonData, &route),
                                                           AudioList, ClipOf(AudioNames::MOM_13));
        trace->StartScenario([this, &route] {
            PlayActionSound(ActionSound::RightAction, true);
            ++_currentJumpIndex;
            route.Hide(true);
            Jump(route.WayPoints(), [this] { TryToSpawnDolphin(); });
        });
    }

    void EnableBubbles(bool enable) const
    {
        for (ParticleSystem* bubbles : _bubblesParticles)
            bubbles->IsEmissionOn = enable;
    }

    void Jump(const std::vector<Vec3>& route, Action then)
    {
        const Vec3 first = route.front();
        const Vec3 runUp{first.x - _jumpStartOffset.x, first.y - _jumpStartOffset.y, first.z};
        MoveTo(runUp, _movingSpeed, Ease::InSine, [this, route, then = std::move(then)] {
            Play(_funSoundSource);
            Play(_jumpSoundSource);
            _startJumpSplash->Play();
            Fly(route, [this, then] {
                EnableBubbles(false);
                then();
            });
        });
    }

    /// Along the drawn arc and down through the diving points, timed by the arc alone, and on at that pace until no
    /// window shows it.
    void Fly(const std::vector<Vec3>& route, Action then)
    {
        std::vector<Vec3> path = route;
        for (const Node* point : _divingPoints)
            path.push_back(point->Position());
        float length = 0;
        for (size_t i = 1; i < route.size(); ++i)
            length += glm::distance(route[i - 1], route[i]);
        const float seconds = length / _movingSpeed;
        float pathLength = length;
        for (size_t i = route.size(); i < path.size(); ++i)
            pathLength += glm::distance(path[i - 1], path[i]);
        const float pace = pathLength / seconds;
        const auto arcPoints = static_cast<int>(route.size());
        auto reached = std::make_shared<int>(0);
        Node* dolphin = _dolphin->GetNode();
        TweenPath(dolphin, path, seconds, PathShape::CatmullRom)
            .SetEase(Ease::Linear)
            .OnWaypoint([this, reached, arcPoints](int index) {
                *reached = index;
                if (index == arcPoints) {
                    Play(_jumpSoundSource);
                    _endJumpSplash->Play();
                }
            })
            .OnUpdate([this, dolphin, reached, path] {
                if (*reached < static_cast<int>(path.size()))
                    TurnToward(dolphin, HeadingTo(dolphin->Position(), path[*reached]));
            })
            .OnComplete(
                [this, pace, then = std::move(then)] { MoveTo(_awayPoint->Position(), pace, Ease::Linear, then); });
    }

    /// Swims there in a straight line, turning bit by bit to the heading that it has at the start.
    void MoveTo(Vec3 target, float speed, Ease ease, Action then)
    {
        if (_dolphin->CurrentAnimation() != NameOf(Dolphin::Swim))
            LoopAnimation(_dolphin, Dolphin::Swim);
        Node* dolphin = _dolphin->GetNode();
        const Quat heading = HeadingTo(dolphin->Position(), target);
        TweenMove(dolphin, target, glm::distance(dolphin->Position(), target) / speed)
            .SetEase(ease)
            .OnUpdate([this, dolphin, heading] { TurnToward(dolphin, heading); })
            .OnComplete(std::move(then));
    }

    static Quat HeadingTo(Vec3 from, Vec3 to)
    {
        return FromEuler({0, 0, std::atan2(to.y - from.y, to.x - from.x) * 57.29578f});
    }

    void TurnToward(Node* dolphin, Quat heading) const
    {
        dolphin->SetRotation(glm::slerp(dolphin->Rotation(), heading, std::min(1.0f, Time::Delta() * _rotationSpeed)));
    }

    void TryToSpawnDolphin()
    {
        if (_currentJumpIndex < std::ssize(_availableJumpTrajectories)) {
            _dolphin->GetNode()->SetPosition(_dolphinSpawnPoint->Position());
            MoveTo(_dolphinStartPoint->Position(), _movingSpeed, Ease::Linear, [this] {
                EnableBubbles(true);
                InitializeJumpRoute();
            });
            return;
        }
        EnableBubbles(true);
        Celebrate();
    }

    /// The dolphin calls and all the dolphins dance, and a second after the call the game ends with the praise; it is
    /// over a while after the last dolphin has stopped.
    void Celebrate()
    {
        Say(AudioNames::DOLPHIN_CRYA);
        auto over = std::make_shared<Action>();
        // The dances and the end's beginning, whichever comes last.
        const Action danced =
            scenario::AfterAll(_dancingDolphins.size() + 1, [this, over] { After(AfterTheDanceSeconds, *over); });
        for (const DancingDolphin& dancer : _dancingDolphins)
            StartRoutine(Dance(dancer, danced));
        After(PraiseAfterTheCallSeconds, [this, over, danced] {
            End({.RunsOn = true, .LastPart = [over, danced](float, Action end) {
                     *over = std::move(end);
                     danced();
                 }});
        });
    }

    Routine Dance(DancingDolphin dancer, Action danced)
    {
        Node* node = dancer.Dolphin->GetNode();
        node->SetPosition(dancer.StartPoint->Position());
        node->SetLocalScale(dancer.StartPoint->LocalScale());
        dancer.Dolphin->SetSkeletonScaleX(-1);
        co_await Walking(dancer.Dolphin, dancer.PlaySplashPoint->Position(), Dolphin::Dance, NameOf(Dolphin::Dance),
                         dancer.Speed, dancer.Speed);
        if (dancer.SplashParticle) {
            dancer.SplashParticle->Clear();
            dancer.SplashParticle->Play();
        }
        if (auto* listener = node->Attached<DolphinSpineEventListener>())
            listener->PlayJumpSound();
        co_await Walking(dancer.Dolphin, dancer.FinalDancePoint->Position(), Dolphin::Dance, NameOf(Dolphin::Dance),
                         dancer.Speed, dancer.Speed);
        danced();
    }

    static void Play(AudioSource* source)
    {
        if (source)
            source->Play();
    }

    float _backgroundSpeed = 2;
    toolkit::Parallax* _background = nullptr;
    /// How far before the arc's first point the run-up ends.
    Vec2 _jumpStartOffset{0};
    std::vector<Node*> _divingPoints;
    /// Where the dolphin goes on to from each dive: far enough beyond the fixed screen that no window shows it.
    Node* _awayPoint = nullptr;
    SkeletonRenderer* _dolphin = nullptr;
    DolphinFollowTheLine* _followLineGame = nullptr;
    /// In the order of the leaps.
    std::vector<templates::LineHelper> _availableJumpTrajectories;
    float _movingSpeed = 6;
    /// A share of the way a second.
    float _rotationSpeed = 4;
    Node* _dolphinStartPoint = nullptr;
    Node* _dolphinSpawnPoint = nullptr;
    std::vector<ParticleSystem*> _bubblesParticles;
    ParticleSystem* _startJumpSplash = nullptr;
    ParticleSystem* _endJumpSplash = nullptr;
    AudioSource* _jumpSoundSource = nullptr;
    AudioSource* _funSoundSource = nullptr;
    std::vector<DancingDolphin> _dancingDolphins;
    int _currentJumpIndex = 0;

    FIELDS(MiniGame, _backgroundSpeed, _background, _jumpStartOffset, _divingPoints, Required(_awayPoint),
           Required(_dolphin), Required(_followLineGame), _availableJumpTrajectories, _movingSpeed, _rotationSpeed,
           Required(_dolphinStartPoint), Required(_dolphinSpawnPoint), _bubblesParticles, Required(_startJumpSplash),
           Required(_endJumpSplash), _jumpSoundSource, _funSoundSource, _dancingDolphins)
};

REGISTER_TYPE(JumpWithDolphin);

} // namespace content::dolphin
