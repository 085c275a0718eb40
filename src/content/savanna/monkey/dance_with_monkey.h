/*
 * Sets up a timed dancing game on the animal actions template, with monkeys, places and dances
 * matched by index. OnInitialize turns each dance into an action for its monkey, OnStartScenario
 * puts the monkeys in place and has the task spoken, and each action runs as a short scenario that
 * ends in the idle pose. The hints choose among monkeys whose action is not running.
 */
#pragma once

#include "content/cast/monkey.h"
#include "content/savanna/monkey/audio_names.h"
#include "engine/collision/collider.h"
#include "scenario/companion/skeleton_extensions.h"
#include "scenario/steps/flow_steps.h"
#include "templates/animal_actions/animal_actions_game.h"

namespace content::monkey {

using namespace templates;

struct DanceWithMonkeyGameData {};

/// A party: each monkey tapped dances its own dance for a while. It ends by itself, with praise.
class DanceWithMonkey : public AnimalActionsGame<DanceWithMonkeyGameData> {
    float GameTime() const override { return 35; }
    // Also the wait inside MonkeyScenario, so it sets how long a dance is held.
    float ActionDuration() const override { return 3; }
    bool Use3dColliders() const override { return false; }
    const std::vector<CharacterAction>& AnimalActions() const override { return _animalActions; }

    void OnInitialize() override
    {
        // The dances set the number of actions: a monkey beyond them gets none, and a dance
        // without a monkey makes at() throw.
        for (size_t i = 0; i < _dancesTasks.size(); ++i) {
            SkeletonRenderer* monkey = _monkeys.at(i);
            const AnimationMonkey dance = _dancesTasks[i];
            // The monkey and dance are captured by value because the lambda outlives this loop; it
            // builds a new scenario at each call.
            _animalActions.push_back(
                {{monkey->GetNode()}, [this, monkey, dance] { return MonkeyScenario(monkey, dance); }});
        }
        // Comes after the loop, so that the template finds the list from AnimalActions() already
        // filled.
        AnimalActionsRules::OnInitialize();
    }

    /// The scene gives its ladder in place of the template's.
    void OnInitializeHelpers() override {}

    void OnStartScenario() override
    {
        AnimalActionsRules::OnStartScenario();
        // A monkey without a point stays as the scene has it, while a point without a monkey makes
        // at() throw.
        for (size_t i = 0; i < _objectsPoints.size(); ++i) {
            SkeletonRenderer* monkey = _monkeys.at(i);
            const Node* point = _objectsPoints[i];
            scenario::SpineExtensions::SetShadowVisibility(monkey, true);
            monkey->GetNode()->SetPosition(point->Position());
            monkey->GetNode()->SetLocalScale(point->LocalScale());
            if (auto* collider = monkey->GetNode()->Attached<Collider2D>())
                collider->SetEnabled(true);
            monkey->PlayLooped(AnimationMonkey::Idle_Stay);
        }
        // Input is locked only while the task is spoken, from one second after the start.
        After(TaskAfterSeconds, [this] {
            BaseInput.IsLock = true;
            PlayTaskSound(true, [this] { BaseInput.IsLock = false; });
        });
    }

    IGameScenario* MonkeyScenario(SkeletonRenderer* monkey, AnimationMonkey dance)
    {
        scenario::SequenceScenarioData run;
        // The dance loops, so it fills the whole wait however short it is, and the last step is
        // needed to end it.
        run.Append(scenario::CustomScenario::Immediate([monkey, dance] { monkey->PlayLooped(dance); }));
        run.Append(scenario::CustomScenario::Immediate([this] { PlayActionSound(ActionSound::RightAction); }));
        run.Append(Make<scenario::WaitScenario>(scenario::WaitScenarioData{ActionDuration()}));
        run.Append(scenario::CustomScenario::Immediate([monkey] { monkey->PlayLooped(AnimationMonkey::Idle_Stay); }));
        return Make<scenario::SequenceScenario>(run);
    }

    std::vector<Node*> GetHelpedMonkeys() const
    {
        std::vector<Node*> idle;
        for (const CharacterAction& action : _animalActions) {
            // Compares addresses, not contents, so _animalActions must not grow or be copied once
            // actions can be running.
            if (std::ranges::count(ActiveCharacterActions(), &action) == 0)
                idle.insert(idle.end(), action.Characters.begin(), action.Characters.end());
        }
        return idle;
    }

    void PulseHelp() override
    {
        for (Node* monkey : GetHelpedMonkeys())
            PunchScale(monkey, Vec3(PulseValue), PulseSeconds, {.Vibrato = 4, .Elasticity = 1});
    }

    void FingerHelp() override
    {
        const std::vector<Node*> idle = GetHelpedMonkeys();
        // The finger points one unit above the monkey's origin.
        if (!idle.empty())
            ShowFingerAtPoint(Vec2(foundation::Feature::Some(idle)->Position()) + FingerOffset);
    }

    /// Confetti and praise, which goes on as the game is over.
    void TimeIsUp() override { End({.Seconds = 0}); }

    static constexpr float TaskAfterSeconds = 1;
    static constexpr float PulseValue = 0.2f;
    static constexpr float PulseSeconds = 0.4f;
    static constexpr Vec2 FingerOffset{0, 1};

    std::vector<SkeletonRenderer*> _monkeys;
    std::vector<Node*> _objectsPoints;
    std::vector<AnimationMonkey> _dancesTasks;
    // Built in OnInitialize, and so not among the fields below.
    std::vector<CharacterAction> _animalActions;

    FIELDS(AnimalActionsRules, Required(_monkeys), Required(_objectsPoints), Required(_dancesTasks))
};

REGISTER_TYPE(DanceWithMonkey);

} // namespace content::monkey
