/*
 * Checks skeleton playback, posing, bounds, touch answers and drawing, mostly with a puppet whose
 * numbers can be worked out by hand. The base fixture builds that Puppet; tests drive it by
 * stepping frames, then read bone positions or the reports gathered in Heard. Sixty steps make one
 * second and a replaced animation mixes out over twelve, and many step counts below rest on this.
 * SkeletonPictureTest adds a camera with a black background and reads single pixels of a captured
 * picture.
 */
#include "engine/collision/collision.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/bone_links.h"
#include "support/engine_test.h"

namespace skeleton_test {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SkeletonTest : public tests::EngineTest {
protected:
    SkeletonTest()
    {
        MountBundles();
        Puppet = Build("{rig: examples/puppet}")->Attached<SkeletonRenderer>();
    }

    /// Notes all that the playback reports.
    Playback& Watch(Playback& playback)
    {
        // Builds the handler for one kind of report. It keeps only the pointer to the text, so
        // what is passed must outlive the playback, as string literals do.
        const auto note = [this](const char* what) {
            return [this, what](Playback& played) { Heard.push_back(played.AnimationName() + what); };
        };
        playback.Completed.Add(Puppet, note(" completed"));
        playback.Interrupted.Add(Puppet, note(" interrupted"));
        playback.Ended.Add(Puppet, note(" ended"));
        return playback;
    }

    std::vector<std::string> TakeHeard() { return std::exchange(Heard, {}); }
    // Asking a bone for its position brings the pose up to date, so a test may read right after
    // Play without a step.
    Vec2 At(const char* bone) const { return Puppet->GetBone(bone).Position(); }

