/*
 * Hands each movement to every layer with the view's centre and half width, and the layers move
 * their own tiles. The tracking component derives that movement from the camera once a frame,
 * after refreshing the view width. Initialize must run before Reset, which restores the places it
 * saved.
 */
#include "toolkit/parallax/parallax.h"

namespace toolkit {

void Parallax::SetCameraSettings(const Camera* camera)
{
    _cameraTransform = camera->GetNode();
    ViewZone = camera->ViewSize().x / 2;
}

void Parallax::Initialize()
{
    std::ranges::for_each(_layers, &ParallaxLayer::Initialize);
}

void Parallax::Reset()
{
    std::ranges::for_each(_layers, &ParallaxLayer::Reset);
}

void Parallax::MoveParallax(Vec3 speed)
{
    const Node* camera = _cameraTransform ? _cameraTransform : AnyNode(Camera::Main()).Get();
    const Vec3 viewCentre = camera ? camera->Position() : Vec3(0);
    for (ParallaxLayer* layer : _layers)
        layer->Scroll(viewCentre, speed, ViewZone, _smoothing);
}

void Parallax::SetParallaxLayerBlock(int indexToBlock, bool blockState)
{
    if (indexToBlock < 0 || indexToBlock >= std::ssize(_layers))
        Log::Error("You`re trying to change state of layer with  wrong index {}", indexToBlock);
    else
        _layers[indexToBlock]->IsBlocked = blockState;
}

void Parallax::PrepareParallax()
{
    for (ParallaxLayer* layer : _layers) {
        layer->PrepareLayer();
        // Comes after the layout, which is centred on the layer's old x; tiles that are children
        // of the layer's node are carried along.
        layer->GetNode()->SetPosition(Vec2(GetNode()->Position().x, layer->GetNode()->Position().y));
    }
}

void Parallax::CheckFields() const
{
    if (_smoothing == 0)
        throw std::invalid_argument("the smoothing divides the speed, and cannot be 0");
}

void TrackingCameraParallax::OnFrame()
{
    const Vec3 position = _trackedCamera->GetNode()->Position();
    // Old place minus new: a camera going from x 5 to 7 gives -2.
    const Vec3 speed = std::exchange(_previousCameraPosition, position) - position;
    _parallax->SetCameraSettings(_trackedCamera);
    // A locked x stops the layers entirely, since Scroll returns at once when x is 0.
    _parallax->MoveParallax({_lockXFollowing ? 0 : speed.x, _lockYFollowing ? 0 : speed.y, speed.z});
}

REGISTER_TYPE(Parallax);
REGISTER_TYPE(TrackingCameraParallax);

} // namespace toolkit
