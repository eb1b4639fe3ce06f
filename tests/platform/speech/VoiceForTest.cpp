// SPDX-License-Identifier: GPL-3.0-or-later
// The system voice's choice for a phrase's language: the screen reader's voice only where it speaks it.
#include "platform/speech/SystemVoice.h"

#include <gtest/gtest.h>

namespace {

using platform::speech::VoiceChoice;
using platform::speech::VoiceFor;

TEST(VoiceFor, KeepsTheScreenReadersVoiceOnlyForItsOwnLanguage)
{
    const VoiceChoice english {"espeak-ng", "English (America)", "en-us", 10};
    struct Case {
        VoiceChoice reader;
        const char* language;
        const char* voiceName;
        const char* chosenLanguage;
    };
    const Case cases[] = {
        {english, "", "English (America)", "en-us"},
        {english, "en", "English (America)", "en-us"},
        {english, "EN", "English (America)", "en-us"},
        // Read by the English voice, German words come out as English ones.
        {english, "de", "", "de"},
        {english, "fr", "", "fr"},
        {{"espeak-ng", "German", "de", std::nullopt}, "de", "German", "de"},
        {{"espeak-ng", "German", "de_AT", std::nullopt}, "de", "German", "de_AT"},
        // Orca left the language to the server's default.
        {{"", "", "", std::nullopt}, "es", "", "es"},
    };
    for (const Case& c : cases) {
        const VoiceChoice chosen = VoiceFor(c.reader, c.language);
        EXPECT_EQ(chosen.voiceName, c.voiceName) << c.language;
        EXPECT_EQ(chosen.language, c.chosenLanguage) << c.language;
        // The module and the rate stay the screen reader's.
        EXPECT_EQ(chosen.outputModule, c.reader.outputModule) << c.language;
        EXPECT_EQ(chosen.rate, c.reader.rate) << c.language;
    }
}

} // namespace
