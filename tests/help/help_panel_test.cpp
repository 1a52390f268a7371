// The help panel: which topic it shows when, and the topics' texts.
#include <gtest/gtest.h>

#include "help/help_topics.h"
#include "support/headless_form.h"

namespace klangvirke {
namespace {

// GoogleTest builds a new fixture for each test, so a topic closed or a caption changed in one
// test does not reach the next.
class HelpPanel : public ::testing::Test {
 protected:
  testing::HeadlessForm window;
  // Refers into window, so window has to stay declared above it: members are initialised in the
  // order they are declared.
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
  EXPECT_EQ(form.LHelp3.Caption(), "Tryk på knappen LYD for at høre tonen.");
  EXPECT_EQ(form.LHelp4.Caption(), "");  // topic 1 has two lines
  Press(form.BtHelp2);
  EXPECT_EQ(Heading(), "FREKVENS - ANTAL TONER - FORSINKELSE:");
  Press(form.BtHelp1);
  EXPECT_EQ(Heading(), "LYD:");
  EXPECT_EQ(form.Help.LastTopic, 1);
}

// The caption set by hand is a probe: if the second press wrote the topic's texts again, it would
// be overwritten.
TEST_F(HelpPanel, TheSameTopicTwiceChangesNothing) {
  Press(form.BtHelp3);
  form.LHelp2.SetCaption("changed by hand");
  Press(form.BtHelp3);
  EXPECT_EQ(form.LHelp2.Caption(), "changed by hand");
}

// The panel starts hidden and ten by ten, so the visible panel at 15, 487 with a size of 664 by 92
// can come only from the press.
TEST_F(HelpPanel, AClosedTopicIsNotShownButThePanelIsStillPlacedAndShown) {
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

// A topic without text still counts as shown: LastTopic becomes 50 and the welcome heading is
// cleared with the other lines.
TEST_F(HelpPanel, ATopicWithoutTextLeavesThePanelEmpty) {
  form.Help.Topic = kTopicDefaultPreset;  // no text
  form.BtHelpClick();
  for (platform::Label* line : {&form.LHelp1, &form.LHelp2, &form.LHelp3, &form.LHelp4}) {
    EXPECT_EQ(line->Caption(), "") << line->Name();
  }
  EXPECT_FALSE(form.plHelp0.Visible());
  EXPECT_EQ(form.Help.LastTopic, 50);
}

// -1 lies just below the table and 101 just past its last index, 100, so the number has to be
// checked before it indexes TopicOpen.
TEST_F(HelpPanel, TopicNumbersOutsideTheTableAreTreatedAsClosed) {
  for (int topic : {-1, 101, 100000}) {
    form.Help.Topic = HelpTopic{topic};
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
    EXPECT_LE(topic.lines.size(), 3u) << topic.number;
  }
  EXPECT_EQ(numbers, (std::vector<int>{0,  1,  2,  3,  4,  5,  6,  7,  21, 51, 52, 53, 54,
                                       55, 56, 57, 58, 59, 61, 71, 72, 90, 91, 92, 93, 94}));
  // Quotes, trailing and double spaces and the backslash are part of the texts.
  const auto line = [](HelpTopic topic, std::size_t k) {
    // k counts from 0. The topic must exist, since the pointer is dereferenced unchecked; a
    // missing line makes at() throw, which fails the test.
    return FindHelpTopic(topic)->lines.at(k);
  };
  // Gives the last n bytes. A text shorter than n makes the subtraction wrap round, and substr
  // then throws.
  const auto end = [](const std::string& text, std::size_t n) {
    return text.substr(text.size() - n);
  };
  EXPECT_NE(line(kTopicFrequency, 0).find("hvor \"lys\" tonen er. Du har"), std::string::npos);
  EXPECT_EQ(end(line(kTopicProgram, 1), 9), "   f(x)= ");
  EXPECT_EQ(line(kTopicTutorialEnvelope, 2), "kan beskrives ved:  /¯¯¯\\");
  EXPECT_EQ(FindHelpTopic(kTopicClarinet)->heading, "KLARINET");
  EXPECT_EQ(end(line(kTopicTutorialDamping, 2), 3), "   ");
  EXPECT_EQ(FindHelpTopic(kTopicTrumpet)->lines.size(), 1u);
  // 60 falls in the gap between 59 and 61, and an unknown number gives a null pointer.
  EXPECT_EQ(FindHelpTopic(HelpTopic{60}), nullptr);
}

}  // namespace
}  // namespace klangvirke
