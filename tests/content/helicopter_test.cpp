/*
 * Checks the helicopter episode from three sides: the level and checkpoint names that a play
 * reports, the turning step of a falling parcel, and what two of its games refuse at load. For the
 * last, the fixture writes a small scene as text with one value left open, and a test loads it
 * twice, once with a value that must throw and once with one that must not. The passing load also
 * shows that the shared text itself is sound, since a mistake in it would throw there too.
 */
#include "content/episode_test.h"
#include "content/transport/helicopter/sort_helicopter_packages.h"

#include <fmt/ranges.h>

namespace helicopter_test {

using namespace tests;
using content::helicopter::sort_helicopter_packages::PackageBox;

using testing::ElementsAre;

TEST(HelicopterStory, ReportsItsLevelsInOrder)
{
    // ElementsAre wants exactly these names in this order, so an added, dropped or moved level
    // fails here.
    EXPECT_THAT(LevelsOfAPlay("Helicopter"),
                ElementsAre("t6_c23_a1_p1_Helicopter_intro_1", "t6_c23_a1_p2_Helicopter_repair (timed)",
                            "t6_c23_a1_p3_Helicopter_extinguish (timed)", "t6_c23_a1_p4_Helicopter_fuel (timed)",
                            "Helicopter_sort_packages_gameplay (timed)"));
    // The intro is a level but no checkpoint; the four levels marked as timed above are the
    // checkpoints, here without the mark.
    EXPECT_THAT(CheckpointsOfEpisode("Helicopter"),
                ElementsAre("t6_c23_a1_p2_Helicopter_repair", "t6_c23_a1_p3_Helicopter_extinguish",
                            "t6_c23_a1_p4_Helicopter_fuel", "Helicopter_sort_packages_gameplay"));
}

// The step is inverse to the drop until it meets its cap: 30 * 2, 24 * 2.5 and 12 * 5 all give 60.
// A drop of 3 would give 20 but stays at 5, and so do zero and negative drops.
TEST(HelicopterParcels, AFallingParcelTurnsTheSlowerTheFurtherItFalls)
{
    struct Case {
        float Drop;
        float DegreesAFrame;
    };
    // A parcel let go at or under where parcels fall to still turns, and by no more than the most.
    for (const Case c : {Case{30, 2}, Case{24, 2.5f}, Case{12, 5}, Case{3, 5}, Case{0, 5}, Case{-4, 5}})
        EXPECT_FLOAT_EQ(PackageBox::FallRotationStep(c.Drop), c.DegreesAFrame) << "from " << c.Drop;
}

class HelicopterContent : public EngineTest {
protected:
    HelicopterContent() { MountBundles(); }

    /// The fires' game over land that runs by under it at that share of the scrolling.
    static std::string Fires(float groundShare)
    {
        // The text goes through fmt, so each literal brace is doubled; the one single pair, at the
        // land's parallaxCoefficient, takes groundShare.
        return fmt::format(R"(
Rescue:
  rig: characters/helicopter
  HitBox2D: {{size: [2, 2]}}
  content::helicopter::HelicopterRescue: {{pilotPoint: ./Pilot, water: ./Water}}
  children: {{Pilot: [0, 1], Water: {{ParticleSystem: {{}}}}}}
Fire:
  content::helicopter::Fire: {{fireParticle: ./Flames, blackSmoke: ./Smoke, whiteSmoke: ./Steam, extinguishDuration: 3, extendedSize: 1.5}}
  children: {{Flames: {{ParticleSystem: {{}}}}, Smoke: {{ParticleSystem: {{}}}}, Steam: {{ParticleSystem: {{}}}}}}
Clouds:
  content::helicopter::CloudParallax: {{parallax: .}}
  toolkit::Parallax: {{layers: [./Layer]}}
  children: {{Layer: {{toolkit::ParallaxLayer: {{parts: [./Part]}}, children: {{Part: {{toolkit::ParallaxLayerPart: {{partHalfSize: 4}}}}}}}}}}
Land:
  toolkit::Parallax: {{layers: [./Layer]}}
  children: {{Layer: {{toolkit::ParallaxLayer: {{parallaxCoefficient: {}, parts: [./Part]}}, children: {{Part: {{toolkit::ParallaxLayerPart: {{partHalfSize: 6}}}}}}}}}}
Fires:
  content::helicopter::ExtinguishFire: {{targetExtinguishedFires: 1, helicopter: /Rescue, helicopterStartPoint: /Rescue, helicopterEngine: ./Sound, extinguishAudioSource: ./Sound, fire: /Fire, clouds: /Clouds, parallax: /Land, closestParallaxLayer: /Land/Layer}}
  children: {{Sound: {{AudioSource: {{}}}}}}
)",
                           groundShare);
    }

