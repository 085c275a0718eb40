#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct VolumeLevel {
    /// 0 to 1.
    float Volume = 1;
    bool IsMuted = false;

    bool operator==(const VolumeLevel&) const = default;
};

/// What the game asks of the system around it. Until another is installed, that is a NullHost.
class Host {
public:
    virtual ~Host() = default;

    static Host& Current();
    static void Install(std::unique_ptr<Host> host);

    /// Hands an address to whichever application the user has for it, and tells whether there was one.
    /// Only web, mail and store addresses are opened; anything else is refused with a warning.
    bool OpenLink(const std::string& address);

    /// Opens the game's page of the system's settings, and tells whether there is one. A desktop has none.
    virtual bool OpenAppSettings() { return false; }

    virtual std::string ClipboardText() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;

    /// None where the system does not tell. SystemVolume watches this for changes.
    virtual std::optional<VolumeLevel> ReadVolume() = 0;

    /// Keeps the screen from dimming and the screen saver from starting while the game is open, or lets them again.
    virtual void KeepScreenAwake(bool awake) = 0;

private:
    virtual bool Launch(const std::string& address) = 0;
};

/// The host of a game without a desktop: nothing leaves the process.
class NullHost final : public Host {
public:
    std::vector<std::string> OpenedLinks;
    std::optional<VolumeLevel> Volume;
    bool IsScreenKeptAwake = false;

    std::string ClipboardText() override { return _clipboard; }
    void SetClipboardText(const std::string& text) override { _clipboard = text; }
    std::optional<VolumeLevel> ReadVolume() override { return Volume; }
    void KeepScreenAwake(bool awake) override { IsScreenKeptAwake = awake; }

private:
    bool Launch(const std::string& address) override;

    std::string _clipboard;
};

/// The user's desktop. Its clipboard needs the window to be open.
std::unique_ptr<Host> MakeDesktopHost();

} // namespace engine
