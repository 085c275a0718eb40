#pragma once

#include "content/farm/dog/audio_names.h"
#include "content/farm/dog/reflecting_object.h"
#include "foundation/scene/pool_controller.h"
#include "minigame/tap_game.h"

namespace content::dog {

using namespace minigame;

struct SelectReflectionTask {
    dog::ReflectingObject* ReflectingObject = nullptr;
    /// Where the character stands on the shore.
    Node* ReflectingObjectPoint = nullptr;
    AudioNames ReflectionTaskName{};
    /// The area of the reflection: its centre from the character's feet, and its size.
    Vec2 ValidArrayOffset{0};
    Vec2 ValidArraySize{0};
    Rect ValidSelectionRect;

    /// Lays the area by the character as it stands now.
    void PrepareToSelection();

    RECORD_FIELDS(Required(ReflectingObject), Required(ReflectingObjectPoint), ReflectionTaskName, ValidArrayOffset,
                  ValidArraySize)
};

/// The friends walk to the lake, and the child finds each one's reflection. Any tap on the water splashes.
class SelectReflection : public SteppedMiniGame<NoGameData, SelectReflectionTask*, TapGame>,
                         public foundation::IObjectsPooller<SkeletonRenderer*> {
public:
    void CheckFields() const override;

    void AddObject(SkeletonRenderer* splash) override;
    void RemoveObject(SkeletonRenderer* splash) override;
    SkeletonRenderer* GetFreeObject() override;
    void ReturnObject(SkeletonRenderer* splash) override;

private:
    void OnInitialize() override;
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void InitializeSteps() override;
    void InitializeStep() override;
    void ToNextStep() override;
    void OnTap(const FingerHit& hit) override;
    void PulseHelp() override;
    void FingerHelp() override;
    void TaskHelp() override;

    Routine Intro();
    void Select(const FingerHit& hit);
    Routine Finale();
    void WaterSplash(Vec2 point);
    void InitializePool();
    SkeletonRenderer* CreateItem() const;

    Node* _water = nullptr;
    Node* _cameraSelectionPoint = nullptr;
    std::vector<SelectReflectionTask> _selectReflectionTasks;
    int _defaultPoolCapacity = 5;
    SkeletonRenderer* _waterSplashResource = nullptr;
    Node* _waterSplashContainer = nullptr;

    bool _onlyTapOnWater = false;
    bool _isTutorialPlayed = false;

    FIELDS(SteppedMiniGame, Required(_water), Required(_cameraSelectionPoint), _selectReflectionTasks,
           _defaultPoolCapacity, Required(_waterSplashResource), Required(_waterSplashContainer))
};

} // namespace content::dog
