/*
 * Fills labels with text and passes on taps on the links in them. LargeTMPView spreads a long text
 * over a pool of cloned cells and raises the link events of them all as its own. LocalizeText and
 * FormatLabel each work on a single label, with a configured wording or a format.
 */
#include "menu/widgets/text_views.h"

#include "app/config/remote_records.h"
#include "engine/scene/scene.h"
#include "menu/remote_config.h"

namespace menu {

REGISTER_TYPE(TMPLinkerHandler);
REGISTER_TYPE(LargeTMPView);
REGISTER_TYPE(LocalizeText);

void TMPLinkerHandler::OnPointerClick(const PointerEvent& event)
{
    // A copy, because a listener may well replace the text.
    if (const TextLink* link = TmpText()->LinkAt(event.Position))
        OnLinkClicked.Raise(TextLink(*link));
}

void LargeTMPView::SetText(const std::vector<std::string>& textParts)
{
    if (textParts.empty())
        return Log::Error("You are trying to set empty text");

    // The pool only grows. After five parts, a text of two uses the first two cells and hides the
    // other three. A cell is subscribed to once, when it is cloned, so reuse does not double its
    // events.
    while (_textCellsPool.size() < textParts.size()) {
        TMPLinkerHandler* cell = _textCellsPool.emplace_back(Clone(_emptyTextCell, GetNode()));
        cell->OnLinkClicked.Add(this, [this](const TextLink& link) { OnTextLinkClicked.Raise(link); });
    }
    for (size_t i = 0; i < _textCellsPool.size(); ++i) {
        if (i < textParts.size())
            _textCellsPool[i]->TmpText()->SetText(textParts[i]);
        _textCellsPool[i]->GetNode()->SetActive(i < textParts.size());
    }
}

void LargeTMPView::Clear()
{
    for (TMPLinkerHandler* cell : _textCellsPool) {
        cell->GetNode()->SetActive(false);
        cell->TmpText()->SetText("");
    }
}

void LocalizeText::OnEnable()
{
    if (IsAuto)
        Localize();
}

void LocalizeText::Localize()
{
    const auto texts = RemoteConfig<app::KeyToText>(app::SettingsKeys::KeyToTextDataKey);
    // A label that was given wins over the one on the node. Without configuration, or without a
    // label, nothing changes.
    UiText* label = _textMesh ? _textMesh : Attached<UiText>();
    if (texts && label)
        label->SetText(texts->TextOr(_key, label->Text()));
}

FormatLabel::FormatLabel(UiText* label, std::string format, std::string text)
    : _label(label), _format(std::move(format))
{
    SetText(std::move(text));
}

void FormatLabel::SetText(std::string text)
{
    _text = std::move(text);
    // Without a label the text is still kept for Text(). The format is known only at run time, so
    // a malformed one throws here. "Level {0}" with "3" shows "Level 3".
    if (_label)
        _label->SetText(fmt::format(fmt::runtime(_format), _text));
}

} // namespace menu
