#pragma once

#include "content/cast/fox.h"
#include "content/forest/fox/audio_names.h"
#include "engine/render/sprite_renderer.h"
#include "minigame/mini_game.h"
#include "templates/follow_line/follow_line_game.h"

namespace content::fox {

using namespace minigame;

struct HoleGameData {
    SkeletonRenderer* Fox = nullptr;
    /// They greet her at the end of the last path.
    std::vector<SkeletonRenderer*> Puppys;
};

/// One path: the child traces it, and then the fox walks it.
struct HoleGameStep {
    /// Its dots are the fox's way.
    templates::LineHelper TargetLine;
    /// Set when the game starts.
    IGameScenario* FollowLineGame = nullptr;
    /// The path's task.
    AudioNames Qest = AudioNames::KID_01;
    /// Said as the fox sets off; drawn when the game starts.
    Name Praise;

    RECORD_FIELDS(TargetLine)
};

/// The child draws the fox's way three times, and she walks it: to her food, to her bed, and home to her puppies.
/// A tap on her while the child draws makes her sniff; a touch away from the path counts as a wrong one.
class HoleGame : public SteppedMiniGame<HoleGameData, HoleGameStep*> {
public:
    void CheckFields() const override;

private:
    static constexpr size_t Paths = 3;

    void OnInitialize() override;
    void OnStartScenario() override;
    void InitializeSteps() override;
    void InitializeStep() override;
    void ToNextStep() override { AdvanceSteps(); }

    void ShowLine();
    void BaseInput_OnClick(const FingerHit& hit);
    /// A touch that starts away from the path is a wrong one.
    void BaseInput_OnFingerDown(const FingerHit& hit);
    Routine PlayPath(HoleGameStep* step, bool isFirst);
    Routine Ending(size_t path);
    Routine Rejoice(SkeletonRenderer* who, AnimationId animation, int times, Name then);

    std::vector<HoleGameStep> _gameSteps;
    templates::FollowLineGame* _followLineGame = nullptr;
    /// At the end of the first path.
    std::vector<SpriteRenderer*> _foodRenderers;

    FIELDS(SteppedMiniGame, _gameSteps, Required(_followLineGame), _foodRenderers)
};

} // namespace content::fox
