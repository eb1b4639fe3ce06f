#include "platform/sound/SoundPlayer.h"

#include "platform/Resources.h"
#include "platform/sound/AlsaDevice.h"
#include "platform/sound/Gain.h"
#include "platform/sound/SoundFile.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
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
// A device left running this long without a sound is stopped.
constexpr auto IdleStop = 500ms;
// How long a sound still playing may go on once the player is being destroyed.
constexpr auto ShutdownGrace = 1s;

constexpr const char* DefaultSounds[] = {"dialog-warning", "bell"};
constexpr const char* ThemeExtensions[] = {".oga", ".ogg", ".wav"};

void Warn(std::string_view name, const std::string& reason)
{
    std::fprintf(
        stderr, "horavox: cannot play \"%.*s\": %s\n", static_cast<int>(name.size()), name.data(), reason.c_str());
}

// Nothing for an empty image, as for one that cannot be decoded.
std::unique_ptr<SoundFile> OpenImage(std::span<const std::uint8_t> image)
{
    if (image.empty())
        return nullptr;
    std::string error;
    auto sound = SoundFile::fromImage(image, error);
    if (!sound)
        Warn("a sound in memory", error);
    return sound;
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
    void playSequence(std::vector<SoundPart> parts) override;
    void setVolumes(const SoundVolumes& volumes) override;
    void cutInSequence(std::vector<SoundPart> parts) override;
    bool busy() override;

private:
    struct Request {
        std::unique_ptr<SoundFile> sound; // null: only stop what is playing
        std::vector<SoundPart> sequence; // opened one by one as they play
        bool isSequence = false;
        bool cutsIn = false; // stops a sequence under way too
        std::uint64_t id = 0;
        unsigned flags = 0; // of a single sound: its kind
        SoundVolumes volumes; // as they were when it was asked for
        bool plays() const { return sound || isSequence; }
    };

    std::optional<std::string> themeFile(std::string_view name) const;
    std::unique_ptr<SoundFile> openNamed(std::string_view name) const;
    std::unique_ptr<SoundFile> openDefault() const;
    std::unique_ptr<SoundFile> open(const SoundPart& part) const;
    bool sequenceAhead() const { return lastSequence_ > finished_; }
    bool playing() const;
    bool submit(Request request, unsigned flags);

    void run();
    void play(SoundFile& sound, const sound::SoundLevel& level);
    bool interrupted();
    bool interruptedLocked() const;
    void nap(std::chrono::microseconds length);

    const SoundPlayerOptions options_;
    sound::AlsaDevice device_; // the player thread's only

    std::mutex mutex_;
    std::condition_variable wake_; // the player thread: a request, or the end
    std::condition_variable requestOver_; // callers of synchronous plays
    // What waits to be played: a request, or sequences with at most one
    // request after each, as synchronous plays would have left them.
    std::deque<Request> queue_;
    bool playingSequence_ = false; // the request being played is a sequence
    bool cut_ = false; // the sequence being played is to stop
    std::uint64_t submitted_ = 0;
    std::uint64_t finished_ = 0; // every request up to this one is over
    std::uint64_t lastSequence_ = 0;
    SoundVolumes volumes_;
    bool quitting_ = false;
    SteadyClock::time_point quitBy_ {};

    std::thread thread_;
};

AlsaSoundPlayer::AlsaSoundPlayer(SoundPlayerOptions options)
    : options_(std::move(options))
    , thread_(&AlsaSoundPlayer::run, this)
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
    Request request;
    request.sound = openNamed(name);
    const bool playable = request.sound != nullptr;
    return submit(std::move(request), flags) && playable;
}

bool AlsaSoundPlayer::playImage(std::span<const std::uint8_t> image, unsigned flags)
{
    Request request;
    request.sound = OpenImage(image);
    const bool playable = request.sound != nullptr;
    return submit(std::move(request), flags) && playable;
}

void AlsaSoundPlayer::messageBeep()
{
    Request request;
    request.sound = openDefault();
    submit(std::move(request), SND_ASYNC);
}

void AlsaSoundPlayer::playSequence(std::vector<SoundPart> parts)
{
    Request request;
    request.sequence = std::move(parts);
    request.isSequence = true;
    submit(std::move(request), SND_ASYNC);
}

void AlsaSoundPlayer::cutInSequence(std::vector<SoundPart> parts)
{
    Request request;
    request.sequence = std::move(parts);
    request.isSequence = true;
    request.cutsIn = true;
    submit(std::move(request), SND_ASYNC);
}

bool AlsaSoundPlayer::busy()
{
    const std::lock_guard lock(mutex_);
    return finished_ < submitted_;
}

