#pragma once

#include "engine/collision/collider.h"
#include "templates/find_differences/find_differences_game.h"
#include "templates/guide_line/line_helper.h"

namespace templates {

/// One side of a difference: its tap area, the ring of dots drawn round it once it is found, and the masks through
/// which a hint's shine glints over it alone.
class RingedDifferenceObject : public DifferencesObject {
public:
    void EnableMasks(bool enable) const;
    /// Takes no more taps, and draws its ring in, a dot after another; `onDrawn` runs after the last.
    void Select(Action onDrawn = {});
    void SetInteractive(bool interactive) const { _collider2D->SetEnabled(interactive); }
    /// Where a tap finds it; the finger shows it where a touch reaches it (`TouchPointOf`), clear of a neighbour's.
    const Collider2D& TapArea() const { return *_collider2D; }

protected:
    void OnFirstFrame() override;
    const std::vector<SpriteRenderer*>& Outline() const { return _outline; }

private:
    Collider2D* _collider2D = nullptr;
    /// Over all the dots of the ring.
    float _showLineDelta = 0.5f;
    std::vector<SpriteRenderer*> _outline;
    std::vector<SpriteMask*> _spriteMasks;
    LineHelper _lineHelper;

    FIELDS(DifferencesObject, Required(_collider2D), _showLineDelta, _outline, _spriteMasks)
};

} // namespace templates
