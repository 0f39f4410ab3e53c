// SPDX-License-Identifier: MIT
#include "runtime/windows/accessibility.h"

#include "runtime/windows/text.h"

#include <iterator>
#include <objbase.h>
#include <oleacc.h>
#include <string>
#include <utility>

namespace runtime::windows {

namespace {

// UI Automation's LiveSetting property and its value Assertive, which
// MinGW-w64's headers lack.
constexpr GUID liveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr long assertive = 2;

// A function of a library loaded by hand, or nullptr.
template <typename Function> Function *find(HMODULE library, const char *name)
{
    // Going through void(*)() turns GetProcAddress's result into the wanted signature, and a
    // missing function stays nullptr.
    return reinterpret_cast<Function *>(
        reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

// A 32-bit integer VARIANT, the form that SetHwndProp takes for a role or a live setting. It holds
// nothing to free.
VARIANT integer(long value)
{
    VARIANT variant{};
    variant.vt = VT_I4;
    variant.lVal = value;
    return variant;
}

} // namespace

void Accessibility::Release::operator()(IAccPropServices *services) const
{
    services->Release();
}

Accessibility::Accessibility() = default;

Accessibility::~Accessibility()
{
    // Released here, not by the member's destructor, because the destructor body's CoUninitialize
    // would otherwise run while the object still exists.
    m_services.reset();
    if (m_comStarted)
        find<decltype(CoUninitialize)>(m_com.get(), "CoUninitialize")();
}

IAccPropServices *Accessibility::services()
{
    // Only the first call does any work. Every later one returns what it left, which is nullptr
    // after a failure or once kept has dropped the services.
    if (std::exchange(m_tried, true))
        return m_services.get();
    m_com.reset(LoadLibraryW(L"ole32.dll"));
    auto *start = find<decltype(CoInitializeEx)>(m_com.get(), "CoInitializeEx");
    auto *make = find<decltype(CoCreateInstance)>(m_com.get(), "CoCreateInstance");
    if (!start || !make)
        return nullptr;
    // S_FALSE, COM already started on this thread, also succeeds and needs its own CoUninitialize,
    // so it sets m_comStarted too. A call on a thread in another apartment mode fails and leaves
    // it false.
    m_comStarted = SUCCEEDED(start(nullptr, COINIT_APARTMENTTHREADED));
    IAccPropServices *services = nullptr;
    if (SUCCEEDED(make(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                       reinterpret_cast<void **>(&services))))
        m_services.reset(services);
    return m_services.get();
}

// After a failure m_services is empty, so every later call finds no services and does nothing.
bool Accessibility::kept(HRESULT result)
{
    // Annotation that fails once (Wine has it as a stub) is let be: a reader
    // hears the controls as Windows tells of them.
    if (FAILED(result))
        m_services.reset();
    return SUCCEEDED(result);
}

void Accessibility::describe(HWND control, std::u16string_view description)
{
    IAccPropServices *annotations = services();
    // Copied so that the text passed on ends in a null, which a string_view does not promise.
    const std::u16string text(description);
    // The change event follows only a description that was kept, so that readers read it again.
    if (annotations && kept(annotations->SetHwndPropStr(control, DWORD(OBJID_CLIENT), CHILDID_SELF,
                                                        PROPID_ACC_DESCRIPTION, wide(text))))
        NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

void Accessibility::setRole(HWND control, long role)
{
    if (IAccPropServices *annotations = services())
        kept(annotations->SetHwndProp(control, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_ROLE,
                                      integer(role)));
}

void Accessibility::makeLiveRegion(HWND control)
{
    if (IAccPropServices *annotations = services())
        kept(annotations->SetHwndProp(control, DWORD(OBJID_CLIENT), CHILDID_SELF,
                                      liveSettingProperty, integer(assertive)));
}

// Needs no annotation services: the text is set, and the event makes a reader read the region as
// its LiveSetting says.
void Accessibility::announce(HWND liveRegion, std::u16string_view news)
{
    const std::u16string text(news);
    SetWindowTextW(liveRegion, wide(text));
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, liveRegion, OBJID_CLIENT, CHILDID_SELF);
}

void Accessibility::forget(HWND control)
{
    // With no services nothing was set, and services() is not called, so forget never loads COM.
    if (!m_services)
        return;
    // The three properties this class ever sets, cleared in one call.
    const MSAAPROPID said[] = {PROPID_ACC_DESCRIPTION, PROPID_ACC_ROLE, liveSettingProperty};
    m_services->ClearHwndProps(control, DWORD(OBJID_CLIENT), CHILDID_SELF, said,
                               int(std::size(said)));
}

} // namespace runtime::windows
