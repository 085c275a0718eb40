#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/ui/ui.h"
#include "menu/framework/window.h"

namespace menu {

/// The view of a window: a canvas that is enabled while the window is shown. See `menu/windows/popup`.
class WindowView : public Component, public IView {
public:
    /// The canvas on its own node, unless another is given.
    Canvas* Root() const override { return _root ? _root : Attached<Canvas>(); }
    void Show() override;
    void Hide() override { Root()->SetEnabled(false); }

    void CheckFields() const override;

private:
    Canvas* _root = nullptr;
    /// What springs up when the window opens, and with what sound. Both are optional.
    Node* _entrance = nullptr;
    AudioClip* _entranceSound = nullptr;

    FIELDS(Component, _root, _entrance, _entranceSound)
    METHODS(Component, &WindowView::Hide)
};

/// The view of a controller that has none.
class NullView final : public IView {
public:
    Canvas* Root() const override { return nullptr; }
    void Show() override;
    void Hide() override;
};

} // namespace menu
