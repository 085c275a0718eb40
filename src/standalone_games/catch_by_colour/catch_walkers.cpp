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

constexpr float ReshuffleSeconds = 1;
constexpr float TurnDistance = 0.1f;
constexpr float FreePointDistance = 0.1f;
constexpr float BugsScale = 0.25f;
constexpr float CrabsScale = 0.7f;
constexpr float ParticleSeconds = 1;
constexpr float ReplacementDelay = 1;
constexpr float CloudSeconds = 1;
constexpr float CloudGoneSeconds = 0.5f;
/// A redraw that never lands in the band gives up and keeps to its edge.
constexpr int HeightTries = 100;

} // namespace

REGISTER_TYPE(BugImplementor);
REGISTER_TYPE(BugsObjectFactory);
REGISTER_TYPE(MomImplementor);
REGISTER_TYPE(CameraImplementor);

void BugImplementor::SetMoveTo(Vec2 target)
{
    _moveTo = target;
    Move();
}

void BugImplementor::SetSpeed(float speed)
{
    _currentSpeed = speed;
    Move();
}

void BugImplementor::SetMovingLeft(bool movingLeft)
{
    _movingLeft = movingLeft;
    // The pictures face left.
    GetNode()->SetLocalScale(Vec3(movingLeft ? 1 : -1, 1, 1));
}

void BugImplementor::FaceTowards(float x)
{
    GetNode()->SetLocalScale(Vec3(x > GetNode()->Position().x ? -1 : 1, 1, 1));
}

void BugImplementor::PlayMoveAnim()
{
    _bugAnimator->PlayLooped(_walkAnimName);
}

void BugImplementor::Tap()
{
    if (_bugAnimator->GetRig() && _bugAnimator->GetRig()->HasAnimation(_tapAnimName))
        _bugAnimator->Play(_tapAnimName);
}

void BugImplementor::Move()
{
    _currentTween.Kill();
    const Vec2 from = GetNode()->Position();
    const float seconds =
        IsReshuffle ? ReshuffleSeconds : glm::distance(from, _moveTo) * _currentSpeed * SpeedCoeficient;
    _currentTween =
        TweenMove(GetNode(), Vec3(_moveTo, 0), seconds).SetEase(Ease::Linear).OnComplete([this] { OnMoveEnd(); });
}

float BugImplementor::NextHeight() const
{
    const float y = GetNode()->Position().y;
    float height = y + static_cast<float>(Random::Range(-100, 100)) / 100;
    for (int tries = 0; (height < WalkBandBottom || height > WalkBandTop) && tries < HeightTries; ++tries)
        height = y + static_cast<float>(Random::Range(-300, 300)) / 100;
    return std::clamp(height, WalkBandBottom, WalkBandTop);
}

void BugImplementor::OnMoveEnd()
{
    IsReshuffle = false;
    if (RemoveFish) {
        Destroy(GetNode());
        return;
    }
    const float x = GetNode()->Position().x;
    if (std::abs(x - MovingSize.x) <= TurnDistance || std::abs(x - MovingSize.y) <= TurnDistance)
        SetMovingLeft(!_movingLeft);
    _moveTo = {_movingLeft ? MovingSize.x : MovingSize.y, NextHeight()};
    Move();
    if (HuntingFish) {
        HuntingFish = false;
        _moveTo.y = LastY;
        Move();
        FaceTowards(_moveTo.x);
    }
}

void BugImplementor::OnLateFrame()
{
    _sortingGroup->SetSortingOrder(-static_cast<int>(GetNode()->Position().y * 100));
}

