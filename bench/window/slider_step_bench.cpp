// A key step on a slider of the extended model against the least Qt can do
// for the same step: in one process, the program's window (as the program
// shows it, the extended model open and a sine slider focused) and a plain
// window of the same size whose children cover exactly the rectangles the
// program's step repainted, filled with one colour. In turn, A B A B ...,
// each is timed from the key press (for the plain window: from asking for
// the repaint) until its repaint has reached the window system. Prints both
// medians, the program's time for handling the key alone (before its
// repaint) and the median of the pairwise ratios program / plain window.
//
//   slider_step_bench [STEPS]
//
// Run it under a display (slider_step_bench.sh starts one of its own); the
// device pixel ratio comes from QT_SCALE_FACTOR.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "platform/qt/qt_event_clock.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_window_host.h"
#include "platform/sound_service.h"
#include "window/form1.h"

namespace {

using namespace klangvirke;

// Times the repaint of one top-level window: the end of the last update
// request it handled, and every widget painted and where, while recording.
class TimingApplication : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    if (recording_ && event->type() == QEvent::Paint) {
      auto* widget = static_cast<QWidget*>(receiver);
      painted_.push_back({widget, static_cast<QPaintEvent*>(event)->region()});
    }
    const bool handled = QApplication::notify(receiver, event);
    if (event->type() == QEvent::UpdateRequest && receiver == watched_) {
      repaintedAt_ = clock_.nsecsElapsed();
    }
    return handled;
  }

  void Watch(QWidget* topLevel) {
    watched_ = topLevel;
    repaintedAt_ = -1;
  }
  void Record(bool on) {
    recording_ = on;
    if (on) {
      painted_.clear();
    }
  }
  qint64 Now() const { return clock_.nsecsElapsed(); }
  qint64 RepaintedAt() const { return repaintedAt_; }

  struct Painted {
    QWidget* widget;
    QRegion region;
  };
  const std::vector<Painted>& PaintedWidgets() const { return painted_; }

  void Start() { clock_.start(); }

 private:
  QElapsedTimer clock_;
  QObject* watched_ = nullptr;
  qint64 repaintedAt_ = -1;
  bool recording_ = false;
  std::vector<Painted> painted_;
};

TimingApplication& App() {
  return *static_cast<TimingApplication*>(QCoreApplication::instance());
}

// Runs the event loop until the watched window has repainted (or a second
// has passed) and then until nothing is left to do; the time it took from
// start, in milliseconds.
double RepaintTime(qint64 start) {
  QElapsedTimer limit;
  limit.start();
  while (App().RepaintedAt() < 0 && limit.elapsed() < 1000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  const qint64 end = App().RepaintedAt();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  return end < 0 ? -1 : static_cast<double>(end - start) / 1e6;
}

class SilentSound final : public platform::SoundService {
 public:
  bool PlayWaveImage(const std::vector<std::uint8_t>&) override { return true; }
};

// A child that fills what it is asked to repaint with one colour.
class PlainPatch final : public QWidget {
 public:
  explicit PlainPatch(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    for (const QRect& rect : event->region()) {
      painter.fillRect(rect, Qt::lightGray);
    }
  }
};

class PlainTopLevel final : public QWidget {
 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    for (const QRect& rect : event->region()) {
      painter.fillRect(rect, Qt::white);
    }
  }
};

// The plain window: for every widget the program's step painted (its top
// level aside), a patch at the same place, and each step asks each for the
// same region again.
class PlainWindow {
 public:
  PlainWindow(QWidget& programTopLevel, const std::vector<TimingApplication::Painted>& painted) {
    window_.resize(programTopLevel.size());
    std::map<QWidget*, QWidget*> patches;
    for (const auto& [widget, region] : painted) {
      QWidget* target = &window_;
      if (widget != &programTopLevel) {
        auto [at, added] = patches.try_emplace(widget, nullptr);
        if (added) {
          at->second = new PlainPatch(&window_);
          at->second->setGeometry(
              QRect(widget->mapTo(&programTopLevel, QPoint(0, 0)), widget->size()));
        }
        target = at->second;
      }
      updates_.push_back({target, region});
    }
    // Beside the program's window, so that neither covers the other.
    window_.move(programTopLevel.frameGeometry().topRight() + QPoint(8, 0));
    window_.show();
  }

  QWidget& TopLevel() { return window_; }

  void Step() {
    for (const auto& [widget, region] : updates_) {
      widget->update(region);
    }
  }

