// SPDX-License-Identifier: MIT
#include "runtime/windows/layout.h"

#include "runtime/windows/text.h"
#include "runtime/windowtemplate.h"

#include <cmath>
#include <cwchar>

namespace runtime::windows {

namespace {

constexpr int twipsPerInch = 1440;

// MulDiv rounds to the nearest pixel. At 96 dpi, 15 twips are 1 pixel and 1440 twips are 96.
int twipsToPixels(int twips, UINT dpi)
{
    return MulDiv(twips, int(dpi), twipsPerInch);
}

} // namespace

int scaled(int pixels, UINT dpi)
{
    // 23 pixels at 120 dpi are 28.75, rounded to 29.
    return MulDiv(pixels, int(dpi), int(defaultDpi));
}

RECT toPixels(const Twips &place, UINT dpi)
{
    // The right and bottom edges come from the far edge in twips, not from the left or top plus a
    // width rounded on its own.
    return {twipsToPixels(place.left, dpi), twipsToPixels(place.top, dpi),
            twipsToPixels(place.left + place.width, dpi),
            twipsToPixels(place.top + place.height, dpi)};
}

FontHandle makeFont(const std::u16string &face, double pointSize, bool bold, UINT dpi)
{
    LOGFONTW font{};
    // A negative height asks for that character height. Points become pixels at 72 points per
    // inch, so 8.25 points at 96 dpi are 11 pixels.
    font.lfHeight = -int(std::lround(pointSize * dpi / 72));
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    // Whatever the text, a face that has its characters is found for it.
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfOutPrecision = OUT_TT_PRECIS;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    const std::u16string trueType = face == u"MS Sans Serif" ? u"Microsoft Sans Serif" : face;
    // At most LF_FACESIZE - 1 characters are copied, and the zeroed last element keeps the name
    // terminated.
    std::wcsncpy(font.lfFaceName, wide(trueType), LF_FACESIZE - 1);
    return FontHandle(CreateFontIndirectW(&font));
}

FontHandle messageFont(UINT dpi)
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    // Where it fails, the empty face is the system's default one.
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
    return FontHandle(CreateFontIndirectW(&metrics.lfMessageFont));
}

SIZE measureText(HWND window, HFONT font, const std::u16string &text, int maxWidth)
{
    const ScreenContext context(window);
    // The old font goes back into the context before the context is released.
    const HGDIOBJ before = SelectObject(context.get(), font);
    // DT_CALCRECT keeps the width at maxWidth, breaks the lines to it and grows the zero height to
    // fit them.
    RECT bounds{0, 0, maxWidth, 0};
    DrawTextW(context.get(), wide(text), int(text.size()), &bounds,
              DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX | DT_EXPANDTABS);
    SelectObject(context.get(), before);
    return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

} // namespace runtime::windows
