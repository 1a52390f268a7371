// The window's fonts on a Linux desktop.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_window_host.h"
#include "tests/platform/qt_small_window.h"

namespace klangvirke::platform {
namespace {

// Follows a model Font to what Qt shows: ToQFont gives the family, size and weight, CaptionFor
// gives the text for the font's character set, and QtWindowHost puts both on the widgets. The
// expected families and text widths need Liberation Sans and DejaVu Sans installed. No event loop
// runs here, so a widget must already be right when the call that changed its control returns.
TEST(QtFontsTest, FamiliesBecomeInstalledSubstitutesAtTheSameCharacterHeight) {
  struct Case {
    Font font;
    const char* family;
  };
  const Case cases[] = {
      {Font{}, "Liberation Sans"},
      {Font{.family = "Arial", .height = 27}, "Liberation Sans"},
      {Font{.family = "Arial", .height = 19, .bold = true}, "Liberation Sans"},
      {Font{.family = "Symbol", .height = 24, .bold = true, .charset = Charset::Symbol},
       "DejaVu Sans"},
  };
  for (const Case& c : cases) {
    const QFont font = ToQFont(c.font);
    // QFontInfo tells which font was really matched, while QFont would only repeat the family that
    // was asked for.
    const QFontInfo shown(font);
    EXPECT_EQ(shown.family(), c.family) << c.font.family;
    EXPECT_EQ(shown.pixelSize(), c.font.height) << c.font.family;
    EXPECT_EQ(shown.bold(), c.font.bold) << c.font.family;
  }
}

TEST(QtFontsTest, SymbolSetShowsTheSummationSignForA) {
  const Font symbol{.family = "Symbol", .height = 24, .charset = Charset::Symbol};
  EXPECT_EQ(CaptionFor(symbol, "å"), QString(QChar(0x2211)));
  // Only the å is replaced and the i stays a letter, so the mapping works character by character.
  EXPECT_EQ(CaptionFor(symbol, "åi"), QString(QChar(0x2211)) + "i");
  EXPECT_EQ(CaptionFor(Font{}, "å"), "å");
  // Without the glyph in the chosen font, Qt could still draw the sign from another font, at
  // another size or weight.
  EXPECT_TRUE(QFontMetrics(ToQFont(symbol)).inFont(QChar(0x2211)));
}

// The tightest captions of the window in its default font, and the room
// their boxes leave for the text.
TEST(QtFontsTest, DefaultFontFitsTheWindowsTightestCaptions) {
  struct Case {
    const char* caption;
    int room;
  };
  // Room is a box's width less a fixed part of it: "Fire toner" has 73 - 18 = 55 pixels.
  const Case cases[] = {
      {"Frekvens og antal toner", 350 - 16},
      {"Skift vibrato-forløb", 97 - 4},
      {"Skift Vol.-forløb", 97 - 4},
      {"Fire toner", 73 - 18},
      {"UDEN indhyldning", 113 - 18},
      {"Udelad lyden", 89 - 18},
      {"Du skal selv tilføje eller fjerne", 153 - 8},
      {"SKIFT TIL SIMPEL MODEL - med indhyldning og vibrato", 345 - 4},
  };
  const QFontMetrics metrics(ToQFont(Font{}));
  for (const Case& c : cases) {
    EXPECT_LE(metrics.horizontalAdvance(QString::fromUtf8(c.caption)), c.room) << c.caption;
  }
}

TEST(QtFontsTest, WidgetsShowTheirControlsFontColourAndSymbols) {
  testing::SmallWindow w;
  // Declared between the window and the host: it is destroyed after the host that shows it and
  // before the form that is its parent.
  Panel sum("Sum", &w.form);
  sum.SetBounds(128, 360, 33, 54);
  sum.SetCaption("å");
  sum.SetFont({.family = "Symbol", .height = 24, .bold = true, .charset = Charset::Symbol});
  QtSurface surface(w.form.ClientWidth(), w.form.ClientHeight());
  QtWindowHost host(w.form, surface);

  // The cast gives null both for a missing widget and for one of another class, so the assertion
  // below covers both before the pointer is used.
  const auto* help = qobject_cast<QPushButton*>(host.WidgetOf(w.help));
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->font().pixelSize(), 19);
  EXPECT_TRUE(help->font().bold());
  // The Active group is named because the window is never shown here, and the palette's current
  // group depends on the window's state.
  EXPECT_EQ(help->palette().color(QPalette::Active, QPalette::ButtonText), QColor(Qt::red));

  const auto* panel = qobject_cast<QLabel*>(host.WidgetOf(sum));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->text(), QString(QChar(0x2211)));
  EXPECT_EQ(QFontInfo(panel->font()).family(), "DejaVu Sans");

  // The caption is not set again, yet the label must go back from the summation sign to å: the
  // text shown depends on the font's character set as well as on the caption.
  sum.SetFont({.family = "Arial", .height = 19, .color = kGray});
  EXPECT_EQ(panel->text(), "å");
  EXPECT_EQ(panel->palette().color(QPalette::Active, QPalette::WindowText), QColor(128, 128, 128));
}

}  // namespace
}  // namespace klangvirke::platform
