#pragma once

#include "content/insects/grasshopper/grasshopper_voice.h"
#include "minigame/progress_widgets.h"

namespace content::grasshopper {

/// The pond that Tumo crosses on the grasshopper's back.
struct SecondGameContext {
    /// In the order of the jumps; the rider starts on the first.
    std::vector<Node*> AllWaterLily;
    /// The target mark of each pad.
    std::vector<SpriteRenderer*> AllXMark;
    /// The dots of the arc to the next pad; the first four and the last two are left out.
    std::vector<SpriteRenderer*> AllSpritePathPoints;
    /// Tumo on the grasshopper, where the child presses to pull.
    SkeletonRenderer* MainHero = nullptr;
    SkeletonRenderer* GrassHopper = nullptr;
    /// Carries both along the jump.
    Node* MainRider = nullptr;
    minigame::Finger* HelpFinger = nullptr;
    minigame::MiniGameCounterUI UI;

    RECORD_FIELDS(AllWaterLily, AllXMark, AllSpritePathPoints, MainHero, GrassHopper, MainRider, HelpFinger, UI)
};

/// The child presses on Tumo, pulls back to the left as with a slingshot and lets go: the grasshopper jumps with him to
/// the next lily pad. While pulling, a dotted arc to that pad fills in, and its mark turns green when the pull is long
/// enough. The game is over on the last pad.
class SecondGameController final : public TimedHostedGameOf<SecondGameContext, EnumMomAudioType> {
public:
    /// The pull for a full jump, in hundredths of the screen's width.
    static constexpr float SlideSize = 20;

    using TimedHostedGameOf::TimedHostedGameOf;

    void OnStart() override;
    void Pause() override;
    void UnPause() override;

private:
    void Click();
    void Touch();
    void ClickUp();
    void JumpComplete();
    void PrepareToJump();
    void BuildCurrentTrajectory();
    void UpdateGameView();
    void FingerHelp();
    void AfkCallback();
    void Subscribe();
    void Unsubscribe();
    void EndScenario() override;

    int _currentLilyIndex = 0;
    int _jumps = 0;
    int _incorrectActionsCount = 0;
    std::vector<Node*> _availablePoints;
    Vec2 _mouseDownPos;
    bool _isPicked = false;
    bool _readyToJump = false;
    bool _isSubscribed = false;
    /// Whether the handlers were on as the pause began.
    bool _wasSubscribed = false;
};

} // namespace content::grasshopper