void BugsObjectFactory::CheckFields() const
{
    if (_bugPrefab.size() != ValuesOf<EnumObjectType>().size() ||
        _crubPrefab.size() != ValuesOf<EnumObjectType>().size())
        throw std::runtime_error("The factory needs a bug and a crab of every colour, in the order of the colours");
    for (size_t i = 0; i < _bugPrefab.size(); ++i) {
        if (static_cast<size_t>(_bugPrefab[i]->CurrentType()) != i ||
            static_cast<size_t>(_crubPrefab[i]->CurrentType()) != i)
            throw std::runtime_error("A bug or a crab stands at another colour's place");
    }
    if (_gameFieldX.size() != 2 || _bugStartPoints.size() != 2)
        throw std::runtime_error("The field needs its two sides and its two gates");
    for (const Node* point : _bugPoints) {
        if (point->Position().y < WalkBandBottom || point->Position().y > WalkBandTop)
            throw std::runtime_error("A walk point lies outside the walking band");
    }
}

void BugsObjectFactory::SetSpeed(float value)
{
    if (std::abs(value - _bugSpeed) <= 0.01f)
        return;
    for (BugImplementor* creature : _allObjects) {
        creature->SpeedCoeficient = value;
        creature->Move();
    }
    _bugSpeed = value;
}

BugImplementor* BugsObjectFactory::Spawn(const BugImplementor* prefab)
{
    BugImplementor* creature = Clone(prefab, _bugParents);
    creature->GetNode()->SetLocalPosition(Vec3(0));
    creature->GetNode()->SetLocalScale(1);
    creature->IsReshuffle = true;
    creature->MovingSize = {_gameFieldX[0]->Position().x, _gameFieldX[1]->Position().x};
    creature->PlayMoveAnim();
    return creature;
}

void BugsObjectFactory::CreateBugs(const RuleStruct& rules, const IBugObjectType& bugType)
{
    _bugParents->SetLocalScale(IsCrabs ? CrabsScale : BugsScale);
    const std::vector<BugImplementor*>& templates = Templates();
    const auto wanted = static_cast<size_t>(bugType.CurrentType());
    _allObjects.clear();
    const int count = std::min<int>(rules.BugCount, static_cast<int>(_bugPoints.size()));
    const int ofWanted = std::min(Random::Range(1, 4), count);
    for (int i = 0; i < ofWanted; ++i)
        _allObjects.push_back(Spawn(templates[wanted]));
    for (int i = ofWanted; i < count; ++i) {
        size_t other = wanted;
        while (other == wanted)
            other = static_cast<size_t>(Random::Range(0, static_cast<int>(templates.size())));
        _allObjects.push_back(Spawn(templates[other]));
    }
    foundation::Feature::Shuffle(_allObjects);
    for (size_t i = 0; i < _allObjects.size(); ++i) {
        BugImplementor* creature = _allObjects[i];
        const Vec3 point = _bugPoints[i]->Position();
        const bool fromLeft = Random::Range(1, 101) >= 51;
        creature->GetNode()->SetPosition(Vec3(Gate(fromLeft ? 0 : 1).x, point.y, 0));
        creature->SetMovingLeft(!fromLeft);
        creature->SetMoveTo(point);
    }
    Delay(this, FinishSeconds, [this] { OnBugFinished.Raise(); });
}

void BugsObjectFactory::RemoveBugs()
{
    for (BugImplementor* creature : _allObjects) {
        creature->IsReshuffle = true;
        creature->RemoveFish = true;
        creature->SetMoveTo({Gate(creature->MovingLeft() ? 0 : 1).x, creature->GetNode()->Position().y});
    }
    _allObjects.clear();
    Delay(this, FinishSeconds, [this] { OnBugFinished.Raise(); });
}

void BugsObjectFactory::MoveOut(const Node* node)
{
    const auto found = std::ranges::find(_allObjects, node, [](const BugImplementor* c) { return c->GetNode(); });
    if (found == _allObjects.end())
        return;
    BugImplementor* creature = *found;
    _allObjects.erase(found);
    creature->IsReshuffle = true;
    creature->RemoveFish = true;
    const Vec3 exit = Gate(creature->GetNode()->LocalScale().x > 0 ? 0 : 1);
    creature->SetMoveTo(exit);
    Delay(this, ReplacementDelay, [this, exit] { BringReplacement(exit); });
}

