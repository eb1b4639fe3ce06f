// SPDX-License-Identifier: GPL-3.0-or-later
// The program's texts in the user's language, through Qt's translators.
#include "platform/Translate.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace platform {

// Arguments are numbered by call order, the first filling %1. The text is copied, so value need
// not outlive the call.
Translated& Translated::arg(std::string_view value)
{
    args_.emplace_back(value);
    return *this;
}

Translated& Translated::arg(long long value)
{
    args_.push_back(std::to_string(value));
    return *this;
}

std::string Translated::str() const
{
    std::string out;
    out.reserve(text_.size());
    for (std::size_t i = 0; i < text_.size(); ++i) {
        const char next = i + 1 < text_.size() ? text_[i + 1] : '\0';
        // With one argument, "%1" gives index 0 and is filled, while "%2" gives 1, not below the
        // size, and stays as written. Only one digit counts: "%12" is the first argument followed
        // by "2".
        if (text_[i] == '%' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < args_.size()) {
            out += args_[static_cast<std::size_t>(next - '1')];
            ++i;
        } else {
            out += text_[i];
        }
    }
    return out;
}

Translated Tr(const char* context, const char* source)
{
    // Without a matching translation Qt returns source itself, so the text falls back to English.
    return Translated(QCoreApplication::translate(context, source).toStdString());
}

Translations::Translations(const QLocale& locale)
{
    // Compiled in, so a copy of the program file speaks the user's language too.
    loaded_ = own_.load(locale, QStringLiteral("horavox"), QStringLiteral("_"), QStringLiteral(":/translations"));
    if (loaded_)
        QCoreApplication::installTranslator(&own_);
    // Tried even when own_ found nothing; loaded_ doesn't reflect its result.
    if (qt_.load(
            locale, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
}

} // namespace platform
