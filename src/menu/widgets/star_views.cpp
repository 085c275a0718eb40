/*
 * Switches on the first `count` star images and the others off; zero or less hides them all.
 */
#include "menu/widgets/star_views.h"

namespace menu {

REGISTER_TYPE(ImageStarView);
REGISTER_TYPE(TextStarView);
REGISTER_TYPE(RangeTextStarView);

void ImageStarView::ViewStar(int count)
{
    for (int i = 0; i < std::ssize(_starsImages); ++i)
        _starsImages[i]->GetNode()->SetActive(i < count);
}

} // namespace menu
