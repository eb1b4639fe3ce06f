// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for a window whose text changes each second: plain xcb, a core
// font, one small draw a second and nothing else.
#include <xcb/xcb.h>

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Counts from the wall clock: at 250 ms into a second it gives 753, at exactly 0 it gives 1003.
// The extra 3 ms make the wait end just after the second has turned, not just before it.
int MillisecondsToNextSecond()
{
    using namespace std::chrono;
    const auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return static_cast<int>(1000 - now % 1000 + 3);
}

} // namespace

int main()
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    // xcb_connect reports failure through the connection's error state, not by returning null.
    if (xcb_connection_has_error(c)) {
        std::fputs("xcb-number-window: no display\n", stderr);
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    // The values must stand in the order of their mask bits, lowest first: back pixel, then event
    // mask. The same holds for gcValues below.
    const std::uint32_t values[] = {screen->white_pixel, XCB_EVENT_MASK_EXPOSURE};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 180, 100, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
        screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    const char title[] = "Bare xcb";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
        static_cast<std::uint32_t>(std::strlen(title)), title);
    // Its process, as the window manager and the benchmark find it.
    const char pidName[] = "_NET_WM_PID";
    // Waits for the server's answer. Without a reply the window just goes without the property; a
    // reply belongs to the caller, hence the free.
    xcb_intern_atom_reply_t* pidAtom = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(pidName)), pidName), nullptr);
    if (pidAtom) {
        const auto pid = static_cast<std::uint32_t>(::getpid());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, pidAtom->atom, XCB_ATOM_CARDINAL, 32, 1, &pid);
        std::free(pidAtom);
    }
    const xcb_font_t font = xcb_generate_id(c);
    xcb_open_font(c, font, 5, "fixed");
    const xcb_gcontext_t gc = xcb_generate_id(c);
    const std::uint32_t gcValues[] = {screen->black_pixel, screen->white_pixel, font};
    xcb_create_gc(c, gc, window, XCB_GC_FOREGROUND | XCB_GC_BACKGROUND | XCB_GC_FONT, gcValues);
    xcb_map_window(c, window);
    xcb_flush(c);

    long count = 0;
    const auto draw = [&] {
        const std::string text = std::to_string(count);
        // Image text fills its background too, so new digits cover the old ones without a clear.
        // The count only grows, so no longer text is left showing.
        xcb_image_text_8(c, static_cast<std::uint8_t>(text.size()), window, gc, 70, 55, text.c_str());
        xcb_flush(c);
    };
    pollfd fd {xcb_get_file_descriptor(c), POLLIN, 0};
    for (;;) {
        // Zero means the wait ran out, so a second has passed. An event wakes it early without
        // counting, and the next wait is worked out afresh, so delays do not add up.
        if (::poll(&fd, 1, MillisecondsToNextSecond()) == 0) {
            ++count;
            draw();
        }
        // Empties the whole queue: xcb may have read several events at once, and poll sees only
        // what is still in the socket.
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            // The mask drops the top bit, which marks events sent by another client.
            if ((event->response_type & 0x7f) == XCB_EXPOSE)
                draw();
            std::free(event);
        }
        // The way out once the connection is gone; without it poll would keep returning at once
        // and the loop would spin.
        if (xcb_connection_has_error(c))
            return 0;
    }
}
