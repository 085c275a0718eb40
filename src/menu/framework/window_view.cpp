/*
 * Opens a window by enabling its canvas, with an optional entrance and sound.
 */
#include "menu/framework/window_view.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"
#include "foundation/dev_log.h"

namespace menu {

void WindowView::Show()
{
    constexpr float EntranceScale = 0.8f;
    constexpr float EntranceSeconds = 0.3f;

    Root()->SetEnabled(true);
    if (_entrance) {
        // A window reopened during its entrance must start again from 0.8, without the old tween
        // pulling at the scale. OutBack overshoots 1 before it settles.
        KillTweens(_entrance);
        _entrance->SetLocalScale(EntranceScale);
        TweenScale(_entrance, 1.0f, EntranceSeconds).SetEase(Ease::OutBack).Unscaled();
    }
    if (_entranceSound)
        PlayDetached(_entranceSound);
}

void WindowView::CheckFields() const
{
    // Null only if no canvas is set and the node has none either.
    if (!Root())
        throw std::invalid_argument("A window's view needs a canvas");
}

void NullView::Show()
{
    foundation::DevLog::Log("NullView show");
}

void NullView::Hide()
{
    foundation::DevLog::Log("NullView Hide");
}

} // namespace menu
