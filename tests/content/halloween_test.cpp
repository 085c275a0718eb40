/*
 * Checks the Halloween episode from two sides. The story tests compare its level and checkpoint
 * lists and the numbers behind its audio names with fixed expectations. The content tests fill one
 * gap in a scene template and build the result twice, once with a value that must be refused and
 * once with one that must pass.
 */
#include "content/episode_test.h"
#include "content/holidays/halloween/audio_names.h"

namespace halloween_test {

using namespace tests;
using content::halloween::AudioNames;
using testing::ElementsAre;
using tests::EngineTest;

TEST(HalloweenStory, ReportsItsLevelsInOrder)
{
    // ElementsAre fixes both order and count, so an added, dropped or moved level fails here.
    // Timed levels carry a " (timed)" suffix, which the checkpoint names below lack.
    EXPECT_THAT(LevelsOfAPlay("Halloween"),
                ElementsAre("Halloween_p1_location (timed)", "Halloween_p2_intro_1", "Halloween_p3_cutpumpkins (timed)",
                            "Halloween_p4_intro_2", "Halloween_p5_cookies (timed)", "Halloween_p6_guests",
                            "Halloween_p7_Trick-or-Treating (timed)", "Halloween_p8_intro_3"));
    EXPECT_THAT(CheckpointsOfEpisode("Halloween"),
                ElementsAre("Halloween_p1_location", "Halloween_p2_intro_1", "Halloween_p3_cutpumpkins",
                            "Halloween_p4_intro_2", "Halloween_p5_cookies", "Halloween_p6_guests",
                            "Halloween_p7_Trick-or-Treating", "Halloween_p8_intro_3"));
}

TEST(HalloweenStory, ItsLinesKeepTheValuesThatScenesStore)
{
    EXPECT_EQ(static_cast<int>(AudioNames::HW_MOM_13), 36);
    EXPECT_EQ(static_cast<int>(AudioNames::HW_MOM_22), 45);
    EXPECT_EQ(static_cast<int>(AudioNames::knock), 57);
    // Values 37 to 44 must stay unused: 36 and 45 pass, 37 and 44 fail. Renumbering the enum to
    // close the gap would shift the later lines.
    for (const AudioNames name : engine::ValuesOf<AudioNames>()) {
        const int value = static_cast<int>(name);
        EXPECT_TRUE(value < 37 || value > 44) << engine::NameOf(name);
    }
    // Fits 0 to 36 plus 45 to 57: 37 + 13 = 50.
    EXPECT_EQ(engine::ValuesOf<AudioNames>().size(), 50u);
}

class HalloweenContent : public EngineTest {
protected:
    HalloweenContent() { MountBundles(); }
};

TEST_F(HalloweenContent, ALandscapeWithNoPlaceForAnyOfItsPiecesIsRefused)
{
    // Doubled braces come out of fmt as single ones; the lone {} takes the argument. The Moon is
    // the only piece on offer, so a point that takes "Lake" can hold nothing.
    const auto location = [](std::string_view placeTakes) {
        return fmt::format(R"(
            content::halloween::CreateLocation:
              panel: ./Panel
              availableObjects: [./Moon]
              objectsPoints: [{{availableObjectsSettings: [{{objectType: {}, objectTarget: ./Place}}]}}]
            children:
              Panel: {{content::halloween::Panel: {{panelPoints: [{{transform: ./Slot}}]}}, children: {{Slot: {{}}}}}}
              Place: {{}}
              Picture: {{sprite: scenery/sky/moon, active: false}}
              Moon:
                sprite: scenery/sky/moon
                HitBox2D: {{size: [1, 1]}}
                toolkit::DraggableSpriteObject:
                content::halloween::LocationObject: {{objectType: Moon, targetRenderer: ../Picture, draggableObject: .}}
            )",
                           placeTakes);
    };
    EXPECT_THAT([&] { Build(location("Lake")); },
                testing::ThrowsMessage<engine::ContentError>(testing::HasSubstr("no piece of the landscape")));
    // Only one word differs from the refused scene, which ties the refusal to the type and not to
    // a slip elsewhere in the template.
    EXPECT_NO_THROW(Build(location("Moon")));
}

TEST_F(HalloweenContent, ASpotOnACookieWithoutAPlaceForEverySweetIsRefused)
{
    // The argument lands inside the decorSettings list, so it may hold several entries. Its own
    // braces stay single, since fmt does not parse arguments.
    const auto sweets = [](std::string_view spotTakes) {
        return fmt::format(R"(
            content::halloween::SweetsDecoration:
              sweetsToDecorate: [./Cookie]
              bowlsContainer: ./Bowls
              bowls: [{{decorType: Bone, transform: Bowls/Bone, decorSprite: noto/bone}}, {{decorType: Web, transform: Bowls/Web, decorSprite: noto/spider-web}}]
            children:
              Bowls: {{children: {{Bone: {{}}, Web: {{}}}}}}
              Cookie:
                content::halloween::DecoratedSweet: {{decorsOnSweet: [{{decorRenderer: ./Spot, decorSettings: [{}]}}]}}
                children: {{Spot: {{SpriteRenderer: }}}}
            )",
                           spotTakes);
    };
    // The bowls offer Bone and Web, but the spot takes only Bone, so the message must name the
    // Web.
    EXPECT_THAT([&] { Build(sweets("{decorType: Bone}")); },
                testing::ThrowsMessage<engine::ContentError>(testing::HasSubstr("no place for a Web")));
    EXPECT_NO_THROW(Build(sweets("{decorType: Bone}, {decorType: Web}")));
}

} // namespace halloween_test
