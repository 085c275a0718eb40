#pragma once

#include "menu/framework/window.h"

// Groups of window controllers. Make them, like the controllers, with `Make`: they live as long as the scene.

namespace menu {

using ControllerMap = std::map<WindowKey, IController*>;

class IContentGroup {
public:
    virtual ~IContentGroup() = default;
    virtual ControllerMap& GetContent() = 0;
};

class ContentGroup final : public Entity, public IContentGroup {
public:
    ControllerMap Controllers;

    ControllerMap& GetContent() override { return Controllers; }
};

class IDynamicContentGroup {
public:
    virtual ~IDynamicContentGroup() = default;
    /// Makes or finds the controller; null when the group has none for the key.
    virtual IController* GetController(WindowKey key) = 0;
};

/// One group of controllers, and which of them is shown.
class ContentController : public Entity {
public:
    /// Shares the group's map, and so sees what is added to that later.
    explicit ContentController(IContentGroup& group) : Controllers(group.GetContent()) {}
    explicit ContentController(ControllerMap controllers = {})
        : _ownControllers(std::move(controllers)), Controllers(_ownControllers)
    {
    }

    // Each makes a new group, in which the left side's current key stays current if it is still there. Null is empty.
    /// Of two controllers with one key, the right one stays.
    static ContentController* Sum(ContentController* left, ContentController* right);
    static ContentController* Difference(ContentController* left, ContentController* right);

    virtual std::vector<WindowKey> ContentMap() const;
    /// Completes the current controller and initialises that of the key, even if they are the same.
    virtual void SwitchContent(WindowKey key, const Arguments& args);
    virtual IController* GetController(WindowKey key) { return Find(key); }

private:
    ControllerMap _ownControllers;

public:
    ControllerMap& Controllers;
    WindowKey CurrentContentKey;
    WindowKey PreviousContentKey;

private:
    IController* Find(WindowKey key) const;
    ContentController* KeepingCurrentOf(const ContentController* other);
};

/// A group that asks for a controller the first time that its key is wanted, and remembers the answer, even null.
class DynamicContentController final : public ContentController {
public:
    /// The first member that has a controller answers.
    class ContentGroupContainer final : public Entity, public IDynamicContentGroup {
    public:
        explicit ContentGroupContainer(std::vector<IDynamicContentGroup*> groups) : Groups(std::move(groups)) {}
        IController* GetController(WindowKey key) override;

        std::vector<IDynamicContentGroup*> Groups;
    };

    class ContentContainerWrapper final : public Entity, public IDynamicContentGroup {
    public:
        explicit ContentContainerWrapper(ContentController* content) : _content(content) {}
        IController* GetController(WindowKey key) override { return _content ? _content->GetController(key) : nullptr; }

    private:
        ContentController* _content;
    };

    explicit DynamicContentController(IDynamicContentGroup* group, ControllerMap controllers = {})
        : ContentController(std::move(controllers)), DynamicContentGroup(group)
    {
    }
    DynamicContentController(IDynamicContentGroup* group, IContentGroup& preloaded)
        : ContentController(preloaded), DynamicContentGroup(group)
    {
    }

    IController* GetController(WindowKey key) override;
    /// Disposes of the controller and forgets it, so that the dynamic group is asked again.
    void DestroyController(WindowKey key);

    IDynamicContentGroup* const DynamicContentGroup;
};

/// A stack of keys, which tells the controllers that care when they join and leave it.
class WindowStackActivator {
public:
    explicit WindowStackActivator(ContentController* contentController) : _contentController(contentController) {}

    void Push(WindowKey key);
    /// A popped controller stays active until the stack is empty.
    WindowKey Pop();
    void Clear();
    bool Contains(WindowKey key) const { return std::ranges::count(_windowStack, key) > 0; }
    /// From top to bottom.
    std::vector<WindowKey> ToArray() const { return {_windowStack.rbegin(), _windowStack.rend()}; }
    size_t Count() const { return _windowStack.size(); }
    /// Drops the keys that the new group lacks.
    void UpdateContentController(ContentController* contentController);

private:
    void SetActive(WindowKey key, bool isActive);
    void ReleaseBuffer();

    ContentController* _contentController;
    std::vector<WindowKey> _windowStack;
    /// Every key pushed since the stack was last empty.
    std::vector<WindowKey> _buffer;
};

} // namespace menu
