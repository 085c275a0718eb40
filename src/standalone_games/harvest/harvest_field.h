#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/tween/tween.h"
#include "standalone_games/food/food_data.h"
#include "standalone_games/food/plant_picking.h"

namespace standalone_games::harvest {

using namespace engine;
using food::FoodType;

/// A hint marker: it rests under its pool and sits on a food of the asked kind while it is assigned.
class Tooltip : public Component {
public:
    Tooltip() { SkipFrameHooks(); }

    bool IsAssigned() const { return _isAssigned; }
    void Init(Node* defaultParent);
    void Reset();
    void Assign(Node* parent);

private:
    Node* _defaultParent = nullptr;
    bool _isAssigned = false;

    FIELDS(Component, _defaultParent)
};

/// A ladybug that circles its marker on an ellipse, small at its top and large at its bottom, as if it flew round
/// the food.
class LadybugTooltip : public Component {
public:
    /// The angle on the ellipse, in degrees: 90 is its top.
    float CurrentAngle() const { return _currentAngle; }

private:
    void OnCreate() override;
    void OnFrame() override;

    SkeletonRenderer* _skeletonAnimation = nullptr;
    float _flyAmplitude = 2;
    /// Degrees a second.
    float _flySpeed = 180;
    /// The largest scale factor; the smallest is its inverse.
    float _scaleAmplitude = 2;
    bool _hourDirection = false;
    /// The ellipse's height as a share of its width.
    float _eccentricity = 0.5f;

    Vec3 _initialScale{1};
    float _initialHeight = 0;
    float _currentAngle = 0;

    FIELDS(Component, Required(_skeletonAnimation), _flyAmplitude, _flySpeed, _scaleAmplitude, _hourDirection,
           _eccentricity)
};

class FoodView;

/// The markers of a field: some foods of the asked kind get one, while there are free ones.
class TooltipObjectPool : public Component {
public:
    TooltipObjectPool() { SkipFrameHooks(); }

    void AssignTooltip(FoodView& food);
    void ResetAll();

private:
    void OnCreate() override;

    float _tooltipChance = 0.5f;
    std::vector<Tooltip*> _tooltips;

    FIELDS(Component, _tooltipChance, _tooltips)
};

/// One plant in its soil: the pieces that fly into the basket when it is picked, and the leaves that shrink away.
class FoodView : public Component {
public:
    FoodView() { SkipFrameHooks(); }

    FoodType Type() const { return _type; }
    bool IsPicked() const { return _isPicked; }
    bool IsShaking() const { return _wobble.IsShaking(); }
    bool HasTooltip() const { return _tooltip != nullptr; }

    /// Grows it anew at a place, in the front row or the back one.
    void Setup(Vec3 position, bool isFront);
    void Hide();
    /// Its pieces fly into the basket; `onCompleted` follows 1.5 s after the pick began.
    void Pick(Node* basketPoint, Action onCompleted);
    void Shake();
    void AssignTooltip(Tooltip& tooltip);
    void ResetTooltip();

private:
    void OnCreate() override;

    FoodType _type = FoodType::Corn;
    SortingGroup* _groundRenderer = nullptr;
    std::vector<Node*> _foodSprites;
    std::vector<Node*> _objectsToHide;
    float _scaleMultiplier = 1.5f;

    food::PlantPicking _picking;
    food::Wobble _wobble;
    bool _isPicked = false;
    Tooltip* _tooltip = nullptr;

    FIELDS(Component, _type, Required(_groundRenderer), _foodSprites, _objectsToHide, _scaleMultiplier)
};

/// Copies of every food, made once, handed out in turn.
class FoodObjectPool : public Component {
public:
    FoodObjectPool() { SkipFrameHooks(); }

    FoodView& GetNext();

private:
    void OnCreate() override;

    std::vector<FoodView*> _foodPrefabs;
    int _instancesCount = 30;

    std::vector<FoodView*> _foodPool;
    int _currentFoodView = 0;

    FIELDS(Component, _foodPrefabs, _instancesCount)
};

/// A strip of field or garden with two rows of plants. Once it has gone out of view on the left it jumps ahead of its
/// twin and grows its plants anew, so that two strips carry a camera that travels without end.
class MovableEnvironmentPart : public Component {
public:
    /// Given before `Activate`: the foods of this kind get markers.
    std::optional<FoodType> TargetFood;

    void Activate(bool active);
    float PartSize() const { return _partSize; }
    const std::vector<FoodView*>& Foods() const { return _viewes; }

    void CheckFields() const override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void ResetPart();
    void FillRow(const std::vector<Node*>& points, bool isFront);

    Camera* _camera = nullptr;
    float _partSize = 10;
    std::vector<Node*> _frontFoodSpawnPoints;
    std::vector<Node*> _backFoodSpawnPoints;
    FoodObjectPool* _foodObjectPool = nullptr;
    TooltipObjectPool* _tooltipObjectPool = nullptr;

    std::vector<FoodView*> _viewes;
    float _cameraSideOffset = 0;

    FIELDS(Component, _camera, _partSize, _frontFoodSpawnPoints, _backFoodSpawnPoints, Required(_foodObjectPool),
           Required(_tooltipObjectPool))
};

} // namespace standalone_games::harvest
