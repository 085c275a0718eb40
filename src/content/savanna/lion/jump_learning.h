#pragma once

#include "content/cast/lion.h"
#include "content/savanna/lion/audio_names.h"
#include "engine/core/random.h"
#include "minigame/hinted_game.h"
#include "scenario/steps/flow_steps.h"
#include "scenario/steps/skeleton_jump_scenario.h"

namespace content::lion {

using namespace minigame;

/// One jump of a cub: onto a point, in an arc.
struct LionJump {
    static constexpr float PrepareJumpDuration = 0.45f;
    static constexpr float LandingJumpDuration = 0.45f;
    static constexpr float NormalJumpFlyDuration = 0.567f;

    SkeletonRenderer* LionAnimator = nullptr;
    Node* LionTransform = nullptr;
    Node* JumpPoint = nullptr;
    float JumpPower = 1;
    float JumpDuration = 1.467f;

    RECORD_FIELDS(Required(LionAnimator), Required(LionTransform), Required(JumpPoint), JumpPower, JumpDuration)

    /// Aimed at where the point is now.
    IGameScenario* Jump() const
    {
        return Make<SkeletonJumpScenario>(SkeletonJumpScenarioData{
            .SkeletonAnimation = LionAnimator,
            .TargetTransform = LionTransform,
            .JumpTargetPosition = JumpPoint->Position(),
            .Duration = JumpDuration,
            .PrepareDuration = PrepareJumpDuration,
            .LandingDuration = LandingJumpDuration,
            .NormalFlyDuration = NormalJumpFlyDuration,
            .JumpPower = JumpPower,
            .JumpAnimationName = AnimationLionKid::Jump,
            .WaitForEnd = true,
            .TransitionAnimationName = AnimationLionKid::Idle,
        });
    }
};

/// A cub of one step: where it stands, what the child taps for it, and the jumps that it then makes.
struct JumpingLion {
    bool IsLionFlipped = false;
    SkeletonRenderer* LionAnimator = nullptr;
    Node* LionTransform = nullptr;
    Node* LionPoint = nullptr;
    Collider2D* SelectionTarget = nullptr;
    /// Shown with the cub: what it jumps onto.
    std::vector<Node*> AvailableTargets;
    std::vector<LionJump> TaskJumps;
    Name WrongReactionAnimation{AnimationLionKid::Jump_Top};
    Name RightReactionAnimation{AnimationLionKid::Jump_Top};
    bool IsScaleLocked = false;
    /// Chosen once, for good.
    bool IsCompleted = false;

    RECORD_FIELDS(IsLionFlipped, Required(LionAnimator), Required(LionTransform), Required(LionPoint),
                  Required(SelectionTarget), AvailableTargets, TaskJumps, WrongReactionAnimation,
                  RightReactionAnimation)

    Node* Target() const { return SelectionTarget->GetNode(); }

    void Initialize() const
    {
        for (Node* target : AvailableTargets) {
            target->SetActive(true);
            if (auto* collider = target->Attached<Collider2D>())
                collider->SetEnabled(true);
        }
        Target()->SetActive(true);
        LionAnimator->SetSkeletonScaleX(IsLionFlipped ? -1 : 1);
        LionTransform->SetPosition(LionPoint->Position());
        LionTransform->SetLocalScale(LionPoint->LocalScale());
        LionTransform->SetRotation(LionPoint->Rotation());
        LionTransform->SetActive(true);
    }

    void Reset() const
    {
        LionTransform->SetLocalPosition(Vec3(0));
        for (Node* target : AvailableTargets)
            target->SetActive(false);
        Target()->SetActive(false);
    }

