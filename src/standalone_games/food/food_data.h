#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "standalone_games/catalogue.h"

#include <map>
#include <optional>

namespace standalone_games::food {

using namespace engine;

ENUM(FoodType, Carrot, Cabbage, Tomato, Cucumber, Eggplant, Watermelon, Melon, Pepper, Corn, Apple, Pear, Peach, Plum,
     Raspberry, Strawberry, Blueberry, Cherry, Potato, Onion, Cauliflower, Broccoli, Chicken, Steak, ChickenLeg,
     Zucchini);

/// One kind of food: its picture, the colour of its counter, and how the voice names it.
class FoodData {
public:
    FoodType Type() const { return _type; }
    /// Its name after a number: "carrots".
    AudioClip* CountableSound() const { return _countableSound; }
    /// Its name without a number; the countable one when there is none.
    AudioClip* UncountableSound() const { return _uncountableSound ? _uncountableSound : _countableSound; }
    /// A whole task without a number, in one line, or none.
    AudioClip* FullUncountableSound() const { return _fullUncountableSound; }
    engine::Sprite* Sprite() const { return _sprite; }
    engine::Color Color() const { return _color; }

private:
    /// A label for the editor; the game reads the type.
    std::string _name;
    FoodType _type = FoodType::Corn;
    AudioClip* _countableSound = nullptr;
    AudioClip* _uncountableSound = nullptr;
    AudioClip* _fullUncountableSound = nullptr;
    engine::Sprite* _sprite = nullptr;
    engine::Color _color{0, 0, 0};

    RECORD_FIELDS(_name, _type, Required(_countableSound), _uncountableSound, _fullUncountableSound, Required(_sprite),
                  _color)
};

/// The catalogue of foods, each kind once.
class FoodDataStorage : public Catalogue<FoodData, FoodType, &FoodData::Type> {
    const char* Things() const override { return "food"; }
};

/// Builds the spoken task of a level from a task phrase, a number word and the food's name.
class TaskSoundGenerator {
public:
    /// The clips to play one after another: "pick", "three", "carrots"; without a number, the food's whole task or
    /// "pick lots of", "carrots".
    std::vector<AudioClip*> GetTaskSoundSet(const FoodData& foodData, std::optional<int> itemsToCollect = {}) const;
    /// The largest number that it can say.
    int LargestCount() const { return static_cast<int>(_countSounds.size()); }

private:
    AudioClip* _countableTaskSound = nullptr;
    AudioClip* _uncountableTaskSound = nullptr;
    /// Entry k - 1 says the number k.
    std::vector<AudioClip*> _countSounds;

    RECORD_FIELDS(Required(_countableTaskSound), _uncountableTaskSound, _countSounds)
};

/// The shake of a thing tapped by mistake: one at a time, so that a tap while it shakes starts no other.
class Wobble {
public:
    bool IsShaking() const { return _isShaking; }
    void Shake(Node* node);

private:
    bool _isShaking = false;
};

} // namespace standalone_games::food
