#pragma once

#include "content/sea/whale/audio_names.h"
#include "minigame/hinted_game.h"
#include "scenario/steps/skeleton_steps.h"

namespace content::whale {

using namespace minigame;

/// A sea animal that the size game shows beside others: its container is placed, scaled, shown and pulsed, and a tap
/// hits its collider.
class ComparableAnimal : public Component {
public:
    Node* AnimalContainer() const { return _animalContainer; }
    /// The skeleton on its own node, looked up when first needed: the animal may lie hidden until then.
    SkeletonRenderer* Animator() const
    {
        if (!_animator)
            _animator = GetNode()->Attached<SkeletonRenderer>();
        return _animator;
    }

    /// Faces the other way at -1.
    float AnimalFlip() const { return Animator()->SkeletonScale().x; }
    void SetAnimalFlip(float flip) const { Animator()->SetSkeletonScaleX(flip); }

    /// Plays its tap animation once, unless it is playing already, and then idles.
    void Tap() const { PlayOnce(_tapAnimation); }
    void Remind() const { PlayOnce(_remindAnimation); }

    /// A pulse asked for while one still runs is dropped.
    void Pulse(float value, float duration)
    {
        if (std::exchange(_isScaleLocked, true))
            return;
        PunchScale(_animalContainer, Vec3(value), duration, {.Vibrato = 4, .Elasticity = 1}).OnKill([this] {
            _isScaleLocked = false;
        });
    }

private:
    /// Never restarts itself while it plays.
    void PlayOnce(const Name& animation) const
    {
        if (Animator()->CurrentAnimation() == animation.Text())
            return;
        PlayAnimationOnce(Animator(), animation, _idleAnimation);
    }

    Node* _animalContainer = nullptr;
    Name _idleAnimation;
    Name _tapAnimation;
    Name _remindAnimation;
    mutable SkeletonRenderer* _animator = nullptr;
    bool _isScaleLocked = false;

    FIELDS(Component, Required(_animalContainer), _idleAnimation, _tapAnimation, _remindAnimation)
};

/// Where one animal of a step stands, how big it is, and which way it faces.
struct ComparisonObjectsLocationTask {
    Node* AnimalPoint = nullptr;
    bool IsFlipped = false;

    RECORD_FIELDS(Required(AnimalPoint), IsFlipped)
};

/// One question of the size game: the animals shown, the one asked for, and the lines before and after.
struct SizeComparisonStep {
    AudioNames TaskStartSpeech{};
    AudioNames TaskEndSpeech{};
    ComparableAnimal* TargetAnimal = nullptr;
    std::vector<ComparableAnimal*> AllComparableAnimals;
    std::vector<ComparisonObjectsLocationTask> AnimalsLocations;

    /// Each animal comes to its place, at its size, facing its way.
    void Initialize() const
    {
        for (size_t i = 0; i < AllComparableAnimals.size(); ++i) {
            const ComparisonObjectsLocationTask& location = AnimalsLocations[i];
            Node* container = AllComparableAnimals[i]->AnimalContainer();
            container->SetPosition(location.AnimalPoint->Position());
            container->SetLocalScale(location.AnimalPoint->LocalScale());
            AllComparableAnimals[i]->SetAnimalFlip(location.IsFlipped ? -1.0f : 1.0f);
            container->SetActive(true);
        }
    }

    void Reset() const
    {
        for (const ComparableAnimal* animal : AllComparableAnimals)
            animal->AnimalContainer()->SetActive(false);
    }

    void CheckFields() const
    {
        if (AnimalsLocations.size() < AllComparableAnimals.size())
            throw ContentError("each animal of a size question needs its place");
        if (std::ranges::count(AllComparableAnimals, TargetAnimal) == 0)
            throw ContentError("the animal asked for must be among those shown");
    }

    RECORD_FIELDS(TaskStartSpeech, TaskEndSpeech, Required(TargetAnimal), AllComparableAnimals, AnimalsLocations)
};

struct SizeComparisonGameData {
    Renderer* FadeScreen = nullptr;
};

/// Sea animals of different sizes side by side. The mother asks for the big one or the little one, and the child taps
/// it; between the questions the view goes dark while the next animals come.
class SizeComparison : public SteppedMiniGame<SizeComparisonGameData, SizeComparisonStep*, HintedGame> {
private:
    static constexpr float PulseValue = 0.4f;

    void OnInitialize() override { InitializeSteps(); }

    void OnInitializeHelpers() override
    {
        // First all the animals show themselves.
        NameHint("AnimationHelper", [this] { AnimationHelper(); });
    }

    void OnStartScenario() override
    {
        BaseInput.IsLock = true;
        ListenTo(&SizeComparison::OnFingerDown);
        InitializeStep();
        After(1, [this] { AskAndListen(); });
    }

    void InitializeStep() override
    {
        CurrentStep()->Initialize();
        CurrentTaskSound = ClipOf(CurrentStep()->TaskStartSpeech);
        BaseInput.IsLock = true;
    }

    void AskAndListen()
    {
        PlayTaskSound(true, [this] { BaseInput.IsLock = false; });
    }

    void ToNextStep() override
    {
        const SizeComparisonStep* finished = CurrentStep();
        GameSteps.pop_front();
        if (GameSteps.empty())
            return CelebrateAndEnd(2);
        TweenFade(Data.FadeScreen, 1, 1).OnComplete([this, finished] {
            finished->Reset();
            InitializeStep();
            TweenFade(Data.FadeScreen, 0, 1).OnComplete([this] { AskAndListen(); });
        });
    }

    void OnFingerDown(const FingerHit& hit)
    {
        TimeHelpInvoker.Reset();
        const Node* tapped = hit.Hit2D.GetNode();
        const auto* animal = tapped ? tapped->Attached<ComparableAnimal>() : nullptr;
        if (animal == CurrentStep()->TargetAnimal) {
            PlayShortParticlesAtPoint(hit.Point());
            return RightDecision();
        }
        if (animal)
            AnimationHelper();
        MisTap();
    }

    void RightDecision()
    {
        BaseInput.IsLock = true;
        PlayActionSound(ActionSound::RightAction, true);
        ResetHelpers();
        CurrentStep()->TargetAnimal->Tap();
        Say(CurrentStep()->TaskEndSpeech, [this] { ToNextStep(); });
    }

    /// The wrong taps are still counted.
    void ResetHelpers() override
    {
        HideFinger();
        TimeHelpInvoker.Reset();
    }

    void AnimationHelper() const
    {
        for (const ComparableAnimal* animal : CurrentStep()->AllComparableAnimals)
            animal->Remind();
    }

    void PulseHelp() override { CurrentStep()->TargetAnimal->Pulse(PulseValue, PulseValue); }
    void FingerHelp() override { ShowFingerAtPoint(CurrentStep()->TargetAnimal->AnimalContainer()->Position()); }
};

REGISTER_TYPE(ComparableAnimal);
REGISTER_TYPE(SizeComparison);

} // namespace content::whale
