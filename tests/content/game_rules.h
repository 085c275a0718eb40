#pragma once

#include "content/episode_test.h"
#include "playtest/play_log.h"
#include "playtest/player/attention.h"

#include <set>

namespace engine {
class AudioSource;
}

namespace tests {

class GameRules;

/// A touch, or time let pass, as a child would make it. A path names a node below the game's own node, or else from
/// the top of the scene. Points are in the world.
struct Gesture {
    std::string Name;
    std::function<void(GameRules&)> Make;
    /// A wait is judged at its end; other gestures are given time to settle first.
    bool IsWait = false;
    /// The line that it listens to, which the row then names (as `Clips` name it: "MOM_05_1|MOM_06_1" for
    /// whichever of them comes).
    std::string Line = {};
};

/// On the middle of what can be touched of that node, as a child would aim.
Gesture Tap(std::string path, engine::Vec2 offset = {});
Gesture TapAt(engine::Vec2 point);
/// On the middle of where that node's picture is seen, as a child aims at what it sees.
Gesture TapPicture(std::string path);
/// At the tip of the picture of `path` that lies farthest in that direction, where it is seen: a tail, a snout, a horn.
Gesture TapTip(std::string path, engine::Vec2 toward);
/// Where nothing in view answers a touch.
Gesture TapNothing();
/// Presses on the first node, carries the finger to the second, and lets go there.
Gesture Drag(std::string from, std::string to, float seconds = 0.8f);
/// Takes that node where it can be touched, or at `grip` (a share of the box around where its picture is seen: (0, 0)
/// its lower left corner), carries it, and lets go where the middle of its picture as seen lies on the point given,
/// as a child puts a thing down by what it sees of it.
Gesture PutPicture(std::string thing, std::string where, std::function<engine::Vec2(GameRules&)> at,
                   std::optional<engine::Vec2> grip = {});
/// Draws along the dots of a guide line that lie below that node, from the one nearest it, up to that share of them,
/// and lifts. The finger goes on a little past the last dot it reaches, as a hand does.
Gesture TraceDots(std::string parent, float share = 1);
/// Traces a ring of dots, the children of that node, in their order from the first round to it again, up to that
/// share of the way, and lifts.
Gesture TraceRing(std::string parent, float share = 1);
/// Rubs to and fro across the whole of that node's picture, row by row, without lifting the finger.
Gesture Scrub(std::string picture);
Gesture Idle(float seconds);
/// Does nothing until that node has stood still for a few frames: a runner that has stopped before something in its
/// way.
Gesture WaitUntilStill(std::string path);
/// Waits until that line has been heard to its end, or with none until the voice falls quiet, as a child who listens
/// to the task. After the line, the voice is given a moment's quiet too. The child does nothing meanwhile, so no line
/// may be cut off then: whatever cuts one, the game cut it.
Gesture Listen(std::string line = {});
/// The same gesture that many times, a moment apart, as a child who goes on tapping.
Gesture Repeat(int times, Gesture gesture, float secondsApart = 0.3f);
/// Taps where nothing answers that many times in a row, once what came before has been heard out: quickly, and the
/// last once the answers to the others have been heard out too. It waits for quiet only: where the game spaces its
/// answers out (a try-again, the soft sound), one may fall due at the tap of a rung that says the task, and the game
/// then gives that answer in the task's place, which the row names as heard.
Gesture WrongTaps(int times);
/// The same with another wrong move, where a tap on nothing is none: a tap on the scenery where a tap on the sky puts
/// a star.
Gesture WrongTaps(int times, Gesture wrong);
/// Waits until what the move before brought has been heard out, lines and sounds (a loop aside), then makes the
/// gesture.
Gesture WhenQuiet(Gesture gesture);
/// With the pause button and then the resume button, as a parent would.
Gesture PauseAndResume();
/// Anything else; give it a name that says what the child does.
Gesture Do(std::string name, std::function<void(GameRules&)> make);

/// Something on the screen that a child can see.
struct Sight {
    std::string Name;
    std::function<bool(GameRules&)> Holds;
};

/// The node stands on the place of the other one.
Sight At(std::string node, std::string place, float within = 0.3f);
Sight NotAt(std::string node, std::string place, float within = 0.3f);
/// The hint finger is shown within reach of that node.
Sight FingerNear(std::string node, float within);
/// The character plays that animation on its first track; Tumo plays one of his composites on the tracks of its layers.
Sight Plays(std::string who, std::string animation);
/// Anything else; give it a name that says what is seen.
Sight Holds(std::string name, std::function<bool(GameRules&)> holds);
/// A try-again phrase, whichever of them the mother chose.
Sight HeardTryAgain();
/// Of where that picture is seen, at least that share takes a touch to the collider of `thing`: a child touches what
/// it sees, and the rest is soft edges.
Sight AnswersOnItsPicture(std::string thing, std::string picture, float share = 0.85f);

/// Clips by name: one, or a list. A name that ends in '*' stands for each clip whose name starts with the rest, such as
/// "COW_MOO_*" for whichever of the moos the game chose, and names joined by '|' for whichever of them the game picks,
/// such as "MOM_05|MOM_06|MOM_07" for the way that the mother asks for next.
struct Clips {
    Clips() = default;
    Clips(const char* name) : Names{name} {}
    Clips(std::string name) : Names{std::move(name)} {}
    Clips(std::initializer_list<std::string> names) : Names(names) {}

