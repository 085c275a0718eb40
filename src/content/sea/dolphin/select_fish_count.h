#pragma once

#include "content/sea/dolphin/audio_names.h"
#include "foundation/feature.h"
#include "minigame/mini_game.h"
#include "scenario/steps/awaited_step.h"
#include "templates/movers/skeleton_movers.h"

#include <limits>

namespace content::dolphin {

using namespace minigame;

/// One group of sea animals that the count game asks for, by how many they are.
struct FishSelectionStep {
    float FishSpeed = 3;
    std::vector<templates::SpineMovableObject*> Fish;
    /// One for each animal: where it swims off to at the end.
    std::vector<Node*> SwimAwayPoints;
    /// One for each animal: its place in the group.
    std::vector<Vec3> FishOffsets;
    AudioNames TaskSpeechName{};
    std::vector<ParticleSystem*> BubblesParticle;

    /// Where the group is now.
    Vec3 GroupPosition{0};

    /// The animals stop swimming about and come to their place.
    void Prepare(Vec3 startPosition, Action done)
    {
        for (ParticleSystem* bubbles : BubblesParticle) {
            bubbles->Play();
            bubbles->Emit(10);
        }
        for (templates::SpineMovableObject* fish : Fish) {
            if (auto* walker = fish->GetNode()->Attached<templates::PathMovableSpineAnimation>())
                walker->SetEnabled(false);
        }
        MoveFishToPoint(startPosition, std::move(done));
    }

    /// A group that is there already stays as it is, and is done at once.
    void MoveFishToPoint(Vec3 target, Action done)
    {
        if (glm::dot(target - GroupPosition, target - GroupPosition) <= std::numeric_limits<float>::denorm_min()) {
            done();
            return;
        }
        GroupPosition = target;
        const Action arrived = scenario::AfterAll(Fish.size(), std::move(done));
        for (size_t i = 0; i < Fish.size(); ++i) {
            templates::SpineMovableObject* fish = Fish[i];
            fish->MoveWithRotation(GroupPosition + FishOffsets.at(i), FishSpeed, true)
                .OnComplete([this, fish, arrived] {
                    _hasArrived = true;
                    fish->ResetRotation(true);
                    arrived();
                });
        }
    }

    /// A tap on any of its animals, on their colliders, chooses the group once it has come to its place.
    bool CanBeChosen() const { return _hasArrived; }

    void Pulse(float value, float duration)
    {
        if (std::exchange(_isScaleLocked, true))
            return;
        Tween punch;
        for (const templates::SpineMovableObject* fish : Fish) {
            Node* node = fish->GetNode();
            punch = PunchScale(node, node->LocalScale() * value, duration, {.Vibrato = 4, .Elasticity = 1});
        }
        if (punch.IsAlive())
            punch.OnKill([this] { _isScaleLocked = false; });
        else
            _isScaleLocked = false;
    }

    /// Each animal in turn waves, unless it is waving already, which stops the rest.
    void Remind(const Name& remind, const Name& idle) const
    {
        for (const templates::SpineMovableObject* fish : Fish) {
            if (fish->Animator()->CurrentAnimation() == remind.Text())
                return;
            PlayAnimationOnce(fish->Animator(), remind, idle);
        }
    }

    void SwimAway(const Name& swim) const
    {
        for (size_t i = 0; i < Fish.size(); ++i) {
            LoopAnimation(Fish[i]->Animator(), swim);
            Fish[i]->MoveWithRotation(SwimAwayPoints.at(i)->Position(), FishSpeed, true);
        }
    }

    void CheckFields() const
    {
        if (FishOffsets.size() != Fish.size() || SwimAwayPoints.size() != Fish.size())
            throw ContentError("each animal of a group needs its offset and its way out");
    }

    RECORD_FIELDS(FishSpeed, Fish, SwimAwayPoints, FishOffsets, TaskSpeechName, BubblesParticle)

private:
    bool _hasArrived = false;
    bool _isScaleLocked = false;
};

struct SelectFishCountGameData {
    /// In the order of the tasks; step k is answered by its own group.
    std::vector<FishSelectionStep>* FishSelectionSteps = nullptr;
    Name IdleAnimation;
    Name SwimAnimation;
    Name RemindAnimation;
};

/// Groups of sea animals swim to their places. The mother asks for a group by how many animals it has, and the child
/// taps it; a tap on another group makes all of them swim to new places.
class SelectFishCount : public SteppedMiniGame<SelectFishCountGameData, FishSelectionStep*> {
public:
    SelectFishCount() { BaseInput.OnFingerDown.Add(this, &SelectFishCount::OnFingerDown); }

