#include "platform/sound/SoundPlayer.h"

#include "platform/Resources.h"
#include "platform/sound/AlsaDevice.h"
#include "platform/sound/SoundFile.h"

#include <chrono>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace platform {

namespace {

using namespace std::chrono_literals;
using sound::SoundFile;
using SteadyClock = std::chrono::steady_clock;

// A synchronous play returns when this much is left to be heard, so that the
// next sound is written before the device runs dry: words follow without a gap.
constexpr auto DoneAhead = 15ms;
// The longest nap while waiting for the device to play out.
constexpr auto Nap = 10ms;
// A device that plays nothing for this long is taken as gone.
constexpr auto Stalled = 2s;
// A device left running this long without a sound is stopped.
constexpr auto IdleStop = 500ms;
// How long a sound still playing may go on once the player is being destroyed.
constexpr auto ShutdownGrace = 1s;

constexpr const char* DefaultSounds[] = {"dialog-warning", "bell"};
constexpr const char* ThemeExtensions[] = {".oga", ".ogg", ".wav"};

void Warn(std::string_view name, const std::string& reason)
{
    std::fprintf(stderr, "horavox: cannot play \"%.*s\": %s\n", static_cast<int>(name.size()),
                 name.data(), reason.c_str());
}

bool IsRegularFile(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

class AlsaSoundPlayer final : public SoundPlayer {
public:
    explicit AlsaSoundPlayer(SoundPlayerOptions options);
    ~AlsaSoundPlayer() override;
    AlsaSoundPlayer(const AlsaSoundPlayer&) = delete;
    AlsaSoundPlayer& operator=(const AlsaSoundPlayer&) = delete;

    bool playName(std::string_view name, unsigned flags) override;
    bool playImage(std::span<const std::uint8_t> image, unsigned flags) override;
    void messageBeep() override;

private:
    struct Request {
        std::unique_ptr<SoundFile> sound; // null: only stop what is playing
        std::uint64_t id;
    };

    std::optional<std::string> themeFile(std::string_view name) const;
    std::unique_ptr<SoundFile> openNamed(std::string_view name) const;
    std::unique_ptr<SoundFile> openDefault() const;
    bool playing() const { return finished_ < submitted_; }
    bool submit(std::unique_ptr<SoundFile> sound, unsigned flags);

    void run();
    void play(SoundFile& sound);
    bool interrupted();
    void nap(std::chrono::microseconds length);

    const SoundPlayerOptions options_;
    sound::AlsaDevice device_; // the player thread's only

    std::mutex mutex_;
    std::condition_variable wake_;     // the player thread: a request, or the end
    std::condition_variable requestOver_; // callers of synchronous plays
    std::optional<Request> pending_;
    std::uint64_t submitted_ = 0;
    std::uint64_t finished_ = 0; // every request up to this one is over
    bool quitting_ = false;
    SteadyClock::time_point quitBy_{};

    std::thread thread_;
};

AlsaSoundPlayer::AlsaSoundPlayer(SoundPlayerOptions options)
    : options_(std::move(options)), thread_(&AlsaSoundPlayer::run, this)
{
}

AlsaSoundPlayer::~AlsaSoundPlayer()
{
    {
        const std::lock_guard lock(mutex_);
        quitting_ = true;
        quitBy_ = SteadyClock::now() + ShutdownGrace;
    }
    wake_.notify_all();
    thread_.join();
}

bool AlsaSoundPlayer::playName(std::string_view name, unsigned flags)
{
    // The name is a zero-terminated text.
    name = name.substr(0, name.find('\0'));
    auto sound = openNamed(name);
    const bool playable = sound != nullptr;
    return submit(std::move(sound), flags) && playable;
}

bool AlsaSoundPlayer::playImage(std::span<const std::uint8_t> image, unsigned flags)
{
    std::unique_ptr<SoundFile> sound;
    if (!image.empty()) {
        std::string error;
        sound = SoundFile::fromImage(image, error);
        if (!sound)
            Warn("a sound in memory", error);
    }
    const bool playable = sound != nullptr;
    return submit(std::move(sound), flags) && playable;
}

void AlsaSoundPlayer::messageBeep()
{
    submit(openDefault(), SND_ASYNC);
}

std::optional<std::string> AlsaSoundPlayer::themeFile(std::string_view name) const
{
    if (name.empty() || name.find('/') != std::string_view::npos)
        return std::nullopt;
    for (const char* extension : ThemeExtensions) {
        std::string path = options_.themeFolder + std::string(name) + extension;
        if (IsRegularFile(path))
            return path;
    }
    return std::nullopt;
}

// A sound-theme event first, then a file as written; neither gives the
// default sound. A file that is there but no sound is silent.
std::unique_ptr<SoundFile> AlsaSoundPlayer::openNamed(std::string_view name) const
{
    std::optional<std::string> path = themeFile(name);
    if (!path && IsRegularFile(std::string(name)))
        path = std::string(name);
    if (!path)
        return openDefault();
    std::string error;
    auto sound = SoundFile::open(*path, error);
    if (!sound)
        Warn(name, error);
    return sound;
}

std::unique_ptr<SoundFile> AlsaSoundPlayer::openDefault() const
{
    std::string error;
    for (const char* name : DefaultSounds) {
        if (const auto path = themeFile(name)) {
            if (auto sound = SoundFile::open(*path, error))
                return sound;
        }
    }
    const auto chime = FindResource("SOUND", "CHIME");
    if (!chime)
        return nullptr;
    return SoundFile::fromImage({reinterpret_cast<const std::uint8_t*>(chime->constData()),
                                 static_cast<std::size_t>(chime->size())},
                                error);
}

// Any request that is not refused stops what is playing. False when refused.
bool AlsaSoundPlayer::submit(std::unique_ptr<SoundFile> sound, unsigned flags)
{
    std::unique_lock lock(mutex_);
    if ((flags & SND_NOSTOP) && playing())
        return false;
    const std::uint64_t id = ++submitted_;
    pending_ = Request{std::move(sound), id};
    wake_.notify_all();
    if (!(flags & SND_ASYNC))
        requestOver_.wait(lock, [&] { return finished_ >= id; });
    return true;
}

void AlsaSoundPlayer::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        const auto hasWork = [&] { return pending_.has_value() || quitting_; };
        if (!hasWork()) {
            if (device_.running()) {
                if (!wake_.wait_for(lock, IdleStop, hasWork)) {
                    device_.discard();
                    continue;
                }
            } else {
                wake_.wait(lock, hasWork);
            }
        }
        // A sound asked for just before the end still plays, within the grace.
        if (!pending_)
            break;
        Request request = std::move(*pending_);
        pending_.reset();
        // Everything before this request has been played or was replaced.
        finished_ = request.id - 1;
        requestOver_.notify_all();
        lock.unlock();
        if (request.sound)
            play(*request.sound);
        else
            device_.discard();
        request.sound.reset();
        lock.lock();
        finished_ = std::max(finished_, request.id);
        requestOver_.notify_all();
    }
    // The end of the last sound is still heard, within the grace.
    const auto left = std::max(quitBy_ - SteadyClock::now(), SteadyClock::duration::zero());
    lock.unlock();
    std::this_thread::sleep_for(std::min<SteadyClock::duration>(device_.queued(), left));
    device_.close();
    lock.lock();
    finished_ = submitted_;
    requestOver_.notify_all();
}

