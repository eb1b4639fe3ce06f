// SPDX-License-Identifier: GPL-3.0-or-later
// Sound devices for tests and benchmarks: ALSA file devices and a PulseAudio null sink.
#include "AlsaTestDevices.h"

#include "platform/Files.h"

#include <alsa/asoundlib.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <thread>
#include <vector>

namespace sound_test {

namespace {

using namespace std::chrono_literals;

// Runs a PulseAudio server of its own with a null sink, sends ALSA's default device to it and
// records what the sink plays, so that tests can tell which samples sounded and when. The
// constructor starts the server, waits for its socket, starts the recorder with a reader thread,
// and sets the ALSA configuration once the recording arrives in real time. The thread and
// recording() share the samples and arrival times under one mutex. Wave8 makes clips to play;
// AtRecordRate, Correlation and Find look for a clip in the recording.
bool CanConnect(const std::string& socketPath)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    const bool connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

// Starts a program with its standard output and error on the descriptors
// given; it is killed when this process ends.
pid_t Spawn(std::vector<std::string> args, std::vector<std::string> env, int out, int err)
{
    // Everything the child needs is made before the fork.
    std::vector<char*> argv;
    // Both lists point into the strings of args and env, which must not change until the fork.
    std::vector<char*> envp;
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    for (auto& var : env)
        envp.push_back(var.data());
    envp.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(out, 1);
        dup2(err, 2);
        // Looks the program up in the PATH of this process; env applies to the program once it
        // runs. The next line is reached only if this fails.
        execvpe(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    return pid;
}

// Sets the caller's number to -1, so a second call does nothing. Allows 40 waits of 50 ms, about 2
// seconds, before the kill that cannot be ignored.
void End(pid_t& pid)
{
    if (pid <= 0)
        return;
    const pid_t ending = pid;
    pid = -1;
    kill(ending, SIGTERM);
    for (int attempt = 0; attempt < 40; ++attempt) {
        if (waitpid(ending, nullptr, WNOHANG) == ending)
            return;
        std::this_thread::sleep_for(50ms);
    }
    kill(ending, SIGKILL);
    waitpid(ending, nullptr, 0);
}

} // namespace

std::vector<std::uint8_t> Wave8(const std::vector<std::uint8_t>& samples)
{
    std::vector<std::uint8_t> image;
    const auto put = [&](std::uint32_t value, int bytes) {
        // Lowest byte first, as WAVE files want: 11025 is 0x2B11 and becomes 11 2B 00 00.
        for (int i = 0; i < bytes; ++i)
            image.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    const auto tag = [&](const char* text) {
        for (int i = 0; i < 4; ++i)
            image.push_back(static_cast<std::uint8_t>(text[i]));
    };
    const auto size = static_cast<std::uint32_t>(samples.size());
    tag("RIFF");
    // The size leaves out the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
    // data header make 36. With 100 samples it is 136, in a file of 144 bytes.
    put(36 + size, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(11025, 4);
    // Bytes per second, equal to the sample rate because a mono 8-bit sample is one byte.
    put(11025, 4);
    put(1, 2);
    put(8, 2);
    tag("data");
    put(size, 4);
    image.insert(image.end(), samples.begin(), samples.end());
    return image;
}

AlsaConfig::AlsaConfig(const std::string& path, const std::string& text)
{
    platform::WriteFileAtomically(path, text);
    setenv("ALSA_CONFIG_PATH", path.c_str(), 1);
    // ALSA keeps the configuration it has read. Without this, the next device opened could still
    // use the old one.
    snd_config_update_free_global();
}

AlsaConfig::~AlsaConfig()
{
    unsetenv("ALSA_CONFIG_PATH");
    snd_config_update_free_global();
}

PulseServer::PulseServer(const std::string& folder)
    : folder_(folder)
    , socket_(folder + "/native")
    , logPath_(folder + "/pulseaudio.log")
{
    std::filesystem::create_directories(folder_);
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    const char* path = std::getenv("PATH");
    const std::string server = "unix:" + socket_;
    // Home and configuration folders of its own keep the user's PulseAudio settings out.
    const std::vector<std::string> env {"HOME=" + folder_, "XDG_RUNTIME_DIR=" + folder_, "XDG_CONFIG_HOME=" + folder_,
        "PULSE_SERVER=" + server, std::string("PATH=") + (path ? path : "/usr/bin:/bin")};
    const int log = open(logPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    server_ = Spawn({"pulseaudio", "--daemonize=no", "-n", "--exit-idle-time=-1", "--use-pid-file=no",
                        "--disable-shm=yes", "--load=module-null-sink sink_name=nullsink",
                        "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket_},
        env, log, log);
    bool listening = false;
    for (int attempt = 0; attempt < 100 && server_ > 0 && !listening; ++attempt) {
        std::this_thread::sleep_for(50ms);
        listening = CanConnect(socket_);
    }
    int pipeFds[2] = {-1, -1};
    if (listening && pipe2(pipeFds, O_CLOEXEC) == 0) {
        recorder_ = Spawn({"parec", "--latency-msec=10", "-d", "nullsink.monitor", "--raw", "--format=s16le",
                              "--channels=1", "--rate=" + std::to_string(RecordRate)},
            env, pipeFds[1], log);
        // The recorder must hold the last write end. Were this one left open, the reader would see
        // no end of file and the join in stop() would hang.
        close(pipeFds[1]);
        reader_ = std::thread(&PulseServer::record, this, pipeFds[0]);
        ready_ = waitForRealTime();
    }
    if (log >= 0)
        close(log);
    if (ready_)
        config_ = std::make_unique<AlsaConfig>(
            folder_ + "/alsa.conf", "pcm.!default { type pulse server \"" + server + "\" }\n");
}

PulseServer::~PulseServer()
{
    stop();
}

void PulseServer::stop()
{
    // The order matters: ending the recorder closes the pipe, which ends the reader's loop, and
    // only then can the thread be joined. A repeated call finds nothing left to do.
    config_.reset();
    End(recorder_);
    End(server_);
    if (reader_.joinable())
        reader_.join();
}

// Counts the lines pactl prints, one for each stream; -1 means pactl could not be run or failed.
int PulseServer::streams() const
{
    FILE* pipe = popen(("pactl -s unix:" + socket_ + " list short sink-inputs 2>/dev/null").c_str(), "r");
    if (!pipe)
        return -1;
    int lines = 0;
    for (int c; (c = std::fgetc(pipe)) != EOF;)
        lines += c == '\n';
    return pclose(pipe) == 0 ? lines : -1;
}

PulseServer::Recording PulseServer::recording() const
{
    const std::lock_guard lock(mutex_);
    return recording_;
}

void PulseServer::record(int fd)
{
    std::vector<std::int16_t> piece(4096);
    for (;;) {
        const ssize_t got = read(fd, piece.data(), piece.size() * sizeof piece[0]);
        if (got <= 0)
            break;
        // Taken before the lock, so that waiting for the mutex does not make the piece look late.
        const auto now = std::chrono::steady_clock::now();
        const std::lock_guard lock(mutex_);
        recording_.samples.insert(
            recording_.samples.end(), piece.begin(), piece.begin() + got / static_cast<ssize_t>(sizeof piece[0]));
        // Stores the total so far, not the size of the piece.
        recording_.arrivals.push_back({now, recording_.samples.size()});
    }
    close(fd);
}

// Real time: ten pieces in a row, each within 30 ms of the one before.
bool PulseServer::waitForRealTime()
{
    const auto deadline = std::chrono::steady_clock::now() + 6s;
    while (std::chrono::steady_clock::now() < deadline) {
        // Sleeps without the lock, so the reader can add pieces meanwhile.
        std::this_thread::sleep_for(20ms);
        const std::lock_guard lock(mutex_);
        const auto& arrivals = recording_.arrivals;
        // Ten gaps need eleven arrivals.
        if (arrivals.size() < 11)
            continue;
        bool steady = true;
        for (std::size_t i = arrivals.size() - 10; i < arrivals.size(); ++i)
            steady = steady && arrivals[i].when - arrivals[i - 1].when <= 30ms;
        if (steady)
            return true;
    }
    return false;
}

std::vector<double> AtRecordRate(const std::vector<std::uint8_t>& clip)
{
    std::vector<double> in;
    // Silence is 128 in unsigned 8-bit samples and becomes 0.
    for (const std::uint8_t sample : clip)
        in.push_back(sample - 128.0);
    // A whole-number division, so the record rate has to be a multiple of 11025.
    constexpr int Factor = PulseServer::RecordRate / 11025;
    constexpr int Taps = 16;
    std::vector<double> out(in.size() * Factor);
    for (std::size_t m = 0; m < out.size(); ++m) {
        const double t = static_cast<double>(m) / Factor;
        const auto centre = static_cast<long>(t);
        double sum = 0;
        // Takes 16 input samples on each side: for t = 20.5, k runs from 5 to 36. Samples outside
        // the clip count as silence.
        for (long k = centre - Taps + 1; k <= centre + Taps; ++k) {
            if (k < 0 || k >= static_cast<long>(in.size()))
                continue;
            const double x = t - static_cast<double>(k);
            const double sinc = x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
            // Fades the sinc to nothing at a distance of 16 samples, where the sum is cut off.
            const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / Taps);
            sum += in[static_cast<std::size_t>(k)] * sinc * window;
        }
        out[m] = sum;
    }
    return out;
}

// 1 means the same shape at any volume, -1 the same shape inverted. Silence on either side gives 0
// instead of a division by zero.
double Correlation(
    const std::vector<std::int16_t>& recorded, std::size_t at, const std::vector<double>& wanted, std::size_t length)
{
    double xy = 0, xx = 0, yy = 0;
    for (std::size_t i = 0; i < length && at + i < recorded.size() && i < wanted.size(); ++i) {
        const double x = recorded[at + i];
        xy += x * wanted[i];
        xx += x * x;
        yy += wanted[i] * wanted[i];
    }
    return xx > 0 && yy > 0 ? xy / std::sqrt(xx * yy) : 0;
}

std::size_t Find(const std::vector<std::int16_t>& recorded, std::size_t from, std::size_t span,
    const std::vector<double>& wanted, std::size_t length)
{
    std::size_t best = from;
    // Below any correlation, so the first position tried is taken. With none to try, the result is
    // from.
    double bestValue = -2;
    for (std::size_t at = from; at < from + span && at + length < recorded.size(); ++at) {
        const double value = Correlation(recorded, at, wanted, length);
        if (value > bestValue) {
            bestValue = value;
            best = at;
        }
    }
    return best;
}

// An arrival puts the sample no later than its own time less the length of the samples after it.
// Delays only make arrivals late, so the earliest estimate is the best: half a second of samples
// before an arrival at 10.0 gives 9.5, a full second before one at 10.4 gives 9.4, and 9.4 wins.
// Without a fitting arrival the result is the largest time point.
std::chrono::steady_clock::time_point PulseServer::Recording::playedAt(std::size_t sample) const
{
    using SteadyClock = std::chrono::steady_clock;
    auto best = SteadyClock::time_point::max();
    for (const auto& arrival : arrivals) {
        if (arrival.samples < sample || arrival.samples > sample + 2 * RecordRate)
            continue;
        const auto after = std::chrono::duration_cast<SteadyClock::duration>(
            std::chrono::duration<double>(static_cast<double>(arrival.samples - sample) / RecordRate));
        best = std::min(best, arrival.when - after);
    }
    return best;
}

std::size_t PulseServer::Recording::sampleAt(std::chrono::steady_clock::time_point when) const
{
    std::size_t sample = 0;
    for (const auto& arrival : arrivals) {
        if (arrival.when <= when)
            sample = arrival.samples;
    }
    // Samples arrive after they are played, so the search starts at what had arrived by then and
    // moves forward in steps of a millisecond.
    while (sample < samples.size() && playedAt(sample) < when)
        sample += RecordRate / 1000;
    return sample;
}

} // namespace sound_test
