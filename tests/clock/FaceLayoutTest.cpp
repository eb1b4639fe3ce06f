// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the face's layout: the inner area, the scaled width, the fitted font and the style names.
#include "clock/FaceLayout.h"
#include "clock/ClockState.h"

#include <gtest/gtest.h>

// Checks the face's arithmetic with tables of exact results: the area inside the bevels, widths
// scaled to the face, the search for a font height that fits, and style names both ways.
// ComputeFaceArea leaves its result in the global Clock, while the other functions return theirs.
TEST(FaceLayout, InnerAreaCountsTheBevelWidthTwiceUnlessBothBevelsAreOn)
{
    struct Case {
        bool outer, inner;
        int bevel, border;
        int width, height;
    } const cases[] = {
        {true, false, 3, 0, 94, 54},
        {true, true, 3, 0, 88, 48},
        {false, false, 2, 0, 96, 56},
        {false, true, 1, 4, 90, 50},
        {true, true, 20, 20, -20, -60},
        {true, true, 2000000, 2000000, -32768, -32768},
    };
    for (const Case& c : cases) {
        // One bevel or none takes twice its width off each dimension, both take four times, and
        // the border always counts twice. With both bevels at 3, 100 - 12 gives 88; with no outer
        // bevel, width 1 and border 4, 100 - 2 - 8 gives 90. Results may go below zero but stop at
        // -32768.
        ComputeFaceArea({100, 60, c.outer, c.inner, c.bevel, c.border});
        EXPECT_EQ(Clock.FaceInnerWidth, c.width);
        EXPECT_EQ(Clock.FaceInnerHeight, c.height);
    }
}

TEST(FaceLayout, ScalingTruncatesOrRoundsHalfToEven)
{
    struct Case {
        int setting, faceHeight;
        int truncated, rounded;
    } const cases[] = {
        {2, 50, 1, 2}, // 1.52
        {2, 66, 2, 2},
        {1, 33, 0, 0}, // 0.5 goes to 0
        {1, 99, 1, 2}, // 1.5 goes to 2
        {1, 165, 2, 2}, // 2.5 goes to 2
        {3, 11, 0, 0}, // 0.5
        {3, 33, 1, 2}, // 1.5
        {-1, 33, 0, 0}, // -0.5 goes to 0
        {-1, 99, -1, -2}, // -1.5 goes to -2
        {0, 500, 0, 0},
        {32767, 32767, 16267822, 16267823},
    };
    // The value is setting * faceHeight / 66. Truncation goes toward zero, so -1.5 gives -1. The
    // largest case, 32767 * 32767 / 66, is about 16267822.56, and its product still fits in 32
    // bits.
    for (const Case& c : cases) {
        EXPECT_EQ(ScaleFaceWidth(c.setting, c.faceHeight, 66, Rounding::Truncate), c.truncated)
            << c.setting << " at " << c.faceHeight;
        EXPECT_EQ(ScaleFaceWidth(c.setting, c.faceHeight, 66, Rounding::HalfEven), c.rounded)
            << c.setting << " at " << c.faceHeight;
    }
}

TEST(FaceLayout, FittingStepsDownByFiveAndAlwaysEnds)
{
    const auto proportional = [](int height) { return height * 3; };
    // Heights 60, 55 and so on down to 35 measure 180 to 105, all over 100; 30 measures 90 and
    // fits.
    EXPECT_EQ(FitFontHeight(60, 100, proportional), 30);
    EXPECT_EQ(FitFontHeight(33, 100, proportional), 33);
    // 54 measures 162, which is too wide; 49 measures 147.
    EXPECT_EQ(FitFontHeight(54, 150, proportional), 49);

    // Nothing fits: the height stays the start minus a multiple of five, at least 1.
    int measured = 0;
    const auto never = [&](int) {
        ++measured;
        return 1000;
    };
    // 58 less eleven steps of five is 3; one more step would fall below 1.
    EXPECT_EQ(FitFontHeight(58, -10, never), 3);
    EXPECT_EQ(FitFontHeight(30000, 0, never), 5);
    // A start already below 1 comes back unchanged.
    EXPECT_EQ(FitFontHeight(0, -50, never), 0);
    EXPECT_EQ(FitFontHeight(-40, -50, never), -40);
    // One measurement for each height gives about 6000 for the start of 30000 and 12 for 58, so
    // the limit leaves room but still catches a search that does not end.
    EXPECT_LT(measured, 7000);
}

TEST(FaceLayout, StylesAreNamedByExactText)
{
    const struct {
        const char* text;
        bool bold, italic;
    } known[] = {{"Regular", false, false}, {"Bold", true, false}, {"Italic", false, true}, {"BoldItalic", true, true}};
    for (const auto& c : known) {
        const auto style = FontStyleFromText(c.text);
        // An ASSERT, since the lines below read through the optional.
        ASSERT_TRUE(style) << c.text;
        EXPECT_EQ(style->bold, c.bold) << c.text;
        EXPECT_EQ(style->italic, c.italic) << c.text;
        EXPECT_STREQ(FontStyleText(*style), c.text);
    }
    // Case and spacing count: "bold" and "Bold Italic" are refused though "Bold" and "BoldItalic"
    // are known.
    for (const char* other : {"Heavy", "bold", "Bold Italic", ""})
        EXPECT_FALSE(FontStyleFromText(other)) << other;
}
