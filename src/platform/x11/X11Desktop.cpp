// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop of an X11 display through EWMH: captions, the active window, other programs' windows.
#include "platform/x11/X11Desktop.h"

#include "platform/launch/Processes.h"

#include <xcb/res.h>
#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>
#include <xcb/xcbext.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <map>
#include <optional>
#include <system_error>
#include <vector>

namespace platform {

namespace {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using XcbPtr = std::unique_ptr<T, FreeDeleter>;

// Property values are read up to this many 32-bit units.
constexpr std::uint32_t PropertyLength = 4096;

std::string Latin1ToUtf8(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        const auto ch = static_cast<unsigned char>(c);
        if (ch < 0x80) {
            out += c;
        } else {
            out += static_cast<char>(0xC0 | (ch >> 6));
            out += static_cast<char>(0x80 | (ch & 0x3F));
        }
    }
    return out;
}

// The Latin-1 form of UTF-8 text; nothing when a character lies beyond U+00FF
// or the text is not valid UTF-8.
std::optional<std::string> Utf8ToLatin1(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto ch = static_cast<unsigned char>(text[i]);
        if (ch < 0x80) {
            out += text[i];
            continue;
        }
        if ((ch != 0xC2 && ch != 0xC3) || i + 1 == text.size())
            return std::nullopt;
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        out += static_cast<char>(((ch & 0x03) << 6) | (next & 0x3F));
        ++i;
    }
    return out;
}

std::string_view Text(const xcb_get_property_reply_t* reply)
{
    if (!reply || reply->format != 8)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(reply)),
        static_cast<std::size_t>(xcb_get_property_value_length(reply))};
}

template <typename T>
std::vector<T> Values(const xcb_get_property_reply_t* reply, xcb_atom_t type)
{
    if (!reply || reply->type != type || reply->format != 32)
        return {};
    const auto* first = static_cast<const T*>(xcb_get_property_value(reply));
    return {first, first + xcb_get_property_value_length(reply) / 4};
}

struct Name {
    std::string text;
    bool fromNetName = false;
};

// _NET_WM_NAME when the window has one, else WM_NAME (Latin-1 unless typed UTF-8).
Name NameOf(const xcb_get_property_reply_t* netName, const xcb_get_property_reply_t* wmName, xcb_atom_t utf8)
{
    const std::string_view net = Text(netName);
    if (!net.empty())
        return {std::string(net), true};
    if (wmName && wmName->type == utf8)
        return {std::string(Text(wmName)), false};
    return {Latin1ToUtf8(Text(wmName)), false};
}

// Requests sent together whose replies are read together.
class Batch {
public:
    explicit Batch(xcb_connection_t* c)
        : c_(c)
    {
    }
    ~Batch()
    {
        for (const Entry& entry : entries_) {
            if (!entry.in)
                xcb_discard_reply(c_, entry.sequence);
        }
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    void add(unsigned sequence) { entries_.push_back({sequence, false, nullptr}); }

    // True when every reply is in. With wait, waits for the missing ones,
    // which counts as one round trip.
    bool collect(bool wait, std::uint64_t& roundTrips)
    {
        bool missing = false;
        for (Entry& entry : entries_) {
            void* reply = nullptr;
            xcb_generic_error_t* error = nullptr;
            if (!entry.in && xcb_poll_for_reply(c_, entry.sequence, &reply, &error))
                take(entry, reply, error);
            missing = missing || !entry.in;
        }
        if (!missing || !wait)
            return !missing;
        ++roundTrips;
        for (Entry& entry : entries_) {
            if (entry.in)
                continue;
            xcb_generic_error_t* error = nullptr;
            void* reply = xcb_wait_for_reply(c_, entry.sequence, &error);
            take(entry, reply, error);
        }
        return true;
    }

    // The reply to the i-th request; null when the request failed.
    template <typename T>
    const T* reply(std::size_t i) const
    {
        return static_cast<const T*>(entries_[i].reply.get());
    }

private:
    struct Entry {
        unsigned sequence;
        bool in = false;
        XcbPtr<void> reply;
    };

    static void take(Entry& entry, void* reply, xcb_generic_error_t* error)
    {
        // A window that has gone answers with an error: not worth reporting.
        std::free(error);
        entry.in = true;
        entry.reply.reset(reply);
    }

    xcb_connection_t* c_;
    std::vector<Entry> entries_;
};

// What is known of a window we follow.
struct WindowInfo {
    std::string caption;
    bool hasNetName = false; // its program gave it a _NET_WM_NAME
    WindowId owner = 0;
    // _NET_WM_NAME, WM_NAME and WM_TRANSIENT_FOR asked for, not yet read.
    std::unique_ptr<Batch> fetch;
    // Property-change events still to come for our own writes, by the
    // sequence number of the write: a change by its program right after one
    // carries the same number, but comes second.
    std::deque<std::uint16_t> netNameEchoes;
    std::deque<std::uint16_t> nameEchoes;
};

} // namespace

