// SPDX-License-Identifier: GPL-3.0-or-later
// Tests that the pictures are compiled in at their sizes, also drawn at twice the size.
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

namespace {

struct PictureCase {
    const char* path;
    QSize size;
    bool doubled; // also drawn at twice the size, as path@2x.png
};

const PictureCase Pictures[] = {
    {":/pictures/preferences.png", {20, 20}, true},
    {":/pictures/alarms.png", {20, 20}, true},
    {":/pictures/timers.png", {20, 20}, true},
    {":/pictures/about.png", {20, 20}, true},
    {":/pictures/help.png", {20, 20}, true},
    {":/pictures/exit.png", {20, 20}, true},
    {":/pictures/splash.png", {122, 171}, true},
    {":/pictures/horavox.png", {32, 32}, false},
    {":/pictures/horavox-128.png", {128, 128}, false},
};

} // namespace

TEST(Pictures, AreCompiledInAtTheirSizes)
{
    for (const PictureCase& picture : Pictures) {
        SCOPED_TRACE(picture.path);
        const QImage image(picture.path);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), picture.size);
        EXPECT_TRUE(image.hasAlphaChannel());
        if (picture.doubled) {
            const QImage doubled(QString(picture.path).replace(".png", "@2x.png"));
            EXPECT_EQ(doubled.size(), picture.size * 2);
        }
    }
}
