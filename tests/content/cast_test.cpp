/*
 * Checks the cast's rigs, prefabs and moving parts against what code expects of them. One long
 * test compares enums of animations and lists of skins with the loaded rigs. The pose tests freeze
 * an animation at a chosen time and read bone positions, to see that movements which follow one
 * another meet without a jump. The tests of wheels, rotors and splashes build nodes or scenes from
 * text, run frames and then read angles, rates or positions. The fixture mounts the bundles in its
 * constructor, so the test bodies can load rigs and prefabs by path straight away.
 */
#include "content/cast/ant.h"
#include "content/cast/bear.h"
#include "content/cast/bee.h"
#include "content/cast/bicycle.h"
#include "content/cast/boat.h"
#include "content/cast/bus.h"
#include "content/cast/butterfly.h"
#include "content/cast/car.h"
#include "content/cast/cat.h"
#include "content/cast/cow.h"
#include "content/cast/crab.h"
#include "content/cast/deer.h"
#include "content/cast/diver.h"
#include "content/cast/dog.h"
#include "content/cast/dolphin.h"
#include "content/cast/donkey.h"
#include "content/cast/dove.h"
#include "content/cast/duck.h"
#include "content/cast/elephant.h"
#include "content/cast/fish.h"
#include "content/cast/fox.h"
#include "content/cast/frog.h"
#include "content/cast/giraffe.h"
#include "content/cast/goat.h"
#include "content/cast/goose.h"
#include "content/cast/grasshopper.h"
#include "content/cast/hare.h"
#include "content/cast/hedgehog.h"
#include "content/cast/helicopter.h"
#include "content/cast/hen.h"
#include "content/cast/hippo.h"
#include "content/cast/horse.h"
#include "content/cast/jellyfish.h"
#include "content/cast/kangaroo.h"
#include "content/cast/ladybug.h"
#include "content/cast/locomotive.h"
#include "content/cast/monkey.h"
#include "content/cast/motorcycle.h"
#include "content/cast/mouse.h"
#include "content/cast/octopus.h"
#include "content/cast/owl.h"
#include "content/cast/panda.h"
#include "content/cast/parrot.h"
#include "content/cast/pig.h"
#include "content/cast/plane.h"
#include "content/cast/prawn.h"
#include "content/cast/sheep.h"
#include "content/cast/shell.h"
#include "content/cast/snail.h"
#include "content/cast/squirrel.h"
#include "content/cast/tractor.h"
#include "content/cast/turtle.h"
#include "content/cast/whale.h"
#include "content/cast/whale_listener.h"
#include "content/cast/wolf.h"
#include "engine/collision/collision.h"
#include "engine/skeleton/bone_links.h"
#include "engine/skeleton/rig.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "scenario/companion/tap_reactions.h"
#include "support/engine_test.h"

#include <array>
#include <map>

namespace cast_test {

using namespace engine;

class CastTest : public tests::EngineTest {
protected:
    // Runs before the test body, which loads rigs and prefabs by path from its first line on.
    CastTest() { MountBundles(); }

    // Walks the values of the enum, so a value added to it later is checked without a change here.
    // The check goes one way: a rig may hold animations that the enum does not name. EXPECT rather
    // than ASSERT lets one run report every missing name.
    template <NamedEnum Animation>
    static void ExpectAllIn(std::string_view rig)
    {
        for (const Animation animation : ValuesOf<Animation>())
            EXPECT_TRUE(Assets::Load<Rig>(rig)->HasAnimation(animation)) << rig << " lacks " << NameOf(animation);
    }

    // Skins are given as plain strings and must match the rig's spelling exactly. Skins that the
    // rig has beyond the list do not fail the test.
    static void ExpectSkins(std::string_view rig, std::initializer_list<std::string_view> skins)
    {
        for (const std::string_view skin : skins)
            EXPECT_TRUE(Assets::Load<Rig>(rig)->HasSkin(skin)) << rig << " lacks the skin " << skin;
    }

