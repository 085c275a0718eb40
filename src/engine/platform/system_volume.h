#pragma once

#include "engine/core/event.h"
#include "engine/platform/host.h"

/// The device's own volume, as the user sets it outside the game.
namespace engine::SystemVolume {

bool IsSupported();
/// Full volume where the system does not tell.
VolumeLevel Current();
/// Raised within half a second of a change of the volume or of muting.
Event<VolumeLevel>& OnChanged();

} // namespace engine::SystemVolume
