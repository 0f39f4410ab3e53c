// SPDX-License-Identifier: MIT
#include "runtime/windows/win32window.h"
#include "window/formtemplate.h"
#include "windows/win32test.h"

#include <cmath>

using formtemplate::Command1;
using formtemplate::Label1;
using formtemplate::Label2;
using formtemplate::Label3;
using runtime::windows::Win32Window;

namespace {

// The game's side of a window: what it heard, in order.
struct HeardEvents final : runtime::WindowEvents
{
    // Each override appends one line in call order, so a test can compare the whole sequence, with
    // control indices and menu item numbers.
    std::vector<std::string> heard;
    void pressed(int control) override { heard.push_back("pressed " + std::to_string(control)); }
    void menuChosen(int item) override { heard.push_back("menu " + std::to_string(item)); }
    void closeRequested() override { heard.push_back("close"); }
};

class WindowTest : public testing::Test
{
protected:
    // Controls are looked up by the id that Win32Window::controlId gives each template index, so
    // index i here is the template's i-th control.
    HWND control(int index) const { return GetDlgItem(handle, Win32Window::controlId(index)); }
    LONG style(int index) const { return GetWindowLongW(control(index), GWL_STYLE); }
    void showAndFocus()
    {
        window->show();
        // Focus arrives through the message loop, so this pumps until the first button holds it,
        // failing after the default 10 s.
        ASSERT_TRUE(pumpUntil(frontEnd, [&] { return GetFocus() == control(Command1(0)); }));
    }

    runtime::windows::Win32FrontEnd frontEnd;
    HeardEvents events;
    std::unique_ptr<runtime::Window> window = frontEnd.makeWindow(formtemplate::form1(), events);
    // This reads the handle from window, so window must stay declared above it, because members
    // are initialised in declaration order.
    HWND handle = static_cast<Win32Window &>(*window).handle();
};

class WindowAtScale : public WindowTest, public testing::WithParamInterface<UINT>
{};

// Each control's place at 100% (a pixel for every 15 twips), left, top,
// right and bottom, in the template's order.
const RECT placesAt96[] = {
    {32, 56, 81, 89},   {32, 8, 89, 41},   {88, 56, 161, 89},    {96, 8, 153, 41},
    {168, 56, 225, 89}, {168, 8, 225, 41}, {104, 104, 169, 129}, {16, 144, 241, 169},
};

} // namespace

TEST_P(WindowAtScale, isTheTemplateInPixelsAndPointsAtItsScale)
{
    const UINT dpi = GetParam();
    // If the window is not at the wanted DPI, it is sent the message Windows sends on a move
    // between monitors, with its current rectangle as the suggested one.
    if (GetDpiForWindow(handle) != dpi) {
        // Moved to a monitor of another scale.
        RECT suggested{};
        GetWindowRect(handle, &suggested);
        SendMessageW(handle, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), LPARAM(&suggested));
    }
    // This rounds to the nearest pixel, with halves going up: at 144 DPI, 81 becomes 121.5, which
    // gives 122.
    const auto px = [dpi](long at96) {
        return long(std::lround(at96 * dpi / 96.0));
    };

    RECT client{};
    GetClientRect(handle, &client);
    // At 144 DPI the 255 by 183 client area becomes 383 by 275.
    EXPECT_EQ(client.right, px(255));
    EXPECT_EQ(client.bottom, px(183));
    for (int i = 0; i < 8; ++i) {
        const RECT place = placeOf(control(i));
        const RECT &at96 = placesAt96[i];
        EXPECT_EQ(place.left, px(at96.left)) << "control " << i;
        EXPECT_EQ(place.top, px(at96.top)) << "control " << i;
        EXPECT_EQ(place.right, px(at96.right)) << "control " << i;
        EXPECT_EQ(place.bottom, px(at96.bottom)) << "control " << i;

        // 13.5 pt is 18 pixels at 100%, and the marks' bold 18 pt is 24.
        const LOGFONTW font = fontOf(control(i));
        const bool mark = i == Label1(0) || i == Label1(1) || i == Label1(2);
        // The height is negative, so it gives the character height rather than the cell height: at
        // 144 DPI the marks get -36 and the other controls get -27.
        EXPECT_EQ(font.lfHeight, -px(mark ? 24 : 18)) << "control " << i;
        EXPECT_EQ(font.lfWeight, mark ? FW_BOLD : FW_NORMAL) << "control " << i;
        EXPECT_STREQ(font.lfFaceName, L"Microsoft Sans Serif");
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, WindowAtScale, testing::Values(96u, 144u));

