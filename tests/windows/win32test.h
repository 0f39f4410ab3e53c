// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/task.h"
#include "runtime/windows/text.h"
#include "runtime/windows/win32frontend.h"

#include <windows.h>

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

// What the Windows suites share: the front end's own event loop, run until
// something has happened, and the program's windows found and read as any
// Windows program finds and reads another's.

using namespace std::chrono_literals;
using runtime::windows::windowText;

// Handles events until done holds, for at most timeout; whether it holds.
inline bool pumpUntil(runtime::windows::Win32FrontEnd &frontEnd, const std::function<bool()> &done,
                      std::chrono::milliseconds timeout = 10s)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        frontEnd.processEvents(10ms);
    }
    return true;
}

// This thread's shown top-level window of that title, or nullptr.
inline HWND shownWindow(const std::u16string &title)
{
    struct Search
    {
        const std::u16string &title;
        HWND found = nullptr;
    } search{title};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            auto &search = *reinterpret_cast<Search *>(data);
            if (IsWindowVisible(window) && windowText(window) == search.title)
                search.found = window;
            return !search.found;
        },
        LPARAM(&search));
    return search.found;
}

// This thread's dialog of that title once it has the keyboard, or nullptr
// if none comes.
inline HWND openedDialog(runtime::windows::Win32FrontEnd &frontEnd, const std::u16string &title)
{
    HWND dialog = nullptr;
    pumpUntil(frontEnd,
              [&] { return (dialog = shownWindow(title)) && IsChild(dialog, GetFocus()); });
    return dialog;
}

// The control's place in its window's client area.
inline RECT placeOf(HWND control)
{
    RECT place{};
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT *>(&place), 2);
    return place;
}

// The font a control draws with, as it was asked of the system.
inline LOGFONTW fontOf(HWND control)
{
    LOGFONTW font{};
    GetObjectW(HFONT(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

// A key pressed and let go on the control that has the keyboard, as the
// system queues it.
inline void pressKey(WPARAM key)
{
    HWND focus = GetFocus();
    PostMessageW(focus, WM_KEYDOWN, key, 1);
    PostMessageW(focus, WM_KEYUP, key, LPARAM(0xC0000001));
}

// What the live regions of this process said, as a screen reader hears it:
// each one's text as it raised its event, for as long as the hook is set.
inline std::vector<std::u16string> liveRegionNews;
inline HWINEVENTHOOK listenToLiveRegions()
{
    return SetWinEventHook(
        EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
        [](HWINEVENTHOOK, DWORD, HWND region, LONG, LONG, DWORD, DWORD) {
            liveRegionNews.push_back(windowText(region));
        },
        GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
}

// A task started on its own, as the runtime starts a handler.
struct Started
{
    explicit Started(runtime::Task<> started) : task(std::move(started))
    {
        task.start([this] { over = true; });
    }
    runtime::Task<> task;
    bool over = false;
};

// Awaits a task and keeps what it gives.
template <typename T> runtime::Task<> keep(runtime::Task<T> task, std::optional<T> &kept)
{
    kept = co_await std::move(task);
}
