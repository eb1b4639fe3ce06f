// SPDX-License-Identifier: GPL-3.0-or-later
// What the sound tests share: wave images, sample patterns, captures read back.
#include "SoundTestSupport.h"

#include "platform/sound/AlsaDevice.h"

#include "platform/Files.h"
#include "support/TestEnvironment.h"

#include <sndfile.h>

#include <cstring>
#include <stdexcept>

namespace sound_test {

namespace {

struct Decoded {
    std::vector<std::int16_t> samples;
    int rate;
    int channels;
};

// Throws when libsndfile cannot open the file, so a missing or unreadable file ends the calling
// test with its path in the message rather than comparing as empty.
Decoded DecodeWhole(const std::string& path)
{
    SF_INFO info {};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file)
        throw std::runtime_error("cannot decode " + path);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(info.frames * info.channels));
    const sf_count_t got = sf_readf_short(file, samples.data(), info.frames);
    sf_close(file);
    // sf_readf_short counts frames, not samples, so the count is multiplied by the channels; a
    // read that ends early drops the zeros left at the tail.
    samples.resize(static_cast<std::size_t>(got * info.channels));
    return {std::move(samples), info.samplerate, info.channels};
}

void Put16(std::vector<std::uint8_t>& out, unsigned value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xff));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xff));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    // Low half first, which with Put16's low byte first gives the little-endian order RIFF needs.
    Put16(out, value & 0xffff);
    Put16(out, value >> 16);
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

} // namespace

std::vector<std::uint8_t> WaveImage(int rate, int channels, std::span<const std::int16_t> samples)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8 is 36. For 100
    // samples dataBytes is 200, this field 236 and the whole image 244 bytes.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    // Format 1 is uncompressed PCM.
    Put16(out, 1);
    Put16(out, static_cast<unsigned>(channels));
    Put32(out, static_cast<std::uint32_t>(rate));
    Put32(out, static_cast<std::uint32_t>(rate * channels * 2));
    Put16(out, static_cast<unsigned>(channels * 2));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (const std::int16_t sample : samples)
        Put16(out, static_cast<std::uint16_t>(sample));
    return out;
}

std::vector<std::int16_t> Pattern(std::size_t samples, int seed)
{
    std::vector<std::int16_t> out(samples);
    for (std::size_t i = 0; i < samples; ++i) {
        // The remainder lies in 0 to 20000, so samples stay within -10000 to 10000. With seed 3,
        // sample 0 has step 314187 % 20001 = 14172 and becomes 4172; sample 1 has step 2090 and
        // becomes -7910.
        const std::size_t step = (i * 7919 + static_cast<std::size_t>(seed) * 104729) % 20001;
        out[i] = static_cast<std::int16_t>(static_cast<int>(step) - 10000);
    }
    return out;
}

void WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes)
{
    platform::WriteFileAtomically(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

std::vector<std::int16_t> WriteWave(const std::string& path, int rate, int channels, std::size_t frames, int seed)
{
    auto samples = Pattern(frames * static_cast<std::size_t>(channels), seed);
    WriteBytes(path, WaveImage(rate, channels, samples));
    return samples;
}

std::vector<std::int16_t> Decode(const std::string& path)
{
    return DecodeWhole(path).samples;
}

std::vector<std::int16_t> Samples8(std::span<const std::uint8_t> image)
{
    const std::uint32_t length = image[40] | (image[41] << 8) | (image[42] << 16) | (image[43] << 24);
    std::vector<std::int16_t> out;
    // 8-bit wave samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
    // 32512.
    for (std::uint32_t i = 0; i < length; ++i)
        out.push_back(static_cast<std::int16_t>((image[44 + i] - 128) * 256));
    return out;
}

std::vector<std::int16_t> Started(int rate, int channels, std::vector<std::int16_t> samples)
{
    // The lead is counted in frames, so it is multiplied by the channels to keep the interleaving
    // aligned.
    samples.insert(samples.begin(), platform::sound::LeadFrames(rate) * static_cast<std::size_t>(channels), 0);
    return samples;
}

std::vector<std::int16_t> StartedFile(const std::string& path)
{
    Decoded decoded = DecodeWhole(path);
    return Started(decoded.rate, decoded.channels, std::move(decoded.samples));
}

std::string NewTestPath(const std::string& stem)
{
    // One counter serves all stems, so no two calls in a process return the same path. Nothing is
    // created here.
    static int number = 0;
    return testing_support::TemporaryHome() + "/" + stem + "-" + std::to_string(++number);
}

// path_ must stay declared before config_, because the ALSA configuration text is built from it.
// The file plugin records what is played and passes it on to the null device.
CaptureDevice::CaptureDevice()
    : path_(NewTestPath("capture"))
    , config_(NewTestPath("alsa"),
          "pcm.null { type null }\n"
          "pcm.!default { type file slave.pcm \"null\" file \""
              + path_ + "\" format \"raw\" }\n")
{
}

std::vector<std::int16_t> CaptureDevice::captured() const
{
    const std::string bytes = platform::ReadWholeFile(path_);
    // Halving drops an odd last byte, and the copy takes the raw capture in the machine's own byte
    // order.
    std::vector<std::int16_t> out(bytes.size() / 2);
    if (!out.empty())
        std::memcpy(out.data(), bytes.data(), out.size() * 2);
    return out;
}

TestPulseServer::TestPulseServer()
    : PulseServer(NewTestPath("pulse"))
{
}

} // namespace sound_test
