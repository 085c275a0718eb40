/*
 * Runs a search in which five things hide behind shuffled clouds and are asked for one at a time.
 * OnInitialize builds the steps and things, then deals the things out to the clouds. Each step
 * plays its request and unlocks input; a right tap empties the cloud and moves on, while a wrong
 * one deals the remaining things again. _things owns the objects, and _objectsToFind and the
 * clouds hold plain pointers into it, so _things has to outlive both uses. BaseInput.IsLock guards
 * the stretches where clouds or steps are changing.
 */
#include "content/weather/cloud/find_object_behind_cloud.h"

#include "content/cast/dove.h"
#include "engine/tween/tweens.h"
#include "foundation/feature.h"

namespace content::cloud {

using enum AudioNames;
using foundation::Feature;

void HiddenThing::SetParent(Node* parent) const
{
    Transform->SetParent(parent);
    // Set after the parent, since the offset is local to the new cloud. It also replaces whatever
    // position the thing had under the last one.
    Transform->SetLocalPosition(_localPositionOffset);
}

void HiddenThing::Release()
{
    // The flag drops on the first call, so the release action runs once at most.
    if (!std::exchange(_isInteractive, false))
        return;
    if (_release)
        _release();
}

void HiddenThing::Flip()
{
    // A thing without a flip action keeps _isFlipped false, so the flag tells the truth about how
    // it is drawn.
    if (!_flip)
        return;
    _flip();
    _isFlipped = !_isFlipped;
}

void CloudHidingObject::SetHiddenObject(HiddenThing* thing)
{
    _hiddenObject = thing;
    // An empty cloud keeps its mask as it is; a cloud cleared by an earlier find gets its puff
    // back when a new thing moves in.
    if (!thing)
        return;
    _hidingMask->SetAlpha(1);
    thing->SetParent(_transform);
    // Put away until it is found: the puff in front is round, and a wing or a tail would peek out beside it.
    thing->Transform->SetActive(false);
    thing->SetSortingOrder(_hiddenObjectOrder);
    // It faces the way it will fly out.
    const float target = _targetPoint->Position().x;
    const float here = _transform->Position().x;
    // Unflipped means facing left. With the cloud at 4 and the target at -10, a flipped thing is
    // turned back; with the target at 20, an unflipped one is turned.
    if ((target < here && thing->IsFlipped()) || (target > here && !thing->IsFlipped()))
        thing->Flip();
}

Tween CloudHidingObject::ScaleToBigSize() const
{
    Node* cloud = _cloudRenderer->GetNode();
    // Multiplies the current scale: 1 becomes 1.3, but a second call before shrinking would give
    // 1.69. WrongDecision holds the input lock until the clouds are back.
    return TweenScale(cloud, cloud->LocalScale() * _increasedScale, 0.7f);
}

Tween CloudHidingObject::ScaleToDefaultSize() const
{
    // Goes to a fixed 1, not back to a remembered scale.
    return TweenScale(_cloudRenderer->GetNode(), 1, 0.7f);
}

void CloudHidingObject::Pulse(float value, float duration)
{
    if (std::exchange(_isScaleLocked, true))
        return;
    // The punch is a share of the present scale, so a negative value such as the -0.4 from
    // PulseHelp dips inward first.
    PunchScale(_transform, _transform->LocalScale() * value, duration, {.Vibrato = 4, .Elasticity = 1})
        .OnComplete([this] { _isScaleLocked = false; });
}

void CloudHidingObject::Release(Action onComplete)
{
    // The cloud must hold a thing here; the tap handler checks that first. Emptying the slot at
    // once means GetHelpedCloud no longer finds this cloud while the puff fades.
    HiddenThing* thing = std::exchange(_hiddenObject, nullptr);
    thing->Transform->SetParent(nullptr);
    thing->Transform->SetActive(true);
    const Vec3 target = _targetPoint->Position();
    // Time is distance over speed: 10 units at speed 5 take 2 seconds. Speed 0 marks a thing that
    // stays, and the test avoids dividing by it.
    const float seconds = thing->Speed > 0 ? glm::distance(target, thing->Transform->Position()) / thing->Speed : 0;
    TweenFade(_hidingMask, 0, 0.7f).OnComplete([thing, target, seconds, onComplete] {
        thing->Release();
        if (thing->Speed > 0)
            TweenMoveX(thing->Transform, target.x, seconds).SetEase(Ease::Linear);
        // Called as the flight begins, so the game moves on while the thing is still on its way.
        if (onComplete)
            onComplete();
    });
}

void FindObjectBehindCloud::CheckFields() const
{
    // Each thing must have a cloud to hide behind.
    if (_hidingClouds.size() < 5)
        throw std::invalid_argument("the game needs five clouds or more");
}

void FindObjectBehindCloud::OnInitialize()
{
    // Things must exist before the shuffle, which hands out their pointers.
    InitializeSteps();
    InitializeInteractiveObjects();
    ShuffleObjectsBehindClouds();
}

void FindObjectBehindCloud::InitializeSteps()
{
    GameSteps.clear();
    // The queue points into _searchSteps, so that vector must not grow or shrink while steps
    // remain.
    for (SearchStep& step : _searchSteps)
        GameSteps.push_back(&step);
}

void FindObjectBehindCloud::InitializeInteractiveObjects()
{
    // Each entry gives node, renderer, offset, speed, release action and flip action. The balloon
    // and the rainbow have no flip. The node must be the very one a search step names as its
    // Target, because taps and hints match on it.
    _things.clear();
    _things.push_back(std::make_unique<HiddenThing>(_plane->GetNode(), _plane, Vec3(0), 5, nullptr,
                                                    [this] { _plane->SetFlipX(!_plane->FlipX()); }));
    _things.push_back(std::make_unique<HiddenThing>(
        _balloonTransform, _balloonRenderer, Vec3(0), 3, [this] { _balloonHeightTransformer->SetEnabled(true); },
        nullptr));
    _things.push_back(std::make_unique<HiddenThing>(
        _rainbow->GetNode(), _rainbow, Vec3(0.21f, 0.89f, 0), 0,
        [this] {
            KillTweens(_rainbow->GetNode());
            TweenFade(_rainbow, 0, 1).SetEase(Ease::Linear);
        },
        nullptr));
    _things.push_back(std::make_unique<HiddenThing>(
        _kite->GetNode(), _kite, Vec3(0), 6, [this] { _kite->SetTimeScale(1); },
        [this] { _kite->SetSkeletonScaleX(-_kite->SkeletonScale().x); }));
    _things.push_back(std::make_unique<HiddenThing>(
        _birdTransform, _birdRenderer, Vec3(-0.33f, -1.44f, 0), 6,
        [this] { _birdRenderer->PlayLooped(NameOf(AnimationDove::Fly)); },
        [this] {
            Vec3 scale = _birdTransform->LocalScale();
            scale.x = -scale.x;
            _birdTransform->SetLocalScale(scale);
        }));
    _objectsToFind.clear();
    for (const auto& thing : _things)
        _objectsToFind.push_back(thing.get());
}

void FindObjectBehindCloud::ShuffleObjectsBehindClouds()
{
    Feature::Shuffle(_hidingClouds);
    // Clouds beyond the number of remaining things are emptied. With six clouds and three things
    // left, the last three after the shuffle hide nothing.
    for (size_t i = 0; i < _hidingClouds.size(); ++i)
        _hidingClouds[i].SetHiddenObject(i < _objectsToFind.size() ? _objectsToFind[i] : nullptr);
}

void FindObjectBehindCloud::OnStartScenario()
{
    BaseInput.IsLock = true;
    ListenTo(&FindObjectBehindCloud::OnFingerDownHandler);
    StartRoutine(Introduce());
}

Routine FindObjectBehindCloud::Introduce()
{
    co_await Seconds(1);
    co_await Saying(CLOUD_MOM_11);
    InitializeStep();
}

void FindObjectBehindCloud::InitializeStep()
{
    ResetHelpers();
    CurrentTaskSound = ClipOf(CurrentStep()->TaskSpeechName);
    // Input opens when the request has been played, so a tap cannot answer a question not yet
    // heard.
    PlayTaskSound(true, [this] { BaseInput.IsLock = false; });
}

void FindObjectBehindCloud::OnFingerDownHandler(const FingerHit& hit)
{
    if (BaseInput.IsLock)
        return;
    TimeHelpInvoker.Reset();
    const Vec2 point = hit.Point();
    CloudHidingObject* cloud = TouchedAmong(point, _hidingClouds, &CloudHidingObject::Transform);
    if (!cloud)
        return MisTap();
    HiddenThing* thing = cloud->HiddenObject();
    // An empty cloud is as wrong as one with another thing behind it.
    if (!thing || thing->Transform != CurrentStep()->Target)
        return WrongDecision();
    BaseInput.IsLock = true;
    ResetHelpers();
    PlayShortParticlesAtPoint(point);
    PlayActionSound(ActionSound::RightAction);
    // Taken off the list before the release, or a later shuffle would hide the found thing again.
    std::erase(_objectsToFind, thing);
    cloud->Release([this] { ToNextStep(); });
}

// Swell, shuffle and shrink run in that order, 0.7 seconds each way, with input locked from the
// first tween to the last.
void FindObjectBehindCloud::WrongDecision()
{
    MisTap();
    BaseInput.IsLock = true;
    Sequence swell(this);
    for (const CloudHidingObject& cloud : _hidingClouds)
        swell.Join(cloud.ScaleToBigSize());
    swell.AppendCall([this] {
        // The things change places while the clouds are big.
        ShuffleObjectsBehindClouds();
        Sequence shrink(this);
        for (const CloudHidingObject& cloud : _hidingClouds)
            shrink.Join(cloud.ScaleToDefaultSize());
        shrink.AppendCall([this] { BaseInput.IsLock = false; });
    });
}

void FindObjectBehindCloud::ToNextStep()
{
    BaseInput.IsLock = true;
    // The finished step leaves the queue first, so CurrentStep already means the next one when
    // InitializeStep runs 1.5 seconds later.
    GameSteps.pop_front();
    if (GameSteps.empty()) {
        StartRoutine(Closing());
        return;
    }
    _next = Delay(this, 1.5f, [this] { InitializeStep(); });
}

Routine FindObjectBehindCloud::Closing()
{
    StopListening();
    EndPlay();
    for (const CloudHidingObject& cloud : _hidingClouds) {
        Node* node = cloud.Transform();
        // The clouds drift 5 units left over 10 seconds beside the closing line. GameOver waits
        // for the line, not for the drift.
        TweenMoveX(node, node->Position().x - 5, 10).SetEase(Ease::Linear);
    }
    co_await Saying(CLOUD_MOM_17);
    GameOver();
}

// Gives null when no step is left or when no cloud holds the target, as just after a find. Both
// hints then do nothing.
CloudHidingObject* FindObjectBehindCloud::GetHelpedCloud()
{
    const SearchStep* step = CurrentStep();
    if (!step)
        return nullptr;
    for (CloudHidingObject& cloud : _hidingClouds) {
        if (cloud.HiddenObject() && cloud.HiddenObject()->Transform == step->Target)
            return &cloud;
    }
    return nullptr;
}

void FindObjectBehindCloud::PulseHelp()
{
    if (CloudHidingObject* cloud = GetHelpedCloud())
        cloud->Pulse(-0.4f, 0.4f);
}

void FindObjectBehindCloud::FingerHelp()
{
    if (const CloudHidingObject* cloud = GetHelpedCloud())
        ShowFingerAtPoint(cloud->Transform()->Position());
}

REGISTER_TYPE(FindObjectBehindCloud);

} // namespace content::cloud
