/*
 * Wraps the system's dynamic loader, so that its header is needed here alone.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>

namespace klangvirke::platform {

void* OpenSharedLibrary(const char* name, std::string* why) {
  // RTLD_NOW resolves the library's functions here, so a missing one fails the opening, not a
  // later call.
  void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* reason = dlerror();
    *why = reason != nullptr ? reason : name;
  }
  return library;
}

void* SharedLibrarySymbol(void* library, const char* name) {
  return dlsym(library, name);
}

void CloseSharedLibrary(void* library) {
  dlclose(library);
}

}  // namespace klangvirke::platform