    SkeletonRenderer* Puppet = nullptr;
    std::vector<std::string> Heard;
};

// Compares x and y within a distance of 0.02. A Vec3 can be passed too; its z is dropped.
MATCHER_P2(IsNear, x, y, "")
{
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.02f;
}

TEST_F(SkeletonTest, ALoopCompletesAtEachEndAndASinglePlayOnce)
{
    // Slide lasts 60 steps, so its loop completes at steps 60, 120 and 180. Nod is reported once
    // within the first 59 and then stays the current animation of its track.
    Watch(Puppet->PlayLooped("Slide"));
    Watch(Puppet->Play("Nod", {.Track = 1}));
    Step(59);
    EXPECT_THAT(TakeHeard(), ElementsAre("Nod completed"));
    Step();
    EXPECT_THAT(TakeHeard(), ElementsAre("Slide completed"));
    Step(120);
    EXPECT_THAT(TakeHeard(), ElementsAre("Slide completed", "Slide completed"));
    EXPECT_EQ(Puppet->CurrentAnimation(1), "Nod");
}

TEST_F(SkeletonTest, AReplacedPlaybackIsInterruptedAtOnceAndNeverCompletes)
{
    Watch(Puppet->Play("Slide"));
    // Slide has 5 of its 60 steps left when Left replaces it. The interruption is reported at
    // once, the end only when the 12 steps of mixing are over.
    Step(55);
    Puppet->PlayLooped("Left");
    EXPECT_THAT(TakeHeard(), ElementsAre("Slide interrupted"));
    Step(11); // Its own end passes while it mixes out.
    EXPECT_THAT(TakeHeard(), IsEmpty());
    Step();
    EXPECT_THAT(TakeHeard(), ElementsAre("Slide ended"));
}

TEST_F(SkeletonTest, AHandlerMayReplaceThePlaybackThatCallsIt)
{
    // One Advance covers several loops of Nod, but the handler replaces it at the first, so a
    // single completion is heard. The time left over is not handed on to Left, which stands at 0.
    Watch(Puppet->PlayLooped("Nod")).Completed.Add(Puppet, [this] { Puppet->PlayLooped("Left"); });
    Puppet->Advance(3);
    EXPECT_THAT(TakeHeard(), ElementsAre("Nod completed", "Nod interrupted"));
    EXPECT_EQ(Puppet->Current()->TrackTime, 0);
}

TEST_F(SkeletonTest, EventsFireOncePerLoopAndNotWhileMixingOut)
{
    Puppet->GetTracks().EventFired.Add(Puppet,
                                       [this](Playback&, const AnimationEvent& event) { Heard.push_back(event.Name); });
    // The loop at step 60 brings the second Start. Slide is replaced at step 85, before its second
    // Middle, and the 60 steps after that must not bring it.
    Puppet->PlayLooped("Slide");
    Step(85);
    Puppet->Play("Left");
    Step(60);
    EXPECT_THAT(Heard, ElementsAre("Start", "Middle", "Start"));
}

TEST_F(SkeletonTest, TheQueueWaitsForCompletionOrItsDelayAndIsDroppedByPlay)
{
    Watch(Puppet->Play("Nod"));
    Puppet->Queue("Left", {.Loop = true});
    // The delay counts from the start of Left, the entry before it: Left begins at step 30, and
    // 2.5 seconds are 150 steps, so Right begins at step 180.
    Puppet->Queue("Right", {}, 2.5f);
    Watch(Puppet->Queue("Slide"));
    Step(30);
    EXPECT_THAT(TakeHeard(), ElementsAre("Nod completed", "Nod interrupted"));
    Step(149);
    EXPECT_EQ(Puppet->CurrentAnimation(), "Left");
    Step();
    EXPECT_EQ(Puppet->CurrentAnimation(), "Right");

    TakeHeard();
    // Play empties the queue. Slide never started, so it reports its end with no interruption or
    // completion before it.
    Puppet->Play("Nod");
    RunFor(3);
    EXPECT_THAT(TakeHeard(), ElementsAre("Slide ended"));

    // On an empty track the delay counts from this call: nothing plays for 59 steps, and Left
    // begins at the 60th.
    Puppet->Queue("Left", {.Track = 1}, 1);
    Step(59);
    EXPECT_EQ(Puppet->CurrentAnimation(1), "");
    Step();
    EXPECT_EQ(Puppet->CurrentAnimation(1), "Left");
}

TEST_F(SkeletonTest, MixingCrossesOverAndHigherTracksTakeOnlyTheirChannels)
{
    Puppet->PlayLooped("Left");
    Puppet->PlayLooped("Nod", 1);
    // With nothing to mix from, both animations apply at full strength without a step: Left moves
    // x to -1 and Nod lowers the head from 2 to 1.5.
    EXPECT_THAT(At("head"), IsNear(-1, 1.5f));
    Step();

    Puppet->PlayLooped("Right");
    Puppet->FadeOutTrack(1);
    // Half of the 12 steps: x is midway between -1 and 1, and y midway between 1.5 and 2.
    Step(6);
    EXPECT_THAT(At("head"), IsNear(0, 1.75f));
    Step(6);
    EXPECT_THAT(At("head"), IsNear(1, 2));
    EXPECT_EQ(Puppet->Current(1), nullptr);

    Playback& layer = Puppet->Play("Left", {.Track = 1, .Mix = 0});
    // A quarter of the way from Right's 1 to Left's -1 is 0.5.
    layer.Alpha = 0.25f;
    EXPECT_THAT(At("body"), IsNear(0.5f, 0));
    // Adding puts a quarter of Left's own move on top instead: 1 + 0.25 * -1 = 0.75. The read
    // above has already posed the puppet, so ApplyPose poses it again with the new blend.
    layer.Blend = TrackBlend::Add;
    Puppet->ApplyPose();
    EXPECT_THAT(At("body"), IsNear(0.75f, 0));
}

TEST_F(SkeletonTest, HoldPreviousKeepsTheOldPoseUntilTheNewIsIn)
{
    Puppet->PlayLooped("Nod");
    Step();
    // Right comes in fully, x = 1, while Nod still holds the head down at 1.5. Only once Nod is
    // gone does the head rise to 2.
    Puppet->PlayLooped("Right").HoldPrevious = true;
    Step(12);
    EXPECT_THAT(At("head"), IsNear(1, 1.5f));
    Step(13);
    EXPECT_THAT(At("head"), IsNear(1, 2));
}

TEST_F(SkeletonTest, ItStandsStillWhileDisabledInactiveOrPausedButNotOnTheUnscaledClock)
{
    Puppet->GetNode()->SetActive(false);
    const Playback& slide = Puppet->Play("Slide");
    Step(10);
    Puppet->GetNode()->SetActive(true);
    Puppet->SetEnabled(false);
    Step(10);
    Puppet->SetEnabled(true);
    Time::SetScale(0);
    Step(10);
    // Ten steps each while inactive, disabled and at time scale 0 have added nothing.
    EXPECT_EQ(slide.TrackTime, 0);

    // The global scale is still 0 here, so only the unscaled clock can move it: 15 steps are 0.25
    // seconds, doubled to 0.5.
    Puppet->SetUnscaledTime(true);
    Puppet->SetTimeScale(2);
    Step(15);
    EXPECT_THAT(At("body"), IsNear(0.5f, 0));
}

TEST_F(SkeletonTest, ItIsPosedOnlyWhenAsked)
{
    int posings = 0;
    // The handler runs while the pose is being made, so its offset counts in the very read that
    // caused it: Left's -1 plus 3 gives 2. Setting it must not cause another posing.
    Puppet->Posed.Add(Puppet, [&] {
        ++posings;
        Puppet->GetBone("head").SetOffset({3, 0});
    });
    Puppet->PlayLooped("Left");
    Step(30);
    EXPECT_EQ(posings, 0);
    EXPECT_THAT(At("head"), IsNear(2, 2));
    // Uses the pose that the read above made, so the count stays at 1.
    Puppet->Bounds();
    EXPECT_EQ(posings, 1);
}

TEST_F(SkeletonTest, UnknownNamesAreErrorsThatSayWhich)
{
    // Each of these must name the missing item itself. In the skin list Hat exists, so the message
    // has to pick out the second name.
    const std::function<void()> mistakes[] = {
        [&] { Puppet->Play("Nope"); },
        [&] { Puppet->SetSkin("Nope"); },
        [&] { Puppet->GetBone("Nope"); },
        [&] { Puppet->GetSlot("eyes").SetAttachment("Nope"); },
        [&] { Build("{rig: examples/puppet, animation: Nope}"); },
        [&] { Build("{rig: examples/puppet, skin: 'Hat, Nope'}"); },
        [&] { Build("{rig: examples/puppet, children: {Paper: {BoneFollower: {bone: Nope}}}}"); },
    };
    for (const auto& mistake : mistakes)
        EXPECT_THAT(mistake, testing::ThrowsMessage<ContentError>(HasSubstr("'Nope'")));
}

TEST_F(SkeletonTest, ItBlinksBriefly)
{
    int closedFrames = 0;
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        // Adds 1 for each frame with closed eyes. The limits allow 11 to 39 such frames in ten
        // seconds, at most 0.65 seconds in all.
        closedFrames += Puppet->GetSlot("eyes").Attachment() == "closed";
    }
    EXPECT_GT(closedFrames, 10);
    EXPECT_LT(closedFrames, 40);
}

