/*
 * Puts assets into the fields of components as JSON descriptions tell, or empties the same fields
 * when assign is false. Two lists are worked through: a standard component has one asset, set by a
 * parser chosen for it, while a custom one is walked field by field through the engine's
 * reflection. Paths are looked up through AssetBundleUsageManager. Each component is handled by
 * itself, so one whose description does not fit is logged and the rest are still filled.
 */
#include "delivery/bundles/asset_references.h"

#include "delivery/bundles/reference_parsers.h"
#include "delivery/bundles/usage_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton.h"

namespace delivery {

REGISTER_TYPE(SceneAssetsManager);
REGISTER_TYPE(PrefabAssetsManager);

namespace {

using engine::Field;
using engine::Json;
using engine::Log;

/// Carries out descriptions. A token of the wrong shape throws JsonError.
class ReferenceFiller {
public:
    explicit ReferenceFiller(bool assign) : _assign(assign) {}

    void FillStandard(engine::Component& component, const Json& token) const
    {
        // A skeleton on the same node is enabled when assets are assigned and disabled when they
        // are taken away, before the asset itself is set.
        for (engine::Component* neighbour : component.GetNode()->AllAttached<engine::Component>()) {
            if (dynamic_cast<engine::Skeleton*>(neighbour))
                neighbour->SetEnabled(_assign);
        }
        const auto* parser = IStandardComponentsReferenceParser::For(component);
        if (!parser)
            throw std::invalid_argument("it is no standard component");
        parser->SetAsset(component, dynamic_cast<engine::Asset*>(GetFor(parser->AssetType(), token.AsText())));
    }

    void FillCustom(engine::Component& component, const Json& token) const
    {
        FillRecord(engine::AsField(component), typeid(component), token);
    }

private:
    template <class T>
    T* Get(const std::string& path) const
    {
        // When clearing, no path is looked up and null goes the same way as an asset would, so the
        // descriptions must still have the right shape.
        return _assign ? AssetBundleUsageManager::Instance().GetAsset<T>(path) : nullptr;
    }

    engine::Entity* GetFor(const std::type_info& field, const std::string& path) const
    {
        if (field == typeid(engine::Rig*))
            return Get<engine::Rig>(path);
        if (field == typeid(engine::AudioClip*))
            return Get<engine::AudioClip>(path);
        if (field == typeid(engine::Sprite*))
            return Get<engine::Sprite>(path);
        if (field != typeid(engine::Texture*))
            throw std::invalid_argument(engine::TypeName(field) + " is no kind of asset");
        // A texture is reached through the sprite at that path. Without a sprite, as when
        // clearing, the field gets null.
        engine::Sprite* picture = Get<engine::Sprite>(path);
        return picture ? &picture->GetTexture() : nullptr;
    }

    void FillRecord(const Field& record, const std::type_info& type, const Json& token) const
    {
        for (const auto& [name, value] : token.Members()) {
            // A name that the record lacks costs only a warning, and the other members are still
            // filled.
            if (const std::optional<Field> field = engine::FindField(record, name))
                Fill(*field, value);
            else
                Log::Warning("Field with name {0} on object with type {1} is not existed", name,
                             engine::TypeName(type));
        }
    }

    void Fill(const Field& field, const Json& token) const
    {
        // The field's type decides how its token is read: text for a reference, an array for a
        // list, and an object for anything else. Records may hold records and lists, so this calls
        // itself through FillRecord and FillRecordList until it comes to references.
        if (field.Type.Shape == engine::FieldType::Kind::Reference)
            SetAsset(field, GetFor(field.Type.Type, token.AsText()));
        else if (field.Type.Shape != engine::FieldType::Kind::List)
            FillRecord(field, field.Type.Type, token);
        else if (field.Type.Element().Shape == engine::FieldType::Kind::Reference)
            FillAssetList(field, token.Items());
        else
            FillRecordList(field, token.Items());
    }

    void FillAssetList(const Field& list, const std::vector<Json>& paths) const
    {
        std::vector<engine::Entity*> assets;
        for (size_t i = 0; i < paths.size(); ++i) {
            // An empty path keeps the element already at that index: a list of A and B with the
            // paths "" and "x" becomes A and the asset at x. The elements are gathered before the
            // resize, while the old ones are all still there.
            const bool keep = paths[i].AsText().empty() && i < list.Type.Size(list.Address);
            assets.push_back(keep ? list.Type.Element().GetEntity(list.Type.At(list.Address, i))
                                  : GetFor(list.Type.Element().Type, paths[i].AsText()));
        }
        // The list takes the length of the paths, so it can shrink as well as grow.
        list.Type.Resize(list.Address, assets.size());
        for (size_t i = 0; i < assets.size(); ++i)
            SetAsset(ElementOf(list, i), assets[i]);
    }

    void FillRecordList(const Field& list, const std::vector<Json>& tokens) const
    {
        // A list of records keeps its length: of three tokens for two records the third is passed
        // over, and a record without a token stays as it is.
        for (size_t i = 0; i < std::min(tokens.size(), list.Type.Size(list.Address)); ++i)
            Fill(ElementOf(list, i), tokens[i]);
    }

    static Field ElementOf(const Field& list, size_t index)
    {
        return {list.Name, list.Type.At(list.Address, index), list.Type.Element()};
    }

    static void SetAsset(const Field& field, engine::Entity* asset) { field.Type.SetEntity(field.Address, asset); }

    bool _assign;
};

using FillMethod = void (ReferenceFiller::*)(engine::Component&, const Json&) const;

void FillContainers(const std::vector<ComponentReferenceContainer>& containers, const ReferenceFiller& filler,
                    FillMethod fill)
{
    for (const auto& [component, properties, name] : containers) {
        // Checked before the component is used; the name stored in the container still tells which
        // one it was.
        if (!engine::IsAlive(component)) {
            Log::Error("Component {} in scene {} has been destroyed", name, engine::Scenes::CurrentName());
            continue;
        }
        try {
            (filler.*fill)(*component, Json::Parse(properties));
        } catch (const std::exception& error) {
            Log::Error("The asset references of {} do not fit it: {}", component->GetNode()->Path(), error.what());
        }
    }
}

} // namespace

void AssetReferencesManager::AssignAssetReferences(bool assign)
{
    const ReferenceFiller filler(assign);
    FillContainers(StandardComponentsReferences, filler, &ReferenceFiller::FillStandard);
    FillContainers(CustomComponentsReferences, filler, &ReferenceFiller::FillCustom);
}

void AssetReferencesManager::OnInitialized()
{
    // With no assets listed, the fields keep what they hold.
    if (!Assets.empty())
        AssignAssetReferences(true);
}

void PrefabAssetsManager::OnDestroy()
{
    AssetBundleUsageManager::Instance().UnloadPrefabAssets();
}

} // namespace delivery
