#pragma once

#include "app/profile/player_skins.h"
#include "content/holidays/halloween/create_location.h"
#include "foundation/random_list.h"
#include "scenario/companion/skins.h"
#include "scenario/companion/slot_setters.h"
#include "scenario/companion/tap_reactions.h"

namespace content::halloween {

/// A friend at the door in one of Tumo's costumes, never the one that Tumo wears: greets, is glad of each sweet, and
/// says goodbye.
class Guest : public Component {
public:
    bool Interactive() const { return _collider->IsEnabled(); }
    void SetInteractive(bool interactive) const { _collider->SetEnabled(interactive); }
    Node* TricksTarget() const { return _tricksTarget; }

    /// Once the guest stands at the door: keeps Tumo's costume out of the guests'.
    void Initialize(const IMiniGameData& gameData, HalloweenGameAudio* audioData);
    /// A new visit, in the next costume.
    void SetToPosition(Vec3 position);
    /// Back in Tumo's own costume.
    void ResetSkinToDefault();
    /// Whether a sweet let go there is taken: within the guest's reach, a collider round it that takes no touch.
    bool IsPointNearGuest(Vec2 point) const { return _reach->WorldShape().Contains(point); }
    /// Seen only while the door is open.
    void Show(bool shown) const { _animator->SetVisible(shown); }

    void Greeting(Action onComplete);
    void Farewell(Action onComplete);
    void GetTrick(Action onComplete);
    void Tap() const;

private:
    void OnCreate() override;
    /// In its idle pose, with its shadow.
    void Stand() const;
    void Say(AnimationId talk, AudioNames line, bool holdPrevious, Action onComplete);

    Collider* _reach = nullptr;
    Node* _tricksTarget = nullptr;
    app::PlayerSkins* _playerData = nullptr;
    AudioNames _greetingPhraseName = AudioNames::HW_GUEST_34;
    AudioNames _farewellPhrase = AudioNames::HW_GUEST_38;

    scenario::BaseReactionComponent* _tapReaction = nullptr;
    SkeletonRenderer* _animator = nullptr;
    scenario::ShadowAttachmen* _shadowAttachment = nullptr;
    scenario::TumoSkinSetter* _skinSetter = nullptr;
    Collider2D* _collider = nullptr;
    HalloweenGameAudio* _audioData = nullptr;
    std::optional<IMiniGameData> _gameData;
    std::string _defaultSkinName;
    foundation::RandomList<std::string> _randomizedSkins;
    foundation::RandomList<AudioNames> _happySounds{AudioNames::HW_GUEST_36, AudioNames::HW_GUEST_36_1};
    foundation::RandomList<AnimationTumo> _happyAnimations{AnimationTumo::Idle_Halloween_Funny_1,
                                                           AnimationTumo::Idle_Halloween_Funny_2,
                                                           AnimationTumo::Idle_Halloween_Funny_3};

    FIELDS(Component, Required(_reach), Required(_tricksTarget), Required(_playerData), _greetingPhraseName,
           _farewellPhrase)
};

struct TrickOrTreatingGameData {
    HalloweenGameAudio* Audio = nullptr;
};

/// Friends in costumes come to the door one after another. Each knocks; the child opens the door, and drags sweets
/// from the two panels at the edges to the friend, as many as the friend asks for.
class TrickOrTreating : public MiniGame<TrickOrTreatingGameData, HintedGame> {
public:
    /// Each friend's count shows once the door is open and the trays are out, and fades as the friend goes.
    TrickOrTreating() { Moves.ShowsLater = true; }

    /// The house door, which turns open on its hinge.
    struct Door {
        Vec2 FingerPosition() const { return Vec2(_doorCenter->Position()); }
        Node* Transform() const { return _transform; }
        void OpenDoor(Action onComplete);
        void CloseDoor(Action onComplete);
        void Pulse(float value, float duration) const;

        Node* _doorCenter = nullptr;
        Node* _transform = nullptr;
        Collider2D* _collider = nullptr;
        /// Degrees about the upright axis.
        float _openedDoorRotation = 70;
        float _doorOpeningDuration = 1;
        bool IsOpened = false;

        RECORD_FIELDS(Required(_doorCenter), Required(_transform), Required(_collider), _openedDoorRotation,
                      _doorOpeningDuration)
    };

    /// The sweets on one of the two panels.
    struct TricksPanel {
        const std::vector<toolkit::DraggableSpriteObject*>& Tricks() const { return _tricks; }
        /// At that edge of the view, out of sight.
        /// Shown inside the fixed screen's edge at `anchor`, hidden `margin` further out than the edge is from there:
        /// beyond what the window shows.
        void Initialize(Vec3 anchor, float margin);
        void Show(float duration, Action onComplete);
        void Hide(float duration, Action onComplete);
        void SetTricksInteractive(bool interactive) const;

        int _tricksLayerIndex = 1;
        std::vector<toolkit::DraggableSpriteObject*> _tricks;
        Panel* _panel = nullptr;
        Vec2 _screenBoundsOffset{1.5f, 0};
        Vec3 _shownPosition{0};
        Vec3 _hiddenPosition{0};

        RECORD_FIELDS(_tricksLayerIndex, Required(_tricks), Required(_panel), Required(_screenBoundsOffset))
    };

    void CheckFields() const override;

private:
    static constexpr int TrickOrder = 65;
    static constexpr int DragOrderRise = 10;
    static constexpr float StartDelay = 1;
    static constexpr float ReturnSpeed = 20;
    static constexpr float NextGuestPause = 0.5f;
    static constexpr float FingerMoveSeconds = 2;

    void OnStartScenario() override;
    void GameOver() override;
    void PulseHelp() override;
    void FingerHelp() override;
    void TaskHelp() override { VoiceHelp(false); }

    void InitializePanels();
    void CallGuest();
    void KnockToDoor(Action onComplete);
    void OpenDoor();
    void PrepareToTricksGiving();
    void ShowPanels(Action onComplete);
    void HidePanels(Action onComplete);
    void SetPanelsInteractive(bool interactive) const;
    void ResetTrickToPanel(toolkit::DraggableObject* treat);
    void RightTrickDecision(toolkit::DraggableObject* treat);
    void AfterTrick(toolkit::DraggableObject* treat);
    void WrongTrickDecision(toolkit::DraggableObject* treat);
    void VoiceHelp(bool forcePlay, Action onComplete = {});
    std::vector<toolkit::DraggableObject*> GetHelpedTricks() const;

    void OnFingerDown(const FingerHit& hit);
    void OnDrag(const FingerHit& hit);
    void OnFingerUp(const FingerHit& hit);

    int _targetWelcomedGuests = 3;
    int _maxOrderedTreats = 4;
    float _sweetsSpeed = 20;
    Guest* _guest = nullptr;
    Node* _guestPoint = nullptr;
    Door _door;
    float _panelsMovingDuration = 1;
    TricksPanel _leftPanel;
    TricksPanel _rightPanel;

    int _currentWelcomedGuests = 0;
    std::vector<toolkit::DraggableObject*> _availableTricks;
    toolkit::DraggableObject* _draggableObject = nullptr;
    Vec3 _previousDragPosition{0};
    bool _isFirstGuest = true;

    FIELDS(HintedGame, _targetWelcomedGuests, _maxOrderedTreats, _sweetsSpeed, Required(_guest), Required(_guestPoint),
           _door, _panelsMovingDuration, _leftPanel, _rightPanel)
};

} // namespace content::halloween
