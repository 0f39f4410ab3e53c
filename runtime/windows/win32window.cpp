// SPDX-License-Identifier: MIT
#include "runtime/windows/win32window.h"

#include "runtime/windows/accessibility.h"
#include "runtime/windows/layout.h"
#include "runtime/windows/text.h"

#include <algorithm>
#include <commctrl.h>
#include <numeric>
#include <oleacc.h>
#include <system_error>
#include <utility>

namespace runtime::windows {

namespace {

// A fixed layout: the title bar offers close and minimise, not maximise.
constexpr DWORD windowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

// A button takes "&" as the mark of an access key; doubled, it is drawn.
std::u16string buttonText(std::u16string_view caption)
{
    std::u16string text;
    for (const char16_t unit : caption) {
        text += unit;
        if (unit == u'&')
            text += u'&';
    }
    return text;
}

// The order the controls are made in, which is the order the keyboard and a
// screen reader visit them: the template's, with its push buttons in the
// places of push buttons in the order of their tab indices.
std::vector<std::size_t> creationOrder(const WindowTemplate &layout)
{
    std::vector<std::size_t> order(layout.controls.size());
    std::iota(order.begin(), order.end(), 0);
    std::vector<std::size_t> buttons;
    std::copy_if(order.begin(), order.end(), std::back_inserter(buttons),
                 [&](std::size_t i) { return layout.controls[i].kind == ControlKind::PushButton; });
    std::vector<std::size_t> byTab = buttons;
    std::stable_sort(byTab.begin(), byTab.end(), [&](std::size_t a, std::size_t b) {
        return layout.controls[a].tabIndex < layout.controls[b].tabIndex;
    });
    for (std::size_t k = 0; k < buttons.size(); ++k)
        order[buttons[k]] = byTab[k];
    return order;
}

HWND makeControl(HWND window, const ControlTemplate &control, int id)
{
    DWORD style = WS_CHILD | (control.visible ? WS_VISIBLE : 0);
    const bool button = control.kind == ControlKind::PushButton;
    if (button)
        style |= WS_TABSTOP | BS_PUSHBUTTON;
    else
        style |= SS_NOPREFIX | (control.centred ? SS_CENTER : SS_LEFT);
    const std::u16string caption = button ? buttonText(control.caption) : control.caption;
    return CreateWindowExW(0, button ? WC_BUTTONW : WC_STATICW, wide(caption), style, 0, 0, 0, 0,
                           window, reinterpret_cast<HMENU>(INT_PTR(id)), GetModuleHandleW(nullptr),
                           nullptr);
}

} // namespace

void Win32Window::registerClass(HINSTANCE instance, HICON icon, HICON smallIcon)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon;
    windowClass.hIconSm = smallIcon;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The window system's own colour of a window with controls.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = className;
    RegisterClassExW(&windowClass);
}

Win32Window::Win32Window(const WindowTemplate &layout, WindowEvents &events,
                         Accessibility &accessibility)
    : m_layout(layout), m_events(events), m_accessibility(accessibility)
{}

HWND Win32Window::handle()
{
    if (!m_window)
        make();
    return m_window.get();
}

void Win32Window::make()
{
    HMENU menu = CreateMenu();
    for (std::size_t item = 0; item < m_layout.menu.size(); ++item)
        AppendMenuW(menu, MF_STRING, UINT_PTR(menuId(int(item))), wide(m_layout.menu[item]));
    m_window.reset(CreateWindowExW(0, className, wide(m_layout.caption), windowStyle, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, menu,
                                   GetModuleHandleW(nullptr), this));
    if (!m_window) {
        const DWORD error = GetLastError();
        DestroyMenu(menu);
        throw std::system_error(int(error), std::system_category(), "CreateWindowExW");
    }
    makeControls();
    m_focus = firstButton();
    layOut(GetDpiForWindow(handle()));
    if (!m_description.empty())
        m_accessibility.describe(handle(), m_description);
}

Win32Window::~Win32Window()
{
    if (!m_window)
        return;
    // Its events stop here, before it goes.
    SetWindowLongPtrW(handle(), GWLP_USERDATA, 0);
    for (HWND control : m_controls)
        m_accessibility.forget(control);
    m_accessibility.forget(m_news);
    m_accessibility.forget(handle());
}

void Win32Window::makeControls()
{
    m_controls.resize(m_layout.controls.size());
    for (const std::size_t index : creationOrder(m_layout)) {
        const ControlTemplate &control = m_layout.controls[index];
        HWND made = makeControl(handle(), control, controlId(int(index)));
        m_controls[index] = made;
        if (!control.description.empty())
            m_accessibility.describe(made, control.description);
        if (control.kind == ControlKind::StatusLabel)
            m_accessibility.setRole(made, ROLE_SYSTEM_STATUSBAR);
    }
    // The news takes no room and draws nothing; a reader hears it.
    m_news = CreateWindowExW(0, WC_STATICW, L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, 0, 0,
                             handle(), reinterpret_cast<HMENU>(INT_PTR(newsId)),
                             GetModuleHandleW(nullptr), nullptr);
    m_accessibility.makeLiveRegion(m_news);
}

