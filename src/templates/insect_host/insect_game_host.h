#pragma once

#include "minigame/base_input.h"
#include "minigame/story/game_scenario.h"
#include "templates/insect_host/hosted_game.h"

namespace templates::insect_host {

using minigame::Step;

/// Where a thing stands in a view, and its size there where given: in the scene, `{thing: Tumo, at: [206.1, -4.6]}`.
struct Placing {
    Node* Thing = nullptr;
    Vec2 At{};
    /// 0 keeps the size it has.
    float Scale = 0;

    RECORD_FIELDS(Required(Thing), At, Scale)
};

/// The story of an episode whose games are controllers of their own. It hands them the finger, an idle count, the
/// mother's voice and timed callbacks, and hosts each one as a step (`Hosted`). `Group` is the episode's list of its
/// games' voice groups; the context's `Phrases`, given in the scene, say which phrase each group and id stand for in
/// `PlayGameSound`, with a row for every voice group of the episode.
template <class TContext, class Group>
class InsectGameHost : public minigame::GameScenario<TContext>,
                       public IClickAction,
                       public IMomAudio<Group>,
                       public IAfkCallback,
                       public IWaitCallback,
                       public IGameHost {
public:
    bool IsHosting() const final { return _hosting > 0; }

    Event<>& OnClick() final { return _onClick; }
    Event<>& OnClickUp() final { return _onClickUp; }
    Event<>& OnTouching() final { return _onTouching; }

    float AfkTimer() const final { return _timer.Value(); }
    Event<>& OnSecPass() final { return _onSecPass; }
    void ResetTimer() final { _timer.Set(IdleTimer::ResetValue, _onSecPass); }

    void PlayCorrect() final { PlayUnlessSpeaking(this->Context.GameAudio.GetCorrectKey()); }
    /// As the episode's table of its games' phrases says.
    void PlayGameSound(Group type, int id, Action completeAction) final
    {
        const VoiceRow<Group>& row = FindVoice(this->Context.Phrases, type, id);
        if (row.Answer == VoiceAnswer::TimedPraise)
            return PlayTimedPraise(std::move(completeAction));
        if (row.Answer == VoiceAnswer::Nothing)
            return;
        const scenario::Line* line = row.LineFor(id);
        PlayOnVoice(line ? this->Context.GameAudio.ClipOf(*line) : nullptr, std::move(completeAction));
    }
    void PlayInCorrect() final { PlayUnlessSpeaking(this->Context.GameAudio.GetIncorrectKey()); }

    void WaitForSec(float time, Action action) final
    {
        _wait = Delay(this, time, [action = std::move(action)] {
            if (action)
                action();
        });
    }
    void Break() final { _wait.Kill(); }

protected:
    /// What the three stories begin with: the level ids' prefix, a pause before each new view clears, and the camera's
    /// size kept as the scene begins.
    void SetUp(std::string levelPrefix)
    {
        this->Defaults.LevelPrefix = std::move(levelPrefix);
        this->Defaults.FadeInDelay = 1;
        _size = this->Context.MainCamera->Size();
    }

    void OnFrame() override
    {
        minigame::GameScenario<TContext>::OnFrame();
        _input.SetCamera(this->Context.MainCamera);
        _input.Update();
        if (_input.WasPressed())
            _onClick.Raise();
        if (_input.WasReleased())
            _onClickUp.Raise();
        if (_input.IsHold())
            _onTouching.Raise();
        _timer.Set(_timer.Value() + Time::Delta(), _onSecPass);
    }

    /// Puts each thing where the scene says it stands.
    static void PlaceAll(const std::vector<Placing>& placings)
    {
        for (const Placing& placing : placings) {
            if (placing.Scale > 0)
                minigame::GameScenario<TContext>::Place(placing.Thing, placing.At, placing.Scale);
            else
                minigame::GameScenario<TContext>::Place(placing.Thing, placing.At);
        }
    }

    /// The step that `step` makes of each index from `first` up to `last`, one after another.
    template <class MakeStep>
    static minigame::Script Each(size_t first, size_t last, MakeStep step)
    {
        minigame::Script steps;
        for (size_t i = first; i < last; ++i)
            steps = {steps, step(i)};
        return steps;
    }

    /// The camera's size as the scene begins.
    float _size = Camera::DefaultSize;

    /// A random praise phrase's clip.
    AudioClip* GetRandomCorrectRoom() { return this->Context.GameAudio[this->Context.GameAudio.GetCorrectKey()]; }

    /// Plays a game's phrase on the mother's voice, cutting off what she says, and calls back when she falls silent
    /// while the game runs. Without a clip the voice is silent and the call comes at the first look.
    void PlayOnVoice(AudioClip* clip, Action completeAction)
    {
        Make<scenario::PlaySoundScenario>(scenario::PlaySoundScenarioData{
                                              .Clip = clip,
                                              .Source = this->Context.VoiceSource(),
                                              .ParentComponent = this,
                                              .WaitForEnd = true,
                                          })
            ->StartScenario(std::move(completeAction));
    }
    void PlayOnVoice(const scenario::Line& line, Action completeAction)
    {
        PlayOnVoice(this->Context.GameAudio.ClipOf(line), std::move(completeAction));
    }

    /// A praise phrase, with the call a second later however long the phrase is.
    void PlayTimedPraise(Action completeAction)
    {
        AudioClip* praise = GetRandomCorrectRoom();
        WaitThenCall(1, std::move(completeAction));
        PlayOnVoice(praise, {});
    }

    /// A game as a step: made as the step starts, stopped by the pause screen while it runs, and followed by the next
    /// step when it reports its end. The scene keeps it, so that its tweens may still call it after that end.
    template <std::derived_from<HostedGame> Game, class... Args>
    Step Hosted(Args... args)
    {
        return minigame::StoryVocabulary::Custom([this, args...](Action next) {
            Game* game = Make<Game>(args...);
            game->Bind(this, this->Context.GetMiniGameData(), &this->Context.GameAudio);
            scenario::IPauseMenu* pause = FindComponent<scenario::IPauseMenu>(Inactive::Include);
            if (pause)
                pause->PausedRegistration(game);
            ++_hosting;
            game->StartScenario([this, pause, game, next] {
                --_hosting;
                if (pause)
                    pause->PausedUnregistration(game);
                if (next)
                    next();
            });
        });
    }

private:
    void PlayUnlessSpeaking(const Name& line)
    {
        AudioSource* voice = this->Context.VoiceSource();
        if (!voice || voice->IsPlaying())
            return;
        voice->SetClip(this->Context.GameAudio[line]);
        voice->Play();
    }

    void WaitThenCall(float seconds, Action action)
    {
        Make<scenario::WaitScenario>(scenario::WaitScenarioData{.WaitTime = seconds})->StartScenario(std::move(action));
    }

    Event<> _onClick;
    Event<> _onClickUp;
    Event<> _onTouching;
    Event<> _onSecPass;
    IdleTimer _timer;
    Tween _wait;
    minigame::BaseInput _input;
    int _hosting = 0;
};

} // namespace templates::insect_host
