#include "engine/collision/collision.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace tests::collision {

using namespace engine;
using testing::ElementsAre;

class CollisionTest : public EngineTest {
protected:
    static std::string NameOf(const Hit& hit) { return hit ? hit.GetNode()->GetName() : "nothing"; }
    static std::string At2D(Vec2 point) { return NameOf(Collision::FirstAt2D(point)); }
    static std::string At3D(Vec2 point) { return NameOf(Collision::Cast3D({WithZ(point, -10)})); }
    static Collider* ColliderOf(std::string_view name) { return FindNode(name)->Attached<Collider>(); }
};

TEST_F(CollisionTest, ShapesFollowTheirNodesAtOnce)
{
    LoadScene(R"(
        Plank: {at: [10, 0], angle: 90, scale: [-2, 1, 0], HitBox2D: {size: [2, 1], offset: [1, 0]}}
        Ball: {scale: [1, 2], HitCircle2D: {radius: 1}}
        Cup: {at: [20, 0], HitPolygon2D: {points: [[0, 0], [3, 0], [3, 3], [2, 3], [2, 1], [1, 1], [1, 3], [0, 3]]}}
    )");
    const std::pair<Vec2, std::string> cases[]{{{10.4f, -3.9f}, "Plank"}, {{10, 1}, "nothing"}, {{1.9f, 0}, "Ball"},
                                               {{1.5f, 1.5f}, "nothing"}, {{20.5f, 1}, "Cup"},  {{21.5f, 2}, "nothing"},
                                               {{22.5f, 2}, "Cup"},       {{19, 3}, "nothing"}};
    for (const auto& [point, name] : cases)
        EXPECT_EQ(At2D(point), name) << point.x << ", " << point.y;
    EXPECT_EQ(ColliderOf("Ball")->Bounds(), Rect::Around({0, 0}, {4, 4}));

    FindNode("Ball")->SetLocalScale(Vec2(1, 0));
    EXPECT_EQ(At2D({0, 0}), "nothing");
    ColliderOf("Cup")->SetEnabled(false);
    EXPECT_EQ(At2D({20.5f, 1}), "nothing");
    ColliderOf("Plank")->SetIgnored(true);
    EXPECT_EQ(At2D({10, -1}), "nothing");
}

TEST_F(CollisionTest, TakesItsSizeFromItsPictureOrItsChildren)
{
    LoadScene(R"(
        Card: {at: [1, 1], scale: 2, ColorRenderer: {size: [3, 1]}, HitBox2D: {}}
        Pair:
          scale: 0
          HitBox2D: {}
          children: {Half: {ColorRenderer: {size: 2}, each: [[0, 0], {at: [4, 0], scale: 2}]}}
    )");
    EXPECT_EQ(ColliderOf("Card")->Bounds(), Rect::Around({1, 1}, {6, 2}));
    EXPECT_EQ(FindNode("Pair")->Attached<HitBox2D>()->Size(), Vec2(7, 4));
    FindNode("Pair")->SetLocalScale(1);
    EXPECT_EQ(ColliderOf("Pair")->Bounds(), Rect({-1, -2}, {6, 2}));
}

