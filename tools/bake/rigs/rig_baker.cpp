/*
 * Bakes a rig's source file into one `.rig` file and a `.sprite` for each picture of its drawing.
 * Plan splits the work into a job for the rig and a few for its pictures. Each job reads and cuts
 * the drawing anew, and the picture indexes agree because the cutting is the same. BakeRig starts
 * from the still body, since poses, aims and animations refer to its parts.
 */
#include "bake/rigs/rig_baker.h"

#include "bake/rigs/rig_body.h"
#include "bake/rigs/rig_sampling.h"
#include "engine/core/fields.h"
#include "engine/render/sprite_file.h"

#include <sstream>

#include <fmt/core.h>

namespace bake {
namespace {

using engine::Data;

/// Twice what the game's screen needs, since characters are often scaled up.
constexpr float DefaultRigResolution = 2.25f;
/// A rig's pictures are shared out among this many jobs, so that a big one bakes on several cores.
constexpr int PictureJobsPerRig = 3;

// A null `data` stands for a pose that changes nothing and gives an empty list.
std::vector<engine::ChannelValue> ReadFixedPose(PoseReader& poses, const Data* data)
{
    std::vector<engine::ChannelValue> values;
    for (const auto& [target, value] : data ? poses.Read(*data) : SparsePose()) {
        if (target.IsPlanting())
            data->Fail("only an animation can plant a limb");
        values.push_back({engine::ChannelIndex(target.Part, target.Channel), value});
    }
    return values;
}

// The entry's key names the parts that aim, and `at` what they aim at. Each part is paired with
// each target, so two parts and three targets make six aims.
void AddAim(engine::RigData& rig, const PoseReader& poses, const Data& entry)
{
    entry.AllowOnly({"at", "turn", "slide", "reach"});
    if (entry.AsMap().size() != 2)
        entry.Fail("an aim has `at`, and one of `turn`, `slide` and `reach`");

    // Reach is what remains when neither `turn` nor `slide` is found; the value beside `reach` is
    // not read.
    engine::RigAim aim{.Kind = engine::AimKind::Reach};
    if (const Data* turn = entry.Find("turn"))
        aim = {.Kind = engine::AimKind::Turn, .MaxTurn = engine::Radians(turn->AsFloat())};
    else if (const Data* slide = entry.Find("slide"))
        aim = {.Kind = engine::AimKind::Slide, .MaxSlide = engine::Read<engine::Vec2>(*slide) * UnitsPerPixel};

    for (const int target : poses.Parts(entry.At("at").AsText(), entry)) {
        for (const int part : poses.Parts(entry.Key(), entry)) {
            // BuildRigBody adds the root before any other part, so it is part 0.
            if (part == 0 || (aim.Kind == engine::AimKind::Reach && rig.Parts[part].Joints.empty()))
                entry.Fail("the root cannot aim, and only a part with joints can reach");
            aim.Part = part;
            aim.Target = target;
            rig.Aims.push_back(aim);
        }
    }
}

void BakeRigPictures(const SourceFile& file, int job, Work& work)
{
    const RigSource source(file, work);
    const RigDrawing drawing(source, work);
    // A rig of scale 2 gets 4.5 by default. A `resolution` of its own is taken as it is, without
    // the scale.
    const float resolution = source.Number("resolution", DefaultRigResolution * source.Number("scale", 1));
    // With eight pictures, job 0 bakes 0, 3 and 6, job 1 bakes 1, 4 and 7, and job 2 bakes 2 and
    // 5. A job that starts past the last picture does nothing.
    for (int picture = job; picture < std::ssize(drawing.Pictures); picture += PictureJobsPerRig) {
        const Raster raster = drawing.Pictures[picture].Rasterise(drawing.BoxOf(picture), resolution);
        work.Emit(engine::RigData::PicturePath(file.Folder(), picture) + ".sprite",
                  engine::SpriteFile::From(raster.Image, raster.Shape()).Encode());
    }
}

/// The pictures depend on this much of a rig's file only, so that working on its motion never redraws them.
std::string WithoutMotion(const std::string& text)
{
    std::string kept = "rig\n";
    bool isMotion = false;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Only a line with a letter in its first column starts a section. Indented and blank lines
        // stay with the section above, so `poses:` drops what follows until, say, `bones:`. The
        // `pose` of a skin is kept, being under `skins:`.
        if (!line.empty() && std::isalpha(static_cast<unsigned char>(line.front())))
            isMotion = line.starts_with("poses:") || line.starts_with("animations:");
        if (!isMotion)
            kept += line + '\n';
    }
    return kept;
}

class RigBaker : public Baker {
public:
    std::vector<std::string> Code() const override
    {
        return {"tools/bake/rigs/",           "tools/bake/pictures/",          "src/engine/skeleton/rig_data",
                "src/engine/skeleton/posing", "src/engine/render/sprite_file", "src/engine/render/image"};
    }

