#pragma once

// What a story and its games need of the screens that the menu layer puts into every episode.

namespace scenario {

/// Anything that the pause menu stops and resumes. It is an `Entity` too.
class IPaused {
public:
    virtual void Pause() = 0;
    virtual void UnPause() = 0;

protected:
    ~IPaused() = default;
};

class IPauseMenu {
public:
    virtual void PausedRegistration(IPaused* paused) = 0;
    virtual void PausedUnregistration(IPaused* paused) = 0;

protected:
    ~IPauseMenu() = default;
};

class IGameOverScreen {
public:
    virtual void ShowGameOverMenu() = 0;

protected:
    ~IGameOverScreen() = default;
};

} // namespace scenario
