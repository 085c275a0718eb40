#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_text.h"
#include "minigame/game_base.h"
#include "standalone_games/catch_by_colour/catch_walkers.h"
#include "standalone_games/minigame_pause_controller.h"
#include "standalone_games/state_core.h"

namespace standalone_games::catch_by_colour {

ENUM(EnumCatchState, StartGame, TaskState, ReshuffleState, CatchState);

/// The current game's rules and where it stands.
class IGameRules {
public:
    virtual const RuleStruct& Rules() const = 0;
    virtual void SetRules(RuleStruct rules) = 0;
    /// The colour task now, as an index into `BugByColor`.
    virtual int CurrentBugIndex() const = 0;
    virtual void SetCurrentBugIndex(int index) = 0;
    /// The row of the next game.
    virtual int CurrentGameIndex() const = 0;
    virtual void SetCurrentGameIndex(int index) = 0;
    virtual bool IsFinished() const = 0;
    virtual void SetIsFinished(bool finished) = 0;

protected:
    ~IGameRules() = default;
};

/// The counters on the screen and the mother's voice.
class IHoodImplementor {
public:
    virtual bool IsHoodActive() const = 0;
    virtual void SetIsHoodActive(bool active) = 0;
    /// Catches in the current game.
    virtual int HoodScore() const = 0;
    /// Games completed in this visit.
    virtual int GameStep() const = 0;
    virtual void SetGameStep(int step) = 0;
    virtual void IncrementScore() = 0;
    virtual void ResetScore() = 0;
    virtual void ResetBugScore() = 0;
    virtual void PlayTaskCount(Action finishAction) = 0;
    virtual void PlayMainTask(Action finishAction) = 0;
    virtual void PlayColorSound() = 0;
    virtual void PlayIncorrect() = 0;
    virtual void PlayCorrect() = 0;
    virtual void PlayNo() = 0;
    virtual void PlayCatchSound() = 0;

protected:
    ~IHoodImplementor() = default;
};

/// Bugs and crabs of six colours walk across the ground. The mother's cloud shows a colour and a number, and her
/// voice says them; the child taps creatures of that colour until the number is caught. A game is a few such tasks;
/// games follow one another through five levels that repeat, and at the start of every five the mother's opening
/// says whether bugs or crabs are caught. The child leaves through the pause screen.
class CatchEngine : public Component,
                    public minigame::GameBase,
                    public INextState,
                    public IGameRules,
                    public IBugObjectType,
                    public IHoodImplementor,
                    public IMinigameScoreContainer {
public:
    static constexpr float StarsPerFood = 0.1f;
    static constexpr int RowsCount = 5;

    CatchEngine();
    ~CatchEngine() override;

    void StartNextState(int nextState) override;

    const RuleStruct& Rules() const override { return _rules; }
    void SetRules(RuleStruct rules) override { _rules = std::move(rules); }
    int CurrentBugIndex() const override { return _currentBugIndex; }
    void SetCurrentBugIndex(int index) override { _currentBugIndex = index; }
    int CurrentGameIndex() const override { return _currentGameIndex; }
    void SetCurrentGameIndex(int index) override { _currentGameIndex = index; }
    bool IsFinished() const override { return _isFinished; }
    void SetIsFinished(bool finished) override { _isFinished = finished; }
    EnumObjectType CurrentType() const override { return _currentType; }
    void SetCurrentType(EnumObjectType type) override { _currentType = type; }

    /// Raised on every press of the pointer, while the game is not paused.
    Event<> OnClick;
    /// Where the last press was, on the screen.
    Vec2 PressedAt() const;

    bool IsHoodActive() const override { return _uiCanvasGorup->Alpha() > 0; }
    void SetIsHoodActive(bool active) override;
    int HoodScore() const override { return _hoodScore; }
    int GameStep() const override { return _gameStep; }
    void SetGameStep(int step) override { _gameStep = step; }
    void IncrementScore() override;
    void ResetScore() override { _hoodScore = 0; }
    void ResetBugScore() override;
    void PlayTaskCount(Action finishAction) override;
    void PlayMainTask(Action finishAction) override;
    void PlayColorSound() override;
    void PlayIncorrect() override;
    void PlayCorrect() override;
    void PlayNo() override;
    void PlayCatchSound() override;

    bool IsCrabInGame() const { return _isCrabInGame; }
    void SetIsCrabInGame(bool crabs);

    int Stars() const override;
    /// The catches still asked by the colour task.
    int BugScore() const { return _bugScore; }
    /// The state that runs now.
    EnumCatchState CurrentState() const { return _currentState; }
    BugsObjectFactory& Factory() const { return *BugFactoryObject; }

    void CheckFields() const override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    void PlayOnVoice(AudioClip* clip);

    MomImplementor* MomTaskImplementor = nullptr;
    BugsObjectFactory* BugFactoryObject = nullptr;
    Node* _crabsBack = nullptr;
    Node* _crabsHolder = nullptr;
    Node* _bugsBack = nullptr;
    Node* _bugsHolder = nullptr;
    /// Shown in crab mode, then in bug mode.
    std::vector<Node*> _lableCameraObjects;
    /// The creature on each label, which takes the colour that the task asks for.
    std::vector<SkeletonRenderer*> _labelFigures;
    CanvasGroup* _uiCanvasGorup = nullptr;
    UiText* _starsText = nullptr;
    UiText* _bugCounterText = nullptr;
    /// By the value of the colour.
    std::vector<AudioClip*> _colorSoundClips;
    AudioSource* _momAudioSource = nullptr;
    AudioClip* _noClip = nullptr;
    AudioClip* _catchClip = nullptr;
    /// The opening for bugs, then for crabs.
    std::vector<AudioClip*> _taskClip;
    std::vector<AudioClip*> _correctSoundClips;
    std::vector<AudioClip*> _inCorrectSoundClips;
    /// Element n - 1 says n.
    std::vector<AudioClip*> _momSayCount;
    MinigamePauseController* _minigamePauseController = nullptr;

    RuleStruct _rules;
    int _currentBugIndex = 0;
    EnumObjectType _currentType = EnumObjectType::Red;
    float _time = 0;
    float _stars = 0;
    int _currentGameIndex = 0;
    bool _isFinished = false;
    std::map<EnumCatchState, std::unique_ptr<StateCore>> _stateMapper;
    EnumCatchState _currentState = EnumCatchState::StartGame;
    int _hoodScore = 0;
    int _gameStep = 0;
    int _bugScore = 0;
    bool _isCrabInGame = false;
    bool _isPaused = false;

    FIELDS(Component, Required(MomTaskImplementor), Required(BugFactoryObject), Required(_crabsBack),
           Required(_crabsHolder), Required(_bugsBack), Required(_bugsHolder), _lableCameraObjects, _labelFigures,
           Required(_uiCanvasGorup), Required(_starsText), Required(_bugCounterText), _colorSoundClips,
           Required(_momAudioSource), Required(_noClip), Required(_catchClip), _taskClip, _correctSoundClips,
           _inCorrectSoundClips, _momSayCount, Required(_minigamePauseController))
};

} // namespace standalone_games::catch_by_colour
