// SPDX-License-Identifier: GPL-3.0-or-later
// What the sound tests share: wave images, sample patterns, captures read back.
#pragma once

#include "AlsaTestDevices.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace sound_test {

// A 16-bit PCM RIFF wave of the interleaved samples.
std::vector<std::uint8_t> WaveImage(int rate, int channels, std::span<const std::int16_t> samples);
// Samples no two seeds share, so a capture tells which sound was played.
std::vector<std::int16_t> Pattern(std::size_t samples, int seed);
void WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes);
// Writes a wave of the pattern and returns its samples.
std::vector<std::int16_t> WriteWave(const std::string& path, int rate, int channels, std::size_t frames, int seed);
// The samples of a sound file as libsndfile decodes them to 16 bits.
std::vector<std::int16_t> Decode(const std::string& path);
// The samples of an 8-bit wave image with the plain 44-byte header, as 16-bit samples.
std::vector<std::int16_t> Samples8(std::span<const std::uint8_t> image);

// What a device that starts afresh is given for a sound: the player's lead of
// silence, then the sound's interleaved samples.
std::vector<std::int16_t> Started(int rate, int channels, std::vector<std::int16_t> samples);
// The same for a sound file, at its own rate and channels.
std::vector<std::int16_t> StartedFile(const std::string& path);

// A new path in the test's temporary home.
std::string NewTestPath(const std::string& stem);

// The default device writes everything played to a file, as fast as it comes.
class CaptureDevice {
public:
    CaptureDevice();
    // Read after the player that wrote it has been destroyed.
    std::vector<std::int16_t> captured() const;

private:
    std::string path_;
    AlsaConfig config_;
};

// A real-time PulseAudio server in the test's temporary home.
class TestPulseServer : public PulseServer {
public:
    TestPulseServer();
};

} // namespace sound_test
