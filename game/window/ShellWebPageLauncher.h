// The shop and help pages' launcher: the browser program started by the shell.
#pragma once

#include "WebPages.h"

class CShellWebPageLauncher : public IWebPageLauncher {
public:
    // "open" with the program and its one parameter, no folder, shown normally; a failure is
    // written to the debugger output.
    void Launch(const char* program, const char* parameter) override;
};
