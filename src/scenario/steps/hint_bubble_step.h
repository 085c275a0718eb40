#pragma once

#include "engine/ui/ui_text.h"
#include "scenario/step.h"

namespace scenario {

struct ShowHintBubbleScenarioData {
    /// Its parent is the bubble.
    UiText* TargetText = nullptr;
    std::string HintText;
    /// How long the bubble stays out.
    float DelayTime = 0;
    bool WaitForEnd = false;
};

/// Slides a bubble of text towards the middle of the screen and back. Termination lets the slides run on.
class ShowHintBubbleScenario final : public StoryStep {
public:
    static constexpr float TIME_TO_MOVE_BUBBLE = 1;

    explicit ShowHintBubbleScenario(ShowHintBubbleScenarioData data);

private:
    void OnStart() override;

    ShowHintBubbleScenarioData _data;
    Node* _targetTransform;
    float _startPosX;
    float _targetPosX;
};

} // namespace scenario
