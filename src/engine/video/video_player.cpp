#include "engine/video/video_player.h"

#include "engine/render/draw_list.h"
#include "engine/video/theora_decoder.h"

namespace engine {

REGISTER_TYPE(VideoPlayer);
REGISTER_TYPE(VideoImage);

std::unique_ptr<VideoClip> VideoClip::Load(const std::string& entry)
{
    auto clip = std::make_unique<VideoClip>();
    clip->_read = Bundles::Open(entry);
    return clip;
}

VideoPlayer::VideoPlayer()
{
    _picture.SetMipmapped(false);
}

void VideoPlayer::SetClip(const VideoClip* clip)
{
    Stop();
    _preparing.Stop();
    _decoder.reset();
    _readRows = nullptr;
    // Nothing shows its picture now, which lets the decoder go.
    _picture.SetPixels(Image(1, 1));
    _decodedFrame.reset();
    if (clip)
        _preparing = StartRoutine(Prepare(clip->Reader()));
}

Routine VideoPlayer::Prepare(Bundles::Reader read)
{
    const auto opening = InBackground([read] { return std::make_shared<TheoraDecoder>(read()); });
    // Whoever has set the clip gets the time to listen.
    co_await NextFrame();
    try {
        _decoder = co_await opening;
    } catch (const std::exception&) {
        Log::CurrentException("preparing a video", this);
        OnFailed.Raise();
        co_return;
    }
    _readRows = [decoder = _decoder](int first, Image& rows) { decoder->ReadRows(first, rows); };

    if (_audioSource)
        _audioSource->SetClip(Assets::Find<AudioClip>(_decoder->Comment(VideoClip::SoundTag)));
    Play();
    OnPrepared.Raise();
}

float VideoPlayer::Length() const
{
    return _decoder ? static_cast<float>(_decoder->FrameCount() / _decoder->FramesPerSecond()) : 0;
}

void VideoPlayer::Play()
{
    if (!_decoder || std::exchange(_isPlaying, true) || !_audioSource)
        return;
    if (_audioSource->IsPaused())
        _audioSource->UnPause();
    else if (_time == 0)
        _audioSource->Play();
}

void VideoPlayer::Pause()
{
    _isPlaying = false;
    if (_audioSource)
        _audioSource->Pause();
}

void VideoPlayer::Stop()
{
    _isPlaying = false;
    _time = 0;
    if (_audioSource)
        _audioSource->Stop();
}

void VideoPlayer::OnFrame()
{
    if (_isPlaying)
        _time = std::min<double>(_time + Time::UnscaledDelta(), Length());
}

const Texture* VideoPlayer::CurrentPicture()
{
    if (!_decoder)
        return nullptr;
    // A quarter of a frame keeps the clock's rounding from showing pictures unevenly.
    const int frame =
        std::min(static_cast<int>(_time * _decoder->FramesPerSecond() + 0.25), _decoder->FrameCount() - 1);
    if (std::exchange(_decodedFrame, frame) != frame) {
        // The device takes the picture from the decoder a strip at a time, and nothing else holds all of it.
        _decoder->Decode(frame);
        _picture.SetRows(_decoder->Size(), _readRows);
    }
    return &_picture;
}

PictureFit FitPicture(Int2 picture, Rect place)
{
    // A picture that would lose more than this share of its width or height is shown whole instead.
    constexpr float MostCut = 0.3f;
    PictureFit fit{place, {{0, 0}, {1, 1}}};
    if (picture.x <= 0 || picture.y <= 0 || place.Width() <= 0 || place.Height() <= 0)
        return fit;
    const float pictureShape = static_cast<float>(picture.x) / static_cast<float>(picture.y);
    const float placeShape = place.Width() / place.Height();
    const bool wider = pictureShape > placeShape;
    const float share = wider ? placeShape / pictureShape : pictureShape / placeShape;
    if (1 - share <= MostCut)
        fit.Shown = Rect::Around({0.5f, 0.5f}, wider ? Vec2(share, 1) : Vec2(1, share));
    else if (wider)
        fit.Place = Rect::Around(place.Center(), {place.Width(), place.Width() / pictureShape});
    else
        fit.Place = Rect::Around(place.Center(), {place.Height() * pictureShape, place.Height()});
    return fit;
}

void VideoImage::Draw(DrawList& list)
{
    if (const Texture* picture = _player ? _player->CurrentPicture() : nullptr) {
        const PictureFit fit = FitPicture(picture->Size(), GetRect()->LocalRect());
        list.AddQuad(picture, fit.Place, fit.Shown, GetNode()->WorldMatrix(), GetColor());
    }
}

} // namespace engine
