/*
 * Tests how traced dots become lines, at two levels. The ring tests hand dots straight to a
 * ContourDrawer through Trace and read the lines back as dot numbers; the scene tests move a
 * finger along the helper routes of contours in a running game. Strokes build on each other, so an
 * expectation holds just for the strokes made before it. The final test uses TracingGame to follow
 * finished contours to their tasks and on to the end of the game.
 */
#include "engine/render/particle_system.h"
#include "templates/draw_contour/contour_drawer.h"
#include "templates/draw_contour/draw_contour_game.h"
#include "templates/example_test.h"

namespace contour_test {

using namespace templates;
using testing::ElementsAre;
using Dots = std::vector<int>;

class ContourTest : public tests::ExampleTest {
protected:
    /// Eight dots, each with its number as its x.
    void MakeRing(std::string_view type)
    {
        const std::string dots = "children: {Dot: {SpriteRenderer: , repeat: {count: 8, step: [1, 0]}}}";
        Drawer =
            Build(fmt::format("{{HitBox2D: , {}: {{drawPoints: ./Dot*}}, {}}}", type, dots))->Attached<ContourDrawer>();
        _dots = Drawer->GetLineSegments();
    }

    /// A touch on the first dot, and a drag over the others.
    void Trace(const Dots& dots)
    {
        DrawnLineSegment* first = _dots[dots.front()];
        // A dot that is drawn, or has a drawn neighbour, goes on with what is there; otherwise the
        // stroke needs a line of its own.
        if (first->IsSelected() || first->DrawnNeighbour()) {
            Drawer->ContinueDrawAttempt(first);
        } else {
            auto* line = Build("{templates::ContourLineRenderer: }")->Attached<ContourLineRenderer>();
            line->InitializeItem();
            // No pool is set up here, so the line's return is wired to its reset by hand.
            line->OnReturnToPool.Add(line, [line] { line->ResetPoolItem(); });
            Drawer->StartNewDrawAttempt(line);
        }
        for (const int dot : dots)
            Drawer->DrawSegment(_dots[dot]);
    }

    static std::vector<Dots> Lines()
    {
        std::vector<Dots> lines;
        for (const LineRenderer* line : FindComponents<LineRenderer>()) {
            // A line without points shows nothing, so a cleared contour gives an empty list.
            if (line->Points.empty())
                continue;
            Dots& dots = lines.emplace_back();
            for (const Vec2& point : line->Points)
                dots.push_back(RoundToInt(point.x));
        }
        return lines;
    }

