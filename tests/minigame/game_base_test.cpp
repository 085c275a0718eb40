#include "engine/collision/collision.h"
#include "engine/render/sprite_renderer.h"
#include "minigame/game_base.h"
#include "minigame/story/base_context.h"
#include "support/engine_test.h"
#include "templates/insect_host/hosted_game.h"

namespace game_base_test {

using namespace minigame;

/// The run of the base, open to the test.
struct OpenRun : GameBase {
    using GameBase::BeginRun;
    using GameBase::DropCompletion;
    using GameBase::FinishRun;
};

/// A hosted game that ends twice in a row, as two of its ways to end may meet in one frame.
class EndsTwice final : public templates::insect_host::HostedGame {
public:
    void TerminateScenario() override { Complete(); }
    void Pause() override {}
    void UnPause() override {}

    void EndNow()
    {
        Complete();
        Complete();
    }

    float Wrong() const { return PlayActionSound(ActionSound::WrongAction); }

private:
    void OnStart() override { ++Starts; }

public:
    int Starts = 0;
};

class GameBaseTest : public tests::EngineTest {
protected:
    GameBaseTest()
    {
        MountBundles();
        LoadScene("{Stage: {prefab: prefabs/stage}}");
    }

    Action Count(int& calls)
    {
        return [&calls] { ++calls; };
    }
};

TEST_F(GameBaseTest, ARunReportsItsEndOnceAndEachStartArmsItAgain)
{
    OpenRun run;
    EXPECT_TRUE(run.IsOver());
    EXPECT_FALSE(run.FinishRun());

    int first = 0;
    int second = 0;
    run.BeginRun(Count(first));
    EXPECT_FALSE(run.IsOver());
    EXPECT_TRUE(run.FinishRun());
    EXPECT_FALSE(run.FinishRun());
    EXPECT_EQ(first, 1);

    run.BeginRun(Count(second));
    EXPECT_TRUE(run.FinishRun());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    // A run whose completion was dropped still ends, unreported.
    run.BeginRun(Count(second));
    run.DropCompletion();
    EXPECT_TRUE(run.FinishRun());
    EXPECT_TRUE(run.IsOver());
    EXPECT_EQ(second, 1);
}

TEST_F(GameBaseTest, AHostedGameEndsOnceForEachStartAndSoundsThroughItsHost)
{
    auto* game = Make<EndsTwice>();
    int ends = 0;
    game->StartScenario(Count(ends));
    game->EndNow();
    EXPECT_EQ(ends, 1);
    game->StartScenario(Count(ends));
    EXPECT_EQ(game->Starts, 2);
    game->EndNow();
    EXPECT_EQ(ends, 2);

    // Unbound it is silent; bound to a host's services it sounds on the host's hub.
    EXPECT_EQ(game->Wrong(), 0);
    BaseContext context;
    context.Validate();
    game->Bind(Node::Create("Host")->AddComponent<Component>(), context.GetMiniGameData(), nullptr);
    EXPECT_GT(game->Wrong(), 0);
}

TEST_F(GameBaseTest, TheFingerShowsAThingOffTheRimOfWhatCoversItsMiddle)
{
    LoadScene(R"(
        Card: {ColorRenderer: {size: 4}, order: 1, HitBox2D: {}}
        Cover: {ColorRenderer: {size: 2}, order: 2, HitBox2D: {}}
    )");
    const engine::Collider* card = FindNode("Card")->Attached<engine::Collider2D>();
    const Vec2 point = TouchPointOf(*card);
    EXPECT_EQ(engine::Collision::FirstAt2D(point).Target, card);
    // What covers it sways a back towards the finger, as a picture with a hole in it does in its animation.
    FindNode("Cover")->SetPosition(glm::normalize(point) * 0.2f);
    EXPECT_EQ(engine::Collision::FirstAt2D(point).Target, card) << point.x << ", " << point.y;
}

TEST_F(GameBaseTest, TheFingerShowsAThingWhereAFingertipPressedThereReachesItWherever)
{
    // A long thing drawn across the middle of another: a point just off its rim takes the one behind at the tip, but
    // not under all of a fingertip pressed there.
    LoadScene(R"(
        Back: {ColorRenderer: {size: [2, 2]}, order: 1, HitBox2D: {}}
        Across: {ColorRenderer: {size: [4, 0.3]}, order: 2, HitBox2D: {}}
    )");
    const engine::Collider* back = FindNode("Back")->Attached<engine::Collider2D>();
    const Vec2 point = TouchPointOf(*back);
    const float fingertip = engine::Collision::Fingertip();
    for (int each = 0; each < 16; ++each) {
        const float angle = glm::two_pi<float>() * static_cast<float>(each) / 16;
        const Vec2 under = point + fingertip * Vec2(std::cos(angle), std::sin(angle));
        EXPECT_EQ(engine::Collision::FirstAt2D(under).Target, back) << under.x << ", " << under.y;
    }
    EXPECT_TRUE(FindNode("Back")->Attached<engine::Renderer>()->Bounds().Contains(point));
}

TEST_F(GameBaseTest, ATouchGoesToTheFrontMostOfAGamesThingsOnTheirPicturesOrWithinAFingertip)
{
    LoadScene(R"(
        Back: {scale: 4}
        Front: {scale: 2, at: [1, 0]}
    )");
    Node* back = FindNode("Back");
    Node* front = FindNode("Front");
    Image solid(100, 100);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x)
            solid.At(x, y).A = 255;
    }
    engine::Sprite* sprite = Make<engine::Sprite>(*Make<engine::Texture>(solid));
    for (Node* node : {back, front}) {
        node->AddComponent<engine::SpriteRenderer>()->SetSprite(sprite);
        node->AddComponent<engine::HitBox2D>();
    }
    front->Attached<engine::SpriteRenderer>()->SetSortingOrder(2);
    // A box bigger than the picture.
    back->Attached<engine::HitBox2D>()->SetSize(Vec2(2 * back->Attached<engine::Renderer>()->Bounds().Width() / 4));
    const Rect backPicture = back->Attached<engine::Renderer>()->Bounds();
    const Rect frontPicture = front->Attached<engine::Renderer>()->Bounds();
    ASSERT_LT(backPicture.Min.x + backPicture.Width() / 4, frontPicture.Min.x);
    // Listed behind first, as a game's list may be.
    const std::vector<Node*> things{back, front};
    EXPECT_EQ(TouchedAmong(frontPicture.Center(), things), front);
    const Vec2 onBackAlone(backPicture.Min.x + backPicture.Width() / 4, 0);
    EXPECT_EQ(TouchedAmong(onBackAlone, things), back);
    EXPECT_TRUE(IsTouched(*back, onBackAlone));
    EXPECT_FALSE(IsTouched(*front, onBackAlone));
    // Beside the picture within a fingertip, and not in the rest of a box that is bigger than what is drawn.
    const float tip = engine::Collision::Fingertip();
    EXPECT_EQ(TouchedAmong(Vec2(backPicture.Min.x - tip / 2, 0), things), back);
    ASSERT_TRUE(back->Attached<engine::Collider>()->WorldShape().Contains(Vec2(backPicture.Min.x - tip * 2, 0)));
    EXPECT_EQ(TouchedAmong(Vec2(backPicture.Min.x - tip * 2, 0), things), nullptr);
}

} // namespace game_base_test
