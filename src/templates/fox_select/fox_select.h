#pragma once

#include "engine/render/sprite_renderer.h"
#include "templates/select/select_game.h"

namespace templates {

/// Find the animal: its hints light up a glow behind it through a mask, and the companion (the turn's `Data`, a
/// `SkeletonRenderer*`) shows where to look. The scene gives the ladders (`hints`): the pulse glows, the task is the
/// turn's request, and `WrongSound` is the game's own.
class FoxSelect : public SelectGame {
public:
    FoxSelect();
    void CheckFields() const override;

protected:
    void PulseHelp() override { FoxHighlight(); }
    void TaskHelp() override { RepeatQuestHelp(); }
    void InitializeStep() override;
    void GameOver() override;

private:
    void FoxHighlight();

    /// Shut while no turn runs; the highlight lowers its alpha cutoff for a moment.
    SpriteMask* _spriteMask = nullptr;
    Tween _highlight;

    FIELDS(SelectGame, Required(_spriteMask))
};

/// Find the fox of a colour. A tap on another one makes the grown foxes facepalm, and further taps on the wrong ones
/// wait until that is over. The turn's `Data` is a `std::vector<IGameScenario*>`: the facepalm, then the comment on the
/// fifth wrong tap. The scene gives the ladders (`hints`): the task is the turn's request, and the game's own are
/// `WrongSound` and `Comment`.
class ColorFoxSelect : public SelectGame {
public:
    ColorFoxSelect();
    void CheckFields() const override;

protected:
    void TaskHelp() override { RepeatQuestHelp(); }
    void BaseInputOnFingerDown(const FingerHit& hit) override;
    void GameOver() override;

    /// Starts the reaction to a wrong fox unless one is running; false when the tap is to be ignored.
    bool AnswerWrongFox(const FingerHit& hit);
    IGameScenario* Reaction(size_t index) const;

private:
    bool _wrongLock = false;
};

/// Find the puppy that a fox asks for: wrong taps as in `ColorFoxSelect`, and the foxes grow sad while nobody touches
/// the screen (`Sad`, for the scene's rungs). Its reactions are the facepalm, the comment on a wrong tap, the sad
/// foxes and the idle ones.
class ColorFoxPuppySelect : public ColorFoxSelect {
public:
    ColorFoxPuppySelect();

protected:
    void BaseInputOnFingerDown(const FingerHit& hit) override;

private:
    void Sad();
    void Idle();

    bool _isSad = false;
};

} // namespace templates
