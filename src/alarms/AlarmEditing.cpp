#include "alarms/AlarmEditing.h"

#include "alarms/AlarmListLine.h"
#include "alarms/NextOccurrence.h"
#include "alarms/TimeDateFields.h"
#include "clock/ProcessState.h"
#include "platform/Convert.h"
#include "platform/Errors.h"
#include "platform/Format.h"

#include <algorithm>

namespace {

platform::TDateTime TimeOfBoxes(const std::string& hour, const std::string& minute, const std::string& ap)
{
    return platform::StrToTime(hour + ":" + minute + " " + ap);
}

std::int16_t Index1(int selected)
{
    return static_cast<std::int16_t>(selected + 1);
}

} // namespace

int EveryMinOf(const std::string& text, int maximum)
{
    return std::clamp(platform::StrToInt(text), 1, maximum);
}

TAlarmRecord ConvertControls(const AlarmControls& c, const TAlarmRecord& base)
{
    // Saving starts the alarm afresh: no pending stop, no started program.
    TAlarmRecord r;
    r.AlarmWav = base.AlarmWav;
    r.Kind = base.Kind;
    r.AlarmText = c.AlarmText;
    if (c.AlarmWavCaption.empty())
        r.AlarmWav = NoSoundFile;
    r.STime = TimeOfBoxes(c.STimeHour, c.STimeMin, c.STimeAP);
    r.CTime = TimeOfBoxes(c.CTimeHour, c.CtimeMin, c.CTimeAP);
    if (c.OnceBtn)
        r.Kind = KindOnce;
    else if (c.RecursBtn)
        r.Kind = KindRecurs;
    else if (c.EveryBtn)
        r.Kind = KindEvery;
    else if (c.DailyBtn)
        r.Kind = KindDaily;
    r.AlarmDate = DateOfFields(c.AMonth, c.ADay, c.AYear);
    r.RecursWhich = Index1(c.RecursWhich);
    r.RecursDay = Index1(c.RecursDay);
    r.EveryMin = static_cast<std::int16_t>(EveryMinOf(c.EveryMin, c.EveryMinMaximum));
    r.EveryInterval = Index1(c.EveryInterval);
    r.EveryDay = Index1(c.EveryDay);
    r.CTimeActive = c.CTimeActive;
    r.Active = c.Active;
    r.StartMin = c.StartMin;
    ComputeNextAt(r, false);
    return r;
}

void StoreEditedAlarm(const AlarmControls& controls, AlarmList& list)
{
    const TAlarmRecord stored = ConvertControls(controls, EditAlarm);
    if (CurrentAlarm == -1 && AlarmTable.Count() == TAlarmTable::Slots)
        throw platform::Exception(AlarmTableFullMessage);

    // Should the insertion still refuse, the old alarm goes back where it was.
    const TAlarmTable table = AlarmTable;
    const TAlarmRecord edited = EditAlarm;
    const std::int16_t current = CurrentAlarm;
    bool removed = false;
    try {
        removed = CurrentAlarm >= 1 && CurrentAlarm <= AlarmTable.Count();
        if (CurrentAlarm != -1)
            DeleteCurrentAlarm(list);
        EditAlarm = stored;
        InsertEditAlarm(list);
    } catch (...) {
        AlarmTable = table;
        EditAlarm = edited;
        CurrentAlarm = current;
        if (removed)
            list.InsertLine(current - 1, AlarmListLine(AlarmTable[current]));
        throw;
    }
}

TimeTexts TimeToTexts(platform::TDateTime time)
{
    return {platform::FormatDateTime("hh AM/PM", time).substr(0, 2), platform::FormatDateTime("nn", time),
        platform::FormatDateTime("AM/PM", time)};
}

std::string FileNamePart(const std::string& path)
{
    const std::size_t cut = path.find_last_of("/\\:");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string NextAtText(platform::TDateTime nextAt)
{
    return platform::FormatDateTime("m/dd/yy h:nn AM/PM", nextAt);
}
