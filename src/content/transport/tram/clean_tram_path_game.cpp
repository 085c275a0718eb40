/*
 * Runs the rounds of a game in which a tram rides up to a heap of rubbish, stops, and waits until
 * the pieces have been dragged into a bin. The opening routine brings the tram in and unlocks
 * input; from then on the finger handlers drive the game. When a heap's last piece goes in, input
 * is locked and either the next ride or the win begins. A ride passes through timers, a routine
 * and the speed tween, each starting the next by callback, and input opens again only when the bin
 * is back up. The current parallax speed is the state these steps share: it moves the street, the
 * wheels and the coming heap together.
 */
#include "content/transport/tram/clean_tram_path_game.h"

#include "engine/core/random.h"
#include "engine/skeleton/bone_links.h"
#include "scenario/companion/tap_reactions.h"

namespace content::tram {

using toolkit::DraggableObject;

REGISTER_TYPE(TrashHeap);
REGISTER_TYPE(WiresMovingTram);
REGISTER_TYPE(CleanTramPathGame);

void TrashHeap::CheckFields() const
{
    // This is half the width of the heap. At zero the pieces would all be laid around one x, apart
    // only by the random shift.
    if (_extendedSize <= 0)
        throw std::invalid_argument("a heap of rubbish needs a width");
}

void TrashHeap::OnCreate()
{
    // The pool is built once, from the pieces listed at creation, and every later refill draws
    // from it.
    _randomizedTrashPool = foundation::RandomList<DraggableObject*>(_availableTrash);
    _activeTrash.clear();
    _width = 2 * _extendedSize;
}

void TrashHeap::RefillTrashHeap(int objectsCount)
{
    // The old heap is forgotten before the draw, so pieces cleared earlier can be used again.
    _activeTrash.clear();
    const int count = std::clamp(objectsCount, 1, static_cast<int>(_availableTrash.size()));
    const Vec3 heap = GetNode()->Position();
    for (int i = 0; i < count; ++i) {
        DraggableObject* piece = _randomizedTrashPool.Get();
        // A draw may give a piece already laid in this heap, so it is repeated until the piece is
        // new. The clamp on count matters here: asking for more pieces than the list has would
        // leave this loop nothing to find.
        while (Holds(piece))
            piece = _randomizedTrashPool.Get();
        // Each piece takes the middle of its own slot, moved by a random shift. With a half-width
        // of 1 and 3 pieces the slots are 2/3 wide, and the middles lie at about -0.67, 0 and 0.67
        // from the heap's x.
        const float x = heap.x - _extendedSize + _width / static_cast<float>(count) * (static_cast<float>(i) + 0.5f) +
                        Random::Range(-_trashObjectMarge, _trashObjectMarge);
        piece->GetNode()->SetPosition(Vec3(x, heap.y, 0));
        // The pieces lie over one another; the one to be cleared first is drawn on top, so that a touch on it as
        // seen takes it and not its neighbour.
        piece->SetSortingOrder(TopOrder - i);
        _activeTrash.push_back(piece);
    }
    // This goes over every available piece, not just the drawn ones: leftovers of the last heap
    // are hidden, and pieces switched off by ClearTrashObject come back if they were drawn again.
    for (DraggableObject* piece : _availableTrash)
        piece->GetNode()->SetActive(Holds(piece));
}

void TrashHeap::PrepareToClearing()
{
    for (DraggableObject* piece : _activeTrash) {
        // The place saved is where the piece lies now, so call this only when the heap is at rest.
        // Called during the ride, a dropped piece would fly back to a point the heap has since
        // left.
        piece->SaveDefaultData();
        piece->SetInteractive(true);
    }
}

void TrashHeap::ClearTrashObject(DraggableObject* piece)
{
    piece->GetNode()->SetActive(false);
    // The piece leaves only the current heap. It stays in the available list for later refills.
    std::erase(_activeTrash, piece);
}

DraggableObject* TrashHeap::GetUnclearedTrash() const
{
    // Pieces are stored in drawing order and erased without reordering, so the front one is the
    // topmost of those left.
    return _activeTrash.empty() ? nullptr : _activeTrash.front();
}

bool WiresMovingTram::IsAnchor(const Node* point) const
{
    // Whatever is not one of the tram's contacts counts as an anchor, as the wire holds no other
    // points.
    return std::ranges::count(_tramWiresConnectors, point) == 0;
}

void WiresMovingTram::SetWiresAnchors(Node* leftAnchor, Node* rightAnchor)
{
    // The unsagged height has to be taken now, because UpdateWire overwrites the y of both anchors
    // in every frame.
    _maxAnchorHeight = std::max(leftAnchor->Position().y, rightAnchor->Position().y);
    // UpdateWire divides by this width, so it is kept above zero even if the anchors share one x.
    _wireWidth = std::max(rightAnchor->Position().x - leftAnchor->Position().x, 0.01f);
    _wiresPoints = {leftAnchor, rightAnchor};
    _wiresPoints.insert(_wiresPoints.end(), _tramWiresConnectors.begin(), _tramWiresConnectors.end());
    _movingMarker = _tramWiresConnectors.front();
    _wiresRenderer->Local = false;
    _wiresRenderer->Points.assign(_wiresPoints.size(), Vec2(0));
    SortWire();
    for (size_t i = 0; i < _wiresPoints.size(); ++i)
        _wiresRenderer->Points[i] = _wiresPoints[i]->Position();
    // Zero smoothing makes the step 1, so the line starts in its final shape instead of easing
    // into it.
    UpdateWire(0);
    _previousMarkerPositionX = _movingMarker->Position().x;
}

void WiresMovingTram::SortWire()
{
    // By insertion, in place: it keeps the order of points at one x, as a stable sort would, without the buffer that
    // a stable sort takes in every frame.
    for (size_t i = 1; i < _wiresPoints.size(); ++i)
        for (size_t j = i; j > 0 && _wiresPoints[j]->Position().x < _wiresPoints[j - 1]->Position().x; --j)
            std::swap(_wiresPoints[j], _wiresPoints[j - 1]);
}

void WiresMovingTram::UpdateWire(float smooth)
{
    // The share of the remaining gap closed in this frame. With a smooth of 1 and a frame of 0.02
    // s it is 2%; the clamp stops a long frame from overshooting the target.
    const float step = smooth <= 0 ? 1 : std::clamp(Time::Delta() / smooth, 0.0f, 1.0f);
    for (size_t i = 0; i < _wiresPoints.size(); ++i) {
        Node* point = _wiresPoints[i];
        float target = point->Position().y;
        if (IsAnchor(point)) {
            const Node* nearest = *std::ranges::min_element(_tramWiresConnectors, {}, [point](const Node* connector) {
                return glm::distance(Vec2(connector->Position()), Vec2(point->Position()));
            });
            // The nearer the contact is along x, the more the anchor takes its height. On a wire
            // 10 wide with a contact 2 away the share is 0.8, so between a top of 5 and a contact
            // at 3 the anchor goes to 3.4. A contact farther off than the wire's width gives 0,
            // and the anchor stays at the top.
            const float share = 1 - std::abs(nearest->Position().x - point->Position().x) / _wireWidth;
            target = std::lerp(_maxAnchorHeight, nearest->Position().y, std::clamp(share, 0.0f, 1.0f));
            point->SetPosition(Vec3(point->Position().x, target, point->Position().z));
        }
        Vec2& drawn = _wiresRenderer->Points[i];
        // Only the drawn height is eased, starting from the y left here by the last frame. The x
        // follows its point at once, and the anchor node itself has already jumped to its target.
        drawn = {point->Position().x, drawn.y + (target - drawn.y) * step};
    }
}

void WiresMovingTram::OnLateFrame()
{
    // The game enables this component before it calls SetWiresAnchors, and until that call there
    // is no marker to follow.
    if (_tramWiresConnectors.empty() || !_movingMarker)
        return;
    if (std::abs(_movingMarker->Position().x - _previousMarkerPositionX) > _minSortMarge)
        SortWire();
    _previousMarkerPositionX = _movingMarker->Position().x;
    UpdateWire(_smooth);
}

// Must run before Show or Hide, which move to the two places worked out here. With the view's
// bottom at -5 and the default offsets, the bin shows at -4 and hides at -8. It starts shown,
// ready for the first heap.
void TrashCan::Initialize(float bottomViewBound)
{
    const float x = _transform->Position().x;
    _hidingPosition = {x, bottomViewBound - _hidingCameraOffset, 0};
    _showingPosition = {x, bottomViewBound + _showingCameraOffset, 0};
    Show(false);
}

void TrashCan::Show(bool useTween, Action onComplete, float duration)
{
    // Without a tween the callback runs before this method returns, so a caller must not count on
    // it coming later.
    if (!useTween) {
        _transform->SetPosition(_showingPosition);
        if (onComplete)
            onComplete();
        return;
    }
    TweenMove(_transform, _showingPosition, duration).OnComplete([onComplete] {
        if (onComplete)
            onComplete();
    });
}

void TrashCan::Hide(bool useTween, Action onComplete, float duration)
{
    if (!useTween) {
        _transform->SetPosition(_hidingPosition);
        if (onComplete)
            onComplete();
        return;
    }
    TweenMove(_transform, _hidingPosition, duration).OnComplete([onComplete] {
        if (onComplete)
            onComplete();
    });
}

void TrashCan::OnTrashReached()
{
    // A shake begun by a tap is stopped first, so that it does not run on under the swing. The
    // rise and sink are tweens of the other node, _transform.
    KillTweens(_tweenTarget);
    _isMoving = true;
    PunchRotation(_tweenTarget, Vec3(0, 0, -7), 1, {.Vibrato = 5, .Elasticity = 1}).OnComplete([this] {
        _isMoving = false;
    });
}

void TrashCan::OnTap()
{
    // The flag is taken and tested in one step: taps during a shake or a swing are ignored until
    // that movement's callback clears it.
    if (std::exchange(_isMoving, true))
        return;
    ShakeScale(_tweenTarget, Vec3(0.4f), 0.4f).OnComplete([this] { _isMoving = false; });
}

void CleanTramPathGame::CheckFields() const
{
    // The target is the divisor of the progress bar. The speed must be positive because an
    // approaching heap moves only by it, and the routine that waits for the heap would otherwise
    // never end.
    if (_targetClearedTrash < 1 || _defaultParallaxSpeed <= 0)
        throw std::invalid_argument("the tram needs rubbish to clear and a speed to ride on at");
}

void CleanTramPathGame::OnStartScenario()
{
    // Input stays locked until the tutorial has brought the tram in and Tumo has spoken.
    BaseInput.IsLock = true;
    BaseInput.SetCamera(CommonData->Camera);
    _isTutorialPlaying = true;
    _currentClearedTrash = 0;
    _currentParallaxSpeed = 0;
    _wiresFollower->SetEnabled(true);
    // The order matters: placing the objects needs the camera bounds, and PrepareToClearing below
    // must save the pieces' places after the heap has been laid.
    SetViewSettings();
    SetObjectsToStartPositions();
    _parallax->Initialize();
    _trashHeap->PrepareToClearing();
    BaseInput.OnFingerDown.Add(this, &CleanTramPathGame::OnFingerDownHandler);
    BaseInput.OnDrag.Add(this, &CleanTramPathGame::OnDragHandler);
    BaseInput.OnFingerUp.Add(this, &CleanTramPathGame::OnFingerUpHandler);
    StartRoutine(Tutorial());
}

void CleanTramPathGame::SetViewSettings()
{
    const Camera* camera = CommonData->Camera;
    _parallax->SetCameraSettings(camera);
    const Vec2 centre = AnyNode(camera)->Position();
    const float size = camera->Size();
    const float aspect = camera->ViewSize().x / camera->ViewSize().y;
    // The camera's size is half the view's height. With a size of 5 and an aspect of 1.6 the view
    // reaches 8 to each side of the centre.
    _leftCameraBound = centre.x - size * aspect;
    _rightCameraBound = centre.x + size * aspect;
    _bottomCameraBound = centre.y - size;
    // New heaps start beyond the left edge and travel right. With that edge at -8, an offset of 1
    // and a half-width of 1, the heap's centre starts at -10, so its right end is still 1 outside
    // the view.
    _trashHeapGenerationPosition = {_leftCameraBound - _trashHeapCameraOffset - _trashHeap->ExtendedSize(),
                                    _trashHeap->GetNode()->Position().y, 0};
}

void CleanTramPathGame::SetObjectsToStartPositions()
{
    SkeletonRenderer* tumo = Data.Tumo;
    SkeletonRenderer* tram = Data.Tram;
    tumo->SetSkeletonScale({1, 1});
    LoopAnimation(tumo, AnimationTumo::Sit_Stop);
    tram->PlayLooped("Drive");
    tram->GetNode()->SetPosition(_tramStartPoint->Position());
    tram->GetNode()->SetLocalScale(Vec3(1));
    tumo->GetNode()->SetParent(tram->GetNode());
    tumo->GetNode()->SetPosition(_tumoPointInTram->Position());
    // The scale is set after the parenting, so it is relative to the tram.
    tumo->GetNode()->SetLocalScale(Vec3(TumoScaleInTram));
    _trashCan.Initialize(_bottomCameraBound);
    Node* heap = _trashHeap->GetNode();
    // The heap goes to its place first, since RefillTrashHeap lays the pieces around the heap's
    // position at that moment.
    heap->SetPosition(Vec3(_heapTargetPoint->Position().x, heap->Position().y, 0));
    _trashHeap->RefillTrashHeap(HeapSize);
    const float wireY = _wiresStart->Position().y;
    _wiresStart->SetPosition(Vec3(_leftCameraBound, wireY, 0));
    _wiresEnd->SetPosition(Vec3(_rightCameraBound, wireY, 0));
    // This comes last because it reads where the anchors and the contacts stand now.
    _wiresFollower->SetWiresAnchors(_wiresStart, _wiresEnd);
}

void CleanTramPathGame::FadeRideSound(AudioSource* source, float seconds)
{
    TweenVolume(source, 0, seconds).SetEase(Ease::InOutSine).OnComplete([source] {
        source->Stop();
        // The volume is restored once the clip has stopped, so that the source is not handed out
        // again silent.
        source->SetVolume(1);
    });
}

Routine CleanTramPathGame::Tutorial()
{
    co_await Seconds(1);
    AudioSource* ride = CommonData->Audio->GetFreeCustomSource();
    ride->SetVolume(1);
    ride->PlayClip(ClipOf(AudioNames::TRAM_RIDES));
    FadeRideSound(ride, SoundFadeSeconds);
    co_await TweenMove(Data.Tram, _tramGamePoint->Position(), TutorialRideSeconds).SetEase(Ease::InOutSine);
    Data.Tram->PlayLooped("Idle");
    co_await Saying(Data.Tumo, AudioNames::KID_17, AnimationTumo::Sit_Stop_Talk_Show, "Sit_Stop");
    _progressBar.UpdateView(0, false);
    _progressBar.Enable(true);
    _progressBar.Appear();
    // Dragging is allowed from here on, while the two lines below are still being spoken. Until
    // they end _isTutorialPlaying keeps mistakes silent and holds back the timed hint.
    BaseInput.IsLock = false;
    LineTutorial([this] { FingerHelp(); });
    co_await Saying(AudioNames::MOM_22);
    co_await Saying(AudioNames::MOM_23);
    _isTutorialPlaying = false;
}

void CleanTramPathGame::LineTutorial(Action onComplete)
{
    const DraggableObject* piece = _trashHeap->GetUnclearedTrash();
    // The line helper is optional. Without it, or with no piece left, the callback is dropped, so
    // the finger is not shown either.
    if (!piece || !_lineHelper)
        return;
    _lineHelper->Show(piece->GetNode()->Position(), _trashCan.TrashTarget()->Position(), LineSeconds,
                      std::move(onComplete));
}

void CleanTramPathGame::OnFrame()
{
    BaseInput.Update();
    if (HasEnded())
        return;
    const float moved = Time::Delta() * _currentParallaxSpeed;
    _parallax->MoveParallax(Vec3(moved, 0, 0));
    if (auto* wheels = Data.Tram->Attached<WheelRoller>())
        wheels->RollBy(moved);
    // The hint timer stands still during rides and speech, so waiting that the child cannot avoid
    // does not bring on help.
    if (!BaseInput.IsLock && !_isTutorialPlaying)
        TimeHelpInvoker.Update();
}

void CleanTramPathGame::OnFingerDownHandler(const FingerHit& hit)
{
    TimeHelpInvoker.Reset();
    Node* tapped = hit.Hit2D.GetNode();
    auto* piece = tapped ? tapped->Attached<DraggableObject>() : nullptr;
    // A piece shaking after a miss is blocked from interaction, so it cannot be caught on its way
    // back and the touch counts as a mistap.
    if (piece && _trashHeap->Holds(piece) && piece->IsInteractive()) {
        _draggedTrash = piece;
        piece->ChangeOrder(RaiseOrder);
        _previousDragPosition = WithZ(Vec2(hit.Ray.Origin));
        return;
    }
    if (tapped) {
        if (auto* reaction = tapped->Attached<scenario::Reaction>())
            reaction->PlayReaction();
        if (tapped == _trashCan.Transform() || tapped->FindAbove<Node>() == _trashCan.Transform())
            _trashCan.OnTap();
    }
    // Reached also after a reaction or a tap on the bin: those respond, but still count as
    // mistaps.
    MisTap();
}

void CleanTramPathGame::OnDragHandler(const FingerHit& hit)
{
    if (!_draggedTrash)
        return;
    TimeHelpInvoker.Reset();
    const Vec3 point = WithZ(Vec2(hit.Ray.Origin));
    Node* node = _draggedTrash->GetNode();
    // The piece moves by the finger's step, not to the finger, so it keeps the offset at which it
    // was gripped.
    node->SetPosition(node->Position() + (point - _previousDragPosition));
    _previousDragPosition = point;
}

void CleanTramPathGame::OnFingerUpHandler(const FingerHit&)
{
    // The drag ends here whatever the outcome, so later drag events find nothing to move.
    DraggableObject* piece = std::exchange(_draggedTrash, nullptr);
    if (!piece)
        return;
    const Vec2 place = piece->GetNode()->Position();
    // A piece goes in where it is let go over the bin's shape, its mouth above the picture too.
    if (!_jarSortingArea->WorldShape().Contains(place)) {
        // A piece that was only touched has nowhere to return to and just shakes. One that was
        // moved shakes first and then goes back.
        if (piece->HasLeftStartPosition())
            piece->ShakeScale(ShakeSeconds, ShakeStrength, [piece] { piece->ReturnToStartPosition({}, ReturnSpeed); },
                              {.BlockInteractive = true, .ForcePlay = true});
        else
            piece->ShakeScale(ShakeSeconds, ShakeStrength);
        return MisTap();
    }
    ResetHelpers();
    _trashCan.OnTrashReached();
    _trashHeap->ClearTrashObject(piece);
    PlayShortParticlesAtPoint(place);
    PlayActionSound(ActionSound::RightAction);
    ++_currentClearedTrash;
    UpdateProgressBar(true);
    // The target is checked only when a heap is empty, so the heap in progress is always finished.
    // With heaps of 3 and a target of 7, the game ends at 9 cleared pieces, and the bar's cap at 1
    // covers the surplus.
    if (!_trashHeap->IsHeapCleared())
        return;
    BaseInput.IsLock = true;
    if (_currentClearedTrash < _targetClearedTrash)
        StartTramMoving();
    else
        Win();
}

void CleanTramPathGame::UpdateProgressBar(bool useTween)
{
    _progressBar.UpdateView(
        std::min(1.0f, static_cast<float>(_currentClearedTrash) / static_cast<float>(_targetClearedTrash)), useTween);
}

void CleanTramPathGame::MisTap()
{
    if (_isTutorialPlaying)
        return;
    PlayIncorrectSound();
    MisTapHelpInvoker.MisTap();
}

void CleanTramPathGame::ResetHelpers()
{
    if (_lineHelper)
        _lineHelper->Hide(false, 0.5f);
    MisTapHelpInvoker.Reset();
    HideFinger();
    TimeHelpInvoker.Reset();
}

void CleanTramPathGame::PulseHelp()
{
    if (DraggableObject* piece = _trashHeap->GetUnclearedTrash())
        piece->PunchScale(0.4f, 0.4f);
}

void CleanTramPathGame::FingerHelp()
{
    const DraggableObject* piece = _trashHeap->GetUnclearedTrash();
    Finger* finger = HintFinger();
    if (!piece || !finger)
        return;
    // An earlier showing may still be under way, and its move would pull the finger against the
    // new one.
    KillTweens(finger->GetNode());
    finger->TapAnimation();
    const Vec2 bin = _trashCan.TrashTarget()->Position();
    finger->InitInPoint(piece->GetNode()->Position()).OnComplete([finger, bin] {
        TweenMove(finger, bin, FingerSeconds).OnComplete([finger] {
            finger->UnTapAnimation();
            finger->Hide();
        });
    });
}

void CleanTramPathGame::SetParallaxSpeed(float targetValue, float duration, Action onComplete, Action onUpdate)
{
    // Only one tween may write the speed. The new one starts from the current value, so a change
    // halfway does not jump.
    _speedTween.Kill();
    _speedTween = TweenValue(this, _currentParallaxSpeed, targetValue, duration, [this, onUpdate](float speed) {
                      // The speed is stored before onUpdate runs, as the heap's step during
                      // braking reads it.
                      _currentParallaxSpeed = speed;
                      if (onUpdate)
                          onUpdate();
                  }).OnComplete([onComplete] {
        if (onComplete)
            onComplete();
    });
}

void CleanTramPathGame::StartTramMoving()
{
    _tramSoundSource = CommonData->Audio->GetFreeCustomSource();
    _tramSoundSource->SetVolume(1);
    _tramSoundSource->SetLooping(true);
    _tramSoundSource->PlayClip(ClipOf(AudioNames::TRAM_RIDES));
    _trashCan.Hide(true);
    Data.Tram->PlayLooped("Drive");
    SetParallaxSpeed(_defaultParallaxSpeed, _startMovingDuration);
    // With the defaults the next heap appears 3 seconds after the start: 1 to gain speed and 2 of
    // open track.
    After(_startMovingDuration + _timeDeltaBetweenTrash, [this] { GenerateTrashHeap(); });
}

void CleanTramPathGame::GenerateTrashHeap()
{
    _trashHeap->GetNode()->SetPosition(_trashHeapGenerationPosition);
    _trashHeap->RefillTrashHeap(HeapSize);
    // Braking begins short of the target, because the heap keeps rolling while the speed falls.
    // With a target x of 2 and an offset of 1.5 it begins once the heap has passed 0.5. Nothing
    // snaps the heap to the target afterwards.
    StartRoutine(MoveTrashHeapToTrain(_heapTargetPoint->Position().x - _brakeOffset,
                                      [this] { StopTramMoving([this] { StartClearing(); }); }));
}

Routine CleanTramPathGame::MoveTrashHeapToTrain(float targetX, Action onComplete)
{
    while (_trashHeap->GetNode()->Position().x <= targetX) {
        MoveTrashInParallax();
        co_await NextFrame();
    }
    onComplete();
}

void CleanTramPathGame::MoveTrashInParallax()
{
    Node* heap = _trashHeap->GetNode();
    // The heap's speed is derived from the closest layer's coefficient and the parallax smoothing,
    // to keep it in step with the ground. The approach routine calls this until braking starts,
    // then the speed tween takes over, so the heap is not moved twice in a frame.
    const float rate = _closestParallaxLayer->ParallaxCoefficient() / _parallax->Smoothing();
    heap->Translate(Vec3(Time::Delta() * _currentParallaxSpeed * rate, 0, 0));
}

void CleanTramPathGame::StopTramMoving(Action onComplete)
{
    // The source is given up here, as the fade stops it and it may then serve another sound.
    if (AudioSource* ride = std::exchange(_tramSoundSource, nullptr)) {
        ride->SetLooping(false);
        FadeRideSound(ride, BrakeSeconds);
    }
    SetParallaxSpeed(
        0, BrakeSeconds,
        [this, onComplete] {
            Data.Tram->PlayLooped("Idle");
            onComplete();
        },
        [this] { MoveTrashInParallax(); });
}

void CleanTramPathGame::StartClearing()
{
    // The heap has stopped by now, so the places saved are final. Input waits for the bin, or a
    // piece could be let go before there is anywhere to drop it.
    _trashHeap->PrepareToClearing();
    _trashCan.Show(true, [this] { BaseInput.IsLock = false; });
}

void CleanTramPathGame::GameOver()
{
    // Undoes the subscriptions made in OnStartScenario, before the base class ends the game.
    BaseInput.OnFingerDown.RemoveAll(this);
    BaseInput.OnDrag.RemoveAll(this);
    BaseInput.OnFingerUp.RemoveAll(this);
    MiniGame::GameOver();
}

void CleanTramPathGame::Win()
{
    BaseInput.IsLock = true;
    _trashCan.Hide(true);
    _progressBar.Hide();
    End({.RunsOn = true, .LastPart = [this](float praise, Action over) {
             // The callback is captured by copy at each level, since it is needed long after this
             // function has returned. It is called only when the tram has reached its end point,
             // and the wire follows the tram until then.
             After(praise, [this, over] {
                 AudioSource* ride = CommonData->Audio->GetFreeCustomSource();
                 ride->SetVolume(1);
                 ride->PlayClip(ClipOf(AudioNames::TRAM_RIDES));
                 FadeRideSound(ride, LeaveSeconds);
                 Data.Tram->PlayLooped("Drive");
                 TweenMove(Data.Tram, _tramEndPoint->Position(), LeaveSeconds).OnComplete([this, over] {
                     Data.Tram->PlayLooped("Idle");
                     _wiresFollower->SetEnabled(false);
                     over();
                 });
             });
         }});
}

} // namespace content::tram
