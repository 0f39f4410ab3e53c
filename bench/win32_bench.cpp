// SPDX-License-Identifier: MIT
// Times a click, an idle game and the game clock on Windows' own front end,
// each against a baseline on the same API measured in the same run, and
// prints one table row for each (scripts/bench prints the table's head).
#include "runtime/dialogs.h"
#include "runtime/handlers.h"
#include "runtime/randomstream.h"
#include "runtime/windows/win32frontend.h"
#include "runtime/windows/win32window.h"
#include "window/form1.h"
#include "window/formtemplate.h"

#include <algorithm>
#include <chrono>
#include <commctrl.h>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using runtime::windows::Win32Window;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void row(const char *what, int count, double measured, double baseline, const char *unit)
{
    std::printf("| %s, median of %d | %.2f %s | %.2f %s | %.2fx |\n", what, count, measured, unit,
                baseline, unit, baseline > 0 ? measured / baseline : 0.0);
    std::fflush(stdout);
}

// Windows' own front end with the dialogs answered at once, as a player who
// answers in no time; calls the hooks as each opens.
struct InstantDialogs final : runtime::windows::Win32FrontEnd
{
    std::function<void()> prompted, told;
    runtime::Task<std::u16string> prompt(std::u16string, std::u16string,
                                         std::u16string defaultText) override
    {
        if (prompted)
            prompted();
        co_return defaultText;
    }
    runtime::Task<> message(runtime::MessageKind, std::u16string, std::u16string) override
    {
        if (told)
            told();
        co_return;
    }
};

// A real run's game on that front end.
struct Game
{
    Game() { startUp.run(form.Show()); }
    HWND window() const { return FindWindowW(Win32Window::className, L"Zapgrid by Brevanno"); }

    InstantDialogs frontEnd;
    runtime::Dialogs dialogs{frontEnd, u"Zapgrid"};
    runtime::SeededStream random{runtime::SeededStream::entropySeed()};
    runtime::Services services{frontEnd, dialogs, random};
    Form1 form{services};
    runtime::Handlers startUp;
};

// Nothing happens on a window's events: an empty slot.
struct Ignored final : runtime::WindowEvents
{
    void pressed(int) override {}
    void menuChosen(int) override {}
    void closeRequested() override {}
};

// Microseconds for each of count clicks on a button, each followed by the
// whole window drawn anew, as the player sees it.
std::vector<double> timeClicks(runtime::windows::Win32FrontEnd &frontEnd, HWND window, int count,
                               const std::function<HWND(int)> &button)
{
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        const auto start = Clock::now();
        SendMessageW(button(i), BM_CLICK, 0, 0);
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        if (i % 64 == 0)
            frontEnd.processEvents(std::chrono::milliseconds(0));
    }
    return times;
}

void benchClick(int count)
{
    Game game;
    HWND window = game.window();
    ShowWindow(window, SW_SHOW);
    Ignored ignored;
    auto bare = game.frontEnd.makeWindow(formtemplate::form1(), ignored);
    HWND bareWindow = static_cast<Win32Window &>(*bare).handle();
    bare->show();
    const auto control = [](HWND in, int index) {
        return GetDlgItem(in, Win32Window::controlId(index));
    };
    const auto target = [&] {
        for (int i = 0; i < 3; ++i) {
            if (IsWindowVisible(control(window, formtemplate::Label1(i))))
                return i;
        }
        return 0;
    };
    for (int round = 0; round < 2; ++round) { // the first warms up
        // A hit or a miss in turn; a game holds 32767 clicks, and a reset
        // starts another before it is full.
        const auto clicks = timeClicks(game.frontEnd, window, count, [&](int i) {
            if (game.form.state().clicks == 30000)
                game.startUp.run(game.form.mnuReset_Click());
            window = game.window();
            return control(window, formtemplate::Command1((target() + i % 2) % 3));
        });
        const auto baseline = timeClicks(game.frontEnd, bareWindow, count, [&](int) {
            return control(bareWindow, formtemplate::Command1(0));
        });
        if (round == 1)
            row("click with repaint", count, median(clicks), median(baseline), "us");
    }
}

double cpuMilliseconds()
{
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    const auto ticks = [](FILETIME time) {
        return double(ULARGE_INTEGER{{time.dwLowDateTime, time.dwHighDateTime}}.QuadPart);
    };
    return (ticks(kernel) + ticks(user)) / 1e4;
}

// CPU time spent while an event loop has nothing to do for the time given.
double idleCpu(std::chrono::milliseconds time, const std::function<void()> &waitOnce)
{
    const double before = cpuMilliseconds();
    const auto end = Clock::now() + time;
    while (Clock::now() < end)
        waitOnce();
    return cpuMilliseconds() - before;
}

void benchIdle(std::chrono::milliseconds time)
{
    // The baseline: a bare window and the plainest loop there is.
    HWND empty = CreateWindowExW(0, WC_STATICW, L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200,
                                 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    const double baseline = idleCpu(time, [] {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    });
    DestroyWindow(empty);

    Game game;
    const double cpu =
        idleCpu(time, [&] { game.frontEnd.processEvents(std::chrono::milliseconds(100)); });
    std::printf("| CPU in %lld s of an idle game | %.2f ms | %.2f ms | %.2fx |\n",
                static_cast<long long>(time.count() / 1000), cpu, baseline,
                baseline > 0 ? cpu / baseline : 0.0);
    std::fflush(stdout);
}

// How far each game's end is from 60000 ms after its name was given, beside
// a bare waitable timer of 60000 ms started at the same moment, in a thread
// of its own.
void benchClock(int games)
{
    std::vector<double> gameErrors;
    std::vector<double> timerErrors(std::size_t(games), 0);
    std::vector<std::thread> timers;
    Clock::time_point started;
    const auto offBy = [](Clock::time_point since) {
        using std::chrono::duration;
        return std::abs(duration<double, std::milli>(Clock::now() - since).count() - 60000);
    };
    const auto startGame = [&] {
        started = Clock::now();
        timers.emplace_back([&error = timerErrors[timers.size()], since = started, offBy] {
            HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, 0x2, TIMER_ALL_ACCESS);
            if (!timer)
                timer = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
            LARGE_INTEGER due;
            due.QuadPart = -600000000LL; // 60 s before now, in 100 ns steps
            SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE);
            WaitForSingleObject(timer, INFINITE);
            error = offBy(since);
            CloseHandle(timer);
        });
    };
    // The game asks as it starts: its first minute runs from here.
    startGame();
    Game game;
    game.frontEnd.prompted = [&] {
        // A game's time runs from the answer, which is now.
        if (int(gameErrors.size()) < games)
            startGame();
    };
    game.frontEnd.told = [&] {
        gameErrors.push_back(offBy(started));
    };
    while (int(gameErrors.size()) < games)
        game.frontEnd.processEvents(std::chrono::milliseconds(1000));
    for (std::thread &timer : timers)
        timer.join();
    row("game end off 60000 ms", games, median(gameErrors), median(timerErrors), "ms");
}

} // namespace

int main(int argc, char *argv[])
{
    const int games = argc > 1 ? std::atoi(argv[1]) : 3;
    const int clicks = argc > 2 ? std::atoi(argv[2]) : 10000;
    benchClick(clicks);
    benchIdle(std::chrono::seconds(10));
    if (games > 0)
        benchClock(games);
    return 0;
}
