/*
 * Opens tapped gift boxes one at a time until none is left. A tap goes through OnFingerDown to
 * Open, which takes the box out of `_boxes` and starts RightDecision; that routine holds input
 * locked while it plays, then either wins or opens the next box waiting in `_nextBoxes`.
 * `_allBoxes` and `_boxSizes`, filled once at initialization, restore what play changes.
 */
#include "content/holidays/new_year/find_presents_game.h"

#include "foundation/feature.h"

namespace content::new_year {

REGISTER_TYPE(FindPresentsGame);

void FindPresentsGame::CheckFields() const
{
    MiniGame::CheckFields();
    if (_boxes.empty())
        throw ContentError("the presents game needs a box");
}

void FindPresentsGame::OnInitialize()
{
    // Opening a box erases it from `_boxes`, so a restart refills the list from this copy.
    _allBoxes = _boxes;
    for (const PresentData& box : _boxes)
        _boxSizes[box.Box] = box.Box->LocalScale();
    Moves.Needed = static_cast<int>(_boxes.size());
}

void FindPresentsGame::OnStartScenario()
{
    _nextBoxes.clear();
    _boxes = _allBoxes;
    Moves.Done = 0;
    BaseInput.IsLock = false;
    AllowInput(true);
    ListenTo(&FindPresentsGame::OnFingerDown);
}

void FindPresentsGame::OnFingerDown(const FingerHit& hit)
{
    const Node* tapped = hit.Hit2D.GetNode();
    // The end iterator covers a tap on nothing, on some other node, and on a box already opened,
    // since that one has left `_boxes`.
    const auto box = tapped ? std::ranges::find(_boxes, tapped, &PresentData::Box) : _boxes.end();
    if (IsInputLocked) {
        // Another box is opening, and has the stage to itself. A tap on a closed box is not lost: a sparkle answers
        // it, and the box opens in its turn.
        if (box != _boxes.end() && std::ranges::find(_nextBoxes, box->Box) == _nextBoxes.end()) {
            _nextBoxes.push_back(box->Box);
            PlayShortParticlesAtPoint(hit.Point());
        }
        return;
    }
    TimeHelpInvoker.Reset();
    if (box == _boxes.end())
        return MisTap();
    Open(box, hit.Point());
}

void FindPresentsGame::Open(std::vector<PresentData>::iterator box, Vec2 tappedAt)
{
    PlayShortParticlesAtPoint(tappedAt);
    PlayActionSound(ActionSound::RightAction);
    // Copied before the erase, which would leave the iterator invalid.
    const PresentData present = *box;
    _boxes.erase(box);
    StartRoutine(RightDecision(present));
}

Routine FindPresentsGame::RightDecision(PresentData present)
{
    ResetHelpers();
    AllowInput(false);
    Moves.Count();
    // A help pulse may have the box at any size up to 1.5 times its own; stop it and put the size
    // back before opening.
    KillTweens(present.Box);
    present.Box->SetLocalScale(_boxSizes.at(present.Box));

    Node* place = _completePresentPoint;
    // Keeping the world pose leaves the present in its box while the lid rises; the jump then
    // moves it.
    present.Present->SetParent(place, Keep::WorldPose);
    Node* lid = present.BoxCap;
    co_await TweenMove(lid, lid->Position() + lid->Up() * 0.5f, LidSeconds);
    _boxParticles->GetNode()->SetPosition(present.Present->Position());
    _boxParticles->Play();

    TweenScale(present.Present, place->LocalScale(), FlightSeconds);
    TweenRotate(present.Present, 0, FlightSeconds);
    TweenFade(_highlighter, 1, FlightSeconds).SetEase(Ease::OutSine);
    co_await TweenJump(present.Present, place->Position(), FlightSeconds, {.Power = 3}).SetEase(Ease::InQuad);

    co_await Seconds(ShineSeconds);
    TweenScale(present.Box, 0, GoneSeconds).SetEase(Ease::InBack);
    TweenFade(_highlighter, 0, GoneSeconds);
    co_await TweenScale(present.Present, 0, GoneSeconds).SetEase(Ease::InBack);

    // Input stays locked here, so no tap gets in after the last box.
    if (Moves.IsReached()) {
        Win();
        co_return;
    }
    AllowInput(true);
    if (_nextBoxes.empty())
        co_return;
    const auto next = std::ranges::find(_boxes, _nextBoxes.front(), &PresentData::Box);
    // Taken off the queue before Open, or the same box would be looked up again after the next
    // one.
    _nextBoxes.erase(_nextBoxes.begin());
    if (next != _boxes.end()) {
        TimeHelpInvoker.Reset();
        Open(next, Vec2(next->Box->Position()));
    }
}

void FindPresentsGame::ResetHelpers()
{
    HintedGame::ResetHelpers();
    TerminateTaskSound();
}

void FindPresentsGame::PulseHelp()
{
    for (const PresentData& box : _boxes) {
        // Help can come again while a pulse still runs; two scale tweens on one box would pull
        // against each other.
        KillTweens(box.Box);
        const Vec3 size = _boxSizes.at(box.Box);
        box.Box->SetLocalScale(size);
        TweenScale(box.Box, size * 1.5f, 0.5f).SetLoops(2, Loop::Yoyo);
    }
}

void FindPresentsGame::FingerHelp()
{
    if (!_boxes.empty())
        ShowFingerAtPoint(foundation::Feature::Some(_boxes).Box->Position());
}

void FindPresentsGame::TaskHelp()
{
    // Before the first present the mother says what the game is about; after it, how to open the next.
    TerminateTaskSound();
    CurrentTaskSound = ClipOf(Line(Moves.Done == 0 ? AudioNames::N_Y_MOM_10 : AudioNames::N_Y_MOM_11));
    PlayTaskSound(true);
}

void FindPresentsGame::Win()
{
    StopListening();
    AllowInput(false);
    End({.Seconds = EndSeconds});
}

} // namespace content::new_year
