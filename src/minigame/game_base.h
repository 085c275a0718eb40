#pragma once

#include "engine/tween/tweens.h"
#include "foundation/feature.h"
#include "minigame/base_input.h"
#include "minigame/help_invoker.h"
#include "minigame/mini_game_data.h"
#include "scenario/audio/audio_list.h"
#include "scenario/steps/sound_steps.h"

namespace minigame {

using namespace scenario;

/// What hints are for: those of `things` for which `pending` holds, in their order.
template <class T, class Pending>
std::vector<T*> PendingOf(std::vector<T>& things, Pending pending)
{
    std::vector<T*> found;
    for (T& thing : things)
        if (std::invoke(pending, std::as_const(thing)))
            found.push_back(&thing);
    return found;
}

/// Where a touch reaches `target` before any other collider: of the points of its shape that it takes, the one
/// nearest to their middle, so that the finger shows the thing on what of it is not covered; one under which a
/// fingertip pressed there reaches it wherever it lands, where there is one, off the rim of what lies in front of it.
/// Its shape's centre where no touch reaches it.
Vec2 TouchPointOf(const engine::Collider& target);

/// What every game stands on, whether it is a step of a story, a controller that a story hosts, or a scene of its
/// own: the finger and the idle clock, the hints, the voice and the game's sounds, the hint finger and the particles,
/// waits, and one end for each start.
///
/// A game begins a run with `BeginRun` and reports it over with `FinishRun`: only the first `FinishRun` of a run calls
/// the completion, however often the game's own ways to end meet, and the next `BeginRun` arms it again. The shared
/// services come from `BindServices`; until then, and where the services lack a part, what would use it stays silent or
/// unseen.
class GameBase {
public:
    /// Whether the current run has been reported over; true before the first start.
    bool IsOver() const { return _isOver; }
    /// The hints by idle seconds and by wrong moves, for what watches which of them come.
    minigame::TimeHelpInvoker& IdleLadder() { return TimeHelpInvoker; }
    minigame::MisTapHelpInvoker& WrongLadder() { return MisTapHelpInvoker; }

protected:
    GameBase()
    {
        TimeHelpInvoker.HeldBy([this] { return BaseInput.IsFingerOnScreen(); });
    }
    GameBase(const GameBase&) = delete;
    GameBase& operator=(const GameBase&) = delete;
    ~GameBase() = default;

    /// Starts a run whose first `FinishRun` calls `complete`, which may be empty.
    void BeginRun(Action complete);
    /// Reports the run over, the first time only. False, and nothing done, when it was over already.
    bool FinishRun();
    /// The current run then ends without reporting it.
    void DropCompletion() { _completeAction = nullptr; }

    /// The voice's steps and the waits of the game live on `host`: the game itself, or the story that hosts it.
    void BindServices(Component* host, const IMiniGameData& services);
    Component* ServicesHost() const { return _host; }

    /// Null for a name when the game has no list of lines.
    AudioClip* ClipOf(const Line& line) const { return AudioList ? AudioList->ClipOf(line) : line.Clip; }
    /// Plays a clip on the voice, cutting off whoever speaks; `onEnd` runs when the voice falls silent.
    PlaySoundScenario* Speak(AudioClip* clip, Action onEnd);
    /// The same for a line. Gives the line's length.
    float Say(const Line& line, Action onEnd = {});
    // Each gives the length of what it started, 0 when it started nothing.
    float PlayActionSound(ActionSound sound, bool waitForEnd = false) const;
    float PlayPraise() const;
    float PlayTryAgain() const;

    /// Without `loop` it taps once and goes away.
    void ShowFingerAtPoint(Vec2 point, bool loop = false) const;
    /// At the point where a touch reaches the thing (`TouchPointOf`).
    void ShowFingerOn(const engine::Collider& target, bool loop = false) const
    {
        ShowFingerAtPoint(TouchPointOf(target), loop);
    }
    /// The same for a thing that a touch reaches by the collider on its node; at its place, for one without.
    void ShowFingerOn(const Node& thing, bool loop = false) const
    {
        const auto* collider = thing.Attached<engine::Collider>();
        ShowFingerAtPoint(collider ? TouchPointOf(*collider) : Vec2(thing.Position()), loop);
    }
    void HideFinger() const;
    void PlayShortParticlesAtPoint(Vec2 point) const;
    void PlayHighlightParticlesAtPoint(Vec2 point) const;
    void PlayWinParticles() const;
    /// The finger taps once at one of `things` drawn at random; nothing when there is none.
    template <class T>
    void PointAtOneOf(const std::vector<T*>& things) const
    {
        if (!things.empty())
            ShowFingerAtPoint(foundation::Feature::Random(things)->Position());
    }

    /// Calls `action` after that many seconds of the game clock, which stands still in a pause.
    Tween After(float seconds, Action action) const;

    CartoonAudioController* Hub() const { return CommonData ? CommonData->Audio : nullptr; }
    AudioSource* VoiceSourceIfAny() const;
    Finger* HintFinger() const { return CommonData ? CommonData->Finger : nullptr; }
    ParticlePlayer* Particles() const { return CommonData ? CommonData->ParticlePlayer : nullptr; }

    std::optional<IMiniGameData> CommonData;
    minigame::BaseInput BaseInput;
    minigame::TimeHelpInvoker TimeHelpInvoker;
    minigame::MisTapHelpInvoker MisTapHelpInvoker;
    IAudioList* AudioList = nullptr;

private:
    Component* _host = nullptr;
    Action _completeAction;
    bool _isOver = true;
};

} // namespace minigame
