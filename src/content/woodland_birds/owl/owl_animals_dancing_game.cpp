/*
 * Gives each animal an action made of its node and a callable that builds its scenario when it is
 * called. The deer and the owl answer with a single talking step, the frog with a sequence.
 */
#include "content/woodland_birds/owl/owl_animals_dancing_game.h"

#include "scenario/steps/flow_steps.h"

namespace content::owl {

REGISTER_TYPE(OwlAnimalsDancingGame);

void OwlAnimalsDancingGame::OnInitialize()
{
    AnimalActionsRules::OnInitialize();
    _animalActions.push_back({{_deer->GetNode()}, [this] { return DeerScenario(); }});
    _animalActions.push_back({{Data.Owl->GetNode()}, [this] { return OwlScenario(); }});
    // The frog is captured by value, so each action keeps its own frog after the loop has moved
    // on. Three frogs make five actions in all, and an empty list leaves the deer and the owl.
    for (SkeletonRenderer* frog : _frogs)
        _animalActions.push_back({{frog->GetNode()}, [this, frog] { return FrogScenario(frog); }});
}

IGameScenario* OwlAnimalsDancingGame::DeerScenario()
{
    return TalkOnFreeVoice(_deer, AnimationDeer::Horn, NameOf(AnimationDeer::Idle), AudioNames::Deer_22);
}

IGameScenario* OwlAnimalsDancingGame::OwlScenario()
{
    return TalkOnFreeVoice(Data.Owl, AnimationOwl::Wings, NameOf(AnimationOwl::Sit), AudioNames::OWL_OWL_22);
}

IGameScenario* OwlAnimalsDancingGame::FrogScenario(SkeletonRenderer* frog)
{
    // The dance is waited for; otherwise the idle loop, which comes next, would replace it at
    // once.
    SequenceScenarioData song;
    song.Append(TalkOnFreeVoice(frog, AnimationFrog::Croaks, NameOf(AnimationFrog::Idle), AudioNames::OWL_FROG_22))
        .Append(Make<SkeletonAnimationScenario>(SkeletonAnimationScenarioData{
            .SkeletonAnimation = frog, .Animation = AnimationFrog::Dance, .WaitForEnd = true}))
        .Append(Make<SkeletonAnimationScenario>(SkeletonAnimationScenarioData{
            .SkeletonAnimation = frog, .Animation = AnimationFrog::Idle, .IsLoop = true}));
    return Make<SequenceScenario>(std::move(song));
}

} // namespace content::owl
