// SPDX-License-Identifier: GPL-3.0-or-later
// Asks the window manager for a title and border only, without the window's buttons.
#include "platform/forms/BorderIcons.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

// The Motif window-manager hints, as window managers read them.
constexpr std::uint32_t HintFunctions = 1u << 0;
constexpr std::uint32_t HintDecorations = 1u << 1;
constexpr std::uint32_t FunctionMove = 1u << 2;
constexpr std::uint32_t DecorationBorder = 1u << 1;
constexpr std::uint32_t DecorationTitle = 1u << 3;

xcb_atom_t MotifHintsAtom(xcb_connection_t* c)
{
    const char* const name = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* reply
        = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    // The reply is null when the request fails. It belongs to the caller, and free() accepts null.
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t {XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

} // namespace

void RemoveBorderIcons(QWidget& window)
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    const xcb_atom_t atom = MotifHintsAtom(c);
    if (atom == XCB_ATOM_NONE)
        return;
    // flags, functions, decorations, input mode, status
    const std::array<std::uint32_t, 5> hints {
        HintFunctions | HintDecorations, FunctionMove, DecorationBorder | DecorationTitle, 0, 0};
    // Format 32 makes the length a count of values, 5, not of bytes, 20.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), atom, atom, 32,
        hints.size(), hints.data());
    // xcb buffers requests; without the flush this one could wait until something else sends the
    // buffer.
    xcb_flush(c);
}

} // namespace platform
