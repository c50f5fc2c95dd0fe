// Startup notification over the toolkit's connection: the toolkit ends only its own launch, at its first window.
#include "platform/screen/X11Launch.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform {

namespace {

// Null without an application object or on a platform other than X11; both entry points return
// early on it. The connection belongs to the toolkit and is not closed here.
xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Waits for the display's answer on each call. The 0 has the display create a name it does not
// know yet, so XCB_ATOM_NONE comes back only when the request fails.
xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t rootOf(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// The time of the click or key that started the launch, which the window manager weighs against the focus.
xcb_timestamp_t launchTime(const QByteArray& startupId) {
    // The last "_TIME" counts, as the text before it may hold another. "host_TIME123" gives at = 4
    // and reads "123" from index 9. A missing mark, no digits or anything after them leaves `ok`
    // false.
    const qsizetype at = startupId.lastIndexOf("_TIME");
    bool ok = false;
    const uint time = at < 0 ? 0 : startupId.mid(at + 5).toUInt(&ok);
    return ok ? time : XCB_CURRENT_TIME;
}

// A value of the startup-notification protocol, quoted.
QByteArray quoted(const QByteArray& value) {
    QByteArray out = "\"";
    for (const char c : value) {
        // A quote or backslash inside the value gets a backslash before it, so a"b becomes "a\"b"
        // and the closing quote stays unambiguous.
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

} // namespace

void activateForLaunch(QWidget& window, const QByteArray& startupId) {
    xcb_connection_t* connection = x11Connection();
    if (!connection || startupId.isEmpty())
        return;
    const auto id = xcb_window_t(window.winId());
    // Set before the message below: the display handles one connection's requests in order, so the
    // id is on the window when the request to activate it arrives.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom(connection, "_NET_STARTUP_ID"),
                        atom(connection, "UTF8_STRING"), 8, uint32_t(startupId.size()), startupId.constData());
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = atom(connection, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 1; // from an application
    event.data.data32[1] = launchTime(startupId);
    // Sent to the root window with the substructure masks, which is where a window manager
    // listens.
    xcb_send_event(connection, 0, rootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
}

void endLaunch(const QByteArray& startupId) {
    xcb_connection_t* connection = x11Connection();
    if (!connection || startupId.isEmpty())
        return;
    // The message goes out in pieces of 20 bytes, the first marked as the beginning, from a window of its own.
    const QByteArray message = "remove: ID=" + quoted(startupId) + '\0';
    const xcb_window_t root = rootOf(connection);
    const xcb_window_t sender = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, sender, root, -100, -100, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    // Both looked up ahead of the loop, so that no piece waits for an answer.
    const xcb_atom_t begin = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(connection, "_NET_STARTUP_INFO");
    // An id of 30 plain characters makes 11 + 32 + 1 = 44 bytes: pieces of 20, 20 and 4. The
    // zeroed event pads the last one, and the message's own zero byte marks its end.
    for (qsizetype at = 0; at < message.size(); at += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = sender;
        event.type = at == 0 ? begin : more;
        std::memcpy(event.data.data8, message.constData() + at,
                    std::size_t(std::min<qsizetype>(20, message.size() - at)));
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char*>(&event));
    }
    // Only after the last piece, since the sender's window id is what ties the pieces together.
    xcb_destroy_window(connection, sender);
    xcb_flush(connection);
}

} // namespace platform
