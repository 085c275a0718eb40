#pragma once

#include "content/weather/rainbow/audio_names.h"
#include "templates/sorting/sorting_game.h"

namespace content::rainbow {

using namespace minigame;

/// A pencil, and its place in the box.
class PencilsSortingTask : public templates::SortingTask<> {
public:
    Node* TargetPoint() const { return _targetPoint; }
    templates::SortableObject* Pencil() const { return TaskObjects().front(); }

private:
    /// The pencil takes its place, size and turn.
    Node* _targetPoint = nullptr;

    FIELDS(templates::SortingTask<>, Required(_targetPoint))
};

/// One colour asked for: the question, the pencil, and what the mother says when it is in its place.
class PencilsSortingStep : public templates::SortingStep<PencilsSortingTask> {
public:
    AudioNames TaskSpeech() const { return _taskSpeech; }
    AudioNames TaskCompleteSpeech() const { return _taskCompleteSpeech; }
    templates::SortableObject* Pencil() { return StepTasks().front().Pencil(); }

private:
    AudioNames _taskSpeech{};
    AudioNames _taskCompleteSpeech{};

    FIELDS(templates::SortingStep<PencilsSortingTask>, _taskSpeech, _taskCompleteSpeech)
};

struct SortColorPencilsGameData {};

/// Colour pencils lie scattered, and the mother asks for one colour at a time. The child drags that pencil into its
/// place in the box, where it stays; a wrong drop makes the pencils still lying about change places.
class SortColorPencils
    : public templates::SortingMiniGame<SortColorPencilsGameData, PencilsSortingStep, PencilsSortingTask> {
public:
    SortColorPencils() { OnlyCurrentStepIsOpen = true; }

    void CheckFields() const override;

private:
    void OnStartScenario() override;
    void InitializeSteps() override;
    void InitializeStep() override;
    void ToNextStep() override;
    void PulseHelp() override;
    void RightDecision(templates::SortableObject* pencil, PencilsSortingStep* step, PencilsSortingTask* task,
                       Vec2 touchPosition) override;
    void WrongDecision(templates::SortableObject* pencil) override;

    void ShufflePencils(float speed, Action onComplete);

    std::vector<toolkit::RendererObjectPoint> _pencilsPoints;
    /// Units a second.
    float _movingSpeed = 15;
    float _shuffleSpeed = 12;
    int _installedSortingOrder = 1;

    FIELDS(SortingMiniGame, Required(_pencilsPoints), _movingSpeed, _shuffleSpeed, _installedSortingOrder)
};

} // namespace content::rainbow
