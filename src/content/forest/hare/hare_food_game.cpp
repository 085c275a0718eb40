/*
 * Turns the child's taps into meals for the hare. OnFingerDown sorts each tap into a thing on the
 * ground, the hare itself or a miss, and an edible thing leaves _foodGameSteps and goes to
 * HareEat. The leap ends in Disappear and the nibbling animation, and only then does ToNextStep
 * run. InitializeStep holds input locked while the hare asks for more. IsInputLocked is shared by
 * all these paths: animations set it, taps are dropped under it, and OnFrame pauses the idle hints
 * for as long.
 */
#include "content/forest/hare/hare_food_game.h"

#include "content/forest/hare/hare_eyes.h"
#include "engine/tween/tweens.h"
#include "foundation/feature.h"
#include "scenario/steps/skeleton_steps.h"

namespace content::hare {

REGISTER_TYPE(HareFoodGame);

using Hare = AnimationHare;

void HareFoodGame::CheckFields() const
{
    // An empty list throws here too, because none_of is true when there is nothing to test.
    if (std::ranges::none_of(_foodGameSteps, &HareFoodGameStep::IsEatable))
        throw std::invalid_argument("the hare needs something to eat");
    for (const HareFoodGameStep& step : _foodGameSteps) {
        // HareEat reads the picture's bounds and sorting order without a null check, so it relies
        // on this test.
        if (!step.Renderer())
            throw std::invalid_argument(fmt::format("{} has no picture", step.Vegetable->GetName()));
    }
}

void HareFoodGame::OnInitialize()
{
    if (!Data.Hare || !Data.HareQuest)
        throw std::invalid_argument("the hare's food game needs the hare and its request");
    // The exchange lets the touch listener and the hints be added once per object. A second
    // initialization only rebuilds the steps; otherwise one tap would be handled twice.
    if (!std::exchange(_isListening, true)) {
        BaseInput.OnFingerDown.Add(this, &HareFoodGame::OnFingerDown);
        RegisterHints();
    }
    InitializeSteps();
}

// In the first two ladders the eyes shut before the highlight at 5 and open after it at 6, with
// the pointing finger last. Taps on the hare and on uneaten things have ladders of their own, and
// each of those ends by resetting itself, so that further taps climb it again.
void HareFoodGame::RegisterHints()
{
    MisTapHelpInvoker.ActionRegistration(3, [this] { CloseEyes(Data.Hare); });
    MisTapHelpInvoker.ActionRegistration(5, [this] { HighlightVegges(); });
    MisTapHelpInvoker.ActionRegistration(6, [this] { OpenEyes(Data.Hare); });
    MisTapHelpInvoker.ActionRegistration(7, [this] { PlayIncorrectSound(); });
    MisTapHelpInvoker.ActionRegistration(8, [this] { ShowFinger(); });

    TimeHelpInvoker.ActionRegistration(4, [this] { CloseEyes(Data.Hare); });
    TimeHelpInvoker.ActionRegistration(5, [this] { HighlightVegges(); });
    TimeHelpInvoker.ActionRegistration(6, [this] { OpenEyes(Data.Hare); });
    TimeHelpInvoker.ActionRegistration(7, [this] { PlayTaskSound(true); });
    TimeHelpInvoker.ActionRegistration(9, [this] { ShowFinger(); });

    _hareMisTapHelpInvoker.ActionRegistration(2, [this] { PlayWrongActionSound(); });
    _hareMisTapHelpInvoker.ActionRegistration(4, [this] { PlayTaskSound(); });
    _hareMisTapHelpInvoker.ActionRegistration(6, [this] { PlayWrongActionSound(); });
    _hareMisTapHelpInvoker.ActionRegistration(7, [this] { ShowFinger(); });
    _hareMisTapHelpInvoker.ActionRegistration(8, [this] { _hareMisTapHelpInvoker.Reset(); });

    _incorrectVeggesTapHelpInvoker.ActionRegistration(
        1, [this] { SayNo(); }, HintRepeat::Looped);
    _incorrectVeggesTapHelpInvoker.ActionRegistration(
        5, [this] { PlayMotherComment(); }, HintRepeat::Looped);
    _incorrectVeggesTapHelpInvoker.ActionRegistration(6, [this] { _incorrectVeggesTapHelpInvoker.Reset(); });
}

void HareFoodGame::OnStartScenario()
{
    // The story has just said the task.
    TimeHelpInvoker.Reset();
    AllowInput(true);
}

void HareFoodGame::InitializeSteps()
{
    // One number goes in for each edible thing: three things of which two are edible give {0, 1}.
    // The numbers only count the rounds and are no indexes into _foodGameSteps, since the child
    // chooses the order of the meal.
    GameSteps.clear();
    for (const HareFoodGameStep& step : _foodGameSteps) {
        if (step.IsEatable)
            GameSteps.push_back(static_cast<int>(GameSteps.size()));
    }
}

void HareFoodGame::OnFrame()
{
    if (!ReadTouches())
        return;
    // A hint would take the hare's waited animation away while it eats, asks or shakes its head.
    if (IsInputLocked)
        TimeHelpInvoker.Suspend();
    else
        TimeHelpInvoker.Update();
}

void HareFoodGame::OnFingerDown(const FingerHit& hit)
{
    if (IsInputLocked || HasEnded())
        return;
    const Node* tapped = hit.Hit3D.GetNode();
    // A tap that hit no node matches nothing here and ends as an ordinary miss at the bottom.
    const auto thing = std::ranges::find_if(
        _foodGameSteps, [tapped](const HareFoodGameStep& step) { return tapped && step.Vegetable == tapped; });
    if (thing != _foodGameSteps.end()) {
        _hareMisTapHelpInvoker.Reset();
        TimeHelpInvoker.Reset();
        if (!thing->IsEatable)
            return _incorrectVeggesTapHelpInvoker.MisTap();
        PlayShortParticlesAtPoint(hit.Hit3D.Point);
        PlayActionSound(ActionSound::RightAction, true);
        // The copy must come before the erase, which invalidates the iterator and shifts the later
        // entries. Once erased, the thing can't be tapped again during the leap, nor can the hints
        // point at it.
        const HareFoodGameStep eaten = *thing;
        _foodGameSteps.erase(thing);
        _incorrectVeggesTapHelpInvoker.Reset();
        return HareEat(eaten);
    }
    if (tapped && tapped == Data.Hare->GetNode())
        return TapHare();
    MisTapHelpInvoker.MisTap();
}

void HareFoodGame::TapHare()
{
    // The idle hints start over both at the tap and when the animation ends, so the time spent on
    // the animation doesn't bring the next hint nearer.
    TimeHelpInvoker.Reset();
    _hareMisTapHelpInvoker.MisTap();
    AllowInput(false);
    PlayAnimationOnce(Data.Hare, Hare::Tap, NameOf(Hare::Sit), [this] {
        TimeHelpInvoker.Reset();
        AllowInput(true);
    });
}

void HareFoodGame::HareEat(HareFoodGameStep step)
{
    AllowInput(false);
    SkeletonRenderer* hare = Data.Hare;
    const Vec3 thing = step.Vegetable->Position();
    // The hare lands on the side it comes from. With the thing at x 4 and an offset of 2, a hare
    // at x 10 gets side 1 and lands at 6, while a hare at x 1 gets side -1 and lands at 2. Equal x
    // counts as the right side.
    const float side = hare->GetNode()->Position().x - thing.x >= 0 ? 1.0f : -1.0f;
    const Vec3 landing{thing.x + side * step.Offset, thing.y - step.Renderer()->Bounds().Height() / 2, thing.z};
    const int thingOrder = step.Renderer()->SortingOrder();
    // In the air the hare is drawn over the thing but never drops below its own present order; on
    // landing it gets exactly one above the thing. A hare at 9 and a thing at 4 give 9 during the
    // leap and 5 after it.
    hare->SetSortingOrder(std::max(hare->SortingOrder(), thingOrder + 1));
    // Facing left is the drawing's own way: the hare turns to the thing.
    hare->SetSkeletonScaleX(side);
    hare->GetSlot("shadow").SetAlpha(0);
    hare->Play(Hare::Jump);
    // A distance of 6 at speed 3 takes 2 seconds, so _hareSpeed has to be above zero.
    const float seconds = glm::distance(hare->GetNode()->Position(), landing) / _hareSpeed;
    TweenJump(hare, landing, seconds, {.Power = JumpHeight})
        .SetDelay(JumpDelay)
        .OnComplete([this, hare, thingOrder, thing = step.Vegetable] {
            hare->SetSortingOrder(thingOrder + 1);
            hare->GetSlot("shadow").SetAlpha(1);
            Disappear(thing);
            PlayAnimationOnce(hare, Hare::Sit_Eat, NameOf(Hare::Sit), [this] {
                // Unlocking comes before the step change, so that a lock set by the next step
                // stays in force.
                AllowInput(true);
                ToNextStep();
            });
        });
}

void HareFoodGame::Disappear(Node* thing)
{
    // The squash lasts 0.2 + 0.1 + 0.05 = 0.35, which equals PuffDelay: the thing is hidden just
    // as it regains its own scale. Change these times together.
    const Vec3 scale = thing->LocalScale();
    Sequence(this)
        .Append(TweenScale(thing, scale * Vec3(0.8f, 1.2f, 1), 0.2f))
        .Append(TweenScale(thing, scale * Vec3(1.1f, 0.9f, 1), 0.1f))
        .Append(TweenScale(thing, scale, 0.05f));
    _disappear->GetNode()->SetPosition(thing->Position());
    Delay(this, PuffDelay, [this, thing] {
        _disappear->Play();
        thing->SetActive(false);
    }).Unscaled();
}

void HareFoodGame::InitializeStep()
{
    ClearCounters();
    AllowInput(false);
    Data.HareQuest->StartScenario([this] {
        // The second clearing drops whatever the hints gathered while the request was being
        // spoken.
        ClearCounters();
        AllowInput(true);
    });
}

void HareFoodGame::ClearCounters()
{
    // From the second thing on, only the idle hints and the head shakes are left.
    MisTapHelpInvoker.Clear();
    TimeHelpInvoker.Reset();
    _hareMisTapHelpInvoker.Clear();
}

void HareFoodGame::SayNo()
{
    AllowInput(false);
    PlayWrongActionSound();
    PlayAnimationOnce(Data.Hare, Hare::No, NameOf(Hare::Sit), [this] {
        TimeHelpInvoker.Reset();
        AllowInput(true);
    });
}

const HareFoodGameStep* HareFoodGame::SomethingToEat() const
{
    // The pointers lead into _foodGameSteps and go stale when a thing is erased, so callers use
    // the result at once and don't keep it.
    std::vector<const HareFoodGameStep*> edible;
    for (const HareFoodGameStep& step : _foodGameSteps) {
        if (step.IsEatable)
            edible.push_back(&step);
    }
    return foundation::Feature::Some(edible);
}

void HareFoodGame::HighlightVegges() const
{
    if (const HareFoodGameStep* step = SomethingToEat())
        PlayHighlightParticlesAtPoint(step->Vegetable->Position());
}

void HareFoodGame::ShowFinger() const
{
    const HareFoodGameStep* step = SomethingToEat();
    if (!step)
        return;
    Finger* finger = CommonData->Finger;
    // The callbacks capture the finger but not the step, whose entry may be gone by the time the
    // finger arrives.
    finger->InitInPoint(step->Vegetable->Position()).OnComplete([this, finger] {
        finger->TapAnimation();
        Delay(this, FingerPressSeconds, [finger] {
            finger->Hide();
            finger->UnTapAnimation();
        }).Unscaled();
    });
}

} // namespace content::hare
