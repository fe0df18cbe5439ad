// CShellWebPageLauncher: ShellExecute of the browser program.
#include "ShellWebPageLauncher.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdint>

void CShellWebPageLauncher::Launch(const char* program, const char* parameter) {
    const HINSTANCE result =
        ShellExecuteA(nullptr, "open", program, parameter, nullptr, SW_SHOWNORMAL);
    // ShellExecute reports success with a value above 32.
    if (reinterpret_cast<intptr_t>(result) <= 32)
        OutputDebugStringA("TarvekGame: the browser program could not be started\n");
}
