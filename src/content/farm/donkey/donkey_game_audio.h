#pragma once

#include "scenario/audio/audio_list.h"

namespace content::donkey {

ENUM(AudioNames, MOTHER_PHRASES, CAT_12, COW_12, DOG_12, DONKEY_02, GOAT_12, HORSE_12, KID_04, MOM_01, MOM_03, MOM_05,
     MOM_06, MOM_07, MOM_08, MOM_09, MOM_10, MOM_11, MOM_13, MOM_14, MOM_15, MOM_16, MOM_17, MOM_18, MOM_19, MOM_20,
     MOM_21, MOM_22, MOM_23, MOUSE_12, PIG_12, SHEEP_12, MOM_13_1);

/// The episode's clip item: a line that is some other clip than the script's.
using DonkeyUpdateAudioItem = scenario::AudioItem;
using DonkeyGameAudio = scenario::AudioList<AudioNames>;

} // namespace content::donkey
