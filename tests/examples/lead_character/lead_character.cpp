/*
 * Plays a walking game in which the lead characters share one animation at a time: idle, walk or
 * happy. Taps on objects and on the bare screen get the incorrect sound, and the finger hint stays
 * until a character starts to move.
 */
#include "examples/cheering.h"
#include "templates/lead_character/lead_character_game.h"

namespace examples::lead_character {

using namespace templates;

class WalkGame : public Cheering<LeadCharacterGameWithLineHelper<>> {
    void OnInitializeHelpers() override
    {
        NameHint("Sparkles", [this] { PlayParticlesOnCharacter(); });
    }
    void FingerHelp() override { ShowFinger(); }

    void OnObjectClicked(Node* obj) override { PlayIncorrectSound(); }
    void OnScreenTapped() override { PlayIncorrectSound(); }
    bool OnProcessInactiveTap(float inactiveCharactersTime) override { return true; }
    void PlayIdleAnimation() override { Animate("Idle"); }
    void OnWon() override { Animate("Happy"); }

    void PlayMoveAnimation() override
    {
        HideFinger();
        Animate("Walk");
    }

    void UpdateCharacterRotation(Node* character, Vec3 direction) override
    {
        // The sign of x alone decides the facing: -0.5 gives 1 and 0.5 gives -1. A purely vertical
        // direction has x at 0 and so also gives -1.
        character->FindBelow<SkeletonRenderer>()->SetSkeletonScaleX(direction.x < 0 ? 1 : -1);
    }

    void Animate(const char* animation) const
    {
        // The skeleton is looked up below each character on every call, so nothing has to be kept
        // up to date when the characters change.
        for (const Node* character : Characters())
            LoopAnimation(character->FindBelow<SkeletonRenderer>(), animation);
    }
};

struct Story : ExampleStory<WalkGame> {};

REGISTER_TYPE(WalkGame);
REGISTER_TYPE(Story);

} // namespace examples::lead_character
