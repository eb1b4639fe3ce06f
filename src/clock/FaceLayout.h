// SPDX-License-Identifier: GPL-3.0-or-later
// The clock face's layout: what the bevels leave for the text, the face's width, the font height that fits.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

struct FaceFrame {
    int width;
    int height;
    bool outerBevel;
    bool innerBevel;
    int bevelWidth;
    int borderWidth;
};

struct FaceArea {
    std::int16_t width;
    std::int16_t height;
};

// What the bevels and border leave of a face for its text.
FaceArea FaceInnerArea(const FaceFrame& face);

// Sets FaceInnerHeight and FaceInnerWidth from FaceInnerArea.
void ComputeFaceArea(const FaceFrame& face);

enum class Rounding { Truncate, HalfEven };

// A bevel or border width given for a face scaleHeight pixels high, scaled to
// a face faceHeight pixels high.
int ScaleFaceWidth(int setting, int faceHeight, int scaleHeight, Rounding rounding);

// The smallest cell height the fitting goes down to.
constexpr int MinFaceFontHeight = 1;

// From startHeight down in steps of 5 until the text measured at that height
// is at most maxWidth wide, or no smaller step is left.
int FitFontHeight(int startHeight, int maxWidth, const std::function<int(int height)>& measure);

struct FaceFontStyle {
    bool bold;
    bool italic;
};

// "Regular", "Bold", "Italic" or "BoldItalic", compared exactly; any other text
// names no style and leaves a face's style as it is.
std::optional<FaceFontStyle> FontStyleFromText(std::string_view text);
// The name of a style among the four above.
const char* FontStyleText(FaceFontStyle style);
