// The web edition's decimal separator: the C library's locale there always
// has ".", so the host says which separator the user's numbers take (the
// page from the language it shows, Node from the locale it runs in).
#include <emscripten.h>

#include <cstdlib>

#include "platform/decimal_separator.h"

// The host's separator as a string the caller frees; "." when the host
// names none.
EM_JS(char*, klangvirke_host_decimal_separator, (), {
  const separator = Module["decimalSeparator"] || ".";
  return allocateUTF8(separator);
});

namespace klangvirke::platform {

std::string UserDecimalSeparator() {
  char* separator = klangvirke_host_decimal_separator();
  std::string text = separator != nullptr && *separator != '\0' ? separator : ".";
  std::free(separator);
  return text;
}

}  // namespace klangvirke::platform
