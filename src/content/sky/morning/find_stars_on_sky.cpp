/*
 * Makes every star in the list a thing to find, whose answer fades it out and reports back without
 * waiting for the fade. When the last one is found, the game celebrates and ends after a fixed
 * pause.
 */
#include "content/sky/morning/find_stars_on_sky.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "scenario/companion/tap_reactions.h"

namespace content::morning {

void FindStarsOnSky::OnInitialize()
{
    EveryTouchRestartsIdle = true;
    ToFind.clear();
    for (Node* star : _stars) {
        // A star without a sprite has nothing to fade but still calls `done`, so it cannot hold up
        // the game.
        ToFind.emplace_back(star, true, [star](const Action& done) {
            if (auto* sprite = star->Attached<SpriteRenderer>())
                TweenFade(sprite, 0, StarFadeSeconds);
            done();
        });
    }
    Tumo = {.Who = Data.Tumo, .Helper = "ShowStars", .Happy = "FindObject"};
    // Tumo shows what to find, for the rungs of the scene to give.
    NameHint("TumoShows", [this] { scenario::PlayReactionOf(Tumo.Who, Tumo.Helper); });
}

void FindStarsOnSky::OnAllFound(Thing& found)
{
    // Select is given nothing to call, so the pause does the waiting: its 2 s outlast the 0.8 s
    // fade.
    found.Select();
    CelebrateAndEnd(SecondsAfterTheLast);
}

REGISTER_TYPE(FindStarsOnSky);

} // namespace content::morning
