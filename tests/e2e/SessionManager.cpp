// SPDX-License-Identifier: GPL-3.0-or-later
// A session manager of the X Session Management Protocol for tests, for one
// client. Writes the value for SESSION_MANAGER into the file named by its
// argument, reports on standard output what the client does, one line an
// event, and takes commands on standard input: "logout" (a global save with
// shutdown, as at a logout), then "cancel" or "die". Ends at end of input.
#include <X11/SM/SMlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <poll.h>
#include <unistd.h>

namespace {

// Set together by NewClient once a client has set up XSMP, and cleared together when that client
// closes properly or its connection fails. Command treats a null client as nobody to talk to, and
// the loop in main compares clientIce to tell the client's connection from others.
SmsConn client = nullptr;
IceConn clientIce = nullptr;

void Say(const std::string& event)
{
    std::printf("%s\n", event.c_str());
    // Standard output into a pipe is block buffered, so without the flush a waiting reader would
    // not see the event in time.
    std::fflush(stdout);
}

// Only clients on this machine, through the local socket.
Bool LocalOnly(char* host)
{
    // The host is an ICE network ID: "local/box:/tmp/x" passes, "tcp/box:4000" and null do not.
    return host && std::strncmp(host, "local/", 6) == 0;
}

// Hands out a fresh ID even to a client that names an earlier one; previousId is released unread,
// and may be null. Both strings belong to this callback.
Status RegisterClient(SmsConn conn, SmPointer, char* previousId)
{
    char* id = SmsGenerateClientID(conn);
    const Status status = SmsRegisterClientReply(conn, id);
    std::free(id);
    std::free(previousId);
    Say("registered");
    return status;
}

// Grants the interaction at once, since with one client there is no other dialog to wait for.
void InteractRequest(SmsConn conn, SmPointer, int)
{
    Say("interact-request");
    SmsInteract(conn);
}

// Reports the client's wish to cancel but does not act on it: the driver has to send "cancel"
// itself.
void InteractDone(SmsConn, SmPointer, Bool cancelShutdown)
{
    Say(cancelShutdown ? "interact-done cancel" : "interact-done");
}

// A save asked for by the client is ignored, but the callback must exist because NewClient
// announces it in the mask.
void SaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool)
{
}

// Phase 2 normally waits until the other clients have finished phase 1; here there are none, so it
// starts immediately.
void SaveYourselfPhase2Request(SmsConn conn, SmPointer)
{
    SmsSaveYourselfPhase2(conn);
}

void SaveYourselfDone(SmsConn, SmPointer, Bool success)
{
    Say(success ? "saved" : "save-failed");
}

void CloseConnection(SmsConn conn, SmPointer, int count, char** reasons)
{
    SmFreeReasons(count, reasons);
    SmsCleanUp(conn);
    // SmsCleanUp has released conn, so the pointers must not outlive it. With clientIce null, a
    // later failure on the same ICE connection is not reported as "lost" after "closed".
    client = nullptr;
    clientIce = nullptr;
    Say("closed");
}

// The callback owns the array and the properties in it, so those it does not report are freed as
// well.
void SetProperties(SmsConn, SmPointer, int count, SmProp** properties)
{
    for (int i = 0; i < count; ++i) {
        // On a little-endian machine an int 3 arrives as the bytes 3, 0, 0, 0 and is reported as
        // "restart-hint 3", the same as a single byte 3.
        const SmProp* p = properties[i];
        // A CARD8 by the protocol; Qt sends an int, whose first byte holds it here.
        if (std::strcmp(p->name, SmRestartStyleHint) == 0 && p->num_vals == 1 && p->vals[0].length >= 1)
            Say("restart-hint " + std::to_string(*static_cast<unsigned char*>(p->vals[0].value)));
        SmFreeProperty(properties[i]);
    }
    std::free(properties);
}

void DeleteProperties(SmsConn, SmPointer, int count, char** names)
{
    for (int i = 0; i < count; ++i)
        std::free(names[i]);
    std::free(names);
}

// Answers with an empty list, because SetProperties stores nothing.
void GetProperties(SmsConn conn, SmPointer)
{
    SmsReturnProperties(conn, 0, nullptr);
}

// Runs inside IceProcessMessages when a client sets up XSMP. The mask has to name the same
// callbacks that are filled in here.
Status NewClient(SmsConn conn, SmPointer, unsigned long* mask, SmsCallbacks* callbacks, char**)
{
    client = conn;
    clientIce = SmsGetIceConnection(conn);
    *callbacks = {};
    callbacks->register_client.callback = RegisterClient;
    callbacks->interact_request.callback = InteractRequest;
    callbacks->interact_done.callback = InteractDone;
    callbacks->save_yourself_request.callback = SaveYourselfRequest;
    callbacks->save_yourself_phase2_request.callback = SaveYourselfPhase2Request;
    callbacks->save_yourself_done.callback = SaveYourselfDone;
    callbacks->close_connection.callback = CloseConnection;
    callbacks->set_properties.callback = SetProperties;
    callbacks->delete_properties.callback = DeleteProperties;
    callbacks->get_properties.callback = GetProperties;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask
        | SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask
        | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask
        | SmsGetPropertiesProcMask;
    return 1;
}

