/*
 * Looks an errno value up in a fixed table of Danish source texts and translates the match through
 * the caller's Texts. Codes outside the table get a general sentence with the number and the
 * system's own wording.
 */
#include "platform/danish_errors.h"

#include <cerrno>
#include <cstring>

namespace klangvirke::platform {
namespace {

// The text is kept as untranslated source, so one constant table serves every language.
struct Reason {
  int error;
  const char* text;
};

// Codes that mean the same to the user share a text, as EACCES and EPERM do.
constexpr Reason kReasons[] = {
    {ENOENT, KLANGVIRKE_TEXT("FileErrors", "filen eller mappen findes ikke")},
    {EACCES, KLANGVIRKE_TEXT("FileErrors", "du har ikke lov til det")},
    {EPERM, KLANGVIRKE_TEXT("FileErrors", "du har ikke lov til det")},
    {EROFS, KLANGVIRKE_TEXT("FileErrors", "drevet kan kun læses, ikke skrives på")},
    {ENOSPC, KLANGVIRKE_TEXT("FileErrors", "disken er fuld")},
    {EDQUOT, KLANGVIRKE_TEXT("FileErrors", "din plads på disken er brugt op")},
    {EISDIR, KLANGVIRKE_TEXT("FileErrors", "det er en mappe, ikke en fil")},
    {ENOTDIR, KLANGVIRKE_TEXT("FileErrors", "en del af stien er ikke en mappe")},
    {ENAMETOOLONG, KLANGVIRKE_TEXT("FileErrors", "navnet er for langt")},
    {ELOOP, KLANGVIRKE_TEXT("FileErrors", "stien har for mange symbolske links")},
    {EIO, KLANGVIRKE_TEXT("FileErrors", "der skete en fejl på disken")},
    {EFBIG, KLANGVIRKE_TEXT("FileErrors", "filen bliver for stor")},
    {EBUSY, KLANGVIRKE_TEXT("FileErrors", "filen er i brug")},
    {ETXTBSY, KLANGVIRKE_TEXT("FileErrors", "filen er i brug")},
    {ENXIO, KLANGVIRKE_TEXT("FileErrors", "ingen læser fra den")},
    {EPIPE, KLANGVIRKE_TEXT("FileErrors", "ingen læser fra den")},
    {ENODEV, KLANGVIRKE_TEXT("FileErrors", "enheden findes ikke")},
    {EMFILE, KLANGVIRKE_TEXT("FileErrors", "programmet har for mange filer åbne")},
    {ENFILE, KLANGVIRKE_TEXT("FileErrors", "systemet har for mange filer åbne")},
};

}  // namespace

std::string DanishReason(int error, const Texts& texts) {
  // The first match wins, so a second entry for the same code would never be reached.
  for (const Reason& reason : kReasons) {
    if (reason.error == error) {
      return texts.Translate(kFileErrorContext, reason.text);
    }
  }
  // %1 takes the number and %2 the strerror text, which follows the process's locale and not
  // texts. On Linux EINVAL, absent from the table, fills them with 22 and "Invalid argument".
  return texts.Translate(kFileErrorContext,
                         KLANGVIRKE_TEXT("FileErrors", "systemet meldte fejl %1 (%2)"),
                         {std::to_string(error), std::strerror(error)});
}

}  // namespace klangvirke::platform
