#pragma once

#include "menu/level_selection/cells.h"
#include "menu/widgets/scroll_add_ons.h"
#include "toolkit/game_views_splitter.h"

namespace menu {

class LevelSelectionElementsPoolTask final : public foundation::IPoolTask {
public:
    Name ItemKey() const override { return _elementType; }
    const Node* ItemPrefab() const override { return _elementPrefab; }
    int DefaultPoolCapacity() const override { return _defaultCapacity; }

private:
    LevelSelectionElementType _elementType = LevelSelectionElementType::GameCartoonView;
    Node* _elementPrefab = nullptr;
    int _defaultCapacity = 0;

    RECORD_FIELDS(_elementType, Required(_elementPrefab), _defaultCapacity)
};

/// The grid of one topic's episodes. For another topic it lays that out below or above, glides there, and gives back
/// to the pools what has gone out of view. The content's first child holds the splitters, and stays out of the grid.
class TopicCartoonsScrollRect final : public FixedHandlerSizeScrollRect {
public:
    /// Only the first call counts.
    void Initialize();
    /// Upwards, the topic comes from below; downwards, from above; without a direction it is there at once.
    void SetTopic(const TopicModel* topic, Vec2 direction);

    app::GameStructure* GameStructure = nullptr;
    delivery::IAssetBundleUsage* AssetBundleUsageManager = &delivery::AssetBundleUsageManager::Instance();

    void CheckFields() const override;
    /// Only the rows of the topic in view that hold its cards: the rows that fill it up are never scrolled to.
    Rect ContentBounds() const override;

private:
    /// A shorter topic is filled up with invisible cells to whole rows of at least this many, and a longer one gets
    /// the scrollbar.
    static constexpr size_t CellsPerGroup = 8;

    /// The cells of one topic, in whole rows.
    struct Group {
        const TopicModel* Topic = nullptr;
        std::vector<BaseGameView*> Cells{};
        /// Those before the invisible ones that fill it up.
        size_t Shown = 0;
    };
    /// Where the topic in view may be scrolled, in distances down from the content's top.
    struct Reach {
        float Top = 0;
        float Bottom = 0;
    };

    void ComeFromBelow(const TopicModel* topic);
    void ComeFromAbove(const TopicModel* topic);
    void JumpTo(const TopicModel* topic);
    void PrepareToTopicSwitching();
    void PrepareToSelection(const TopicModel* topic);
    /// From where the topic rests now down to where its last row of cards is at the bottom of the view.
    void SetReach(const Group& group);
    Tween GlideTo(float y, float seconds) const;
    bool NeedsScrollbar(const TopicModel* topic) const { return topic->CartoonsData.size() > CellsPerGroup; }
    void FadeScrollbar(float alpha, float seconds);

    const Group* FindGroup(const TopicModel* topic) const;
    const Group& AddGroup(const TopicModel* topic, int firstSiblingIndex);
    BaseGameView* GetGameView(IButtonModel* model);
    BaseGameView* GetEmptyView();
    void RemoveTopic(const TopicModel* topic);
    void ClearAllCells();
    void ClearInvisibleCells();
    void UpdateSplitters();

    // Distances down from the content's top.
    float ScrolledBy() const { return Content()->AnchoredPosition().y; }
    static float TopOf(const Group& group);
    float BottomOf(const Group& group) const { return TopOf(group) + HeightOf(group) - _contentGrid->Spacing().y; }
    /// With the gap below it.
    float HeightOf(const Group& group) const;

    /// Units a second.
    float _autoScrollSpeed = 20;
    GridLayout* _contentGrid = nullptr;
    RectTransform* _splittersContainer = nullptr;
    /// The others take its width and its x.
    RectTransform* _topSplitter = nullptr;
    foundation::PoolController* _levelSelectionElementsPool = nullptr;
    std::vector<LevelSelectionElementsPoolTask> _levelSelectionElementsTask;
    CanvasGroup* _scrollbarCanvasGroup = nullptr;

    std::vector<Group> _activeTopics;
    std::vector<toolkit::GameViewsSplitter*> _activeSplitters;
    const TopicModel* _currentTopicModel = nullptr;
    /// None while topics change.
    std::optional<Reach> _reach;
    Tween _scrollbarFadeTween;
    bool _isInitialized = false;
    /// What stands behind the grid in the room that a short topic leaves: shown only while a topic whose cards end
    /// before that cell rests in view, so that it never peeks between cards that move or stand over it.
    Node* _shortTopicRoom = nullptr;
    /// The first cell, counted from 0 in the grid's order, that the room lies behind.
    size_t _shortTopicRoomCell = 0;

    void ShowShortTopicRoom(const TopicModel* topic) const;

    FIELDS(FixedHandlerSizeScrollRect, Required(GameStructure), _autoScrollSpeed, Required(_contentGrid),
           Required(_splittersContainer), Required(_topSplitter), Required(_levelSelectionElementsPool),
           Required(_levelSelectionElementsTask), Required(_scrollbarCanvasGroup), _shortTopicRoom, _shortTopicRoomCell)
};

} // namespace menu
