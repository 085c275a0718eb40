/*
 * Plays a mini game as a table of moves and judges, row by row, what a child would see and hear.
 * The builders at the top make gestures and sights that look up their nodes when they run, so a
 * table can be written before its game exists. `GameRules::Play` brings the story to the game and
 * makes each move through the hands, whose frames pass through `Watch`: that steps the engine,
 * then lets the witness and the ladder watch look at the new frame. The witness keeps one growing
 * list of clips, and marks in it where the current move and the one before it began, so most
 * questions about sound are questions about a stretch of that list. After a move its row is
 * checked in both directions: what it names must have come, and what was heard must be named. The
 * last row must end the game, and then the end, the closing lines and the hint rungs are judged.
 */
#include "content/game_rules.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/collision/collider.h"
#include "engine/formats/json.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/ui/ui_text.h"
#include "minigame/finger.h"
#include "minigame/hinted_game.h"
#include "scenario/companion/tumo_mixing_table.h"

#include <fmt/ranges.h>
#include <regex>
#include <sstream>

namespace tests {

using namespace engine;
namespace Eyes = playtest::Eyes;

namespace {

/// The cells in which the eyes see pictures.
constexpr float CellsAcrossView = 160;
/// Along the end, a pause comes this often, until the story has taken the game's level as done.
constexpr float SecondsBetweenPausesAtTheEnd = 1.2f;
// Seconds of unscaled time that `JudgeTheEnd` gives the level to complete. The limit is looked at
// between two rounds of pausing and tapping, so a round that has begun still runs to its end.
constexpr float LongestEnd = 60;
/// After the end, for a late touch to do its harm.
constexpr float AftermathSeconds = 3;

/// On what answers there, or a fingertip beside a picture that does.
bool Touches(Vec2 worldPoint)
{
    // The listed things are asked first, then both collision worlds. `TapNothing` needs all three
    // to say no before it takes a point for empty.
    return std::ranges::any_of(Eyes::Touchables(),
                               [&](const playtest::Thing& thing) { return thing.Contains(worldPoint); }) ||
           Eyes::TouchedAt(worldPoint, CollisionWorld::Flat) || Eyes::TouchedAt(worldPoint, CollisionWorld::Spatial);
}

/// A composite of Tumo's plays on a rig that has all its layers when each of them plays on its own track, and no track
/// above them plays anything. Any other animation plays on the first track.
bool PlaysOnItsTracks(SkeletonRenderer& skeleton, const std::string& animation)
{
    // The rig may be null. The condition below tests it before it asks for the layers, because
    // `isLayerOfTheRig` goes through the pointer; keep that order.
    const Rig* rig = skeleton.GetRig();
    const std::optional<scenario::AnimationTumo> composite = ParseEnum<scenario::AnimationTumo>(animation);
    const auto& rows = scenario::TumoMixingTable::Get().Rows;
    const auto row = composite ? rows.find(*composite) : rows.end();
    const auto isLayerOfTheRig = [rig](scenario::AnimationTumoBase layer) { return rig->HasAnimation(NameOf(layer)); };
    if (!rig || row == rows.end() || !std::ranges::all_of(row->second.Layers, isLayerOfTheRig))
        return skeleton.CurrentAnimation() == animation;
    const std::vector<scenario::AnimationTumoBase>& layers = row->second.Layers;
    // The longer of the two counts is walked, so a missing layer and a surplus track both show.
    // With two layers on a skeleton of three tracks, tracks 0 and 1 must play the layers and track
    // 2 must play nothing, as an empty name is expected there.
    for (int track = 0; track < std::max(skeleton.TrackCount(), int(layers.size())); ++track) {
        const std::string_view expected = track < int(layers.size()) ? NameOf(layers[track]) : std::string_view{};
        if (skeleton.CurrentAnimation(track) != expected)
            return false;
    }
    return true;
}

} // namespace

bool IsNamedBy(std::string_view clip, std::string_view name)
{
    // The name is split at its first bar and the rest splits itself in the recursion, so each
    // alternative may carry a star of its own. `MOM_06_1` against `MOM_05|MOM_06*` fails the first
    // half, then passes the second as a prefix.
    if (const size_t bar = name.find('|'); bar != std::string_view::npos)
        return IsNamedBy(clip, name.substr(0, bar)) || IsNamedBy(clip, name.substr(bar + 1));
    // A star counts only as the last character, and it may stand for nothing: `COW_MOO_*` also
    // names a clip called `COW_MOO_`. Without a star the whole name must be equal.
    return name.ends_with('*') ? clip.starts_with(name.substr(0, name.size() - 1)) : clip == name;
}

bool Clips::Name(std::string_view clip) const
{
    return std::ranges::any_of(Names, [clip](const std::string& name) { return IsNamedBy(clip, name); });
}

std::string Describe(const Rung& rung)
{
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // here when a ladder is added. A value outside the three gives an empty text.
    switch (rung.Of) {
    case Ladder::Idle: return fmt::format("IdleRung({})", rung.At);
    case Ladder::Wrong: return fmt::format("WrongRung({})", rung.At);
    case Ladder::Answers: return fmt::format("AnswersRung({})", rung.At);
    }
    return {};
}

Gesture Tap(std::string path, Vec2 offset)
{
    // The path is captured by value and looked up when the tap is made. A thing that has moved
    // since the table was written is therefore tapped where it is then.
    return {"tap " + path, [path, offset](GameRules& rules) { rules.TapWorld(rules.AimAt(path) + offset); }};
}

Gesture TapAt(Vec2 point)
{
    return {fmt::format("tap at ({}, {})", point.x, point.y), [point](GameRules& rules) { rules.TapWorld(point); }};
}

Gesture TapPicture(std::string path)
{
    // Unlike `Tap`, which aims at what answers a touch, this aims at the mean of the cells where
    // the picture is seen. The two differ when a collider is larger than its drawing or set off
    // from it.
    return {"tap the picture of " + path, [path](GameRules& rules) { rules.TapWorld(rules.MiddleOfPicture(path)); }};
}

Gesture TapTip(std::string path, Vec2 toward)
{
    return {fmt::format("tap the tip of {} toward ({}, {})", path, toward.x, toward.y),
            [path, toward](GameRules& rules) { rules.TapWorld(rules.TipOfPicture(path, toward)); }};
}

Gesture TapNothing()
{
    return {"tap on nothing", [](GameRules& rules) {
                // The view is read when the gesture runs, so the search follows a camera that has
                // moved.
                const Rect view = Eyes::View();
                std::vector<Vec2> points;
                // Starting at 1 and stopping short of the count keeps the points off the border of
                // the view: 15 columns by 8 rows, 120 points in all.
                constexpr int Columns = 16, Rows = 9;
                for (int column = 1; column < Columns; ++column) {
                    for (int row = 1; row < Rows; ++row)
                        points.push_back(view.Min + view.Size() * Vec2(float(column) / Columns, float(row) / Rows));
                }
                // The nearest to the centre come first, so the tap lands as near the middle of the
                // view as an empty place allows.
                std::ranges::sort(points, {}, [&](Vec2 point) { return glm::distance(point, view.Center()); });
                for (const Vec2& point : points) {
                    if (!Touches(point) && !Eyes::IsOnFrameButton(Eyes::ToScreen(point))) {
                        if (getenv("TUMO_RULES_TRACE"))
                            fmt::print("nothing answers at ({}, {})\n", point.x, point.y);
                        rules.TapWorld(point);
                        return;
                    }
                }
                // Reached when none of the points was free. The failure is fatal, so `Play` stops
                // after this gesture.
                FAIL() << "every place in view answers a touch";
            }};
}

Gesture Drag(std::string from, std::string to, float seconds)
{
    return {"drag " + from + " to " + to, [=](GameRules& rules) {
                // Both ends are worked out before the finger goes down, so a target that moves
                // during the drag is not followed.
                rules.Hands().Drag(Eyes::ToScreen(rules.AimAt(from)), Eyes::ToScreen(rules.AimAt(to)), seconds, 0.2f);
                rules.Hands().WaitFrames(2);
            }};
}

Gesture PutPicture(std::string thing, std::string where, std::function<Vec2(GameRules&)> at, std::optional<Vec2> grip)
{
    return {"put the picture of " + thing + " " + where, [=](GameRules& rules) {
                // The box is measured even when no grip is given, so a thing of which nothing is
                // seen fails here in either case.
                const Rect box = rules.BoundsOfPicture(thing);
                // A grip is a share of the box of the seen picture: (0, 0) is its lowest corner in
                // both axes, (1, 1) the opposite one, (0.5, 0.5) its centre.
                const Vec2 from = grip ? box.Min + box.Size() * *grip : rules.AimAt(thing);
                // The finger rarely holds a thing by its middle, so the target is shifted by the
                // same distance. With the middle at (2, 1), the grip at (2.5, 1) and the place at
                // (6, 3), the finger goes to (6.5, 3), and a picture that follows it by equal
                // steps ends with its middle on (6, 3).
                const Vec2 to = from + at(rules) - rules.MiddleOfPicture(thing);
                rules.Hands().Drag(Eyes::ToScreen(from), Eyes::ToScreen(to), 0.8f, 0.2f);
                rules.Hands().WaitFrames(2);
            }};
}

Gesture TraceDots(std::string parent, float share)
{
    return {fmt::format("draw {:.0f}% of the dots of {}", share * 100, parent), [parent, share](GameRules& rules) {
                const Node* start = rules.NodeOf(parent);
                std::vector<Vec2> dots;
                for (const SpriteRenderer* dot : start->FindAllBelow<SpriteRenderer>())
                    dots.emplace_back(dot->GetNode()->Position());
                const Vec2 from = start->Position();
                // The dots are drawn in order of their distance from the parent node, whatever
                // their order in the tree. This follows the line only if its dots lie farther from
                // the parent one after the other; a line that turns back toward its start would be
                // drawn out of order.
                std::ranges::sort(dots, {}, [from](Vec2 dot) { return glm::distance(dot, from); });
                // The cast rounds down. With 11 dots a share of 0.5 ends on dot 5, with 10 dots on
                // dot 4, and a share of 1 ends on the last dot.
                const auto last = static_cast<size_t>(share * static_cast<float>(dots.size() - 1));
                rules.Hands().Press(Eyes::ToScreen(dots.front()));
                for (size_t i = 1; i <= last; ++i) {
                    rules.Hands().MoveTo(Eyes::ToScreen(dots[i]));
                    rules.Hands().WaitFrames(2);
                }
                rules.Hands().MoveTo(Eyes::ToScreen(dots[last] + Vec2(0.1f, 0)));
                rules.Hands().WaitFrames(2);
                rules.Hands().Lift();
                rules.Hands().WaitFrames(2);
            }};
}

Gesture TraceRing(std::string parent, float share)
{
    return Do(fmt::format("trace {:.0f}% of the ring {}", share * 100, parent), [=](GameRules& rules) {
        std::vector<Vec2> dots;
        // Here the dots keep the order of the children, since around a ring the distance from the
        // parent tells nothing about which dot is next.
        for (const Node* dot : rules.NodeOf(parent)->Children())
            dots.emplace_back(dot->Position());
        // The first dot is repeated to close the ring. With 12 dots there are 13 points and 12
        // gaps, so a share of 1 comes back to the start and a share of 0.5 stops at the seventh
        // dot.
        dots.push_back(dots.front());
        const auto last = static_cast<size_t>(share * static_cast<float>(dots.size() - 1));
        playtest::Hands& finger = rules.Hands();
        finger.Press(Eyes::ToScreen(dots.front()));
        finger.WaitFrames(2);
        for (size_t dot = 1; dot <= last; ++dot) {
            // Each gap is crossed in three moves with a frame after each, so the game sees the
            // finger between the dots as well as on them. A full ring of 12 dots takes 36 such
            // frames.
            for (int step = 1; step <= 3; ++step) {
                finger.MoveTo(
                    Eyes::ToScreen(dots[dot - 1] + (dots[dot] - dots[dot - 1]) * (static_cast<float>(step) / 3)));
                finger.WaitFrames();
            }
        }
        finger.Lift();
        finger.WaitFrames(2);
    });
}

Gesture Scrub(std::string picture)
{
    return Do("scrub " + picture, [picture](GameRules& rules) {
        const Rect area = rules.NodeOf(picture)->Attached<SpriteRenderer>()->Bounds();
        constexpr int rows = 8;
        const auto at = [&area](float x, int row) {
            // The eight rows spread over the middle of the height: row 0 lies at 0.2 of it and row
            // 7 at 0.8. Sideways the strokes run between 0.1 and 0.9, so the finger stays inside
            // the bounds of the picture.
            const float y = glm::mix(area.Min.y, area.Max.y, 0.2f + 0.6f * static_cast<float>(row) / (rows - 1));
            return Eyes::ToScreen({glm::mix(area.Min.x, area.Max.x, x), y});
        };
        rules.Hands().Press(at(0.1f, 0));
        rules.Hands().WaitFrames(2);
        for (int row = 0; row < rows; ++row) {
            // Even rows end at 0.9 of the width and odd rows at 0.1. The short slide after a row
            // keeps the side just reached, so the finger draws one unbroken zigzag from the press
            // to the lift. The last row has no row after it and skips that slide.
            rules.Hands().SlideTo(at(row % 2 == 0 ? 0.9f : 0.1f, row), 0.4f);
            if (row + 1 < rows)
                rules.Hands().SlideTo(at(row % 2 == 0 ? 0.9f : 0.1f, row + 1), 0.1f);
        }
        rules.Hands().Lift();
    });
}

Gesture Idle(float seconds)
{
    // The closing `true` marks the gesture as a wait. `Play` then leaves owed lines owed, so a cut
    // during the idling still fails, and it adds no time of its own after the gesture unless the
    // row gives some.
    return {fmt::format("idle for {} s", seconds), [seconds](GameRules& rules) { rules.Wait(seconds); }, true};
}

Gesture WaitUntilStill(std::string path)
{
    // Made through `Do`, which sets only the name and the action, so this does not carry the wait
    // mark that `Idle` and `Listen` set.
    return Do(fmt::format("wait until {} stops", path), [path](GameRules& rules) {
        constexpr int StillFrames = 10;
        constexpr float Longest = 30;
        const Node* node = rules.NodeOf(path);
        ASSERT_TRUE(node) << "there is no " << path;
        float x = node->Position().x;
        int still = 0;
        // Only x is compared, and exactly, so a thing that moves straight up or down counts as
        // still. Any change sets the count back to 0, and more than ten unchanged looks in a row
        // are needed. The result is not checked: after 30 seconds the row simply goes on.
        rules.WaitUntil(
            [&] {
                const float now = node->Position().x;
                still = now == x ? still + 1 : 0;
                x = now;
                return still > StillFrames;
            },
            Longest);
    });
}

Gesture Listen(std::string line)
{
    return {line.empty() ? "listen" : "listen to " + line,
            [line](GameRules& rules) {
                constexpr float Quiet = 0.5f, Longest = 90;
                // Taken before the wait, because the cuts are counted from this frame on, this one
                // included. A line cut before the child began to listen is not blamed on the
                // listening.
                const uint64_t began = Time::FrameCount();
                // With no line named, the answer is fixed at `Heard` and only the quiet matters.
                // With one, the move before is searched too, since the line may have begun in
                // answer to the previous touch.
                const auto hearing = [&] { return line.empty() ? Hearing::Heard : rules.Ears().HearingOf(line, true); };
                float quietSince = Time::UnscaledNow();
                const bool quiet = rules.WaitUntil(
                    [&] {
                        // A cut line leaves nothing to wait for, so the wait ends at once and the
                        // switch below tells what cut it.
                        if (hearing() == Hearing::Cut)
                            return true;
                        // The clock of the quiet starts over while anyone speaks or the line has
                        // not yet been heard out. A gap between two lines therefore ends the
                        // listening only if it lasts half a second.
                        if (rules.IsSomeoneSpeaking() || hearing() != Hearing::Heard)
                            quietSince = Time::UnscaledNow();
                        return Time::UnscaledNow() - quietSince >= Quiet;
                    },
                    Longest);
                // The hearing is asked again after the wait. `Heard` alone is not enough: if the
                // 90 seconds ran out while somebody still spoke, `quiet` is false and the row
                // fails.
                switch (hearing()) {
                case Hearing::Cut: ADD_FAILURE() << rules.Ears().Account(line); break;
                case Hearing::Heard: EXPECT_TRUE(quiet) << "the voice went on"; break;
                case Hearing::Playing: ADD_FAILURE() << line << " did not end"; break;
                case Hearing::Unheard: ADD_FAILURE() << line << " was never said"; break;
                }
                const std::string cut = rules.Ears().LinesCutSince(began);
                EXPECT_TRUE(cut.empty()) << "while the child listened, " << cut;
            },
            true, line};
}

Gesture Repeat(int times, Gesture gesture, float secondsApart)
{
    return Do(fmt::format("{} times {}", times, gesture.Name), [=](GameRules& rules) {
        for (int time = 0; time < times; ++time) {
            // The pause goes between two gestures, not before the first or after the last: three
            // times means two pauses. Zero times does nothing.
            if (time > 0)
                rules.Wait(secondsApart);
            gesture.Make(rules);
        }
    });
}

Gesture WrongTaps(int times)
{
    // The general overload would call these taps by the long name of the gesture it repeats, so
    // the name is replaced afterwards.
    Gesture taps = WrongTaps(times, TapNothing());
    taps.Name = fmt::format("{} wrong taps", times);
    return taps;
}

Gesture WrongTaps(int times, Gesture wrong)
{
    return Do(fmt::format("{} times {}, as wrong moves", times, wrong.Name), [times, wrong](GameRules& rules) {
        // All but the last are made one after another, then the last waits for silence, so that
        // its reply does not start over the replies to the others. Two wrong moves mean one, a
        // wait for quiet, and then the second.
        WhenQuiet(Repeat(times - 1, wrong)).Make(rules);
        // A reply may need a few frames to begin. Without this pause the next wait for quiet could
        // find silence before the reply had started, and the last move would cut into it.
        rules.Wait(0.3f);
        WhenQuiet(wrong).Make(rules);
    });
}

Move FingerAtTheNinthWrongTap(FingerOn finger, Clips hears, float seconds)
{
    // The row makes two taps but names rung 9, and a named rung has to come during its own move.
    // Where each tap counts once on the wrong ladder, the row belongs after seven or eight wrong
    // moves.
    return {.Does = WrongTaps(2),
            .Hears = std::move(hears),
            .Finger = std::move(finger),
            .Rungs = {WrongRung(9)},
            .Seconds = seconds,
            .TriedAgain = true};
}

Move FingerAndTaskAtTheNinthWrongTap(FingerOn finger, Clips hears, float seconds)
{
    Move move = FingerAtTheNinthWrongTap(std::move(finger), std::move(hears), seconds);
    // This makes `Witness::Judge` look for the game's task line, and it fails the row when the
    // game names none.
    move.TaskAgain = true;
    return move;
}

Gesture WhenQuiet(Gesture gesture)
{
    return Do(gesture.Name + " once all is quiet", [gesture](GameRules& rules) {
        constexpr float Longest = 30;
        // Not fatal: when the silence does not come within 30 seconds the failure is noted and the
        // gesture is made all the same. Looping clips do not count as noise here, so background
        // music does not hold it up.
        EXPECT_TRUE(rules.WaitUntil([&] { return !rules.Ears().IsAnythingStillPlaying(); }, Longest))
            << "it never fell quiet";
        gesture.Make(rules);
    });
}

Gesture PauseAndResume()
{
    return {"pause and resume", [](GameRules& rules) {
                Node* pause = Eyes::FindButton("PauseButton");
                ASSERT_NE(pause, nullptr) << "no pause button in view";
                // The pause is touched with the second digit, which leaves the first to whatever
                // it may be doing.
                rules.Hands().TapOn(pause, playtest::Digit::Second);
                // The resume button has to be there before it is looked up again for the tap, so
                // its absence after two seconds is fatal to the gesture.
                ASSERT_TRUE(rules.WaitUntil([] { return Eyes::FindButton("ResumeButton") != nullptr; }, 2));
                rules.Wait(0.5f);
                rules.Hands().TapOn(Eyes::FindButton("ResumeButton"));
                rules.Wait(0.5f);
            }};
}

Gesture Do(std::string name, std::function<void(GameRules&)> make)
{
    return {std::move(name), std::move(make)};
}

Sight At(std::string node, std::string place, float within)
{
    return {node + " on " + place, [=](GameRules& rules) {
                const Node* thing = rules.NodeOf(node);
                const Node* spot = rules.NodeOf(place);
                if (!thing || !spot) {
                    ADD_FAILURE() << "there is no " << (thing ? place : node);
                    return false;
                }
                // Both positions are cut down to two dimensions first, so a difference in depth
                // does not count. A distance of exactly `within` still holds.
                return glm::distance(Vec2(thing->Position()), Vec2(spot->Position())) <= within;
            }};
}

Sight NotAt(std::string node, std::string place, float within)
{
    Sight at = At(node, place, within);
    // When a node is missing, `At` records a failure and gives false, which turns into true here.
    // The sight then seems to hold, but the test has failed already.
    return {node + " not on " + place, [at](GameRules& rules) { return !at.Holds(rules); }};
}

Sight Plays(std::string who, std::string animation)
{
    return Holds(who + " plays " + animation, [who, animation](GameRules& rules) {
        const Node* node = rules.NodeOf(who);
        auto* skeleton = node ? node->Attached<SkeletonRenderer>() : nullptr;
        if (!skeleton) {
            ADD_FAILURE() << "there is no skeleton " << who;
            return false;
        }
        return PlaysOnItsTracks(*skeleton, animation);
    });
}

Sight Holds(std::string name, std::function<bool(GameRules&)> holds)
{
    return {std::move(name), std::move(holds)};
}

Sight FingerNear(std::string node, float within)
{
    return Holds(fmt::format("the finger near {}", node), [=](GameRules& rules) {
        // This measures from the position of the finger's node, not from the tip that
        // `Witness::FingerTip` gives, and a distance of exactly `within` does not hold.
        return glm::distance(Vec2(rules.NodeOf("Frame/Finger")->Position()), Vec2(rules.NodeOf(node)->Position())) <
               within;
    });
}

Sight HeardTryAgain()
{
    return Holds("a try-again phrase", [](GameRules& rules) {
        // The phrase may have begun in this move or the one before, and it need only have started.
        // `TriedAgain` in a move asks for more: a spoken phrase of this move, heard to its end
        // unless it may be cut.
        return std::ranges::any_of(rules.Heard(true),
                                   [](const std::string& clip) { return clip.starts_with("MOTHER_IA_"); });
    });
}

namespace {

/// Stopped so near its end that nothing of it was lost, as by a next line that the game times by this one's length.
constexpr float NearlyTheEnd = 0.1f;

} // namespace

Witness::Ears::Ears()
{
    Audio::OnClipStarted().Add(this, [this](const AudioClip& clip, const AudioSource& source) {
        // The name goes into one list and the details into the other under the same index. The
        // rest of the class relies on the two staying equally long, so add to both or to neither.
        Heard.push_back(clip.GetName());
        Clips.push_back({
            .Source = &source,
            .IsVoice = clip.IsVoice(),
            .IsLooping = source.IsLooping(),
            .StartFrame = Time::FrameCount(),
            .Length = clip.Length() / std::max(source.Pitch(), 0.05f),
            .StartTime = Time::UnscaledNow(),
        });
    });
    // Searched from the newest back, because a source may have played the same clip before. The
    // first entry with this source and this name that has not ended yet is the one that ends now.
    Audio::OnClipEnded().Add(this, [this](const AudioClip& clip, const AudioSource& source, bool playedOut) {
        for (size_t i = Clips.size(); i-- > 0;) {
            Clip& heard = Clips[i];
            if (heard.Source != &source || heard.Ending != Hearing::Playing || Heard[i] != clip.GetName())
                continue;
            heard.EndFrame = Time::FrameCount();
            heard.EndTime = Time::UnscaledNow();
            // A clip of 3 seconds stopped after 2.95 counts as heard, one stopped after 2.5 as
            // cut. The length was divided by the pitch at the start, so 4 seconds at pitch 2 are
            // due after 2. A loop has no such end, so stopping one is a cut unless the engine says
            // it played out.
            const bool nearlyOver =
                !source.IsLooping() && heard.EndTime - heard.StartTime >= heard.Length - NearlyTheEnd;
            heard.Ending = playedOut || nearlyOver ? Hearing::Heard : Hearing::Cut;
            return;
        }
    });
}

Witness::Witness()
{
    _attention.emplace();
    _ears.emplace();
}

void Witness::BeginMove()
{
    // The old mark moves back one place and the new one is set to the end of the list. If move 2
    // began at 5 clips and move 3 begins at 8, the marks become 5 and 8: move 3 starts at index 8,
    // and a look back includes 5 to 7.
    _ears->MoveBeforeBegan = std::exchange(_ears->MoveBegan, _ears->Heard.size());
}

size_t Witness::FirstOfMove(bool sinceTheMoveBefore) const
{
    return sinceTheMoveBefore ? _ears->MoveBeforeBegan : _ears->MoveBegan;
}

std::span<const std::string> Witness::Heard(bool sinceTheMoveBefore) const
{
    // This is a view into the list, not a copy. A clip that starts may make the list grow and
    // move, so do not keep the span across a frame.
    return std::span(_ears->Heard).subspan(FirstOfMove(sinceTheMoveBefore));
}

bool Witness::HeardOneStartingWith(std::string_view prefix) const
{
    return std::ranges::any_of(Heard(), [prefix](const std::string& clip) { return clip.starts_with(prefix); });
}

Hearing Witness::HearingOf(std::string_view clip, bool sinceTheMoveBefore) const
{
    bool heard = false, playing = false, cut = false;
    for (size_t i = FirstOfMove(sinceTheMoveBefore); i < _ears->Clips.size(); ++i) {
        if (_ears->Heard[i] == clip) {
            heard |= _ears->Clips[i].Ending == Hearing::Heard;
            playing |= _ears->Clips[i].Ending == Hearing::Playing;
            cut |= _ears->Clips[i].Ending == Hearing::Cut;
        }
    }
    // A clip may have been said several times, and the best outcome wins. Cut once and then said
    // again to its end, it counts as heard; cut and now playing again, as playing.
    return heard ? Hearing::Heard : playing ? Hearing::Playing : cut ? Hearing::Cut : Hearing::Unheard;
}

std::string Witness::Account(std::string_view clip) const
{
    // The search goes back over the whole play, not only the current move, and describes the
    // latest time the clip was said.
    for (size_t i = _ears->Clips.size(); i-- > 0;) {
        if (_ears->Heard[i] == clip)
            return AccountOf(i);
    }
    return fmt::format("{} was never said", clip);
}

std::string Witness::AccountOf(size_t index) const
{
    const Clip& heard = _ears->Clips[index];
    const std::string& name = _ears->Heard[index];
    if (heard.Ending != Hearing::Cut)
        return fmt::format("{} was {}", name, heard.Ending == Hearing::Heard ? "heard to its end" : "still playing");
    // What started in the frame that cut it, on the same source first.
    std::string by;
    // The first clip that started in the frame of the cut is taken, and one on the same source
    // replaces it. If a sound on another source and a line on this one both began in that frame,
    // the line is named. With no such clip the account says that it was stopped.
    for (size_t i = 0; i < _ears->Clips.size(); ++i) {
        const Clip& other = _ears->Clips[i];
        if (i != index && other.StartFrame == heard.EndFrame && (by.empty() || other.Source == heard.Source))
            by = _ears->Heard[i];
    }
    return fmt::format("{} was cut off after {:.1f} s of {:.1f} s{}", name, heard.EndTime - heard.StartTime,
                       heard.Length, by.empty() ? std::string(" (stopped)") : " by " + by);
}

void Witness::ExpectHeard(const std::string& clip, const std::string& what, std::string_view mayBeCut)
{
    ExpectHeardOne([&clip](const std::string& name) { return IsNamedBy(name, clip); }, clip, what, mayBeCut);
}

std::vector<std::string> Witness::Unnamed(const std::function<bool(const std::string&)>& isNamed, size_t until) const
{
    std::vector<std::string> unnamed;
    // `until` is an index into the whole list, not a count within the move, so it can be compared
    // with the mark where the move began. What starts from that index on is not reported.
    for (size_t i = _ears->MoveBegan; i < std::min(until, _ears->Heard.size()); ++i) {
        if (!isNamed(_ears->Heard[i]))
            unnamed.push_back(_ears->Heard[i]);
    }
    return unnamed;
}

std::optional<Vec2> Witness::FingerTip()
{
    // Updating first lets the answer fit the current frame even when it is asked for in the middle
    // of a gesture.
    _attention->Update();
    // Where it came to point: a finger that then moves on, as to show a drag, shows the thing it started on.
    if (const playtest::Hint* hint = _attention->ShownHint())
        return hint->Path.front();
    return std::nullopt;
}

std::optional<Vec2> Witness::FingerTipMovedWithItsThing()
{
    _attention->Update();
    const playtest::Hint* hint = _attention->ShownHint();
    if (!hint || !hint->HasThing())
        return std::nullopt;
    // The place the finger came to, shifted by as much as the nearest thing has moved since. If it
    // came to (2, 1) while the thing's pivot was at (2, 0), and the pivot is now at (5, 0), the
    // result is (5, 1).
    return hint->Path.front() + hint->Nearest->Pivot() - hint->NearestWasAt;
}

void Witness::ExpectHeardOne(const std::function<bool(const std::string&)>& isIt, std::string_view name,
                             const std::string& what, std::string_view mayBeCut)
{
    std::optional<size_t> last, playing;
    // One good hearing settles it, wherever it stands in the move. Otherwise a copy that still
    // plays is preferred to one that was cut, and its verdict is put off: it goes to the owed
    // lines, which are judged as the frames pass.
    for (size_t i = _ears->MoveBegan; i < _ears->Clips.size(); ++i) {
        if (!isIt(_ears->Heard[i]))
            continue;
        const Clip& clip = _ears->Clips[i];
        // A sound need only start.
        if ((!mayBeCut.empty() && _ears->Heard[i].starts_with(mayBeCut)) || !clip.IsVoice ||
            clip.Ending == Hearing::Heard)
            return;
        last = i;
        if (clip.Ending == Hearing::Playing)
            playing = i;
    }
    if (!last)
        ADD_FAILURE() << what << ": " << name << " was never said; heard "
                      << fmt::format("{}", fmt::join(Heard(), " "));
    else if (playing)
        _owed.push_back({*playing, what});
    else
        ADD_FAILURE() << what << ": " << AccountOf(*last);
}

void Witness::ReleaseOwedLines()
{
    // Judging comes first, so a line that was already cut still fails. Those that play on are then
    // let go, and a later cut of them is not held against the row.
    JudgeOwedLines();
    _owed.clear();
}

void Witness::JudgeOwedLines()
{
    // An owed line stays while it plays and leaves once it has ended, with a failure if it was
    // cut. It is held by index, which stays right while the list of clips grows, since entries are
    // added at the end and not taken out.
    std::erase_if(_owed, [this](const Owed& owed) {
        const Hearing ending = _ears->Clips[owed.Clip].Ending;
        if (ending == Hearing::Cut)
            ADD_FAILURE() << owed.What << ": " << AccountOf(owed.Clip);
        return ending != Hearing::Playing;
    });
}

bool Witness::IsPlaying(std::string_view clip) const
{
    // The whole play is searched, so a line that began several moves ago and goes on still counts.
    for (size_t i = 0; i < _ears->Clips.size(); ++i) {
        if (_ears->Heard[i] == clip && _ears->Clips[i].Ending == Hearing::Playing)
            return true;
    }
    return false;
}

std::string Witness::LinesCutSince(uint64_t frame) const
{
    std::vector<std::string> cut;
    for (size_t i = 0; i < _ears->Clips.size(); ++i) {
        const Clip& clip = _ears->Clips[i];
        // Sounds and music may be stopped at will; only voices count. The given frame itself is
        // included.
        if (clip.IsVoice && clip.Ending == Hearing::Cut && clip.EndFrame >= frame)
            cut.push_back(AccountOf(i));
    }
    return fmt::format("{}", fmt::join(cut, "; "));
}

std::string Witness::LinesOfMove() const
{
    std::vector<std::string> lines;
    for (size_t i = _ears->MoveBegan; i < _ears->Clips.size(); ++i) {
        const Hearing ending = _ears->Clips[i].Ending;
        if (_ears->Clips[i].IsVoice)
            lines.push_back(_ears->Heard[i] + (ending == Hearing::Cut       ? " (cut)"
                                               : ending == Hearing::Playing ? " (playing)"
                                                                            : ""));
    }
    return fmt::format("{}", fmt::join(lines, ", "));
}

std::string Witness::MissingInOrder(const std::vector<std::string>& lines) const
{
    auto next = lines.begin();
    // Other clips may come between the named lines, but their order must hold. For A then B,
    // hearing A, X, B passes. Hearing B and then A reports B, since it came before A had been
    // found, and only the first line missing is reported.
    for (size_t i = _ears->MoveBegan; i < _ears->Clips.size() && next != lines.end(); ++i) {
        if (_ears->Heard[i] == *next && _ears->Clips[i].Ending == Hearing::Heard)
            ++next;
    }
    if (next == lines.end())
        return {};
    return fmt::format("{} was not heard to its end after what came before it; heard {}", *next,
                       fmt::join(Heard(), " "));
}

void Witness::Update()
{
    // The attention must be brought up to date before the finger's place is noted, because the
    // note reads the hint that the attention shows.
    _attention->Update();
    NoteWhereTheFingerCame();
    JudgeOwedLines();
}

bool Witness::IsAnythingStillPlaying() const
{
    // Loops are left out, or a game with music would never count as quiet. A clip that began
    // earlier than the move before the current one is not looked at either, which differs from
    // `IsSomeoneSpeaking`.
    return std::any_of(_ears->Clips.begin() + static_cast<std::ptrdiff_t>(FirstOfMove(true)), _ears->Clips.end(),
                       [](const Clip& clip) { return !clip.IsLooping && clip.Ending == Hearing::Playing; });
}

bool Witness::IsSomeoneSpeaking() const
{
    return std::ranges::any_of(_ears->Clips,
                               [](const Clip& clip) { return clip.IsVoice && clip.Ending == Hearing::Playing; });
}

bool Witness::IsFingerShown()
{
    _attention->Update();
    return _attention->IsFingerShown();
}

void Witness::Judge(const Move& move, std::string_view task)
{
    // The expectation has three states. Unset asks nothing here, true wants such a clip heard, and
    // false wants none even to have started in this move.
    const auto expect = [&](std::optional<bool> due, std::string_view prefix, const std::string& what) {
        if (due && *due) {
            ExpectHeardOne([prefix](const std::string& clip) { return clip.starts_with(prefix); }, prefix, what,
                           move.MayBeCut);
        } else if (due) {
            EXPECT_FALSE(HeardOneStartingWith(prefix)) << what;
        }
    };
    expect(move.Praised, "MOTHER_CA_", "the mother's praise");
    expect(move.TriedAgain, "MOTHER_IA_", "a try-again phrase");
    if (move.TaskAgain) {
        // A row that says anything about the task, even that it is not repeated, needs the game to
        // name one. Otherwise an empty name would make the second check pass without meaning.
        EXPECT_FALSE(task.empty()) << "the game names no task line";
        if (*move.TaskAgain)
            ExpectHeard(std::string(task), "the task again", move.MayBeCut);
        else
            EXPECT_FALSE(HeardLine(task)) << "the task again";
    }
    if (move.Finger) {
        // Only whether the finger shows is compared here. What it points at is left to
        // `GameRules::JudgeTheFinger`.
        EXPECT_EQ(IsFingerShown(), move.Finger->Shown) << "the hint finger";
    }
}

/// Which rungs of the game's hint ladders it registers, and which come while a move is under way.
struct GameRules::Ladders final : Entity {
    Ref<minigame::MiniGameBase> Game;
    // `Registered` and `Named` grow over the whole play, while `ReachedInMove` is emptied before
    // each move. A rung gets into `Named` only if a row names it and it came in that very move.
    std::set<Rung> Registered, ReachedInMove, Named;
};

// The hands are given `Watch` as their way to let a frame pass, so what happens during a drag is
// witnessed too. The lambda holds `this`, so the object has to stay where it was built.
GameRules::GameRules() : _hands([this] { Watch(); }), _ladders(std::make_shared<Ladders>())
{
    _log.emplace();
}

void GameRules::Watch()
{
    // The step comes first, so the witness and the ladders look at the frame that has just run.
    Runtime::Step();
    _witness.Update();
    WatchTheLadders();
}

void GameRules::WatchTheLadders()
{
    minigame::MiniGameBase* game = _ladders->Game.Get();
    if (!game || !IsRunning())
        return;
    // The keys are collected again in each frame, so a rung that the game registers for only part
    // of its run is still found. The set swallows the repeats.
    for (const float key : game->IdleLadder().Keys())
        _ladders->Registered.insert(IdleRung(key));
    for (const int key : game->WrongLadder().Keys())
        _ladders->Registered.insert(WrongRung(key));
    if (const auto* hinted = dynamic_cast<const minigame::HintedGame*>(game)) {
        for (const int count : hinted->AnswerRungs())
            _ladders->Registered.insert(AnswersRung(count));
    }
}

Node* GameRules::NodeOf(std::string_view path) const
{
    // The game's own branch is searched first, so a node of the same name elsewhere in the scene
    // does not win. Inactive nodes are found too, so finding one does not mean that it is shown.
    Node* game = FindNode(_game.Node, Inactive::Include);
    Node* node = game ? game->Find(path) : nullptr;
    return node ? node : FindNode(path, Inactive::Include);
}

Vec2 GameRules::AimAt(std::string_view path) const
{
    Node* node = NodeOf(path);
    if (!node) {
        ADD_FAILURE() << "there is no " << path;
        return {};
    }
    std::optional<Vec2> aim;
    // The first touchable that belongs to the node gives the aim, which may be one below it. If
    // nothing of it answers a touch, the node's own position is used, so a drag can still aim at a
    // bare place.
    for (const playtest::Thing& thing : Eyes::Touchables()) {
        if (!aim && thing.IsPartOf(node))
            aim = thing.Middle();
    }
    return aim.value_or(Vec2(node->Position()));
}

namespace {

/// The points of the cells where a node's own picture is seen now, in the world.
std::vector<Vec2> SeenCellsOf(const GameRules& rules, std::string_view path)
{
    Node* node = rules.NodeOf(path);
    Renderer* picture = node ? node->Attached<Renderer>() : nullptr;
    if (!picture) {
        ADD_FAILURE() << "there is no picture of " << path;
        return {};
    }
    // The cell is the view's width divided by 160: in a view 16 units wide it is 0.1 units. The
    // points returned are as coarse as that.
    const Eyes::Sight sight = Eyes::SeePictures(std::span(&picture, 1), Eyes::View().Width() / CellsAcrossView);
    std::vector<Vec2> cells;
    for (int y = 0; y < sight.Size.y; ++y) {
        for (int x = 0; x < sight.Size.x; ++x) {
            if (sight.Seen[sight.IndexOf(x, y)])
                cells.push_back(sight.PointAt(x, y));
        }
    }
    // An empty result has been reported by the time it is returned, so the callers only need some
    // fallback value.
    if (cells.empty())
        ADD_FAILURE() << "nothing of " << path << " is seen";
    return cells;
}

} // namespace

Vec2 GameRules::TipOfPicture(std::string_view path, Vec2 toward) const
{
    const std::vector<Vec2> cells = SeenCellsOf(*this, path);
    if (cells.empty())
        return MiddleOfPicture(path);
    // The cell farthest along the direction wins; the length of `toward` does not matter. Toward
    // (1, 1), a cell at (2, 2) scores 4 and beats one at (3, 0), which scores 3.
    return *std::ranges::max_element(cells, {}, [toward](Vec2 cell) { return glm::dot(cell, toward); });
}

Vec2 GameRules::MiddleOfPicture(std::string_view path) const
{
    const std::vector<Vec2> cells = SeenCellsOf(*this, path);
    if (cells.empty()) {
        const Node* node = NodeOf(path);
        return node ? Vec2(node->Position()) : Vec2(0);
    }
    Vec2 sum(0);
    for (const Vec2& cell : cells)
        sum += cell;
    // The mean of the seen cells, not the centre of their box, so it leans toward the bulk of the
    // picture. For a ring or a crescent it may fall where nothing is drawn.
    return sum / static_cast<float>(cells.size());
}

Rect GameRules::BoundsOfPicture(std::string_view path) const
{
    const std::vector<Vec2> cells = SeenCellsOf(*this, path);
    if (cells.empty())
        return {};
    // The box starts from a real cell instead of from zero, which would pull the world's origin
    // into it. It joins the points of cells, so a picture seen in a single cell has a box without
    // size.
    Rect bounds{.Min = cells.front(), .Max = cells.front()};
    for (const Vec2& cell : cells) {
        bounds.Min = glm::min(bounds.Min, cell);
        bounds.Max = glm::max(bounds.Max, cell);
    }
    return bounds;
}

namespace {

/// Whether a picture is seen at that point, within a cell and a half: a tip on the rim of a small dot is on it.
bool IsSeenAt(const Eyes::Sight& sight, Vec2 point)
{
    for (int y = 0; y < sight.Size.y; ++y) {
        for (int x = 0; x < sight.Size.x; ++x) {
            // In a view 16 units wide the cell is 0.1, so a point up to 0.15 from a seen cell is
            // still on the picture.
            if (sight.Seen[sight.IndexOf(x, y)] && glm::distance(sight.PointAt(x, y), point) <= 1.5f * sight.Cell)
                return true;
        }
    }
    return false;
}

/// The nodes whose pictures are seen at that point, within the cell and a half that `IsSeenAt` allows, the frontmost
/// first.
std::vector<Node*> PicturesAt(Vec2 point)
{
    const float cell = Eyes::View().Width() / CellsAcrossView;
    const Vec2 reach(1.5f * cell);
    std::vector<std::pair<DrawOrder, Node*>> seen;
    for (const playtest::Thing& thing : Eyes::Pictures(true)) {
        // `SeePictures` takes pointers to renderers that are not const, while a thing hands out
        // its source as const. A source that is no renderer becomes null here and is passed over
        // below.
        auto* picture = const_cast<Renderer*>(dynamic_cast<const Renderer*>(thing.Source()));
        const Rect bounds = thing.Bounds();
        // The widened bounds sort out most pictures before the costlier look at their cells. The
        // hint finger is left out, since its own picture would otherwise be found at its tip.
        if (!picture || !Rect{bounds.Min - reach, bounds.Max + reach}.Contains(point) ||
            thing.Holder()->FindAbove<minigame::Finger>())
            continue;
        if (IsSeenAt(Eyes::SeePictures(std::span(&picture, 1), cell), point))
            seen.emplace_back(picture->GetDrawOrder(), picture->GetNode());
    }
    // Only the draw order is compared, not the node pointers beside it. Pictures of equal order
    // keep the order in which the eyes listed them.
    std::ranges::stable_sort(seen, std::greater{}, [](const auto& picture) { return picture.first; });
    std::vector<Node*> nodes;
    for (const auto& [order, node] : seen)
        nodes.push_back(node);
    return nodes;
}

/// The nodes whose pictures are seen at that point, the frontmost first, for an account.
std::string NamesOfPicturesAt(Vec2 point)
{
    std::vector<std::string> names;
    for (const Node* node : PicturesAt(point))
        names.push_back(node->Path());
    return names.empty() ? std::string("nothing") : fmt::format("{}", fmt::join(names, ", "));
}

/// What a node draws that is backdrop, wider than any picture: the sky, a field.
std::vector<Renderer*> BackdropOf(Node& node)
{
    std::vector<Renderer*> backdrop;
    // Nothing here tests the width. `IsShownAt` calls this only after it has found no ordinary
    // pictures of the thing, so what is gathered then is backdrop. An inactive child is left out
    // with all that hangs below it.
    const std::function<void(Node&)> gather = [&](Node& at) {
        if (Renderer* own = at.Attached<Renderer>(); own && own->IsInPlay() && own->Alpha() > 0.05f)
            backdrop.push_back(own);
        for (Node* child : at.Children()) {
            if (child->IsActive())
                gather(*child);
        }
    };
    gather(node);
    return backdrop;
}

/// The point lies on that place, or on one of the places below it, within a cell and a half of the view.
bool IsAtAPlace(const Node& place, Vec2 point)
{
    const float reach = 1.5f * Eyes::View().Width() / CellsAcrossView;
    if (glm::distance(Vec2(place.Position()), point) <= reach)
        return true;
    // Only direct children count as places, not those further down.
    return std::ranges::any_of(
        place.Children(), [&](const Node* child) { return glm::distance(Vec2(child->Position()), point) <= reach; });
}

} // namespace

void Witness::NoteWhereTheFingerCame()
{
    const playtest::Hint* hint = _attention->ShownHint();
    // Forgetting the place when the hint goes lets a later hint at the same point be noted afresh,
    // with the pictures as they lie then.
    if (!hint) {
        _fingerCameAt.reset();
        return;
    }
    // While the finger keeps to the place where it came, the notes must stay as they were made.
    // Written anew in each frame, the positions would follow the pictures, and
    // `FingerCameOnWhatMoved` would see no move.
    if (_fingerCameAt == hint->Path.front())
        return;
    _fingerCameAt = hint->Path.front();
    _fingerCameOn.clear();
    for (Node* picture : PicturesAt(*_fingerCameAt))
        _fingerCameOn.push_back({picture, Vec2(picture->Position())});
}

bool Witness::FingerCameOnWhatMoved(const Node& thing) const
{
    // Farther than a picture's own sway or shake takes it.
    constexpr float LeastMove = 0.5f;
    // The list of pictures may outlive its hint, so the place is tested first. A picture 0.3 from
    // where it lay counts as swaying, one 0.8 away as moved, and one that no longer exists is
    // passed over.
    return _fingerCameAt && std::ranges::any_of(_fingerCameOn, [&](const CameOn& cameOn) {
               const Node* picture = cameOn.Picture.Get();
               return picture && picture->IsWithin(&thing) &&
                      glm::distance(Vec2(picture->Position()), cameOn.WasAt) > LeastMove;
           });
}

Sight AnswersOnItsPicture(std::string thing, std::string picture, float share)
{
    return Holds(fmt::format("{} answers on the picture of {}", thing, picture), [=](GameRules& rules) {
        const Node* node = rules.NodeOf(thing);
        const Collider* collider = node ? node->Attached<Collider>() : nullptr;
        if (!collider) {
            ADD_FAILURE() << "there is no collider on " << thing;
            return false;
        }
        size_t seen = 0;
        size_t answering = 0;
        for (const Vec2& cell : SeenCellsOf(rules, picture)) {
            // Cells under a button are left out of both counts, because the button would take the
            // touch there.
            if (Eyes::IsUnderButton(cell))
                continue;
            ++seen;
            answering += Eyes::TouchedAt(cell, collider->World()) == collider;
        }
        if (seen > 0 && float(answering) < share * float(seen))
            fmt::print("{}: {} of {} cells of {} answer\n", thing, answering, seen, picture);
        // With a share of 0.9 and 200 seen cells, at least 180 must answer with this very
        // collider; a cell where another answers counts as a miss. If no cell is left to judge,
        // the sight does not hold.
        return seen > 0 && float(answering) >= share * float(seen);
    });
}

void GameRules::TapWorld(Vec2 point)
{
    // Kept in world coordinates for `TapAgain`, which repeats it while the game ends. Drags do not
    // change it.
    _lastTap = point;
    _hands.Tap(Eyes::ToScreen(point));
}

std::string GameRules::CounterText()
{
    // The whole text must be a counter: `3/5` and `3 / 5` match, `Level 3/5` does not. The text is
    // returned with its own spacing, so `Shows` in a row must be spelled the same way.
    static const std::regex count(R"(\d+\s*/\s*\d+)");
    for (const UiText* text : FindComponents<UiText>()) {
        if (text->IsInPlay() && std::regex_match(text->Text(), count))
            return text->Text();
    }
    return {};
}

int GameRules::CompletionsOfLevel() const
{
    int completions = 0;
    std::istringstream lines(_log->Text());
    for (std::string line; std::getline(lines, line);) {
        // The log holds one JSON object per line, and it is read from its start at each call. The
        // count therefore covers the whole play, and a second completion shows as 2.
        const Json entry = Json::Parse(line);
        if (entry.Find("event") && entry["event"] == "level_completed" &&
            entry["parameters"]["level_name"].PlainText() == (_game.CompletedAs.empty() ? _level : _game.CompletedAs))
            ++completions;
    }
    return completions;
}

void GameRules::Play(const Game& game, const std::vector<Move>& moves)
{
    _game = game;
    // With nothing to do beforehand the story is run straight to the game. Otherwise the episode
    // starts at the checkpoint, the gestures in `Before` are made, and the game has a minute to
    // begin after them.
    if (game.Before.empty()) {
        RunToGameOf(game.Scene, game.Checkpoint, game.Node);
    } else {
        StartEpisodeAt(game.Scene, game.Checkpoint);
        for (const Gesture& gesture : game.Before) {
            gesture.Make(*this);
            if (HasFatalFailure())
                return;
        }
        constexpr float longestWay = 60;
        ASSERT_TRUE(WaitUntil([this] { return IsRunning(); }, longestWay))
            << "the story did not start the game on " << game.Node;
    }
    // A fatal assertion leaves only the function it stands in, so after each call that may contain
    // one the failure has to be asked for here.
    if (HasFatalFailure())
        return;
    // Read once the game has been reached, so it is the level under which the game runs. It is
    // empty for a game outside any level, and `JudgeTheEnd` chooses its way by that.
    _level = _log->Level();
    if (Node* node = FindNode(game.Node, Inactive::Include)) {
        if (auto* watched = node->Attached<minigame::MiniGameBase>()) {
            Ladders& ladders = *_ladders;
            ladders.Game = watched;
            // The listeners are added before the first move, so a rung that comes during any move
            // is caught. They write into the set that is emptied at the start of each move.
            watched->IdleLadder().OnInvoke.Add(&ladders,
                                               [&ladders](float key) { ladders.ReachedInMove.insert(IdleRung(key)); });
            watched->WrongLadder().OnInvoke.Add(&ladders,
                                                [&ladders](int key) { ladders.ReachedInMove.insert(WrongRung(key)); });
            if (auto* hinted = dynamic_cast<minigame::HintedGame*>(watched)) {
                hinted->OnAnswerRung.Add(&ladders,
                                         [&ladders](int count) { ladders.ReachedInMove.insert(AnswersRung(count)); });
            }
            WatchTheLadders();
        }
    }
    ASSERT_FALSE(moves.empty());
    // Only an ending move leads to the checks of the end, and the loop returns after it. A table
    // without one would pass without its end being judged.
    ASSERT_TRUE(moves.back().Ends) << "the last move is the one that ends the game";

    for (const Move& move : moves) {
        // The row number is counted from 0 by the distance between addresses, which works because
        // the loop takes each move by reference.
        _row = static_cast<size_t>(&move - moves.data());
        SCOPED_TRACE(move.Does.Name);
        EXPECT_TRUE(move.Closing.empty() || move.Ends) << "only the move that ends the game hears its closing lines";
        ASSERT_TRUE(IsRunning()) << "the game ended before this move";
        // A line that still plays when the child acts again is the child's to cut.
        if (!move.Does.IsWait)
            _witness.ReleaseOwedLines();
        // The marks are set before the gesture, so the clips and rungs that it causes belong to
        // this row.
        _witness.BeginMove();
        _ladders->ReachedInMove.clear();
        move.Does.Make(*this);
        if (HasFatalFailure())
            return;

        // A row's own time wins, a wait has already taken its time, and anything else gets the
        // game's usual time. With 2 seconds for the game, a tap is given 2, an idle 0, and a row
        // that says 5 gets 5.
        const float seconds = move.Seconds > 0 ? move.Seconds : move.Does.IsWait ? 0 : game.Seconds;
        if (!move.Ends) {
            Wait(seconds);
            EXPECT_TRUE(IsRunning()) << "it ended the game";
            EXPECT_EQ(CompletionsOfLevel(), 0) << "it completed the game's level " << _level;
        } else {
            // The end has at least 30 seconds to come; a row that gives more, such as 45, gets
            // that much.
            EXPECT_TRUE(WaitUntil([this] { return !IsRunning(); }, std::max(seconds, 30.0f)))
                << "it did not end the game";
        }
        // What the end says once the game is over is the story's, named in `Closing` as far as it is the game's.
        const size_t heardUntil = _witness.ClipsHeard();
        if (getenv("TUMO_RULES_TRACE")) {
            std::vector<std::string> rungs;
            for (const Rung& rung : _ladders->ReachedInMove)
                rungs.push_back(Describe(rung));
            const std::optional<Vec2> tip = _witness.FingerTip();
            const std::optional<Vec2> carried = _witness.FingerTipMovedWithItsThing();
            // `carried` has a value only while a hint is shown, and then `tip` has one as well, so
            // reading `tip` after that test is allowed.
            const std::string moved = carried && glm::distance(*carried, *tip) > 0.05f
                                          ? fmt::format(" (moved with it, on {})", NamesOfPicturesAt(*carried))
                                          : std::string();
            fmt::print("{}: running {} level {} ({}) counter '{}' finger {} heard {} rungs {}\n", move.Does.Name,
                       IsRunning(), _level, CompletionsOfLevel(), CounterText(),
                       tip ? fmt::format("at ({:.2f}, {:.2f}) on {}{}", tip->x, tip->y, NamesOfPicturesAt(*tip), moved)
                           : fmt::format("{}", _witness.IsFingerShown()),
                       fmt::join(Heard(), " "), fmt::join(rungs, " "));
        }
        if (!move.Shows.empty()) {
            EXPECT_EQ(CounterText(), move.Shows);
        }
        for (const std::string& clip : move.Hears.Names)
            _witness.ExpectHeard(clip, move.Does.Name, move.MayBeCut);
        // Here the name is compared whole, without stars or bars, and a clip that merely started
        // is already too much.
        if (!move.Unheard.empty()) {
            EXPECT_THAT(std::vector(Heard().begin(), Heard().end()), testing::Not(testing::Contains(move.Unheard)));
        }
        if (!move.Silenced.empty()) {
            EXPECT_FALSE(_witness.IsPlaying(move.Silenced)) << move.Silenced << " still plays";
        }
        for (const Sight& sight : move.Sees) {
            EXPECT_TRUE(sight.Holds(*this)) << "one sees " << sight.Name;
        }
        _witness.Judge(move, game.Task);
        JudgeWhatIsNamed(move, heardUntil);

        if (move.Ends) {
            // The order matters: the end lets the story run on until the level completes, so the
            // closing lines have time to be said before they are judged. The rungs come last
            // because they are judged only if nothing has failed.
            JudgeTheEnd();
            JudgeTheClosing(move.Closing);
            JudgeTheRungs();
            return;
        }
    }
}

void GameRules::JudgeWhatIsNamed(const Move& move, size_t heardUntil)
{
    // The reverse of the checks on `Hears`: each clip of the move must be accounted for by
    // something in the row or the game. An unset `Praised` asks for no praise but does not name
    // one either, so a praise that comes in such a row fails unless another field names it.
    const auto isNamed = [&](const std::string& clip) {
        return move.Hears.Name(clip) || move.MayHear.Name(clip) || _game.AnyRow.Name(clip) ||
               (move.Praised.value_or(false) && clip.starts_with("MOTHER_CA_")) ||
               (move.TriedAgain.value_or(false) && clip.starts_with("MOTHER_IA_")) ||
               (move.TaskAgain.value_or(false) && clip == _game.Task) ||
               (!move.MayBeCut.empty() && clip.starts_with(move.MayBeCut)) ||
               std::ranges::count(move.Closing, clip) > 0 ||
               (!move.Does.Line.empty() && IsNamedBy(clip, move.Does.Line));
    };
    const std::vector<std::string> unnamed = _witness.Unnamed(isNamed, heardUntil);
    if (getenv("TUMO_RULES_TRACE") && !unnamed.empty())
        fmt::print("row {} names nothing of {}\n", _row, fmt::join(unnamed, " "));
    EXPECT_TRUE(unnamed.empty()) << "row " << _row << ": the row does not name "
                                 << fmt::format("{}", fmt::join(unnamed, " ")) << ", which it heard";
    for (const Rung& rung : move.Rungs) {
        // A rung counts as named only if it came during this move, so a row cannot claim one that
        // came earlier or comes later.
        if (_ladders->ReachedInMove.contains(rung))
            _ladders->Named.insert(rung);
        else
            ADD_FAILURE() << "row " << _row << ": " << Describe(rung) << " did not come";
    }
    if (move.Finger)
        JudgeTheFinger(*move.Finger);
}

namespace {

/// Whether that point lies where the node's pictures are seen. A thing hidden whole, as a hippo under the water, or one
/// that draws nothing, as a place to put a part, is seen where a touch finds it; one that is backdrop alone, as the sky
/// where any touch sets off a firework, where its backdrop is seen; one that draws nothing and answers no touch is a
/// place, as a spot in the sky where a star is wanted, seen at it or at one of the places below it.
bool IsShownAt(Node& thing, Vec2 point)
{
    // A node whose only drawing is left out by `PicturesOf` is judged by its own renderer, if it
    // has one.
    std::vector<Renderer*> pictures = Eyes::PicturesOf(thing);
    if (Renderer* own = thing.Attached<Renderer>(); pictures.empty() && own)
        pictures.push_back(own);
    const Eyes::Sight sight =
        pictures.empty() ? Eyes::Sight{} : Eyes::SeePictures(pictures, Eyes::View().Width() / CellsAcrossView);
    if (IsSeenAt(sight, point))
        return true;
    // If some of the thing is seen, but not at the point, the answer is no. The looser tests by
    // touch and by place below are for things of which nothing is seen.
    if (std::ranges::any_of(sight.Seen, std::identity{}))
        return false;
    const auto isTouched = [&](const playtest::Thing& touchable) { return touchable.IsPartOf(&thing); };
    if (std::ranges::any_of(Eyes::Touchables(), [&](const playtest::Thing& touchable) {
            return isTouched(touchable) && touchable.Contains(point);
        }))
        return true;
    // The thing has pictures, all of them hidden, and no touch of it lies at the point, so it must
    // not pass as backdrop or as a bare place.
    if (!Eyes::PicturesOf(thing).empty())
        return false;
    std::vector<Renderer*> backdrop = BackdropOf(thing);
    if (!backdrop.empty())
        return IsSeenAt(Eyes::SeePictures(backdrop, Eyes::View().Width() / CellsAcrossView), point);
    // A thing that answers a touch somewhere has been judged by that touch already, so only one
    // without any may count as a mere place.
    return std::ranges::none_of(Eyes::Touchables(), isTouched) && IsAtAPlace(thing, point);
}

void GatherBelow(Node& node, std::vector<Node*>& below)
{
    for (Node* child : node.Children()) {
        // Every node below is gathered at any depth, inactive ones too, but not the starting node
        // itself. The caller skips those that are not active.
        below.push_back(child);
        GatherBelow(*child, below);
    }
}

} // namespace

void GameRules::JudgeTheFinger(const FingerOn& finger)
{
    if (!finger.Shown)
        return;
    // A row that expects the finger must also say what it shows; otherwise a finger pointing at
    // the wrong thing would pass.
    if (finger.Thing.empty()) {
        ADD_FAILURE() << "name the thing that the finger shows";
        return;
    }
    const std::optional<Vec2> tip = _witness.FingerTip();
    if (!tip)
        return;
    const bool anyBelow = finger.Thing.ends_with("/*");
    const std::string path = anyBelow ? finger.Thing.substr(0, finger.Thing.size() - 2) : finger.Thing;
    Node* named = NodeOf(path);
    if (!named) {
        ADD_FAILURE() << "there is no " << path;
        return;
    }
    if (named->FindAbove<minigame::Finger>()) {
        ADD_FAILURE() << finger.Thing << " is the finger: name the thing that it shows";
        return;
    }
    std::vector<Node*> things;
    if (anyBelow)
        GatherBelow(*named, things);
    else
        things.push_back(named);
    // A thing that has moved on since the finger came to it, as a parcel on a belt, is judged where it is now; one
    // that the finger carried away, or that takes no touch, by where the finger came to it.
    const std::optional<Vec2> carried = _witness.FingerTipMovedWithItsThing();
    // One active thing that passes one of the three tests is enough: the tip lies on it, the tip
    // shifted along with its thing lies on it, or it holds a picture that the finger came to and
    // that has moved since.
    if (std::ranges::any_of(things, [&](Node* thing) {
            return thing->IsActive() && (IsShownAt(*thing, *tip) || (carried && IsShownAt(*thing, *carried)) ||
                                         _witness.FingerCameOnWhatMoved(*thing));
        }))
        return;
    ADD_FAILURE() << fmt::format("the finger's tip at ({:.2f}, {:.2f}) lies off the picture of {}; it lies on {}",
                                 tip->x, tip->y, finger.Thing, NamesOfPicturesAt(*tip));
}

void GameRules::JudgeTheRungs()
{
    // After a failure, rows may have missed their rungs for that reason, so more complaints would
    // only hide the first. A game that fills in `LaddersReachedBy` is excused from this check.
    if (HasFailure() || !_game.LaddersReachedBy.empty())
        return;
    for (const Rung& rung : _ladders->Registered) {
        EXPECT_TRUE(_ladders->Named.contains(rung))
            << "the game registers " << Describe(rung) << ", which no row names where it comes";
    }
}

void GameRules::JudgeTheClosing(const std::vector<std::string>& lines)
{
    constexpr float LongestLine = 30;
    // This waits for lines that are playing or owed, not for one that has yet to begin. A closing
    // line must therefore have started by now, and one still unfinished after 30 seconds is
    // reported as not heard to its end.
    WaitUntil(
        [&] {
            return !_witness.OwesLines() &&
                   std::ranges::none_of(lines, [&](const std::string& line) { return _witness.IsPlaying(line); });
        },
        LongestLine);
    _witness.ReleaseOwedLines();
    if (getenv("TUMO_RULES_TRACE"))
        fmt::print("the end said {}\n", _witness.LinesOfMove());
    const std::string missing = _witness.MissingInOrder(lines);
    EXPECT_TRUE(missing.empty()) << "the end says " << fmt::format("{}", fmt::join(lines, ", ")) << ": " << missing;
}

void GameRules::TapAgain()
{
    if (_lastTap)
        TapWorld(*_lastTap);
}

void GameRules::JudgeTheEnd()
{
    // With no level, or one that goes on after this game, there is no completion to wait for, so
    // the loop below would only run out its time.
    if (_level.empty() || _game.LevelGoesOn)
        return JudgeTheEndWithoutALevel();
    // Pauses all along the end, and taps again after each, as a child who goes on tapping.
    const float start = Time::UnscaledNow();
    // Each round pauses, resumes, taps where the last tap went and lets the story go on for a
    // while. The loop ends with the completion or with the time, and the count after it tells
    // which. While no pause button is in view, a round only waits.
    while (CompletionsOfLevel() == 0 && Time::UnscaledNow() - start < LongestEnd) {
        if (Node* pause = Eyes::FindButton("PauseButton")) {
            if (getenv("TUMO_RULES_TRACE"))
                fmt::print("pause at {}\n", Time::UnscaledNow() - start);
            _hands.TapOn(pause, playtest::Digit::Second);
            if (!WaitUntil([] { return Eyes::FindButton("ResumeButton") != nullptr; }, 2)) {
                // The last game of an episode: the episode's own end, which takes the pause button with it, may come
                // while the pause button is touched.
                EXPECT_GT(CompletionsOfLevel(), 0) << "the pause button brought no resume button along the end";
                break;
            }
            Wait(0.5f);
            _hands.TapOn(Eyes::FindButton("ResumeButton"));
            Wait(0.5f);
            // The game must stay over through a pause. If it wakes, the rest would be judged on a
            // game that is running again, so the method leaves at once.
            EXPECT_FALSE(IsRunning()) << "a pause during the end woke the game";
            if (IsRunning())
                return;
            TapAgain();
        }
        Wait(SecondsBetweenPausesAtTheEnd);
    }
    EXPECT_EQ(CompletionsOfLevel(), 1) << "the game's level " << _level << " completes once, at the end";
    if (getenv("TUMO_RULES_TRACE"))
        fmt::print("the level completed after {}\n", _witness.LinesOfMove());

    // The level is done by now, and one more tap must change nothing. After 3 seconds the game
    // must still be over and the count still 1.
    TapAgain();
    Wait(AftermathSeconds);
    EXPECT_FALSE(IsRunning()) << "the game came back";
    EXPECT_EQ(CompletionsOfLevel(), 1) << "the game's level " << _level << " completed again";
}

void GameRules::JudgeTheEndWithoutALevel()
{
    // A game outside any level, as the tutorial's, owes its end only that it stays over, paused or tapped.
    if (Eyes::FindButton("PauseButton")) {
        // One pause is enough here, as there is no completion to watch for. Its assertions are
        // fatal inside the gesture only, so the failure is asked for again below.
        PauseAndResume().Make(*this);
        if (HasFatalFailure())
            return;
    }
    TapAgain();
    Wait(AftermathSeconds);
    EXPECT_FALSE(IsRunning()) << "the game came back";
    // A level that ended before the game began, such as the lead-in of its passage, is none of its business.
    if (_level.empty())
        EXPECT_EQ(_log->Text().find("level_completed"), std::string::npos) << "a game outside any level completed one";
    else
        EXPECT_EQ(CompletionsOfLevel(), 0) << "a game that another follows completed the level " << _level;
}

} // namespace tests

namespace tests {
namespace {

TEST(ClipNames, StandForTheClipsTheyName)
{
    // Each rule is shown by a name that fits and one that does not. The last two rows differ in
    // the star alone: `MOM_06` does not name `MOM_06_1`, `MOM_06*` does, even as one alternative
    // among others.
    const std::vector<std::tuple<std::string_view, std::string_view, bool>> cases = {
        {"MOM_05", "MOM_05", true},
        {"MOM_05_1", "MOM_05", false},
        {"COW_MOO_2", "COW_MOO_*", true},
        {"COW_BELL", "COW_MOO_*", false},
        // Whichever of those the game picks.
        {"MOM_06", "MOM_05|MOM_06|MOM_07", true},
        {"MOM_07", "MOM_05|MOM_06|MOM_07", true},
        {"MOM_06_1", "MOM_05|MOM_06|MOM_07", false},
        {"MOM_06_1", "MOM_05|MOM_06*", true},
    };
    for (const auto& [clip, name, named] : cases)
        EXPECT_EQ(IsNamedBy(clip, name), named) << clip << " by " << name;
}

} // namespace
} // namespace tests
