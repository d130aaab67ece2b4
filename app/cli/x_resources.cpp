#include "app/cli/x_resources.h"

#include <dlfcn.h>

#include <cstdlib>

// Only for the types of the three calls: Xlib is opened at run time, so that a run without a
// display (every script, test and `--solve` without a desktop) does not load it and its five
// helpers. Its macros (None, Bool, True, ...) stay inside this file.
#include <X11/Xlib.h>

namespace app::cli {
namespace {

struct Xlib {
  void* handle = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  decltype(&XOpenDisplay) open = Find<decltype(&XOpenDisplay)>("XOpenDisplay");
  decltype(&XResourceManagerString) resources =
      Find<decltype(&XResourceManagerString)>("XResourceManagerString");
  decltype(&XCloseDisplay) close = Find<decltype(&XCloseDisplay)>("XCloseDisplay");

  ~Xlib() {
    if (handle != nullptr) ::dlclose(handle);
  }
  bool Usable() const { return open != nullptr && resources != nullptr && close != nullptr; }

  template <class Call>
  Call Find(const char* name) const {
    return handle != nullptr ? reinterpret_cast<Call>(::dlsym(handle, name)) : nullptr;
  }
};

}  // namespace

std::string ReadXResources() {
  const char* name = std::getenv("DISPLAY");
  if (name == nullptr || *name == '\0') return {};
  const Xlib x;
  if (!x.Usable()) return {};
  ::Display* display = x.open(name);
  if (display == nullptr) return {};
  const char* resources = x.resources(display);
  std::string text = resources != nullptr ? resources : "";
  x.close(display);
  return text;
}

}  // namespace app::cli
