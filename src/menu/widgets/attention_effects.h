#pragma once

#include "engine/scene/component.h"

namespace menu {

using namespace engine;

/// Something that draws the eye to a button from time to time: `ButtonScaleEffect` or `ButtonShineEffect`.
/// It starts by itself, a pause after it is enabled.
class IUiElementEffect {
public:
    virtual void Initialize() = 0;
    virtual void Activate() = 0;
    /// Stops it where it is.
    virtual void Deactivate() = 0;
    /// Stops it and puts things back as they were.
    virtual void ResetEffect() = 0;

protected:
    ~IUiElementEffect() = default;
};

} // namespace menu
