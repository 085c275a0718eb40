#pragma once

#include "content/weather/cloud/audio_names.h"
#include "templates/sorting/sorting_game.h"
#include "toolkit/transformers.h"

namespace content::cloud {

using namespace minigame;

/// An animal that stands under the clouds, and is dragged up to the cloud of its shape.
class CloudSortableAnimal : public templates::SortableObject {
public:
    void Tap() override;
    void Initialize() override;

private:
    SkeletonRenderer* _animator = nullptr;
    Name _idleAnimationName = "Idle";
    Name _tapAnimationName = "Tap";

    FIELDS(SortableObject, Required(_animator), _idleAnimationName, _tapAnimationName)
};

/// A cloud of an animal's shape, with the animal that belongs to it. Where the cloud and its animal stand is a route,
/// which the unmatched tasks of a step swap among them.
class AnimalCloudSortingTask : public templates::SortingTask<CloudSortableAnimal> {
public:
    toolkit::RendererObjectPoint CloudPoint;
    toolkit::RendererObjectPoint AnimalPoint;

    Node* CloudTransform() const { return _cloudTransform; }
    void Initialize() override;
    Tween Show(float duration);
    Tween Hide(float duration) const;
    Tween MoveCloudToPoint(const toolkit::RendererObjectPoint& point, float speed) const;
    /// The matched cloud takes its colour and sways.
    void ReviveCloud() const;

private:
    toolkit::LocalMoveObjectTransformer* _heightTransformer = nullptr;
    Node* _cloudTransform = nullptr;
    SpriteRenderer* _cloudRenderer = nullptr;
    Color _sortedCloudColor = Color(1, 1, 1, 1);

    FIELDS(templates::SortingTask<CloudSortableAnimal>, Required(_heightTransformer), Required(_cloudTransform),
           Required(_cloudRenderer), _sortedCloudColor, CloudPoint, AnimalPoint)
};

/// The clouds and animals that are shown together.
class CloudSortingStep : public templates::SortingStep<AnimalCloudSortingTask> {
public:
    void Initialize() override;
    Tween ShowTasks();
    Tween HideTasks();
    /// The unmatched clouds change places; the animals stay.
    Tween ShuffleClouds(float speed);

private:
    void ShuffleSortingRoutes();
};

struct SortAnimalsByHabitatGameData {};

/// Clouds float in the sky, each of an animal's shape, and the animals stand below. The child drags each animal up to
/// its cloud, which then takes colour and sways; a wrong drop makes the other clouds change places.
class SortAnimalByCloud : public templates::SortingMiniGame<SortAnimalsByHabitatGameData, CloudSortingStep,
                                                            AnimalCloudSortingTask, CloudSortableAnimal> {
public:
    SortAnimalByCloud() { OnlyCurrentStepIsOpen = true; }

private:
    void OnInitialize() override;
    void OnStartScenario() override;
    void ToNextStep() override;
    void MisTap() override;
    void RightDecision(CloudSortableAnimal* animal, CloudSortingStep* step, AnimalCloudSortingTask* task,
                       Vec2 touchPosition) override;
    void WrongDecision(CloudSortableAnimal* animal) override;

    Routine Introduce();
    Routine Closing(float praise, Action over);
    Tween ShowAllClouds();

    std::vector<Node*> _appearCloudsPoints;
    float _finalAppearSpeed = 12;
    float _movingSpeed = 12;
    int _sortedAnimalsCount = 0;
    /// 0 gives no praise.
    int _sortedAnimalsCountToPraise = 4;
    bool _isIntroSpoken = false;

    FIELDS(SortingMiniGame, Required(_appearCloudsPoints), _finalAppearSpeed, _movingSpeed, _sortedAnimalsCountToPraise)
};

} // namespace content::cloud
