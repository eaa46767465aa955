// SPDX-License-Identifier: GPL-3.0-or-later
// Run at build time: copies a page template, replacing each @Name@ with the
// text, colour, size or font of that name that every host shows, so the page
// carries no copy of its own. For a caption with an access key, @Name@ is the
// caption with the key underlined and @Name.key@ the key's letter. A
// control's rectangle is @control.left@, .top, .width and .height, its
// interior's size .innerWidth and .innerHeight; @MenuBar@ is the menus'
// markup.
// @ModulePreloads@ names the page's modules given after the output. A
// stylesheet loses its comments on the way.
// Usage: fill_page TEMPLATE OUTPUT [MODULE...]

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

#include "ui/boxes.h"
#include "ui/colors.h"
#include "ui/texts.h"
#include "ui/window.h"

namespace {

// Reads the whole template, builds one map from names to finished text, then copies the page while
// swapping names for their values. Inserted values are not scanned again and go in as they stand,
// so captions are escaped while the map is built. Two '@' with only these characters between them
// count as a name, and an unknown one stops the run before the output is opened; anything else
// between them is ordinary text.
constexpr std::string_view NameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz.";

// Quotes are replaced too, so the result fits a double-quoted attribute as well as element text.
std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string CssColor(std::int32_t color) {
    const Rgb rgb = ToRgb(color);
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
    return text;
}

// "&Game" gives "Game" with the G underlined, and "G" under the .key name. The key is a single
// byte, so it has to be an ASCII character.
void AddCaption(std::map<std::string, std::string>& values, const std::string& name,
                std::string_view caption) {
    const auto mark = caption.find('&');
    // An '&' at the very end marks nothing and is shown, and no .key entry is written. Past this
    // test mark + 2 is at most the size, so the last substr is valid: in "A&B" it starts at 3 and
    // is empty.
    if (mark == std::string_view::npos || mark + 1 >= caption.size()) {
        values[name] = Escaped(caption);
        return;
    }
    const std::string_view key = caption.substr(mark + 1, 1);
    values[name] = Escaped(caption.substr(0, mark)) + "<u>" + Escaped(key) + "</u>" +
                   Escaped(caption.substr(mark + 2));
    values[name + ".key"] = Escaped(key);
}

// The face is not escaped, so it must hold no double quote itself.
std::string Quoted(std::string_view face) { return "\"" + std::string(face) + "\""; }

// The CSS font shorthand: size, face, then the faces to fall back on.
std::string CssFont(const FontDescription& font) {
    std::ostringstream out;
    // CSS wants style and weight before the size, and the size before the faces.
    out << (font.italic ? "italic " : "") << (font.bold ? "bold " : "") << font.points << "pt "
        << Quoted(font.face);
    for (const auto face : font.fallbackFaces) out << ", " << Quoted(face);
    return out.str();
}

// A code four above KeyCodeF1 gives "F5". Any code outside the twelve function keys is taken as a
// character: 78 gives "N", or "Ctrl+N" with ctrl set.
std::string ShortcutText(const Shortcut& shortcut) {
    if (shortcut.virtualKey >= KeyCodeF1 && shortcut.virtualKey < KeyCodeF1 + 12) {
        return "F" + std::to_string(shortcut.virtualKey - KeyCodeF1 + 1);
    }
    const std::string key(1, static_cast<char>(shortcut.virtualKey));
    return shortcut.ctrl ? "Ctrl+" + key : key;
}

// Every command but Exit is written as "Topic", so a new command needs its own case here.
std::string CommandName(MenuCommand command) {
    return command == MenuCommand::Exit ? "Exit" : "Topic";
}

// Each menu: its title with the access key, and its items with their
// commands and shortcuts.
std::string MenuBarMarkup() {
    std::map<std::string, std::string> caption;
    std::ostringstream out;
    for (const Menu& menu : MenuBar) {
        AddCaption(caption, "title", menu.caption);
        out << "<div class=\"menu\" id=\"" << menu.name << "\">\n"
            << "  <button class=\"menu-title\" role=\"menuitem\" aria-haspopup=\"menu\""
            << " aria-expanded=\"false\" data-access-key=\"" << caption["title.key"] << "\">"
            << caption["title"] << "</button>\n"
            << "  <div class=\"menu-popup\" role=\"menu\" hidden>\n";
        for (const MenuItem& item : menu.items) {
            const std::string shortcut = ShortcutText(item.shortcut);
            std::string keys = shortcut;
            // The aria-keyshortcuts attribute spells the modifier out: "Ctrl+N" becomes
            // "Control+N", while the visible text keeps the short form.
            if (item.shortcut.ctrl) keys.replace(0, 4, "Control");
            // An item's caption is only escaped, not passed through AddCaption, so an '&' in it
            // shows as itself.
            out << "    <button id=\"" << item.name << "\" role=\"menuitem\" data-command=\""
                << CommandName(item.command) << "\" data-shortcut-key=\""
                << item.shortcut.virtualKey << "\" data-shortcut-ctrl=\""
                << (item.shortcut.ctrl ? "true" : "false") << "\" aria-keyshortcuts=\"" << keys
                << "\">" << Escaped(item.caption)
                << "<span class=\"shortcut\" aria-hidden=\"true\">" << shortcut
                << "</span></button>\n";
        }
        out << "  </div>\n</div>";
    }
    return out.str();
}

// What the page's scripts read of the window: the panel colour and the
// arrows' key codes, as JSON (no text in it needs escaping).
std::string PageDescription() {
    std::ostringstream out;
    out << "{\"panelBackColor\": \"" << CssColor(PanelBackColor)
        << "\", \"arrowKeys\": {\"left\": " << ArrowLeft << ", \"up\": " << ArrowUp
        << ", \"right\": " << ArrowRight << ", \"down\": " << ArrowDown << "}}";
    return out.str();
}

// The page's modules, fetched at once beside the first rather than each
// after the one that imports it.
std::string ModulePreloads(char** modules, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (!out.empty()) out += '\n';
        out += "<link rel=\"modulepreload\" href=\"" + Escaped(modules[i]) + "\">";
    }
    return out;
}

