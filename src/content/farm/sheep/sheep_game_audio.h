#pragma once

#include "minigame/progress_widgets.h"
#include "scenario/audio/audio_list.h"

namespace content::sheep {

ENUM(AudioNames, MOTHER_PHRASES, COW_01 = 14, SHEEP_02, MOTHER_03, MOTHER_04, MOTHER_05, MOTHER_06, MOTHER_08, MOTHER_09,
     MOTHER_10, KID_07, KID_11, SCISSORS_CUT);

using SheepGameAudio = scenario::AudioList<AudioNames>;

/// The count of sheep matched, or of rows knitted, in the corner.
using SheepGameUi = minigame::MiniGameCounterUI;

} // namespace content::sheep
