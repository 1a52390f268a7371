// emscripten starts its programs with a umask of 0777, under which every
// file they make would have mode 0000; the usual 022 instead, before main.
#include <sys/stat.h>

namespace {

[[maybe_unused]] const bool kUsualUmask = [] {
  umask(022);
  return true;
}();

}  // namespace
