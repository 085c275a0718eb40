/*
 * Runs a sorting game in which butterflies are dragged to their targets. The places are shuffled
 * first, and the start data is saved when play begins, so a butterfly that misses goes back to its
 * shuffled place. A finger's down, drag and up share _draggedButterfly, which is null when nothing
 * is held. A good drop runs through FlyToTarget, Land and the spoken colour, and the check for the
 * end comes after that voice.
 */
#include "content/sky/morning/sort_butterflies_by_color.h"

#include "content/cast/butterfly.h"
#include "engine/tween/tweens.h"
#include "foundation/feature.h"
#include "scenario/steps/skeleton_steps.h"

namespace content::morning {

using Butterfly = AnimationButterfly;

// ---- The butterfly

void ColoredButterfly::SaveDefaultData()
{
    DraggableSpineAnimation::SaveDefaultData();
    // Taken before play begins, so that PulseHelp can size its punch from the resting scale even
    // while the target is moving.
    _targetScale = _target->LocalScale();
}

void ColoredButterfly::ReturnToStartPosition(Action onComplete, float movingSpeed)
{
    // The flying loop covers the whole way back; the idle loop and the caller's action wait until
    // the base class reports arrival.
    Skeleton()->PlayLooped(Name(Butterfly::Fly));
    DraggableSpineAnimation::ReturnToStartPosition(
        [this, onComplete = std::move(onComplete)] {
            Skeleton()->PlayLooped(Name(Butterfly::Idle));
            if (onComplete)
                onComplete();
        },
        movingSpeed);
}

void ColoredButterfly::Tap()
{
    // OnFingerDown refuses a butterfly that is not interactive, so it can't be picked up until the
    // clip has finished.
    SetInteractive(false);
    Skeleton()->Play(Name(Butterfly::Tap)).Completed.Add(this, [this](Playback&) {
        Skeleton()->PlayLooped(Name(Butterfly::Idle));
        SetInteractive(true);
    });
}

void ColoredButterfly::FlyToTarget(Action onComplete)
{
    // Nothing turns this back on after the flight, so a sorted butterfly stays where it landed.
    SetInteractive(false);
    IGameScenario* flight =
        scenario::WalkStep(Skeleton(), _target->Position(), Butterfly::Wave, Name(Butterfly::Sleep), 3);
    flight->StartScenario([this, onComplete = std::move(onComplete)] {
        // Set before onComplete, because the check for the end that follows from Land asks every
        // butterfly for this flag. onComplete is called without a test, so it must not be empty.
        _isSlipping = true;
        onComplete();
    });
}

REGISTER_TYPE(ColoredButterfly);

// ---- The things

void SortButterfliesByColor::InteractiveObject::Tap(Action onComplete)
{
    if (!_isInteractive || _isTapped)
        return;
    // The flag drops only when the action calls back, so every tap action has to call what it is
    // given or its thing stays silent. The callback keeps `this`, a pointer into
    // _interactiveObjects, so that vector must not be rebuilt while a show runs.
    _isTapped = true;
    _tapAction([this, onComplete = std::move(onComplete)] {
        _isTapped = false;
        if (onComplete)
            onComplete();
    });
}

std::function<void(Action)> SortButterfliesByColor::Shake(Node* thing, ParticleSystem* particles)
{
    return [thing, particles](const Action& done) {
        if (particles)
            particles->Play();
        ShakePosition(thing, Vec3(0.5f), 0.5f, {.Vibrato = 10, .Randomness = 90, .FadeOut = true}).OnComplete(done);
    };
}

void SortButterfliesByColor::SetInteractiveObjects()
{
    _interactiveObjects = {
        {_box, Shake(_box)},
        {_cup, Shake(_cup)},
        {_toyBear, Shake(_toyBear)},
        {_balloon,
         [this](const Action& done) {
             ShakeScale(_balloon, Vec3(0.2f), 0.5f, {.Vibrato = 10, .Randomness = 90, .FadeOut = true})
                 .OnComplete(done);
         }},
        {_lamp,
         [this](const Action& done) {
             _lampLight->SetActive(true);
             After(2, [this, done] {
                 _lampLight->SetActive(false);
                 done();
             });
         }},
        {_flower,
         [this](const Action& done) {
             _flowerParticle->Play();
             After(_flowerParticle->Duration(), done);
         }},
        {_bottle, Shake(_bottle, _bottleParticle)},
    };
}

// ---- The game

void SortButterfliesByColor::OnInitialize()
{
    SetInteractiveObjects();
    ShuffleButterflies();
}

void SortButterfliesByColor::ShuffleButterflies()
{
    // The places are read before the list is shuffled; read afterwards, they would only give each
    // butterfly its own place back. With A, B, C at places 1, 2, 3 and a shuffled order C, A, B, C
    // gets place 1, A place 2 and B place 3.
    std::vector<std::pair<Vec3, Quat>> places;
    for (const ColoredButterfly* butterfly : _butterflies)
        places.emplace_back(butterfly->GetNode()->Position(), butterfly->GetNode()->Rotation());
    foundation::Feature::Shuffle(_butterflies);
    for (size_t i = 0; i < _butterflies.size(); ++i) {
        _butterflies[i]->GetNode()->SetPosition(places[i].first);
        _butterflies[i]->GetNode()->SetRotation(places[i].second);
    }
}

void SortButterfliesByColor::OnStartScenario()
{
    for (ColoredButterfly* butterfly : _butterflies)
        butterfly->SaveDefaultData();
    BaseInput.IsLock = false;
    ListenTo(&SortButterfliesByColor::OnFingerDown, &SortButterfliesByColor::OnDrag,
             &SortButterfliesByColor::OnFingerUp);
}

SortButterfliesByColor::InteractiveObject* SortButterfliesByColor::GetInteractiveObject(const Node* node)
{
    const auto found = std::ranges::find(_interactiveObjects, node, &InteractiveObject::Transform);
    return found == _interactiveObjects.end() ? nullptr : &*found;
}

void SortButterfliesByColor::OnFingerDown(const FingerHit& hit)
{
    if (BaseInput.IsLock)
        return;
    const Node* touched = hit.Hit2D.GetNode();
    if (auto* butterfly = touched ? touched->Attached<ColoredButterfly>() : nullptr) {
        // A butterfly that is busy or asleep swallows the touch, which doesn't count as a wrong
        // move.
        if (!butterfly->IsInteractive())
            return;
        _draggedButterfly = butterfly;
        butterfly->ChangeOrder(HeldOrderRise);
        _previousDragPosition = Vec3(hit.Point(), 0);
        return;
    }
    if (InteractiveObject* thing = touched ? GetInteractiveObject(touched) : nullptr)
        thing->Tap();
    // Reached by a touch on a thing as well as on empty space: the thing plays its show and the
    // move is still wrong.
    MisTap();
}

void SortButterfliesByColor::OnDrag(const FingerHit& hit)
{
    if (BaseInput.IsLock || !_draggedButterfly)
        return;
    TimeHelpInvoker.Reset();
    const Vec3 point(hit.Point(), 0);
    Node* node = _draggedButterfly->GetNode();
    const Vec3 moved = point - _previousDragPosition;
    // Moving by the finger's change keeps the grip where the child took hold, with no jump to the
    // butterfly's centre. A finger going from (2, 1) to (2.5, 1.2) moves it by (0.5, 0.2), and its
    // depth stays as it was.
    node->SetPosition(node->Position() + Vec3(moved.x, moved.y, 0));
    _previousDragPosition = point;
}

void SortButterfliesByColor::OnFingerUp(const FingerHit& hit)
{
    if (BaseInput.IsLock || !_draggedButterfly)
        return;
    TimeHelpInvoker.Reset();
    ColoredButterfly* butterfly = std::exchange(_draggedButterfly, nullptr);
    const Vec3 at = butterfly->GetNode()->Position();
    const Vec2 offTarget = Vec2(at) - Vec2(butterfly->Target()->Position());
    // The distance is compared squared, so the default of 4 means within two units. An offset of
    // (1.5, 1) gives 3.25 and lands; (1.5, 1.5) gives 4.5 and does not.
    if (glm::dot(offTarget, offTarget) < _validSortDistance) {
        ResetHelpers();
        return butterfly->FlyToTarget([this, butterfly] { Land(butterfly); });
    }
    const Vec2 offStart = Vec2(at) - Vec2(butterfly->StartPosition());
    // The limit is the smallest normal positive float, so practically any movement sends the
    // butterfly back, and only one still at its start takes the touch as a tap.
    if (glm::dot(offStart, offStart) > std::numeric_limits<float>::min()) {
        butterfly->ReturnToStartPosition({}, ReturnSpeed);
    } else {
        butterfly->ChangeOrder(-HeldOrderRise);
        butterfly->Tap();
    }
    MisTap();
}

void SortButterfliesByColor::Land(ColoredButterfly* butterfly)
{
    // The raised order is kept through the flight, so the butterfly passes in front of the others
    // until it has landed.
    butterfly->ChangeOrder(-HeldOrderRise);
    PlayShortParticlesAtPoint(butterfly->GetNode()->Position());
    PlayActionSound(ActionSound::RightAction);
    if (InteractiveObject* target = GetInteractiveObject(butterfly->Target()))
        target->LockTouch();
    // Every butterfly has its colour's clip, as the scene is refused without one: the end waits for the last of them.
    Speak(butterfly->ColorSound(), [this] {
        const bool allAsleep = std::ranges::all_of(_butterflies, &ColoredButterfly::IsSlipping);
        // Two colours spoken close together can both find all asleep; HasEnded lets only the first
        // start the ending.
        if (allAsleep && !HasEnded())
            EndWithTheClosingLine();
    });
}

void SortButterfliesByColor::EndWithTheClosingLine()
{
    BaseInput.IsLock = true;
    StopListening();
    // Said as the task, so that an end from the story cuts it short.
    End({.Praise = false, .LastPart = [this](float, Action over) {
             CurrentTaskSound = ClipOf(AudioNames::M_ING_MOM_21);
             PlayTaskSound(true, std::move(over));
         }});
}

void SortButterfliesByColor::GameOver()
{
    BaseInput.IsLock = true;
    HintedGame::GameOver();
}

ColoredButterfly* SortButterfliesByColor::GetHelpedButterfly() const
{
    // The first one awake in the shuffled order is chosen until it sleeps, so the pulse and the
    // finger point to the same pair.
    const auto awake =
        std::ranges::find_if(_butterflies, [](const ColoredButterfly* butterfly) { return !butterfly->IsSlipping(); });
    return awake == _butterflies.end() ? nullptr : *awake;
}

void SortButterfliesByColor::PulseHelp()
{
    ColoredButterfly* butterfly = GetHelpedButterfly();
    if (!butterfly || butterfly->IsScaling)
        return;
    butterfly->PunchScale(0.4f, 0.5f, {}, 4);
    PunchScale(butterfly->Target(), butterfly->TargetScale() * 0.4f, 0.5f, {.Vibrato = 4, .Elasticity = 1});
}

void SortButterfliesByColor::FingerHelp()
{
    const ColoredButterfly* butterfly = GetHelpedButterfly();
    if (!butterfly || !HintFinger())
        return;
    const Vec2 from = butterfly->GetNode()->Position();
    // ShowDrag is given a start and an offset, not an end point: from (-2, 1) to a target at (3,
    // 4) the offset is (5, 3).
    HintFinger()->ShowDrag(from, Vec2(butterfly->Target()->Position()) - from);
}

REGISTER_TYPE(SortButterfliesByColor);

} // namespace content::morning
