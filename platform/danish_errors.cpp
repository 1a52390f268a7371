#include "platform/danish_errors.h"

#include <cerrno>
#include <cstring>

namespace klangvirke::platform {
namespace {

struct Reason {
  int error;
  const char* text;
};

constexpr Reason kReasons[] = {
    {ENOENT, "filen eller mappen findes ikke"},
    {EACCES, "du har ikke lov til det"},
    {EPERM, "du har ikke lov til det"},
    {EROFS, "drevet kan kun læses, ikke skrives på"},
    {ENOSPC, "disken er fuld"},
    {EDQUOT, "din plads på disken er brugt op"},
    {EISDIR, "det er en mappe, ikke en fil"},
    {ENOTDIR, "en del af stien er ikke en mappe"},
    {ENAMETOOLONG, "navnet er for langt"},
    {ELOOP, "stien har for mange symbolske links"},
    {EIO, "der skete en fejl på disken"},
    {EFBIG, "filen bliver for stor"},
    {EBUSY, "filen er i brug"},
    {ETXTBSY, "filen er i brug"},
    {ENXIO, "ingen læser fra den"},
    {EPIPE, "ingen læser fra den"},
    {ENODEV, "enheden findes ikke"},
    {EMFILE, "programmet har for mange filer åbne"},
    {ENFILE, "systemet har for mange filer åbne"},
};

}  // namespace

std::string DanishReason(int error) {
  for (const Reason& reason : kReasons) {
    if (reason.error == error) {
      return reason.text;
    }
  }
  return "systemet meldte fejl " + std::to_string(error) + " (" + std::strerror(error) + ")";
}

}  // namespace klangvirke::platform