class X11Desktop::Connection : private QAbstractNativeEventFilter {
public:
    Connection(xcb_connection_t* shared, std::uint32_t startupTime);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool usable() const { return ready_ && !xcb_connection_has_error(c_); }
    std::uint64_t roundTrips() const { return roundTrips_; }

    void pump();
    // Runs work between two pumps, or gives none without a display: what came
    // in while work waited for a reply is taken in before returning.
    template <typename Result, typename Work>
    Result call(Result none, Work work)
    {
        if (!usable())
            return none;
        writeCaptions();
        pump();
        Result result = work();
        pump();
        return result;
    }
    template <typename Work>
    void run(Work work)
    {
        if (!usable())
            return;
        writeCaptions();
        pump();
        work();
        pump();
    }
    WindowId active();
    // The window, followed from now on and read when it was not yet; null when
    // the window does not exist.
    const WindowInfo* info(WindowId window);
    void writeCaption(WindowId window, std::string_view caption);
    // A caption to write once the caller's work is done (the event loop's
    // next turn, or before anything else is asked of the server): of two
    // captions for a window in one tick, as its own given back and the new
    // one rebuilt, only the last reaches the window manager.
    void queueCaption(WindowId window, std::string_view caption);
    void writeCaptions();
    std::vector<WindowId> clients();
    std::vector<Name> names(const std::vector<WindowId>& windows);
    std::vector<std::uint32_t> processes(const std::vector<WindowId>& windows);
    bool hidden(WindowId window);
    WindowId focus();
    void activate(WindowId window);
    void map(WindowId window);
    void close(WindowId window);
    void iconify(WindowId window);
    std::vector<WindowId> clientsOf(std::uint32_t process);
    std::uint32_t userTime() const { return userTime_; }
    // A user's action at server time time; an earlier one changes nothing.
    void noteUserTime(std::uint32_t time)
    {
        // Server time wraps after 49 days: later is a positive difference.
        if (time != 0 && (userTime_ == 0 || static_cast<std::int32_t>(time - userTime_) > 0))
            userTime_ = time;
    }

private:
    // Drops the error of a checked request on a window that may have gone.
    void discard(xcb_void_cookie_t cookie) { xcb_discard_reply(c_, cookie.sequence); }
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    void takeReplies();
    void selectEvents(xcb_window_t window, std::uint32_t mask);
    void handle(const xcb_generic_event_t& event);
    void askActive();
    void takeActive();
    WindowInfo& follow(WindowId window);
    void askInfo(WindowId window, WindowInfo& info);
    WindowInfo* takeInfo(WindowId window, bool wait);
    xcb_get_property_cookie_t property(WindowId window, xcb_atom_t atom, xcb_atom_t type);

    xcb_connection_t* c_ = nullptr;
    // Qt's own connection, whose events come through Qt; else one of our own.
    const bool shared_;
    std::uint32_t rootMask_ = 0; // what Qt selected on the root window
    int screen_ = 0;
    xcb_ewmh_connection_t ewmh_ {};
    bool ready_ = false;
    bool hasResources_ = false;
    xcb_window_t root_ = 0;
    xcb_atom_t changeState_ = XCB_ATOM_NONE; // ICCCM's WM_CHANGE_STATE
    std::uint64_t roundTrips_ = 0;
    // The server time of the user's last action known here: the start (the
    // launcher's startup id, else the first event), then each key and button
    // pressed in our windows. 0 while none is known.
    std::uint32_t userTime_ = 0;

