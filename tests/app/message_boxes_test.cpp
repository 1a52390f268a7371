// Every message box the window shows reads whole: its text wraps within the
// box and every line shows, no word is wider than the text's room, and the
// box lies on the screen. Shown for real (the modal box of the real window),
// in each language the window speaks.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/qt_texts.h"
#include "tests/app/every_value_entry.h"
#include "tests/app/real_window_fixture.h"

namespace klangvirke {
namespace {

// Any language but "en" gets the source texts. The English texts are static because the fixture
// keeps only a reference to what is returned here, so the object must outlive the window.
const platform::Texts& TextsOf(const std::string& language) {
  static const platform::QtTexts english("en");
  return language == "en" ? static_cast<const platform::Texts&>(english) : platform::SourceTexts();
}

// What one shown box looked like.
struct SeenBox {
  QString text;
  std::vector<QString> faults;
};

// Notes faults instead of asserting, because it runs from a timer while the box is still open;
// ExpectOneWholeBox reports them once the box is closed. Without a visible label it stops early,
// since the checks that follow measure that label.
void Inspect(QMessageBox& box, SeenBox& seen) {
  seen.text = box.text();
  const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
  if (label == nullptr || !label->isVisible()) {
    seen.faults.push_back("no text shown");
    return;
  }
  const int room = label->contentsRect().width();
  // The height the wrapped text needs at this width, against the height it has: text needing 60
  // pixels in a label 45 high loses its last line.
  if (label->heightForWidth(room) > label->contentsRect().height()) {
    seen.faults.push_back("lines cut off below");
  }
  const QFontMetrics metrics(label->font());
  // Text wraps at spaces, so a single word wider than the room cannot be saved by wrapping.
  for (const QString& word : box.text().split(' ', Qt::SkipEmptyParts)) {
    if (metrics.horizontalAdvance(word) > room) {
      seen.faults.push_back(QString("\"%1\" wider than the text's room").arg(word));
    }
  }
  if (!box.rect().contains(label->geometry())) {
    seen.faults.push_back("text outside the box");
  }
  QAbstractButton* ok = box.button(QMessageBox::Ok);
  if (ok == nullptr || !box.rect().contains(ok->geometry())) {
    seen.faults.push_back("OK button missing or outside the box");
  }
  if (const QScreen* screen = box.screen()) {
    if (!screen->geometry().contains(box.frameGeometry())) {
      seen.faults.push_back("box off the screen");
    }
  }
}

class MessageBoxesTest : public testing::RealWindowFixture,
                         public ::testing::WithParamInterface<std::string> {
 protected:
  // GetParam is already set when the constructor runs, so the language is chosen before the window
  // is built.
  MessageBoxesTest() : RealWindowFixture(TextsOf(GetParam())) {}

  // Runs what shows a message, notes each box it shows and closes it.
  std::vector<SeenBox> Shown(const std::function<void()>& show) {
    std::vector<SeenBox> seen;
    QTimer poll;
    // The timer fires inside the modal box's own event loop, while show is still waiting for an
    // answer. A tick that finds no visible box does nothing and the next one looks again.
    QObject::connect(&poll, &QTimer::timeout, [&seen] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) {
        return;
      }
      seen.emplace_back();
      Inspect(*box, seen.back());
      box->button(QMessageBox::Ok)->click();
    });
    poll.start(5);
    show();
    return seen;
  }

  void ExpectOneWholeBox(const std::vector<SeenBox>& seen, const QString& what) {
    // Stops here when no box came, so that front below is never called on an empty list. Two boxes
    // for one action fail as well.
    ASSERT_EQ(seen.size(), 1u) << GetParam() << ", " << what.toStdString();
    for (const QString& fault : seen.front().faults) {
      ADD_FAILURE() << GetParam() << ", " << what.toStdString() << " \""
                    << seen.front().text.toStdString() << "\": " << fault.toStdString();
    }
  }
};

TEST_P(MessageBoxesTest, EveryMessageOfTheValueEntry) {
  testing::ForEveryValueEntry(form, [&](int kind) {
    const QString entry = QString("entry of kind %1").arg(kind);
    // One text that is not a number and one very large number; each must give exactly one message
    // for every kind of entry.
    for (const char* typed : {"abc", "99999999"}) {
      form.EdNySinCos.SetText(typed);
      ExpectOneWholeBox(Shown([&] { form.BtLukNySinCosClick(); }), entry + ", typed " + typed);
    }
  });
}

TEST_P(MessageBoxesTest, TheVibratoCurveWithoutAVibrato) {
  ExpectOneWholeBox(Shown([&] { form.BtnSkiftVibratoFunkClick(); }), "vibrato curve");
}

INSTANTIATE_TEST_SUITE_P(Languages, MessageBoxesTest, ::testing::Values("da", "en"),
                         [](const auto& param) {
                           return param.param == "da" ? "Danish" : "English";
                         });

}  // namespace
}  // namespace klangvirke
