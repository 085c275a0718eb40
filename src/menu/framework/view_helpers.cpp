#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "menu/widgets/text_views.h"

// Small components that only the menu's scene files name.

namespace menu {

/// Shows a reserve in a container that would otherwise hold fewer than two things.
class ConditionalContent final : public Component {
    void OnEnable() override { StartRoutine(CheckTwice()); }

    /// Others fill the container in its first frame.
    Routine CheckTwice()
    {
        Check();
        co_await NextFrame();
        Check();
    }

    void Check() const
    {
        if (std::ranges::count_if(GetNode()->Children(), &Node::IsSwitchedOn) < 2)
            _reservedChild->SetActive(true);
    }

    Node* _reservedChild = nullptr;

    FIELDS(Component, Required(_reservedChild))
};

/// Lets the scene answer taps on the links of a label.
class UiLinkHandler final : public TMPLinkerHandler {
    void OnCreate() override { OnLinkClicked.Add(this, &UiLinkHandler::TellScene); }
    void OnEnable() override { RebuildAllLayouts(); }

    void TellScene(const TextLink& link)
    {
        if (const auto calls = _onLinkClick.find(link.Id); calls != _onLinkClick.end())
            Invoke(calls->second);
    }

    /// By the link's id.
    std::map<std::string, Calls> _onLinkClick;

    FIELDS(TMPLinkerHandler, _onLinkClick)
};

/// Loops an animation on the skeleton of its node whenever that appears.
class MenuAnimationSet final : public Component {
    void OnEnable() override
    {
        Play();
        // Once more, after whatever else starts the skeleton in this frame.
        Delay(this, Time::Delta(), [this] { Play(); });
    }

    void Play() { SkeletonFor(*this, _skeleton).Play(_playAnimation, {.Loop = true}); }

    std::string _playAnimation;
    SkeletonRenderer* _skeleton = nullptr;

    FIELDS(Component, Required(_playAnimation))
};

REGISTER_TYPE(ConditionalContent);
REGISTER_TYPE(UiLinkHandler);
REGISTER_TYPE(MenuAnimationSet);

} // namespace menu
