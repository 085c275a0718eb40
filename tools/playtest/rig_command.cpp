/*
 * Draws contact sheets of one rig, either of its animations and skins or of its composites, and
 * prints what the sheets give back. The declared command fills a RigRequest from the command line
 * and later hands it to ShootRig, which sets up a sandbox and then a RigStudio. The studio's
 * shoots share one camera and one skeleton: each narrows its list by the wanted name patterns,
 * poses or dresses the character, takes pictures through Shoot and adds them to its sheets. What
 * one shoot leaves on the skeleton is there for the next, so their order matters.
 */
#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "playtest/command.h"
#include "playtest/contact_sheets.h"
#include "playtest/sandbox.h"
#include "scenario/companion/tumo_animation_scenario.h"
#include "scenario/companion/tumo_mixing_table.h"

#include <CLI/CLI.hpp>
#include <fnmatch.h>

namespace playtest {
namespace {

using namespace engine;

// Divided by the number of columns, in whole pixels, to give the side of each picture: 8 frames
// make squares of 200, the 9 columns of the composites squares of 177.
constexpr int RigPageWidth = 1600;
constexpr int SkinsAcross = 5;
constexpr int CompositesAcross = 3;
/// The moments of a composite that are shown, as shares of its primary layer.
constexpr std::array CompositeMoments{0.25f, 0.5f, 0.8f};
constexpr float RigViewMargin = 1.06f;
constexpr Pixel GroundLine{150, 175, 150, 255};

struct RigRequest {
    std::string Character;
    std::string Folder;
    // Shell patterns, of which a name has to match at least one; the default lets every name
    // through.
    std::vector<std::string> Only{"*"};
    std::vector<std::string> Skins;
    int Frames = 8;
    bool Composites = false;
};

/// A character alone in front of a camera.
class RigStudio {
public:
    // The request is kept by reference and has to outlive the studio. The skins go on here, before
    // a shoot measures the character at rest.
    RigStudio(Rig* rig, const RigRequest& request)
        : _request(request), _camera(Node::Create("Camera")->AddComponent<Camera>()),
          _skeleton(Node::Create("Character")->AddComponent<SkeletonRenderer>(rig))
    {
        if (!request.Skins.empty())
            _skeleton->SetSkins(request.Skins);
    }

    std::vector<std::string> ShootAnimations()
    {
        const int frames = _request.Frames;
        ContactSheets sheets = Sheets("animations", frames);
        const Rect atRest = _skeleton->Bounds();
        for (const RigAnimation& animation : Wanted(_skeleton->GetRig()->Animations())) {
            // Without a mix the animation starts at full strength, so its first pictures hold
            // nothing of the one before.
            Playback& playback = _skeleton->Play(animation.Name, {.Mix = 0});
            const auto showFrame = [&](int frame) {
                // The last frame falls just short of the end, where a loop would only repeat its first.
                playback.TrackTime =
                    animation.Duration * static_cast<float>(frame) / (static_cast<float>(frames) - 0.7f);
                // The time is set by hand and no runtime step follows, so the pose has to be
                // applied before the bounds or the picture are taken.
                _skeleton->ApplyPose();
            };

            Rect view = atRest;
            // A first pass only measures. All pictures of an animation then share one view that
            // holds its widest pose, so the character neither changes scale nor slips about
            // between frames.
            for (int frame = 0; frame < frames; ++frame) {
                showFrame(frame);
                view = view.Including(_skeleton->Bounds());
            }
            const std::string caption = fmt::format("{}   {:.2f} s", animation.Name, animation.Duration);
            for (int frame = 0; frame < frames; ++frame) {
                showFrame(frame);
                sheets.Add(Shoot(view, RigPageWidth / frames), frame == 0 ? caption : "");
            }
        }
        // The skins are shot next on the same skeleton, and the last animation should not go on
        // playing there.
        _skeleton->ClearTracks();
        return sheets.Finish();
    }

    /// Played as a story plays them, with their items, outfits and looks.
    std::vector<std::string> ShootComposites()
    {
        using namespace scenario;
        // Three composites of three moments each, so 9 pictures fill a row.
        constexpr int Columns = CompositesAcross * CompositeMoments.size();
        ContactSheets sheets = Sheets("composites", Columns);
        const Rect atRest = _skeleton->Bounds();
        const auto& rows = TumoMixingTable::Get().Rows;
        for (const EnumInfo::Member& composite : Wanted(DescribeEnum(AnimationTumo{}).Members())) {
            const auto row = rows.find(static_cast<AnimationTumo>(composite.Value));
            // A composite without a row in the mixing table names no primary layer to time the
            // pictures by, and is left out.
            if (row == rows.end())
                continue;
            auto* step = Make<TumoAnimationScenario>(TumoAnimationScenarioData{_skeleton, composite.Name});
            step->StartScenario({});
            const Playback& primary = *_skeleton->Current(row->second.Primary);
            for (const float moment : CompositeMoments) {
                // Time runs on from one moment to the next, so the moments have to ascend. A
                // primary layer of 4 s is shot at the first steps that reach 1, 2 and 3.2 s.
                while (primary.TrackTime < moment * primary.Duration())
                    Runtime::Step();
                const Image picture = Shoot(atRest.Including(_skeleton->Bounds()), RigPageWidth / Columns);
                sheets.Add(picture, moment == CompositeMoments.front() ? composite.Name : "");
            }
            step->TerminateScenario();
            // Bone drivers may still hold some weight after the step has ended. The runtime goes
            // on until all have let go, or the next composite would begin with a turned head or a
            // raised arm.
            while (IsLookingOrPointing())
                Runtime::Step();
        }
        return sheets.Finish();
    }

