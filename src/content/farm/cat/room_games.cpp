/*
 * Runs two tap games over one shared tap path. RoomGame::OnTap first cuts off a task line that is
 * being repeated, then offers the tap to the game's TryTake, and only a refused tap gets the
 * tapped node's reaction and counts as a mistake. CleaningGame takes a toy off its list at the tap
 * and ends when a toy lands with the list empty, while FindCatGame marks places as tapped and ends
 * once none is unmarked. Each answer starts with BeginAnswer, and its completion callback either
 * gives the input back or ends the game.
 */
#include "content/farm/cat/room_games.h"

#include "foundation/feature.h"
#include "scenario/companion/tap_reactions.h"

namespace content::cat {
namespace {

constexpr float SecondsUntilTumoWonders = 4;
constexpr float ToyJumpSeconds = 1;
constexpr float ToyJumpHeight = 4;
constexpr float BoxSwell = 1.3f;

} // namespace

REGISTER_TYPE(CleaningGame);
REGISTER_TYPE(FindCatGame);

void RoomGame::TaskHelp()
{
    // The handle lives only as long as the line: the callback clears it, so a later tap does not
    // terminate a scenario that has already finished.
    _repeatTaskScenario = Say(Data.Tumo, TaskLine(), AnimationTumo::Idle_Talk, AnimationTumo::Idle,
                              [this] { _repeatTaskScenario = nullptr; });
}

void RoomGame::OnTap(const FingerHit& hit)
{
    if (IGameScenario* repeating = std::exchange(_repeatTaskScenario, nullptr)) {
        repeating->TerminateScenario();
        LoopAnimation(Data.Tumo, AnimationTumo::Idle);
    }
    if (TryTake(hit))
        return;
    PlayReactionOf(hit.Hit2D.GetNode(), "Tap");
    MisTap();
}

void CleaningGame::CheckFields() const
{
    // Spare places are fine, but too few would let _targetPoint run past the end: with 5 toys and
    // 4 places, the fifth toy would ask for index 4 where 3 is the last.
    if (_targetToyPoints.size() < _toys.size())
        throw std::invalid_argument("the box needs a place for every toy");
}

void CleaningGame::PutAllAway()
{
    // The list is emptied before the loop, so a second call moves nothing. Filling goes on from
    // where the taps left off: after two tapped toys, the first one here gets index 2.
    for (Node* toy : std::exchange(_toys, {})) {
        const Node* place = _targetToyPoints[_targetPoint++];
        toy->SetPosition(place->Position());
        toy->SetLocalScale(place->LocalScale());
        toy->SetAngle(place->Angle());
        toy->Attached<Collider2D>()->SetEnabled(false);
    }
}

void CleaningGame::OnInitializeHelpers()
{
    TimeHelpInvoker.ActionRegistration(SecondsUntilTumoWonders,
                                       [this] { PlayReactionOf(Data.Tumo->GetNode(), "Help"); });
    RegisterHints(UsualHints<float>, UsualHints<int>);
}

void CleaningGame::OnStartScenario()
{
    TapGame::OnStartScenario();
    FingerHelp();
}

bool CleaningGame::TryTake(const FingerHit& hit)
{
    Node* toy = hit.Hit2D.GetNode();
    // Erasing is both the test and the claim. A toy leaves the list while it is still in the air,
    // so the hints stop pointing at it and a second tap on it is refused.
    if (std::erase(_toys, toy) == 0)
        return false;
    RewardTap(hit);
    PutAway(toy);
    return true;
}

void CleaningGame::PutAway(Node* toy)
{
    BeginAnswer();
    const Node* place = _targetToyPoints[_targetPoint++];
    // The joined tweens run beside the jump, so position, scale and angle all reach those of the
    // place after the same second.
    Sequence(this)
        .Append(TweenJump(toy, place->Position(), ToyJumpSeconds, {.Power = ToyJumpHeight}))
        .Join(TweenScale(toy, place->LocalScale(), ToyJumpSeconds))
        .Join(TweenRotate(toy, place->Angle(), ToyJumpSeconds))
        .OnComplete([this, toy] { OnToyLanded(toy); });
}

void CleaningGame::OnToyLanded(Node* toy)
{
    _boxParticles->Play();
    Pulse(_box, BoxSwell);
    toy->Attached<Collider2D>()->SetEnabled(false);
    if (!_toys.empty())
        return AllowInput(true);

    EndPlay();
    PlayWinParticles();
    PlayPraise();
    PlayAnimationOnce(Data.Tumo, AnimationTumo::Win, AnimationTumo::Idle, [this] { GameOver(); });
}

void CleaningGame::PulseHelp()
{
    for (Node* toy : _toys)
        Pulse(toy, HintSwell);
}

void CleaningGame::FingerHelp()
{
    ShowFingerAtPoint(foundation::Feature::Some(_toys)->Position());
}

void FindCatGame::OnInitializeHelpers()
{
    TimeHelpInvoker.ActionRegistration(SecondsUntilTumoWonders, [this] {
        PlayAnimationOnce(Data.Tumo, AnimationTumo::Idle_Look_Far, AnimationTumo::Idle);
    });
    RegisterHints(UsualHints<float>, UsualHints<int>);
}

void FindCatGame::OnStartScenario()
{
    TapGame::OnStartScenario();
    FingerHelp();
    for (const Item& place : _items)
        place.HighlightEffect->Play();
}

bool FindCatGame::TryTake(const FingerHit& hit)
{
    const auto place = std::ranges::find(_items, hit.Get<Collider2D>(), &Item::Collider);
    if (place == _items.end())
        return false;
    // A place can be looked into again, and then opens and speaks as before, but only the first
    // look is rewarded.
    if (!place->IsTapped)
        RewardTap(hit, RightSound::PlayOn);
    LookInto(*place);
    return true;
}

void FindCatGame::LookInto(Item& place)
{
    BeginAnswer();
    place.IsTapped = true;
    place.HighlightEffect->Stop();
    PlayAnimationOnce(place.ItemRenderer, "Open", "Idle");
    // The check waits until the line has been said. The place was marked before that, so NextPlace
    // already passes over it, and gives null after the last one.
    Say(Data.Tumo, place.AudioClipName, AnimationTumo::Idle_Listen, AnimationTumo::Idle, [this] {
        if (NextPlace())
            return AllowInput(true);
        PlayWinParticles();
        GameOver();
    });
}

Node* FindCatGame::NextPlace() const
{
    const auto place = std::ranges::find(_items, false, &Item::IsTapped);
    return place == _items.end() ? nullptr : place->ItemRenderer->GetNode();
}

} // namespace content::cat
