/*
 * Lets the child lead a hen and her chicks while a rooster walks between two points on his own.
 * The base class does the leading and calls the overrides here for animation, facing, taps and the
 * end. The rooster's walk keeps itself going: a leg ends in a rest, and the rest asks
 * PlayRoosterWalking for the next leg. A tap on him breaks the walk off for a moment, and reaching
 * the goal or ending the game stops it.
 */
#include "content/farm/rooster/lead_chickens_game.h"

#include "content/cast/hen.h"
#include "scenario/companion/tap_reactions.h"

namespace content::rooster {
namespace {

/// Before the scene's idle hints: the sparkles on the hen and the task again.
constexpr float SecondsUntilSad = 4;
constexpr float InactiveSecondsUntilFinger = 5;
/// For the whole way from one end to the other.
constexpr float RoosterLegSeconds = 3;
constexpr float RoosterRestSeconds = 3;
constexpr float RoosterTapPauseSeconds = 2;

} // namespace

REGISTER_TYPE(LeadChickensGame);

void LeadChickensGame::OnInitialize()
{
    Base::OnInitialize();
    _characterAnimations[_hen->GetNode()] = _hen;
    for (SkeletonRenderer* chick : _chickens)
        _characterAnimations[chick->GetNode()] = chick;
    // Checked once at the start, because UpdateCharacterRotation looks characters up with at,
    // which would throw in the middle of play for one that is not in the map.
    for (const Node* character : Characters()) {
        if (!_characterAnimations.contains(character))
            throw std::invalid_argument("only the hen and her chicks are led");
    }
}

void LeadChickensGame::OnInitializeHelpers()
{
    NameHint("FamilySad", [this] { PlayFamily(AnimationHen::Sad, AnimationChicken::Sad); });
}

void LeadChickensGame::OnStartScenario()
{
    Base::OnStartScenario();
    // He is put at end 0, so the first leg leads to end 1.
    _currentRoosterWaypoint = 1;
    _rooster->GetNode()->SetPosition(_roosterWaypoints[0]->Position());
    PlayRoosterWalking(true);
    // Locked until the task has been spoken; the callback unlocks it and starts the idle time
    // afresh.
    AllowInput(false);
    PlayCustomSound(CurrentTaskSound, true, [this] {
        TimeHelpInvoker.Reset();
        AllowInput(true);
        ShowFinger();
    });
}

void LeadChickensGame::PlayRoosterWalking(bool forcePlay)
{
    // The call after a rest passes false and goes on only while the walk is on. The start and the
    // return after a tap pass true, which switches it on.
    if (!_playRoosterWalking && !forcePlay)
        return;
    _playRoosterWalking = true;
    const Vec3 target = _roosterWaypoints[_currentRoosterWaypoint]->Position();
    _rooster->SetSkeletonScaleX(_currentRoosterWaypoint == 1 ? -1 : 1);
    _rooster->PlayLooped(AnimationRooster::Walk);

    const float leg = glm::distance(_roosterWaypoints[0]->Position(), _roosterWaypoints[1]->Position());
    // Time in proportion to the way left, so his speed stays the same after an interruption: with
    // ends 6 apart and 2 to go, 3 * 2 / 6 gives 1 second. The two ends must not coincide, as their
    // distance is the divisor.
    const float seconds = RoosterLegSeconds * glm::distance(_rooster->GetNode()->Position(), target) / leg;
    _roosterWalking.Kill();
    _roosterWalking =
        Sequence(this).Append(TweenMove(_rooster->GetNode(), target, seconds).SetEase(Ease::Linear)).AppendCall([this] {
            // Switched only on arrival, so a walk broken off by a tap goes on to the same end.
            _currentRoosterWaypoint = (_currentRoosterWaypoint + 1) % 2;
            _rooster->PlayLooped(AnimationRooster::Idle);
            Delay(this, RoosterRestSeconds, [this] { PlayRoosterWalking(false); }).Unscaled();
        });
}

void LeadChickensGame::TerminateRoosterWalking()
{
    _roosterWalking.Kill();
    _roosterResuming.Kill();
    _playRoosterWalking = false;
}

void LeadChickensGame::OnObjectClicked(Node* obj)
{
    auto* click = obj->Attached<AnimatedObjectClick>();
    // With the walk off, as in the pause after a tap, another tap on him changes nothing here.
    if (!click || click->SkeletonComponent() != _rooster || !_playRoosterWalking)
        return;
    TerminateRoosterWalking();
    click->OnClick(this, AnimatedObjectClickBehaviour::AnimatedObjectClickArgs::DefaultClickEvent());
    // Kept in a field, so that TerminateRoosterWalking can cancel it when the game ends during the
    // pause.
    _roosterResuming = Delay(this, RoosterTapPauseSeconds, [this] { PlayRoosterWalking(true); });
    PlayIncorrectSound();
}

bool LeadChickensGame::OnProcessInactiveTap(float inactiveCharactersTime)
{
    // At exactly five seconds the answer is still false.
    if (inactiveCharactersTime <= InactiveSecondsUntilFinger)
        return false;
    ShowFinger();
    return true;
}

void LeadChickensGame::PlayFamily(AnimationHen hen, AnimationChicken chicks, float chicksPace) const
{
    _hen->PlayLooped(hen);
    for (SkeletonRenderer* chick : _chickens)
        chick->PlayLooped(chicks).TimeScale = chicksPace;
}

void LeadChickensGame::UpdateCharacterRotation(Node* character, Vec3 direction)
{
    // Drawn facing left: one that goes right is mirrored.
    _characterAnimations.at(character)->SetSkeletonScaleX(direction.x > 0 ? -1 : 1);
}

void LeadChickensGame::OnGoalReached()
{
    // The family jumps for joy at home.
    TerminateRoosterWalking();
    _rooster->SetSkeletonScaleX(-1);
    _rooster->PlayLooped(AnimationRooster::Jump);
    PlayFamily(AnimationHen::Jump, AnimationChicken::Jump);
    Base::OnGoalReached();
}

void LeadChickensGame::GameOver()
{
    // Stopped before the base ends the game, so no pending walk or resume is left running.
    TerminateRoosterWalking();
    Base::GameOver();
}

} // namespace content::rooster
