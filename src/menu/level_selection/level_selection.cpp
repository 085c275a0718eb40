/*
 * Builds the topics and their cells once from the game structure, then shows them as a wheel of
 * topics beside the list of episodes. The controller fills its model and hands the view a pointer
 * to it, so the model must be complete before the first Show. A turn of the wheel travels from the
 * view to the controller, which remembers the topic, and then to the list, which lays out its
 * episodes. Initialize picks the topic to start with from the arguments or, failing that, from the
 * last selection.
 */
#include "menu/level_selection/level_selection.h"

#include "app/scene_loading/scene_loader.h"
#include "engine/scene/scene.h"
#include "foundation/dev_log.h"
#include "foundation/service_container.h"

namespace menu {
namespace {

using foundation::DevLog;

constexpr std::string_view GamePartsImagesPath = "GamePartsImages";

// Written at each selection, and read when the window opens without a topic in its arguments.
struct LastSelectedTopic {
    std::optional<app::Topic> Topic;
};

/// Free episodes first and those to come last, each kind in its authored order.
void SortCartoons(std::vector<app::GameCartoon>& cartoons)
{
    // Signed, so that an empty list gives a limit of -1 and no pass runs.
    const auto count = static_cast<int>(cartoons.size());
    for (int pass = 0; pass < count - 1; ++pass) {
        for (int index = count - 2; index >= pass; --index) {
            app::GameCartoon& a = cartoons[index];
            app::GameCartoon& b = cartoons[index + 1];
            // Neighbours alike in both flags are not swapped, which keeps their order. Paid A,
            // free B and free C become B, A, C after the first pass and B, C, A after the second.
            if ((a.ComingSoon && !b.ComingSoon) || (!a.IsFree && b.IsFree))
                std::swap(a, b);
        }
    }
}

std::optional<app::Topic> TopicIn(const Arguments& args)
{
    const std::optional<int> number = FirstArgument<int>(args);
    // A number is compared as text, so 3 and "3" find the same topic. Without a number or text
    // nothing matches in the loop, and an argument of the enum's own type is tried last.
    const std::optional<std::string> text = number ? std::to_string(*number) : FirstArgument<std::string>(args);
    for (const app::Topic topic : ValuesOf<app::Topic>()) {
        if (text == NameOf(topic) || text == std::to_string(static_cast<int>(topic)))
            return topic;
    }
    return FirstArgument<app::Topic>(args);
}

/// The place is the server's word, and may not exist.
void InsertCrossPromo(std::vector<IButtonModel*>& cells, const app::CartoonCrossPromoItem& item, IButtonModel* cell)
{
    const int index = item.IndexInCategory;
    // With 4 cells, an insertion may go to 0 to 4, where 4 appends, but a replacement only to 0 to
    // 3. The signed size matters for an empty list: its limit for a replacement is -1, which
    // refuses every place. A refused cell is logged and left out.
    if (index < 0 || index > std::ssize(cells) - (item.ShowInsteadLevel ? 1 : 0))
        DevLog::Error(fmt::format("There is no place {} for a cross-promotion in {}", index, item.Group()));
    else if (item.ShowInsteadLevel)
        cells[index] = cell;
    else
        cells.insert(cells.begin() + index, cell);
}

} // namespace

REGISTER_TYPE(LevelSelectionView);

void LevelSelectionView::CheckFields() const
{
    WindowView::CheckFields();
    for (const GameGroupData& group : _gameGroupsData) {
        // OnTopicScroll uses the canvas unchecked.
        if (!group.Canvas())
            throw std::invalid_argument("A topic group needs a canvas, on its root or named beside it");
    }
}

void LevelSelectionView::Show()
{
    WindowView::Show();
    _companion->SetActive(true);
    _cartoonsScroll->Initialize();
    // Arranging destroys the pictures left over and adds a listener, so it may run only once,
    // however often the window is shown.
    if (!std::exchange(_isArranged, true))
        ArrangeTopics();
    if (_gameGroupsData.empty())
        return;

    // Added before the wheel is given its value, so that the list hears of the first topic too.
    // Hide removes it, which keeps repeated showings from adding it twice.
    _gameGroupsScroll->OnItemChanged.Add(this, &LevelSelectionView::OnGroupChanged_GroupScrolled);
    _gameGroupsScroll->Initialize();
    // An empty Topic equals none of the groups, so the wheel then starts at its first.
    const auto selected = std::ranges::find(_gameGroupsData, Model->Topic, &GameGroupData::Topic);
    if (selected != _gameGroupsData.end())
        _gameGroupsScroll->SetValue(selected->GroupRootObject);
    else
        _gameGroupsScroll->SetValue(0);
    // Sets the canvases for the starting position, without relying on the wheel to report a
    // change.
    OnTopicScroll();
}

void LevelSelectionView::Hide()
{
    _gameGroupsScroll->OnItemChanged.RemoveAll(this);
    _companion->SetActive(false);
    WindowView::Hide();
}

/// The scene has a picture for every topic. The wheel keeps those with something to play, in the structure's order.
void LevelSelectionView::ArrangeTopics()
{
    std::vector<GameGroupData> unused = std::exchange(_gameGroupsData, {});
    for (const TopicModel& topic : Model->TopicsData) {
        const auto group = std::ranges::find(unused, topic.Topic, &GameGroupData::Topic);
        if (group == unused.end() || topic.CartoonsData.empty())
            continue;
        group->GroupRootObject->GetNode()->SetSiblingIndex(static_cast<int>(_gameGroupsData.size()));
        // Copied before the erase, which would leave the iterator invalid. What stays in unused is
        // destroyed below, including the pictures of topics without cells.
        _gameGroupsData.push_back(*group);
        unused.erase(group);
    }
    for (const GameGroupData& group : unused)
        DestroyNow(group.GroupRootObject->GetNode());

    const bool canTurn = _gameGroupsData.size() > 1;
    _topicArrows->SetActive(canTurn);
    _gameGroupsScroll->IsLocked = !canTurn;
    _gameGroupsScroll->OnValueChanged.Add(this, [this] { OnTopicScroll(); });
}

void LevelSelectionView::ScrollTopicUp_BtnClick()
{
    if (AcceptScrollTap())
        _gameGroupsScroll->ScrollUp();
}

void LevelSelectionView::ScrollTopicDown_BtnClick()
{
    if (AcceptScrollTap())
        _gameGroupsScroll->ScrollDown();
}

void LevelSelectionView::OnTopic_BtnClick(const std::string& topic)
{
    DevLog::Log("topic_click: topic = " + topic);
}

bool LevelSelectionView::AcceptScrollTap()
{
    // Both arrows share this interval. A refused tap does not restart it: with 0.5 seconds between
    // taps, of those at 1.0, 1.3 and 1.6 only the second is refused.
    if (Time::Now() < _lastButtonTapTime + _minButtonTapDeltaTime)
        return false;
    _lastButtonTapTime = Time::Now();
    return true;
}

void LevelSelectionView::OnGroupChanged_GroupScrolled(RectTransform* groupRoot, Vec2 direction)
{
    const auto group = std::ranges::find(_gameGroupsData, groupRoot, &GameGroupData::GroupRootObject);
    if (group == _gameGroupsData.end())
        return;
    // The controller stores the topic before the list starts to change. A topic without a model
    // gives null, which SetTopic ignores.
    OnTopicSelected.Raise(group->Topic);
    _cartoonsScroll->SetTopic(Model->FindTopic(group->Topic), direction);
}

void LevelSelectionView::OnTopicScroll()
{
    const Vec3 middle = _gameGroupsScroll->Viewport()->GetNode()->Position();
    for (const GameGroupData& group : _gameGroupsData) {
        const Vec3 offset = group.GroupRootObject->GetNode()->Position() - middle;
        // The limit is a squared distance, which spares the root: 9 stands for 3 units. Only the
        // canvas is switched, so the node remains and its position can be measured next time.
        group.Canvas()->SetEnabled(glm::dot(offset, offset) < _gameGroupsViewSqrDistance);
    }
}

LevelSelectionController::LevelSelectionController(LevelSelectionView* view, MenuUiView* menuUiView,
                                                   IMenuContext* menuContext, app::GameStructure* gameStructure)
    : WindowController(view, menuUiView, menuContext)
{
    // The topics are all added before anything points at them. The list later tells topics apart
    // by address, so TopicsData must not grow or move once the view has it.
    for (app::GameTopic& topic : gameStructure->GameTopics)
        _model.TopicsData.push_back(CreateTopicModel(topic));
    AddCrossPromo();
    view->Model = &_model;
    view->OnTopicSelected.Add(this, &LevelSelectionController::OnTopicSelectedHandler);
}

TopicModel LevelSelectionController::CreateTopicModel(app::GameTopic& topic) const
{
    TopicModel model{.Topic = topic.Topic};
    // Reorders the game structure's own list, which is why the topic is not const.
    SortCartoons(topic.Cartoons);
    for (const app::GameCartoon& episode : topic.Cartoons) {
        const Sprite* image = Assets::Find<Sprite>(fmt::format("{}/{}", GamePartsImagesPath, episode.Name));
        // An episode without a picture is logged and gets no cell.
        if (!image) {
            DevLog::Error("There is no sprite with name " + episode.Name);
            continue;
        }
        auto* cell = Make<GameCartoonModel>(&topic, episode, image);
        // Reads the scene from the cell's own copy of the episode, so the captured cell has to
        // live as long as it can be tapped.
        cell->OnOpenedButtonBehaviour.ButtonAction = [cell] { app::SceneLoader::LoadScene(cell->Data.Scene); };
        // Captures the controller, which must therefore outlive the cells.
        cell->NoInternetButtonBehaviour.ButtonAction = [this] {
            MenuContext()->ShowNewMenuWindow(MenuWindowType::NoInternetPopUp);
        };
        model.CartoonsData.push_back(cell);
    }
    return model;
}

void LevelSelectionController::AddCrossPromo()
{
    auto* provider = foundation::ServiceContainer::Instance().GetService<app::ICrossPromoProvider>();
    if (!provider)
        return;
    // Each place counts the cells put in before it: of two items inserted at 1, the later one ends
    // up ahead of the earlier. The models keep plain pointers to items that the provider owns.
    for (const std::unique_ptr<app::ICrossPromoItem>& entry : provider->GetCrossPromoItems()) {
        auto* item = dynamic_cast<app::CartoonCrossPromoItem*>(entry.get());
        TopicModel* topic = item ? _model.FindTopic(item->Topic) : nullptr;
        if (!topic)
            continue;
        item->SwitchCurrentIcon();
        const ButtonBehaviour show([provider, item] { provider->ShowCrossPromo(item); });
        InsertCrossPromo(topic->CartoonsData, *item, Make<CrossPromoModel>(item, show));
    }
}

void LevelSelectionController::Initialize(const Arguments& args)
{
    const ButtonBehaviour goBack([this] { MenuContext()->ShowPreviousWindow(); });
    TopBar()->Model.SetBackButtonBehaviour(goBack);
    TopBar()->Model.SetCloseButtonBehaviour(goBack);
    ShowTopBar(MenuUiElements::CharacterSelect | MenuUiElements::Settings | MenuUiElements::Printables);

    const std::optional<app::Topic> wanted = TopicIn(args);
    // Has to be set before Show, which reads it to place the wheel.
    _model.Topic = wanted ? wanted : State<LastSelectedTopic>().Topic;
    EnableView();
    _view->Show();

    // Built after Show, so a topic that the wheel has selected by then is the one reported.
    // Without any topic the category is empty.
    Json data = Json::Object({{"category", _model.Topic ? NameOf(*_model.Topic) : ""}});
    // The "from" key is sent only when there are named arguments; if they lack it, its value is a
    // default Json.
    if (const auto named = foundation::ArgumentsExtensions::GetArguments(args); !named.empty()) {
        const auto from = foundation::ArgumentsExtensions::TryGetValue<std::string>(named, "from");
        data.Set("from", from ? Json(*from) : Json());
    }
    ShowEventSend("category_screen_view", data);
}

void LevelSelectionController::OnTopicSelectedHandler(app::Topic topic)
{
    // The model's copy serves the next Show of this view, the other a later Initialize without a
    // topic.
    _model.Topic = topic;
    State<LastSelectedTopic>().Topic = topic;
}

} // namespace menu
