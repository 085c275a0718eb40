#include "app/profile/profile_manager.h"
#include "scenario/audio/audio_list.h"
#include "scenario/audio/cartoon_audio_controller.h"
#include "support/engine_test.h"

namespace scene_audio_test {

using namespace scenario;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class SceneAudioTest : public tests::EngineTest {
protected:
    SceneAudioTest()
    {
        MountBundles();
        LoadScene("{Hub: {prefab: prefabs/audio_hub, startEnvironmentSound: Farm}}");
        Hub = FindComponent<CartoonAudioController>();
        Step();
        Audio::OnClipStarted().Add(
            Hub, [this](const AudioClip& clip, const AudioSource&) { Heard.emplace_back(clip.FileName()); });
    }

    CartoonAudioController* Hub = nullptr;
    std::vector<std::string> Heard;
};

TEST_F(SceneAudioTest, MusicCrossFadesFollowsTheProfileAndPlaysOnInAPause)
{
    BackgroundMusic* music = Hub->BackgroundMusic();
    EXPECT_EQ(music->PrimarySource()->Clip()->FileName(), "farm");

    app::AudioSettings& settings = app::ProfileManager::CurrentProfile()->GetAudioSettings();
    settings.SetMusicVolume(0.4f);
    settings.SetVoiceVolume(0.5f);
    music->ChangeBackgroundMusic(1, false, Assets::Load<AudioClip>("BACKGROUND MUSIC/sea"));
    Hub->Pause();
    RunFor(1.1f);
    EXPECT_EQ(music->PrimarySource()->Clip()->FileName(), "sea");
    EXPECT_FLOAT_EQ(music->PrimarySource()->Volume(), 0.4f);
    EXPECT_TRUE(music->PrimarySource()->IsPlaying());
    EXPECT_FALSE(music->SecondarySource()->IsPlaying());
    EXPECT_TRUE(Hub->EnvironmentSoundsPlayer()->PrimarySource()->IsPaused());
    EXPECT_EQ(AudioMixer::Level(MixerGroup::Sound), -15);
}

TEST_F(SceneAudioTest, AMissingLineIsLoggedAndSilent)
{
    EXPECT_EQ(VoiceLines().PlayAudio(Hub->VoicesSource(), "NOBODY"), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NOBODY")));
}

TEST_F(SceneAudioTest, SeveralLinesFollowEachOtherUntilAnotherCutsIn)
{
    VoiceLines lines;
    const float first = LengthOf(lines["MOTHER_CA_01"]);
    const float all = lines.PlaySeveral(Hub->VoicesSource(), {"MOTHER_CA_01", "MOTHER_CA_02", "MOTHER_CA_02"});
    EXPECT_FLOAT_EQ(all, first + 2 * LengthOf(lines["MOTHER_CA_02"]));
    RunFor(first - 0.1f);
    EXPECT_THAT(Heard, ElementsAre("MOTHER_CA_01"));
    RunFor(0.2f);
    lines.PlayIncorrectAudio(Hub->VoicesSource());
    RunFor(all);
    EXPECT_THAT(Heard, ElementsAre("MOTHER_CA_01", "MOTHER_CA_02", StartsWith("MOTHER_IA")));
}

TEST_F(SceneAudioTest, FootstepsFollowTheWeatherAndCopiesShareOneLevel)
{
    AnimationEventSoundsPlayer* player = Hub->AnimationEventSoundsPlayer();
    auto* walker = Node::Create("Walker")->AddComponent<AnimatorControllerEventHandler>();
    player->RegisterAnimation(walker);
    player->RegisterAnimation(walker);
    walker->CatchEvent("Foot_Step");
    walker->CatchEvent("Unknown");
    player->SetEnvironmentType(AnimationEventEnvironmentType::Rain);
    for (int step = 0; step < 3; ++step)
        walker->CatchEvent("Foot_Step");
    EXPECT_THAT(Heard, ElementsAre(StartsWith("step_"), "rain", "rain")) << "the last finds no free source";

    std::vector<float> volumes;
    for (const AudioSource* source : player->GetNode()->AllAttached<AudioSource>())
        volumes.push_back(source->Volume());
    EXPECT_THAT(volumes, ElementsAre(1, 0.5f, 0.5f));
}

TEST_F(SceneAudioTest, MusicWithoutTunesIsSilent)
{
    const auto* music = Build("scenario::BackgroundMusic: ")->Attached<BackgroundMusic>();
    Step(2);
    EXPECT_FALSE(music->PrimarySource()->IsPlaying());
}

} // namespace scene_audio_test
