#pragma once

#include "content/savanna/lion/audio_names.h"
#include "content/savanna/lion/hints.h"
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
    }

    /// Back under its own parent, where it stands now.
    void Reset() const { AnimalTransform->SetParent(DefaultParent); }
};

/// One family, and the area around it that a tap chooses it by.
struct FamilySelectionStep {
    /// The middle of the area; it swells as a hint.
    Node* Target = nullptr;
    Vec2 TouchAreaSize{0};
    Vec2 FingerHelperOffset{0};
    AudioNames TaskSpeechName{};
    AudioNames CompleteSpeechName{};
    std::vector<FamilyAnimal> FamilyAnimals;
    Rect ValidSelectionArea;

    RECORD_FIELDS(Required(Target), TouchAreaSize, FingerHelperOffset, TaskSpeechName, CompleteSpeechName,
                  Required(FamilyAnimals))

    void Initialize()
    {
        for (FamilyAnimal& animal : FamilyAnimals)
            animal.Initialize();
        ValidSelectionArea = Rect::Around(Target->Position(), TouchAreaSize);
    }

    /// Half open: a point on the right or top edge is outside.
    bool IsPointInRect(Vec2 point) const { return ValidSelectionArea.ContainsHalfOpen(point); }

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
        for (size_t i = 0; i < Steps.size(); ++i) {
            for (size_t j = i + 1; j < Steps.size(); ++j) {
                const Rect a = Rect::Around(Steps[i].Target->Position(), Steps[i].TouchAreaSize);
                const Rect b = Rect::Around(Steps[j].Target->Position(), Steps[j].TouchAreaSize);
                if (a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y)
                    throw std::invalid_argument("the families' areas overlap, so a tap could choose the wrong one");
            }
        }
    }

protected:
    static constexpr float StartDelay = 1;
    static constexpr float PunchShare = 0.3f;
    static constexpr float PunchSeconds = 0.4f;
    static constexpr int PunchVibrato = 4;

    void OnInitialize() override { InitializeSteps(); }

    void OnInitializeHelpers() override { RegisterHints(IdleHints, WrongMoveHints); }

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
        CurrentTaskSound = ClipOf(CurrentStep()->TaskSpeechName);
        PlayTaskSound(true, [this] { OpenInput(); });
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
        const Vec2 point = hit.Point();
        // The first area that holds the touch answers it, even where a later one overlaps it.
        const auto touched =
            std::ranges::find_if(Steps, [point](const FamilySelectionStep& step) { return step.IsPointInRect(point); });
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
