/*
 * Plays the fetch game as a loop of coroutines joined by taps. ThrowStick hides the stick, plays
 * the throw, sends the dog out and opens the input. OnTap then uncovers places until the one with
 * the stick is hit, locks the input and starts RunToStick, and CheckStick ends the game or throws
 * again. _isTutorialPlayed separates the first, guided turn from the later ones, and IsInputLocked
 * tells delayed callbacks that their search is over.
 */
#include "content/farm/dog/find_stick.h"

#include "scenario/companion/tap_reactions.h"
#include "scenario/steps/awaited_step.h"

namespace content::dog {
namespace {

constexpr float FetchingDogScale = 0.7f;
// Counted from the start of the throwing animation. The flight takes 1 second, so the flying stick
// shows from 1.17 to 2.17.
constexpr float SecondsUntilRelease = 1.17f;
constexpr float StickFlightSeconds = 1;
constexpr float StickFlightHeight = 2;
// The stick is turned by this much, not to it: a little under two full turns in one flight.
constexpr float StickSpinDegrees = -700;
constexpr float UncoverSeconds = 0.5f;
constexpr float PlacePunch = 0.4f;
constexpr float DashSpeed = 8;
constexpr float SecondsUntilPickedUp = 0.35f;

} // namespace

REGISTER_TYPE(FindStick);

// The flag decides what a tap finds and the node only shows it, so both change together.
void FindStick::StickHidingPlace::ActivateStick()
{
    IsEmployed = true;
    _stick->SetActive(true);
}

void FindStick::StickHidingPlace::DeactivateStick()
{
    IsEmployed = false;
    _stick->SetActive(false);
}

// The collider goes at once while the cover fades for half a second, so a second tap in that time
// cannot hit the place again.
void FindStick::StickHidingPlace::HideObject()
{
    IsChecked = true;
    _collider->SetEnabled(false);
    TweenFade(_hidingObject, 0, UncoverSeconds);
}

void FindStick::StickHidingPlace::ResetPlace()
{
    DeactivateStick();
    IsChecked = false;
    _collider->SetEnabled(true);
    _hidingObject->SetColor(_hidingObject->GetColor().WithAlpha(1));
}

// HideStick takes back() of this list and UpdateHelpedPlace takes front() of one made from it,
// which is undefined when there are no places.
void FindStick::CheckFields() const
{
    if (_availableHidingPlace.empty())
        throw std::invalid_argument("the stick has nowhere to hide");
}

void FindStick::OnInitialize()
{
    for (StickHidingPlace& place : _availableHidingPlace)
        _randomizedHidingPlace.Add(&place);
}

void FindStick::OnInitializeHelpers()
{
    RegisterHints({.Pulse = 5, .Finger = 9, .TaskSound = 7, .Restart = 10}, UsualHints<int>);
}

void FindStick::OnStartScenario()
{
    Node* dog = Data.Dog->GetNode();
    if (Collider2D* collider = dog->Attached<Collider2D>())
        collider->SetEnabled(true);
    dog->SetPosition(_dogStartPoint->Position());
    dog->SetLocalScale(FetchingDogScale);
    Data.Tumo->SetSkeletonScaleX(-1);
    Data.Tumo->GetNode()->SetPosition(_tumoPoint->Position());
    // Kept before the first throw moves the camera away; RunToStick brings it back here.
    _cameraStartPosition = CommonData->Camera->GetNode()->Position();

    AllowInput(false);
    TapGame::OnStartScenario();
    StartRoutine(Intro());
}

Routine FindStick::Intro()
{
    co_await Seconds(1);
    co_await Saying(Data.Tumo, AudioNames::KID_25, AnimationTumo::Idle_Talk);
    co_await Saying(Data.Dog, AudioNames::DOG_03, AnimationDog::Talk);
    co_await Saying(AudioNames::MOM_26);
    co_await ThrowStick();
}

Routine FindStick::ThrowStick()
{
    HideStick();
    // Not awaited: the stick leaves the hand while the animation goes on.
    Delay(this, SecondsUntilRelease, [this] { FlyStick(); });
    co_await PerformAnimation(Data.Tumo, AnimationTumo::Throws_stick);
    LoopAnimation(Data.Tumo, AnimationTumo::Idle);

    Data.Dog->SetSkeletonScaleX(-1);
    MoveCameraTo(_cameraSearchPoint->Position());
    co_await RunTo(_dogSearchPoint, _dogMovingSpeed, AnimationDog::Run, AnimationDog::Idle);

    if (_isTutorialPlayed)
        UpdateHelpedPlace();
    else
        co_await Tutorial();
    AllowInput(true);
}

void FindStick::FlyStick()
{
    // Set anew for each throw, since the last flight left the stick at its end point and turned.
    _stick->SetPosition(_stickStartPoint->Position());
    _stick->SetRotation(_stickStartPoint->Rotation());
    _stick->SetActive(true);
    Sequence(this)
        .Append(TweenJump(_stick, _stickEndPoint->Position(), StickFlightSeconds, {.Power = StickFlightHeight}))
        .Join(TweenRotate(_stick, StickSpinDegrees, StickFlightSeconds, Turn::By))
        .AppendCall([this] { _stick->SetActive(false); });
}

void FindStick::HideStick()
{
    StickHidingPlace* chosen = _randomizedHidingPlace.Get();
    if (!_isTutorialPlayed) {
        // The guided turn goes through the list from the front, so the stick in the last place is
        // found last: with four places, on the fourth right tap.
        chosen = &_availableHidingPlace.back();
        _randomizedHidingPlace.RemoveLeft(chosen);
    }
    // Reset first, then hide: ResetPlace takes the stick from every place, the chosen one too.
    for (StickHidingPlace& place : _availableHidingPlace)
        place.ResetPlace();
    chosen->ActivateStick();
}

Routine FindStick::Tutorial()
{
    co_await Saying(AudioNames::MOM_27);
    // The sniffing and MOM_28 run side by side, and the routine goes on when both have ended,
    // whichever is longer.
    const Completion sniffed;
    PlayAnimationOnce(Data.Dog, AnimationDog::Snif, AnimationDog::Idle, sniffed.Callback());
    co_await Saying(AudioNames::MOM_28);
    co_await sniffed.Wait();

    UpdateHelpedPlace();
    PlayTaskSound(true, [this] {
        // A quick child may have found the stick meanwhile.
        if (!IsInputLocked)
            FingerHelp();
    });
}

void FindStick::UpdateHelpedPlace()
{
    std::vector<StickHidingPlace*> covered;
    for (StickHidingPlace& place : _availableHidingPlace) {
        if (!place.IsChecked)
            covered.push_back(&place);
    }
    // The place with the stick is among them: uncovering it ends the search.
    _helpedPlace = _isTutorialPlayed ? foundation::Feature::Some(covered) : covered.front();
    CurrentTaskSound = ClipOf(_helpedPlace->PlaceHelperSpeech());
}

FindStick::StickHidingPlace* FindStick::GetHidingPlaceByTransform(const Node* transform)
{
    // Searches by the node of each place's collider. An unknown node gives nullptr, which OnTap
    // counts as a miss.
    const auto found = std::ranges::find(_availableHidingPlace, transform, &StickHidingPlace::Transform);
    return found != _availableHidingPlace.end() ? &*found : nullptr;
}

void FindStick::OnTap(const FingerHit& hit)
{
    StickHidingPlace* place = GetHidingPlaceByTransform(hit.Hit2D.GetNode());
    if (!place || (!_isTutorialPlayed && place != _helpedPlace))
        return MisTap();

    place->HideObject();
    ResetHelpers();
    if (place->IsEmployed) {
        AllowInput(false);
        RewardTap(hit, RightSound::PlayOn);
        _isTutorialPlayed = true;
        StartRoutine(RunToStick(place));
        return;
    }

    // HideObject has already marked the place as checked, so the next hint cannot choose it.
    UpdateHelpedPlace();
    if (_isTutorialPlayed)
        return MisTap();
    // The next task is spoken when the cover has faded. If the child finds the stick within that
    // half second, the input is locked and the line is skipped.
    Delay(this, UncoverSeconds, [this] {
        if (!IsInputLocked)
            PlayTaskSound(true);
    });
}

Routine FindStick::RunToStick(StickHidingPlace* place)
{
    co_await RunTo(place->PickupPoint(), DashSpeed, AnimationDog::Run, AnimationDog::Raise_Stick);
    Delay(this, SecondsUntilPickedUp, [place] { place->DeactivateStick(); });
    co_await PerformAnimation(Data.Dog, AnimationDog::Raise_Stick);

    Data.Dog->SetSkeletonScaleX(1);
    MoveCameraTo(_cameraStartPosition);
    co_await RunTo(_dogStartPoint, _dogMovingSpeed, AnimationDog::Run_Stick, AnimationDog::Idle);
    co_await CheckStick();
}

Routine FindStick::CheckStick()
{
    // Counts this find first: with a target of 2, the first find leads to another throw and the
    // second ends the game.
    if (++_currentFoundSticks >= _targetFoundSticks) {
        CelebrateAndEnd();
        co_return;
    }
    co_await Seconds(PlayPraise());
    co_await Saying(AudioNames::MOM_29);
    co_await ThrowStick();
}

void FindStick::MisTap()
{
    TapGame::MisTap();
    PlayReactionOf(Data.Dog->GetNode(), "WrongDecision");
}

void FindStick::PulseHelp()
{
    Punch(_helpedPlace->Transform(), PlacePunch);
}

void FindStick::FingerHelp()
{
    ShowFingerAtPoint(_helpedPlace->Transform()->Position());
}

Routine FindStick::RunTo(const Node* point, float speed, AnimationDog run, AnimationDog then)
{
    IGameScenario* step = Make<SkeletonMoveScenario>(SkeletonMoveScenarioData{.Target = Data.Dog,
                                                                              .Point = point->Position(),
                                                                              .StartAnimation = run,
                                                                              .EndAnimation = then,
                                                                              .Speed = speed,
                                                                              .NormalSpeed = speed,
                                                                              .WaitForEnd = true});
    co_await Perform(step);
}

void FindStick::MoveCameraTo(Vec2 point) const
{
    // Starts the move and returns, so the camera travels while the dog runs.
    TweenMove(CommonData->Camera, point, _cameraMovingDuration).SetEase(Ease::InOutSine);
}

} // namespace content::dog
