// SPDX-License-Identifier: MIT
#include "runtime/windows/win32frontend.h"

#include "runtime/coroutine.h"
#include "runtime/windows/dialogwindow.h"
#include "runtime/windows/win32window.h"

#include <commctrl.h>
#include <system_error>
#include <utility>

namespace runtime::windows {

namespace {

// Windows 10 1803 on keeps such a timer to the millisecond; elsewhere the
// ordinary kind may wake a tick of the system's clock late.
constexpr DWORD highResolution = 0x2; // CREATE_WAITABLE_TIMER_HIGH_RESOLUTION

KernelHandle makeTimer()
{
    HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, highResolution, TIMER_ALL_ACCESS);
    if (!timer)
        timer = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
    if (!timer)
        throw std::system_error(int(GetLastError()), std::system_category(),
                                "CreateWaitableTimerExW");
    return KernelHandle(timer);
}

// A dialog open while a handler awaits it. A handler ended where it waits
// takes its dialog away with it.
class Answer
{
public:
    explicit Answer(DialogContent content) : m_content(std::move(content)) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<> handler)
    {
        m_dialog = std::make_unique<DialogWindow>(std::move(m_content),
                                                  [this, handler](std::u16string answer) {
                                                      m_answer = std::move(answer);
                                                      handler.resume();
                                                  });
    }
    std::u16string await_resume() { return std::move(m_answer); }

private:
    DialogContent m_content;
    std::u16string m_answer;
    std::unique_ptr<DialogWindow> m_dialog;
};

} // namespace

Win32FrontEnd::Win32FrontEnd() : m_timer(makeTimer())
{
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    Win32Window::registerClass(GetModuleHandleW(nullptr), programIcon(SM_CXICON),
                               programIcon(SM_CXSMICON));
}

Win32FrontEnd::~Win32FrontEnd()
{
    UnregisterClassW(Win32Window::className, GetModuleHandleW(nullptr));
}

std::unique_ptr<Window> Win32FrontEnd::makeWindow(const WindowTemplate &layout,
                                                  WindowEvents &events)
{
    return std::make_unique<Win32Window>(layout, events, m_accessibility);
}

Task<std::u16string> Win32FrontEnd::prompt(std::u16string question, std::u16string title,
                                           std::u16string defaultText)
{
    // Named: GCC 12 destroys a braced temporary inside a co_await twice.
    Answer dialog(
        DialogContent{std::move(title), std::move(question), std::move(defaultText), true, false});
    co_return co_await dialog;
}

Task<> Win32FrontEnd::message(MessageKind kind, std::u16string text, std::u16string title)
{
    Answer dialog(DialogContent{std::move(title), std::move(text), std::nullopt, false,
                                kind == MessageKind::Error});
    co_await dialog;
}

std::chrono::nanoseconds Win32FrontEnd::now() const
{
    return std::chrono::steady_clock::now().time_since_epoch();
}

void Win32FrontEnd::setTimer(std::chrono::milliseconds delay, std::function<void()> due)
{
    m_due = std::move(due);
    // Relative, in 100 ns steps; setting it again replaces the one pending.
    LARGE_INTEGER dueTime;
    dueTime.QuadPart = -std::chrono::duration_cast<std::chrono::nanoseconds>(delay).count() / 100;
    SetWaitableTimer(m_timer.get(), &dueTime, 0, nullptr, nullptr, FALSE);
}

void Win32FrontEnd::cancelTimer()
{
    CancelWaitableTimer(m_timer.get());
    // A timer that went off unheard stays signalled: with nothing due, the
    // loop lets it pass.
    m_due = nullptr;
}

void Win32FrontEnd::endProgram()
{
    // The loop sees it once the running handler has returned.
    PostQuitMessage(0);
}

int Win32FrontEnd::run()
{
    while (processEvents(std::chrono::milliseconds(INFINITE))) {
    }
    return *m_exitStatus;
}

bool Win32FrontEnd::processEvents(std::chrono::milliseconds timeout)
{
    if (m_exitStatus)
        return false;
    HANDLE timer = m_timer.get();
    const DWORD woke = MsgWaitForMultipleObjectsEx(1, &timer, DWORD(timeout.count()), QS_ALLINPUT,
                                                   MWMO_INPUTAVAILABLE);
    if (woke == WAIT_OBJECT_0) {
        const std::function<void()> due = std::exchange(m_due, nullptr);
        if (due)
            due();
    }
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            m_exitStatus = int(message.wParam);
            return false;
        }
        dispatch(message);
    }
    return true;
}

void Win32FrontEnd::dispatch(MSG &message)
{
    // Every window of the program takes the keyboard as a dialog does: Tab
    // between its controls, Enter and Escape for its OK and Cancel.
    if (HWND window = GetAncestor(message.hwnd, GA_ROOT);
        window && IsDialogMessageW(window, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

} // namespace runtime::windows
