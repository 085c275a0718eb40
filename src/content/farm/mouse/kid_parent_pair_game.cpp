#include "content/farm/mouse/kid_parent_pair_game.h"

namespace content::mouse {
namespace {

constexpr float BabyFingerSeconds = 3;

void SayNoIfIdle(SkeletonRenderer* parent, const Name& no, const Name& idle)
{
    if (parent->CurrentAnimation() == idle.Text())
        PlayAnimationOnce(parent, no, idle);
}

} // namespace

REGISTER_TYPE(ChildObject);
REGISTER_TYPE(KidParentPairGame);

void ChildObject::OnClick(Entity*, const ClickArgs& args)
{
    const auto* click = dynamic_cast<const ChildClickEventArgs*>(&args);
    if (!click)
        return;
    SkeletonComponent()->Play(ReactionKey());
    SkeletonComponent()->Queue(TransitionKey(), {.Loop = IsLooped});
    click->OnClick(ChildId);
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
    GameSteps = {
        {Data.DogAnimation, Childs::Puppy, DOG_26, DOG_28, DOG_27, AnimationDog::Talk, AnimationDog::Idle},
        {Data.CatAnimation, Childs::Kitten, CAT_26, CAT_28, CAT_27, AnimationCat::Idle_Talk, AnimationCat::Idle},
        {Data.MouseAnimation, Childs::Mousekin, MOUSE_26, MOUSE_28, MOUSE_27, AnimationMouse::Idle_talk,
         AnimationMouse::Idle},
    };
}

void KidParentPairGame::InitializeStep()
{
    const KidParentPairStep& step = GameSteps.front();
    LetParentSay(step, step.Request);

    const std::vector<ChildObject*> babies = GetNode()->GetComponentsInChildren<ChildObject>();
    const auto baby = std::ranges::find(babies, step.Child, &ChildObject::ChildId);
    if (baby == babies.end())
        throw std::logic_error(fmt::format("The scene has no {}", NameOf(step.Child)));
    ShowFingerAtPoint((*baby)->Middle(), true);
    Delay(this, BabyFingerSeconds, [this] { HideFinger(); });
}

void KidParentPairGame::OnFingerDown(const FingerHit& hit)
{
    if (_isLockInput) {
        PlayTryAgain();
    } else if (auto* baby = hit.Hit3D.GetComponent<ChildObject>()) {
        ChildClickEventArgs args;
        args.OnClick = [this, baby](Childs tapped) { Judge(tapped, baby->Middle()); };
        baby->OnClick(this, args);
    } else if (hit.Hit3D) {
        WrongAction();
        PlayTapReaction(hit.Hit3D);
    }
}

void KidParentPairGame::Judge(Childs tapped, Vec2 point)
{
    if (tapped != GameSteps.front().Child) {
        PlayActionSound(ActionSound::WrongAction);
        return RestartStep();
    }
    PlayShortParticlesAtPoint(point);
    PlayActionSound(ActionSound::RightAction);
    _isLockInput = true;
    ToNextStep();
}

void KidParentPairGame::RestartStep()
{
    const KidParentPairStep& step = GameSteps.front();
    _lineEnd.Kill();
    LoopAnimation(step.Parent, step.Idle);
    _lineEnd = Delay(this, PlayTryAgain(), [this, step] { LetParentSay(step, step.SadLine); }).Unscaled();
}

void KidParentPairGame::ToNextStep()
{
    const KidParentPairStep step = CurrentStep();
    GameSteps.pop_front();
    HideFinger();
    LetParentSay(step, step.ClosingLine, [this] {
        _isLockInput = false;
        if (GameSteps.empty())
            GameOver();
        else
            InitializeStep();
    });
}

void KidParentPairGame::LetParentSay(const KidParentPairStep& step, AudioNames line, Action onEnd)
{
    _lineEnd.Kill();
    LoopAnimation(step.Parent, step.Talk);
    const Action fallSilent = [step, onEnd = std::move(onEnd)] {
        LoopAnimation(step.Parent, step.Idle);
        if (onEnd)
            onEnd();
    };
    _lineEnd = Delay(this, Say(line), fallSilent).Unscaled();
}

void KidParentPairGame::WrongAction() const
{
    SayNoIfIdle(Data.CatAnimation, AnimationCat::No, AnimationCat::Idle);
    SayNoIfIdle(Data.DogAnimation, AnimationDog::No, AnimationDog::Idle);
    SayNoIfIdle(Data.MouseAnimation, AnimationMouse::Idle_say_no, AnimationMouse::Idle);
}

} // namespace content::mouse
