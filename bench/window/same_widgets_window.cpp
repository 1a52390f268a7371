// The program's first frame made again from plain Qt widgets and nothing
// else: every widget that frame shows, of the same kind, at the same place,
// with the same text and font, as same_widgets_dump wrote them down. The
// yardstick of the window's start (window_start_bench.sh): what Qt itself
// needs for those widgets.
//
//   same_widgets_window TABLE
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextStream>
#include <QWidget>
#include <vector>

namespace {

QString Unescaped(const QString& text) {
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      const QChar next = text[++i];
      out += next == 'n' ? QChar('\n') : next == 't' ? QChar('\t') : next;
    } else {
      out += text[i];
    }
  }
  return out;
}

QWidget* Make(const QString& kind, const QString& text, QWidget* parent) {
  if (kind == "menubar") {
    auto* bar = new QMenuBar(parent);
    for (const QString& title : text.split('\t')) {
      bar->addMenu(title);
    }
    return bar;
  }
  if (kind == "button") {
    return new QPushButton(text, parent);
  }
  if (kind == "radio") {
    return new QRadioButton(text, parent);
  }
  if (kind == "label") {
    return new QLabel(text, parent);
  }
  if (kind == "scrollbar") {
    return new QScrollBar(text == "horizontal" ? Qt::Horizontal : Qt::Vertical, parent);
  }
  if (kind == "groupbox") {
    return new QGroupBox(text, parent);
  }
  return new QWidget(parent);
}

}  // namespace

int main(int argc, char** argv) {
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  QFile file(argc > 1 ? argv[1] : "");
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    return 2;
  }
  QTextStream in(&file);
  std::vector<QWidget*> widgets;
  while (!in.atEnd()) {
    const QStringList field = in.readLine().split('\t');
    if (field.size() < 11) {
      continue;
    }
    const int parent = field[1].toInt();
    QWidget* widget = Make(field[0], Unescaped(field.mid(10).join('\t')),
                           parent >= 0 ? widgets.at(static_cast<std::size_t>(parent)) : nullptr);
    QFont font(field[6]);
    font.setPixelSize(field[7].toInt());
    font.setWeight(static_cast<QFont::Weight>(field[8].toInt()));
    font.setStretch(field[9].toInt());
    widget->setFont(font);
    widget->setGeometry(field[2].toInt(), field[3].toInt(), field[4].toInt(), field[5].toInt());
    widgets.push_back(widget);
  }
  if (widgets.empty()) {
    return 2;
  }
  widgets.front()->show();
  return QApplication::exec();
}