    /// Its jumps one after the other, or without any its glad reaction; then `done`. Only once.
    void Complete(Action done)
    {
        if (IsCompleted)
            return;
        SelectionTarget->SetEnabled(false);
        IsCompleted = true;
        const Action finish = [this, done = std::move(done)] {
            SelectionTarget->SetEnabled(true);
            done();
        };
        if (!TaskJumps.empty()) {
            SequenceScenarioData jumps;
            for (const LionJump& jump : TaskJumps)
                jumps.Append(jump.Jump());
            Make<SequenceScenario>(std::move(jumps))->StartScenario(finish);
            return;
        }
        Make<SkeletonAnimationScenario>(SkeletonAnimationScenarioData{
                                            .SkeletonAnimation = LionAnimator,
                                            .Animation = RightReactionAnimation,
                                            .WaitForEnd = true,
                                            .TransitionAnimationName = Name(AnimationLionKid::Idle),
                                        })
            ->StartScenario(finish);
    }

    void WrongReaction() const
    {
        if (LionAnimator->CurrentAnimation() == WrongReactionAnimation.Text())
            return;
        LionAnimator->Play(WrongReactionAnimation);
        LionAnimator->Queue(AnimationLionKid::Idle, {.Loop = true});
    }

    void Pulse(float strength, float seconds)
    {
        if (std::exchange(IsScaleLocked, true))
            return;
        Node* target = Target();
        PunchScale(target, target->LocalScale() * strength, seconds, {.Vibrato = 10, .Elasticity = 1})
            .OnComplete([this] { IsScaleLocked = false; });
    }
};

/// One step of the lesson: its cubs, the lines that ask, and the line that the hints repeat.
struct JumpLearninStep {
    /// Praise, and a cut behind the fade, before the next step.
    bool SplashOnEnd = false;
    std::vector<AudioNames> TaskSpeechNames;
    AudioNames HelperSpeechName{};
    std::vector<JumpingLion> JumpingLions;

    RECORD_FIELDS(SplashOnEnd, Required(TaskSpeechNames), HelperSpeechName, Required(JumpingLions))

    void Initialize() const
    {
        for (const JumpingLion& lion : JumpingLions)
            lion.Initialize();
    }

    void Reset() const
    {
        for (const JumpingLion& lion : JumpingLions)
            lion.Reset();
    }

    bool AreAllCompleted() const { return std::ranges::all_of(JumpingLions, &JumpingLion::IsCompleted); }
};

struct JumpSelectionGameData {
    /// Covers the view while the next step is laid out.
    Renderer* FadeScreen = nullptr;
};

/// The cubs learn to jump while their father watches. The mother says what to do, and the child taps a cub: the
/// father nods, and the cub jumps where it was to go. A step is over when each of its cubs has jumped.
class JumpLearning : public SteppedMiniGame<JumpSelectionGameData, JumpLearninStep*, HintedGame> {
protected:
    static constexpr float StartDelay = 1;
    static constexpr float FadeSeconds = 0.5f;
    static constexpr int DadOrder = 10;
    static constexpr float PulseStrength = 0.4f;
    static constexpr float PulseSeconds = 0.4f;

    void OnInitialize() override { InitializeSteps(); }

    void CheckFields() const override
    {
        SteppedMiniGame::CheckFields();
        if (!FindReaction(_lionDad->GetNode(), "Yes"))
            throw std::invalid_argument("the father nods by a reaction described \"Yes\"");
    }

    void OnStartScenario() override
    {
        InitializeDadReactions();
        BaseInput.IsLock = true;
        ListenTo(&JumpLearning::OnFingerDown);
        InitializeStep();
        After(StartDelay, [this] { StartStep(); });
    }

    void InitializeDadReactions() const
    {
        Node* dad = _lionDad->GetNode();
        if (auto* collider = dad->Attached<Collider2D>())
            collider->SetEnabled(true);
        _lionDad->SetSortingOrder(DadOrder);
        // Whatever size a game before left him at, he watches the cubs at his own.
        dad->SetPosition(_lionDadPoint->Position());
        dad->SetLocalScale(_lionDadPoint->LocalScale());
        _lionDad->SetSkeletonScaleX(1);
        _lionDad->PlayLooped(AnimationLion::Idle);
    }

    void InitializeStep() override
    {
        ResetHelpers();
        CurrentStep()->Initialize();
    }

