/*
 * Runs a tapping game in which flowers stand at shuffled points and the child picks them group by
 * group. A FlowersToSelect keeps the picked flag and the animations of one flower, while
 * GiraffeFlowersSelection decides what a tap means and when a group is complete. The groups are
 * copied into the GameSteps queue. A right tap leads to SelectFlower and its finished fade to
 * CheckTheStep; a complete group leaves the queue and starts StepMadeEffect, which goes on to the
 * next group or to Finale. BaseInput is locked while a group's task is first spoken and again once
 * the group is complete.
 */
#pragma once

#include "content/savanna/giraffe/audio_names.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/feature.h"
#include "minigame/hinted_game.h"

namespace content::giraffe {

using namespace minigame;

/// Where a flower can stand, and where it flies to at the end.
struct FlowerPoint {
    Node* ScreenPoint = nullptr;
    Node* HidingPoint = nullptr;

    RECORD_FIELDS(Required(ScreenPoint), Required(HidingPoint))
};

/// A flower to pick: a picture with a 2D collider.
class FlowersToSelect : public Component {
public:
    bool IsFlowerSelected = false;

    // Puts the node at the point's place and size, at once or by tweens. The point is stored
    // either way because Hide reads its HidingPoint, so this has to run before Hide.
    void SetFlowerPoint(const FlowerPoint& point, bool useTween, float seconds)
    {
        _currentPoint = point;
        Node* node = GetNode();
        if (useTween) {
            TweenMove(node, point.ScreenPoint->Position(), seconds).SetEase(Ease::Linear);
            TweenScale(node, point.ScreenPoint->LocalScale(), seconds).SetEase(Ease::Linear);
        } else {
            node->SetPosition(point.ScreenPoint->Position());
            node->SetLocalScale(point.ScreenPoint->LocalScale());
        }
    }

    /// Fades it; `onComplete` runs when it has faded, and not at all for one picked already.
    void SelectFlower(Action onComplete)
    {
        constexpr float pickedAlpha = 0.3f;
        constexpr float fadeSeconds = 0.5f;
        // The flag is set before the fade starts, so a second tap within that half second already
        // finds the flower picked and starts no second fade.
        if (std::exchange(IsFlowerSelected, true))
            return;
        TweenFade(Picture(), pickedAlpha, fadeSeconds).OnComplete(std::move(onComplete));
    }

    // Clears the flag alone and leaves the picture as it is; WinReaction is what brings a picked
    // flower back from alpha 0.3 to 1.
    void ResetSelection() { IsFlowerSelected = false; }

    void WinReaction(float seconds)
    {
        TweenFade(Picture(), 1, seconds);
        PunchScale(GetNode(), Vec3(0.1f), seconds, {.Vibrato = 0, .Elasticity = 0});
    }

    void PulseFlower(float seconds, int vibrato)
    {
        // PulseFlower and ShakeFlower share this lock, so a pulse and a shake never scale the
        // flower at the same time. A call that comes while one of them runs is dropped.
        if (std::exchange(_isPulseLock, true))
            return;
        // The collider stays off until the tween's completion calls Unlock, which gives back the
        // collider and the lock together.
        Collider()->SetEnabled(false);
        PunchScale(GetNode(), Vec3(0.1f), seconds, {.Vibrato = vibrato}).OnComplete([this] { Unlock(); });
    }

    void ShakeFlower()
    {
        constexpr float shakeSeconds = 1;
        constexpr float strength = 0.3f;
        if (std::exchange(_isPulseLock, true))
            return;
        Collider()->SetEnabled(false);
        ShakeScale(GetNode(), Vec3(strength), shakeSeconds).OnComplete([this] { Unlock(); });
    }

    void Hide(float seconds)
    {
        Node* node = GetNode();
        // Drawn once per call, so each flower turns by its own fixed angle at every update of the
        // move and stops turning when the move ends.
        const float spin = static_cast<float>(Random::Range(10, 15));
        TweenMove(node, _currentPoint.HidingPoint->Position(), seconds).OnUpdate([node, spin] { node->Rotate(spin); });
    }

private:
    SpriteRenderer* Picture() const { return GetNode()->Attached<SpriteRenderer>(); }
    Collider2D* Collider() const { return GetNode()->Attached<Collider2D>(); }

    void Unlock()
    {
        Collider()->SetEnabled(true);
        _isPulseLock = false;
    }

