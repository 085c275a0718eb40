#pragma once

#include "content/insects/ant/ant_voice.h"
#include "templates/insect_host/counting_game.h"
#include "templates/insect_host/shake_hint.h"

namespace content::ant {

/// The line of ants that the child counts.
struct FirstGameContext {
    /// In line order, the head first. Each has a 2D collider of its own whose object's name holds "Ant".
    std::vector<SkeletonRenderer*> AllAnts;
    minigame::Finger* HelpFinger = nullptr;

    RECORD_FIELDS(AllAnts, HelpFinger)
};

/// The child counts the ants by touching them one by one. A touched ant taps, walks up the line past its head and
/// away, and the mother says how many have been counted so far; after the fifth number the game is over.
class FirstGameController final : public CountingGameOf<FirstGameContext, EnumMomAudioType> {
public:
    /// Divides the time of the walk along the line.
    static constexpr float Speed = 1.5f;

    using CountingGameOf::CountingGameOf;

    void OnStart() override;

private:
    void Click();
    void AfkCallback();
    void EndScenario() override;
    /// Walks a counted ant up the line and away. The first call gives -1 for the index, which is then looked up.
    void GenerateMovePath(Node* ant, int index);
    int GetIndexByObject(const Node* ant) const;
    void ResetAfk();

    std::vector<Vec3> _antStartPos;
    ShakeHint _shake;
};

} // namespace content::ant
