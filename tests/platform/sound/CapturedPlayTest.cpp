// SPDX-License-Identifier: GPL-3.0-or-later
// The real player on a default device that writes what it plays to a file.
#include "SoundTestSupport.h"

#include "clock/ClockState.h"
#include "clock/Settings.h"
#include "platform/Files.h"
#include "platform/Resources.h"
#include "platform/sound/SoundPlayer.h"
#include "support/Fakes.h"
#include "support/TestEnvironment.h"
#include "voice/Announcement.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace {

using platform::SND_ALARM;
using platform::SND_ASYNC;
using platform::SND_FADEIN;
using platform::SND_MEMORY;
using platform::SND_SYNC;
using platform::SND_VOICE;
using Samples = std::vector<std::int16_t>;

// A name that is not among the resources gives an empty vector instead of a failure here, so a
// missing clip shows only later, when the captured samples are compared.
std::vector<std::uint8_t> Clip(const char* name)
{
    const auto clip = platform::FindResource("WAVEFILE", name);
    return clip ? std::vector<std::uint8_t>(clip->begin(), clip->end()) : std::vector<std::uint8_t> {};
}

// The parts are put together with nothing between them, so a comparison against the result also
// fails on any extra samples the player puts between two sounds.
Samples Joined(std::initializer_list<Samples> parts)
{
    Samples all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Equal sample for sample; on a difference says where, not every sample.
::testing::AssertionResult SameSamples(const Samples& actual, const Samples& expected)
{
    // The lengths are compared first, which keeps the indexing of expected in the loop below
    // within bounds.
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure()
            << "captured " << actual.size() << " samples, expected " << expected.size();
    for (std::size_t i = 0; i < actual.size(); ++i) {
        if (actual[i] != expected[i])
            return ::testing::AssertionFailure()
                << "sample " << i << " is " << actual[i] << ", expected " << expected[i];
    }
    return ::testing::AssertionSuccess();
}

// The samples at a gain, rounded as the player rounds them; with a fade of
// fadeFrames the gain rises from 0 over those frames (mono).
Samples AtGain(const Samples& samples, double gain, std::size_t fadeFrames = 0)
{
    Samples out;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The rise starts at exactly 0 and reaches 1 at frame fadeFrames: with a fade of 16000
        // frames, frame 8000 is at half. Without a fade the first condition is never true, so
        // nothing is divided by zero.
        const double rise = i < fadeFrames ? static_cast<double>(i) / static_cast<double>(fadeFrames) : 1.0;
        // lround rounds halves away from zero, so -1 at a gain of 0.5 becomes -1, not 0. The cast
        // keeps the value only for gains from 0 to 1; a larger one could leave the 16-bit range.
        out.push_back(static_cast<std::int16_t>(std::lround(samples[i] * gain * rise)));
    }
    return out;
}

