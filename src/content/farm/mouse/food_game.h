#pragma once

#include "content/farm/mouse/mouse_game.h"
#include "engine/render/sprite_renderer.h"
#include "toolkit/button_behaviours.h"

namespace content::mouse {

ENUM(Foods, Bone, Fish, Corn, Cookie);

/// The one piece that flies from a dish to a mouth. It is not seen before.
class FoodItem : public Component {
public:
    Tween FadeIn() const { return TweenFade(_renderer, 1, FadeSeconds); }
    Tween FadeOut() const { return TweenFade(_renderer, 0, FadeSeconds); }

private:
    static constexpr float FadeSeconds = 0.2f;

    SpriteRenderer* _renderer = nullptr;

    FIELDS(Component, Required(_renderer))
};

/// A dish of one food.
class FoodGroup : public Component, public IClickedObject {
public:
    Foods FoodId = Foods::Bone;

    void OnClick(Entity*, const ClickArgs& args = {}) override { _defaultClick.OnClick(this, args); }
    /// Null when it has been handed out already.
    FoodItem* GetFoodItem();
    /// Takes the item back.
    void Restore();

private:
    FoodItem* _foodItem = nullptr;
    bool _isEmpty = false;
    toolkit::ButtonClickBehaviour _defaultClick;

    FIELDS(Component, FoodId, Required(_foodItem))
};

struct FoodStep {
    FoodGroup* Group = nullptr;
    SkeletonRenderer* Character = nullptr;
    Foods Food = Foods::Bone;
    AudioNames StartAudioKey{};
    AudioNames EndAudioKey{};
    AnimationId Eat;
    AnimationId Talk;
    AnimationId Idle;
};

/// Each friend in turn asks for a food, and eats it when the child taps that dish.
class FoodGame : public SteppedRules<FoodStep, MouseGame> {
    void OnInitialize() override { InitializeSteps(); }
    void OnInitializeHelpers() override;
    void OnStartScenario() override;

    void InitializeSteps() override;
    void InitializeStep() override { RepeatQuest(); }
    void ToNextStep() override;
    /// The friend who asks falls silent.
    void RestartStep();

    void OnFingerDown(const FingerHit& hit);
    void Serve(FoodGroup& group, Vec2 tapPoint);
    void OnEaten();

    void RepeatQuest();
    void StopAsking();
    IGameScenario* MakeTalk(const FoodStep& step, AudioNames line);

    /// Hints go on while the last friend eats, when nobody is left to ask.
    Action WhileAsking(void (FoodGame::*hint)());
    void Wrong();
    void Blink();
    void FingerHelp();

    FoodGroup* _bones = nullptr;
    FoodGroup* _cookie = nullptr;
    FoodGroup* _fish = nullptr;
    FoodGroup* _corn = nullptr;

    IGameScenario* _request = nullptr;
    Tween _delayedRequest;
    /// While food flies and is eaten. Unlike `IsInputLocked`, it lets the idle time run.
    bool _inputLock = false;

    FIELDS(MouseGame, Required(_bones), Required(_cookie), Required(_fish), Required(_corn))
};

} // namespace content::mouse
