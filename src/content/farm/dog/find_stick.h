/*
 * Holds the fetch game's scene references, its hiding places and the rules of its turns. A
 * StickHidingPlace knows whether it is uncovered and whether it has the stick; each throw resets
 * them all and gives the stick to one. The random list and _helpedPlace hold pointers into the
 * vector of places, and the hints and the current task sound follow _helpedPlace. Input is open
 * only for the search: it is locked at the start and on each find, and opened at the end of
 * ThrowStick.
 */
#pragma once

#include "content/cast/dog.h"
#include "content/farm/dog/audio_names.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/collections/pointers.h"
#include "foundation/random_list.h"
#include "minigame/tap_game.h"
#include "scenario/companion/tap_reactions.h"
#include "scenario/steps/awaited_step.h"

namespace content::dog {

using namespace minigame;

// Filled by position where the story plays the game, so the order of the fields matters.
struct FindStickGameData {
    SkeletonRenderer* Tumo = nullptr;
    SkeletonRenderer* Dog = nullptr;
};

/// Tumo throws a stick, the child uncovers hiding places until it is found, and the dog fetches it. In the first turn
/// the child is led through all the places, and the stick is in the last.
class FindStick : public MiniGame<FindStickGameData, TapGame> {
    static constexpr float FetchingDogScale = 0.7f;
    static constexpr float SecondsUntilRelease = 1.17f;
    static constexpr float StickFlightSeconds = 1;
    static constexpr float StickFlightHeight = 2;
    static constexpr float StickSpinDegrees = -700;
    // Serves twice, as the length of the fade and as the wait before the next task is spoken, so
    // that the two stay in step.
    static constexpr float UncoverSeconds = 0.5f;
    static constexpr float PlacePunch = 0.4f;
    static constexpr float DashSpeed = 8;
    // Counted from the start of Raise_Stick: the stick in the hiding place goes while the dog is
    // still lifting it.
    static constexpr float SecondsUntilPickedUp = 0.35f;

public:
    // Each place has a stick node of its own, so hiding the stick means showing one of these, not
    // moving the one that flies.
    class StickHidingPlace {
    public:
        Node* PickupPoint = nullptr;
        AudioNames PlaceHelperSpeech{};
        /// Uncovered in this turn.
        bool IsChecked = false;
        /// Holds the stick.
        bool IsEmployed = false;

        Node* Transform() const { return _collider->GetNode(); }

        void ActivateStick()
        {
            IsEmployed = true;
            _stick->SetActive(true);
        }

        void DeactivateStick()
        {
            IsEmployed = false;
            _stick->SetActive(false);
        }

        void HideObject()
        {
            IsChecked = true;
            _collider->SetEnabled(false);
            TweenFade(_hidingObject, 0, UncoverSeconds);
        }

        void ResetPlace()
        {
            DeactivateStick();
            IsChecked = false;
            _collider->SetEnabled(true);
            // HideObject fades only the alpha of the sprite, so the colour is kept and the alpha
            // alone is put back.
            _hidingObject->SetColor(_hidingObject->GetColor().WithAlpha(1));
        }

    private:
        Collider2D* _collider = nullptr;
        SpriteRenderer* _hidingObject = nullptr;
        Node* _stick = nullptr;

        RECORD_FIELDS(Required(_collider), Required(_hidingObject), Required(_stick), Required(PickupPoint),
                      PlaceHelperSpeech)
    };

private:
    void OnInitialize() override
    {
        // The random list keeps addresses of vector elements: adding or removing places after this
        // could leave them dangling.
        for (StickHidingPlace& place : _availableHidingPlace)
            _randomizedHidingPlace.Add(&place);
    }

    void OnStartScenario() override
    {
        Node* dog = Data.Dog->GetNode();
        if (Collider2D* collider = dog->Attached<Collider2D>())
            collider->SetEnabled(true);
        dog->SetPosition(_dogStartPoint->Position());
        dog->SetLocalScale(FetchingDogScale);
        Data.Tumo->SetSkeletonScaleX(-1);
        Data.Tumo->GetNode()->SetPosition(_tumoPoint->Position());
        _cameraStartPosition = CommonData->Camera->GetNode()->Position();

        // Locked before the base class starts, and opened only when ThrowStick has a helped place,
        // which OnTap compares with in the first turn.
        AllowInput(false);
        TapGame::OnStartScenario();
        StartRoutine(Intro());
    }

