#pragma once

#include "scenario/audio/audio_list.h"

namespace content::goat {

ENUM(AudioNames, MOTHER_PHRASES, MOTHER_02, MOTHER_05, MOTHER_07, MOTHER_28, MOUSE_10, CAT_09, CAT_09_1, COW_01, DOG_08,
     KID_01, KID_03, DONKEY_02, DONKEY_12, GOAT_04, GOAT_06, GOAT_11, GOAT_12, GOAT_13, GOAT_14, GOAT_16, GOAT_17,
     GOAT_18, GOAT_19, GOAT_20, GOAT_21, GOAT_22, GOAT_23, GOAT_24, GOAT_27, GOATLING_15, GOATLING_21, GOATLING_22,
     GOATLING_23, GOATLING_24, GOATLING_25, GOATLING_26, GOATLING_27, SHEEP_02, SHEEP_12, Walk, MouseRun, Eat, DogBark,
     Meow, Squeak);

/// The episode's clip item: a line that is some other clip than the script's.
using MouseAudioItem = scenario::AudioItem;
using GoatGameAudio = scenario::AudioList<AudioNames>;

} // namespace content::goat
