#pragma once

#include "engine/core/fields.h"
#include "engine/core/types.h"

namespace engine {

/// A piece of baked content, shared by all who name it. Its shell lives for the process, so a pointer to it never
/// dangles; whatever is heavy is loaded on use and dropped by `Release`.
///
/// A kind of asset has `static constexpr std::string_view Extension = ".kind"` and
/// `static std::unique_ptr<Kind> Load(const std::string& entry)`, which reads the entry from `Bundles`.
class Asset : public Entity {
public:
    /// Its place under assets/, without the extension; empty for one made at run time.
    const std::string& Path() const { return _path; }
    /// The last part of the path.
    std::string_view FileName() const { return std::string_view(_path).substr(_path.rfind('/') + 1); }

    /// Starts getting ready for a scene that is about to be shown, in the background where that takes time.
    virtual void Prepare() {}
    virtual bool IsPrepared() const { return true; }
    /// Drops what is heavy. The asset stays usable: it loads that again when it is next needed.
    virtual void Release() {}

private:
    friend class Assets;

    std::string _path;
};

/// A record of settings or tables: a YAML file whose `type` names a registered subclass and whose other keys are its
/// fields.
class DataAsset : public Asset {
public:
    static constexpr std::string_view Extension = ".data";

    static std::unique_ptr<DataAsset> Load(const std::string& entry);
};

class Assets {
public:
    /// Null when there is no such asset.
    template <class T>
    static T* Find(std::string_view path)
    {
        const Loader load = [](const std::string& entry) -> std::unique_ptr<Asset> { return T::Load(entry); };
        return dynamic_cast<T*>(Find(path, T::Extension, load));
    }

    /// Throws a `ContentError` when there is no such asset.
    template <class T>
    static T* Load(std::string_view path)
    {
        T* asset = Find<T>(path);
        if (!asset)
            FailAsMissing(path, typeid(T));
        return asset;
    }

    /// Every asset of this kind in a folder and below it, sorted by path.
    template <class T>
    static std::vector<T*> LoadAll(std::string_view folder)
    {
        std::vector<T*> assets;
        for (const std::string& path : List(folder, T::Extension)) {
            if (T* asset = Find<T>(path))
                assets.push_back(asset);
        }
        return assets;
    }

    /// The path that a name in data stands for: "./art/ball" is beside its file, "noto:tulip" is "noto/tulip".
    static std::string PathOf(const Data& name);

    /// Calls `Release` on every loaded asset that the current scene's file does not name.
    static void ReleaseUnused();
    /// Tells which assets the current scene names.
    static void SetUsed(std::vector<Asset*> assets);
    /// The next request for one of this bundle's assets loads it afresh.
    static void ForgetBundle(std::string_view bundle);

private:
    using Loader = std::unique_ptr<Asset> (*)(const std::string& entry);

    static Asset* Find(std::string_view path, std::string_view extension, Loader load);
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);
    [[noreturn]] static void FailAsMissing(std::string_view path, const std::type_info& type);
};

[[noreturn]] void FailAsUnknownAsset(const Data& name, const std::type_info& type);

template <class T>
T* ResolveAsset(const Data& name, Resolver& resolver)
{
    T* asset = Assets::Find<T>(Assets::PathOf(name));
    if (!asset)
        FailAsUnknownAsset(name, typeid(T));
    resolver.OnAsset(*asset);
    return asset;
}

} // namespace engine
