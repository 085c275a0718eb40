#pragma once

#include "content/farm/mouse/mouse_game.h"

namespace content::mouse {

ENUM(Childs, Mousekin, Kitten, Puppy);

/// A baby, which answers every tap and says who it is.
class ChildObject : public AnimatedObjectClick {
public:
    Childs ChildId = Childs::Kitten;

    void OnClick(Entity*, const ClickArgs& args) override
    {
        const auto* click = ReportingClick<Childs>::Of(args);
        if (!click)
            return;
        SkeletonComponent()->Play(ReactionKey());
        SkeletonComponent()->Queue(TransitionKey(), {.Loop = IsLooped});
        click->Report(ChildId);
    }

    Vec2 Middle() const { return Attached<Collider>()->Bounds().Center(); }

    FIELDS(AnimatedObjectClick, ChildId)
};

/// A parent, its baby, what the parent says, and the end of the line that it is saying.
struct Family {
    SkeletonRenderer* Parent = nullptr;
    Childs Child = Childs::Kitten;
    AudioNames Request{};
    AudioNames SadLine{};
    AudioNames ClosingLine{};
    Name Talk;
    Name Idle;
    Tween LineEnd;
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

    void InitializeSteps() override
    {
        using enum AudioNames;
        const Family families[] = {
            {Data.DogAnimation, Childs::Puppy, DOG_26, DOG_28, DOG_27, AnimationDog::Talk, AnimationDog::Idle},
            {Data.CatAnimation, Childs::Kitten, CAT_26, CAT_28, CAT_27, AnimationCat::Idle_Talk, AnimationCat::Idle},
            {Data.MouseAnimation, Childs::Mousekin, MOUSE_26, MOUSE_28, MOUSE_27, AnimationMouse::Idle_talk,
             AnimationMouse::Idle},
        };
        for (const Family& family : families)
            GameSteps.push_back(&_families.emplace_back(family));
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
        ReportingClick<Childs> args;
        args.Report = [this, baby](Childs tapped) { Judge(tapped, baby->Middle()); };
        baby->OnClick(this, args);
    }

    void Judge(Childs tapped, Vec2 point)
    {
        if (tapped != CurrentStep()->Child) {
            PlayActionSound(ActionSound::WrongAction);
            return RestartStep();
        }
        PlayShortParticlesAtPoint(point);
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

    void PointAt(Childs child)
    {
        const std::vector<ChildObject*> babies = GetNode()->FindAllBelow<ChildObject>();
        const auto baby = std::ranges::find(babies, child, &ChildObject::ChildId);
        if (baby == babies.end())
            throw std::logic_error(fmt::format("The scene has no {}", NameOf(child)));
        ShowFingerAtPoint((*baby)->Middle(), true);
        // A quick child brings the next parent's finger before the last one's time is up.
        _fingerEnd.Kill();
        _fingerEnd = Delay(this, BabyFingerSeconds, [this] { HideFinger(); });
    }

    std::deque<Family> _families;
    Tween _fingerEnd;
    bool _isLockInput = false;
};

REGISTER_TYPE(ChildObject);
REGISTER_TYPE(KidParentPairGame);

} // namespace content::mouse