std::map<std::string, std::string> Values() {
    std::map<std::string, std::string> values;
    AddCaption(values, "Caption", Caption);
    AddCaption(values, "WindowDescription", WindowDescription);
    AddCaption(values, "PlayPanelName", PlayPanelName);
    AddCaption(values, "PlayPanelDescription", PlayPanelDescription);
    AddCaption(values, "NextPanelName", NextPanelName);
    AddCaption(values, "NextPanelDescription", NextPanelDescription);
    AddCaption(values, "ScoreLabelDescription", ScoreLabelDescription);
    AddCaption(values, "LeftButtonName", LeftButtonName);
    AddCaption(values, "TurnButtonName", TurnButtonName);
    AddCaption(values, "RightButtonName", RightButtonName);
    AddCaption(values, "DownButtonName", DownButtonName);
    values["PanelBackColor"] = CssColor(PanelBackColor);
    values["ClientWidth"] = std::to_string(ClientWidth);
    values["ClientHeight"] = std::to_string(ClientHeight);
    values["PanelBorderWidth"] = std::to_string(PanelBorderWidth);
    for (const Control& control : Controls) {
        const std::string name(control.name);
        values[name + ".left"] = std::to_string(control.frame.left);
        values[name + ".top"] = std::to_string(control.frame.top);
        values[name + ".width"] = std::to_string(control.frame.width);
        values[name + ".height"] = std::to_string(control.frame.height);
        values[name + ".innerWidth"] = std::to_string(Interior(control.frame).width);
        values[name + ".innerHeight"] = std::to_string(Interior(control.frame).height);
    }
    values["ArrowKeyLeft"] = std::to_string(ArrowLeft);
    values["ArrowKeyUp"] = std::to_string(ArrowUp);
    values["ArrowKeyRight"] = std::to_string(ArrowRight);
    values["ArrowKeyDown"] = std::to_string(ArrowDown);
    values["PageDescription"] = PageDescription();
    values["ScoreFont"] = CssFont(ScoreFont);
    values["MenuBar"] = MenuBarMarkup();
    AddCaption(values, "OkButtonCaption", ButtonCaption(BoxButton::Ok));
    AddCaption(values, "YesButtonCaption", ButtonCaption(BoxButton::Yes));
    AddCaption(values, "NoButtonCaption", ButtonCaption(BoxButton::No));
    return values;
}

// A stylesheet as a first visit downloads it: its licence line, then its
// rules without their comments and indentation. No rule of the page holds
// "/*" inside a string.
std::string Stripped(const std::string& css) {
    std::string kept;
    for (std::size_t at = 0;;) {
        const auto open = css.find("/*", at);
        kept.append(css, at, open == std::string::npos ? std::string::npos : open - at);
        if (open == std::string::npos) break;
        const auto close = css.find("*/", open + 2);
        if (close == std::string::npos) break;
        at = close + 2;
    }
    std::string out = "/* SPDX-License-Identifier: GPL-3.0-or-later */\n";
    std::istringstream lines(kept);
    for (std::string line; std::getline(lines, line);) {
        const auto first = line.find_first_not_of(" \t");
        if (first != std::string::npos) out += line.substr(first) + '\n';
    }
    return out;
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "Usage: fill_page TEMPLATE OUTPUT [MODULE...]\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string page{std::istreambuf_iterator<char>(in), {}};
    if (!in) {
        std::cerr << "fill_page: cannot read " << argv[1] << '\n';
        return 1;
    }
    auto values = Values();
    values["ModulePreloads"] = ModulePreloads(argv + 3, argc - 3);
    std::string out;
    std::size_t at = 0;
    for (;;) {
        const auto open = page.find('@', at);
        if (open == std::string::npos) break;
        const auto close = page.find('@', open + 1);
        if (close == std::string::npos) break;
        const std::string name = page.substr(open + 1, close - open - 1);
        // Other uses of '@' (a CSS rule such as @media) stay as they are.
        if (name.empty() || name.find_first_not_of(NameCharacters) != std::string::npos) {
            out.append(page, at, close - at);
            at = close;
            continue;
        }
        const auto value = values.find(name);
        if (value == values.end()) {
            std::cerr << "fill_page: " << argv[1] << " names no known text: @" << name << "@\n";
            return 1;
        }
        out.append(page, at, open - at);
        out += value->second;
        at = close + 1;
    }
    out.append(page, at, std::string::npos);
    if (EndsWith(argv[2], ".css")) out = Stripped(out);
    std::ofstream file(argv[2], std::ios::binary);
    file << out;
    if (!file.flush()) {
        std::cerr << "fill_page: cannot write " << argv[2] << '\n';
        return 1;
    }
}
