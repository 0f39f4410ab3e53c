// SPDX-License-Identifier: MIT
#include "runtime/dialogs.h"
#include "runtime/gameclock.h"
#include "windows/win32test.h"

#include <algorithm>

using std::chrono::milliseconds;

// Each interval gets a fresh clock on the same front end, and the tick records the front end's own
// now(), so lateness is measured on one clock; for example, at 700 ms a tick at start plus 702 ms
// is 2 ms late and passes.
TEST(Timer, aGameClockTicksOnceWithinFiveMillisecondsOfItsInterval)
{
    runtime::windows::Win32FrontEnd frontEnd;
    runtime::Dialogs dialogs(frontEnd, u"Zapgrid");
    for (const milliseconds interval : {milliseconds(1500), milliseconds(700), milliseconds(300)}) {
        int ticks = 0;
        std::chrono::nanoseconds tickedAt{};
        runtime::GameClock clock(frontEnd, dialogs, [&] {
            ++ticks;
            tickedAt = frontEnd.now();
        });
        const auto startedAt = frontEnd.now();
        clock.start(interval);
        ASSERT_TRUE(pumpUntil(frontEnd, [&] { return ticks == 1; }));
        // A negative value here means the clock fired before its interval was up.
        const auto late = tickedAt - startedAt - interval;
        EXPECT_GE(late, 0ms) << interval.count();
        EXPECT_LE(late, 5ms) << interval.count();
        // Once.
        pumpUntil(
            frontEnd, [] { return false; }, 100ms);
        // After 100 ms more of handling events, a repeated tick would show here as 2.
        EXPECT_EQ(ticks, 1);
    }
}

TEST(Timer, settingItAgainReplacesThePendingOneAndCancellingSilencesIt)
{
    runtime::windows::Win32FrontEnd frontEnd;
    std::vector<std::string> fired;
    // The 60 ms timer set next replaces this one before it is due, so "first" is never recorded.
    frontEnd.setTimer(30ms, [&] { fired.push_back("first"); });
    frontEnd.setTimer(60ms, [&] {
        fired.push_back("second");
        // Set anew from inside: the one that runs has been let go.
        frontEnd.setTimer(10ms, [&] { fired.push_back("third"); });
    });
    // Two entries means "second" has run and then "third", which was set from inside it 10 ms
    // later.
    pumpUntil(frontEnd, [&] { return fired.size() == 2; });
    // A zero delay is due at once, so only cancelTimer keeps this callback from running once
    // events are handled again.
    frontEnd.setTimer(0ms, [&] { fired.push_back("cancelled"); });
    // Gone off unheard, then cancelled: still nothing.
    Sleep(20);
    frontEnd.cancelTimer();
    pumpUntil(
        frontEnd, [] { return false; }, 100ms);
    EXPECT_EQ(fired, (std::vector<std::string>{"second", "third"}));
}
