#pragma once

#include "content/transport/plane/audio_names.h"
#include "engine/collision/collider.h"
#include "templates/find_differences/find_differences_game.h"
#include "templates/guide_line/line_helper.h"

namespace content::plane {

using namespace minigame;

struct FindDifferencesGameData {
    /// Said after each find, in the order of finding.
    std::vector<AudioNames> Counters;
};

/// One side of a difference: its tap area, the dotted ring drawn round it once it is found, and the masks through
/// which the hint's shine glints over it alone.
class PlaneDifferenceObject : public templates::DifferencesObject {
public:
    void EnableMasks(bool enable) const;
    /// Takes no more taps, and draws its ring.
    void Select();

private:
    static constexpr float RingDotSeconds = 0.1f;

    void OnFirstFrame() override;

    Collider2D* _collider2D = nullptr;
    std::vector<SpriteRenderer*> _outline;
    std::vector<SpriteMask*> _spriteMasks;
    templates::LineHelper _lineHelper;

    FIELDS(DifferencesObject, Required(_collider2D), _outline, _spriteMasks)
};

/// Two planes side by side differ in five places. The child taps them in any order; each is ringed in both pictures and
/// counted aloud.
class FindPlaneDifferences : public templates::FindDifferencesGame<FindDifferencesGameData, PlaneDifferenceObject> {
private:
    static constexpr float RestSeconds = 1;
    static constexpr float ShineTravel = 15;
    static constexpr float ShineSeconds = 3;
    static constexpr float PulseScale = 0.2f;
    static constexpr float PulseSeconds = 0.5f;
    static constexpr float EndSeconds = 1;

    void OnInitialize() override;
    void OnInitializeHelpers() override;
    void OnStartScenario() override { _isEnding = false; }
    void GameOver() override;
    void InitializeStep() override {}
    void ToNextStep() override;
    void RightClick(PlaneDifferenceObject* object) override;

    void Shine();
    void Pulse();
    void TaskSpeech();
    void Finger();

    Node* _shineObject = nullptr;
    std::vector<Node*> _planes;
    int _stepIndex = 0;
    bool _isTaskSpeaking = false;
    bool _isEnding = false;

    FIELDS(FindDifferencesGame, Required(_shineObject), Required(_planes))
};

} // namespace content::plane
