#pragma once

#include "engine/ui/slider.h"

namespace menu {

using namespace engine;

/// A range made of two sliders from 0 to 1, which push each other along rather than meet.
class DoubleSlider : public UiComponent {
public:
    Slider* MinValueSlider() const { return _minValueSlider; }
    Slider* MaxValueSlider() const { return _maxValueSlider; }

    void CheckFields() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnValueUpdated(float minValue, float maxValue) {}

private:
    void OnMinMoved(float value);
    void OnMaxMoved(float value);
    void SetRange(float minValue, float maxValue);

    float _minDistance = 1.0f / 24;
    Slider* _minValueSlider = nullptr;
    Slider* _maxValueSlider = nullptr;
    /// Stretches across this rectangle, and is cut back to the two handles.
    RectTransform* _fill = nullptr;
    bool _isCorrecting = false;

    FIELDS(UiComponent, _minDistance, Required(_minValueSlider), Required(_maxValueSlider), Required(_fill))
};

} // namespace menu
