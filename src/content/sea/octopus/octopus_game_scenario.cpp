#include "content/cast/fish.h"
#include "content/cast/octopus.h"
#include "content/sea/octopus/audio_names.h"
#include "engine/tween/tweens.h"
#include "minigame/story/game_scenario.h"
#include "scenario/companion/skins.h"

namespace content::octopus {

using namespace engine;
using namespace scenario;
using namespace minigame;

struct OctopusGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Octopus), (SkeletonRenderer*, Angry_Fish),
            (SkeletonRenderer*, Octopus_Kid_1), (SkeletonRenderer*, Octopus_Kid_2), (SkeletonRenderer*, Octopus_Kid_3),
            (SkeletonRenderer*, Octopus_Kid_4), (SkeletonRenderer*, Octopus_Kid_5), (SkeletonRenderer*, Octopus_Kid_6),
            (SkeletonRenderer*, Octopus_Kid_7), (SkeletonRenderer*, Octopus_Kid_8),
            (scenario::TumoSkinSetter*, TumoSkinSetter), (OctopusGameAudio, GameAudio))
};

/// From a rock at the shore Tumo watches an octopus swim to and fro and counts its arms; then he dives in, meets it
/// and a grumpy fish, and at last its eight babies. The child only watches and listens.
class OctopusGameScenario : public GameScenario<OctopusGameContext> {
    using enum AudioNames;
    using Tumo = AnimationTumo;

    /// The swims to and fro that go on until their view is covered.
    std::vector<Tween> _movingSequences;

    void Initialize() override
    {
        // Each new view clears while the story goes on in it.
        Defaults.WaitForFadeIn = false;
        FromTheShore();
        Add({
            Checkpoint("PART_2"),
            ScaleSkeleton(Context.Octopus, 1, 1),
            FadeInAt({40.41f, -5.19f},
                     [this] {
                         Place(Context.Octopus, {40.27f, -8.14f}, 0.96f);
                     }),
            Voice(OCTOPUS_MOM_7),
            Voice(OCTOPUS_MOM_7_1),
            FadeOut(),
        });
        DivingIn();
        Add({Checkpoint("PART_4"),
             FadeInAt({112.32f, -5.19f},
                      [this] {
                          FaceOff({117.21f, -7.04f}, {104.8f, -7.6f});
                      }),
             Voice(OCTOPUS_MOM_14_1), FadeOut()});
        Add({Checkpoint("PART_5"),
             FadeInAt({145.2f, -5.19f},
                      [this] {
                          FaceOff({148, -7.04f}, {137.2f, -7.6f});
                      }),
             Voice(OCTOPUS_MOM_18), FadeOut()});
        TheBabies();
    }

    void FromTheShore()
    {
        Add({
            Do([this] { Dress(TumoSkinType::Diving, TumoSkinType::Beach); }),
            LookAt(Context.Tumo, Vec2{-4.36f, -2.75f}),
            LoopMoving(Context.Octopus, {2, -7.86f}, {-6, -7.86f}, 6),
            Talk(Context.Tumo, OCTOPUS_KID_1, Tumo::Idle_Show_Bottom_Talk, {.Idle = Tumo::Idle_Look_Bottom}),
            Voice(OCTOPUS_MOM_2),
            Talk(Context.Tumo, OCTOPUS_KID_3, Tumo::Idle_Look_Bottom_Talk, {.Idle = Tumo::Idle_Look_Bottom}),
            Voice(OCTOPUS_MOM_4),
            Talk(Context.Tumo, OCTOPUS_KID_5, Tumo::Idle_Show_Bottom_Talk, {.Idle = Tumo::Idle_Look_Bottom}),
            Voice(OCTOPUS_MOM_6),
            FadeOut(),
            Do([this] {
                Dress(TumoSkinType::Beach, TumoSkinType::Diving);
                KillLoopMovings();
            }),
        });
    }

    /// Behind the octopus (18) and the fish (20).
    static constexpr int FarOrder = 17;

