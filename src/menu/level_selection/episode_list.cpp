/*
 * Lays out topics as groups of pooled cells in one grid and moves the content from one group to
 * the next. SetTopic first stops the glide under way and lifts the scroll limits, then adds the
 * wanted group after or before those present, or replaces them all. When a glide ends,
 * PrepareToSelection discards the groups out of view and sets the limits for the one that remains.
 * Positions are distances down from the content's top, read from the laid-out cells, so each
 * change of the grid is followed by a layout rebuild.
 */
#include "menu/level_selection/episode_list.h"

#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"

namespace menu {
namespace {

constexpr float ScrollbarFadeSeconds = 0.3f;
constexpr float OvershootInCells = 0.75f;

} // namespace

REGISTER_TYPE(TopicCartoonsScrollRect);

void TopicCartoonsScrollRect::CheckFields() const
{
    // The column count is a divisor in SetReach, AddGroup and HeightOf.
    if (_contentGrid->ConstraintCount() == 0)
        throw std::invalid_argument("The grid of the episode list needs a number of columns");
    // Filler cells and splitters are used without a null check, so their pools must exist. Other
    // kinds may lack one: GetGameView then returns null and the cell is left out.
    for (const auto type : {LevelSelectionElementType::GameCartoonView, LevelSelectionElementType::Splitter}) {
        if (std::ranges::count(_levelSelectionElementsTask, Name(type), &foundation::IPoolTask::ItemKey) != 1)
            throw std::invalid_argument("The episode list needs one pool of " + NameOf(type));
    }
}

void TopicCartoonsScrollRect::Initialize()
{
    if (std::exchange(_isInitialized, true))
        return;
    for (const LevelSelectionElementsPoolTask& task : _levelSelectionElementsTask)
        _levelSelectionElementsPool->AddGroupToPool(task);
}

Rect TopicCartoonsScrollRect::ContentBounds() const
{
    Rect bounds = ScrollView::ContentBounds();
    if (!_reach)
        return bounds;
    // Fastened to the content, so that it moves as the content does.
    const Rect view = ViewBounds();
    // With a reach of 0 to 160 and the content scrolled by 50, the bounds stand out 50 above the
    // view and 110 below it. At either end of the reach the matching edges meet.
    bounds.Max.y = view.Max.y + ScrolledBy() - _reach->Top;
    bounds.Min.y = view.Min.y - (_reach->Bottom - ScrolledBy());
    return bounds;
}

void TopicCartoonsScrollRect::SetReach(const Group& group)
{
    const float top = ScrolledBy();
    // Rounds up to whole rows: 5 cards in 2 columns make (5 + 1) / 2 = 3.
    const auto rows = static_cast<float>((group.Shown + static_cast<size_t>(_contentGrid->ConstraintCount()) - 1) /
                                         static_cast<size_t>(_contentGrid->ConstraintCount()));
    const float cardsEnd =
        TopOf(group) + rows * (_contentGrid->CellSize().y + _contentGrid->Spacing().y) - _contentGrid->Spacing().y;
    // As much room below the last row as above the first.
    const float margin = TopOf(group) - top;
    // Say the first row starts at 20, with cells of 100, gaps of 10, a view of 200 and nothing
    // scrolled. Three rows end at 20 + 330 - 10 = 340, and with the margin of 20 the bottom is
    // 160. One row would give -60, so max holds it at the top and the topic does not scroll.
    _reach = Reach{top, std::max(top, cardsEnd + margin - ViewBounds().Height())};
}

void TopicCartoonsScrollRect::SetTopic(const TopicModel* topic, Vec2 direction)
{
    if (!topic || topic == _currentTopicModel)
        return;
    // Comes before any new group is added, so that an earlier glide cannot go on moving the
    // content.
    PrepareToTopicSwitching();
    _currentTopicModel = topic;
    if (direction.y > 0)
        ComeFromBelow(topic);
    else if (direction.y < 0)
        ComeFromAbove(topic);
    else
        JumpTo(topic);
    UpdateSplitters();
}

void TopicCartoonsScrollRect::ComeFromBelow(const TopicModel* topic)
{
    // The group may still be laid out from a glide that was cut short, and is then used again.
    const Group* group = FindGroup(topic);
    const float target = TopOf(group ? *group : AddGroup(topic, Content()->GetNode()->ChildCount()));
    const float overshoot = OvershootInCells * _contentGrid->CellSize().y;
    // The glide runs past the topic and comes back: with cells of 100 and a target of 500 it goes
    // to 575, then to 500. The values are captured by copy because the callbacks run after this
    // method has returned.
    const auto settle = [this, topic, target, overshoot] {
        GlideTo(target, overshoot / _autoScrollSpeed).OnComplete([this, topic] { PrepareToSelection(topic); });
    };
    FadeScrollbar(0, ScrollbarFadeSeconds);
    GlideTo(target + overshoot, std::abs(ScrolledBy() - target - overshoot) / _autoScrollSpeed).OnComplete(settle);
}

void TopicCartoonsScrollRect::ComeFromAbove(const TopicModel* topic)
{
    const Group* group = FindGroup(topic);
    if (!group) {
        // Index 1 leaves the splitters' container as the first child.
        group = &AddGroup(topic, 1);
        // What is in view stays where it is.
        Content()->SetAnchoredY(ScrolledBy() + HeightOf(*group));
    }
    const float seconds = std::abs(ScrolledBy() - TopOf(*group)) / _autoScrollSpeed;
    FadeScrollbar(0, seconds);
    GlideTo(TopOf(*group), seconds).OnComplete([this, topic] { PrepareToSelection(topic); });
}

void TopicCartoonsScrollRect::ShowShortTopicRoom(const TopicModel* topic) const
{
    if (_shortTopicRoom)
        _shortTopicRoom->SetActive(topic && topic->CartoonsData.size() <= _shortTopicRoomCell);
}

void TopicCartoonsScrollRect::JumpTo(const TopicModel* topic)
{
    ShowShortTopicRoom(topic);
    ClearAllCells();
    Content()->SetAnchoredPosition({});
    for (BaseGameView* cell : AddGroup(topic, 1).Cells)
        cell->UpdateView();
    _scrollbarCanvasGroup->SetAlpha(NeedsScrollbar(topic) ? 1 : 0);
    // Reads the scroll position and the cells' places, so it follows both the reset of the content
    // and the new layout. After ClearAllCells the new group is the only one.
    SetReach(_activeTopics.back());
    SetMovement(ScrollMovement::Elastic);
}

void TopicCartoonsScrollRect::PrepareToTopicSwitching()
{
    ShowShortTopicRoom(nullptr);
    ClearInvisibleCells();
    _reach.reset();
    _scrollbarFadeTween.Kill();
    KillTweens(Content());
    // A glide passes beyond the normal limits, which would otherwise pull against it.
    SetMovement(ScrollMovement::Unrestricted);
    SetInertia(false);
}

void TopicCartoonsScrollRect::PrepareToSelection(const TopicModel* topic)
{
    ShowShortTopicRoom(topic);
    // The topic must still have its group here. It does, as the glide ends at its top and
    // PrepareToTopicSwitching kills the glide before it clears any cells.
    for (BaseGameView* cell : FindGroup(topic)->Cells)
        cell->UpdateView();
    ClearInvisibleCells();
    UpdateSplitters();
    // Looked up again because clearing may have moved the groups within the vector. The scroll
    // position may have shifted too, so the reach is taken only now.
    SetReach(*FindGroup(topic));
    if (NeedsScrollbar(topic))
        FadeScrollbar(1, ScrollbarFadeSeconds);
    SetInertia(true);
    SetMovement(ScrollMovement::Elastic);
}

Tween TopicCartoonsScrollRect::GlideTo(float y, float seconds) const
{
    return TweenAnchoredMoveY(Content(), y, seconds).SetEase(Ease::Linear);
}

void TopicCartoonsScrollRect::FadeScrollbar(float alpha, float seconds)
{
    _scrollbarFadeTween.Kill();
    _scrollbarFadeTween = TweenFade(_scrollbarCanvasGroup, alpha, seconds).SetEase(Ease::Linear);
}

const TopicCartoonsScrollRect::Group* TopicCartoonsScrollRect::FindGroup(const TopicModel* topic) const
{
    // The pointer holds only until a group is added or removed.
    const auto found = std::ranges::find(_activeTopics, topic, &Group::Topic);
    return found != _activeTopics.end() ? &*found : nullptr;
}

const TopicCartoonsScrollRect::Group& TopicCartoonsScrollRect::AddGroup(const TopicModel* topic, int firstSiblingIndex)
{
    // Groups are kept in order of arrival, not of place: one that comes from above is also added
    // at the end.
    Group& group = _activeTopics.emplace_back(Group{topic});
    for (IButtonModel* model : topic->CartoonsData) {
        if (BaseGameView* cell = GetGameView(model))
            group.Cells.push_back(cell);
    }
    group.Shown = group.Cells.size();
    // Whole rows make the next topic start on a row of its own and let HeightOf divide evenly.
    // With 3 columns, 5 cards are filled up to 9 cells. Even an empty topic gets cells, which
    // TopOf relies on.
    while (group.Cells.size() < CellsPerGroup || std::ssize(group.Cells) % _contentGrid->ConstraintCount() != 0)
        group.Cells.push_back(GetEmptyView());

    int index = firstSiblingIndex;
    for (const BaseGameView* cell : group.Cells) {
        cell->GetNode()->SetParent(Content()->GetNode(), Keep::LocalPose);
        cell->GetNode()->SetSiblingIndex(index++);
    }
    // Done at once, since callers read the cells' positions straight after.
    RebuildLayout(Content());
    return group;
}

BaseGameView* TopicCartoonsScrollRect::GetGameView(IButtonModel* model)
{
    auto* cell = _levelSelectionElementsPool->GetObjectFromPool<BaseGameView>(model->ElementType());
    if (!cell)
        return nullptr;
    cell->SetModel(model);
    cell->SetNewScenesData(GameStructure->NewScenesData);
    cell->SetAssetBundleUsageManager(AssetBundleUsageManager);
    cell->UpdateButtonBehaviour();
    return cell;
}

BaseGameView* TopicCartoonsScrollRect::GetEmptyView()
{
    auto* cell =
        _levelSelectionElementsPool->GetObjectFromPool<BaseGameView>(LevelSelectionElementType::GameCartoonView);
    cell->SetVisible(false);
    return cell;
}

void TopicCartoonsScrollRect::RemoveTopic(const TopicModel* topic)
{
    // The topic must have a group; the result is used unchecked.
    const auto group = std::ranges::find(_activeTopics, topic, &Group::Topic);
    for (BaseGameView* cell : group->Cells)
        cell->ReturnToPool();
    _activeTopics.erase(group);
    RebuildLayout(Content());
}

void TopicCartoonsScrollRect::ClearAllCells()
{
    while (!_activeTopics.empty())
        RemoveTopic(_activeTopics.front().Topic);
}

void TopicCartoonsScrollRect::ClearInvisibleCells()
{
    // Goes through a copy, because RemoveTopic erases from the vector.
    for (const Group& group : std::vector(_activeTopics)) {
        if (TopOf(group) > ScrolledBy() + Viewport()->Height()) {
            RemoveTopic(group.Topic);
        } else if (BottomOf(group) < ScrolledBy()) {
            // Removing a group above pulls the rest up by its height, so the content is moved back
            // by as much: scrolled by 900 with a group of 440, it goes to 460 and the view stays
            // still.
            Content()->SetAnchoredY(ScrolledBy() - HeightOf(group));
            RemoveTopic(group.Topic);
        }
    }
}

void TopicCartoonsScrollRect::UpdateSplitters()
{
    for (; _activeSplitters.size() > _activeTopics.size(); _activeSplitters.pop_back())
        _activeSplitters.back()->ReturnToPool();
    while (_activeSplitters.size() < _activeTopics.size()) {
        _activeSplitters.push_back(_levelSelectionElementsPool->GetObjectFromPool<toolkit::GameViewsSplitter>(
            LevelSelectionElementType::Splitter));
    }
    for (size_t index = 0; index < _activeTopics.size(); ++index) {
        RectTransform* line = _activeSplitters[index]->GetRect();
        // Halfway into the gap below the group, negative because y grows upwards: a bottom at 430
        // with a gap of 10 gives -435.
        const float y = -BottomOf(_activeTopics[index]) - _contentGrid->Spacing().y / 2;
        line->GetNode()->SetParent(_splittersContainer->GetNode(), Keep::LocalPose);
        line->SetLength(Axis::Horizontal, _topSplitter->Width());
        line->SetAnchoredPosition({_topSplitter->AnchoredPosition().x, y});
    }
}

float TopicCartoonsScrollRect::TopOf(const Group& group)
{
    const RectTransform* first = group.Cells.front()->GetRect();
    // Goes from the pivot to the top edge: a cell whose pivot is at y -70, with its top 50 above
    // that, starts at 70 - 50 = 20.
    return -first->AnchoredPosition().y - first->LocalRect().Max.y;
}

float TopicCartoonsScrollRect::HeightOf(const Group& group) const
{
    const auto fullRows = std::ssize(group.Cells) / _contentGrid->ConstraintCount();
    return static_cast<float>(fullRows) * (_contentGrid->CellSize().y + _contentGrid->Spacing().y);
}

} // namespace menu
