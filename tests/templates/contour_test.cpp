#include "engine/render/particle_system.h"
#include "templates/draw_contour/contour_drawer.h"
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
        if (first->IsSelected() || first->DrawnNeighbour()) {
            Drawer->ContinueDrawAttempt(first);
        } else {
            auto* line = Build("{templates::ContourLineRenderer: }")->Attached<ContourLineRenderer>();
            line->InitializeItem();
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

    Trace({3});
    ASSERT_TRUE(Drawer->AreAllSegmentsDrawn());
    Drawer->OnContourDrawn();
    EXPECT_THAT(Lines(), ElementsAre());
}

TEST_F(ContourTest, AnOrderedLineGrowsAtItsTailOnlyIntoAGapThatNoHeadBorders)
{
    MakeRing("templates::OrderedContourDrawer");
    Trace({2, 1});
    Trace({3});
    Trace({2, 3});
    EXPECT_THAT(Lines(), ElementsAre(Dots{2, 1}));

    Trace({5, 6, 7, 0});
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

    std::ranges::for_each(route, MoveTo);
    EXPECT_TRUE(ball->AreAllSegmentsDrawn());
    RunFor(3);
    EXPECT_FALSE(sparkles->IsPlaying());
}

} // namespace contour_test
