/*
 * Records what is in view and puts into words how two such records differ. Take sorts the visible
 * renderers into characters, described in detail, and other things, which are merely counted by
 * path. NoteMotionSince compares a record with an earlier one and marks what moves by itself.
 * DifferencesBetween relies on those marks to excuse changes of place, so they have to be set
 * before it is called.
 */
#include "playtest/view_record.h"

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/ui/ui.h"
#include "playtest/player/eyes.h"
#include "toolkit/parallax/parallax_layer.h"

#include <fmt/ranges.h>

namespace playtest {
namespace {

using namespace engine;

constexpr float LeastVisibleAlpha = 0.02f;
/// Closer than this, two places look the same.
constexpr float PlaceTolerance = 0.05f;
constexpr float SizeTolerance = 0.01f;
/// A share of a character's size that no child would notice.
constexpr float RelativeSizeTolerance = 0.03f;

bool IsSameSize(float one, float other)
{
    // The tolerance grows with the larger of the two: 1.00 and 1.03 pass, since 0.03 is within
    // 0.0309, but 1.00 and 1.04 do not.
    return std::abs(one - other) <= RelativeSizeTolerance * std::max(std::abs(one), std::abs(other));
}

std::string PathOf(const Node* node)
{
    std::string path = node->GetName();
    // Names are put in front on the way up, so the path begins at the root.
    for (const Node* above = node->Parent(); above; above = above->Parent())
        path = above->GetName() + "/" + path;
    return path;
}

/// A second thing of the same path gets a number, and so on.
std::string UniqueIn(const std::map<std::string, ViewRecord::Character>& characters, std::string path)
{
    // Numbers are added to the first path, not to the last attempt, which gives 'Bird', 'Bird #2',
    // 'Bird #3' and not 'Bird #2 #3'.
    const std::string first = path;
    for (int count = 2; characters.contains(path); ++count)
        path = fmt::format("{} #{}", first, count);
    return path;
}

bool IsShownInView(const Renderer* renderer, const Rect& view)
{
    // Leaves out what is nearly transparent, anything under a canvas, the curtain's layer and
    // particles, so that none of these can count as a difference in the world.
    if (!renderer->IsInPlay() || renderer->Alpha() <= LeastVisibleAlpha || renderer->GetNode()->FindAbove<Canvas>() ||
        renderer->GetSortingLayer() == SortingLayer::Curtain || dynamic_cast<const ParticleSystem*>(renderer))
        return false;
    if (const auto* skeleton = dynamic_cast<const SkeletonRenderer*>(renderer); skeleton && !skeleton->IsVisible())
        return false;
    return renderer->Bounds().Overlaps(view);
}

/// Scenery whose tiles take their turns by the way that the camera came, which a child cannot tell apart.
bool IsOnParallax(const Renderer* renderer)
{
    return renderer->GetNode()->FindAbove<toolkit::ParallaxLayer>() != nullptr;
}

ViewRecord::Character Describe(SkeletonRenderer& character)
{
    ViewRecord::Character described;
    described.Place = character.GetNode()->Position();
    // A character can be mirrored by its skeleton or by its node. The product takes in both, and
    // two mirrorings cancel out.
    const float facing = character.SkeletonScale().x * character.GetNode()->WorldScale().x;
    described.Facing = facing < 0 ? -1 : 1;
    described.Size = std::abs(character.SkeletonScale().y * character.GetNode()->WorldScale().y);
    described.Skins = fmt::format("{}", fmt::join(character.Skins(), "+"));
    std::vector<std::string> animations;
    // Empty tracks are skipped but the others keep their numbers, as in '0:Walk 2:Wave', so the
    // same animation on another track counts as different.
    for (int track = 0; track < character.TrackCount(); ++track) {
        if (const std::string& animation = character.CurrentAnimation(track); !animation.empty())
            animations.push_back(fmt::format("{}:{}", track, animation));
    }
    described.Animations = fmt::format("{}", fmt::join(animations, " "));
    return described;
}

std::string Words(const ViewRecord::Character& character)
{
    return fmt::format("at ({:.2f}, {:.2f}) scaled {:.2f} facing {}, wearing '{}', playing '{}'", character.Place.x,
                       character.Place.y, character.Size, character.Facing < 0 ? "right" : "left", character.Skins,
                       character.Animations);
}

bool LooksTheSame(const ViewRecord::Character& one, const ViewRecord::Character& other)
{
    // If the character moves in either record, its place, facing and size are not compared. Skins
    // and animations still have to agree.
    const bool isPlaced = one.IsMoving || other.IsMoving ||
                          (glm::distance(one.Place, other.Place) <= PlaceTolerance && one.Facing == other.Facing &&
                           IsSameSize(one.Size, other.Size));
    return isPlaced && one.Skins == other.Skins && one.Animations == other.Animations;
}

bool HasMoved(Vec2 now, Vec2 before)
{
    // Far below PlaceTolerance, because this compares neighbouring frames, between which even a
    // drifting thing goes only a little way.
    constexpr float LeastMotion = 0.001f;
    return glm::distance(now, before) > LeastMotion;
}

} // namespace

ViewRecord ViewRecord::Take()
{
    ViewRecord record;
    const Rect view = Eyes::View();
    // Without a main camera the place and size keep their zeros.
    if (const Camera* camera = Camera::Main()) {
        record.CameraPlace = camera->GetNode()->Position();
        record.CameraSize = camera->Size();
    }
    for (Renderer* renderer : FindComponents<Renderer>()) {
        if (!IsShownInView(renderer, view))
            continue;
        const std::string path = PathOf(renderer->GetNode());
        // Characters are looked for first, so one that stands on a parallax layer is still
        // recorded. Other renderers of one path share an entry, which counts them and keeps the
        // place of the first.
        if (auto* character = dynamic_cast<SkeletonRenderer*>(renderer))
            record.Characters.emplace(UniqueIn(record.Characters, path), Describe(*character));
        else if (IsOnParallax(renderer))
            continue;
        else if (Thing& thing = record.Shown[path]; thing.Count++ == 0)
            thing.Place = renderer->GetNode()->Position();
    }
    return record;
}

void ViewRecord::NoteMotionSince(const ViewRecord& earlier)
{
    IsCameraMoving = HasMoved(CameraPlace, earlier.CameraPlace) || CameraSize != earlier.CameraSize;
    for (auto& [path, character] : Characters) {
        const auto before = earlier.Characters.find(path);
        // A character that the earlier record lacks is not marked as moving, as there is no place
        // to compare with. Any change of size counts, however small.
        character.IsMoving = before != earlier.Characters.end() &&
                             (HasMoved(character.Place, before->second.Place) || character.Size != before->second.Size);
    }
    for (auto& [path, thing] : Shown) {
        const auto before = earlier.Shown.find(path);
        thing.IsMoving = before != earlier.Shown.end() && HasMoved(thing.Place, before->second.Place);
    }
}

std::vector<std::string> DifferencesBetween(const ViewRecord& reached, const ViewRecord& resumed)
{
    std::vector<std::string> differences;
    // Movement in one of the two records is enough to excuse the camera, since its place then
    // depends on the moment.
    const bool isCameraMoving = reached.IsCameraMoving || resumed.IsCameraMoving;
    if (!isCameraMoving && (glm::distance(reached.CameraPlace, resumed.CameraPlace) > PlaceTolerance ||
                            std::abs(reached.CameraSize - resumed.CameraSize) > SizeTolerance))
        differences.push_back(
            fmt::format("the camera is at ({:.2f}, {:.2f}) size {:.2f}, not ({:.2f}, {:.2f}) size {:.2f}",
                        resumed.CameraPlace.x, resumed.CameraPlace.y, resumed.CameraSize, reached.CameraPlace.x,
                        reached.CameraPlace.y, reached.CameraSize));
    for (const auto& [path, character] : reached.Characters) {
        const auto found = resumed.Characters.find(path);
        if (found == resumed.Characters.end())
            differences.push_back(fmt::format("{} is not in view; it was {}", path, Words(character)));
        else if (!LooksTheSame(character, found->second))
            differences.push_back(fmt::format("{} is {}; it was {}", path, Words(found->second), Words(character)));
    }
    // The loop above has compared the characters found in both; this one adds those that only the
    // resumed view has.
    for (const auto& [path, character] : resumed.Characters) {
        if (!reached.Characters.contains(path))
            differences.push_back(fmt::format("{} is in view {}; it was not", path, Words(character)));
    }
    // Things that drift may have drifted in or out of view.
    std::vector<std::string> missing;
    std::vector<std::string> added;
    // A copy, because the next loop empties the entries it has dealt with.
    std::map<std::string, ViewRecord::Thing> shown = resumed.Shown;
    for (const auto& [path, thing] : reached.Shown) {
        // Takes the count out and leaves zero behind; a path that the resumed view lacks also
        // reads as zero. With 3 reached and 1 resumed the path is missing, with 1 and 3 it is
        // added.
        const ViewRecord::Thing other = std::exchange(shown[path], {});
        if (other.Count != thing.Count && !thing.IsMoving && !other.IsMoving)
            (other.Count < thing.Count ? missing : added).push_back(path);
    }
    // What still has a count here was never in the reached view. Paths already compared are at
    // zero and are not reported twice.
    for (const auto& [path, thing] : shown) {
        if (thing.Count > 0 && !thing.IsMoving)
            added.push_back(path);
    }
    constexpr size_t NamesToGive = 6;
    const auto list = [&](const std::vector<std::string>& paths) {
        // Keeps the line short: of 8 paths, six are named, followed by 'and 2 more'.
        const size_t named = std::min(paths.size(), NamesToGive);
        std::string words = fmt::format("{}", fmt::join(paths.begin(), paths.begin() + named, ", "));
        return paths.size() > named ? fmt::format("{} and {} more", words, paths.size() - named) : words;
    };
    if (!missing.empty())
        differences.push_back("these are missing: " + list(missing));
    if (!added.empty())
        differences.push_back("these are shown as they were not: " + list(added));
    return differences;
}

} // namespace playtest