void AlsaSoundPlayer::play(SoundFile& sound)
{
    if (!device_.prepare(sound.rate(), sound.channels()))
        return;
    const auto channels = static_cast<std::size_t>(sound.channels());
    std::vector<std::int16_t> buffer(device_.periodFrames() * channels);
    while (const std::size_t frames = sound.read(buffer)) {
        const std::int16_t* next = buffer.data();
        std::size_t left = frames;
        while (left > 0) {
            if (interrupted()) {
                device_.discard();
                return;
            }
            const long written = device_.write(next, left);
            if (written < 0)
                return;
            if (written == 0) {
                if (!device_.waitForRoom())
                    return;
                continue;
            }
            next += static_cast<std::size_t>(written) * channels;
            left -= static_cast<std::size_t>(written);
        }
    }
    device_.start();
    // Played out to within DoneAhead; the rest plays on while the next sound
    // is being written behind it.
    auto least = device_.queued();
    auto progressed = SteadyClock::now();
    for (;;) {
        if (interrupted()) {
            device_.discard();
            return;
        }
        const auto left = device_.queued();
        if (left <= DoneAhead) {
            device_.worked();
            return;
        }
        if (left < least) {
            least = left;
            progressed = SteadyClock::now();
        } else if (SteadyClock::now() - progressed > Stalled) {
            device_.fail("the sound device stopped playing", -ETIMEDOUT);
            return;
        }
        nap(std::min<std::chrono::microseconds>(left - DoneAhead, Nap));
    }
}

bool AlsaSoundPlayer::interrupted()
{
    const std::lock_guard lock(mutex_);
    return pending_.has_value() || (quitting_ && SteadyClock::now() >= quitBy_);
}

void AlsaSoundPlayer::nap(std::chrono::microseconds length)
{
    std::unique_lock lock(mutex_);
    wake_.wait_for(lock, length, [&] { return pending_.has_value(); });
}

} // namespace

std::unique_ptr<SoundPlayer> CreateSoundPlayer(SoundPlayerOptions options)
{
    return std::make_unique<AlsaSoundPlayer>(std::move(options));
}

} // namespace platform
