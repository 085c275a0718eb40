#include "content/game_rules.h"
#include "engine/render/sprite_renderer.h"

namespace horse_rules_test {

using namespace engine;
using namespace tests;

const char* const ShoePieces[] = {"LeftEnd", "LeftArch", "RightArch", "RightEnd"};

bool IsInShoe(GameRules& rules, std::string_view piece)
{
    return !rules.NodeOf(fmt::format("Shoe/Outline/{}", piece))->IsActive();
}

/// The two ends look the same, and either fits either end.
std::string LookAlike(std::string_view piece)
{
    return piece == "LeftEnd" ? "RightEnd" : piece == "RightEnd" ? "LeftEnd" : "";
}

bool IsAt(GameRules& rules, std::string_view piece, std::string_view place)
{
    const Vec2 at = rules.NodeOf(fmt::format("Shoe/Piece/{}", piece))->Position();
    return glm::distance(at, Vec2(rules.NodeOf(place)->Position())) < 0.01f;
}

/// In the outline of its own or of its look-alike.
bool IsPlaced(GameRules& rules, std::string_view piece)
{
    for (const std::string& outline : {std::string(piece), LookAlike(piece)}) {
        if (!outline.empty() && IsInShoe(rules, outline) && IsAt(rules, piece, "Shoe/Outline/" + outline))
            return true;
    }
    return false;
}

/// The piece whose outline shines.
std::string AskedPiece(GameRules& rules)
{
    for (const char* piece : ShoePieces) {
        const Node* outline = rules.NodeOf(fmt::format("Shoe/Outline/{}", piece));
        if (outline->IsActive() && outline->Attached<SpriteRenderer>()->Alpha() > 0.99f)
            return piece;
    }
    return {};
}

enum class Piece { Asked, LookAlike, Loose, InTheShoe };

Gesture TapPiece(Piece which)
{
    static const char* const names[] = {"the piece that fits the outline",
                                        "the other piece that looks like it, or else the one that fits",
                                        "a piece that does not fit it", "a piece that is in the shoe already"};
    return Do(names[static_cast<int>(which)], [which](GameRules& rules) {
        const std::string asked = AskedPiece(rules);
        const std::string alike = LookAlike(asked);
        std::vector<std::string> choices;
        for (const char* piece : ShoePieces) {
            const bool fits = piece == asked || piece == alike;
            if ((which == Piece::Loose && !fits && !IsPlaced(rules, piece)) ||
                (which == Piece::InTheShoe && IsPlaced(rules, piece)))
                choices.emplace_back(piece);
        }
        if (which == Piece::Asked || which == Piece::LookAlike) {
            for (const std::string& piece :
                 which == Piece::Asked ? std::vector{asked, alike} : std::vector{alike, asked})
                if (!piece.empty() && !IsPlaced(rules, piece))
                    choices.push_back(piece);
        }
        if (!choices.empty())
            return rules.TapWorld(rules.NodeOf("Shoe/Piece/" + choices.front())->Position());
        // None is left, as when the shoe is whole: the child taps the shoe.
        rules.TapWorld(rules.NodeOf("Shoe")->Position());
    });
}

/// That many pieces lie in the outlines, and the others wait where they were put.
Sight InShoe(int count)
{
    return Holds(fmt::format("{} pieces in the shoe", count), [count](GameRules& rules) {
        int filled = 0;
        for (const char* piece : ShoePieces) {
            filled += IsInShoe(rules, piece);
            if (!IsPlaced(rules, piece) && !IsAt(rules, piece, fmt::format("Split/{}", piece)))
                return false;
        }
        return filled == count;
    });
}

TEST_F(GameRules, Horseshoe)
{
    Play({.Scene = "Horse",
          .Checkpoint = "t1_c2_a2_p3_horse_shoe",
          .Node = "Smithy",
          .Seconds = 3,
          .Task = "HORSE_14",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Idle(5), .Hears = "HORSE_14", .Sees = {InShoe(0)}},
             {.Does = TapPiece(Piece::Loose), .Unheard = "RightAction", .Sees = {InShoe(0)}, .TriedAgain = true},
             {.Does = TapNothing(), .Hears = "WrongAction", .Sees = {InShoe(0)}, .TriedAgain = false},
             // Either end fits either end's outline: they look the same.
             {.Does = TapPiece(Piece::LookAlike), .Hears = "RightAction", .Sees = {InShoe(1)}, .Praised = false},
             {.Does = TapPiece(Piece::InTheShoe), .Unheard = "RightAction", .Sees = {InShoe(1)}, .TriedAgain = true},
             {.Does = TapPiece(Piece::Loose), .Hears = "WrongAction", .Sees = {InShoe(1)}, .TriedAgain = false},
             {.Does = TapPiece(Piece::LookAlike), .Hears = "RightAction", .Sees = {InShoe(2)}},
             {.Does = TapPiece(Piece::LookAlike), .Hears = "RightAction", .Sees = {InShoe(3)}, .Praised = false},
             {.Does = TapPiece(Piece::InTheShoe), .Unheard = "RightAction", .Sees = {InShoe(3)}, .TriedAgain = true},
             {.Does = Idle(15), .Rungs = {IdleRung(4), IdleRung(7), IdleRung(14)}, .TaskAgain = true},
             {.Does = WrongTaps(5), .Rungs = {WrongRung(5)}, .TriedAgain = true, .TaskAgain = true},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(7)}, .TriedAgain = false},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(9)}, .TriedAgain = true},
             {.Does = TapPiece(Piece::Asked),
              .Ends = true,
              .Hears = "RightAction",
              .Sees = {InShoe(4)},
              .Praised = true},
         });
}

