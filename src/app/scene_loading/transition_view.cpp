/*
 * Fades the main mixer group between -60 and 0 decibels, starting from its present level, so that
 * a fade turned back midway makes no jump.
 */
#include "app/scene_loading/transition_view.h"

#include "engine/audio/audio.h"

namespace app {

Tween TransitionView::DoFadeSound(bool mute, float duration)
{
    constexpr float MinVolumeValue = -60;
    constexpr float MaxVolumeValue = 0;

    const auto get = [] { return AudioMixer::Level(MixerGroup::Main); };
    const auto set = [](float decibels) { AudioMixer::SetLevel(MixerGroup::Main, decibels); };
    return TweenValue(this, get, set, mute ? MinVolumeValue : MaxVolumeValue, duration);
}

} // namespace app
