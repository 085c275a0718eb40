#include "engine/tween/tweens.h"
#include "examples/example_story.h"
#include "scenario/companion/tap_reactions.h"
#include "templates/find_all/find_all_game.h"

namespace examples::find_all {

using namespace templates;

/// Three apples hide in the garden among a ball and a flower: each apple found hops into the basket, and the ball
/// and the flower only wobble.
class ApplesGame : public MiniGame<NoGameData, FindAllGame> {
private:
    static constexpr float HopSeconds = 0.6f;

    void OnInitialize() override
    {
        ToFind.clear();
        for (Node* apple : _apples)
            ToFind.emplace_back(apple, true, [this, apple](const Action& done) {
                TweenJump(apple, _basket->Position(), HopSeconds, {.Power = 2}).OnComplete(done);
            });
        Decoys.clear();
        for (Node* decoy : _decoys)
            Decoys.emplace_back(decoy, false, [decoy](const Action& done) {
                PunchRotation(decoy, {0, 0, 12}, 0.5f).OnComplete(done);
            });
        Tumo = {.Who = _tumo, .Helper = "Point", .Happy = "Cheer"};
        // Tumo points where to look, for the rungs of the scene to give.
        NameHint("TumoShows", [this] { scenario::PlayReactionOf(Tumo.Who, Tumo.Helper); });
    }

    void OnAllFound(Thing& found) override
    {
        End({.LastPart = [&found](float, Action over) { found.Select(std::move(over)); }});
    }

    std::vector<Node*> _apples;
    std::vector<Node*> _decoys;
    Node* _basket = nullptr;
    Node* _tumo = nullptr;

    FIELDS(MiniGame, Required(_apples), _decoys, Required(_basket), Required(_tumo))
};

class Story : public ExampleStory<ApplesGame> {};

REGISTER_TYPE(ApplesGame);
REGISTER_TYPE(Story);

} // namespace examples::find_all
