/*
 * Plays a search in steps, each pairing a spoken line with the place to tap. The right tap leads
 * through RightDecision to Find, which looks up in _reveals how that place gives up its nut and
 * where the squirrel must stand, runs that routine to its end and then moves on. _nutsCollected
 * ties the routines together, as it selects both the nut being fetched and its place in the row.
 * Input stays locked from the right tap until the next line has been spoken.
 */
#pragma once

#include "content/forest/squirrel/squirrel_helpers.h"
#include "scenario/steps/skeleton_steps.h"

#include <map>

namespace content::squirrel {

struct FindNutsGameData {
    SkeletonRenderer* Squirrel = nullptr;
};

struct FindNutsGameStep {
    /// The hiding place to tap.
    Node* CorrectItem = nullptr;
    Line TaskSound;
    Node* Nut = nullptr;

    RECORD_FIELDS(Required(CorrectItem), TaskSound, Nut)
};

/// The squirrel has hidden three nuts: under the stone, on the branch and in the hole. It says where each one is; the
/// child taps that place, which gives up its nut, and the squirrel fetches it and lays it in a row.
class FindNutsGame : public SteppedMiniGame<FindNutsGameData, FindNutsGameStep, SquirrelTapGame> {
public:
    static constexpr float ItemMoveDuration = 1;

    void CheckFields() const override
    {
        if (_nuts.size() < 3 || _nutFinalPoints.size() < 3)
            throw std::invalid_argument("three nuts are hidden, and have three places in the row");
    }

private:
    static constexpr float RunSpeed = 5;
    static constexpr float NormalRunSpeed = 3;
    static constexpr float ItemLift = 3;
    static constexpr float ItemPulse = 1.3f;
    static constexpr float NutTakenAfter = 0.4f;
    static constexpr float NutTurn = -36;
    static constexpr float NextStepDelay = 1;

    using Reveal = Routine (FindNutsGame::*)(Node* item, Vec2 squirrelPoint);

    void OnInitialize() override
    {
        // Find looks a place up with at(), so the CorrectItem of a step must be one of these three
        // nodes, or the lookup throws. The positions are copied here, so moving a point node later
        // changes nothing.
        _reveals = {
            {_stone, {&FindNutsGame::DefaultItemAction, _squirrelStonePoint->Position()}},
            {_brunch, {&FindNutsGame::DefaultItemAction, _squirrelBrunchPoint->Position()}},
            {_hole, {&FindNutsGame::HoleAction, _squirrelHolePoint->Position()}},
        };
        _squirrelHome = _squirrelDefaultPoint->Position();
        InitializeSteps();
    }

    void OnStartScenario() override
    {
        ListenTo(&FindNutsGame::OnFingerDown);
        InitializeStep();
    }

    void InitializeStep() override
    {
        BaseInput.IsLock = true;
        RepeatLine(Data.Squirrel, CurrentStep().TaskSound, [this] {
            TimeHelpInvoker.Reset();
            BaseInput.IsLock = false;
        });
    }

    void ToNextStep() override { AdvanceSteps(); }

    void OnFingerDown(const FingerHit& hit)
    {
        if (BaseInput.IsLock)
            return;
        TimeHelpInvoker.Reset();
        StopRepeating(Data.Squirrel);
        if (Node* tapped = hit.Hit2D.GetNode()) {
            if (tapped == CurrentStep().CorrectItem) {
                RightDecision(tapped);
                PlayActionSound(ActionSound::RightAction);
                PlayShortParticlesAtPoint(hit.Point());
                return;
            }
            // A thing with its own reaction plays that instead of the head shake and costs one
            // miss, as does a press on nothing. A thing without one costs two.
            if (BaseReactionComponent* reaction = FindReaction(tapped, "Tap"))
                reaction->PlayReaction();
            else
                WrongDecision();
        }
        MisTap();
    }

    /// The squirrel shakes its head. The tap counts twice, as it also counts as a miss.
    void WrongDecision()
    {
        ResetHelpers();
        MisTap();
        PlayAnimationOnce(Data.Squirrel, AnimationSquirrel::No, NameOf(AnimationSquirrel::Sit));
    }

    void RightDecision(Node* item)
    {
        ResetHelpers();
        MisTapHelpInvoker.Reset();
        BaseInput.IsLock = true;
        // The current step leaves GameSteps only after Find has run, so a size of 1 here means
        // that the last place has just been tapped.
        PraiseOrEnd(GameSteps.size() == 1, {.Confetti = false});
        StartRoutine(Find(item));
    }

    Routine Find(Node* item)
    {
        const auto& [reveal, point] = _reveals.at(item);
        co_await (this->*reveal)(item, point);
        // Raised only when the reveal has finished, because TakeTheNut and BringTheNutHome both
        // index with it. For the first place it is 0 throughout, so nut 0 lands on row place 0;
        // raised sooner, the squirrel would come home and show nut 1.
        ++_nutsCollected;
        co_await Seconds(NextStepDelay);
        ToNextStep();
    }