    bool IsEmpty() const { return Names.empty(); }
    /// One of them is that clip's name, or stands for it.
    bool Name(std::string_view clip) const;

    std::vector<std::string> Names;
};

/// The clip's name is that name, or one that it stands for when it ends in '*', or one of the names joined by '|'.
bool IsNamedBy(std::string_view clip, std::string_view name);

/// What the hint finger shows at a row's end: nothing (`false`), or the thing whose picture its tip lies on. A thing
/// that is backdrop alone (the sky, a field) is shown where its backdrop is seen; one that draws nothing and answers no
/// touch is a place, shown at it or at one of the places below it (a spot in the sky where a star is wanted).
struct FingerOn {
    FingerOn(bool shown) : Shown(shown) {}
    FingerOn(const char* thing) : Shown(true), Thing(thing) {}
    FingerOn(std::string thing) : Shown(true), Thing(std::move(thing)) {}

    bool Shown;
    /// A node, looked up as a gesture's is; empty only for a `true`, which names nothing and so fails. A path that
    /// ends in "/*" stands for whichever of the things below that node the tip lies on, where the game picks one of
    /// many alike ("ParcelPool/*").
    std::string Thing;
};

/// The ladders of a game's hints.
enum class Ladder {
    /// By the seconds for which the child does nothing.
    Idle,
    /// By the wrong moves since the ladder last began.
    Wrong,
    /// By the wrong answers in a row, as the scene's `answers` count them.
    Answers,
};

/// A rung of a ladder, by its number: its seconds, or its count of wrong moves or answers.
struct Rung {
    Ladder Of;
    float At;

