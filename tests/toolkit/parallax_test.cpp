/*
 * Scrolls rows of tiles and checks that they keep covering the view while tiles leaving one end
 * are put back at the other. Small scenes are written so that each tile's place can be worked out
 * by hand, and the tests move them through the whole parallax, through a camera that is tracked,
 * or directly through one layer. Places are compared as exact lists where few moves are made, and
 * as edges against the view or the neighbours where many are.
 */
#include "support/engine_test.h"
#include "toolkit/parallax/parallax.h"

namespace tests::parallax {

using namespace toolkit;
using testing::ElementsAre;

class ParallaxTest : public EngineTest {
protected:
    // The places come in the order of the layer's parts, not from left to right, so a list shows
    // which tile was moved round: -8, 2, -18 means that the third one went to the left end.
    static std::vector<float> PlacesOf(std::string_view layer)
    {
        std::vector<float> places;
        for (const ParallaxLayerPart* part : FindNode(layer)->Attached<ParallaxLayer>()->Parts())
            places.push_back(part->GetNode()->Position().x);
        return places;
    }

    // Three tiles 10 wide stand at -10, 0 and 10, edge to edge. Initialize is left to the test, as
    // one of them checks what happens without it.
    static Parallax* LoadRoad()
    {
        LoadScene(R"(
            Camera: {Camera: {}}
            Road:
              toolkit::Parallax: {layers: [./*], viewZone: 6}
              toolkit::TrackingCameraParallax: {trackedCamera: Camera, parallax: ., lockYFollowing: true}
              children:
                Near:
                  toolkit::ParallaxLayer: {parts: [./*]}
                  children:
                    Tile: {SpriteRenderer: {size: 10}, toolkit::ParallaxLayerPart: {partHalfSize: 5}, each: [[-10, 0], [0, 0], [10, 0]]}
        )");
        return FindComponent<Parallax>();
    }
};

TEST_F(ParallaxTest, ATileThatLeavesTheViewComesBackAtTheOtherEnd)
{
    Parallax* road = LoadRoad();
    int switched = 0;
    road->Layers()[0]->OnPartSwitched.Add(road, [&] { ++switched; });
    road->Initialize();

    // The tiles move to -8, 2 and 12, then the last is put 10 before the first, at -18.
    road->MoveParallax({2, 0, 0});
    EXPECT_THAT(PlacesOf("Near"), ElementsAre(-8, 2, -18));
    // From -8, 2 and -18 the tiles come to -12, -2 and -22; the third goes back to the right end
    // at -2 + 10 = 8. The one at -12 stays until the next move, which takes it from -13 to 7 + 10
    // = 17. That makes one switch for each of the three moves.
    road->MoveParallax({-4, 0, 0});
    EXPECT_THAT(PlacesOf("Near"), ElementsAre(-12, -2, 8));
    road->MoveParallax({-1, 0, 0});
    EXPECT_THAT(PlacesOf("Near"), ElementsAre(17, -3, 7));
    EXPECT_EQ(switched, 3);

    // Reset brings back the starting places -10, 0 and 10, and the blocked layer then ignores the
    // move.
    road->Reset();
    road->SetParallaxLayerBlock(0, true);
    road->MoveParallax({2, 0, 0});
    EXPECT_THAT(PlacesOf("Near"), ElementsAre(-10, 0, 10));
}

TEST_F(ParallaxTest, TrackingKeepsTheViewCoveredAtAnyRate)
{
    // The scene is loaded anew for each coefficient, so no run inherits tiles that another has
    // moved. A negative coefficient is included because tiles may then run out at the other end.
    for (const float coefficient : {0.5f, -0.5f, -2.0f}) {
        ParallaxLayer* layer = LoadRoad()->Layers()[0];
        Camera::Main()->SetSize(2);
        layer->SetParallaxCoefficient(coefficient);
        FindComponent<TrackingCameraParallax>()->SetEnabled(true);
        for (int frame = 0; frame < 200; ++frame) {
            // Over 200 frames the camera goes 60 units right and 20 up, far beyond the 30 units
            // that the tiles cover at the start. With lockYFollowing the tiles must stay at y 0
            // all the same.
            Camera::Main()->GetNode()->Translate(Vec2(0.3f, 0.1f));
            Step();
            ASSERT_LT(layer->LeftestLayerPart()->LeftEdge(), Camera::Main()->ViewBounds().Min.x) << coefficient;
            ASSERT_GT(layer->RightestLayerPart()->RightEdge(), Camera::Main()->ViewBounds().Max.x) << coefficient;
        }
        EXPECT_EQ(layer->Parts()[0]->GetNode()->Position().y, 0);
    }
}

// Each tile moves by the same step every frame, but a float rounds that step by its own place: over a minute the
// neighbours drifted up to a few ten-thousandths of a unit apart, enough for a column of pixels between two tiles to
// show what lies behind them (the sea between the oil spots' sand tiles, in a frame of a hundred).
TEST_F(ParallaxTest, TilesThatMeetGoOnMeetingHoweverLongTheyScroll)
{
    for (const float coefficient : {1.0f, 0.35f}) {
        LoadScene(R"(
            Floor:
              toolkit::ParallaxLayer: {parts: [./*], viewZoneOffset: 2}
              children:
                Tile: {SpriteRenderer: {size: 12}, toolkit::ParallaxLayerPart: {partHalfSize: 6}, at: [-24, -3.7], repeat: {count: 5, step: [12, 0]}}
        )");
        auto* floor = FindComponent<ParallaxLayer>();
        floor->SetParallaxCoefficient(coefficient);
        // Starting from zero means that only gaps count; tiles that overlap give a negative
        // difference and leave it as it is.
        float widest = 0;
        for (int frame = 0; frame < 60 * 60; ++frame) {
            // An hour's worth of minutes is not needed: 3600 frames of 1.3 / 60 add up to 78 units
            // at coefficient 1, more than the 60 that the five tiles span.
            floor->Scroll({}, {-1.3f / 60, 0, 0}, 13.4f, 1);
            std::vector<const ParallaxLayerPart*> tiles(floor->Parts().begin(), floor->Parts().end());
            // Tiles change ends as they scroll, so the copied list is sorted by left edge before
            // neighbours are compared. The layer's own order is left alone.
            std::ranges::sort(tiles, {}, [](const ParallaxLayerPart* tile) { return tile->LeftEdge(); });
            for (size_t i = 1; i < tiles.size(); ++i)
                widest = std::max(widest, tiles[i]->LeftEdge() - tiles[i - 1]->RightEdge());
        }
        // A hundred-thousandth of a unit is a thousandth of a pixel in the largest window.
        EXPECT_LT(widest, 1e-5f) << coefficient;
    }
}

TEST_F(ParallaxTest, MisuseIsLoggedAndChangesNothing)
{
    Parallax* road = LoadRoad();
    // The move works without Initialize. Reset does not, having no stored start to return to, and
    // block index 1 names a second layer where there is one: two errors, with the tiles left
    // shifted by 1.
    road->MoveParallax({1, 0, 0});
    road->Reset();
    road->SetParallaxLayerBlock(1, true);
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_THAT(PlacesOf("Near"), ElementsAre(-9, 1, 11));
}

TEST_F(ParallaxTest, PreparingCentresTheTilesOnTheirPicturesAndLinesThemUp)
{
    MountBundles();
    Build(R"(
        name: Row
        toolkit::ParallaxLayer: {parts: [./*], overlapValue: 1}
        children:
          Tile:
            toolkit::ParallaxLayerPart: {}
            repeat: {count: 2, step: 0}
            children: {Picture: {sprite: prefabs/art/grid/cell, scale: 6, at: [2, 0]}}
    )")
        ->Attached<ParallaxLayer>()
        ->PrepareLayer();
    // Pictures 6 wide that overlap by 1 put the tiles 6 - 1 = 5 apart. Each tile takes over the
    // offset of its picture, whose own x goes from 2 to 0.
    EXPECT_THAT(PlacesOf("Row"), ElementsAre(-2, 3));
    EXPECT_EQ(FindNode("Picture")->LocalPosition().x, 0);
}

TEST_F(ParallaxTest, ALockableLayerTrimsItsLastTileToTheAnchorAndSlowsDown)
{
    MountBundles();
    LoadScene(R"(
        Left: [-100, 0]
        Right: [19, 0]
        Fence:
          toolkit::LockableParallaxLayer: {parts: [./*], minLockAnchor: Left, maxLockAnchor: Right, dumpDistance: 1, lockDistance: 3}
          children:
            Tile:
              SpriteRenderer: {sprite: prefabs/art/grid/cell, mode: Tiled, size: [10, 1]}
              toolkit::TrimmedParallaxLayerPart: {tiledRenderer: ., trimmedRenderers: [./*]}
              each: [[-10, 0], [0, 0], [10, 0]]
              children:
                Middle: {sprite: prefabs/art/grid/cell}
                Outer: {sprite: prefabs/art/grid/cell, at: [4, 0]}
    )");
    auto* fence = FindComponent<LockableParallaxLayer>();
    // The tiles come to -12, -2 and 8, and the first goes round to 18, where it would reach from
    // 13 to 23. The anchor at 19 cuts it to 13 to 19, so its half size is 3 and its centre 16. The
    // left anchor is too far off to matter.
    fence->Scroll({}, {-2, 0, 0}, 6, 1);

    EXPECT_FLOAT_EQ(fence->RightestLayerPart()->RightEdge(), 19);
    EXPECT_FLOAT_EQ(fence->RightestLayerPart()->PartHalfSize(), 3);
    EXPECT_TRUE(FindNode("Tile1/Middle"));
    // Outer sits 4 right of the tile's middle, past the cut, so it is switched off; Middle still
    // fits.
    EXPECT_FALSE(FindNode("Tile1")->Find("Outer")->IsActive());
    EXPECT_FLOAT_EQ(fence->ParallaxCoefficient(), 0.5f);

    // The same scroll again leaves the tiles where the first one put them: the layer is held at
    // its anchor.
    fence->Scroll({}, {-2, 0, 0}, 6, 1);
    EXPECT_THAT(PlacesOf("Fence"), ElementsAre(16, -2, 8));
}

} // namespace tests::parallax
