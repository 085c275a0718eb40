#pragma once

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "toolkit/parallax/parallax_layer.h"

namespace toolkit {

/// Side-scrolling scenery: layers that move at their own rates.
///
///     Road:
///       toolkit::Parallax: {layers: [./*]}
///       children:
///         Hills:
///           toolkit::ParallaxLayer: {parallaxCoefficient: 0.3, parts: [./*]}
///           children:
///             Tile: {sprite: ./art/hills, toolkit::ParallaxLayerPart: {}, repeat: {count: 3, step: [20, 0]}}
class Parallax : public Component {
public:
    /// Half the width of the view.
    float ViewZone = Camera::DefaultSize * Screen::LandscapeSize.x / Screen::LandscapeSize.y;

    const std::vector<ParallaxLayer*>& Layers() const { return _layers; }
    float Smoothing() const { return _smoothing; }

    void SetCameraSettings(const Camera* camera);
    void Initialize();
    void Reset();
    /// `speed` is the movement of this one frame or physics step.
    virtual void MoveParallax(Vec3 speed);
    void SetParallaxLayerBlock(int indexToBlock, bool blockState);

    /// Lays out every layer and brings it to this node's x.
    void PrepareParallax();

    void CheckFields() const override;

private:
    std::vector<ParallaxLayer*> _layers;
    float _smoothing = 1;
    /// The main camera's unless named.
    Node* _cameraTransform = nullptr;

    FIELDS(Component, _layers, _smoothing, ViewZone, _cameraTransform)
};

/// While enabled, scrolls a `Parallax` against the camera's movement.
class TrackingCameraParallax : public Component {
public:
    void Initialize() { _parallax->Initialize(); }
    void ResetParallax() { _parallax->Reset(); }
    const Parallax* Tracking() const { return _parallax; }

private:
    void OnCreate() override { SetEnabled(_enableOnAwake); }
    void OnEnable() override { _previousCameraPosition = _trackedCamera->GetNode()->Position(); }
    void OnFrame() override;

    Camera* _trackedCamera = nullptr;
    Parallax* _parallax = nullptr;
    bool _lockXFollowing = false;
    bool _lockYFollowing = false;
    bool _enableOnAwake = false;
    Vec3 _previousCameraPosition{0};

    FIELDS(Component, Required(_trackedCamera), Required(_parallax), _lockXFollowing, _lockYFollowing, _enableOnAwake)
};

} // namespace toolkit
