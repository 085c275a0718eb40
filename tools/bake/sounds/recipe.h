#pragma once

#include "bake/framework/baker.h"
#include "bake/sounds/sound.h"

#include <functional>

namespace bake {

/// How to make a sound, with every name in it looked up already.
struct Recipe {
    std::function<Sound(Work&)> Make;

    /// Differs between recipes that sound different, and does not depend on where they are written.
    std::string Description;

    /// For the play log: the first who speaks, and all that is said, with other sounds named in brackets.
    std::string SpeakerName{};
    std::string Words{};

    /// Decibels above the usual level, which is for whoever mixes or levels it to add.
    double Gain = 0;
};

inline constexpr std::string_view SpeakersFile = "sounds/speakers.yaml";

/// Reads the recipes of voice scripts and sound files, which have one grammar (docs/sounds.md).
class RecipeReader {
public:
    explicit RecipeReader(const Sources& sources) : _sources(sources) {}

    /// One entry of a file.
    Recipe ReadEntry(const engine::Data& entry, const SourceFile& file);

    /// An empty value if there is no such file.
    const engine::Data& Parsed(std::string_view fileName);

private:
    Recipe Read(const engine::Data& recipe, const SourceFile& file);
    Recipe ReadLayer(const engine::Data& recipe, const SourceFile& file);
    Recipe ReadIngredient(const engine::Data& entry, const SourceFile& file);
    Recipe ReadNamed(const engine::Data& name, const SourceFile& file);
    Recipe ReadInTurn(const engine::Data& list, const SourceFile& file);
    Recipe ReadMix(const engine::Data& list, const SourceFile& file);
    Recipe ReadSpeech(const engine::Data& entry);

    const Sources& _sources;
    std::map<std::string, engine::Data, std::less<>> _parsedFiles;
    std::vector<const engine::Data*> _namesBeingRead;
};

} // namespace bake