    /// Each over what the character wears anyway.
    std::vector<std::string> ShootSkins()
    {
        ContactSheets sheets = Sheets("skins", SkinsAcross);
        const std::vector<std::string> underneath = _skeleton->Skins();
        const Rect atRest = _skeleton->Bounds();
        for (const RigSkin& skin : Wanted(_skeleton->GetRig()->Contents().Skins)) {
            // Each turn starts again from the first set, or the skins would pile up on each other.
            // The last one stays on when the loop ends.
            std::vector<std::string> worn = underneath;
            worn.push_back(skin.Name);
            _skeleton->SetSkins(worn);
            sheets.Add(Shoot(atRest.Including(_skeleton->Bounds()), RigPageWidth / SkinsAcross), skin.Name);
        }
        return sheets.Finish();
    }

private:
    bool IsLookingOrPointing() const
    {
        const auto holds = [](const BoneDriver* driver) { return driver->Weight > 0; };
        return std::ranges::any_of(_skeleton->GetNode()->FindAllBelow<BoneDriver>(), holds);
    }

    template <class Named>
    std::vector<Named> Wanted(std::vector<Named> all) const
    {
        std::erase_if(all, [this](const Named& named) {
            // fnmatch gives 0 for a match, hence the negation. With 'Sit*,Walk', SitDown and Walk
            // are kept, but Walking is not.
            const auto matches = [&](const std::string& only) { return !fnmatch(only.c_str(), named.Name.c_str(), 0); };
            return std::ranges::none_of(_request.Only, matches);
        });
        return all;
    }

    ContactSheets Sheets(std::string_view subject, int columns) const
    {
        const std::string name = fmt::format("{}-{}", _skeleton->GetRig()->FileName(), subject);
        // About three rows to four columns, rounded down but at least one: 8 columns get 6 rows, 5
        // get 3 and 2 get 1.
        return {_request.Folder, name, {.Columns = columns, .Rows = std::max(columns * 3 / 4, 1)}};
    }

    /// A square picture of so many pixels, with the ground marked.
    Image Shoot(const Rect& view, int side)
    {
        _camera->GetNode()->SetPosition(view.Center());
        // Half the longer side, and 6 percent more as a margin: a view of 3 by 5 gives a size of
        // 2.65.
        _camera->SetSize(std::max(view.Width(), view.Height()) / 2 * RigViewMargin);
        // The scale makes the capture as high as the square is to be; the crop then takes the
        // middle of its width. From 356 by 200 pixels it cuts 78 at the left.
        const Image wide = Graphics::Capture(static_cast<float>(side) / Screen::Height());
        Image picture = wide.Cropped((wide.Width() - side) / 2, 0, side, side);

        // The corner pixel stands for the empty background. The line is drawn only over pixels of
        // that colour, so it seems to pass behind the character, and not at all if the ground lies
        // outside the picture.
        const Pixel background = picture.At(0, 0);
        const int ground = RoundToInt(_camera->WorldToViewport({0, 0}).y * static_cast<float>(side));
        for (int x = 0; x < side; ++x) {
            if (picture.Contains(x, ground) && picture.At(x, ground) == background)
                picture.At(x, ground) = GroundLine;
        }
        return picture;
    }

    const RigRequest& _request;
    Camera* _camera;
    SkeletonRenderer* _skeleton;
};

int ShootRig(const RigRequest& request)
{
    // Comes first, since the rig and the nodes need a running engine, and is therefore also the
    // last to be destroyed.
    const Sandbox sandbox;
    // A name with a slash is taken as a path as it stands; a bare 'tumo' becomes
    // 'characters/tumo'.
    const bool isPath = request.Character.find('/') != std::string::npos;
    RigStudio studio(Assets::Load<Rig>(isPath ? request.Character : "characters/" + request.Character), request);

    std::vector<std::string> pages = request.Composites ? studio.ShootComposites() : studio.ShootAnimations();
    // Skins come after the animations, because ShootSkins leaves the last skin on the character.
    if (!request.Composites)
        std::ranges::copy(studio.ShootSkins(), std::back_inserter(pages));
    if (pages.empty())
        throw std::runtime_error("no animation or skin has such a name");
    for (const std::string& page : pages)
        fmt::print("{}\n", page);
    return EXIT_SUCCESS;
}

CommandBody DeclareRigCommand(CLI::App& command)
{
    // The options write into the request when the command line is parsed, after this function has
    // returned. The shared pointer in the returned body keeps it alive until then and through the
    // run.
    const auto request = std::make_shared<RigRequest>();
    command.add_option("character", request->Character, "A folder of assets/characters, or any rig's path")->required();
    command.add_option("--shots", request->Folder, "The folder for the sheets")->required();
    command.add_option("--only", request->Only, "Animations and skins to draw, such as 'Sit*,Walk'")->delimiter(',');
    command.add_option("--skin", request->Skins, "Skins to wear throughout")->delimiter(',');
    command.add_option("--frames", request->Frames, "Pictures of each animation; fewer are larger")
        ->check(CLI::Range(2, 16));
    command.add_flag("--composites", request->Composites, "For Tumo: the layered animations that stories play");
    return [request] { return ShootRig(*request); };
}

REGISTER_COMMAND("rig", "Draws contact sheets of a character's animations and skins.", DeclareRigCommand);

} // namespace
} // namespace playtest
