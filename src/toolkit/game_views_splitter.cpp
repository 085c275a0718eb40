/*
 * Hangs a returned line back under the parent that InitializeItem noted, then zeroes its position
 * relative to that parent.
 */
#include "toolkit/game_views_splitter.h"

namespace toolkit {

void GameViewsSplitter::ResetPoolItem()
{
    GetNode()->SetParent(_defaultParent);
    GetNode()->SetLocalPosition(Vec3(0));
}

REGISTER_TYPE(GameViewsSplitter);

} // namespace toolkit
