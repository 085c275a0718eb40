#pragma once

#include "engine/collision/collision.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "minigame/game_base.h"
#include "scenario/episode_screens.h"
#include "scenario/steps/skeleton_steps.h"
#include "templates/insect_host/host_interfaces.h"

namespace templates::insect_host {

/// A game that a story hosts: a controller that the story makes when its step starts and that lives with the scene.
/// It hears the finger and the idle count through the host's interfaces, and stands on the game base for the rest: the
/// host's sounds and particles, the hint finger, and one end for each start.
class HostedGame : public Entity, public minigame::GameBase, public scenario::IGameScenario, public scenario::IPaused {
public:
    /// Begins a run, then the game's own start.
    void StartScenario(Action completeAction) final
    {
        BeginRun(std::move(completeAction));
        OnStart();
    }
    /// The services, the lines and the clock of the story that hosts the game.
    void Bind(Component* host, const minigame::IMiniGameData& services, scenario::IAudioList* lines)
    {
        BindServices(host, services);
        AudioList = lines;
    }

protected:
    virtual void OnStart() = 0;

    /// Where the finger is or was last, in the world that the main camera shows.
    static Vec2 PointerInWorld();
    /// The first collider under the point, if its object's name holds `name`.
    static Collider* ColliderAt(Vec2 point, std::string_view name);
    static bool NameHolds(const Node* node, std::string_view name)
    {
        return node && node->GetName().find(name) != std::string::npos;
    }
    /// Starts an animation as a story step would, with its end reported to `done` when it waits for it.
    static void PlayAnimation(SkeletonRenderer* who, scenario::AnimationId animation, bool loop, Action done = {});
    /// Reports the end, the first time after each start only.
    void Complete() { FinishRun(); }
};

/// A hosted game with the scene's references it needs and the host in the roles that every game takes it in. A game
/// that stops by a flag of its own while paused needs no more for pausing.
template <class Context, class Group>
class HostedGameOf : public HostedGame {
public:
    HostedGameOf(Context context, IMomAudio<Group>* momAudio, IClickAction* clickAction, IAfkCallback* afkCallback)
        : _context(std::move(context)), _momAudio(momAudio), _clickAction(clickAction), _afkCallback(afkCallback)
    {
    }

    /// The same as the game's own end.
    void TerminateScenario() override { EndScenario(); }
    void Pause() override { _isPaused = true; }
    void UnPause() override { _isPaused = false; }

protected:
    /// Lets go of the host and reports the end.
    virtual void EndScenario() = 0;

    /// Has a game hear the finger's press and the idle seconds; `listen` false, no longer.
    template <class Game>
    void HearTaps(bool listen, Game* game, void (Game::*press)(), void (Game::*idle)())
    {
        if (listen) {
            _clickAction->OnClick().Add(game, press);
            _afkCallback->OnSecPass().Add(game, idle);
        } else {
            _clickAction->OnClick().Remove(game, press);
            _afkCallback->OnSecPass().Remove(game, idle);
        }
    }

    /// Has a game hear the finger's press, lift and hold, and the idle seconds; `listen` false, no longer.
    template <class Game>
    void HearFinger(bool listen, Game* game, void (Game::*press)(), void (Game::*lift)(), void (Game::*hold)(),
                    void (Game::*idle)())
    {
        if (listen) {
            _clickAction->OnClick().Add(game, press);
            _clickAction->OnClickUp().Add(game, lift);
            _clickAction->OnTouching().Add(game, hold);
            _afkCallback->OnSecPass().Add(game, idle);
        } else {
            _afkCallback->OnSecPass().Remove(game, idle);
            _clickAction->OnClick().Remove(game, press);
            _clickAction->OnClickUp().Remove(game, lift);
            _clickAction->OnTouching().Remove(game, hold);
        }
    }

    Context _context;
    IMomAudio<Group>* _momAudio;
    IClickAction* _clickAction;
    IAfkCallback* _afkCallback;
    bool _isPaused = false;
};

/// A hosted game that also waits on the host's game clock.
template <class Context, class Group>
class TimedHostedGameOf : public HostedGameOf<Context, Group> {
public:
    TimedHostedGameOf(Context context, IMomAudio<Group>* momAudio, IClickAction* clickAction, IAfkCallback* afkCallback,
                      IWaitCallback* waitCallback)
        : HostedGameOf<Context, Group>(std::move(context), momAudio, clickAction, afkCallback),
          _waitCallback(waitCallback)
    {
    }

protected:
    IWaitCallback* _waitCallback;
};

/// A story that hosts games of its own.
class IGameHost {
public:
    /// From the start of a hosted game to its end.
    virtual bool IsHosting() const = 0;

protected:
    ~IGameHost() = default;
};

} // namespace templates::insect_host
