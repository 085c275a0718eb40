#pragma once

#include "engine/scene/scene.h"
#include "foundation/reflection/enum_utility.h"

namespace app {

using namespace engine;

ENUM(GamePlayCategoryType, None = 0, Thinking = 1, Attention = 2, CreativeSkills = 4, MotorDevelopment = 8,
     SocialDevelopment = 16, Math = 32, ABC = 64, WorldKnowledge = 128);
FLAGS_ENUM(GamePlayCategoryType);

/// A skill that a game trains. The skills of one category stand together.
ENUM(GamePlayType, LogicalThinking, AssociativeThinking, CausalRelationshipsModeling, StrategicThinking, Observation,
     Memory, QuickReaction, Concentration, Creativity, EarForMusic, Imagination, Colors, FineMotorSkills,
     FoldingByExample, LeftRightUpDown, SocialAdaptation, EnvironmentalResponsibility, LoveForNature, Numbers, ABC,
     AnimalsLearning, TransportLearning, SizesLearning, ShapesLearning);

/// The name and the toggle of each category of skills.
class GameCategoryView : public DataAsset {
public:
    struct CategoryPrefabView {
        GamePlayCategoryType GameCategoryType{};
        engine::Prefab* Prefab = nullptr;

        RECORD_FIELDS(GameCategoryType, Prefab)
    };

    struct CategoryName {
        GamePlayCategoryType GameCategoryType{};
        std::string Name;

        RECORD_FIELDS(GameCategoryType, Name)
    };

    static GamePlayCategoryType ConvertToCategoryType(GamePlayType skill);

    // Empty, or null, for a category that is not listed.
    std::string GetName(GamePlayCategoryType category) const;
    Prefab* GetView(GamePlayCategoryType category) const;

private:
    std::vector<CategoryPrefabView> _categoriesView;
    std::vector<CategoryName> _categoryNames;

    FIELDS(DataAsset, _categoriesView, _categoryNames)
};

} // namespace app
