/*
 * Turns YAML descriptions of sounds into recipes: a function that makes the sound later, with a
 * description, a gain and any spoken words. Reading checks the numbers and resolves names at once,
 * while nothing is synthesised or decoded until Make runs. Each step wraps the Make before it, so
 * an ingredient is levelled first, then changed by its modifiers, and last placed in a mix. Names,
 * rows and mixes lead back into the reading methods, and a stack of the entries being read stops a
 * sound that contains itself.
 */
#include "bake/sounds/recipe.h"

#include "bake/framework/files.h"
#include "bake/sounds/call.h"
#include "bake/sounds/speech.h"
#include "bake/sounds/tune.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace bake {
namespace {

using engine::Data;

/// Every ingredient comes at this loudness, so that gains in a mix mean the same whatever is mixed.
constexpr double IngredientLoudness = -28;
// Seconds of silence between the sounds of a row where no pause is written.
constexpr double PauseInTurn = 0.25;
constexpr double LongestSeconds = 300;

double NumberIn(const Data& number, double lowest, double highest)
{
    const double value = number.AsDouble();
    if (value < lowest || value > highest)
        number.Fail(fmt::format("{} is not between {} and {}", value, lowest, highest));
    return value;
}

double NumberOr(const Data& map, std::string_view key, double fallback, double lowest, double highest)
{
    const Data* number = map.Find(key);
    return number ? NumberIn(*number, lowest, highest) : fallback;
}

std::vector<double> NumbersIn(const Data& oneOrMore, double lowest, double highest)
{
    std::vector<double> numbers;
    for (const Data& number : oneOrMore.IsList() ? oneOrMore.AsList() : std::span(&oneOrMore, 1))
        numbers.push_back(NumberIn(number, lowest, highest));
    // Refused because a layer with no times means something else: that it follows what came
    // before.
    if (numbers.empty())
        oneOrMore.Fail("this list is empty");
    return numbers;
}

bool IsModifier(const Data& entry)
{
    // Whatever is not listed here is taken for the ingredient, so a new modifier belongs both here
    // and in AddModifiers.
    static constexpr std::array<std::string_view, 7> Keys = {"pitch", "speed", "effects", "gain",
                                                             "loop",  "at",    "at_least"};
    return std::ranges::find(Keys, entry.Key()) != Keys.end();
}

/// Adds a step to a recipe. Its failure belongs to the line that asks for it, which may be in another file.
void AddStep(Recipe& recipe, const Data& asked, std::function<void(Sound&)> step)
{
    recipe.Description += fmt::format(" {}({})", asked.Key(), asked.AsText());
    // The earlier Make and the asking entry are captured by value, since the step runs after
    // reading is over and still has to name its line when it fails.
    recipe.Make = [make = recipe.Make, step = std::move(step), asked](Work& work) {
        Sound sound = make(work);
        try {
            step(sound);
        } catch (const std::runtime_error& error) {
            asked.Fail(error.what());
        }
        return sound;
    };
}

void AddModifiers(Recipe& recipe, const Data& map)
{
    // The order of the steps below is fixed, whatever the order in the file. Speed therefore comes
    // before the lengths: with speed 2 and at_least 3, the 3 seconds are measured on the sound
    // already sped up.
    const auto addEffect = [&](const Data& asked, const std::string& effect) {
        AddStep(recipe, asked, [effect](Sound& sound) { sound.Apply(effect); });
    };
    if (const Data* speed = map.Find("speed"))
        addEffect(*speed, fmt::format("speed {}", NumberIn(*speed, 0.1, 10)));
    if (const Data* pitch = map.Find("pitch"))
        addEffect(*pitch, fmt::format("pitch {}", 100 * NumberIn(*pitch, -24, 24)));
    if (const Data* effects = map.Find("effects"))
        addEffect(*effects, effects->AsText());
    if (const Data* loop = map.Find("loop"))
        AddStep(recipe, *loop,
                [seconds = NumberIn(*loop, 0.05, LongestSeconds)](Sound& sound) { sound.Wrap(seconds); });
    if (const Data* least = map.Find("at_least"))
        AddStep(recipe, *least,
                [seconds = NumberIn(*least, 0, LongestSeconds)](Sound& sound) { sound.PadTo(seconds); });
    // Only added up here, and applied by Layered when the sound is mixed. Nested gains sum: -3
    // inside a "sound" with -2 around it makes -5.
    recipe.Gain += NumberOr(map, "gain", 0, -60, 12);
}

Recipe Ingredient(std::string description, std::function<Sound(Work&)> make)
{
    // Levelled before the modifiers, so that an effect which changes the loudness is not evened
    // out again.
    const auto makeLevelled = [make = std::move(make)](Work& work) {
        Sound sound = make(work);
        sound.Trim();
        sound.Level(IngredientLoudness);
        return sound;
    };
    return {makeLevelled, std::move(description)};
}

Recipe SynthRecipe(const Data& arguments)
{
    // Without a length sox would never stop.
    const std::string& text = arguments.AsText();
    // The length is the first word, so "0.5 sine 440" has its 0.5 checked. Text without a space is
    // checked whole.
    NumberIn(arguments.MakeScalar(text.substr(0, text.find(' '))), 0.001, LongestSeconds);
    // Starts from an empty sound and adds the synth as a step, so that a failure in sox is
    // reported at this line. It levels itself, as it does not pass through Ingredient and is not
    // trimmed.
    Recipe recipe{[](Work&) { return Sound(); }, ""};
    AddStep(recipe, arguments, [text](Sound& sound) {
        sound.Apply("synth " + text);
        sound.Level(IngredientLoudness);
    });
    return recipe;
}

Recipe StampRecipe(const Data& name)
{
    return Ingredient("stamp " + name.AsText(), [name](Work& work) {
        const std::string stamps = "/usr/share/tuxpaint/stamps/";
        const std::string path = stamps + name.AsText() + ".ogg";
        // Looked for only when the sound is made, so reading the recipe does not notice a missing
        // recording.
        const std::optional<std::string> file = engine::Files::Read(path);
        if (!file)
            name.Fail(fmt::format("there is no recording {}", path));
        work.UseInstalled(path);
        return Sound::Decode(*file, ".ogg");
    });
}

Recipe NotesRecipe(const Data& notes)
{
    notes.AllowOnly({"play", "instrument", "tempo"});
    // A plain note is an eighth and the tempo counts quarters in a minute, so at 120 it lasts a
    // quarter of a second. Instruments are MIDI programs counted from 0. The text also serves as
    // the description, so a change in it shows there.
    const std::string abc = fmt::format(
        "X:1\nM:none\nL:1/8\nQ:1/4={:.0f}\nK:C\n%%MIDI nobeataccents\n%%MIDI program {:.0f}\n{}\n",
        NumberOr(notes, "tempo", 120, 20, 1000), NumberIn(notes.At("instrument"), 0, 127), notes.At("play").AsText());
    const Place place{notes.File(), notes.Line()};
    return Ingredient(abc, [abc, place](Work& work) { return PlayTune(abc, 1, place, work).Audio; });
}

Recipe CallRecipe(const Data& data)
{
    data.AllowOnly({"seconds", "hertz", "vowels", "size"});
    const Call call{.Seconds = NumberIn(data.At("seconds"), 0.01, 10),
                    .Hertz = NumbersIn(data.At("hertz"), 40, 7000),
                    .Vowels = data.At("vowels").AsText(),
                    .Size = NumberOr(data, "size", 1, 0.05, 4)};
    // Sing finds a mouth by the letter's place in CallVowels, so a foreign letter or an empty row
    // must not get that far.
    if (call.Vowels.empty() || call.Vowels.find_first_not_of(CallVowels) != std::string::npos)
        data.At("vowels").Fail(fmt::format("vowels are a row of the letters '{}'", CallVowels));
    // Names every field of the call, so that no two different calls share a description.
    return Ingredient(fmt::format("call {} {} {} {}", call.Seconds, fmt::join(call.Hertz, ","), call.Vowels, call.Size),
                      [call](Work&) { return Sing(call); });
}

/// A sound of a mix or a row. Without times it follows what came before.
struct Layer {
    Recipe What;
    std::vector<double> Times{};
    double PauseBefore = 0;
};

Recipe Layered(const Data& list, const std::vector<Layer>& layers)
{
    if (layers.empty())
        list.Fail("this list has no sounds");
    Recipe whole;
    for (const auto& [what, times, pause] : layers) {
        whole.Description += fmt::format("[{} {} {} {}]", what.Description, what.Gain, fmt::join(times, ","), pause);
        // The first speaker found speaks for the whole, while the words of all the layers are
        // joined with spaces between them.
        if (whole.SpeakerName.empty())
            whole.SpeakerName = what.SpeakerName;
        whole.Words += (whole.Words.empty() || what.Words.empty() ? "" : " ") + what.Words;
    }
    whole.Make = [layers](Work& work) {
        Sound mix;
        for (const auto& [what, times, pause] : layers) {
            Sound sound = what.Make(work);
            // The gains are worked into the samples here, so the whole starts again with a gain of
            // its own.
            sound.Amplify(what.Gain);
            // Without times a sound starts where the mix ends so far, plus its pause: after 2
            // seconds and a pause of 0.25 it starts at 2.25. With several times the same sound is
            // laid in at each.
            for (const double time : times.empty() ? std::vector{mix.Seconds() + pause} : times)
                mix.Mix(sound, time);
        }
        return mix;
    };
    return whole;
}

void RefuseTimes(const Data& recipe)
{
    // Only ReadMix places sounds by time. It goes straight to ReadLayer, while all other ways in
    // pass through Read and are refused here.
    if (const Data* times = recipe.IsMap() ? recipe.Find("at") : nullptr)
        times->Fail("'at' is for the sounds of a mix");
}

} // namespace

