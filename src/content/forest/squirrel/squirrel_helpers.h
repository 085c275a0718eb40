#pragma once

#include "content/cast/squirrel.h"
#include "content/forest/squirrel/audio_names.h"
#include "minigame/hinted_game.h"
#include "scenario/companion/tap_reactions.h"
#include "scenario/steps/awaited_step.h"

namespace content::squirrel {

using namespace minigame;

/// What the squirrels' tapping games share: a squirrel that says the task again, and is cut short by the next tap.
class SquirrelTapGame : public HintedGame {
protected:
    /// The squirrel says the line and sits again.
    void RepeatLine(SkeletonRenderer* squirrel, const Line& line, Action onEnd = {})
    {
        HintedGame::RepeatLine(squirrel, line, AnimationSquirrel::Sit_Talk, NameOf(AnimationSquirrel::Sit),
                               std::move(onEnd));
    }

    /// Cuts the repeated line short, and the squirrel sits.
    void StopRepeating(SkeletonRenderer* squirrel)
    {
        HintedGame::StopRepeating();
        if (squirrel)
            LoopAnimation(squirrel, AnimationSquirrel::Sit);
    }

    /// A shake of the scale that shows a thing to tap. One that is running is finished first.
    static void ShakeToShow(Node* thing)
    {
        CompleteTweens(thing);
        ShakeScale(thing, Vec3(0.1f), 1, {.Vibrato = 10, .Randomness = 90, .FadeOut = true});
    }
};

} // namespace content::squirrel