// The result is an int because the peak of -32768 is 32768, which a 16-bit sample cannot hold.
int Peak(std::span<const std::int16_t> samples)
{
    int peak = 0;
    for (const std::int16_t sample : samples)
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

class CapturedPlay : public ::testing::Test {
protected:
    // A fresh theme folder holds no sounds, so a test decides itself which theme sounds exist.
    // File names are appended directly to the returned path here and below, so it has to end in a
    // separator.
    void SetUp() override { options.themeFolder = testing_support::NewFolder("theme"); }

    // What reached the device while play ran on a new player, read once the
    // player is gone.
    Samples capture(const std::function<void(platform::SoundPlayer&)>& play)
    {
        auto player = platform::CreateSoundPlayer(options);
        play(*player);
        // The player has to go before the capture is read, since an asynchronous sound may still
        // be under way when play returns. Tests that ask for one expect it whole, so they also
        // rely on the destructor not cutting it off.
        player.reset();
        return device.captured();
    }

    // Built with the fixture, so it is there before capture makes a player and outlives each of
    // those players.
    sound_test::CaptureDevice device;
    // Read each time capture makes a player, so a test has to change it before that call.
    platform::SoundPlayerOptions options;
};

// The capture device runs dry at once, so each word starts it afresh; that
// nothing comes between the words in real time is a real-time test's. The
// words play at the voice volume.
TEST_F(CapturedPlay, APhraseIsItsClipsInOrderEachWhole)
{
    testing_support::FakeServices fakes;
    Clock.Settings = TClockSettings {};
    Clock.Settings.PlayVoice = true;
    Clock.Settings.HowOften = 1;
    for (const int volume : {100, 30}) {
        SCOPED_TRACE(volume);
        const Samples captured = capture([&](platform::SoundPlayer& player) {
            // The three values are the voice volume and the alarm volume in percent, then the
            // length of the alarm's fade in seconds.
            player.setVolumes({volume, 100, 0});
            // The announcement reaches its player through the global services. The pointer is put
            // back to the fake before the lambda returns, because capture destroys this player
            // right afterwards and the global would be left dangling.
            platform::services().sound = &player;
            AnnouncementStep(3, 45);
            platform::services().sound = &fakes.sound;
        });
        const auto word = [&](const char* name) {
            // The gain is the volume over 100: at volume 30 a sample of 1000 is expected as 300.
            return sound_test::Started(11025, 1, AtGain(sound_test::Samples8(Clip(name)), volume / 100.0));
        };
        EXPECT_TRUE(SameSamples(captured, Joined({word("WAVEFILE_3"), word("WAVEFILE_40"), word("WAVEFILE_5")})));
    }
}

TEST_F(CapturedPlay, AnImageEndsWhereItsRiffLengthSays)
{
    auto image = Clip("WAVEFILE_7");
    // At least one byte is added, even to a size that is already a multiple of 256: 1000 bytes
    // become 1024, and 1024 become 1280. The filler is not 128, the silence of 8-bit samples, so
    // playing past the RIFF length would add samples that can be heard and counted.
    image.resize(image.size() / 256 * 256 + 256, 0x55); // padded to whole blocks
    const Samples captured
        = capture([&](platform::SoundPlayer& player) { EXPECT_TRUE(player.playImage(image, SND_MEMORY | SND_SYNC)); });
    EXPECT_TRUE(SameSamples(captured, sound_test::Started(11025, 1, sound_test::Samples8(Clip("WAVEFILE_7")))));
}

// Each kind plays at its own volume and a sound of no kind as decoded. The
// level is taken when a sound is asked for: a change reaches the next sound,
// and one already asked for keeps its level.
TEST_F(CapturedPlay, EachKindPlaysAtItsVolumeAsItWasWhenAskedFor)
{
    const std::string tone = testing_support::NewFolder("levels") + "tone.wav";
    const Samples samples = sound_test::WriteWave(tone, 8000, 1, 800, 3);
    const Samples captured = capture([&](platform::SoundPlayer& player) {
        // The fade of 9 seconds must have no effect in this test, as no request below carries
        // SND_FADEIN.
        player.setVolumes({50, 25, 9});
        EXPECT_TRUE(player.playName(tone, SND_SYNC | SND_VOICE));
        EXPECT_TRUE(player.playName(tone, SND_SYNC | SND_ALARM));
        EXPECT_TRUE(player.playName(tone, SND_SYNC));
        player.setVolumes({100, 80, 9});
        EXPECT_TRUE(player.playName(tone, SND_SYNC | SND_VOICE));
        // Asynchronous on purpose: the volumes drop to 10 right after the request. A player that
        // read the volume while playing could give 0.1 here instead of the expected 0.8.
        EXPECT_TRUE(player.playName(tone, SND_ASYNC | SND_ALARM));
        player.setVolumes({10, 10, 9});
    });
    const auto at = [&](double gain) { return sound_test::Started(8000, 1, AtGain(samples, gain)); };
    // Stops the test on a difference, because the slices taken below are only valid when captured
    // has the full expected length.
    ASSERT_TRUE(SameSamples(captured, Joined({at(0.5), at(0.25), at(1), at(1), at(0.8)})));
    // A gain changes values but not the number of samples, so all five sounds are equally long and
    // sound number index starts at index * one.
    const std::size_t one = at(1).size();
    const int peak = Peak(samples);
    // Index 3 is left out, as it has the same gain as index 2. The tolerance of 1 covers the
    // rounding of the scaled peak.
    for (const auto& [index, gain] : {std::pair {0, 0.5}, {1, 0.25}, {2, 1.0}, {4, 0.8}})
        EXPECT_NEAR(Peak(std::span(captured).subspan(index * one, one)), peak * gain, 1) << index;
}

// A fading alarm rises from silence to its volume over the fade, frame by
// frame across the player's buffers, then stays there; the loudest sample
// never passes what the alarm volume gives.
TEST_F(CapturedPlay, AFadingAlarmRisesFromSilenceOverTheFade)
{
    constexpr int Rate = 8000;
    // Three seconds hold the whole fade of two seconds and one more second at the full alarm
    // volume.
    Samples square(3 * Rate);
    // Every sample is at full scale, so the peak of any stretch shows the gain there and not the
    // shape of the sound.
    for (std::size_t i = 0; i < square.size(); ++i)
        square[i] = i % 2 ? 32767 : -32768;
    const auto image = sound_test::WaveImage(Rate, 1, square);
    const Samples captured = capture([&](platform::SoundPlayer& player) {
        player.setVolumes({100, 60, 2});
        EXPECT_TRUE(player.playImage(image, SND_MEMORY | SND_SYNC | SND_ALARM | SND_FADEIN));
        // The same image without SND_FADEIN has to start at full volume, which shows that the fade
        // belongs to one request and is not carried over to the next.
        EXPECT_TRUE(player.playImage(image, SND_MEMORY | SND_SYNC | SND_ALARM));
    });
    const Samples fading = sound_test::Started(Rate, 1, AtGain(square, 0.6, 2 * Rate));
    ASSERT_TRUE(SameSamples(captured, Joined({fading, sound_test::Started(Rate, 1, AtGain(square, 0.6))})));
    // The envelope, a tenth of a second at a time.
    const std::size_t lead = fading.size() - square.size();
    const std::size_t window = Rate / 10;
    for (std::size_t at = 0; at + window <= square.size(); at += window) {
        // While the gain rises, the last sample of a window is the loudest. For the first window
        // that is sample 799 of a fade of 16000, so the rise is about 0.05 and the expected peak
        // 982. Past the fade the value exceeds 1 and is capped below, giving 19661.
        const double end = static_cast<double>(at + window - 1) / (2 * Rate);
        const int expected = static_cast<int>(std::lround(32768 * 0.6 * std::min(end, 1.0)));
        // The tolerance of 2 covers rounding and the odd samples, which are 32767 where the
        // formula takes 32768.
        EXPECT_NEAR(Peak(std::span(captured).subspan(lead + at, window)), expected, 2) << at;
    }
    EXPECT_LE(Peak(captured), std::lround(32768 * 0.6));
}

// Sounds of every shape libsndfile reads reach the device as decoded, also
// one after another in different formats.
TEST_F(CapturedPlay, FilesOfAnyRateChannelsAndSampleFormatPlayAsDecoded)
{
    const std::string folder = testing_support::NewFolder("formats");
    const std::string stereo = folder + "stereo.wav";
    const std::string six = folder + "six.wav";
    const std::string floats = folder + "float.wav";
    const std::string clip = folder + "clip.wav";
    sound_test::WriteWave(stereo, 48000, 2, 4800, 1);
    sound_test::WriteWave(six, 44100, 6, 1000, 2);
    {
        // Zeroed first, then filled with the rate, channels and format, which libsndfile needs to
        // be told when it opens a file for writing.
        SF_INFO info {};
        info.samplerate = 22050;
        info.channels = 1;
        info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
        SNDFILE* file = sf_open(floats.c_str(), SFM_WRITE, &info);
        ASSERT_NE(file, nullptr);
        std::vector<float> samples(2205);
        // The values run from -100/128 to 99/128. They are exact in a float and stay below full
        // scale, so neither the file nor the conversion to 16 bits has to clip them.
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<float>(static_cast<int>(i % 200) - 100) / 128.0f;
        sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
        // Closing completes the file, which has to happen before the player opens it.
        sf_close(file);
    }
    sound_test::WriteBytes(clip, Clip("WAVEFILE_7"));

    const Samples captured = capture([&](platform::SoundPlayer& player) {
        // Each file differs from the one before it in rate and channels or in rate alone, so the
        // player has to set up the device anew every time. The stereo file comes again at the end
        // to show that going back to an earlier format works too.
        for (const auto& path : {stereo, clip, six, floats, stereo})
            EXPECT_TRUE(player.playName(path, SND_SYNC)) << path;
    });
    const Samples expected = Joined({sound_test::StartedFile(stereo), sound_test::StartedFile(clip),
        sound_test::StartedFile(six), sound_test::StartedFile(floats), sound_test::StartedFile(stereo)});
    EXPECT_TRUE(SameSamples(captured, expected));
}

// One way of asking for the default sound, together with the theme sounds present at that time.
// The label becomes part of the test's name, so it has to be unique and made of characters
// GoogleTest allows there.
struct DefaultCase {
    const char* label;
    bool warning, bell; // which theme sounds there are
    std::function<void(platform::SoundPlayer&)> play;
};

class DefaultSound : public CapturedPlay, public ::testing::WithParamInterface<DefaultCase> { };

// The default sound is the theme's dialog-warning, else its bell, else the
// built-in chime.
TEST_P(DefaultSound, StandsInForANameThatIsNoSoundAndNoFile)
{
    const DefaultCase& c = GetParam();
    // The choices are applied from the weakest to the strongest, so the last one that exists wins:
    // the chime, then the bell, then the warning. With both theme files present, their different
    // seeds show which one was played.
    Samples expected = sound_test::StartedFile(std::string(HORAVOX_SOURCE_DIR) + "/resources/voice/CHIME.wav");
    if (c.bell)
        expected
            = sound_test::Started(8000, 1, sound_test::WriteWave(options.themeFolder + "bell.oga", 8000, 1, 800, 2));
    if (c.warning)
        expected = sound_test::Started(
            8000, 1, sound_test::WriteWave(options.themeFolder + "dialog-warning.oga", 8000, 1, 800, 1));
    // The theme files have to be written by now, as capture creates the player and plays at once.
    EXPECT_TRUE(SameSamples(capture(c.play), expected));
}

// The result is true although the file does not exist, because the default sound is played in its
// place.
void PlayMissingFile(platform::SoundPlayer& player)
{
    EXPECT_TRUE(player.playName("no-such-sound.wav", SND_SYNC));
}

// The folder case names a path that exists but cannot be played, so a check for existence alone
// would not lead to the default sound.
INSTANTIATE_TEST_SUITE_P(Theme, DefaultSound,
    ::testing::Values(DefaultCase {"Warning", true, true, PlayMissingFile},
        DefaultCase {"BellWithoutWarning", false, true, PlayMissingFile},
        DefaultCase {"ChimeWithoutTheme", false, false, PlayMissingFile},
        DefaultCase {"EmptyName", true, false, [](platform::SoundPlayer& p) { p.playName("", SND_SYNC); }},
        DefaultCase {"Folder", true, false, [](platform::SoundPlayer& p) { p.playName("/", SND_SYNC); }},
        DefaultCase {"MessageBeep", true, false, [](platform::SoundPlayer& p) { p.messageBeep(); }},
        DefaultCase {"ChimeMessageBeep", false, false, [](platform::SoundPlayer& p) { p.messageBeep(); }}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(CapturedPlay, TheSystemDefaultSoundIsTheThemesDialogWarning)
{
    // Drops the empty folder that SetUp chose, so the player and the expected sound both use the
    // default theme folder. The machine running the test needs a dialog-warning.oga there.
    options = {};
    const Samples captured = capture([](platform::SoundPlayer& player) { player.messageBeep(); });
    EXPECT_TRUE(SameSamples(captured, sound_test::StartedFile(options.themeFolder + "dialog-warning.oga")));
}

struct NameCase {
    const char* name;
    int seed; // of the sound that plays
};

// Lays out sounds of equal length that differ only in their seed, so playing the wrong file shows
// up as different samples and never as a different length.
class NameLookup : public CapturedPlay, public ::testing::WithParamInterface<NameCase> {
protected:
    void SetUp() override
    {
        // Comes first because it sets the theme folder that the files below are written to.
        CapturedPlay::SetUp();
        folder = testing_support::NewFolder("current");
        std::filesystem::create_directories(folder + "sub");
        sound_test::WriteWave(options.themeFolder + "bell.oga", 8000, 1, 400, 1);
        sound_test::WriteWave(options.themeFolder + "complete.oga", 8000, 1, 400, 2);
        // A decoy with the same name as the theme's bell. No case expects seed 3, so the lookup
        // fails the test if it prefers the current folder to the theme.
        sound_test::WriteWave(folder + "bell", 8000, 1, 400, 3);
        sound_test::WriteWave(folder + "tone.wav", 8000, 1, 400, 4);
        sound_test::WriteWave(folder + "sub/deep.wav", 8000, 1, 400, 5);
        sound_test::WriteWave(testing_support::TemporaryHome() + "/absolute.wav", 8000, 1, 400, 6);
        previous = std::filesystem::current_path();
        // The current directory belongs to the whole process. The relative names in the cases
        // depend on it, and TearDown sets it back so that later tests are not affected.
        std::filesystem::current_path(folder);
    }
    void TearDown() override { std::filesystem::current_path(previous); }

    std::string folder;
    std::filesystem::path previous;
};

TEST_P(NameLookup, TriesTheSoundThemeThenTheFileAsWritten)
{
    // The absolute path is known only at run time, so its case carries a marker that is replaced
    // here. Making one side a std::string compares the characters and not two pointers.
    const std::string name = GetParam().name == std::string("ABSOLUTE")
        ? testing_support::TemporaryHome() + "/absolute.wav"
        : GetParam().name;
    const Samples captured
        = capture([&](platform::SoundPlayer& player) { EXPECT_TRUE(player.playName(name, SND_SYNC)); });
    EXPECT_TRUE(SameSamples(captured, sound_test::Started(8000, 1, sound_test::Pattern(400, GetParam().seed))));
}

INSTANTIATE_TEST_SUITE_P(Names, NameLookup,
    ::testing::Values(NameCase {"bell", 1}, NameCase {"complete", 2}, NameCase {"tone.wav", 4},
        NameCase {"./tone.wav", 4}, NameCase {"sub/deep.wav", 5}, NameCase {"ABSOLUTE", 6}));

TEST_F(CapturedPlay, AFileThatIsNoSoundIsSilentWithOneWarning)
{
    const std::string notes = testing_support::NewFolder("notes") + "notes.wav";
    platform::WriteFileAtomically(notes, "These are my notes, not a sound.\n");
    const std::vector<std::uint8_t> garbage(600, 0x41);

    ::testing::internal::CaptureStderr();
    // The player is created and destroyed while stderr is captured, so anything it says on the way
    // out is counted too.
    const Samples captured = capture([&](platform::SoundPlayer& player) {
        EXPECT_FALSE(player.playName(notes, SND_SYNC));
        EXPECT_FALSE(player.playImage(garbage, SND_MEMORY | SND_SYNC));
        EXPECT_FALSE(player.playImage({}, SND_MEMORY | SND_SYNC));
    });
    const std::string errors = ::testing::internal::GetCapturedStderr();

    // A file that exists but cannot be decoded is not replaced by the default sound, unlike a name
    // that is not found.
    EXPECT_TRUE(captured.empty());
    EXPECT_NE(errors.find("notes.wav"), std::string::npos) << errors;
    // One line each for the text file and the garbage image; the absent image is refused without a
    // word.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 2) << errors;
}

TEST(NoDevice, EverySoundIsSilentAfterOneWarningAndNothingWaits)
{
    // Makes the default device a hardware card that is not expected to exist, so opening it fails.
    // The object is declared before the player and outlives it, which keeps the setting in force
    // throughout.
    const sound_test::AlsaConfig config(sound_test::NewTestPath("alsa"), "pcm.!default { type hw card 31 }\n");
    const auto clip = Clip("WAVEFILE_7");

    ::testing::internal::CaptureStderr();
    const auto start = std::chrono::steady_clock::now();
    {
        auto player = platform::CreateSoundPlayer();
        // Having no device is not a failure of the request: the sound is accepted and simply not
        // heard.
        EXPECT_TRUE(player->playImage(clip, SND_MEMORY | SND_SYNC));
        EXPECT_TRUE(player->playName("no-such-sound.wav", SND_SYNC));
        player->messageBeep();
        EXPECT_TRUE(player->playName("bell", SND_ASYNC));
        EXPECT_TRUE(player->playImage(clip, SND_MEMORY | SND_SYNC));
    }
    // Taken after the player's scope has closed, so the time it needs to shut down counts towards
    // the limit as well.
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const std::string errors = ::testing::internal::GetCapturedStderr();

    EXPECT_LT(elapsed, std::chrono::seconds(2));
    // Five requests, synchronous and asynchronous, share a single warning.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_NE(errors.find("no sound device"), std::string::npos) << errors;
}

} // namespace

// A device that opens but fails at every sound is told about once, not at
// every sound, until a sound has been played out.
TEST_F(CapturedPlay, ADeviceThatFailsAtEverySoundIsToldOnce)
{
    const std::string folder = testing_support::NewFolder("failing");
    // Replaces the fixture's device for this test. The folder "gone" is never created, so the file
    // plugin cannot write its output there, while the null slave needs no hardware.
    sound_test::AlsaConfig config(folder + "asound.conf",
        "pcm.null { type null }\n"
        "pcm.!default { type file slave.pcm \"null\" file \""
            + folder + "gone/x.raw\" format raw }\n");
    const auto clip = Clip("WAVEFILE_7");
    testing::internal::CaptureStderr();
    {
        // One player serves all three sounds, since the warning is held back from one sound to the
        // next within a player.
        auto player = platform::CreateSoundPlayer(options);
        for (int i = 0; i < 3; ++i)
            player->playImage(clip, SND_MEMORY | SND_SYNC);
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("the sound device failed"), std::string::npos) << said;
}
