// The four choice groups of the tutorial: the order in which choices become
// available, their help topics, and how they name one of the twelve curves.
#include "tutorial/choice_code.h"
#include "tutorial_window.h"

namespace klangvirke {
namespace {

using testing::HelpTopicRecorder;
using testing::TutorialWindow;

// The code is a sum: 1 for a composite tone, 10 for the envelope, 100 for vibrato and 1000 for
// damping. So 1101 is a composite tone with vibrato and damping, curve 10. Damping without
// vibrato, as in 1000 or 1011, names no curve, and neither does -1, the code when no tone kind is
// chosen.
TEST(ChoiceCode, NamesTheTwelveCurvesAndNothingElse) {
  const std::pair<int, int> table[] = {
      {0, 1},    {1, 2},     {10, 3},    {11, 4},    {100, 5}, {101, 6},  {110, 7}, {111, 8},
      {1100, 9}, {1101, 10}, {1110, 11}, {1111, 12}, {-1, 0},  {9, 0},    {99, 0},  {1000, 0},
      {1001, 0}, {1011, 0},  {1010, 0},  {1109, 0},  {2, 0},   {1112, 0},
  };
  for (const auto& [code, curve] : table) {
    EXPECT_EQ(CurveForChoiceCode(code), curve) << "code " << code;
  }
}

class TutorialChoices : public TutorialWindow {
 protected:
  void SetUp() override {
    Open();
    form.CheckboxLyd.UserClick();  // the sound does not matter here
  }
};

TEST_F(TutorialChoices, TheToneKindOpensTheEnvelopeAndVibratoChoices) {
  HelpTopicRecorder help(form);
  form.RbSNej.UserClick();
  EXPECT_EQ(help.topics, (std::vector<int>{91}));
  EXPECT_TRUE(form.RbSIJa.TakesInput());
  EXPECT_TRUE(form.RbSIVJa.TakesInput());
  EXPECT_FALSE(form.RbSIVIJa.Enabled());  // damping only with vibrato
  EXPECT_FALSE(form.PlVaelgFoerst.Visible());
  EXPECT_TRUE(form.LbGrafInf1.Visible());
  EXPECT_TRUE(form.LbGrafInf2.Visible());
  // 0 is a valid code, the plain sine; a missing tone kind gives -1 instead.
  EXPECT_EQ(form.Tutorial.ChoiceCode, 0);
  EXPECT_EQ(form.Tutorial.CurCurve, 1);
  EXPECT_TRUE(form.KurveGlid.Enabled());
}

TEST_F(TutorialChoices, ChoicesBeforeAToneKindSelectNothing) {
  // The closed choices cannot be clicked at all.
  form.RbSIJa.UserClick();
  form.RbSIVJa.UserClick();
  EXPECT_FALSE(form.RbSIJa.Checked());
  // A group that can be clicked still finds no tone kind.
  HelpTopicRecorder help(form);
  // Calls the handler directly, because the closed buttons give no way to reach it by a click
  // before a tone kind is chosen.
  form.BtBestemNummerClick();
  EXPECT_EQ(form.Tutorial.ChoiceCode, -1);
  EXPECT_FALSE(form.KurveGlid.Enabled());
  EXPECT_EQ(form.Tutorial.CurCurve, 0);
  EXPECT_TRUE(help.topics.empty());
}

TEST_F(TutorialChoices, VibratoOpensTheDampingChoiceAndUdenClosesIt) {
  Choose(form.RbSJa);
  HelpTopicRecorder help(form);
  form.RbSIVJa.UserClick();
  EXPECT_EQ(help.topics, (std::vector<int>{93}));
  EXPECT_TRUE(form.RbSIVIJa.TakesInput());
  EXPECT_EQ(form.Tutorial.CurCurve, 6);
  Settle();
  form.RbSIVIJa.UserClick();
  EXPECT_EQ(form.Tutorial.CurCurve, 10);
  EXPECT_EQ(form.Tutorial.ChoiceCode, 1101);
  Settle();
  // Damping needs vibrato, so turning vibrato off also moves the damping choice back to off.
  // Otherwise the code would be 1001, which names no curve.
  form.RbSIVNej.UserClick();
  EXPECT_FALSE(form.RbSIVIJa.Enabled());
  EXPECT_TRUE(form.RbSIVINej.Checked());
}

TEST_F(TutorialChoices, UdenVibratoWithDampingShowsBothTopicsAndSelectsOnce) {
  ReachCurve(9);
  HelpTopicRecorder help(form);
  form.RbSIVNej.UserClick();
  // Moving the damping choice to off shows its own topic, 94, after the 93 of the clicked button,
  // but it must not select a curve a second time.
  EXPECT_EQ(help.topics, (std::vector<int>{93, 94}));
  EXPECT_EQ(form.Tutorial.ChoiceCode, 0);
  EXPECT_EQ(form.Tutorial.CurCurve, 1);
  EXPECT_EQ(form.Tutorial.PrevCurve, 9);  // a second selection would have made it 1
  EXPECT_TRUE(form.RbSIVINej.Checked());
  EXPECT_FALSE(form.RbSIVIJa.Enabled());
}

TEST_F(TutorialChoices, AClickOnTheCheckedChoiceDoesNothing) {
  ReachCurve(3);
  const int glideStep = form.Tutorial.CurveGlideStep;
  HelpTopicRecorder help(form);
  // Curve 3 is code 10, a sine with envelope, so both buttons clicked here are already checked.
  form.RbSIJa.UserClick();
  form.RbSNej.UserClick();
  EXPECT_TRUE(help.topics.empty());
  EXPECT_FALSE(form.KurveGlid.Enabled());
  EXPECT_EQ(form.Tutorial.CurveGlideStep, glideStep);
  // Selecting curve 3 again would have copied it into PrevCurve, and the next glide would then
  // start from the wrong curve.
  EXPECT_EQ(form.Tutorial.PrevCurve, 1);
  EXPECT_EQ(form.Tutorial.CurCurve, 3);
}

TEST_F(TutorialChoices, EveryChoiceShowsItsHelpTopic) {
  struct Step {
    platform::RadioButton* choice;
    int topic;
    int curve;
  };
  const Step steps[] = {
      {&form.RbSJa, 91, 2},     {&form.RbSIJa, 92, 4},  {&form.RbSIVJa, 93, 8},
      {&form.RbSIVIJa, 94, 12}, {&form.RbSNej, 91, 11}, {&form.RbSINej, 92, 9},
      {&form.RbSIVINej, 94, 5}, {&form.RbSIJa, 92, 7},  {&form.RbSIVNej, 93, 3},
  };
  // The steps build on each other, so their order matters: the codes run 1, 11, 111, 1111, 1110,
  // 1100, 100, 110, 10. Each step gets a new recorder and therefore sees only its own topic.
  for (const Step& step : steps) {
    HelpTopicRecorder help(form);
    const int before = form.Tutorial.CurCurve;
    step.choice->UserClick();
    EXPECT_EQ(help.topics, std::vector<int>{step.topic}) << step.choice->Name();
    EXPECT_EQ(form.Tutorial.PrevCurve, before) << step.choice->Name();
    EXPECT_EQ(form.Tutorial.CurCurve, step.curve) << step.choice->Name();
    Settle();
  }
}

TEST_F(TutorialChoices, AChoiceDuringAGlideStartsANewGlideFromTheCurveSelectedBefore) {
  form.RbSNej.UserClick();
  Tick();
  Tick();
  Tick();
  ASSERT_EQ(form.Tutorial.CurveGlideStep, 3);
  const int formulaStep = form.Tutorial.FormulaStep;
  form.RbSIJa.UserClick();
  // The new glide starts from curve 1 as selected, not from the shape the interrupted glide had
  // reached after three ticks.
  EXPECT_EQ(form.Tutorial.PrevCurve, 1);
  EXPECT_EQ(form.Tutorial.CurCurve, 3);
  EXPECT_EQ(form.Tutorial.CurveGlideStep, 0);
  EXPECT_EQ(form.Tutorial.FormulaStep, formulaStep);  // the formula sequence goes on
}

}  // namespace
}  // namespace klangvirke
