#pragma once

#include "menu/framework/window.h"

// Windows that open by themselves on the way from one window to another.

namespace menu {

struct WindowConditionData {
    std::string Id;
    int Priority = 0;
    /// Without this the window opens at once, even if it is one for grown-ups.
    bool IsParentalGateRequired = false;
    menu::WindowKey WindowKey;
    std::vector<menu::WindowKey> AvailablePreviousWindowsKeys;
    std::vector<menu::WindowKey> AvailableNextWindowsKeys;
    ParameterMap InvokeParameters;
    /// The window's one argument.
    ParameterMap WindowParameters;
};
using IWindowConditionData = WindowConditionData;

class IConditionWindowInvoker {
public:
    virtual ~IConditionWindowInvoker() = default;
    virtual int Priority() const = 0;
    /// True when it has opened its window.
    virtual bool TryToInvoke(WindowKey previous, WindowKey next) = 0;
};

class BaseConditionWindowInvoker : public IConditionWindowInvoker {
public:
    /// Without data it never opens anything.
    BaseConditionWindowInvoker(const IWindowConditionData* conditionData, IMenuContext* context)
        : ConditionData(conditionData), Context(context)
    {
    }

    int Priority() const override { return ConditionData ? ConditionData->Priority : -1; }
    bool TryToInvoke(WindowKey previous, WindowKey next) override;

protected:
    virtual bool IsInvokeAvailable(WindowKey previous, WindowKey next) const;
    virtual bool AreTransitionWindowsCorrect(WindowKey previous, WindowKey next) const;
    virtual void OnWindowShown() {}
    bool IsWindowAlreadyOpened(WindowKey previous, WindowKey next) const;

    const IWindowConditionData* const ConditionData;
    IMenuContext* const Context;
};

class IConditionWindowInvokersMediator {
public:
    virtual ~IConditionWindowInvokersMediator() = default;
    virtual void AddConditionWindowInvoker(IConditionWindowInvoker* invoker) = 0;
    virtual void RemoveConditionWindowInvoker(IConditionWindowInvoker* invoker) = 0;
};

/// Offers each change of window to its invokers, the most important first, until one takes it.
class ContextConditionWindowInvokersMediator final : public Entity,
                                                     public IConditionWindowInvokersMediator,
                                                     public IDisposable {
public:
    explicit ContextConditionWindowInvokersMediator(IMenuContext* context,
                                                    const std::vector<IConditionWindowInvoker*>& invokers = {});

    void AddConditionWindowInvoker(IConditionWindowInvoker* invoker) override;
    void RemoveConditionWindowInvoker(IConditionWindowInvoker* invoker) override;
    void Dispose() override;

private:
    void Offer(WindowKey previous, WindowKey next);

    IMenuContext* _context;
    std::vector<IConditionWindowInvoker*> _windowInvokers;
};

} // namespace menu
