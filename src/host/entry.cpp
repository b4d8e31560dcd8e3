// The library's entry point: hands the script and the keyboard callback to the
// host on load and takes them back on unload. Nothing is saved.
#include "host/host_api.h"
#include "host/keys.h"
#include "host/main_loop.h"

#ifdef _WIN32
#include "host/platform.h"

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
#else
extern "C" __attribute__((visibility("default"))) int DllMain(HINSTANCE__* module, std::uint32_t reason, void*) {
#endif
    switch (reason) {
        case 1:  // process attach
            scriptRegister(module, ScriptMainLoop);
            keyboardHandlerRegister(KeyboardHandler);
            break;
        case 0:  // process detach
            scriptUnregister(module);
            keyboardHandlerUnregister(KeyboardHandler);
            break;
        default:
            break;
    }
    return 1;
}
