// Writes down the widgets of the program's window as its first frame shows
// them, one a line, for same_widgets_window to make again without any of
// the program's logic: the yardstick of the window's start
// (window_start_bench.sh).
//
//   same_widgets_dump > TABLE
//
// Each line: KIND PARENT X Y WIDTH HEIGHT FAMILY PIXELS WEIGHT STRETCH TEXT,
// separated by tabs; PARENT is the line number (from 0) of the parent, -1
// for the window; TEXT has its line breaks written as \n. A scroll bar's
// TEXT is "horizontal" or "vertical"; a menu bar's holds its menus' titles
// separated by \t written as \t.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <cstdio>
#include <map>

#include "app/program_menu.h"
#include "platform/qt/qt_after_first_paint.h"
#include "platform/qt/qt_event_clock.h"
#include "platform/qt/qt_look.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_window_host.h"
#include "platform/sound_service.h"
#include "window/form1.h"

namespace {

using namespace klangvirke;

class SilentSound final : public platform::SoundService {
 public:
  bool PlayWaveImage(const std::vector<std::uint8_t>&) override { return true; }
};

QString Escaped(QString text) {
  return text.replace('\\', "\\\\").replace('\n', "\\n").replace('\t', "\\t");
}

const char* KindOf(const QWidget& widget) {
  if (qobject_cast<const QMenuBar*>(&widget)) {
    return "menubar";
  }
  if (qobject_cast<const QPushButton*>(&widget)) {
    return "button";
  }
  if (qobject_cast<const QRadioButton*>(&widget)) {
    return "radio";
  }
  if (qobject_cast<const QLabel*>(&widget)) {
    return "label";
  }
  if (qobject_cast<const QScrollBar*>(&widget)) {
    return "scrollbar";
  }
  if (qobject_cast<const QGroupBox*>(&widget)) {
    return "groupbox";
  }
  return "plain";
}

QString TextOf(const QWidget& widget) {
  if (const auto* bar = qobject_cast<const QMenuBar*>(&widget)) {
    QStringList titles;
    for (const QAction* action : bar->actions()) {
      titles << action->text();
    }
    return titles.join('\t');
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
    return button->text();
  }
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    return label->text();
  }
  if (const auto* bar = qobject_cast<const QScrollBar*>(&widget)) {
    return bar->orientation() == Qt::Horizontal ? "horizontal" : "vertical";
  }
  if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) {
    return box->title();
  }
  return {};
}

// The widgets that show, parents before their children.
void Write(const QWidget& widget, int parent, std::map<const QWidget*, int>& lines) {
  const int line = static_cast<int>(lines.size());
  lines[&widget] = line;
  const QFont font = widget.font();
  const QRect place = parent < 0 ? QRect(QPoint(0, 0), widget.size()) : widget.geometry();
  std::printf("%s\t%d\t%d\t%d\t%d\t%d\t%s\t%d\t%d\t%d\t%s\n", KindOf(widget), parent, place.x(),
              place.y(), place.width(), place.height(), qPrintable(font.family()),
              QFontInfo(font).pixelSize(), font.weight(), font.stretch(),
              qPrintable(Escaped(TextOf(widget))));
  if (qobject_cast<const QMenuBar*>(&widget)) {
    return;  // its menus are made from the titles
  }
  for (const QObject* child : widget.children()) {
    const auto* childWidget = qobject_cast<const QWidget*>(child);
    if (childWidget != nullptr && !childWidget->isWindow() && childWidget->isVisible()) {
      Write(*childWidget, line, lines);
    }
  }
}

}  // namespace

int main(int, char** argv) {
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  platform::ApplyClassicLook(app);
  platform::QtMessageBox messages;
  SilentSound sound;
  TForm1 form({messages, sound, ".", platform::SourceTexts()});
  platform::QtEventClock clock(form.Form1);
  platform::QtSurface surface(form.Form1.ClientWidth(), form.Form1.ClientHeight());
  form.Form1.AttachSurface(&surface);
  form.FormCreate();
  platform::QtWindowHost host(form.Form1, surface,
                              platform::QtWindowHost::WidgetCreation::ShownFirst);
  InstallProgramMenu(host, form, messages);
  messages.SetOwner(&host.ClientArea());
  host.Show();
  // The widgets of the first frame: written as it is painted, before the
  // hidden ones are made.
  platform::RunAfterFirstPaint(host.ClientArea(), [] { QApplication::quit(); });
  bool written = false;
  QTimer::singleShot(0, [&] {
    std::map<const QWidget*, int> lines;
    Write(host.TopLevel(), -1, lines);
    written = true;
  });
  QApplication::exec();
  return written ? 0 : 1;
}
