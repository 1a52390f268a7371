/*
 * Builds short texts from what the window shows or holds at the moment of the call, so the
 * controls must be up to date first. Curve, sample-rate and model texts go straight to the
 * window's Announce; preset and example texts are only stored in Example.ResultToSay, to be said
 * later.
 */
#include "window/result_announcements.h"

#include <string>

#include "window/columns.h"
#include "window/drawing_descriptions.h"
#include "window/form1.h"

namespace klangvirke {
namespace {

// The texts marked KLANGVIRKE_TEXT are looked up under this context.
constexpr const char* kTextContext = "ScreenReader";

std::string Tr(const TForm1& f, const char* source, std::initializer_list<std::string> args = {}) {
  return f.Services.texts.Translate(kTextContext, source, args);
}

// Strips spaces only, not tabs. For " 1,4 " first is 1 and the last non-blank is 3, so 3
// characters are kept. Empty or all-blank text returns early, since substr from npos would throw.
std::string WithoutOuterBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string()
                                    : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The levels the partials' panels show, of the model shown.
std::string ShownLevels(TForm1& f) {
  const NumberedControls c = NumberedControlsOf(f);
  const bool extended = f.GbSinCos.Visible();
  std::string levels;
  for (std::size_t i = 0; i < c.partialPanels.size(); ++i) {
    // The extended model contributes its sine panels only; sinePanels must hold at least as many
    // entries as partialPanels, whose size bounds the loop.
    const platform::Panel& panel = extended ? *c.sinePanels[i] : *c.partialPanels[i];
    levels += (i == 0 ? "" : "; ") + WithoutOuterBlanks(panel.Caption());
  }
  return levels;
}

}  // namespace

void SayEnvelopeCurve(TForm1& form) {
  // Relies on DescribeDrawings listing the envelope plot first and the damping plot second.
  form.Form1.Announce(DescribeDrawings(form)[0].name);
}

void SayDampingCurve(TForm1& form) {
  form.Form1.Announce(DescribeDrawings(form)[1].name);
}

void SayPresetLevels(TForm1& form, const platform::PushButton& preset) {
  // Replaces any text still stored there.
  form.Example.ResultToSay = Tr(form, KLANGVIRKE_TEXT("ScreenReader", "%1: partialtoner %2"),
                                {WithoutOuterBlanks(preset.Caption()), ShownLevels(form)});
}

void SayExampleSettings(TForm1& form, const platform::PushButton& example) {
  form.Example.ResultToSay = Tr(
      form, KLANGVIRKE_TEXT("ScreenReader", "%1: tone 1 %2, vibratodybde %3, vibratofrekvens %4"),
      {WithoutOuterBlanks(example.Caption()), WithoutOuterBlanks(form.LblToneEn.Caption()),
       WithoutOuterBlanks(form.LabelVibratodybde.Caption()),
       WithoutOuterBlanks(form.LabelVibratofrekvens.Caption())});
}

void SaySampleRate(TForm1& form) {
  form.Form1.Announce(Tr(form, KLANGVIRKE_TEXT("ScreenReader", "Samplerate %1"),
                         {std::to_string(form.Settings.SampleRate)}));
}

void SayModel(TForm1& form) {
  form.Form1.Announce(form.GbSinCos.Visible()
                          ? Tr(form, KLANGVIRKE_TEXT("ScreenReader", "Udvidet model"))
                          : Tr(form, KLANGVIRKE_TEXT("ScreenReader", "Simpel model")));
}

}  // namespace klangvirke
