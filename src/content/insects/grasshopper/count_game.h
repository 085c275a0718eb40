#pragma once

#include "content/insects/grasshopper/grasshopper_voice.h"
#include "templates/insect_host/counting_game.h"
#include "templates/insect_host/shake_hint.h"

namespace content::grasshopper {

/// The grasshoppers in the grass that the child counts.
struct FirstGameContext {
    /// Those the child touches. Each has a 2D collider of its own whose object's name holds "Grasshopper".
    std::vector<SkeletonRenderer*> AllInActiveGrasshoppers;
    /// The counted form of each, at the same place in the list, hidden until its twin is counted.
    std::vector<SkeletonRenderer*> AllGrasshoppers;
    minigame::Finger* HelpFinger = nullptr;

    RECORD_FIELDS(AllInActiveGrasshoppers, AllGrasshoppers, HelpFinger)
};

/// The child counts grasshoppers by touching them one by one. Each one touched turns into its counted twin and the
/// mother says how many so far; after the fifth they all jump away, and the game is over when she has said five.
class FirstGameController final : public CountingGameOf<FirstGameContext, EnumMomAudioType> {
public:
    using CountingGameOf::CountingGameOf;

    void OnStart() override;
    void Pause() override;
    void UnPause() override;

private:
    void Click();
    void JumpAway();
    void AfkCallback();
    void ResetAfk();
    int GetIndexByObject(const Node* grasshopper) const;
    void EndScenario() override;

    ShakeHint _shake;
};

} // namespace content::grasshopper
