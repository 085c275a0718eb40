#pragma once

#include "content/transport/train/audio_names.h"
#include "engine/render/particle_system.h"
#include "engine/ui/world_text.h"
#include "minigame/mini_game.h"
#include "scenario/companion/tap_reactions.h"

namespace content::train {

using namespace minigame;

ENUM(FoodType, Meat, Leafs, Banana);

/// A group of animals on the train, the food it eats and the portions it has still to eat.
class FoodItem {
public:
    FoodType Food() const { return _foodType; }
    int Count() const { return _count; }
    /// Shows the portions left as "x7".
    void SetCount(int count);
    /// Where a food given to the group flies.
    Vec2 PlayerPos() const;
    /// Each of its animals eats.
    void PlayEatAnimation(Entity* sender) const;
    /// Each of its animals swells for a moment.
    void Pulsate() const;

private:
    static constexpr float PulseSeconds = 0.4f;
    static constexpr float PulseShare = 0.1f;

    WorldText* _counter = nullptr;
    FoodType _foodType = FoodType::Meat;
    std::vector<scenario::AnimatedObjectClick*> _eatAnimations;
    int _count = -1;

    RECORD_FIELDS(Required(_counter), _foodType, Required(_eatAnimations))
};

/// A picture of one food in the bubble.
struct FoodTransform {
    FoodType Type = FoodType::Meat;
    Node* Item = nullptr;

    RECORD_FIELDS(Type, Required(Item))
};

/// The bubble over the train that shows the food asked for.
class TaskItem {
public:
    void Initialize();
    /// Shows that food alone.
    void EnableFood(FoodType type);
    /// The food grows into the bubble.
    void EnableAnimation();
    /// The food shrinks away.
    void DisableAnimation();
    /// The bubble shakes and puffs, and the food goes.
    void WrongActionAnimation();
    /// The food flies to the animals that eat it.
    void RightActionAnimation(Vec2 toPoint);
    bool Shows(FoodType type) const;
    void CheckFields() const;

private:
    static constexpr float AppearSeconds = 0.3f;
    static constexpr float GrowSeconds = 0.2f;
    static constexpr float FlySeconds = 0.6f;
    static constexpr float FadeDelay = 0.4f;
    static constexpr float FadeSeconds = 0.2f;
    static constexpr float ShakeSeconds = 0.2f;
    static constexpr float ShakeStrength = 0.3f;

    /// Stops what the food in the bubble does, and puts it back in the middle at that scale. Null without one.
    Node* RestartCurrent(float scale);
    Node* CurrentItem() const { return _current ? _current->Item : nullptr; }

    Node* _parent = nullptr;
    std::vector<FoodTransform> _foods;
    ParticleSystem* _smokeParticleSystem = nullptr;

    std::map<const FoodTransform*, std::vector<SpriteRenderer*>> _foodGraphicsDictionary;
    const FoodTransform* _current = nullptr;
    bool _isInitialized = false;
    Sequence _sequence;

    RECORD_FIELDS(Required(_parent), Required(_foods), Required(_smokeParticleSystem))
};

/// A tap area of a group of animals: a tap on it answers with the group's food.
class ClickedGroup : public Component, public scenario::IClickedObject {
public:
    void OnClick(Entity* sender, const scenario::ClickArgs& args = {}) override;

private:
    FoodType _foodType = FoodType::Meat;

    FIELDS(Component, _foodType)
};

/// The animals on the train are hungry. The bubble shows a food, and the child taps the animals that eat it; each
/// group has its portions counted down, and the game is over when all are eaten. The better the child does, the less
/// time each food waits for an answer.
class EatGame : public MiniGame<NoGameData> {
public:
    void CheckFields() const override;

    const FoodItem* Current() const { return _current; }
    /// Draws the next group to feed, each as likely as its share of the portions left; false when all are eaten.
    bool MoveNext();
    /// Each group gets 5 to 14 portions.
    void Reset();

private:
    static constexpr int FewestPortions = 5;
    static constexpr int MostPortions = 14;
    static constexpr float FirstFoodDelay = 0.4f;
    static constexpr float AnswerSeconds = 0.6f;
    static constexpr float SuccessesForQuickest = 5;
    static constexpr float EndSeconds = 2;

    void OnInitialize() override;
    void OnStartScenario() override;
    void OnFrame() override;

    /// The next food, or the end once all are eaten.
    void ToNextStep();
    /// Praise and confetti; the game is over when the praise is, and not before `EndSeconds`.
    void Win();
    // About the food that the bubble shows, while there is one.
    void PulseHelp() override;
    void FingerHelp() override;
    void OnFoodGroupClicked(FoodType type);
    void OnFingerDown(const FingerHit& hit);

    TaskItem _taskItem;
    std::vector<FoodItem> _foodItems;
    /// Seconds to answer without any success; this divided by `_decreaseTimeCoefficient` after five.
    float _startTimeOnTask = 5;
    float _decreaseTimeCoefficient = 2;

    Vec2 _lastInputPos{0};
    scenario::ReportingClick<FoodType> _clickArgs;
    float _nextTaskTime = std::numeric_limits<float>::max();
    /// Right answers less wrong ones.
    int _successCount = 0;
    bool _isTutorialPlayed = false;
    FoodItem* _current = nullptr;
    bool _isListening = false;

    FIELDS(MiniGame, _taskItem, Required(_foodItems), _startTimeOnTask, _decreaseTimeCoefficient)
};

} // namespace content::train
