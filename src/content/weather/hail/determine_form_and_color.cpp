/*
 * Lets the child pick four right things out of a mixed set and moves everything about after a
 * wrong pick. OnInitialize wraps each sprite in an InteractiveObject with its own tap action, and
 * OnFingerDown finds the tapped one and runs it through Select. Whether a thing is right depends
 * on its pointer being in _objectsToDeterminate, which shrinks with each find until Win runs.
 * Those pointers lead into _allAvailableObjects, so that vector must not change once they are
 * taken.
 */
#include "content/weather/hail/determine_form_and_color.h"

#include "engine/tween/tweens.h"
#include "foundation/feature.h"

namespace content::hail {

using enum AudioNames;
using foundation::Feature;

void DetermineFormAndColor::InteractiveObject::Select(Action onDone)
{
    // The exchange tests and closes the flag in one step. A call that comes while the flag is
    // closed is dropped, and its onDone never runs.
    if (!std::exchange(_isInteractive, false))
        return;
    _tapAction([this, onDone] {
        // The flag opens again before onDone is called, so the callback may already select this
        // thing anew.
        if (!_lockOnSelection)
            _isInteractive = true;
        if (onDone)
            onDone();
    });
}

void DetermineFormAndColor::InteractiveObject::Pulse(float value, float duration, int vibrato)
{
    // The punch is a share of the current scale, for example 0.4 on a thing of scale 1. A second
    // pulse halfway would measure from a swollen scale, so it is refused until the first ends.
    if (std::exchange(_isScaleLocked, true))
        return;
    PunchScale(Transform, Transform->LocalScale() * value, duration, {.Vibrato = vibrato, .Elasticity = 1})
        .OnComplete([this] { _isScaleLocked = false; });
}

std::function<void(Action)> DetermineFormAndColor::CreateRightObjectTapAction(SpriteRenderer* renderer,
                                                                              AudioNames phrase)
{
    return [this, renderer, phrase](Action done) {
        TweenFade(renderer, FoundAlpha, FoundFadeSeconds);
        // The action counts as done when the phrase ends; the fade runs beside it and is not
        // waited for.
        Say(phrase, done);
    };
}

void DetermineFormAndColor::OnInitialize()
{
    _allAvailableObjects.clear();
    // The four right things must go in first, because the loop further down takes the first four
    // entries as the ones to find.
    _allAvailableObjects.emplace_back(_stone, true, CreateRightObjectTapAction(_stone, HAIL_MOM_30));
    _allAvailableObjects.emplace_back(_rice, true, CreateRightObjectTapAction(_rice, HAIL_MOM_30));
    _allAvailableObjects.emplace_back(_orange, true, CreateRightObjectTapAction(_orange, HAIL_MOM_31));
    _allAvailableObjects.emplace_back(_egg, true, CreateRightObjectTapAction(_egg, HAIL_MOM_32));
    for (SpriteRenderer* wrong : _wrongObjects) {
        Node* node = wrong->GetNode();
        _allAvailableObjects.emplace_back(wrong, false, [this, node](Action done) {
            // A shake still running is finished first, so the new one starts from the resting
            // scale.
            CompleteTweens(node);
            ShakeScale(node, Vec3(0.4f), 0.4f, {.Vibrato = 10, .Randomness = 90, .FadeOut = true}).OnComplete(done);
        });
    }
    // Pointers are taken only now that the vector is full, since adding to it could move its
    // elements and leave them dangling.
    _objectsToDeterminate.clear();
    for (size_t i = 0; i < 4; ++i)
        _objectsToDeterminate.push_back(&_allAvailableObjects[i]);

    Node* hail = _hail->GetNode();
    _interactiveHail.emplace(_hail, false, [this, hail](Action done) {
        _snowfall->Play();
        CompleteTweens(hail);
        PunchScale(hail, hail->LocalScale() * 0.4f, 0.4f, {.Vibrato = 4, .Elasticity = 1});
        // The snow falls for 3.4 seconds, the punch's 0.4 plus SnowSeconds. Only then is the
        // hailstone done, so taps on it in between do nothing.
        Delay(this, 0.4f + SnowSeconds, [this, done] {
            _snowfall->Stop();
            done();
        });
    });

    // LayOut reads one spot for each thing by index. Spare spots are allowed: with 9 spots and 7
    // things, two stay empty, and which two changes with each shuffle.
    if (_objectsPoints.size() < _allAvailableObjects.size())
        throw std::invalid_argument("there are fewer spots than things to lay on them");
    Feature::Shuffle(_objectsPoints);
    LayOut(true);
}

// Things already found are laid out as well. With atOnce false the caller locks input first, and
// the lock opens here after the longest move.
void DetermineFormAndColor::LayOut(bool atOnce)
{
    Sequence moves(this);
    for (size_t i = 0; i < _allAvailableObjects.size(); ++i) {
        InteractiveObject& thing = _allAvailableObjects[i];
        const ObjectPoint& spot = _objectsPoints[i];
        thing.SetSortingOrder(spot.PointOrder());
        if (atOnce) {
            thing.Transform->SetPosition(spot.Position());
            thing.Transform->SetRotation(spot.Rotation());
            continue;
        }
        const float seconds = glm::distance(thing.Transform->Position(), spot.Position()) / _shuffleProductsSpeed;
        // All moves share one speed, so 5 units at speed 10 take 0.5 seconds and nearer things
        // arrive sooner. The angles are converted because glm gives them in radians.
        moves.Join(TweenMove(thing.Transform, spot.Position(), seconds))
            .Join(TweenRotate(thing.Transform, glm::degrees(glm::eulerAngles(spot.Rotation())), seconds));
    }
    if (!atOnce)
        moves.AppendCall([this] { BaseInput.IsLock = false; });
}

void DetermineFormAndColor::OnStartScenario()
{
    // Just above the top of the view.
    const Camera* camera = CommonData->Camera;
    const Vec3 eye = camera->GetNode()->Position();
    _snowfall->GetNode()->SetPosition(Vec3(eye.x, eye.y + camera->Size() + 0.5f, 0));
    ListenTo(&DetermineFormAndColor::OnFingerDown);
    BaseInput.IsLock = false;
}

void DetermineFormAndColor::OnFingerDown(const FingerHit& hit)
{
    if (BaseInput.IsLock)
        return;
    const Node* tapped = hit.Hit2D.GetNode();
    if (!tapped)
        return MisTap();
    // The hailstone is neither right nor wrong.
    if (tapped == _hail->GetNode())
        return _interactiveHail->Select();
    const auto thing = std::ranges::find_if(
        _allAvailableObjects, [tapped](const InteractiveObject& thing) { return thing.Transform == tapped; });
    if (thing == _allAvailableObjects.end())
        return MisTap();
    const auto right = std::ranges::find(_objectsToDeterminate, &*thing);
    // A right thing that was already found lands here too. Its Select stays closed for good, so no
    // shuffle follows, but MisTap is still called.
    if (right == _objectsToDeterminate.end()) {
        thing->Select([this] { ShuffleObjects(); });
        return MisTap();
    }
    ResetHelpers();
    PlayShortParticlesAtPoint(hit.Point());
    PlayActionSound(ActionSound::RightAction);
    _objectsToDeterminate.erase(right);
    if (!_objectsToDeterminate.empty())
        return thing->Select();
    // The last find locks input, and Win starts only after its phrase has been spoken.
    BaseInput.IsLock = true;
    thing->Select([this] { StartRoutine(Win()); });
}

void DetermineFormAndColor::ShuffleObjects()
{
    // The finger points at a fixed place, which would be wrong once the things move.
    HideFinger();
    BaseInput.IsLock = true;
    Feature::Shuffle(_objectsPoints);
    LayOut(false);
}

Routine DetermineFormAndColor::Win()
{
    co_await Seconds(PauseBeforeTheEnd);
    End({.Closing = HAIL_MOM_33});
}

void DetermineFormAndColor::PulseHelp()
{
    for (InteractiveObject* thing : _objectsToDeterminate)
        thing->Pulse(0.4f, 0.4f, 4);
}

void DetermineFormAndColor::FingerHelp()
{
    // The list is empty once all are found, and then there is nothing to point at.
    if (!_objectsToDeterminate.empty())
        ShowFingerAtPoint(Feature::Some(_objectsToDeterminate)->Transform->Position());
}

REGISTER_TYPE(DetermineFormAndColor);

} // namespace content::hail
