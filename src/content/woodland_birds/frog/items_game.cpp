/*
 * Gives each thing in an asking game its own way to leave. OnInitialize maps the things' nodes to
 * routines, and after a right answer Answering plays the sound and the speech, runs the routine of
 * the answered node and only then asks for the next step. The routines share no state but the
 * scene objects they change.
 */
#include "content/woodland_birds/frog/items_game.h"

#include "content/woodland_birds/frog/frog_hop.h"
#include "scenario/steps/awaited_step.h"

namespace content::frog {

REGISTER_TYPE(ItemsGame);

using enum AudioNames;

void ItemsGame::OnInitialize()
{
    AskingGame::OnInitialize();
    // Worked out once from where the cat stands at the start, 10 to the right.
    _catWalkTarget = _cat->GetNode()->Position() + Vec3(CatWalkAway, 0, 0);
    // Any node that can be a right answer needs an entry, since Answering looks it up with at,
    // which throws for a missing key.
    _objectDisappearActions = {
        {Data.Frog->GetNode(), [this] { return FrogAction(); }},
        {_cat->GetNode(), [this] { return CatAction(); }},
        {_sun->GetNode(), [this] { return SunAction(); }},
        {_snowman->GetNode(), [this] { return SnowmanAction(); }},
        {_iron->GetNode(), [this] { return IronAction(); }},
        {_iceCream->GetNode(), [this] { return IceCreamAction(); }},
    };
}

Routine ItemsGame::Answering(ItemsGameStep step)
{
    PlayActionSound(ActionSound::RightAction, true);
    co_await Saying(step.Answer);
    co_await _objectDisappearActions.at(Answered)();
    ToNextStep();
}

void ItemsGame::Refuse(const FingerHit& hit, Node* tapped)
{
    HideFinger();
    TerminateTaskSound();
    AskingGame::Refuse(hit, tapped);
}

Routine ItemsGame::FrogAction()
{
    SkeletonRenderer* frog = Data.Frog;
    co_await Saying(frog, FROG_4, AnimationFrog::Croaks);
    frog->SetSkeletonScaleX(1);
    // Subtracting makes it hop left, with the turn above made first so that it faces that way.
    co_await HopTo(frog, frog->GetNode()->Position() - Vec3(HopAway, 0, 0));
}

Routine ItemsGame::CatAction()
{
    co_await PerformAnimation(_cat, AnimationCat::Idle_Winks);
    _cat->SetSkeletonScaleX(-1);
    co_await Walking(_cat, Vec2(_catWalkTarget), AnimationCat::Walk, NameOf(AnimationCat::Idle), CatSpeed);
}

Routine ItemsGame::SunAction()
{
    Node* sun = _sun->GetNode();
    // The swelling is reckoned from the scale at the start, then it shrinks to nothing: 1.4
    // seconds in all.
    co_await Sequence(this).Append(TweenScale(sun, sun->LocalScale() * 1.5f, 0.7f)).Append(TweenScale(sun, 0, 0.7f));
}

Routine ItemsGame::SnowmanAction()
{
    Node* snowman = _snowman->GetNode();
    // Makes a new tween at each call, as the sequence needs two. One swings 20 degrees out and
    // back in a second, so the fade starts after two.
    const auto wobble = [snowman] {
        return TweenLocalRotate(snowman, 20, 0.5f).SetEase(Ease::InOutSine).SetLoops(2, Loop::Yoyo);
    };
    co_await Sequence(this).Append(wobble()).Append(wobble()).Append(TweenFade(_snowman, 0, 0.7f));
}

Routine ItemsGame::IronAction()
{
    Node* iron = _iron->GetNode();
    co_await Sequence(this)
        .Append(ShakePosition(iron, Vec3(0.1f), 2.5f, {.Vibrato = 20, .Randomness = 90, .FadeOut = true}))
        .Append(TweenScale(iron, 0, 0.4f));
}

Routine ItemsGame::IceCreamAction()
{
    _iceCreamDrops->Play();
    // The drops fall for 2 seconds before the ice cream itself starts to fade.
    co_await Seconds(2);
    _iceCreamDrops->Stop();
    co_await TweenFade(_iceCream, 0, 1);
}

} // namespace content::frog
