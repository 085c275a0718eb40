/*
 * Plays visits at a door, with a single Guest object standing in for each visitor by changing its
 * skin. CallGuest picks the number of sweets and knocks; a tap opens the door, the guest greets,
 * the trays slide in, and sweets are dragged over until Moves is reached. Then the trays leave,
 * the door closes, and CallGuest starts again or the game ends. The steps are chained by
 * completion callbacks, many of which test HasEnded because the game may stop while they wait. The
 * input lock and Door::IsOpened decide what a touch may do at each stage.
 */
#include "content/holidays/halloween/trick_or_treating.h"

#include "engine/core/random.h"
#include "foundation/feature.h"
#include "minigame/finger.h"

namespace content::halloween {

REGISTER_TYPE(Guest);
REGISTER_TYPE(TrickOrTreating);

void Guest::OnCreate()
{
    const Node* node = GetNode();
    _shadowAttachment = node->Attached<scenario::ShadowAttachmen>();
    _animator = node->Attached<SkeletonRenderer>();
    _collider = node->Attached<Collider2D>();
    _skinSetter = node->Attached<scenario::TumoSkinSetter>();
    // The tap reaction and the shadow may be missing, and are tested where they are used; the
    // three parts checked below are used without a test.
    _tapReaction = scenario::FindReaction(node, "TapOnGuest");
    if (!_animator || !_collider || !_skinSetter)
        throw ContentError("a guest needs Tumo's rig, a collider and a skin setter");
    // The guest answers no touch until PrepareToTricksGiving turns the collider on.
    _collider->SetEnabled(false);
}

void Guest::Initialize(const IMiniGameData& gameData, HalloweenGameAudio* audioData)
{
    // Must be read before SetToPosition first overrides the skin, or a costume would be taken for
    // the default. The default is then kept out of the costumes and put back by
    // ResetSkinToDefault.
    _defaultSkinName = _skinSetter->BaseSkin();
    _gameData = gameData;
    _audioData = audioData;
    _randomizedSkins = foundation::RandomList<std::string>(_playerData->Keys());
    _randomizedSkins.RemoveFromAll(_defaultSkinName);
}

// Needs Initialize to have filled the costume list. CallGuest runs it while the guest is hidden
// behind the closed door, so the change of costume is not seen.
void Guest::SetToPosition(Vec3 position)
{
    GetNode()->SetPosition(position);
    _skinSetter->OverrideBaseSkin(_randomizedSkins.Get());
    Stand();
}

void Guest::ResetSkinToDefault()
{
    _skinSetter->OverrideBaseSkin(_defaultSkinName);
    Stand();
}

void Guest::Stand() const
{
    scenario::LoopAnimation(_animator, AnimationTumo::Idle_Halloween);
    if (_shadowAttachment) {
        _shadowAttachment->SetSlot();
        _shadowAttachment->SetVisible(true);
    }
}

// Greeting, Farewell and GetTrick all speak through here. Absent game data or audio gives a null
// source or clip, and an empty onComplete is allowed.
void Guest::Say(AnimationId talk, AudioNames line, bool holdPrevious, Action onComplete)
{
    AudioSource* voice = _gameData && _gameData->Audio ? _gameData->Audio->VoicesSource() : nullptr;
    auto* step = Make<SkeletonAnimationTalkScenario>(SkeletonAnimationTalkScenarioData{
        .Character = _animator,
        .TalkAnimation = talk,
        .IdleAnimation = NameOf(AnimationTumo::Idle_Halloween),
        .Source = voice,
        .Clip = _audioData ? _audioData->ClipOf(Line(line)) : nullptr,
        .ParentComponent = this,
        .WaitForEnd = true,
        .HoldPreviousAnimation = holdPrevious,
    });
    step->StartScenario([onComplete = std::move(onComplete)] {
        if (onComplete)
            onComplete();
    });
}

void Guest::Greeting(Action onComplete)
{
    Say(AnimationTumo::Idle_Halloween_Talk, _greetingPhraseName, true, std::move(onComplete));
}

void Guest::Farewell(Action onComplete)
{
    Say(AnimationTumo::Idle_Halloween_Talk, _farewellPhrase, false, std::move(onComplete));
}

void Guest::GetTrick(Action onComplete)
{
    // The animation and the line are drawn from separate lists, so any of the three animations may
    // go with either line.
    Say(_happyAnimations.Get(), _happySounds.Get(), false, std::move(onComplete));
}

void Guest::Tap() const
{
    if (_tapReaction)
        _tapReaction->PlayReaction();
}

void TrickOrTreating::Door::OpenDoor(Action onComplete)
{
    // True from the first moment of opening until the end of closing, so a moving door counts as
    // open.
    IsOpened = true;
    _collider->SetEnabled(false);
    TweenLocalRotate(_transform, Vec3(0, _openedDoorRotation, 0), _doorOpeningDuration)
        .OnComplete(std::move(onComplete));
}

void TrickOrTreating::Door::CloseDoor(Action onComplete)
{
    TweenLocalRotate(_transform, Vec3(0), _doorOpeningDuration).OnComplete([this, onComplete = std::move(onComplete)] {
        // Cleared before onComplete runs, so what follows already sees a closed door.
        IsOpened = false;
        _collider->SetEnabled(true);
        if (onComplete)
            onComplete();
    });
}

void TrickOrTreating::Door::Pulse(float value, float duration) const
{
    // The door takes no touch while it pulses. Afterwards the collider comes back only if the door
    // is still closed, since an open door must keep it off.
    _collider->SetEnabled(false);
    Collider2D* collider = _collider;
    PunchScale(_doorCenter, Vec3(value), duration, {.Vibrato = 4, .Elasticity = 1}).OnComplete([this, collider] {
        if (!IsOpened)
            collider->SetEnabled(true);
    });
}

void TrickOrTreating::TricksPanel::Initialize(Vec3 anchor, float margin)
{
    // The offset points inwards, so its sign tells the side. With a margin of 2, a left anchor at
    // -8 and an offset of 1.5 give -6.5 shown and -11.5 hidden; a right anchor at 8 and an offset
    // of -1.5 give 6.5 and 11.5.
    const float outwards = _screenBoundsOffset.x > 0 ? -1.0f : 1.0f;
    _hiddenPosition = {anchor.x - _screenBoundsOffset.x + outwards * margin, anchor.y + _screenBoundsOffset.y, 0};
    _shownPosition = {anchor.x + _screenBoundsOffset.x, anchor.y + _screenBoundsOffset.y, 0};
    // Should the window grow wider meanwhile, it is put away while hidden as well.
    _panel->Move(_hiddenPosition, false);
    _panel->GetNode()->SetActive(false);
    std::vector<PanelPoint>& points = _panel->PanelPoints();
    // Sweet i takes place i without a bounds check; CheckFields has made sure that there are
    // enough places. The pose is then cleared, so the sweet takes its position, size and turn from
    // the place alone.
    for (size_t i = 0; i < _tricks.size(); ++i) {
        Node* treat = _tricks[i]->GetNode();
        treat->SetParent(points[i].Transform(), Keep::LocalPose);
        treat->SetLocalPosition(Vec3(0));
        treat->SetLocalScale(Vec3(1));
        treat->SetLocalRotation(Quat(1, 0, 0, 0));
        treat->SetActive(true);
        _tricks[i]->SetSortingOrder(TrickOrder);
        _tricks[i]->SetSortingLayer(_tricksLayerIndex);
    }
}

void TrickOrTreating::TricksPanel::Show(float duration, Action onComplete)
{
    // The tray was made inactive when hidden, so it has to be active before it slides in.
    _panel->GetNode()->SetActive(true);
    // Each sweet sits in its place on the tray, wherever the tray was when the sweet went back.
    for (toolkit::DraggableSpriteObject* treat : _tricks)
        treat->GetNode()->SetLocalPosition(Vec3(0));
    // The sweets' default data is saved only on arrival. Saved earlier, it would describe a place
    // on the way in.
    _panel->Move(_shownPosition, true, duration, [this, onComplete = std::move(onComplete)] {
        for (toolkit::DraggableSpriteObject* treat : _tricks)
            treat->SaveDefaultData();
        if (onComplete)
            onComplete();
    });
}

void TrickOrTreating::TricksPanel::Hide(float duration, Action onComplete)
{
    // The tray is switched off after the slide; doing it at once would make it vanish from view.
    _panel->Move(_hiddenPosition, true, duration, [panel = _panel->GetNode(), onComplete = std::move(onComplete)] {
        panel->SetActive(false);
        if (onComplete)
            onComplete();
    });
}

void TrickOrTreating::TricksPanel::SetTricksInteractive(bool interactive) const
{
    for (toolkit::DraggableSpriteObject* treat : _tricks)
        treat->SetInteractive(interactive);
}

void TrickOrTreating::CheckFields() const
{
    HintedGame::CheckFields();
    for (const TricksPanel* side : {&_leftPanel, &_rightPanel}) {
        if (side->_panel->PanelPoints().size() < side->_tricks.size())
            throw ContentError("a panel of sweets needs a place for each of its sweets");
    }
    // This is the upper argument of Random::Range(1, _maxOrderedTreats) in CallGuest, so it has to
    // lie above 1.
    if (_maxOrderedTreats < 2)
        throw ContentError("a guest must be able to ask for at least one sweet");
}

void TrickOrTreating::OnStartScenario()
{
    _isFirstGuest = true;
    InitializePanels();
    _guest->GetNode()->SetPosition(_guestPoint->Position());
    // Has to come before CallGuest, which draws the first costume from the list filled here.
    _guest->Initialize(*CommonData, Data.Audio);
    _guest->Show(_door.IsOpened);
    AllowInput(false);
    ListenTo(&TrickOrTreating::OnFingerDown, &TrickOrTreating::OnDrag, &TrickOrTreating::OnFingerUp);
    After(StartDelay, [this] { CallGuest(); });
}

void TrickOrTreating::InitializePanels()
{
    // Cleared first, so that a second start does not list each sweet twice.
    _availableTricks.clear();
    const Camera* camera = CommonData->Camera;
    const Vec3 at = camera->GetNode()->Position();
    // A view 16 wide round x = 0 puts the anchors at -8 and 8. If the window shows 20 of which 16
    // are the fixed view, the margin is (20 - 16) / 2 = 2 on each side.
    const float halfWidth = camera->ViewSize().x / 2;
    // A wider window shows more beside the fixed screen: the trays slide out through that margin, and out of sight.
    const float margin = (camera->ShownBounds().Width() - camera->ViewBounds().Width()) / 2;
    _leftPanel.Initialize({at.x - halfWidth, at.y, 0}, margin);
    _availableTricks.insert(_availableTricks.end(), _leftPanel.Tricks().begin(), _leftPanel.Tricks().end());
    _rightPanel.Initialize({at.x + halfWidth, at.y, 0}, margin);
    _availableTricks.insert(_availableTricks.end(), _rightPanel.Tricks().begin(), _rightPanel.Tricks().end());
}

void TrickOrTreating::CallGuest()
{
    if (HasEnded())
        return;
    ResetHelpers();
    Moves.Needed = engine::Random::Range(1, _maxOrderedTreats);
    Moves.Done = 0;
    _guest->SetToPosition(_guestPoint->Position());
    KnockToDoor([this] {
        if (HasEnded())
            return;
        // Later guests open the input right after the knock; the first one waits for the spoken
        // hint. The flag stays true until the first greeting is over, because OpenDoor uses it for
        // the second hint.
        if (!_isFirstGuest) {
            ResetHelpers();
            AllowInput(true);
            return;
        }
        VoiceHelp(true, [this] {
            if (HasEnded())
                return;
            ResetHelpers();
            AllowInput(true);
        });
    });
}

void TrickOrTreating::KnockToDoor(Action onComplete)
{
    Say(Line(AudioNames::knock), std::move(onComplete));
}

void TrickOrTreating::OnFingerDown(const FingerHit& hit)
{
    if (IsInputLocked)
        return;
    TimeHelpInvoker.Reset();
    if (hit.Hit2D) {
        Node* touched = hit.Hit2D.GetNode();
        if (!_door.IsOpened && touched == _door.Transform()) {
            // Stops a second tap from opening the door again. The input comes back in
            // PrepareToTricksGiving, after the greeting and the trays.
            AllowInput(false);
            ResetHelpers();
            return OpenDoor();
        }
        // Nothing is handed out through a closed door.
        auto* treat = touched->Attached<toolkit::DraggableObject>();
        if (treat && _door.IsOpened && std::ranges::count(_availableTricks, treat) > 0) {
            // OnDrag moves the sweet by the finger's steps from this point, so a sweet gripped
            // near its rim does not jump to the finger.
            _previousDragPosition = WithZ(hit.Point());
            treat->ChangeOrder(DragOrderRise);
            _draggableObject = treat;
            return;
        }
        if (touched->Attached<Guest>() == _guest)
            _guest->Tap();
    }
    MisTap();
}

void TrickOrTreating::OnDrag(const FingerHit& hit)
{
    if (IsInputLocked || !_draggableObject || !_door.IsOpened)
        return;
    TimeHelpInvoker.Reset();
    const Vec3 point = WithZ(hit.Point());
    _draggableObject->GetNode()->Translate(point - _previousDragPosition);
    // Without this each drag event would add the whole way from the grip again. From 2 to 2.5 and
    // then to 3, the sweet moves 0.5 twice, not 0.5 and then 1.
    _previousDragPosition = point;
}

void TrickOrTreating::OnFingerUp(const FingerHit& hit)
{
    if (IsInputLocked || !_draggableObject || !_door.IsOpened)
        return;
    TimeHelpInvoker.Reset();
    // Let go before the decision, so a further drag or release finds nothing held.
    toolkit::DraggableObject* treat = std::exchange(_draggableObject, nullptr);
    // The sweet's own position counts here, not the finger's, which may lie off its centre.
    if (_guest->IsPointNearGuest(Vec2(treat->GetNode()->Position())))
        RightTrickDecision(treat);
    else
        WrongTrickDecision(treat);
}

void TrickOrTreating::OpenDoor()
{
    // Shown before the door starts to turn, so the doorway is not empty as it opens.
    _guest->Show(true);
    _door.OpenDoor([this] {
        _guest->Greeting([this] {
            if (HasEnded())
                return;
            // The trays come in for each friend, and go with each.
            if (!_isFirstGuest)
                return ShowPanels([this] {
                    if (!HasEnded())
                        PrepareToTricksGiving();
                });
            _isFirstGuest = false;
            ShowPanels([this] {
                // The door is open and no sweet is given yet, so this plays HW_MOM_35. The sweets
                // can be taken only when it is over.
                VoiceHelp(true, [this] {
                    if (!HasEnded())
                        PrepareToTricksGiving();
                });
            });
        });
    });
}

void TrickOrTreating::PrepareToTricksGiving()
{
    ResetHelpers();
    AllowInput(true);
    // The count was set to show later in the constructor, and appears here with the trays already
    // in place.
    Moves.Show();
    _guest->SetInteractive(true);
    SetPanelsInteractive(true);
}

void TrickOrTreating::ShowPanels(Action onComplete)
{
    _leftPanel.Show(_panelsMovingDuration, {});
    // Both trays move for the same time, so one callback stands for the pair.
    _rightPanel.Show(_panelsMovingDuration, std::move(onComplete));
}

void TrickOrTreating::HidePanels(Action onComplete)
{
    _leftPanel.Hide(_panelsMovingDuration, {});
    _rightPanel.Hide(_panelsMovingDuration, std::move(onComplete));
}

void TrickOrTreating::SetPanelsInteractive(bool interactive) const
{
    _leftPanel.SetTricksInteractive(interactive);
    _rightPanel.SetTricksInteractive(interactive);
}

void TrickOrTreating::RightTrickDecision(toolkit::DraggableObject* treat)
{
    AllowInput(false);
    ResetHelpers();
    treat->SetInteractive(false);
    Node* node = treat->GetNode();
    const Vec3 target = _guest->TricksTarget()->Position();
    // Time follows distance, so the sweet flies at the same average speed from anywhere: 10 units
    // at a speed of 20 take half a second. Depth is left out because the move keeps the sweet's
    // own z.
    const float seconds = glm::distance(Vec2(node->Position()), Vec2(target)) / _sweetsSpeed;
    Sequence(this)
        .Append(TweenMove(node, WithZ(Vec2(target), node->Position().z), seconds))
        .Join(TweenScale(node, Vec3(0), seconds))
        .AppendCall([this, treat] { AfterTrick(treat); });
}

void TrickOrTreating::AfterTrick(toolkit::DraggableObject* treat)
{
    PlayShortParticlesAtPoint(Vec2(treat->GetNode()->Position()));
    PlayActionSound(ActionSound::RightAction);
    // Counted before the guest's reaction, so the test of IsReached below includes this sweet.
    Moves.Count();
    _guest->GetTrick([this, treat] {
        if (HasEnded())
            return;
        // The last sweet goes back as well, and leaves with its tray.
        ResetTrickToPanel(treat);
        if (!Moves.IsReached()) {
            ResetHelpers();
            AllowInput(true);
            return;
        }
        Moves.FadeOut();
        ++_currentWelcomedGuests;
        SetPanelsInteractive(false);
        HidePanels({});
        _guest->Farewell([this] {
            _guest->SetInteractive(false);
            _door.CloseDoor([this] {
                // Hidden only once the door is shut, so the guest is not seen to vanish.
                _guest->Show(false);
                if (HasEnded())
                    return;
                if (_currentWelcomedGuests < _targetWelcomedGuests) {
                    const float praise = PlayPraise();
                    // The next knock waits for the praise and half a second more: after praise of
                    // 2 seconds it comes at 2.5. The last guest gets the celebration in place of
                    // this praise.
                    After(praise + NextGuestPause, [this] { CallGuest(); });
                    return;
                }
                CelebrateAndEnd();
            });
        });
    });
}

void TrickOrTreating::ResetTrickToPanel(toolkit::DraggableObject* treat)
{
    Node* node = treat->GetNode();
    // The parent is the sweet's place on the tray, so zero is home. The sweet was shrunk to
    // nothing on its way to the guest, and the jump back does not show.
    node->SetLocalPosition(Vec3(0));
    TweenScale(node, Vec3(1), 0.5f).OnComplete([this, treat] {
        treat->ResetObject();
        // Sweets come back to a panel for the next friend, but nobody can take one until the door is open again.
        treat->SetInteractive(_door.IsOpened && !Moves.IsReached());
    });
}

void TrickOrTreating::WrongTrickDecision(toolkit::DraggableObject* treat)
{
    // A sweet that was moved shakes and then returns; one that was only tapped shakes where it is.
    // Both count as a miss, and the input stays open.
    if (treat->HasLeftStartPosition()) {
        treat->ShakeScale(0.4f, 0.4f, [treat] { treat->ReturnToStartPosition({}, ReturnSpeed); },
                          {.BlockInteractive = true, .ForcePlay = true});
    } else {
        treat->ShakeScale(0.4f, 0.4f);
    }
    MisTap();
}

void TrickOrTreating::VoiceHelp(bool forcePlay, Action onComplete)
{
    const AudioNames line = !_door.IsOpened   ? AudioNames::HW_MOM_33
                            : Moves.Done == 0 ? AudioNames::HW_MOM_35
                                              : AudioNames::HW_MOM_37;
    CurrentTaskSound = ClipOf(Line(line));
    // If no sound starts, the callback runs here; otherwise CallGuest and OpenDoor, which open the
    // input from it, would wait for ever. It is passed as a copy so that it is still there to
    // call.
    if (!PlayTaskSound(forcePlay, onComplete) && onComplete)
        onComplete();
}

std::vector<toolkit::DraggableObject*> TrickOrTreating::GetHelpedTricks() const
{
    std::vector<toolkit::DraggableObject*> helped;
    // Sweets away from their start are left out, so hints point only to those resting on a tray.
    for (toolkit::DraggableObject* treat : _availableTricks) {
        if (!treat->HasLeftStartPosition())
            helped.push_back(treat);
    }
    return helped;
}

void TrickOrTreating::PulseHelp()
{
    // While the door is closed it is the only thing to touch, so the sweets are not pulsed.
    if (!_door.IsOpened)
        return _door.Pulse(0.3f, 0.5f);
    for (toolkit::DraggableObject* treat : GetHelpedTricks())
        treat->PunchScale(0.4f, 0.4f, {}, 4);
}

void TrickOrTreating::FingerHelp()
{
    Finger* finger = HintFinger();
    if (!finger)
        return;
    if (!_door.IsOpened)
        return ShowFingerAtPoint(_door.FingerPosition());
    const std::vector<toolkit::DraggableObject*> helped = GetHelpedTricks();
    if (helped.empty())
        return;
    const toolkit::DraggableObject* treat = foundation::Feature::Some(helped);
    // The stroke ends 1.5 units above the guest's node: for a guest at (0, -2) it runs to (0,
    // -0.5).
    finger->ShowStroke({Vec2(treat->GetNode()->Position()), Vec2(_guest->GetNode()->Position()) + Vec2(0, 1.5f)},
                       FingerMoveSeconds);
}

void TrickOrTreating::GameOver()
{
    StopListening();
    // The guest would otherwise keep the last visitor's costume after the game.
    _guest->ResetSkinToDefault();
    HintedGame::GameOver();
}

} // namespace content::halloween