TEST_F(WindowTest, hasTheTemplatesMenuTabOrderFocusAndPlainTexts)
{
    HMENU menu = GetMenu(handle);
    // Only item 0 is checked for a submenu; with none, choosing it sends a command straight away.
    ASSERT_EQ(GetMenuItemCount(menu), 2);
    wchar_t caption[16];
    GetMenuStringW(menu, 0, caption, 16, MF_BYPOSITION);
    EXPECT_STREQ(caption, L"&Reset!");
    GetMenuStringW(menu, 1, caption, 16, MF_BYPOSITION);
    EXPECT_STREQ(caption, L"&End");
    EXPECT_EQ(GetSubMenu(menu, 0), nullptr);

    showAndFocus();
    // The tab order cycles through the three buttons only, and Tab from the last wraps to the
    // first, since the labels lack WS_TABSTOP (checked below).
    EXPECT_EQ(GetNextDlgTabItem(handle, control(Command1(0)), FALSE), control(Command1(1)));
    EXPECT_EQ(GetNextDlgTabItem(handle, control(Command1(1)), FALSE), control(Command1(2)));
    EXPECT_EQ(GetNextDlgTabItem(handle, control(Command1(2)), FALSE), control(Command1(0)));

    // Before the first target, as every load begins.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(IsWindowVisible(control(Label1(i))));
    EXPECT_EQ(windowText(control(Label2)), u"Oops!");
    EXPECT_EQ(windowText(control(Label3)), u"0 Correct of 0");
    EXPECT_TRUE(style(Label3) & SS_CENTER);

    // Plain text: a button would take a single "&" as an access key.
    window->setCaption(Label2, u"A&B");
    window->setCaption(Command1(0), u"C&D");
    EXPECT_EQ(windowText(control(Label2)), u"A&B");
    EXPECT_EQ(windowText(control(Command1(0))), u"C&&D");
    // The masked value equals SS_NOPREFIX only when that flag is set and WS_TABSTOP is clear.
    for (int label : {Label1(0), Label1(1), Label1(2), Label2, Label3})
        EXPECT_EQ(style(label) & (SS_NOPREFIX | WS_TABSTOP), SS_NOPREFIX) << "control " << label;
}

TEST_F(WindowTest, turnsWindowsOwnInputIntoTheGamesEvents)
{
    showAndFocus();
    // Tab to Middle!, and Space presses it.
    pressKey(VK_TAB);
    ASSERT_TRUE(pumpUntil(frontEnd, [&] { return GetFocus() == control(Command1(1)); }));
    pressKey(VK_SPACE);
    // Posted keys go through the queue, so this waits for the event; the BM_CLICK below is sent
    // and is heard at once.
    ASSERT_TRUE(pumpUntil(frontEnd, [&] { return events.heard.size() == 1; }));
    SendMessageW(control(Command1(2)), BM_CLICK, 0, 0);
    // Alt+R through the menu bar.
    PostMessageW(GetFocus(), WM_SYSKEYDOWN, 'R', LPARAM(1 << 29 | 1));
    ASSERT_TRUE(pumpUntil(frontEnd, [&] { return events.heard.size() == 3; }));
    // Item 1 is &End, heard as "menu 1", and the close message is then heard as "close".
    SendMessageW(handle, WM_COMMAND, MAKEWPARAM(Win32Window::menuId(1), 0), 0);
    SendMessageW(handle, WM_CLOSE, 0, 0);
    EXPECT_EQ(events.heard,
              (std::vector<std::string>{"pressed 2", "pressed 4", "menu 0", "menu 1", "close"}));
}
