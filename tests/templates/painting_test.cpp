#include "engine/collision/collision.h"
#include "engine/render/sprite_renderer.h"
#include "minigame/finger.h"
#include "templates/example_test.h"
#include "templates/paint_alpha/painting_alpha.h"

namespace painting_test {

using namespace templates;

class PaintingTest : public tests::EngineTest {
protected:
    static constexpr int Side = 200;
    static constexpr float Radius = 10;

    /// Two units square around the origin, with a transparent margin along its left edge.
    void MakeSurface(float angle = 0)
    {
        Image pixels(Side, Side);
        pixels.Paste(Image(Side, Side, {255, 0, 0, 255}), 10, 0);
        Node* node = Node::Create("Surface");
        node->SetAngle(angle);
        node->AddComponent<SpriteRenderer>()->SetSprite(Make<Sprite>(*Make<Texture>(pixels)));
        node->AddComponent<HitBox2D>();
        Surface = node->AddComponent<PaintingAlpha>();
        *static_cast<int*>(FindField(AsField(*Surface), "paintingRadius")->Address) = static_cast<int>(Radius);
        Surface->Initialize();
    }

    int AlphaAt(int x, int y) const
    {
        return Surface->Attached<SpriteRenderer>()->GetSprite()->GetTexture().Pixels().At(x, y).A;
    }

    /// Texels well within the brush's way that are bare, and those well outside it that are painted.
    int CountFlaws(Vec2 from, Vec2 to) const
    {
        int flaws = 0;
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) {
                const float along = Clamp01(glm::dot(Vec2(x, y) - from, to - from) / glm::dot(to - from, to - from));
                const float distance = glm::distance(Vec2(x, y), Lerp(from, to, along));
                flaws += AlphaAt(x, y) == 0 ? distance < Radius - 2 : distance > Radius + 3;
            }
        }
        return flaws;
    }

    PaintingAlpha* Surface = nullptr;
};

TEST_F(PaintingTest, AStrokeInAnyDirectionLeavesNoGapsAndFollowsATurnedSurface)
{
    for (const float surfaceAngle : {0.0f, 90.0f}) {
        for (float heading = 0; heading < 360; heading += 22.5f) {
            MakeSurface(surfaceAngle);
            Surface->StarDraw({0, 0});
            Surface->Draw(Rotated({0.7f, 0}, heading));
            const Vec2 middle(99);
            EXPECT_EQ(CountFlaws(middle, middle + Rotated({70, 0}, heading - surfaceAngle)), 0) << heading;
        }
    }
}

TEST_F(PaintingTest, OnlyAMovingStrokeFinishesAndThePictureKeepsItsShape)
{
    MakeSurface();
    int finishes = 0;
    Surface->OnPaintingFinishedEvent.Add(Surface, [&] { ++finishes; });
    for (int dab = 0; dab < 50; ++dab)
        Surface->StarDraw(Vec2(dab % 10, dab / 10) * 0.2f - 0.9f);
    EXPECT_GT(Surface->Progress(), 0.2f);
    EXPECT_FALSE(Surface->IsDrawn());

    Surface->Draw({0, 0});
    Surface->Draw({0.5f, 0});
    EXPECT_TRUE(Surface->IsDrawn());
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(AlphaAt(199, 199), 255);
    EXPECT_EQ(AlphaAt(5, 9), 0);
}

class PaintingGameTest : public tests::ExampleTest {
protected:
    static PaintingAlpha* Mud(int number) { return FindNode(fmt::format("Mud{}", number))->Attached<PaintingAlpha>(); }

    /// Rubs to and fro over the whole surface until it is finished.
    static void Scrub(const PaintingAlpha* surface)
    {
        const Rect area = surface->Bounds();
        Press(area.Center());
        for (int row = 0; row < 40 && !surface->IsDrawn(); ++row) {
            const float y = Lerp(area.Min.y, area.Max.y, static_cast<float>(row % 8) / 7);
            MoveTo({row % 2 ? area.Max.x : area.Min.x, y});
        }
        InputFeed::Lift();
        Step(2);
    }
};

// Dabs, each a touch that moves once and lifts, wipe most of the mud but cannot finish it; what they leave, thin and
// faint, is wiped by a stroke across where the mud was, which goes on over what is already wiped.
TEST_F(PaintingGameTest, AStrokeAcrossWhereTheMudWasWipesWhatDabsLeftOfIt)
{
    Open("ExamplePaintAlpha");
    const PaintingAlpha* mud = Mud(2);
    const Rect area = mud->Bounds();
    for (int dab = 0; dab < 81; ++dab) {
        const Vec2 at = area.Min + area.Size() * Vec2(dab % 9 + 1, dab / 9 + 1) / 10.0f;
        Press(at);
        MoveTo(at + Vec2(0.05f, 0));
        InputFeed::Lift();
        Step(2);
    }
    ASSERT_GT(mud->Progress(), 0.9f);
    ASSERT_FALSE(mud->IsDrawn());

    const Vec2 middle = area.Center();
    for (const Vec2& point : {middle, middle + Vec2(area.Width() / 4, 0)})
        EXPECT_EQ(engine::Collision::FirstAt2D(point).GetNode(), mud->GetNode());
    Press(middle - Vec2(area.Width() / 4, 0));
    for (int step = -2; step <= 2; ++step)
        MoveTo(middle + Vec2(area.Width() * static_cast<float>(step) / 8, 0));
    InputFeed::Lift();
    Step(2);
    EXPECT_TRUE(mud->IsDrawn());
}

TEST_F(PaintingGameTest, AfterASurfaceIsFinishedTheFingerShowsOneThatIsNot)
{
    Open("ExamplePaintAlpha");
    Scrub(Mud(1));
    ASSERT_TRUE(Mud(1)->IsDrawn());
    ASSERT_FALSE(Mud(2)->IsDrawn());

    const auto* finger = FindComponent<minigame::Finger>();
    ASSERT_TRUE(RunUntil([finger] { return finger->SkeletonComponent()->Alpha() > 0.99f; }, 12));
    // Its stroke begins where a touch reaches the mud, not beside it at a corner of its box.
    const Vec2 tip = finger->GetNode()->Position();
    EXPECT_TRUE(Mud(2)->Bounds().Contains(tip));
    EXPECT_EQ(engine::Collision::FirstAt2D(tip).GetNode(), Mud(2)->GetNode());
}

} // namespace painting_test
