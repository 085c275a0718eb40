/*
 * Bakes with the picture, check and scene bakers together: an episode listed without a picture is
 * an error, and adding the picture clears it and puts a sprite into the common bundle.
 */
#include "bake/bake_test.h"

namespace episode_pictures_test {

class EpisodePictures : public tests::BakeTest {
protected:
    bake::Bakers MakeBakers() const override
    {
        bake::Bakers bakers = OnlyBaker("PictureBaker");
        bakers.merge(OnlyBaker("EpisodePicturesCheck"));
        bakers.merge(OnlyBaker("SceneBaker"));
        return bakers;
    }
};

TEST_F(EpisodePictures, AListedEpisodeNeedsOneAndItShipsWithTheMenu)
{
    Write("assets/settings/game_structure.yaml",
          "type: app::GameStructure\ngameTopics:\n  - cartoons:\n      - {name: Hen, scene: Hen}\n");
    // The Hen entry is the fourth line of the YAML text, hence the 4.
    EXPECT_THAT(Bake().Errors,
                testing::ElementsAre(testing::HasSubstr("game_structure.yaml:4: the episode Hen needs")));

    Write("assets/episodes/hen/picture.svg", R"(<svg data-episode="Hen"><circle r="9"/></svg>)");
    BakeCleanly();
    EXPECT_TRUE(Entries().contains("GamePartsImages/Hen.sprite"));
}

} // namespace episode_pictures_test
