/*
 * Tests a walk in which a dragged leader and its follower go to a goal, and a line that the finger
 * traces. The fixture is itself the factory and the form that a LineHelper asks for its parts and
 * points, so a test can look into Parts and place a line through Height. Walk leaves its other
 * reactions empty and counts the calls to its idle animation.
 */
#include "minigame/story/base_context.h"
#include "templates/example_test.h"
#include "templates/follow_line/follow_line_game.h"
#include "templates/lead_character/lead_character_game.h"

namespace lines_test {

using namespace templates;
using testing::ElementsAre;

class Walk : public LeadCharacterGameWithCustomWaypoints<> {
public:
    int Stops = 0;

private:
    void OnObjectClicked(Node*) override {}
    void OnScreenTapped() override {}
    bool OnProcessInactiveTap(float) override { return true; }
    void PlayMoveAnimation() override {}
    void PlayIdleAnimation() override { ++Stops; }
    void UpdateCharacterRotation(Node*, Vec3) override {}
};
REGISTER_TYPE(Walk);

class LinesTest : public tests::ExampleTest, public ILinePartFactory, public ILineFormProvider {
protected:
    LinesTest()
    {
        MountBundles();
        LoadScene(R"({
            Stage: {prefab: prefabs/stage},
            Leader: {HitBox3D: {size: 1}}, Follower: [4.5, 0], Goal: [5, 0],
            Walk: {lines_test::Walk: {characterTransforms: [Leader, Follower], waypoints: Goal, moveSpeed: 2}}})");
        Context.Validate();
    }

    /// Five parts, from (0, Height) to (8, Height).
    void BuildLine(LineHelper& line) { line.Initialize(*this, *this, 0.25f); }

    SpriteRenderer* GetPart(int) override { return Node::Create("Dot")->AddComponent<SpriteRenderer>(); }
    Vec2 Evaluate(float value) const override { return {8 * value, Height}; }

    const std::vector<SpriteRenderer*>& GetParts(int type, int partsCount) override
    {
        // Parts holds just the line built last: the next build writes over the vector that this
        // returns by reference.
        Parts.resize(partsCount);
        std::ranges::generate(Parts, [&] { return GetPart(type); });
        return Parts;
    }

    Walk* StartWalk()
    {
        auto* walk = FindComponent<Walk>();
        walk->Initialize({}, Context.GetMiniGameData())->StartScenario([this] { ++Completions; });
        Step();
        return walk;
    }

    BaseContext Context;
    std::vector<SpriteRenderer*> Parts;
    float Height = 0;
    int Completions = 0;
};

TEST_F(LinesTest, AFollowerThatArrivesFirstWaitsAtTheGoal)
{
    StartWalk();
    Press({0, 0});
    // The finger stays on the leader, which has 5 units to go against the follower's 0.5, so the
    // follower has to wait. The limit of 200 frames keeps a walk that never ends from hanging the
    // test.
    for (int frame = 0; frame < 200 && Completions == 0; ++frame)
        MoveTo(FindNode("Leader")->Position());

    EXPECT_EQ(Completions, 1);
    EXPECT_NEAR(FindNode("Follower")->Position().x, 5, 0.05);
}

TEST_F(LinesTest, TheSparklesStopWhenTheStoryEndsAWalk)
{
    const auto* sparkles = FindNode("Particles/Long")->Attached<ParticleSystem>();
    Walk* walk = StartWalk();
    Press({0, 0});
    EXPECT_TRUE(sparkles->IsPlaying());
    walk->TerminateScenario();
    RunFor(3);
    EXPECT_FALSE(sparkles->IsPlaying());
}

TEST_F(LinesTest, AFingerLiftedDuringAPauseLeadsNoFurther)
{
    Walk* walk = StartWalk();
    Press({0, 0});
    walk->Pause();
    InputFeed::Lift();
    Step(3);
    walk->UnPause();
    RunFor(0.5f);

    EXPECT_EQ(walk->Stops, 1);
    EXPECT_LT(FindNode("Leader")->Position().x, 0.1f);
}

