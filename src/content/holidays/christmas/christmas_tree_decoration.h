#pragma once

#include "content/holidays/christmas/audio_names.h"
#include "templates/decoration/decoration_game.h"
#include "toolkit/effects/camera_effects.h"

namespace content::christmas {

using namespace minigame;

/// The tree's fairy lights: groups of lamps of one colour each, of which one group at a time goes dark, in turn.
class Garland : public Component {
public:
    struct GarlandColor {
        static constexpr Color UnlitColour{0.18f, 0.2f, 0.3f, 0.6f};

        Color Colour = Color::White;
        std::vector<SpriteRenderer*> Lamps;

        void TurnOn() const;
        void TurnOff() const;

        RECORD_FIELDS(Colour, Required(Lamps))
    };

    void TurnOn() const { std::ranges::for_each(_colors, &GarlandColor::TurnOn); }
    void TurnOff() const { std::ranges::for_each(_colors, &GarlandColor::TurnOff); }

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    bool _shuffleStartColor = false;
    /// Seconds between two switches; 0 leaves the lamps as they are.
    float _switchColorDelay = 0.5f;
    std::vector<GarlandColor> _colors;
    /// The dark group; none before the first switch.
    std::optional<size_t> _current;
    float _currentDelay = 0;

    FIELDS(Component, _shuffleStartColor, _switchColorDelay, Required(_colors))
};

struct ChristmasTreeDecorationGameData {};

/// Two panels of toys slide in beside a bare fir tree. A spotlight shows the first toy and the finger taps it; then the
/// child drags toys onto the tree, or taps them, and each lands on a free branch while the mother counts. Six toys, or
/// a pause once the tree has some, and its lights begin to twinkle.
class ChristmasTreeDecoration
    : public templates::DecorationMiniGame<ChristmasTreeDecorationGameData, templates::DecoratedItem> {
public:
    void CheckFields() const override;

private:
    static constexpr float PanelSlideSeconds = 1;
    static constexpr float SpotlightSeconds = 1;
    static constexpr float EndAfter = 2;
    static constexpr float PraiseAfter = 0.5f;
    static constexpr float TapBounceSeconds = 0.5f;

    void OnStartScenario() override;
    void ToNextStep() override;
    templates::Decor* GetHelpedDecor() override;
    void PulseHelp() override;
    void OnDragStart() override { KillSkipTimer(); }
    void OnDrag() override { KillSkipTimer(); }
    void OnDragEnd() override;
    bool IsItemDecorated() override;
    void OnDecorInstalled(Vec3 position) override;
    void OnFingerDownHandler(const FingerHit& hit) override;
    void OnFingerUpHandler(const FingerHit& hit) override;
    void GameOver() override;
    /// Not while the mother introduces the tree.
    bool IdleClockRuns() const override { return !_isIntroPlaying && DecorationMiniGame::IdleClockRuns(); }

    void InitializePanels();
    void ShowPanels(Action onComplete = {});
    void StartTutorial();
    void StopTutorial();
    void StartSkipTimer();
    void KillSkipTimer() { _skipTween.Kill(); }
    void CollectAvailableSlots(const templates::Decor* decor);

    std::vector<AudioClip*> _counterClips;
    int _targetDecorationCount = 6;
    float _skipTimerDuration = 5;
    Garland* _garland = nullptr;
    Node* _leftPanel = nullptr;
    Node* _rightPanel = nullptr;
    float _panelsScreenOffset = 4;
    Node* _leftPanelGamePoint = nullptr;
    Node* _rightPanelGamePoint = nullptr;
    toolkit::MeshFadeHelperEffect* _tutorialEffect = nullptr;

    Tween _skipTween;
    Tween _ending;
    int _currentInstalledDecorations = 0;
    /// While the panels come in and the mother speaks, a toy that is touched wobbles, and nothing counts.
    bool _isIntroPlaying = false;
    bool _isTutorialPlaying = false;
    templates::Decor* _tutorialDecor = nullptr;
    int _spokenPhrases = 0;

    FIELDS(DecorationMiniGame, Required(_counterClips), _targetDecorationCount, _skipTimerDuration, Required(_garland),
           Required(_leftPanel), Required(_rightPanel), _panelsScreenOffset, Required(_leftPanelGamePoint),
           Required(_rightPanelGamePoint), Required(_tutorialEffect))
};

} // namespace content::christmas