// A leaf of 2 by 1 units: its left half opaque, the top of its right half a soft edge, the rest bare.
TEST_F(CollisionTest, ATouchAnswersOnThePictureAsDrawnWhateverItsShapeUnlessThatIsARegion)
{
    Image leaf(200, 100);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x)
            leaf.At(x, y).A = x < 100 ? 255 : y >= 50 ? 60 : 0;
    }
    LoadScene(R"(
        Back: {HitBox2D: {}}
        Front: {HitBox2D: {}}
        Sized: {at: [10, 0], HitBox2D: {size: 0.5, offset: [0.5, -0.25]}}
        Round: {at: [15, 0], HitCircle2D: {radius: 0.2, offset: [0.5, 0]}}
        Region: {at: [20, 0], HitBox2D: {size: 0.5, offset: [0.5, -0.25], region: true}}
        Lid: {HitBox2D: {size: 3}}
        Bare: {at: [30, 0]}
    )");
    Texture* texture = Make<Texture>(leaf);
    Sprite* sprite = Make<Sprite>(*texture);
    for (const char* name : {"Back", "Front", "Sized", "Round", "Region", "Bare"})
        FindNode(name)->AddComponent<SpriteRenderer>()->SetSprite(sprite);
    // Where the pictures overlap, the one in front takes the touch only where it is drawn.
    FindNode("Front")->Attached<SpriteRenderer>()->SetFlipX(true);
    FindNode("Front")->Attached<SpriteRenderer>()->SetSortingOrder(2);
    FindNode("Back")->Attached<SpriteRenderer>()->SetSortingOrder(1);
    // A box or a circle of its own says nothing of where a touch answers: its picture beyond it does, its bare corner
    // does not. A region answers on its shape alone, and an area that draws nothing too.
    const std::pair<Vec2, std::string> cases[]{
        {{-0.5f, 0}, "Back"},        {{0.5f, 0}, "Front"},       {{0.5f, 0.3f}, "Front"}, {{9.5f, 0}, "Sized"},
        {{10.5f, -0.3f}, "nothing"}, {{14.2f, 0.4f}, "Round"},   {{15.5f, 0}, "nothing"}, {{19.5f, 0}, "nothing"},
        {{20.5f, -0.3f}, "Region"},  {{20.5f, 0.3f}, "nothing"}, {{-1.45f, 0}, "Lid"}};
    for (const auto& [point, name] : cases)
        EXPECT_EQ(At2D(point), name) << point.x << ", " << point.y;
    std::vector<std::string> all;
    std::ranges::transform(Collision::AllAt2D({0.5f, 0}), std::back_inserter(all), NameOf);
    EXPECT_THAT(all, ElementsAre("Front", "Lid"));
    // Overlaps keep to the shape.
    EXPECT_EQ(ColliderOf("Sized")->Bounds(), Rect({10.25f, -0.5f}, {10.75f, 0}));

    // It follows the node's turn at once, and a picture that is painted on.
    FindNode("Front")->SetActive(false);
    FindNode("Lid")->SetActive(false);
    FindNode("Back")->SetAngle(180);
    EXPECT_EQ(At2D({-0.5f, 0}), "nothing");
    EXPECT_EQ(At2D({0.5f, 0}), "Back");
    for (int y = 15; y < 25; ++y) {
        for (int x = 145; x < 155; ++x)
            texture->EditPixels().At(x, y).A = 255;
    }
    texture->Apply();
    EXPECT_EQ(At2D({-0.5f, 0.3f}), "Back");

    // The same question for a node without a collider, and for the soft edge and bare corner of its picture.
    EXPECT_TRUE(IsOnPicture(*FindNode("Bare"), {29.5f, 0}));
    EXPECT_FALSE(IsOnPicture(*FindNode("Bare"), {30.5f, 0.3f}));
    EXPECT_FALSE(IsOnPicture(*FindNode("Bare"), {30.8f, -0.1f}));
}

