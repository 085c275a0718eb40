/*
 * Keeps two sliders a minimum distance apart with a fill stretched between their handles, and
 * colours graphics by a slider's value. A move of either slider goes to its own handler, which
 * limits that value, works out where the other must be, and hands both to `SetRange`. That writes
 * the sliders, then fits the fill, then tells subclasses through `OnValueUpdated`.
 */
#include "menu/widgets/slider_widgets.h"

#include "engine/ui/ui_text.h"

namespace menu {

void DoubleSlider::CheckFields() const
{
    if (!_minValueSlider->Handle() || !_maxValueSlider->Handle())
        throw std::invalid_argument("Both sliders of a range need a handle");
}

void DoubleSlider::OnEnable()
{
    _minValueSlider->OnValueChanged.Add(this, &DoubleSlider::OnMinMoved);
    _maxValueSlider->OnValueChanged.Add(this, &DoubleSlider::OnMaxMoved);
    // Run once by hand, so that the distance and the fill are right before anything is dragged.
    OnMinMoved(_minValueSlider->Value());
}

void DoubleSlider::OnDisable()
{
    _minValueSlider->OnValueChanged.RemoveAll(this);
    _maxValueSlider->OnValueChanged.RemoveAll(this);
}

void DoubleSlider::OnMinMoved(float value)
{
    // The cap leaves room for the other slider below 1: with a distance of 0.25, a move to 0.9
    // becomes 0.75 and pushes the maximum to 1.
    const float minValue = std::min(value, 1 - _minDistance);
    SetRange(minValue, std::max(_maxValueSlider->Value(), minValue + _minDistance));
}

void DoubleSlider::OnMaxMoved(float value)
{
    const float maxValue = std::max(value, _minDistance);
    SetRange(std::min(_minValueSlider->Value(), maxValue - _minDistance), maxValue);
}

void DoubleSlider::SetRange(float minValue, float maxValue)
{
    // The sliders report these corrections too, and with rounding could go on correcting each other for ever.
    if (std::exchange(_isCorrecting, true))
        return;
    _minValueSlider->SetValue(minValue);
    _maxValueSlider->SetValue(maxValue);
    _isCorrecting = false;

    const auto handleX = [this](const Slider* slider) {
        return GetNode()->ToLocal(slider->Handle()->WorldRect().Center()).x;
    };
    const Rect area = GetRect()->LocalRect();
    // Read only now, when both values are set. Each offset counts from its own edge: in an area
    // from -100 to 100, handles at -50 and 20 give 50 and -80.
    _fill->SetOffsets({handleX(_minValueSlider) - area.Min.x, 0}, {handleX(_maxValueSlider) - area.Max.x, 0});
    OnValueUpdated(minValue, maxValue);
}

/// Colours a graphic by a slider's value.
class SliderColorGraphic : public Component {
public:
    virtual void SetValue(float value) { Target()->SetColor(Lerp(MinValueColor, MaxValueColor, value)); }

    void CheckFields() const override
    {
        if (!Target())
            throw std::invalid_argument("There is nothing here for the slider's value to colour");
    }

protected:
    virtual Graphic* Target() const { return _graphic ? _graphic : Attached<Graphic>(); }

private:
    Color MinValueColor{1, 0, 0};
    Color MaxValueColor{0, 1, 0};
    Graphic* _graphic = nullptr;

    FIELDS(Component, MinValueColor, MaxValueColor, _graphic)
    METHODS(Component, &SliderColorGraphic::SetValue)
};

/// The same for a label, which shows the value as a percentage.
class SliderColorValue final : public SliderColorGraphic {
    void SetValue(float value) override
    {
        SliderColorGraphic::SetValue(value);
        Target()->SetText(fmt::format("{0}%", RoundToInt(value * 100)));
    }

    // Overriding this makes the inherited colouring and field check work on the label, and the
    // narrower return type gives access to `SetText`.
    UiText* Target() const override { return _text ? _text : Attached<UiText>(); }

    UiText* _text = nullptr;

    FIELDS(SliderColorGraphic, _text)
};

REGISTER_TYPE(DoubleSlider);
REGISTER_TYPE(SliderColorGraphic);
REGISTER_TYPE(SliderColorValue);

} // namespace menu
