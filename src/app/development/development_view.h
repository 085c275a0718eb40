#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/button.h"

namespace app {

using namespace engine;

/// What an option of the console runs. Features are components, which a configurator names by their path.
class IDevelopmentFeature {
public:
    virtual ~IDevelopmentFeature() = default;
    virtual void Invoke() = 0;
    /// Called when development mode goes off.
    virtual void Dispose() {}
};

/// A feature that shows a panel, for which the console makes way.
class IDevelopmentPanel {
public:
    virtual ~IDevelopmentPanel() = default;

    Event<> OnShown;
    Event<> OnHide;
};

/// The base of every development panel.
class DevelopmentView : public Component {
public:
    Event<> OnCloseClick;
    Event<> OnShown;
    Event<> OnHide;

    bool IsShown() const { return _isShown; }
    virtual void Show();
    virtual void Hide();

protected:
    virtual void OnClose_ButtonClick();

private:
    Node* View() const { return _view ? _view : GetNode(); }

    /// Its own node, unless given.
    Node* _view = nullptr;
    std::vector<Button*> _closeButtons;
    bool _isShown = false;

    FIELDS(Component, _view, _closeButtons)
};

/// Its node is active exactly while development mode is on.
class DevelopmentStateChanger : public Component {
public:
    virtual void SwitchState(bool state) { GetNode()->SetActive(state); }

protected:
    void OnCreate() override;
};

} // namespace app