    auto operator<=>(const Rung&) const = default;
};

inline Rung IdleRung(float seconds)
{
    return {Ladder::Idle, seconds};
}
inline Rung WrongRung(int taps)
{
    return {Ladder::Wrong, static_cast<float>(taps)};
}
inline Rung AnswersRung(int answers)
{
    return {Ladder::Answers, static_cast<float>(answers)};
}
std::string Describe(const Rung& rung);

/// One row of a game's rules: what the child does, and what the child sees and hears after it. Only what is given is
/// checked, but for what is heard: every voice line and sound that the move brings is named in the row, by `Hears`,
/// `Praised`, `TriedAgain`, `TaskAgain`, `Closing`, `MayBeCut` or the table's `Game.AnyRow`, and one that plays unnamed
/// fails the row.
struct Move {
    Gesture Does;
    /// The move reaches the goal and the game ends. Otherwise it goes on: the move may count, but does not end it.
    bool Ends = false;
    /// What the end says, in this order, each line to its end, until the game's level is done: the last step's own
    /// line, the closing lines. Other clips may come between them.
    std::vector<std::string> Closing = {};
    /// The game's counter then reads this, such as "2/5".
    std::string Shows;
    /// Clips of these names started meanwhile: sounds, or lines of the script, which are then heard to their end,
    /// even where the end comes after the row.
    Clips Hears;
    /// A line of those the row names (`Hears`, the praise, the try-again, the task) that the game lets be cut off, as
    /// by a line that must come at once, by its name or the start of it ("MOTHER_CA_" for the praise): it need only
    /// start. A line that still plays when the next move is the child's is the child's to cut.
    std::string MayBeCut;
    /// No clip of this name started meanwhile.
    std::string Unheard;
    /// No clip of this name is playing at the row's end, such as a looping sound that should have stopped.
    std::string Silenced;
    std::vector<Sight> Sees;
    /// Whether the hint finger is in view at the end, and what its tip lies on: the row fails where the tip lies off
    /// the picture of that thing as it is seen.
    std::optional<FingerOn> Finger;
    /// The rungs of the game's hint ladders that the move reaches: each comes meanwhile. Every rung that the game
    /// registers stands in the `Rungs` of a row that reaches it.
    std::vector<Rung> Rungs;
    /// How long the move is given before it is judged: the game's own time when 0, and none after `Idle`. A move
    /// that ends the game is given at least 30 s to end it.
    float Seconds = 0;
    /// Whether the mother praised meanwhile (one of her "MOTHER_CA_" phrases), said one of her try-again phrases
    /// ("MOTHER_IA_"), or gave the game's task again, to its end. Each that is given is checked either way: false says
    /// that it is not due yet.
    std::optional<bool> Praised;
    std::optional<bool> TriedAgain;
    std::optional<bool> TaskAgain;
    /// Clips that the move may bring or not, where its course is drawn by chance (the lights that a ride meets on its
    /// way): named, but not owed.
    Clips MayHear = {};
};

/// The ninth wrong tap of the wrong-tap ladder that most games share, two after the seventh that gives the task
/// again: the finger shows the thing to touch, and the tap brings the mother's try-again and what else it is heard
/// with, given that many seconds.
Move FingerAtTheNinthWrongTap(FingerOn finger, Clips hears, float seconds);
/// The same, in a game where the third try-again in a row gives the task again.
Move FingerAndTaskAtTheNinthWrongTap(FingerOn finger, Clips hears, float seconds);

/// The game of one checkpoint of a real episode.
struct Game {
    std::string Scene;
    std::string Checkpoint;
    /// Its node, which carries the mini-game.
    std::string Node;
    /// How long a move that goes on is usually given: long enough for what it starts to settle.
    float Seconds = 2;
    /// What the child does from the checkpoint to bring the game on, for a game that the story starts after others
    /// with no checkpoint between them.
    std::vector<Gesture> Before = {};
    /// The name that the level completes under, where it is not the one it started with.
    std::string CompletedAs = {};
    /// The clip of the line that gives the task, for `Move::TaskAgain`.
    std::string Task = {};
    /// Another game follows it in the same level, whose end completes the level: this one's end owes only what the
    /// end of a game outside any level owes.
    bool LevelGoesOn = false;
    /// What any row may hear unnamed: the tap's own sound, the music.
    Clips AnyRow = {};
    /// The table that reaches this game's ladders, where this one plays the same game again, at another shape of the
    /// window: this one still names all it hears and what the finger shows.
    std::string LaddersReachedBy = {};
};

/// How a clip was heard.
enum class Hearing {
    Unheard,
    Playing,
    /// To its end.
    Heard,
    /// Stopped before its end.
    Cut,
};

/// What a child hears and sees of a game, move by move: the clips started since a move began and how each ended, the
/// mother's praise, try-again phrases and the task among them, and the hint finger. The rules tables judge by it; so
/// does a test that plays a game of its own by hand.
class Witness {
public:
    Witness();

