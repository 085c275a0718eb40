/*
 * Names the scene objects that the episode's script works on, so that its steps reach them as
 * Context.Tumo or Context.WaterFlowers. The characters, particle nodes and the three mini-games
 * are pointers, while GameAudio is listed as a plain value.
 */
#pragma once

#include "content/farm/donkey/animals_concert.h"
#include "content/farm/donkey/select_animal_by_sound.h"
#include "content/farm/donkey/water_flowers.h"
#include "minigame/story/base_context.h"
#include "toolkit/parallax/parallax.h"

namespace content::donkey {

/// The episode's clip item: a line that is some other clip than the script's.
using DonkeyUpdateAudioItem = scenario::AudioItem;

struct DonkeyGameContext : BaseContext {
    // The names given here are the ones the script spells, so renaming one breaks its uses there.
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Donkey), (SkeletonRenderer*, Goat),
            (SkeletonRenderer*, Horse), (SkeletonRenderer*, Cow), (toolkit::TrackingCameraParallax*, TrackPart),
            (Node*, CloudsParticles), (Node*, WateringCloudParticlesPoint), (Node*, ConcertCloudParticlesPoint),
            (donkey::WaterFlowers*, WaterFlowers), (donkey::SelectAnimalBySound*, SelectAnimalBySound),
            (donkey::AnimalsConcert*, AnimalsConcert), (DonkeyGameAudio, GameAudio))
};

} // namespace content::donkey
