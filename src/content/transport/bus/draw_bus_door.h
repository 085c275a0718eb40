#pragma once

#include "content/transport/bus/audio_names.h"
#include "scenario/companion/slot_setters.h"
#include "templates/draw_contour/draw_contour_game.h"

namespace content::bus {

using namespace templates;

struct DrawBusDoorGameData {};

/// A door of the bus, which comes as soon as one of its outlines is traced.
class DrawDoorTask : public DrawContourTask {
public:
    static constexpr float DoorFadeSeconds = 0.7f;

    void Initialize() override;
    void OnContourDrawn(ContourDrawer* drawnContour) override;
    /// The first of its outlines that is not traced yet, or null.
    ContourDrawer* FirstUndrawn() const;

private:
    scenario::SlotVisibility* _doorSlot = nullptr;

    FIELDS(DrawContourTask, Required(_doorSlot))
};

/// The bus stands without its doors, and the child traces the outline of each, in any order.
class DrawBusDoor : public DrawContourMiniGame<DrawBusDoorGameData, DrawDoorTask> {
private:
    static constexpr float EndSeconds = 2.5f;

    void OnStartScenario() override;
    void InitializeStep() override;
    void ToNextStep() override;
    ContourDrawer* GetHelpedDrawer() override;

    DrawDoorTask* TaskOf(const ContourDrawer* drawer);
    /// The first outline of any door that is not traced yet, or null.
    ContourDrawer* FirstUndrawn() const;
    Routine AfterDoor(float praiseSeconds);
    Routine AfterTheLastDoor(float praiseSeconds, Action over);
};

} // namespace content::bus
