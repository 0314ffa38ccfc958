// A host as small as a host gets: loads the module, connects with the settings of the
// environment variable ERP_TEST_SETTINGS, opens the screen without waiting and ends without
// LibExit. Exit codes 10 to 13 name the step that failed; 0 is a clean end.
#include <dlfcn.h>

#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  void* lib = dlopen(argv[1], RTLD_NOW);
  if (!lib) return 10;
  auto dbSync = reinterpret_cast<int (*)(void*, void*, const char*)>(dlsym(lib, "DBSyncXE"));
  auto show = reinterpret_cast<int (*)(void*, int)>(dlsym(lib, "Ex_F_ParametrosVenda"));
  if (!dbSync || !show) return 11;
  const char* settings = std::getenv("ERP_TEST_SETTINGS");
  if (dbSync(nullptr, nullptr, settings ? settings : "") != 0) return 12;
  if (show(nullptr, 0) != 0) return 13;
  std::exit(0);
}
