/*
 * Two story steps and the data they run on: one cuts wool and sends a cloud of it away, the other
 * turns a cloud into an item. The scene's nodes come in through the data structs as plain
 * pointers, which the steps use but do not own. All the work is set up in OnStart, as tweens and
 * calls placed at fixed times on one sequence, and the end of that sequence ends the step. The
 * item step takes the cloud's position and scale as it finds them.
 */
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/tween/tweens.h"
#include "scenario/audio/action_sounds.h"
#include "scenario/step.h"
#include "scenario/steps/skeleton_steps.h"

namespace content::sheep {

using namespace scenario;

struct CutFurScenarioData {
    SkeletonRenderer* Scissors = nullptr;
    /// The shears run through the later points and come back to the first.
    std::vector<Node*> ScissorsPath;
    Node* WoolCloud = nullptr;
    Node* WoolTargetPosition = nullptr;
    // The snipping sound plays when both this and AudioSource are set; if either is null, the cut
    // goes on in silence.
    engine::AudioClip* AudioClip = nullptr;
    engine::AudioSource* AudioSource = nullptr;
};

/// The shears snip along the sheep's back, and a cloud of its wool flies off to where it settles.
class CutFurScenario final : public StoryStep {
public:
    explicit CutFurScenario(CutFurScenarioData data) : _data(std::move(data)) {}

private:
    static constexpr float CutSeconds = 1.5f;
    // Leaving at 0.3 s and flying for 0.7 s, the cloud settles at 1.0 s, inside the 1.5 s cut, so
    // the shears decide how long the step lasts.
    static constexpr float CloudLeavesAfter = 0.3f;
    static constexpr float CloudFlightSeconds = 0.7f;
    static constexpr float CloudSwell = 1.3f;

    void OnStart() override
    {
        PlayAnimationOnce(_data.Scissors, "Scissors");
        if (_data.AudioSource && _data.AudioClip)
            _data.AudioSource->PlayClip(_data.AudioClip);

        std::vector<Vec3> path;
        for (size_t point = 1; point < _data.ScissorsPath.size(); ++point)
            path.push_back(_data.ScissorsPath[point]->Position());
        // ScissorsPath must not be empty here. With a single point the loop adds nothing and the
        // path is that point alone.
        path.push_back(_data.ScissorsPath.front()->Position());

        Sequence(this)
            .Append(TweenPath(_data.Scissors, path, CutSeconds))
            .Insert(CloudLeavesAfter, MoveCloud())
            .OnComplete(DoneCallback());
    }

    Tween MoveCloud() const
    {
        Node* cloud = _data.WoolCloud;
        // Read before the tweens begin, since the second scale tween has to bring the cloud back
        // to this value.
        const Vec3 scale = cloud->LocalScale();
        const float half = CloudFlightSeconds / 2;
        return Sequence(cloud)
            .Append(TweenMove(cloud, _data.WoolTargetPosition->Position(), CloudFlightSeconds))
            .Join(TweenScale(cloud, scale * CloudSwell, half))
            .Insert(half, TweenScale(cloud, scale, half));
    }

    CutFurScenarioData _data;
};

struct ProduceWoolItemScenarioData {
    Node* WoolCloud = nullptr;
    /// Hidden until the cloud turns into it.
    Node* ProducedItem = nullptr;
    // Used without a null check when the item appears, so it must be set.
    ActionSoundsPlayer* ActionSounds = nullptr;
};

/// A cloud of wool flies to where a knitted thing is to be, swells, fades, and the thing is there.
class ProduceWoolItemScenario final : public StoryStep {
public:
    explicit ProduceWoolItemScenario(ProduceWoolItemScenarioData data) : _data(data) {}

private:
    static constexpr float ItemFlightSeconds = 1;
    static constexpr float ItemSwell = 1.5f;
    static constexpr float ItemBurst = 3;
    static constexpr float BurstSeconds = 0.5f;

    void OnStart() override
    {
        Node* cloud = _data.WoolCloud;
        Node* item = _data.ProducedItem;
        // The x scale stands for the whole cloud: at 2 it grows to 3 on the way and bursts to 6.
        const float scale = cloud->LocalScale().x;
        Sequence sequence = Sequence(this)
                                .Append(TweenMove(cloud, item->Position(), ItemFlightSeconds))
                                .Join(TweenScale(cloud, scale * ItemSwell, ItemFlightSeconds))
                                .Append(TweenScale(cloud, scale * ItemBurst, BurstSeconds));
        // A cloud with no sprite of its own skips the fade; the burst, the sound and the item
        // still come.
        if (auto* picture = cloud->Attached<SpriteRenderer>())
            sequence = sequence.Insert(ItemFlightSeconds + 0.2f, TweenFade(picture, 0, 0.3f));
        ActionSoundsPlayer* sounds = _data.ActionSounds;
        // Times count from the start of the sequence: the sound comes at 1.05 s, just after the
        // cloud arrives, and the item at 1.2 s, as the fade begins.
        sequence.InsertCall(ItemFlightSeconds + 0.05f, [sounds] { sounds->PlaySound(ActionSound::Appear, true); })
            .InsertCall(ItemFlightSeconds + 0.2f, [item] { item->SetActive(true); });
        DoneWith(sequence, true);
    }

    ProduceWoolItemScenarioData _data;
};

} // namespace content::sheep
