#pragma once

#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {

class DrawList;

/// A texture that the graphics device draws into; it begins transparent. What was drawn is read back at once, so
/// `Pixels` has it. That waits for the device: it suits making a picture, not every frame, and never a
/// `Renderer::Draw`.
class RenderTarget : public Texture {
public:
    RenderTarget(int width, int height) : Texture(width, height) {}

    /// Draws over what it holds, in its own pixels.
    void Draw(const std::function<void(DrawList&)>& draw);
    /// Replaces what it holds with the source, stretched to fit and seen through the material.
    void Blit(const Texture& source, const Material& material = {});

private:
    Rect Area() const { return {{0, 0}, Size()}; }
    void Redraw(const std::function<void(DrawList&)>& draw);
};

} // namespace engine
