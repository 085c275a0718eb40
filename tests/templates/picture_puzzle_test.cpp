/*
 * Tests the cutting of a picture into pieces, the spreading of loose pieces over an area, and a
 * turned piece that a tap sets upright.
 */
#include "templates/example_test.h"
#include "templates/picture_puzzle/image_puzzle_game.h"

namespace picture_puzzle_test {

using namespace templates;
using testing::ElementsAre;

class PicturePuzzleTest : public tests::ExampleTest {
protected:
    static PuzzlePiece* FirstPiece() { return FindComponent<ProceduralPuzzleGenerator>()->UsedPieces.at(0); }
};

TEST_F(PicturePuzzleTest, PiecesShowTheirCellsAndTakeTouchesAllOverThemAtAnyScale)
{
    MountBundles();
    LoadScene("{Pieces: {prefab: prefabs/puzzle_generator}, Picture: {SpriteRenderer: , at: [10, 0], scale: 0.5}}");
    Image pixels(301, 200);
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x)
            pixels.At(x, y) = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0, 255};
    }
    auto* picture = FindNode("Picture")->Attached<SpriteRenderer>();
    picture->SetSprite(Make<Sprite>(*Make<Texture>(pixels)));
    auto* generator = FindComponent<ProceduralPuzzleGenerator>();

    // The first run leaves a piece turned by 90 degrees; the second must give six pieces again,
    // not twelve, with that piece upright.
    generator->Generate(picture, {3, 2}).at(2)->GetNode()->SetAngle(90);
    const std::vector<PuzzlePiece*> pieces = generator->Generate(picture, {3, 2});
    ASSERT_EQ(pieces.size(), 6u);
    EXPECT_EQ(generator->AllObjects.size(), 6u);

    const PuzzlePiece* topRight = pieces[2];
    const Image& cut = topRight->PieceSprite()->GetSprite()->GetTexture().Pixels();
    // The last of three columns starts at 301 * 2 / 3, rounded to 201, and the upper row at 100,
    // so (2, 2) of the piece is (203, 102) of the picture. The two outermost texels stay clear,
    // yet the touch area covers the whole cell.
    EXPECT_EQ(cut.At(2, 2), pixels.At(203, 102));
    EXPECT_EQ(cut.At(97, 97), pixels.At(298, 197));
    EXPECT_EQ(cut.At(1, 50), Pixel());
    EXPECT_EQ(cut.At(50, 98), Pixel());
    EXPECT_EQ(topRight->GetNode()->Angle(), 0);
    const Rect touchable = topRight->GetCollider()->Bounds();
    EXPECT_LT(glm::distance(touchable.Max, picture->Bounds().Max), 1e-4f);
    EXPECT_NEAR(touchable.Height(), 0.5f, 1e-4f);

    EXPECT_TRUE(generator->Generate(picture, {3, 0}).empty());
}

TEST_F(PicturePuzzleTest, LoosePiecesFillRowsFromTheTopAndSpreadTheLastRow)
{
    // Cells of 4 by 2 give three columns; the two pieces left over share the width of 12, with
    // centres at 3 and 9.
    EXPECT_THAT(SpreadOverArea({{0, 0}, {12, 4}}, 5),
                ElementsAre(Vec2(2, 3), Vec2(6, 3), Vec2(10, 3), Vec2(3, 1), Vec2(9, 1)));
    EXPECT_THAT(SpreadOverArea({{0, 0}, {4, 6}}, 5),
                ElementsAre(Vec2(1, 5), Vec2(3, 5), Vec2(1, 3), Vec2(3, 3), Vec2(2, 1)));
    EXPECT_THAT(SpreadOverArea({{0, 0}, {4, 6}}, 0), ElementsAre());
}

TEST_F(PicturePuzzleTest, APieceJustShortOfAFullTurnIsUprightAndKeepsItsOrderThroughAHint)
{
    Open("ExampleRotationPuzzle");
    PuzzlePiece* piece = FirstPiece();
    const int order = piece->PieceSprite()->SortingOrder();
    piece->GetNode()->SetAngle(269.99f);
    ASSERT_TRUE(RunUntil([&] { return piece->IsScaling; }));

    // The tap turns it by 90 to 359.99, which must count as upright.
    Tap(piece->GetNode()->Position());
    EXPECT_TRUE(piece->IsPieceInstalled());
    RunFor(1);
    EXPECT_EQ(piece->PieceSprite()->SortingOrder(), order);
}

} // namespace picture_puzzle_test
