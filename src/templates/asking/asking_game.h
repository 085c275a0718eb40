#pragma once

#include "minigame/tap_game.h"
#include "scenario/companion/tap_reactions.h"

namespace templates {

using namespace minigame;

/// One thing that an asking game asks for. A game whose steps need more derives its own record from this one.
struct AskingStep {
    /// What answers it: the node whose 2D or 3D collider is tapped.
    Node* Target = nullptr;
    /// Or any one of these that has not answered an earlier step: steps that share a list use it up between them.
    std::vector<Node*> AnyOf;
    /// Asks for it; the hints say it again.
    Line Task;
    /// Said once it is found: by `Speaker` with `Talk` if there is one, else by the mother.
    Line Answer;
    SkeletonRenderer* Speaker = nullptr;
    AnimationId Talk;
    /// What the one found plays: `Dog@scenario::Reaction#2`.
    BaseReactionComponent* Reaction = nullptr;
    /// From the target's place to where the finger points.
    Vec2 FingerOffset{0};

    RECORD_FIELDS(Target, Task, Answer, Speaker, Talk, Reaction, FingerOffset, AnyOf)
    void CheckFields() const
    {
        if (!Target == AnyOf.empty())
            throw std::invalid_argument("a step is answered by its target or by any of a list, and not by both");
        if (Task.Id.IsEmpty())
            throw std::invalid_argument("a step asks for its thing by a line");
        if (Speaker && Talk.Name.IsEmpty())
            throw std::invalid_argument("whoever says the answer needs an animation to say it with");
    }
};

/// Asks for one thing after another by a line, and hears taps. A tap on the thing asked for is a right answer: it
/// reacts, the answer is said, and the next step is asked for. A tap on another of the `choices` (on anything, when
/// there are none) is a wrong answer: a try-again at the mother's pace, the wrong-move hints, and the ladder of wrong
/// answers that the scene's `hints` give (`answers`), whose `react` plays `wrongReaction` on those `reacting` (or on
/// the one tapped). A tap on nothing is a mistap. The hints pulse the thing and point at it; after the last step
/// comes praise with `celebrate`, else the end at once. A game changes any part by overriding it.
template <class TData = NoGameData, std::derived_from<AskingStep> TStep = AskingStep>
class AskingGame : public minigame::TapStepsGame<TData, TStep> {
    using Base = minigame::TapStepsGame<TData, TStep>;

public:
    void CheckFields() const override
    {
        Base::CheckFields();
        for (const TStep& step : this->Steps) {
            for (const Node* target : step.Target ? std::vector<Node*>{step.Target} : step.AnyOf) {
                if (!_choices.empty() && std::ranges::count(_choices, target) == 0)
                    throw std::invalid_argument(
                        fmt::format("{} is asked for, but is not among the choices", target->GetName()));
            }
        }
    }

protected:
    static constexpr float PulseShare = 0.3f;

    void OnInitialize() override
    {
        this->InitializeSteps();
        this->Moves.Needed = static_cast<int>(this->GameSteps.size());
    }

    Line TaskOf(const TStep& step) const override { return step.Task; }

    void OnStartScenario() override
    {
        TapGame::OnStartScenario();
        this->InitializeStep();
    }

    /// What a tap hit: a 2D collider before a 3D one.
    static Node* TappedNode(const FingerHit& hit) { return hit.Hit2D ? hit.Hit2D.GetNode() : hit.Hit3D.GetNode(); }

    void OnTap(const FingerHit& hit) override
    {
        Node* tapped = TappedNode(hit);
        if (!tapped)
            return TapOnNothing(hit);
        const TStep step = this->CurrentStep();
        if (std::ranges::count(StillAnswering(step), tapped) > 0) {
            Answered = tapped;
            if (!step.Target)
                _usedUp.push_back(tapped);
            ++RightAnswers;
            this->RightAnswer();
            this->Moves.Count();
            return Answer(hit, step);
        }
        if (_choices.empty() || std::ranges::count(_choices, tapped) > 0)
            Refuse(hit, tapped);
    }

    virtual void TapOnNothing(const FingerHit&) { this->MisTap(); }

    /// What answers the step now: its target, or those of its list that no earlier step used up.
    std::vector<Node*> StillAnswering(const TStep& step) const
    {
        if (step.Target)
            return {step.Target};
        std::vector<Node*> left = step.AnyOf;
        std::erase_if(left, [this](const Node* node) { return std::ranges::count(_usedUp, node) > 0; });
        return left;
    }

    /// A tap on another choice than the one asked for.
    virtual void Refuse(const FingerHit&, Node* tapped)
    {
        _refused = tapped;
        this->MisTap();
        this->WrongAnswer();
    }

    /// A tap on the thing asked for: sparkles, the hints and the task gone and the input locked, then `Answering`.
    virtual void Answer(const FingerHit& hit, const TStep& step)
    {
        this->BeginAnswer();
        this->PlayShortParticlesAtPoint(hit.Point());
        this->StartRoutine(Answering(step));
    }

    /// The found thing's reaction and the answer, and then the next step.
    virtual Routine Answering(TStep step)
    {
        if (step.Reaction)
            step.Reaction->PlayReaction();
        // The next step comes as the line ends, not a frame later.
        const Action next = [this] { this->ToNextStep(); };
        if (step.Speaker)
            this->Say(step.Speaker, step.Answer, step.Talk, "Idle", next);
        else if (!step.Answer.Id.IsEmpty())
            this->Say(step.Answer, next);
        else
            next();
        co_return;
    }

    void AfterTheLastStep() override
    {
        if (_celebrate)
            this->CelebrateAndEnd();
        else
            this->GameOver();
    }

    /// At the target, or at one of those that still answer.
    virtual Vec2 FingerPoint(const TStep& step) const
    {
        const Node* target = step.Target ? step.Target : foundation::Feature::Some(StillAnswering(step));
        return target ? Vec2(target->Position()) + step.FingerOffset : Vec2{0};
    }

    void PulseHelp(const TStep& step) override
    {
        for (Node* target : StillAnswering(step))
            Punch(target, PulseShare * target->LocalScale().y);
    }
    void FingerHelp(const TStep& step) override { this->ShowFingerAtPoint(FingerPoint(step), _fingerLoops); }

    float AnswerHelp(AnswerHint hint) override
    {
        if (this->GameSteps.empty())
            return 0;
        switch (hint) {
        case AnswerHint::Finger:
        case AnswerHint::FingerLoop:
            this->ShowFingerAtPoint(FingerPoint(this->CurrentStep()), hint == AnswerHint::FingerLoop);
            return 0;
        case AnswerHint::React: React(); return 0;
        default: return Base::AnswerHelp(hint);
        }
    }

    /// The wrong answer's reaction, on those that the scene names or on the one refused.
    void React() const
    {
        if (_reacting.empty())
            return PlayReactionOf(_refused, _wrongReaction.Text());
        for (const Node* node : _reacting)
            PlayReactionOf(node, _wrongReaction.Text());
    }

    /// Right answers, in all.
    int RightAnswers = 0;
    /// What answered the step last.
    Node* Answered = nullptr;

private:
    std::vector<Node*> _choices;
    std::vector<Node*> _reacting;
    Name _wrongReaction = "Negative";
    /// Whether the finger taps until the child does.
    bool _fingerLoops = false;
    bool _celebrate = false;
    Node* _refused = nullptr;
    /// Those of the steps' lists that have answered.
    std::vector<Node*> _usedUp;

    FIELDS(Base, _choices, _reacting, _wrongReaction, _fingerLoops, _celebrate)
};

} // namespace templates