    bool watchingRoot_ = false;
    WindowId active_ = 0;
    std::unique_ptr<Batch> activeFetch_;
    std::map<WindowId, WindowInfo> windows_;
    std::map<WindowId, std::string> queuedCaptions_;
    // The context of the queued captions' write on the event loop's next turn.
    QObject captionWrite_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

X11Desktop::Connection::Connection(xcb_connection_t* shared, std::uint32_t startupTime)
    : shared_(shared != nullptr)
    , userTime_(startupTime)
{
    c_ = shared_ ? shared : xcb_connect(nullptr, &screen_);
    if (shared_) {
        // Qt's screen is the display's default one.
        const char* display = std::getenv("DISPLAY");
        char* host = nullptr;
        int number = 0;
        if (!display || !xcb_parse_display(display, &host, &number, &screen_))
            screen_ = 0;
        std::free(host);
    }
    if (xcb_connection_has_error(c_))
        return;
    xcb_prefetch_extension_data(c_, &xcb_res_id);
    static constexpr std::string_view changeState = "WM_CHANGE_STATE";
    const xcb_intern_atom_cookie_t changeStateCookie
        = xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(changeState.size()), changeState.data());
    xcb_intern_atom_cookie_t* cookies = xcb_ewmh_init_atoms(c_, &ewmh_);
    ++roundTrips_;
    const XcbPtr<xcb_intern_atom_reply_t> changeStateReply(xcb_intern_atom_reply(c_, changeStateCookie, nullptr));
    if (changeStateReply)
        changeState_ = changeStateReply->atom;
    if (!xcb_ewmh_init_atoms_replies(&ewmh_, cookies, nullptr))
        return;
    ready_ = screen_ >= 0 && screen_ < ewmh_.nb_screens;
    if (!ready_) {
        xcb_ewmh_connection_wipe(&ewmh_);
        return;
    }
    root_ = ewmh_.screens[screen_]->root;
    const xcb_query_extension_reply_t* resources = xcb_get_extension_data(c_, &xcb_res_id);
    hasResources_ = resources && resources->present;
    if (shared_) {
        // Event masks belong to the connection: Qt's on the root stays.
        ++roundTrips_;
        const XcbPtr<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, root_), nullptr));
        rootMask_ = attributes ? attributes->your_event_mask : 0;
        // Qt reads the events; they reach us through its filter.
        if (QCoreApplication* application = QCoreApplication::instance())
            application->installNativeEventFilter(this);
    } else if (QCoreApplication::instance()) {
        // With an event loop, take the server's news as it comes, so the tick
        // finds a newly active window already read.
        notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c_), QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { pump(); });
    }
}

X11Desktop::Connection::~Connection()
{
    if (shared_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    notifier_.reset();
    activeFetch_.reset();
    if (usable())
        writeCaptions();
    windows_.clear();
    if (usable()) {
        // Requests still on their way are lost at disconnection: wait for them.
        Batch sync(c_);
        sync.add(xcb_get_input_focus(c_).sequence);
        sync.collect(true, roundTrips_);
    }
    if (ready_)
        xcb_ewmh_connection_wipe(&ewmh_);
    if (!shared_)
        xcb_disconnect(c_);
}

bool X11Desktop::Connection::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType == "xcb_generic_event_t" && usable()) {
        handle(*static_cast<const xcb_generic_event_t*>(message));
        takeReplies();
    }
    return false; // Qt handles every event as well
}

// Property and structure events on a window. Another program's window has no
// mask of ours yet; our own windows are Qt's, which already selects both.
void X11Desktop::Connection::selectEvents(xcb_window_t window, std::uint32_t mask)
{
    const xcb_setup_t* setup = xcb_get_setup(c_);
    if (shared_ && (window & ~setup->resource_id_mask) == setup->resource_id_base)
        return;
    if (window == root_)
        mask |= rootMask_;
    // Checked, so that the error for a window that has gone is dropped
    // rather than reported by Qt.
    xcb_discard_reply(c_, xcb_change_window_attributes_checked(c_, window, XCB_CW_EVENT_MASK, &mask).sequence);
}