    /// From here on `Heard` gives what the new move brings.
    void BeginMove();
    /// The clips started since the move began, or since the move before it began.
    std::span<const std::string> Heard(bool sinceTheMoveBefore = false) const;
    bool HeardPraise() const { return HeardOneStartingWith("MOTHER_CA_"); }
    bool HeardTryAgain() const { return HeardOneStartingWith("MOTHER_IA_"); }
    bool HeardLine(std::string_view clip) const { return std::ranges::count(Heard(), clip) > 0; }
    bool HeardOneStartingWith(std::string_view prefix) const;
    /// Of the clips of that name started since the move began (or the move before): heard when one played to its end,
    /// else playing while one still plays, else cut, or unheard.
    Hearing HearingOf(std::string_view clip, bool sinceTheMoveBefore = false) const;
    /// How the last clip of that name went, for a failure: when it was cut off and by what.
    std::string Account(std::string_view clip) const;
    /// A clip of that name started since the move began; a line is heard to its end, and is judged when that end
    /// comes, if it is still playing, as part of `what`. A line whose name starts with `mayBeCut` need only start.
    void ExpectHeard(const std::string& clip, const std::string& what, std::string_view mayBeCut = {});
    /// The child acts: the lines that still play are no longer owed their end.
    void ReleaseOwedLines();
    /// A line that a row named still plays, to be judged at its end.
    bool OwesLines() const { return !_owed.empty(); }
    /// A clip of that name still plays.
    bool IsPlaying(std::string_view clip) const;
    /// The voice lines that were cut off since that frame, as a failure's account, or empty.
    std::string LinesCutSince(uint64_t frame) const;
    /// The lines of the script since the move began, each with how it ended, for a trace.
    std::string LinesOfMove() const;
    /// The lines given heard to their end in this order since the move began, as a failure's account, or empty.
    std::string MissingInOrder(const std::vector<std::string>& lines) const;
    /// As the screen shows it now.
    bool IsFingerShown();
    /// Takes in the frame just run.
    void Update();
    /// A line of the script is playing.
    bool IsSomeoneSpeaking() const;
    /// Something that began since the move before began still plays, a looping sound aside.
    bool IsAnythingStillPlaying() const;

    /// Checks what a row says of the praise, the try-again phrases, the task line and the finger, as a test's own
    /// failures.
    void Judge(const Move& move, std::string_view task = {});
    /// The voice lines and sounds started since the move began, up to the `until`th clip heard, that none of these
    /// name.
    std::vector<std::string> Unnamed(const std::function<bool(const std::string&)>& isNamed,
                                     size_t until = SIZE_MAX) const;
    /// The number of clips heard so far.
    size_t ClipsHeard() const { return _ears->Heard.size(); }
    /// Where the tip of the hint finger in view came to point, or nothing.
    std::optional<engine::Vec2> FingerTip();
    /// That point carried along as far as the thing that the finger came to point at has moved since, as a parcel
    /// on a belt; nothing where that thing has gone or the finger came to point at nothing.
    std::optional<engine::Vec2> FingerTipMovedWithItsThing();
    /// The tip of the finger in view came to point on a picture of that thing as it was seen then, and that picture
    /// has moved since: a finger that carries back a thing that takes no touch itself, as the ant that the child
    /// leads with a finger held anywhere, showed it where it was.
    bool FingerCameOnWhatMoved(const engine::Node& thing) const;

private:
    /// A clip from its start to its end.
    struct Clip {
        const engine::AudioSource* Source = nullptr;
        bool IsVoice = false;
        bool IsLooping = false;
        uint64_t StartFrame = 0;
        uint64_t EndFrame = 0;
        float Length = 0;
        float StartTime = 0;
        float EndTime = 0;
        Hearing Ending = Hearing::Playing;
    };
    struct Ears final : engine::Entity {
        Ears();
        /// The names of `Clips`.
        std::vector<std::string> Heard;
        std::vector<Clip> Clips;
        size_t MoveBegan = 0;
        size_t MoveBeforeBegan = 0;
    };
    /// A line that a row named, still playing when the row was judged.
    struct Owed {
        size_t Clip;
        std::string What;
    };
    size_t FirstOfMove(bool sinceTheMoveBefore) const;
    std::string AccountOf(size_t index) const;
    void ExpectHeardOne(const std::function<bool(const std::string&)>& isIt, std::string_view name,
                        const std::string& what, std::string_view mayBeCut);
    void JudgeOwedLines();
    void NoteWhereTheFingerCame();

