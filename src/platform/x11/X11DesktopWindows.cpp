// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "X11DesktopWindows.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace {

struct FreeDeleter
{
    void operator()(void *p) const { std::free(p); }
};
template<typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_connection_t *x11Connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The display's first screen; none once the connection has broken (the
// display went away), when the connection no longer tells its set-up.
const xcb_screen_t *rootScreen(xcb_connection_t *c)
{
    const xcb_setup_t *setup = xcb_get_setup(c);
    return setup ? xcb_setup_roots_iterator(setup).data : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t *c, const char *name)
{
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QByteArray propertyBytes(xcb_connection_t *c, xcb_get_property_cookie_t cookie)
{
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(c, cookie, nullptr));
    if (!reply || reply->format != 8)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

xcb_get_property_cookie_t requestProperty(xcb_connection_t *c, xcb_window_t w, xcb_atom_t property)
{
    return xcb_get_property(c, 0, w, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
}

std::vector<xcb_window_t> children(xcb_connection_t *c, xcb_window_t parent)
{
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, parent), nullptr));
    if (!tree)
        return {};
    const xcb_window_t *first = xcb_query_tree_children(tree.get());
    return {first, first + xcb_query_tree_children_length(tree.get())};
}

// WM_CLASS holds "instance\0class\0".
QByteArray classOf(const QByteArray &wmClass)
{
    const int split = wmClass.indexOf('\0');
    if (split < 0)
        return {};
    QByteArray cls = wmClass.mid(split + 1);
    if (cls.endsWith('\0'))
        cls.chop(1);
    return cls;
}

// The top-level window of that class and title, or none.
xcb_window_t findTopLevelWindow(xcb_connection_t *c, const QByteArray &windowClass, const QString &title)
{
    const xcb_atom_t netWmName = internAtom(c, "_NET_WM_NAME");
    const xcb_screen_t *screen = rootScreen(c);
    if (!screen)
        return XCB_WINDOW_NONE;

    // Without a window manager the programs' windows are the root's children;
    // a reparenting window manager puts each into a frame of its own, so look
    // one and two levels further down as well.
    std::vector<xcb_window_t> level = children(c, screen->root);
    for (int depth = 0; depth < 3 && !level.empty(); ++depth) {
        std::vector<xcb_get_property_cookie_t> classCookies;
        classCookies.reserve(level.size());
        for (xcb_window_t w : level)
            classCookies.push_back(requestProperty(c, w, XCB_ATOM_WM_CLASS));

        std::vector<xcb_window_t> next;
        for (std::size_t i = 0; i < level.size(); ++i) {
            const QByteArray wmClass = propertyBytes(c, classCookies[i]);
            if (wmClass.isEmpty()) {
                if (depth + 1 < 3) {
                    const auto below = children(c, level[i]);
                    next.insert(next.end(), below.begin(), below.end());
                }
                continue;
            }
            if (classOf(wmClass) != windowClass)
                continue;
            const QByteArray utf8Name = propertyBytes(c, requestProperty(c, level[i], netWmName));
            const QByteArray name = !utf8Name.isEmpty()
                                        ? utf8Name
                                        : propertyBytes(c, requestProperty(c, level[i], XCB_ATOM_WM_NAME));
            if (QString::fromUtf8(name) == title)
                return level[i];
        }
        level = std::move(next);
    }
    return XCB_WINDOW_NONE;
}

// A client message to the window manager about the window, sent as the
// window manager's protocol asks: to the root, for whoever redirects it.
void sendToWindowManager(xcb_connection_t *c, xcb_window_t window, xcb_atom_t type, std::array<uint32_t, 5> data)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    std::copy(data.begin(), data.end(), message.data.data32);
    const xcb_screen_t *screen = rootScreen(c);
    if (!screen)
        return;
    xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
}

std::vector<uint32_t> cardinals(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto *first = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    return {first, first + xcb_get_property_value_length(reply.get()) / 4};
}

