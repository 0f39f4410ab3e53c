// SPDX-License-Identifier: MIT
#include "runtime/start.h"

#include "runtime/dialogs.h"
#include "runtime/handlers.h"
#include "runtime/randomstream.h"
#include "runtime/windows/win32frontend.h"

namespace runtime {

// The front end this build links is Windows' own.
int start(int &, char **, const ProjectDescription &project)
{
    // The form is made on the services, and goes before them; the start-up
    // goes before the form it works on.
    windows::Win32FrontEnd frontEnd;
    Dialogs dialogs(frontEnd, project.programName);
    SeededStream random(SeededStream::entropySeed());
    Services services{frontEnd, dialogs, random};
    std::unique_ptr<Form> form = project.makeStartupForm(services);
    Handlers startUp;
    startUp.run(form->Show());
    return frontEnd.run();
}

} // namespace runtime
