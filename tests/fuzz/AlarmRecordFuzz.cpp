// SPDX-License-Identifier: GPL-3.0-or-later
// A record of a foreign or damaged alarm file: decoded, scheduled, stopped and
// listed without harm, and encoded back to what it decoded from.
#include "FuzzTarget.h"

#include "alarms/AlarmListLine.h"
#include "alarms/AlarmRecord.h"
#include "alarms/NextOccurrence.h"
#include "platform/DateTime.h"
#include "platform/Format.h"
#include "platform/Services.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The moment comes from the input too, as any moment a system clock can read.
class InputClock : public platform::Clock {
public:
    platform::TDateTime now() const override { return moment; }
    platform::TDateTime moment = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static InputClock clock;
    platform::services().clock = &clock;
    platform::FormatConventions().ShortDateFormat = "mm/dd/yy";

    AlarmRecordBytes bytes {};
    std::memcpy(bytes.data(), data, std::min(size, bytes.size()));
    // A sensible moment unless the input goes on to give one.
    clock.moment = platform::EncodeDate(1995, 11, 15) + platform::EncodeTime(10, 30, 20, 0);
    if (size >= bytes.size() + sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data + bytes.size(), sizeof raw);
        const double first = platform::EncodeDate(1900, 1, 1);
        const double span = platform::EncodeDate(2200, 1, 1) - first;
        if (std::isfinite(raw))
            clock.moment = first + std::fmod(std::fabs(raw), span);
    }
    const bool startInWindow = size > bytes.size() + sizeof(double) && (data[bytes.size() + sizeof(double)] & 1);

    TAlarmRecord record = DecodeAlarmRecord(bytes);
    const AlarmRecordBytes encoded = EncodeAlarmRecord(record);
    FUZZ_CHECK(EncodeAlarmRecord(DecodeAlarmRecord(encoded)) == encoded);

    AlarmListLine(record);
    ComputeNextAt(record, startInWindow);
    ComputeStopAt(record);
    AlarmListLine(record);
    return 0;
}