    Node* FoundNut() const { return _nuts.at(_nutsCollected); }

    Routine RunTo(Vec2 point, AnimationId run)
    {
        co_await Walking(Data.Squirrel, point, std::move(run), NameOf(AnimationSquirrel::Sit), RunSpeed,
                         NormalRunSpeed);
    }

    /// The place rises by three units, swelling and back, or sinks again.
    Tween MoveItem(Node* item, float by)
    {
        const Vec3 scale = item->LocalScale();
        // The target height is counted from where the place is at the time of the call, so a drop
        // must be made after the lift has ended. A place at height 2 rises to 5 and sinks back to
        // 2, but a drop made halfway, at 3.5, would end at 0.5. The swelling takes half a second
        // up to 1.3 times and half a second back, so the scale ends as it began.
        return Sequence(this)
            .Append(TweenMoveY(item, item->Position().y + by, ItemMoveDuration).SetEase(Ease::Linear))
            .Insert(0, TweenScale(item, scale * ItemPulse, ItemMoveDuration / 2)
                           .SetEase(Ease::Linear)
                           .SetLoops(2, Loop::Yoyo));
    }

    Routine TakeTheNut()
    {
        Node* nut = FoundNut();
        // The nut vanishes 0.4 seconds into the taking animation, as the delay runs beside it and
        // is not awaited.
        Delay(this, NutTakenAfter, [nut] { nut->SetActive(false); });
        co_await PerformAnimation(Data.Squirrel, AnimationSquirrel::Takes_nut);
    }

    Routine BringTheNutHome()
    {
        Data.Squirrel->SetSkeletonScaleX(1);
        co_await RunTo(_squirrelHome, AnimationSquirrel::Run_with_nut);
        Node* nut = FoundNut();
        // Still hidden since TakeTheNut, the nut is moved first and shown afterwards, so it is not
        // seen at its old place.
        nut->SetPosition(_nutFinalPoints.at(_nutsCollected)->Position());
        nut->SetActive(true);
        Data.Squirrel->SetSkeletonScaleX(-1);
    }

    Routine DefaultItemAction(Node* item, Vec2 squirrelPoint)
    {
        // The lift starts together with the run, and both are awaited before the nut is taken,
        // whichever is longer. The drop and the way home are paired in the same way below.
        const Tween lift = MoveItem(item, ItemLift);
        co_await RunTo(squirrelPoint, AnimationSquirrel::Run);
        co_await lift;
        co_await TakeTheNut();
        const Tween drop = MoveItem(item, -ItemLift);
        co_await BringTheNutHome();
        co_await drop;
    }

    /// The nut rolls out of the hole by itself.
    Routine HoleAction(Node* /*hole*/, Vec2 squirrelPoint)
    {
        Node* nut = FoundNut();
        std::vector<Vec3> way;
        // The nut passes the points in list order, so their order in the list is the shape of its
        // way out.
        for (const Node* point : _nutHolePoints)
            way.push_back(point->Position());
        const Tween out =
            Sequence(this)
                .Append(TweenPath(nut, way, ItemMoveDuration, PathShape::CatmullRom).SetEase(Ease::Linear))
                .Insert(0, TweenLocalRotate(nut, NutTurn, ItemMoveDuration).SetEase(Ease::Linear));
        co_await RunTo(squirrelPoint, AnimationSquirrel::Run);
        co_await out;
        co_await TakeTheNut();
        co_await BringTheNutHome();
    }

    void TaskHelp() override { RepeatLine(Data.Squirrel, CurrentStep().TaskSound); }

    void FingerHelp() override
    {
        Node* item = CurrentStep().CorrectItem;
        ShakeToShow(item);
        ShowFingerAtPoint(item->Position());
    }

    void ResetHelpers() override
    {
        HideFinger();
        StopRepeating(Data.Squirrel);
    }

    Node* _stone = nullptr;
    Node* _brunch = nullptr;
    Node* _hole = nullptr;
    // Fetched by index, not by place, so the order must be the one in which the steps ask for
    // them.
    std::vector<Node*> _nuts;
    std::vector<Node*> _nutFinalPoints;
    Node* _squirrelDefaultPoint = nullptr;
    Node* _squirrelStonePoint = nullptr;
    Node* _squirrelBrunchPoint = nullptr;
    Node* _squirrelHolePoint = nullptr;
    std::vector<Node*> _nutHolePoints;

    std::map<Node*, std::pair<Reveal, Vec2>> _reveals;
    Vec2 _squirrelHome{0};
    // Counts the nuts already laid in the row, and so is also the index of the one to fetch next.
    int _nutsCollected = 0;

    FIELDS(SteppedMiniGame, Required(_stone), Required(_brunch), Required(_hole), Required(_nuts),
           Required(_nutFinalPoints), Required(_squirrelDefaultPoint), Required(_squirrelStonePoint),
           Required(_squirrelBrunchPoint), Required(_squirrelHolePoint), Required(_nutHolePoints))
};

REGISTER_TYPE(FindNutsGame);

} // namespace content::squirrel
