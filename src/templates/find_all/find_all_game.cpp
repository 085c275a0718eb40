/*
 * Matches a tap first against the things still to find, then against the decoys. A find moves from
 * `ToFind` to `_found`, where its answer can go on running, and the last one locks the input and
 * is handed to `OnAllFound` instead of being selected here. Hints use only what is left in
 * `ToFind` and interactive.
 */
#include "templates/find_all/find_all_game.h"

#include "foundation/feature.h"
#include "scenario/companion/tap_reactions.h"

namespace templates {

void FindAllGame::Thing::Select(Action onDone)
{
    if (!_isInteractive)
        return;
    // Cleared before the answer starts, because an answer may call back at once: clearing it
    // afterwards would undo the reset and leave the thing deaf to taps.
    _isInteractive = false;
    if (!_answer)
        return;
    _answer([this, onDone = std::move(onDone)] {
        if (!_lockOnSelection)
            _isInteractive = true;
        if (onDone)
            onDone();
    });
}

void FindAllGame::OnStartScenario()
{
    BaseInput.IsLock = false;
    ListenTo(&FindAllGame::OnFingerDown);
}

void FindAllGame::GameOver()
{
    StopListening();
    HintedGame::GameOver();
}

void FindAllGame::OnFingerDown(const FingerHit& hit)
{
    if (BaseInput.IsLock)
        return;
    if (EveryTouchRestartsIdle)
        TimeHelpInvoker.Reset();
    const Node* touched = hit.Hit2D.GetNode();
    const auto isTouched = [touched](const Thing& thing) { return touched && thing.GetNode() == touched; };
    if (const auto right = std::ranges::find_if(ToFind, isTouched); right != ToFind.end()) {
        ResetHelpers();
        PlayShortParticlesAtPoint(hit.Point());
        PlayActionSound(ActionSound::RightAction);
        scenario::PlayReactionOf(Tumo.Who, Tumo.Happy);
        // The answer's callback holds a pointer to its `Thing`, so the thing moves to a list,
        // whose elements stay in place as more are added, before it is selected.
        Thing& found = _found.emplace_back(std::move(*right));
        ToFind.erase(right);
        if (!ToFind.empty())
            return found.Select();
        BaseInput.IsLock = true;
        return OnAllFound(found);
    }
    if (const auto decoy = std::ranges::find_if(Decoys, isTouched); decoy != Decoys.end())
        decoy->Select();
    MisTap();
}

std::vector<FindAllGame::Thing*> FindAllGame::StillToFind()
{
    std::vector<Thing*> things;
    for (Thing& thing : ToFind) {
        if (thing.IsInteractive())
            things.push_back(&thing);
    }
    return things;
}

void FindAllGame::PulseHelp()
{
    for (Thing* thing : StillToFind()) {
        Node* node = thing->GetNode();
        PunchScale(node, node->LocalScale() * 0.4f, 0.4f, {.Vibrato = 4, .Elasticity = 1});
    }
}

void FindAllGame::FingerHelp()
{
    if (const Thing* thing = foundation::Feature::Some(StillToFind()))
        ShowFingerAtPoint(thing->GetNode()->Position());
}

} // namespace templates
