#pragma once

#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_text.h"

namespace menu {

using namespace engine;

/// Reports taps on the links of the label on its node.
class TMPLinkerHandler : public Component, public IClickTarget {
public:
    UiText* TmpText() const { return Attached<UiText>(); }
    void AddNeededComponents() override { GetNode()->EnsureComponent<UiText>()->AddNeededComponents(); }

    void OnPointerClick(const PointerEvent& event) override;

    Event<const TextLink&> OnLinkClicked;
};

/// A long text as a column of labels, so that only those in view are drawn. Its node needs a layout.
class LargeTMPView final : public Component {
public:
    /// Without any part it logs an error and stays as it is.
    void SetText(const std::vector<std::string>& textParts);
    void Clear();

    Event<const TextLink&> OnTextLinkClicked;

private:
    TMPLinkerHandler* _emptyTextCell = nullptr;
    std::vector<TMPLinkerHandler*> _textCellsPool;

    FIELDS(Component, Required(_emptyTextCell))
};

/// Shows the wording that the remote configuration has for its key, if any, in place of the label's own.
class LocalizeText final : public Component {
public:
    void Localize();

    /// Whether it does so each time that it is enabled.
    bool IsAuto = true;

private:
    void OnEnable() override;

    std::string _key;
    /// The one on its own node unless given.
    UiText* _textMesh = nullptr;

    FIELDS(Component, IsAuto, _key, _textMesh)
    METHODS(Component, &LocalizeText::Localize)
};

/// A label that shows a text in place of the "{0}" of a format.
class FormatLabel {
public:
    FormatLabel() = default;
    FormatLabel(UiText* label, std::string format, std::string text);

    const std::string& Text() const { return _text; }
    void SetText(std::string text);

private:
    UiText* _label = nullptr;
    std::string _format = "{0}";
    std::string _text;

    RECORD_FIELDS(_label, _format, _text)
};

} // namespace menu
