/*
 * Numbers the horse story's voice lines and makes the audio list type for them.
 */
#pragma once

#include "scenario/audio/audio_list.h"

namespace content::horse {

// Counting resumes at 14, so DOG_07 is 15.
ENUM(AudioNames, MOTHER_PHRASES, DOG_04 = 14, DOG_07, DOG_09, HORSE_06, HORSE_13, HORSE_14, HORSE_15, HORSE_20, KID_01,
     KID_02, KID_09, KID_11, KID_12, KID_21, KID_23, MOM_03, MOM_05, MOM_05_1, MOM_05_2, MOM_05_3, MOM_05_4, MOM_08,
     MOM_10, MOM_16, MOM_17, MOM_18, MOM_19, MOM_22, MOM_24, MOM_25);

using HorseGameAudio = scenario::AudioList<AudioNames>;

} // namespace content::horse
