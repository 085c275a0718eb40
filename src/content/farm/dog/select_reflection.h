#pragma once

#include "content/farm/dog/audio_names.h"
#include "engine/collision/collider.h"
#include "engine/skeleton/rig.h"
#include "foundation/scene/object_pool.h"
#include "minigame/tap_game.h"
#include "scenario/steps/awaited_step.h"
#include "scenario/steps/flow_steps.h"

namespace content::dog {

using namespace minigame;

/// A character on the shore, with a mirrored twin in the water that does all that it does. It lies disabled until a
/// game wakes it. The scene names its five animations; Tumo's are his, `{tumo: Walk}`, and go through his mixer.
class ReflectingObject : public Component {
public:
    ReflectingObject() { SkipFrameHooks(); }

    Node* Reflection() const { return _reflectionAnimator->GetNode(); }

    /// Gives the walk as a step that has not started.
    IGameScenario* Walk(Vec2 point)
    {
        Reflection()->SetPosition(GetNode()->Position());
        return Make<SequenceScenario>(
            SequenceScenarioData()
                .Append(WalkStep(_animator, point, _walkAnimation, _idleAnimation.Name, _walkingSpeed))
                .Join(WalkStep(_reflectionAnimator, point, _walkAnimation, _idleAnimation.Name, _walkingSpeed)));
    }

    // These two are ignored while either of them plays.
    void WrongReaction() { React(_wrongDecisionReaction); }
    void Tap()
    {
        if (_tapSound && !_isPlayingReaction)
            _tapSound->Play();
        React(_tapAnimation);
    }

    void Dance()
    {
        for (SkeletonRenderer* figure : {_animator, _reflectionAnimator})
            LoopAnimation(figure, _danceAnimation);
    }

private:
    void OnCreate() override
    {
        SkeletonFor(*this, _animator);
        _collider = GetNode()->Attached<Collider2D>();
        if (!_collider)
            throw std::invalid_argument("a reflected character needs a 2D collider");
        SetEnabled(false);
    }

    void OnEnable() override
    {
        Reflection()->SetPosition(GetNode()->Position());
        _reflectionAnimator->SetSkeletonScaleX(_animator->SkeletonScale().x);
        _collider->SetEnabled(true);
    }

    void React(const AnimationId& reaction)
    {
        if (std::exchange(_isPlayingReaction, true))
            return;
        PlayAnimationOnce(_reflectionAnimator, reaction, _idleAnimation.Name);
        PlayAnimationOnce(_animator, reaction, _idleAnimation.Name, [this] { _isPlayingReaction = false; });
    }

    SkeletonRenderer* _reflectionAnimator = nullptr;
    float _walkingSpeed = 3;
    AudioSource* _tapSound = nullptr;
    AnimationId _walkAnimation;
    AnimationId _idleAnimation;
    AnimationId _wrongDecisionReaction;
    AnimationId _danceAnimation;
    AnimationId _tapAnimation;

    SkeletonRenderer* _animator = nullptr;
    Collider2D* _collider = nullptr;
    bool _isPlayingReaction = false;

    FIELDS(Component, Required(_reflectionAnimator), _walkingSpeed, _tapSound, _walkAnimation, _idleAnimation,
           _wrongDecisionReaction, _danceAnimation, _tapAnimation)
};

REGISTER_TYPE(ReflectingObject);

struct SelectReflectionTask {
    dog::ReflectingObject* ReflectingObject = nullptr;
    /// Where the character stands on the shore.
    Node* ReflectingObjectPoint = nullptr;
    AudioNames ReflectionTaskName{};

    /// What answers a touch on the reflection, on its picture as it is drawn in the water.
    const Collider* Reflection() const { return ReflectingObject->Reflection()->Attached<Collider>(); }
    bool IsTouchedBy(const FingerHit& hit) const { return hit.Hit2D && hit.Hit2D.Target == Reflection(); }

    RECORD_FIELDS(Required(ReflectingObject), Required(ReflectingObjectPoint), ReflectionTaskName)
};

/// The friends walk to the lake, and the child finds each one's reflection. Any tap on the water splashes.
class SelectReflection : public TapStepsGame<NoGameData, SelectReflectionTask*> {
    static constexpr float PanToLakeSeconds = 6;
    static constexpr float ReflectionPunch = 0.4f;
    static constexpr float ConfettiSeconds = 2;

    void OnInitialize() override
    {
        InitializeSteps();
        InitializePool();
    }

