// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the custom colours file: slots read by name, other lines and line endings kept.
#include "options/CustomColors.h"

#include "platform/Errors.h"
#include "platform/Files.h"
#include "support/Reset.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

// Gives each test the path of a colours file without creating it: a test that needs contents
// writes them first, and the missing file test relies on there being none. The folder string must
// end in a separator, since names are appended to it directly.
class CustomColors : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::ResetProcessState();
        folder = testing_support::NewFolder("colours");
        path = folder + CustomColorsFileName;
    }

    std::string folder;
    std::string path;
};

} // namespace

TEST_F(CustomColors, SlotsAreReadByNameWithHexadecimalValues)
{
    // The letter after Color gives the slot: A is 0, C is 2, P is 15. 123456789 has nine digits
    // and needs 33 bits, while 80000000 just fits, provided the value is held unsigned.
    platform::WriteFileAtomically(path,
        "ColorA=FF\r\ncolorc=00c0c0\r\nColorD=\r\nColorE=12G4\r\nColorF=123456789\r\n"
        "ColorP=80000000\r\n");
    CustomColorList list;
    list.Load(path);
    EXPECT_EQ(list.Color(0), 0xFFu);
    EXPECT_EQ(list.Color(1), std::nullopt); // no line
    EXPECT_EQ(list.Color(2), 0xC0C0u); // names compared without case
    EXPECT_EQ(list.Color(3), std::nullopt); // empty
    EXPECT_EQ(list.Color(4), std::nullopt); // not hexadecimal
    EXPECT_EQ(list.Color(5), std::nullopt); // more than 32 bits
    EXPECT_EQ(list.Color(15), 0x80000000u);
}

TEST_F(CustomColors, SavingKeepsOtherLinesAndTheLineEnding)
{
    platform::WriteFileAtomically(path, "ColorB=FF\r\nNote=mine\r\n");
    CustomColorList list;
    list.Load(path);
    list.SetColor(1, 0x0000FF);
    list.SetColor(0, 0xC0C0C0);
    list.Save(path);
    // ColorB is rewritten where it stood, padded to six digits, though it was set first; ColorA
    // had no line, so it goes to the end and not into letter order.
    EXPECT_EQ(platform::ReadWholeFile(path), "ColorB=0000FF\r\nNote=mine\r\nColorA=C0C0C0\r\n");
}

TEST_F(CustomColors, LinesNotSetAreWrittenBackByteForByte)
{
    struct Case {
        const char* file;
        int slot;
        const char* saved;
    };
    // An added line takes the ending of the first line: "\n" in the first case, "\r\n" in the
    // third and fourth. A last line without an ending gets one only when something follows it, so
    // the second case still ends bare. The fourth already ends in "\r", so just "\n" completes it.
    for (const Case& c : {
             // A stray "\r" leaves ColorB unreadable: it stays so, not 000005.
             Case {"x\nColorB=5\r\r\n", 3, "x\nColorB=5\r\r\nColorD=0000FF\n"},
             Case {"ColorA=1\r\nmixed\nColorB=2", 1, "ColorA=1\r\nmixed\nColorB=0000FF"},
             Case {"ColorA=1\r\nlast", 2, "ColorA=1\r\nlast\r\nColorC=0000FF\r\n"},
             Case {"\r\r\n\n colorb=3\r\r", 0, "\r\r\n\n colorb=3\r\r\nColorA=0000FF\r\n"},
         }) {
        platform::WriteFileAtomically(path, c.file);
        CustomColorList list;
        list.Load(path);
        // Saved once before any change to show that loading alone alters nothing; the same list is
        // then changed and saved again, so Save must leave it usable.
        list.Save(path);
        EXPECT_EQ(platform::ReadWholeFile(path), c.file);
        list.SetColor(c.slot, 0xFF);
        list.Save(path);
        EXPECT_EQ(platform::ReadWholeFile(path), c.saved) << c.file;
    }
}

TEST_F(CustomColors, AMissingFileLoadsEmptyAndIsCreatedBySaving)
{
    CustomColorList list;
    list.Load(path);
    for (int slot = 0; slot < CustomColorCount; ++slot)
        EXPECT_EQ(list.Color(slot), std::nullopt);
    list.SetColor(15, 0xFFFFFF);
    list.Save(path);
    // With no first line to copy an ending from, the new file uses a plain "\n", and the empty
    // slots get no lines.
    EXPECT_EQ(platform::ReadWholeFile(path), "ColorP=FFFFFF\n");
    CustomColorList again;
    again.Load(path);
    EXPECT_EQ(again.Color(15), 0xFFFFFFu);
}

TEST_F(CustomColors, AFileThatCannotBeWrittenGivesCannotCreateFile)
{
    // A folder that is not there fails even for root.
    const std::string unwritable = folder + "gone/" + CustomColorsFileName;
    CustomColorList list;
    list.SetColor(0, 0);
    try {
        list.Save(unwritable);
        // Without this, a Save that failed silently would pass the test.
        ADD_FAILURE() << "saved into a missing folder";
    } catch (const platform::EInOutError& e) {
        // Searching backwards from position 0 can match only at the start, so this checks the
        // prefix and leaves the rest of the message free.
        EXPECT_EQ(std::string(e.what()).rfind("Cannot create file " + unwritable, 0), 0u) << e.what();
    }
}
