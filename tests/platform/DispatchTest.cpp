// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the handler dispatcher: an escaping error is shown once and ends its handler.
#include "platform/Dispatch.h"
#include "platform/Convert.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Dispatch, ShowsAnEscapingErrorOnceAndEndsTheHandler)
{
    testing_support::FakeServices fakes;
    bool after = false;
    RunHandler([&] {
        StrToInt("12x");
        after = true;
    });
    EXPECT_FALSE(after);
    ASSERT_EQ(fakes.errors.messages.size(), 1u);
    EXPECT_EQ(fakes.errors.messages[0], "'12x' is not a valid integer value");

    // A thrown value that is no exception object carries no text, so a fixed message is shown.
    RunHandler([] { throw 42; });
    EXPECT_EQ(fakes.errors.messages.back(), "Unknown error");
    RunHandler([] {});
    EXPECT_EQ(fakes.errors.messages.size(), 2u);
}

TEST(Dispatch, ANestedHandlersErrorEndsTheOuterHandlerAndIsShownOnce)
{
    testing_support::FakeServices fakes;
    std::vector<std::string> steps;
    RunHandler([&] {
        steps.push_back("outer");
        // As when setting a control's text raises its change event.
        RunHandler([&] {
            steps.push_back("inner");
            StrToTime("25:00");
        });
        // The inner RunHandler returns normally even after a failure, so the outer handler has to
        // ask for the held error here. Without this call it would carry on to the next step.
        RethrowPending();
        steps.push_back("outer after");
    });
    EXPECT_EQ(steps, (std::vector<std::string> {"outer", "inner"}));
    ASSERT_EQ(fakes.errors.messages.size(), 1u);
    EXPECT_EQ(fakes.errors.messages[0], "'25:00' is not a valid time");
    // The outer handler has used up the held error, so a later call must find nothing to throw.
    EXPECT_NO_THROW(RethrowPending());
}
