#include "app/game_category_view.h"

namespace app {

REGISTER_TYPE(GameCategoryView);

GamePlayCategoryType GameCategoryView::ConvertToCategoryType(GamePlayType skill)
{
    struct SkillRange {
        GamePlayType First;
        GamePlayType Last;
        GamePlayCategoryType Category;
    };
    constexpr SkillRange Ranges[] = {
        {GamePlayType::LogicalThinking, GamePlayType::StrategicThinking, GamePlayCategoryType::Thinking},
        {GamePlayType::Observation, GamePlayType::Concentration, GamePlayCategoryType::Attention},
        {GamePlayType::Creativity, GamePlayType::Colors, GamePlayCategoryType::CreativeSkills},
        {GamePlayType::FineMotorSkills, GamePlayType::LeftRightUpDown, GamePlayCategoryType::MotorDevelopment},
        {GamePlayType::SocialAdaptation, GamePlayType::LoveForNature, GamePlayCategoryType::SocialDevelopment},
        {GamePlayType::Numbers, GamePlayType::Numbers, GamePlayCategoryType::Math},
        {GamePlayType::ABC, GamePlayType::ABC, GamePlayCategoryType::ABC},
        {GamePlayType::AnimalsLearning, GamePlayType::ShapesLearning, GamePlayCategoryType::WorldKnowledge},
    };

    for (const SkillRange& range : Ranges) {
        if (skill >= range.First && skill <= range.Last)
            return range.Category;
    }
    return GamePlayCategoryType::None;
}

std::string GameCategoryView::GetName(GamePlayCategoryType category) const
{
    const auto found = std::ranges::find(_categoryNames, category, &CategoryName::GameCategoryType);
    return found != _categoryNames.end() ? found->Name : "";
}

Prefab* GameCategoryView::GetView(GamePlayCategoryType category) const
{
    const auto found = std::ranges::find(_categoriesView, category, &CategoryPrefabView::GameCategoryType);
    return found != _categoriesView.end() ? found->Prefab : nullptr;
}

} // namespace app
