#pragma once

#include "content/holidays/christmas/audio_names.h"
#include "templates/sorting/sorting_game.h"

namespace content::christmas {

using namespace minigame;

/// A part of the snowy place: it waits on the panel, is dragged to its shadow in the picture, and there takes the
/// place, size and drawing order that the scene gives it.
class ChristmasLocationObject : public templates::SortableObject {
public:
    /// Shows what it shows in its place, and hides its shadow. A part already in place stays where it is.
    void OnTargetReached(const Action& onComplete) override;
    /// Waiting on the panel.
    void Initialize() override;
    /// Remembers where the scene puts it, before it goes on the panel.
    void SaveLocationSettings();
    void SetLocationSettings();

private:
    Node* _objectSlot = nullptr;
    SpriteRenderer* _mainRenderer = nullptr;
    std::vector<Node*> _objectsToEnable;
    std::vector<Node*> _objectsToDisable;

    Node* _locationParent = nullptr;
    Vec3 _locationPosition{0};
    Vec3 _locationScale{1};
    Quat _locationRotation{1, 0, 0, 0};
    int _locationOrder = 0;
    SortingLayer _locationLayer = SortingLayer::Game;

    FIELDS(SortableObject, Required(_objectSlot), Required(_mainRenderer), _objectsToEnable, _objectsToDisable)
};

/// One part, the spot on the panel where it waits, and the pose it flies to.
class ObjectLocationTask : public templates::SortingTask<ChristmasLocationObject> {
public:
    /// At scene start: the parts go on the panel.
    void Initialize() override;
    /// As play begins: the parts can be dragged from where they wait.
    void PrepareToSorting() { SortingTaskBase::Initialize(); }
    const toolkit::RendererObjectPoint& TargetSettings() const { return _targetSettings; }

private:
    toolkit::RendererObjectPoint _panelSettings;
    toolkit::RendererObjectPoint _targetSettings;

    FIELDS(templates::SortingTask<ChristmasLocationObject>, _panelSettings, _targetSettings)
};

class LocationCreationStep : public templates::SortingStep<ObjectLocationTask> {
public:
    void PrepareToSorting() { std::ranges::for_each(StepTasks(), &ObjectLocationTask::PrepareToSorting); }
};

struct CreateChristmasLocationGameData {};

/// A panel of pictures slides up: a little house, a tree, a snowman and a lamp. The child drags each to its shadow in
/// the snowy picture, where it flies into place; when all stand, the panel slides away and the mother praises.
class CreateChristmasLocation : public templates::SortingMiniGame<CreateChristmasLocationGameData, LocationCreationStep,
                                                                  ObjectLocationTask, ChristmasLocationObject> {
private:
    static constexpr float EndAfter = 2;

    void OnStartScenario() override;
    /// The last part in place: the panel slides away, and the mother praises.
    void Win();
    void InitializeStep() override;
    void ToNextStep() override
    {
        AdvanceSteps([this] { Win(); });
    }
    void RightDecision(ChristmasLocationObject* part, LocationCreationStep* step, ObjectLocationTask* task,
                       Vec2 touchPosition) override;
    void SetPanelVisible(bool visible, Action onComplete = {});

    float _panelSpeed = 5;
    Node* _panelWithLocationParts = nullptr;
    Node* _panelHiddenPoint = nullptr;
    Node* _panelShownPoint = nullptr;
    float _movingSpeed = 15;

    FIELDS(SortingMiniGame, _panelSpeed, Required(_panelWithLocationParts), Required(_panelHiddenPoint),
           Required(_panelShownPoint), _movingSpeed)
};

} // namespace content::christmas
