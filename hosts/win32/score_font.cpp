// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/win32/score_font.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <string_view>
#include <vector>

#include "hosts/win32/wide_text.h"
#include "ui/texts.h"
#include "ui/window.h"

namespace {

// All that the label ever shows: the prefix, a blank and the score's digits.
const std::wstring& ShownCharacters() {
    static const std::wstring shown = Wide(ScorePrefix) + L" 0123456789";
    return shown;
}

// Makes a new font on each call, which the caller must delete. An unknown face name still gives a
// font, since the system substitutes another.
HFONT CreateFace(std::string_view face, UINT dpi) {
    LOGFONTW font{};
    // A negative height asks for the character height without internal leading; 12 points at 96
    // DPI would give 12 * 96 / 72 = 16, stored as -16.
    font.lfHeight = -static_cast<LONG>(std::lround(ScoreFont.points * dpi / 72.0));
    font.lfWeight = ScoreFont.bold ? FW_BOLD : FW_NORMAL;
    font.lfItalic = ScoreFont.italic;
    font.lfCharSet = static_cast<BYTE>(ScoreFont.charset);
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    const std::wstring name = Wide(face);
    // Copies at most LF_FACESIZE - 1 characters, so the last element of the zeroed structure still
    // ends the name.
    wcsncpy(font.lfFaceName, name.c_str(), LF_FACESIZE - 1);
    return CreateFontIndirectW(&font);
}

bool DrawsEveryShownCharacter(HDC dc, HFONT font) {
    const HGDIOBJ old = SelectObject(dc, font);
    const std::wstring& shown = ShownCharacters();
    const int count = static_cast<int>(shown.size());
    std::vector<WORD> glyphs(shown.size());
    // A failed call returns GDI_ERROR, which is not the count, so the font is then rejected like
    // one with a missing glyph, marked 0xFFFF.
    const bool all = GetGlyphIndicesW(dc, shown.c_str(), count, glyphs.data(),
                                      GGI_MARK_NONEXISTING_GLYPHS) == static_cast<DWORD>(count) &&
                     std::find(glyphs.begin(), glyphs.end(), 0xFFFF) == glyphs.end();
    // The font must leave the DC before the caller can delete it.
    SelectObject(dc, old);
    return all;
}

}  // namespace

// Tries the faces in order of preference and hands the chosen font to the caller, who owns it.
HFONT CreateScoreFont(UINT dpi) {
    std::vector<std::string_view> faces{ScoreFont.face};
    faces.insert(faces.end(), ScoreFont.fallbackFaces.begin(), ScoreFont.fallbackFaces.end());
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT chosen = nullptr;
    for (const std::string_view face : faces) {
        HFONT font = CreateFace(face, dpi);
        if (DrawsEveryShownCharacter(dc, font)) {
            chosen = font;
            break;
        }
        DeleteObject(font);
    }
    DeleteDC(dc);
    // None has them all: the face asked for, as the system maps it.
    return chosen != nullptr ? chosen : CreateFace(ScoreFont.face, dpi);
}
