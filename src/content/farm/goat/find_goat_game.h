#pragma once

#include "content/farm/goat/goat_props.h"
#include "minigame/mini_game.h"

namespace content::goat {

using namespace minigame;

struct FindGoatGameData {
    SkeletonRenderer* GoatAnimation = nullptr;
};

/// Who hides under the next fresh heap.
struct FindGoatGameStep {
    SkeletonRenderer* Character = nullptr;
    AudioNames Sound{};
    Name TalkAnimationName;
    Name IdleAnimationName;
};

/// Heaps of hay stand in the barn. The first fresh heap that the child lifts hides the cat, the second the mouse, and
/// the third the goat, who walks out and ends the game. An opened heap shows its animal again.
class FindGoatGame : public SteppedMiniGame<FindGoatGameData, FindGoatGameStep> {
public:
    void CheckFields() const override;

private:
    /// How far in front of its heap the goat comes to stand.
    static constexpr float FinalGoatOffset = 2;

    void OnInitialize() override;
    void OnStartScenario() override { InitializeStep(); }
    void OnFrame() override;
    void InitializeSteps() override;
    void InitializeStep() override;
    void ToNextStep() override;

    void TapHay(HayForHidding& hay, Vec2 point);
    void OnHayMovedUp(HayForHidding& hay);
    void OnHayMovedDown(HayForHidding& hay);
    Routine GoatComesOut(HayForHidding& hay);

    void RepeatTask();
    void ResetTaskRepeating();
    void ObjectFingerHelp();

    std::vector<HayForHidding*> _hays;
    SkeletonRenderer* _mouseAnimation = nullptr;
    SkeletonRenderer* _catAnimation = nullptr;

    bool _fingerShowProcess = false;
    std::vector<Tween> _tweens;
    PlaySoundScenario* _playSoundScenario = nullptr;
    FindGoatGameStep _currentStep;

    FIELDS(MiniGameBase, _hays, Required(_mouseAnimation), Required(_catAnimation))
};

} // namespace content::goat
