/*
 * Polls the host for the device's volume during the input phase and raises an event when the
 * reading differs from the one before.
 */
#include "engine/platform/system_volume.h"

#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// At 60 frames a second, this makes one reading each half second.
constexpr uint64_t FramesBetweenVolumeChecks = 30;

struct VolumeWatcher {
    Event<VolumeLevel> OnChanged;
    VolumeLevel Last = SystemVolume::Current();

    VolumeWatcher()
    {
        Runtime::On(Phase::Input, [this] {
            if (Time::FrameCount() % FramesBetweenVolumeChecks != 0)
                return;
            const VolumeLevel now = SystemVolume::Current();
            // The new reading is stored before the handlers run, so one change is raised once.
            if (std::exchange(Last, now) != now)
                OnChanged.Raise(now);
        });
    }
};

} // namespace

bool SystemVolume::IsSupported()
{
    return Host::Current().ReadVolume().has_value();
}

VolumeLevel SystemVolume::Current()
{
    return Host::Current().ReadVolume().value_or(VolumeLevel());
}

Event<VolumeLevel>& SystemVolume::OnChanged()
{
    return State<VolumeWatcher>().OnChanged;
}

} // namespace engine
