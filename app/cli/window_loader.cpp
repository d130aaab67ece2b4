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

}  // namespace

std::unique_ptr<forms::Display> OpenWindowDisplay(int scale, std::string* why) {
  std::string tried;
  for (const std::filesystem::path& file : Candidates()) {
    if (!std::filesystem::exists(file)) {
      tried += (tried.empty() ? "" : ", ") + file.lexically_normal().string();
      continue;
    }
    void* module = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto open =
        module != nullptr
            ? reinterpret_cast<OpenWindowDisplayEntry>(::dlsym(module, kOpenWindowDisplaySymbol))
            : nullptr;
    if (open == nullptr) {
      const char* reason = ::dlerror();
      *why = "the window module cannot be loaded: " + std::string(reason ? reason : file.string());
      return nullptr;
    }
    return std::unique_ptr<forms::Display>(open(scale, why));
  }
  *why = "the window module is missing (looked for " + tried + ")";
  return nullptr;
}

}  // namespace app::cli
