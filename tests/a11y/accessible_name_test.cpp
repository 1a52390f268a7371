// The control model's accessible names and values, on controls of their own.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/window.h"

namespace klangvirke::platform {
namespace {

// Members are constructed in the order they are declared, so the window must come before the
// controls that take it as their parent, and the group before its button.
class AccessibleNames : public testing::Test {
 protected:
  Window window{"W"};
  GroupBox group{"Group", &window};
  PushButton button{"Button", &group};
  Label prompt1{"Prompt1", &window};
  Label prompt2{"Prompt2", &window};
  Edit edit{"Edit", &window};
  ScrollBar bar{"Bar", &window, true};
  Panel panel{"Panel", &window};
};

TEST_F(AccessibleNames, ByDefaultTheCaptionWithoutBlanksAtEitherEnd) {
  // The two blanks before the dash must survive: only the ends are trimmed, and the next case
  // shows that a tab counts as a blank there.
  group.SetCaption("  Partialtoner (overtoner)  - den simple udgave ");
  EXPECT_EQ(group.AccessibleName(), "Partialtoner (overtoner)  - den simple udgave");
  button.SetCaption("\tLYD");
  EXPECT_EQ(button.AccessibleName(), "LYD");
  EXPECT_EQ(panel.AccessibleName(), "");
  // An edit's caption is its text, not its name.
  edit.SetText("440");
  EXPECT_EQ(edit.AccessibleName(), "");
}

TEST_F(AccessibleNames, AGivenNameComesBeforeLabelsAndTheCaption) {
  button.SetCaption("?");
  button.SetAccessibleName("Hjælp: Lyd");
  button.SetAccessibleLabels({&prompt1});
  // The label gets its caption after it was linked, so the name must be looked up when asked for.
  prompt1.SetCaption("Volumen");
  EXPECT_EQ(button.AccessibleName(), "Hjælp: Lyd");
  // An empty given name counts as none. The label comes next in rank, so the name is "Volumen" and
  // not the caption "?".
  button.SetAccessibleName("");
  EXPECT_EQ(button.AccessibleName(), "Volumen");
}

TEST_F(AccessibleNames, LabelsAreJoinedAsTheyReadNow) {
  edit.SetAccessibleLabels({&prompt1, &prompt2});
  // The blank at the end of this prompt must give exactly one blank at the join. Once the second
  // prompt is empty, no blank may trail the name.
  prompt1.SetCaption("Angiv en ny frekvens for tone ");
  prompt2.SetCaption("nummer 2 og tryk på LUK.");
  EXPECT_EQ(edit.AccessibleName(), "Angiv en ny frekvens for tone nummer 2 og tryk på LUK.");
  prompt2.SetCaption("");
  prompt1.SetCaption("Angiv antal msek tonen skal vare.");
  EXPECT_EQ(edit.AccessibleName(), "Angiv antal msek tonen skal vare.");
}

TEST_F(AccessibleNames, ValuesAreWhatTheControlShows) {
  bar.SetRange(0, 100);
  bar.SetPosition(30);
  edit.SetText("2500");
  panel.SetCaption("0.7");
  EXPECT_EQ(bar.AccessibleValue(), std::optional<std::string>("30"));
  EXPECT_EQ(edit.AccessibleValue(), std::optional<std::string>("2500"));
  // A panel has no value of its own, even with a caption, until a source is set for it below.
  EXPECT_EQ(panel.AccessibleValue(), std::nullopt);
  EXPECT_EQ(button.AccessibleValue(), std::nullopt);

  // The bar now takes the panel's text as it stands instead of its position, 30. A panel may name
  // itself as the source, which turns its caption into its value.
  bar.SetValueShownBy(&panel);
  panel.SetValueShownBy(&panel);
  EXPECT_EQ(bar.AccessibleValue(), std::optional<std::string>("0.7"));
  EXPECT_EQ(panel.AccessibleValue(), std::optional<std::string>("0.7"));
  panel.SetCaption("0.69");
  EXPECT_EQ(bar.AccessibleValue(), std::optional<std::string>("0.69"));
}

TEST_F(AccessibleNames, AControlKnowsWhoseCaptionsItReads) {
  edit.SetAccessibleLabels({&prompt1, &prompt2});
  bar.SetValueShownBy(&panel);
  // True for each label in the list, not just the first. The next line shows that a control counts
  // as reading its own caption without any link.
  EXPECT_TRUE(edit.ReadsCaptionOf(prompt2));
  EXPECT_TRUE(edit.ReadsCaptionOf(edit));
  EXPECT_FALSE(edit.ReadsCaptionOf(panel));
  EXPECT_TRUE(bar.ReadsCaptionOf(panel));
  EXPECT_FALSE(bar.ReadsCaptionOf(prompt1));
}

struct Heard : ControlObserver {
  void Changed(Control&, Property what) override { properties.push_back(what); }
  std::vector<Property> properties;
};

// The whole list is compared, so each of the three setters must report exactly once, and a further
// notification of another property would fail the test too.
TEST_F(AccessibleNames, ABackEndHearsOfNewNamesAndValueSources) {
  Heard heard;
  bar.SetObserver(&heard);
  bar.SetAccessibleName("Partialtone 3");
  bar.SetAccessibleLabels({&prompt1});
  bar.SetValueShownBy(&panel);
  EXPECT_EQ(heard.properties, std::vector<Property>(3, Property::Accessible));
}

}  // namespace
}  // namespace klangvirke::platform