TEST_F(SkeletonTest, ABonesScaleFromOutsideAndASkinsPoseSurviveAnimation)
{
    // Nod puts the head at 1.5, and the tripled scale puts the eyes 3 above it, at 4.5. Small then
    // halves the whole figure, to 2.25, and needs no step for it.
    Puppet->GetBone("head").SetScale({3, 3});
    Puppet->PlayLooped("Nod");
    Step(5);
    EXPECT_THAT(At("eyes"), IsNear(0, 4.5f));
    Puppet->SetSkin("Small");
    EXPECT_THAT(At("eyes"), IsNear(0, 2.25f));
}

TEST_F(SkeletonTest, AnArmPointsAtItsDriverAndAFollowerRidesOnTheHandOfAMirroredSkeleton)
{
    Node* node = Build(R"({rig: examples/puppet, at: [10, 0], skeletonScale: [-1, 1], children: {
        Butterfly: {at: [5, 2], BoneDriver: {bone: target}}, Paper: {BoneFollower: {bone: hand}}}})");
    Node* paper = node->Find("Paper");
    Step(3);
    EXPECT_THAT(paper->Position(), IsNear(11, 2));
    EXPECT_NEAR(paper->Angle(), 90, 0.1f);

    // Without its driver the arm goes back to where the rig itself holds the hand, at (10, 1).
    node->Find("Butterfly")->SetActive(false);
    Step();
    EXPECT_THAT(paper->Position(), IsNear(10, 1));

    node->Find("Butterfly")->SetActive(true);
    // At scale 0 the whole skeleton shrinks to its node's origin, and the follower must land there
    // and not on a NaN.
    node->SetLocalScale(0.0f);
    Step(3);
    EXPECT_THAT(paper->Position(), IsNear(10, 0));
}

