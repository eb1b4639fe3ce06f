// SPDX-License-Identifier: GPL-3.0-or-later
// Times and dates in the user's locale: the face, the alarm list, the editor's
// boxes and its next-alarm line, quiet hours, for six locales and both dials.
#include "AlarmTesting.h"

#include "alarms/AlarmEditing.h"
#include "alarms/AlarmListLine.h"
#include "alarms/TimeDateFields.h"
#include "clock/QuietHours.h"
#include "platform/Convert.h"
#include "platform/Format.h"

namespace {

using namespace alarm_testing;
using platform::TimeFormatChoice;

class LocaleFormats : public AlarmFixture {
protected:
    void TearDown() override
    {
        platform::FormatConventions() = platform::FormatSettings {};
        AlarmFixture::TearDown();
    }
};

TEST_F(LocaleFormats, EachLocaleShowsItsOwnDialAndDateOrder)
{
    struct Case {
        const char* locale;
        TimeFormatChoice choice;
        const char* face; // 9:05 and 21:05:07 with seconds
        const char* faceSec;
        const char* line; // a Once alarm on 5 January 2027 at 21:05
        const char* editor; // hour, minute, AM/PM boxes of 09:05
        const char* next; // the editor's next-alarm line
        const char* order; // the date boxes
    };
    const Case cases[] = {
        {"C", TimeFormatChoice::System, "9:05 AM", "9:05:07 PM", "09:05 PM   once on 01/05/27       x", "09|05|AM",
            "1/05/27 9:05 PM", "mdy"},
        {"POSIX", TimeFormatChoice::System, "9:05 AM", "9:05:07 PM", "09:05 PM   once on 01/05/27       x", "09|05|AM",
            "1/05/27 9:05 PM", "mdy"},
        {"en_US", TimeFormatChoice::System, "9:05 AM", "9:05:07 PM", "09:05 PM   once on 01/05/27       x", "09|05|AM",
            "1/05/27 9:05 PM", "mdy"},
        {"en_GB", TimeFormatChoice::System, "09:05", "21:05:07", "21:05      once on 05/01/27       x", "09|05|",
            "05/01/27 21:05", "dmy"},
        {"de_DE", TimeFormatChoice::System, "09:05", "21:05:07", "21:05      once on 05.01.27       x", "09|05|",
            "05.01.27 21:05", "dmy"},
        {"fr_FR", TimeFormatChoice::System, "09:05", "21:05:07", "21:05      once on 05/01/27       x", "09|05|",
            "05/01/27 21:05", "dmy"},
        {"ja_JP", TimeFormatChoice::System, "9:05", "21:05:07", "21:05      once on 27/01/05       x", "09|05|",
            "27/01/05 21:05", "ymd"},
        // The user's choice overrides the locale's dial, never its dates.
        {"de_DE", TimeFormatChoice::TwelveHour, "9:05 AM", "9:05:07 PM", "09:05 PM   once on 05.01.27       x",
            "09|05|AM", "05.01.27 9:05 PM", "dmy"},
        {"en_US", TimeFormatChoice::TwentyFourHour, "09:05", "21:05:07", "21:05      once on 01/05/27       x",
            "09|05|", "1/05/27 21:05", "mdy"},
    };
    const platform::TDateTime morning = platform::EncodeTime(9, 5, 0, 0);
    const platform::TDateTime evening = platform::EncodeTime(21, 5, 7, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + std::to_string(static_cast<int>(c.choice)));
        platform::UseFormats(platform::FormatsOfLocale(c.locale), c.choice);
        EXPECT_EQ(platform::FormatDateTime(platform::ClockTimePattern(), morning), c.face);
        EXPECT_EQ(platform::FormatDateTime(platform::ClockTimePattern(true), evening), c.faceSec);
        EXPECT_EQ(ShownQuietTime(9 * 60 + 5), c.face);
        EXPECT_EQ(AlarmListLine(Once(Day(2027, 1, 5), 21, 5, "x")), c.line);
        const TimeTexts boxes = TimeToTexts(morning);
        EXPECT_EQ(boxes.hour + "|" + boxes.minute + "|" + boxes.ap, c.editor);
        EXPECT_EQ(NextAtText(Day(2027, 1, 5) + platform::EncodeTime(21, 5, 0, 0)), c.next);
        EXPECT_EQ(DateFieldOrder(), c.order);
        // The boxes read back as the date and time they show.
        EXPECT_EQ(DateOfFields("01", "05", "96"), Day(1996, 1, 5)); // the clock says 1995
        EXPECT_EQ(QuietTimeFromText(ShownQuietTime(21 * 60 + 5)), 21 * 60 + 5);
    }
}

} // namespace