    /// Where a bone is, in units from the feet, at a moment of an animation.
    static Vec2 At(SkeletonRenderer& figure, std::string_view animation, float time, std::string_view bone)
    {
        // With a mix of 0 the pose comes from this animation alone, not from a blend with the one
        // played by the call before.
        Playback& playback = figure.Play(animation, {.Mix = 0});
        playback.TrackTime = time;
        // The new time reaches the bones with this call, so it has to stand between setting the
        // time and reading the bone. The figure keeps the pose afterwards, and some callers drop
        // the returned position and read several bones of that pose themselves.
        figure.ApplyPose();
        return figure.GetBone(bone).Position();
    }
};

// Guards names that would otherwise be found wrong only when something tries to play them. Several
// enums may be checked against one rig, and one enum against several rigs, so renaming an
// animation in a rig can break more than one line.
TEST_F(CastTest, EveryAnimationThatCodeCanNameIsInItsRig)
{
    ExpectAllIn<content::AnimationCat>("characters/cat");
    ExpectAllIn<content::AnimationBoat>("characters/boat");
    ExpectSkins("characters/boat", {"Flag_Orange", "Flag_Green", "Flag_Purple", "Flag_Black", "Flag_Pink"});
    ExpectAllIn<content::AnimationBike>("characters/bicycle");
    ExpectSkins("characters/bicycle", {"Red", "Blue", "Yellow", "Green"});
    ExpectAllIn<content::AnimationBus>("characters/bus");
    ExpectSkins("characters/bus", {"Yellow", "Red", "Blue", "Green"});
    ExpectAllIn<content::AnimationMoto>("characters/motorcycle");
    ExpectSkins("characters/motorcycle", {"Blue_Solo", "Brown_Solo", "Orange_Solo", "Red_Solo", "Yellow_Solo"});
    ExpectAllIn<content::AnimationPlane>("characters/plane");
    ExpectAllIn<content::AnimationHelicopter>("characters/helicopter");
    ExpectSkins("characters/helicopter", {"Red", "Orange", "Blue"});
    ExpectAllIn<content::AnimationHelicopterFront>("characters/helicopter_front");
    ExpectSkins("characters/helicopter_front", {"Pink", "Purple", "Green", "White"});
    ExpectAllIn<content::AnimationTractor>("characters/tractor");
    ExpectSkins("characters/tractor", {"Red", "Green", "Blue", "Orange"});
    // One enum serves both the locomotive and the carriage, so a value added to it needs an
    // animation in both rigs. The cow and the calf below are tied in the same way.
    ExpectAllIn<content::AnimationTrain>("characters/locomotive");
    ExpectAllIn<content::AnimationTrain>("characters/carriage");
    ExpectSkins("characters/carriage", {"Yellow", "Green", "Blue", "Orange"});
    ExpectAllIn<content::AnimationPigPink>("characters/pig");
    ExpectAllIn<content::AnimationPiglets>("characters/piglet");
    ExpectAllIn<content::AnimationHorse>("characters/horse");
    ExpectAllIn<content::AnimationMouse>("characters/mouse");
    ExpectAllIn<content::AnimationMousekin>("characters/mousekin");
    ExpectAllIn<content::AnimationCow>("characters/cow");
    ExpectAllIn<content::AnimationCow>("characters/calf");
    ExpectAllIn<content::AnimationDog>("characters/dog");
    ExpectAllIn<content::AnimationDuck>("characters/duck");
    ExpectAllIn<content::AnimationDuckling>("characters/duck");
    ExpectAllIn<content::AnimationBigDuckling>("characters/duck");
    ExpectAllIn<content::AnimationGoose>("characters/goose");
    ExpectAllIn<content::AnimationDogBig>("characters/dog_big");
    ExpectAllIn<content::AnimationDogSmall>("characters/dog_small");
    ExpectAllIn<content::AnimationSnail>("characters/snail");
    ExpectAllIn<content::AnimationLadybug>("characters/ladybug");
    ExpectAllIn<content::AnimationLadybugLittle>("characters/ladybug");
    ExpectSkins("characters/ladybug", {"Ladybug", "Little"});
    ExpectAllIn<content::AnimationFrog>("characters/frog");
    ExpectSkins("characters/frog", {"Frog", "Froglet"});
    ExpectAllIn<content::AnimationHare>("characters/hare");
    ExpectAllIn<content::AnimationSheep>("characters/sheep");
    ExpectAllIn<content::AnimationGoat>("characters/goat");
    ExpectAllIn<content::AnimationGoatling>("characters/goatling");
    ExpectAllIn<content::AnimationDonkey>("characters/donkey");
    ExpectAllIn<content::AnimationHen>("characters/hen");
    ExpectAllIn<content::AnimationChicken>("characters/hen");
    ExpectAllIn<content::AnimationRooster>("characters/hen");
    ExpectSkins("characters/hen", {"Hen", "Spotted", "Rooster", "Chick"});
    ExpectSkins("characters/hen", {"Hen", "Rooster", "Chick"});
    ExpectAllIn<content::AnimationDove>("characters/dove");
    ExpectAllIn<content::AnimationDoveBaby>("characters/dove");
    ExpectAllIn<content::AnimationFish>("characters/fish");
    ExpectAllIn<content::AnimationFish_Agry>("characters/fish");
    ExpectSkins("characters/fish", {"Angry"});
    ExpectAllIn<content::AnimationOctopus>("characters/octopus");
    ExpectAllIn<content::AnimationPrawn>("characters/prawn");
    ExpectAllIn<content::AnimationTurtle>("characters/turtle");
    ExpectAllIn<content::AnimationTurtleKid>("characters/turtle");
    ExpectSkins("characters/turtle", {"Land", "Sea", "Kid"});
    ExpectSkins("characters/octopus", {"Octopus", "Young"});
    // Six enums are checked against this one rig, which has to hold the animations of them all.
    ExpectAllIn<content::AnimationBear>("characters/bear");
    ExpectAllIn<content::AnimationBearCub>("characters/bear");
    ExpectAllIn<content::AnimationBearCubLittle>("characters/bear");
    ExpectAllIn<content::AnimationBearCubMiddle>("characters/bear");
    ExpectAllIn<content::AnimationBearBlack>("characters/bear");
    ExpectAllIn<content::AnimationBearWhite>("characters/bear");
    ExpectSkins("characters/bear", {"Brown", "Black", "White", "Cub_Big", "Cub_Middle", "Cub_Little"});
    ExpectAllIn<content::AnimationAnt>("characters/ant");
    ExpectSkins("characters/ant", {"Ant", "Dark", "Gold", "Rusty"});
    ExpectAllIn<content::AnimationGrasshoper>("characters/grasshopper");
    ExpectAllIn<content::AnimationGrasshopper>("characters/grasshopper");
    ExpectAllIn<content::AnimationParrotBig>("characters/parrot");
    ExpectAllIn<content::AnimationBabyParrot>("characters/parrot");
    ExpectSkins("characters/parrot", {"Parrot", "Young"});
    ExpectAllIn<content::AnimationBee>("characters/bee");
    ExpectAllIn<content::AnimationButterfly>("characters/butterfly");
    ExpectSkins("characters/butterfly", {"Pink", "Orange", "Violet", "Blue", "Green", "Yellow", "Red"});
    ExpectAllIn<content::AnimationCar>("characters/car");
    ExpectSkins("characters/car", {"Red", "Blue", "Yellow", "Green", "Orange", "Purple"});
    ExpectSkins("characters/fish",
                {"Gold", "Clown", "Blue", "Blue_Spots", "Yellow", "Pink_Spots", "Green_Stripes", "Purple"});
    ExpectSkins("characters/fish", {"Gray", "Red", "Green", "Pink", "Decoy"});
    ExpectSkins("characters/jellyfish", {"Pink", "Blue", "jullyfish_2"});
    ExpectAllIn<content::AnimationJellyfish>("characters/jellyfish");
    ExpectAllIn<content::AnimationDolphin>("characters/dolphin");
    ExpectSkins("characters/dolphin", {"Blue", "Grey"});
    ExpectAllIn<content::AnimationWhale>("characters/whale");
    ExpectAllIn<content::AnimationDiver>("characters/diver");
    ExpectAllIn<content::AnimationShell>("characters/shell");
    ExpectAllIn<content::AnimationDeer>("characters/deer");
    ExpectAllIn<content::AnimationFawn>("characters/deer");
    ExpectSkins("characters/deer", {"Deer", "Fawn", "Fawn_Buck"});
    ExpectAllIn<content::AnimationOwl>("characters/owl");
    ExpectAllIn<content::AnimationOwlLittle>("characters/owl");
    ExpectSkins("characters/owl", {"Owl", "Owlet"});
    ExpectAllIn<content::AnimationFox>("characters/fox");
    ExpectAllIn<content::AnimationFoxpuppy>("characters/fox");
    ExpectSkins("characters/fox", {"Red", "White", "Grey", "Puppy", "Puppy_White", "Puppy_Grey"});
    ExpectAllIn<content::AnimationWolf>("characters/wolf");
    ExpectAllIn<content::AnimationElephant>("characters/elephant");
    ExpectAllIn<content::AnimationElephantdDad>("characters/elephant");
    ExpectAllIn<content::AnimationElephantKid>("characters/elephant");
    ExpectSkins("characters/elephant", {"Adult", "Calf"});
    ExpectAllIn<content::AnimationMonkey>("characters/monkey");
    ExpectAllIn<content::AnimationPanda>("characters/panda");
    ExpectAllIn<content::AnimationGirrafe>("characters/giraffe");
    ExpectAllIn<content::AnimationGirrafeKid>("characters/giraffe");
    ExpectSkins("characters/giraffe", {"Adult", "Young"});
    ExpectAllIn<content::AnimationWolfing>("characters/wolf");
    ExpectSkins("characters/wolf", {"Wolf", "Cub"});
    ExpectAllIn<content::AnimationHippopotamus>("characters/hippo");
    ExpectSkins("characters/hippo", {"Grey", "Pink", "Calf", "Flower", "Bow", "Bird", "Spots"});
    ExpectAllIn<content::AnimationKangaroos_Dad>("characters/kangaroo");
    ExpectAllIn<content::AnimationKangaroos_Mom>("characters/kangaroo");
    ExpectAllIn<content::AnimationKangaroos_Midl>("characters/kangaroo");
    ExpectSkins("characters/kangaroo", {"Red", "Mother", "Young", "Joey"});
    ExpectSkins("characters/zebra", {"Adult", "Foal"});
    // The zebra's animations are listed by name here instead of being taken from an enum, so a new
    // one has to be added by hand.
    for (const char* animation : {"Idle", "Walk", "Idle_Talk", "Idle_Laugh"})
        EXPECT_TRUE(Assets::Load<Rig>("characters/zebra")->HasAnimation(animation)) << animation;
    ExpectAllIn<content::AnimationHedgehog>("characters/hedgehog");
    ExpectAllIn<content::AnimationHedgehog_Little>("characters/hedgehog");
    ExpectAllIn<content::AnimationSquirrel>("characters/squirrel");
    ExpectAllIn<content::AnimationSquirrel_Little>("characters/squirrel");
    ExpectSkins("characters/squirrel", {"Grown", "Little"});
    ExpectSkins("characters/beetle", {"Dark_Blue", "Green", "Orange", "Purple", "Red", "Yellow"});
    ExpectAllIn<content::AnimationCrab>("characters/crab");
    ExpectSkins("characters/crab",
                {"Crab_5_Dark_Blue", "Crab_4_Green", "Crab_6_Orange", "Crab_3_Blu", "Crab_Red", "Crab_10_Yellow"});
}

// Follows the body's height through Idle, Take_Off, Fly and Land, comparing the end of one
// animation with the start of the next. A difference there would show as a jump when the bird
// changes from one to the other.
TEST_F(CastTest, ABirdTakesOffToTheHeightItFliesAtAndLandsFromIt)
{
    auto& hen = *Build("{rig: characters/hen}")->Attached<SkeletonRenderer>();
    // Kept as the reference for the landing. It is a copy, so the later calls of At, which pose
    // the same figure anew, do not change it.
    const Vec2 foot = At(hen, "Idle", 0, "leg_near_3");
    const Vec2 flying = At(hen, "Fly", 0, "body");
    EXPECT_GT(flying.y, At(hen, "Idle", 0, "body").y + 1) << "up in the air";
    // Only heights are compared in the air, to .02 of a unit. The landed foot below is held to .01
    // both across and up, since a foot that slides on the ground would be noticed.
    EXPECT_NEAR(At(hen, "Take_Off", hen.DurationOf("Take_Off"), "body").y, flying.y, .02);
    EXPECT_NEAR(At(hen, "Land", 0, "body").y, flying.y, .02);
    const Vec2 landed = At(hen, "Land", hen.DurationOf("Land"), "leg_near_3");
    EXPECT_NEAR(landed.x, foot.x, .01);
    EXPECT_NEAR(landed.y, foot.y, .01) << "back on its feet";
}

// The root bone itself carries the lift in these two rigs, so its height stands for the whole
// vehicle.
TEST_F(CastTest, AVehicleLiftsOffToTheHeightItHoversAtAndLandsFromIt)
{
    for (const char* rig : {"characters/helicopter", "characters/car"}) {
        SCOPED_TRACE(rig);
        // Doubled braces are literal ones to fmt, so the first round builds the text {rig:
        // characters/helicopter}.
        auto& vehicle = *Build(fmt::format("{{rig: {}}}", rig))->Attached<SkeletonRenderer>();
        const Vec2 skids = At(vehicle, "Idle", 0, "root");
        const Vec2 hovering = At(vehicle, "Hover", 0, "root");
        EXPECT_GT(hovering.y, skids.y + .3) << "up in the air";
        EXPECT_NEAR(At(vehicle, "Take_Off", vehicle.DurationOf("Take_Off"), "root").y, hovering.y, .02);
        // Flying may start a little above or below the hover, hence .1 here, while the take-off
        // and the landing have to meet the hover within .02.
        EXPECT_NEAR(At(vehicle, "Fly", 0, "root").y, hovering.y, .1);
        EXPECT_NEAR(At(vehicle, "Land", 0, "root").y, hovering.y, .02);
        EXPECT_NEAR(At(vehicle, "Land", vehicle.DurationOf("Land"), "root").y, skids.y, .01) << "back on the ground";
    }
}

// Compares three moments: at rest, 1.2 seconds into Ladle, and at its end. The last must match the
// rest in both directions, so that going back to Idle does not make the scoop jump.
TEST_F(CastTest, ATractorsLoaderLiftsItsScoopHighAndSetsItDownWhereItWas)
{
    auto& tractor = *Build("{rig: characters/tractor}")->Attached<SkeletonRenderer>();
    const Vec2 resting = At(tractor, "Idle", 0, "bucket");
    const Vec2 lifted = At(tractor, "Ladle", 1.2f, "bucket");
    EXPECT_GT(lifted.y, resting.y + .5) << "up above the bonnet";
    const Vec2 done = At(tractor, "Ladle", tractor.DurationOf("Ladle"), "bucket");
    EXPECT_NEAR(done.x, resting.x, .02);
    EXPECT_NEAR(done.y, resting.y, .02) << "back down in front of its wheels";
}

// Uses the eye's place relative to the body to tell which way the fish faces and whether it is
// upright. The signs of x and y give the facing and the roll, and the closer comparisons after the
// loop test the joins between animations.
TEST_F(CastTest, AFishTurnsRollsOverAndBackWithoutAJump)
{
    auto& fish = *Build("{rig: characters/fish}")->Attached<SkeletonRenderer>();
    // Where the eye is from the middle of the body: ahead of it is to the left, above it is up.
    const auto eye = [&](std::string_view animation, bool atEnd) {
        // Called for the pose it leaves behind. Both bones are then read from that one pose, and
        // taking the difference removes any drift of the whole body.
        At(fish, animation, atEnd ? fish.DurationOf(animation) : 0, "pupils");
        return fish.GetBone("pupils").Position() - fish.GetBone("body").Position();
    };
    // For example, Turn has to end with the eye to the right and still above, so x is not below 0
    // and y is above 0. Belly_Up has to end with the eye to the left and below, so both are the
    // other way round.
    struct Case {
        std::string_view Animation;
        bool AtEnd, Ahead, Above;
    };
    for (const Case& c : std::initializer_list<Case>{{"Idle", false, true, true},
                                                     {"Turn", true, false, true},
                                                     {"Belly_Up", true, true, false},
                                                     {"Float", false, true, false},
                                                     {"Recover", false, true, false},
                                                     {"Recover", true, true, true}}) {
        const Vec2 at = eye(c.Animation, c.AtEnd);
        EXPECT_EQ(at.x < 0, c.Ahead) << c.Animation << (c.AtEnd ? " at its end" : " at its start");
        EXPECT_EQ(at.y > 0, c.Above) << c.Animation << (c.AtEnd ? " at its end" : " at its start");
    }
    // Matching signs would still allow a visible jump. The end of the roll therefore has to lie
    // within .02 of the start of Float and of the start of Recover, as either may come next.
    const Vec2 rolled = eye("Belly_Up", true);
    for (const Vec2& next : {eye("Float", false), eye("Recover", false)}) {
        EXPECT_NEAR(next.x, rolled.x, .02);
        EXPECT_NEAR(next.y, rolled.y, .02);
    }
    // Recovering must bring the eye back to its idle height. Its place across is tested by sign
    // alone, in the table above.
    EXPECT_NEAR(eye("Recover", true).y, eye("Idle", false).y, .02);
}

// Samples the whole walk and requires that the legs of a three move together, that the two threes
// are not both in the air, and that each three really lifts.
TEST_F(CastTest, AnAntWalksOnAlternatingThrees)
{
    auto& ant = *Build("{rig: characters/ant}")->Attached<SkeletonRenderer>();
    // Each three is the front and back leg of one side with the middle leg of the other. The first
    // leg of a row is the one that the other two are compared with.
    const std::array<std::array<std::string_view, 3>, 2> threes = {{
        {"leg_front_near_3", "leg_middle_far_3", "leg_back_near_3"},
        {"leg_front_far_3", "leg_middle_near_3", "leg_back_far_3"},
    }};
    // How high a foot is above where it stands.
    std::map<std::string_view, float> ground;
    // Puts the ant in its standing pose before the loop records the height of each foot.
    At(ant, "Idle", 0, "body");
    for (const auto& three : threes) {
        for (const std::string_view leg : three)
            ground[leg] = ant.GetBone(leg).Position().y;
    }
    // Reads whatever pose was applied last, so At has to come first. The map's operator[] would
    // add a leg it does not know with a height of 0, so the legs asked for must be those recorded
    // above.
    const auto lift = [&](std::string_view leg) { return ant.GetBone(leg).Position().y - ground[leg]; };
    std::array<int, 2> lifted = {0, 0};
    // Steps through the walk at 30 samples a second, whatever its length.
    for (float time = 0; time < ant.DurationOf("Walk"); time += 1 / 30.f) {
        // The position is not used; the call sets the pose that lift reads.
        At(ant, "Walk", time, "body");
        std::array<float, 2> height{};
        for (int three = 0; three < 2; ++three) {
            height[three] = lift(threes[three][0]);
            for (const std::string_view leg : threes[three])
                EXPECT_NEAR(lift(leg), height[three], .01) << leg << " at " << time << " s";
        }
        // Up to .02 counts as standing, which leaves room for the moment when one three lands as
        // the other leaves.
        EXPECT_FALSE(height[0] > .02 && height[1] > .02) << "six legs in the air at " << time << " s";
        // Adds 1 for a sample in which this three is clearly up, by more than .04.
        for (int three = 0; three < 2; ++three)
            lifted[three] += height[three] > .04;
    }
    // Without these two checks, an ant that slid along with its feet on the ground would pass the
    // rest. More than 3 means at least 4 samples, or about .13 seconds in the air for each three.
    EXPECT_GT(lifted[0], 3);
    EXPECT_GT(lifted[1], 3);
}

// Moves a car in a single frame and compares the turn of its wheels with the distance, for both
// directions, a mirrored car, a scaled one, a move straight up and a move of more than one round.
TEST_F(CastTest, ACarsWheelsRollWithTheWayItTravelsWhicheverWayItFaces)
{
    // One round of a wheel of 31 px, at the node's scale of 1.
    const float round = 2 * Pi * .31f;
    // A radius of 31 px is .31 units, so a round is about 1.95 units and a quarter of it about
    // .49, or 90 degrees. At a scale of 2 the wheel is twice as large, and the same distance is an
    // eighth of a round, 45 degrees. Moving up turns nothing. The last move is 2.25 rounds, 810
    // degrees, of which 90 are left after two whole rounds. Mirroring swaps the sign, so a
    // mirrored car moving right turns by plus 90.
    struct Case {
        const char* Car;
        Vec2 Move;
        float Turned; // degrees, counter-clockwise as drawn
    } const cases[] = {
        {"{rig: characters/car, animation: Drive, WheelRoller: {radius: 31}}", {-round / 4, 0}, 90},
        {"{rig: characters/car, animation: Drive, WheelRoller: {radius: 31}}", {round / 4, 0}, -90},
        {"{rig: characters/car, WheelRoller: {radius: 31}, skeletonScale: [-1, 1]}", {round / 4, 0}, 90},
        {"{rig: characters/car, WheelRoller: {radius: 31}, scale: 2}", {-round / 4, 0}, 45},
        {"{rig: characters/car, WheelRoller: {radius: 31}}", {0, 3}, 0},
        {"{rig: characters/car, WheelRoller: {radius: 31}}", {-round * 2.25f, 0}, 90},
    };
    for (const Case& c : cases) {
        Node* node = Build(c.Car);
        auto& car = *node->Attached<SkeletonRenderer>();
        // One frame passes before the angle is read, so that the difference below shows only the
        // move made after it.
        Step();
        const float before = car.GetBone("wheel_front").Angle();
        node->Translate(Vec3(c.Move, 0));
        Step();
        car.ApplyPose();
        EXPECT_NEAR(car.GetBone("wheel_front").Angle() - before, c.Turned, .5) << c.Car << " moved by " << c.Move.x;
        // Measured from the front wheel's starting angle, so this also needs both wheels to start
        // out alike.
        EXPECT_NEAR(car.GetBone("wheel_back").Angle() - before, c.Turned, .5) << "both wheels";
        // Removes this car before the next case builds its own.
        DestroyNow(node);
    }
}

// Here the node stays put and the distance comes from RollBy. At half size the 58 px wheel has a
// round of about 1.82 units, so the road is moved by about .46 for a turn of 90 degrees.
TEST_F(CastTest, AVehicleThatStandsOnAMovingRoadRollsItsWheelsByTheRoad)
{
    // A quarter of a round of the road under a motorcycle at half size, which faces right and keeps its place.
    const float round = 2 * Pi * .58f * .5f;
    Node* node = Build("{rig: characters/motorcycle, WheelRoller: {radius: 58}, skeletonScale: [-1, 1], scale: 0.5}");
    auto& motorcycle = *node->Attached<SkeletonRenderer>();
    auto& wheels = *node->Attached<WheelRoller>();
    Step();
    const float before = motorcycle.GetBone("wheel_front").Angle();
    wheels.RollBy(round / 4);
    Step();
    motorcycle.ApplyPose();
    EXPECT_NEAR(motorcycle.GetBone("wheel_front").Angle() - before, 90, .5);
    // Only what was given in a frame counts: standing on a still road, the wheels stay.
    Step();
    // If the distance given earlier were used again in this frame, the wheel would now stand at
    // 180 degrees instead of 90.
    motorcycle.ApplyPose();
    EXPECT_NEAR(motorcycle.GetBone("wheel_front").Angle() - before, 90, .5);
    DestroyNow(node);
}

// Plays one animation after another and follows the rate of the rotors, which has to approach its
// target over time. The order matters: the rate reached in Fly is what the slower one is compared
// with.
TEST_F(CastTest, AHelicoptersRotorsSpeedUpWithItsEngineAndRunDown)
{
    Node* node = Build("{prefab: prefabs/cast/helicopter}");
    auto& helicopter = *node->Attached<SkeletonRenderer>();
    auto& rotors = *node->Attached<RotorSpinner>();
    // Poses the figure before reading, so the angle is that of the moment of the call.
    const auto tailAngle = [&] {
        helicopter.ApplyPose();
        return helicopter.GetBone("rotor_tail").Angle();
    };
    Step();
    const float still = tailAngle();
    RunFor(1);
    EXPECT_EQ(rotors.Rate(), 0) << "standing, the engine is off";
    EXPECT_NEAR(tailAngle(), still, .01);

    helicopter.Play(content::AnimationHelicopter::Fly, {.Loop = true});
    // The target is read a frame after Play, once the spinner has been updated with the new
    // animation playing.
    Step();
    const float flying = rotors.TargetRate();
    EXPECT_GT(flying, 0);
    // After a single frame the rate must still be under half of the target; three seconds later it
    // must be within .01 of it.
    EXPECT_LT(rotors.Rate(), flying / 2) << "the rotors do not jump to full speed";
    RunFor(3);
    EXPECT_NEAR(rotors.Rate(), flying, .01);
    EXPECT_GT(rotors.Turns(), 0);

    helicopter.Play(content::AnimationHelicopter::Idle_Rotate_Slow, {.Loop = true});
    RunFor(3);
    EXPECT_GT(rotors.Rate(), 0);
    EXPECT_LT(rotors.Rate(), flying) << "slower on the ground";
    helicopter.Play(content::AnimationHelicopter::Idle, {.Loop = true});
    RunFor(4);
    // Compared with exactly 0, so the rate has to come to a stop within the four seconds and not
    // just shrink towards it.
    EXPECT_EQ(rotors.Rate(), 0);
}

// Rolls a quarter of a round, about 1.04 units for a 66 px wheel, and expects the pedals to turn
// as far as the wheels do.
TEST_F(CastTest, ABicyclesPedalsGoRoundWithItsWheels)
{
    const float round = 2 * Pi * .66f;
    Node* node =
        Build("{rig: characters/bicycle, animation: Drive, WheelRoller: {radius: 66}, skeletonScale: [-1, 1]}");
    auto& bicycle = *node->Attached<SkeletonRenderer>();
    Step();
    node->Translate(Vec3(round / 4, 0, 0));
    Step();
    bicycle.ApplyPose();
    // The angles are compared with 90 itself and not with an earlier reading, so the three bones
    // also have to start at about 0.
    for (const char* part : {"wheel_front", "wheel_back", "pedals"})
        EXPECT_NEAR(bicycle.GetBone(part).Angle(), 90, .5) << part;
}

// Loads five animals, each in a scene of its own, and checks that the position written beside the
// prefab is used, that there is a collider, and that the reactions name animations found in that
// same animal's rig.
TEST_F(CastTest, ACastPrefabIsPlacedInALineAndAnswersWithAnimationsOfItsOwnRig)
{
    for (const std::string animal : {"cat", "cow", "dog", "mouse", "pig"}) {
        SCOPED_TRACE(animal);
        LoadScene(fmt::format("{{Animal: {{prefab: prefabs/cast/{}, at: [1, 2], scale: 0.5}}}}", animal));
        const Node* node = FindNode("Animal");
        const auto* skeleton = node->Attached<SkeletonRenderer>();
        // An ASSERT, because the pointer is used right below. It ends the whole test, so the
        // animals after a failing one are not tried.
        ASSERT_TRUE(skeleton);
        EXPECT_EQ(Vec2(node->Position()), Vec2(1, 2));
        EXPECT_TRUE(node->Attached<Collider>());
        const Rig* rig = skeleton->GetRig();
        const auto* click = node->Attached<scenario::AnimatedObjectClick>();
        ASSERT_TRUE(click);
        EXPECT_TRUE(rig->HasAnimation(click->ReactionKey())) << click->ReactionKey().Text();
        int reactions = 0;
        for (const auto* reaction : node->AllAttached<scenario::Reaction>()) {
            EXPECT_TRUE(rig->HasAnimation(reaction->ReactionKey())) << reaction->ReactionKey().Text();
            ++reactions;
        }
        // The count keeps the loop above from passing with nothing to look at, and has to change
        // if a prefab gains or loses a reaction.
        EXPECT_EQ(reactions, 2);
    }
}

// Runs the Tail animation twice, with the listener off and then on. The splash has to take its x
// from the Tail node, at 4, and its y from the surface, at -3, which gives (4, -3).
TEST_F(CastTest, AWhaleSplashesAtItsWaterSurfaceOnlyWhileItsListenerIsOn)
{
    LoadScene(R"(
Surface: [0, -3]
Splash: {ParticleSystem: {sprites: [effects/particles/glow], loop: false}}
Whale:
  rig: characters/whale
  animation: Tail
  content::WhaleSpineEventListener:
    splashParticle: Splash
    events: [{eventName: Splash, event: [{on: ., call: PlaySplashParticle, object: ./Tail}]}]
  children: {Tail: [4, 1]}
)");
    auto* listener = FindNode("Whale")->Attached<content::WhaleSpineEventListener>();
    Node* splash = FindNode("Splash");
    // The surface is handed over in code, as the scene text above does not name it for the
    // listener.
    listener->SetWaterSurface(FindNode("Surface"));
    listener->SetEnabled(false);
    RunFor(3);
    EXPECT_FALSE(splash->Attached<ParticleSystem>()->IsPlaying());
    // The position is checked as well because the splash does not loop: one that had already
    // played out would no longer be playing, but would have left its node moved.
    EXPECT_EQ(Vec2(splash->Position()), Vec2(0, 0));

    listener->SetEnabled(true);
    // Stops at the first frame in which the splash plays, or after 3.5 seconds. The check is
    // repeated below because running out of time does not by itself fail the test here.
    RunUntil([splash] { return splash->Attached<ParticleSystem>()->IsPlaying(); }, 3.5f);
    EXPECT_TRUE(splash->Attached<ParticleSystem>()->IsPlaying());
    EXPECT_EQ(Vec2(splash->Position()), Vec2(4, -3));
}

} // namespace cast_test
