#pragma once

#include "engine/core/event.h"
#include "foundation/collections/arguments.h"
#include "menu/framework/window_key.h"

// What windows and the context that shows them know of each other.

namespace engine {
class Canvas;
}

namespace menu {

using foundation::Arguments;
using foundation::NamedArgument;
using foundation::ParameterMap;
using ParametersParser = foundation::DictionaryParametersParser;

/// The argument of the parental gate, and of a question with two answers.
using AnswerAction = std::function<void(bool)>;

class IController {
public:
    virtual ~IController() = default;
    /// Shows the window. It picks what it understands out of the arguments, of which there are often none.
    virtual void Initialize(const Arguments& args) = 0;
    /// Hides it. A popup that has hidden itself is completed once more when the next one comes.
    virtual void Complete() = 0;
};

class IMenuWindow {
public:
    virtual ~IMenuWindow() = default;
    /// The window opens only through the parental gate.
    bool IsRequestParentAccess = false;
};

/// A controller that is told when its key enters or leaves a stack.
class IActiveStateController {
public:
    virtual ~IActiveStateController() = default;
    virtual bool IsActive() const = 0;
    virtual void SetActive(bool active) = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

template <class T>
void DisposeIfDisposable(T* object)
{
    if (auto* disposable = dynamic_cast<IDisposable*>(object))
        disposable->Dispose();
}

class IView {
public:
    virtual ~IView() = default;
    virtual Canvas* Root() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// From which window, to which window or popup.
using WindowChanged = Event<WindowKey, WindowKey>;

/// The only way from one window to another.
class IMenuContext {
public:
    virtual ~IMenuContext() = default;

    // Popups change neither.
    virtual WindowKey CurrentWindowKey() const = 0;
    virtual WindowKey PreviousWindowKey() const = 0;

    /// Shows a window or a popup, through the parental gate if it asks for that. An unknown key means the default.
    virtual void ShowNewMenuWindow(WindowKey key, Arguments args = {}) = 0;
    virtual void ShowWindowWithoutControl(WindowKey key, Arguments args = {}) = 0;
    virtual void ShowPreviousWindow(Arguments args = {}) = 0;

    WindowChanged OnWindowChange;
};

class IViewContainer {
public:
    virtual ~IViewContainer() = default;
    virtual IView* View() const = 0;
};

class IMenuContextContainer {
public:
    virtual ~IMenuContextContainer() = default;
    virtual IMenuContext* MenuContext() const = 0;
};

} // namespace menu
