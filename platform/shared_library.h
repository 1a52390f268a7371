// A shared library opened when its first use comes rather than linked into
// the program, so that a start that never needs it neither maps it nor binds
// its symbols, and its functions looked up by name.
#pragma once

#include <cstring>
#include <string>

namespace klangvirke::platform {

// Opens the library by its file name (its soname) for the rest of the
// process; nullptr with the loader's reason in *why when it cannot.
void* OpenSharedLibrary(const char* name, std::string* why);

// The library's symbol name, or nullptr when it has none.
void* SharedLibrarySymbol(void* library, const char* name);

// Looks name up in library into function; false when it is missing.
template <typename Function>
bool FindFunction(void* library, const char* name, Function& function) {
  void* symbol = SharedLibrarySymbol(library, name);
  if (symbol == nullptr) {
    return false;
  }
  // POSIX guarantees that a function's address survives the trip through void*.
  static_assert(sizeof function == sizeof symbol);
  std::memcpy(&function, &symbol, sizeof function);
  return true;
}

}  // namespace klangvirke::platform
