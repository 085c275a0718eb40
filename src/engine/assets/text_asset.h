#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/bundles.h"

namespace engine {

/// A .txt or .json file under assets/, as it was written.
class TextAsset final : public Asset {
public:
    static constexpr std::string_view Extension = ".text";

    static std::unique_ptr<TextAsset> Load(const std::string& entry)
    {
        auto asset = std::make_unique<TextAsset>();
        asset->_text = Bundles::Read(entry);
        return asset;
    }

    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

} // namespace engine