TEST_F(SkeletonTest, CollidersAreSizedByTheSetupPoseInItsSkin)
{
    // Left moves the drawn body to x = -1, yet the local bounds stay centred on 0. A change of
    // skin does reach them: Small halves the height from 3 to 1.5.
    Puppet->PlayLooped("Left");
    EXPECT_NEAR(Puppet->LocalBounds().Center().x, 0, 0.01f);
    EXPECT_NEAR(Puppet->LocalBounds().Height(), 3, 0.1f);
    Puppet->SetSkin("Small");
    EXPECT_NEAR(Puppet->LocalBounds().Height(), 1.5f, 0.1f);
}

TEST_F(SkeletonTest, AColliderThatFollowsThePoseAnswersWhereThePictureIsDrawnNow)
{
    Node* set = Build("{rig: examples/puppet, at: [10, 0], HitBox2D: {region: true}}");
    Node* posed = Build("{rig: examples/puppet, at: [20, 0], HitBox2D: {followsPose: true}}");
    // Gives how far the collider's centre lies from its node in x, so that puppets at 10 and 20
    // can be compared.
    const auto offset = [](const Node* node) {
        return node->Attached<Collider>()->Bounds().Center().x - node->Position().x;
    };
    EXPECT_NEAR(offset(posed), offset(set), 0.01f);
    for (Node* puppet : {set, posed})
        puppet->Attached<SkeletonRenderer>()->PlayLooped("Left");
    Runtime::Step();
    EXPECT_NEAR(offset(set), 0, 0.01f);
    EXPECT_NEAR(offset(posed), posed->Attached<SkeletonRenderer>()->Bounds().Center().x - 20, 0.01f);
    // Left carries the body to -1 but leaves the arm behind, so the centre of the box lies between
    // them and only a bound is checked.
    EXPECT_LT(offset(posed), -0.5f);
}

// A part drawn apart, from a node of its own and at its own place in the order, is still the rig's to be touched.
TEST_F(SkeletonTest, APartDrawnApartAnswersForItsRigInItsOwnOrder)
{
    Node* puppet = Build("{rig: examples/puppet, at: [10, 0], order: 1, HitBox2D: {}}");
    auto* skeleton = puppet->Attached<SkeletonRenderer>();
    const auto* collider = puppet->Attached<Collider>();
    auto* piece = Node::Create("Arm", puppet)->AddComponent<SkeletonPiece>(std::vector<std::string>{"arm"});
    piece->SetSortingOrder(2);
    // The body steps aside, so that the arm stands alone.
    skeleton->PlayLooped("Left");
    Runtime::Step();
    // Left puts the body around x = 9 while the arm stays at 10. The point between them lies
    // within the outline of the whole, but on no part.
    const Vec2 arm(10, 1.5f), between(9.75f, 1.5f), body(9, 1);

    EXPECT_GT(piece->PosedBounds().Height(), 1);
    EXPECT_EQ(collider->OrderAt(arm), piece->GetDrawOrder());
    EXPECT_EQ(collider->OrderAt(body), skeleton->GetDrawOrder());
    EXPECT_FALSE(collider->Contains(between));

    // Put away, it leaves the arm to the rig, which draws it in its own order.
    piece->SetEnabled(false);
    EXPECT_EQ(piece->PosedBounds().Width(), 0);
    EXPECT_EQ(collider->OrderAt(arm), skeleton->GetDrawOrder());
    piece->SetEnabled(true);
    // The piece is enabled again, but hiding the rig silences its arm as well as the body.
    skeleton->SetVisible(false);
    EXPECT_FALSE(collider->Contains(arm));
    EXPECT_FALSE(collider->Contains(body));
}