// Squares of a unit, 0.2 apart, the right one drawn in front; a mat behind them that answers too, a bush in front that
// does not, and grass with nothing drawn. A fingertip is a third of a unit with the camera's usual size.
TEST_F(CollisionTest, AFingertipBesideAPictureAnswersForItButNeverOnAnotherPictureThatAnswers)
{
    LoadScene(R"(
        Left: {HitBox2D: {size: 0.1}}
        Right: {at: [1.2, 0], HitCircle2D: {radius: 0.1}}
        Mat: {at: [2.4, 0], HitBox2D: {}}
        Bush: {at: [-0.5, -1]}
        Grass: {at: [0, -2], HitBox2D: {size: [10, 3]}}
        Lane: {at: [-2.5, 0], HitBox2D: {size: 1, region: true}}
    )");
    Sprite* square = Make<Sprite>(*Make<Texture>(Image(100, 100, {.A = 255})));
    for (const auto& [name, order] :
         {std::pair{"Left", 1}, std::pair{"Right", 2}, std::pair{"Mat", 0}, std::pair{"Bush", 5}}) {
        auto* picture = FindNode(name)->AddComponent<SpriteRenderer>();
        picture->SetSprite(square);
        picture->SetSortingOrder(order);
    }
    EXPECT_NEAR(Collision::Fingertip(), 1 / 3.0f, 0.01f);
    const std::pair<Vec2, std::string> cases[]{
        // A near miss, round a corner too; beyond a fingertip nothing.
        {{-0.7f, 0}, "Left"},
        {{-0.68f, 0.68f}, "Left"},
        {{-0.9f, 0}, "nothing"},
        // Between two, the nearer, though the other is drawn in front.
        {{0.55f, 0}, "Left"},
        {{0.66f, 0}, "Right"},
        // On a picture that answers, that one, though it lies behind; on one that does not, the margin.
        {{1.95f, 0}, "Mat"},
        {{-0.3f, -0.6f}, "Left"},
        // Over an area drawn behind, the margin; beyond it, the area.
        {{0, -0.8f}, "Left"},
        {{0, -1.6f}, "Grass"},
        // A region has no margin, and one beside it takes the touch.
        {{-3.1f, 0}, "nothing"},
        {{-2.1f, 0}, "Lane"},
    };
    for (const auto& [point, name] : cases)
        EXPECT_EQ(At2D(point), name) << point.x << ", " << point.y;
    std::vector<std::string> all;
    std::ranges::transform(Collision::AllAt2D({0.6f, -0.75f}), std::back_inserter(all), NameOf);
    EXPECT_THAT(all, ElementsAre("Right", "Grass", "Left"));
    // A sweep meets shapes alone.
    EXPECT_FALSE(Collision::Cast2D({-0.3f, 2}, {0, -1}, 2.4f));
    EXPECT_EQ(NameOf(Collision::Cast2D({0, 2}, {0, -1})), "Left");

    // A fingertip is as wide on the screen however near the camera stands.
    Node::Create("Eye")->AddComponent<Camera>()->SetSize(10);
    EXPECT_NEAR(Collision::Fingertip(), 2 / 3.0f, 0.01f);
    EXPECT_EQ(At2D({-0.9f, 0}), "Left");
}

// A patch two units square whose left half is wiped away, and a stone drawn behind it that shows through there.
TEST_F(CollisionTest, WhereAPictureWasWipedAwayItAnswersAsBesideItButNotOverAnotherPicture)
{
    LoadScene(R"(
        Patch: {HitBox2D: {}}
        Stone: {at: [-0.8, 0], HitBox2D: {}}
    )");
    Image half(200, 200);
    half.Paste(Image(100, 200, {.A = 255}), 100, 0);
    auto* patch = FindNode("Patch")->AddComponent<SpriteRenderer>();
    patch->SetSprite(Make<Sprite>(*Make<Texture>(half)));
    patch->SetOutline(Make<Sprite>(*Make<Texture>(Image(200, 200, {.A = 255}))));
    patch->SetSortingOrder(2);
    auto* stone = FindNode("Stone")->AddComponent<SpriteRenderer>();
    stone->SetSprite(Make<Sprite>(*Make<Texture>(Image(100, 100, {.A = 255}))));
    stone->SetSortingOrder(1);
    const std::pair<Vec2, std::string> cases[]{
        {{0.5f, 0}, "Patch"},
        // Where it was, though the stone's fingertip margin reaches there too.
        {{-0.5f, 0.8f}, "Patch"},
        // The stone seen through the wiped half.
        {{-0.8f, 0}, "Stone"},
        // Beside where it was, only its margin round what is drawn now.
        {{-1.2f, 0.8f}, "Stone"},
        {{-1.5f, 1.5f}, "nothing"},
    };
    for (const auto& [point, name] : cases)
        EXPECT_EQ(At2D(point), name) << point.x << ", " << point.y;
    patch->SetOutline(nullptr);
    EXPECT_EQ(At2D({-0.5f, 0.8f}), "Stone");
}

