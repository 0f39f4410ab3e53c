// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/windows/handles.h"

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace runtime::windows {

// What a dialog shows: a text, a prompt's field under it, and OK with or
// without Cancel. Every text is plain.
struct DialogContent
{
    std::u16string title;
    std::u16string text;
    // A prompt's field, holding its default text; none in a message.
    std::optional<std::u16string> field;
    bool cancel = false;
    // The system's error icon beside the text.
    bool error = false;
};

// A dialog as a window of its own, modal with no event loop of its own: while
// it is open, every other window of the program is disabled, which is what
// Windows' modal dialogs do inside. It is answered once, by OK, Enter,
// Cancel, Escape or its close button, with the field's text on OK and ""
// otherwise; answered may destroy the dialog. Destroying it unanswered
// closes it.
class DialogWindow final
{
public:
    DialogWindow(DialogContent content, std::function<void(std::u16string)> answered);
    ~DialogWindow();
    DialogWindow(const DialogWindow &) = delete;
    DialogWindow &operator=(const DialogWindow &) = delete;

    HWND handle() const { return m_dialog.get(); }

private:
    static INT_PTR CALLBACK procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    void makeControls();
    // Sizes the dialog for its text at dpi: centred on its owner, or on its
    // screen, or with its top left at `at`.
    void layOut(UINT dpi, const POINT *at = nullptr);
    void answer(bool accepted);

    DialogContent m_content;
    std::function<void(std::u16string)> m_answered;
    // The windows this dialog disabled, enabled again as it goes.
    std::vector<HWND> m_disabled;
    // Before the dialog, whose controls draw with it until it goes.
    FontHandle m_font;
    WindowHandle m_dialog;
    HWND m_text = nullptr;
    HWND m_field = nullptr;
    HWND m_icon = nullptr;
    std::vector<HWND> m_buttons;
};

} // namespace runtime::windows
