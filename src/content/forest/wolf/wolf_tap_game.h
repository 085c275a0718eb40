#pragma once

#include "templates/fox_select/fox_select.h"

namespace content::wolf {

/// Find the wolf, as the fox is found.
class WolfTapGame : public templates::FoxSelect {};

} // namespace content::wolf