void X11Desktop::Connection::pump()
{
    if (!usable()) {
        // A closed connection stays readable; stop listening to it.
        if (notifier_)
            notifier_->setEnabled(false);
        return;
    }
    // On Qt's connection the events are Qt's to read.
    while (xcb_generic_event_t* raw = shared_ ? nullptr : xcb_poll_for_event(c_)) {
        const XcbPtr<xcb_generic_event_t> event(raw);
        handle(*event);
    }
    takeReplies();
}

// Takes the replies that have come in, without waiting, and sends what waits
// to be sent.
void X11Desktop::Connection::takeReplies()
{
    if (activeFetch_ && activeFetch_->collect(false, roundTrips_))
        takeActive();
    std::vector<WindowId> fetching;
    for (const auto& [window, info] : windows_) {
        if (info.fetch)
            fetching.push_back(window);
    }
    for (const WindowId window : fetching)
        takeInfo(window, false);
    xcb_flush(c_);
}

void X11Desktop::Connection::handle(const xcb_generic_event_t& event)
{
    switch (event.response_type & 0x7F) {
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE:
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE: {
        // Key and button events share the layout up to the time.
        noteUserTime(reinterpret_cast<const xcb_key_press_event_t&>(event).time);
        return;
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(event);
        if (userTime_ == 0)
            userTime_ = change.time;
        if (change.window == root_) {
            if (change.atom == ewmh_._NET_ACTIVE_WINDOW && watchingRoot_)
                askActive();
            return;
        }
        const auto it = windows_.find(change.window);
        if (it == windows_.end())
            return;
        WindowInfo& info = it->second;
        const auto echo = [&](std::deque<std::uint16_t>& echoes) {
            if (echoes.empty() || echoes.front() != change.sequence)
                return false;
            echoes.pop_front();
            return true;
        };
        if (change.atom == ewmh_._NET_WM_NAME && echo(info.netNameEchoes))
            return;
        if (change.atom == XCB_ATOM_WM_NAME && echo(info.nameEchoes))
            return;
        if (change.atom == ewmh_._NET_WM_NAME || change.atom == XCB_ATOM_WM_NAME
            || change.atom == XCB_ATOM_WM_TRANSIENT_FOR)
            askInfo(change.window, info);
        return;
    }
    case XCB_DESTROY_NOTIFY: windows_.erase(reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window); return;
    default:
        // Errors of requests on windows that have gone, and events we do not use.
        return;
    }
}

xcb_get_property_cookie_t X11Desktop::Connection::property(WindowId window, xcb_atom_t atom, xcb_atom_t type)
{
    return xcb_get_property(c_, 0, window, atom, type, 0, PropertyLength);
}

void X11Desktop::Connection::askActive()
{
    activeFetch_ = std::make_unique<Batch>(c_);
    activeFetch_->add(property(root_, ewmh_._NET_ACTIVE_WINDOW, XCB_ATOM_WINDOW).sequence);
}

void X11Desktop::Connection::takeActive()
{
    const std::vector<xcb_window_t> value
        = Values<xcb_window_t>(activeFetch_->reply<xcb_get_property_reply_t>(0), XCB_ATOM_WINDOW);
    activeFetch_.reset();
    active_ = value.empty() ? 0 : value.front();
    if (active_ != 0)
        follow(active_);
}

WindowId X11Desktop::Connection::active()
{
    if (!watchingRoot_) {
        selectEvents(root_, XCB_EVENT_MASK_PROPERTY_CHANGE);
        watchingRoot_ = true;
        askActive();
    }
    if (activeFetch_) {
        activeFetch_->collect(true, roundTrips_);
        takeActive();
    }
    return active_;
}

WindowInfo& X11Desktop::Connection::follow(WindowId window)
{
    const auto [it, added] = windows_.try_emplace(window);
    if (added) {
        // Events first, so that no change after the read goes unseen.
        selectEvents(window, XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY);
        askInfo(window, it->second);
    }
    return it->second;
}

void X11Desktop::Connection::askInfo(WindowId window, WindowInfo& info)
{
    info.fetch = std::make_unique<Batch>(c_);
    info.fetch->add(property(window, ewmh_._NET_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY).sequence);
    info.fetch->add(property(window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY).sequence);
    info.fetch->add(property(window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW).sequence);
}

