/*
 * Queues a story to watch, without games or checkpoints, in four views at x 0, 35, 81.5 and 120.
 * Initialize calls the sections in playing order, and each adds steps which run later. FlyTo is
 * the common flight step and LandToEat builds on it for the crumbs, while Flock and Babies supply
 * the groups that are posed together. The same doves appear in several views, so the fade-in
 * callbacks move them there, and a size or a facing set in one view lasts until a later step
 * changes it.
 */
#include "content/cast/dove.h"
#include "content/woodland_birds/dove/audio_names.h"
#include "minigame/story/game_scenario.h"

namespace content::dove {

using namespace minigame;

struct DoveGameContext : BaseContext {
    // DoveGrey2 and DoveGrey4 appear only at the crumbs. The other seven grown doves form the
    // flock, and each has a baby of its colour.
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, DoveBlack), (SkeletonRenderer*, DoveBlue),
            (SkeletonRenderer*, DoveGreen), (SkeletonRenderer*, DoveGrey), (SkeletonRenderer*, DoveGrey2),
            (SkeletonRenderer*, DoveGrey4), (SkeletonRenderer*, DoveRed), (SkeletonRenderer*, DoveWhite),
            (SkeletonRenderer*, DoveBrown), (SkeletonRenderer*, DoveBabyBlack), (SkeletonRenderer*, DoveBabyBlue),
            (SkeletonRenderer*, DoveBabyGreen), (SkeletonRenderer*, DoveBabyGrey), (SkeletonRenderer*, DoveBabyRed),
            (SkeletonRenderer*, DoveBabyWhite), (SkeletonRenderer*, DoveBabyBrown), (DoveGameAudio, GameAudio))
};

/// Doves fly down one by one for the crumbs of Tumo's biscuit. Then seven doves of seven colours sit in a row, their
/// babies fly in to them, and the whole flock sits and flies together. The child only watches and listens.
class DoveGameScenario : public GameScenario<DoveGameContext> {
    using enum AudioNames;
    using AnimationTumo::Idle, AnimationTumo::Idle_Talk, AnimationTumo::Idle_Biscuit, AnimationTumo::Idle_Eat_Biscuit,
        AnimationTumo::Idle_Biscuit_Talk, AnimationTumo::Idle_Biscuit_Crumble, AnimationTumo::Bend_Biscuit_Crumble;
    using Dove = AnimationDove;
    using Baby = AnimationDoveBaby;

    static constexpr float FlySpeed = 5;
    static constexpr float BabyFlySpeed = 8;
    // Given to the babies in the row, and later to the grown doves when they fly together.
    static constexpr float SmallDove = 0.7f;
    /// How long a view stays when nothing in it waits, so that it is seen between its cuts.
    static constexpr float HoldSeconds = 3;

    void Initialize() override
    {
        // Each new view clears while the story goes on in it.
        Defaults.WaitForFadeIn = false;
        // This section has no fade-in of its own: it begins in the view the scene opens with.
        ShareTheBiscuit();
        TheFlockArrives();
        TheFlockSitsTogether();
        TheFlockFlies();
    }

    void ShareTheBiscuit()
    {
        // Tumo's Animate poses last until another step replaces them, and each Talk ends in Idle,
        // so he needs a new pose after speaking if he is to go on with the biscuit. The white
        // dove's landing is written out instead of using LandToEat, because it ends in Eat_Hand,
        // not Eat.
        Add({
            Talk(Context.Tumo, DOVE_KID_1, Idle_Talk, {.Idle = Idle}),
            Voice(DOVE_MOM_2),
            AnimateOnce(Context.Tumo, Idle_Biscuit),
            Animate(Context.Tumo, Idle_Eat_Biscuit),
            LandToEat(Context.DoveGrey, {-0.58f, -3}),
            Wait(2),
            Talk(Context.Tumo, DOVE_KID_3, Idle_Biscuit_Talk, {.Idle = Idle}),
            LandToEat(Context.DoveGrey2, {3.18f, -4.6f}, true),
            Animate(Context.Tumo, Idle_Biscuit_Crumble),
            Wait(2),
            LandToEat(Context.DoveGrey4, {4.47f, -3.65f}, true),
            Voice(DOVE_MOM_4),
            Animate(Context.Tumo, Bend_Biscuit_Crumble),
            FlyTo(Context.DoveWhite, {-0.28f, -3.78f}, Dove::Fly_Land),
            AnimateOnce(Context.DoveWhite, Dove::Fly_Land),
            Animate(Context.DoveWhite, Dove::Eat_Hand),
            Wait(1),
            Talk(Context.Tumo, DOVE_KID_5, Idle_Biscuit_Talk, {.Idle = Idle}),
            Voice(DOVE_MOM_6),
            FadeOut(),
        });
    }

