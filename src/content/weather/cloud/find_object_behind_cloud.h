#pragma once

#include "content/weather/cloud/audio_names.h"
#include "minigame/hinted_game.h"
#include "toolkit/transformers.h"

namespace content::cloud {

using namespace minigame;

/// A thing of the sky that hides behind a cloud until it is found.
class HiddenThing {
public:
    HiddenThing(Node* transform, Renderer* renderer, Vec3 localPositionOffset, float speed,
                std::function<void()> release, std::function<void()> flip)
        : Transform(transform), _objectRenderer(renderer), _localPositionOffset(localPositionOffset), Speed(speed),
          _release(std::move(release)), _flip(std::move(flip))
    {
    }

    Node* Transform;
    void SetSortingOrder(int order) const { _objectRenderer->SetSortingOrder(order); }
    void SetParent(Node* parent) const;
    /// Its own answer to being found, once.
    void Release();
    /// Turns to face the other way, if it can.
    void Flip();
    bool IsFlipped() const { return _isFlipped; }

private:
    Renderer* _objectRenderer;
    Vec3 _localPositionOffset;

public:
    /// Units a second of its flight out; 0 stays.
    float Speed;

private:
    std::function<void()> _release;
    std::function<void()> _flip;
    bool _isFlipped = false;
    bool _isInteractive = true;
};

/// One search: what the mother asks for.
struct SearchStep {
    Node* Target = nullptr;
    AudioNames TaskSpeechName{};

    RECORD_FIELDS(Required(Target), TaskSpeechName)
};

/// A cloud that may hide a thing behind its front puff, which clears when the thing is found.
class CloudHidingObject {
public:
    /// It has the collider, which answers on the cloud as it is drawn.
    Node* Transform() const { return _transform; }
    HiddenThing* HiddenObject() const { return _hiddenObject; }
    void SetHiddenObject(HiddenThing* thing);
    Tween ScaleToBigSize() const;
    Tween ScaleToDefaultSize() const;
    void Pulse(float value, float duration);
    /// The puff clears, and the thing comes out and flies off toward the cloud's target point.
    void Release(Action onComplete);

private:
    float _increasedScale = 1.3f;
    int _hiddenObjectOrder = 9;
    Node* _targetPoint = nullptr;
    Node* _transform = nullptr;
    SpriteRenderer* _cloudRenderer = nullptr;
    SpriteRenderer* _hidingMask = nullptr;
    bool _isScaleLocked = false;
    HiddenThing* _hiddenObject = nullptr;

    RECORD_FIELDS(_increasedScale, _hiddenObjectOrder, Required(_targetPoint), Required(_transform),
                  Required(_cloudRenderer), Required(_hidingMask))
};

struct FindObjectBehindCloudGameData {};

/// A plane, a balloon, a rainbow, a kite and a bird hide behind the clouds. The mother asks for one, and the child taps
/// the cloud it hides behind; a wrong cloud makes the clouds swell while the things change places behind them.
class FindObjectBehindCloud : public SteppedMiniGame<FindObjectBehindCloudGameData, SearchStep*, HintedGame> {
public:
    void CheckFields() const override;

private:
    void OnInitialize() override;
    void OnStartScenario() override;
    void InitializeSteps() override;
    void InitializeStep() override;
    void ToNextStep() override;
    void PulseHelp() override;
    void FingerHelp() override;

    Routine Introduce();
    Routine Closing();
    void InitializeInteractiveObjects();
    void ShuffleObjectsBehindClouds();
    CloudHidingObject* GetHelpedCloud();
    void WrongDecision();
    void OnFingerDownHandler(const FingerHit& hit);

    std::vector<SearchStep> _searchSteps;
    std::vector<CloudHidingObject> _hidingClouds;
    SkeletonRenderer* _kite = nullptr;
    Node* _birdTransform = nullptr;
    SkeletonRenderer* _birdRenderer = nullptr;
    SpriteRenderer* _plane = nullptr;
    SpriteRenderer* _rainbow = nullptr;
    Node* _balloonTransform = nullptr;
    SpriteRenderer* _balloonRenderer = nullptr;
    toolkit::LocalMoveObjectTransformer* _balloonHeightTransformer = nullptr;

    std::vector<std::unique_ptr<HiddenThing>> _things;
    std::vector<HiddenThing*> _objectsToFind;
    Tween _next;

    FIELDS(HintedGame, Required(_searchSteps), Required(_hidingClouds), Required(_kite), Required(_birdTransform),
           Required(_birdRenderer), Required(_plane), Required(_rainbow), Required(_balloonTransform),
           Required(_balloonRenderer), Required(_balloonHeightTransformer))
};

} // namespace content::cloud
