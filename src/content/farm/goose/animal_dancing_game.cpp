/*
 * Gives each dancer an action and routes taps to it: a tap on an idle animal goes on to the base
 * rules, while one on a dancing animal brings sparkles and fresh hints. DanceOf finds a free voice
 * and builds the step, whose routine calls done at the end.
 */
#include "content/farm/goose/animal_dancing_game.h"

#include "engine/audio/audio_source.h"
#include "scenario/steps/flow_steps.h"

namespace content::goose {

REGISTER_TYPE(AnimalDancingGame);

using Mood = AnimationDescriptor::DefaultAnimationType;

void AnimalDancingGame::OnInitialize()
{
    AnimalActionsRules::OnInitialize();
    _animalActions.clear();
    // The actions keep references into _dancers, so that vector must not be resized while they
    // live.
    for (const Dancer& dancer : _dancers)
        _animalActions.push_back({{dancer.Animal->GetNode()}, [this, &dancer] { return DanceOf(dancer); }});
}

void AnimalDancingGame::OnFingerDown(const FingerHit& hit)
{
    // Only the animals answer a tap, and no tap on one is wrong.
    const Node* tapped = hit.Hit3D.GetNode();
    const auto isTapped = [tapped](const CharacterAction& action) { return action.ContainsCharacter(tapped); };
    const auto action = std::ranges::find_if(_animalActions, isTapped);
    if (BaseInput.IsLock || action == _animalActions.end())
        return;
    TerminateTaskSound();
    // Active actions are compared by address, so _animalActions must stay as built during play.
    if (std::ranges::count(ActiveCharacterActions(), &*action) == 0)
        return AnimalActionsRules::OnFingerDown(hit);
    PlayShortParticlesAtPoint(hit.Hit3D.Point);
    RestartHints();
}

IGameScenario* AnimalDancingGame::DanceOf(const Dancer& dancer)
{
    AudioSource* voice = GetFreeAudioSource();
    auto* moods = dancer.Animal->GetNode()->Attached<AnimationDescriptor>();
    if (!voice || !moods)
        return nullptr;
    return Make<CustomScenario>(CustomScenarioData{
        [this, &dancer, moods, voice](Action done) { StartRoutine(Dance(dancer, moods, voice, done)); }});
}

Routine AnimalDancingGame::Dance(const Dancer& dancer, AnimationDescriptor* moods, AudioSource* voice, Action done)
{
    moods->PlayReaction(Mood::Dance);
    float seconds = ActionDuration();
    // The longer of the two sets the length: with an action time of 3 s, a 4 s call makes the
    // dance 4 s.
    if (AudioClip* call = ClipOf(dancer.Call)) {
        voice->PlayClip(call);
        seconds = std::max(seconds, call->Length());
    }
    co_await Seconds(seconds);
    moods->PlayReaction(Mood::Idle);
    done();
}

} // namespace content::goose