    FlowerPoint _currentPoint;
    bool _isPulseLock = false;
};

struct SelectFlowersGameStep {
    std::vector<FlowersToSelect*> Flowers;
    // RepeatTask speaks this while nothing in the group is picked; a tap on a flower from outside
    // the group also makes it the current task sound.
    AudioNames TaskSpeech{};
    /// Once a flower of the step has been picked: asks for the rest.
    AudioNames IsAnyObjectHelpName{};

    RECORD_FIELDS(Required(Flowers), TaskSpeech, IsAnyObjectHelpName)
};

/// Flowers stand about, and the mother asks for a group of them at a time; the child picks each one, and when the
/// group is complete the flowers change places. At the end they fly away.
class GiraffeFlowersSelection : public SteppedMiniGame<NoGameData, SelectFlowersGameStep, HintedGame> {
    void OnInitialize() override
    {
        InitializeSteps();
        ShuffleFlowers(false, 0);
    }

    void OnInitializeHelpers() override
    {
        NameHint("RepeatTask", [this] { RepeatTask(false); });
        NameHint("FlowersPulseHelp", [this] { FlowersPulseHelp(); });
    }

    // Fills the queue with copies. The source list stays whole while groups are popped, and both
    // InitializeStep and Finale still walk through it.
    void InitializeSteps() override { GameSteps.assign(_flowersSelectionSteps.begin(), _flowersSelectionSteps.end()); }

    // Shuffles the points, not the flowers, then pairs them by index. The loop stops at the
    // shorter list, so there should be at least as many points as flowers: one left over would get
    // no point, and Hide needs it.
    void ShuffleFlowers(bool useTween, float seconds)
    {
        foundation::Feature::Shuffle(_flowerPoints);
        for (size_t i = 0; i < _allFlowers.size() && i < _flowerPoints.size(); ++i)
            _allFlowers[i]->SetFlowerPoint(_flowerPoints[i], useTween, seconds);
    }

    bool IsAnyPicked() const { return std::ranges::any_of(CurrentStep().Flowers, &FlowersToSelect::IsFlowerSelected); }

    // Picks the speech by progress: the task itself at first, the request for the rest once a
    // flower of the group is picked. With an empty queue it returns without running `onComplete`.
    void RepeatTask(bool force, Action onComplete = {})
    {
        if (GameSteps.empty())
            return;
        const SelectFlowersGameStep& step = GameSteps.front();
        CurrentTaskSound = ClipOf(IsAnyPicked() ? step.IsAnyObjectHelpName : step.TaskSpeech);
        PlayTaskSound(force, std::move(onComplete));
    }

    void OnStartScenario() override
    {
        ListenTo(&GiraffeFlowersSelection::OnFingerDown);
        InitializeStep();
    }

    void InitializeStep() override
    {
        // The flags of all groups are cleared before RepeatTask, which looks at them to choose the
        // speech; a flag left set on a flower of this group would make it ask for the rest
        // straight away.
        for (const SelectFlowersGameStep& step : _flowersSelectionSteps) {
            for (FlowersToSelect* flower : step.Flowers)
                flower->ResetSelection();
        }
        BaseInput.IsLock = true;
        RepeatTask(true, [this] {
            BaseInput.IsLock = false;
            TimeHelpInvoker.Reset();
        });
    }

    // Sorts a tap into four cases: no flower, a flower of another group, a flower still to pick,
    // and one picked already. Only the third changes the group's progress.
    void OnFingerDown(const FingerHit& hit)
    {
        TimeHelpInvoker.Reset();
        const SelectFlowersGameStep step = CurrentStep();
        auto* flower = hit.Hit2D.GetNode() ? hit.Hit2D.GetNode()->Attached<FlowersToSelect>() : nullptr;
        if (!flower)
            return MisTap(step.IsAnyObjectHelpName);
        if (std::ranges::find(step.Flowers, flower) == step.Flowers.end()) {
            MisTap(step.TaskSpeech);
            return flower->ShakeFlower();
        }
        if (!flower->IsFlowerSelected) {
            PlayShortParticlesAtPoint(hit.Hit2D.Point);
            PlayActionSound(ActionSound::RightAction);
            ResetHelpers();
            return flower->SelectFlower([this] { CheckTheStep(); });
        }
        // Counting starts at 3, so the first such tap reaches 4, repeats the task and sets the
        // count to 0. The next three taps make 1, 2 and 3 and fall through to MisTap, and the
        // fifth repeats the task again.
        if (++_alreadySelectedCount == TapsOnPickedBeforeTheTask) {
            _alreadySelectedCount = 0;
            return RepeatTask(false);
        }
        MisTap(step.IsAnyObjectHelpName);
    }

