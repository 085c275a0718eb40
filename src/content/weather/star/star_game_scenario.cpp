#include "content/weather/star/draw_constellation.h"
#include "content/weather/star/star_color_setter.h"
#include "content/weather/star/star_fall.h"
#include "content/weather/star/stars_size_selection.h"
#include "engine/core/random.h"
#include "foundation/feature.h"
#include "minigame/story/game_scenario.h"

namespace content::star {

using namespace engine;
using namespace scenario;
using namespace minigame;

struct StarGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (std::vector<StarColorSetter*>, IntroStars), (Color, IntroSkyColor),
            (SpriteRenderer*, IntroSkyFilter), (Node*, FallenIntroStar), (Node*, FallenIntroStarTarget),
            (star::StarFall*, StarFall), (star::DrawConstellation*, DrawConstellation),
            (star::StarsSizeSelection*, StarsSizeSelection), (StarGameAudio, GameAudio))
};

/// Night falls over Tumo, who lies on the grass, and the stars come out one by one; one of them falls. Then the child
/// catches falling stars, joins the stars of a constellation, and finds the big and the small stars.
class StarGameScenario : public GameScenario<StarGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;

    static constexpr float SkyDarkensSeconds = 2;
    static constexpr float StarLightsSeconds = 1;
    static constexpr float StarsApartSeconds = 0.3f;
    static constexpr float StarFallsSeconds = 3;

    void Initialize() override
    {
        Defaults.LevelPrefix = "t5_c18_a3_";
        NightFalls();
        Game("t5_c18_a3_p2_Star_fall", {37.7f, 8.5f}, Play(Context.StarFall, {}, STAR_MOM_12), {}, true);
        Game("t5_c18_a3_p3_Star_picture", {73.1f, 7.79f}, Play(Context.DrawConstellation, {}, STAR_MOM_15),
             Animate(Context.Tumo, Clouds_Lie_Watching, {.Immediate = true}), true);
        Game("t5_c18_a3_p4_Star_guess", {105.9f, 4.33f}, Play(Context.StarsSizeSelection), {}, false);
    }

    minigame::Step Say(AudioNames line, AnimationTumo talk, AnimationTumo idle = Clouds_Lie_Watching)
    {
        return Talk(Context.Tumo, line, talk, {.Idle = NameOf(idle)});
    }

    /// The stars light up one after another, each in a colour of its own, in a new order each time.
    void IntroStarsAppearing()
    {
        std::vector<StarColorSetter*> stars = Context.IntroStars;
        foundation::Feature::Shuffle(stars);
        Sequence lights(this);
        for (size_t i = 0; i < stars.size(); ++i)
            lights.Insert(StarsApartSeconds * static_cast<float>(i), stars[i]->Show(StarLightsSeconds));
    }

    /// The star shrinks to nothing while it falls and turns; the story goes on meanwhile.
    void AStarFalls()
    {
        Context.Audio->GetFreeCustomSource()->PlayClip(ClipOf(STAR_FALL));
        Node* star = Context.FallenIntroStar;
        TweenRotate(star, Vec3(0, 0, 330), StarFallsSeconds).SetEase(Ease::InSine);
        TweenScale(star, 0, StarFallsSeconds).SetEase(Ease::InQuint);
        TweenMove(star, Context.FallenIntroStarTarget->Position(), StarFallsSeconds).SetEase(Ease::InCubic);
    }

    void NightFalls()
    {
        Add({
            Checkpoint("t5_c18_a3_p1_Star_intro_1", true),
            // Tumo lies on the grass, looking up.
            Animate(Context.Tumo, Clouds_Lie_Watching, {.Immediate = true}),
            Level("p1_Star_intro_1",
                  {
                      Ambience(EnvironmentSoundType::Night, 6),
                      Do([this] {
                          TweenColor(Context.IntroSkyFilter, Context.IntroSkyColor, SkyDarkensSeconds)
                              .SetEase(Ease::Linear);
                      }),
                      Voice(STAR_MOM_1),
                      Do([this] { IntroStarsAppearing(); }),
                      Say(STAR_KID_4, Clouds_Lie_Watching_Talk_Show),
                      Say(STAR_KID_4_1, Clouds_Lie_Watching_Talk),
                      Say(STAR_KID_6, Clouds_Lie_Watching_Talk),
                      Voice(STAR_MOM_7),
                      Together({Say(STAR_KID_8, Clouds_Lie_Watching_Talk), Do([this] { AStarFalls(); })}),
                      Voice(STAR_MOM_9),
                      Say(STAR_KID_10, Clouds_Lie_Watching_Talk),
                      Say(STAR_KID_10_1, Clouds_Lie_Watching_Talk, Star_Lie_Watching_Close),
                  }),
            FadeOut(),
        });
    }

    /// A game in a place of its own: the night sounds again, and the game begins while the view clears.
    void Game(const std::string& key, Vec2 camera, minigame::Step game, const Script& pose, bool fadesOut)
    {
        const Script played{Checkpoint(key), Ambience(EnvironmentSoundType::Night, 1), pose,
                            FadeInAt(camera, {}, {.WaitForEnd = false}),
                            GameLevel(key.substr(Defaults.LevelPrefix.size()), game)};
        Add(fadesOut ? Script{played, FadeOut()} : played);
    }
};

REGISTER_TYPE(StarGameScenario);

} // namespace content::star
