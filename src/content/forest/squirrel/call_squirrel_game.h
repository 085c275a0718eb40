/*
 * A one-tap game: input opens as soon as the scenario starts, and each press is compared with the
 * node of the hollow. A press there ends the game at once. A press elsewhere counts as a miss, and
 * if it landed on a thing, that thing first plays its own reaction.
 */
#pragma once

#include "content/forest/squirrel/squirrel_helpers.h"
#include "engine/render/sprite_renderer.h"

namespace content::squirrel {

struct CallSquirrelGameData {};

/// The squirrel has run into its hollow: one tap on the hollow calls it out.
class CallSquirrelGame : public MiniGame<CallSquirrelGameData, HintedGame> {
private:
    // The story says the task just before.
    void OnStartScenario() override
    {
        ListenTo(&CallSquirrelGame::OnFingerDown);
        AllowInput(true);
    }

    void OnFingerDown(const FingerHit& hit)
    {
        if (IsInputLocked)
            return;
        TimeHelpInvoker.Reset();
        if (const Node* tapped = hit.Hit2D.GetNode()) {
            if (tapped == _hollow->GetNode()) {
                ResetHelpers();
                GameOver();
                PlayActionSound(ActionSound::RightAction);
                PlayShortParticlesAtPoint(hit.Point());
                // Leaving here keeps the right tap from falling through to MisTap below.
                return;
            }
            PlayReactionOf(tapped, "Tap");
        }
        MisTap();
    }

    void ResetHelpers() override
    {
        HideFinger();
        TerminateTaskSound();
    }

    void FingerHelp() override { ShowFingerAtPoint(_hollow->GetNode()->Position()); }

    SpriteRenderer* _hollow = nullptr;

    FIELDS(MiniGame, Required(_hollow))
};

REGISTER_TYPE(CallSquirrelGame);

} // namespace content::squirrel
