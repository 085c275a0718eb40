#pragma once

#include "engine/ui/control.h"
#include "engine/ui/ui_text.h"

namespace engine {

/// A box to type into. It takes the keyboard when it is pressed, until something else is or it is hidden.
/// It slides its label to keep the caret in view, so the label should be the child of a `ClipArea`.
class TextField final : public Control {
public:
    const std::string& Text() const { return _value; }
    /// Raises the event when that is a change.
    void SetText(std::string text);
    void SetReadOnly(bool readOnly) { _readOnly = readOnly; }
    bool HasFocus() const { return _hasFocus; }

    void OnPointerDown(const PointerEvent& event) override;

    Event<const std::string&> OnValueChanged;
    /// Enter was pressed in a field of one line.
    Event<const std::string&> OnSubmit;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    bool IsShown() const;
    void ReadKeys();
    void Replace(size_t from, size_t to, std::string_view typed);
    void MoveCaretTowards(Vec2 pointInText);
    void ShowText();
    void ShowCaret();
    Vec2 TextOrigin() const;
    const TextLayout& Lines() const;
    Vec2 CaretInText() const;

    std::string _value;
    UiText* _label = nullptr;
    /// Shown while the field is empty.
    Node* _placeholder = nullptr;
    /// A thin upright bar, a child of the label.
    RectTransform* _caret = nullptr;
    bool _multiLine = false;
    /// Shows dots in place of the characters.
    bool _secret = false;
    bool _readOnly = false;
    /// In characters.
    size_t _limit = 4000;

    size_t _caretByte = 0;
    Vec2 _labelHome{};
    float _lastEditTime = 0;
    bool _hasFocus = false;
    uint64_t _pressedInFrame = 0;

    FIELDS(Control, _value, Required(_label), _placeholder, Required(_caret), _multiLine, _secret, _readOnly, _limit)
};

} // namespace engine
