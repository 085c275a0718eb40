/*
 * Fills the field for a colour task and slides the cloud that announces it. The factory draws a
 * few creatures of the wanted colour, adds others of different colours and hands them over to be
 * brought in. Bug or crab is chosen separately on each side: by `IsCrabs` in the factory, and by
 * the crab figure being switched on in the cloud.
 */
#include "standalone_games/catch_by_colour/catch_walkers.h"

#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/rig.h"
#include "engine/tween/tweens.h"
#include "foundation/feature.h"

#include <charconv>

namespace standalone_games::catch_by_colour {
namespace {

constexpr float BugsScale = 0.25f;
constexpr float CrabsScale = 0.7f;
constexpr float CloudSeconds = 1;
constexpr float CloudGoneSeconds = 0.5f;

} // namespace

// Skin names cannot be built from colour names: the purple crab wears `Crab_3_Blu`. Both maps are
// static, so the returned reference stays valid.
const std::map<EnumObjectType, std::string>& FigureSkins(bool crab)
{
    static const std::map<EnumObjectType, std::string> bugs = {
        {EnumObjectType::Blue, "Dark_Blue"}, {EnumObjectType::Green, "Green"}, {EnumObjectType::Orange, "Orange"},
        {EnumObjectType::Purple, "Purple"},  {EnumObjectType::Red, "Red"},     {EnumObjectType::Yellow, "Yellow"}};
    static const std::map<EnumObjectType, std::string> crabs = {
        {EnumObjectType::Blue, "Crab_5_Dark_Blue"}, {EnumObjectType::Green, "Crab_4_Green"},
        {EnumObjectType::Orange, "Crab_6_Orange"},  {EnumObjectType::Purple, "Crab_3_Blu"},
        {EnumObjectType::Red, "Crab_Red"},          {EnumObjectType::Yellow, "Crab_10_Yellow"}};
    return crab ? crabs : bugs;
}

REGISTER_TYPE(BugImplementor);
REGISTER_TYPE(BugsObjectFactory);
REGISTER_TYPE(MomImplementor);

void BugImplementor::PlayMoveAnim()
{
    _bugAnimator->PlayLooped(_walkAnimName);
}

void BugImplementor::Tap()
{
    if (_bugAnimator->GetRig() && _bugAnimator->GetRig()->HasAnimation(_tapAnimName))
        _bugAnimator->Play(_tapAnimName);
}

void BugImplementor::OnLateFrame()
{
    // Lower creatures are drawn with a higher order: a height of -4 gives 400, and 2.5 gives -250.
    _sortingGroup->SetSortingOrder(-static_cast<int>(GetNode()->Position().y * 100));
}

void BugsObjectFactory::CheckFields() const
{
    // `CreateBugs` indexes these lists by the value of the colour, so both length and order
    // matter. The lengths come first because the loop reads both lists with one index.
    if (_bugPrefab.size() != ValuesOf<EnumObjectType>().size() ||
        _crubPrefab.size() != ValuesOf<EnumObjectType>().size())
        throw std::runtime_error("The factory needs a bug and a crab of every colour, in the order of the colours");
    for (size_t i = 0; i < _bugPrefab.size(); ++i) {
        if (static_cast<size_t>(_bugPrefab[i]->CurrentType()) != i ||
            static_cast<size_t>(_crubPrefab[i]->CurrentType()) != i)
            throw std::runtime_error("A bug or a crab stands at another colour's place");
    }
    CheckPlaces(WalkingBand);
}

void BugsObjectFactory::CreateBugs(const RuleStruct& rules, const IBugObjectType& bugType)
{
    _bugParents->SetLocalScale(IsCrabs ? CrabsScale : BugsScale);
    const std::vector<BugImplementor*>& templates = Templates();
    const auto wanted = static_cast<size_t>(bugType.CurrentType());
    std::vector<BugImplementor*> creatures;
    // There are never more creatures than points: a `BugCount` of 6 with 5 points gives 5. Of
    // those, one to three have the wanted colour, since the upper bound of the draw is excluded.
    const int count = std::min<int>(rules.BugCount, static_cast<int>(_bugPoints.size()));
    const int ofWanted = std::min(Random::Range(1, 4), count);
    for (int i = 0; i < ofWanted; ++i)
        creatures.push_back(Spawn(templates[wanted]));
    for (int i = ofWanted; i < count; ++i) {
        size_t other = wanted;
        // Redraws until the colour differs, which can end only because there is more than one
        // template.
        while (other == wanted)
            other = static_cast<size_t>(Random::Range(0, static_cast<int>(templates.size())));
        creatures.push_back(Spawn(templates[other]));
    }
    BringIn(std::move(creatures));
}

void BugsObjectFactory::MoveOut(const Node* node)
{
    if (BugImplementor* creature = GetImplementorByID(node))
        SendOut(creature);
}

void BugsObjectFactory::BootHunt(const Node* node)
{
    if (BugImplementor* hunter = GetImplementorByID(node))
        Hunt(hunter);
}

void MomImplementor::OnCreate()
{
    _uiBugMapper = FigureSkins(false);
    _uiCrabMapper = FigureSkins(true);
    // Read before the cloud first slides, as hiding returns it to this height.
    _startPosY = _cloudTask->Position().y;
}

// Both directions end in `OnTimeEnd`, so a listener must know which one it asked for. Showing
// raises it after 1 second; hiding after 1.5, and `ShowBug` stays true until the upward slide
// ends.
void MomImplementor::SetShowBug(bool show)
{
    Node* cloud = _cloudTask;
    if (show) {
        cloud->SetActive(true);
        TweenMoveY(cloud, _finalPos->Position().y, CloudSeconds).SetEase(Ease::Linear).OnComplete([this] {
            OnTimeEnd.Raise();
        });
        return;
    }
    TweenMoveY(cloud, _startPosY, CloudSeconds).SetEase(Ease::Linear).OnComplete([this, cloud] {
        cloud->SetActive(false);
        Delay(this, CloudGoneSeconds, [this] { OnTimeEnd.Raise(); });
    });
}

// The label's text is the only store of the number. Text that is empty, not wholly a number or too
// large for an int gives 0, so "12" gives 12 and "12a" gives 0.
int MomImplementor::MaxScore() const
{
    const std::string& text = _taskText->Text();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

void MomImplementor::SetMaxScore(int score)
{
    _taskText->SetText(std::to_string(score));
}

void MomImplementor::SetCurrentType(EnumObjectType type)
{
    _type = type;
    ChangeSkin();
}

void MomImplementor::ChangeSkin()
{
    // The figure must be switched before the colour is set; switching it afterwards leaves the
    // newly shown one with its old skin.
    const bool isCrab = _taskCrabObj->GetNode()->IsSwitchedOn();
    SkeletonRenderer* figure = isCrab ? _taskCrabObj : _taskBugObj;
    const auto& mapper = isCrab ? _uiCrabMapper : _uiBugMapper;
    const auto skin = mapper.find(_type);
    if (skin == mapper.end()) {
        Log::Error("_uiMapper has no key {}", NameOf(_type));
        return;
    }
    figure->SetSkin(Name(skin->second));
    figure->ResetToSetupPose();
}

} // namespace standalone_games::catch_by_colour
