// A sound that cannot be heard is told once in the window's message box,
// naming its cause, and then not again until a sound has been heard: after
// LYD and after the tutorial's example tone alike.
#include "sound/sound_problem_notice.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/headless/recording_message_box.h"
#include "platform/headless/recording_surface.h"
#include "platform/headless/virtual_clock.h"
#include "window/form1.h"

namespace klangvirke {
namespace {

using Kind = platform::SoundProblem::Kind;

// A sound service whose sounds meet the problems it is given, one a sound
// (none once they are used up).
class TroubledSound final : public platform::SoundService {
 public:
  bool PlayWaveImage(const std::vector<std::uint8_t>&) override {
    ++plays;
    last_ = {};
    if (!problems.empty()) {
      last_ = problems.front();
      problems.pop_front();
    }
    return last_.kind == Kind::None;
  }
  platform::SoundProblem LastProblem() const override { return last_; }

  std::deque<platform::SoundProblem> problems;
  int plays = 0;

 private:
  platform::SoundProblem last_;
};

const platform::SoundProblem kNoDevice{Kind::NoDevice, "No available audio device"};
const platform::SoundProblem kFailed{Kind::DeviceFailed, ""};
const platform::SoundProblem kHeard{};

TEST(SoundProblemNotice, TellsEachRunOfProblemsOnce) {
  struct Case {
    const char* name;
    std::vector<platform::SoundProblem> sounds;
    std::size_t told;
  };
  const Case cases[] = {
      {"heard", {kHeard, kHeard}, 0},
      {"no device, three times", {kNoDevice, kNoDevice, kNoDevice}, 1},
      {"no device, then a device, then none again", {kNoDevice, kHeard, kNoDevice}, 2},
      {"failing mid-sound after no device", {kNoDevice, kFailed}, 1},
      {"heard, then failing mid-sound", {kHeard, kFailed, kFailed, kHeard, kFailed}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoundProblemNotice notice;
    platform::RecordingMessageBox messages;
    for (const platform::SoundProblem& problem : c.sounds) {
      notice.After(problem, messages, platform::SourceTexts());
    }
    EXPECT_EQ(messages.Shown().size(), c.told);
  }
}

TEST(SoundProblemNotice, NamesTheCause) {
  const platform::Texts& danish = platform::SourceTexts();
  EXPECT_EQ(SoundProblemText(kNoDevice, danish),
            "Der kommer ingen lyd, for ingen lydenhed kunne åbnes (No available audio device).");
  EXPECT_EQ(SoundProblemText({Kind::NoDevice, ""}, danish),
            "Der kommer ingen lyd, for ingen lydenhed kunne åbnes.");
  EXPECT_EQ(SoundProblemText(kFailed, danish),
            "Lyden holdt op, for lydenheden holdt op med at virke.");
  EXPECT_EQ(SoundProblemText(kHeard, danish), "");
}

// The window itself: LYD pressed three times without a device, then with
// one, then without again.
TEST(SoundProblemNotice, LydWithoutASoundDeviceSaysSoOnce) {
  platform::RecordingMessageBox messages;
  TroubledSound sound;
  sound.problems = {kNoDevice, kNoDevice, kNoDevice, kHeard, kNoDevice};
  TForm1 form{{messages, sound, "."}};
  platform::RecordingSurface surface{692, 592, platform::kButtonFace};
  platform::VirtualClock clock{form.Form1};
  form.Form1.AttachSurface(&surface);
  form.FormCreate();
  const auto lyd = [&] {
    form.Button1.UserClick();
    clock.Advance(5000);
  };
  for (int press = 1; press <= 3; ++press) {
    lyd();
  }
  EXPECT_EQ(sound.plays, 3);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0], SoundProblemText(kNoDevice, platform::SourceTexts()));
  lyd();
  lyd();
  EXPECT_EQ(sound.plays, 5);
  EXPECT_EQ(messages.Shown().size(), 2u);
}

}  // namespace
}  // namespace klangvirke
