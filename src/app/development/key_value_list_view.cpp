#include "app/development/key_value_list_view.h"

namespace app {

REGISTER_TYPE(KeyValueView);
REGISTER_TYPE(KeyValueListView);

void KeyValueView::OnCreate()
{
    _key->OnValueChanged.Add(this, [this](const std::string& key) {
        _model = key.empty() ? KeyValuePair{} : KeyValuePair{key, _model.Value};
    });
    _value->OnValueChanged.Add(this, [this](const std::string& value) { _model.Value = value; });
}

void KeyValueView::SetModel(KeyValuePair model)
{
    Set(model.Key, model.Value);
    _model = std::move(model);
}

void KeyValueView::Set(std::string key, std::string value)
{
    SetKey(std::move(key));
    SetValue(std::move(value));
}

void KeyValueView::SetReadOnly(bool readOnly)
{
    _readOnly = readOnly;
    _key->SetReadOnly(readOnly);
    _value->SetReadOnly(readOnly);
}

void KeyValueListView::Add(const KeyValuePair& pair, bool readOnly)
{
    const auto known = FindRow(pair.Key);
    KeyValueView* row =
        known != _keyValueViews.end() ? *known : _keyValueViews.emplace_back(Instantiate<KeyValueView>(_row, _content));
    row->SetModel(pair);
    row->SetReadOnly(readOnly);
}

void KeyValueListView::Remove(const std::string& key)
{
    if (const auto row = FindRow(key); row != _keyValueViews.end()) {
        Destroy((*row)->GetNode());
        _keyValueViews.erase(row);
    }
}

void KeyValueListView::RemoveAll()
{
    for (const KeyValueView* row : std::exchange(_keyValueViews, {}))
        Destroy(row->GetNode());
}

std::map<std::string, std::string> KeyValueListView::Get() const
{
    std::map<std::string, std::string> values;
    for (const KeyValueView* row : _keyValueViews) {
        if (!row->Model().Key.empty())
            values[row->Model().Key] = row->Model().Value;
    }
    return values;
}

std::vector<KeyValueView*>::iterator KeyValueListView::FindRow(const std::string& key)
{
    return std::ranges::find(_keyValueViews, key, [](const KeyValueView* row) { return row->Model().Key; });
}

} // namespace app
