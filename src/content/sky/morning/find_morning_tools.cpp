/*
 * Fills the lists of a finding game, ToFind and Decoys, in which each entry pairs a node with an
 * answer to play. The answers are built in OnInitialize but run later, so they capture their
 * pointers by value instead of referring to locals. Each answer takes a `done` action and calls it
 * when its own show is over.
 */
#include "content/sky/morning/find_morning_tools.h"

#include "engine/tween/tweens.h"
#include "scenario/companion/tap_reactions.h"

namespace content::morning {

constexpr float FadedAlpha = 0.5f;
constexpr ShakeOptions Jiggle{.Vibrato = 5, .Randomness = 90, .FadeOut = true};

void FindMorningTools::OnInitialize()
{
    ToFind = {
        {_hairBrush->GetNode(), true, ShakeAndFade(_hairBrush, 1.5f)},
        {_toothBrush->GetNode(), true, Brush()},
        {_cereals->GetNode(), true, ShakeAndFade(_cereals, 1.5f, _cerealsParticle)},
        {_clothes->GetNode(), true, ShakeAndFade(_clothes, 1)},
        {_waterTap->GetNode(), true, RunTheTap()},
    };
    Decoys = {
        {_book, false, Wobble(_book)},
        {_pajamas, false, Wobble(_pajamas)},
        {_sunHat, false, Wobble(_sunHat)},
        {_pillow, false, Wobble(_pillow, _feathersParticle)},
    };
    Tumo = {.Who = Data.Tumo, .Helper = "ShowObjects", .Happy = "FindObject"};
    // Tumo shows what to find, for the rungs of the scene to give.
    NameHint("TumoShows", [this] { scenario::PlayReactionOf(Tumo.Who, Tumo.Helper); });
}

void FindMorningTools::OnAllFound(Thing& found)
{
    // The last thing's answer is the closing part of the game: `over` goes in through Select, so
    // the end can wait for that show. `found` is held by reference and must still exist when this
    // part runs.
    End({.LastPart = [&found](float, Action over) { found.Select(std::move(over)); }});
}

FindMorningTools::Thing::Answer FindMorningTools::ShakeAndFade(SpriteRenderer* sprite, float seconds,
                                                               ParticleSystem* particles)
{
    return [=](const Action& done) {
        if (particles)
            particles->Play();
        ShakePosition(sprite->GetNode(), Vec3(0.5f), seconds, Jiggle);
        TweenFade(sprite, FadedAlpha, seconds).OnComplete(done);
    };
}

FindMorningTools::Thing::Answer FindMorningTools::Brush()
{
    return [this](const Action& done) {
        _toothpasteFoam->Play();
        Node* brush = _toothBrush->GetNode();
        // Four legs of 0.5 s take 2 s, and an even number of yoyo legs leaves the brush where it
        // began. `done` comes from the fade, at 1.5 s.
        TweenLocalMoveX(brush, brush->LocalPosition().x - 1, 0.5f).SetEase(Ease::Linear).SetLoops(4, Loop::Yoyo);
        TweenFade(_toothBrush, FadedAlpha, 1.5f).OnComplete([this, done] {
            _toothpasteFoam->Stop();
            done();
        });
    };
}

void FindMorningTools::TurnTheHandle(Action then)
{
    constexpr int Turns = 7;
    for (int turn = 0; turn < Turns; ++turn) {
        After(0.1f * static_cast<float>(turn), [this] {
            // One picture is read and both are set from it, so exactly one shows after each swap.
            const bool wasOn = _waterTapHandle1->IsEnabled();
            _waterTapHandle1->SetEnabled(!wasOn);
            _waterTapHandle2->SetEnabled(wasOn);
        });
    }
    // The swaps fall at 0, 0.1 and so on to 0.6 s, and `then` follows at 0.7 s. Seven is odd, so
    // one run ends on the other picture and a second run brings the first one back.
    After(0.1f * Turns, std::move(then));
}

FindMorningTools::Thing::Answer FindMorningTools::RunTheTap()
{
    return [this](const Action& done) {
        TurnTheHandle([this, done] {
            _waterParticle->Play();
            After(1, [this, done] {
                // The closing turn and the fades start together: the water stops after 0.7 s, the
                // fade ends after 1.5 s. With 0.7 s of opening and 1 s of flow, `done` comes about
                // 3.2 s after the tap.
                TurnTheHandle([this] { _waterParticle->Stop(); });
                TweenFade(_waterTapHandle1, FadedAlpha, 1.5f);
                TweenFade(_waterTapHandle2, FadedAlpha, 1.5f);
                TweenFade(_waterTap, FadedAlpha, 1.5f).OnComplete(done);
            });
        });
    };
}

FindMorningTools::Thing::Answer FindMorningTools::Wobble(Node* thing, ParticleSystem* particles)
{
    return [=](const Action& done) {
        if (particles)
            particles->Play();
        // Finishing a shake still under way lets the new one start from the resting scale, not
        // from a size caught midway.
        CompleteTweens(thing);
        ShakeScale(thing, Vec3(0.2f), 1, {.Vibrato = 10, .Randomness = 90, .FadeOut = true}).OnComplete(done);
    };
}

REGISTER_TYPE(FindMorningTools);

} // namespace content::morning
