// The numbers of the help topics, by what they explain. The help panel
// shows a topic's text (help_topics.cpp) under the same number; the help
// buttons 1..7 open the topics 1..7.
#pragma once

namespace klangvirke {

// Whether a topic may still open is kept per number 0..100.
constexpr int kHelpTopicSlots = 101;

constexpr int kTopicProgram = 0;
constexpr int kTopicSound = 1;
constexpr int kTopicFrequency = 2;
constexpr int kTopicSampleRate = 3;
constexpr int kTopicPartials = 4;
constexpr int kTopicExtendedModel = 5;
constexpr int kTopicEnvelope = 6;
constexpr int kTopicVibrato = 7;
constexpr int kTopicToneFrequency = 21;  // a tone's slider or count
// The presets' topics; the Default preset's has no text.
constexpr int kTopicDefaultPreset = 50;
constexpr int kTopicSineTone = 51;
constexpr int kTopicTrumpet = 52;
constexpr int kTopicClarinet = 53;
constexpr int kTopicFlute = 54;
constexpr int kTopicViolin = 55;
constexpr int kTopicPiano = 56;
constexpr int kTopicSawtooth = 57;
constexpr int kTopicTriangle = 58;
constexpr int kTopicSquare = 59;
constexpr int kTopicEnvelopeCurve = 61;  // stepping the envelope curve
constexpr int kTopicExample1 = 71;
constexpr int kTopicExample2 = 72;
// The formula tutorial.
constexpr int kTopicTutorial = 90;
constexpr int kTopicTutorialSine = 91;
constexpr int kTopicTutorialEnvelope = 92;
constexpr int kTopicTutorialVibrato = 93;
constexpr int kTopicTutorialDamping = 94;

}  // namespace klangvirke
