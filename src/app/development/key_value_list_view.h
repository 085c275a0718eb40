#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/text_field.h"

#include <map>

namespace app {

using namespace engine;

struct KeyValuePair {
    std::string Key;
    std::string Value;
};

/// A row of two text fields.
class KeyValueView final : public Component {
public:
    const KeyValuePair& Model() const { return _model; }
    void SetModel(KeyValuePair model);
    bool ReadOnly() const { return _readOnly; }
    void SetReadOnly(bool readOnly);

    // These write into the fields, as typing does.
    void Set(std::string key, std::string value);
    void SetKey(std::string key) { _key->SetText(std::move(key)); }
    void SetValue(std::string value) { _value->SetText(std::move(value)); }

private:
    void OnCreate() override;

    TextField* _key = nullptr;
    TextField* _value = nullptr;
    KeyValuePair _model;
    bool _readOnly = false;

    FIELDS(Component, Required(_key), Required(_value))
};

class KeyValueListView final : public Component {
public:
    /// A key that has a row already keeps it.
    void Add(const KeyValuePair& pair, bool readOnly);
    void Remove(const std::string& key);
    void RemoveAll();
    /// Without the rows whose key is empty. Of two with one key, the later counts.
    std::map<std::string, std::string> Get() const;

private:
    std::vector<KeyValueView*>::iterator FindRow(const std::string& key);

    Prefab* _row = nullptr;
    Node* _content = nullptr;
    std::vector<KeyValueView*> _keyValueViews;

    FIELDS(Component, Required(_row), Required(_content))
};

} // namespace app