// Judged against the picture as it is drawn, in poses that reach out: a raised arm, a curled tail, a leap. Its box is
// only round its middle, and says nothing of where a touch answers.
TEST_F(SkeletonTest, ARigAnswersATouchWhereItsPartsAreDrawnInTheirPoseTipsToo)
{
    Node* monkey =
        Build("{rig: characters/monkey, at: [2, -1], scale: [-1.2, 1.2], HitBox2D: {size: 1, offset: [0, 1]}}");
    auto* skeleton = monkey->Attached<SkeletonRenderer>();
    const auto* collider = monkey->Attached<Collider>();
    for (const char* animation : {"Idle_Stay", "Jump", "Idle_On_Liana"}) {
        skeleton->PlayLooped(animation);
        skeleton->Advance(0.45f);
        const Rect area = skeleton->Bounds();
        // The height follows the shape of the area, so the cells come out nearly square in the
        // world.
        const Int2 size(96, static_cast<int>(96 * area.Height() / area.Width()));
        Renderer* drawn[] = {skeleton};
        const Image picture = Graphics::CaptureApart(drawn, area, size);
        int seen = 0;
        int differ = 0;
        std::optional<Vec2> tip;
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                // Takes the middle of the cell, hence the half. Row 0 lies at the bottom of the
                // area, at area.Min.
                const Vec2 point = area.Min + (Vec2(x, y) + 0.5f) * area.Size() / Vec2(size);
                const bool isSeen = picture.At(x, y).A >= 128;
                seen += isSeen;
                differ += isSeen != collider->Contains(point);
                // The two ways of asking must agree on each point, even along the outline, where
                // the picture itself may differ.
                EXPECT_EQ(collider->Contains(point), IsOnPicture(*monkey, point));
                // Keeps the rightmost point that is both drawn and answered, from which the reach
                // of a fingertip is measured below.
                if (isSeen && collider->Contains(point) && (!tip || point.x > tip->x))
                    tip = point;
            }
        }
        // Only along the outline, where a cell is half covered.
        EXPECT_GT(seen, 500) << animation;
        EXPECT_LT(differ, seen / 12) << animation << ": " << differ << " of " << seen;
        // A fingertip beyond its farthest tip still takes it, but not two.
        ASSERT_TRUE(tip) << animation;
        EXPECT_EQ(Collision::FirstAt2D(*tip + Vec2(Collision::Fingertip() * 0.8f, 0)).Target, collider) << animation;
        EXPECT_FALSE(Collision::FirstAt2D(*tip + Vec2(Collision::Fingertip() * 2, 0))) << animation;
    }
    // Its shadow is drawn, but too faint to answer.
    EXPECT_FALSE(collider->Contains(monkey->Position()));
    skeleton->SetVisible(false);
    EXPECT_FALSE(IsOnPicture(*monkey, skeleton->Bounds().Center()));
}

