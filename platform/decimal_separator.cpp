/*
 * Builds a temporary locale object from the environment, copies out its radix character and frees
 * it.
 */
#include "platform/decimal_separator.h"

#include <langinfo.h>
#include <locale.h>

namespace klangvirke::platform {

std::string UserDecimalSeparator() {
  locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
  if (user == static_cast<locale_t>(0)) {
    return ".";
  }
  const char* radix = nl_langinfo_l(RADIXCHAR, user);
  // Copied into a string before freelocale, since radix may point into the locale's data.
  std::string separator = radix != nullptr && *radix != '\0' ? radix : ".";
  freelocale(user);
  return separator;
}

}  // namespace klangvirke::platform
