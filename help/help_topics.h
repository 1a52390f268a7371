// The numbered help topics, as data.
#pragma once

#include <string>
#include <vector>

namespace klangvirke {

// The context under which the topics' texts are translated.
inline constexpr const char* kHelpTextContext = "HelpTopics";

struct HelpTopicText {
  int number;
  std::string heading;
  std::vector<std::string> lines;  // at most three
};

const std::vector<HelpTopicText>& HelpTopics();

// The topic with that number, or nothing for a number without text.
const HelpTopicText* FindHelpTopic(int number);

}  // namespace klangvirke
