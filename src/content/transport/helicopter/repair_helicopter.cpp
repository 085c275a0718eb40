/*
 * Runs a drag-and-drop repair game: a helicopter shows ghosts of its lacking parts, and the child
 * drags details of its colour from a panel onto them. After a short start-up and a spoken
 * tutorial, input opens, and the touch handlers share the dragged detail and the slot it is meant
 * for. A detail that fits fills the slot at once; one let go elsewhere shakes and slides back to
 * its anchor. When all slots are filled, the helicopter flies off, its step leaves the queue and
 * the next helicopter moves up. The last step stays in the queue, because the ending still reads
 * its line.
 */
#include "content/transport/helicopter/repair_helicopter.h"

#include "engine/collision/collider.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/feature.h"
#include "scenario/steps/awaited_step.h"

namespace content::helicopter {

REGISTER_TYPE(BrokenHelicopter);
REGISTER_TYPE(HelicopterDetail);
REGISTER_TYPE(RepairHelicopter);

namespace {

constexpr float FlyAwayTilt = 15;
constexpr float FlyAwayTiltSeconds = 1.5f;
/// How much lower its picture reaches when it leans into the flight than when it stands.
constexpr float FlyAwayLeanReach = 1;
// Used for the tweens that move the row up and for the wait beside them, so that the next step
// begins as they end.
constexpr float NextHelicopterSeconds = 1.5f;
constexpr float PanelFadeSeconds = 0.5f;
// As long as the panel's fade, so that input opens when the details are fully shown. Change the
// two together.
constexpr float OpenAfterPanel = 0.5f;

} // namespace

void BrokenSlot::PrepareToRepair()
{
    _slotVisibility->Fade(WaitingAlpha, FadeSeconds);
    _isRepaired = false;
}

// The flag is set at once and does not wait for the fade, because RepairSlot checks all the slots
// straight after this call.
void BrokenSlot::Repair()
{
    _slotVisibility->Fade(1);
    _isRepaired = true;
}

void BrokenSlot::Hide() const
{
    _slotVisibility->Fade(0);
}

void BrokenSlot::PunchScale(float value, float seconds)
{
    // A punch asked for while one runs is dropped; the running tween's OnKill opens the lock
    // again.
    if (std::exchange(_isScaleLocked, true))
        return;
    // The `engine::` is needed: inside the class, the plain name would find this method and not
    // the free function.
    engine::PunchScale(_transform, Vec3(value), seconds, {.Vibrato = 4}).OnKill([this] { _isScaleLocked = false; });
}

void BrokenHelicopter::CheckFields() const
{
    // Without a slot no detail could be picked up, so the step could not be finished.
    if (_brokenSlots.empty())
        throw ContentError("a broken helicopter needs a slot to mend");
}

// Gives the first slot of the kind, or null. A second slot of the same kind would stay unrepaired,
// and the helicopter would not count as mended. The pointer goes into the vector, so it holds as
// long as the vector is not changed.
BrokenSlot* BrokenHelicopter::GetBrokenSlotByType(DetailType type)
{
    const auto found = std::ranges::find(_brokenSlots, type, &BrokenSlot::GetDetailType);
    return found == _brokenSlots.end() ? nullptr : &*found;
}

BrokenSlot* BrokenHelicopter::GetBrokenSlot()
{
    const auto found = std::ranges::find(_brokenSlots, false, &BrokenSlot::IsRepaired);
    return found == _brokenSlots.end() ? nullptr : &*found;
}

void BrokenHelicopter::StartEngine() const
{
    _animator->Play(AnimationHelicopter::Idle_Rotate_Slow, {.Loop = true});
}

void BrokenHelicopter::HideBrokenDetails() const
{
    for (const BrokenSlot& slot : _brokenSlots)
        slot.Hide();
}

void BrokenHelicopter::PrepareToRepair()
{
    for (BrokenSlot& slot : _brokenSlots)
        slot.PrepareToRepair();
}

void BrokenHelicopter::RepairSlot(DetailType type)
{
    if (BrokenSlot* slot = GetBrokenSlotByType(type))
        slot->Repair();
    // With a rotor and a tail rotor, the first repair leaves one slot open and the flag false; the
    // second sets it. The order of the two does not matter.
    if (std::ranges::all_of(_brokenSlots, &BrokenSlot::IsRepaired))
        _areAllDetailsRepaired = true;
}

Routine BrokenHelicopter::FlyAway(Vec2 to, float speed, Action onArrived) const
{
    // Not awaited: the lean runs beside the flight, and the routine ends with the flight.
    TweenRotate(GetNode(), FlyAwayTilt, FlyAwayTiltSeconds).SetEase(Ease::Linear);
    IGameScenario* flight =
        WalkStep(_animator, to, AnimationHelicopter::Fly, NameOf(AnimationHelicopter::Idle_Rotate_Slow), speed);
    co_await Perform(flight);
    onArrived();
}

void HelicopterDetail::OnCreate()
{
    _collider = GetNode()->Attached<Collider2D>();
    _renderer = GetNode()->Attached<SpriteRenderer>();
    if (!_collider || !_renderer)
        throw ContentError("a spare detail is a picture that can be touched");
    // Kept so that ResetDetail can take back what Select has added, however many times it ran.
    _defaultSortingOrder = _renderer->SortingOrder();
}

bool HelicopterDetail::IsInteractive() const
{
    return _collider->IsEnabled();
}

void HelicopterDetail::Select()
{
    _renderer->SetSortingOrder(_renderer->SortingOrder() + 10);
}

void HelicopterDetail::Show(bool useTween, float seconds)
{
    if (useTween)
        TweenFade(_renderer, 1, seconds);
    else
        _renderer->SetAlpha(1);
}

void HelicopterDetail::Hide(bool useTween, float seconds)
{
    if (useTween)
        TweenFade(_renderer, 0, seconds);
    else
        _renderer->SetAlpha(0);
}

void HelicopterDetail::SetInteractive(bool interactive)
{
    _collider->SetEnabled(interactive);
}

void HelicopterDetail::SetAttachment(Node* anchor)
{
    GetNode()->SetParent(anchor);
}

// Clears position, scale and angle relative to the anchor, so the detail lands on whichever anchor
// is its parent now. Its visibility and its collider are left as they are.
void HelicopterDetail::ResetDetail()
{
    _renderer->SetSortingOrder(_defaultSortingOrder);
    GetNode()->SetLocalPosition(Vec3(0));
    GetNode()->SetLocalScale(1);
    GetNode()->SetLocalAngle(0);
}

void HelicopterDetail::MoveToStartPosition()
{
    SetInteractive(false);
    // The time follows from the distance, so that the speed stays the same: 10 units from the
    // anchor take 10 / 20 = 0.5 seconds.
    const float seconds = glm::length(Vec2(GetNode()->LocalPosition())) / MovingSpeed;
    TweenLocalMove(GetNode(), Vec2(0), seconds).SetEase(Ease::Linear).OnComplete([this] {
        ResetDetail();
        SetInteractive(true);
    });
}

// Shares its lock with PunchScale, so that the two do not change the scale at the same time.
bool HelicopterDetail::ShakeScale(float seconds, float strength, Action onComplete)
{
    if (_isScaleLocked)
        return false;
    _isScaleLocked = true;
    engine::ShakeScale(GetNode(), Vec3(strength), seconds).OnComplete([this, onComplete] {
        // Opened before the callback runs, so that the callback may start another shake or punch.
        _isScaleLocked = false;
        if (onComplete)
            onComplete();
    });
    return true;
}

void HelicopterDetail::PunchScale(float value, float seconds)
{
    if (std::exchange(_isScaleLocked, true))
        return;
    engine::PunchScale(GetNode(), Vec3(value), seconds, {.Vibrato = 4}).OnKill([this] { _isScaleLocked = false; });
}

HelicopterDetail* ObjectsPanelGroup::GetDetailByColor(HelicopterColor color) const
{
    const auto found = std::ranges::find(_details, color, &HelicopterDetail::DetailColor);
    return found == _details.end() ? nullptr : *found;
}

void ObjectsPanelGroup::Reset() const
{
    for (HelicopterDetail* detail : _details)
        detail->ResetDetail();
}

// The anchors are shuffled and the details keep their order. If the anchors come out as C, A, B,
// the first detail hangs on C. Details beyond the number of anchors keep the parent they have.
void ObjectsPanelGroup::Shuffle()
{
    foundation::Feature::Shuffle(_anchors);
    for (size_t i = 0; i < _anchors.size() && i < _details.size(); ++i) {
        _details[i]->SetAttachment(_anchors[i]);
        // Must follow the change of parent: the reset puts the detail at zero relative to the new
        // anchor.
        _details[i]->ResetDetail();
    }
}

void ObjectsPanelGroup::Show(bool useTween, float seconds) const
{
    for (HelicopterDetail* detail : _details) {
        // Also brings back a detail that was installed on the helicopter before, which was left
        // transparent with its collider off.
        detail->SetInteractive(true);
        detail->Show(useTween, seconds);
    }
}

void ObjectsPanelGroup::Hide(bool useTween) const
{
    for (HelicopterDetail* detail : _details) {
        // Touch goes at once, while the picture may still be fading.
        detail->SetInteractive(false);
        detail->Hide(useTween, PanelFadeSeconds);
    }
}

void ObjectsPanelGroup::CheckFields() const
{
    if (_details.size() < _anchors.size())
        throw ContentError("a group of the panel has more anchors than details");
    // The hints find a detail by its group's kind, but a touch goes by the detail's own kind. If
    // the two differed, the hint would show a detail that belongs in another slot.
    for (const HelicopterDetail* detail : _details)
        if (detail->GetDetailType() != _detailType)
            throw ContentError("a detail hangs in the group of another kind");
}

ObjectsPanelGroup* ObjectsPanel::GetDetailsGroup(DetailType type)
{
    const auto found = std::ranges::find(_panelGroups, type, &ObjectsPanelGroup::GetDetailType);
    return found == _panelGroups.end() ? nullptr : &*found;
}

void ObjectsPanel::Reset() const
{
    for (const ObjectsPanelGroup& group : _panelGroups)
        group.Reset();
}

void ObjectsPanel::Shuffle()
{
    for (ObjectsPanelGroup& group : _panelGroups)
        group.Shuffle();
}

void ObjectsPanel::Show(bool useTween, float seconds) const
{
    for (const ObjectsPanelGroup& group : _panelGroups)
        group.Show(useTween, seconds);
}

void ObjectsPanel::Hide(bool useTween) const
{
    for (const ObjectsPanelGroup& group : _panelGroups)
        group.Hide(useTween);
}

void RepairHelicopter::OnInitialize()
{
    InitializeSteps();
}

void RepairHelicopter::InitializeSteps()
{
    // The panel starts out transparent and untouchable, with no fade, until the tutorial shows its
    // groups.
    _detailsPanel.Hide(false);
    SteppedMiniGame::InitializeSteps();
}

void RepairHelicopter::OnStartScenario()
{
    AllowInput(false);
    // With a view 16 wide around the origin, the left bound is -8 and the point to fly to is (-11,
    // 6).
    const Rect view = CommonData->Camera->ViewBounds();
    _leftCameraBound = view.Min.x;
    // Beyond the upper left corner, above the tallest window (4:3, as high as three quarters of the view's width):
    // the repaired helicopters wait there in no window's margin, however wide.
    _flyAwayPosition = {_leftCameraBound - 3, view.Center().y + view.Width() * 3 / 8};
    ListenTo(&RepairHelicopter::OnDown, &RepairHelicopter::OnDrag, &RepairHelicopter::OnUp);
    StartRoutine(Begin());
}

Routine RepairHelicopter::Begin()
{
    co_await Seconds(0.01f);
    PrepareHelicopters();
    co_await Seconds(1 - 0.01f);
    // Must come before the tutorial, which needs the current helicopter. While the tutorial flag
    // is false, this leaves the panel and the slots for the tutorial to show.
    InitializeStep();
    if (!_isTutorialPlayed)
        co_await Tutorial();
    // From here on, InitializeStep shows the panel and opens input itself.
    _isTutorialPlayed = true;
    ResetHelpers();
    AllowInput(true);
}

Routine RepairHelicopter::Tutorial()
{
    co_await Saying(Line(AudioNames::MOM_07));
    for (const auto& [kind, line] :
         {std::pair{DetailType::Rotor, AudioNames::MOM_08}, std::pair{DetailType::TailRotor, AudioNames::MOM_09}}) {
        // The ghost and the details of one kind appear together, under the line for them. A
        // helicopter without that slot, or a panel without that group, still gets the line.
        if (BrokenSlot* slot = _currentHelicopter->GetBrokenSlotByType(kind))
            slot->PrepareToRepair();
        if (ObjectsPanelGroup* group = _detailsPanel.GetDetailsGroup(kind))
            group->Show(true, PanelFadeSeconds);
        co_await Saying(Line(line));
    }
    co_await Saying(Line(AudioNames::MOM_10));
}

void RepairHelicopter::PrepareHelicopters() const
{
    int i = 0;
    for (RepairHelicopterGameStep* step : GameSteps) {
        BrokenHelicopter* helicopter = step->Helicopter;
        helicopter->SetSkeletonScale(1);
        helicopter->HideBrokenDetails();
        // With four steps, the first stands in the centre, the second at the next point, and the
        // third and fourth share the pool point.
        const Node* point = i == 0 ? _centerPoint : i == 1 ? _nextHelicopterPoint : _pooledHelicoptersPoint;
        helicopter->GetNode()->SetPosition(Vec2(point->Position()));
        helicopter->GetNode()->SetLocalScale(i == 0 ? CenterScale : WaitingScale);
        ++i;
    }
}

void RepairHelicopter::UpdateTaskSound()
{
    // The big rotor decides: until it is in, its line is the task, even if the tail rotor is
    // already mounted. A helicopter without a rotor slot also gets MOM_08.
    const BrokenSlot* rotor = _currentHelicopter->GetBrokenSlotByType(DetailType::Rotor);
    CurrentTaskSound = ClipOf(Line(rotor && rotor->IsRepaired() ? AudioNames::MOM_09 : AudioNames::MOM_08));
}

void RepairHelicopter::InitializeStep()
{
    _currentHelicopter = CurrentStep()->Helicopter;
    UpdateTaskSound();
    _detailsPanel.Shuffle();
    if (!_isTutorialPlayed)
        return;
    _detailsPanel.Show(true, PanelFadeSeconds);
    AllowInput(false);
    _currentHelicopter->PrepareToRepair();
    After(OpenAfterPanel, [this] {
        // The game may have ended during the delay, and input must then stay as it is.
        if (HasEnded())
            return;
        ResetHelpers();
        AllowInput(true);
    });
}

void RepairHelicopter::OnDown(const FingerHit& hit)
{
    if (IsInputLocked)
        return;
    if (!hit.Hit2D)
        return MisTap();
    TimeHelpInvoker.Reset();
    HelicopterDetail* detail = hit.Hit2D.GetNode()->Attached<HelicopterDetail>();
    if (!detail)
        return MisTap();
    _repairingSlot = _currentHelicopter->GetBrokenSlotByType(detail->GetDetailType());
    // The helicopter has no place for this kind: nothing is picked up, and it does not count as a
    // wrong tap.
    if (!_repairingSlot)
        return;
    _draggedDetail = detail;
    _draggedDetail->Select();
    _previousDragPosition = hit.Point();
}

void RepairHelicopter::OnDrag(const FingerHit& hit)
{
    if (IsInputLocked || !_draggedDetail || !_repairingSlot)
        return;
    TimeHelpInvoker.Reset();
    const Vec2 point = hit.Point();
    // Moved by the finger's step and not to the finger, so a detail gripped at its edge does not
    // jump to centre itself under it.
    _draggedDetail->GetNode()->Translate(point - _previousDragPosition);
    const Vec2 gap = Vec2(_repairingSlot->Transform()->Position() - _draggedDetail->GetNode()->Position());
    _previousDragPosition = point;
    // The limit is held against the squared distance, which spares a root: a limit of 1 reaches 1
    // unit, a limit of 4 reaches 2.
    if (glm::dot(gap, gap) < _minValidDistToRepair)
        CheckInstalledDetail();
}

void RepairHelicopter::CheckInstalledDetail()
{
    // A wrong colour or a filled slot changes nothing here: the drag goes on, and OnUp sends the
    // detail back when it is let go.
    if (_draggedDetail->DetailColor() != _currentHelicopter->Color() || _repairingSlot->IsRepaired())
        return;
    ResetHelpers();
    PlayShortParticlesAtPoint(_repairingSlot->Transform()->Position());
    PlayActionSound(ActionSound::RightAction, true);
    _currentHelicopter->RepairSlot(_draggedDetail->GetDetailType());
    // Gone from the board until the board shows again for the next helicopter: nothing is left there to take.
    _draggedDetail->Hide(false, 0);
    _draggedDetail->SetInteractive(false);
    _draggedDetail->ResetDetail();
    // Ends the drag while the finger is still down, so that the release is not taken for a wrong
    // tap.
    _draggedDetail = nullptr;
    _repairingSlot = nullptr;
    // Has to follow RepairSlot, since it asks whether the rotor is in.
    UpdateTaskSound();
    if (!_currentHelicopter->AreAllDetailsRepaired())
        return;

    _detailsPanel.Hide(true);
    AllowInput(false);
    _currentHelicopter->StartEngine();
    if (AudioSource* engine = Data.HelicopterSound) {
        engine->SetVolume(0);
        engine->Play();
        TweenVolume(engine, 0.15f, 2).SetEase(Ease::Linear);
    }
    CurrentTaskSound = ClipOf(Line(CurrentStep()->CompleteTaskSpeech));
    // The last helicopter stays for the ending, and its step is not popped, because Finish reads
    // the line from it.
    if (GameSteps.size() < 2)
        return Win();
    StartRoutine(FlyOff(CurrentStep()));
}

Routine RepairHelicopter::FlyOff(RepairHelicopterGameStep* step)
{
    co_await Saying(Line(step->CompleteTaskSpeech));
    if (AudioSource* engine = Data.HelicopterSound)
        TweenVolume(engine, 0, 4).SetEase(Ease::Linear).OnComplete([engine] { engine->Stop(); });
    // High enough that all of it is gone, its skid too, also as it leans into the flight.
    const Node* helicopter = step->Helicopter->GetNode();
    // A helicopter at height 0 whose picture goes down to -1.5 reaches 1.5 below, so with the lean
    // it flies 2.5 higher than the plain point.
    const float reachBelow = helicopter->Position().y - step->Helicopter->Animator()->Bounds().Min.y;
    const Vec2 away = _flyAwayPosition + Vec2(0, reachBelow + FlyAwayLeanReach);
    co_await step->Helicopter->FlyAway(away, _helicopterFlyAwaySpeed, [] {});
    ToNextStep();
}

void RepairHelicopter::OnUp(const FingerHit&)
{
    if (IsInputLocked || !_draggedDetail)
        return;
    // Let go first, so that a finger this wrong tap brings shows the detail where it goes back to.
    HelicopterDetail* detail = std::exchange(_draggedDetail, nullptr);
    _repairingSlot = nullptr;
    // Out of play until it is home: taken again while it shakes, it would slide home out of the child's hand, and
    // until then it answers for whatever it was let go over.
    detail->SetInteractive(false);
    MisTap();
    // A detail let go while its pulse runs cannot shake, but it still goes home.
    if (!detail->ShakeScale(0.5f, 0.7f, [detail] { detail->MoveToStartPosition(); }))
        detail->MoveToStartPosition();
}

void RepairHelicopter::ToNextStep()
{
    if (!GameSteps.empty())
        GameSteps.pop_front();
    if (GameSteps.empty())
        return Win();
    // The game is passed as a parameter and not captured: the coroutine keeps its parameters, but
    // the lambda is gone after this statement, and its captures with it.
    StartRoutine([](RepairHelicopter* game) -> Routine {
        co_await game->PrepareNextHelicopter();
        game->InitializeStep();
    }(this));
}

// Needs at least one step in the queue, which ToNextStep has checked. Helicopters from the third
// on stay in the pool.
Routine RepairHelicopter::PrepareNextHelicopter()
{
    Node* first = GameSteps.front()->Helicopter->GetNode();
    TweenMove(first, Vec2(_centerPoint->Position()), NextHelicopterSeconds);
    TweenScale(first, CenterScale, NextHelicopterSeconds);
    if (GameSteps.size() > 1) {
        Node* second = GameSteps[1]->Helicopter->GetNode();
        // Set to the pool point first, so that its slide to the next point starts there.
        second->SetPosition(Vec2(_pooledHelicoptersPoint->Position()));
        second->SetLocalScale(WaitingScale);
        TweenMove(second, Vec2(_nextHelicopterPoint->Position()), NextHelicopterSeconds);
    }
    co_await Seconds(NextHelicopterSeconds);
}

void RepairHelicopter::Win()
{
    StopListening();
    SkeletonRenderer* tumo = Data.Tumo;
    if (tumo) {
        // Starts 2 units beyond the left edge, level with the helicopter, so that the walk in
        // Finish brings Tumo into view.
        tumo->GetNode()->SetPosition(Vec2(_leftCameraBound - 2, _currentHelicopter->GetNode()->Position().y));
        tumo->SetSkeletonScaleX(-1);
    }
    End({.Confetti = false, .LastPart = [this](float, Action over) { StartRoutine(Finish(std::move(over))); }});
}

// Without Tumo the walk is left out and the praise follows at once. `over` is called last and does
// not wait for the engine's fade.
Routine RepairHelicopter::Finish(Action over)
{
    SkeletonRenderer* tumo = Data.Tumo;
    const Vec2 helicopter = _currentHelicopter->GetNode()->Position();
    if (tumo)
        co_await Walking(tumo, helicopter - Vec2(_tumoDistanceToHelicopter, 0), AnimationTumo::Walk,
                         NameOf(AnimationTumo::Idle), _tumoWalkingSpeed);
    EndingConfetti();
    co_await Saying(Line(CurrentStep()->CompleteTaskSpeech));
    if (AudioSource* engine = Data.HelicopterSound)
        TweenVolume(engine, 0, 1).OnComplete([engine] { engine->Stop(); });
    over();
}

// Takes the first open slot in the helicopter's own order and the detail of its colour from the
// matching group. With nothing left to mend, both are null.
std::pair<BrokenSlot*, HelicopterDetail*> RepairHelicopter::HelpTarget()
{
    BrokenSlot* slot = _currentHelicopter ? _currentHelicopter->GetBrokenSlot() : nullptr;
    if (!slot)
        return {};
    const ObjectsPanelGroup* group = _detailsPanel.GetDetailsGroup(slot->GetDetailType());
    return {slot, group ? group->GetDetailByColor(_currentHelicopter->Color()) : nullptr};
}

void RepairHelicopter::PulseHelp()
{
    const auto [slot, detail] = HelpTarget();
    if (!slot || !detail)
        return;
    slot->PunchScale(0.4f, 0.5f);
    detail->PunchScale(0.4f, 0.5f);
}

void RepairHelicopter::FingerHelp()
{
    const auto [slot, detail] = HelpTarget();
    if (!slot || !detail)
        return;
    // A detail in the child's hand is where it is; one on the board is taken where a touch reaches it, and one on its
    // way back, where it is going. The finger carries it so that its middle comes over the slot.
    const Vec2 at = detail == _draggedDetail ? Vec2(detail->GetNode()->Position()) : detail->RestPosition();
    const Vec2 from = detail != _draggedDetail && detail->IsInteractive() ? detail->TouchPoint() : at;
    // The way is measured from the detail's middle but begins at the touch point. With the middle
    // at 2, the touch at 2.5 and the slot at 6, the finger goes 4 to 6.5, and the middle ends on
    // 6.
    HintFinger()->ShowDrag(from, Vec2(slot->Transform()->Position()) - at);
}

} // namespace content::helicopter
