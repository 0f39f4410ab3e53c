// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/windows/handles.h"

#include <windows.h>

#include <memory>
#include <string_view>

struct IAccPropServices;

namespace runtime::windows {

// What a screen reader hears of the controls beyond what Windows tells of
// them itself, through Dynamic Annotation: a control's description and role,
// and a live region whose news is read at once, unasked. Where the system
// offers no annotation, each call does nothing, quietly.
class Accessibility final
{
public:
    Accessibility();
    ~Accessibility();
    Accessibility(const Accessibility &) = delete;
    Accessibility &operator=(const Accessibility &) = delete;

    void describe(HWND control, std::u16string_view description);
    // One of MSAA's ROLE_SYSTEM_ values.
    void setRole(HWND control, long role);
    // A reader speaks each new text of the control as it comes, cutting off
    // the last (an assertive live region).
    void makeLiveRegion(HWND control);
    // The control's new text, and the live region's word of it.
    static void announce(HWND liveRegion, std::u16string_view news);
    // Drops what was said of the control, before it goes.
    void forget(HWND control);

private:
    // Made on first use, COM's library loaded only then, so that nothing of
    // it slows the program's start; nullptr where the system has none.
    IAccPropServices *services();
    // Whether a call succeeded; the services go after one that did not.
    bool kept(HRESULT result);

    struct Release
    {
        void operator()(IAccPropServices *services) const;
    };
    bool m_tried = false;
    LibraryHandle m_com;
    bool m_comStarted = false;
    std::unique_ptr<IAccPropServices, Release> m_services;
};

} // namespace runtime::windows
