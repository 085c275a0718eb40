#pragma once

#include "content/farm/mouse/mouse_game.h"

namespace content::mouse {

ENUM(Childs, Mousekin, Kitten, Puppy);

struct ChildClickEventArgs : ClickArgs {
    std::function<void(Childs)> OnClick;
};

/// A baby, which answers every tap and says who it is.
class ChildObject : public AnimatedObjectClick {
public:
    Childs ChildId = Childs::Kitten;

    void OnClick(Entity* sender, const ClickArgs& args) override;
    Vec2 Middle() const { return GetComponent<Collider>()->GetBounds().Center(); }

    FIELDS(AnimatedObjectClick, ChildId)
};

struct KidParentPairStep {
    SkeletonRenderer* Parent = nullptr;
    Childs Child = Childs::Kitten;
    AudioNames Request{};
    AudioNames SadLine{};
    AudioNames ClosingLine{};
    Name Talk;
    Name Idle;
};

/// The dog, the cat and the mouse each ask for their baby, and the child taps it. The babies lie below this node.
class KidParentPairGame : public SteppedRules<KidParentPairStep, MouseGame> {
    void OnStartScenario() override;

    void InitializeSteps() override;
    void InitializeStep() override;
    void ToNextStep() override;
    void RestartStep();

    void OnFingerDown(const FingerHit& hit);
    void Judge(Childs tapped, Vec2 point);
    /// Each parent that has nothing else to do says no.
    void WrongAction() const;
    /// In place of whatever the parent was saying or was about to say.
    void LetParentSay(const KidParentPairStep& step, AudioNames line, Action onEnd = {});

    /// The end of the line that is playing.
    Tween _lineEnd;
    bool _isLockInput = false;
};

} // namespace content::mouse