    Claim Claims(const SourceFile& file, const Sources& sources) const override
    {
        const bool isPlan = file.Name.starts_with("body_plans/");
        // For the folder `pets/cat` and the asset `pets/cat/cat` the rest is `/cat`, and
        // `/pets/cat` ends with it. The slash put in front lets a folder without a parent match
        // too.
        const bool isNamedAfterFolder = ("/" + file.Folder()).ends_with(file.AssetName().substr(file.Folder().size()));
        const bool isDrawing =
            file.Extension() == ".svg" && isNamedAfterFolder && sources.Find(file.Sibling(RigSource::FileName));
        return isPlan || isDrawing || file.FileName() == RigSource::FileName ? Claim::ByName : Claim::None;
    }

    void Plan(const SourceFile& file, const Sources&, std::vector<Job>& jobs) override
    {
        if (file.FileName() != RigSource::FileName)
            return;
        jobs.push_back({.Source = &file, .Run = [&file](Work& work) {
                            work.Emit(file.Folder() + ".rig", BakeRig(file, work).Encode());
                        }});
        // The job number is captured by value, as the loop variable is gone once Plan returns. The
        // file is captured by reference and must outlive the jobs.
        for (int job = 0; job < PictureJobsPerRig; ++job) {
            jobs.push_back({.Source = &file,
                            .Name = fmt::format("pictures {}", job + 1),
                            .Excerpt = WithoutMotion(file.Text),
                            .Run = [&file, job](Work& work) { BakeRigPictures(file, job, work); }});
        }
    }
};

REGISTER_BAKER(RigBaker);

} // namespace

engine::RigData BakeRig(const SourceFile& rigFile, Work& work)
{
    const RigSource source(rigFile, work);
    engine::RigData rig = BuildRigBody(source, RigDrawing(source, work));

    PoseReader poses(source, rig);
    for (const Data* pose : source.TopEntries("poses"))
        poses.Read(pose->MakeScalar(pose->Key())); // Mistakes in a pose that nothing uses yet are reported too.
    rig.Blink = ReadFixedPose(poses, source.Setting("blink"));
    for (const Data* skin : source.TopEntries("skins"))
        rig.Skins[engine::IndexOfName(rig.Skins, skin->Key())].Pose = ReadFixedPose(poses, skin->Find("pose"));
    for (const Data* aim : source.TopEntries("aim"))
        AddAim(rig, poses, *aim);

    MotionReader motions(source, poses);
    for (const Data* entry : source.TopEntries("animations")) {
        // An animation whose name starts with a dot is read, which reports its mistakes, but is
        // not put into the rig.
        const Motion motion = motions.ReadNamed(entry->Key(), *entry);
        if (!entry->Key().starts_with('.'))
            rig.Animations.push_back(SampleMotion(entry->Key(), motion, rig));
    }
    return rig;
}

} // namespace bake
