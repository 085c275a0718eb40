/*
 * Lets each dancer of the scene call and dance for three seconds when its action is run.
 * OnInitialize turns the dancers into actions, which the base game gets through AnimalActions.
 * When the game is won, Cheering calls OnWon and all of them change to their happy loop.
 */
#include "examples/cheering.h"
#include "scenario/steps/flow_steps.h"
#include "templates/animal_actions/animal_actions_game.h"

namespace examples::animal_actions {

using namespace templates;

struct Dancer {
    SkeletonRenderer* Figure = nullptr;
    AudioClip* Call = nullptr;

    RECORD_FIELDS(Required(Figure), Required(Call))
};

class DanceGame : public Cheering<AnimalActionsGame<>> {
    float GameTime() const override { return 25; }
    float ActionDuration() const override { return 3; }
    const std::vector<CharacterAction>& AnimalActions() const override { return _actions; }

    void OnInitialize() override
    {
        AnimalActionsRules::OnInitialize();
        for (const Dancer& dancer : _dancers) {
            // Holds a reference into _dancers, as does the delay in Dance, so that vector must not
            // grow or shrink once the actions are made.
            const auto dance = [this, &dancer] { Dance(dancer); };
            _actions.push_back({{dancer.Figure->GetNode()}, [dance] { return CustomScenario::Immediate(dance); }});
        }
    }

    void Dance(const Dancer& dancer)
    {
        // With no free audio source the dancer dances without its call.
        if (AudioSource* voice = GetFreeAudioSource())
            voice->PlayAlongside(dancer.Call);
        LoopAnimation(dancer.Figure, "Dance");
        Delay(this, ActionDuration(), [&dancer] { LoopAnimation(dancer.Figure, "Idle"); });
    }

    void OnWon() override
    {
        for (const Dancer& dancer : _dancers)
            LoopAnimation(dancer.Figure, "Happy");
    }

    std::vector<Dancer> _dancers;
    std::vector<CharacterAction> _actions;

    FIELDS(AnimalActionsRules, Required(_dancers))
};

struct Story : ExampleStory<DanceGame> {};

REGISTER_TYPE(DanceGame);
REGISTER_TYPE(Story);

} // namespace examples::animal_actions
