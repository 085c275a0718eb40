/*
 * Turns each font description into one copy job that reads the installed files it names and emits
 * them as bundle entries, one per style.
 */
#include "bake/framework/baker.h"
#include "bake/framework/files.h"
#include "engine/core/data.h"
#include "engine/ui/font.h"

namespace bake {
namespace {

/// Puts the installed font files that a file in assets/fonts names into the bundle, so that the game needs no fonts.
class FontBaker final : public Baker {
    // These are beginnings of paths, whose files are hashed into the job keys: a change to the
    // font code bakes the fonts again.
    std::vector<std::string> Code() const override { return {"tools/bake/fonts/", "src/engine/ui/font."}; }

    Claim Claims(const SourceFile& file, const Sources&) const override
    {
        return file.Folder() == "fonts" && file.Extension() == ".yaml" ? Claim::ByName : Claim::None;
    }

    void Plan(const SourceFile& file, const Sources&, std::vector<Job>& jobs) override
    {
        // The job keeps a reference to the file, so the sources must outlive it.
        jobs.push_back({.Source = &file, .Run = [&file](Work& work) { CopyFaces(file, work); }});
    }

    static void CopyFaces(const SourceFile& file, Work& work)
    {
        const engine::Data faces = engine::Data::ParseYaml(file.Text, file.Path);
        // Any other key is an error, so a misspelt face is not passed over. The four faces below
        // are each looked up.
        faces.AllowOnly({"regular", "bold", "italic", "bold_italic"});
        const auto copy = [&](std::string_view face, engine::Font::Style style) {
            work.Emit(file.AssetName() + engine::Font::EntrySuffix(style),
                      ReadFile(work.UseInstalled(faces.At(face).AsText())));
        };
        copy("regular", {});
        copy("bold", {.Bold = true});
        copy("italic", {.Italic = true});
        copy("bold_italic", {.Bold = true, .Italic = true});
    }
};

} // namespace

REGISTER_BAKER(FontBaker);

} // namespace bake