// True when a window manager that follows the desktop's window protocol runs
// and says it takes that request.
bool windowManagerSupports(xcb_connection_t *c, const char *name)
{
    const xcb_screen_t *screen = rootScreen(c);
    if (!screen)
        return false;
    const xcb_window_t root = screen->root;
    const xcb_atom_t check = internAtom(c, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<uint32_t> manager = cardinals(c, root, check, XCB_ATOM_WINDOW);
    // The check window names itself while its window manager lives.
    if (manager.size() != 1 || cardinals(c, manager[0], check, XCB_ATOM_WINDOW) != manager)
        return false;
    const std::vector<uint32_t> supported = cardinals(c, root, internAtom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(), internAtom(c, name)) != supported.end();
}

using Extents = std::array<uint32_t, 4>; // left, right, top, bottom

std::optional<Extents> frameExtentsOf(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property)
{
    const std::vector<uint32_t> values = cardinals(c, window, property, XCB_ATOM_CARDINAL);
    if (values.size() != 4)
        return std::nullopt;
    return Extents{values[0], values[1], values[2], values[3]};
}

// Asks the window manager what frame it would give the window and waits a
// moment for the answer, on Qt's own connection: a second connection costs
// more than the wait. Qt reads that connection's events, so the answer is
// looked for in the property itself, which the window manager sets at once.
std::optional<Extents> requestFrameExtents(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property)
{
    sendToWindowManager(c, window, internAtom(c, "_NET_REQUEST_FRAME_EXTENTS"), {});
    // One that is stuck must not hold the window back long.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(500);
    while (!xcb_connection_has_error(c)) {
        if (std::optional<Extents> extents = frameExtentsOf(c, window, property))
            return extents;
        if (Clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return std::nullopt;
}

// Gives every top-level window the class as it is about to be shown: the
// show event comes before the window is mapped, and so before a window
// manager reads the class.
class WindowClassFilter final : public QObject
{
public:
    WindowClassFilter(const DesktopWindows &desktop, const QByteArray &instance, const QByteArray &windowClass)
        : m_desktop(desktop)
        , m_instance(instance)
        , m_windowClass(windowClass)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->isWindow() && (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog))
                m_desktop.setWindowClass(widget, m_instance, m_windowClass);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const DesktopWindows &m_desktop;
    const QByteArray m_instance;
    const QByteArray m_windowClass;
};

class X11DesktopWindows final : public DesktopWindows
{
public:
    bool claimSingleInstance() override;
    bool topLevelWindowExists(const QByteArray &windowClass, const QString &title) const override;
    void bringForward(const QByteArray &windowClass, const QString &title) const override;
    void setWindowClass(QWidget *widget, const QByteArray &instance, const QByteArray &windowClass) const override;
    void setProgramWindowClass(const QByteArray &instance, const QByteArray &windowClass) override;
    QMargins frameExtents(QWidget *widget) const override;
    void setBackgroundPicture(QWidget *widget, const QImage &picture) const override;

private:
    std::unique_ptr<WindowClassFilter> m_classFilter;
};

} // namespace

std::unique_ptr<DesktopWindows> makeX11DesktopWindows()
{
    return std::make_unique<X11DesktopWindows>();
}

// A selection of the display's own, owned by a window of ours, as window
// managers claim a screen. The server drops it with our connection, however
// the process ends. Looking for an owner and taking the selection happen
// under a server grab, so that no other copy can do either in between.
bool X11DesktopWindows::claimSingleInstance()
{
    xcb_connection_t *c = x11Connection();
    if (!c)
        return true;
    char *host = nullptr;
    int displayNumber = 0;
    int screenNumber = 0;
    if (xcb_parse_display(nullptr, &host, &displayNumber, &screenNumber))
        std::free(host);
    else
        screenNumber = 0;
    const QByteArray name = "_ZAVIREL_RUNNING_S" + QByteArray::number(screenNumber);
    const xcb_atom_t selection = internAtom(c, name.constData());
    if (selection == XCB_ATOM_NONE)
        return true; // the display is going; what follows notices
    const xcb_screen_t *screen = rootScreen(c);
    if (!screen)
        return true; // the display is going; what follows notices
    const xcb_window_t owner = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, owner, screen->root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);

    xcb_grab_server(c);
    Reply<xcb_get_selection_owner_reply_t> before(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr));
    xcb_window_t now = XCB_WINDOW_NONE;
    if (before && before->owner == XCB_WINDOW_NONE) {
        xcb_set_selection_owner(c, owner, selection, XCB_CURRENT_TIME);
        Reply<xcb_get_selection_owner_reply_t> after(
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr));
        now = after ? after->owner : owner;
    }
    xcb_ungrab_server(c);
    xcb_flush(c);
    if (!before)
        return true; // no answer: the display is going; what follows notices
    if (now != owner)
        xcb_destroy_window(c, owner);
    return now == owner;
}

bool X11DesktopWindows::topLevelWindowExists(const QByteArray &windowClass, const QString &title) const
{
    xcb_connection_t *c = x11Connection();
    if (!c)
        return false;
    return findTopLevelWindow(c, windowClass, title) != XCB_WINDOW_NONE;
}

