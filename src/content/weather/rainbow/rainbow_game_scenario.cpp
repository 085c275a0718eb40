#include "content/weather/rainbow/draw_rainbow.h"
#include "content/weather/rainbow/paint_rainbow_by_vegetables.h"
#include "content/weather/rainbow/sort_color_pencils.h"
#include "engine/render/particle_system.h"
#include "minigame/story/game_scenario.h"

namespace content::rainbow {

using namespace engine;
using namespace scenario;
using namespace minigame;

struct RainbowGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SpriteRenderer*, Rainbow), (ParticleSystem*, Rain),
            (rainbow::DrawRainbow*, DrawRainbow), (rainbow::PaintRainbowByVegetables*, PaintRainbowByVegetables),
            (rainbow::SortColorPencils*, SortColorPencils), (RainbowGameAudio, GameAudio))
};

/// The rain stops and a rainbow comes out. The child colours its stripes one by one, paints them with vegetables of
/// their colours, and puts the colour pencils in their box.
class RainbowGameScenario : public GameScenario<RainbowGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;

    static constexpr float RainRate = 10;
    static constexpr float RainToRainbowSeconds = 2;

    void Initialize() override
    {
        Defaults.LevelPrefix = "t2_c18_a1_";
        TheRainbowComesOut();
        Game("p2_Rainbow_paint", {38.36f, 2.26f}, RBow_MOM_9, Play(Context.DrawRainbow), true);
        Game("p3_Rainbow_vegetable_painting", {74.15f, 2.26f}, RBow_MOM_24,
             Play(Context.PaintRainbowByVegetables, {}, RBow_MOM_24), true);
        Game("p4_Rainbow_pencils", {109.46f, 2.26f}, RBow_MOM_32, Play(Context.SortColorPencils), false);
    }

    minigame::Step Say(AudioNames line, AnimationTumo talk) { return Talk(Context.Tumo, line, talk); }

    /// The rain thins out to nothing while the rainbow shows, and then stops.
    minigame::Step RainToRainbow()
    {
        return Custom([this](const Action& next) {
            ParticleSystem* rain = Context.Rain;
            Sequence(this)
                .Append(TweenValue(this, RainRate, 0, RainToRainbowSeconds, [rain](float rate) { rain->Rate = rate; })
                            .SetEase(Ease::Linear))
                .Join(TweenFade(Context.Rainbow, 1, RainToRainbowSeconds).SetEase(Ease::Linear))
                .AppendCall([rain, next] {
                    rain->Stop();
                    next();
                });
        });
    }

    void TheRainbowComesOut()
    {
        Add({
            Checkpoint("t2_c18_a1_p1_Rainbow_intro_1", true),
            Level("p1_Rainbow_intro_1",
                  {
                      RainToRainbow(),
                      Voice(RBow_MOM_1),
                      Say(RBow_KID_4, Idle_Surprise_Talk),
                      Say(RBow_KID_4_1, Idle_Surprise_Talk),
                      Voice(RBow_MOM_5),
                      Say(RBow_KID_6, Idle_Talk),
                      Voice(RBow_MOM_7),
                      Say(RBow_KID_8, Idle_Surprise_Talk),
                  }),
            FadeOut(),
        });
    }

    /// A game in a place of its own, which the mother introduces once the view has cleared.
    void Game(const std::string& level, Vec2 camera, AudioNames introduction, minigame::Step game, bool fadesOut)
    {
        const Script played{Checkpoint(Defaults.LevelPrefix + level), FadeInAt(camera),
                            GameLevel(level, {Voice(introduction)}, game)};
        Add(fadesOut ? Script{played, FadeOut()} : played);
    }
};

REGISTER_TYPE(RainbowGameScenario);

} // namespace content::rainbow
