#pragma once

#include "content/holidays/thanksgiving/audio_names.h"
#include "engine/render/sprite_renderer.h"
#include "templates/draw_contour/draw_contour_game.h"

namespace content::thanksgiving {

using namespace minigame;

/// A step of the turkey: its contours, and for each the coloured part that its drawing shows.
class DrawTurkeyTask : public templates::DrawContourTask {
public:
    /// Hides its colours, and leaves its contours untouchable until its turn.
    void Hide()
    {
        for (SpriteRenderer* part : _drawnPart)
            part->SetColor(part->GetColor().WithAlpha(0));
        for (templates::ContourDrawer* drawer : Drawers())
            drawer->SetInteractive(false);
    }

    /// A drawn outline takes no more touches, so that the parts it overlaps answer there.
    void OnContourDrawn(templates::ContourDrawer* drawnContour) override
    {
        DrawContourTask::OnContourDrawn(drawnContour);
        drawnContour->SetInteractive(false);
        const auto found = std::ranges::find(Drawers(), drawnContour);
        if (found != Drawers().end())
            TweenFade(_drawnPart.at(static_cast<size_t>(found - Drawers().begin())), 1, 0.5f);
    }

    void CheckFields() const
    {
        if (_drawnPart.size() != Drawers().size())
            throw ContentError("each contour of the turkey shows a part of its own");
    }

private:
    std::vector<SpriteRenderer*> _drawnPart;

    FIELDS(DrawContourTask, _drawnPart)
};

struct DrawTurkeyGameData {};

/// The child traces the turkey's outlines one after another, and each outline drawn shows its colours.
class DrawTurkey : public templates::DrawContourMiniGame<DrawTurkeyGameData, DrawTurkeyTask> {
private:
    static constexpr float PulseValue = 0.4f;

    void OnStartScenario() override
    {
        DrawContourRules::OnStartScenario();
        for (DrawTurkeyTask& task : DrawLineTasks)
            task.Hide();
        After(1, [this] {
            CurrentDrawer = DrawLineTasks.front().Drawers().front();
            CurrentTaskSound = ClipOf(AudioNames::TD_MOM_24);
            PlayTaskSound(true, [this] { InitializeStep(); });
        });
    }

    void ToNextStep() override
    {
        DrawTurkeyTask* task = TaskOf(CurrentDrawer);
        if (!task)
            return;
        AnswerTracedContour(*task);
        // The hints go on to the first outline that is still to draw.
        if (templates::ContourDrawer* next = NextUndrawn())
            CurrentDrawer = next;
        if (!task->AreAllContoursDrawn())
            return;
        BaseInput.IsLock = true;
        AdvanceSteps([this] { End({.Seconds = PraiseSeconds}); });
    }

    templates::ContourDrawer* NextUndrawn() const
    {
        for (const DrawTurkeyTask& task : DrawLineTasks) {
            for (templates::ContourDrawer* drawer : task.Drawers()) {
                if (!drawer->AreAllSegmentsDrawn())
                    return drawer;
            }
        }
        return nullptr;
    }

    templates::ContourDrawer* GetHelpedDrawer() override { return CurrentDrawer; }

    void PulseHelp() override
    {
        if (!CurrentDrawer || std::exchange(_isScaleLocked, true))
            return;
        std::vector<templates::ContourDrawer*> contours;
        if (const templates::DrawContourTask* step = CurrentStep())
            contours = step->Drawers();
        PunchScale(CurrentDrawer->GetNode(), Vec3(PulseValue), PulseValue, {.Vibrato = 4, .Elasticity = 1})
            .OnUpdate([contours] {
                for (const templates::ContourDrawer* contour : contours) {
                    if (!contour->AreAllSegmentsDrawn())
                        contour->UpdateContour();
                }
            })
            .OnKill([this] { _isScaleLocked = false; });
    }

    void GameOver() override
    {
        // What is left of the strokes goes, and the finished turkey stays.
        LinesPool->ReturnAllItemsToPool();
        DrawContourRules::GameOver();
    }

    static constexpr float PraiseSeconds = 2;

    bool _isScaleLocked = false;
};

REGISTER_TYPE(DrawTurkey);

} // namespace content::thanksgiving
