#include "content/woodland_birds/owl/owl_animals_dancing_game.h"

#include "scenario/steps/flow_steps.h"

namespace content::owl {

REGISTER_TYPE(OwlAnimalsDancingGame);

void OwlAnimalsDancingGame::OnInitialize()
{
    AnimalActionsRules::OnInitialize();
    _animalActions.push_back({{_deer->GetNode()}, [this] { return DeerScenario(); }});
    _animalActions.push_back({{Data.Owl->GetNode()}, [this] { return OwlScenario(); }});
    for (SkeletonRenderer* frog : _frogs)
        _animalActions.push_back({{frog->GetNode()}, [this, frog] { return FrogScenario(frog); }});
}

IGameScenario* OwlAnimalsDancingGame::Sing(SkeletonRenderer* who, AudioNames line, AnimationId talk, Name idle)
{
    AudioSource* voice = GetFreeAudioSource();
    if (!voice) {
        return Make<SkeletonAnimationScenario>(
            SkeletonAnimationScenarioData{.SkeletonAnimation = who, .Animation = talk, .WaitForEnd = true});
    }
    return Make<SkeletonAnimationTalkScenario>(SkeletonAnimationTalkScenarioData{
        .Character = who,
        .TalkAnimation = talk,
        .IdleAnimation = idle,
        .Source = voice,
        .Clip = ClipOf(line),
        .ParentComponent = this,
        .WaitForEnd = true,
    });
}

IGameScenario* OwlAnimalsDancingGame::DeerScenario()
{
    return Sing(_deer, AudioNames::Deer_22, AnimationDeer::Horn, NameOf(AnimationDeer::Idle));
}

IGameScenario* OwlAnimalsDancingGame::OwlScenario()
{
    return Sing(Data.Owl, AudioNames::OWL_OWL_22, AnimationOwl::Wings, NameOf(AnimationOwl::Sit));
}

IGameScenario* OwlAnimalsDancingGame::FrogScenario(SkeletonRenderer* frog)
{
    SequenceScenarioData song;
    song.Append(Sing(frog, AudioNames::OWL_FROG_22, AnimationFrog::Croaks, NameOf(AnimationFrog::Idle)))
        .Append(Make<SkeletonAnimationScenario>(SkeletonAnimationScenarioData{
            .SkeletonAnimation = frog, .Animation = AnimationFrog::Dance, .WaitForEnd = true}))
        .Append(Make<SkeletonAnimationScenario>(SkeletonAnimationScenarioData{
            .SkeletonAnimation = frog, .Animation = AnimationFrog::Idle, .IsLoop = true}));
    return Make<SequenceScenario>(std::move(song));
}

} // namespace content::owl
