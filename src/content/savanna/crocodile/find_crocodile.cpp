/*
 * Counts crocodiles by taps: a first tap fades in a crocodile's mark, a repeated one makes it
 * snap, and winning sends them all walking to their hiding points as the game ends. The tap
 * handling lies in the base template, which reaches this code through the overrides.
 */
#include "content/savanna/crocodile/find_crocodile.h"

#include "content/cast/crocodile.h"
#include "foundation/feature.h"
#include "scenario/steps/skeleton_steps.h"

namespace content::crocodile {

REGISTER_TYPE(FindCrocodile);

using Top = AnimationCrocodile_Top;

void CountableCrocodile::Select()
{
    // The exchange sets the flag and returns its old value, so a second call leaves before it
    // fades again.
    if (std::exchange(_isSelected, true))
        return;
    _visibilityComponent->Fade(1, SelectionDuration);
}

void CountableCrocodile::WrongReaction() const
{
    if (_crocodile->CurrentAnimation() == NameOf(Top::Tap))
        return;
    _crocodile->Play(Top::Tap);
    _crocodile->Queue(Top::Idle, {.Loop = true});
}

void CountableCrocodile::Pulse(float value, float seconds)
{
    _pulse.Play(Transform(), value, seconds);
}

void CountableCrocodile::MoveAway() const
{
    using namespace scenario;
    Vec3 to = _hidingPoint->Position();
    // Only x and y come from the hiding point; the crocodile keeps its own depth.
    to.z = Transform()->Position().z;
    Make<SkeletonMoveScenario>(SkeletonMoveScenarioData{.Target = _crocodile,
                                                        .Point = to,
                                                        .StartAnimation = Top::Walk,
                                                        .EndAnimation = NameOf(Top::Idle),
                                                        .Duration = HidingDuration})
        ->StartScenario({});
}

void FindCrocodile::CheckFields() const
{
    MiniGame::CheckFields();
    // NumberOf reads the 7 phrases with at(counted - 1), so an eighth crocodile would throw in
    // mid-game; a mismatch is refused here instead.
    if (std::ssize(_availableCrocodiles) != PhraseCount())
        throw std::invalid_argument(fmt::format("there are {} numbers to say and {} crocodiles to count", PhraseCount(),
                                                _availableCrocodiles.size()));
}

void FindCrocodile::OnStartScenario()
{
    MiniGame::OnStartScenario();
    BaseInput.IsLock = false;
    TimeHelpInvoker.Reset();
}

void FindCrocodile::Win()
{
    for (const CountableCrocodile& crocodile : _availableCrocodiles)
        crocodile.MoveAway();
    End({});
}

} // namespace content::crocodile
