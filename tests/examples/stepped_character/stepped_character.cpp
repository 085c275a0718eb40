/*
 * Plays a feeding game made of meals, each with a character, a spoken request and the food asked
 * for. A step begins with the request, during which the character is blocked, and then opens the
 * input. Tapping the right food closes the input, sends the food to the character's mouth and
 * moves on to the next step. Other taps bring the incorrect sound or the object's own animation.
 */
#include "examples/cheering.h"
#include "templates/stepped_character/stepped_character_game.h"

namespace examples::stepped_character {

using namespace templates;

struct Meal : SteppedCharacterMiniGameStep {
    Node* Food = nullptr;

    RECORD_FIELDS(Required(Character), Required(StartSound), Required(Food))
};

class FeedingGame : public Cheering<SteppedCharacterMiniGame<NoGameData, Meal>> {
    // The steps are copies of the scene's meals, though both still point to the same nodes and
    // sounds.
    void InitializeSteps() override { GameSteps.assign(_meals.begin(), _meals.end()); }
    void HandleTapOnScreen() override { PlayIncorrectSound(); }

    /// The scene gives the ladders; the finger shows the food asked for.
    void FingerHelp() override { ShowFingerAtPoint(CurrentStep().Food->Position()); }

    void OnStartScenario() override
    {
        SteppedCharacterRules::OnStartScenario();
        InitializeStep();
    }

    void InitializeStep() override
    {
        Cheering::InitializeStep();
        // This is a copy because the callback below runs after the method has returned.
        const Meal meal = CurrentStep();
        CurrentTaskSound = meal.StartSound;
        BlockCharacter(meal.Character);
        PlayTalkAnimation(meal.Character, "Talk", "Idle", meal.StartSound, true, [this, meal] {
            // Character and input are released only when the talking ends, so the food cannot be
            // tapped during the request.
            UnblockCharacter(meal.Character);
            AllowInput(true);
        });
    }

    void HandleTapOnObject(const Hit& hit) override
    {
        // The food is checked first, so it counts as the answer even if it also carries a click
        // animation. Other animated objects make no incorrect sound here, since they have a
        // handler of their own.
        if (hit.GetNode() == CurrentStep().Food)
            Feed(CurrentStep());
        else if (!hit.Attached<AnimatedObjectClick>())
            PlayIncorrectSound();
    }

    void HandleTapOnAnimatedObject(AnimatedObjectClick* click) override
    {
        click->OnClick(this, AnimatedObjectClickBehaviour::AnimatedObjectClickArgs::DefaultClickEvent());
    }

    void Feed(const Meal& meal)
    {
        constexpr float flightSeconds = 0.8f;
        constexpr float eatingSeconds = 1.5f;
        constexpr Vec3 mouth(0, 1.4f, 0);
        AllowInput(false);
        HideFinger();
        PlayActionSound(ActionSound::RightAction);
        // The node's position is raised by the mouth offset: a character at (2, 0, 0) is fed at
        // (2, 1.4, 0).
        Sequence(this)
            .Append(TweenJump(meal.Food, meal.Character->GetNode()->Position() + mouth, flightSeconds, {.Power = 2}))
            .AppendCall([meal] {
                meal.Food->SetActive(false);
                LoopAnimation(meal.Character, "Happy");
            })
            .AppendPause(eatingSeconds)
            .OnComplete([this] { ToNextStep(); });
    }

    std::vector<Meal> _meals;

    FIELDS(SteppedCharacterRules, Required(_meals))
};

struct Story : ExampleStory<FeedingGame> {};

REGISTER_TYPE(FeedingGame);
REGISTER_TYPE(Story);

} // namespace examples::stepped_character
