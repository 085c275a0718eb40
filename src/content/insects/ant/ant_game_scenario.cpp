/*
 * Builds the story of the ants as a row of steps, from the first meeting through three small games
 * to a goodbye. Initialize calls the parts in order; helpers below them make the walks, some of
 * which run on by themselves while the story continues. The same few ants appear in several
 * places, so a part that reuses one has to reset its place, size and facing. The camera's zoom
 * also lasts from part to part and is set again at the start of those that need it.
 */
#include "content/insects/ant/audio_names.h"
#include "content/insects/ant/count_game.h"
#include "content/insects/ant/rooms_game.h"
#include "content/insects/ant/stick_game.h"
#include "templates/insect_host/insect_game_host.h"

namespace content::ant {

using namespace scenario;
using namespace minigame;

// Ants and AntPoints are read by fixed index with at(), which throws when the list is too short.
// AntPoints needs at least four entries, for indices 0 to 3. Both are read while Initialize builds
// the steps, so they must be filled by then.
struct AntGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Ant1), (SkeletonRenderer*, Ant2),
            (SkeletonRenderer*, Ant3), (SkeletonRenderer*, Ant4), (std::vector<SkeletonRenderer*>, Ants),
            (Node*, CountAntsContainer), (AntGameAudio, GameAudio), (ant::FirstGameContext, FirstGameContext),
            (std::vector<Node*>, AntPoints), (ant::SecondGameContext, SecondGameContext),
            (ant::ThirdGameContext, ThirdGameContext), (std::vector<VoiceRow<EnumMomAudioType>>, Phrases))
};

/// Tumo meets the ants. The child counts them, leads one through the rooms of the anthill, and helps the ants carry
/// sticks home; then they all go into the anthill.
class AntGameScenario : public InsectGameHost<AntGameContext, EnumMomAudioType> {
    using enum AudioNames;
    using AnimationTumo::Walk, AnimationTumo::Idle_Surprise, AnimationTumo::Idle_Talk, AnimationTumo::Idle;

private:
    void Initialize() override
    {
        // The checkpoints repeat this prefix in full, as in t2_c8_a1_p2_Ant_count for the level
        // p2_Ant_count, so the two have to be changed together.
        SetUp("t2_c8_a1_");
        MeetTheAnts();
        CountTheAnts();
        IntoTheAnthill();
        LeadTheAnt();
        CarryTheSticks();
        HomeToTheAnthill();
        SayGoodbye();
    }

    void MeetTheAnts()
    {
        // The ants walk in during Tumo's line and stop at three separate points to his right. The
        // fade-out is a step of the level itself here, not a step after it.
        Add(Level(
            "p1_Ant_intro_1",
            {
                Together({
                    Voice(ANT_MOM_1),
                    InTurn({WalkTo(Context.Tumo, {-4.23f, -4.81f}, Walk, Idle_Surprise, {.Speed = 3, .NormalSpeed = 3}),
                            Wait(1)}),
                }),
                Together({
                    Talk(Context.Tumo, ANT_KID_2, Idle_Talk, {.Idle = Idle}),
                    ComeIn(Context.Ant1, {2.55f, -5.05f}),
                    ComeIn(Context.Ant2, {5.04f, -4.58f}),
                    ComeIn(Context.Ant3, {8.09f, -5.05f}),
                }),
                Voice(ANT_MOM_3),
                Animate(Context.Tumo, Idle),
                FadeOut(),
            }));
    }

    void CountTheAnts()
    {
        // The container is hidden after the fade-out, so that the ants to be counted do not vanish
        // before the child's eyes. The same view is opened again for the sticks.
        Add({
            Checkpoint("t2_c8_a1_p2_Ant_count"),
            FadeInAt(StripView),
            GameLevel("p2_Ant_count", Hosted<FirstGameController>(Context.FirstGameContext, this, this, this)),
            FadeOut(),
            Hide(Context.CountAntsContainer),
        });
    }

