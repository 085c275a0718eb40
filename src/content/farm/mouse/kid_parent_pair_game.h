#pragma once

#include "content/farm/mouse/mouse_game.h"

namespace content::mouse {

ENUM(Childs, Mousekin, Kitten, Puppy);

/// A baby, which answers every tap and says who it is.
class ChildObject : public AnimatedObjectClick {
public:
    Childs ChildId = Childs::Kitten;

    void OnClick(Entity* sender, const ClickArgs& args) override;
    Vec2 Middle() const { return Attached<Collider>()->Bounds().Center(); }

    FIELDS(AnimatedObjectClick, ChildId)
};

/// A parent, its baby, and what the parent says.
struct Family {
    SkeletonRenderer* Parent = nullptr;
    Childs Child = Childs::Kitten;
    AudioNames Request{};
    AudioNames SadLine{};
    AudioNames ClosingLine{};
    Name Talk;
    Name Idle;
};

class KidParentPairGame;

/// One parent's turn. Each thing that it does breaks off the one before.
class KidParentPairStep {
public:
    KidParentPairStep(KidParentPairGame& game, Family family) : _game(&game), _family(std::move(family)) {}

    Childs Child() const { return _family.Child; }

    /// Asks for the baby, and has the finger show it.
    void Start();
    /// A try-again phrase, and then the parent's clue.
    void Wrong();
    void Right(Action onSuccess);
    /// Falls silent.
    void Kill();

private:
    void Say(AudioNames line, Action onEnd = {});

    KidParentPairGame* _game;
    Family _family;
    /// The end of the line that is playing.
    Tween _lineEnd;
};

/// The dog, the cat and the mouse each ask for their baby, and the child taps it. The babies lie below this node.
class KidParentPairGame : public SteppedRules<KidParentPairStep*, MouseGame> {
    friend KidParentPairStep;

    void OnStartScenario() override;

    void InitializeSteps() override;
    void InitializeStep() override { CurrentStep()->Start(); }
    void ToNextStep() override;
    void RestartStep();

    void OnFingerDown(const FingerHit& hit);
    void Click(const Hit& hit);
    void Judge(Childs tapped, Vec2 point);
    /// Each parent that has nothing else to do says no.
    void WrongAction() const;
    void PointAt(Childs child);

    std::deque<KidParentPairStep> _steps;
    Tween _fingerEnd;
    bool _isLockInput = false;
};

} // namespace content::mouse