    std::vector<Owed> _owed;
    std::optional<playtest::Attention> _attention;
    /// Where the finger in view came to point, and the nodes whose pictures were seen there then, with where each
    /// stood.
    std::optional<engine::Vec2> _fingerCameAt;
    struct CameOn {
        engine::Ref<engine::Node> Picture;
        engine::Vec2 WasAt;
    };
    std::vector<CameOn> _fingerCameOn;
    std::optional<Ears> _ears;
};

/// Plays a game's table of moves on the real scene, from its checkpoint, by the window's own input, and judges each
/// row by what a child or the story can see: whether the game goes on, its counter, the voices and sounds, the hint
/// finger, and the level events. The last row ends the game, and is then held to what every game owes its end: the
/// game's level completes exactly once, pauses along its end do not wake the game, and tapping again does nothing.
class GameRules : public EngineTest {
public:
    GameRules();

    void Play(const Game& game, const std::vector<Move>& moves);

    // For gestures.
    playtest::Hands& Hands() { return _hands; }
    /// A node of the game, or else of the scene.
    engine::Node* NodeOf(std::string_view path) const;
    /// The middle of what can be touched of a node, in the world.
    engine::Vec2 AimAt(std::string_view path) const;
    /// The middle of where a node's own picture is seen now, in the world.
    engine::Vec2 MiddleOfPicture(std::string_view path) const;
    /// The seen cell of its picture that lies farthest that way.
    engine::Vec2 TipOfPicture(std::string_view path, engine::Vec2 toward) const;
    /// The box around where a node's own picture is seen now, in the world.
    engine::Rect BoundsOfPicture(std::string_view path) const;
    void TapWorld(engine::Vec2 point);
    void Wait(float seconds) { _hands.Wait(seconds); }
    bool WaitUntil(const std::function<bool()>& condition, float seconds)
    {
        return _hands.WaitUntil(condition, seconds);
    }
    /// The text of the count in view, such as "2/5", or empty.
    static std::string CounterText();
    bool IsRunning() const { return IsGameOnNodeRunning(_game.Node); }
    bool IsSomeoneSpeaking() const { return _witness.IsSomeoneSpeaking(); }
    const Witness& Ears() const { return _witness; }
    /// The clips started since the move began, or since the move before it began.
    std::span<const std::string> Heard(bool sinceTheMoveBefore = false) const
    {
        return _witness.Heard(sinceTheMoveBefore);
    }

private:
    struct Ladders;

    void Watch();
    void WatchTheLadders();
    /// What the row says of the clips heard, the rungs and the finger, beyond what the witness judges.
    void JudgeWhatIsNamed(const Move& move, size_t heardUntil);
    void JudgeTheFinger(const FingerOn& finger);
    void JudgeTheRungs();
    int CompletionsOfLevel() const;
    void JudgeTheEnd();
    void JudgeTheEndWithoutALevel();
    void JudgeTheClosing(const std::vector<std::string>& lines);
    /// Where the last tap of the moves went, if any.
    void TapAgain();

    Game _game;
    std::string _level;
    std::optional<playtest::PlayLog> _log;
    Witness _witness;
    playtest::Hands _hands;
    std::optional<engine::Vec2> _lastTap;
    std::shared_ptr<Ladders> _ladders;
    /// The row under way, from 0.
    size_t _row = 0;
};

} // namespace tests
