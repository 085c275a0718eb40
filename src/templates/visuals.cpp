/*
 * Moves a node into a container and later back under the parent it had when taken; giving back
 * twice, or before taking, does nothing.
 */
#include "templates/visuals.h"

namespace templates {

void BorrowedVisual::Take(AnyNode visual, Node* container)
{
    _visual = visual;
    _defaultParent = visual->Parent();
    visual->SetParent(container, Keep::LocalPose);
    visual->SetLocalPosition(Vec3(0));
    visual->SetLocalAngle(0);
    visual->SetLocalScale(1.0f);
}

void BorrowedVisual::GiveBack() const
{
    if (_visual && _visual->Parent() != _defaultParent)
        _visual->SetParent(_defaultParent);
}

} // namespace templates
