#include "engine/tween/tweens.h"
#include "examples/example_story.h"
#include "templates/tap_each/tap_each_game.h"

namespace examples::tap_each {

using namespace templates;

/// A chick to be counted: it hops once as it is counted, and wobbles at a tap after that.
class Chick {
public:
    bool Hits(const FingerHit& hit) const { return hit.Hit2D.GetNode() == _chick; }
    bool IsSelected() const { return _isCounted; }
    void Select()
    {
        _isCounted = true;
        TweenJump(_chick, _chick->Position(), 0.5f);
    }
    void WrongReaction() const { PunchRotation(_chick, {0, 0, 12}, 0.5f); }
    void Pulse(float share, float seconds) { _pulse.Play(_chick, share, seconds); }
    Vec2 Position() const { return Vec2(_chick->Position()); }

private:
    Node* _chick = nullptr;
    HintPulse _pulse;
    bool _isCounted = false;

    RECORD_FIELDS(Required(_chick))
};

/// The child counts the chicks by tapping each; the mother says the numbers, and praises at the last.
class CountChicks : public MiniGame<NoGameData, TapEachGame<Chick>> {
private:
    void OnStartScenario() override
    {
        MiniGame::OnStartScenario();
        BaseInput.IsLock = false;
    }
    std::vector<Chick>& Things() override { return _chicks; }
    std::optional<Line> NumberOf(int counted) const override { return _numbers.at(counted - 1); }
    void Win() override { CelebrateAndEnd(); }

    std::vector<Chick> _chicks;
    std::vector<AudioClip*> _numbers;

    FIELDS(MiniGame, Required(_chicks), Required(_numbers))
};

class Story : public ExampleStory<CountChicks> {};

REGISTER_TYPE(CountChicks);
REGISTER_TYPE(Story);

} // namespace examples::tap_each