    /// A group that began at the very middle of the world would never be given a place to be tapped.
    void CheckFields() const override
    {
        SteppedMiniGame::CheckFields();
        for (const Node* point : _groupPoints) {
            if (point->Position() == Vec3(0))
                throw ContentError("a group of the count game may not stand at the origin");
        }
    }

private:
    void OnInitialize() override { InitializeSteps(); }

    void InitializeSteps() override
    {
        GameSteps.clear();
        if (!Data.FishSelectionSteps || Data.FishSelectionSteps->size() > _groupPoints.size())
            throw ContentError("the count game needs a place for each of its groups");
        for (FishSelectionStep& step : *Data.FishSelectionSteps)
            GameSteps.push_back(&step);
    }

    /// Its own hint: the group asked for waves.
    void OnInitializeHelpers() override
    {
        NameHint("Highlight", [this] { HighlightItem(); });
    }

    void OnStartScenario() override
    {
        BaseInput.IsLock = true;
        std::vector<FishSelectionStep>& steps = *Data.FishSelectionSteps;
        const Action ready = scenario::AfterAll(steps.size(), [this] { InitializeStep(); });
        for (size_t i = 0; i < steps.size(); ++i)
            steps[i].Prepare(_groupPoints[i]->Position(), ready);
    }

    void InitializeStep() override
    {
        CurrentTaskSound = ClipOf(CurrentStep()->TaskSpeechName);
        PlayTaskSound(true, [this] { BaseInput.IsLock = false; });
    }

    void ToNextStep() override
    {
        GameSteps.pop_front();
        if (GameSteps.empty())
            return Finish();
        After(1, [this] { InitializeStep(); });
    }

    void Finish()
    {
        for (const FishSelectionStep& step : *Data.FishSelectionSteps)
            step.SwimAway(Data.SwimAnimation);
        // The praise goes on as the game is over.
        End({.Confetti = false, .Seconds = 0});
    }

    void OnFingerDown(const FingerHit& hit)
    {
        TimeHelpInvoker.Reset();
        const Vec2 point = hit.Point();
        std::vector<std::pair<const Node*, FishSelectionStep*>> animals;
        for (FishSelectionStep& step : *Data.FishSelectionSteps) {
            for (const templates::SpineMovableObject* fish : step.Fish) {
                if (step.CanBeChosen())
                    animals.emplace_back(fish->GetNode(), &step);
            }
        }
        const auto* chosen = TouchedAmong(point, animals, &std::pair<const Node*, FishSelectionStep*>::first);
        if (!chosen)
            return MisTap();
        BaseInput.IsLock = true;
        if (chosen->second == CurrentStep()) {
            ResetHelpers();
            PlayShortParticlesAtPoint(point);
            PlayActionSound(ActionSound::RightAction);
            return ToNextStep();
        }
        ShuffleFish();
        MisTap();
    }

    void ShuffleFish()
    {
        foundation::Feature::Shuffle(_groupPoints);
        std::vector<FishSelectionStep>& steps = *Data.FishSelectionSteps;
        const Action moved = scenario::AfterAll(steps.size(), [this] { BaseInput.IsLock = false; });
        for (size_t i = 0; i < steps.size(); ++i)
            steps[i].MoveFishToPoint(_groupPoints[i]->Position(), moved);
    }

    void ResetHelpers()
    {
        MisTapHelpInvoker.Reset();
        TimeHelpInvoker.Reset();
        HideFinger();
        TerminateTaskSound();
    }

    void HighlightItem() const { CurrentStep()->Remind(Data.RemindAnimation, Data.IdleAnimation); }
    void PulseHelp() override { CurrentStep()->Pulse(0.4f, 0.4f); }
    /// The group's place may lie in the water between its animals: the finger shows the animal nearest it, where it is
    /// drawn.
    void FingerHelp() override
    {
        const FishSelectionStep& group = *CurrentStep();
        const Vec2 place(group.GroupPosition);
        if (group.Fish.empty())
            return ShowFingerAtPoint(place);
        const auto distance = [place](const templates::SpineMovableObject* fish) {
            return glm::distance(Vec2(fish->GetNode()->Position()), place);
        };
        const templates::SpineMovableObject* nearest = *std::ranges::min_element(group.Fish, {}, distance);
        ShowFingerAtPoint(nearest->Animator()->Bounds().Center());
    }

    /// Shuffled in place as the child plays.
    std::vector<Node*> _groupPoints;

    FIELDS(SteppedMiniGame, _groupPoints)
};

REGISTER_TYPE(SelectFishCount);

} // namespace content::dolphin
