// The panels' requests of one another, each handed to the subsystem that
// does it. Only the window knows which panel that is.
#include "partials/simple_slider.h"
#include "window/form1.h"

namespace klangvirke {

int TForm1::Topic() const {
  return Help.Topic;
}

void TForm1::SetTopic(int topic) {
  Help.Topic = topic;
}

void TForm1::ShowTopic() {
  BtHelpClick();
}

void TForm1::SetTopicOpen(int topic, bool open) {
  if (topic >= 0 && topic < static_cast<int>(Help.TopicOpen.size())) {
    Help.TopicOpen[topic] = open;
  }
}

void TForm1::KeepOnlyTopicOpen() {
  BtLukBeskedClick();
}

void TForm1::CloseAllTopics() {
  Help.TopicOpen.fill(false);
}

void TForm1::OpenAllTopics() {
  Help.TopicOpen.fill(true);
}

void TForm1::PressLyd() {
  Button1Click();
}

void TForm1::RedrawCurves() {
  BtOpdaterIndhyldningClick();
}

void TForm1::StepEnvelopeCurve() {
  BtnSkiftBaereFunkClick();
}

void TForm1::StepDampingCurve() {
  BtnSkiftVibratoFunkClick();
}

void TForm1::StartExampleSequence(int fromTick) {
  ExampleSequence.Start(fromTick);
}

bool TForm1::ExampleSequenceRunning() const {
  return EksempelTimer.Enabled();
}

int TForm1::ExampleSequenceStep() const {
  return Example.Step;
}

bool TForm1::ExtendedModelShown() const {
  return GbSinCos.Visible();
}

void TForm1::SetSimpleSliderLevel(int partial, int level) {
  PartialSlider.With(partial, [level](platform::ScrollBar& slider) {
    slider.SetPosition(SimpleSliderPosition(level));
  });
}

// A sine/cosine slider stands at minus its level, so that the strongest
// level is at the top.
void TForm1::SetSinCosSliderLevel(int row, int partial, int level) {
  SinCosSlider[row].With(partial,
                         [level](platform::ScrollBar& slider) { slider.SetPosition(-level); });
}

void TForm1::UnlockSimpleModel() {
  Model.SimpleLocked = false;
}

}  // namespace klangvirke
