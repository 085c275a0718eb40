#pragma once

#include "scenario/step.h"
#include "templates/guide_line/line_helper.h"
#include "toolkit/cloud_help.h"

namespace content::tutorial {

using namespace scenario;

struct CloudHelpScenarioData {
    toolkit::CloudHelp* CloudHelp = nullptr;
    /// Blank hides the bubble.
    std::string Text;
};

/// Shows the hint bubble with a text, or hides it.
class CloudHelpScenario final : public StoryStep {
public:
    explicit CloudHelpScenario(CloudHelpScenarioData data) : _data(std::move(data)) {}

private:
    void OnStart() override;

    CloudHelpScenarioData _data;
};

struct DrawLineScenarioData {
    templates::LineHelper* LineHelper = nullptr;
    bool IsShow = false;
};

/// Brings a dotted line in dot by dot, or fades it out.
class DrawLineScenario final : public StoryStep {
public:
    explicit DrawLineScenario(DrawLineScenarioData data) : _data(data) {}

private:
    void OnStart() override;

    DrawLineScenarioData _data;
};

struct BallMoveScenarioData {
    Node* Ball = nullptr;
    /// The eases of the two axes, which give the flight its arc.
    Curve AxisX;
    Curve AxisY;
    Vec2 TargetPoint{0};
    /// World units a second.
    float Speed = 1;
    bool HideOnComplete = false;
};

/// Throws a thing to a point, spinning, along the arc of two eases.
class BallMoveScenario final : public StoryStep {
public:
    explicit BallMoveScenario(BallMoveScenarioData data) : _data(std::move(data)) {}

private:
    void OnStart() override;

    BallMoveScenarioData _data;
};

} // namespace content::tutorial
