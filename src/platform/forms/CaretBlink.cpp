// SPDX-License-Identifier: GPL-3.0-or-later
// The carets of the program's edit boxes blink only while the user works.
#include "platform/forms/CaretBlink.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace platform {

namespace {

QStyleHints& Hints()
{
    return *QGuiApplication::styleHints();
}

} // namespace

CaretBlink::CaretBlink(std::chrono::milliseconds rest)
    : flashTime_(Hints().cursorFlashTime())
{
    restTimer_.setSingleShot(true);
    restTimer_.setInterval(rest);
    connect(&restTimer_, &QTimer::timeout, this, &CaretBlink::rest);
    restTimer_.start();
    QCoreApplication::instance()->installEventFilter(this);
}

CaretBlink::~CaretBlink()
{
    Hints().setCursorFlashTime(flashTime_);
}

void CaretBlink::rest()
{
    // A flash time of 0 stops every blinking caret and shows it steadily.
    Hints().setCursorFlashTime(0);
}

bool CaretBlink::eventFilter(QObject*, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress) {
        if (Hints().cursorFlashTime() != flashTime_)
            Hints().setCursorFlashTime(flashTime_);
        restTimer_.start();
    }
    return false;
}

} // namespace platform
