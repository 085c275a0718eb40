/*
 * Reacts to each difference found, counts it aloud and ends the game after the last one. GameSteps
 * holds the differences still to be found: RightClick removes one and calls ToNextStep, which
 * speaks the next counter and wins once the list is empty. The shine and the finger both point at
 * the first step left, so they do nothing when there is none.
 */
#include "content/transport/plane/find_plane_differences.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace content::plane {

REGISTER_TYPE(PlaneDifferenceObject);
REGISTER_TYPE(FindPlaneDifferences);

void FindPlaneDifferences::OnInitialize()
{
    FindDifferencesGame::OnInitialize();
    // Each find is counted aloud, so there cannot be more of them than lines to count them.
    if (GameSteps.size() > Data.Counters.size())
        throw std::invalid_argument(fmt::format("the pictures differ in {} places, but only {} can be counted",
                                                GameSteps.size(), Data.Counters.size()));
}

void FindPlaneDifferences::OnInitializeHelpers()
{
    NameHint("WrongSound", [this] { PlayWrongActionSound(); });
    NameHint("Shine", [this] { Shine(); });
    NameHint("TaskSpeech", [this] { TaskSpeech(); });
}

void FindPlaneDifferences::RightClick(PlaneDifferenceObject* object)
{
    Step* step = FindStep(object);
    // Leaves before the lock below, so an object without an open step does not shut the input.
    if (!step)
        return;
    BaseInput.IsLock = true;
    PlayActionSound(ActionSound::RightAction, true);
    After(RestSeconds, [this] {
        // After the last find Win locks the input while this timer still runs; the check keeps an
        // ended game shut.
        if (!HasEnded())
            BaseInput.IsLock = false;
    });
    HideFinger();
    for (PlaneDifferenceObject* found : step->ObjectGroup)
        found->Select();
    // The group has been read by now, and ToNextStep must see the shortened list, because an empty
    // one means the win.
    std::erase(GameSteps, step);
    ToNextStep();
}

void FindPlaneDifferences::ToNextStep()
{
    // The index counts finds, not places: whichever difference is found first gets Counters[0].
    // With two differences, the second find says Counters[1] and wins in the same call.
    if (_stepIndex < static_cast<int>(Data.Counters.size()))
        Say(Data.Counters[static_cast<size_t>(_stepIndex)]);
    ++_stepIndex;
    if (GameSteps.empty())
        Win();
}

void FindPlaneDifferences::Shine()
{
    if (GameSteps.empty())
        return;
    // A copy, because the child may find this difference during the sweep; its step then leaves
    // the list, but the masks must still be switched off at the end.
    const std::vector<PlaneDifferenceObject*> objects = GameSteps.front()->ObjectGroup;
    for (const PlaneDifferenceObject* object : objects)
        object->EnableMasks(true);
    const Vec3 middle = GetNode()->Position();
    // The sweep runs from 15 units left of the middle to 15 right of it, 30 units in 3 seconds, at
    // the depth the shine already has.
    _shineObject->SetPosition(Vec3(middle.x - ShineTravel, middle.y, _shineObject->Position().z));
    TweenMoveX(_shineObject, middle.x + ShineTravel, ShineSeconds).OnComplete([objects] {
        for (const PlaneDifferenceObject* object : objects)
            object->EnableMasks(false);
    });
}

void FindPlaneDifferences::PulseHelp()
{
    for (Node* plane : _planes)
        PunchScale(plane, Vec3(PulseScale), PulseSeconds, {.Vibrato = 6, .Elasticity = 1});
}

void FindPlaneDifferences::TaskSpeech()
{
    // Sets the flag and tests its old value at once; requests are ignored until the third line has
    // ended and cleared it.
    if (std::exchange(_isTaskSpeaking, true))
        return;
    Say(AudioNames::MOM_13,
        [this] { Say(AudioNames::MOM_14, [this] { Say(AudioNames::MOM_15, [this] { _isTaskSpeaking = false; }); }); });
}

void FindPlaneDifferences::FingerHelp()
{
    if (GameSteps.empty())
        return;
    const std::vector<PlaneDifferenceObject*>& objects = GameSteps.front()->ObjectGroup;
    // The upper bound is exclusive, so every index drawn is valid as long as the group is not
    // empty.
    const PlaneDifferenceObject* object =
        objects[static_cast<size_t>(Random::Range(0, static_cast<int>(objects.size())))];
    ShowFingerOn(object->TapArea());
}

void FindPlaneDifferences::Win()
{
    // Confetti, and the praise a moment later; it runs on, shut, until then: the planes are found, but the game is
    // not over before the praise.
    BaseInput.IsLock = true;
    End({.PraiseAfter = EndSeconds, .Seconds = 0, .RunsOn = true});
}

} // namespace content::plane
