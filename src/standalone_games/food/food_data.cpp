#include "standalone_games/food/food_data.h"

#include "engine/tween/tweens.h"

#include <set>

namespace standalone_games::food {

namespace {

constexpr float ShakeSeconds = 1.5f;
constexpr float ShakeStrength = 0.3f;

} // namespace

REGISTER_TYPE(FoodDataStorage);

void Wobble::Shake(Node* node)
{
    if (_isShaking)
        return;
    _isShaking = true;
    ShakeScale(node, Vec3(ShakeStrength), ShakeSeconds, {.Vibrato = 10, .Randomness = 90, .FadeOut = true})
        .OnComplete([this] { _isShaking = false; });
}

void FoodDataStorage::OnCreate()
{
    for (const FoodData& data : _data)
        _dataMap[data.Type()] = &data;
}

const FoodData& FoodDataStorage::GetData(FoodType type) const
{
    const auto found = _dataMap.find(type);
    if (found == _dataMap.end())
        throw std::runtime_error(fmt::format("The catalogue has no food of the kind {}", NameOf(type)));
    return *found->second;
}

std::vector<FoodType> FoodDataStorage::GetFoodTypes() const
{
    std::vector<FoodType> types;
    for (const FoodData& data : _data)
        types.push_back(data.Type());
    return types;
}

void FoodDataStorage::CheckFields() const
{
    std::set<FoodType> seen;
    for (const FoodData& data : _data) {
        if (!seen.insert(data.Type()).second)
            throw std::runtime_error(fmt::format("The food {} is in the catalogue twice", NameOf(data.Type())));
    }
}

std::vector<AudioClip*> TaskSoundGenerator::GetTaskSoundSet(const FoodData& foodData,
                                                            std::optional<int> itemsToCollect) const
{
    if (itemsToCollect)
        return {_countableTaskSound, _countSounds.at(*itemsToCollect - 1), foodData.CountableSound()};
    if (foodData.FullUncountableSound())
        return {foodData.FullUncountableSound()};
    return {_uncountableTaskSound, foodData.UncountableSound()};
}

} // namespace standalone_games::food
