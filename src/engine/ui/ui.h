#pragma once

// All of the UI. docs/ui.md shows how it is written in scene files.

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace engine {

/// Questions about what the canvases show right now. Points are pixels of the screen.
class Ui {
public:
    struct Pressable {
        Node* Target = nullptr;
        /// A touch here reaches it.
        Vec2 Point{};
    };

    /// The node of the topmost graphic that takes hits there, or null.
    static Node* HitAt(Vec2 point);
    /// Those of all such graphics, the topmost first.
    static std::vector<Node*> HitsAt(Vec2 point);

    /// Whatever would answer a tap: in view, not covered, and interactable. From back to front.
    static std::vector<Pressable> Pressables();
    /// Where to tap the node; nothing unless it is among those.
    static std::optional<Vec2> PointToPress(AnyNode node);
    /// The graphics in view, from back to front, covered or not.
    static std::vector<Graphic*> ShownGraphics();
};

} // namespace engine
