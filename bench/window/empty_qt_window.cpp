// An empty Qt window of a given size: the yardstick for the start of the
// program's window (bench/window/window_start_bench.sh).
//
//   empty_qt_window WIDTH HEIGHT
#include <QApplication>
#include <QWidget>
#include <cstdlib>

int main(int argc, char** argv) {
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  QWidget window;
  window.resize(argc > 2 ? std::atoi(argv[1]) : 640, argc > 2 ? std::atoi(argv[2]) : 480);
  window.show();
  return QApplication::exec();
}
