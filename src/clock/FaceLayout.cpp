// SPDX-License-Identifier: GPL-3.0-or-later
// The clock face's layout: what the bevels leave for the text, the face's width, the font height that fits.
#include "clock/FaceLayout.h"
#include "clock/ClockState.h"

#include <algorithm>
#include <limits>

// Turns a face's frame into the room its text has and offers the arithmetic for scaling widths,
// fitting a font height and naming styles. ComputeFaceArea alone touches shared state: it stores
// the result of FaceInnerArea in Clock, and must run again after the frame changes. The other
// functions depend only on their arguments.
FaceArea FaceInnerArea(const FaceFrame& face)
{
    // With one bevel or none the bevel width still counts twice.
    const int bevels = face.outerBevel && face.innerBevel ? 4 : 2;
    const long long inset = 2LL * face.borderWidth + static_cast<long long>(bevels) * face.bevelWidth;
    // Saturated, so huge bevels give a negative area rather than a wrapped one.
    const auto clamp = [](long long value) {
        return static_cast<std::int16_t>(std::clamp<long long>(
            value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
    };
    return {clamp(static_cast<long long>(face.width) - inset), clamp(static_cast<long long>(face.height) - inset)};
}

void ComputeFaceArea(const FaceFrame& face)
{
    const FaceArea area = FaceInnerArea(face);
    Clock.FaceInnerHeight = area.height;
    Clock.FaceInnerWidth = area.width;
}

int ScaleFaceWidth(int setting, int faceHeight, int scaleHeight, Rounding rounding)
{
    // Without a positive reference height there is no ratio, and zero would divide by zero, so the
    // setting comes back unscaled.
    if (scaleHeight <= 0)
        return setting;
    const long long product = static_cast<long long>(setting) * faceHeight;
    if (rounding == Rounding::Truncate)
        return static_cast<int>(product / scaleHeight);
    long long quotient = product / scaleHeight;
    long long rest = product % scaleHeight;
    // Division truncates toward zero, so a negative rest is moved to the floor form the tie test
    // needs. With scaleHeight 100, product 250 stays 2, 350 becomes 4, and -250 becomes -3 rest
    // 50, then -2.
    if (rest < 0) {
        --quotient;
        rest += scaleHeight;
    }
    if (2 * rest > scaleHeight || (2 * rest == scaleHeight && quotient % 2 != 0))
        ++quotient;
    return static_cast<int>(quotient);
}

int FitFontHeight(int startHeight, int maxWidth, const std::function<int(int height)>& measure)
{
    int height = startHeight;
    // From 12 the heights tried are 12, 7 and 2; 2 is returned even if still too wide.
    while (measure(height) > maxWidth && height - 5 >= MinFaceFontHeight)
        height -= 5;
    return height;
}

std::optional<FaceFontStyle> FontStyleFromText(std::string_view text)
{
    if (text == "Regular")
        return FaceFontStyle {false, false};
    if (text == "Bold")
        return FaceFontStyle {true, false};
    if (text == "Italic")
        return FaceFontStyle {false, true};
    if (text == "BoldItalic")
        return FaceFontStyle {true, true};
    return std::nullopt;
}

const char* FontStyleText(FaceFontStyle style)
{
    if (style.bold && style.italic)
        return "BoldItalic";
    if (style.italic)
        return "Italic";
    if (style.bold)
        return "Bold";
    return "Regular";
}