void X11DesktopWindows::bringForward(const QByteArray &windowClass, const QString &title) const
{
    xcb_connection_t *c = x11Connection();
    if (!c)
        return;
    const xcb_window_t window = findTopLevelWindow(c, windowClass, title);
    if (window == XCB_WINDOW_NONE)
        return;
    // A minimised window is restored by mapping it (WM_STATE 3: iconic).
    const xcb_atom_t wmState = internAtom(c, "WM_STATE");
    const std::vector<uint32_t> state = cardinals(c, window, wmState, wmState);
    if (!state.empty() && state[0] == 3)
        xcb_map_window(c, window);
    // Source 2: on behalf of the user, who started the program again to get
    // to this window, as a task bar does when its entry is clicked.
    sendToWindowManager(c, window, internAtom(c, "_NET_ACTIVE_WINDOW"), {2, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0});
    xcb_flush(c);
}

void X11DesktopWindows::setWindowClass(QWidget *widget, const QByteArray &instance,
                                       const QByteArray &windowClass) const
{
    xcb_connection_t *c = x11Connection();
    if (!c)
        return;
    const auto window = xcb_window_t(widget->window()->winId());
    QByteArray value = instance;
    value.append('\0').append(windowClass).append('\0');
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                        uint32_t(value.size()), value.constData());
    xcb_flush(c);
}

void X11DesktopWindows::setProgramWindowClass(const QByteArray &instance, const QByteArray &windowClass)
{
    if (!x11Connection())
        return;
    m_classFilter = std::make_unique<WindowClassFilter>(*this, instance, windowClass);
    qApp->installEventFilter(m_classFilter.get());
}

QMargins X11DesktopWindows::frameExtents(QWidget *widget) const
{
    xcb_connection_t *c = x11Connection();
    if (!c)
        return {};
    const auto window = xcb_window_t(widget->window()->winId());
    const xcb_atom_t property = internAtom(c, "_NET_FRAME_EXTENTS");
    std::optional<Extents> extents = frameExtentsOf(c, window, property);
    if (!extents && windowManagerSupports(c, "_NET_REQUEST_FRAME_EXTENTS"))
        extents = requestFrameExtents(c, window, property);
    if (!extents)
        return {};
    // A frame pixel short would put the frame's edge off the screen; one over, a pixel from it.
    const qreal ratio = widget->devicePixelRatioF();
    const auto scaled = [ratio](uint32_t pixels) { return int(std::ceil(pixels / ratio)); };
    const auto [left, right, top, bottom] = *extents;
    return QMargins(scaled(left), scaled(top), scaled(right), scaled(bottom));
}

void X11DesktopWindows::setBackgroundPicture(QWidget *widget, const QImage &picture) const
{
    xcb_connection_t *c = x11Connection();
    if (!c || picture.isNull())
        return;
    const xcb_setup_t *setup = xcb_get_setup(c);
    if (!setup)
        return; // the display went away
    const xcb_screen_t *screen = xcb_setup_roots_iterator(setup).data;
    // A 32-bit image is laid out as the usual 24-bit TrueColor pixmap of a
    // little-endian server; anything else is left to the first paint.
    bool fits = screen->root_depth == 24 && setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
    for (auto format = xcb_setup_pixmap_formats_iterator(setup); fits && format.rem; xcb_format_next(&format)) {
        if (format.data->depth == 24)
            fits = format.data->bits_per_pixel == 32;
    }
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    if (!fits || image.isNull())
        return;

    const auto window = xcb_window_t(widget->winId());
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_create_pixmap(c, 24, pixmap, window, uint16_t(image.width()), uint16_t(image.height()));
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, pixmap, 0, nullptr);
    // A request has a size limit; send the picture in bands of whole rows.
    const std::size_t limit = std::size_t(xcb_get_maximum_request_length(c)) * 4 - 64;
    const std::size_t rowBytes = std::size_t(image.bytesPerLine());
    const int band = int(std::max<std::size_t>(1, limit / rowBytes));
    for (int y = 0; y < image.height(); y += band) {
        const int rows = std::min(band, image.height() - y);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, uint16_t(image.width()), uint16_t(rows), 0,
                      int16_t(y), 0, 24, uint32_t(rowBytes * std::size_t(rows)), image.constScanLine(y));
    }
    xcb_change_window_attributes(c, window, XCB_CW_BACK_PIXMAP, &pixmap);
    // The window keeps the background; our names for it can go.
    xcb_free_gc(c, gc);
    xcb_free_pixmap(c, pixmap);
    xcb_flush(c);
}
