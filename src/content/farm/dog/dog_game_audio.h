/*
 * Numbers the episode's voice lines and sounds, and names the audio list type keyed by them.
 */
#pragma once

#include "scenario/audio/audio_list.h"

namespace content::dog {

// A name without a number follows the one before it: KID_13 is 16.
ENUM(AudioNames, MOTHER_PHRASES, KID_11 = 15, KID_13, KID_25, MOM_04, MOM_16, MOM_27, MOM_28, MOM_28_1, MOM_28_2,
     MOM_28_3, MOM_28_4, DOG_03 = 29, TUMO_01 = 32, MOM_01, MOM_02, MOM_10 = 39, MOM_12, MOM_17, MOM_18, MOM_19, MOM_20,
     MOM_21, MOM_22, MOM_23, MOM_24, MOM_26, MOM_29, MOM_30, MOM_31, MOM_32, MOM_33, MOM_34, MOM_35, MOM_36,
     WATER_SPLASH, KNOCK);

using DogGameAudio = scenario::AudioList<AudioNames>;

} // namespace content::dog
