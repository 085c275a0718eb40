#pragma once

#include "engine/audio/audio_source.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "scenario/audio/action_sounds.h"
#include "scenario/step.h"

namespace content::sheep {

using namespace scenario;

struct CutFurScenarioData {
    SkeletonRenderer* Scissors = nullptr;
    /// The shears run through the later points and come back to the first.
    std::vector<Node*> ScissorsPath;
    Node* WoolCloud = nullptr;
    Node* WoolTargetPosition = nullptr;
    engine::AudioClip* AudioClip = nullptr;
    engine::AudioSource* AudioSource = nullptr;
};

/// The shears snip along the sheep's back, and a cloud of its wool flies off to where it settles.
class CutFurScenario final : public StoryStep {
public:
    explicit CutFurScenario(CutFurScenarioData data) : _data(std::move(data)) {}

private:
    void OnStart() override;
    Tween MoveCloud() const;

    CutFurScenarioData _data;
};

struct ProduceWoolItemScenarioData {
    Node* WoolCloud = nullptr;
    /// Hidden until the cloud turns into it.
    Node* ProducedItem = nullptr;
    ActionSoundsPlayer* ActionSounds = nullptr;
};

/// A cloud of wool flies to where a knitted thing is to be, swells, fades, and the thing is there.
class ProduceWoolItemScenario final : public StoryStep {
public:
    explicit ProduceWoolItemScenario(ProduceWoolItemScenarioData data) : _data(data) {}

private:
    void OnStart() override;

    ProduceWoolItemScenarioData _data;
};

} // namespace content::sheep