WindowInfo* X11Desktop::Connection::takeInfo(WindowId window, bool wait)
{
    const auto it = windows_.find(window);
    if (it == windows_.end())
        return nullptr;
    WindowInfo& info = it->second;
    if (!info.fetch || !info.fetch->collect(wait, roundTrips_))
        return &info;
    const auto* netName = info.fetch->reply<xcb_get_property_reply_t>(0);
    const auto* wmName = info.fetch->reply<xcb_get_property_reply_t>(1);
    const auto* transient = info.fetch->reply<xcb_get_property_reply_t>(2);
    if (!netName && !wmName && !transient) {
        windows_.erase(it); // the window has gone
        return nullptr;
    }
    Name name = NameOf(netName, wmName, ewmh_.UTF8_STRING);
    info.caption = std::move(name.text);
    info.hasNetName = name.fromNetName;
    const std::vector<xcb_window_t> owner = Values<xcb_window_t>(transient, XCB_ATOM_WINDOW);
    // Transient for the root means for the whole group: no one owner.
    info.owner = owner.empty() || owner.front() == root_ || owner.front() == window ? 0 : owner.front();
    info.fetch.reset();
    if (info.owner != 0)
        follow(info.owner); // adding to the map keeps info where it is
    return &info;
}

const WindowInfo* X11Desktop::Connection::info(WindowId window)
{
    follow(window);
    return takeInfo(window, true);
}

void X11Desktop::Connection::queueCaption(WindowId window, std::string_view caption)
{
    const bool first = queuedCaptions_.empty();
    queuedCaptions_[window] = std::string(caption);
    if (!QCoreApplication::instance()) {
        writeCaptions();
        return;
    }
    if (first)
        QTimer::singleShot(0, &captionWrite_, [this] { run([] {}); });
}

void X11Desktop::Connection::writeCaptions()
{
    std::map<WindowId, std::string> queued;
    queued.swap(queuedCaptions_);
    for (const auto& [window, caption] : queued)
        writeCaption(window, caption);
}

void X11Desktop::Connection::writeCaption(WindowId window, std::string_view caption)
{
    // A window we do not follow is written blind, both names: it is one that
    // has gone (its errors are dropped) or one never read.
    const auto it = windows_.find(window);
    WindowInfo* info = it == windows_.end() ? nullptr : takeInfo(window, true);
    // Each write makes the window manager redraw the frame and the server
    // repaint it: a followed window that already shows the text keeps it.
    if (info && info->caption == caption)
        return;
    const auto length = static_cast<std::uint32_t>(caption.size());
    // A window that has no _NET_WM_NAME of its own gets none from us: its
    // program's later changes of WM_NAME would be hidden behind it.
    if (!info || info->hasNetName) {
        const auto cookie = xcb_change_property_checked(
            c_, XCB_PROP_MODE_REPLACE, window, ewmh_._NET_WM_NAME, ewmh_.UTF8_STRING, 8, length, caption.data());
        discard(cookie);
        if (info)
            info->netNameEchoes.push_back(static_cast<std::uint16_t>(cookie.sequence));
    }
    const std::optional<std::string> latin1 = Utf8ToLatin1(caption);
    const std::string_view name = latin1 ? std::string_view(*latin1) : caption;
    const auto cookie = xcb_change_property_checked(c_, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME,
        latin1 ? xcb_atom_t {XCB_ATOM_STRING} : ewmh_.UTF8_STRING, 8, static_cast<std::uint32_t>(name.size()),
        name.data());
    discard(cookie);
    if (info) {
        info->nameEchoes.push_back(static_cast<std::uint16_t>(cookie.sequence));
        info->caption = std::string(caption);
    }
}

std::vector<WindowId> X11Desktop::Connection::clients()
{
    Batch batch(c_);
    batch.add(property(root_, ewmh_._NET_CLIENT_LIST, XCB_ATOM_WINDOW).sequence);
    batch.collect(true, roundTrips_);
    return Values<xcb_window_t>(batch.reply<xcb_get_property_reply_t>(0), XCB_ATOM_WINDOW);
}

std::vector<Name> X11Desktop::Connection::names(const std::vector<WindowId>& windows)
{
    Batch batch(c_);
    for (const WindowId window : windows) {
        batch.add(property(window, ewmh_._NET_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY).sequence);
        batch.add(property(window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY).sequence);
    }
    batch.collect(true, roundTrips_);
    std::vector<Name> result;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        result.push_back(NameOf(batch.reply<xcb_get_property_reply_t>(2 * i),
            batch.reply<xcb_get_property_reply_t>(2 * i + 1), ewmh_.UTF8_STRING));
    }
    return result;
}

