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

enum class Piece { Asked, Loose, InTheShoe };

Gesture TapPiece(Piece which)
{
    static const char* const names[] = {"the piece that fits the outline", "a piece that does not fit it",
                                        "a piece that is in the shoe already"};
    return Do(names[static_cast<int>(which)], [which](GameRules& rules) {
        const std::string asked = AskedPiece(rules);
        for (const char* piece : ShoePieces) {
            const bool inShoe = IsInShoe(rules, piece);
            if ((which == Piece::Asked && piece == asked) || (which == Piece::Loose && !inShoe && piece != asked) ||
                (which == Piece::InTheShoe && inShoe))
                return rules.TapWorld(rules.NodeOf(fmt::format("Shoe/Piece/{}", piece))->Position());
        }
        // None is left, as when the shoe is whole: the child taps the shoe.
        rules.TapWorld(rules.NodeOf("Shoe")->Position());
    });
}

/// That many pieces lie in their outlines, and the others wait where they were put.
Sight InShoe(int count)
{
    return Holds(fmt::format("{} pieces in the shoe", count), [count](GameRules& rules) {
        int inShoe = 0;
        for (const char* piece : ShoePieces) {
            const bool in = IsInShoe(rules, piece);
            inShoe += in;
            const Vec2 place = rules.NodeOf(fmt::format("{}/{}", in ? "Shoe/Outline" : "Split", piece))->Position();
            if (glm::distance(Vec2(rules.NodeOf(fmt::format("Shoe/Piece/{}", piece))->Position()), place) > 0.01f)
                return false;
        }
        return inShoe == count;
    });
}

TEST_F(GameRules, Horseshoe)
{
    Play({"Horse", "t1_c2_a2_p3_horse_shoe", "Smithy", 3},
         {
             {.Does = Idle(5), .Hears = "HORSE_14", .Sees = {InShoe(0)}},
             {.Does = TapPiece(Piece::Loose), .Unheard = "RightAction", .Sees = {InShoe(0)}},
             {.Does = TapNothing(), .Sees = {InShoe(0)}},
             {.Does = TapPiece(Piece::Asked), .Hears = "RightAction", .Sees = {InShoe(1)}},
             {.Does = TapPiece(Piece::InTheShoe), .Unheard = "RightAction", .Sees = {InShoe(1)}},
             {.Does = TapPiece(Piece::Loose), .Sees = {InShoe(1)}},
             {.Does = TapPiece(Piece::Asked), .Sees = {InShoe(2)}},
             {.Does = TapPiece(Piece::Asked), .Sees = {InShoe(3)}},
             {.Does = TapPiece(Piece::InTheShoe), .Unheard = "RightAction", .Sees = {InShoe(3)}},
             {.Does = TapPiece(Piece::Asked), .Ends = true, .Sees = {InShoe(4)}},
         });
}

} // namespace horse_rules_test
