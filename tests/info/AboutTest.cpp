// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the About window: the version, its OK button, a new window each time.
#include "info/ui/About.h"

#include "WaitFor.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Opens a new About window modally, as the main window does; whileOpen runs
// inside the modal loop, then Enter closes the window.
int OpenAbout(const std::function<void(TAboutBox&)>& whileOpen)
{
    auto* box = new TAboutBox;
    // Queued before exec, which blocks until the window closes; the zero timer fires once the
    // modal loop is running. With box as its context, the callback is dropped if the window is
    // destroyed first.
    QTimer::singleShot(0, box, [box, whileOpen] {
        whileOpen(*box);
        QTest::keyClick(box, Qt::Key_Return);
    });
    // Nothing here deletes box: the window has to destroy itself after closing, so callers hold it
    // through a QPointer and not a plain pointer.
    return box->exec();
}

} // namespace

TEST(About, ShowsTheVersionAndItsDefaultOkButton)
{
    OpenAbout([](TAboutBox& box) {
        EXPECT_EQ(box.windowTitle(), "About");
        EXPECT_EQ(box.size(), QSize(256, 314));
        EXPECT_FALSE(box.windowFlags().testFlag(Qt::WindowSystemMenuHint));
        EXPECT_FALSE(box.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_EQ(QApplication::activeModalWidget(), &box);
        EXPECT_EQ(box.findChild<QLabel*>("Version")->text(), "Version 2.1");
        const auto* ok = box.findChild<QPushButton*>("OkBtn");
        // Inside the lambda a failed ASSERT leaves only the lambda, so OpenAbout still presses
        // Enter and the modal loop ends instead of hanging the test.
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(ok->isVisible());
        EXPECT_TRUE(ok->isDefault());
        const auto* memo = box.findChild<QTextEdit*>("Memo1");
        EXPECT_TRUE(memo->isReadOnly());
        EXPECT_FALSE(memo->toPlainText().isEmpty());
        EXPECT_FALSE(box.findChild<QLabel*>("Image1")->pixmap().isNull());
    });
}

TEST(About, EachOpeningIsANewWindowAndAClosedOneIsDestroyed)
{
    QPointer<TAboutBox> first;
    const int result = OpenAbout([&](TAboutBox& box) { first = &box; });
    EXPECT_EQ(result, QDialog::Accepted);
    // The deletion may come only when events are processed, so the test waits, up to the default
    // 2000 ms, for the QPointer to turn null.
    EXPECT_TRUE(WaitFor([&] { return first.isNull(); }));

    QPointer<TAboutBox> second;
    OpenAbout([&](TAboutBox& box) {
        second = &box;
        EXPECT_TRUE(first.isNull());
        EXPECT_EQ(box.findChild<QLabel*>("Version")->text(), "Version 2.1");
    });
    EXPECT_TRUE(WaitFor([&] { return second.isNull(); }));
}

TEST(About, TheOkButtonClosesIt)
{
    QPointer<TAboutBox> box = new TAboutBox;
    // Shown without exec, so control returns at once and the click can come straight from the
    // test. Destruction on closing must therefore work outside a modal loop too.
    box->show();
    auto* ok = box->findChild<QPushButton*>("OkBtn");
    ASSERT_TRUE(ok->isVisible());
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_TRUE(WaitFor([&] { return box.isNull(); }));
}
