// The numbered help topics, as data.
#pragma once

#include <string>
#include <vector>

#include "links/help_topic_numbers.h"

namespace klangvirke {

// The context under which the topics' texts are translated.
inline constexpr const char* kHelpTextContext = "HelpTopics";

struct HelpTopicText {
  HelpTopic number;
  std::string heading;
  std::vector<std::string> lines;  // at most three
};

const std::vector<HelpTopicText>& HelpTopics();

// The topic's text, or nothing for a topic without one.
const HelpTopicText* FindHelpTopic(HelpTopic topic);

}  // namespace klangvirke
