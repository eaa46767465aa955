// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window as every host builds it: its size, the controls' rectangles,
// the score font, the panel colour, the menus, and which of the window's
// states hold the game. Positions are pixels at 96 DPI from the top-left of
// the client area (below the menu bar); a host scales them to its screen.
// The texts themselves are in ui/texts.h.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/platform.h"
#include "ui/texts.h"

struct DesignRect {
    std::int32_t left;
    std::int32_t top;
    std::int32_t width;
    std::int32_t height;

    constexpr std::int32_t right() const { return left + width; }
    constexpr std::int32_t bottom() const { return top + height; }
    constexpr bool operator==(const DesignRect&) const = default;
};

inline constexpr std::string_view WindowName = "frmTarnib";
inline constexpr std::int32_t ClientWidth = 632;
inline constexpr std::int32_t ClientHeight = 431;

// Both panels have a sunken border this wide on every side; a panel's
// rectangle includes it, and the cells are drawn inside it.
inline constexpr std::int32_t PanelBorderWidth = 2;

constexpr DesignRect Interior(const DesignRect& frame) {
    return {frame.left + PanelBorderWidth, frame.top + PanelBorderWidth,
            frame.width - 2 * PanelBorderWidth, frame.height - 2 * PanelBorderWidth};
}

// Colours are 0x00BBGGRR: both panels are blue.
inline constexpr std::int32_t PanelBackColor = 0xFF0000;

enum class ControlKind { DrawingPanel, Label };

struct Control {
    std::string_view name;
    ControlKind kind;
    DesignRect frame;
};

// picPlay stands two pixels above the client area: its top border is cut
// off, and its interior starts at the client area's top edge.
inline constexpr Control PlayPanelControl{
    "picPlay", ControlKind::DrawingPanel, {246, -2, 294, 404}};
inline constexpr Control NextPanelControl{"picNext", ControlKind::DrawingPanel, {61, 21, 109, 101}};
inline constexpr Control ScoreLabelControl{"lblFenShu", ControlKind::Label, {59, 169, 175, 33}};

// In focus order: the playfield holds the focus when the window opens, Tab
// moves it to the preview, and the label never takes it.
inline constexpr std::array<Control, 3> Controls{PlayPanelControl, NextPanelControl,
                                                 ScoreLabelControl};

struct FontDescription {
    std::string_view face;
    double points;
    // The Windows character-set code: 134 is GB2312.
    std::int32_t charset;
    bool bold;
    bool italic;
    // Where the face is missing, a Song-style face comes closest, then any CJK
    // face with the digits and the full-width colon, so the score never falls
    // back glyph by glyph to a mix of fonts.
    std::array<std::string_view, 7> fallbackFaces;
};

inline constexpr FontDescription ScoreFont{
    "宋体",
    15.75,
    134,
    false,
    false,
    {"SimSun", "NSimSun", "Noto Serif CJK SC", "AR PL UMing CN", "WenQuanYi Zen Hei",
     "Noto Sans CJK SC", "Droid Sans Fallback"}};

enum class MenuCommand { Exit, Topic };

// Windows virtual-key codes, as the key latch speaks them.
inline constexpr std::int16_t KeyCodeF1 = 112;
inline constexpr std::int16_t KeyCodeQ = 81;
// The arrows: the game's command keys, which the page's touch pad presses too.
inline constexpr std::int16_t ArrowLeft = 37;
inline constexpr std::int16_t ArrowUp = 38;
inline constexpr std::int16_t ArrowRight = 39;
inline constexpr std::int16_t ArrowDown = 40;

struct Shortcut {
    std::int16_t virtualKey;
    bool ctrl;
};

struct MenuItem {
    std::string_view name;
    std::string_view caption;
    MenuCommand command;
    // Offered by the desktop and the page; the Windows program has none.
    Shortcut shortcut;
};

struct Menu {
    std::string_view name;
    // An '&' marks the access key that follows it.
    std::string_view caption;
    std::array<MenuItem, 1> items;
};

inline constexpr std::array<Menu, 2> MenuBar{
    Menu{"mnuFile",
         FileMenuCaption,
         {MenuItem{"mnuExit", ExitItemCaption, MenuCommand::Exit, {KeyCodeQ, true}}}},
    Menu{"mnuHelp",
         HelpMenuCaption,
         {MenuItem{"mnuTopic", TopicItemCaption, MenuCommand::Topic, {KeyCodeF1, false}}}},
};

// Every state that a host reports holds the game alike: an open menu, the
// menu bar's keyboard mode, a move of the window, a minimised or hidden
// window. A player cannot steer a piece they cannot see or while the
// keyboard belongs to the menus or the window manager.
constexpr bool HoldsGame(const WindowHolds& holds) {
    return holds.menuOpen || holds.menuBarKeyboardMode || holds.moving || holds.minimised ||
           holds.hidden;
}