    void IntoTheAnthill()
    {
        // The points are read while the steps are built, so moving their nodes later does not
        // change the way. The third point is waited for, because the move to the fourth starts
        // from there; that last move is not, and the voices follow at once.
        Add({
            Checkpoint("t2_c8_a1_p3_Ant_intro_2"),
            Animate(Context.Ant4, AnimationAnt::Walk),
            Together({
                FadeInAt({40, 1}, {}, {.Delay = 0}),
                MoveAlong(Context.Ant4, {Context.AntPoints.at(0)->Position(), Context.AntPoints.at(1)->Position()}, 3),
            }),
            MoveObject(Context.Ant4, Context.AntPoints.at(2)->Position(), true, true),
            MoveObject(Context.Ant4, Context.AntPoints.at(3)->Position(), false, false),
            Animate(Context.Ant4, AnimationAnt::Idle),
            Voice(ANT_MOM_9),
            Voice(ANT_KID_10),
            Voice(ANT_MOM_11),
            FadeOut(),
        });
        // The view closes in slowly while it wanders: the zoom takes 13 seconds and the two camera
        // moves 4 + 7 = 11, so the picture comes to rest sideways first. The zoom is left at _size
        // - 2, and LeadTheAnt sets it back.
        Add(Level("p3_Ant_intro_2",
                  {
                      ZoomCamera(_size - 1, {.Time = 0, .WaitForEnd = false}),
                      FadeInAt({80, 0}),
                      Together({
                          ZoomCamera(_size - 2, {.Time = 13}),
                          InTurn({MoveCamera({78.48f, 1.86f}, {.Time = 4}), MoveCamera({81.53f, -2.33f}, {.Time = 7})}),
                          InTurn({Voice(ANT_MOM_12), Voice(ANT_KID_13), Voice(ANT_MOM_14)}),
                      }),
                      FadeOut(),
                  }));
        // This comes after the fade-out, so the ants change to Idle unseen, before the coming
        // games show them.
        Add(Each(0, 20, [this](size_t i) { return Animate(Context.Ants.at(i), AnimationAnt::Idle); }));
    }

    void LeadTheAnt()
    {
        // The zoom goes back to _size in no time and ahead of the fade-in, so that neither the
        // jump nor the former close view is seen.
        Add({
            Checkpoint("t2_c8_a1_p4_Ant_anthill"),
            Animate(Context.Ant4, AnimationAnt::Idle),
            ZoomCamera(_size, {.Time = 0, .WaitForEnd = false}),
            FadeInAt({120, 0},
                     [this] {
                         // The ant is made smaller, 0.6 of its size, for the rooms. The size stays
                         // on its node until CarryTheSticks sets it to 1.
                         Place(Context.Ant4, {126.44f, 2.2f}, 0.6f);
                     }),
            Voice(ANT_MOM_15),
            Voice(ANT_MOM_15_1),
            Animate(Context.Tumo, Idle),
            GameLevel("p4_Ant_anthill", Hosted<SecondGameController>(Context.SecondGameContext, this, this, this)),
            FadeOut(),
        });
    }

