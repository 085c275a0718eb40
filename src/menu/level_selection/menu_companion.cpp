#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "foundation/random_list.h"

namespace menu {

using namespace engine;

/// Keeps Tumo lively in the menu: he waves when he appears, fidgets now and then, and giggles when he is tapped.
class MenuCompanion final : public Component {
    void OnEnable() override { StartRoutine(Live()); }

    Routine Live()
    {
        foundation::RandomList<std::string> pastimes(_pastimes);
        Perform(_greeting);
        while (true) {
            co_await Seconds(Random::Range(_restSeconds.x, _restSeconds.y));
            if (Tumo().CurrentAnimation() == _idle)
                Perform(pastimes.Get());
        }
    }

    void Tickle()
    {
        if (Tumo().CurrentAnimation() == _tickled)
            return;
        Perform(_tickled);
        _giggle->Play();
    }

    void Perform(const std::string& animation)
    {
        Tumo().Play(animation);
        Tumo().Queue(_idle, {.Loop = true});
    }

    SkeletonRenderer& Tumo() { return SkeletonFor(*this, _skeleton); }

    std::string _idle = "Idle";
    std::string _greeting = "Hello";
    std::string _tickled = "Laugh";
    std::vector<std::string> _pastimes{"Happy", "Dance", "Hello"};
    /// The shortest and the longest pause between them.
    Vec2 _restSeconds{6, 10};
    AudioSource* _giggle = nullptr;
    SkeletonRenderer* _skeleton = nullptr;

    FIELDS(Component, _idle, _greeting, _tickled, _pastimes, _restSeconds, Required(_giggle))
    METHODS(Component, &MenuCompanion::Tickle)
};

REGISTER_TYPE(MenuCompanion);

} // namespace menu