Recipe RecipeReader::ReadEntry(const Data& entry, const SourceFile& file)
{
    // Starts with the entry itself, so that it is caught as soon as it names itself. Setting the
    // stack anew also drops whatever a failed reading left on it.
    _namesBeingRead = {&entry};
    return Read(entry, file);
}

Recipe RecipeReader::Read(const Data& recipe, const SourceFile& file)
{
    RefuseTimes(recipe);
    return ReadLayer(recipe, file);
}

Recipe RecipeReader::ReadLayer(const Data& recipe, const SourceFile& file)
{
    // Three shapes are understood: a bare text names another sound, a list is played in turn, and
    // a map holds one ingredient with its modifiers.
    if (recipe.IsScalar())
        return ReadNamed(recipe, file);
    if (recipe.IsList())
        return ReadInTurn(recipe, file);

    const Data* ingredient = nullptr;
    for (const Data& entry : recipe.AsMap()) {
        if (IsModifier(entry))
            continue;
        // An unquoted comma in {cat: Hello, you} ends the words and makes "you" a second key,
        // hence the hint.
        if (ingredient)
            entry.Fail(fmt::format("unexpected '{}' (words with a comma need quotes)", entry.Key()));
        ingredient = &entry;
    }
    if (!ingredient)
        recipe.Fail("this has neither words nor a sound");
    Recipe read = ReadIngredient(*ingredient, file);
    AddModifiers(read, recipe);
    return read;
}