    void CarryTheSticks()
    {
        // The part is put together from three scripts: this one opens the strip and gathers the
        // ants, the next sends them home and moves the view on to the game, and the last calms the
        // ants seen there.
        const Script walk = {
            ZoomCamera(_size + 0.5f, {.Time = 0, .WaitForEnd = false}),
            FadeInAt(StripView,
                     [this] {
                         // All four wait at one point beyond the left of the view's middle, where
                         // AntPath picks them up. They do not overlap on the way because their
                         // starts are two seconds apart.
                         for (SkeletonRenderer* ant : {Context.Ant1, Context.Ant2, Context.Ant3, Context.Ant4})
                             Place(ant, {142, 2.8f});
                         // Undoes the 0.6 from the anthill; the other three ants were not made
                         // smaller by the parts before.
                         Context.Ant4->GetNode()->SetLocalScale(1);
                         // Repeated from the end of the counting, for a story that starts at this
                         // checkpoint and has not run that step.
                         Context.CountAntsContainer->SetActive(false);
                     }),
        };
        // An AntPath step is over as soon as it has started, so the Together lasts as long as the
        // voices or the waits, not the walks. One walk takes 7 + 5 + 3 + 4 = 19 seconds, and the
        // last ant leaves after 6, so it arrives at about 25. If the voices end sooner, the
        // fade-out covers ants that are still walking.
        const Script home = {
            Together({
                InTurn({Voice(ANT_MOM_17), Voice(ANT_KID_18), Voice(ANT_MOM_19), Voice(ANT_KID_20), Voice(ANT_MOM_21)}),
                AntPath(Context.Ant4, AnimationAnt::Walk_Branch),
                InTurn({Wait(2), AntPath(Context.Ant3, AnimationAnt::Walk_Crumb)}),
                InTurn({Wait(4), AntPath(Context.Ant2, AnimationAnt::Walk_Grass)}),
                InTurn({Wait(6), AntPath(Context.Ant1, AnimationAnt::Walk_Leaf)}),
            }),
            FadeOut(),
            FadeInAt({200, 0}),
        };
        const Script idle = Each(1, 7, [this](size_t i) { return Animate(Context.Ants.at(i), AnimationAnt::Idle); });
        // The list given to GameLevel is the lead-in to the game: the walk home, the idle ants and
        // the mother's task all belong to the level, while the opening script runs before it.
        Add({
            Checkpoint("t2_c8_a1_p5_Ant_teamwork"),
            walk,
            GameLevel("p5_Ant_teamwork", {home, idle, Voice(ANT_MOM_22), Animate(Context.Tumo, Idle)},
                      Hosted<ThirdGameController>(Context.ThirdGameContext, this, this, this)),
            FadeOut(),
        });
    }

    void HomeToTheAnthill()
    {
        // The ants are set walking before the fade-in and do not hold up the story, so they are
        // already on their way when the picture opens. The last argument tells how far along an
        // ant starts, which spreads them over the slope as if they had come in a row.
        Add({
            Checkpoint("t2_c8_a1_p6_Ant_intro_3"),
            // The view stays as wide as the sticks' was, also for a story that resumes here.
            ZoomCamera(_size + 0.5f, {.Time = 0, .WaitForEnd = false}),
            IntoTheAnthillFromTheRight(Context.Ants.at(1), AnimationAnt::Walk_Branch, 0),
            IntoTheAnthillFromTheRight(Context.Ants.at(2), AnimationAnt::Walk_Crumb, 1),
            IntoTheAnthillFromTheRight(Context.Ants.at(3), AnimationAnt::Walk_Grass, 2),
            IntoTheAnthillFromTheLeft(Context.Ants.at(4), AnimationAnt::Walk, 0),
            IntoTheAnthillFromTheLeft(Context.Ants.at(5), AnimationAnt::Walk_Leaf, 1),
            FadeInAt({240, 0},
                     [this] {
                         // A skeleton scale of 1 faces left and -1 faces right. Ants 1 to 3 come
                         // from the right and walk left; 4 and 5 come from the left. Index 0 is
                         // not part of this scene.
                         for (int i = 1; i <= 5; ++i)
                             Context.Ants.at(i)->SetSkeletonScaleX(i <= 3 ? 1 : -1);
                     }),
        });
        // The longest walk, from the right with 0, takes 4 + 1 + 3 + 2 + 1 = 11 seconds, counted
        // from before the fade-in. The voice and the wait together decide how much of it is seen.
        Add(Level("p6_Ant_intro_3", {Voice(ANT_MOM_25), Wait(3), FadeOut()}));
    }

    void SayGoodbye()
    {
        // There is no checkpoint of its own here, so a story that stops in this part has the one
        // of HomeToTheAnthill as its latest.
        Add({
            FadeInAt({280, 0},
                     [this] {
                         Place(Context.Tumo, {283.17f, -4.31f});
                         // The negative x mirrors Tumo through his node. It also sets his size to
                         // 1, so any other scale he had is replaced.
                         Context.Tumo->GetNode()->SetLocalScale(Vec2(-1, 1));
                     }),
            Talk(Context.Tumo, ANT_KID_26, Idle_Talk, {.Idle = Idle}),
            Wait(2),
        });
    }

    Step ComeIn(SkeletonRenderer* ant, Vec2 to)
    {
        return WalkTo(ant, to, AnimationAnt::Walk, NameOf(AnimationAnt::Idle), {.Speed = 3, .NormalSpeed = 3});
    }

