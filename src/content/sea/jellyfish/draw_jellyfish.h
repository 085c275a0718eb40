#pragma once

#include "content/sea/jellyfish/audio_names.h"
#include "scenario/companion/slot_setters.h"
#include "templates/draw_contour/draw_contour_game.h"
#include "templates/paint_alpha/paint_alpha_game.h"

namespace content::jellyfish {

using namespace minigame;

/// The outline to trace, and the parts of the jellyfish that show once it is traced.
class DrawJellyfishTask : public templates::DrawContourTask {
public:
    void Initialize() override
    {
        for (scenario::SlotVisibility* slots : _drawnSlots)
            slots->Fade(0);
        DrawContourTask::Initialize();
    }

    void OnContourDrawn(templates::ContourDrawer* drawnContour) override
    {
        DrawContourTask::OnContourDrawn(drawnContour);
        const auto& drawers = Drawers();
        const auto found = std::ranges::find(drawers, drawnContour);
        const auto index = static_cast<size_t>(found - drawers.begin());
        if (found != drawers.end() && index < _drawnSlots.size())
            _drawnSlots[index]->Fade(1, 0.5f);
    }

private:
    /// One for each contour: what shows when it is traced.
    std::vector<scenario::SlotVisibility*> _drawnSlots;

    FIELDS(DrawContourTask, Required(_drawnSlots))
};

struct DrawJellyfishContourGameData {};

/// The child traces the jellyfish's outline, and the jellyfish shows itself where it was traced.
class DrawJellyfishContour : public templates::DrawContourMiniGame<DrawJellyfishContourGameData, DrawJellyfishTask> {
public:
    /// Its end and its finger follow the one outline that it has.
    void CheckFields() const override
    {
        DrawContourMiniGame::CheckFields();
        if (DrawLineTasks.size() != 1 || DrawLineTasks.front().Drawers().size() != 1)
            throw ContentError("the jellyfish's outline game has one task with one outline");
    }

private:
    void OnStartScenario() override
    {
        DrawContourMiniGame::OnStartScenario();
        for (DrawJellyfishTask& task : DrawLineTasks)
            task.Initialize();
        After(1, [this] {
            CurrentDrawer = DrawLineTasks.front().Drawers().front();
            CurrentTaskSound = ClipOf(AudioNames::MOM_8);
            PlayTaskSound(true, [this] {
                CurrentTaskSound = ClipOf(AudioNames::MOM_8_1);
                PlayTaskSound(true, [this] { InitializeStep(); });
            });
        });
    }

    void InitializeStep() override
    {
        BaseInput.IsLock = false;
        LastDrawSegment = nullptr;
        ResetHelpers();
        FingerHelp();
    }

    void ToNextStep() override
    {
        BaseInput.IsLock = true;
        DrawJellyfishTask* task = CurrentStep();
        if (!task)
            return;
        AnswerTracedContour(*task);
        // Traced, it takes no more touches: the jellyfish inside it is painted next.
        CurrentDrawer->SetInteractive(false);
        if (task->AreAllContoursDrawn())
            AdvanceSteps();
    }

    templates::ContourDrawer* GetHelpedDrawer() override { return CurrentDrawer; }
};

/// One stroke of colour: the pictures to rub in, and the line that asks for it.
class PaintJellyfishTask : public templates::PaintAlphaTask {
public:
    AudioNames TaskSpeechName() const { return _taskSpeechName; }

private:
    AudioNames _taskSpeechName{};

    FIELDS(PaintAlphaTask, _taskSpeechName)
};

struct PaintJellyfishAlphaGameData {};

/// The child rubs colour onto the jellyfish, and at the end it wears its colours, swims and blows bubbles.
class PaintJellyfishAlpha : public templates::PaintAlphaMiniGame<PaintJellyfishAlphaGameData, PaintJellyfishTask> {
private:
    void InitializeStep() override
    {
        CurrentTaskSound = ClipOf(CurrentStep()->TaskSpeechName());
        PlayTaskSound(true, [this] { PaintAlphaMiniGame::InitializeStep(); });
    }

    void ToNextStep() override
    {
        for (templates::PaintingAlpha* picture : CurrentStep()->PaintedImages())
            picture->GetNode()->SetActive(false);
        GameSteps.pop_front();
        if (!GameSteps.empty()) {
            After(PlayPraise(), [this] { InitializeStep(); });
            return;
        }
        _jellyfishAnimation->SetSkin("jullyfish_2");
        _jellyfishAnimation->SetTimeScale(1);
        _bubblesParticles->SetActive(true);
        End({.Closing = AudioNames::MOM_12});
    }

    Node* _bubblesParticles = nullptr;
    SkeletonRenderer* _jellyfishAnimation = nullptr;

    FIELDS(PaintAlphaMiniGame, Required(_bubblesParticles), Required(_jellyfishAnimation))
};

REGISTER_TYPE(DrawJellyfishContour);
REGISTER_TYPE(PaintJellyfishAlpha);

} // namespace content::jellyfish
