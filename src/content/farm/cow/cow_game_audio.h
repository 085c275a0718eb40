#pragma once

#include "scenario/audio/audio_list.h"

namespace content::cow {

/// The names that begin with "С_1_" do so with a Cyrillic letter, here and in the script.
ENUM(AudioNames, MOTHER_PHRASES, CAT_02, CAT_32, COW_07, COW_11, COW_13, COW_30, COW_33, KID_01, KID_04, KID_07, KID_09,
     KID_straw_01, Mother_03, Mother_05, Mother_06, Mother_08, Mother_10, Mother_12, Mother_14, Mother_15, Mother_16,
     Mother_17, Mother_18, Mother_19, Mother_20, Mother_21, Mother_22, Mother_23, Mother_24, Mother_25, Mother_26,
     Mother_27, Mother_28, Mother_29, Mother_34, Mother_35, Mother_36, Mother_37, Mother_38, Mother_39, Mother_40,
     Mother_41, Mother_42, Mother_43, Mother_44, Mother_45, MOUSE_31, С_1_CAT_1, С_1_DOG_3, С_1_MOUSE_1, Walk, Eat,
     Bell);

using CowGameAudio = scenario::AudioList<AudioNames>;

} // namespace content::cow
