#include "app/cli/window_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "app/window_module/window_module.h"

namespace app::cli {
namespace {

// Where the module may be, from the program's own file: installed, <libdir>/quadcalc reached
// from the folder of programs (VEMO_WINDOW_MODULE_DIR, relative to it); in the build tree,
// beside the program. Nothing the environment or the working folder says is looked at.
std::vector<std::filesystem::path> Candidates() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const std::filesystem::path folder = self.parent_path();
  return {folder / VEMO_WINDOW_MODULE_DIR / kWindowModuleFile, folder / kWindowModuleFile};
}

// The module, loaded once; null (with the reason in `*why`) when it cannot be.
void* Module(std::string* why) {
  static void* module = nullptr;
  static std::string failure;
  if (module != nullptr || !failure.empty()) {
    *why = failure;
    return module;
  }
  std::string tried;
  for (const std::filesystem::path& file : Candidates()) {
    if (!std::filesystem::exists(file)) {
      tried += (tried.empty() ? "" : ", ") + file.lexically_normal().string();
      continue;
    }
    module = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      const char* reason = ::dlerror();
      failure =
          "the window module cannot be loaded: " + std::string(reason ? reason : file.string());
    }
    *why = failure;
    return module;
  }
  failure = "the window module is missing (looked for " + tried + ")";
  *why = failure;
  return nullptr;
}

template <typename Entry>
Entry Find(const char* symbol, std::string* why) {
  void* module = Module(why);
  Entry entry = module != nullptr ? reinterpret_cast<Entry>(::dlsym(module, symbol)) : nullptr;
  if (module != nullptr && entry == nullptr)
    *why = std::string("the window module has no ") + symbol;
  return entry;
}

}  // namespace

std::unique_ptr<forms::Display> OpenWindowDisplay(const ScaleChooser& choose, std::string* why) {
  const auto open = Find<OpenWindowDisplayEntry>(kOpenWindowDisplaySymbol, why);
  return std::unique_ptr<forms::Display>(open != nullptr ? open(choose, why) : nullptr);
}

Accessibility::Accessibility(forms::Display& display) {
  std::string why;
  if (const auto start = Find<StartAccessibilityEntry>(kStartAccessibilitySymbol, &why)) {
    bridge_ = start(display);
  }
}

void Accessibility::End() {
  if (bridge_ == nullptr) return;
  std::string why;
  if (const auto end = Find<EndAccessibilityEntry>(kEndAccessibilitySymbol, &why)) end(bridge_);
  bridge_ = nullptr;
}

}  // namespace app::cli