// A hippo two units high under the water's surface, a mask over its upper half that it shows inside.
TEST_F(CollisionTest, WhatAMaskHidesOfAPictureDoesNotAnswer)
{
    LoadScene(R"(
        Hippo: {scale: [1, 2], HitBox2D: {}}
        Surface: {at: [0, 0.5]}
    )");
    Sprite* square = Make<Sprite>(*Make<Texture>(Image(100, 100, {.A = 255})));
    auto* hippo = FindNode("Hippo")->AddComponent<SpriteRenderer>();
    hippo->SetSprite(square);
    hippo->SetSortingOrder(5);
    hippo->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    auto* surface = FindNode("Surface")->AddComponent<SpriteMask>();
    surface->SetSprite(square);
    surface->SetBackOrder(4);
    surface->SetFrontOrder(5);
    EXPECT_EQ(At2D({0, 0.5f}), "Hippo");
    EXPECT_EQ(At2D({0, -0.2f}), "Hippo");
    EXPECT_EQ(At2D({0, -0.6f}), "nothing");
    hippo->SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
    EXPECT_EQ(At2D({0, -0.6f}), "Hippo");
    EXPECT_EQ(At2D({0, 0.6f}), "nothing");
    // A mask for what lies elsewhere in the order hides nothing of it.
    surface->SetFrontOrder(4);
    EXPECT_EQ(At2D({0, 0.6f}), "Hippo");
    hippo->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    EXPECT_EQ(At2D({0, 0.6f}), "nothing");
}

// A carriage four units by two with a panda sitting in it, whose head and ears stand above the carriage's box; a flag
// beside it with a collider of its own, and its cloth; a suitcase put away. A signal is drawn in front of the ears, and
// a platform behind the panda.
TEST_F(CollisionTest, WhatRidesOnAThingAnswersAsItWhereverItDrawsButForWhatAnswersForItself)
{
    LoadScene(R"(
        Carriage:
          HitBox2D: {size: [4, 2]}
          children:
            Panda: {at: [0, 1.5], children: {Ears: {at: [0, 0.75]}}}
            Flag: {at: [3, 0], HitBox2D: {}, children: {Cloth: {at: [1, 0]}}}
            Suitcase: {at: [-3, 0], active: false}
        Signal: {at: [0, 2.25], HitBox2D: {}}
        Platform: {at: [0, 2], HitBox2D: {}}
    )");
    Sprite* square = Make<Sprite>(*Make<Texture>(Image(100, 100, {.A = 255})));
    for (const auto& [name, size, order] :
         {std::tuple{"Carriage", Vec2(4, 2), 1}, std::tuple{"Panda", Vec2(1), 2}, std::tuple{"Ears", Vec2(1, 0.5f), 2},
          std::tuple{"Flag", Vec2(1), 3}, std::tuple{"Cloth", Vec2(1), 3}, std::tuple{"Suitcase", Vec2(1), 3},
          std::tuple{"Signal", Vec2(0.4f), 5}, std::tuple{"Platform", Vec2(6, 1), 0}}) {
        auto* picture = FindNode(name, Inactive::Include)->AddComponent<SpriteRenderer>();
        picture->SetSprite(square);
        picture->SetSize(size);
        picture->SetSortingOrder(order);
    }
    const std::pair<Vec2, std::string> cases[]{
        {{0, 0}, "Carriage"},
        // The panda's head and its ears, above the carriage's box, in the panda's own place in the order.
        {{0.3f, 1.7f}, "Carriage"},
        {{0.4f, 2.4f}, "Carriage"},
        {{1.5f, 2}, "Platform"},
        // The front-most still takes the touch.
        {{0, 2.25f}, "Signal"},
        // The flag answers for itself and its cloth.
        {{3, 0}, "Flag"},
        {{4, 0}, "Flag"},
        {{-3, 0}, "nothing"},
    };
    for (const auto& [point, name] : cases)
        EXPECT_EQ(At2D(point), name) << point.x << ", " << point.y;
    EXPECT_TRUE(IsOnPicture(*FindNode("Carriage"), {0.4f, 2.4f}));
    EXPECT_FALSE(IsOnPicture(*FindNode("Carriage"), {4, 0}));
}

