/*
 * Runs a game in which one footprint at a time is asked for and tapped. The configured steps are
 * copied to GameSteps, and CurrentStep gives the one a tap is compared with: the right footprint
 * leads through ToNextStep to the next, another one sends the footprints to new places among the
 * positions noted at the start. The hint finger has a routine of its own that keeps it on its
 * footprint. That routine has no end of its own, so a right tap, a new finger, the hiding of the
 * finger and the end of the game each stop it.
 */
#pragma once

#include "content/savanna/elephant/audio_names.h"
#include "foundation/feature.h"
#include "minigame/finger.h"
#include "minigame/tap_game.h"

namespace content::elephant {

using namespace minigame;

struct TrackSelectionGameStep {
    /// It needs a 3D collider.
    Node* Track = nullptr;
    ParticleSystem* DustParticle = nullptr;
    AudioNames TaskSpeech{};

    RECORD_FIELDS(Required(Track), Required(DustParticle), TaskSpeech)
};

/// The elephants' footprints lie in the sand, and the mother asks for them one by one. A tap on another footprint
/// shuffles them among their places.
class ElephantTrackSelect : public TapStepsGame<NoGameData, TrackSelectionGameStep> {
    void OnInitialize() override { InitializeSteps(); }
    void InitializeSteps() override { GameSteps.assign(_trackSelectionsSteps.begin(), _trackSelectionsSteps.end()); }
    Line TaskOf(const TrackSelectionGameStep& step) const override { return step.TaskSpeech; }

    void OnStartScenario() override
    {
        // Noted afresh at each start: positions left from an earlier one would get into the
        // shuffle, and two footprints could land on one place.
        _currentPositions.clear();
        for (const TrackSelectionGameStep& step : _trackSelectionsSteps)
            _currentPositions.push_back(step.Track->Position());
        TapGame::OnStartScenario();
        InitializeStep();
    }

    void OnTap(const FingerHit& hit) override
    {
        constexpr float nextBeforeTheSoundEnds = 0.5f;

        const TrackSelectionGameStep step = CurrentStep();
        const Node* tapped = hit.Hit3D.GetNode();
        if (tapped && tapped == step.Track) {
            BeginAnswer();
            PlayShortParticlesAtPoint(hit.Hit3D.Point);
            step.DustParticle->Play();
            StopFollowing();
            const float sound = PlayActionSound(ActionSound::RightAction, true);
            // With a sound of 2 s the next step comes after 1.5 s; one of 0.3 s gives 0, not a
            // negative delay.
            Delay(this, std::max(0.0f, sound - nextBeforeTheSoundEnds), [this] { ToNextStep(); });
            return;
        }
        // A tap that hits nothing is a wrong tap too, but it leaves the footprints where they are.
        if (tapped)
            ShuffleTracks();
        MisTap();
    }

    void ShuffleTracks()
    {
        foundation::Feature::Shuffle(_currentPositions);
        // Input stays off for as long as the footprints travel, so no tap is judged against one on
        // its way.
        AllowInput(false);
        // Goes over the configured list, so footprints found earlier change places as well. After
        // the shuffle, position i belongs to step i.
        for (size_t i = 0; i < _trackSelectionsSteps.size(); ++i)
            TweenMove(_trackSelectionsSteps[i].Track, _currentPositions[i], _shuffleDuration);
        Delay(this, _shuffleDuration, [this] { AllowInput(true); });
    }

    void PulseHelp(const TrackSelectionGameStep& step) override { Punch(step.Track, step.Track->LocalScale().y); }

    /// The finger stays on its footprint while the footprints are shuffled. A finger shown again takes the place of
    /// the one before, whose follower stops.
    void FingerHelp(const TrackSelectionGameStep& step) override
    {
        constexpr float lingerSeconds = 2;

        StopFollowing();
        Finger* finger = CommonData->Finger;
        finger->InitInPoint(step.Track->Position()).OnComplete([this, finger] {
            finger->TapAnimation();
            finger->Hide().SetDelay(lingerSeconds).OnComplete([this] { StopFollowing(); });
        });
        _fingerHelper = StartRoutine(Follow(finger, step.Track));
    }

    Routine Follow(Finger* finger, Node* track)
    {
        while (true) {
            // Only x and y come from the footprint; the finger keeps its own z and so its depth in
            // the scene.
            finger->GetNode()->SetPosition(Vec3(Vec2(track->Position()), finger->GetNode()->Position().z));
            co_await NextFrame();
        }
    }

    void StopFollowing()
    {
        _fingerHelper.Stop();
        _fingerHelper = {};
    }

    /// The praise, and a second of quiet after it.
    void AfterTheLastStep() override { End({.Confetti = false, .Quiet = 1}); }

    void GameOver() override
    {
        StopFollowing();
        TapStepsGame::GameOver();
    }

    std::vector<TrackSelectionGameStep> _trackSelectionsSteps;
    float _shuffleDuration = 0;

    std::vector<Vec3> _currentPositions;
    RoutineHandle _fingerHelper;

    FIELDS(TapStepsGame, Required(_trackSelectionsSteps), Required(_shuffleDuration))
};

REGISTER_TYPE(ElephantTrackSelect);

} // namespace content::elephant
