// SPDX-License-Identifier: GPL-3.0-or-later
// Putting a window in front of the user's work.
#include "platform/forms/Front.h"

#include "platform/Services.h"

#include <QWidget>

namespace platform {

void BringForward(QWidget& window, const QString& activationToken)
{
    // Qt's Wayland plugin hands it to the compositor at the next activation.
    if (!activationToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    window.show();
    Desktop& desktop = *services().desktop;
    if (desktop.available()) {
        const auto id = static_cast<WindowId>(window.winId());
        if (desktop.isMinimised(id))
            desktop.restore(id);
        else
            desktop.raise(id);
        return;
    }
    if (window.isMinimized())
        window.showNormal();
    window.raise();
    window.activateWindow();
}

} // namespace platform