void Win32Window::layOut(UINT dpi, const POINT *at)
{
    std::vector<FontHandle> fonts;
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        const ControlTemplate &control = m_layout.controls[i];
        const RECT place = toPixels(control.place, dpi);
        SetWindowPos(m_controls[i], nullptr, place.left, place.top, place.right - place.left,
                     place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
        fonts.push_back(makeFont(m_layout.fontFace, control.pointSize, control.bold, dpi));
        SendMessageW(m_controls[i], WM_SETFONT, WPARAM(fonts.back().get()), TRUE);
    }
    // The old fonts go once no control draws with them.
    m_fonts = std::move(fonts);

    const RECT wanted = toPixels({0, 0, m_layout.clientWidth, m_layout.clientHeight}, dpi);
    RECT frame = wanted;
    AdjustWindowRectExForDpi(&frame, windowStyle, TRUE, 0, dpi);
    const UINT move = at ? 0 : SWP_NOMOVE;
    const POINT corner = at ? *at : POINT{};
    SetWindowPos(handle(), nullptr, corner.x, corner.y, frame.right - frame.left,
                 frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE | move);
    // A menu bar that wraps, or a frame drawn at another scale, takes more
    // or less room than foreseen: the client area keeps its size all the
    // same.
    RECT client{};
    GetClientRect(handle(), &client);
    const int wider = wanted.right - client.right;
    const int taller = wanted.bottom - client.bottom;
    if (wider || taller)
        SetWindowPos(handle(), nullptr, 0, 0, frame.right - frame.left + wider,
                     frame.bottom - frame.top + taller, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
}

HWND Win32Window::firstButton()
{
    // The controls are made in tab order.
    return GetNextDlgTabItem(handle(), nullptr, FALSE);
}

LRESULT CALLBACK Win32Window::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto *creation = reinterpret_cast<const CREATESTRUCTW *>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, LONG_PTR(creation->lpCreateParams));
    }
    auto *self = reinterpret_cast<Win32Window *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return self ? self->handle(window, message, wParam, lParam)
                : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT Win32Window::handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        // A menu item, or a button's BN_CLICKED. The game may unload this
        // window as it answers: nothing of it is touched after.
        if (HIWORD(wParam) == 0)
            command(LOWORD(wParam));
        return 0;
    case WM_CLOSE:
        m_events.closeRequested();
        return 0;
    case WM_DPICHANGED: {
        const auto *suggested = reinterpret_cast<const RECT *>(lParam);
        const POINT at{suggested->left, suggested->top};
        layOut(HIWORD(wParam), &at);
        return 0;
    }
    case WM_ACTIVATE:
        // The keyboard goes back where it was when the window lost it.
        if (LOWORD(wParam) == WA_INACTIVE) {
            if (HWND focus = GetFocus(); focus && IsChild(window, focus))
                m_focus = focus;
        } else if (!HIWORD(wParam)) {
            SetFocus(m_focus);
        }
        return 0;
    case WM_SETFOCUS:
        SetFocus(m_focus);
        return 0;
    case WM_NEXTDLGCTL: {
        // Tab and Shift+Tab, as the event loop's IsDialogMessage asks.
        HWND next = LOWORD(lParam) ? reinterpret_cast<HWND>(wParam)
                                   : GetNextDlgTabItem(window, GetFocus(), BOOL(wParam));
        if (next)
            SetFocus(m_focus = next);
        return 0;
    }
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

void Win32Window::command(int id)
{
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        if (id == controlId(int(i)) && m_layout.controls[i].kind == ControlKind::PushButton)
            return m_events.pressed(int(i));
    }
    for (std::size_t item = 0; item < m_layout.menu.size(); ++item) {
        if (id == menuId(int(item)))
            return m_events.menuChosen(int(item));
    }
}

void Win32Window::setCaption(int control, std::u16string_view text)
{
    ControlTemplate &kept = m_layout.controls.at(std::size_t(control));
    if (kept.caption == text)
        return;
    kept.caption = text;
    if (m_window)
        SetWindowTextW(
            m_controls[std::size_t(control)],
            wide(kept.kind == ControlKind::PushButton ? buttonText(text) : kept.caption));
}

void Win32Window::setVisible(int control, bool visible)
{
    ControlTemplate &kept = m_layout.controls.at(std::size_t(control));
    if (std::exchange(kept.visible, visible) != visible && m_window)
        ShowWindow(m_controls[std::size_t(control)], visible ? SW_SHOWNA : SW_HIDE);
}

void Win32Window::setDescription(int control, std::u16string_view text)
{
    std::u16string &kept = control == windowItself
                               ? m_description
                               : m_layout.controls.at(std::size_t(control)).description;
    kept = text;
    if (m_window)
        m_accessibility.describe(
            control == windowItself ? handle() : m_controls[std::size_t(control)], text);
}

void Win32Window::show()
{
    handle();
    m_focus = firstButton();
    ShowWindow(handle(), SW_SHOWNORMAL);
    // The keyboard goes to the game as soon as its window is back.
    SetForegroundWindow(handle());
    SetFocus(m_focus);
}

void Win32Window::announce(std::u16string_view news)
{
    // Nothing is news from a window that has not shown.
    if (m_window)
        Accessibility::announce(m_news, news);
}

} // namespace runtime::windows
