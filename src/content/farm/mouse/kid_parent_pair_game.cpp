/*
 * Runs a game in which the dog, the cat and the mouse each ask for their baby and the player taps
 * it. A tap goes from OnFingerDown() to Click(), and the tapped baby reports its id back to
 * Judge(). A wrong baby restarts the parent's step with a clue, while the right one locks input
 * until the closing line ends and the next step begins. Each step has a single timer, _lineEnd, so
 * a new line replaces the one before it.
 */
#include "content/farm/mouse/kid_parent_pair_game.h"

namespace content::mouse {
namespace {

constexpr float BabyFingerSeconds = 3;

void SayNoIfIdle(SkeletonRenderer* parent, const Name& no, const Name& idle)
{
    // A parent in any other animation, such as talking, is left alone.
    if (parent->CurrentAnimation() == idle.Text())
        PlayAnimationOnce(parent, no, idle);
}

} // namespace

REGISTER_TYPE(ChildObject);
REGISTER_TYPE(KidParentPairGame);

void ChildObject::OnClick(Entity*, const ClickArgs& args)
{
    // Clicks of another kind are ignored, so a baby reacts only when somebody is there to receive
    // its id.
    const auto* click = ReportingClick<Childs>::Of(args);
    if (!click)
        return;
    SkeletonComponent()->Play(ReactionKey());
    SkeletonComponent()->Queue(TransitionKey(), {.Loop = IsLooped});
    click->Report(ChildId);
}

void KidParentPairStep::Start()
{
    Say(_family.Request);
    _game->PointAt(_family.Child);
}

void KidParentPairStep::Wrong()
{
    _lineEnd.Kill();
    _lineEnd = Delay(_game, _game->PlayTryAgain(), [this] { Say(_family.SadLine); }).Unscaled();
}

void KidParentPairStep::Right(Action onSuccess)
{
    // The player may tap before the finger's 3 seconds are over.
    _game->HideFinger();
    Say(_family.ClosingLine, std::move(onSuccess));
}

void KidParentPairStep::Kill()
{
    // This also drops the callback given to Say(), so it must not hit a step whose closing line
    // has yet to unlock the game.
    _lineEnd.Kill();
    LoopAnimation(_family.Parent, _family.Idle);
}

void KidParentPairStep::Say(AudioNames line, Action onEnd)
{
    _lineEnd.Kill();
    LoopAnimation(_family.Parent, _family.Talk);
    const Action fallSilent = [this, onEnd = std::move(onEnd)] {
        LoopAnimation(_family.Parent, _family.Idle);
        if (onEnd)
            onEnd();
    };
    // The game's Say() returns the delay: for 2.5 the parent talks for 2.5 seconds, then rests,
    // and onEnd runs last.
    _lineEnd = Delay(_game, _game->Say(line), fallSilent).Unscaled();
}

void KidParentPairGame::OnStartScenario()
{
    BaseInput.OnFingerDown.Add(this, &KidParentPairGame::OnFingerDown);
    InitializeSteps();
    InitializeStep();
}

void KidParentPairGame::InitializeSteps()
{
    using enum AudioNames;
    // Each row gives the request, the sad line and the closing line in that order, hence 26, 28,
    // 27.
    const Family families[] = {
        {Data.DogAnimation, Childs::Puppy, DOG_26, DOG_28, DOG_27, AnimationDog::Talk, AnimationDog::Idle},
        {Data.CatAnimation, Childs::Kitten, CAT_26, CAT_28, CAT_27, AnimationCat::Idle_Talk, AnimationCat::Idle},
        {Data.MouseAnimation, Childs::Mousekin, MOUSE_26, MOUSE_28, MOUSE_27, AnimationMouse::Idle_talk,
         AnimationMouse::Idle},
    };
    for (const Family& family : families)
        GameSteps.push_back(&_steps.emplace_back(*this, family));
}

void KidParentPairGame::PointAt(Childs child)
{
    const std::vector<ChildObject*> babies = GetNode()->FindAllBelow<ChildObject>();
    const auto baby = std::ranges::find(babies, child, &ChildObject::ChildId);
    // A baby absent from the scene stops the game here, since its step could never be solved.
    if (baby == babies.end())
        throw std::logic_error(fmt::format("The scene has no {}", NameOf(child)));
    ShowFingerAtPoint((*baby)->Middle(), true);
    // A quick child brings the next parent's finger before the last one's time is up.
    _fingerEnd.Kill();
    _fingerEnd = Delay(this, BabyFingerSeconds, [this] { HideFinger(); });
}

void KidParentPairGame::OnFingerDown(const FingerHit& hit)
{
    if (_isLockInput)
        PlayTryAgain();
    else if (hit.Hit3D)
        Click(hit.Hit3D);
}

void KidParentPairGame::Click(const Hit& hit)
{
    auto* baby = hit.Attached<ChildObject>();
    if (!baby) {
        WrongAction();
        return PlayTapReaction(hit);
    }
    ReportingClick<Childs> args;
    // The callback lives in a local, which is enough because the baby reports before OnClick()
    // returns.
    args.Report = [this, baby](Childs tapped) { Judge(tapped, baby->Middle()); };
    baby->OnClick(this, args);
}

void KidParentPairGame::Judge(Childs tapped, Vec2 point)
{
    if (tapped != CurrentStep()->Child()) {
        PlayActionSound(ActionSound::WrongAction);
        return RestartStep();
    }
    PlayShortParticlesAtPoint(point);
    PlayActionSound(ActionSound::RightAction);
    // Set before ToNextStep(), whose callback clears it again.
    _isLockInput = true;
    ToNextStep();
}

void KidParentPairGame::RestartStep()
{
    // Kill() comes first, as it would cancel the clue that Wrong() schedules.
    CurrentStep()->Kill();
    CurrentStep()->Wrong();
}

void KidParentPairGame::ToNextStep()
{
    KidParentPairStep* found = CurrentStep();
    // Removes just the pointer; the step itself stays in _steps and can still speak.
    GameSteps.pop_front();
    found->Right([this] {
        _isLockInput = false;
        BeginNextStep();
    });
}

void KidParentPairGame::WrongAction() const
{
    SayNoIfIdle(Data.CatAnimation, AnimationCat::No, AnimationCat::Idle);
    SayNoIfIdle(Data.DogAnimation, AnimationDog::No, AnimationDog::Idle);
    SayNoIfIdle(Data.MouseAnimation, AnimationMouse::Idle_say_no, AnimationMouse::Idle);
}

} // namespace content::mouse