    /// The step's lines one after the other; then the child may tap, and the hints repeat the helper line.
    void StartStep() { SayTask(0); }

    void SayTask(size_t index)
    {
        const JumpLearninStep* step = CurrentStep();
        if (!step)
            return;
        if (index < step->TaskSpeechNames.size())
            return void(Say(step->TaskSpeechNames[index], [this, index] { SayTask(index + 1); }));
        OpenInput();
        CurrentTaskSound = ClipOf(step->HelperSpeechName);
    }

    /// The idle clock starts as the child may touch.
    void OpenInput()
    {
        BaseInput.IsLock = false;
        TimeHelpInvoker.Reset();
    }

    void OnFingerDown(const FingerHit& hit)
    {
        TimeHelpInvoker.Reset();
        Node* touched = hit.Hit2D.GetNode();
        if (!touched)
            return MisTap();
        JumpLearninStep* step = CurrentStep();
        const auto lion = std::ranges::find(step->JumpingLions, touched, &JumpingLion::Target);
        if (lion == step->JumpingLions.end() || lion->IsCompleted)
            return WrongReaction(touched);
        RightReaction(*lion, hit.Point());
    }

    void RightReaction(JumpingLion& lion, Vec2 point)
    {
        ResetHelpers();
        PlayShortParticlesAtPoint(point);
        PlayActionSound(ActionSound::RightAction);
        PlayReactionOf(_lionDad->GetNode(), "Yes");
        lion.Complete([this, step = CurrentStep()] {
            // The cubs of a step may land one after the other: the step changes once, while it is the current one.
            if (GameSteps.empty() || CurrentStep() != step || !step->AreAllCompleted())
                return;
            ToNextStep();
        });
        // While cubs are left the child may choose the next one, even as this one jumps.
        BaseInput.IsLock = CurrentStep()->AreAllCompleted();
    }

    void WrongReaction(Node* touched)
    {
        for (const JumpingLion& lion : CurrentStep()->JumpingLions) {
            if (!lion.IsCompleted)
                lion.WrongReaction();
        }
        PlayReactionOf(touched, "No");
        MisTap();
    }

    void ToNextStep() override
    {
        const JumpLearninStep* finished = CurrentStep();
        GameSteps.pop_front();
        if (GameSteps.empty())
            return CelebrateAndEnd();
        if (!finished->SplashOnEnd) {
            InitializeStep();
            return StartStep();
        }
        After(PlayPraise(), [this, finished] {
            TweenFade(Data.FadeScreen, 1, FadeSeconds).OnComplete([this, finished] {
                finished->Reset();
                InitializeStep();
                TweenFade(Data.FadeScreen, 0, FadeSeconds).OnComplete([this] { StartStep(); });
            });
        });
    }

    void GameOver() override
    {
        for (const JumpLearninStep& step : Steps)
            step.Reset();
        StopListening();
        SteppedMiniGame::GameOver();
    }

    JumpingLion* HelpedLion()
    {
        if (GameSteps.empty())
            return nullptr;
        std::vector<JumpingLion*> waiting;
        for (JumpingLion& lion : CurrentStep()->JumpingLions) {
            if (!lion.IsCompleted)
                waiting.push_back(&lion);
        }
        if (waiting.empty())
            return nullptr;
        return waiting[engine::Random::Range(0, static_cast<int>(waiting.size()))];
    }

    void PulseHelp() override
    {
        if (JumpingLion* lion = HelpedLion())
            lion->Pulse(PulseStrength, PulseSeconds);
    }

    void FingerHelp() override
    {
        if (const JumpingLion* lion = HelpedLion())
            ShowFingerOn(*lion->SelectionTarget);
    }

    Node* _lionDadPoint = nullptr;
    SkeletonRenderer* _lionDad = nullptr;

    FIELDS(SteppedMiniGame, Required(_lionDadPoint), Required(_lionDad))
};

REGISTER_TYPE(JumpLearning);

} // namespace content::lion
