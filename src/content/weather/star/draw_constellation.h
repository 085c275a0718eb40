#pragma once

#include "content/weather/star/audio_names.h"
#include "templates/draw_contour/draw_contour_game.h"
#include "toolkit/simple_line_helper.h"

namespace content::star {

using namespace templates;

/// One constellation: its ring of stars, the faint picture behind them, and what the mother says once it is drawn.
class DrawConstellationStep : public DrawContourTask {
public:
    AudioNames StepCompleteSpeech() const { return _stepCompleteSpeech; }
    bool Holds(const ContourDrawer* drawer) const { return std::ranges::count(Drawers(), drawer) > 0; }

    /// The stars take touches, and the picture is faint.
    void Initialize() override;
    /// The picture shows in full, and the stars fade.
    void OnContourDrawn(ContourDrawer* drawer) override;
    /// The constellation swells and settles, and the lines drawn follow its stars.
    void PulseHelp(float value, float duration);

    /// One lock for every constellation: a pulse waits for the one that runs.
    static bool& IsScaleLocked();

private:
    void OnSegmentDrawnHandler(ContourDrawer* drawer, int points, int drawnPoints);

    AudioNames _stepCompleteSpeech{};
    float _startImageAlpha = 0.2f;
    SpriteRenderer* _constellationImage = nullptr;
    std::vector<SpriteRenderer*> _stars;
    Node* _hiddenObject = nullptr;
    std::vector<std::pair<ContourDrawer*, Subscription>> _subscriptions;

    FIELDS(DrawContourTask, _stepCompleteSpeech, _startImageAlpha, Required(_constellationImage), Required(_stars),
           Required(_hiddenObject))
};

struct DrawConstellationGameData {};

/// The stars of a constellation stand on the night sky with its faint picture behind them. The child joins them with
/// a finger, from the constellation's first star, always going on from the end of the line drawn; the picture grows
/// clearer with every star, and shows in full when the figure is closed.
class DrawConstellation : public DrawContourMiniGame<DrawConstellationGameData, DrawConstellationStep> {
private:
    void OnInitialize() override;
    void OnStartScenario() override;
    bool IdleClockRuns() const override;
    void InitializeSteps() override;
    void InitializeStep() override;
    void ToNextStep() override;
    void MisTap() override;
    void ResetHelpers() override;
    void PulseHelp() override;
    void FingerHelp() override;
    DrawnLineSegment* GetClosestSegment(DrawnLineSegment* current, Vec3 touch, float& minDistance) override;
    void StartDraw(DrawnLineSegment* firstSegment) override;
    void OnFingerDownHandler(const FingerHit& hit) override;
    void OnDragHandler(const FingerHit& hit) override;

    void ShowTutorial();
    void SwipeLoop(std::vector<Vec2> path);
    /// From the end of the line drawn, or from the first star, round the stars still to join and back to the first.
    std::vector<Vec2> WayOn(const ContourDrawer* drawer);
    DrawnLineSegment* GetTouchedSegment(const Segments& segments, Vec3 touch) const;
    static int DrawnCount(const ContourDrawer* drawer);

    /// Units a second of the finger that shows the way round.
    static constexpr float FingerSpeed = 8;

    Node* _confettiPlayingPoint = nullptr;
    toolkit::SimpleLineHelper* _lineHelper = nullptr;
    bool _isTutorialPlaying = false;
    bool _isTutorialShown = false;
    IGameScenario* _tutorialSequence = nullptr;
    /// The star that the line drawn so far ends at, where a new touch may take it up.
    std::map<const ContourDrawer*, DrawnLineSegment*> _lineEnds;

    FIELDS(DrawContourMiniGame, Required(_confettiPlayingPoint), Required(_lineHelper))
};

} // namespace content::star
