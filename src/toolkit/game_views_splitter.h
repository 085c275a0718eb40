#pragma once

#include "engine/ui/rect_transform.h"
#include "foundation/scene/pool_controller.h"

namespace toolkit {

using namespace engine;

/// The menu's pooled line between two groups of episodes.
class GameViewsSplitter : public UiComponent, public foundation::IPoolable {
public:
    float AnchoredPositionY() const { return GetRect()->AnchoredPosition().y; }
    void SetAnchoredPositionY(float y) { GetRect()->SetAnchoredY(y); }

    void InitializeItem() override { _defaultParent = GetNode()->Parent(); }
    void ResetPoolItem() override;

private:
    Node* _defaultParent = nullptr;
};

} // namespace toolkit