void BugsObjectFactory::BringReplacement(Vec3 at)
{
    if (_allObjects.empty() || std::ranges::all_of(_allObjects, &BugImplementor::RemoveFish))
        return;
    const std::vector<BugImplementor*>& templates = Templates();
    BugImplementor* creature = Spawn(foundation::Feature::Some(templates));
    creature->GetNode()->SetPosition(at);
    creature->SetMovingLeft(at != Vec3(Vec2(Gate(0)), 0));
    const Vec2 target = FreePoint();
    creature->HuntingFish = true;
    creature->LastY = target.y;
    creature->SetMoveTo(target);
    _allObjects.push_back(creature);
}

Vec2 BugsObjectFactory::FreePoint() const
{
    for (const Node* point : _bugPoints) {
        const float y = point->Position().y;
        const bool taken = std::ranges::any_of(_allObjects, [y](const BugImplementor* creature) {
            return std::abs(creature->MoveTo().y - y) <= FreePointDistance;
        });
        if (!taken)
            return point->Position();
    }
    return foundation::Feature::Some(_bugPoints)->Position();
}

void BugsObjectFactory::BootHunt(const Node* node)
{
    BugImplementor* hunter = GetImplementorByID(node);
    if (!hunter)
        return;
    if (!hunter->HuntingFish)
        hunter->LastY = node->Position().y;
    hunter->HuntingFish = true;
    const Vec2 from = node->Position();
    BugImplementor* nearest = nullptr;
    for (BugImplementor* other : _allObjects) {
        if (other != hunter && (!nearest || glm::distance(Vec2(other->GetNode()->Position()), from) <
                                                glm::distance(Vec2(nearest->GetNode()->Position()), from)))
            nearest = other;
    }
    if (!nearest)
        return;
    hunter->FaceTowards(nearest->GetNode()->Position().x);
    hunter->SetMoveTo(nearest->GetNode()->Position());
}

void BugsObjectFactory::ShowParticle(Vec2 position)
{
    Node* particle = Clone(_particlePrefab, _bugParents);
    particle->SetActive(true);
    particle->SetLocalScale(1);
    particle->SetPosition(Vec3(position, 0));
    if (auto* system = particle->Attached<ParticleSystem>())
        system->Play();
    Destroy(particle, ParticleSeconds);
}

BugImplementor* BugsObjectFactory::GetImplementorByID(const Node* node) const
{
    const auto found = std::ranges::find(_allObjects, node, [](const BugImplementor* c) { return c->GetNode(); });
    return found == _allObjects.end() ? nullptr : *found;
}

void MomImplementor::OnCreate()
{
    _uiBugMapper = {{EnumObjectType::Blue, "Dark_Blue"}, {EnumObjectType::Green, "Green"},
                    {EnumObjectType::Orange, "Orange"},  {EnumObjectType::Purple, "Purple"},
                    {EnumObjectType::Red, "Red"},        {EnumObjectType::Yellow, "Yellow"}};
    _uiCrabMapper = {{EnumObjectType::Blue, "Crab_5_Dark_Blue"}, {EnumObjectType::Green, "Crab_4_Green"},
                     {EnumObjectType::Orange, "Crab_6_Orange"},  {EnumObjectType::Purple, "Crab_3_Blu"},
                     {EnumObjectType::Red, "Crab_Red"},          {EnumObjectType::Yellow, "Crab_10_Yellow"}};
    _startPosY = _cloudTask->Position().y;
}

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

Vec3 CameraImplementor::CameraPosition()
{
    const Vec3 position = _cameraPoints.at(_isCameraUp ? 1 : 0)->Position();
    _isCameraUp = !_isCameraUp;
    return position;
}

} // namespace standalone_games::catch_by_colour
