#pragma once

#include "menu/framework/window_controller.h"
#include "menu/level_selection/episode_list.h"
#include "menu/widgets/endless_scroll_rect.h"

namespace menu {

/// A wheel of topics, and the episodes of the one that it rests on.
class LevelSelectionView final : public WindowView {
public:
    LevelSelectionModel* Model = nullptr;
    Event<app::Topic> OnTopicSelected;

    void Show() override;
    void Hide() override;

private:
    struct GameGroupData {
        /// A cell of the wheel.
        RectTransform* GroupRootObject = nullptr;
        app::Topic Topic = app::Topic::MiniGames;
        /// The group root's own, unless the scene names another.
        engine::Canvas* _canvas = nullptr;

        engine::Canvas* Canvas() const { return _canvas ? _canvas : GroupRootObject->Attached<engine::Canvas>(); }

        RECORD_FIELDS(Required(GroupRootObject), Topic, _canvas)
    };

    void CheckFields() const override;

    void ScrollTopicUp_BtnClick();
    void ScrollTopicDown_BtnClick();
    void OnTopic_BtnClick(const std::string& topic);

    void ArrangeTopics();
    bool AcceptScrollTap();
    void OnGroupChanged_GroupScrolled(RectTransform* groupRoot, Vec2 direction);
    void OnTopicScroll();

    EndlessScrollRect* _gameGroupsScroll = nullptr;
    TopicCartoonsScrollRect* _cartoonsScroll = nullptr;
    std::vector<GameGroupData> _gameGroupsData;
    /// Hidden while there is only one topic.
    Node* _topicArrows = nullptr;
    /// Appears anew with the window, and so in the skin that was last chosen.
    Node* _companion = nullptr;
    /// Topics further than this from the wheel's viewport are not drawn.
    float _gameGroupsViewSqrDistance = 900000;
    float _minButtonTapDeltaTime = 0.7f;
    float _lastButtonTapTime = 0;
    bool _isArranged = false;

    FIELDS(WindowView, Required(_gameGroupsScroll), Required(_cartoonsScroll), Required(_gameGroupsData),
           Required(_topicArrows), Required(_companion), _gameGroupsViewSqrDistance, _minButtonTapDeltaTime)
    METHODS(WindowView, &LevelSelectionView::ScrollTopicUp_BtnClick, &LevelSelectionView::ScrollTopicDown_BtnClick,
            &LevelSelectionView::OnTopic_BtnClick)
};

/// The menu's home. A `Topic`, its name or its number as the first argument chooses the topic; otherwise it is the
/// one that was last looked at.
class LevelSelectionController final : public WindowController<LevelSelectionView> {
public:
    LevelSelectionController(LevelSelectionView* view, MenuUiView* menuUiView, IMenuContext* menuContext,
                             app::GameStructure* gameStructure);

    void Initialize(const Arguments& args) override;

private:
    TopicModel CreateTopicModel(app::GameTopic& topic) const;
    void AddCrossPromo();
    void OnTopicSelectedHandler(app::Topic topic);

    LevelSelectionModel _model;
};

} // namespace menu
