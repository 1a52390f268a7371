// The help panel along the window's lower edge. A topic is shown only while
// it is open and only if it is not already on the panel.
#include <initializer_list>

#include "help/help_topics.h"
#include "links/help_topic_numbers.h"
#include "window/form1.h"

namespace klangvirke {
namespace {

void PlaceHelpPanel(platform::Window& window, platform::Panel& panel) {
  panel.SetHeight(84);
  panel.SetLeft(15);
  panel.SetTop(window.Height() - panel.Height() - 46);
  panel.SetWidth(window.Width() - 34);
  panel.SetHeight(92);
  panel.SetVisible(true);
}

std::string WithoutOuterBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string()
                                    : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A help line as it is said: a picture that covers a part of it (the
// formula button's face over "f(x)=") is said by its name, which is the
// name the screen reader gives that button; runs of blanks are one.
std::string SaidAsNamed(const TForm1& f, const platform::Label& line) {
  std::string text = line.Caption();
  for (const platform::Control* control : f.Form1.AllControls()) {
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

void TForm1::BtHelpClick() {
  PlaceHelpPanel(Form1, PlHelp);
  if (Help.Topic < 0 || Help.Topic >= static_cast<int>(Help.TopicOpen.size()) ||
      !Help.TopicOpen[Help.Topic]) {
    return;
  }
  if (Help.LastTopic == Help.Topic) {
    return;
  }
  platform::Label* lines[] = {&LHelp1, &LHelp2, &LHelp3, &LHelp4,
                              &LHelp5, &LHelp6, &LHelp7, &LHelp8};
  for (platform::Label* line : lines) {
    line->SetCaption("");
  }
  plHelp0.SetVisible(false);
  Help.LastTopic = Help.Topic;
  const HelpTopicText* topic = FindHelpTopic(Help.Topic);
  if (topic == nullptr) {
    return;
  }
  const platform::Texts& texts = Services.texts;
  LHelp1.SetCaption(texts.Translate(kHelpTextContext, topic->heading.c_str()));
  for (std::size_t k = 0; k < topic->lines.size() && k < 3; ++k) {
    lines[k + 1]->SetCaption(texts.Translate(kHelpTextContext, topic->lines[k].c_str()));
  }
  if (Help.Topic == kTopicProgram) {
    plHelp0.SetVisible(true);
  }
  SayHelpTopic();
}

// The topic is read as one text: its heading, then its lines, each once.
void TForm1::SayHelpTopic() {
  std::string said;
  for (const platform::Label* line : {&LHelp1, &LHelp2, &LHelp3, &LHelp4}) {
    const std::string caption = WithoutOuterBlanks(SaidAsNamed(*this, *line));
    if (caption.empty()) {
      continue;
    }
    if (said.empty()) {
      said = Services.texts.Translate("ScreenReader", KLANGVIRKE_TEXT("ScreenReader", "Hjælp: %1"),
                                      {caption});
      if (said.back() != '.' && said.back() != ':') {
        said += '.';
      }
    } else {
      said += ' ' + caption;
    }
  }
  Form1.Announce(said);
}

void TForm1::BtHelpButtonClick(int topic) {
  Help.Topic = topic;
  BtHelpClick();
}

void TForm1::BtLukBeskedClick() {
  Help.TopicOpen.fill(false);
  if (Help.Topic >= 0 && Help.Topic < static_cast<int>(Help.TopicOpen.size())) {
    Help.TopicOpen[Help.Topic] = true;
  }
}

void TForm1::AddHelpChoicesToLock() {
  for (platform::Control* button : std::initializer_list<platform::Control*>{
           &BtHelp1, &BtHelp2, &BtHelp3, &BtHelp4, &BtHelp5, &BtHelp6, &BtHelp7}) {
    Choices.Add(*button);
  }
}

}  // namespace klangvirke
