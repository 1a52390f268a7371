/*
 * Sets the locale environment variables and checks which decimal separator is read from them, and
 * that reading it leaves the process's own locale as it was.
 */
#include "platform/decimal_separator.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

namespace klangvirke::platform {
namespace {

struct LocaleCase {
  const char* locale;
  const char* separator;
};

TEST(UserDecimalSeparator, FollowsTheUsersNumberSettings) {
  for (const LocaleCase c :
       {LocaleCase{"C", "."}, LocaleCase{"en_US.UTF-8", "."}, LocaleCase{"da_DK.UTF-8", ","}}) {
    setenv("LC_ALL", c.locale, 1);
    // Tries the locale first, so one that is missing on the machine is reported as such and not as
    // a wrong separator.
    locale_t probe = newlocale(LC_NUMERIC_MASK, c.locale, static_cast<locale_t>(0));
    if (probe == static_cast<locale_t>(0)) {
      ADD_FAILURE() << c.locale << " is not generated on this machine (scripts/setup.sh makes it)";
      continue;
    }
    freelocale(probe);
    EXPECT_EQ(UserDecimalSeparator(), c.separator) << c.locale;
  }
  unsetenv("LC_ALL");
}

TEST(UserDecimalSeparator, LeavesTheProcessesOwnNumberFormatAlone) {
  setenv("LC_ALL", "da_DK.UTF-8", 1);
  UserDecimalSeparator();
  // A C++ program starts in the "C" locale, so a comma here would mean the lookup had changed the
  // whole process.
  EXPECT_STREQ(std::localeconv()->decimal_point, ".");
  unsetenv("LC_ALL");
}

}  // namespace
}  // namespace klangvirke::platform