std::vector<std::uint32_t> X11Desktop::Connection::processes(const std::vector<WindowId>& windows)
{
    // _NET_WM_PID, else the X server's knowledge of the local client that made the window.
    Batch batch(c_);
    const std::size_t perWindow = hasResources_ ? 2 : 1;
    for (const WindowId window : windows) {
        batch.add(property(window, ewmh_._NET_WM_PID, XCB_ATOM_CARDINAL).sequence);
        if (hasResources_) {
            const xcb_res_client_id_spec_t wanted {window, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
            batch.add(xcb_res_query_client_ids(c_, 1, &wanted).sequence);
        }
    }
    batch.collect(true, roundTrips_);
    std::vector<std::uint32_t> result;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const std::vector<std::uint32_t> pid
            = Values<std::uint32_t>(batch.reply<xcb_get_property_reply_t>(i * perWindow), XCB_ATOM_CARDINAL);
        std::uint32_t process = pid.empty() ? 0 : pid.front();
        const auto* ids = hasResources_ ? batch.reply<xcb_res_query_client_ids_reply_t>(i * perWindow + 1) : nullptr;
        if (process == 0 && ids) {
            for (auto id = xcb_res_query_client_ids_ids_iterator(ids); id.rem; xcb_res_client_id_value_next(&id)) {
                // Only process ids were asked for, so any value is one.
                if (xcb_res_client_id_value_value_length(id.data) >= 1) {
                    process = *xcb_res_client_id_value_value(id.data);
                    break;
                }
            }
        }
        result.push_back(process);
    }
    return result;
}

bool X11Desktop::Connection::hidden(WindowId window)
{
    Batch batch(c_);
    batch.add(property(window, ewmh_._NET_WM_STATE, XCB_ATOM_ATOM).sequence);
    batch.collect(true, roundTrips_);
    const std::vector<xcb_atom_t> states = Values<xcb_atom_t>(batch.reply<xcb_get_property_reply_t>(0), XCB_ATOM_ATOM);
    return std::find(states.begin(), states.end(), ewmh_._NET_WM_STATE_HIDDEN) != states.end();
}

WindowId X11Desktop::Connection::focus()
{
    Batch batch(c_);
    batch.add(xcb_get_input_focus(c_).sequence);
    batch.collect(true, roundTrips_);
    const auto* reply = batch.reply<xcb_get_input_focus_reply_t>(0);
    return reply && reply->focus != XCB_INPUT_FOCUS_POINTER_ROOT ? reply->focus : 0;
}

// Source 2, as a pager asks: each request carries out a wish of the user's
// (an alarm or a count-down of theirs coming up, the clock started again, a
// window of theirs kept in front), which a window manager that prevents focus
// stealing lets through. The time is the user's last action known here.
void X11Desktop::Connection::activate(WindowId window)
{
    xcb_ewmh_request_change_active_window(
        &ewmh_, screen_, window, XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER, userTime_, XCB_NONE);
}

void X11Desktop::Connection::map(WindowId window)
{
    discard(xcb_map_window_checked(c_, window));
}

void X11Desktop::Connection::close(WindowId window)
{
    xcb_ewmh_request_close_window(&ewmh_, screen_, window, userTime_, XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER);
}

void X11Desktop::Connection::iconify(WindowId window)
{
    // ICCCM: a client message to the root asks the window manager to iconify.
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = changeState_;
    message.data.data32[0] = 3; // IconicState
    xcb_send_event(c_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&message));
}

std::vector<WindowId> X11Desktop::Connection::clientsOf(std::uint32_t process)
{
    const std::vector<WindowId> windows = clients();
    const std::vector<std::uint32_t> owners = processes(windows);
    std::vector<WindowId> result;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        if (owners[i] == process)
            result.push_back(windows[i]);
    }
    return result;
}

X11Desktop::X11Desktop(xcb_connection_t* shared, std::uint32_t startupTime)
    : x_(std::make_unique<Connection>(shared, startupTime))
{
}

X11Desktop::~X11Desktop() = default;

