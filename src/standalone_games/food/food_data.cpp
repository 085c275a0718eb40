/*
 * Limits a node's scale shake to one at a time, and picks the clips that speak a level's task.
 */
#include "standalone_games/food/food_data.h"

#include "engine/tween/tweens.h"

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

std::vector<AudioClip*> TaskSoundGenerator::GetTaskSoundSet(const FoodData& foodData,
                                                            std::optional<int> itemsToCollect) const
{
    // A number wins over the food's whole-task clip. The count 3 reads entry 2; 0 or a count above
    // LargestCount makes at throw.
    if (itemsToCollect)
        return {_countableTaskSound, _countSounds.at(*itemsToCollect - 1), foodData.CountableSound()};
    if (foodData.FullUncountableSound())
        return {foodData.FullUncountableSound()};
    return {_uncountableTaskSound, foodData.UncountableSound()};
}

} // namespace standalone_games::food
