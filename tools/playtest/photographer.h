#pragma once

#include "minigame/mini_game.h"
#include "playtest/album.h"
#include "playtest/play_log.h"

namespace playtest {

/// Picks the moments of a story that are worth a picture: each passage, each new view, some of the lines, and of each
/// mini-game the start, the first hint, some play and the end. It waits for fades and pauses to pass.
class Photographer {
public:
    Photographer(Album& album, const PlayLog& log);

    /// Call it after every frame.
    void Update();

private:
    void WatchStory();
    void WatchGame();
    /// Does nothing during a fade.
    void TakePicture(std::string_view caption);
    bool IsFingerShown() const;
    /// Replaces a picture that was planned and not yet taken.
    void Plan(std::string caption, float delay);

    Album& _album;
    const PlayLog& _log;
    std::vector<Ref<minigame::MiniGameBase>> _games;
    std::vector<Ref<minigame::Finger>> _fingers;

    std::string _plannedCaption;
    std::optional<float> _plannedTime;
    float _lastPictureTime = 0;
    Rect _lastView;

    std::string _level;
    std::string _words;
    Ref<minigame::MiniGameBase> _game;
    int _playPictures = 0;
    bool _hasHintPicture = false;
};

} // namespace playtest
