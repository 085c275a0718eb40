/*
 * Runs a game of sorting parcels by colour from a moving belt. Pooled parcels sit on anchors, and
 * each frame the belt moves first and the anchors then carry their parcels after it. A touch frees
 * a parcel from its anchor; letting go either hands it to the helicopter whose zone holds it or
 * drops it below the view, and both ways end in the pool. Matches advance the Moves counter and at
 * intervals the belt's speed. The last match leads through Win to RideOff, which drives the belt
 * itself, since OnFrame stops doing so once the game has ended.
 */
#include "content/transport/helicopter/sort_helicopter_packages.h"

#include "engine/collision/collider.h"
#include "engine/core/screen.h"
#include "engine/render/sprite_renderer.h"
#include "toolkit/effects/poolable_particle.h"

namespace content::helicopter::sort_helicopter_packages {

REGISTER_TYPE(PackageBox);
REGISTER_TYPE(SortHelicopterPackages);

namespace {

constexpr int FirstFill = 10;
constexpr int RefillCount = 4;
constexpr float IntroDelay = 1.5f;
/// Below the view, where parcels that nobody caught fall to.
constexpr float FallBelowTheView = 2;
/// How far beyond the left edge the belt's part that brings Tumo starts.
constexpr float TumoBeyondTheEdge = 2;

} // namespace

void PackageBox::InitializeItem()
{
    // Both components are needed by nearly every other method without a further check, so a
    // template lacking either is refused here. The order, scale and parent read below are what
    // ResetPoolItem restores, so they must be read before anything changes them.
    _collider = GetNode()->Attached<Collider2D>();
    _renderer = GetNode()->Attached<SpriteRenderer>();
    if (!_collider || !_renderer)
        throw ContentError("a parcel is a picture that can be touched");
    _defaultSortingOrder = _renderer->SortingOrder();
    _defaultLocalScale = GetNode()->LocalScale();
    _defaultParent = GetNode()->Parent();
}

void PackageBox::ResetPoolItem()
{
    // Tweens go first, or a pulse or fall still running could write over the pose restored below.
    // The parent comes before the scale, position and angle, because those three are relative to
    // it.
    KillTweens(GetNode());
    _isPulseHelpBlocked = false;
    if (GetNode()->Parent() != _defaultParent)
        GetNode()->SetParent(_defaultParent);
    GetNode()->SetLocalScale(_defaultLocalScale);
    GetNode()->SetLocalPosition(Vec3(0));
    GetNode()->SetLocalAngle(0);
    _renderer->SetSortingOrder(_defaultSortingOrder);
    // Fall switches the collider off, so a reused parcel could not be picked up without this.
    _collider->SetEnabled(true);
}

void PackageBox::SetPackageColor(const PackageColor& color)
{
    CompareColor = color.CompareColor;
    _renderer->SetColor(color.RendererColor);
}

void PackageBox::StartDrag() const
{
    // Raises the dragged parcel above its neighbours. Nothing lowers it on release: the order
    // comes back in ResetPoolItem.
    _renderer->SetSortingOrder(_renderer->SortingOrder() + 5);
}

void PackageBox::Pulse(float value, float seconds)
{
    // One pulse at a time: a second punch begun midway would start from a scale that is already
    // distorted. The flag clears when the tween is killed, or in ResetPoolItem.
    if (std::exchange(_isPulseHelpBlocked, true))
        return;
    PunchScale(GetNode(), Vec3(value), seconds, {.Vibrato = 4}).OnKill([this] { _isPulseHelpBlocked = false; });
}

float PackageBox::FallRotationStep(float drop)
{
    // The shorter the drop, the faster the turn, within 2 to 5 degrees. A drop of 24 gives 12 / 24
    // * 5 = 2.5; a drop of 12 or less gives 5, and one of 30 or more gives 2. The inner max keeps
    // the divisor above zero.
    return std::clamp(MaxFallDistance / std::max(drop, MinFallDistance) * MaxFallRotation, MinFallRotation,
                      MaxFallRotation);
}

void PackageBox::Fall(float targetHeight)
{
    // A falling parcel can no longer be grabbed, so its only way out is the return to the pool
    // when the tween completes.
    _collider->SetEnabled(false);
    // Let go at or below where it falls to, it still drops a little and goes.
    const float drop = std::max(GetNode()->Position().y - targetHeight, MinFallDistance);
    const float step = FallRotationStep(drop);
    // The time follows from the drop, so each parcel falls at the same speed: from y 3 to a target
    // of -7 the drop is 10, which at 5 units a second takes 2 seconds.
    TweenMoveY(GetNode(), GetNode()->Position().y - drop, drop / FallingSpeed)
        .SetEase(Ease::Linear)
        .OnUpdate([this, step] { GetNode()->SetAngle(GetNode()->Angle() + step); })
        .OnComplete([this] { ReturnToPool(); });
}

void TransformAnchor::SetAnchoredObject(Node* object, Vec3 offset)
{
    // A null object leaves the anchor as it was, still holding whatever it held.
    if (!object)
        return;
    _objectOffset = offset;
    AnchoredObject = object;
    IsEmployed = true;
    // Places the object at once, so that it does not show at its old position until the belt next
    // moves. The anchor only steers the position: the object keeps its own parent.
    Update();
}

void TransformAnchor::Update() const
{
    // Anchors are updated every frame whether or not they carry anything, so an empty one must
    // pass quietly.
    if (IsEmployed && AnchoredObject)
        AnchoredObject->SetPosition(_transform->Position() + _objectOffset);
}

void TransformAnchor::Reset()
{
    AnchoredObject = nullptr;
    IsEmployed = false;
}

void Helicopter::CatchPackage()
{
    _animator->Play(AnimationHelicopterFront::Fly_Wiggle);
    _animator->Queue(AnimationHelicopterFront::Fly, {.Loop = true});
    // With a count of 5, catches one to four return here; the fifth sets the counter back to 0 and
    // raises the event, as does the tenth.
    if (++_cachedPackagesCount < _catchesToSpeakColor)
        return;
    _cachedPackagesCount = 0;
    OnPlayColorName.Raise(_colorSpeechName);
}

void Helicopter::TapReaction() const
{
    // The helicopter takes no further taps until the wiggle has ended, so quick taps cannot
    // restart it over and over. The callback holds the collider's pointer rather than this object,
    // which is a plain element of a vector.
    _collider->SetEnabled(false);
    Collider2D* collider = _collider;
    _animator->Play(AnimationHelicopterFront::Fly_Wiggle).Ended.Add(_animator, [collider](Playback&) {
        collider->SetEnabled(true);
    });
    _animator->Queue(AnimationHelicopterFront::Fly, {.Loop = true});
}

void SortHelicopterPackages::CheckFields() const
{
    HintedGame::CheckFields();
    // The interval between speed-ups is a divisor in CheckReachedHelicopter, so zero must not get
    // through.
    if (_targetSortCount < 1 || _sortToIncreaseSpeed < 1)
        throw ContentError("the parcels to sort, and the sorts between speed-ups, must be counted from 1");
    // std::clamp, which limits the speed later, requires its lower bound not to exceed the upper
    // one.
    if (_minConveyorSpeed > _maxConveyorSpeed)
        throw ContentError("the belt's least speed is above its most");
    if (std::ranges::any_of(_helicopters, [](const Helicopter& each) { return each.CatchesToSpeakColor() < 1; }))
        throw ContentError("a helicopter's colour is named after a count of catches from 1");
    // Tumo rides in on the belt from beyond the left edge, however far it has gone: its parts must reach further
    // than the view by a part, and by what lies beyond the edge before the first anchor of a part. The logic frame
    // is of one shape whatever the window's, so this holds in every window.
    float belt = 0;
    float widestPart = 0;
    for (const toolkit::ParallaxLayerPart* part : _packagesLayer->Parts()) {
        belt += 2 * part->PartHalfSize();
        widestPart = std::max(widestPart, 2 * part->PartHalfSize());
    }
    // The inset is the farthest that any anchor lies from the left edge of its own part.
    float inset = 0;
    for (const TransformAnchor& anchor : _conveyorAnchors) {
        const auto* part = anchor.Transform()->FindAbove<toolkit::ParallaxLayerPart>();
        if (!part)
            throw ContentError("an anchor of the belt is not on a part of its layer");
        inset = std::max(inset, anchor.Transform()->Position().x - part->LeftEdge());
    }
    const float view = 2 * Camera::DefaultSize * Screen::Aspect();
    // For example, a view of 20, parts 12 wide, no zone offset and an inset of 3 need 20 + 12 + 0
    // + 2 + 3 = 37. Four parts make 48 and pass, while three make 36 and are refused.
    const float needed = view + widestPart + _packagesLayer->ViewZoneOffset() + TumoBeyondTheEdge + inset;
    if (belt <= needed)
        throw ContentError(fmt::format("the belt is {:.1f} long, and must be longer than {:.1f} to bring Tumo in "
                                       "from beyond the left edge of the view",
                                       belt, needed));
}

void SortHelicopterPackages::OnInitialize()
{
    _currentConveyorSpeed = _minConveyorSpeed;
    Moves.Needed = _targetSortCount;
    _soundHelperNames = foundation::RandomList<AudioNames>{AudioNames::MOM_21, AudioNames::MOM_21_1};
    _randomizedPackagesColors = foundation::RandomList<PackageColor>::Sharing(_availablePackagesColors);
    // The helicopters' colours are copied here for GetHelpedPackages, which offers no parcel that
    // has no helicopter to go to.
    _sortColors.clear();
    for (Helicopter& helicopter : _helicopters) {
        _sortColors.push_back(helicopter.GetColorEnum());
        helicopter.OnPlayColorName.Add(this, &SortHelicopterPackages::PlayColorName);
    }
    // The pool and the colour list must both be ready before the first fill, which draws on them.
    for (const PoolTask& task : _poolTasks)
        _pool->AddGroupToPool(task);
    FillAnchorsByPackages(FirstFill);
    _packagesLayer->OnPartSwitched.Add(this, &SortHelicopterPackages::RefillConveyorPart);
}

void SortHelicopterPackages::FillAnchorsByPackages(int count)
{
    std::vector<TransformAnchor*> anchors;
    for (TransformAnchor& anchor : _conveyorAnchors)
        anchors.push_back(&anchor);
    // Leftmost first, so that a refill reaches the anchors at the tail of the belt, which travels
    // to the right. Pointers are sorted, leaving the order of _conveyorAnchors alone.
    std::ranges::stable_sort(anchors, {},
                             [](const TransformAnchor* anchor) { return anchor->Transform()->Position().x; });
    anchors.resize(std::min(anchors.size(), static_cast<size_t>(std::max(count, 0))));
    for (TransformAnchor* anchor : anchors) {
        // An anchor that still has its parcel keeps it and only gets a new colour below. If the
        // pool yields nothing, the anchor stays empty until a later fill.
        if (!anchor->IsEmployed) {
            auto* package = _pool->GetObjectFromPool<PackageBox>(NameOf(PooledItem::Package));
            if (!package)
                continue;
            anchor->SetAnchoredObject(package->GetNode(), Vec3(0));
        }
        if (auto* package = anchor->AnchoredObject->Attached<PackageBox>())
            package->SetPackageColor(_randomizedPackagesColors.Get());
    }
}

void SortHelicopterPackages::RefillConveyorPart(toolkit::ParallaxLayerPart*)
{
    if (_allowSpawnPackages)
        FillAnchorsByPackages(RefillCount);
}

std::vector<PackageBox*> SortHelicopterPackages::GetHelpedPackages() const
{
    std::vector<PackageBox*> helped;
    for (const TransformAnchor& anchor : _conveyorAnchors) {
        // A dragged parcel has left its anchor, so it gets no hint while it is in the child's
        // hand.
        if (!anchor.IsEmployed || !anchor.AnchoredObject)
            continue;
        const float x = anchor.Transform()->Position().x;
        auto* package = anchor.AnchoredObject->Attached<PackageBox>();
        // Only anchors strictly inside the view count. Both bounds are 0 until OnStartScenario
        // sets them, so nothing qualifies before that.
        if (package && x > _leftCameraBound && x < _rightCameraBound &&
            std::ranges::find(_sortColors, package->CompareColor) != _sortColors.end())
            helped.push_back(package);
    }
    return helped;
}

void SortHelicopterPackages::PulseHelp()
{
    for (PackageBox* package : GetHelpedPackages())
        package->Pulse(0.2f, 0.4f);
}

void SortHelicopterPackages::FingerHelp()
{
    Finger* finger = HintFinger();
    if (!finger)
        return;
    // The previous hint's movement ends even when no parcel turns out to be worth pointing at.
    KillTweens(finger);
    const std::vector<PackageBox*> helped = GetHelpedPackages();
    if (helped.empty())
        return;
    const float middle = CommonData->Camera->GetNode()->Position().x;
    const PackageBox* nearest = *std::ranges::min_element(helped, {}, [middle](const PackageBox* package) {
        return std::abs(package->GetNode()->Position().x - middle);
    });
    // The search cannot fail: GetHelpedPackages lets through only colours found in _sortColors,
    // which came from these same helicopters.
    const auto goal = std::ranges::find(_helicopters, nearest->CompareColor, &Helicopter::GetColorEnum);
    // On the parcel, which the finger rides with while it fades in, so that it never lands on the next one along the
    // belt; then to the middle of the helicopter, where it is caught, rather than its feet below its picture.
    Node* parcel = nearest->GetNode();
    // The touch point is kept relative to the parcel, so the finger can be placed afresh each
    // frame as the belt moves on.
    const Vec2 grip = minigame::TouchPointOf(*parcel->Attached<Collider2D>()) - Vec2(parcel->Position());
    const auto onParcel = [parcel, grip] { return Vec2(parcel->Position()) + grip; };
    const Vec2 end = goal->CatchMiddle();
    const float speed = _fingerSpeed;
    finger->TapAnimation();
    finger->InitInPoint(onParcel())
        .OnUpdate([finger, onParcel] { finger->GetNode()->SetPosition(onParcel()); })
        .OnComplete([finger, onParcel, end, speed] {
            // Measured only now, because the parcel has moved while the finger faded in. The
            // seconds are the squared distance over the speed: a way of (3, 4) at speed 60 takes
            // 25 / 60, about 0.42.
            const Vec2 way = end - onParcel();
            TweenMove(finger, end, glm::dot(way, way) / speed).SetEase(Ease::Linear).OnComplete([finger] {
                finger->UnTapAnimation();
                finger->Hide();
            });
        });
}

void SortHelicopterPackages::PlaySoundHelper()
{
    CurrentTaskSound = ClipOf(Line(_soundHelperNames.Get()));
    PlayTaskSound();
}

void SortHelicopterPackages::PlayColorName(AudioNames name)
{
    CurrentTaskSound = ClipOf(Line(name));
    PlayTaskSound();
    // The colour's line is already playing; this puts a general task line back, so that the colour
    // is not left as the current one.
    CurrentTaskSound = ClipOf(Line(_soundHelperNames.Get()));
}

void SortHelicopterPackages::OnStartScenario()
{
    Particles()->StopWinParticles();
    _allowSpawnPackages = true;
    _allowConveyorMovement = true;
    // The bounds are read once for the hints and the fall: a view whose bottom is at -5 gives a
    // fall target of -7. Clamped reads the view anew on each call instead.
    const Rect view = CommonData->Camera->ViewBounds();
    _leftCameraBound = view.Min.x;
    _rightCameraBound = view.Max.x;
    _packageFallTargetHeight = view.Min.y - FallBelowTheView;
    _conveyor->SetCameraSettings(CommonData->Camera);
    ListenTo(&SortHelicopterPackages::OnDown, &SortHelicopterPackages::OnDrag, &SortHelicopterPackages::OnUp);
    AllowInput(false);
    // The counter comes once the task has been said.
    Moves.Hide();
    StartRoutine(Begin());
}

Routine SortHelicopterPackages::Begin()
{
    // The belt already runs during the spoken lines, since OnFrame moves it independently of this
    // routine. Input and the counter wait for the last line.
    co_await Seconds(IntroDelay);
    CurrentTaskSound = ClipOf(Line(_soundHelperNames.Get()));
    for (const AudioNames line : {AudioNames::MOM_20, AudioNames::MOM_21, AudioNames::MOM_22, AudioNames::MOM_21_1})
        co_await Saying(Line(line));
    ResetHelpers();
    AllowInput(true);
    Moves.Show();
}

void SortHelicopterPackages::OnFrame()
{
    HintedGame::OnFrame();
    if (!HasEnded())
        MoveConveyor();
}

void SortHelicopterPackages::MoveConveyor() const
{
    if (!_allowConveyorMovement)
        return;
    // Scaled by the frame time, so the speed is in units a second. The anchors must follow the
    // move, or parcels would trail the belt by a frame.
    _conveyor->MoveParallax(Vec3(_currentConveyorSpeed * Time::Delta(), 0, 0));
    UpdateAnchors();
}

void SortHelicopterPackages::UpdateAnchors() const
{
    for (const TransformAnchor& anchor : _conveyorAnchors)
        anchor.Update();
}

Vec2 SortHelicopterPackages::Clamped(Vec2 point) const
{
    const Rect view = CommonData->Camera->ViewBounds();
    return glm::clamp(point, view.Min, view.Max);
}

void SortHelicopterPackages::OnDown(const FingerHit& hit)
{
    if (IsInputLocked)
        return;
    TimeHelpInvoker.Reset();
    Node* touched = hit.Hit2D ? hit.Hit2D.GetNode() : nullptr;
    if (auto* package = touched ? touched->Attached<PackageBox>() : nullptr) {
        _draggedPackage = package;
        // The anchor has to let go of the parcel, or the next UpdateAnchors would pull it back
        // onto the belt.
        const auto anchor = std::ranges::find_if(_conveyorAnchors, [touched](const TransformAnchor& each) {
            return each.IsEmployed && each.AnchoredObject == touched;
        });
        if (anchor != _conveyorAnchors.end())
            anchor->Reset();
        package->StartDrag();
        _previousDragPosition = Clamped(hit.Point());
        return;
    }
    // A tap on a helicopter gets its wiggle and still goes on to count as a mistap, like a tap on
    // nothing.
    if (touched) {
        const auto helicopter = std::ranges::find(_helicopters, touched, &Helicopter::Transform);
        if (helicopter != _helicopters.end())
            helicopter->TapReaction();
    }
    MisTap();
}

void SortHelicopterPackages::OnDrag(const FingerHit& hit)
{
    if (IsInputLocked || !_draggedPackage)
        return;
    TimeHelpInvoker.Reset();
    // The parcel stays in the view, wherever the finger goes.
    const Vec2 point = Clamped(hit.Point());
    Node* package = _draggedPackage->GetNode();
    package->SetPosition(Clamped(Vec2(package->Position()) + point - _previousDragPosition));
    // Movement is taken between clamped points, so the parcel keeps its offset from the finger.
    // With the right edge at 8, a finger going from 7 to 10 moves it by 1.
    _previousDragPosition = point;
}

void SortHelicopterPackages::OnUp(const FingerHit&)
{
    if (IsInputLocked || !_draggedPackage)
        return;
    // The drag is cleared before the parcel can go back to the pool, so later drag events cannot
    // move a reused one. The parcel's own position decides the catch, not the finger's; if zones
    // overlap, the first helicopter in the list takes it.
    PackageBox* package = std::exchange(_draggedPackage, nullptr);
    const Vec2 at = package->GetNode()->Position();
    const auto helicopter = std::ranges::find_if(_helicopters, [at](const Helicopter& each) { return each.Holds(at); });
    if (helicopter != _helicopters.end())
        return CheckReachedHelicopter(*helicopter, package);
    package->Fall(_packageFallTargetHeight);
    MisTap();
}

void SortHelicopterPackages::CheckReachedHelicopter(Helicopter& helicopter, PackageBox* package)
{
    const Vec2 at = package->GetNode()->Position();
    if (package->CompareColor == helicopter.GetColorEnum()) {
        ResetHelpers();
        const bool isLast = Moves.Count();
        helicopter.CatchPackage();
        PlayShortParticlesAtPoint(at);
        PlayActionSound(ActionSound::RightAction);
        if (!isLast) {
            // With the default settings the speed starts at 1 and reaches 1.3, 1.6 and 1.9 after
            // the third, sixth and ninth match; the tenth is the last and skips this. The clamp
            // holds it at the most allowed.
            if (Moves.Done % _sortToIncreaseSpeed == 0)
                _currentConveyorSpeed = std::clamp(_currentConveyorSpeed + _conveyorSpeedIncreaseDelta,
                                                   _minConveyorSpeed, _maxConveyorSpeed);
        }
        package->ReturnToPool();
        if (isLast)
            Win();
        return;
    }
    // A parcel on the wrong helicopter bursts and is not counted. If the pool has no effect to
    // give, the parcel still goes.
    auto* effect = _pool->GetObjectFromPool<toolkit::PoolableParticle>(NameOf(PooledItem::DestroyParticle));
    if (effect) {
        effect->GetNode()->SetPosition(at);
        effect->Play(true);
    }
    MisTap();
    package->ReturnToPool();
}

void SortHelicopterPackages::Win()
{
    StopListening();
    // The ending is handed to RideOff, which must call the action it receives once it is done.
    End({.Confetti = false, .Praise = false, .LastPart = [this](float, Action over) {
             StartRoutine(RideOff(std::move(over)));
         }});
}

Routine SortHelicopterPackages::RideOff(Action over)
{
    AllowInput(false);
    if (Moves.Counter)
        Moves.Counter->Hide();
    // The belt keeps switching parts during the ride, and this stops new parcels from being put on
    // it.
    _allowSpawnPackages = false;
    TransformAnchor* ride = nullptr;
    for (TransformAnchor& anchor : _conveyorAnchors) {
        const float x = anchor.Transform()->Position().x;
        // Picks the anchor nearest the view among those at least 2 beyond its left edge, so Tumo
        // appears out of sight but arrives soon. With the edge at -8, anchors at -9, -11 and -14
        // give -11.
        if (x < _leftCameraBound - TumoBeyondTheEdge && (!ride || x > ride->Transform()->Position().x))
            ride = &anchor;
    }
    SkeletonRenderer* tumo = Data.Tumo;
    if (ride && tumo) {
        // The parcel on the chosen anchor makes way for Tumo; merely detached, it would be left
        // hanging where it was.
        if (ride->IsEmployed && ride->AnchoredObject)
            if (auto* package = ride->AnchoredObject->Attached<PackageBox>())
                package->ReturnToPool();
        ride->Reset();
        ride->SetAnchoredObject(tumo->GetNode(), {0, -1, 0});
        LoopAnimation(tumo, AnimationTumo::Sit);
        const Node* camera = CommonData->Camera->GetNode();
        // The game's frames are over: the belt runs on here.
        while (tumo->GetNode()->Position().x <= camera->Position().x) {
            MoveConveyor();
            co_await NextFrame();
        }
    }
    _allowConveyorMovement = false;
    if (tumo)
        LoopAnimation(tumo, AnimationTumo::Sit_Show_Like);
    CurrentTaskSound = ClipOf(Line(AudioNames::MOM_26));
    EndingConfetti();
    bool said = false;
    // The flag lives in the routine's own frame, which lasts through the wait below, so the
    // callback may hold it by reference.
    PlayTaskSound(true, [&said] { said = true; });
    co_await Until([&said] { return said; });
    over();
}

} // namespace content::helicopter::sort_helicopter_packages
