#pragma once

#include "engine/core/event.h"

#include <functional>
#include <vector>

namespace app {

using namespace engine;

class TransitionView;

/// A screen that may be shown while the curtain is closed, before the next scene loads.
class IGameInterrupter {
public:
    virtual ~IGameInterrupter() = default;

    virtual int Priority() const = 0;
    virtual void SetPriority(int priority) = 0;
    virtual void AddCustomCondition(std::function<bool()> condition) = 0;
    virtual bool CanBeShown() = 0;
    /// Calls `onComplete` when it is done; the load waits for that.
    virtual void Show(TransitionView* curtain, Action onComplete) = 0;
};

class IGameInterruptersMediation {
public:
    virtual ~IGameInterruptersMediation() = default;

    virtual void AddInterrupter(IGameInterrupter* interrupter) = 0;
    virtual void RemoveInterrupter(IGameInterrupter* interrupter) = 0;
    virtual void TryToInterruptGame(TransitionView* curtain, Action onComplete) = 0;
};

/// Shows the interrupter of the highest priority that can be shown, and completes at once when there is none.
class GameInterruptersMediation final : public IGameInterruptersMediation {
public:
    void AddInterrupter(IGameInterrupter* interrupter) override;
    void RemoveInterrupter(IGameInterrupter* interrupter) override;
    void TryToInterruptGame(TransitionView* curtain, Action onComplete) override;

private:
    std::vector<IGameInterrupter*> _gameInterrupters;
};

} // namespace app
