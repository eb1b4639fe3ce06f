// SPDX-License-Identifier: GPL-3.0-or-later
// The program's texts in the user's language, through Qt's translators.
#pragma once

#include <QTranslator>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class QLocale;

namespace platform {

// A translated text whose %1 to %9 take the arguments given with arg(), all
// filled in one pass, so an argument's own "%2" stays as it is.
class Translated {
public:
    explicit Translated(std::string text)
        : text_(std::move(text))
    {
    }
    Translated& arg(std::string_view value);
    Translated& arg(long long value);
    std::string str() const;
    operator std::string() const { return str(); }

private:
    std::string text_;
    std::vector<std::string> args_;
};

// The translation of source (English, UTF-8) in context, for the texts
// outside a QObject; the build's translation check finds them by this name.
Translated Tr(const char* context, const char* source);

// The program's translations and Qt's own (standard buttons, the file dialog)
// for a locale, installed into the running application while this lives.
// English, the source language, needs none.
class Translations {
public:
    explicit Translations(const QLocale& locale);
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;
    // Whether the program's own texts were found for the locale.
    bool loaded() const { return loaded_; }

private:
    QTranslator qt_;
    QTranslator own_;
    bool loaded_ = false;
};

} // namespace platform
