/*
 * Names the voice lines and sounds of the cat episode in one enum, and makes from it the audio
 * list type that the episode's context holds as GameAudio.
 */
#pragma once

#include "scenario/audio/audio_list.h"

namespace content::cat {

ENUM(AudioNames, MOTHER_PHRASES, CAT_01, CAT_36, CAT_TUMO_1, CAT_TUMO_2, CAT_TUMO_3, CAT_TUMO_4, CAT_TUMO_5, CAT_TUMO_6,
     CAT_TUMO_7, CAT_TUMO_8, CAT_MOM_36, MOM_1, MOM_2, MOM_3, MOM_4, MOM_5, MOM_8, MOM_11, MOM_12, MOM_13, MOM_14,
     MOM_15, MOM_16, MOM_17, MOM_18, MOM_19, MOM_20, MOM_21, MOM_32, MOM_33, MOM_34, MOM_35, CAT_06, CAT_RIDER_CAT_2,
     CAT_RIDER_CAT_5, CAT_RIDER_MOM_1, CAT_RIDER_MOM_3, CAT_RIDER_MOM_4, TUMO_WOW, RAIN);

using CatGameAudio = scenario::AudioList<AudioNames>;

} // namespace content::cat
