#pragma once

#include "content/transport/tram/audio_names.h"
#include "engine/render/line_renderer.h"
#include "minigame/mini_game.h"
#include "toolkit/draggable/draggable_object.h"
#include "toolkit/parallax/parallax.h"
#include "toolkit/simple_line_helper.h"

#include "foundation/random_list.h"

namespace content::tram {

using namespace minigame;

struct CleanTramPathGameData {
    SkeletonRenderer* Tumo = nullptr;
    SkeletonRenderer* Tram = nullptr;
};

/// A heap of rubbish on the rails, made of pieces drawn from the scene's at random.
class TrashHeap : public Component {
public:
    float ExtendedSize() const { return _extendedSize; }
    /// Lays that many pieces side by side across the heap, at least one and no more than there are.
    void RefillTrashHeap(int objectsCount);
    /// Each piece remembers its place, to go back to, and may be picked up.
    void PrepareToClearing();
    void ClearTrashObject(toolkit::DraggableObject* piece);
    toolkit::DraggableObject* GetUnclearedTrash() const;
    bool IsHeapCleared() const { return _activeTrash.empty(); }
    bool Holds(const toolkit::DraggableObject* piece) const { return std::ranges::count(_activeTrash, piece) > 0; }

    void CheckFields() const override;

private:
    void OnCreate() override;

    /// The order of the piece drawn over all the others in the heap.
    static constexpr int TopOrder = 45;

    std::vector<toolkit::DraggableObject*> _availableTrash;
    float _extendedSize = 1;
    float _trashObjectMarge = 0;

    float _width = 0;
    foundation::RandomList<toolkit::DraggableObject*> _randomizedTrashPool;
    std::vector<toolkit::DraggableObject*> _activeTrash;

    FIELDS(Component, Required(_availableTrash), _extendedSize, _trashObjectMarge)
};

/// The overhead wire over the tram: it runs from one anchor through the tram's contact points to the other, and the
/// anchors sag toward the contact nearest them.
class WiresMovingTram : public Component {
public:
    void SetWiresAnchors(Node* leftAnchor, Node* rightAnchor);

private:
    void OnCreate() override { SetEnabled(false); }
    void OnLateFrame() override;
    void SortWire();
    void UpdateWire(float smooth);
    bool IsAnchor(const Node* point) const;

    std::vector<Node*> _tramWiresConnectors;
    LineRenderer* _wiresRenderer = nullptr;
    float _smooth = 1;
    float _minSortMarge = 0.1f;

    std::vector<Node*> _wiresPoints;
    Node* _movingMarker = nullptr;
    float _previousMarkerPositionX = 0;
    float _maxAnchorHeight = 0;
    float _wireWidth = 1;

    FIELDS(Component, Required(_tramWiresConnectors), Required(_wiresRenderer), _smooth, _minSortMarge)
};

/// The bin that rises from the bottom of the view while the child clears a heap, and sinks while the tram rides on.
class TrashCan {
public:
    Node* Transform() const { return _transform; }
    Node* TrashTarget() const { return _trashTarget; }
    void Initialize(float bottomViewBound);
    void Show(bool useTween, Action onComplete = {}, float duration = 1);
    void Hide(bool useTween, Action onComplete = {}, float duration = 1);
    void OnTrashReached();
    void OnTap();

private:
    Node* _transform = nullptr;
    Node* _trashTarget = nullptr;
    Node* _tweenTarget = nullptr;
    float _showingCameraOffset = 1;
    float _hidingCameraOffset = 3;

    Vec3 _showingPosition{0};
    Vec3 _hidingPosition{0};
    bool _isMoving = false;

