#pragma once

#include "content/farm/mouse/mouse_game.h"

namespace content::mouse {

/// A baby, which answers every tap and says that it was tapped.
class ChildObject : public AnimatedObjectClick {
public:
    void OnClick(Entity*, const ClickArgs& args) override
    {
        const auto* click = ReportingClick<ChildObject*>::Of(args);
        if (!click)
            return;
        SkeletonComponent()->Play(ReactionKey());
        SkeletonComponent()->Queue(TransitionKey(), {.Loop = IsLooped});
        click->Report(this);
    }

    Vec2 Middle() const { return Attached<Collider>()->Bounds().Center(); }
};

/// A parent, its baby, what the parent says, and the end of the line that it is saying.
struct Family {
    SkeletonRenderer* Parent = nullptr;
    ChildObject* Child = nullptr;
    AudioNames Request{};
    AudioNames SadLine{};
    AudioNames ClosingLine{};
    Name Talk;
    Name Idle;
    Tween LineEnd;

    RECORD_FIELDS(Required(Parent), Required(Child), Request, SadLine, ClosingLine, Talk, Idle)
};

/// The dog, the cat and the mouse each ask for their baby, and the child taps it. The babies lie below this node. Each
/// thing that a parent does breaks off the one before.
class KidParentPairGame : public SteppedRules<Family*, MouseGame> {
    static constexpr float BabyFingerSeconds = 3;

    void OnStartScenario() override
    {
        BaseInput.OnFingerDown.Add(this, &KidParentPairGame::OnFingerDown);
        InitializeSteps();
        InitializeStep();
    }

    /// The parent asks for the baby, and the finger shows it.
    void InitializeStep() override
    {
        Talk(*CurrentStep(), CurrentStep()->Request);
        PointAt(CurrentStep()->Child);
    }

    void ToNextStep() override
    {
        Family& found = *CurrentStep();
        GameSteps.pop_front();
        HideFinger();
        Talk(found, found.ClosingLine, [this] {
            _isLockInput = false;
            BeginNextStep();
        });
    }

    /// The parent falls silent, and after a try-again phrase gives a clue.
    void RestartStep()
    {
        Family& family = *CurrentStep();
        family.LineEnd.Kill();
        LoopAnimation(family.Parent, family.Idle);
        family.LineEnd = Delay(this, PlayTryAgain(), [this, &family] { Talk(family, family.SadLine); }).Unscaled();
    }

    /// The parent talks while it says the line, and rests after it.
    void Talk(Family& family, AudioNames line, Action onEnd = {})
    {
        family.LineEnd.Kill();
        LoopAnimation(family.Parent, family.Talk);
        const Action fallSilent = [&family, onEnd = std::move(onEnd)] {
            LoopAnimation(family.Parent, family.Idle);
            if (onEnd)
                onEnd();
        };
        family.LineEnd = Delay(this, Say(line), fallSilent).Unscaled();
    }

    void OnFingerDown(const FingerHit& hit)
    {
        if (_isLockInput)
            PlayTryAgain();
        else if (hit.Hit3D)
            Click(hit.Hit3D);
    }

    void Click(const Hit& hit)
    {
        auto* baby = hit.Attached<ChildObject>();
        if (!baby) {
            WrongAction();
            ClickWithDefault(hit.GetNode(), this);
            return;
        }
        ReportingClick<ChildObject*> args;
        args.Report = [this](ChildObject* tapped) { Judge(tapped); };
        baby->OnClick(this, args);
    }

    void Judge(const ChildObject* tapped)
    {
        if (tapped != CurrentStep()->Child) {
            PlayActionSound(ActionSound::WrongAction);
            return RestartStep();
        }
        PlayShortParticlesAtPoint(tapped->Middle());
        PlayActionSound(ActionSound::RightAction);
        _isLockInput = true;
        ToNextStep();
    }

    /// Each parent that has nothing else to do says no.
    void WrongAction() const
    {
        SayNoIfIdle(Data.CatAnimation, AnimationCat::No, AnimationCat::Idle);
        SayNoIfIdle(Data.DogAnimation, AnimationDog::No, AnimationDog::Idle);
        SayNoIfIdle(Data.MouseAnimation, AnimationMouse::Idle_say_no, AnimationMouse::Idle);
    }

    static void SayNoIfIdle(SkeletonRenderer* parent, const Name& no, const Name& idle)
    {
        if (parent->CurrentAnimation() == idle.Text())
            PlayAnimationOnce(parent, no, idle);
    }

    void PointAt(const ChildObject* child)
    {
        ShowFingerAtPoint(child->Middle(), true);
        // A quick child brings the next parent's finger before the last one's time is up.
        _fingerEnd.Kill();
        _fingerEnd = Delay(this, BabyFingerSeconds, [this] { HideFinger(); });
    }

    Tween _fingerEnd;
    bool _isLockInput = false;
};

REGISTER_TYPE(ChildObject);
REGISTER_TYPE(KidParentPairGame);

} // namespace content::mouse
