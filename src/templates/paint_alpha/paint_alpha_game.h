#pragma once

#include "minigame/hinted_game.h"
#include "templates/paint_alpha/painting_alpha.h"

namespace templates {

using namespace minigame;

/// Surfaces that can be painted at the same time.
class PaintAlphaTask {
public:
    const std::vector<PaintingAlpha*>& PaintedImages() const { return _paintedImages; }
    bool AreAllImagesPainted() const { return _areAllImagesPainted; }

    virtual void Initialize();
    virtual void OnImagePainted(PaintingAlpha* paintedImage);
    void PrepareToDrawing() const;
    /// Those that are not finished.
    void Pulse(float value, float duration) const;

private:
    std::vector<PaintingAlpha*> _paintedImages;
    bool _areAllImagesPainted = false;

    RECORD_FIELDS(Required(_paintedImages))
};

/// The rules of `PaintAlphaMiniGame`, which do not depend on its record types.
class PaintAlphaRules : public SteppedRules<PaintAlphaTask*, HintedGame> {
protected:
    void OnInitialize() override { InitializeSteps(); }
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void InitializeStep() override;
    void ToNextStep() override { AdvanceSteps(); }
    void PulseHelp() override;
    void FingerHelp() override;

    virtual PaintingAlpha* GetHelpedDrawer();
    virtual void OnImagePainted(PaintingAlpha* surface) {}
    virtual void OnDraw(PaintingAlpha* surface, Vec2 point) {}
    virtual void CheckPaintingProcess(PaintingAlpha* surface, Vec2 point);

    /// Under the current stroke.
    PaintingAlpha* CurrentDrawnImage = nullptr;
    /// The one last begun, which the hints prefer.
    PaintingAlpha* LastDrawnImage = nullptr;
    /// From the first touch on a surface to the end of the task. Meanwhile any drag paints, and no tap is wrong.
    bool IsDrawing = false;

private:
    void OnFingerDown(const FingerHit& hit);
    void OnDrag(const FingerHit& hit);
    void OnFingerUp(const FingerHit& hit);
    void StartStroke(PaintingAlpha* surface, Vec2 point);
    void StopStroke();
};

/// The child rubs pictures to colour them in or to wipe them away, task after task.
template <class TData = NoGameData, class TTask = PaintAlphaTask>
class PaintAlphaMiniGame : public MiniGame<TData, PaintAlphaRules> {
protected:
    void InitializeSteps() override
    {
        for (TTask& task : PaintingTasks) {
            this->GameSteps.push_back(&task);
            this->GameSteps.back()->Initialize();
        }
    }

    TTask* CurrentStep() const { return static_cast<TTask*>(PaintAlphaRules::CurrentStep()); }

    std::vector<TTask> PaintingTasks;

    FIELDS(PaintAlphaRules, Required(PaintingTasks))
};

} // namespace templates
