// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace runtime::windows {

// Every handle the front end makes has one owner, which gives it back to the
// system when it goes. A child control is owned by its window, and goes with
// it.

struct WindowDestroyer
{
    void operator()(HWND window) const { DestroyWindow(window); }
};
using WindowHandle = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDestroyer>;

struct GdiObjectDeleter
{
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
using FontHandle = std::unique_ptr<std::remove_pointer_t<HFONT>, GdiObjectDeleter>;

struct LibraryFreer
{
    void operator()(HMODULE library) const { FreeLibrary(library); }
};
using LibraryHandle = std::unique_ptr<std::remove_pointer_t<HMODULE>, LibraryFreer>;

struct KernelHandleCloser
{
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using KernelHandle = std::unique_ptr<void, KernelHandleCloser>;

// A window's device context, for measuring text in a font.
class ScreenContext
{
public:
    explicit ScreenContext(HWND window) : m_window(window), m_context(GetDC(window)) {}
    ~ScreenContext() { ReleaseDC(m_window, m_context); }
    ScreenContext(const ScreenContext &) = delete;
    ScreenContext &operator=(const ScreenContext &) = delete;

    HDC get() const { return m_context; }

private:
    HWND m_window;
    HDC m_context;
};

// The program's own icon, the executable's icon resource 1, at a size the
// system names (SM_CXICON or SM_CXSMICON); the system keeps it, shared.
inline HICON programIcon(int sizeMetric)
{
    const int size = GetSystemMetrics(sizeMetric);
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON,
                                         size, size, LR_SHARED));
}

} // namespace runtime::windows
