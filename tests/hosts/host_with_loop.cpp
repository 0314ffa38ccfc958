// A host without a window layer of its own that runs its own event loop: the GLib main loop, the
// loop the module's window layer also delivers its events through, so the host's timers fire
// inside the module's modal screen as a real host's would. The host links neither Qt nor GLib: it
// loads the module and GLib with dlopen. Connects with the settings of ERP_TEST_SETTINGS, then
// plays one scenario (argv[2]):
//   loop-then-exit    opens the screen without waiting, runs its loop for a while and ends
//                     without LibExit;
//   libexit-in-modal  a timer calls LibExit while the modal screen is open;
//   export-in-modal   timers call the other exports while the modal screen is open, then LibExit.
// Exit codes 10 and up name the step that failed; 0 is a clean end. Each failure is explained on
// stderr.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using GSourceFunc = int (*)(void*);
using TimeoutAdd = unsigned (*)(unsigned, GSourceFunc, void*);
using Iteration = int (*)(void*, int);
using MonotonicTime = long long (*)();

int (*dbSync)(void*, void*, const char*);
int (*setEmpresa)(double);
int (*show)(void*, int);
int (*libExit)();
const char* (*lastError)();
TimeoutAdd timeoutAdd;
const char* settings = "";

// What the calls made from the timers returned, checked once the modal call is back.
int failures = 0;

void Expect(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "host: %s (ErpUltimoErro: \"%s\")\n", what, lastError());
  ++failures;
}

int LibExitInsideTheScreen(void*) {
  Expect(libExit() == 0, "LibExit inside the modal screen failed");
  Expect(std::strlen(lastError()) == 0, "LibExit succeeded with a message left");
  return 0;
}

int OtherExportsInsideTheScreen(void*) {
  struct Call {
    const char* name;
    int (*call)();
  };
  const Call calls[] = {
      {"DBSyncXE", [] { return dbSync(nullptr, nullptr, settings); }},
      {"SetEmpresa", [] { return setEmpresa(2); }},
      {"Ex_F_ParametrosVenda (modal)", [] { return show(nullptr, 1); }},
      {"Ex_F_ParametrosVenda (not modal)", [] { return show(nullptr, 0); }},
  };
  for (const Call& c : calls) {
    const int result = c.call();
    const std::string message = lastError();
    std::fprintf(stderr, "host: %s inside the modal screen: %d \"%s\"\n", c.name, result,
                 message.c_str());
    Expect(result == -1, "an export inside the modal screen was not refused");
    Expect(!message.empty(), "a refusal without a message");
  }
  timeoutAdd(100, LibExitInsideTheScreen, nullptr);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const std::string scenario = argv[2];
  void* lib = dlopen(argv[1], RTLD_NOW);
  if (!lib) return 10;
  void* glib = dlopen("libglib-2.0.so.0", RTLD_NOW);
  if (!glib) return 10;
  dbSync = reinterpret_cast<int (*)(void*, void*, const char*)>(dlsym(lib, "DBSyncXE"));
  setEmpresa = reinterpret_cast<int (*)(double)>(dlsym(lib, "SetEmpresa"));
  show = reinterpret_cast<int (*)(void*, int)>(dlsym(lib, "Ex_F_ParametrosVenda"));
  libExit = reinterpret_cast<int (*)()>(dlsym(lib, "LibExit"));
  lastError = reinterpret_cast<const char* (*)()>(dlsym(lib, "ErpUltimoErro"));
  timeoutAdd = reinterpret_cast<TimeoutAdd>(dlsym(glib, "g_timeout_add"));
  auto iteration = reinterpret_cast<Iteration>(dlsym(glib, "g_main_context_iteration"));
  auto now = reinterpret_cast<MonotonicTime>(dlsym(glib, "g_get_monotonic_time"));
  if (!dbSync || !setEmpresa || !show || !libExit || !lastError || !timeoutAdd || !iteration ||
      !now) {
    return 11;
  }
  if (const char* s = std::getenv("ERP_TEST_SETTINGS")) settings = s;
  if (dbSync(nullptr, nullptr, settings) != 0) {
    std::fprintf(stderr, "host: DBSyncXE: %s\n", lastError());
    return 12;
  }

  if (scenario == "loop-then-exit") {
    if (show(nullptr, 0) != 0) return 13;
    // The host's own loop delivers the screen's events for half a second.
    const long long end = now() + 500000;
    while (now() < end) iteration(nullptr, 0);
    std::exit(0);
  }

  if (scenario == "libexit-in-modal" || scenario == "export-in-modal") {
    timeoutAdd(
        300, scenario == "libexit-in-modal" ? LibExitInsideTheScreen : OtherExportsInsideTheScreen,
        nullptr);
    const int shown = show(nullptr, 1);
    Expect(shown == 0, "the modal call failed");
    Expect(shown != 0 || std::strlen(lastError()) == 0,
           "the modal call succeeded with a message left");
    if (failures != 0) return 14;
    // The module was released when the modal call returned: it loads again as at first.
    if (dbSync(nullptr, nullptr, settings) != 0) {
      std::fprintf(stderr, "host: DBSyncXE after LibExit: %s\n", lastError());
      return 15;
    }
    if (libExit() != 0) return 16;
    return 0;
  }
  return 2;
}
