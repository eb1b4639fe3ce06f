#include "timers/CountDown.h"

#include "platform/Convert.h"
#include "platform/DateTime.h"

#include <cmath>

void CountDownFieldChange(platform::FieldBox& field, int range, platform::FieldBox* next)
{
    const std::int32_t value = platform::StrToInt(field.text());
    if (value >= range) {
        field.setText("00");
        if (next)
            next->setText(platform::IntToStr(std::int64_t {platform::StrToInt(next->text())} + 1));
    } else if (value < 0) {
        field.setText(platform::IntToStr(range - 1));
        if (next)
            next->setText(platform::IntToStr(std::int64_t {platform::StrToInt(next->text())} - 1));
    }
    if (!field.isActiveControl())
        PadCountDownField(field);
}

void StepCountDownField(platform::FieldBox& field, int step)
{
    field.setText(platform::IntToStr(std::int64_t {platform::StrToInt(field.text())} + step));
    PadCountDownField(field);
}

void PadCountDownField(platform::FieldBox& field)
{
    platform::Pad(field);
}

std::int64_t CountDownSetSeconds(const std::string& hours, const std::string& minutes, const std::string& seconds)
{
    const platform::TDateTime set
        = platform::EncodeTime(platform::StrToInt(hours), platform::StrToInt(minutes), platform::StrToInt(seconds), 0);
    return std::llround(set * 86400);
}

std::int64_t CountDownLeft(std::int64_t setSeconds, std::int64_t elapsedMs)
{
    return setSeconds - elapsedMs / 1000;
}

bool SoundCycle::tick()
{
    if (counter_ < 1)
        counter_ = 60;
    const bool due = counter_ > 55;
    --counter_;
    return due;
}