    void OnStartScenario() override
    {
        for (const SelectReflectionTask& task : Steps)
            task.ReflectingObject->SetEnabled(true);
        AllowInput(false);
        TapGame::OnStartScenario();
        StartRoutine(Intro());
    }

    Line TaskOf(SelectReflectionTask* const& task) const override { return task->ReflectionTaskName; }

    void AfterTheLastStep() override { StartRoutine(Finale()); }

    void OnTap(const FingerHit& hit) override
    {
        // On the water, a reflection there too.
        if (const Collider* water = _water->Attached<Collider>(); water && water->Contains(hit.Point()))
            WaterSplash(hit.Point());
        if (!_onlyTapOnWater)
            Select(hit);
    }

    void PulseHelp(SelectReflectionTask* const& task) override
    {
        Punch(task->ReflectingObject->Reflection(), ReflectionPunch);
    }
    void FingerHelp(SelectReflectionTask* const& task) override
    {
        ShowFingerAtPoint(TouchPointOf(*task->Reflection()));
    }

    Routine Intro()
    {
        co_await Seconds(1);
        MoveCamera(_cameraSelectionPoint->Position(), PanToLakeSeconds);
        std::vector<Completion> arrivals(Steps.size());
        for (size_t i = 0; i < arrivals.size(); ++i) {
            const SelectReflectionTask& task = Steps[i];
            task.ReflectingObject->Walk(task.ReflectingObjectPoint->Position())->StartScenario(arrivals[i].Callback());
        }
        co_await Saying(AudioNames::MOM_30);
        for (const Completion& arrival : arrivals)
            co_await arrival.Wait();
        co_await Saying(AudioNames::MOM_31);
        co_await Saying(AudioNames::MOM_32);

        InitializeStep();
    }

    void Select(const FingerHit& hit)
    {
        const auto tapped =
            std::ranges::find_if(Steps, [&hit](const SelectReflectionTask& task) { return task.IsTouchedBy(hit); });
        if (tapped == Steps.end()) {
            if (ReflectingObject* character = hit.Get<ReflectingObject>())
                character->Tap();
            MisTap();
        } else if (&*tapped == CurrentStep()) {
            BeginAnswer();
            RewardTap(hit, RightSound::PlayOn);
            // The last reflection's praise is the game's: the friends dance on after it, and the water still splashes.
            Delay(this, PraiseOrEnd(GameSteps.size() == 1, {.Confetti = false}), [this] { ToNextStep(); });
        } else {
            MisTap();
            for (const SelectReflectionTask& task : Steps)
                task.ReflectingObject->WrongReaction();
        }
    }

    Routine Finale()
    {
        _onlyTapOnWater = true;
        for (const SelectReflectionTask& task : Steps)
            task.ReflectingObject->Dance();
        AllowInput(true);
        co_await Saying(AudioNames::MOM_36);

        AllowInput(false);
        // The friends dance on under the confetti.
        EndingConfetti();
        co_await Seconds(ConfettiSeconds);
        GameOver();
    }

    void WaterSplash(Vec2 point)
    {
        SpareSource()->PlayClip(ClipOf(AudioNames::WATER_SPLASH));
        SkeletonRenderer* splash = _splashes->Get();
        splash->GetNode()->SetPosition(point);
        splash->GetNode()->SetActive(true);
        splash->ClearTracks();
        splash->Play(splash->GetRig()->Animations().front().Name, {.Mix = 0}).Completed.Add(this, [this, splash] {
            _splashes->Release(splash);
        });
    }

    /// Makes the splashes that a few quick taps need before the first one.
    void InitializePool()
    {
        _splashes.emplace(_waterSplashResource);
        _splashes->Root = _waterSplashContainer;
        for (int i = 0; i < _defaultPoolCapacity; ++i)
            _splashes->Get();
        _splashes->ReleaseAll();
    }

    Node* _water = nullptr;
    Node* _cameraSelectionPoint = nullptr;
    int _defaultPoolCapacity = 5;
    SkeletonRenderer* _waterSplashResource = nullptr;
    Node* _waterSplashContainer = nullptr;

    std::optional<foundation::ObjectPool<SkeletonRenderer>> _splashes;
    bool _onlyTapOnWater = false;

    FIELDS(TapStepsGame, Required(_water), Required(_cameraSelectionPoint), _defaultPoolCapacity,
           Required(_waterSplashResource), Required(_waterSplashContainer))
};

REGISTER_TYPE(SelectReflection);

} // namespace content::dog
