/*
 * Turns what the game shows into captioned album pictures, judged once a frame by `Update`.
 * `WatchGame` runs first because it sets `_game`, and the story is watched only while no game
 * runs. Both mostly go through `Plan`, which holds a single caption and due time, and
 * `TakePicture` clears that plan once the picture is taken.
 */
#include "playtest/photographer.h"

#include "engine/input/input.h"
#include "playtest/player/eyes.h"

namespace playtest {
namespace {

using minigame::Finger;
using minigame::MiniGameBase;

/// Long enough for what has just begun to show.
constexpr float SettleSeconds = 0.7f;
constexpr float SecondsBetweenLinePictures = 7;
constexpr float SecondsBetweenViewPictures = 2;
constexpr float SecondsBetweenPlayPictures = 2;
constexpr int MostPlayPictures = 4;

std::string ShortNameOf(const Entity* entity)
{
    // The search for the last colon starts at the first '<', so "a::Game<b::C>" gives
    // "Game<b::C>"; with no colon, npos + 1 is 0 and the whole name stays.
    const std::string name = TypeName(typeid(*entity));
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

template <class T>
std::vector<Ref<T>> RefsToAll()
{
    const std::vector<T*> all = FindComponents<T>(Inactive::Include);
    return {all.begin(), all.end()};
}

} // namespace

Photographer::Photographer(Album& album, const PlayLog& log)
    : _album(album), _log(log), _games(RefsToAll<MiniGameBase>()), _fingers(RefsToAll<Finger>())
{
    Plan("opening", SettleSeconds);
}

void Photographer::Update()
{
    if (Time::Scale() == 0)
        return;
    WatchGame();
    if (!_game)
        WatchStory();

    if (_plannedTime && Time::Now() >= *_plannedTime)
        TakePicture(_plannedCaption);
}

void Photographer::TakePicture(std::string_view caption)
{
    // The plan stays set, so a due picture is tried again each frame until the fade is over.
    if (Eyes::IsViewFading())
        return;
    _album.TakePicture(fmt::format("{:.0f}s {}", Time::Now(), caption));
    _plannedTime.reset();
    _lastPictureTime = Time::Now();
    _lastView = Eyes::View();
    _hasHintPicture |= IsFingerShown();
}

bool Photographer::IsFingerShown() const
{
    return std::ranges::any_of(
        _fingers, [](const Ref<Finger>& finger) { return finger && finger->SkeletonComponent()->Alpha() == 1; });
}

void Photographer::WatchStory()
{
    // The right side is read after the exchange, so this compares old words with new. A line that
    // starts while a picture is planned is used up here and gets none.
    const bool isNewLine = std::exchange(_words, _log.LastWords()) != _words;
    if (std::exchange(_level, _log.Level()) != _level)
        return Plan(_level, SettleSeconds);
    if (_plannedTime)
        return;
    const float sinceLast = Time::Now() - _lastPictureTime;
    const bool isNewView = glm::distance(Eyes::View().Center(), _lastView.Center()) > _lastView.Width() / 2;
    if (isNewLine && sinceLast > SecondsBetweenLinePictures)
        Plan('"' + _words + '"', SettleSeconds);
    else if (isNewView && sinceLast > SecondsBetweenViewPictures)
        Plan("new view", 2 * SettleSeconds);
}

void Photographer::WatchGame()
{
    const auto running = std::ranges::find_if(_games, [](const auto& game) { return game && game->IsInPlay(); });
    MiniGameBase* game = running != _games.end() ? running->Get() : nullptr;
    if (const MiniGameBase* before = std::exchange(_game, game).Get(); before != game) {
        _playPictures = 0;
        _hasHintPicture = false;
        // Keeps `WatchStory` from taking a level that changed with the game for a new passage.
        _level = _log.Level();
        if (game)
            Plan(ShortNameOf(game) + " begins", SettleSeconds);
        else
            TakePicture(ShortNameOf(before) + " ends");
        return;
    }
    if (!game || _plannedTime)
        return;

    // The gaps grow, so that the pictures spread over a long game too.
    const float gap = SecondsBetweenPlayPictures * static_cast<float>(_playPictures * _playPictures);
    if (!_hasHintPicture && IsFingerShown()) {
        _hasHintPicture = true;
        Plan(ShortNameOf(game) + " hints", 0.2f);
    } else if (Input::IsPointerHeld() && _playPictures < MostPlayPictures &&
               (_playPictures == 0 || Time::Now() - _lastPictureTime > gap)) {
        ++_playPictures;
        Plan(ShortNameOf(game) + " in play", SettleSeconds);
    }
}

void Photographer::Plan(std::string caption, float delay)
{
    _plannedCaption = std::move(caption);
    _plannedTime = Time::Now() + delay;
    _album.Glance();
}

} // namespace playtest
