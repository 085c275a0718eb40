/*
 * Checks the levels and checkpoints that the Motorcycle episode reports against fixed lists, then
 * tries one traffic light and two animals in a small scene of its own. The fixture's constructor
 * loads that scene and makes a pedestrian of each animal. A test prepares the light with a colour,
 * which draws the animals that will cross, and may then run the transition. Light and animals are
 * reset between draws, for they are shared by the whole test.
 */
#include "content/episode_test.h"
#include "content/transport/motorcycle/traffic_light.h"

#include <set>

namespace motorcycle_test {

using namespace tests;
using namespace engine;
using namespace content::motorcycle;
using testing::ElementsAre;

TEST(MotorcycleStory, ReportsItsLevelsInOrder)
{
    EXPECT_THAT(LevelsOfAPlay("Motorcycle"),
                ElementsAre("t6_c10_a1_p1_Motorcycle_intro_1", "t6_c10_a1_p2_Motorcycle_ride (timed)",
                            "t6_c10_a1_p3_Motorcycle_twowheels (timed)", "t6_c10_a1_p4_Motorcycle_intro_2",
                            "gameplay_choose_two (timed)"));
    // The street at the beginning has no checkpoint of its own.
    EXPECT_THAT(CheckpointsOfEpisode("Motorcycle"),
                ElementsAre("t6_c10_a1_p2_Motorcycle_ride", "t6_c10_a1_p3_Motorcycle_twowheels",
                            "t6_c10_a1_p4_Motorcycle_intro_2", "gameplay_choose_two"));
}

/// A light at a crossing with two ways over the road, and the two animals that may walk them.
class TrafficLights : public EngineTest {
protected:
    TrafficLights()
    {
        MountBundles();
        LoadScene(R"(
  Light:
    content::motorcycle::TrafficLight:
      {greenLight: ./Green, yellowLight: ./Yellow, redLight: ./Red, preTransitionPoint: ., postTransitionPoint: ./After,
       nextTraffic: ., head: ./Head, checkPoint: ./Passed,
       roadTransitionRoutes: [{startPoint: ./Near1, endPoint: ./Far1}, {startPoint: ./Near2, endPoint: ./Far2}]}
    children: {Green: {}, Yellow: {}, Red: {}, After: {}, Head: {}, Passed: {}, Near1: {}, Far1: {at: [0, 4]}, Near2: {}, Far2: {at: [1, 4]}}
  Home:
    at: [50, 0]
    children:
      Cat: {rig: characters/cat, animation: Idle, order: 10}
      Dog: {rig: characters/dog, animation: Idle, order: 10}
)");
        Node* home = FindNode("Home");
        // The pedestrians are optional because they are built from renderers that exist only once
        // the scene is loaded.
        _cat.emplace(FindNode("Home/Cat")->Attached<SkeletonRenderer>(), "Walk", "Idle", home);
        _dog.emplace(FindNode("Home/Dog")->Attached<SkeletonRenderer>(), "Walk", "Idle", home);
        _light = FindNode("Light")->Attached<TrafficLight>();
    }

    std::vector<Pedestrian*> Animals() { return {&*_cat, &*_dog}; }
    // Inactive nodes are searched too, so a lamp that is off is still found and answers false.
    bool IsLit(const char* lamp) { return FindNode(fmt::format("Light/{}", lamp), Inactive::Include)->IsSwitchedOn(); }

    std::optional<Pedestrian> _cat;
    std::optional<Pedestrian> _dog;
    TrafficLight* _light = nullptr;
};

TEST_F(TrafficLights, ARedLightHasAnimalsToCrossAndAGreenOneMayHaveNone)
{
    std::set<size_t> red;
    std::set<size_t> green;
    for (int draw = 0; draw < 60; ++draw) {
        // Odd draws are red and even ones green, thirty of each; the sets keep which crowd sizes
        // came up.
        _light->PrepareToTransition(Animals(), draw % 2 ? TrafficLightColor::Red : TrafficLightColor::Green);
        (draw % 2 ? red : green).insert(_light->Pedestrians().size());
        _light->ResetTrafficLight();
        _cat->ResetPedestrian();
        _dog->ResetPedestrian();
    }
    // Equality asks for two things: each size came up at least once, and no other did, so a red
    // light never had zero animals.
    EXPECT_EQ(red, (std::set<size_t>{1, 2}));
    EXPECT_EQ(green, (std::set<size_t>{0, 1, 2}));
}

TEST_F(TrafficLights, AnimalsCrossAtARedLightAndItTurnsGreenThroughYellow)
{
    // Two animals on the two crossings, the second drawn behind the first.
    do {
        // A red light may draw a single animal, so it is reset and drawn again until both cross.
        _light->ResetTrafficLight();
        _light->PrepareToTransition(Animals(), TrafficLightColor::Red);
    } while (_light->Pedestrians().size() < 2);
    EXPECT_TRUE(IsLit("Red"));
    EXPECT_FALSE(IsLit("Green"));
    EXPECT_EQ(_dog->Animator()->SortingOrder(), _cat->Animator()->SortingOrder() - 1);
    bool done = false;
    _light->TrafficLightTransition([&done] { done = true; });
    // The checks fall at 2.1, 2.9 and 3.7 seconds: red with the cat at the far side, then yellow,
    // then green with the callback run.
    RunFor(2.1f);
    EXPECT_NEAR(_cat->Animator()->GetNode()->Position().y, 4, 0.01) << "the cat is over the road";
    EXPECT_TRUE(IsLit("Red"));
    RunFor(0.8f);
    EXPECT_TRUE(IsLit("Yellow"));
    EXPECT_FALSE(IsLit("Red"));
    EXPECT_FALSE(done);
    RunFor(0.8f);
    EXPECT_TRUE(IsLit("Green"));
    EXPECT_FALSE(IsLit("Yellow"));
    EXPECT_TRUE(done);
    EXPECT_TRUE(_light->Pedestrians().empty());
}

} // namespace motorcycle_test