    void TheFlockArrives()
    {
        // Each Together pairs a spoken line with one dove's flight, and the next pair waits for
        // both, so the row fills one dove at a time from x 28.85 to 43.82, about 2.5 units apart.
        // The babies share a single Together and so come in all at once, at their higher speed.
        Add({
            FadeInAt({35, 0},
                     [this] {
                         // The grey and white doves were last seen at the crumbs, so they are
                         // first moved to the right of the row, at full size, to fly in from there
                         // like newcomers. They are turned left because their places are at x
                         // 28.85 and 31.28.
                         Place(Context.DoveGrey, {47.76f, 3.29f}, 1);
                         Place(Context.DoveWhite, {48.42f, 3.21f}, 1);
                     }),
            FaceLeft(Context.DoveGrey),
            FaceLeft(Context.DoveWhite),
            Together({Voice(DOVE_MOM_17), FlyTo(Context.DoveGrey, {28.85f, 1.26f})}),
            Together({Voice(DOVE_MOM_18), FlyTo(Context.DoveWhite, {31.28f, 1.31f})}),
            Together({Voice(DOVE_MOM_19), FlyTo(Context.DoveBrown, {33.61f, 1.3f})}),
            Together({Voice(DOVE_MOM_20), FlyTo(Context.DoveBlack, {36.23f, 1.07f})}),
            Together({Voice(DOVE_MOM_21), FlyTo(Context.DoveRed, {38.73f, 0.95f})}),
            Together({Voice(DOVE_MOM_22), FlyTo(Context.DoveBlue, {41.34f, 1.01f})}),
            Together({Voice(DOVE_MOM_23), FlyTo(Context.DoveGreen, {43.82f, 1.06f})}),
            Voice(DOVE_MOM_7),
            Voice(DOVE_KID_8),
            Voice(DOVE_MOM_9),
            Together({
                FlyTo(Context.DoveBabyBlack, {38.69f, -2.65f}, Dove::Sit, BabyFlySpeed),
                FlyTo(Context.DoveBabyBlue, {36.36f, -2.74f}, Dove::Sit, BabyFlySpeed),
                FlyTo(Context.DoveBabyGrey, {33.96f, -2.8f}, Dove::Sit, BabyFlySpeed),
                FlyTo(Context.DoveBabyGreen, {31.65f, -3}, Dove::Sit, BabyFlySpeed),
                FlyTo(Context.DoveBabyRed, {29.33f, -2.93f}, Dove::Sit, BabyFlySpeed),
                FlyTo(Context.DoveBabyWhite, {27.04f, -2.84f}, Dove::Sit, BabyFlySpeed),
                FlyTo(Context.DoveBabyBrown, {40.6f, -2.8f}, Dove::Sit, BabyFlySpeed),
            }),
            Talk(Context.DoveGrey, DOVE_DOVE_10, Dove::Sit_Talk, {.Idle = Dove::Sit}),
            FadeOut(),
        });
    }

    void TheFlockSitsTogether()
    {
        Add({
            // The view stands at the middle of the row, so that both its ends are in sight in every window.
            FadeInAt({81.5f, 0},
                     [this] {
                         // Each baby sits between 0.81 and 1.17 units left of the grown dove of
                         // its colour; the grey one is at 75.75 beside 76.6. The row runs from
                         // 73.13 to 89.8, whose middle is 81.465, hence the view at 81.5. Shift
                         // the birds and the view together.
                         Place(Context.DoveGrey, {76.6f, 1.5f});
                         Place(Context.DoveWhite, {74.3f, 1.36f});
                         Place(Context.DoveRed, {79.15f, 1.31f});
                         Place(Context.DoveGreen, {84.45f, 1.17f});
                         Place(Context.DoveBlue, {81.68f, 1.21f});
                         Place(Context.DoveBlack, {89.8f, 1.27f});
                         Place(Context.DoveBrown, {87.24f, 1.2f});
                         Place(Context.DoveBabyGrey, {75.75f, 1.4f});
                         Place(Context.DoveBabyWhite, {73.13f, 1.27f});
                         Place(Context.DoveBabyRed, {78.32f, 1.3f});
                         Place(Context.DoveBabyGreen, {83.49f, 1.09f});
                         Place(Context.DoveBabyBlue, {80.87f, 1.13f});
                         Place(Context.DoveBabyBlack, {88.79f, 1.2f});
                         Place(Context.DoveBabyBrown, {86.22f, 1.12f});
                         // Place is given no size here, so the babies are made smaller directly,
                         // which tells them from the grown doves beside them.
                         for (SkeletonRenderer* baby : Babies())
                             baby->GetNode()->SetLocalScale(SmallDove);
                     }),
            FaceLeft(Context.DoveGrey),
            FaceLeft(Context.DoveWhite),
            FaceLeft(Context.DoveBabyGrey),
            FaceLeft(Context.DoveBabyWhite),
            FaceLeft(Context.DoveBabyRed),
            FaceLeft(Context.DoveBabyGreen),
            FaceLeft(Context.DoveBabyBlue),
            FaceLeft(Context.DoveBabyBlack),
            FaceLeft(Context.DoveBabyBrown),
            Each(Flock(), [](SkeletonRenderer* dove) { return Animate(dove, Dove::Sit); }),
            Each(Babies(), [](SkeletonRenderer* baby) { return Animate(baby, Baby::Sit); }),
            Wait(HoldSeconds),
            FadeOut(),
        });
    }

