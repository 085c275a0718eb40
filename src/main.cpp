#include "delivery/bundles/usage_manager.h"
#include "engine/assets/bundles.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/net/curl_library.h"
#include "engine/platform/crash_log.h"
#include "engine/platform/host.h"
#include "engine/platform/memory.h"
#include "engine/platform/message_window.h"
#include "engine/platform/product.h"
#include "engine/platform/single_copy.h"
#include "engine/platform/window.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

#include <cstdlib>
#include <future>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

constexpr std::string_view FirstScene = "StartScene";
constexpr std::string_view Icon = "icon";

void Play()
{
    Memory::ReturnLargeBlocksToTheSystem();
    Window::ConnectDisplay(Product::Name);
    const Runtime runtime({.Seed = std::random_device()(), .InlineBackgroundWork = false});
    const std::optional<SingleCopy> onlyCopy = SingleCopy::Claim();
    if (!onlyCopy) {
        std::string message = SingleCopy::AlreadyOpenMessage();
        Log::Error("{}", message.replace(message.find('\n'), 1, " "));
        ShowMessageWindow(fmt::format("{} is already open", Product::Name), SingleCopy::AlreadyOpenMessage());
        return;
    }
    CrashLog::CatchCrashes();
    const std::vector<std::string> shared = delivery::AssetBundleUsageManager::MountShippedBundles();

    // Reading every bundle through would delay the first picture, the more the more episodes there are. So they are
    // checked behind it, and each before its first entry is read; the window ends the game on the first damage found.
    // What every scene reads goes first, so that the first picture need not wait for it.
    Bundles::CheckInBackground(shared, [] { delivery::AssetBundleUsageManager::VerifyShippedBundles(); });
    // Opening the sound device and loading the network's library are long waits that need nothing of the game; the
    // first scene needs both. A thread started while a library loads would wait for it, so this comes after the
    // others. The graphics driver, the longest wait, loads once the window shows its first picture.
    std::promise<std::unique_ptr<AudioOutput>> sound;
    std::future<std::unique_ptr<AudioOutput>> soundDevice = sound.get_future();
    const std::jthread loading([&sound] {
        try {
            sound.set_value(OpenSoundDevice());
        } catch (...) {
            sound.set_exception(std::current_exception());
        }
        try {
            Curl();
        } catch (const std::exception&) {
            // Said again where it is needed.
        }
    });
    Window window(Product::Name);
    Host::Install(MakeDesktopHost());
    Audio::SetOutput(soundDevice.get());
    Scenes::LoadNow(FirstScene);
    // The window's icon is read behind the first picture, for its bundle may still be being checked.
    window.Run([&window] {
        if (const Sprite* icon = Assets::Find<Sprite>(Icon))
            window.SetIcon(icon->GetTexture().Pixels());
    });
}

} // namespace

int main()
{
    try {
        Play();
        return EXIT_SUCCESS;
    } catch (const ContentError& error) {
        fmt::print(stderr,
                   "{} cannot start: its pictures and sounds are missing or damaged; ./play makes them afresh ({})\n",
                   Product::Name, error.what());
    } catch (const std::exception& error) {
        fmt::print(stderr, "{} cannot run: {}\n", Product::Name, error.what());
    }
    return EXIT_FAILURE;
}
