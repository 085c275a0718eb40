#pragma once

#include "content/cast/deer.h"
#include "content/woodland_birds/deer/audio_names.h"
#include "minigame/hinted_game.h"
#include "templates/follow_line/follow_line_game.h"

namespace content::deer {

using namespace minigame;

struct HornsGameData {
    /// Turns sad while the child waits, and happy again at a touch.
    SkeletonRenderer* Fawn = nullptr;
};

/// One antler: its guide line and its picture, which grows from its pivot as the line is traced.
struct HornsGameStep {
    templates::LineHelper TargetLine;
    SpriteRenderer* HornRenderer = nullptr;
    /// Its full height, as the scene draws it.
    float HornSize = 0;
    templates::FollowLineGame* FollowLineGame = nullptr;

    RECORD_FIELDS(TargetLine, Required(HornRenderer))
};

/// The fawn has no antlers yet. For each in turn a dotted line shows and the finger runs along it; as the child
/// traces it the antler grows behind the finger, and the mother praises each one.
class HornsGame : public SteppedMiniGame<HornsGameData, HornsGameStep*, HintedGame> {
public:
    void CheckFields() const override;

private:
    static constexpr float SadAfterSeconds = 4;
    /// Units a second at which an antler catches up with the finger.
    static constexpr float GrowthSpeed = 10;
    static constexpr float SecondsBetweenAntlers = 2;
    static constexpr float SecondsBeforeTheEnd = 1;
    static constexpr float ShowPartSeconds = 0.1f;

    void OnInitialize() override;
    void OnStartScenario() override;
    void OnFrame() override;
    void InitializeSteps() override;
    void InitializeStep() override;
    void ToNextStep() override;

    void OnFingerDown(const FingerHit& hit);
    void OnLineProgressChanged(float progress);
    void OnAntlerTraced();
    static void SetHeight(SpriteRenderer* horn, float height);

    std::vector<HornsGameStep> _gameSteps;
    templates::FollowLineGame* _followLineGame = nullptr;

    std::map<SpriteRenderer*, float> _hornsTargetSize;
    bool _isFawnSad = false;
    Subscription _progress = Subscription::None;

    FIELDS(SteppedMiniGame, Required(_gameSteps), Required(_followLineGame))
};

} // namespace content::deer