// Skeletons out of view are left out by these, without placing a vertex.
TEST_F(SkeletonTest, OuterBoundsHoldAllThatIsDrawnInEveryPoseAndBoneSetting)
{
    struct Case {
        const char* Rig;
        // Must name both a bone and a slot of the rig, since the test ends by putting a sprite in
        // the slot of that name.
        const char* Bone;
    };
    const Case cases[] = {
        {"examples/puppet", "elbow"}, {"characters/octopus", "arm_1_3"}, {"characters/monkey", "tail_3"}};
    for (const auto& [rig, bone] : cases) {
        auto* skeleton =
            Build(fmt::format("{{rig: {}, at: [3, -2], scale: [0.7, 1.2]}}", rig))->Attached<SkeletonRenderer>();
        // Checks only that the outer box holds the drawn one, not how tightly. It returns nothing,
        // as ASSERT_TRUE requires, so a failed assertion leaves this lambda but not the test.
        const auto expectHeld = [&](const std::string& what) {
            const Rect drawn = skeleton->Bounds();
            const std::optional<Rect> outer = skeleton->OuterBounds();
            ASSERT_TRUE(outer) << rig;
            EXPECT_TRUE(glm::all(glm::lessThanEqual(outer->Min, drawn.Min)) &&
                        glm::all(glm::lessThanEqual(drawn.Max, outer->Max)))
                << rig << " " << what;
        };
        for (const RigAnimation& animation : skeleton->GetRig()->Animations()) {
            skeleton->Play(animation.Name);
            for (int step = 0; step < 6; ++step) {
                // Six steps of a fifth run from 0.2 to 1.2 of the duration, so the last lies
                // beyond the animation's end.
                skeleton->Advance(animation.Duration / 5);
                expectHeld(fmt::format("{} at {}", animation.Name, step));
            }
        }
        skeleton->PlayLooped(skeleton->GetRig()->Animations().front().Name);
        for (const Vec2& scale : {Vec2(2.5f, 0.4f), Vec2(-1.5f, 3)}) {
            skeleton->GetBone(bone).SetScale(scale);
            skeleton->GetBone(bone).SetOffset(scale * 20.0f);
            skeleton->GetBone(bone).Hold({-300, 400}, 0.5f);
            expectHeld(fmt::format("{} scaled by {}, {}", bone, scale.x, scale.y));
        }
        // With a sprite of its own in a slot there are no outer bounds to give. The result is
        // empty, and a caller must not read it as an empty box.
        skeleton->GetSlot(bone).SetSprite(Make<Sprite>(*Make<Texture>(Image(10, 10, {}))));
        EXPECT_FALSE(skeleton->OuterBounds()) << rig;
    }
}

class SkeletonPictureTest : public SkeletonTest {
protected:
    static constexpr Pixel Red{255, 0, 0, 255}, Blue{0, 0, 255, 255}, Green{0, 255, 0, 255}, Yellow{255, 255, 0, 255};
    // The same opaque black as the camera's background, so anything drawn in black reads as Empty
    // too.
    static constexpr Pixel Empty{0, 0, 0, 255};

    SkeletonPictureTest() { Build("{Camera: {background: '#000'}}"); }

