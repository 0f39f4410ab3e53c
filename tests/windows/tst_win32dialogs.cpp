// SPDX-License-Identifier: MIT
#include "runtime/windows/win32window.h"
#include "window/formtemplate.h"
#include "windows/win32test.h"

#include <commctrl.h>

namespace {

struct NoEvents final : runtime::WindowEvents
{
    void pressed(int) override {}
    void menuChosen(int) override {}
    void closeRequested() override {}
};

// A dialog's controls of a kind, in order.
std::vector<HWND> childrenOf(HWND dialog, const wchar_t *windowClass)
{
    std::vector<HWND> found;
    for (HWND child = FindWindowExW(dialog, nullptr, windowClass, nullptr); child;
         child = FindWindowExW(dialog, child, windowClass, nullptr))
        found.push_back(child);
    return found;
}

// The game's window is up while each dialog opens.
class DialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        window->show();
        ASSERT_TRUE(pumpUntil(frontEnd, [&] { return GetActiveWindow() == game; }));
    }

    // Waits for the dialog of that title to have the keyboard.
    HWND opened(const std::u16string &title)
    {
        HWND dialog = nullptr;
        pumpUntil(frontEnd, [&] {
            dialog = shownWindow(title);
            return dialog && IsChild(dialog, GetFocus());
        });
        return dialog;
    }

    runtime::windows::Win32FrontEnd frontEnd;
    NoEvents events;
    std::unique_ptr<runtime::Window> window = frontEnd.makeWindow(formtemplate::form1(), events);
    HWND game = static_cast<runtime::windows::Win32Window &>(*window).handle();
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

    HWND field = childrenOf(dialog, WC_EDITW).at(0);
    EXPECT_EQ(GetFocus(), field);
    DWORD from = 1, to = 0;
    SendMessageW(field, EM_GETSEL, WPARAM(&from), LPARAM(&to));
    EXPECT_EQ(from, 0u);
    EXPECT_EQ(to, 7u);
    EXPECT_EQ(windowText(field), u"No-Name");
    EXPECT_EQ(windowText(childrenOf(dialog, WC_STATICW).at(0)), u"So, what's your name?");
    EXPECT_EQ(childrenOf(dialog, WC_BUTTONW).size(), 2u);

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
    switch (GetParam()) {
    case Refusal::Escape:
        pressKey(VK_ESCAPE);
        break;
    case Refusal::CancelButton:
        SendMessageW(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
        break;
    case Refusal::CloseButton:
        PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    }
    ASSERT_TRUE(pumpUntil(frontEnd, [&] { return asking.over; }));
    EXPECT_EQ(answer, u"");
    EXPECT_TRUE(IsWindowEnabled(game));
}

INSTANTIATE_TEST_SUITE_P(Ways, PromptRefused,
                         testing::Values(Refusal::Escape, Refusal::CancelButton,
                                         Refusal::CloseButton));

TEST_F(DialogTest, messageHasOkAloneAndItsTextAsItIs)
{
    const std::u16string text = u"A & B, you got a score of 400";
    Started telling(frontEnd.message(runtime::MessageKind::Plain, text, u"Your Score!"));
    HWND dialog = opened(u"Your Score!");
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(IsWindowEnabled(game));
    const std::vector<HWND> buttons = childrenOf(dialog, WC_BUTTONW);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(windowText(buttons[0]), u"OK");
    EXPECT_EQ(GetFocus(), buttons[0]);
    HWND label = childrenOf(dialog, WC_STATICW).at(0);
    EXPECT_EQ(windowText(label), text);
    EXPECT_TRUE(GetWindowLongW(label, GWL_STYLE) & SS_NOPREFIX);

    pressKey(VK_RETURN);
    ASSERT_TRUE(pumpUntil(frontEnd, [&] { return telling.over; }));
    EXPECT_TRUE(IsWindowEnabled(game));
}

TEST_F(DialogTest, dialogOfAHandlerThatEndsGoesWithIt)
{
    HWND dialog = nullptr;
    {
        Started telling(frontEnd.message(runtime::MessageKind::Error, u"Overflow", u"Zapgrid"));
        dialog = opened(u"Zapgrid");
        ASSERT_TRUE(dialog);
        // An error shows the system's icon beside its text.
        EXPECT_TRUE(GetWindowLongW(childrenOf(dialog, WC_STATICW).at(0), GWL_STYLE) & SS_ICON);
    }
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_TRUE(IsWindowEnabled(game));
}