    // The two flags are easily swapped, as both are plain bools: waitForEnd holds the story until
    // the ant has arrived, and mirror is handed on as ChangeScale.
    static Step MoveObject(SkeletonRenderer* who, Vec3 to, bool waitForEnd, bool mirror)
    {
        return Make<MoveObjectScenario>(MoveObjectScenarioData{
            .TargetTransform = who, .FinishPoint = to, .WaitForEnd = waitForEnd, .ChangeScale = mirror});
    }

    /// An ant goes home along the winding path with its load, and the story goes on at once.
    static Step AntPath(SkeletonRenderer* ant, AnimationAnt walk)
    {
        return Custom([ant, walk](const Action& next) {
            Node* node = ant->GetNode();
            // The tween of a leg is made only when the leg's turn comes, so it starts from where
            // the one before ended. By then the function around it has long returned, which is why
            // the node and the points are captured by value.
            const auto leg = [node](std::vector<Vec3> way, float seconds) {
                return Custom([node, way = std::move(way), seconds](const Action& done) {
                    TweenPath(node, way, seconds).SetEase(Ease::Linear).OnComplete(done);
                });
            };
            // The ant is turned before every leg whose direction differs: -1 while x grows, as
            // from 142 to 169.51, and 1 while it falls, as from 169.51 to 155.44. A changed point
            // may need a changed turn.
            SequenceScenarioData legs;
            legs.Append(ScaleSkeleton(ant, -1, 1))
                .Append(Animate(ant, walk))
                .Append(leg({{164.5f, 2.72f, 0}, {169.51f, 0.84f, 0}}, 7))
                .Append(ScaleSkeleton(ant, 1, 1))
                .Append(leg({{162.27f, -2.09f, 0}, {155.44f, -4.03f, 0}}, 5))
                .Append(ScaleSkeleton(ant, -1, 1))
                .Append(leg({{159.63f, -8.02f, 0}}, 3))
                .Append(ScaleSkeleton(ant, 1, 1))
                .Append(leg({{148.44f, -12.18f, 0}}, 4));
            // Telling the story to go on before the walk starts is what makes the step immediate.
            // Passing next as the end of the sequence instead would hold the caller for the whole
            // 19 seconds.
            next();
            Make<SequenceScenario>(std::move(legs))->StartScenario({});
        });
    }

    // The pose an ant has at the moment it joins a walk: place, size and turn about the z axis in
    // degrees.
    struct Entrance {
        Vec3 Position;
        float Scale;
        float Degrees;
    };

    /// Walks an ant up the anthill from the right and in at its door; it may start part of the way up.
    static Step IntoTheAnthillFromTheRight(SkeletonRenderer* ant, AnimationAnt walk, int from)
    {
        // Each row matches the walk at the point where it is joined. With from = 1 the ant stands
        // at {243.84, -3}, where the skipped first leg ends, and is already turned by -47.45; with
        // from = 2 it also has the size 0.77. A change to a leg has to be repeated here, or the
        // ant jumps.
        static constexpr std::array<Entrance, 3> starts = {{
            {{251.49f, -3.28f, 0}, 1, 0},
            {{243.84f, -3, 0}, 1, -47.45f},
            {{238.7f, 1.87f, 0}, 0.77f, -47.45f},
        }};
        return IntoTheAnthill(ant, walk, starts.at(from), [from](Node* node) {
            Sequence way(node);
            if (from == 0)
                way.Append(TweenMove(node, Vec3(243.84f, -3, 0), 4).SetEase(Ease::Linear));
            // Append starts a tween after those before it, and Join runs one beside the last
            // appended. So the turn takes the same second as the first move, and the shrinking the
            // same three seconds as the climb.
            if (from <= 1) {
                way.Append(TweenMove(node, Vec3(241.94f, -1.66f, 0), 1).SetEase(Ease::Linear))
                    .Join(TweenRotate(node, -47.45f, 1).SetEase(Ease::Linear))
                    .Append(TweenMove(node, Vec3(238.7f, 1.87f, 0), 3).SetEase(Ease::Linear))
                    .Join(TweenScale(node, 0.77f, 3).SetEase(Ease::Linear));
            }
            // Every start shares this end: over the top in a curve while turning downwards and
            // shrinking to 0.5, then straight down. From here it takes 3 seconds.
            way.Append(TweenPath(node, {{237.994f, 2.741f, 0}, {237.45f, 1.71f, 0}}, 2, PathShape::CatmullRom)
                           .SetEase(Ease::Linear))
                .Join(TweenRotate(node, 64.454f, 2).SetEase(Ease::Linear))
                .Join(TweenScale(node, 0.5f, 2).SetEase(Ease::Linear))
                .Append(TweenMove(node, Vec3(237.29f, 0, 0), 1).SetEase(Ease::Linear));
            return way;
        });
    }

