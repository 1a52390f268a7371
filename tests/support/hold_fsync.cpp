// Loaded into a program under test with LD_PRELOAD: fsync never returns, so
// that the test can send a signal while the program's temporary file
// stands, every time.
#include <unistd.h>

extern "C" int fsync(int) {
  for (;;) {
    pause();
  }
}
