// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the splash window: the version, centred above the rest, gone when its timer fires.
#include "info/ui/Splash.h"

#include "WaitFor.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

TEST(Splash, ShowsTheVersionCentredAboveOtherWindowsWithoutAFrame)
{
    const std::unique_ptr<TSplashform> splash = std::make_unique<TSplashform>();
    splash->show();
    const auto* version = splash->findChild<QLabel*>("Version");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), "Version 2.1");
    EXPECT_EQ(splash->findChild<QLabel*>("ProductName")->text(), "Horavox");
    EXPECT_FALSE(splash->findChild<QLabel*>("Image1")->pixmap().isNull());

    const Qt::WindowFlags flags = splash->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(splash->size(), QSize(323, 181));
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // The two pixels are the sum over both axes; they leave room for centres rounded to whole
    // pixels.
    EXPECT_LE((splash->geometry().center() - centre).manhattanLength(), 2);
}

TEST(Splash, StaysUntilItsTimerFiresThenDeletesItself)
{
    QPointer<TSplashform> splash = new TSplashform;
    splash->show();
    auto* timer = splash->findChild<QTimer*>("Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 3500);

    QTest::qWait(50);
    ASSERT_FALSE(splash.isNull());
    EXPECT_TRUE(splash->isVisible());

    // Shortened here, so the test does not wait the real three and a half seconds.
    timer->setInterval(20);
    // Setting the interval of a running QTimer restarts it, so the window should go about 20 ms
    // later.
    EXPECT_TRUE(WaitFor([&] { return splash.isNull(); }));
}
