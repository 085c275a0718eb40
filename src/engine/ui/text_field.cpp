/*
 * Edits a line or block of UTF-8 text by keyboard and pointer, and shows it through a label.
 * _caretByte is an offset into _value and has to stay on the first byte of a character or at the
 * end. A press gives focus; while that lasts, each frame reads the keys first and then places the
 * caret. Typing, pasting and deleting all go through Replace, which updates value, caret and label
 * before it raises the event. A secret field shows one dot for each character, so offsets are
 * converted between _value and the label.
 */
#include "engine/ui/text_field.h"

#include "engine/input/input.h"
#include "engine/platform/host.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr std::string_view SecretDot = "•";
constexpr float CaretBlinkSeconds = 0.5f;

bool StartsCharacter(char byte)
{
    // In UTF-8 the later bytes of a character have the form 10xxxxxx; any other byte begins one.
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

size_t CountCharacters(std::string_view text)
{
    return std::ranges::count_if(text, StartsCharacter);
}

/// The end of the text when it has no such character.
size_t ByteOfCharacter(std::string_view text, size_t index)
{
    for (size_t byte = 0; byte < text.size(); ++byte) {
        // The index counts down only at first bytes. In "né!" character 2 is at byte 3, as é takes
        // two.
        if (StartsCharacter(text[byte]) && index-- == 0)
            return byte;
    }
    return text.size();
}

} // namespace

REGISTER_TYPE(TextField);

void TextField::SetText(std::string text)
{
    if (text == _value)
        return;
    _value = std::move(text);
    // The old offset could lie past the end of the new text or inside a character. Unlike Replace,
    // this takes the text whole, without filter or limit.
    _caretByte = _value.size();
    ShowText();
    OnValueChanged.Raise(_value);
}

void TextField::OnPointerDown(const PointerEvent& event)
{
    Control::OnPointerDown(event);
    _hasFocus = IsInteractable() && !_readOnly;
    // OnFrame sees this same press through Input; the frame number tells it that the press was on
    // this field and not elsewhere.
    _pressedInFrame = Time::FrameCount();
    MoveCaretTowards(_label->GetNode()->ToLocal(event.Position) - TextOrigin());
}

void TextField::OnCreate()
{
    TextBlock& block = _label->Block();
    block.Rich = false;
    block.Wrap = _multiLine;
    // ShowCaret slides the label away from this place and back, so it is noted before the first
    // slide.
    _labelHome = _label->GetRect()->AnchoredPosition();
    ShowText();
    ShowCaret();
}

void TextField::OnFrame()
{
    if (_hasFocus) {
        const bool isPressedElsewhere = Input::WasPointerPressed() && _pressedInFrame != Time::FrameCount();
        _hasFocus = !isPressedElsewhere && !_readOnly && IsInteractable() && IsShown();
    }
    if (_hasFocus)
        ReadKeys();
    ShowCaret();
}

void TextField::OnDisable()
{
    Control::OnDisable();
    _hasFocus = false;
}

bool TextField::IsShown() const
{
    for (const Node* node = GetNode(); node; node = node->Parent()) {
        if (const auto* canvas = node->Attached<Canvas>(); canvas && !canvas->IsEnabled())
            return false;
    }
    return true;
}

void TextField::ReadKeys()
{
    const auto caretMovedBy = [this](int characters) {
        const auto index = static_cast<int>(CountCharacters(std::string_view(_value).substr(0, _caretByte)));
        // Moving back stops at 0 and moving on stops at the end. In "né" with the caret at 3, one
        // step back gives byte 1, so Backspace removes both bytes of é.
        return ByteOfCharacter(_value, std::max(index + characters, 0));
    };
    const float lineHeight = _label->Block().FontSize * (TextLayout::Ascent + TextLayout::Descent);

    // Typed text goes in first, so the keys below, and a submit in the same frame, work on the
    // text that includes it.
    Replace(_caretByte, _caretByte, Input::TypedText());
    if (Input::WasKeyTyped(Key::Paste))
        Replace(_caretByte, _caretByte, Host::Current().ClipboardText());
    if (Input::WasKeyTyped(Key::Backspace))
        Replace(caretMovedBy(-1), _caretByte, "");
    if (Input::WasKeyTyped(Key::Delete))
        Replace(_caretByte, caretMovedBy(1), "");
    if (Input::WasKeyTyped(Key::Enter) && _multiLine)
        Replace(_caretByte, _caretByte, "\n");
    if (Input::WasKeyPressed(Key::Enter) && !_multiLine)
        OnSubmit.Raise(_value);

    for (const auto& [key, characters] : {std::pair(Key::Left, -1), {Key::Right, 1}}) {
        if (Input::WasKeyTyped(key)) {
            _caretByte = caretMovedBy(characters);
            _lastEditTime = Time::UnscaledNow();
        }
    }
    constexpr float Far = TextLayout::Unbounded;
    for (const auto& [key, way] : {std::pair(Key::Up, Vec2(0, lineHeight)),
                                   {Key::Down, {0, -lineHeight}},
                                   {Key::Home, {-Far, 0}},
                                   {Key::End, {Far, 0}}}) {
        // Up, Down, Home and End aim at a point and let the layout find the nearest place, so they
        // follow wrapped lines as well as typed ones.
        if (Input::WasKeyTyped(key))
            MoveCaretTowards(CaretInText() + way);
    }
}

