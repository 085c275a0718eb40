/*
 * Draws attention to a button until its first press, which is remembered in the preferences.
 * OnEnable sets the helper effects by that record, and OnClicked writes it and stops them.
 */
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "menu/widgets/attention_effects.h"

namespace menu {

/// Keeps attention effects running on the button of its node until that has been pressed once, in this run or any.
class ClickHelper final : public Component {
public:
    // Only the presence of the key counts, not its value.
    bool IsClicked() const { return Preferences::Has(_prefsKey); }

    void CheckFields() const override
    {
        if (!Attached<Button>())
            throw std::invalid_argument("A ClickHelper belongs on a button");
    }

private:
    void OnCreate() override
    {
        // Once the press is on record there is nothing left to listen for.
        if (!IsClicked())
            Attached<Button>()->OnClick.Add(this, &ClickHelper::OnClicked);
    }

    void OnEnable() override
    {
        // Runs at each enabling, so helpers switched on in the scene are turned off again after a
        // recorded press.
        for (Component* helper : _helperComponents)
            helper->SetEnabled(!IsClicked());
    }

    void OnClicked()
    {
        if (IsClicked())
            return;
        Preferences::SetInt(_prefsKey, 1);
        for (Component* helper : _helperComponents) {
            helper->SetEnabled(false);
            // Helpers without this interface are only disabled; the others also get their effect
            // reset.
            if (auto* effect = dynamic_cast<IUiElementEffect*>(helper))
                effect->ResetEffect();
        }
        Attached<Button>()->OnClick.RemoveAll(this);
    }

    std::vector<Component*> _helperComponents;
    std::string _prefsKey;

    FIELDS(Component, _helperComponents, Required(_prefsKey))
};

REGISTER_TYPE(ClickHelper);

} // namespace menu