TEST_F(CollisionTest, TheWorldsAreSeparateAndTheTopmostOrNearestWins)
{
    LoadScene(R"(
        Low: {ColorRenderer: {order: 1}, HitBox2D: {size: 2}}
        High: {at: [0, 0, 5], ColorRenderer: {order: 2}, HitBox2D: {size: 2}}
        Unseen: {HitBox2D: {size: 8}}
        Far: {at: [0, 0, 3], ColorRenderer: {order: 9}, HitBox3D: {size: 6}}
        Near: {at: [0, 0, -1], HitCircle3D: {radius: 1}}
    )");
    std::vector<std::string> flat;
    std::ranges::transform(Collision::AllAt2D({0, 0}), std::back_inserter(flat), NameOf);
    EXPECT_THAT(flat, ElementsAre("High", "Low", "Unseen"));
    EXPECT_EQ(At2D({0, 0}), "High");

    EXPECT_EQ(At3D({0, 0}), "Near");
    EXPECT_EQ(Collision::Cast3D({{2, 0, -10}}).Point, Vec3(2, 0, 3));
    EXPECT_EQ(At3D({3.5f, 0}), "nothing");
}

TEST_F(CollisionTest, TouchesFollowTheOrderOfDrawingInTheBackgroundAndOverAreasThatDrawNothing)
{
    // Two stars in the sky, over the lower edge of two areas of scenery: one that says where it lies, one that does
    // not.
    LoadScene(R"(
        Early: {HitBox2D: {}}
        Late: {at: [0.5, 0], HitBox2D: {}}
        Hills: {at: [1.5, -1.5], SortingGroup: {layer: Background, order: -65}, HitBox2D: {size: 2}}
        Grass: {at: [-1.5, -1.5], HitBox2D: {size: 2}}
    )");
    Sprite* star = Make<Sprite>(*Make<Texture>(Image(200, 200, {.A = 255})));
    for (const auto& [name, order] : {std::pair{"Early", -60}, std::pair{"Late", -55}}) {
        auto* picture = FindNode(name)->AddComponent<SpriteRenderer>();
        picture->SetSprite(star);
        picture->SetSortingLayer(SortingLayer::Background);
        picture->SetSortingOrder(order);
    }
    const std::pair<Vec2, std::string> cases[]{{{0.2f, 0}, "Late"},
                                               {{-0.8f, 0}, "Early"},
                                               {{1, -0.8f}, "Late"},
                                               {{1.5f, -1.5f}, "Hills"},
                                               {{-0.8f, -0.8f}, "Grass"}};
    for (const auto& [point, name] : cases)
        EXPECT_EQ(At2D(point), name) << point.x << ", " << point.y;
}

TEST_F(CollisionTest, AShapeThatAnswersForPicturesBelowItIsAsHighAsTheFirstOfThem)
{
    // A ring round a difference, with an unseen mask before it: the mask says nothing of where the ring is drawn.
    LoadScene(R"(
        Hippo: {ColorRenderer: {order: 10}, HitBox2D: {size: 2}}
        Difference: {HitBox2D: {size: 1, region: true}, children: {Glint: {SpriteMask: }, Ring: {SpriteRenderer: {order: 12}}}}
    )");
    Image dot(2, 2);
    FindNode("Ring")->Attached<SpriteRenderer>()->SetSprite(Make<Sprite>(*Make<Texture>(dot)));
    EXPECT_EQ(At2D({0, 0}), "Difference");
    EXPECT_EQ(At2D({0.8f, 0}), "Hippo");
}