TEST_F(LinesTest, ALineFadesInPartByPartAndRemovedPartsStayAway)
{
    LineHelper line;
    BuildLine(line);
    ASSERT_EQ(line.WayPoints().size(), 5u);
    // The fourth part stands at the value 0.75, for which Evaluate gives 8 * 0.75 = 6.
    EXPECT_EQ(line.WayPoints()[3], Vec3(6, 0, 0));
    EXPECT_NEAR(Parts[2]->GetNode()->Angle(), 180, 0.01);

    line.Hide(0, true);
    RunFor(0.4f);
    line.Hide(false);
    line.Show(0.5f, [this] { ++Completions; });
    RunFor(1);
    EXPECT_FALSE(Parts[0]->GetNode()->IsActive());
    EXPECT_EQ(Parts[1]->Alpha(), 1);
    EXPECT_EQ(Parts[3]->Alpha(), 0);
    EXPECT_EQ(Completions, 0);
    // Half a second for each of the four parts left makes the line whole at 2 s. A turn for the
    // removed part as well would make it 2.5 s, beyond the 2.4 s run by here.
    RunFor(1.4f);
    EXPECT_EQ(Completions, 1);
}

TEST_F(LinesTest, EachStartTracesTheNextQueuedLineAndStrayingBeginsItAgain)
{
    auto* game = Node::Create("Trace")->AddComponent<FollowLineGame>();
    std::array<LineHelper, 2> lines;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Evaluate reads Height, so it must be set before the line is built. The first line has to
        // keep its place at -4 when Height goes to 4 for the second.
        Height = i == 0 ? -4 : 4;
        BuildLine(lines[i]);
        game->Initialize(FollowLineGameData(Context.GetMiniGameData(), &lines[i]));
    }
    const auto trace = [](float y) {
        Press({0, y});
        for (float x = 1; x <= 8; ++x)
            MoveTo({x, y});
        InputFeed::Lift();
        Step(2);
    };

    std::vector<int> completions;
    for (const float y : {-4.0f, 4.0f}) {
        game->StartScenario([this] { ++Completions; });
        Step(2);
        // The other line is traced first and must not count, so each round adds its one completion
        // only after its own line: 0 then 1, 1 then 2.
        trace(-y);
        completions.push_back(Completions);

        Press({0, y});
        MoveTo({1, y});
        MoveTo({2, y});
        EXPECT_GT(game->Progress(), 0);
        MoveTo({2, -y});
        EXPECT_EQ(game->Progress(), 0);
        InputFeed::Lift();
        Step();

        trace(y);
        game->TerminateScenario(); // Too late, so it must not use up the next line.
        completions.push_back(Completions);
    }
    EXPECT_THAT(completions, ElementsAre(0, 1, 1, 2));
}

TEST_F(LinesTest, AChildWhoWaitsIsShownTheWayAgainAndOneWhoTracesIsNotIdle)
{
    auto* game = Node::Create("Trace")->AddComponent<FollowLineGame>();
    LineHelper line;
    BuildLine(line);
    game->Initialize(FollowLineGameData(Context.GetMiniGameData(), &line));
    std::vector<float> idleRungs;
    game->IdleLadder().OnInvoke.Add(Owner::Scene(), [&](float key) { idleRungs.push_back(key); });
    int traceMoves = 0;
    game->TraceMoved.Add(Owner::Scene(), [&] { ++traceMoves; });
    game->StartScenario([this] { ++Completions; });

    // The finger at 9 s, the task 4 s later, which begins the round again, and the finger once more.
    RunFor(23);
    // One round takes 13 s, so the second finger comes at 13 + 9 = 22 s, and the next task would
    // come at 26 s, after the 23 s run here.
    EXPECT_THAT(idleRungs, ElementsAre(9, 13, 9));

    // A touch away from the line is no trace; a finger that moves along it is the child's move.
    Press({4, 3});
    MoveTo({5, 3});
    InputFeed::Lift();
    Step(2);
    EXPECT_EQ(traceMoves, 0);
    Press({0, 0});
    MoveTo({1, 0});
    // Only a quarter of the line is traced, so there are moves to count but no completion.
    MoveTo({2, 0});
    InputFeed::Lift();
    Step(2);
    EXPECT_GT(traceMoves, 0);
    EXPECT_EQ(Completions, 0);
}

} // namespace lines_test
