/*
 * Turns a sound problem into a translated message and keeps repeated failures from showing it
 * again. One flag, told_, carries that memory from sound to sound.
 */
#include "sound/sound_problem_notice.h"

namespace klangvirke {
namespace {

constexpr const char* kContext = "Sound";

}  // namespace

std::string SoundProblemText(const platform::SoundProblem& problem, const platform::Texts& texts) {
  using Kind = platform::SoundProblem::Kind;
  const char* text = nullptr;
  const char* withReason = nullptr;
  switch (problem.kind) {
    case Kind::None:
      return {};
    case Kind::NoDevice:
      text = KLANGVIRKE_TEXT("Sound", "Der kommer ingen lyd, for ingen lydenhed kunne åbnes.");
      withReason =
          KLANGVIRKE_TEXT("Sound", "Der kommer ingen lyd, for ingen lydenhed kunne åbnes (%1).");
      break;
    case Kind::DeviceFailed:
      text = KLANGVIRKE_TEXT("Sound", "Lyden holdt op, for lydenheden holdt op med at virke.");
      withReason =
          KLANGVIRKE_TEXT("Sound", "Lyden holdt op, for lydenheden holdt op med at virke (%1).");
      break;
  }
  // Without a reason the plain sentence is used, so no empty parentheses appear; otherwise the
  // reason goes in for %1.
  return problem.reason.empty() ? texts.Translate(kContext, text)
                                : texts.Translate(kContext, withReason, {problem.reason});
}

void SoundProblemNotice::After(const platform::SoundProblem& problem,
                               platform::MessageBox& messages, const platform::Texts& texts) {
  // A sound without a problem rearms the notice: failure, failure, success, failure shows a
  // message for the first and the last failure.
  if (problem.kind == platform::SoundProblem::Kind::None) {
    told_ = false;
    return;
  }
  if (!told_) {
    told_ = true;
    messages.Show(SoundProblemText(problem, texts));
  }
}

}  // namespace klangvirke
