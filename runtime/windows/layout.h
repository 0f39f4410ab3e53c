// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/windows/handles.h"

#include <windows.h>

#include <string>

namespace runtime {
struct Twips;
}

namespace runtime::windows {

// Windows' own measure: 96 dots per inch is 100%, where a pixel is 15 twips.
constexpr UINT defaultDpi = USER_DEFAULT_SCREEN_DPI;

// A length in pixels at 100%, at a scale of dpi.
int scaled(int pixels, UINT dpi);

// A place in twips as pixels at dpi. Each edge is rounded on its own, so
// that controls that meet in twips meet in pixels at every scale.
RECT toPixels(const Twips &place, UINT dpi);

// A font of the template at dpi: the size in points, bold or not. Where the
// template names "MS Sans Serif", Windows' bitmap face, the TrueType face
// that Windows pairs with it, "Microsoft Sans Serif", draws it crisply at
// every scale.
FontHandle makeFont(const std::u16string &face, double pointSize, bool bold, UINT dpi);

// The face the system's message boxes use, at dpi.
FontHandle messageFont(UINT dpi);

// The size that text takes in font, broken into lines no wider than
// maxWidth, as a label with SS_EDITCONTROL draws it.
SIZE measureText(HWND window, HFONT font, const std::u16string &text, int maxWidth);

} // namespace runtime::windows
