/*
 * Checks how an assets manager component puts loaded assets into the fields of other components.
 * The scenes are written as text: Build creates the components, the manager's references name a
 * target and give asset names as JSON, and the tests read the filled fields back. The fixture
 * loads two pictures beforehand so that fields can be compared by pointer, while the last test
 * runs on the plain engine fixture.
 */
#include "delivery/bundles/asset_references.h"
#include "delivery/bundles/usage_manager.h"
#include "delivery/delivery_test.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/files.h"
#include "engine/render/sprite_file.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_renderer.h"

namespace asset_references_test {

using namespace delivery;
using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

struct Card {
    Sprite* Face = nullptr;
    int Points = 0;

    RECORD_FIELDS(Face, Points)
};

// Holds a list, a list of records and a single record, so that references have to be followed
// through nesting of both kinds.
struct Album : Component {
    std::vector<Sprite*> Pages;
    std::vector<Card> Cards;
    Card Cover;

    FIELDS(Component, Pages, Cards, Cover)
};
REGISTER_TYPE(Album);

/// The pictures "red" and "blue" are loaded; "far" is in a bundle that is not.
class AssetReferences : public tests::DeliveryTest {
protected:
    AssetReferences()
    {
        const std::string picture = SpriteFile::From(Image(4, 4), {.Size = {1, 1}}).Encode();
        Bundles::MountEntries("near", {{"red.sprite", picture}, {"blue.sprite", picture}});
        // Both bundles are listed but just "near" is mounted, so the home of "far" is known and
        // the log can name the bundle that is lacking.
        const AssetBundleManifest manifest{
            {{.Name = "near", .Assets = {"red", "blue"}}, {.Name = "away", .BuiltIn = false, .Assets = {"far"}}}};
        Files::Write(Home() + "/" + BundlePaths::Manifest(), manifest.ToJson().Write());
        Files::Write(Home() + "/" + BundlePaths::VersionManifest(), "{}");
        AssetBundleUsageManager::Instance().Initialize(Home());
        Red = Assets::Load<Sprite>("red");
        Blue = Assets::Load<Sprite>("blue");
    }

    Sprite* Red;
    Sprite* Blue;
};

TEST_F(AssetReferences, FillsStandardComponentsAndNestedFieldsAndClearsThemAgain)
{
    Node* node = Build(R"(
        SpriteRenderer: {size: [3, 2]}
        asset_references_test::Album: {pages: [blue, blue], cards: [{points: 1}, {face: red, points: 2}]}
        delivery::SceneAssetsManager:
          assets: [red, blue, far]
          standardComponentsReferences: [[.@SpriteRenderer, '"red"']]
          customComponentsReferences:
            - - .@asset_references_test::Album
              - '{"Lost": "red", "Pages": ["red", "", "unknown"], "Cards": [{"Face": "blue"}, {"Face": "far"}], "Cover": {"Face": "red"}}'
    )");
    const auto* renderer = node->Attached<SpriteRenderer>();
    const auto* album = node->Attached<Album>();
    EXPECT_EQ(renderer->GetSprite(), Red);
    EXPECT_EQ(renderer->Size(), Vec2(3, 2));
    // The list grows from two slots to three: "red" replaces the first blue, the empty name leaves
    // the second blue alone, and "unknown" gives null.
    EXPECT_THAT(album->Pages, ElementsAre(Red, Blue, nullptr));
    // The points come through untouched, so existing records are filled in place; "far" turns the
    // second card's red face into null.
    EXPECT_THAT(album->Cards, ElementsAre(testing::FieldsAre(Blue, 1), testing::FieldsAre(nullptr, 2)));
    EXPECT_EQ(album->Cover.Face, Red);
    EXPECT_EQ(TimesLogged("AssetBundle with name away is not loaded"), 1);
    EXPECT_EQ(TimesLogged("Field with name Lost on object with type asset_references_test::Album"), 1);

    node->Attached<SceneAssetsManager>()->AssignAssetReferences(false);
    EXPECT_EQ(renderer->GetSprite(), nullptr);
    // Clearing follows the same names, so the slot with the empty name keeps its blue here too.
    EXPECT_THAT(album->Pages, ElementsAre(nullptr, Blue, nullptr));
}

TEST_F(AssetReferences, ADescriptionThatDoesNotFitIsLoggedAndTheRestStillFilled)
{
    Node* node = Build(R"(
        SpriteRenderer: {}
        delivery::PrefabAssetsManager:
          assets: [red]
          standardComponentsReferences: [{componentName: Gone}, [.@SpriteRenderer, '{}'], [.@SpriteRenderer, '"red"']]
    )");
    // Two errors for three references: the first names a component that cannot be found, the
    // second gives an object where the renderer takes a name. The third is still applied.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Component Gone in scene"), HasSubstr("do not fit")));
    EXPECT_EQ(node->Attached<SpriteRenderer>()->GetSprite(), Red);
}

using RigReferences = tests::EngineTest;

TEST_F(RigReferences, ASkeletonThatGetsItsRigLateStillPlaysItsFirstAnimation)
{
    MountBundles();
    Node* node = Build(R"(
        SkeletonRenderer: {animation: Idle}
        delivery::SceneAssetsManager:
          assets: [characters/cat]
          standardComponentsReferences: [[.@SkeletonRenderer, '"characters/cat"']]
    )");
    EXPECT_EQ(node->Attached<SkeletonRenderer>()->CurrentAnimation(), "Idle");
}

} // namespace asset_references_test
