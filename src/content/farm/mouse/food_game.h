#pragma once

#include "content/farm/mouse/mouse_game.h"
#include "engine/render/sprite_renderer.h"
#include "toolkit/button_behaviours.h"

namespace content::mouse {

ENUM(Foods, Bone, Fish, Corn, Cookie);

/// What flies from a dish to a mouth.
class FoodItem : public Component {
public:
    Tween FadeIn() const { return TweenFade(_renderer, 1, FadeSeconds); }
    Tween FadeOut() const { return TweenFade(_renderer, 0, FadeSeconds); }
    void Hide() const { _renderer->SetAlpha(0); }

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
    /// As after its food was eaten.
    void Empty();

private:
    FoodItem* _foodItem = nullptr;
    bool _isEmpty = false;
    toolkit::ButtonClickBehaviour _defaultClick;

    FIELDS(Component, FoodId, Required(_foodItem))
};

/// Who wants which food, and how they ask and thank.
struct FoodWish {
    FoodGroup* Group = nullptr;
    SkeletonRenderer* Character = nullptr;
    Foods Food = Foods::Bone;
    AudioNames StartAudioKey{};
    AudioNames EndAudioKey{};
    AnimationId Eat;
    AnimationId Talk;
    AnimationId Idle;
};

class FoodGame;

/// One friend's turn. Each thing that it does breaks off the one before.
class FoodStep {
public:
    FoodStep(FoodGame& game, FoodWish wish) : _game(&game), _wish(std::move(wish)) {}

    Foods Food() const { return _wish.Food; }
    Vec2 GroupPosition() const { return _wish.Group->GetNode()->Position(); }
    Vec3 MouthPosition() const;

    void RepeatQuest();
    /// A try-again phrase, and then the request.
    void Wrong();
    /// Eats and says thank you.
    void Right(Action onSuccess);
    /// Falls silent.
    void Kill();
    /// Lets the dish glint.
    void Blink();

private:
    void KillTweens();
    IGameScenario* MakeTalk(AudioNames line) const;

    FoodGame* _game;
    FoodWish _wish;
    IGameScenario* _actionScenario = nullptr;
    Tween _delayedRequest;
};

/// Each friend in turn asks for a food, and eats it when the child taps that dish.
class FoodGame : public SteppedRules<FoodStep*, MouseGame> {
    friend FoodStep;

public:
    /// Leaves every dish as the meal leaves it, for a story that goes on after it.
    void EmptyTheDishes();

private:
    void OnInitialize() override { InitializeSteps(); }
    void OnInitializeHelpers() override;
    void OnStartScenario() override;

    void InitializeSteps() override;
    void InitializeStep() override { CurrentStep()->RepeatQuest(); }
    void ToNextStep() override;
    void RestartStep() { CurrentStep()->Kill(); }

    void OnFingerDown(const FingerHit& hit);
    void Serve(FoodGroup& group, Vec2 tapPoint);

    /// Hints go on while the last friend eats, when nobody is left to ask.
    Action WhileAsking(void (FoodStep::*hint)());
    void FingerHelp();

    FoodGroup* _bones = nullptr;
    FoodGroup* _cookie = nullptr;
    FoodGroup* _fish = nullptr;
    FoodGroup* _corn = nullptr;

    std::deque<FoodStep> _steps;
    /// While food flies and is eaten. Unlike `IsInputLocked`, it lets the idle time run.
    bool _inputLock = false;

    FIELDS(MouseGame, Required(_bones), Required(_cookie), Required(_fish), Required(_corn))
};

} // namespace content::mouse
