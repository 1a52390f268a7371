// What a screen reader hears of the window's drawings.
#include "window/drawing_descriptions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/support/headless_form.h"

namespace klangvirke {
namespace {

TEST(DrawingTexts, EveryCurveAndTutorialGraphHasItsOwnText) {
  // A set drops duplicates, so ten entries after ten insertions prove that no two curves share a
  // text.
  std::set<std::string> shapes;
  for (int curve = 1; curve <= 10; ++curve) {
    shapes.insert(CurveShapeText(curve));
  }
  EXPECT_EQ(shapes.size(), 10u);
  // The size alone would let one curve have an empty text. Empty is the answer for numbers outside
  // 1 to 10, as the next two lines check.
  EXPECT_EQ(shapes.count(""), 0u);
  EXPECT_EQ(CurveShapeText(0), "");
  EXPECT_EQ(CurveShapeText(11), "");

  struct Tone {
    int curve;
    const char* text;
  };
  // A sample of the tones from 1 to 12, with 0 and 13 as the first numbers outside the range,
  // which give an empty text.
  const Tone tones[] = {
      {1, "sinustone"},
      {2, "sammensat tone"},
      {3, "sinustone med indhyldning"},
      {6, "sammensat tone med vibrato"},
      {8, "sammensat tone med indhyldning og vibrato"},
      {9, "sinustone med dæmpet vibrato"},
      {12, "sammensat tone med indhyldning og dæmpet vibrato"},
      {0, ""},
      {13, ""},
  };
  for (const Tone& t : tones) {
    EXPECT_EQ(TutorialCurveText(t.curve), t.text) << t.curve;
  }
}

TEST(DrawingTexts, TheWindowDescribesWhatItShows) {
  testing::HeadlessForm window{"."};
  TForm1& form = window.form;
  ASSERT_TRUE(form.Form1.DescribeFigures);
  auto figures = form.Form1.DescribeFigures();
  ASSERT_EQ(figures.size(), 4u);
  EXPECT_EQ(figures[0].name, "Volumenkurve nr 1: " + CurveShapeText(1));
  EXPECT_TRUE(figures[0].shown);
  EXPECT_EQ(figures[1].name, "Vibratodæmpning nr 0: ingen vibrato");
  EXPECT_FALSE(figures[2].shown);
  EXPECT_FALSE(figures[3].shown);

  for (int i = 0; i < 3; ++i) {
    form.BtnSkiftBaereFunkMBeskedClick();
  }
  form.SBVibratoDybde.SetPosition(30);
  form.SBVibratoFrekvens.SetPosition(6);
  figures = form.Form1.DescribeFigures();
  EXPECT_EQ(figures[0].name, "Volumenkurve nr 4: " + CurveShapeText(4));
  EXPECT_EQ(figures[1].name, "Vibratodæmpning nr " + std::to_string(form.Settings.VibCurveNo) +
                                 ": " + CurveShapeText(form.Settings.VibCurveNo));

  // The extended model covers the curves and shows the waveform graph,
  // also once a wave shape's sequence has shown the curves' groups again
  // (they stand beside the graph, but their drawings stay covered).
  form.Button2Click();
  figures = form.Form1.DescribeFigures();
  EXPECT_FALSE(figures[0].shown);
  EXPECT_FALSE(figures[1].shown);
  EXPECT_TRUE(figures[2].shown);
  EXPECT_EQ(figures[2].description,
            "Kurven er summen af sinus- og cosinus-delene af partialtone 1, 2, 3, 4, 5 og 6.");
  form.BtSavtak.UserClick();
  window.clock.Advance(6000);
  ASSERT_TRUE(form.GbVibrato.Shown());
  figures = form.Form1.DescribeFigures();
  EXPECT_FALSE(figures[0].shown);
  EXPECT_FALSE(figures[1].shown);

  // The tutorial shows its own graph, named after the chosen tone.
  form.Button2Click();
  form.BtVisFormlerClick();
  window.clock.Advance(500);
  form.RbSJa.UserClick();
  window.clock.Advance(3000);
  figures = form.Form1.DescribeFigures();
  EXPECT_FALSE(figures[0].shown);
  EXPECT_TRUE(figures[3].shown);
  EXPECT_EQ(figures[3].name, "Formelgraf nr 2: sammensat tone");
}

}  // namespace
}  // namespace klangvirke
