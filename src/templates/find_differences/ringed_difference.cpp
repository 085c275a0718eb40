/*
 * Keeps a difference's ring of dots hidden until `Select`, which closes the tap area and draws the
 * ring in.
 */
#include "templates/find_differences/ringed_difference.h"

namespace templates {

REGISTER_TYPE(RingedDifferenceObject);

void RingedDifferenceObject::OnFirstFrame()
{
    if (_outline.empty())
        return;
    _lineHelper.Initialize(_outline);
    _lineHelper.Hide(false);
}

void RingedDifferenceObject::EnableMasks(bool enable) const
{
    for (SpriteMask* mask : _spriteMasks)
        mask->SetEnabled(enable);
}

void RingedDifferenceObject::Select(Action onDrawn)
{
    SetInteractive(false);
    if (_outline.empty()) {
        if (onDrawn)
            onDrawn();
        return;
    }
    // Shares the total among the dots: 0.5 over 10 dots is 0.05 each. The return above keeps the
    // divisor from being 0.
    _lineHelper.Show(_showLineDelta / static_cast<float>(_outline.size()), std::move(onDrawn));
}

} // namespace templates
