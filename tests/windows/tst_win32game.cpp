// SPDX-License-Identifier: MIT
#include "runtime/dialogs.h"
#include "runtime/handlers.h"
#include "runtime/randomstream.h"
#include "runtime/windows/win32window.h"
#include "window/form1.h"
#include "window/formtemplate.h"
#include "windows/win32test.h"

using formtemplate::Command1;
using formtemplate::Label1;
using formtemplate::Label2;
using formtemplate::Label3;
using runtime::windows::Win32Window;

namespace {

// Windows' own front end on a clock a hundred times fast, so that a whole
// 60-second game takes 0.6 s.
struct FastFrontEnd final : runtime::windows::Win32FrontEnd
{
    std::chrono::nanoseconds now() const override { return Win32FrontEnd::now() * 100; }
    void setTimer(std::chrono::milliseconds delay, std::function<void()> due) override
    {
        Win32FrontEnd::setTimer(delay / 100, std::move(due));
    }
};

// The game as a run starts it, on that front end.
class GameTest : public testing::Test
{
protected:
    GameTest() { startUp.run(form.Show()); }

    // Waits for a dialog of that title to have the keyboard, then answers
    // it: the prompt with name, a message with OK.
    void answer(const std::u16string &title, const wchar_t *name = nullptr)
    {
        HWND dialog = openedDialog(frontEnd, title);
        ASSERT_TRUE(dialog) << "no dialog titled " << std::string(title.begin(), title.end());
        if (name)
            SetWindowTextW(GetFocus(), name);
        pressKey(VK_RETURN);
        ASSERT_TRUE(pumpUntil(frontEnd, [&] { return !IsWindow(dialog); }));
    }
    HWND game() const { return shownWindow(u"Zapgrid by Brevanno"); }
    HWND control(int index) const { return GetDlgItem(game(), Win32Window::controlId(index)); }
    int target() const
    {
        for (int i = 0; i < 3; ++i) {
            if (IsWindowVisible(control(Label1(i))))
                return i;
        }
        return -1;
    }
    std::u16string text(int index) const { return windowText(control(index)); }
    void click(int position) { SendMessageW(control(Command1(position)), BM_CLICK, 0, 0); }

    FastFrontEnd frontEnd;
    runtime::Dialogs dialogs{frontEnd, u"Zapgrid"};
    runtime::SeededStream random{20261213};
    runtime::Services services{frontEnd, dialogs, random};
    Form1 form{services};
    runtime::Handlers startUp;
};

const std::u16string places[] = {u"Left!", u"Middle!", u"Right!"};

} // namespace

TEST_F(GameTest, aWholeGameThroughWindowsMessagesWithItsNewsScoreAndReload)
{
    HWINEVENTHOOK listening = listenToLiveRegions();
    answer(u"Your Identity", L"Q & A");
    ASSERT_TRUE(pumpUntil(frontEnd, [&] { return game() && target() >= 0; }));
    EXPECT_EQ(text(Label3), u"0 Correct of 0");

    // Two hits, then a miss: each judged at once, with its news.
    const struct
    {
        bool hit;
        std::u16string tally;
    } plays[] = {
        {true, u" 1 correct of 1"}, {true, u" 2 correct of 2"}, {false, u" 2 correct of 3"}};
    std::size_t clicks = 0;
    for (const auto &play : plays) {
        const int before = target();
        const int clicked = play.hit ? before : (before + 1) % 3;
        click(clicked);
        EXPECT_EQ(text(Label2), play.hit ? places[clicked] : u"Oops!");
        EXPECT_EQ(text(Label3), play.tally);
        ASSERT_GE(target(), 0);
        EXPECT_NE(target(), before) << "the mark stayed";
        ++clicks;
        pumpUntil(
            frontEnd, [&] { return liveRegionNews.size() == clicks; }, 1s);
        EXPECT_EQ(liveRegionNews.back(), text(Label2) + u" Mark above " + places[target()]);
    }
    UnhookWinEvent(listening);

    // The minute runs out: the score, with the game's window waiting.
    HWND first = game();
    HWND score = nullptr;
    ASSERT_TRUE(pumpUntil(frontEnd, [&] { return (score = shownWindow(u"Your Score!")); }));
    EXPECT_FALSE(IsWindowEnabled(first));
    EXPECT_EQ(windowText(FindWindowExW(score, nullptr, L"Static", nullptr)),
              u"Q & A, you got a score of-5950");
    answer(u"Your Score!");
    // Reloaded: a new window, a new prompt with the default name again.
    EXPECT_FALSE(IsWindow(first));
    answer(u"Your Identity");
    ASSERT_TRUE(pumpUntil(frontEnd, [&] { return game() && target() >= 0; }));
    EXPECT_EQ(form.state().playerName, u"No-Name");
    EXPECT_EQ(form.state().clicks, 0);
    EXPECT_EQ(text(Label2), u"Oops!");
}

TEST_F(GameTest, the32768thClickIsReportedAndTheGameGoesOn)
{
    answer(u"Your Identity");
    ASSERT_TRUE(pumpUntil(frontEnd, [&] { return game() && target() >= 0; }));
    // As the button tells its window of each click.
    HWND window = game();
    HWND left = control(Command1(0));
    for (int i = 0; i < 32767; ++i)
        SendMessageW(window, WM_COMMAND,
                     MAKEWPARAM(Win32Window::controlId(Command1(0)), BN_CLICKED), LPARAM(left));
    const std::u16string tally = text(Label3);
    EXPECT_EQ(form.state().clicks, 32767);

    click(0);
    answer(u"Zapgrid");
    EXPECT_EQ(form.state().clicks, 32767);
    EXPECT_EQ(text(Label3), tally);
    EXPECT_EQ(game(), window);
    EXPECT_TRUE(IsWindowEnabled(window));
    // End, from the menu: the loop stops with exit status 0.
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(Win32Window::menuId(formtemplate::mnuEnd), 0), 0);
    EXPECT_EQ(frontEnd.run(), 0);
}
