// What a panel asks of the help panel: the topic that explains its last
// action, and which topics may still reach the panel.
#pragma once

namespace klangvirke {

class HelpRequests {
 public:
  // The topic a handler explains itself with; shown by ShowTopic.
  virtual int Topic() const = 0;
  virtual void SetTopic(int topic) = 0;
  // Shows the set topic when it is open and not already on the panel.
  virtual void ShowTopic() = 0;
  virtual void SetTopicOpen(int topic, bool open) = 0;
  // Closes every topic but the set one.
  virtual void KeepOnlyTopicOpen() = 0;
  virtual void CloseAllTopics() = 0;
  virtual void OpenAllTopics() = 0;

 protected:
  ~HelpRequests() = default;
};

// Sets the topic and shows it: what most handlers that explain themselves do.
inline void Explain(HelpRequests& help, int topic) {
  help.SetTopic(topic);
  help.ShowTopic();
}

}  // namespace klangvirke