    void DivingIn()
    {
        Add({
            Checkpoint("PART_3"),
            ScaleSkeleton(Context.Tumo, -1, 1),
            // Small and far off, behind the swimmers that pass him.
            SortAt(Context.Tumo, FarOrder),
            Animate(Context.Octopus, AnimationOctopus::Swim),
            Animate(Context.Angry_Fish, AnimationFish_Agry::Swim),
            FadeInAt({75.44f, -5.19f},
                     [this] {
                         Dress(TumoSkinType::Beach, TumoSkinType::Diving);
                         Place(Context.Tumo, {69.02f, -5.53f});
                         Context.Tumo->GetNode()->SetLocalScale({0.53f, 0.53f, 0});
                         Place(Context.Octopus, {81.01f, -7.04f}, 0.96f);
                         Place(Context.Angry_Fish, {68.21f, -8.96f});
                     }),
            LoopMoving(Context.Angry_Fish, {68.21f, -8.96f}, {82.51f, -8.96f}, 6),
            LoopMoving(Context.Octopus, {81.01f, -7.04f}, {67.93f, -7.04f}, 6),
            Talk(Context.Tumo, OCTOPUS_KID_11, Tumo::Idle_Swim_Hand, {.Idle = Tumo::Idle_Swim}),
            Voice(OCTOPUS_MOM_12),
            Talk(Context.Tumo, OCTOPUS_KID_13, Tumo::Idle_Swim_Talk, {.Idle = Tumo::Idle_Swim}),
            Voice(OCTOPUS_MOM_14),
            FadeOut(),
            Do([this] { KillLoopMovings(); }),
        });
    }

    void TheBabies()
    {
        Add({
            Checkpoint("PART_6"),
            ScaleSkeleton(Context.Tumo, -1, 1),
            SortAt(Context.Tumo, FarOrder),
            Animate(Context.Octopus, AnimationOctopus::Idle),
            Animate(Context.Tumo, Tumo::Swim_Forward),
            FadeInAt({181.2f, -5.19f},
                     [this] {
                         Place(Context.Octopus, {180.9f, -7.2f}, 0.96f);
                         Place(Context.Tumo, {172.85f, -4.19f}, 0.53f);
                     }),
            Voice(OCTOPUS_MOM_21),
            Talk(Context.Tumo, OCTOPUS_KID_22, Tumo::Swim_Forward_Talk, {.Idle = Tumo::Swim_Forward}),
            Voice(OCTOPUS_MOM_23),
            Voice(OCTOPUS_MOM_24),
        });
    }

    /// The octopus and the grumpy fish, each in its place and turned to the other: the swims that brought them there
    /// stopped wherever they were, so this view does not depend on how far they had got.
    void FaceOff(Vec2 octopus, Vec2 fish)
    {
        Place(Context.Octopus, octopus, 0.96f);
        Context.Octopus->SetSkeletonScaleX(octopus.x < fish.x ? -1 : 1);
        Place(Context.Angry_Fish, fish);
        Context.Angry_Fish->SetSkeletonScaleX(fish.x < octopus.x ? -1 : 1);
    }

    void Dress(TumoSkinType off, TumoSkinType on) const
    {
        Context.TumoSkinSetter->RemoveSkin(off);
        Context.TumoSkinSetter->AppendSkin(on);
    }

    /// Swims the character to the end and back without end, from wherever it is: it turns to face the start once it is
    /// at the end, and the end once back at the start.
    Step LoopMoving(SkeletonRenderer* character, Vec2 startPosition, Vec2 endPosition, float duration)
    {
        return Do([this, character, startPosition, endPosition, duration] {
            const float leg = duration / 2;
            _movingSequences.push_back(Sequence(this)
                                           .Append(TweenMove(character, endPosition, leg).SetEase(Ease::Linear))
                                           .AppendCall([character] { character->SetSkeletonScaleX(1); })
                                           .Append(TweenMove(character, startPosition, leg).SetEase(Ease::Linear))
                                           .AppendCall([character] { character->SetSkeletonScaleX(-1); })
                                           .SetLoops(-1));
        });
    }

    void KillLoopMovings()
    {
        for (const Tween& moving : std::exchange(_movingSequences, {}))
            moving.Kill();
    }
};

REGISTER_TYPE(OctopusGameScenario);

} // namespace content::octopus
