// What a panel asks of the help panel: the topic that explains its last
// action, and which topics may still reach the panel.
#pragma once

#include "links/help_topic_numbers.h"

namespace klangvirke {

class HelpRequests {
 public:
  // The topic a handler explains itself with; shown by ShowTopic.
  virtual HelpTopic Topic() const = 0;
  virtual void SetTopic(HelpTopic topic) = 0;
  // Shows the set topic when it is open and not already on the panel.
  virtual void ShowTopic() = 0;
  virtual void SetTopicOpen(HelpTopic topic, bool open) = 0;
  // Closes every topic but the set one.
  virtual void KeepOnlyTopicOpen() = 0;
  virtual void CloseAllTopics() = 0;
  virtual void OpenAllTopics() = 0;

 protected:
  ~HelpRequests() = default;
};

// Sets the topic and shows it: what most handlers that explain themselves do.
inline void Explain(HelpRequests& help, HelpTopic topic) {
  help.SetTopic(topic);
  help.ShowTopic();
}

}  // namespace klangvirke
