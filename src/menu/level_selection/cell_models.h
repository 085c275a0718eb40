#pragma once

#include "app/cross_promo/cross_promo.h"
#include "app/game_structure.h"
#include "engine/render/sprite.h"
#include "menu/framework/menu_ui_view.h"

// What level selection shows. The models are made with `Make`, once for a menu scene.

namespace menu {

/// The keys of the episode list's pools.
ENUM(LevelSelectionElementType, GameCartoonView, GrowthPlanSessionView, GrowthPlanCompleteView, Splitter,
     CrossPromoView);

/// One cell of the episode list.
class IButtonModel : public Entity {
public:
    virtual LevelSelectionElementType ElementType() const = 0;
    virtual const Sprite* Image() = 0;

    ButtonBehaviour OnClosedButtonBehaviour;
    ButtonBehaviour OnOpenedButtonBehaviour;
};

class GameCartoonModel final : public IButtonModel {
public:
    GameCartoonModel(const app::GameTopic* topic, app::GameCartoon data, const Sprite* image)
        : Topic(topic), Data(std::move(data)), _image(image)
    {
    }

    const app::GameTopic* const Topic;
    const app::GameCartoon Data;
    ButtonBehaviour NoInternetButtonBehaviour;

    const std::string& Name() const { return Data.Name; }
    LevelSelectionElementType ElementType() const override { return LevelSelectionElementType::GameCartoonView; }
    const Sprite* Image() override { return _image; }

private:
    const Sprite* _image;
};

class CrossPromoModel final : public IButtonModel {
public:
    CrossPromoModel(app::CartoonCrossPromoItem* item, ButtonBehaviour onOpened) : _item(item)
    {
        OnOpenedButtonBehaviour = std::move(onOpened);
    }

    LevelSelectionElementType ElementType() const override { return LevelSelectionElementType::CrossPromoView; }

    /// Another of the app's icons each time; null when the game lacks it.
    const Sprite* Image() override
    {
        _item->SwitchCurrentIcon();
        return _item->LoadCurrentIcon();
    }

private:
    app::CartoonCrossPromoItem* _item;
};

struct TopicModel {
    app::Topic Topic = app::Topic::MiniGames;
    std::vector<IButtonModel*> CartoonsData{};
};

struct LevelSelectionModel {
    std::vector<TopicModel> TopicsData;
    std::optional<app::Topic> Topic;

    /// Null for a topic that the game structure lacks.
    TopicModel* FindTopic(app::Topic topic)
    {
        const auto found = std::ranges::find(TopicsData, topic, &TopicModel::Topic);
        return found != TopicsData.end() ? &*found : nullptr;
    }
};

} // namespace menu
