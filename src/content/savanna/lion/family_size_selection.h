#pragma once

#include "content/savanna/lion/audio_names.h"
#include "minigame/hinted_game.h"

namespace content::lion {

using namespace minigame;

/// One animal of a family: where it stands while the game lasts, and how it answers.
struct FamilyAnimal {
    int SortingOrder = 0;
    bool IsFlipped = false;
    /// Its place in the game's picture.
    Node* AnimalContainer = nullptr;
    Node* AnimalTransform = nullptr;
    SkeletonRenderer* AnimalAnimator = nullptr;
    /// Played when its family is chosen; what it does after is also what it does while it waits.
    BaseReactionComponent* RightChoiseReaction = nullptr;
    /// Played when its family is chosen wrongly.
    BaseReactionComponent* WrongChoiceReaction = nullptr;
    Node* DefaultParent = nullptr;
    bool WasTouchable = false;

    RECORD_FIELDS(SortingOrder, IsFlipped, Required(AnimalContainer), Required(AnimalTransform),
                  Required(AnimalAnimator), Required(RightChoiseReaction), Required(WrongChoiceReaction))

    void Initialize()
    {
        DefaultParent = AnimalTransform->Parent();
        AnimalTransform->SetParent(AnimalContainer, Keep::LocalPose);
        AnimalTransform->SetLocalPosition(Vec3(0));
        AnimalTransform->SetLocalScale(1);
        AnimalTransform->SetLocalRotation(Quat(1, 0, 0, 0));
        AnimalAnimator->SetSkeletonScaleX(IsFlipped ? -1 : 1);
        AnimalAnimator->PlayLooped(RightChoiseReaction->TransitionKey());
        AnimalAnimator->SetSortingOrder(SortingOrder);
        WasTouchable = Touched().IsEnabled();
        Touched().SetEnabled(true);
    }

    /// What answers a touch on it, on its picture as it is drawn.
    Collider& Touched() const { return *AnimalTransform->Attached<Collider>(); }

    /// Back under its own parent, where it stands now.
    void Reset() const
    {
        Touched().SetEnabled(WasTouchable);
        AnimalTransform->SetParent(DefaultParent);
    }
};

/// One family, chosen by a tap on any of its animals.
struct FamilySelectionStep {
    /// Where the family stands; it swells as a hint.
    Node* Target = nullptr;
    Vec2 FingerHelperOffset{0};
    AudioNames TaskSpeechName{};
    AudioNames CompleteSpeechName{};
    std::vector<FamilyAnimal> FamilyAnimals;

    RECORD_FIELDS(Required(Target), FingerHelperOffset, TaskSpeechName, CompleteSpeechName, Required(FamilyAnimals))

    void Initialize()
    {
        for (FamilyAnimal& animal : FamilyAnimals)
            animal.Initialize();
    }

    bool IsTouchedBy(const FingerHit& hit) const
    {
        return std::ranges::any_of(FamilyAnimals,
                                   [&](const FamilyAnimal& animal) { return hit.Hit2D.Target == &animal.Touched(); });
    }

    void RightChoiceReaction() const
    {
        for (const FamilyAnimal& animal : FamilyAnimals)
            animal.RightChoiseReaction->PlayReaction();
    }

    void WrongChoiceReaction() const
    {
        for (const FamilyAnimal& animal : FamilyAnimals)
            animal.WrongChoiceReaction->PlayReaction();
    }

    void Reset() const
    {
        for (const FamilyAnimal& animal : FamilyAnimals)
            animal.Reset();
    }
};

struct FamilySizeSelectionGameData {};

/// Lion families of different sizes stand side by side. The mother asks for one family after another by its size,
/// and the child taps it: the family is glad, and she says who they are. A tap on another family makes it shake its
/// head.
class FamilySizeSelection : public SteppedMiniGame<FamilySizeSelectionGameData, FamilySelectionStep*, HintedGame> {
public:
    void CheckFields() const override
    {
        SteppedMiniGame::CheckFields();
        for (const FamilySelectionStep& step : Steps) {
            for (const FamilyAnimal& animal : step.FamilyAnimals) {
                if (!animal.AnimalTransform->Attached<Collider>())
                    throw std::invalid_argument("each animal of a family needs a collider to be tapped by");
            }
        }
    }

protected:
    static constexpr float StartDelay = 1;
    static constexpr float PunchShare = 0.3f;
    static constexpr float PunchSeconds = 0.4f;
    static constexpr int PunchVibrato = 4;

    void OnInitialize() override { InitializeSteps(); }

    void OnStartScenario() override
    {
        BaseInput.IsLock = true;
        ListenTo(&FamilySizeSelection::OnFingerDown);
        for (FamilySelectionStep& step : Steps)
            step.Initialize();
        After(StartDelay, [this] { Say(AudioNames::MOM_15, [this] { InitializeStep(); }); });
    }

    void InitializeStep() override
    {
        AskTask(CurrentStep()->TaskSpeechName, [this] { BaseInput.IsLock = false; });
    }

    void OnFingerDown(const FingerHit& hit)
    {
        TimeHelpInvoker.Reset();
        const Vec2 point = hit.Point();
        const auto touched =
            std::ranges::find_if(Steps, [&hit](const FamilySelectionStep& step) { return step.IsTouchedBy(hit); });
        if (touched == Steps.end())
            return MisTap();
        FamilySelectionStep* step = CurrentStep();
        if (&*touched != step) {
            touched->WrongChoiceReaction();
            return MisTap();
        }
        ResetHelpers();
        BaseInput.IsLock = true;
        PlayShortParticlesAtPoint(point);
        PlayActionSound(ActionSound::RightAction);
        step->RightChoiceReaction();
        Say(step->CompleteSpeechName, [this] { ToNextStep(); });
    }

    void ToNextStep() override
    {
        if (GameSteps.empty())
            return;
        GameSteps.pop_front();
        if (!GameSteps.empty())
            return InitializeStep();
        CelebrateAndEnd();
    }

    void GameOver() override
    {
        for (const FamilySelectionStep& step : Steps)
            step.Reset();
        StopListening();
        SteppedMiniGame::GameOver();
    }

    void PulseHelp() override
    {
        if (const FamilySelectionStep* step = CurrentStep())
            PunchScale(step->Target, step->Target->LocalScale() * PunchShare, PunchSeconds,
                       {.Vibrato = PunchVibrato, .Elasticity = 1});
    }

    void FingerHelp() override
    {
        if (const FamilySelectionStep* step = CurrentStep())
            ShowFingerAtPoint(Vec2(step->Target->Position()) + step->FingerHelperOffset);
    }
};

REGISTER_TYPE(FamilySizeSelection);

} // namespace content::lion
