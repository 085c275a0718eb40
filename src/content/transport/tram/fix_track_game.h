#pragma once

#include "content/transport/tram/audio_names.h"
#include "engine/render/sprite_renderer.h"
#include "minigame/mini_game.h"
#include "toolkit/effects/camera_effects.h"

namespace content::tram {

using namespace minigame;

struct FixTrackGameData {};

/// One piece of the track. A straight one is only ever turned by a quarter; a locked one keeps its place.
struct TrackElement {
    Node* Track = nullptr;
    bool IsStick = false;
    bool IsLocked = false;

    RECORD_FIELDS(Required(Track), IsStick, IsLocked)
};

/// The pieces of the tram's track are turned away from their places. Each tap turns a piece a quarter clockwise; one
/// that is back in its place stays there, and when all are the track is whole. The first piece is shown with a
/// spotlight, turning arrows and the finger.
class FixTrackGame : public MiniGame<FixTrackGameData> {
public:
    /// Whether two turns about z show a piece the same way, whole turns apart.
    static bool IsSameTurn(float degrees, float other);

    void CheckFields() const override;

private:
    static constexpr float TurnSeconds = 0.3f;
    static constexpr float SpotSeconds = 1;
    static constexpr float ArrowSeconds = 1;
    static constexpr float PulseScale = 0.4f;
    static constexpr float PulseSeconds = 0.4f;
    static constexpr float EndSeconds = 2;

    void OnInitialize() override;
    void OnStartScenario() override;
    void OnFrame() override;
    void Win();

    void ShowTutorial();
    void HideTutorial();
    void OnFingerDown(const FingerHit& hit);
    void Turn(TrackElement piece);
    void MisTap();
    void ResetHints();
    void PulseHelp();
    void FingerHelp();

    std::vector<TrackElement> _tracks;
    toolkit::MeshFadeHelperEffect* _tutorialEffect = nullptr;
    Node* _arrowsContainer = nullptr;
    std::vector<SpriteRenderer*> _tutorialArrows;

    std::map<const Node*, float> _startTrackRotation;
    bool _scaleIsLock = false;
    bool _isTutorialShown = false;
    bool _isTutorialSoundPlaying = false;
    Node* _tutorialTrack = nullptr;
    Tween _tutorialSequence;

    FIELDS(MiniGame, Required(_tracks), Required(_tutorialEffect), Required(_arrowsContainer), _tutorialArrows)
};

} // namespace content::tram
