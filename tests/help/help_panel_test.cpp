// The help panel: which topic it shows when, and the topics' texts.
#include <gtest/gtest.h>

#include "help/help_topics.h"
#include "support/headless_form.h"

namespace klangvirke {
namespace {

// GoogleTest builds a new fixture for each test, so each one starts from a fresh form showing
// topic 0, whatever another test pressed or closed.
class HelpPanel : public ::testing::Test {
 protected:
  testing::HeadlessForm window;
  // Refers into window, so window has to be declared first: members are initialised in the order
  // of their declaration.
  TForm1& form = window.form;

  std::string Heading() const { return form.LHelp1.Caption(); }
  void Press(platform::BitmapButton& button) { button.UserClick(); }
};

TEST_F(HelpPanel, StartsWithTheWelcomeTopicAndItsBadge) {
  EXPECT_EQ(Heading(), "KLANGVIRKE:");
  EXPECT_EQ(form.Help.LastTopic, 0);
  EXPECT_TRUE(form.plHelp0.Visible());
}

TEST_F(HelpPanel, QuestionMarksShowTheirGroupsTopicAndAgainAfterAnother) {
  Press(form.BtHelp1);
  EXPECT_EQ(Heading(), "LYD:");
  EXPECT_FALSE(form.plHelp0.Visible());
  // LHelp1 carries the heading, so the second line of a topic's text stands in LHelp3.
  EXPECT_EQ(form.LHelp3.Caption(), "Tryk på knappen LYD for at høre tonen.");
  EXPECT_EQ(form.LHelp4.Caption(), "");  // topic 1 has two lines
  Press(form.BtHelp2);
  EXPECT_EQ(Heading(), "FREKVENS - ANTAL TONER - FORSINKELSE:");
  Press(form.BtHelp1);
  EXPECT_EQ(Heading(), "LYD:");
  EXPECT_EQ(form.Help.LastTopic, 1);
}

TEST_F(HelpPanel, TheSameTopicTwiceChangesNothing) {
  Press(form.BtHelp3);
  // The altered caption is a marker: if the second press wrote the topic again, the marker would
  // be gone.
  form.LHelp2.SetCaption("changed by hand");
  Press(form.BtHelp3);
  EXPECT_EQ(form.LHelp2.Caption(), "changed by hand");
}

TEST_F(HelpPanel, AClosedTopicIsNotShownButThePanelIsStillPlacedAndShown) {
  // Displacing and hiding the panel first lets the checks below prove that the click itself places
  // and shows it, at top 487 and with width 664.
  form.PlHelp.SetBounds(0, 0, 10, 10);
  form.PlHelp.SetVisible(false);
  form.Help.TopicOpen[4] = false;
  Press(form.BtHelp4);
  EXPECT_EQ(Heading(), "KLANGVIRKE:");
  EXPECT_EQ(form.Help.LastTopic, 0);
  EXPECT_TRUE(form.PlHelp.Visible());
  EXPECT_EQ(form.PlHelp.Left(), 15);
  EXPECT_EQ(form.PlHelp.Top(), 617 - 130);
  EXPECT_EQ(form.PlHelp.Width(), 698 - 34);
  EXPECT_EQ(form.PlHelp.Height(), 92);
}

TEST_F(HelpPanel, ATopicWithoutTextLeavesThePanelEmpty) {
  // Topic 50 is open but has no entry among the help texts. It still counts as shown: the labels
  // are emptied and LastTopic moves to 50.
  form.Help.Topic = 50;
  form.BtHelpClick();
  for (platform::Label* line : {&form.LHelp1, &form.LHelp2, &form.LHelp3, &form.LHelp4}) {
    EXPECT_EQ(line->Caption(), "") << line->Name();
  }
  EXPECT_FALSE(form.plHelp0.Visible());
  EXPECT_EQ(form.Help.LastTopic, 50);
}

TEST_F(HelpPanel, TopicNumbersOutsideTheTableAreTreatedAsClosed) {
  // The heading has to stay the welcome topic's on each pass, so a number outside the table must
  // be turned away before any text is looked up.
  for (int topic : {-1, 101, 100000}) {
    form.Help.Topic = topic;
    form.BtHelpClick();
    EXPECT_EQ(Heading(), "KLANGVIRKE:") << topic;
  }
}

TEST(HelpTopics, HoldTheTwentySixTopicsWithTheirTextsAsWritten) {
  std::vector<int> numbers;
  for (const HelpTopicText& topic : HelpTopics()) {
    numbers.push_back(topic.number);
    EXPECT_FALSE(topic.heading.empty()) << topic.number;
    EXPECT_GE(topic.lines.size(), 1u) << topic.number;
    // Three lines at most, because the panel has four labels and the heading takes one.
    EXPECT_LE(topic.lines.size(), 3u) << topic.number;
  }
  EXPECT_EQ(numbers, (std::vector<int>{0,  1,  2,  3,  4,  5,  6,  7,  21, 51, 52, 53, 54,
                                       55, 56, 57, 58, 59, 61, 71, 72, 90, 91, 92, 93, 94}));
  // Quotes, trailing and double spaces and the backslash are part of the texts.
  EXPECT_NE(FindHelpTopic(2)->lines[0].find("hvor \"lys\" tonen er. Du har"), std::string::npos);
  // The last nine characters are compared, so the three spaces before f(x)= and the one after it
  // have to survive.
  EXPECT_EQ(FindHelpTopic(0)->lines[1].substr(FindHelpTopic(0)->lines[1].size() - 9), "   f(x)= ");
  EXPECT_EQ(FindHelpTopic(92)->lines[2], "kan beskrives ved:  /¯¯¯\\");
  EXPECT_EQ(FindHelpTopic(53)->heading, "KLARINET");
  EXPECT_EQ(FindHelpTopic(94)->lines[2].substr(FindHelpTopic(94)->lines[2].size() - 3), "   ");
  EXPECT_EQ(FindHelpTopic(52)->lines.size(), 1u);
  // A number without a topic gives null. The checks above use the result directly and so rely on
  // their topics being present.
  EXPECT_EQ(FindHelpTopic(60), nullptr);
}

}  // namespace
}  // namespace klangvirke
