#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

struct ImGuiContext;

namespace engine {

/// A screen of Dear ImGui widgets on a canvas. It reads `Input` and draws through the draw list, so it works with any
/// back end and without one. It should fill the screen.
class ImGuiView : public Graphic {
public:
    ImGuiView();
    ~ImGuiView() override;

    void Draw(DrawList& list) override;

protected:
    /// Once a frame, with this view's context current. Widgets count pixels from the screen's top left corner.
    virtual void Compose() = 0;

    void OnEnable() override;
    void OnDisable() override { StopRoutines(); }

private:
    Routine Run();

    ImGuiContext* _context;
    Texture _glyphs;
    bool _hasPicture = false;
    // Kept for their capacity.
    std::vector<Vertex> _vertices;
    std::vector<std::uint16_t> _indices;
};

} // namespace engine
