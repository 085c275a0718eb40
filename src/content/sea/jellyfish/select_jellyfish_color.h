#pragma once

#include "content/cast/jellyfish.h"
#include "content/sea/jellyfish/audio_names.h"
#include "engine/core/random.h"
#include "foundation/feature.h"
#include "minigame/mini_game.h"

namespace content::jellyfish {

using namespace minigame;

/// A place where a jellyfish floats, and the way it swims off at the end.
struct JellyfishPoint {
    Node* SelectionPoint = nullptr;
    Node* SwimAwayPoint = nullptr;

    RECORD_FIELDS(Required(SelectionPoint), Required(SwimAwayPoint))
};

/// A jellyfish of one colour, and the line that asks for that colour.
struct ColoredJellyfish {
    static constexpr Vec2 AnimatorOffset{-0.2f, -2.7f};
    static constexpr float MinSwimmingSpeed = 3;
    static constexpr float MaxSwimmingSpeed = 3.5f;

    Node* Container = nullptr;
    SkeletonRenderer* Animator = nullptr;
    AudioNames TaskSpeechName{};
    ParticleSystem* Bubbles = nullptr;

    void SetPosition(const JellyfishPoint& place)
    {
        if (Bubbles) {
            Bubbles->Clear();
            Bubbles->Play();
        }
        Node* skeleton = Animator->GetNode();
        skeleton->SetParent(Container, Keep::LocalPose);
        skeleton->SetLocalPosition(Vec3(AnimatorOffset, 0));
        skeleton->SetLocalScale(1);
        skeleton->SetLocalRotation(Quat(1, 0, 0, 0));
        Container->SetPosition(place.SelectionPoint->Position());
        _swimAwayPoint = place.SwimAwayPoint;
    }

    /// It swings its arms: here I am!
    void TentaclesSwing() const
    {
        if (Animator->CurrentAnimation() != NameOf(AnimationJellyfish::Swim2))
            PlayAnimationOnce(Animator, AnimationJellyfish::Swim2, NameOf(AnimationJellyfish::Swim));
    }

    void Select() const { PlayAnimationOnce(Animator, AnimationJellyfish::Tap, NameOf(AnimationJellyfish::Swim)); }

    void SwimAway() const
    {
        Node* skeleton = Animator->GetNode();
        const Vec3 to = _swimAwayPoint->Position();
        const Vec3 from = Container->Position();
        const float seconds = glm::distance(from, to) / Random::Range(MinSwimmingSpeed, MaxSwimmingSpeed);
        TweenMove(skeleton, to, seconds);
        TweenRotate(skeleton, std::atan2(to.y - from.y, to.x - from.x) * 57.29578f - 90, seconds);
        LoopAnimation(Animator, AnimationJellyfish::Swim);
    }

    void PunchScale(float value, float duration)
    {
        if (std::exchange(_isScaleLocked, true))
            return;
        engine::PunchScale(Container, Vec3(value), duration, {.Vibrato = 4, .Elasticity = 1}).OnKill([this] {
            _isScaleLocked = false;
        });
    }

    void ShakeScale(float value, float duration)
    {
        if (std::exchange(_isScaleLocked, true))
            return;
        engine::ShakeScale(Container, Vec3(value), duration).OnKill([this] { _isScaleLocked = false; });
    }

    RECORD_FIELDS(Required(Container), Required(Animator), TaskSpeechName, Bubbles)

private:
    Node* _swimAwayPoint = nullptr;
    bool _isScaleLocked = false;
};

struct SelectJellyfishColorGameData {};

/// Jellyfish of different colours float at places that change with every play. The mother names one colour after
/// another, and the child taps the jellyfish of that colour.
class SelectJellyfishColor : public SteppedMiniGame<SelectJellyfishColorGameData, ColoredJellyfish*> {
public:
    SelectJellyfishColor() { BaseInput.OnFingerDown.Add(this, &SelectJellyfishColor::OnFingerDown); }

    void CheckFields() const override
    {
        SteppedMiniGame::CheckFields();
        if (_availablePoints.size() < _availableJellyfishes.size())
            throw ContentError("each jellyfish of the colour game needs a place");
    }

private:
    /// The jellyfish swim away, and then the game is over.
    static constexpr float SwimAwaySeconds = 2;

    void OnInitialize() override { foundation::Feature::Shuffle(_availablePoints); }

    void OnInitializeHelpers() override
    {
        NameHint("Swing", [this] { SwingJellyfishes(); });
    }

    void OnStartScenario() override
    {
        InitializeSteps();
        BaseInput.IsLock = true;
        After(1, [this] { InitializeStep(); });
    }

    /// The colours are asked for in the scene's order; their places are shuffled.
    void InitializeSteps() override
    {
        GameSteps.clear();
        _selectedJellyfishes = 0;
        for (size_t i = 0; i < _availableJellyfishes.size(); ++i) {
            GameSteps.push_back(&_availableJellyfishes[i]);
            _availableJellyfishes[i].SetPosition(_availablePoints.at(i));
        }
    }

    void InitializeStep() override
    {
        ResetHelpers();
        CurrentTaskSound = ClipOf(CurrentStep()->TaskSpeechName);
        PlayTaskSound(true, [this] {
            if (!std::exchange(_isTutorialPlayed, true))
                FingerHelp();
            BaseInput.IsLock = false;
        });
    }

    void OnFingerDown(const FingerHit& hit)
    {
        TimeHelpInvoker.Reset();
        const Node* touched = hit.Hit2D.GetNode();
        const auto found = std::ranges::find_if(_availableJellyfishes, [touched](const ColoredJellyfish& jellyfish) {
            return touched && jellyfish.Container == touched;
        });
        if (found == _availableJellyfishes.end())
            return MisTap();
        if (&*found != CurrentStep()) {
            MisTap();
            found->ShakeScale(0.3f, 0.4f);
            return;
        }
        ResetHelpers();
        PlayShortParticlesAtPoint(hit.Point());
        PlayActionSound(ActionSound::RightAction);
        found->Select();
        BaseInput.IsLock = true;
        // Every second find is praised, the last one by the end.
        if (++_selectedJellyfishes % 2 == 1 || GameSteps.size() == 1)
            return ToNextStep();
        After(PlayPraise(), [this] { ToNextStep(); });
    }

    void ToNextStep() override
    {
        GameSteps.pop_front();
        if (!GameSteps.empty())
            return InitializeStep();
        SwimAway();
        End({.Praise = _selectedJellyfishes % 2 == 0, .Seconds = SwimAwaySeconds});
    }

    void SwimAway() const
    {
        for (const ColoredJellyfish& jellyfish : _availableJellyfishes)
            jellyfish.SwimAway();
    }

    void SwingJellyfishes() const
    {
        for (const ColoredJellyfish& jellyfish : _availableJellyfishes)
            jellyfish.TentaclesSwing();
    }

    void PulseHelp() override { CurrentStep()->PunchScale(0.3f, 0.4f); }
    /// On the jellyfish asked for, where a touch finds it as it is drawn: its place lies above its bell.
    void FingerHelp() override { ShowFingerOn(*CurrentStep()->Container); }

    std::vector<JellyfishPoint> _availablePoints;
    /// In the order in which they are asked for.
    std::vector<ColoredJellyfish> _availableJellyfishes;
    int _selectedJellyfishes = 0;
    bool _isTutorialPlayed = false;

    FIELDS(SteppedMiniGame, Required(_availablePoints), Required(_availableJellyfishes))
};

REGISTER_TYPE(SelectJellyfishColor);

} // namespace content::jellyfish
