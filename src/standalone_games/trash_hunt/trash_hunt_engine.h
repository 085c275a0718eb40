#pragma once

#include "engine/ui/ui_text.h"
#include "minigame/game_base.h"
#include "standalone_games/minigame_pause_controller.h"
#include "standalone_games/trash_hunt/water_objects.h"

namespace standalone_games::trash_hunt {

/// One way a stage can go.
struct RuleStruct {
    /// Pieces of rubbish afloat at most.
    int TrashCount = 1;
    /// Fish afloat at most, besides.
    int FishCount = 0;
    /// Seconds a thing floats before it sinks.
    float LifeTimer = 3;
    /// Carried by the table; play does not read it.
    float MoveSpeed = 4;
};

/// Rubbish and fish come up in the water, and the child catches things with a swipe across them: rubbish scores,
/// a fish costs score and throws two pieces of rubbish back in. Eight stages get harder, then the last five repeat.
class TrashHuntEngine : public Component, public minigame::GameBase, public IMinigameScoreContainer {
public:
    static constexpr float StarsPerItem = 0.1f;
    static constexpr int StageCount = 8;
    /// After the last stage, play goes on from this one (the fourth).
    static constexpr int RepeatedStage = 3;
    /// A swipe is longer than this, and no longer than the next, in pixels of the game's screen.
    static constexpr float ShortestSwipe = 200;
    static constexpr float LongestSwipe = 850;

    int Stars() const override;
    float Score() const { return _stars; }
    int RequiredCatches() const { return _reqForNextLevel; }
    /// Stages begun.
    int RulesCompleted() const { return _rulesCompleted; }
    const RuleStruct& CurrentRule() const { return _currentRule; }

    /// The stages, each a list of the ways it can go.
    static std::vector<std::vector<RuleStruct>> GenerateTasks();

    void CheckFields() const override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    void GetCurrentRule();
    void InputLogic();
    void OnRelease(Vec2 pressed, Vec2 released);
    void Spawn();
    void ShowHint(const WaterObjectImplementor* object);
    void HideHint();
    void ChangeScore(bool raise);
    void TrashIsBack();
    void ShowScore();

    ObjectPoolEngine* _objectPoolEngine = nullptr;
    Animator* _animatorHelper = nullptr;
    UiText* _scoreTextLable = nullptr;
    AudioSource* _momSource = nullptr;
    AudioClip* _momClip = nullptr;
    AudioClip* _unCorrect = nullptr;
    AudioClip* _catchSound = nullptr;
    std::vector<AudioClip*> _correct;
    std::vector<Node*> _wrongPoints;
    MinigamePauseController* _minigamePauseController = nullptr;

    std::vector<std::vector<RuleStruct>> _tasks;
    float _delayTimer = 0;
    std::optional<Vec2> _mouseClickPos;
    int _reqForNextLevel = 0;
    int _currentRuleIndex = 0;
    int _rulesCompleted = 0;
    RuleStruct _currentRule;
    int _helpIndex = 0;
    float _stars = 0;
    float _time = 0;
    /// The pause screen is up: its presses are no swipes.
    bool _isPaused = false;

    FIELDS(Component, Required(_objectPoolEngine), Required(_animatorHelper), Required(_scoreTextLable),
           Required(_momSource), Required(_momClip), Required(_unCorrect), Required(_catchSound), _correct,
           _wrongPoints, Required(_minigamePauseController))
};

} // namespace standalone_games::trash_hunt
