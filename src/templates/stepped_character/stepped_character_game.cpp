/*
 * Routes each new press by what it hits, and tracks who talks so that a blocked speaker is left
 * alone. While input is unlocked, an object's press goes to the object handler first and then, if
 * it carries a click component, to the animated one too.
 */
#include "templates/stepped_character/stepped_character_game.h"

namespace templates {

void SteppedCharacterRules::OnUpdate()
{
    if (!IsInputLocked)
        TimeHelpInvoker.Update();
    if (!ReadTouches() || !BaseInput.WasPressed())
        return;
    TimeHelpInvoker.Reset();

    const Hit& hit = BaseInput.LastHit().Hit3D;
    if (!IsInputLocked) {
        if (!hit)
            return HandleTapOnScreen();
        HandleTapOnObject(hit);
    }
    if (auto* click = hit.Attached<AnimatedObjectClick>()) {
        SkeletonRenderer* character = click->SkeletonComponent();
        if (character != _talkingCharacter || !_busyCharacters.contains(character))
            HandleTapOnAnimatedObject(click);
    }
}

void SteppedCharacterRules::PlayTalkAnimation(SkeletonRenderer* character, const Name& talkAnimation,
                                              const Name& idleAnimation, AudioClip* sound, bool waitForEnd,
                                              const Action& onCompleted)
{
    _talkingCharacter = character;
    // The speaker is cleared before the callback runs, so that a line started from the callback
    // stays marked as talking.
    Say(character, sound, talkAnimation, idleAnimation, [this, afterTalk = waitForEnd ? onCompleted : nullptr] {
        _talkingCharacter = nullptr;
        if (afterTalk)
            afterTalk();
    });
    if (!waitForEnd && onCompleted)
        onCompleted();
}

} // namespace templates