    /// The parcels' game on a belt of so many parts, each 9 units long with one anchor.
    static std::string Parcels(int parts)
    {
        std::vector<std::string> anchors;
        // Counts from 1 to match the names of the repeated parts: 3 parts give Part1/A to Part3/A.
        for (int part = 1; part <= parts; ++part)
            anchors.push_back(fmt::format("{{transform: /Belt/Layer/Part{}/A}}", part));
        // The first open value is the repeat count, the second the anchor list, so both follow
        // from parts. The step of 9 is twice partHalfSize, which lays the parts edge to edge.
        return fmt::format(R"(
Pool: {{foundation::PoolController: {{poolContainer: .}}}}
Heli: {{rig: characters/helicopter_front, HitBox2D: {{size: [2, 2]}}, children: {{Zone: {{HitBox2D: {{size: 3, ignored: true}}}}}}}}
Belt:
  toolkit::Parallax: {{layers: [./Layer]}}
  children:
    Layer:
      toolkit::ParallaxLayer: {{parts: [./*]}}
      children: {{Part: {{toolkit::ParallaxLayerPart: {{partHalfSize: 4.5}}, repeat: {{count: {}, step: [9, 0]}}, children: {{A: [0, 0]}}}}}}
Templates:
  active: false
  children: {{Parcel: {{sprite: episodes/helicopter/art/parcel, HitBox2D: {{size: [1, 1]}}, content::helicopter::sort_helicopter_packages::PackageBox: }}}}
Parcels:
  content::helicopter::sort_helicopter_packages::SortHelicopterPackages:
    targetSortCount: 2
    sortToIncreaseSpeed: 1
    poolTasks: [{{itemType: Package, template: /Templates/Parcel}}]
    pool: /Pool
    availablePackagesColors: [{{compareColor: Pink, rendererColor: "#ff9ccc"}}]
    helicopters: [{{collider: /Heli, animator: /Heli, colorEnum: Pink, colorSpeechName: MOM_23, catchZone: /Heli/Zone}}]
    conveyor: /Belt
    packagesLayer: /Belt/Layer
    conveyorAnchors: [{}]
)",
                           parts, fmt::join(anchors, ", "));
    }
};

TEST_F(HelicopterContent, AFireThatComesToRestOutOfTheHelicoptersReachIsRefusedAtLoad)
{
    // Slowing down to a stop, land that runs by at full speed carries the fire off to the left of the view.
    EXPECT_THROW(LoadScene(Fires(1)), std::exception);
    // At a fifth of the scrolling the land carries the fire less far before the stop.
    EXPECT_NO_THROW(LoadScene(Fires(0.2f)));
}

TEST_F(HelicopterContent, ABeltTooShortToBringTumoInFromBeyondTheViewIsRefusedAtLoad)
{
    // Three parts make a belt of 27 units, six make 54; nothing else differs between the two
    // loads.
    EXPECT_THROW(LoadScene(Parcels(3)), std::exception);
    EXPECT_NO_THROW(LoadScene(Parcels(6)));
}

} // namespace helicopter_test
