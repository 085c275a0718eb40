/*
 * Checks components that move, turn and scale nodes by themselves, and those that tie a node to
 * the camera or the camera to the screen's shape. Scenes are loaded from text, frames are stepped,
 * and the transforms are compared with values worked out from the starting ones.
 */
#include "engine/core/screen.h"
#include "support/engine_test.h"
#include "toolkit/binders.h"
#include "toolkit/transformers.h"

namespace tests::transformers {

using namespace toolkit;

using TransformersTest = EngineTest;

TEST_F(TransformersTest, DecorationsMoveWithinTheirBounds)
{
    LoadScene(R"(
        Star: {angle: 10, toolkit::AmplitudeRotateObjectTransformer: {}}
        Heart: {scale: 0.5, toolkit::ScaleObjectTransformer: {}}
        Sky: {scale: 2, children: {Cloud: {at: [1, 0], toolkit::LocalMoveObjectTransformer: {direction: [3, 0]}}}}
    )");
    // The checks fall at frames 0, 60 and 120. Angles are read from 0 to 360, so 340 stands for
    // -20: the star swings 30 to either side of its 10.
    for (const auto& [angle, scale] : {std::pair{340, 0.5f}, {40, 1.5f}, {340, 0.5f}}) {
        EXPECT_NEAR(FindNode("Star")->Angle(), angle, 0.01f);
        EXPECT_NEAR(FindNode("Heart")->LocalScale().x, scale, 0.01f);
        Step(60);
    }

    // The cloud starts at world x 2, as its parent doubles the local 1. A sway of 0.3 local units
    // is thus 0.6 in the world, from 1.4 to 2.6.
    Rect travelled = Rect::Around({2, 0}, {});
    for (int frame = 0; frame < 600; ++frame, Step())
        travelled = travelled.Including(Vec2(FindNode("Cloud")->Position()));
    EXPECT_NEAR(travelled.Min.x, 1.4f, 0.02f);
    EXPECT_NEAR(travelled.Max.x, 2.6f, 0.02f);
}

TEST_F(TransformersTest, AScaleStateIsAppliedAgainOnlyByForce)
{
    Node* lamp = Build("{scale: 2, toolkit::ScaleState: {scaleVector: 3}}");
    auto* state = lamp->Attached<ScaleState>();
    state->SetState(true, 1);
    Step(30);
    // The state is already on, so this call must not cut the running change short: after half a
    // second the scale is halfway from 2 to 3.
    state->SetState(true, 0);
    EXPECT_NEAR(lamp->LocalScale().x, 2.5f, 1e-3f);

    // Invoked by name, the same state is applied again and jumps straight to 3.
    Invoke({{.On = lamp, .MethodName = "State", .With = Data().MakeScalar("true")}});
    EXPECT_EQ(lamp->LocalScale().x, 3);
    state->SetState(false);
    Step(60);
    EXPECT_EQ(lamp->LocalScale().x, 2);
}

TEST_F(TransformersTest, BindersFollowTheCameraAndTheScreensShape)
{
    for (const Orientation orientation : {Orientation::Landscape, Orientation::Portrait}) {
        Screen::SetOrientation(orientation);
        LoadScene(R"(
            Sun: {at: [3, 4], toolkit::ObjectPin: {pinX: true}}
            Camera: {Camera: {size: 3}, toolkit::CameraHeightAspect: {}}
            Grass: {toolkit::BindToCamera: {cameraSide: Down}}
        )");
        // The sun is pinned in x alone, so it follows the camera from 3 to 5 and keeps its y of 4.
        // The step lets the binders see the new camera place.
        Camera::Main()->GetNode()->Translate(Vec2(2, 1));
        Step();
        const bool isNarrow = orientation == Orientation::Portrait;
        EXPECT_EQ(FindNode("Sun")->Position(), Vec3(5, 4, 0));
        EXPECT_EQ(Camera::Main()->Size(), isNarrow ? 5 : 3);
        EXPECT_NEAR(FindNode("Grass")->Position().y, isNarrow ? -3.268f : 0, 1e-3f);
    }
}

} // namespace tests::transformers