    void OnTap(const FingerHit& hit) override
    {
        StickHidingPlace* place =
            foundation::RecordWith(_availableHidingPlace, hit.Hit2D.GetNode(), &StickHidingPlace::Transform);
        // In the guided turn a tap on any place but the hinted one is a miss and leaves it
        // covered.
        if (!place || (!_isTutorialPlayed && place != _helpedPlace))
            return MisTap();

        place->HideObject();
        ResetHelpers();
        if (place->IsEmployed) {
            AllowInput(false);
            RewardTap(hit, RightSound::PlayOn);
            // From here on UpdateHelpedPlace picks at random and ThrowStick skips the tutorial.
            _isTutorialPlayed = true;
            StartRoutine(RunToStick(place));
            return;
        }

        UpdateHelpedPlace();
        // An empty place is a miss only after the guided turn. In that turn the empty places are
        // steps on the way, and the next one is announced instead.
        if (_isTutorialPlayed)
            return MisTap();
        Delay(this, UncoverSeconds, [this] {
            if (!IsInputLocked)
                PlayTaskSound(true);
        });
    }

    void MisTap() override
    {
        TapGame::MisTap();
        PlayReactionOf(Data.Dog->GetNode(), "WrongDecision");
    }

    void PulseHelp() override { Punch(_helpedPlace->Transform(), PlacePunch); }

    void FingerHelp() override { ShowFingerAtPoint(_helpedPlace->Transform()->Position()); }

    Routine Intro()
    {
        co_await Seconds(1);
        co_await Saying(Data.Tumo, AudioNames::KID_25, AnimationTumo::Idle_Talk);
        co_await Saying(Data.Dog, AudioNames::DOG_03, AnimationDog::Talk);
        co_await Saying(AudioNames::MOM_26);
        co_await ThrowStick();
    }

    Routine ThrowStick()
    {
        HideStick();
        Delay(this, SecondsUntilRelease, [this] { FlyStick(); });
        co_await PerformAnimation(Data.Tumo, AnimationTumo::Throws_stick);
        LoopAnimation(Data.Tumo, AnimationTumo::Idle);

        // Mirrored for the way out; RunToStick sets it back to 1 for the return.
        Data.Dog->SetSkeletonScaleX(-1);
        MoveCamera(_cameraSearchPoint->Position(), _cameraMovingDuration);
        co_await Walking(Data.Dog, _dogSearchPoint->Position(), AnimationDog::Run, AnimationDog::Idle, _dogMovingSpeed);

        if (_isTutorialPlayed)
            UpdateHelpedPlace();
        else
            co_await Tutorial();
        AllowInput(true);
    }

    void FlyStick()
    {
        _stick->SetPosition(_stickStartPoint->Position());
        _stick->SetRotation(_stickStartPoint->Rotation());
        _stick->SetActive(true);
        // The spin is joined to the jump and runs beside it for the same second; the appended call
        // then hides the flying stick.
        Sequence(this)
            .Append(TweenJump(_stick, _stickEndPoint->Position(), StickFlightSeconds, {.Power = StickFlightHeight}))
            .Join(TweenRotate(_stick, StickSpinDegrees, StickFlightSeconds, Turn::By))
            .AppendCall([this] { _stick->SetActive(false); });
    }

    void HideStick()
    {
        StickHidingPlace* chosen = _randomizedHidingPlace.Get();
        if (!_isTutorialPlayed) {
            chosen = &_availableHidingPlace.back();
            _randomizedHidingPlace.RemoveLeft(chosen);
        }
        for (StickHidingPlace& place : _availableHidingPlace)
            place.ResetPlace();
        chosen->ActivateStick();
    }