    void MisTap(AudioNames taskSound)
    {
        // Set first, so that the calls below already find the line that fits this mistake.
        CurrentTaskSound = ClipOf(taskSound);
        PlayIncorrectSound();
        MisTapHelpInvoker.MisTap();
    }

    /// A step is done once: it leaves the queue with its last flower, and a later check finds the next one open.
    void CheckTheStep()
    {
        if (GameSteps.empty() || !std::ranges::all_of(CurrentStep().Flowers, &FlowersToSelect::IsFlowerSelected))
            return;
        // Copied before the pop, because afterwards the front of the queue is the next group or
        // nothing.
        const SelectFlowersGameStep done = CurrentStep();
        GameSteps.pop_front();
        BaseInput.IsLock = true;
        StartRoutine(StepMadeEffect(done));
    }

    Routine StepMadeEffect(SelectFlowersGameStep done)
    {
        constexpr float flashSeconds = 1.2f;
        constexpr float moveSeconds = 0.8f;

        TimeHelpInvoker.Reset();
        for (FlowersToSelect* flower : done.Flowers)
            flower->WinReaction(flashSeconds);
        // The finished group has been popped by now, so an empty queue means that it was the last
        // one.
        if (GameSteps.empty()) {
            // The last step's praise is the game's end, whose confetti goes up where the flowers fly.
            End({.Confetti = false, .ConfettiAt = _finalParticleTarget, .LastPart = [this](float praise, Action over) {
                     StartRoutine(Finale(praise, std::move(over)));
                 }});
            co_return;
        }
        ShuffleFlowers(true, moveSeconds);
        // The flowers travel during the praise. With praise of 2 seconds the wait is 2.5, well
        // past the 0.8 seconds of the move.
        co_await Seconds(PlayPraise() + AfterThePraise);
        ToNextStep();
    }

    /// The step done has left the queue already.
    void ToNextStep() override
    {
        ResetHelpers();
        BeginNextStep();
    }

    /// The flowers fly away, a group at a time, under the confetti, and the mother says goodbye.
    Routine Finale(float praise, Action over)
    {
        constexpr float hideSeconds = 1.5f;
        co_await Seconds(praise + AfterThePraise);
        ResetHelpers();
        BaseInput.IsLock = true;
        for (size_t i = 0; i < _flowersSelectionSteps.size(); ++i) {
            // Group 0 leaves at once, group 1 after one second, group 2 after two. As each flight
            // takes 1.5 seconds, neighbouring groups overlap. The index is captured by value
            // because the callbacks outlive the loop.
            Delay(this, static_cast<float>(i), [this, i] {
                for (FlowersToSelect* flower : _flowersSelectionSteps[i].Flowers)
                    flower->Hide(hideSeconds);
            });
        }
        EndingConfetti();
        const float said = Say(AudioNames::GF_MOM_28);
        co_await Seconds(said);
        over();
    }

    void FlowersPulseHelp()
    {
        constexpr float seconds = 0.4f;
        constexpr int vibrato = 4;
        if (GameSteps.empty())
            return;
        for (FlowersToSelect* flower : CurrentStep().Flowers) {
            if (!flower->IsFlowerSelected)
                flower->PulseFlower(seconds, vibrato);
        }
    }

    // Points at the first flower of the group that is not picked yet, and shows nothing when all
    // are picked but the last fade is still running.
    void FingerHelp() override
    {
        if (GameSteps.empty())
            return;
        for (FlowersToSelect* flower : CurrentStep().Flowers) {
            if (!flower->IsFlowerSelected)
                return ShowFingerAtPoint(flower->GetNode()->Position());
        }
    }

    static constexpr int TapsOnPickedBeforeTheTask = 4;
    static constexpr float AfterThePraise = 0.5f;

    std::vector<FlowerPoint> _flowerPoints;
    std::vector<FlowersToSelect*> _allFlowers;
    std::vector<SelectFlowersGameStep> _flowersSelectionSteps;
    Node* _finalParticleTarget = nullptr;

    /// The first tap on a flower picked already says the task again.
    int _alreadySelectedCount = 3;

    FIELDS(MiniGame, Required(_flowerPoints), Required(_allFlowers), Required(_flowersSelectionSteps),
           Required(_finalParticleTarget))
};

REGISTER_TYPE(FlowersToSelect);
REGISTER_TYPE(GiraffeFlowersSelection);

} // namespace content::giraffe