    RECORD_FIELDS(Required(_transform), Required(_trashTarget), Required(_tweenTarget), _showingCameraOffset,
                  _hidingCameraOffset)
};

/// Tumo rides a tram along the street, and heaps of rubbish lie on the rails ahead. Before each the tram stops, a bin
/// rises, and the child drags each piece into it; then the tram rides on, until enough is cleared.
class CleanTramPathGame : public MiniGame<CleanTramPathGameData> {
public:
    void CheckFields() const override;

private:
    static constexpr int HeapSize = 3;
    static constexpr float ReturnSpeed = 20;
    static constexpr float ShakeSeconds = 0.4f;
    static constexpr float ShakeStrength = 0.4f;
    static constexpr float RaiseOrder = 50;
    static constexpr float TutorialRideSeconds = 3;
    static constexpr float SoundFadeSeconds = 3;
    static constexpr float LineSeconds = 1.5f;
    static constexpr float FingerSeconds = 2;
    static constexpr float BrakeSeconds = 1;
    static constexpr float LeaveSeconds = 4;
    static constexpr float TumoScaleInTram = 0.3f;

    void OnStartScenario() override;
    void OnFrame() override;
    void GameOver() override;
    void Win();
    void ResetHelpers();

    void SetViewSettings();
    void SetObjectsToStartPositions();
    Routine Tutorial();
    void MisTap();
    void LineTutorial(Action onComplete);
    void PulseHelp() override;
    void FingerHelp() override;
    void UpdateProgressBar(bool useTween);
    void SetParallaxSpeed(float targetValue, float duration, Action onComplete = {}, Action onUpdate = {});
    void StartTramMoving();
    void StopTramMoving(Action onComplete);
    Routine MoveTrashHeapToTrain(float targetX, Action onComplete);
    void MoveTrashInParallax();
    void GenerateTrashHeap();
    void StartClearing();
    void FadeRideSound(AudioSource* source, float seconds);

    void OnFingerDownHandler(const FingerHit& hit);
    void OnDragHandler(const FingerHit& hit);
    void OnFingerUpHandler(const FingerHit& hit);

    MiniGameProgressSlider _progressBar;
    int _targetClearedTrash = 9;
    float _timeDeltaBetweenTrash = 2;
    Collider* _jarSortingArea = nullptr;
    TrashHeap* _trashHeap = nullptr;
    TrashCan _trashCan;
    Node* _heapTargetPoint = nullptr;
    toolkit::SimpleLineHelper* _lineHelper = nullptr;
    WiresMovingTram* _wiresFollower = nullptr;
    Node* _tumoPointInTram = nullptr;
    Node* _wiresStart = nullptr;
    Node* _wiresEnd = nullptr;
    Node* _tramStartPoint = nullptr;
    Node* _tramGamePoint = nullptr;
    Node* _tramEndPoint = nullptr;
    toolkit::Parallax* _parallax = nullptr;
    toolkit::ParallaxLayer* _closestParallaxLayer = nullptr;
    float _defaultParallaxSpeed = 4;
    float _startMovingDuration = 1;
    float _trashHeapCameraOffset = 1;
    float _brakeOffset = 1.5f;

    int _currentClearedTrash = 0;
    float _currentParallaxSpeed = 0;
    float _leftCameraBound = 0;
    float _rightCameraBound = 0;
    float _bottomCameraBound = 0;
    Vec3 _previousDragPosition{0};
    Vec3 _trashHeapGenerationPosition{0};
    toolkit::DraggableObject* _draggedTrash = nullptr;
    bool _isTutorialPlaying = false;
    AudioSource* _tramSoundSource = nullptr;
    Tween _speedTween;

    FIELDS(MiniGame, _progressBar, _targetClearedTrash, _timeDeltaBetweenTrash, Required(_jarSortingArea),
           Required(_trashHeap), _trashCan, Required(_heapTargetPoint), _lineHelper, Required(_wiresFollower),
           Required(_tumoPointInTram), Required(_wiresStart), Required(_wiresEnd), Required(_tramStartPoint),
           Required(_tramGamePoint), Required(_tramEndPoint), Required(_parallax), Required(_closestParallaxLayer),
           _defaultParallaxSpeed, _startMovingDuration, _trashHeapCameraOffset, _brakeOffset)
};

} // namespace content::tram
