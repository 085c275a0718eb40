#pragma once

#include "content/holidays/halloween/audio_names.h"
#include "engine/render/sprite_renderer.h"
#include "minigame/hinted_game.h"
#include "toolkit/draggable/draggable_object.h"

namespace content::halloween {

using namespace minigame;

ENUM(LocationObjectType, ThinPineTree, ThickPineTree, DriedTree, Bush, Ghost, Bat, Wolf, Skull, Cloud, Moon, Lake);

/// A place on a panel where a thing waits to be dragged.
struct PanelPoint {
    Node* Transform() const { return _transform; }
    /// The box around the slot, in the slot's own space, that a thing waiting there is drawn within, if the panel
    /// gives one.
    const std::optional<Vec2>& Size() const { return _size; }

    bool IsEmployed = false;
    Node* _transform = nullptr;
    std::optional<Vec2> _size;

    RECORD_FIELDS(Required(_transform), _size)
};

/// A tray that slides in from an edge of the view with things to drag from it.
class Panel : public Component {
public:
    std::vector<PanelPoint>& PanelPoints() { return _panelPoints; }
    /// Without a tween it is there at once, and `onComplete` runs at once.
    void Move(Vec3 targetPosition, bool useTween, float duration = 1, Action onComplete = {});

private:
    std::vector<PanelPoint> _panelPoints;
    Tween _move;

    FIELDS(Component, Required(_panelPoints))
};

/// One piece of the night landscape: it waits on the panel, is dragged onto its own faint picture, and comes alive
/// there.
class LocationObject : public Component {
public:
    Node* Target() const { return _targetRenderer->GetNode(); }
    LocationObjectType ObjectType() const { return _objectType; }
    toolkit::DraggableObject* DraggableComponent() const { return _draggableObject; }

    /// Shows its faint picture where it belongs.
    void SetTargetInLocation(int layerInLocation, int orderInLocation, Vec3 position, Vec3 scale, Quat rotation);
    /// In the slot, drawn within its box where the panel gives one.
    void SetToPanelPoint(PanelPoint& pointToSet, int panelLayer, int panelOrder);
    /// Flies into its place; `onComplete` runs once it is there and alive.
    void SetToTargetPlace(Action onComplete);
    /// The same without the flight, for a piece that still waits: as it stands once it has flown there.
    void PlaceAtOnce();
    /// Where it is now is where it goes back to.
    void PrepareToDrag() const { _draggableObject->SaveDefaultData(); }
    void StartDrag() const { _draggableObject->ChangeOrder(DragOrderRise); }
    bool IsInTarget() const;
    /// Dropped anywhere but on its own picture: it shakes, and flies back to the panel if it was moved.
    void OnSetObjectFailed() const;
    void PulseHelp() const;

private:
    static constexpr int DragOrderRise = 10;
    static constexpr float ReturnSpeed = 20;

    void OnCreate() override { _defaultParent = GetNode()->Parent(); }
    void CheckFields() const override;
    void FitInto(const PanelPoint& point);
    /// Comes alive, as it is in its place.
    void Wake() const;
    void Arrive() const;

    LocationObjectType _objectType = LocationObjectType::ThinPineTree;
    float _moveToTargetDuration = 0.7f;
    Vec2 _panelSize{0.5f, 0.5f};
    toolkit::DraggableObject* _draggableObject = nullptr;
    Renderer* _targetRenderer = nullptr;
    /// What moves it once it is placed: a skeleton runs, any other component is enabled.
    Component* _animator = nullptr;
    Node* _defaultParent = nullptr;

    FIELDS(Component, Required(_objectType), _moveToTargetDuration, _panelSize, Required(_draggableObject),
           Required(_targetRenderer), _animator)
};

struct CreateLocationGameData {
    HalloweenGameAudio* Audio = nullptr;
};

/// The child builds the Halloween night: a few of the landscape's pieces are drawn at random, each is given a place
/// that takes its kind, and the child drags them from a panel at the right edge onto their faint pictures.
class CreateLocation : public MiniGame<CreateLocationGameData, HintedGame> {
public:
    /// A place in the landscape, and where each kind of piece that it takes stands there.
    struct LocationObjectPoint {
        struct ObjectSettings {
            LocationObjectType ObjectType = LocationObjectType::ThinPineTree;
            Node* ObjectTarget = nullptr;

            RECORD_FIELDS(Required(ObjectType), Required(ObjectTarget))
        };

        bool IsPointAvailableForObject(LocationObjectType objectType) const;
        void SetObjectToPoint(LocationObject& objectToSet);
        void EnableDeactivatingObjects(bool enableState) const;

        int _sortingOrder = 0;
        int _sortingLayerIndex = 1;
        std::vector<Node*> _deactivateOnEmploy;
        std::vector<ObjectSettings> _availableObjectsSettings;
        bool IsEmployed = false;

        RECORD_FIELDS(_sortingOrder, _sortingLayerIndex, _deactivateOnEmploy, Required(_availableObjectsSettings))
    };

    /// Puts every piece of this play in its place at once, as it stands when the game is over.
    void CompleteLocation();

    void CheckFields() const override;

private:
    static constexpr int PanelOrder = 70;
    static constexpr float PanelSlideSeconds = 1;
    static constexpr float IntroDelay = 1;
    static constexpr float PraiseExtraSeconds = 1;
    static constexpr float FingerMoveSeconds = 2;

    void OnInitialize() override;
    void OnStartScenario() override;
    void GameOver() override;
    void PulseHelp() override;
    void FingerHelp() override;

    void FillLocation();
    void SetPanelSettings();
    void SetObjectToPanel(LocationObject& objectToSet);
    void PrepareToCreation();
    void EnableLightReceiving(const LocationObject& locationObject) const;
    void OnPlaced(LocationObject* placed);
    Routine Introduce();
    void Finish();

    void OnFingerDown(const FingerHit& hit);
    void OnDrag(const FingerHit& hit);
    void OnFingerUp(const FingerHit& hit);

    int _objectsOnSceneCount = 3;
    Vec2 _panelBoundOffset{1.6f, 0};
    int _panelSortingLayer = 1;
    Panel* _panel = nullptr;
    std::vector<LocationObject*> _availableObjects;
    std::vector<LocationObjectPoint> _objectsPoints;
    /// The night's light, which a piece takes on once it stands in the landscape.
    Color _locationLight{1, 1, 1, 1};
    SkeletonRenderer* _backgroundWolf = nullptr;

    /// Of this play, in the order they were drawn.
    std::vector<LocationObject*> _chosenObjects;
    std::vector<LocationObject*> _activeObjects;
    float _rightCameraBound = 0;
    Vec3 _panelShownPosition{0};
    Vec3 _panelHiddenPosition{0};
    LocationObject* _draggedObject = nullptr;
    Vec3 _previousDragPosition{0};

    FIELDS(HintedGame, _objectsOnSceneCount, _panelBoundOffset, _panelSortingLayer, Required(_panel),
           Required(_availableObjects), Required(_objectsPoints), _locationLight, _backgroundWolf)
};

} // namespace content::halloween
