// SPDX-License-Identifier: MIT
// The least Win32 program that asks the same kind of question: a window with
// a label, a field and OK and Cancel, in the system's message font, answered
// in its one event loop. Start-up and memory are measured against it.
#include <windows.h>

#include <commctrl.h>

namespace {

// Window procedure for the one window. OK, Cancel and the close button all end the loop in main
// the same way; every other message gets the default handling.
LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if ((message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) ||
        message == WM_CLOSE) {
        PostQuitMessage(0);
        // Returning here instead of passing WM_CLOSE on keeps DefWindowProcW from destroying the
        // window, which main destroys after its loop.
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Makes a visible child control. The place's right and bottom hold its width and height, as
// CreateWindowExW takes them, so {11, 34, 300, 23} is 300 wide and 23 high at (11, 34).
HWND child(HWND parent, const wchar_t *windowClass, const wchar_t *text, DWORD style, RECT place,
           int id, HFONT font, DWORD extendedStyle = 0)
{
    HWND control =
        CreateWindowExW(extendedStyle, windowClass, text, WS_CHILD | WS_VISIBLE | style, place.left,
                        place.top, place.right, place.bottom, parent,
                        reinterpret_cast<HMENU>(INT_PTR(id)), GetModuleHandleW(nullptr), nullptr);
    // FALSE sets the font without a repaint, which is enough because every call here comes before
    // the window is shown.
    SendMessageW(control, WM_SETFONT, WPARAM(font), FALSE);
    return control;
}

} // namespace

int main()
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    // ICC_STANDARD_CLASSES registers the static, edit and button classes that WC_STATICW, WC_EDITW
    // and WC_BUTTONW name.
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    // A system colour index plus one stands for that colour's brush, here the face colour of
    // dialogs.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"MinimalPrompt";
    RegisterClassExW(&windowClass);

    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    // The message boxes' font, as DialogWindow takes it, though at the system's dpi rather than at
    // a window's.
    HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);

    // The 340 by 140 size is the whole window, frame and caption included.
    HWND window = CreateWindowExW(WS_EX_DLGMODALFRAME, L"MinimalPrompt", L"Minimal Prompt",
                                  WS_POPUP | WS_CAPTION | WS_SYSMENU, CW_USEDEFAULT, 0, 340, 140,
                                  nullptr, nullptr, instance, nullptr);
    child(window, WC_STATICW, L"Name?", SS_NOPREFIX, {11, 11, 300, 16}, -1, font);
    HWND field = child(window, WC_EDITW, L"No-Name", WS_TABSTOP | ES_AUTOHSCROLL, {11, 34, 300, 23},
                       100, font, WS_EX_CLIENTEDGE);
    child(window, WC_BUTTONW, L"OK", WS_TABSTOP | BS_DEFPUSHBUTTON, {154, 68, 75, 23}, IDOK, font);
    child(window, WC_BUTTONW, L"Cancel", WS_TABSTOP, {236, 68, 75, 23}, IDCANCEL, font);
    ShowWindow(window, SW_SHOW);
    // The field takes the focus with all its default text selected, so typing replaces it.
    SetFocus(field);
    SendMessageW(field, EM_SETSEL, 0, -1);

    MSG message;
    // GetMessageW returns 0 on the WM_QUIT that procedure posts and -1 on an error, and either
    // ends the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // IsDialogMessageW moves between controls on Tab; any message it takes is not dispatched
        // again.
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    DestroyWindow(window);
    // The font goes only after the window, because its controls draw with it until then.
    DeleteObject(font);
    return 0;
}
