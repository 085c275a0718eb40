#pragma once

#include "menu/framework/window_controller.h"

namespace menu {

struct GameProcessingModel {
    /// Shown as it is.
    std::string DescriptionKey{};
    /// Asked in every frame. Without it the popup stays until it is closed.
    std::function<bool()> HideExpression{};
};

class GameProcessingView final : public WindowView {
public:
    void SetDescription(std::string text);
    void Show() override;
    void Hide() override;

private:
    void OnFrame() override;

    UiText* _description = nullptr;
    Node* _circle = nullptr;
    /// Degrees a second.
    float _rotationSpeed = 40;

    FIELDS(WindowView, _description, _circle, _rotationSpeed)
};

/// A spinner over the menu while some work runs. Closing it early leaves the work running.
class GameProcessingController final : public WindowController<GameProcessingView> {
public:
    using WindowController::WindowController;

    void Initialize(const Arguments& args) override;
    void Complete() override;

private:
    Routine CompleteWhen(std::function<bool()> condition);

    RoutineHandle _waiting;
};

} // namespace menu