Recipe RecipeReader::ReadIngredient(const Data& entry, const SourceFile& file)
{
    const std::string& kind = entry.Key();
    // Lets modifiers be put around a name, a row or another map.
    if (kind == "sound")
        return Read(entry, file);
    if (kind == "mix")
        return ReadMix(entry, file);
    if (kind == "synth")
        return SynthRecipe(entry);
    if (kind == "stamp")
        return StampRecipe(entry);
    if (kind == "notes")
        return NotesRecipe(entry);
    if (kind == "call")
        return CallRecipe(entry);
    // The kinds above come first, so a speaker with one of their names could not be reached.
    return ReadSpeech(entry);
}

Recipe RecipeReader::ReadNamed(const Data& name, const SourceFile& file)
{
    const std::string& text = name.AsText();
    const size_t slash = text.rfind('/');
    // A bare name is sought in its own file, then in the "sounds.yaml" beside it. With a slash,
    // "animals/cat" means "cat" in "sounds/animals.yaml", or else in "animals.yaml".
    std::vector<std::string> fileNames{file.Name, file.Sibling("sounds.yaml")};
    if (slash != std::string::npos)
        fileNames = {fmt::format("sounds/{}.yaml", text.substr(0, slash)), text.substr(0, slash) + ".yaml"};

    for (const std::string& fileName : fileNames) {
        // Without a slash, npos + 1 wraps to 0 and the whole text is the key.
        const Data* named = Parsed(fileName).Find(text.substr(slash + 1));
        if (!named)
            continue;
        // Compares addresses, not names, so sounds of the same name in different files may use
        // each other. This relies on Parsed handing out the same copy of a file each time.
        if (std::ranges::find(_namesBeingRead, named) != _namesBeingRead.end())
            name.Fail(fmt::format("'{}' is made of itself", text));
        _namesBeingRead.push_back(named);
        // Read on behalf of the file where it was found, so that bare names inside it are sought
        // there.
        Recipe recipe = Read(*named, *_sources.Find(fileName));
        _namesBeingRead.pop_back();
        // A sound that nobody speaks gets its name in brackets for words, such as "[bell]".
        if (recipe.SpeakerName.empty())
            recipe.Words = fmt::format("[{}]", text);
        return recipe;
    }
    name.Fail(fmt::format("there is no sound '{}' (words are written {{speaker: \"Words\"}})", text));
}

