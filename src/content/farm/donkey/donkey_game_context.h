#pragma once

#include "content/farm/donkey/animals_concert.h"
#include "content/farm/donkey/select_animal_by_sound.h"
#include "content/farm/donkey/water_flowers.h"
#include "minigame/story/base_context.h"
#include "toolkit/parallax/parallax.h"

namespace content::donkey {

struct DonkeyGameContext : BaseContext {
    SkeletonRenderer* Tumo = nullptr;
    SkeletonRenderer* Donkey = nullptr;
    SkeletonRenderer* Goat = nullptr;
    toolkit::TrackingCameraParallax* TrackPart = nullptr;
    /// The clouds that drift over the view, moved along with it.
    Node* CloudsParticles = nullptr;
    Node* WateringCloudParticlesPoint = nullptr;
    Node* ConcertCloudParticlesPoint = nullptr;
    donkey::WaterFlowers* WaterFlowers = nullptr;
    donkey::SelectAnimalBySound* SelectAnimalBySound = nullptr;
    donkey::AnimalsConcert* AnimalsConcert = nullptr;
    DonkeyGameAudio GameAudio;

    FIELDS(BaseContext, Required(Tumo), Required(Donkey), Required(Goat), Required(TrackPart),
           Required(CloudsParticles), Required(WateringCloudParticlesPoint), Required(ConcertCloudParticlesPoint),
           Required(WaterFlowers), Required(SelectAnimalBySound), Required(AnimalsConcert), GameAudio)
};

} // namespace content::donkey