    Routine Tutorial()
    {
        co_await Saying(AudioNames::MOM_27);
        const Completion sniffed;
        PlayAnimationOnce(Data.Dog, AnimationDog::Snif, AnimationDog::Idle, sniffed.Callback());
        co_await Saying(AudioNames::MOM_28);
        co_await sniffed.Wait();

        // Comes before PlayTaskSound, because it sets CurrentTaskSound to the line of the helped
        // place.
        UpdateHelpedPlace();
        PlayTaskSound(true, [this] {
            // A quick child may have found the stick meanwhile.
            if (!IsInputLocked)
                FingerHelp();
        });
    }

    Routine RunToStick(StickHidingPlace* place)
    {
        co_await Walking(Data.Dog, place->PickupPoint->Position(), AnimationDog::Run, AnimationDog::Raise_Stick,
                         DashSpeed);
        Delay(this, SecondsUntilPickedUp, [place] { place->DeactivateStick(); });
        co_await PerformAnimation(Data.Dog, AnimationDog::Raise_Stick);

        Data.Dog->SetSkeletonScaleX(1);
        MoveCamera(_cameraStartPosition, _cameraMovingDuration);
        co_await Walking(Data.Dog, _dogStartPoint->Position(), AnimationDog::Run_Stick, AnimationDog::Idle,
                         _dogMovingSpeed);
        co_await CheckStick();
    }

    Routine CheckStick()
    {
        if (++_currentFoundSticks >= _targetFoundSticks) {
            CelebrateAndEnd();
            co_return;
        }
        // PlayPraise gives a number of seconds, and waiting them out keeps MOM_29 from starting
        // over the praise.
        co_await Seconds(PlayPraise());
        co_await Saying(AudioNames::MOM_29);
        // Returns once the input is open, so the routine of this find is over before the next find
        // starts its own, and the turns do not nest ever deeper.
        co_await ThrowStick();
    }

    void UpdateHelpedPlace()
    {
        // With places A, B and C and A uncovered, B and C remain: the guided turn hints at B, a
        // later turn at either.
        std::vector<StickHidingPlace*> covered = foundation::AddressesOf<StickHidingPlace>(_availableHidingPlace);
        std::erase_if(covered, [](const StickHidingPlace* place) { return place->IsChecked; });
        // The place with the stick is among them: uncovering it ends the search.
        _helpedPlace = _isTutorialPlayed ? foundation::Feature::Some(covered) : covered.front();
        CurrentTaskSound = ClipOf(_helpedPlace->PlaceHelperSpeech);
    }

    // The order counts in the guided turn: the hints go from first to last, and the last has the
    // stick.
    std::vector<StickHidingPlace> _availableHidingPlace;
    float _cameraMovingDuration = 2.5f;
    float _dogMovingSpeed = 8;
    // Finds needed to end the game. With 1, the guided turn is the whole game.
    int _targetFoundSticks = 1;
    /// The one that flies.
    Node* _stick = nullptr;
    Node* _tumoPoint = nullptr;
    Node* _dogStartPoint = nullptr;
    Node* _dogSearchPoint = nullptr;
    Node* _cameraSearchPoint = nullptr;
    Node* _stickStartPoint = nullptr;
    Node* _stickEndPoint = nullptr;

    int _currentFoundSticks = 0;
    Vec2 _cameraStartPosition{0};
    foundation::RandomList<StickHidingPlace*> _randomizedHidingPlace;
    /// Where the hints point. After the first turn that need not be where the stick is.
    StickHidingPlace* _helpedPlace = nullptr;
    // Turns true at the first find and is not cleared again in this class.
    bool _isTutorialPlayed = false;

    FIELDS(MiniGame, Required(_availableHidingPlace), _cameraMovingDuration, _dogMovingSpeed, _targetFoundSticks,
           Required(_stick), Required(_tumoPoint), Required(_dogStartPoint), Required(_dogSearchPoint),
           Required(_cameraSearchPoint), Required(_stickStartPoint), Required(_stickEndPoint))
};

REGISTER_TYPE(FindStick);

} // namespace content::dog
