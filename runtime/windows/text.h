// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <string>

namespace runtime::windows {

// Windows' wide strings are UTF-16, as the game's text is: it crosses as it
// is, code unit for code unit.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

inline const wchar_t *wide(const std::u16string &text)
{
    return reinterpret_cast<const wchar_t *>(text.c_str());
}

inline std::u16string windowText(HWND window)
{
    std::u16string text(std::size_t(GetWindowTextLengthW(window)), u'\0');
    const int copied =
        GetWindowTextW(window, reinterpret_cast<wchar_t *>(text.data()), int(text.size() + 1));
    text.resize(std::size_t(copied));
    return text;
}

} // namespace runtime::windows
