#pragma once

#include "engine/tween/tween.h"
#include "standalone_games/food/food_data.h"

#include <map>

namespace standalone_games::cooking {

using namespace engine;
using food::FoodType;

ENUM(TrashType, Boot, Sock, Sneaker, Battery, TinCan);

/// One row of the difficulty table: how the things fall, and which.
class DifficultySettings {
public:
    float ItemSpeed() const { return _itemSpeed; }
    int FoodTypes() const { return _foodTypes; }
    float FoodSpawnPeriod() const { return static_cast<float>(_foodSpawnPeriod); }
    bool TrashIncluded() const { return _trashIncluded; }
    bool IncreaseCorrectFoodAmount() const { return _increaseCorrectFoodAmount; }

private:
    /// Units a second.
    float _itemSpeed = 5;
    /// Kinds of food that fall, the wanted one among them; 1 or less lets every kind fall.
    int _foodTypes = 3;
    /// Seconds from one drop to the next.
    int _foodSpawnPeriod = 3;
    bool _trashIncluded = true;
    /// The wanted food gets a chance of its own at every drop.
    bool _increaseCorrectFoodAmount = false;

    RECORD_FIELDS(_itemSpeed, _foodTypes, _foodSpawnPeriod, _trashIncluded, _increaseCorrectFoodAmount)
};

/// Something that falls: a food or a piece of rubbish, kept by a pool by its kind.
class PoolableObject : public Component {
public:
    PoolableObject() { SkipFrameHooks(); }

    virtual int TypeIndex() const = 0;
    /// Wobbles, unless it does already.
    void Shake();
    /// Its fall, which a pick or the end of the level stops.
    Tween Fall;

    /// Back in its pool: whatever it was doing stops.
    virtual void OnReturned() { Fall.Kill(); }

private:
    food::Wobble _wobble;
};

class Ingredient : public PoolableObject {
public:
    FoodType Type() const { return _type; }
    int TypeIndex() const override { return static_cast<int>(_type); }
    /// On its way to the pan.
    bool IsPicked() const { return _isPicked; }
    /// When its flight ends, before the completion.
    std::function<void(Ingredient&)> OnPicked;

    /// Jumps into the pan, shrinking on the way.
    void Pick(Vec3 position, Action onCompleted);
    /// A piece taken back in mid-flight lands nowhere: its flight and its completion go.
    void OnReturned() override;

private:
    FoodType _type = FoodType::Carrot;
    bool _isPicked = false;
    Vec3 _scale{1};
    Tween _flight;

    FIELDS(PoolableObject, _type)
};

class Trash : public PoolableObject {
public:
    TrashType Type() const { return _type; }
    int TypeIndex() const override { return static_cast<int>(_type); }

private:
    TrashType _type = TrashType::Boot;

    FIELDS(PoolableObject, _type)
};

/// Copies of one template per kind, made as they are needed and kept for the next time.
class CookingObjectPool : public Component {
public:
    CookingObjectPool() { SkipFrameHooks(); }

    /// Handed out inactive, for the spawner to place and show. A kind without a template is an error.
    PoolableObject& Get(int typeIndex);
    /// Ignored for a thing that is not out of the pool.
    void ReturnIngredient(PoolableObject& item);
    void ReturnAll();
    /// `requiredType` first, when it is one (0 or more), then other kinds in a random order, `count` in all; a count
    /// below 1 means every kind.
    std::vector<int> GetAvailableTypes(int count, int requiredType) const;
    const std::vector<PoolableObject*>& ObjectsInUse() const { return _objectsInUse; }

    void CheckFields() const override;

protected:
    virtual void OnItemInstantiated(PoolableObject& item) {}

private:
    void OnCreate() override;

    std::vector<PoolableObject*> _prefabs;
    /// In the order of the templates.
    std::vector<std::pair<int, PoolableObject*>> _prefabMap;
    std::map<int, std::vector<PoolableObject*>> _pool;
    std::vector<PoolableObject*> _objectsInUse;

    FIELDS(Component, _prefabs)
};

class IngredientObjectPool : public CookingObjectPool {
public:
    Ingredient& GetIngredient(FoodType type) { return static_cast<Ingredient&>(Get(static_cast<int>(type))); }

protected:
    void OnItemInstantiated(PoolableObject& item) override;
};

class TrashObjectPool : public CookingObjectPool {};

/// Drops one thing at a time, at a steady pace, from one of seven points along the top; tells when a piece of the
/// wanted food has fallen past.
class IngredientSpawner : public Component {
public:
    IngredientSpawner() { SkipFrameHooks(); }

    Event<> CorrectIngredientMissed;

    void SetData(const DifficultySettings& settings, FoodType correctFoodType);
    void Activate();
    void Deactivate();

    const std::vector<int>& AvailableFoodTypes() const { return _availableFoodTypes; }
    IngredientObjectPool& Ingredients() const { return *_ingredientPool; }
    TrashObjectPool& Rubbish() const { return *_trashPool; }

    void CheckFields() const override;

private:
    void OnCreate() override;
    void SpawnNext();
    void FallProcess(PoolableObject& item, Action onComplete);
    Vec3 GetNextPosition();

    IngredientObjectPool* _ingredientPool = nullptr;
    TrashObjectPool* _trashPool = nullptr;
    std::vector<Node*> _spawnPointsZone;
    Node* _endFallPoint = nullptr;
    float _correctIngredientChance = 0.5f;
    float _trashChance = 0.2f;

    DifficultySettings _difficultySettings;
    FoodType _correctFoodType = FoodType::Carrot;
    std::vector<int> _availableFoodTypes;
    std::vector<int> _availableTrashTypes;
    std::vector<Vec3> _spawnPositions;
    size_t _currentSpawnPosition = 0;
    float _endFallHeight = 0;
    float _fallDistance = 0;
    Tween _spawner;

    FIELDS(Component, Required(_ingredientPool), Required(_trashPool), _spawnPointsZone, Required(_endFallPoint),
           _correctIngredientChance, _trashChance)
};

} // namespace standalone_games::cooking