 private:
  PlainTopLevel window_;
  std::vector<TimingApplication::Painted> updates_;
};

void SendKey(int key) {
  QWidget* focus = QApplication::focusWidget();
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(focus, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(focus, &release);
}

// How long the program took to handle each key, before its repaint began.
std::vector<double> keyTimes;

// One step of each window, in milliseconds (functions of their own, so that
// a profiler can be told to count just them).
[[gnu::noinline]] double ProgramStep(QWidget& topLevel, int key) {
  App().Watch(&topLevel);
  const qint64 start = App().Now();
  SendKey(key);
  keyTimes.push_back(static_cast<double>(App().Now() - start) / 1e6);
  return RepaintTime(start);
}

[[gnu::noinline]] double PlainStep(PlainWindow& plain) {
  App().Watch(&plain.TopLevel());
  const qint64 start = App().Now();
  plain.Step();
  return RepaintTime(start);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

void Settle(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int steps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 201;
  int qtArgc = 1;
  TimingApplication app(qtArgc, argv);
  app.Start();
  platform::QtMessageBox messages;
  SilentSound sound;
  TForm1 form({messages, sound, ".", platform::SourceTexts()});
  platform::QtEventClock clock(form.Form1);
  platform::QtSurface surface(form.Form1.ClientWidth(), form.Form1.ClientHeight());
  form.Form1.AttachSurface(&surface);
  form.FormCreate();
  platform::QtWindowHost host(form.Form1, surface);
  messages.SetOwner(&host.ClientArea());
  host.Show();
  Settle(300);
  form.Button2.UserClick();  // the extended model
  Settle(100);
  host.WidgetOf(form.SbSinCos11)->setFocus();
  QApplication::setActiveWindow(&host.TopLevel());
  Settle(100);

  // Down and up in turn, so the slider stays where every step redraws.
  int key = Qt::Key_Down;
  const auto programStep = [&] {
    const double ms = ProgramStep(host.TopLevel(), key);
    key = key == Qt::Key_Down ? Qt::Key_Up : Qt::Key_Down;
    return ms;
  };
  for (int i = 0; i < 10; ++i) {
    programStep();
  }
  App().Record(true);
  programStep();
  App().Record(false);
  if (App().PaintedWidgets().empty()) {
    std::fprintf(stderr, "slider_step_bench: the step painted nothing\n");
    return 1;
  }
  for (const auto& [widget, region] : App().PaintedWidgets()) {
    const QRect box = region.boundingRect();
    std::fprintf(stderr, "  repainted: %s %s, %d rectangles in %dx%d+%d+%d\n",
                 widget->metaObject()->className(), qPrintable(widget->objectName()),
                 static_cast<int>(region.rectCount()), box.width(), box.height(), box.x(), box.y());
  }
  PlainWindow plain(host.TopLevel(), App().PaintedWidgets());
  Settle(300);
  const auto plainStep = [&] { return PlainStep(plain); };
  for (int i = 0; i < 10; ++i) {
    plainStep();
  }

  keyTimes.clear();
  std::vector<double> programTimes;
  std::vector<double> plainTimes;
  std::vector<double> ratios;
  // The program's window is the active one, as for a user's keys.
  QApplication::setActiveWindow(&host.TopLevel());
  Settle(100);
  for (int i = 0; i < steps; ++i) {
    const double a = programStep();
    const double b = plainStep();
    if (a > 0 && b > 0) {
      programTimes.push_back(a);
      plainTimes.push_back(b);
      ratios.push_back(a / b);
    }
  }
  // What the display shows of the program's window after the steps, for
  // comparing builds: SLIDER_STEP_SHOT=FILE.png.
  if (const char* shot = std::getenv("SLIDER_STEP_SHOT")) {
    Settle(100);
    host.TopLevel().screen()->grabWindow(host.TopLevel().winId()).save(shot);
  }
  const double scale = host.TopLevel().devicePixelRatioF();
  std::printf("slider step at %gx, %zu steps, %zu widgets repainted (medians):\n", scale,
              ratios.size(), App().PaintedWidgets().size());
  std::printf("  klangvirke    %.3f ms (the key itself %.3f ms)\n", Median(programTimes),
              Median(keyTimes));
  std::printf("  plain window  %.3f ms\n", Median(plainTimes));
  std::printf("  klangvirke / plain window: %.2f times\n", Median(ratios));
  return ratios.empty() ? 1 : 0;
}
