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

// Lets the library go again (after its functions turned out incomplete).
void CloseSharedLibrary(void* library);

// A library's table of functions, loaded once for the rest of the process:
// the library named name is opened and find fills the table from it. A
// library that cannot be opened, or that lacks a function (then what says
// "<name> <lacking>"), leaves the reason in problem, the same for every call.
template <typename Functions>
struct LoadedFunctions {
  Functions functions{};
  std::string problem;  // empty when every function was found

  // The table, or nullptr with the problem in *why.
  const Functions* Get(std::string* why) const {
    if (!problem.empty()) {
      *why = problem;
      return nullptr;
    }
    return &functions;
  }
};

template <typename Functions, typename Find>
LoadedFunctions<Functions> LoadFunctions(const char* name, const char* lacking, Find find) {
  LoadedFunctions<Functions> loaded;
  void* library = OpenSharedLibrary(name, &loaded.problem);
  if (library == nullptr) {
    return loaded;
  }
  if (!find(library, loaded.functions)) {
    loaded.problem = std::string(name) + " " + lacking;
    CloseSharedLibrary(library);
  }
  return loaded;
}

}  // namespace klangvirke::platform