    static Step IntoTheAnthillFromTheLeft(SkeletonRenderer* ant, AnimationAnt walk, int from)
    {
        // The second row is the place and turn that the first ant reaches after three seconds, but
        // with the size 0.8 already set. The joint climb then scales from 0.8 to 0.8, which
        // changes nothing for that ant.
        static constexpr std::array<Entrance, 2> starts = {{
            {{226.51f, -3.44f, 0}, 1, 0},
            {{233.54f, -0.36f, 0}, 0.8f, 49},
        }};
        return IntoTheAnthill(ant, walk, starts.at(from), [from](Node* node) {
            Sequence way(node);
            if (from == 0) {
                way.Append(TweenMove(node, Vec3(231.03f, -2.87f, 0), 2).SetEase(Ease::Linear))
                    .Append(TweenMove(node, Vec3(233.54f, -0.36f, 0), 1).SetEase(Ease::Linear))
                    .Join(TweenRotate(node, 49.0f, 1).SetEase(Ease::Linear));
            }
            // Common to both starts and 4 seconds long: the climb, the curve in at the top, and
            // the way down.
            way.Append(TweenMove(node, Vec3(234.76f, 2.33f, 0), 1).SetEase(Ease::Linear))
                .Join(TweenScale(node, 0.8f, 1).SetEase(Ease::Linear))
                .Append(TweenPath(node, {{235.23f, 2.75f, 0}, {236.13f, 2.94f, 0}, {236.19f, 1.45f, 0}}, 2,
                                  PathShape::CatmullRom)
                            .SetEase(Ease::Linear))
                .Join(TweenRotate(node, -72.0f, 2).SetEase(Ease::Linear))
                .Join(TweenScale(node, 0.5f, 2).SetEase(Ease::Linear))
                .Append(TweenMove(node, Vec3(236.22f, 0, 0), 1).SetEase(Ease::Linear));
            return way;
        });
    }

    // Shared by both sides. The caller gives the starting pose and a function that makes the
    // tweens; this puts the ant there and starts its walk without holding up the story.
    static Step IntoTheAnthill(SkeletonRenderer* ant, AnimationAnt walk, Entrance start,
                               std::function<Sequence(Node*)> way)
    {
        // Everything is captured by copy, because the step runs after this function and its
        // callers have returned.
        return Custom([=](const Action& next) {
            Node* node = ant->GetNode();
            // The pose is set when the step is played, not when the story is built, so earlier
            // parts can still use the same ant elsewhere.
            node->SetPosition(start.Position);
            node->SetLocalScale(start.Scale);
            node->SetRotation(FromEuler({0, 0, start.Degrees}));
            SequenceScenarioData steps;
            steps.Append(SortAt(ant, 3))
                .Append(Animate(ant, walk))
                .Append(Custom([node, way](const Action& done) { way(node).OnComplete(done); }))
                .Append(AnimateOnce(ant, AnimationAnt::Idle));
            // The story moves on first, so the five ants of HomeToTheAnthill set out practically
            // together and walk side by side in time.
            next();
            Make<SequenceScenario>(std::move(steps))->StartScenario({});
        });
    }

    // Used for the counting and again for the walk home with the loads.
    static constexpr Vec2 StripView = {160, 0};
};

REGISTER_TYPE(AntGameScenario);

} // namespace content::ant
