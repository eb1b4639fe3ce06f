// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop of an X11 display through EWMH: captions, the active window, other programs' windows.
#pragma once

#include "platform/Services.h"

#include <cstdint>
#include <memory>
#include <string_view>

struct xcb_connection_t;

namespace platform {

// The desktop of an X11 display, through EWMH. Captions, owners and the active
// window are kept from the server's property-change events, so a tick in which
// nothing changed asks the server nothing.
class X11Desktop : public Desktop {
public:
    // Works on shared, the application's own connection (Qt's), whose events
    // it sees through a native event filter; without one, connects to the
    // display named by DISPLAY. Without a display available() is false and
    // every call does nothing. startupTime is the server time of the user's
    // action that started the program (StartupIdTime), 0 when unknown.
    explicit X11Desktop(xcb_connection_t* shared = nullptr, std::uint32_t startupTime = 0);
    ~X11Desktop() override;
    X11Desktop(const X11Desktop&) = delete;
    X11Desktop& operator=(const X11Desktop&) = delete;

    bool available() const override;
    WindowId activeWindow() override;
    WindowId ownerOf(WindowId window) override;
    WindowId focusWindow() override;
    std::string caption(WindowId window) override;
    void setCaption(WindowId window, std::string_view caption) override;
    unsigned freeResourcesPercent() override;
    WindowId findTopLevel(std::string_view title) override;
    bool isMinimised(WindowId window) override;
    void restore(WindowId window) override;
    void raise(WindowId window) override;
    std::uint32_t processOf(WindowId window) override;
    void closeWindowsOf(std::uint32_t process) override;
    std::vector<WindowId> windowsOf(std::uint32_t process) override;
    void minimise(WindowId window) override;
    bool processRuns(std::uint32_t process, const std::string& file) override;
    std::optional<TDateTime> processStartTime(std::uint32_t process) override;
    void noteStartupId(std::string_view id) override;

    // Takes in what the server has sent, without waiting: the caches follow
    // the events, and the caption of a newly active window is asked for ahead
    // of the next call. Every call does this first; with a Qt event loop
    // running it also happens as soon as the server sends something. On Qt's
    // connection the events come only through Qt's event loop.
    void processEvents();
    // How often a call had to wait for the server; requests sent together
    // count once.
    std::uint64_t roundTrips() const;
    // The server time of the user's last action known: the start, then each
    // key or button in the application's windows (seen on a shared
    // connection). Activation requests carry it; 0 while none is known.
    std::uint32_t userTime() const;

private:
    class Connection;
    std::unique_ptr<Connection> x_;
};

// The server time a launcher's startup id ($DESKTOP_STARTUP_ID, "..._TIME"
// and the time) carries; 0 when it carries none.
std::uint32_t StartupIdTime(std::string_view startupId);

std::unique_ptr<Desktop> CreateX11Desktop(xcb_connection_t* shared = nullptr, std::uint32_t startupTime = 0);

} // namespace platform