Recipe RecipeReader::ReadInTurn(const Data& list, const SourceFile& file)
{
    std::vector<Layer> layers;
    // A number replaces the usual pause and does not add to it: [a, 1, b, c] waits 0 before a, 1
    // before b and 0.25 before c. A number at the very front makes the row begin with silence.
    double pause = 0;
    for (const Data& item : list.AsList()) {
        if (item.IsScalar() && item.TryNumber()) {
            if (&item == &list.AsList().back())
                item.Fail("a pause stands before a sound; at_least makes a line longer");
            pause = NumberIn(item, 0, LongestSeconds);
            continue;
        }
        layers.push_back({.What = Read(item, file), .PauseBefore = pause});
        pause = PauseInTurn;
    }
    return Layered(list, layers);
}

Recipe RecipeReader::ReadMix(const Data& list, const SourceFile& file)
{
    std::vector<Layer> layers;
    for (const Data& item : list.AsList()) {
        const Data* times = item.IsMap() ? item.Find("at") : nullptr;
        // A sound without "at" starts at 0, so by default all sounds of a mix start together.
        layers.push_back({ReadLayer(item, file), times ? NumbersIn(*times, 0, LongestSeconds) : std::vector{0.0}});
    }
    return Layered(list, layers);
}

Recipe RecipeReader::ReadSpeech(const Data& entry)
{
    const Data* given = Parsed(SpeakersFile).Find(entry.Key());
    if (!given)
        entry.Fail(fmt::format("'{}' is neither a kind of sound nor a speaker of {}", entry.Key(), SpeakersFile));
    given->AllowOnly({"pitch", "pace"});
    const Speaker speaker{.Pitch = NumberOr(*given, "pitch", 0, -12, 12), .Pace = NumberOr(*given, "pace", 1, 0.5, 2)};

    // A speaker with nothing after the colon is null, and is turned into empty words so that the
    // check below reports it.
    const std::string words = entry.IsNull() ? "" : entry.AsText();
    // Taken as unsigned because isalnum is undefined for negative characters. In the next check it
    // makes the bytes of accents and curly quotes large, so that they stand above '~'.
    if (std::ranges::none_of(words, [](unsigned char letter) { return std::isalnum(letter); }))
        entry.Fail("this line has no words");
    if (std::ranges::any_of(words, [](unsigned char letter) { return letter > '~'; }))
        entry.Fail("only plain letters can be spoken: no curly quotes, long dashes or accents");

    Recipe recipe = Ingredient(fmt::format("{} {} {}: {}", entry.Key(), speaker.Pitch, speaker.Pace, words),
                               [words, speaker](Work&) { return Speak(words, speaker); });
    recipe.SpeakerName = entry.Key();
    recipe.Words = words;
    return recipe;
}

const Data& RecipeReader::Parsed(std::string_view fileName)
{
    auto parsed = _parsedFiles.find(fileName);
    if (parsed == _parsedFiles.end()) {
        const SourceFile* file = _sources.Find(fileName);
        // A missing file is remembered as empty data, so looking in it simply finds nothing and
        // the next place can be tried.
        parsed = _parsedFiles.emplace(fileName, file ? file->ParseYaml() : Data()).first;
    }
    return parsed->second;
}

} // namespace bake
