// A label measures its text once, and the size it takes is the one QLabel
// itself would give it.
#include <gtest/gtest.h>

#include <QFont>
#include <QLabel>
#include <functional>

#include "platform/qt/qt_label.h"

namespace klangvirke::platform {
namespace {

// Puts a QtLabel and a plain QLabel through the same calls and compares their size hints, so the
// expected sizes come from the Qt and fonts in use rather than from numbers written here. The
// tests vary text, font and alignment, then change a label already measured, then try a minimum
// size and the settings a plain label lacks. Fonts are built by pixel size, so screen resolution
// does not scale them.
QFont FontOf(const char* family, int pixels, bool bold) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// The label as the widget factory makes it.
void MakePlain(QLabel& label) {
  // Under QLabel's default format, text that looks like markup would be laid out as rich text.
  label.setTextFormat(Qt::PlainText);
  label.setWordWrap(false);
}

TEST(QtLabelTest, TakesTheSizeQLabelGivesTheSameText) {
  const char* const texts[] = {
      "",
      "Volumen",
      "Lydstyrke i %",
      "To\nlinjer\nog en tredje",
      "Tab\tog mere",
      "  mellemrum  ",
      "A & B",
      "Æøå ∑ g(x)= ½",
      "1. partialtone er grundtonen i tonen",
  };
  const QFont fonts[] = {FontOf("Liberation Sans", 11, false), FontOf("Liberation Sans", 13, true),
                         FontOf("Liberation Sans", 21, false), FontOf("DejaVu Sans", 9, false)};
  const Qt::Alignment alignments[] = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight,
                                      Qt::AlignCenter, Qt::AlignHCenter | Qt::AlignTop};
  for (const char* text : texts) {
    for (const QFont& font : fonts) {
      for (const Qt::Alignment alignment : alignments) {
        QtLabel ours;
        QLabel theirs;
        // The cast gives both list entries one type. The setters called through it are QLabel's
        // own, as they are not virtual.
        for (QLabel* label : {static_cast<QLabel*>(&ours), &theirs}) {
          MakePlain(*label);
          label->setFont(font);
          label->setAlignment(alignment);
          label->setText(QString::fromUtf8(text));
        }
        EXPECT_EQ(ours.sizeHint(), theirs.sizeHint())
            << text << " in " << font.family().toStdString() << " " << font.pixelSize()
            << (font.bold() ? " bold" : "") << ", alignment " << alignment;
      }
    }
  }
}

// A size measured once is not kept past a change of text or font.
TEST(QtLabelTest, MeasuresAgainAfterTheTextOrFontChanges) {
  QtLabel ours;
  QLabel theirs;
  for (QLabel* label : {static_cast<QLabel*>(&ours), &theirs}) {
    MakePlain(*label);
    label->setFont(FontOf("Liberation Sans", 11, false));
    label->setText("Kort");
  }
  // Asking here makes the label measure once before the changes, so a size wrongly kept would show
  // below.
  const QSize first = ours.sizeHint();
  EXPECT_EQ(first, theirs.sizeHint());
  // Only ours is resized, so its actual size is held against the other's hint.
  const auto change = [&](auto&& what) {
    what(ours);
    what(theirs);
    EXPECT_EQ(ours.sizeHint(), theirs.sizeHint());
    ours.FitToText(true);
    EXPECT_EQ(ours.size(), theirs.sizeHint());
  };
  change([](QLabel& label) { label.setText("En meget længere tekst"); });
  // Two hints could agree though nothing had changed; the longer text must also widen the label.
  EXPECT_GT(ours.width(), first.width());
  change([](QLabel& label) { label.setFont(FontOf("Liberation Sans", 24, true)); });
  EXPECT_GT(ours.height(), first.height());
  change([](QLabel& label) { label.setText(""); });
}

// A label kept larger than its text takes the larger size, as QLabel's does.
TEST(QtLabelTest, KeepsItsMinimumSize) {
  QtLabel ours;
  QLabel theirs;
  for (QLabel* label : {static_cast<QLabel*>(&ours), &theirs}) {
    MakePlain(*label);
    label->setMinimumSize(400, 60);
    label->setText("Kort");
  }
  EXPECT_EQ(ours.sizeHint(), theirs.sizeHint());
  // The short text needs far less than this, so both numbers come from the minimum.
  EXPECT_EQ(ours.sizeHint(), QSize(400, 60));
}

// A label the factory would not make is measured by QLabel's own rule.
TEST(QtLabelTest, OtherLabelsKeepQLabelsOwnMeasure) {
  const auto wrapped = [](QLabel& label) { label.setWordWrap(true); };
  const auto framed = [](QLabel& label) { label.setFrameStyle(QFrame::Panel | QFrame::Sunken); };
  const auto indented = [](QLabel& label) { label.setIndent(7); };
  const auto rich = [](QLabel& label) { label.setTextFormat(Qt::RichText); };
  const std::function<void(QLabel&)> ways[] = {wrapped, framed, indented, rich};
  for (const auto& way : ways) {
    QtLabel ours;
    QLabel theirs;
    for (QLabel* label : {static_cast<QLabel*>(&ours), &theirs}) {
      MakePlain(*label);
      // Runs after MakePlain so that it can override it: rich replaces the plain format, wrapped
      // turns wrapping back on. In the other two the tags count as ordinary letters.
      way(*label);
      label->setText("Et <b>langt</b> ord og flere ord efter det, til linjen må brydes om");
    }
    EXPECT_EQ(ours.sizeHint(), theirs.sizeHint());
  }
}

}  // namespace
}  // namespace klangvirke::platform