/// Where the rider stands across the meadow: on the far lane or the near one.
Sight OnLane(std::string lane)
{
    return Holds("the rider on the " + lane + " lane", [lane](GameRules& rules) {
        const float at = rules.NodeOf("Ride/" + std::string(lane == "far" ? "Far" : "Near"))->Position().y;
        return std::abs(rules.NodeOf("Ride/Rider")->Position().y - at) < 0.1f;
    });
}

/// A tap on the lane beside the one the rider is on, a little ahead of the rider.
Gesture TapTheOtherLane()
{
    return Do("tap the other lane", [](GameRules& rules) {
        const float far = rules.NodeOf("Ride/Far")->Position().y, near = rules.NodeOf("Ride/Near")->Position().y;
        const Vec2 rider = rules.NodeOf("Ride/Rider")->Position();
        rules.TapWorld({rider.x + 3, std::abs(rider.y - far) < 0.1f ? near : far});
    });
}

/// A tap a little ahead of the rider, on its own lane.
Gesture TapTheOwnLane()
{
    return Do("tap the rider's own lane", [](GameRules& rules) {
        const Vec2 rider = rules.NodeOf("Ride/Rider")->Position();
        rules.TapWorld({rider.x + 3, rider.y});
    });
}

/// Whenever a thing in the way stops the horse (the meadow and what lies on it stand still), taps the other lane,
/// until the ride is over; counts in `passed` the things that go by behind the rider meanwhile.
Gesture RideRoundWhatComes(std::shared_ptr<int> passed)
{
    return Do("ride round every thing that stops the horse", [passed](GameRules& rules) {
        const auto places = [&rules] {
            std::vector<float> xs;
            for (const Node* thing : rules.NodeOf("Ride/Obstacles")->Children())
                xs.push_back(thing->IsActive() ? thing->Position().x : 0);
            return xs;
        };
        const auto wait = [&](float seconds) {
            const float rider = rules.NodeOf("Ride/Rider")->Position().x;
            const std::vector<float> before = places();
            rules.Wait(seconds);
            const std::vector<float> after = places();
            for (size_t i = 0; i < before.size(); ++i)
                *passed += before[i] >= rider && after[i] < rider && after[i] != 0;
            return after == before;
        };
        for (float seconds = 0; seconds < 240 && rules.IsRunning(); seconds += 0.5f) {
            if (wait(0.5f) && rules.IsRunning() && !rules.IsSomeoneSpeaking()) {
                TapTheOtherLane().Make(rules);
                wait(2);
            }
        }
    });
}

TEST_F(GameRules, RideRoundTheThingsInTheWay)
{
    const auto passed = std::make_shared<int>(0);
    Play({.Scene = "Horse",
          .Checkpoint = "t1_c2_a2_p4_horse_ride",
          .Node = "Ride",
          .Seconds = 2,
          .Task = "HORSE_20",
          .AnyRow = "PlayerTap"},
         {
             // The mother tells of the ride, and a first thing comes into the way: no turn is taken meanwhile.
             {.Does = Listen("MOM_18"), .Hears = {"MOM_16", "MOM_18"}, .Sees = {OnLane("far")}},
             // Left alone at the first thing in the way, the child sees the arrow to the free lane, then a swell,
             // then the finger, and then hears the task again.
             {.Does = Idle(6), .Rungs = {IdleRung(5)}},
             {.Does = Idle(2), .Rungs = {IdleRung(7)}},
             {.Does = Idle(2), .Finger = "Arrow", .Rungs = {IdleRung(9)}},
             {.Does = Idle(5.5f), .Rungs = {IdleRung(14)}, .TaskAgain = true},
             // A tap on the lane that the thing blocks turns nothing.
             {.Does = TapTheOwnLane(), .Unheard = "RightAction", .Sees = {OnLane("far")}, .TriedAgain = false},
             {.Does = TapTheOtherLane(), .Hears = "RightAction", .Sees = {OnLane("near")}, .Seconds = 3},
             // The ride is won when five things have gone by after the first turn: the first thing and four more.
             {.Does = RideRoundWhatComes(passed),
              .Ends = true,
              .Sees = {Holds("four more things passed", [passed](GameRules&) { return *passed == 4; })},
              .Praised = true,
              .MayHear = {"MOM_17", "MOM_18", "MOM_19", "RightAction"}},
         });
}

} // namespace horse_rules_test
