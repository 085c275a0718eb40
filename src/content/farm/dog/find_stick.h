#pragma once

#include "content/cast/dog.h"
#include "content/farm/dog/audio_names.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/random_list.h"
#include "minigame/tap_game.h"

namespace content::dog {

using namespace minigame;

struct FindStickGameData {
    SkeletonRenderer* Tumo = nullptr;
    SkeletonRenderer* Dog = nullptr;
};

/// Tumo throws a stick, the child uncovers hiding places until it is found, and the dog fetches it. In the first turn
/// the child is led through all the places, and the stick is in the last.
class FindStick : public MiniGame<FindStickGameData, TapGame> {
public:
    class StickHidingPlace {
    public:
        /// Uncovered in this turn.
        bool IsChecked = false;
        /// Holds the stick.
        bool IsEmployed = false;

        Node* Transform() const { return _collider->GetNode(); }
        Node* PickupPoint() const { return _pickupPoint; }
        AudioNames PlaceHelperSpeech() const { return _placeHelperSpeech; }

        void ActivateStick();
        void DeactivateStick();
        void HideObject();
        void ResetPlace();

    private:
        Collider2D* _collider = nullptr;
        SpriteRenderer* _hidingObject = nullptr;
        Node* _stick = nullptr;
        Node* _pickupPoint = nullptr;
        AudioNames _placeHelperSpeech{};

        RECORD_FIELDS(Required(_collider), Required(_hidingObject), Required(_stick), Required(_pickupPoint),
                      _placeHelperSpeech)
    };

    void CheckFields() const override;

private:
    void OnInitialize() override;
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void OnTap(const FingerHit& hit) override;
    void MisTap() override;
    void PulseHelp() override;
    void FingerHelp() override;

    Routine Intro();
    Routine ThrowStick();
    void FlyStick();
    void HideStick();
    Routine Tutorial();
    Routine RunToStick(StickHidingPlace* place);
    Routine CheckStick();
    void UpdateHelpedPlace();
    StickHidingPlace* GetHidingPlaceByTransform(const Node* transform);

    Routine RunTo(const Node* point, float speed, AnimationDog run, AnimationDog then);
    void MoveCameraTo(Vec2 point) const;

    std::vector<StickHidingPlace> _availableHidingPlace;
    float _cameraMovingDuration = 2.5f;
    float _dogMovingSpeed = 8;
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
    bool _isTutorialPlayed = false;

    FIELDS(MiniGame, _availableHidingPlace, _cameraMovingDuration, _dogMovingSpeed, _targetFoundSticks,
           Required(_stick), Required(_tumoPoint), Required(_dogStartPoint), Required(_dogSearchPoint),
           Required(_cameraSearchPoint), Required(_stickStartPoint), Required(_stickEndPoint))
};

} // namespace content::dog
