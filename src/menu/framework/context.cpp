/*
 * Turns a request for a window key into the window or popup that is shown. A request first meets
 * the running sequence, which may put its own key and arguments in its place; then the key is
 * resolved to a controller, and a window for grown-ups may wait behind the gate popup for an
 * answer. Show makes the switch, updates the stacks and raises the change event. The shown window
 * is on top of the window stack, which is what going back pops.
 */
#include "menu/framework/context.h"

#include "engine/scene/scene.h"

namespace menu {
namespace {

// The cast is to a reference, so a controller that is no IMenuWindow throws std::bad_cast. Null
// counts as not for grown-ups.
bool IsForGrownUps(IController* controller)
{
    return controller && dynamic_cast<IMenuWindow&>(*controller).IsRequestParentAccess;
}

} // namespace

Context::Context(IContentGroup& windows, IContentGroup& popups, WindowKey parentControlKey, WindowKey defaultKey)
    : ParentControlKey(parentControlKey), DefaultKey(defaultKey),
      ContextContentController(Make<ContentController>(windows)),
      PopupContentController(Make<ContentController>(popups)), _windowStack(ContextContentController),
      _popupStack(PopupContentController)
{
}

void Context::ShowNewMenuWindow(WindowKey key, Arguments args)
{
    const bool isSequenced = FollowSequence(key, args);
    // Resolved only now, because the sequence may have changed the key. A window that the sequence
    // chose skips the gate.
    const Destination next = GetController(key);
    if (!isSequenced && NeedsGate(next))
        ShowGate(next.Key, std::move(args));
    else
        Show(next, args);
}

void Context::ShowWindowWithoutControl(WindowKey key, Arguments args)
{
    FollowSequence(key, args);
    Show(GetController(key), args);
}

void Context::ShowPreviousWindow(Arguments args)
{
    WindowKey key;
    if (FollowSequence(key, args))
        return Show(GetController(key), args);
    if (_windowStack.Count() == 0)
        return ShowNewMenuWindow(DefaultKey);

    // The shown window is on top and must be skipped: with A below B and B shown, both are popped
    // and A opens, which pushes it again. With B alone the loop ends on B, and the default opens
    // instead.
    do {
        key = _windowStack.Pop();
    } while (key == CurrentWindowKey() && _windowStack.Count() > 0);
    ShowWindowWithoutControl(key == CurrentWindowKey() ? DefaultKey : key, std::move(args));
}

void Context::SequenceRegistration(Graph* graph, Action onComplete)
{
    _sequence = graph;
    _sequenceComplete = std::move(onComplete);
    // A graph that is not yet entered answers any window request with its first point, so asking
    // for the current window opens that point.
    ShowNewMenuWindow(CurrentWindowKey());
}

void Context::AddContextContent(ContentController* content)
{
    SetWindows(ContentController::Sum(ContextContentController, content));
}

void Context::RemoveContextContent(ContentController* content)
{
    SetWindows(ContentController::Difference(ContextContentController, content));
}

void Context::AddPopupContent(ContentController* content)
{
    SetPopups(ContentController::Sum(PopupContentController, content));
}

void Context::RemovePopupContent(ContentController* content)
{
    SetPopups(ContentController::Difference(PopupContentController, content));
}

void Context::Dispose()
{
    // Puts the graph back before its first point, since it may outlive this context.
    if (_sequence)
        _sequence->Reset();
    for (const ContentController* group : {ContextContentController, PopupContentController}) {
        for (const auto& [key, controller] : group->Controllers)
            DisposeIfDisposable(controller);
    }
}

Context::Destination Context::GetController(WindowKey key)
{
    if (IController* window = ContextContentController->GetController(key))
        return {.Key = key, .Controller = window};
    if (IController* popup = PopupContentController->GetController(key))
        return {.Key = key, .Controller = popup, .IsPopup = true};
    return {.Key = DefaultKey, .Controller = ContextContentController->GetController(DefaultKey)};
}

// The key is resolved when the answer comes, not now. A pass goes straight to Show, because a new
// request would meet the gate again; a refusal does nothing here.
AnswerAction Context::ParentControlPushNext(WindowKey nextWindow, Arguments args)
{
    return [this, nextWindow, args = std::move(args)](bool passed) {
        if (passed)
            Show(GetController(nextWindow), args);
    };
}

// The stack was given its controller at construction, so a replacement has to be handed to it too.
void Context::SetWindows(ContentController* windows)
{
    ContextContentController = windows;
    _windowStack.UpdateContentController(windows);
}

void Context::SetPopups(ContentController* popups)
{
    PopupContentController = popups;
    _popupStack.UpdateContentController(popups);
}

/// True when the sequence has put its next point in the place of the request.
bool Context::FollowSequence(WindowKey& key, Arguments& args)
{
    if (!_sequence)
        return false;
    const Destination wanted = GetController(key);
    // A popup opens over the sequence's window and does not move the sequence.
    if (wanted.IsPopup)
        return false;
    if (!_sequence->HasNext(wanted.Key) && _sequence->Current().CanQuit) {
        // Both fields are cleared before the callback runs, so that it can register another
        // sequence. The request that left the graph then goes ahead as asked.
        _sequence = nullptr;
        if (const Action onComplete = std::exchange(_sequenceComplete, {}))
            onComplete();
        return false;
    }
    if (!_sequence->MoveNext(wanted.Key))
        return false;
    key = _sequence->Current().Key;
    args = _sequence->Current().Args;
    return true;
}

/// Whoever is in one of the grown-ups' windows has answered already.
bool Context::NeedsGate(const Destination& next)
{
    return IsForGrownUps(next.Controller) && !IsForGrownUps(GetController(CurrentWindowKey()).Controller);
}

void Context::ShowGate(WindowKey nextWindow, Arguments args)
{
    OnWindowChange.Raise(CurrentWindowKey(), ParentControlKey);
    // A dynamic group makes its gate only when it is asked for it.
    PopupContentController->GetController(ParentControlKey);
    ShowPopup(ParentControlKey, {ParentControlPushNext(nextWindow, std::move(args))});
}

void Context::ShowPopup(WindowKey key, const Arguments& args)
{
    PopupContentController->SwitchContent(key, args);
    _popupStack.Push(key);
}

void Context::Show(const Destination& next, const Arguments& args)
{
    // Going to the default forgets the way back, and MoveToTop then pushes the default as the
    // first entry.
    if (next.Key == DefaultKey)
        ClearStack();
    // Read before the switch, which changes the current key.
    const WindowKey from = CurrentWindowKey();
    if (next.IsPopup) {
        ShowPopup(next.Key, args);
    } else {
        MoveToTop(next.Key);
        ContextContentController->SwitchContent(next.Key, args);
    }
    OnWindowChange.Raise(from, next.Key);
}

void Context::MoveToTop(WindowKey key)
{
    // Older entries of the key are dropped, so the way back meets each window at most once.
    if (_windowStack.Contains(key)) {
        std::vector<WindowKey> keys = _windowStack.ToArray();
        std::ranges::reverse(keys);
        _windowStack.Clear();
        for (WindowKey other : keys) {
            if (other != key)
                _windowStack.Push(other);
        }
    }
    _popupStack.Clear();
    _windowStack.Push(key);
}

DynamicContext::DynamicContext(const Data& data)
    : Context(*data.PreloadedContentGroup, *data.PreloadedPopupGroup, data.ParentControlKey, data.DefaultKey)
{
    ContextContentController = Make<DynamicContentController>(data.ContentGroup, *data.PreloadedContentGroup);
    PopupContentController = Make<DynamicContentController>(data.PopupGroup, *data.PreloadedPopupGroup);
}

} // namespace menu
