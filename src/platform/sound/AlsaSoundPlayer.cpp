// SPDX-License-Identifier: GPL-3.0-or-later
// The sound player: one thread plays named sounds, images and queued sequences on the ALSA device.
#include "platform/sound/SoundPlayer.h"

#include "platform/Errors.h"
#include "platform/Resources.h"
#include "platform/Translate.h"
#include "platform/sound/AlsaDevice.h"
#include "platform/sound/Gain.h"
#include "platform/sound/SoundFile.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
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
// A device left running this long without a sound is closed, unless a sound
// is due: while a stream is open a sound server keeps mixing it, and the next
// sound opens a fresh one behind a lead of silence, heard whole.
constexpr auto IdleStop = 200ms;
// A device opened for a sound that did not come is closed this long after.
constexpr auto IdleClose = 1s;
// How long before a sound that is due the device is opened: opening takes
// some milliseconds with a sound server, which would delay the sound.
constexpr auto OpenAhead = 400ms;
// A primed sequence is begun this long before its moment: the device is
// opened and started on silence that ends LeadShort before the moment, and
// topped up TopUpAt before it, once the device plays and its delay tells when
// the next frame written is heard. The silence left at the top-up (TopUpAt -
// LeadShort) outlasts a sound server's hold of a period ahead.
constexpr auto PrimeLead = 350ms;
constexpr auto LeadShort = 50ms;
constexpr auto TopUpAt = 250ms;
// A primed sequence that no request took this long after its moment stops.
constexpr auto AdoptWithin = 500ms;
// A sound expected this much earlier or later than told before is news.
constexpr auto DueMoved = 100ms;
// How long a sound still playing may go on once the player is being destroyed.
constexpr auto ShutdownGrace = 1s;

constexpr const char* DefaultSounds[] = {"dialog-warning", "bell"};
constexpr const char* ThemeExtensions[] = {".oga", ".ogg", ".wav"};

void WarnCannotPlay(std::string_view name, const std::string& reason)
{
    Warn(Tr("AlsaSoundPlayer", "cannot play \"%1\": %2").arg(name).arg(reason).str());
}

// Nothing for an empty image, as for one that cannot be decoded.
std::unique_ptr<SoundFile> OpenImage(std::span<const std::uint8_t> image)
{
    if (image.empty())
        return nullptr;
    std::string error;
    auto sound = SoundFile::fromImage(image, error);
    if (!sound)
        WarnCannotPlay("a sound in memory", error);
    return sound;
}

// Runs work with the lock released, so that callers are not held up by the
// device.
template <class Work>
void Unlocked(std::unique_lock<std::mutex>& lock, Work work)
{
    lock.unlock();
    work();
    lock.lock();
}

// The same sounds, as a primed sequence and the request for it name them.
bool SameParts(const std::vector<SoundPart>& a, const std::vector<SoundPart>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const SoundPart& x, const SoundPart& y) {
        return x.memory == y.memory && x.image == y.image && x.name == y.name && x.kind == y.kind && !x.reached
            && !y.reached;
    });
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
    void watchBusy(std::function<void(bool)> changed) override;
    void expectSound(std::chrono::milliseconds in) override;
    void primeSequence(std::vector<SoundPart> parts, std::chrono::milliseconds in) override;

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
    // A sequence written ahead of its moment, until a request takes it.
    struct Primed {
        std::vector<SoundPart> parts;
        SteadyClock::time_point due;
        SoundVolumes volumes;
        bool started = false; // the player thread has begun it
        bool over = false;
        bool withdrawn = false;
        std::uint64_t takenBy = 0; // the request that took it; 0 for none yet
    };

    std::optional<std::string> themeFile(std::string_view name) const;
    std::unique_ptr<SoundFile> openNamed(std::string_view name) const;
    std::unique_ptr<SoundFile> openDefault() const;
    std::unique_ptr<SoundFile> open(const SoundPart& part) const;
    bool sequenceAhead() const { return lastSequence_ > finished_; }
    bool playing() const;
    bool submit(Request request, unsigned flags);
    // Tells the watcher when busy() is no longer what it was last told.
    void tellBusy();
    bool takesPrimed(const Request& request) const;
    void withdrawPrimed();
    bool primedUntaken() const { return primed_ && primed_->started && !primed_->over && !primed_->takenBy; }

    void run();
    void waitIdle(std::unique_lock<std::mutex>& lock, SteadyClock::time_point idleSince);
    void playPrimed(std::unique_lock<std::mutex>& lock);
    // The parts one behind the other, then played out once; the first heard
    // from `at` when given.
    void playParts(const std::vector<SoundPart>& parts, const SoundVolumes& volumes,
        std::optional<SteadyClock::time_point> at = std::nullopt);
    // Written to the device, its first frame heard at `at` when given; false
    // when it was cut short or failed.
    bool write(SoundFile& sound, const sound::SoundLevel& level, std::optional<SteadyClock::time_point> at);
    bool leadTo(SteadyClock::time_point at);
    // Played out to within DoneAhead.
    void playOut();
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
    std::optional<SteadyClock::time_point> due_; // of the next sound expected
    std::uint64_t dueChanges_ = 0;
    std::function<void(bool)> busyWatch_;
    bool busyTold_ = false;
    std::optional<Primed> primed_;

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

