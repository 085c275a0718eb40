#pragma once

#include "menu/framework/content_controller.h"
#include "menu/framework/sequence_graph.h"

namespace menu {

/// Shows one window at a time, and one popup over it. It remembers the way back and guards the grown-ups' windows.
/// The default key must have a window, and every controller must be an `IMenuWindow`.
class Context : public Entity, public IMenuContext, public IDisposable {
public:
    Context(IContentGroup& windows, IContentGroup& popups, WindowKey parentControlKey, WindowKey defaultKey);

    const WindowKey ParentControlKey;
    const WindowKey DefaultKey;

    WindowKey CurrentWindowKey() const override { return ContextContentController->CurrentContentKey; }
    WindowKey PreviousWindowKey() const override { return ContextContentController->PreviousContentKey; }

    void ShowNewMenuWindow(WindowKey key, Arguments args = {}) override;
    void ShowWindowWithoutControl(WindowKey key, Arguments args = {}) override;
    void ShowPreviousWindow(Arguments args = {}) override;

    /// Requests for windows follow the graph from now on, until it is left. The graph must last that long.
    void SequenceRegistration(Graph* graph, Action onComplete);

    virtual void AddContextContent(ContentController* content);
    virtual void RemoveContextContent(ContentController* content);
    virtual void AddPopupContent(ContentController* content);
    virtual void RemovePopupContent(ContentController* content);

    /// Disposes of the controllers. The current window is not completed.
    void Dispose() override;

protected:
    struct Destination {
        WindowKey Key;
        IController* Controller = nullptr;
        bool IsPopup = false;
    };

    /// A key that neither group holds becomes the default key.
    virtual Destination GetController(WindowKey key);
    /// What the gate calls with its verdict.
    virtual AnswerAction ParentControlPushNext(WindowKey nextWindow, Arguments args);
    virtual void ClearStack() { _windowStack.Clear(); }

    void SetWindows(ContentController* windows);
    void SetPopups(ContentController* popups);

    ContentController* ContextContentController;
    ContentController* PopupContentController;

private:
    bool FollowSequence(WindowKey& key, Arguments& args);
    bool NeedsGate(const Destination& next);
    void ShowGate(WindowKey nextWindow, Arguments args);
    void ShowPopup(WindowKey key, const Arguments& args);
    void Show(const Destination& next, const Arguments& args);
    void MoveToTop(WindowKey key);

    WindowStackActivator _windowStack;
    WindowStackActivator _popupStack;
    Graph* _sequence = nullptr;
    Action _sequenceComplete;
};

/// A context whose controllers are made when they are first asked for.
class DynamicContext final : public Context {
public:
    struct Data {
        IDynamicContentGroup* ContentGroup = nullptr;
        IDynamicContentGroup* PopupGroup = nullptr;
        IContentGroup* PreloadedContentGroup = nullptr;
        IContentGroup* PreloadedPopupGroup = nullptr;
        WindowKey ParentControlKey;
        WindowKey DefaultKey;
    };

    explicit DynamicContext(const Data& data);
};

} // namespace menu
