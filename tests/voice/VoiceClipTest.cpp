// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the voice clips: added to a phrase from memory, and embedded as the committed waves.
#include "voice/VoiceClip.h"
#include "platform/Files.h"
#include "platform/Resources.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Reads the wave from the source tree, so that what is embedded in the program can be compared
// with it byte for byte.
std::vector<std::uint8_t> CommittedClip(const std::string& name)
{
    const std::string bytes
        = platform::ReadWholeFile(std::string(HORAVOX_SOURCE_DIR) + "/resources/voice/" + name + ".wav");
    return {bytes.begin(), bytes.end()};
}

// Reads four bytes, lowest first: 11 2B 00 00 in hex is 0x2B11, or 11025. The top byte is widened
// before the shift because a plain int would overflow from 0x80 up. The caller must ensure that at
// + 3 lies within the vector.
std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t Le16(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

struct Lookup {
    const char* name;
    const char* type;
    const char* clip; // nullptr: no such resource
};

class PlayClipTest : public ::testing::TestWithParam<Lookup> {
protected:
    testing_support::FakeServices fakes;
};

TEST_P(PlayClipTest, AddsTheClipFromMemoryToThePhraseBehindWhatIsThere)
{
    const Lookup& lookup = GetParam();
    // One part is there beforehand, to show that PlayClip appends and leaves earlier parts alone.
    std::vector<platform::SoundPart> phrase(1);
    phrase[0].name = "before";
    PlayClip(lookup.name, lookup.type, phrase);

    EXPECT_TRUE(fakes.sound.requests.empty()) << "nothing plays until the phrase is handed over";
    // An assertion that stops the test, since the second part is read next.
    ASSERT_EQ(phrase.size(), 2u);
    EXPECT_EQ(phrase[0].name, "before");
    const auto& part = phrase[1];
    // This holds for a missing clip too: its part is still added, marked as memory, but with an
    // empty image.
    EXPECT_TRUE(part.memory);
    if (lookup.clip)
        EXPECT_EQ(part.image, CommittedClip(lookup.clip));
    else
        EXPECT_TRUE(part.image.empty()) << "a missing clip plays nothing";
}

// Name and type are matched without regard to case. An unlisted number, a bare prefix, an empty
// name, another or empty type, and a path leading to a real clip must each find nothing.
INSTANTIATE_TEST_SUITE_P(Names, PlayClipTest,
    ::testing::Values(Lookup {"WAVEFILE_7", "Wavefile", "WAVEFILE_7"},
        Lookup {"Wavefile_oclock", "Wavefile", "WAVEFILE_OCLOCK"}, Lookup {"WaveFile_0", "WAVEFILE", "WAVEFILE_0"},
        Lookup {"wavefile_50", "wavefile", "WAVEFILE_50"}, Lookup {"WAVEFILE_99", "Wavefile", nullptr},
        Lookup {"WAVEFILE_", "Wavefile", nullptr}, Lookup {"", "Wavefile", nullptr},
        Lookup {"WAVEFILE_7", "Sound", nullptr}, Lookup {"WAVEFILE_7", "", nullptr},
        Lookup {"../WAVEFILE/WAVEFILE_7", "Wavefile", nullptr}));

// The clips the resource file lists.
std::vector<std::string> ListedClips()
{
    const auto qrc = platform::ReadWholeFile(std::string(HORAVOX_SOURCE_DIR) + "/resources/voice/voice.qrc");
    const std::string text(qrc.begin(), qrc.end());
    std::vector<std::string> names;
    const std::string key = "alias=\"WAVEFILE_";
    for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
        // The key ends in the nine characters of "WAVEFILE_". Stepping back over them puts start
        // just behind the opening quote, so the name keeps its prefix.
        const auto start = at + key.size() - 9;
        names.push_back(text.substr(start, text.find('"', start) - start));
    }
    return names;
}

// Every clip is there, in the format the player is handed: RIFF, PCM, mono,
// 8-bit, 11025 Hz; a word or short phrase 0.30 to 1.0 s, a pause silent.
TEST(VoiceClips, AreEmbeddedAsMono8Bit11025HzWavesOfAWord)
{
    std::vector<std::string> names = ListedClips();
    // Known names are required first; otherwise an empty list would let the loop below pass
    // without checking a clip.
    for (const char* name : {"WAVEFILE_0", "WAVEFILE_OCLOCK", "WAVEFILE_20", "WAVEFILE_50", "WAVEFILE_COMMA"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        const auto resource = platform::FindResource("WAVEFILE", name);
        ASSERT_TRUE(resource);
        const std::vector<std::uint8_t> b(resource->begin(), resource->end());
        ASSERT_GE(b.size(), 44u);
        EXPECT_EQ(std::memcmp(b.data(), "RIFF", 4), 0);
        // The RIFF size leaves out the first eight bytes, its tag and the size itself.
        EXPECT_EQ(Le32(b, 4) + 8, b.size());
        EXPECT_EQ(std::memcmp(b.data() + 8, "WAVEfmt ", 8), 0);
        // A format chunk of 16 bytes puts the data tag at 36 and the first sample at 44, the
        // offsets used below.
        EXPECT_EQ(Le32(b, 16), 16u);
        EXPECT_EQ(Le16(b, 20), 1); // PCM
        EXPECT_EQ(Le16(b, 22), 1); // mono
        EXPECT_EQ(Le32(b, 24), 11025u);
        EXPECT_EQ(Le32(b, 28), 11025u);
        EXPECT_EQ(Le16(b, 32), 1);
        EXPECT_EQ(Le16(b, 34), 8);
        EXPECT_EQ(std::memcmp(b.data() + 36, "data", 4), 0);
        // With one byte a sample, the size of the data is also the number of samples.
        const std::uint32_t samples = Le32(b, 40);
        // Not an equality, because RIFF pads a chunk of odd size with one more byte.
        EXPECT_LE(44 + samples, b.size());
        if (name == "WAVEFILE_COMMA" || name == "WAVEFILE_PERIOD") {
            // Unsigned 8-bit samples rest at 0x80, so a silent pause holds that value throughout.
            EXPECT_EQ(std::count(b.begin() + 44, b.end(), 0x80), samples);
            continue;
        }
        // 0.30 s at 11025 samples a second is 3307.5, rounded up to 3308.
        EXPECT_GE(samples, 3308u);
        EXPECT_LE(samples, 11025u);
    }
}

} // namespace