bool X11Desktop::available() const
{
    return x_->usable();
}

void X11Desktop::processEvents()
{
    x_->pump();
}

std::uint64_t X11Desktop::roundTrips() const
{
    return x_->roundTrips();
}

WindowId X11Desktop::activeWindow()
{
    return x_->call(WindowId {0}, [&] { return x_->active(); });
}

WindowId X11Desktop::ownerOf(WindowId window)
{
    if (window == 0)
        return 0;
    return x_->call(WindowId {0}, [&] {
        const WindowInfo* info = x_->info(window);
        return info ? info->owner : 0;
    });
}

WindowId X11Desktop::focusWindow()
{
    return x_->call(WindowId {0}, [&] { return x_->focus(); });
}

std::string X11Desktop::caption(WindowId window)
{
    if (window == 0)
        return {};
    return x_->call(std::string {}, [&] {
        const WindowInfo* info = x_->info(window);
        return info ? info->caption : std::string {};
    });
}

void X11Desktop::setCaption(WindowId window, std::string_view caption)
{
    if (window == 0)
        return;
    if (x_->usable())
        x_->queueCaption(window, caption);
}

unsigned X11Desktop::freeResourcesPercent()
{
    return FreeMemoryPercent();
}

WindowId X11Desktop::findTopLevel(std::string_view title)
{
    return x_->call(WindowId {0}, [&] {
        const std::vector<WindowId> windows = x_->clients();
        const std::vector<Name> names = x_->names(windows);
        for (std::size_t i = 0; i < windows.size(); ++i) {
            if (names[i].text == title)
                return windows[i];
        }
        return WindowId {0};
    });
}

bool X11Desktop::isMinimised(WindowId window)
{
    return window != 0 && x_->call(false, [&] { return x_->hidden(window); });
}

void X11Desktop::restore(WindowId window)
{
    if (window == 0)
        return;
    x_->run([&] {
        // Mapping it is how a client leaves the iconic state; activating it is
        // how a pager asks an EWMH window manager to show it.
        x_->map(window);
        x_->activate(window);
    });
}

void X11Desktop::raise(WindowId window)
{
    if (window == 0)
        return;
    x_->run([&] { x_->activate(window); });
}

std::uint32_t X11Desktop::processOf(WindowId window)
{
    if (window == 0)
        return 0;
    return x_->call(std::uint32_t {0}, [&] { return x_->processes({window}).front(); });
}

void X11Desktop::closeWindowsOf(std::uint32_t process)
{
    if (process == 0)
        return;
    x_->run([&] {
        for (const WindowId window : x_->clientsOf(process))
            x_->close(window);
    });
}

std::vector<WindowId> X11Desktop::windowsOf(std::uint32_t process)
{
    if (process == 0)
        return {};
    return x_->call(std::vector<WindowId> {}, [&] { return x_->clientsOf(process); });
}

void X11Desktop::minimise(WindowId window)
{
    if (window == 0)
        return;
    x_->run([&] { x_->iconify(window); });
}

bool X11Desktop::processRuns(std::uint32_t process, const std::string& file)
{
    return ProcessRunsFile(process, file);
}

std::optional<TDateTime> X11Desktop::processStartTime(std::uint32_t process)
{
    const std::optional<double> started = ProcessStartTime(process);
    return started ? std::optional<TDateTime>(LocalMoment(*started)) : std::nullopt;
}

std::uint32_t X11Desktop::userTime() const
{
    return x_->userTime();
}

void X11Desktop::noteStartupId(std::string_view id)
{
    x_->noteUserTime(StartupIdTime(id));
}

std::uint32_t StartupIdTime(std::string_view startupId)
{
    // "..._TIME" and the launcher's server time in decimal, at the end.
    const std::size_t mark = startupId.rfind("_TIME");
    if (mark == std::string_view::npos)
        return 0;
    const std::string_view digits = startupId.substr(mark + 5);
    std::uint32_t time = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), time);
    return error == std::errc() && end == digits.data() + digits.size() ? time : 0;
}

std::unique_ptr<Desktop> CreateX11Desktop(xcb_connection_t* shared, std::uint32_t startupTime)
{
    return std::make_unique<X11Desktop>(shared, startupTime);
}

} // namespace platform
