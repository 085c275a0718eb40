/*
 * Drops food and rubbish on a timer, recycles the copies through pools, and flies picked food to a
 * given point. A level runs SetData, then Activate, then Deactivate; in between, SpawnNext takes a
 * copy from a pool, starts its fall and schedules the next drop. A piece goes back through
 * ReturnIngredient when its fall ends, its flight ends or Deactivate clears the level, so these
 * paths share the clean-up in OnReturned. A copy is either in use or on the free list of its kind.
 */
#include "standalone_games/cooking/cooking_items.h"

#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "foundation/feature.h"

#include <set>

namespace standalone_games::cooking {
namespace {

constexpr float JumpHeight = 5;
constexpr float JumpSeconds = 1;
constexpr float ShrinkInPan = 0.3f;
constexpr int DropPoints = 7;
/// Where a new copy waits, out of every view, until the spawner places it.
constexpr Vec3 Storage{1000, 1000, 1000};

} // namespace

REGISTER_TYPE(Ingredient);
REGISTER_TYPE(Trash);
REGISTER_TYPE(IngredientObjectPool);
REGISTER_TYPE(TrashObjectPool);
REGISTER_TYPE(IngredientSpawner);

void PoolableObject::Shake()
{
    _wobble.Shake(GetNode());
}

// Must not run again before the piece lands: a second call would save the half-shrunk scale as the
// full one.
void Ingredient::Pick(Vec3 position, Action onCompleted)
{
    _isPicked = true;
    _scale = GetNode()->LocalScale();
    _flight = Sequence(this)
                  .Append(TweenJump(GetNode(), position, JumpSeconds, {.Power = JumpHeight, .Count = 1}))
                  .Join(TweenScale(GetNode(), _scale * ShrinkInPan, JumpSeconds))
                  .OnComplete([this, onCompleted = std::move(onCompleted)] {
                      // Cleared before OnPicked, which for a pooled piece leads through
                      // ReturnIngredient to OnReturned: with the flag still up, that would kill
                      // the flight from inside its own completion. When onCompleted runs, the
                      // piece is already inactive and back on its free list.
                      _isPicked = false;
                      if (OnPicked)
                          OnPicked(*this);
                      GetNode()->SetLocalScale(_scale);
                      if (onCompleted)
                          onCompleted();
                  });
}

void Ingredient::OnReturned()
{
    PoolableObject::OnReturned();
    if (!_isPicked)
        return;
    _flight.Kill();
    _isPicked = false;
    // The killed flight no longer restores the scale, and without this the piece would fall
    // shrunken next time.
    GetNode()->SetLocalScale(_scale);
}

void CookingObjectPool::CheckFields() const
{
    // Two templates of one kind would share a free list, and Get would clone only the first.
    std::set<int> kinds;
    for (const PoolableObject* prefab : _prefabs) {
        if (!kinds.insert(prefab->TypeIndex()).second)
            throw std::runtime_error(fmt::format("The pool has two templates of the kind {}", prefab->TypeIndex()));
    }
}

void CookingObjectPool::OnCreate()
{
    for (PoolableObject* prefab : _prefabs) {
        _prefabMap.emplace_back(prefab->TypeIndex(), prefab);
        // Makes an empty free list for the kind, because Get looks it up with at, which throws on
        // a missing key.
        _pool[prefab->TypeIndex()];
    }
}

PoolableObject& CookingObjectPool::Get(int typeIndex)
{
    std::vector<PoolableObject*>& free = _pool.at(typeIndex);
    PoolableObject* item = nullptr;
    if (free.empty()) {
        const auto prefab = std::ranges::find(_prefabMap, typeIndex, &std::pair<int, PoolableObject*>::first);
        if (prefab == _prefabMap.end())
            throw std::runtime_error(fmt::format("The pool has no template of the kind {}", typeIndex));
        item = Clone(prefab->second, GetNode());
        item->GetNode()->SetPosition(Storage);
        item->GetNode()->SetActive(false);
        OnItemInstantiated(*item);
    } else {
        item = free.front();
        free.erase(free.begin());
    }
    _objectsInUse.push_back(item);
    return *item;
}

void CookingObjectPool::ReturnIngredient(PoolableObject& item)
{
    // A second return must do nothing: listed twice as free, one piece could be handed out for two
    // drops.
    const auto inUse = std::ranges::find(_objectsInUse, &item);
    if (inUse == _objectsInUse.end())
        return;
    _objectsInUse.erase(inUse);
    item.OnReturned();
    item.GetNode()->SetActive(false);
    _pool[item.TypeIndex()].push_back(&item);
}

void CookingObjectPool::ReturnAll()
{
    // Walks a copy, because ReturnIngredient erases from _objectsInUse during the loop.
    for (PoolableObject* item : std::vector(_objectsInUse))
        ReturnIngredient(*item);
}

std::vector<int> CookingObjectPool::GetAvailableTypes(int count, int requiredType) const
{
    std::vector<int> types;
    if (requiredType >= 0) {
        types.push_back(requiredType);
        --count;
    }
    std::vector<std::pair<int, int>> others;
    for (const auto& [kind, prefab] : _prefabMap) {
        if (kind != requiredType)
            others.emplace_back(Random::Range(-1, 2), kind);
    }
    std::ranges::stable_sort(others, {}, &std::pair<int, int>::first);
    // With a required kind, a count of 3 leaves 2 for the others, while a count of 1 has dropped
    // to 0 here and so lets every kind in.
    if (count < 1)
        count = static_cast<int>(_prefabMap.size());
    for (int i = 0; i < count && i < std::ssize(others); ++i) {
        if (std::ranges::find(types, others[static_cast<size_t>(i)].second) == types.end())
            types.push_back(others[static_cast<size_t>(i)].second);
    }
    return types;
}

void IngredientObjectPool::OnItemInstantiated(PoolableObject& item)
{
    static_cast<Ingredient&>(item).OnPicked = [this](Ingredient& picked) { ReturnIngredient(picked); };
}

void IngredientSpawner::CheckFields() const
{
    if (_spawnPointsZone.size() < 2)
        throw std::runtime_error("The drop line needs its two ends");
}

void IngredientSpawner::OnCreate()
{
    const Vec3 from = _spawnPointsZone[0]->Position();
    const Vec3 to = _spawnPointsZone[1]->Position();
    // Dividing by 6 puts a point on each end: ends at x = -6 and 6 give -6, -4, -2, 0, 2, 4 and 6.
    for (int i = 0; i < DropPoints; ++i)
        _spawnPositions.push_back(from + (to - from) * (static_cast<float>(i) / (DropPoints - 1)));
    foundation::Feature::Shuffle(_spawnPositions);
    _endFallHeight = _endFallPoint->Position().y;
    _fallDistance = from.y - _endFallHeight;
}

void IngredientSpawner::SetData(const DifficultySettings& settings, FoodType correctFoodType)
{
    _difficultySettings = settings;
    _correctFoodType = correctFoodType;
    _availableFoodTypes = _ingredientPool->GetAvailableTypes(settings.FoodTypes(), static_cast<int>(correctFoodType));
}

void IngredientSpawner::Activate()
{
    _availableTrashTypes = _trashPool->GetAvailableTypes(-1, -1);
    SpawnNext();
}

void IngredientSpawner::SpawnNext()
{
    // The wanted food is rolled first and rules out rubbish. With both flags on and chances of 0.5
    // and 0.2, about half the drops are forced to the wanted food, a tenth are rubbish, and the
    // other 0.4 draw from the level's kinds, which include the wanted one too.
    const bool wanted = _difficultySettings.IncreaseCorrectFoodAmount() && Random::Value() <= _correctIngredientChance;
    const bool trash = _difficultySettings.TrashIncluded() && Random::Value() <= _trashChance && !wanted;
    if (trash && !_availableTrashTypes.empty()) {
        PoolableObject& item = _trashPool->Get(foundation::Feature::Some(_availableTrashTypes));
        FallProcess(item, [this, &item] { _trashPool->ReturnIngredient(item); });
    } else {
        const int kind = wanted ? static_cast<int>(_correctFoodType) : foundation::Feature::Some(_availableFoodTypes);
        PoolableObject& item = _ingredientPool->Get(kind);
        FallProcess(item, [this, &item, kind] {
            _ingredientPool->ReturnIngredient(item);
            // Goes by kind, so a wanted piece from the general draw counts as missed as well.
            if (kind == static_cast<int>(_correctFoodType))
                CorrectIngredientMissed.Raise();
        });
    }
    _spawner = Delay(this, _difficultySettings.FoodSpawnPeriod(), [this] { SpawnNext(); });
}

void IngredientSpawner::FallProcess(PoolableObject& item, Action onComplete)
{
    Node* node = item.GetNode();
    node->SetPosition(GetNextPosition());
    node->SetActive(true);
    // A constant speed: a distance of 10 at speed 5 takes 2 seconds. The speed must not be zero.
    item.Fall = TweenMoveY(node, _endFallHeight, _fallDistance / _difficultySettings.ItemSpeed())
                    .SetEase(Ease::Linear)
                    .OnComplete(std::move(onComplete));
}

Vec3 IngredientSpawner::GetNextPosition()
{
    // Copied before the shuffle below reorders the list. Each point serves once in seven drops,
    // though the last of one round may open the next.
    const Vec3 position = _spawnPositions[_currentSpawnPosition++];
    if (_currentSpawnPosition >= _spawnPositions.size()) {
        foundation::Feature::Shuffle(_spawnPositions);
        _currentSpawnPosition = 0;
    }
    return position;
}

void IngredientSpawner::Deactivate()
{
    _spawner.Kill();
    _ingredientPool->ReturnAll();
    _trashPool->ReturnAll();
}

} // namespace standalone_games::cooking
