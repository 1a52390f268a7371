#include "help/help_panel.h"

#include <string>

#include "help/help_topics.h"

namespace klangvirke {
namespace {

std::string WithoutOuterBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string()
                                    : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A help line as it is said: a picture that covers a part of it (the
// formula button's face over "f(x)=") is said by its name, which is the
// name the screen reader gives that button; runs of blanks are one.
std::string SaidAsNamed(const platform::Window& window, const platform::Label& line) {
  std::string text = line.Caption();
  for (const platform::Control* control : window.AllControls()) {
    const auto& mark = control->Marks();
    if (mark && mark->text == &line && control->Shown() && !control->AccessibleName().empty() &&
        control->AccessibleName() != control->Name()) {
      if (const std::size_t at = text.find(mark->part); at != std::string::npos) {
        text.replace(at, mark->part.size(), control->AccessibleName());
      }
    }
  }
  std::string said;
  for (const char c : text) {
    if (c != ' ' || said.empty() || said.back() != ' ') {
      said += c;
    }
  }
  return said;
}

}  // namespace

HelpPanel::HelpPanel(platform::Window& window, const platform::Texts& texts)
    : PlHelp{"PlHelp", &window},
      LHelp1{"LHelp1", &PlHelp},
      LHelp2{"LHelp2", &PlHelp},
      LHelp3{"LHelp3", &PlHelp},
      LHelp4{"LHelp4", &PlHelp},
      LHelp5{"LHelp5", &PlHelp},
      LHelp6{"LHelp6", &PlHelp},
      LHelp7{"LHelp7", &PlHelp},
      LHelp8{"LHelp8", &PlHelp},
      LHelp9{"LHelp9", &PlHelp},
      plHelp0{"plHelp0", &window},
      window_(window),
      texts_(texts) {}

void HelpPanel::OpenTopicsForStart() {
  OpenAllTopics();
  SetTopicOpen(kTopicEnvelopeCurve, false);
}

void HelpPanel::ShowWelcomeTopic() {
  State.Topic = kTopicProgram;
  State.LastTopic = kNoTopic;
  ShowTopic();
}

void HelpPanel::ShowTopic() {
  PlaceAndShow();
  if (!ShowsOnPanel(State.Topic)) {
    return;
  }
  FillLines(State.Topic);
}

void HelpPanel::ShowButtonTopic(int button) {
  State.Topic = HelpTopic{button};
  ShowTopic();
}

// The panel is placed anew on every call, by the window's size.
void HelpPanel::PlaceAndShow() {
  PlHelp.SetHeight(84);
  PlHelp.SetLeft(15);
  PlHelp.SetTop(window_.Height() - PlHelp.Height() - 46);
  PlHelp.SetWidth(window_.Width() - 34);
  PlHelp.SetHeight(92);
  PlHelp.SetVisible(true);
}

bool HelpPanel::ShowsOnPanel(HelpTopic topic) const {
  return HasTopicSlot(topic) && State.TopicOpen[topic] && State.LastTopic != topic;
}

// A number without a text leaves the panel empty.
void HelpPanel::FillLines(HelpTopic number) {
  platform::Label* lines[] = {&LHelp1, &LHelp2, &LHelp3, &LHelp4,
                              &LHelp5, &LHelp6, &LHelp7, &LHelp8};
  for (platform::Label* line : lines) {
    line->SetCaption("");
  }
  plHelp0.SetVisible(false);
  State.LastTopic = number;
  const HelpTopicText* topic = FindHelpTopic(number);
  if (topic == nullptr) {
    return;
  }
  LHelp1.SetCaption(texts_.Translate(kHelpTextContext, topic->heading.c_str()));
  for (std::size_t k = 0; k < topic->lines.size() && k < 3; ++k) {
    lines[k + 1]->SetCaption(texts_.Translate(kHelpTextContext, topic->lines[k].c_str()));
  }
  if (number == kTopicProgram) {
    plHelp0.SetVisible(true);
  }
  SayTopic();
}

// The topic is read as one text: its heading, then its lines, each once.
void HelpPanel::SayTopic() {
  std::string said;
  for (const platform::Label* line : {&LHelp1, &LHelp2, &LHelp3, &LHelp4}) {
    const std::string caption = WithoutOuterBlanks(SaidAsNamed(window_, *line));
    if (caption.empty()) {
      continue;
    }
    if (said.empty()) {
      said =
          texts_.Translate("ScreenReader", KLANGVIRKE_TEXT("ScreenReader", "Hjælp: %1"), {caption});
      if (said.back() != '.' && said.back() != ':') {
        said += '.';
      }
    } else {
      said += ' ' + caption;
    }
  }
  window_.Announce(said);
}

void HelpPanel::SetTopicOpen(HelpTopic topic, bool open) {
  if (HasTopicSlot(topic)) {
    State.TopicOpen[topic] = open;
  }
}

void HelpPanel::KeepOnlyTopicOpen() {
  CloseAllTopics();
  SetTopicOpen(State.Topic, true);
}

void HelpPanel::CloseAllTopics() {
  State.TopicOpen.fill(false);
}

void HelpPanel::OpenAllTopics() {
  State.TopicOpen.fill(true);
}

}  // namespace klangvirke