void AlsaSoundPlayer::setVolumes(const SoundVolumes& volumes)
{
    const std::lock_guard lock(mutex_);
    volumes_ = volumes;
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
    // The name is a zero-terminated text.
    name = name.substr(0, name.find('\0'));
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
    return SoundFile::fromImage(
        {reinterpret_cast<const std::uint8_t*>(chime->constData()), static_cast<std::size_t>(chime->size())}, error);
}

// A part of a sequence, opened as the play it stands for would open it.
std::unique_ptr<SoundFile> AlsaSoundPlayer::open(const SoundPart& part) const
{
    if (!part.memory)
        return openNamed(part.name);
    return OpenImage(part.image);
}

// Whether something plays as a request sees it: behind a sequence, what was
// asked for after it, as it would play once the sequence is over.
bool AlsaSoundPlayer::playing() const
{
    if (sequenceAhead())
        return !queue_.empty() && !queue_.back().isSequence && queue_.back().plays();
    return finished_ < submitted_;
}

// Any request that is not refused stops what is playing, or, behind a
// sequence, what was asked for after it. False when refused.
bool AlsaSoundPlayer::submit(Request request, unsigned flags)
{
    std::unique_lock lock(mutex_);
    if ((flags & SND_NOSTOP) && playing())
        return false;
    if (request.cutsIn) {
        queue_.clear();
        cut_ = playingSequence_;
    } else if (sequenceAhead()) {
        if (!queue_.empty() && !queue_.back().isSequence)
            queue_.pop_back();
    } else {
        queue_.clear();
    }
    const std::uint64_t id = ++submitted_;
    request.id = id;
    request.flags = flags;
    request.volumes = volumes_;
    if (request.isSequence)
        lastSequence_ = id;
    queue_.push_back(std::move(request));
    wake_.notify_all();
    if (!(flags & SND_ASYNC))
        requestOver_.wait(lock, [&] { return finished_ >= id; });
    return true;
}

void AlsaSoundPlayer::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        const auto hasWork = [&] { return !queue_.empty() || quitting_; };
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
        if (queue_.empty())
            break;
        Request request = std::move(queue_.front());
        queue_.pop_front();
        // Everything before this request has been played or was replaced.
        finished_ = request.id - 1;
        playingSequence_ = request.isSequence;
        cut_ = false;
        requestOver_.notify_all();
        lock.unlock();
        if (request.sound) {
            play(*request.sound, sound::LevelOf(request.flags, request.volumes));
        } else if (request.isSequence) {
            for (const SoundPart& part : request.sequence) {
                if (interrupted())
                    break;
                if (part.reached)
                    part.reached();
                if (const auto sound = open(part))
                    play(*sound, sound::LevelOf(part.kind, request.volumes));
            }
        } else {
            device_.discard();
        }
        const std::uint64_t id = request.id;
        request = {};
        lock.lock();
        playingSequence_ = false;
        finished_ = std::max(finished_, id);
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

void AlsaSoundPlayer::play(SoundFile& sound, const sound::SoundLevel& level)
{
    if (!device_.prepare(sound.rate(), sound.channels()))
        return;
    const auto channels = static_cast<std::size_t>(sound.channels());
    std::vector<std::int16_t> buffer(device_.periodFrames() * channels);
    sound::GainStage gain(level, sound.rate(), sound.channels());
    while (const std::size_t frames = sound.read(buffer)) {
        if (!gain.unity())
            gain.apply(std::span(buffer).first(frames * channels));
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
        } else if (SteadyClock::now() - progressed > sound::StallTime) {
            device_.stalled();
            return;
        }
        nap(std::min<std::chrono::microseconds>(left - DoneAhead, Nap));
    }
}

bool AlsaSoundPlayer::interrupted()
{
    const std::lock_guard lock(mutex_);
    return interruptedLocked();
}

// A sequence is only ever cut short by one that cuts in, or by the end of the
// player.
bool AlsaSoundPlayer::interruptedLocked() const
{
    return (playingSequence_ ? cut_ : !queue_.empty()) || (quitting_ && SteadyClock::now() >= quitBy_);
}

void AlsaSoundPlayer::nap(std::chrono::microseconds length)
{
    std::unique_lock lock(mutex_);
    wake_.wait_for(lock, length, [&] { return interruptedLocked(); });
}

} // namespace

std::unique_ptr<SoundPlayer> CreateSoundPlayer(SoundPlayerOptions options)
{
    return std::make_unique<AlsaSoundPlayer>(std::move(options));
}

} // namespace platform