void AlsaSoundPlayer::watchBusy(std::function<void(bool)> changed)
{
    const std::lock_guard lock(mutex_);
    busyWatch_ = std::move(changed);
    busyTold_ = finished_ < submitted_;
}

void AlsaSoundPlayer::tellBusy()
{
    const bool busy = finished_ < submitted_;
    if (busy == busyTold_)
        return;
    busyTold_ = busy;
    if (busyWatch_)
        busyWatch_(busy);
}

void AlsaSoundPlayer::setVolumes(const SoundVolumes& volumes)
{
    const std::lock_guard lock(mutex_);
    volumes_ = volumes;
}

// Told every second: only a moment that moved wakes the player thread.
void AlsaSoundPlayer::expectSound(std::chrono::milliseconds in)
{
    const auto due = SteadyClock::now() + in;
    {
        const std::lock_guard lock(mutex_);
        if (due_ && due - *due_ < DueMoved && *due_ - due < DueMoved)
            return;
        due_ = due;
        ++dueChanges_;
    }
    wake_.notify_all();
}

void AlsaSoundPlayer::primeSequence(std::vector<SoundPart> parts, std::chrono::milliseconds in)
{
    {
        const std::lock_guard lock(mutex_);
        const auto due = SteadyClock::now() + in;
        if (primed_ && !primed_->withdrawn && !primed_->takenBy && primed_->due - due < DueMoved
            && due - primed_->due < DueMoved && SameParts(parts, primed_->parts))
            return;
        withdrawPrimed();
        if (parts.empty() || primedUntaken() || (primed_ && primed_->takenBy && !primed_->over))
            return;
        primed_ = Primed {std::move(parts), due, volumes_};
        ++dueChanges_;
    }
    wake_.notify_all();
}

// What was primed goes, and what is heard of it stops; once taken it is a
// request like any other.
void AlsaSoundPlayer::withdrawPrimed()
{
    if (!primed_ || primed_->takenBy)
        return;
    if (primedUntaken())
        primed_->withdrawn = true;
    else
        primed_.reset();
}

// The request for the primed sequence, about its moment, with nothing
// before it.
bool AlsaSoundPlayer::takesPrimed(const Request& request) const
{
    return request.isSequence && !request.cutsIn && primed_ && primed_->started && !primed_->withdrawn
        && !primed_->takenBy && queue_.empty() && finished_ == submitted_
        && SteadyClock::now() <= primed_->due + AdoptWithin && SameParts(request.sequence, primed_->parts);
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
        WarnCannotPlay(name, error);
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
    if (takesPrimed(request)) {
        const std::uint64_t id = ++submitted_;
        lastSequence_ = id;
        primed_->takenBy = id;
        if (primed_->over)
            finished_ = id;
        tellBusy();
        requestOver_.notify_all();
        return true;
    }
    withdrawPrimed();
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
    tellBusy();
    wake_.notify_all();
    if (!(flags & SND_ASYNC))
        requestOver_.wait(lock, [&] { return finished_ >= id; });
    return true;
}

void AlsaSoundPlayer::run()
{
    std::unique_lock lock(mutex_);
    auto idleSince = SteadyClock::now();
    for (;;) {
        if (queue_.empty() && !quitting_) {
            if (primed_ && !primed_->started && SteadyClock::now() >= primed_->due - PrimeLead) {
                playPrimed(lock);
                idleSince = SteadyClock::now();
            } else {
                waitIdle(lock, idleSince);
            }
            continue;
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
            if (write(*request.sound, sound::LevelOf(request.flags, request.volumes), std::nullopt))
                playOut();
        } else if (request.isSequence) {
            playParts(request.sequence, request.volumes);
        } else {
            device_.discard();
        }
        const std::uint64_t id = request.id;
        request = {};
        idleSince = SteadyClock::now();
        lock.lock();
        playingSequence_ = false;
        finished_ = std::max(finished_, id);
        tellBusy();
        requestOver_.notify_all();
    }
    // The end of the last sound is still heard, within the grace.
    const auto left = std::max(quitBy_ - SteadyClock::now(), SteadyClock::duration::zero());
    lock.unlock();
    std::this_thread::sleep_for(std::min<SteadyClock::duration>(device_.queued(), left));
    device_.close();
    lock.lock();
    finished_ = submitted_;
    tellBusy();
    requestOver_.notify_all();
}

