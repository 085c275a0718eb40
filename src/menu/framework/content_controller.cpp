/*
 * Combines groups of window controllers, switches between their members and tracks which are
 * active. Plain groups look keys up in a map; dynamic ones ask an IDynamicContentGroup on a miss
 * and store the answer in that map. Sum and Difference build on both kinds through DynamicGroupOf
 * and MakeGroup. WindowStackActivator works on top of one group, and looks up controllers by key
 * each time that it turns one on or off.
 */
#include "menu/framework/content_controller.h"

#include "engine/scene/scene.h"

namespace menu {
namespace {

IDynamicContentGroup* DynamicGroupOf(ContentController* content)
{
    // A null content gives a null group too, so callers need not check first.
    const auto* dynamic = dynamic_cast<DynamicContentController*>(content);
    return dynamic ? dynamic->DynamicContentGroup : nullptr;
}

ContentController* MakeGroup(IDynamicContentGroup* dynamicGroup, ControllerMap controllers)
{
    if (dynamicGroup)
        return Make<DynamicContentController>(dynamicGroup, std::move(controllers));
    return Make<ContentController>(std::move(controllers));
}

} // namespace

ContentController* ContentController::Sum(ContentController* left, ContentController* right)
{
    // Starts from the right side because insert skips keys that are already there: for {A, B} and
    // {B, C} the result has A from the left, and B and C from the right.
    ControllerMap controllers = right ? right->Controllers : ControllerMap();
    IDynamicContentGroup* dynamicGroup = DynamicGroupOf(left);
    IDynamicContentGroup* addedGroup = DynamicGroupOf(right);

    // If only the right side is dynamic, the left is wrapped as a group instead of copied, and is
    // then asked before the right's dynamic group.
    if (addedGroup && !dynamicGroup)
        dynamicGroup = Make<DynamicContentController::ContentContainerWrapper>(left);
    else if (left)
        controllers.insert(left->Controllers.begin(), left->Controllers.end());
    if (addedGroup)
        dynamicGroup = Make<DynamicContentController::ContentGroupContainer>(std::vector{dynamicGroup, addedGroup});
    return MakeGroup(dynamicGroup, std::move(controllers))->KeepingCurrentOf(left);
}

ContentController* ContentController::Difference(ContentController* left, ContentController* right)
{
    if (!left || !right)
        return Make<ContentController>();
    ControllerMap controllers = left->Controllers;
    // Matches by key alone, whichever controller is behind it: {A, B, C} less {B, D} leaves {A,
    // C}.
    std::erase_if(controllers, [right](const auto& entry) { return right->Controllers.contains(entry.first); });

    IDynamicContentGroup* dynamicGroup = DynamicGroupOf(left);
    if (auto* container = dynamic_cast<DynamicContentController::ContentGroupContainer*>(dynamicGroup))
        std::erase(container->Groups, DynamicGroupOf(right));
    return MakeGroup(dynamicGroup, std::move(controllers))->KeepingCurrentOf(left);
}

ContentController* ContentController::KeepingCurrentOf(const ContentController* other)
{
    if (other && Controllers.contains(other->CurrentContentKey))
        CurrentContentKey = other->CurrentContentKey;
    return this;
}

std::vector<WindowKey> ContentController::ContentMap() const
{
    std::vector<WindowKey> keys;
    keys.reserve(Controllers.size());
    for (const auto& [key, controller] : Controllers)
        keys.push_back(key);
    return keys;
}

void ContentController::SwitchContent(WindowKey key, const Arguments& args)
{
    // Looked up before anything changes, so an unknown key leaves the current controller running.
    IController* next = Find(key);
    if (!next)
        return;
    if (IController* current = Find(CurrentContentKey))
        current->Complete();
    // Both keys are updated before Initialize, so the new controller already finds itself current.
    // Going from A to B leaves A as the previous key.
    PreviousContentKey = std::exchange(CurrentContentKey, key);
    next->Initialize(args);
}

IController* ContentController::Find(WindowKey key) const
{
    const auto found = Controllers.find(key);
    return found != Controllers.end() ? found->second : nullptr;
}

IController* DynamicContentController::ContentGroupContainer::GetController(WindowKey key)
{
    for (IDynamicContentGroup* group : Groups) {
        if (IController* controller = group ? group->GetController(key) : nullptr)
            return controller;
    }
    return nullptr;
}

IController* DynamicContentController::GetController(WindowKey key)
{
    // A null key is never passed to the group. When the map is shared with a preloaded group, the
    // answer is stored in that shared map.
    if (!key.IsNull() && !Controllers.contains(key))
        Controllers[key] = DynamicContentGroup->GetController(key);
    return ContentController::GetController(key);
}

void DynamicContentController::DestroyController(WindowKey key)
{
    DisposeIfDisposable(GetController(key));
    Controllers.erase(key);
}

void WindowStackActivator::Push(WindowKey key)
{
    _buffer.push_back(key);
    _windowStack.push_back(key);
    SetActive(key, true);
}

WindowKey WindowStackActivator::Pop()
{
    // On an empty stack size() - 1 wraps round to a huge index, so at throws std::out_of_range.
    const WindowKey top = _windowStack.at(_windowStack.size() - 1);
    _windowStack.pop_back();
    // After pushing A and B, popping B leaves both active; popping A then empties the stack and
    // deactivates both.
    if (_windowStack.empty())
        ReleaseBuffer();
    return top;
}

void WindowStackActivator::Clear()
{
    // Deactivates what is still on the stack from the top down; the buffer then covers the keys
    // popped earlier.
    for (WindowKey key : ToArray())
        SetActive(key, false);
    _windowStack.clear();
    ReleaseBuffer();
}

void WindowStackActivator::UpdateContentController(ContentController* contentController)
{
    _contentController = contentController;
    const std::vector<WindowKey> known = contentController->ContentMap();
    const auto isGone = [&known](WindowKey key) { return std::ranges::count(known, key) == 0; };
    std::erase_if(_buffer, isGone);
    std::erase_if(_windowStack, isGone);
}

void WindowStackActivator::SetActive(WindowKey key, bool isActive)
{
    // A missing controller, or one without an active state, gives null in the cast and is skipped.
    if (auto* controller = dynamic_cast<IActiveStateController*>(_contentController->GetController(key)))
        controller->SetActive(isActive);
}

void WindowStackActivator::ReleaseBuffer()
{
    // Emptied before the calls, so a key pushed by a controller being deactivated starts a new
    // buffer and does not alter the one being walked.
    for (WindowKey key : std::exchange(_buffer, {}))
        SetActive(key, false);
}

} // namespace menu