    // Captures a new picture on each call and reads the pixel under a world point. The point must
    // lie in the camera's view, as the pixel is not clamped to the picture.
    static Pixel Seen(Vec2 point)
    {
        const Image picture = Graphics::Capture(0.2f);
        const Vec2 pixel = Camera::Main()->WorldToViewport(point) * Vec2(picture.Width(), picture.Height());
        return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
};

TEST_F(SkeletonPictureTest, SkinsAndSlotsDecideWhatIsDrawn)
{
    const Vec2 hat(0, 3.25f), belly(0, 0.5f), ball(-1.25f, 1);
    EXPECT_EQ(Seen(hat), Empty);
    Puppet->SetSkin("Hat");
    EXPECT_EQ(Seen(hat), Yellow);
    // With Blue named before Hat, the hat's place is empty although Hat is in the list, and the
    // belly takes Blue's colour.
    Puppet->SetSkins({"Blue", "Hat"});
    EXPECT_EQ(Seen(hat), Empty);
    EXPECT_EQ(Seen(belly), (Pixel{0, 128, 255, 255}));

    EXPECT_EQ(Seen(ball), Empty);
    Puppet->GetSlot("item").SetAttachment("ball");
    Puppet->GetSlot("body").SetAlpha(0);
    // Disabling stops the playback but not the drawing: the ball set above must still be seen.
    Puppet->SetEnabled(false);
    EXPECT_EQ(Seen(ball), Green);
    EXPECT_EQ(Seen({0, 2.5f}), Empty);
    // The sprite takes the place of the ball and is drawn elsewhere, so the ball's point empties
    // and another turns yellow.
    Puppet->GetSlot("item").SetSprite(Make<Sprite>(*Make<Texture>(Image(100, 100, Yellow))));
    EXPECT_EQ(Seen(ball), Empty);
    EXPECT_EQ(Seen({0.3f, 1.3f}), Yellow);
    Puppet->GetSlot("item").SetAttachment("ball");
    Puppet->ResetSlots();
    EXPECT_EQ(Seen(ball), Empty);
}

TEST_F(SkeletonPictureTest, ALimbBendsWithoutAGap)
{
    Puppet->GetSlot("body").SetAlpha(0);
    Puppet->Play("Bend");
    // With the body made clear, a gap in the bent arm would show as black, with no blue. The point
    // tested last lies where the straight arm would be and must be empty.
    for (const Vec2& point : {Vec2(0, 1.8f), Vec2(0, 1.5f), Vec2(-0.2f, 1.47f), Vec2(-0.45f, 1.5f)})
        EXPECT_GT(Seen(point).B, 200) << point.x << ", " << point.y;
    EXPECT_EQ(Seen({0, 1.1f}), Empty);
}

TEST_F(SkeletonPictureTest, AnimationsAndPiecesChangeTheOrderOfDrawing)
{
    const Vec2 elbow(0, 1.5f);
    EXPECT_EQ(Seen(elbow), Red);
    Puppet->Play("Front");
    EXPECT_EQ(Seen(elbow), Blue);
    Puppet->ClearTracks();

    Node* piece = Node::Create("Arm", Puppet->GetNode());
    piece->AddComponent<SkeletonPiece>(std::vector<std::string>{"arm"})->SetSortingOrder(2);
    // A black puppet between the two orders: the arm piece, at 2, lies over it, and the rest of
    // the first puppet under it. The Empty seen below is this black puppet.
    Build("{rig: examples/puppet, color: '#000', order: 1}");
    EXPECT_EQ(Seen(elbow), Blue);
    EXPECT_EQ(Seen({0.3f, 1.5f}), Empty);
    // The arm goes back to its rig and is drawn in the rig's order, so the black puppet now covers
    // it.
    piece->SetActive(false);
    EXPECT_EQ(Seen(elbow), Empty);
}

TEST_F(SkeletonPictureTest, OneSkeletonMasksAnother)
{
    // The mask is drawn itself, so its own part stays red. The second puppet, half a unit to the
    // right, shows only where the two overlap.
    Puppet->SetMaskInteraction(MaskInteraction::IsMask);
    Build("{rig: examples/puppet, at: [0.5, 0], skin: Blue, mask: VisibleInsideMask, order: 1}");
    EXPECT_EQ(Seen({-0.25f, 0.5f}), Red);
    EXPECT_EQ(Seen({0.25f, 0.5f}).B, 255);
    EXPECT_EQ(Seen({0.75f, 0.5f}), Empty);
}

TEST_F(SkeletonPictureTest, ItCanStandOnACanvas)
{
    Puppet->SetVisible(false);
    Build("{Canvas: {}, children: {Figure: {rig: examples/puppet, RectTransform: {size: 10}, scale: 112.5}}}");
    Step();
    // The canvas goes with the camera: after a move by 50 the figure is still in the middle of the
    // view, its body reaching past 0.3 but not to 0.7.
    Camera::Main()->GetNode()->SetPosition(Vec2(50, 0));
    EXPECT_EQ(Seen({50.3f, 0.5f}), Red);
    EXPECT_EQ(Seen({50.7f, 0.5f}), Empty);
}

} // namespace skeleton_test
