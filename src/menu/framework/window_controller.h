#pragma once

#include "engine/formats/json.h"
#include "menu/framework/menu_ui_view.h"

namespace menu {

/// The base of every window and popup. Controllers are made with `Make`, once for a menu scene.
class WindowControllerBase : public Entity,
                             public IMenuWindow,
                             public IController,
                             public IViewContainer,
                             public IMenuContextContainer {
public:
    WindowControllerBase(IView* view, MenuUiView* menuUiView, IMenuContext* menuContext)
        : _anyView(view ? view : &_nullView), _menuUiView(menuUiView), _menuContext(menuContext)
    {
    }

    IView* View() const override { return _anyView; }
    IMenuContext* MenuContext() const override { return _menuContext; }

    bool IsShown() const;

protected:
    MenuUiView* TopBar() const { return _menuUiView; }
    void ShowTopBar(MenuUiElements elements) const;
    /// A view's object may be inactive until its window first opens.
    void EnableView() const { View()->Root()->GetNode()->SetActive(true); }

    /// Reports that the window is shown, and adds where the user came "from" unless the data say so.
    virtual void ShowEventSend(std::string_view eventName, Json data = {});
    virtual WindowKey CameFrom() const { return _menuContext->PreviousWindowKey(); }

private:
    NullView _nullView;
    IView* _anyView;
    MenuUiView* _menuUiView;
    IMenuContext* _menuContext;
};

/// A controller that knows the class of its view, and is completed by hiding that.
template <class TView>
class WindowController : public WindowControllerBase {
public:
    WindowController(TView* view, MenuUiView* menuUiView, IMenuContext* menuContext)
        : WindowControllerBase(view, menuUiView, menuContext), _view(view)
    {
    }

    void Complete() override { _view->Hide(); }

protected:
    TView* const _view;
};

/// An empty window, or a key that only sets something off.
class NullController final : public Entity, public IController, public IMenuWindow {
public:
    explicit NullController(Action onInitialize = {}) : _onInitialize(std::move(onInitialize)) {}

    void Initialize(const Arguments&) override { _onInitialize.Invoke(); }
    void Complete() override {}

private:
    ButtonBehaviour _onInitialize;
};

/// The first argument, if it is a `T`.
template <class T>
std::optional<T> FirstArgument(const Arguments& args)
{
    return args.empty() ? std::nullopt : foundation::ValueAs<T>(args.front());
}

/// The argument, if it is a `T` and the only one.
template <class T>
std::optional<T> OnlyArgument(const Arguments& args)
{
    return args.size() == 1 ? FirstArgument<T>(args) : std::nullopt;
}

} // namespace menu