// The default handler ends the process; a client that goes away is an event.
void IgnoreIoError(IceConn)
{
}

// Without a client any command, even an unknown one, is answered with "no-client". The order of
// "logout" and then "cancel" or "die" is left to the driver.
void Command(const std::string& command)
{
    if (!client)
        return Say("no-client");
    if (command == "logout")
        SmsSaveYourself(client, SmSaveBoth, True, SmInteractStyleAny, False);
    else if (command == "cancel")
        SmsShutdownCancelled(client);
    else if (command == "die")
        SmsDie(client);
    else
        return Say("unknown " + command);
    // Sends what may still sit in the ICE output buffer before the loop sleeps in poll without a
    // timeout.
    IceFlush(clientIce);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: session-manager ADDRESS-FILE\n");
        return 2;
    }
    // Once the handler returns, a broken connection shows up as a failed IceProcessMessages, which
    // the loop below handles.
    IceSetIOErrorHandler(IgnoreIoError);
    char error[256] = "";
    int count = 0;
    IceListenObj* listeners = nullptr;
    if (!SmsInitialize("horavox-test", "1", NewClient, nullptr, LocalOnly, sizeof error, error)
        || !IceListenForConnections(&count, &listeners, sizeof error, error)) {
        std::fprintf(stderr, "session-manager: %s\n", error);
        return 1;
    }
    std::string address;
    for (int i = 0; i < count; ++i) {
        // This check covers the ICE connection setup; the one given to SmsInitialize covers the
        // XSMP setup on top of it.
        IceSetHostBasedAuthProc(listeners[i], LocalOnly);
        char* id = IceGetListenConnectionString(listeners[i]);
        if (std::strncmp(id, "local/", 6) == 0)
            address = id;
        std::free(id);
    }
    const std::string file = argv[1];
    // The temporary stream closes at the end of this statement, so the rename publishes a complete
    // file and a reader waiting for the name never sees half an address.
    std::ofstream(file + ".new") << address;
    std::rename((file + ".new").c_str(), file.c_str());

    // Accepted connections, the client's among them once it has set up XSMP.
    std::vector<IceConn> connections;
    std::string input;
    for (bool more = true; more;) {
        // Slot 0 is standard input, slots 1 to count are the listeners, and the connections
        // follow: with two listeners, connection 0 is in slot 3.
        std::vector<pollfd> fds {{STDIN_FILENO, POLLIN, 0}};
        for (int i = 0; i < count; ++i)
            fds.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
        for (IceConn conn : connections)
            fds.push_back({IceConnectionNumber(conn), POLLIN, 0});
        if (poll(fds.data(), fds.size(), -1) < 0)
            return 1;
        if (fds[0].revents) {
            char buffer[256];
            const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
            more = n > 0;
            // A failed read returns -1, which must not become a huge unsigned length.
            input.append(buffer, std::max<ssize_t>(n, 0));
            // After "logout\ncan" this runs "logout" and keeps "can" until the rest of its line
            // arrives.
            for (std::size_t end; (end = input.find('\n')) != std::string::npos; input.erase(0, end + 1))
                Command(input.substr(0, end));
        }
        // Survivors go into a second vector so that index i keeps matching its poll slot. New
        // connections are added after this loop, as they have no slot in this round.
        std::vector<IceConn> open;
        for (std::size_t i = 0; i < connections.size(); ++i) {
            IceConn conn = connections[i];
            // Testing revents first keeps IceProcessMessages from blocking on a quiet connection.
            if (fds[1 + count + i].revents && IceProcessMessages(conn, nullptr, nullptr) != IceProcessMessagesSuccess) {
                if (conn == clientIce) {
                    SmsCleanUp(client);
                    client = nullptr;
                    clientIce = nullptr;
                    Say("lost");
                }
                IceCloseConnection(conn);
                continue;
            }
            open.push_back(conn);
        }
        connections = open;
        for (int i = 0; i < count; ++i) {
            if (!fds[1 + i].revents)
                continue;
            IceAcceptStatus status;
            IceConn conn = IceAcceptConnection(listeners[i], &status);
            // The accepted connection still has its handshake ahead; messages are processed until
            // it is accepted or fails.
            while (conn && IceConnectionStatus(conn) == IceConnectPending)
                IceProcessMessages(conn, nullptr, nullptr);
            if (conn && IceConnectionStatus(conn) == IceConnectAccepted)
                connections.push_back(conn);
        }
    }
    // The XSMP layer goes first, while the ICE connection under it still exists.
    if (client)
        SmsCleanUp(client);
    for (IceConn conn : connections)
        IceCloseConnection(conn);
    IceFreeListenObjs(count, listeners);
    return 0;
}
