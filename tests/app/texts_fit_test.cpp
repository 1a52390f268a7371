// Every text of the real window fits its control with room to spare,
// measured with Qt's metrics of the font each widget actually uses: the
// captions of every control shown at start, in the extended model and on the
// tutorial screen, every formula piece, and every line of every help topic
// as the help panel shows it. The texts are read from the widgets, so the
// same walk measures whatever language the window shows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "help/help_topics.h"
#include "platform/qt/qt_texts.h"
#include "tests/app/every_value_entry.h"
#include "tests/app/real_window_fixture.h"

namespace klangvirke {
namespace {

// The least free room beside a text, in pixels, on each side together.
constexpr int kSpare = 2;

struct Misfit {
  std::string control;
  QString text;
  int needed;
  int room;
};

// The room a widget gives its text, and the text; no room for a widget
// without text of its own.
struct TextRoom {
  QString text;
  int room = 0;
};

int Width(const QWidget& widget, const QString& text) {
  return QFontMetrics(widget.font()).horizontalAdvance(text);
}

// A label sizes itself to its text; it must end inside its parent.
TextRoom LabelRoom(const QLabel& label) {
  const QWidget* parent = label.parentWidget();
  const int inner = parent->contentsRect().right() + 1;
  return {label.text(), inner - label.x()};
}

TextRoom ButtonRoom(const QAbstractButton& button) {
  if (qobject_cast<const QPushButton*>(&button) != nullptr) {
    // Inside the bevel, two pixels each side.
    return {button.text(), button.width() - 4};
  }
  // A radio button or check box: beside its indicator.
  QStyleOptionButton option;
  option.initFrom(&button);
  const bool radio = qobject_cast<const QRadioButton*>(&button) != nullptr;
  const QRect contents = button.style()->subElementRect(
      radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, &button);
  return {button.text(), contents.right() + 1 - contents.left()};
}

TextRoom RoomOf(const platform::Control& control, const QWidget& widget) {
  switch (control.Kind()) {
    case platform::ControlKind::Label:
      return LabelRoom(static_cast<const QLabel&>(widget));
    case platform::ControlKind::Panel:
      return {static_cast<const QLabel&>(widget).text(),
              static_cast<const QLabel&>(widget).contentsRect().width()};
    case platform::ControlKind::GroupBox:
      // The title stands 8 pixels in, and ends before the right frame line.
      return {static_cast<const QGroupBox&>(widget).title(), widget.width() - 8 - 2};
    case platform::ControlKind::PushButton:
    case platform::ControlKind::BitmapButton:
    case platform::ControlKind::RadioButton:
    case platform::ControlKind::CheckBox:
      return ButtonRoom(static_cast<const QAbstractButton&>(widget));
    default:
      return {};
  }
}

// The tests' own small German translation, built beside them: its "LYD"
// is too long for its button.
constexpr std::string_view kThirdLanguage = "test-de";

// The window in each language it speaks, and in the tests' German.
const platform::Texts& TextsOf(const std::string& language) {
  static std::map<std::string, std::unique_ptr<platform::QtTexts>> made;
  if (language == platform::kSourceLanguage) {
    return platform::SourceTexts();
  }
  std::unique_ptr<platform::QtTexts>& texts = made[language];
  if (!texts) {
    texts = language == kThirdLanguage
                ? std::make_unique<platform::QtTexts>("de", KLANGVIRKE_THIRD_TRANSLATIONS)
                : std::make_unique<platform::QtTexts>(language);
  }
  return *texts;
}

// Danish and every language the program has a translation for.
std::vector<std::string> EveryLanguage() {
  std::vector<std::string> languages = {platform::kSourceLanguage};
  for (const std::string& language : platform::TranslatedLanguages()) {
    languages.push_back(language);
  }
  return languages;
}

class TextsFitTest : public testing::RealWindowFixture,
                     public ::testing::WithParamInterface<std::string> {
 protected:
  TextsFitTest() : RealWindowFixture(TextsOf(GetParam())) {}

  // Shown, and in the window where nothing covers its middle.
  bool IsSeen(QWidget& widget) {
    if (!widget.isVisibleTo(&host.ClientArea())) {
      return false;
    }
    const QPoint middle = widget.mapTo(&host.ClientArea(), widget.rect().center());
    const QWidget* found = host.ClientArea().childAt(middle);
    return found != nullptr && (found == &widget || widget.isAncestorOf(found));
  }

  // Every control shown now (or named), whose text does not fit.
  void Measure(const std::vector<const platform::Control*>& alsoHidden = {}) {
    for (const platform::Control* control : form.Form1.AllControls()) {
      QWidget* widget = host.WidgetOf(*control);
      const bool named =
          std::find(alsoHidden.begin(), alsoHidden.end(), control) != alsoHidden.end();
      if (widget == nullptr || (!named && !IsSeen(*widget))) {
        continue;
      }
      const TextRoom room = RoomOf(*control, *widget);
      if (room.text.trimmed().isEmpty()) {
        continue;
      }
      // Spaces around a caption are margin, not text.
      const int needed = Width(*widget, room.text.trimmed()) + kSpare;
      if (needed > room.room) {
        misfits.push_back({control->Name(), room.text, needed, room.room});
      }
    }
  }

  void ExpectNoMisfits(const char* where) {
    for (const Misfit& m : misfits) {
      ADD_FAILURE() << GetParam() << ", " << where << ": " << m.control << " \""
                    << m.text.toStdString() << "\" needs " << m.needed << " px, has " << m.room;
    }
    misfits.clear();
  }

  std::vector<Misfit> misfits;
};

TEST_P(TextsFitTest, CaptionsOfTheMainScreenAndTheExtendedModel) {
  form.RBFireToner.SetChecked(true);
  Measure();
  ExpectNoMisfits("start, four tones");
  form.Button2Click();
  Measure();
  ExpectNoMisfits("extended model");
}

TEST_P(TextsFitTest, EveryLineOfEveryHelpTopic) {
  for (const HelpTopicText& topic : HelpTopics()) {
    form.Help.TopicOpen[static_cast<std::size_t>(topic.number)] = true;
    form.Help.LastTopic = kNoTopic;
    form.BtHelpButtonClick(topic.number);
    Measure();
    ExpectNoMisfits(("help topic " + std::to_string(topic.number)).c_str());
  }
  EXPECT_EQ(HelpTopics().size(), 26u);
}

TEST_P(TextsFitTest, ThePromptsOfEveryValueEntry) {
  testing::ForEveryValueEntry(form, [&](int kind) {
    Measure();
    ExpectNoMisfits(("value entry of kind " + std::to_string(kind)).c_str());
  });
}

TEST_P(TextsFitTest, TutorialScreenAndEveryFormulaPiece) {
  form.BtVisFormlerClick();
  ASSERT_TRUE(RunUntil([&] { return !form.Timerhop.Enabled(); }, 5));
  Measure({&form.F1, &form.F2, &form.F3, &form.F4, &form.F5, &form.F6, &form.F7, &form.F8, &form.F9,
           &form.f10, &form.F11, &form.F12, &form.PlVaelgFoerst});
  ExpectNoMisfits("tutorial");
}

// An index label stands a pixel clear of its word and of the sign that
// follows, where the centred text of its piece puts them, once the formula
// with every piece shows them: "i" under a and b, the indices under the two
// vib and under dæmp.
TEST_P(TextsFitTest, FormulaIndicesStandBetweenTheirWordAndTheNextSign) {
  form.BtVisFormlerClick();
  ASSERT_TRUE(RunUntil([&] { return !form.Timerhop.Enabled(); }, 5));
  // No example tone after each choice.
  form.CheckboxLyd.UserClick();
  for (platform::RadioButton* choice : {&form.RbSJa, &form.RbSIJa, &form.RbSIVJa, &form.RbSIVIJa}) {
    choice->UserClick();
    // The glide's and the formula sequence's ticks, to their end.
    for (int tick = 0; tick < 100 && (form.KurveGlid.Enabled() || form.TimerFormelglid.Enabled());
         ++tick) {
      if (form.KurveGlid.Enabled()) {
        form.KurveGlidTimer();
      }
      if (form.TimerFormelglid.Enabled()) {
        form.TimerFormelglidTimer();
      }
    }
    ASSERT_FALSE(form.TimerFormelglid.Enabled());
  }
  QApplication::processEvents();
  struct Case {
    const platform::Control* piece;
    const platform::Control* index;
    QString throughWord;  // the piece's text that ends with the indexed word
  };
  const QString damping = QString::fromStdString(form.F12.Caption()).section("  ", 0, 0);
  const Case cases[] = {
      {&form.F5, &form.F5label, "a"},       {&form.F8, &form.Label8, "+ i * b"},
      {&form.F11, &form.F11Label, "+ vib"}, {&form.F11, &form.F11labela, "* vib"},
      {&form.F12, &form.F12label, damping},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index->Name());
    ASSERT_TRUE(c.index->Shown());
    const auto& piece = *qobject_cast<QLabel*>(host.WidgetOf(*c.piece));
    const auto& index = *qobject_cast<QLabel*>(host.WidgetOf(*c.index));
    const QFontMetricsF text(piece.font());
    const QFontMetricsF small(index.font());
    const QString all = piece.text();
    const qsizetype at = all.indexOf(c.throughWord);
    ASSERT_GE(at, 0) << all.toStdString();
    const QRectF inside = piece.contentsRect();
    const qreal start = inside.left() + (inside.width() - text.horizontalAdvance(all)) / 2;
    const qsizetype last = at + c.throughWord.size() - 1;
    int next = static_cast<int>(last + 1);
    while (next < all.size() && all[next] == ' ') {
      ++next;
    }
    ASSERT_LT(next, all.size());
    const qreal signStart =
        start + text.horizontalAdvance(all.left(next)) + text.leftBearing(all[next]);
    const QRectF ink = small.boundingRect(index.text()).translated(index.x(), 0);
    // A blank pixel between the word's ink and the index's, and between the
    // index's and the sign's; the index within a space of its word.
    const qreal wordEnd =
        start + text.horizontalAdvance(all.left(last)) + text.boundingRect(all[last]).right();
    EXPECT_GE(ink.left(), wordEnd + 1);
    EXPECT_LE(ink.left(), wordEnd + 1 + text.horizontalAdvance(' '));
    EXPECT_LE(ink.right() + 1, signStart);
  }
}

// Help topic 0 ends its second line with a placeholder, "f(x)=", for the
// "g(x)=" badge that stands over it: in the grab no letter of the line shows
// beside the badge after the word before the placeholder, and the badge
// leaves that word whole.
TEST_P(TextsFitTest, TheBadgeCoversThePlaceholderOfHelpTopicZero) {
  form.Help.TopicOpen[0] = true;
  form.Help.LastTopic = kNoTopic;
  form.BtHelpButtonClick(0);
  const QImage shot = Shot();
  const auto& line = *qobject_cast<QLabel*>(host.WidgetOf(form.LHelp3));
  const QString text = line.text();
  const qsizetype at = text.indexOf("f(x)=");
  ASSERT_GT(at, 0) << text.toStdString();
  const QRect lineRect = PlaceOf(form.LHelp3);
  const QRect badge = PlaceOf(form.plHelp0);
  const QRect panel = PlaceOf(form.PlHelp);
  const int wordEnd = lineRect.left() + line.contentsRect().left() +
                      QFontMetrics(line.font()).horizontalAdvance(text.left(at).trimmed());
  EXPECT_GE(badge.left(), wordEnd + 1);
  EXPECT_LE(badge.right(), panel.right());
  // A pixel of a letter lies nearer the text's colour than the panel's.
  const QColor ink = line.palette().color(QPalette::WindowText);
  const QColor ground = shot.pixelColor(panel.right() - 4, lineRect.top());
  const auto distance = [](QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
  };
  ASSERT_GT(distance(ink, ground), 200);
  int shown = 0;
  for (int y = std::max(lineRect.top(), badge.top()); y <= lineRect.bottom(); ++y) {
    for (int x = wordEnd + 2; x < panel.right() - 2; ++x) {
      const QColor seen = shot.pixelColor(x, y);
      if (!badge.contains(x, y) && distance(seen, ink) < distance(seen, ground)) {
        ++shown;
      }
    }
  }
  EXPECT_EQ(shown, 0) << "pixels of the placeholder beside the badge";
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsFitTest, ::testing::ValuesIn(EveryLanguage()),
                         [](const auto& param) {
                           return param.param == "da"   ? std::string("Danish")
                                  : param.param == "en" ? std::string("English")
                                                        : param.param;
                         });

// The walk finds a translation that is too long for its control: of the
// tests' German captions, which the walk measures in the same way, only the
// button's "ABSPIELEN" does not fit (it would show as "SPIELE"), and every
// caption it leaves out comes in English and fits as the English does.
class TooLongTranslationTest : public TextsFitTest {};

TEST_P(TooLongTranslationTest, IsFoundAndNothingElse) {
  ASSERT_EQ(form.Button1.Caption(), "ABSPIELEN");
  ASSERT_EQ(form.BtFlute.Caption(), "Flöte");
  form.RBFireToner.SetChecked(true);
  Measure();
  form.Button2Click();
  Measure();
  std::set<std::string> misfitting;
  for (const Misfit& m : misfits) {
    misfitting.insert(m.control);
  }
  misfits.clear();
  EXPECT_EQ(misfitting, std::set<std::string>({"Button1"}));
}

INSTANTIATE_TEST_SUITE_P(ThirdLanguage, TooLongTranslationTest,
                         ::testing::Values(std::string(kThirdLanguage)),
                         [](const auto&) { return std::string("German"); });

}  // namespace
}  // namespace klangvirke
