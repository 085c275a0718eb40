/*
 * Runs the tap game on the doghouse: a tap elsewhere counts as a miss, and a tap on Data.Target
 * ends the game.
 */
#include "content/farm/dog/find_dog.h"

#include "content/farm/dog/dog_game_context.h"

namespace content::dog {

REGISTER_TYPE(FindDog);

void FindDog::OnInitialize()
{
    SelectGame::OnInitialize();
    // Taken by reference, because AudioList keeps the address after this method returns: the
    // address of a local copy would dangle.
    DogGameAudio& lines = std::any_cast<DogGameContext*>(Data.Data)->GameAudio;
    AudioList = &lines;
    CurrentTaskSound = lines[AudioNames::MOM_02];
}

void FindDog::HelpActionRegistration()
{
    RegisterHints({.Pulse = 5, .Finger = 8, .TaskSound = 13, .Restart = 14}, UsualHints<int>);
}

void FindDog::OnStartScenario()
{
    SelectGame::OnStartScenario();
    FingerHelp();
}

void FindDog::BaseInputOnFingerDown(const FingerHit& hit)
{
    TimeHelpInvoker.Reset();
    // A wrong node that has a reaction of its own plays it, and the tap still counts as a miss.
    if (hit.Hit2D.GetNode() != Data.Target) {
        if (BaseReactionComponent* reaction = hit.Get<BaseReactionComponent>())
            reaction->PlayReaction();
        return MisTap();
    }
    ResetHelpers();
    PlayShortParticlesAtPoint(hit.Point());
    PlayActionSound(ActionSound::RightAction, true);
    GameOver();
}

void FindDog::MisTap()
{
    PlayIncorrectSound();
    SelectGame::MisTap();
}

void FindDog::PulseHelp()
{
    constexpr float doghousePunch = 0.3f;
    Punch(Data.Target, doghousePunch);
}

} // namespace content::dog
