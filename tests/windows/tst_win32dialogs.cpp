// SPDX-License-Identifier: MIT
#include "runtime/windows/win32window.h"
#include "window/formtemplate.h"
#include "windows/win32test.h"

#include <commctrl.h>

namespace {

struct NoEvents final : runtime::WindowEvents
{
    // Window events are ignored; these tests look only at the dialogs.
    void pressed(int) override {}
    void menuChosen(int) override {}
    void closeRequested() override {}
};

// The first of a dialog's controls of a kind.
HWND firstOf(HWND dialog, const wchar_t *windowClass)
{
    // Searches only direct children, from the first, by class.
    return FindWindowExW(dialog, nullptr, windowClass, nullptr);
}

// Each dialog opens over the game's window.
class DialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        window->show();
        // The game's window must be active first, so the dialog's owner and the disabling checks
        // mean something.
        ASSERT_TRUE(pumpUntil(frontEnd, [&] { return GetActiveWindow() == game; }));
    }
    HWND opened(const std::u16string &title) { return openedDialog(frontEnd, title); }

    // Member order matters. The window is made by the front end and destroyed before it, since the
    // front end's destructor unregisters the window class.
    runtime::windows::Win32FrontEnd frontEnd;
    NoEvents events;
    std::unique_ptr<runtime::Window> window = frontEnd.makeWindow(formtemplate::form1(), events);
    // handle() creates the HWND now, before show() needs it.
    HWND game = static_cast<runtime::windows::Win32Window &>(*window).handle();
    // Empty until a prompt's task finishes and keep stores its result.
    std::optional<std::u16string> answer;
};

// How the player turns a prompt down.
enum class Refusal { Escape, CancelButton, CloseButton };

class PromptRefused : public DialogTest, public testing::WithParamInterface<Refusal>
{};

} // namespace

TEST_F(DialogTest, promptGivesTheFieldsTextWhileTheGamesWindowWaitsDisabled)
{
    Started asking(
        keep(frontEnd.prompt(u"So, what's your name?", u"Your Identity", u"No-Name"), answer));
    HWND dialog = opened(u"Your Identity");
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(IsWindowEnabled(game));
    EXPECT_EQ(GetWindow(dialog, GW_OWNER), game);
    EXPECT_EQ(windowText(firstOf(dialog, WC_STATICW)), u"So, what's your name?");
    HWND field = firstOf(dialog, WC_EDITW);
    EXPECT_EQ(GetFocus(), field);
    EXPECT_EQ(windowText(field), u"No-Name");
    // All of it selected.
    EXPECT_EQ(SendMessageW(field, EM_GETSEL, 0, 0), MAKELONG(0, 7));

    // The ampersand must reach the answer unchanged.
    SetWindowTextW(field, L"Q & A");
    pressKey(VK_RETURN);
    ASSERT_TRUE(pumpUntil(frontEnd, [&] { return asking.over; }));
    EXPECT_EQ(answer, u"Q & A");
    EXPECT_TRUE(IsWindowEnabled(game));
    EXPECT_FALSE(IsWindow(dialog));
}

TEST_P(PromptRefused, givesAnEmptyText)
{
    Started asking(keep(frontEnd.prompt(u"Name?", u"Asked", u"No-Name"), answer));
    HWND dialog = opened(u"Asked");
    ASSERT_TRUE(dialog);
    if (GetParam() == Refusal::Escape)
        pressKey(VK_ESCAPE);
    else if (GetParam() == Refusal::CancelButton)
        SendMessageW(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
    else
        PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_TRUE(pumpUntil(frontEnd, [&] { return asking.over; }));
    EXPECT_EQ(answer, u"");
    EXPECT_TRUE(IsWindowEnabled(game));
}

INSTANTIATE_TEST_SUITE_P(Ways, PromptRefused,
                         testing::Values(Refusal::Escape, Refusal::CancelButton,
                                         Refusal::CloseButton));

TEST_F(DialogTest, messageHasOkAloneItsTextAsItIsAndGoesWithItsHandler)
{
    const std::u16string text = u"A & B, you got a score of 400";
    Started telling(frontEnd.message(runtime::MessageKind::Plain, text, u"Your Score!"));
    HWND dialog = opened(u"Your Score!");
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(IsWindowEnabled(game));
    HWND ok = firstOf(dialog, WC_BUTTONW);
    EXPECT_EQ(windowText(ok), u"OK");
    EXPECT_EQ(GetFocus(), ok);
    // No second button comes after OK.
    EXPECT_FALSE(FindWindowExW(dialog, ok, WC_BUTTONW, nullptr));
    HWND label = firstOf(dialog, WC_STATICW);
    EXPECT_EQ(windowText(label), text);
    // SS_NOPREFIX makes the "&" draw as itself.
    EXPECT_TRUE(GetWindowLongW(label, GWL_STYLE) & SS_NOPREFIX);
    pressKey(VK_RETURN);
    ASSERT_TRUE(pumpUntil(frontEnd, [&] { return telling.over; }));
    EXPECT_TRUE(IsWindowEnabled(game));

    // An error, with the system's icon; its handler ends while it is open.
    auto erring = std::make_unique<Started>(
        frontEnd.message(runtime::MessageKind::Error, u"Overflow", u"Zapgrid"));
    dialog = opened(u"Zapgrid");
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(GetWindowLongW(firstOf(dialog, WC_STATICW), GWL_STYLE) & SS_ICON);
    // Destroying the Started ends the handler at its co_await. The dialog must be gone at once,
    // and the game's window enabled again.
    erring.reset();
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_TRUE(IsWindowEnabled(game));
}
