// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/frontend.h"
#include "runtime/windows/accessibility.h"
#include "runtime/windows/handles.h"

#include <functional>
#include <optional>

namespace runtime::windows {

// The game's front end on Windows' own controls: its windows and dialogs are
// user32's, its clock the performance counter, its timer a waitable timer
// that the one event loop waits on beside the message queue. Made once per
// run, on the thread that runs the loop.
class Win32FrontEnd : public FrontEnd
{
public:
    Win32FrontEnd();
    ~Win32FrontEnd() override;
    Win32FrontEnd(const Win32FrontEnd &) = delete;
    Win32FrontEnd &operator=(const Win32FrontEnd &) = delete;

    std::unique_ptr<Window> makeWindow(const WindowTemplate &layout, WindowEvents &events) override;
    Task<std::u16string> prompt(std::u16string question, std::u16string title,
                                std::u16string defaultText) override;
    Task<> message(MessageKind kind, std::u16string text, std::u16string title) override;
    std::chrono::nanoseconds now() const override;
    void setTimer(std::chrono::milliseconds delay, std::function<void()> due) override;
    void cancelTimer() override;
    void endProgram() override;

    // Handles events until the program ends, and gives its exit status.
    int run();
    // Waits up to timeout for a message or the timer, then handles whatever
    // has come; false once the program has ended.
    bool processEvents(std::chrono::milliseconds timeout);

private:
    void dispatch(MSG &message);

    Accessibility m_accessibility;
    KernelHandle m_timer;
    std::function<void()> m_due;
    // Set once the program has ended.
    std::optional<int> m_exitStatus;
};

} // namespace runtime::windows