    ContourDrawer* Drawer = nullptr;

private:
    Segments _dots;
};

TEST_F(ContourTest, LinesThatMeetBecomeOneEvenAcrossTheSeamOfTheRing)
{
    MakeRing("templates::ContourDrawer");
    Trace({1, 2});
    Trace({6});
    EXPECT_THAT(Lines(), ElementsAre(Dots{1, 2}, Dots{6, 6}));
    Trace({6, 7, 0});
    EXPECT_THAT(Lines(), ElementsAre(Dots{6, 7, 0, 1, 2}));
    Trace({5, 4});
    EXPECT_THAT(Lines(), ElementsAre(Dots{2, 1, 0, 7, 6, 5, 4}));
    EXPECT_FALSE(Drawer->AreAllSegmentsDrawn());

    // Dot 3 lies between the two ends, 2 and 4, so one touch closes the ring.
    Trace({3});
    ASSERT_TRUE(Drawer->AreAllSegmentsDrawn());
    Drawer->OnContourDrawn();
    EXPECT_THAT(Lines(), ElementsAre());
}

TEST_F(ContourTest, AnOrderedLineGrowsAtItsTailOnlyIntoAGapThatNoHeadBorders)
{
    MakeRing("templates::OrderedContourDrawer");
    Trace({2, 1});
    // Dot 3 borders the line at 2, where it began, so this stroke and the next draw nothing.
    Trace({3});
    Trace({2, 3});
    EXPECT_THAT(Lines(), ElementsAre(Dots{2, 1}));

    Trace({5, 6, 7, 0});
    // The same touch is taken now that 5, 6, 7 and 0 are drawn: the first line turns from 2, 1
    // into 1, 2, 3.
    Trace({3});
    EXPECT_THAT(Lines(), ElementsAre(Dots{1, 2, 3}, Dots{5, 6, 7, 0}));
    Trace({3, 4});
    EXPECT_TRUE(Drawer->AreAllSegmentsDrawn());
}

TEST_F(ContourTest, GoingRoundAnOrderedRingDrawsOnFromEveryHeadOnTheWay)
{
    MakeRing("templates::OrderedContourDrawer");
    Trace({0, 1});
    Trace({4, 5});
    // One stroke fills 2 and 3 from the first line, and 6 and 7 from the second. The lines stay
    // apart where 3 meets 4 and where 7 meets 0.
    Trace({0, 1, 2, 3, 4, 5, 6, 7});
    EXPECT_THAT(Lines(), ElementsAre(Dots{0, 1, 2, 3}, Dots{4, 5, 6, 7}));
}

TEST_F(ContourTest, TheSparklesStopWhenAContourIsCompleteThoughTheFingerStaysDown)
{
    Open("ExampleDrawContour");
    const auto* ball = FindComponent<ContourDrawer>();
    const auto* sparkles = FindNode("Particles/Long")->Attached<ParticleSystem>();
    const std::vector<Vec2> route = ball->GetHelperRoute();
    Press(route.front());
    EXPECT_TRUE(sparkles->IsPlaying());

    // No lift follows, so it is the finished contour that must stop the sparkles.
    std::ranges::for_each(route, MoveTo);
    EXPECT_TRUE(ball->AreAllSegmentsDrawn());
    RunFor(3);
    EXPECT_FALSE(sparkles->IsPlaying());
}

/// A child lifts the finger all the time, and starts again wherever it likes: whatever the pieces, tracing the rest of
/// the ring finishes it.
TEST_F(ContourTest, BrokenStrokesStillFinishTheContour)
{
    // Dots by their place on the ball's ring of sixteen, counted on past the end; a stroke with a stray goes on off the
    // ring after its last dot.
    struct Stroke {
        Dots Path;
        bool Strays = false;
    };
    struct Row {
        std::string_view Case;
        std::vector<Stroke> Strokes;
    };
    const Row rows[] = {
        {"stopped halfway, then on from there", {{{0, 1, 2, 3, 4, 5, 6, 7, 8}}, {{8, 9, 10, 11, 12, 13, 14, 15, 16}}}},
        {"started again in the middle of the gap, backwards",
         {{{0, 1, 2, 3, 4, 5}}, {{11, 10, 9, 8, 7, 6}}, {{11, 12, 13, 14, 15, 16}}}},
        {"back over its own line and on past its start",
         {{{0, 1, 2, 3, 4, 5, 6}}, {{6, 5, 4, 3, 2, 1, 0, -1, -2, -3}}, {{-3, -4, -5, -6, -7, -8, -9, -10}}}},
        {"past the end of the gap, over the drawn line",
         {{{3, 4, 5, 6}}, {{9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}}}},
        {"strayed off the ring, then started again",
         {{{0, 1, 2, 3, 4, 5, 6}, true}, {{6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Case);
        Open("ExampleDrawContour");
        const auto* ball = FindComponent<ContourDrawer>();
        const std::vector<Vec2> ring = ball->GetHelperRoute();
        // Wraps a place onto the ring. C++ keeps the sign of a remainder, so count is added before
        // the second one: with 16 dots, -3 stays -3, then becomes 13, and 16 becomes 0.
        const auto dot = [&ring](int place) {
            const int count = static_cast<int>(ring.size());
            return ring[static_cast<size_t>((place % count + count) % count)];
        };
        for (const Stroke& stroke : row.Strokes) {
            // Checked before each stroke, so a row fails if its earlier strokes already finished
            // the ring.
            ASSERT_FALSE(ball->AreAllSegmentsDrawn()) << "finished before the child was done";
            Press(dot(stroke.Path.front()));
            for (size_t i = 1; i < stroke.Path.size(); ++i) {
                // Three moves for each gap, so that the finger is also seen between dots.
                for (const float share : {0.33f, 0.67f, 1.0f})
                    MoveTo(glm::mix(dot(stroke.Path[i - 1]), dot(stroke.Path[i]), share));
            }
            // Ends at centre + 3 * (dot - centre), three times as far out as the dot: a centre at
            // x 1 and a dot at x 3 give 9 - 2 = 7.
            if (stroke.Strays)
                MoveTo(dot(stroke.Path.back()) * 3.0f - Vec2(ball->GetNode()->Position()) * 2.0f);
            InputFeed::Lift();
            Step(2);
            // Each line runs along the ring from dot to dot, and every dot that has gone is under a line.
            std::vector<Vec2> lined;
            for (const LineRenderer* line : FindComponents<LineRenderer>()) {
                for (size_t i = 1; i < line->Points.size(); ++i)
                    EXPECT_LT(glm::distance(line->Points[i - 1], line->Points[i]), 1) << "a line jumps across the ring";
                std::ranges::copy(line->Points, std::back_inserter(lined));
            }
            // Positions are compared exactly, so a point merely near the dot does not count.
            for (const DrawnLineSegment* segment : ball->GetLineSegments(&DrawnLineSegment::IsSelected))
                EXPECT_GT(std::ranges::count(lined, Vec2(segment->Position())), 0) << "a dot is under no line";
        }
        EXPECT_TRUE(ball->AreAllSegmentsDrawn());
    }
}

/// Answers each traced contour in its task, and goes on once a task is all traced.
class TracingGame : public DrawContourMiniGame<> {
public:
    using DrawContourMiniGame::TaskOf;
    DrawContourTask& Task(size_t index) { return DrawLineTasks[index]; }

private:
    void OnStartScenario() override
    {
        DrawContourMiniGame::OnStartScenario();
        InitializeStep();
    }

    // CurrentDrawer must belong to a task, since TaskOf gives null for a drawer in none. The
    // rules' own step waits for the task's last contour, so a task with two rings is answered
    // twice but left once.
    void ToNextStep() override
    {
        DrawContourTask* task = TaskOf(CurrentDrawer);
        AnswerTracedContour(*task);
        if (task->AreAllContoursDrawn())
            DrawContourRules::ToNextStep();
    }
};

REGISTER_TYPE(TracingGame);

TEST_F(ContourTest, ATracedContourIsAnsweredInItsOwnTask)
{
    MountBundles();
    // Rings 1 and 2 share a task and ring 3 has its own. Elsewhere is in neither, which gives
    // TaskOf a drawer to answer with null.
    LoadScene(R"(
        Stage: {prefab: prefabs/stage}
        Game:
          contour_test::TracingGame:
            drawLineTasks: [{contourDrawers: [Ring1, Ring2]}, {contourDrawers: Ring3}]
            lineRendererPrefab: Line
            linesContainer: .
        Line: {LineRenderer: , templates::ContourLineRenderer: }
        Ring:
          HitCircle2D: {radius: 1.5}
          templates::ContourDrawer: {drawPoints: ./Dot*}
          children: {Dot: {SpriteRenderer: , each: [[0, 1], [1, 0], [0, -1], [-1, 0]]}}
          each: [[-5, 0], [0, 0], [5, 0]]
        Elsewhere: {HitCircle2D: , templates::ContourDrawer: {drawPoints: ./Dot*}, children: {Dot: {SpriteRenderer: , each: [[0, 1], [1, 0]]}}}
    )");
    int ends = 0;
    auto* game = StartGame<TracingGame>({}, [&] { ++ends; });
    const auto ring = [](int number) { return FindNode(fmt::format("Ring{}", number))->Attached<ContourDrawer>(); };
    EXPECT_EQ(game->TaskOf(ring(1)), &game->Task(0));
    EXPECT_EQ(game->TaskOf(ring(2)), &game->Task(0));
    EXPECT_EQ(game->TaskOf(ring(3)), &game->Task(1));
    EXPECT_EQ(game->TaskOf(FindNode("Elsewhere")->Attached<ContourDrawer>()), nullptr);

    const auto* sparkles = FindNode("Particles/Short")->Attached<ParticleSystem>();
    const auto trace = [&](int number) {
        const std::vector<Vec2> route = ring(number)->GetHelperRoute();
        Press(route.front());
        std::ranges::for_each(route, MoveTo);
        InputFeed::Lift();
        Step(2);
        EXPECT_TRUE(sparkles->IsPlaying());
        // The rings stand at x -5, 0 and 5, so the position tells which one was answered.
        EXPECT_EQ(Vec2(sparkles->GetNode()->Position()), Vec2(ring(number)->GetNode()->Position()));
        RunFor(1);
    };
    // Ring 2 goes before ring 1 to show that the order within a task is free.
    trace(2);
    EXPECT_FALSE(game->Task(0).AreAllContoursDrawn());
    trace(1);
    EXPECT_TRUE(game->Task(0).AreAllContoursDrawn());
    EXPECT_FALSE(game->Task(1).AreAllContoursDrawn());
    EXPECT_EQ(ends, 0);
    trace(3);
    EXPECT_TRUE(game->Task(1).AreAllContoursDrawn());
    EXPECT_TRUE(RunUntil([&] { return ends == 1; }, 5));
}

} // namespace contour_test