void TextField::Replace(size_t from, size_t to, std::string_view typed)
{
    std::string inserted(typed);
    // The byte is unsigned on purpose: as a signed char, the bytes of characters beyond ASCII
    // would be negative and dropped as control codes.
    std::erase_if(inserted, [this](unsigned char byte) { return byte < ' ' && !(byte == '\n' && _multiLine); });
    if (!inserted.empty())
        inserted.resize(ByteOfCharacter(inserted, _limit - std::min(_limit, CountCharacters(_value))));
    // Backspace at the start and Delete at the end arrive here with nothing to do, and raise no
    // event.
    if (from == to && inserted.empty())
        return;

    _value.replace(from, to - from, inserted);
    _caretByte = from + inserted.size();
    _lastEditTime = Time::UnscaledNow();
    ShowText();
    OnValueChanged.Raise(_value);
}

void TextField::MoveCaretTowards(Vec2 pointInText)
{
    const size_t shownByte = Lines().ByteAt(pointInText);
    // Dots take three bytes each, so byte 6 of the label is character 2 of the value, wherever
    // that begins.
    _caretByte = _secret ? ByteOfCharacter(_value, shownByte / SecretDot.size()) : shownByte;
    _lastEditTime = Time::UnscaledNow();
}

void TextField::ShowText()
{
    std::string dots;
    for (size_t left = _secret ? CountCharacters(_value) : 0; left > 0; --left)
        dots += SecretDot;
    _label->SetText(_secret ? dots : _value);
    if (_placeholder)
        _placeholder->SetActive(_value.empty());
}

void TextField::ShowCaret()
{
    // The blink is counted from the last edit, so the caret stays visible for the first half
    // second after each one.
    _caret->GetNode()->SetActive(_hasFocus && Repeat(Time::UnscaledNow() - _lastEditTime, 2 * CaretBlinkSeconds) <
                                                  CaretBlinkSeconds);
    RectTransform& label = *_label->GetRect();
    if (!_hasFocus)
        return label.SetAnchoredPosition(_labelHome);

    const float size = _label->Block().FontSize;
    // CaretAt gives a point on the baseline; half of ascent less descent lifts it to the middle of
    // the line.
    const Vec2 middle = TextOrigin() + CaretInText() + Vec2(0, size * (TextLayout::Ascent - TextLayout::Descent) / 2);
    _caret->GetNode()->SetLocalPosition(middle);
    _caret->SetLength(Axis::Vertical, size);

    // The label stays where it is for as long as the caret is in the box, and otherwise slides as little as it must.
    const Rect box = label.LocalRect();
    // The caret is taken as no taller than the box, or the two limits on the slide below could
    // contradict each other.
    const Rect caret = Rect::Around(middle, {_caret->Width(), std::min(size, box.Height())});
    const Vec2 slid = _value.empty() ? Vec2(0) : label.AnchoredPosition() - _labelHome;
    // In a box from 0 to 100, a caret ending at 131 slides the label by -31. Back at 60 it stays
    // there, and at 10 it returns to -10.
    label.SetAnchoredPosition(_labelHome + glm::max(glm::min(slid, box.Max - caret.Max), box.Min - caret.Min));
}

Vec2 TextField::TextOrigin() const
{
    const Rect area = _label->Block().AreaIn(_label->GetRect()->LocalRect());
    return {area.Min.x, area.Max.y};
}

const TextLayout& TextField::Lines() const
{
    // The same size that AreaIn uses in TextOrigin, so both describe one arrangement and it is
    // made once.
    return _label->Block().LayOut(_label->GetRect()->Size());
}

Vec2 TextField::CaretInText() const
{
    const size_t before = CountCharacters(std::string_view(_value).substr(0, _caretByte));
    return Lines().CaretAt(_secret ? before * SecretDot.size() : _caretByte);
}

} // namespace engine
