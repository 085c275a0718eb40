/*
 * Lists the clips of the pig scene and binds the list to an audio type, so that story steps and
 * games refer to a clip by enumerator.
 */
#pragma once

#include "scenario/audio/audio_list.h"

namespace content::pig {

ENUM(AudioNames, MOTHER_PHRASES, CAT_09, COW_09, COW_22, COW_25, COW_26, DOG_09, HORSE_09, HORSE_21, HORSE_23, HORSE_26,
     KID_03, KID_04, KID_05, Mother_01, Mother_06, Mother_07, Mother_10, Mother_11, Mother_12, Mother_13, Mother_14,
     Mother_15, Mother_16, Mother_17, Mother_18, Mother_19, Mother_20, MOUSE_09, PIG_02, PIG_08, PIG_09, PIG_24, PIG_26,
     Jump, Walk, Happy);

using PigGameAudio = scenario::AudioList<AudioNames>;

} // namespace content::pig
