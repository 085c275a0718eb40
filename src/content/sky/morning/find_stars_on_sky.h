#pragma once

#include "content/sky/morning/audio_names.h"
#include "templates/find_all/find_all_game.h"

namespace content::morning {

using namespace minigame;

struct FindStarsOnSkyGameData {
    /// Carries the reactions "ShowStars" and "FindObject".
    Node* Tumo = nullptr;
};

/// Stars are still in the morning sky: the child taps each one, and it fades away.
class FindStarsOnSky : public MiniGame<FindStarsOnSkyGameData, templates::FindAllGame> {
private:
    static constexpr float StarFadeSeconds = 0.8f;
    static constexpr float SecondsAfterTheLast = 2;

    void OnInitialize() override;
    void OnAllFound(Thing& found) override;

    std::vector<Node*> _stars;

    FIELDS(MiniGame, Required(_stars))
};

} // namespace content::morning
