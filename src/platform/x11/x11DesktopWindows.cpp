/*
 * Talks to the X server over Qt's own xcb connection to allow one running copy per screen, find
 * another program's window by class and title, and set a window's class and background. Each
 * public method fetches the connection first and does without it when Qt is not running on X11:
 * the claim succeeds, the search finds nothing, the setters do nothing. Lookups send a request,
 * then wait for its reply, whose memory is freed on scope exit. Changes are only buffered by xcb,
 * so each method that makes them ends with a flush.
 */
#include "platform/DesktopWindows.h"

#include <QGuiApplication>
#include <QImage>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// xcb hands out replies allocated with malloc, so they must go back through free, not delete.
struct FreeDeleter
{
    void operator()(void *p) const { std::free(p); }
};
template<typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_connection_t *x11Connection()
{
    // The interface is null on any platform but xcb, and qGuiApp is null before the application
    // exists. The connection belongs to Qt and must not be disconnected here.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t *c, const char *name)
{
    // The zero argument asks the server to create the atom when nobody has used the name yet, so a
    // missing reply means an error or a broken connection.
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QByteArray propertyBytes(xcb_connection_t *c, xcb_get_property_cookie_t cookie)
{
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(c, cookie, nullptr));
    // A property that is not set comes back with format 0, so it yields the same empty result as a
    // failed request.
    if (!reply || reply->format != 8)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

xcb_get_property_cookie_t requestProperty(xcb_connection_t *c, xcb_window_t w, xcb_atom_t property)
{
    // The length counts 4-byte units, so at most 4096 bytes of the value arrive. The request is
    // only queued here; propertyBytes waits for the answer.
    return xcb_get_property(c, 0, w, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
}

std::vector<xcb_window_t> children(xcb_connection_t *c, xcb_window_t parent)
{
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, parent), nullptr));
    if (!tree)
        return {};
    const xcb_window_t *first = xcb_query_tree_children(tree.get());
    // Copied out, because the list lies inside the reply, which is freed on return.
    return {first, first + xcb_query_tree_children_length(tree.get())};
}

// WM_CLASS holds "instance\0class\0".
QByteArray classOf(const QByteArray &wmClass)
{
    // For "a\0B\0" the split is at 1, the rest is "B\0", and chopping the end leaves "B". Without
    // any zero byte there is no class part.
    const int split = wmClass.indexOf('\0');
    if (split < 0)
        return {};
    QByteArray cls = wmClass.mid(split + 1);
    if (cls.endsWith('\0'))
        cls.chop(1);
    return cls;
}

class X11DesktopWindows final : public DesktopWindows
{
public:
    bool claimSingleInstance() override;
    bool topLevelWindowExists(const QByteArray &windowClass, const QString &title) const override;
    void setWindowClass(QWidget *widget, const QByteArray &instance, const QByteArray &windowClass) const override;
    void setBackgroundPicture(QWidget *widget, const QImage &picture) const override;
};

} // namespace

std::unique_ptr<DesktopWindows> DesktopWindows::system()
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
    // A null name means DISPLAY: ":0.1" gives screen 1 and the selection _ZAVIREL_RUNNING_S1, so
    // copies started for different screens do not exclude each other.
    if (xcb_parse_display(nullptr, &host, &displayNumber, &screenNumber))
        std::free(host);
    else
        screenNumber = 0;
    const QByteArray name = "_ZAVIREL_RUNNING_S" + QByteArray::number(screenNumber);
    const xcb_atom_t selection = internAtom(c, name.constData());
    if (selection == XCB_ATOM_NONE)
        return true; // the display is going; what follows notices
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t owner = xcb_generate_id(c);
    // Never mapped, this window exists just to own the selection. It has to live as long as the
    // claim, since destroying it would give the selection up.
    xcb_create_window(c, XCB_COPY_FROM_PARENT, owner, screen->root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);

    xcb_grab_server(c);
    Reply<xcb_get_selection_owner_reply_t> before(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr));
    xcb_window_t now = XCB_WINDOW_NONE;
    // If another copy holds the selection, now stays XCB_WINDOW_NONE, which leads to the destroyed
    // window and the false below.
    if (before && before->owner == XCB_WINDOW_NONE) {
        xcb_set_selection_owner(c, owner, selection, XCB_CURRENT_TIME);
        // Asking again confirms the claim and waits until the server has handled it, still under
        // the grab. No reply counts as success, as for the other lost answers.
        Reply<xcb_get_selection_owner_reply_t> after(
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr));
        now = after ? after->owner : owner;
    }
    xcb_ungrab_server(c);
    // Without the flush the ungrab could stay in xcb's buffer and keep every other client of the
    // display waiting.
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
    const xcb_atom_t netWmName = internAtom(c, "_NET_WM_NAME");
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;

    // Without a window manager the programs' windows are the root's children;
    // a reparenting window manager puts each into a frame of its own, so look
    // one and two levels further down as well.
    std::vector<xcb_window_t> level = children(c, screen->root);
    // Searches breadth first, one level of the window tree per turn.
    for (int depth = 0; depth < 3 && !level.empty(); ++depth) {
        std::vector<xcb_get_property_cookie_t> classCookies;
        classCookies.reserve(level.size());
        // All requests of a level go out before the first reply is read, so the level costs about
        // one round trip instead of one per window.
        for (xcb_window_t w : level)
            classCookies.push_back(requestProperty(c, w, XCB_ATOM_WM_CLASS));

        std::vector<xcb_window_t> next;
        for (std::size_t i = 0; i < level.size(); ++i) {
            const QByteArray wmClass = propertyBytes(c, classCookies[i]);
            // A window without a class may be a frame, so its children join the next level, except
            // on the last one. A window with a class is judged itself and not searched below.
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
                return true;
        }
        level = std::move(next);
    }
    return false;
}

void X11DesktopWindows::setWindowClass(QWidget *widget, const QByteArray &instance,
                                       const QByteArray &windowClass) const
{
    xcb_connection_t *c = x11Connection();
    if (!c)
        return;
    // The class belongs on the top-level window, whichever widget inside it was passed; winId
    // creates the native window if there is none yet.
    const auto window = xcb_window_t(widget->window()->winId());
    QByteArray value = instance;
    value.append('\0').append(windowClass).append('\0');
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                        uint32_t(value.size()), value.constData());
    xcb_flush(c);
}

void X11DesktopWindows::setBackgroundPicture(QWidget *widget, const QImage &picture) const
{
    xcb_connection_t *c = x11Connection();
    if (!c || picture.isNull())
        return;
    const xcb_setup_t *setup = xcb_get_setup(c);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(setup).data;
    // A 32-bit image is laid out as the usual 24-bit TrueColor pixmap of a
    // little-endian server; anything else is left to the first paint.
    bool fits = screen->root_depth == 24 && setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
    // Depth 24 alone does not settle the layout: the server may pack such pixels in 24 bits, and
    // then the image's 4-byte pixels would not match.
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
    // With a request limit of 65535 units, limit is 262076 bytes; an 800-pixel row takes 3200, so
    // a band is 81 rows, and 600 rows go as seven full bands and one of 33. The 64 bytes held back
    // leave room for the request's header.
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
