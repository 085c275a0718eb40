#pragma once

#include "engine/assets/asset.h"
#include "engine/core/enum.h"
#include "engine/core/fields.h"
#include "minigame/help_invoker.h"

#include <map>
#include <string>
#include <vector>

namespace minigame {

/// A rung of an idle or a wrong-move ladder: at so many seconds or wrong moves (`at`), or at every multiple of them
/// (`every`, a hint that comes again and again), it gives what it names, in that order. The names are the usual
/// hints, `Pulse`, `Finger`, `TaskSound` and `Restart` (the count starts again), and the game's own, which its code
/// names (`NameHint`); a rung that gives nothing, `give: []`, only takes its place on the ladder.
struct HintRung {
    float At = 0;
    float Every = 0;
    std::vector<std::string> Give;

    float Key() const { return At != 0 ? At : Every; }
    bool Gives(std::string_view hint) const;

    RECORD_FIELDS(At, Every, Give)
    void CheckFields() const;
};

/// A ladder's rungs, in the order in which they are written; no two share a key.
using HintRungs = std::vector<HintRung>;

/// What a rung gives by a name that it writes, other than `Restart`; it throws for a name that the game has not.
using HintByName = std::function<Action(const std::string& name)>;

/// Gives each rung of a ladder its hints on the invoker, in the order in which the rung names them: `Restart` starts
/// the invoker's count again, and every other is found by its name. For a game that climbs a ladder which its scene
/// writes, `MiniGameBase`'s or one of its own.
template <class TKey>
void RegisterRungs(HelpInvoker<TKey>& invoker, const HintRungs& ladder, const HintByName& hintNamed);

/// What a wrong answer can bring: the task again, a try-again at once or at the mother's pace (`Comment`), the answer
/// to a wrong move (`Incorrect`: a try-again at her pace or else the soft sound), the soft sound alone at once, the
/// pulse, the finger once or tapping until a right answer, the wrong answer's reaction, and the count begun again after
/// this answer (`Restart`: the next wrong one is the first again).
ENUM(AnswerHint, TaskSound, TryAgain, Comment, Incorrect, WrongSound, Pulse, Finger, FingerLoop, React, Restart);

/// A rung of the ladder of wrong answers in a row, counted from the last right one: at that count, or at every
/// multiple of `every`. Of the rungs due at one count each gives what it names, but only the first sound is heard:
/// `[{every: 4, give: [TaskSound]}, {every: 2, give: [TryAgain]}, {at: 1, give: [React]}]`. A rung that `hold`s keeps
/// the taps waiting for as long as the sound that it gives is heard: `{every: 4, give: [TryAgain], hold: true}`.
struct AnswerRung {
    int At = 0;
    int Every = 0;
    std::vector<AnswerHint> Give;
    bool Hold = false;

    RECORD_FIELDS(At, Every, Give, Hold)
    void CheckFields() const;
};

/// The ladders of a game: after idle seconds, after wrong moves, and after wrong answers in a row. A scene names one
/// of the hint plans, `hints: Pointing`, or gives the ladders themselves, each in the short form of the usual hints,
/// `hints: {idle: {finger: 9, taskSound: 7, restart: 9}, wrong: {}, answers: [{every: 2, give: [TryAgain]}]}`, or rung
/// by rung where the game gives hints of its own:
/// `hints: {idle: [{at: 6, give: [Sad]}, {at: 10, give: [Finger]}], wrong: [{every: 2, give: [WrongSound]}]}`.
/// The short form gives one rung for each key: the pulse, then the finger, then the task, then the restart.
struct HintPlan {
    HintRungs Idle;
    HintRungs Wrong;
    std::vector<AnswerRung> Answers;
};

void ReadValue(const Data& data, HintPlan& plan);

/// A plan as the hint plans write it: the name of another would stand for nothing there.
struct WrittenHintPlan {
    HintPlan Plan;
};
void ReadValue(const Data& data, WrittenHintPlan& written);

/// The plans that scenes and templates name: the presets (`Usual`, `Pointing`), and each template's ladders for its
/// games whose scene writes none. They are written out in full, as a scene's are.
class HintPlans final : public engine::DataAsset {
public:
    static constexpr std::string_view AssetPath = "settings/hints";

    /// Null for a name that the plans have not.
    static const HintPlan* Find(std::string_view name);
    /// Throws a `ContentError` for a name that the plans have not.
    static const HintPlan& Named(std::string_view name);

private:
    std::map<std::string, WrittenHintPlan> _plans;

    FIELDS(DataAsset, _plans)
};

/// Where an idle ladder's round ends when its rungs do not start it again: this long after its last rung.
inline constexpr float RoundEndAfterLastRung = 4;

/// Whether this idle ladder, once its rungs have come, leaves a child who waits with no hint ever again: none starts
/// the round again, and none comes again and again.
bool RunsOut(const HintRungs& idle);

/// The idle ladder as it runs: one that runs out starts its round again `RoundEndAfterLastRung` after its last rung,
/// saying the task there if no rung says it, so that a child who waits hears now and then what to do.
HintRungs RoundOfIdleHints(HintRungs idle);

} // namespace minigame
