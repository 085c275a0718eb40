#pragma once

#include "content/farm/mouse/mouse_game.h"
#include "toolkit/effects/shine.h"

namespace content::mouse {

struct ClickObjectArgs : ClickArgs {
    std::string TargetObjectKey;
    Action RightReaction;
    Action WrongReaction;
    /// At once, with whether the tap was right.
    std::function<void(bool isRight)> Response;
};

/// A thing in the garden with a creature under it.
class GardenObject : public Component, public IClickedObject {
public:
    void OnClick(Entity* sender, const ClickArgs& args) override;
    toolkit::IShineAnim* Shine() const { return Attached<toolkit::IShineAnim>(); }

private:
    void OnFirstFrame() override { _underObjectAnimation->GetNode()->SetActive(false); }
    void RightSelection(Action onLifted);
    void WrongSelection(const ClickObjectArgs& args);
    void LetCreatureGo();

    std::string _key;
    SkeletonRenderer* _underObjectAnimation = nullptr;
    /// Where the creature goes.
    Vec2 _targetPosition{0};
    float _moveTime = 4;
    bool _isHideAfterMove = false;
    bool _isLock = false;

    FIELDS(Component, Required(_key), Required(_underObjectAnimation), _targetPosition, _moveTime, _isHideAfterMove)
};

struct FindMouseStep {
    GardenObject* ClickObject = nullptr;
    std::string Key;
    /// What the cat says, in turn.
    std::vector<AudioNames> InitAudioNames;
};

/// The cat names one thing in the garden after another, and the child looks under each until the mouse turns up.
class FindMouseGame : public SteppedRules<FindMouseStep, MouseGame> {
    void OnInitializeHelpers() override;
    void OnStartScenario() override;

    void InitializeSteps() override;
    void InitializeStep() override { VisualInit(); }
    void ToNextStep() override;
    void RestartStep();

    void BaseInput_OnClick(const FingerHit& hit);
    void TapGardenObject(GardenObject& thing, Vec2 point);
    /// The cat says the step's lines.
    void VisualInit();
    void SayTask(size_t line);
    /// The line that is playing is left to end.
    void KillVisualInit();

    template <class TKey>
    void RegisterHints(HelpInvoker<TKey>& invoker);
    void PlayGlowAnimation(toolkit::IShineAnim* shine);
    void ObjectHighlightHelp() { PlayGlowAnimation(GameSteps.front().ClickObject->Shine()); }
    void ObjectPulsingHelp();
    void ObjectFingerHelp();

    GardenObject* _bucket = nullptr;
    GardenObject* _gloves = nullptr;
    GardenObject* _grass = nullptr;
    GardenObject* _firewood = nullptr;

    /// Tells the cat's running task from one that was broken off.
    int _taskNumber = 0;
    bool _glowIsLock = false;
    int _restartCount = 0;

    FIELDS(MouseGame, Required(_bucket), Required(_gloves), Required(_grass), Required(_firewood))
};

} // namespace content::mouse
