// The help panel along the window's lower edge, which explains in a few
// lines whatever the user has just touched. A topic is shown only while it
// is open and only if it is not already on the panel; a screen reader hears
// a topic as it opens, and again on F1.
#pragma once

#include <array>

#include "links/help_topic_numbers.h"
#include "platform/controls.h"
#include "platform/texts.h"
#include "platform/window.h"

namespace klangvirke {

class HelpPanel {
 public:
  HelpPanel(platform::Window& window, const platform::Texts& texts);
  HelpPanel(const HelpPanel&) = delete;
  HelpPanel& operator=(const HelpPanel&) = delete;

  platform::Panel PlHelp;
  platform::Label LHelp1;  // the heading
  platform::Label LHelp2;  // LHelp2 .. LHelp4: the topic's lines
  platform::Label LHelp3;
  platform::Label LHelp4;
  platform::Label LHelp5;  // LHelp5 .. LHelp8 are cleared with the others, never filled
  platform::Label LHelp6;
  platform::Label LHelp7;
  platform::Label LHelp8;
  platform::Label LHelp9;   // never used
  platform::Panel plHelp0;  // the "g(x)=" badge that topic 0 shows, on the window

  struct HelpState {
    HelpTopic Topic = kTopicProgram;      // the topic ShowTopic shows
    HelpTopic LastTopic = kTopicProgram;  // the topic whose text the panel holds
    std::array<bool, kHelpTopicSlots> TopicOpen{};
  } State;

  // Start-up and Reset, first: every topic open but the envelope curve's,
  // which the curve's first step opens.
  void OpenTopicsForStart();
  // Start-up and Reset, last: the welcome topic, shown whatever the panel
  // held before.
  void ShowWelcomeTopic();

  // BtHelpClick: places and shows the panel, then the set topic when it is
  // open and not already on the panel.
  void ShowTopic();
  // BtHelp1Click .. BtHelp7Click: the button's number is its topic's.
  void ShowButtonTopic(int button);
  // The topic on the panel read as one text (F1).
  void SayTopic();

  // A topic without an open flag (outside 0..100) is left alone.
  void SetTopicOpen(HelpTopic topic, bool open);
  // BtLukBeskedClick: every topic closed but the set one.
  void KeepOnlyTopicOpen();
  void CloseAllTopics();
  void OpenAllTopics();

 private:
  void PlaceAndShow();
  bool ShowsOnPanel(HelpTopic topic) const;
  void FillLines(HelpTopic topic);

  platform::Window& window_;
  const platform::Texts& texts_;
};

}  // namespace klangvirke
