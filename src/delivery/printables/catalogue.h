#pragma once

#include "engine/assets/asset.h"
#include "engine/render/sprite.h"

// The printables that this build knows. The full pictures stay on the server. Every list is in display order.
namespace delivery {

/// The members' names are folder names on the server.
ENUM(Language, English, Portuguese, Russian, German, Spanish, Chinese, Japanese, Korean, Arabic, French, Italian,
     Ukrainian, Turkish, Dutch, Swedish, Finnish, Norwegian, Danish, Polish);

class PrintableItem {
public:
    /// The picture's name on the server and in the gallery, and the preference key of its new mark.
    const std::string& Id() const { return _id; }
    engine::Sprite* Icon() const { return _icon; }
    /// The full picture, if the catalogue carries it.
    engine::Sprite* Content() const { return _texture; }
    /// With its dot.
    const std::string& Extension() const { return _textureExtension; }

    /// What the catalogue says until it is first set; from then on, across runs, what was set.
    bool IsNew() const;
    void SetNew(bool isNew);

    /// Whether it was saved to the gallery during this run.
    bool IsLoaded() const { return _isLoaded; }
    void SetLoaded(bool isLoaded) { _isLoaded = isLoaded; }

private:
    std::string _id;
    engine::Sprite* _icon = nullptr;
    bool _isNew = false;
    engine::Sprite* _texture = nullptr;
    std::string _textureExtension = ".png";
    bool _isLoaded = false;

    RECORD_FIELDS(Required(_id), _icon, _isNew, _texture, _textureExtension)
};

struct PrintablesCategory {
    /// Its key in the server's manifest, and its folder there.
    std::string Id;
    std::string Title;
    std::vector<PrintableItem> PrintableItems;

    RECORD_FIELDS(Required(Id), Title, PrintableItems)
};

struct LocalizedCategoriesGroup {
    /// The language whose folder on the server holds this group.
    Language MainLanguage = Language::English;
    /// The languages for which it is shown.
    std::vector<Language> SuitableLanguages;
    std::vector<PrintablesCategory> PrintablesCategories;

    RECORD_FIELDS(MainLanguage, SuitableLanguages, PrintablesCategories)
};

class PrintablesDataStorage final : public engine::DataAsset {
public:
    std::vector<LocalizedCategoriesGroup> LocalizedPrintablesGroups;

    /// Three groups of digits, such as "1.0.2". The server keeps a folder for each version.
    const std::string& Version() const { return _version; }

    void CheckFields() const override;

private:
    std::string _version = "0.0.0";

    FIELDS(DataAsset, _version, LocalizedPrintablesGroups)
};

} // namespace delivery
