// The help topics, by what they explain. The help panel shows a topic's
// text (help/help_topics.cpp) under the same number; the help buttons 1..7
// open the topics 1..7.
#pragma once

namespace klangvirke {

// Whether a topic may still open is kept per number 0..100.
constexpr int kHelpTopicSlots = 101;

// A topic by its number. The numbers are the ones the topics have always
// had, and a topic indexes the open flags as its number.
enum HelpTopic : int {
  kNoTopic = -1,  // the panel shows no topic yet, so that any topic will show
  kTopicProgram = 0,
  kTopicSound = 1,
  kTopicFrequency = 2,
  kTopicSampleRate = 3,
  kTopicPartials = 4,
  kTopicExtendedModel = 5,
  kTopicEnvelope = 6,
  kTopicVibrato = 7,
  kTopicToneFrequency = 21,  // a tone's slider or count
  // The presets' topics; the Default preset's has no text.
  kTopicDefaultPreset = 50,
  kTopicSineTone = 51,
  kTopicTrumpet = 52,
  kTopicClarinet = 53,
  kTopicFlute = 54,
  kTopicViolin = 55,
  kTopicPiano = 56,
  kTopicSawtooth = 57,
  kTopicTriangle = 58,
  kTopicSquare = 59,
  kTopicEnvelopeCurve = 61,  // stepping the envelope curve
  kTopicExample1 = 71,
  kTopicExample2 = 72,
  // The formula tutorial.
  kTopicTutorial = 90,
  kTopicTutorialSine = 91,
  kTopicTutorialEnvelope = 92,
  kTopicTutorialVibrato = 93,
  kTopicTutorialDamping = 94,
};

// Whether the topic has an open flag: 0..100.
constexpr bool HasTopicSlot(HelpTopic topic) {
  return topic >= 0 && topic < kHelpTopicSlots;
}

}  // namespace klangvirke
