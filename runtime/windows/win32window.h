// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/frontend.h"
#include "runtime/windows/handles.h"
#include "runtime/windowtemplate.h"

#include <windows.h>

#include <vector>

namespace runtime::windows {

class Accessibility;

// One load of a window on Windows' own controls, laid out from its template
// at the window's scale, and again whenever that changes: the menu bar, a
// BUTTON for each push button and a STATIC for each label, all plain text,
// and a live region that carries the window's news to a screen reader. The
// controls are made as the window first shows: until then it is its
// template, kept up to date, which costs nothing before the name prompt.
class Win32Window final : public Window
{
public:
    // The window class, registered once per run before any window is made.
    static constexpr const wchar_t *className = L"ZapgridWindow";
    static void registerClass(HINSTANCE instance, HICON icon, HICON smallIcon);

    // The ids of the template's controls and menu items, as the window's
    // WM_COMMAND carries them and GetDlgItem finds them.
    static constexpr int controlId(int control) { return 100 + control; }
    static constexpr int menuId(int item) { return 200 + item; }
    static constexpr int newsId = 99;

    Win32Window(const WindowTemplate &layout, WindowEvents &events, Accessibility &accessibility);
    ~Win32Window() override;
    Win32Window(const Win32Window &) = delete;
    Win32Window &operator=(const Win32Window &) = delete;

    void setCaption(int control, std::u16string_view text) override;
    void setVisible(int control, bool visible) override;
    void setDescription(int control, std::u16string_view text) override;
    void show() override;
    void announce(std::u16string_view news) override;

    // The window, made now if it is not yet.
    HWND handle();

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void make();
    void makeControls();
    // Places and sizes everything at dpi; the window's top left stays, or
    // goes to `at`.
    void layOut(UINT dpi, const POINT *at = nullptr);
    void command(int id);
    // The first push button in tab order.
    HWND firstButton();

    // The template, with every caption, visibility and description the game
    // has set since.
    WindowTemplate m_layout;
    std::u16string m_description;
    WindowEvents &m_events;
    Accessibility &m_accessibility;
    // Before the window, whose controls draw with them until it goes.
    std::vector<FontHandle> m_fonts;
    WindowHandle m_window;
    std::vector<HWND> m_controls;
    HWND m_news = nullptr;
    // The control that had the keyboard when the window last lost it.
    HWND m_focus = nullptr;
};

} // namespace runtime::windows
