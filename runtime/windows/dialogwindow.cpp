// SPDX-License-Identifier: MIT
#include "runtime/windows/dialogwindow.h"

#include "runtime/windows/layout.h"
#include "runtime/windows/text.h"

#include <algorithm>
#include <commctrl.h>
#include <system_error>
#include <utility>

namespace runtime::windows {

namespace {

// Windows' dialog layout at 100%: margins, the gap between related
// controls, a button, a one-line field, the width a prompt's field takes and
// the width text wraps at.
constexpr int margin = 11;
// All at 100%; layOut scales each by scaled at the dialog's dpi.
constexpr int gap = 7;
constexpr int buttonWidth = 75;
constexpr int buttonHeight = 23;
constexpr int fieldHeight = 23;
constexpr int fieldWidth = 300;
constexpr int textWidth = 360;

// The same style goes to AdjustWindowRectExForDpi, so the frame added there matches the frame the
// dialog has.
constexpr DWORD dialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// A dialog's frame alone: its controls are made in code, to fit their text.
struct alignas(4) EmptyTemplate
{
    // DLGTEMPLATE followed by three zero WORDs: no menu, the default dialog class and no title.
    // alignas(4) is there because a dialog template must be DWORD aligned.
    DLGTEMPLATE frame;
    WORD menu = 0;
    WORD windowClass = 0;
    WORD title = 0;
};

// The program's windows that the player can reach now.
BOOL CALLBACK collectReachable(HWND window, LPARAM windows)
{
    if (IsWindowVisible(window) && IsWindowEnabled(window))
        reinterpret_cast<std::vector<HWND> *>(windows)->push_back(window);
    // TRUE goes on through every top-level window of the thread.
    return TRUE;
}

HWND makeChild(HWND dialog, const wchar_t *windowClass, const std::u16string &text, DWORD style,
               int id, DWORD extendedStyle = 0)
{
    // Made at zero size and zero place; layOut places them once the font is known.
    return CreateWindowExW(extendedStyle, windowClass, wide(text), WS_CHILD | WS_VISIBLE | style, 0,
                           0, 0, 0, dialog, reinterpret_cast<HMENU>(INT_PTR(id)),
                           GetModuleHandleW(nullptr), nullptr);
}

void place(HWND control, int left, int top, int width, int height)
{
    SetWindowPos(control, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

DialogWindow::DialogWindow(DialogContent content, std::function<void(std::u16string)> answered)
    : m_content(std::move(content)), m_answered(std::move(answered))
{
    // Collected before the dialog exists, so it is not among them. They are disabled only once
    // creation has succeeded, so a throw leaves them enabled.
    EnumThreadWindows(GetCurrentThreadId(), collectReachable, LPARAM(&m_disabled));
    HWND owner = m_disabled.empty() ? nullptr : m_disabled.front();
    // Without an owner, the dialog is the program's only window: it has its
    // own button on the taskbar.
    const EmptyTemplate frame{{dialogStyle, owner ? 0u : DWORD(WS_EX_APPWINDOW), 0, 0, 0, 0, 0}};
    // procedure gets this as WM_INITDIALOG's lParam, inside this call.
    m_dialog.reset(CreateDialogIndirectParamW(GetModuleHandleW(nullptr), &frame.frame, owner,
                                              procedure, LPARAM(this)));
    if (!m_dialog)
        throw std::system_error(int(GetLastError()), std::system_category(),
                                "CreateDialogIndirectParamW");
    for (HWND window : m_disabled)
        EnableWindow(window, FALSE);
    SetWindowTextW(handle(), wide(m_content.title));
    SendMessageW(handle(), WM_SETICON, ICON_BIG, LPARAM(programIcon(SM_CXICON)));
    SendMessageW(handle(), WM_SETICON, ICON_SMALL, LPARAM(programIcon(SM_CXSMICON)));
    makeControls();
    // Fonts, sizes and position are all set at the dialog's own dpi before it is shown.
    layOut(GetDpiForWindow(handle()));

    ShowWindow(handle(), SW_SHOW);
    SetForegroundWindow(handle());
    if (m_field) {
        SetFocus(m_field);
        SendMessageW(m_field, EM_SETSEL, 0, -1);
    } else {
        // Without a field the focus goes to OK, the first button.
        SetFocus(m_buttons.front());
    }
    if (m_content.error)
        MessageBeep(MB_ICONERROR);
}

DialogWindow::~DialogWindow()
{
    // Back before the dialog goes, so that Windows hands the keyboard back
    // to the window it came from.
    for (HWND window : m_disabled) {
        if (IsWindow(window))
            EnableWindow(window, TRUE);
    }
    // Cleared before m_dialog's destructor destroys the window, so that procedure finds no object
    // in any message sent while the window goes.
    SetWindowLongPtrW(handle(), DWLP_USER, 0);
}

void DialogWindow::makeControls()
{
    // Controls are made in tab and reading order: icon, text, field, OK, Cancel. The icon gets its
    // image in layOut, at the size for the dpi.
    if (m_content.error)
        m_icon = makeChild(handle(), WC_STATICW, u"", SS_ICON, -1);
    // Before the field, it names it for a screen reader.
    m_text =
        makeChild(handle(), WC_STATICW, m_content.text, SS_LEFT | SS_NOPREFIX | SS_EDITCONTROL, -1);
    if (m_content.field) {
        m_field = makeChild(handle(), WC_EDITW, *m_content.field, WS_TABSTOP | ES_AUTOHSCROLL, 100,
                            WS_EX_CLIENTEDGE);
        // A name is taken whole, however long.
        SendMessageW(m_field, EM_SETLIMITTEXT, 0, 0);
    }
    m_buttons.push_back(
        makeChild(handle(), WC_BUTTONW, u"OK", WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK));
    if (m_content.cancel)
        m_buttons.push_back(
            makeChild(handle(), WC_BUTTONW, u"Cancel", WS_TABSTOP | BS_PUSHBUTTON, IDCANCEL));
    // Enter presses OK even while the focus is in the field.
    SendMessageW(handle(), DM_SETDEFID, IDOK, 0);
}

void DialogWindow::layOut(UINT dpi, const POINT *at)
{
    const auto px = [dpi](int pixels) {
        return scaled(pixels, dpi);
    };
    // Kept local until every control has it, and only then moved into m_font, so that the old font
    // is not deleted while controls still draw with it.
    FontHandle font = messageFont(dpi);
    for (HWND control = GetWindow(handle(), GW_CHILD); control;
         control = GetWindow(control, GW_HWNDNEXT))
        SendMessageW(control, WM_SETFONT, WPARAM(font.get()), TRUE);

    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    HWND owner = GetWindow(handle(), GW_OWNER);
    GetMonitorInfoW(MonitorFromWindow(owner ? owner : handle(), MONITOR_DEFAULTTONEAREST),
                    &monitor);
    const RECT &work = monitor.rcWork;

    // The system's icon size at dpi, not a scaled figure.
    const int iconSize = m_icon ? GetSystemMetricsForDpi(SM_CXICON, dpi) : 0;
    const int indent = m_icon ? iconSize + px(margin) : 0;
    // At 96 dpi with OK and Cancel, this is 2 * (75 + 7) - 7 = 157.
    const int buttonsWidth = int(m_buttons.size()) * (px(buttonWidth) + px(gap)) - px(gap);
    const SIZE text = measureText(handle(), font.get(), m_content.text, px(textWidth));
    // The buttons run under the icon too, so they need only their width less the indent. At 96 dpi
    // a lone OK beside a 32-pixel icon needs 75 - 43 = 32.
    const int contentWidth =
        std::max({int(text.cx), m_field ? px(fieldWidth) : 0, buttonsWidth - indent});
    // A text taller than the screen is cut, not the dialog.
    const int textHeight =
        std::max(0, std::min(int(text.cy), int(work.bottom - work.top) - px(200)));

    int y = px(margin);
    if (m_icon) {
        place(m_icon, px(margin), y, iconSize, iconSize);
        SendMessageW(
            m_icon, STM_SETICON,
            WPARAM(LoadImageW(nullptr, IDI_ERROR, IMAGE_ICON, iconSize, iconSize, LR_SHARED)), 0);
    }
    place(m_text, px(margin) + indent, y, contentWidth, textHeight);
    // The field or the buttons start below the taller of text and icon.
    y += std::max(textHeight, iconSize);
    if (m_field) {
        y += px(gap);
        place(m_field, px(margin) + indent, y, contentWidth, px(fieldHeight));
        y += px(fieldHeight);
    }
    y += px(margin);
    const int clientWidth = 2 * px(margin) + indent + contentWidth;
    // The buttons end one margin from the right edge.
    int x = clientWidth - px(margin) - buttonsWidth;
    for (HWND button : m_buttons) {
        place(button, x, y, px(buttonWidth), px(buttonHeight));
        x += px(buttonWidth) + px(gap);
    }
    m_font = std::move(font);

    RECT frame{0, 0, clientWidth, y + px(buttonHeight) + px(margin)};
    // Grows the client rectangle to the whole window for the dialog's actual extended style, at
    // dpi.
    AdjustWindowRectExForDpi(&frame, dialogStyle, FALSE,
                             DWORD(GetWindowLongW(handle(), GWL_EXSTYLE)), dpi);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    RECT around = work;
    if (owner)
        GetWindowRect(owner, &around);
    // Centred on the owner's window or on the work area, unless WM_DPICHANGED gave a corner.
    POINT corner = at ? *at
                      : POINT{(around.left + around.right - width) / 2,
                              (around.top + around.bottom - height) / 2};
    // The std::max keeps clamp's low bound at or below its high one. With a work area from 0 to
    // 1000 and a dialog 1200 wide, the high bound is max(0, -200) = 0, so the dialog starts at the
    // left edge.
    corner.x = std::clamp(corner.x, work.left, std::max(work.left, work.right - width));
    corner.y = std::clamp(corner.y, work.top, std::max(work.top, work.bottom - height));
    SetWindowPos(handle(), nullptr, corner.x, corner.y, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void DialogWindow::answer(bool accepted)
{
    // Read before answered runs, since answered may destroy the dialog and its field.
    std::u16string text = accepted && m_field ? windowText(m_field) : std::u16string();
    // Answered once: whoever waits may destroy the dialog from here.
    const std::function<void(std::u16string)> answered = std::exchange(m_answered, nullptr);
    if (answered)
        answered(std::move(text));
}

INT_PTR CALLBACK DialogWindow::procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        // Stored so that later messages find the object. FALSE here means the system sets no
        // focus.
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        // The focus is given once the dialog is laid out.
        return FALSE;
    }
    auto *self = reinterpret_cast<DialogWindow *>(GetWindowLongPtrW(dialog, DWLP_USER));
    // No object means WM_INITDIALOG has not come yet or the destructor has run, so those messages
    // get default handling.
    if (!self)
        return FALSE;
    switch (message) {
    case WM_COMMAND:
        // Escape and the close button send IDCANCEL too.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            // answer may destroy the dialog, so self is not used after it.
            self->answer(LOWORD(wParam) == IDOK);
            return TRUE;
        }
        return FALSE;
    case WM_DPICHANGED: {
        const auto *suggested = reinterpret_cast<const RECT *>(lParam);
        // Only the suggested top left is kept; layOut works out the size afresh at the new dpi,
        // which HIWORD carries.
        const POINT at{suggested->left, suggested->top};
        self->layOut(HIWORD(wParam), &at);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

} // namespace runtime::windows
