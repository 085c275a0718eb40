#pragma once

#include "engine/collision/collision.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "minigame/finger.h"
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
    /// Turns a thing drawn facing left to face left, or right.
    static void Face(Node* thing, bool left)
    {
        const Vec3 scale = thing->LocalScale();
        thing->SetLocalScale(Vec3(left ? std::abs(scale.x) : -std::abs(scale.x), scale.y, scale.z));
    }
    /// Plays an animation once and then `then`, looped.
    static void PlayOnceThen(SkeletonRenderer* who, scenario::AnimationId once, scenario::AnimationId then)
    {
        PlayAnimation(who, once, false, [who, then] { PlayAnimation(who, then, true); });
    }
    /// The index of the thing drawn by `node` in `things`, or -1.
    static int IndexOf(const std::vector<SkeletonRenderer*>& things, const Node* node);
    /// Takes the hint finger away at once, if it shows.
    static void TakeAway(minigame::Finger* finger);
    /// Shows the hint finger at a point, tapping there while it shows, unless it shows already.
    static void PointAt(minigame::Finger* finger, Vec3 point);
    /// The same on a thing, where a touch reaches it (`minigame::TouchPointOf` its collider), or at its place when it
    /// has none: a thing's place may lie at the edge of its picture, as an ant's feet.
    static void PointAt(minigame::Finger* finger, const Node& thing);

    /// Lets go of the host's events and reports the end, the first time after each start only.
    void Complete()
    {
        Listen(false);
        FinishRun();
    }

    /// Takes up the host's events that the game hears (`HostedGameOf::Hear`) again, or lets go of them.
    void Listen(bool listen)
    {
        if (!_hear || listen == _hearing)
            return;
        _hearing = listen;
        _hear(listen);
    }
    bool IsHearing() const { return _hearing; }

    /// Takes up or lets go of the host's events that the game hears.
    std::function<void(bool)> _hear;

private:
    bool _hearing = false;
};

/// How the hint finger goes away.
enum class FingerGoes { Fading, AtOnce };

/// A thing that the finger carries: it keeps to the finger as it was taken, and can go back to where it was taken.
class Carried {
public:
    Node* Thing() const { return _thing; }
    void Take(Node* thing, Vec2 pointer)
    {
        _thing = thing;
        _from = thing->Position();
        _offset = pointer - Vec2(_from);
    }
    /// Keeps to the finger; false when nothing is carried.
    bool Follow(Vec2 pointer) const
    {
        if (!_thing)
            return false;
        _thing->SetPosition(Vec3(pointer - _offset, 0));
        return true;
    }
    /// Back where it was taken; false when nothing is carried.
    bool PutBack()
    {
        if (!_thing)
            return false;
        _thing->SetPosition(_from);
        _thing = nullptr;
        return true;
    }
    /// Lets go of it where it is.
    void Drop() { _thing = nullptr; }

private:
    Node* _thing = nullptr;
    Vec3 _from{};
    Vec2 _offset{};
};

/// A hosted game with the scene's references it needs and the host in the roles that every game takes it in.
template <class Context, class Group>
class HostedGameOf : public HostedGame {
    /// What a game hears an event with; the game alone says the type.
    template <class Game>
    using Handler = std::type_identity_t<void (Game::*)()>;

public:
    HostedGameOf(Context context, IMomAudio<Group>* momAudio, IClickAction* clickAction, IAfkCallback* afkCallback)
        : _context(std::move(context)), _momAudio(momAudio), _clickAction(clickAction), _afkCallback(afkCallback)
    {
    }

    /// The same as the game's own end.
    void TerminateScenario() override { EndScenario(); }
    /// The game no longer hears the host's events while it is paused, unless it `HearsInPause`, and takes up again
    /// those that it heard as the pause began.
    void Pause() override
    {
        _isPaused = true;
        if (HearsInPause())
            return;
        _heardAtPause = IsHearing();
        Listen(false);
    }
    void UnPause() override
    {
        _isPaused = false;
        if (!HearsInPause() && _heardAtPause)
            Listen(true);
    }

protected:
    /// Lets go of the host and reports the end.
    virtual void EndScenario() { Complete(); }
    /// Whether the game keeps hearing the host's events in a pause, and stops by its paused flag alone.
    virtual bool HearsInPause() const { return false; }

    /// Has the game hear, from now until it ends, the finger's press, lift and hold, and the idle seconds; any may be
    /// null.
    template <class Game>
    void Hear(Game* game, Handler<Game> press, Handler<Game> lift, Handler<Game> hold, Handler<Game> idle)
    {
        _hear = [this, game, press, lift, hold, idle](bool listen) {
            Toggle(_clickAction->OnClick(), listen, game, press);
            Toggle(_clickAction->OnClickUp(), listen, game, lift);
            Toggle(_clickAction->OnTouching(), listen, game, hold);
            Toggle(_afkCallback->OnSecPass(), listen, game, idle);
        };
        Listen(true);
    }
    /// The press and the idle seconds alone.
    template <class Game>
    void HearTaps(Game* game, Handler<Game> press, Handler<Game> idle)
    {
        Hear(game, press, nullptr, nullptr, idle);
    }

    /// The group's phrases of `ids`, each once the one before has ended, and then `then`.
    void SayInTurn(Group type, std::vector<int> ids, Action then, size_t from = 0)
    {
        if (from == ids.size()) {
            if (then)
                then();
            return;
        }
        const int id = ids[from];
        _momAudio->PlayGameSound(type, id, [this, type, ids = std::move(ids), then = std::move(then), from]() mutable {
            SayInTurn(type, std::move(ids), std::move(then), from + 1);
        });
    }

    /// A wrong move: every fourth in a row brings a try-again.
    void WrongMove()
    {
        if (_wrongMoves.Count())
            _momAudio->PlayInCorrect();
    }

    /// Takes the hint finger away, fading or at once, and starts the idle count again.
    void ResetIdle(minigame::Finger* finger, FingerGoes goes = FingerGoes::Fading)
    {
        if (goes == FingerGoes::Fading)
            finger->Hide();
        else
            TakeAway(finger);
        _afkCallback->ResetTimer();
    }

    /// The idle ladder of a game that asks for one thing: the task (the group's line -1) at `taskAt` s, and at `wayAt`
    /// s `showWay`, after which the idle count begins again.
    template <class ShowWay>
    void TaskThenWay(Group group, float taskAt, float wayAt, ShowWay showWay)
    {
        const float time = _afkCallback->AfkTimer();
        if (IsAtRung(time, taskAt)) {
            _momAudio->PlayGameSound(group, -1, {});
        } else if (IsAtRung(time, wayAt)) {
            showWay();
            _afkCallback->ResetTimer();
        }
    }

    Context _context;
    IMomAudio<Group>* _momAudio;
    IClickAction* _clickAction;
    IAfkCallback* _afkCallback;
    bool _isPaused = false;
    /// Wrong moves in a row since the last try-again.
    WrongMoves<4> _wrongMoves;

private:
    template <class Game>
    static void Toggle(Event<>& event, bool listen, Game* game, void (Game::*handler)())
    {
        if (!handler)
            return;
        if (listen)
            event.Add(game, handler);
        else
            event.Remove(game, handler);
    }

    bool _heardAtPause = false;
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