// Played as a sequence that nothing waits for, until a request takes it.
void AlsaSoundPlayer::playPrimed(std::unique_lock<std::mutex>& lock)
{
    primed_->started = true;
    const std::vector<SoundPart> parts = primed_->parts;
    const SoundVolumes volumes = primed_->volumes;
    const auto due = primed_->due;
    playingSequence_ = true;
    cut_ = false;
    Unlocked(lock, [&] { playParts(parts, volumes, due); });
    playingSequence_ = false;
    primed_->over = true;
    if (primed_->takenBy) {
        finished_ = std::max(finished_, primed_->takenBy);
        tellBusy();
        requestOver_.notify_all();
    }
}

void AlsaSoundPlayer::playParts(
    const std::vector<SoundPart>& parts, const SoundVolumes& volumes, std::optional<SteadyClock::time_point> at)
{
    bool written = false;
    for (const SoundPart& part : parts) {
        if (interrupted())
            break;
        // As behind synchronous plays: what comes before it is heard.
        if (part.reached) {
            if (written)
                playOut();
            written = false;
            part.reached();
        }
        if (const auto sound = open(part)) {
            written = write(*sound, sound::LevelOf(part.kind, volumes), written ? std::nullopt : at) || written;
            at.reset();
        }
    }
    if (written)
        playOut();
}

// Waits for a request, the end or a sound expected. Meanwhile the device is
// closed once idle, unless a sound is due soon, and opened ahead of one.
void AlsaSoundPlayer::waitIdle(std::unique_lock<std::mutex>& lock, SteadyClock::time_point idleSince)
{
    const std::uint64_t changes = dueChanges_;
    const auto woken = [&] { return !queue_.empty() || quitting_ || dueChanges_ != changes; };
    const auto now = SteadyClock::now();
    if (due_ && *due_ + IdleClose <= now)
        due_.reset();
    if (primed_ && !primed_->started) {
        // The primed sequence opens the device itself.
        wake_.wait_until(lock, primed_->due - PrimeLead, woken);
        return;
    }
    if (device_.running()) {
        if (!wake_.wait_until(lock, idleSince + IdleStop, woken)) {
            const bool soon = due_ && *due_ - OpenAhead <= now + IdleStop;
            Unlocked(lock, [&] { soon ? device_.discard() : device_.close(); });
        }
        return;
    }
    if (device_.isOpen()) {
        // Not closed only to be opened again for a sound due by then.
        auto closeAt = idleSince + IdleClose;
        if (due_ && *due_ - OpenAhead <= std::max(closeAt, now))
            closeAt = std::max(closeAt, *due_ + IdleClose);
        if (!wake_.wait_until(lock, closeAt, woken))
            Unlocked(lock, [&] { device_.close(); });
        return;
    }
    if (!due_) {
        wake_.wait(lock, woken);
        return;
    }
    if (wake_.wait_until(lock, *due_ - OpenAhead, woken))
        return;
    Unlocked(lock, [&] { device_.openAhead(); });
    // Without a device, tried once for this sound.
    if (!device_.isOpen())
        due_.reset();
}

bool AlsaSoundPlayer::write(SoundFile& sound, const sound::SoundLevel& level, std::optional<SteadyClock::time_point> at)
{
    if (!device_.prepare(sound.rate(), sound.channels()) || (at && !leadTo(*at)))
        return false;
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
                return false;
            }
            const long written = device_.write(next, left);
            if (written < 0)
                return false;
            if (written == 0) {
                if (!device_.waitForRoom())
                    return false;
                continue;
            }
            next += static_cast<std::size_t>(written) * channels;
            left -= static_cast<std::size_t>(written);
        }
    }
    device_.start();
    return true;
}

// Silence before a sound, so that its first frame is heard at `at`: the
// device starts on silence that ends a little before, and once it plays its
// delay tells how much more to write. Behind a sound still playing, the sound
// follows it.
bool AlsaSoundPlayer::leadTo(SteadyClock::time_point at)
{
    using std::chrono::duration_cast;
    using std::chrono::microseconds;
    if (device_.queued() > 0us)
        return true;
    if (!device_.writeSilence(device_.framesIn(duration_cast<microseconds>(at - LeadShort - SteadyClock::now()))))
        return false;
    device_.start();
    nap(duration_cast<microseconds>(at - TopUpAt - SteadyClock::now()));
    if (interrupted()) {
        device_.discard();
        return false;
    }
    const auto left = duration_cast<microseconds>(at - SteadyClock::now()) - device_.queued();
    return device_.isOpen() && device_.writeSilence(device_.framesIn(left));
}

// The rest plays on while the next sound is being written behind it.
void AlsaSoundPlayer::playOut()
{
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
        nap(left - DoneAhead);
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
    const auto now = SteadyClock::now();
    // A primed sequence stops for anything else, and when nobody took it.
    if (primedUntaken())
        return !queue_.empty() || primed_->withdrawn || quitting_ || now > primed_->due + AdoptWithin;
    return (playingSequence_ ? cut_ : !queue_.empty()) || (quitting_ && now >= quitBy_);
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
