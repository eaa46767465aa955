// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/qt/x11/display_visual.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>

namespace {

// Qt draws into 15, 16, 24 and 32-bit true-colour windows.
constexpr std::uint8_t LeastDepth = 15;

// The core protocol has six visual classes, so the default stands for the one left over,
// DirectColor.
const char* ClassName(std::uint8_t visualClass) {
    switch (visualClass) {
        case XCB_VISUAL_CLASS_STATIC_GRAY:
            return "StaticGray";
        case XCB_VISUAL_CLASS_GRAY_SCALE:
            return "GrayScale";
        case XCB_VISUAL_CLASS_STATIC_COLOR:
            return "StaticColor";
        case XCB_VISUAL_CLASS_PSEUDO_COLOR:
            return "PseudoColor";
        case XCB_VISUAL_CLASS_TRUE_COLOR:
            return "TrueColor";
        default:
            return "DirectColor";
    }
}

}  // namespace

// Gives a description of the window's visual if Qt cannot draw into it, and nothing if it can or
// if the visual cannot be found out. A 24-bit TrueColor visual gives nothing, an 8-bit PseudoColor
// one gives "8-bit PseudoColor".
std::optional<std::string> UnsupportedVisual(QWidget& window) {
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    // The native interface is null where the application does not run on X11.
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, id), nullptr);
    if (attributes == nullptr) return std::nullopt;
    const xcb_visualid_t visual = attributes->visual;
    std::free(attributes);
    // A visual's record does not hold its depth, which is known only from the depth list it stands
    // in, hence the walk through screens, depths and visuals. The setup data came with the
    // connection, so this costs no further round trip.
    for (auto screen = xcb_setup_roots_iterator(xcb_get_setup(connection)); screen.rem;
         xcb_screen_next(&screen)) {
        for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem;
             xcb_depth_next(&depth)) {
            for (auto type = xcb_depth_visuals_iterator(depth.data); type.rem;
                 xcb_visualtype_next(&type)) {
                if (type.data->visual_id != visual) continue;
                // Both tests must hold: TrueColor at 8 bits is reported as well, and so is
                // DirectColor at 24.
                if (type.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
                    depth.data->depth >= LeastDepth) {
                    return std::nullopt;
                }
                return std::to_string(depth.data->depth) + "-bit " + ClassName(type.data->_class);
            }
        }
    }
    return std::nullopt;
}