TEST_F(CollisionTest, ADirectedRayStopsAtTheFirstShapeWithinItsLength)
{
    LoadScene(R"(
        Wall: {at: [6, 0], HitBox2D: {size: [2, 10]}}
        Ball: {at: [3, 0], HitCircle2D: {radius: 1}}
    )");
    EXPECT_EQ(Collision::Cast2D({0, 0}, {7, 0}).Point, Vec3(2, 0, 0));
    EXPECT_EQ(Collision::Cast2D({0, 2}, {1, 0}).Point, Vec3(5, 2, 0));
    EXPECT_FALSE(Collision::Cast2D({0, 2}, {1, 0}, 4.9f));
    EXPECT_FALSE(Collision::Cast2D({0, 0}, {-1, 0}));
}

TEST_F(CollisionTest, AnOverlapIsReportedOnceWhoeverMovedAndWhileTheBodySleeps)
{
    for (const char* world : {"2D", "3D"}) {
        LoadScene(fmt::format(R"(
            Boat: {{Body: {{}}, HitBox{0}: {{size: [4, 1]}}}}
            Rock: {{at: [9, 0], HitBox{0}: {{size: [1, 4]}}}}
            Weed: {{at: [9, 0], HitCircle{0}: {{radius: 1}}}}
            Ghost: {{HitBox{1}: {{}}}}
        )",
                              world, world[0] == '2' ? "3D" : "2D"));
        std::vector<std::string> met;
        for (const char* name : {"Boat", "Rock"}) {
            ColliderOf(name)->OnOverlapEntered.Add(
                Owner::Scene(), [&](Collider* other) { met.push_back(other->GetNode()->GetName()); });
        }
        Body* boat = FindComponent<Body>();
        boat->Sleep();
        Step(3);
        EXPECT_TRUE(met.empty());

        FindNode("Rock")->SetPosition(Vec2(0));
        Step(5);
        EXPECT_THAT(met, ElementsAre("Rock", "Boat"));
        ColliderOf("Rock")->SetEnabled(false);
        ColliderOf("Rock")->SetEnabled(true);
        Step(3);
        boat->MovePosition({6.1f, 0});
        Step(3);
        EXPECT_THAT(met, ElementsAre("Rock", "Boat", "Rock", "Boat", "Weed"));
    }
}

TEST_F(CollisionTest, ABodysVelocityIsThatOfItsLastMoveWhateverMadeIt)
{
    LoadScene("Star: {Body: {}, HitCircle2D: {radius: 1}}");
    Body* star = FindComponent<Body>();
    Step(2);
    EXPECT_EQ(star->Velocity(), Vec2(0, 0));

    TweenMove(star, Vec2(-4, -8), 2).SetEase(Ease::Linear);
    RunFor(1);
    EXPECT_LT(glm::distance(star->Velocity(), Vec2(-2, -4)), 0.05f) << "moved by a tween";
    Time::SetScale(0);
    RunFor(1);
    EXPECT_LT(glm::distance(star->Velocity(), Vec2(-2, -4)), 0.05f) << "kept while the clock stands still";
    Time::SetScale(1);
    RunFor(1.5f);
    EXPECT_EQ(star->Velocity(), Vec2(0, 0)) << "at rest once the tween is over";

    for (int frame = 0; frame < 30; ++frame) {
        star->MovePosition(Vec2(star->GetNode()->Position()) + Vec2(0.05f, 0));
        Step();
    }
    EXPECT_LT(glm::distance(star->Velocity(), Vec2(3, 0)), 0.05f) << "moved by the body itself, 0.05 a frame";
}

} // namespace tests::collision
