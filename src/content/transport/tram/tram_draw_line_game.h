#pragma once

#include "content/transport/tram/audio_names.h"
#include "engine/collision/collider.h"
#include "templates/follow_line/follow_line_game.h"

namespace content::tram {

using namespace minigame;

/// A tram that shakes when it is touched away from the line.
class TouchedTram {
public:
    /// The tram's node, which has the collider.
    Node* Tram() const { return _tram->GetNode(); }
    /// Not again while it shakes.
    void ShakeScale(float seconds, float strength);

private:
    Collider* _tram = nullptr;
    bool _isScaleLocked = false;

    RECORD_FIELDS(Required(_tram))
};

/// A piece of the overhead wire is missing over each of three trams. For each in turn a dotted line shows where, and
/// the child traces it; the wire comes back, and the tram can go. The story starts the game once for each wire.
class TramDrawLineGame : public templates::FollowLineGame {
public:
    void CheckFields() const override;

private:
    static constexpr float WireFadeSeconds = 0.3f;
    static constexpr float DotSeconds = 0.1f;
    static constexpr float FlashAlpha = 0.5f;
    static constexpr float FlashSeconds = 0.5f;
    static constexpr float FlashPause = 1;
    static constexpr float ShakeSeconds = 0.3f;
    static constexpr float ShakeStrength = 0.3f;

    void OnInitialize() override;
    void OnStartScenario() override;
    void OnLineTraced() override;
    void GameOver() override;
    void BaseInput_OnFingerDown(const FingerHit& hit) override;

    SpriteRenderer* CurrentWire() const;
    /// The dotted line flashes.
    void PulseHelp() override { HighlightLine(); }
    void HighlightLine();
    void StopHighlight();

    std::vector<SpriteRenderer*> _lines;
    std::vector<TouchedTram> _trams;

    bool _isHighlightLocked = false;
    int _lineIndex = 0;
    Tween _highlight;

    FIELDS(FollowLineGame, Required(_lines), _trams)
};

} // namespace content::tram