    void TheFlockFlies()
    {
        Add({
            FadeInAt({120, 0},
                     [this] {
                         // The seven hang in two loose lines around the view's centre at 120,
                         // three near y -2 and four between 1.11 and 1.41. The babies are not
                         // brought along.
                         Place(Context.DoveGrey, {124.75f, -1.78f});
                         Place(Context.DoveWhite, {119.63f, -2});
                         Place(Context.DoveRed, {114.9f, -2.24f});
                         Place(Context.DoveGreen, {127.04f, 1.41f});
                         Place(Context.DoveBlue, {122.27f, 1.11f});
                         Place(Context.DoveBlack, {116.74f, 1.26f});
                         Place(Context.DoveBrown, {112.25f, 1.32f});
                         // The grown doves still have the size they sat with, so they are shrunk
                         // here for the flight.
                         for (SkeletonRenderer* dove : Flock())
                             dove->GetNode()->SetLocalScale(SmallDove);
                     }),
            Each(Flock(), [](SkeletonRenderer* dove) { return FaceRight(dove); }),
            Each(Flock(), [](SkeletonRenderer* dove) { return Animate(dove, Dove::Fly); }),
            Wait(HoldSeconds),
        });
    }

    /// A dove flies down, lands, and pecks at the crumbs, turning to face left first if it came from the left.
    Script LandToEat(SkeletonRenderer* dove, Vec2 place, bool turnsAround = false)
    {
        // FlyTo already switches to Fly_Land on arrival, and AnimateOnce then plays it through
        // before the dove turns or eats. For DoveGrey2 the steps are fly to {3.18, -4.6}, land,
        // face left, eat; for DoveGrey the turn is left out. The landing goes into the result as a
        // nested script, so both endings share it.
        Script landing{FlyTo(dove, place, Dove::Fly_Land), AnimateOnce(dove, Dove::Fly_Land)};
        if (turnsAround)
            return {landing, FaceLeft(dove), Animate(dove, Dove::Eat)};
        return {landing, Animate(dove, Dove::Eat)};
    }

    Step FlyTo(SkeletonRenderer* dove, Vec2 place, Dove then = Dove::Sit, float speed = FlySpeed)
    {
        // Speed and NormalSpeed get the same number, so their ratio stays 1 whether a grown dove
        // flies at 5 or a baby at 8. The animation given as then takes over on arrival: Sit by
        // default, Fly_Land at the crumbs.
        return WalkTo(dove, place, Dove::Fly, then, {.Speed = speed, .NormalSpeed = speed});
    }

    /// The seven grown doves of seven colours, in the order in which a step takes them.
    std::vector<SkeletonRenderer*> Flock() const
    {
        // Grey2 and Grey4 are left out on purpose of the row: a dove added here would also be
        // posed in TheFlockSitsTogether and shrunk in TheFlockFlies, and would need a place in
        // both.
        return {Context.DoveGrey, Context.DoveWhite, Context.DoveRed,  Context.DoveGreen,
                Context.DoveBlue, Context.DoveBlack, Context.DoveBrown};
    }

    std::vector<SkeletonRenderer*> Babies() const
    {
        // Same order of colours as Flock. These are read from Context at each call, both while the
        // steps are built and again inside the fade-in callback.
        return {Context.DoveBabyGrey, Context.DoveBabyWhite, Context.DoveBabyRed,  Context.DoveBabyGreen,
                Context.DoveBabyBlue, Context.DoveBabyBlack, Context.DoveBabyBrown};
    }
};

REGISTER_TYPE(DoveGameScenario);

} // namespace content::dove
