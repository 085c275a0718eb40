#pragma once

#include "engine/assets/bundles.h"
#include "engine/audio/audio_source.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

class TheoraDecoder;

/// A film: an Ogg Theora file, in whose comment "SOUND" stands the path of the audio clip that goes with it.
class VideoClip final : public Asset {
public:
    static constexpr std::string_view Extension = ".video";
    static constexpr char SoundTag[] = "SOUND";

    static std::unique_ptr<VideoClip> Load(const std::string& entry);

    const Bundles::Reader& Reader() const { return _read; }

private:
    Bundles::Reader _read;
};

/// Plays a clip by the unscaled clock, as sounds are, and holds its last picture until it is stopped. Pictures are
/// decoded only when they are drawn.
class VideoPlayer final : public Component {
public:
    VideoPlayer();

    /// The clip has been read, and has begun to play.
    Event<> OnPrepared;
    /// The clip cannot be played; the reason is in the log.
    Event<> OnFailed;

    /// Reads the clip in the background, and then plays it.
    void SetClip(const VideoClip* clip);
    bool IsPrepared() const { return _decoder != nullptr; }
    /// In seconds; 0 until it is prepared.
    float Length() const;
    float PlaybackTime() const { return static_cast<float>(_time); }

    /// Goes on from where it stands.
    void Play();
    void Pause();
    /// Silences it and goes back to the beginning.
    void Stop();
    bool IsPlaying() const { return _isPlaying; }

    /// Null until it is prepared.
    const Texture* CurrentPicture();

private:
    void OnFrame() override;
    Routine Prepare(Bundles::Reader read);

    /// Without one the clip plays silently.
    AudioSource* _audioSource = nullptr;

    RoutineHandle _preparing;
    std::shared_ptr<TheoraDecoder> _decoder;
    /// Of the decoder's picture at hand.
    TextureSource::RowReader _readRows;
    Texture _picture{1, 1};
    std::optional<int> _decodedFrame;
    double _time = 0;
    bool _isPlaying = false;

    FIELDS(Component, _audioSource)
};

/// Where a picture of that size is drawn in a rectangle, and what of it. Never stretched: a picture of about the
/// rectangle's shape fills it, cut at its long sides as a scene is beyond the fixed screen; one of another shape, such
/// as an upright clip in a wide window, is shown whole between bars.
struct PictureFit {
    Rect Place;
    /// Of the picture, from (0, 0) to (1, 1) for all of it.
    Rect Shown;
};
PictureFit FitPicture(Int2 picture, Rect place);

/// Shows a player's picture in its rectangle, as `FitPicture` places it.
class VideoImage final : public Graphic {
public:
    void SetPlayer(VideoPlayer* player) { _player = player; }
    void Draw(DrawList& list) override;

private:
    Ref<VideoPlayer> _player;
};

} // namespace engine
