// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of handlers run by a modal dialog's own loop: each error shows at once, only once.
#include "platform/Convert.h"
#include "platform/Dispatch.h"
#include "support/Fakes.h"

#include <QDialog>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A modal dialog opened by a handler: what is typed into it is converted by
// handlers that its own loop runs.
TEST(DispatchInAModalDialog, EachBadTextShowsAtOnceAndEndsOnlyItsHandler)
{
    testing_support::FakeServices fakes;
    std::vector<std::string> steps;
    platform::RunHandler([&] {
        QDialog dialog;
        auto* edit = new QLineEdit(&dialog);
        QObject::connect(edit, &QLineEdit::returnPressed, &dialog, [&] {
            // A refused text leaves this handler before the push_back, so "converted" is logged
            // for "12" alone. The error must end here and not be left pending for the handler that
            // opened the dialog.
            platform::RunHandler([&] {
                platform::StrToInt(edit->text().toStdString());
                steps.push_back("converted " + edit->text().toStdString());
            });
        });
        // The timer is set before exec() because exec() blocks until the dialog closes. It fires
        // once the dialog's loop runs, so the texts are entered from inside that loop.
        QTimer::singleShot(0, &dialog, [&] {
            for (const char* text : {"abc", "12", "x1"}) {
                edit->setText(text);
                // The signal runs its handler before emit returns. The growth of the message list
                // since this count therefore shows whether the error appeared at once, and not
                // after the dialog had closed.
                const std::size_t shown = fakes.errors.messages.size();
                emit edit->returnPressed();
                steps.push_back("errors " + std::to_string(fakes.errors.messages.size() - shown));
            }
            dialog.accept();
        });
        dialog.exec();
        steps.push_back("outer goes on");
    });
    // For each text the log gives the messages added: 1, 0, 1. The last step shows that the
    // handler around the dialog was not ended by either error.
    EXPECT_EQ(steps, (std::vector<std::string> {"errors 1", "converted 12", "errors 0", "errors 1", "outer goes on"}));
    EXPECT_EQ(fakes.errors.messages,
        (std::vector<std::string> {"'abc' is not a valid integer value", "'x1' is not a valid integer value"}));
}

TEST(DispatchInAModalDialog, ANestedHandlerInsideTheDialogStillEndsItsOuterHandler)
{
    testing_support::FakeServices fakes;
    std::vector<std::string> steps;
    platform::RunHandler([&] {
        QDialog dialog;
        QTimer::singleShot(0, &dialog, [&] {
            platform::RunHandler([&] {
                // The innermost error is shown and stays pending for the handler around it.
                // RethrowPending raises it again there, which skips the next push_back.
                platform::RunHandler([] { platform::StrToFloat("1,5x"); });
                platform::RethrowPending();
                steps.push_back("outer in dialog after");
            });
            dialog.accept();
        });
        dialog.exec();
        steps.push_back("done");
    });
    // The pending error stops at the outermost handler run by the dialog's loop, so the code after
    // exec() still runs. It passed through two handlers, yet only one message was recorded.
    EXPECT_EQ(steps, std::vector<std::string> {"done"});
    ASSERT_EQ(fakes.errors.messages.size(), 1u);
}
