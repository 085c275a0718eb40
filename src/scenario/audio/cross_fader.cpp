/*
 * Fades the primary source out while the secondary fades in, and swaps their roles once the fade
 * is complete.
 */
#include "scenario/audio/cross_fader.h"

#include "engine/tween/tweens.h"

namespace scenario {

void CrossFader::AddNeededComponents()
{
    while (Sources().size() < 2)
        GetNode()->AddComponent<AudioSource>()->SetGroup(_group);
}

void CrossFader::FadeTo(AudioClip* clip, float seconds, float volume, bool loop)
{
    // A killed fade does not swap the roles, so the source that was fading in is reused for the
    // new clip.
    _playingSequence.Kill();
    AudioSource* incoming = SecondarySource();
    // A source still sounding from an interrupted fade starts from its present volume.
    if (!incoming->IsPlaying())
        incoming->SetVolume(0);
    incoming->SetLooping(loop);
    incoming->PlayClip(clip);
    _playingSequence = Sequence(this)
                           .Append(TweenVolume(PrimarySource(), 0, seconds))
                           .Join(TweenVolume(incoming, volume, seconds))
                           .OnComplete([this] {
                               // Stop comes before the swap, since PrimarySource depends on the
                               // index.
                               PrimarySource()->Stop();
                               _primarySourceIndex = 1 - _primarySourceIndex;
                           });
}

} // namespace scenario
