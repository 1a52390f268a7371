/*
 * Holds the table that the command line reader, the help and the error lines share, so that an
 * option is described and applied in one place. Each entry joins its texts with one function that
 * formats its default and one that parses a value into WavOptions and returns false to refuse it.
 * The numeric options go through the small setters above the table, which check a value in full
 * before they store it. The table is filled in during static initialisation, so what its
 * initialisers call must not rely on objects in other files that are themselves set up at that
 * stage.
 */
#include "tools/wav/option_table.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/number_text.h"
#include "engine/value_ranges.h"
#include "platform/language.h"
#include "platform/program_texts.h"
#include "presets/preset_table.h"
#include "tools/wav/number_parsing.h"

namespace klangvirke::wav {
namespace {

// The volume factor of a tone: one byte.
constexpr ValueRange kFactorRange{0, 255};

// An empty value passes through as empty, so callers cannot tell text that is no number from a
// number outside the range. With 0..255, 255 comes back unchanged and 256 gives nullopt.
std::optional<int> InRange(std::optional<int> value, ValueRange range) {
  if (value && range.Contains(*value)) {
    return value;
  }
  return std::nullopt;
}

// The range decides whether a minus sign may be read at all. With 0..255 the parser already
// refuses "-0", although 0 itself lies in the range.
std::optional<int> Whole(std::string_view text, ValueRange range) {
  return InRange(ParseWhole(text, range.low < 0 ? Sign::MayBeNegative : Sign::NonNegative), range);
}

// The range must be in tenths as well: "440.5" is read as 4405 and compared in that unit.
std::optional<int> Tenths(std::string_view text, ValueRange range) {
  return InRange(ParseTenths(text), range);
}

// Writes to into only on success, so a refused value leaves the earlier setting standing.
bool SetWhole(std::string_view text, ValueRange range, int& into) {
  const auto value = Whole(text, range);
  if (value) {
    into = *value;
  }
  return value.has_value();
}

// As SetWhole, but what is stored is tenths: "2.5" puts 25 into the setting.
bool SetTenths(std::string_view text, ValueRange range, int& into) {
  const auto value = Tenths(text, range);
  if (value) {
    into = *value;
  }
  return value.has_value();
}

// Reads a comma-separated list into elements 1, 2, ... of a one-based array,
// leaving the elements after the list as they were. Returns how many were
// given, or 0 when the list is too long or holds a value not accepted.
template <std::size_t Size, typename Parse>
int SetList(std::string_view text, Parse parse, std::array<int, Size>& into) {
  const auto pieces = SplitAtCommas(text);
  // Element 0 is not used, so an array of size 5 takes at most four pieces.
  if (pieces.size() > Size - 1) {
    return 0;
  }
  // The list is read into a copy, so that a bad piece late in the list does not leave the first
  // ones changed.
  std::array<int, Size> values = into;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const auto value = parse(pieces[i]);
    if (!value) {
      return 0;
    }
    // Piece 0 belongs to element 1. "440,660.5" read as tenths sets element 1 to 4400 and element
    // 2 to 6605, and the later elements keep what the copy brought along.
    values[i + 1] = *value;
  }
  into = values;
  // At least 1 here, because even an empty text is split into one piece, which then fails to
  // parse. That is why 0 can stand for refusal.
  return static_cast<int>(pieces.size());
}

bool SetStarts(std::string_view text, OneBased<int, kMaxTones>& starts) {
  // A second copy is needed besides the one in SetList: a list can parse well and still break the
  // order checked below, and starts must then stay untouched.
  OneBased<int, kMaxTones> values = starts;
  const int given = SetList(
      text, [](std::string_view t) { return Whole(t, kToneStartRange); }, values);
  // The given == 0 test must come first, as the others look at values that were not read in that
  // case. The sorted range covers elements 1 to given, and equal neighbours pass, so tones may
  // start together.
  if (given == 0 || values[1] != 0 ||
      !std::is_sorted(values.begin() + 1, values.begin() + 1 + given)) {
    return false;
  }
  // Tones not listed take the last listed start instead of their old one, which could be smaller
  // and break the rising order. "0,300" has given = 2 and ends as 0,300,300,300.
  std::fill(values.begin() + 1 + given, values.end(), values[given]);
  starts = values;
  return true;
}

bool SetLevels(std::string_view text, OneBased<int, kPartialCount>& levels) {
  // Levels after the listed ones keep their values, unlike the starts in SetStarts.
  return SetList(
             text, [](std::string_view t) { return Whole(t, kPartialLevelRange); }, levels) > 0;
}

// A plain function, because ListText takes a pointer to one and std::to_string is overloaded.
std::string WholeText(int value) {
  return std::to_string(value);
}

// Tenths of a hertz, always with their decimal: "440.0".
std::string HertzText(int tenths) {
  return TenthsText(tenths, ".");
}

// The help's and the error lines' texts hold the ranges of the value table;
// they are built once, when the option table is.
std::string_view Kept(std::string text) {
  // The table's entries hold only views, so the strings behind them must stay put. A deque does
  // not move its elements when it grows at the end; a vector would, and views of short strings
  // could then dangle. Being local, the deque is ready at the first call, even during static
  // initialisation.
  static std::deque<std::string> texts;
  return texts.emplace_back(std::move(text));
}

std::string RangeText(ValueRange range) {
  return std::to_string(range.low) + ".." + std::to_string(range.high);
}

std::string HertzRangeText(ValueRange tenths) {
  // Leaves out a zero decimal, unlike HertzText: limits of 4400 and 4405 tenths read "440..440.5".
  const auto hertz = [](int t) { return TenthsText(t, ".", TenthsDecimal::WhenNotZero); };
  return hertz(tenths.low) + ".." + hertz(tenths.high);
}

template <std::size_t Size>
std::string ListText(const std::array<int, Size>& values, std::string (*text)(int)) {
  std::string joined;
  // Starts at 1 to skip the unused element 0. The result has the form the option itself takes, so
  // a default shown in the help can be typed back as a value.
  for (std::size_t i = 1; i < Size; ++i) {
    if (i > 1) {
      joined += ',';
    }
    joined += text(values[i]);
  }
  return joined;
}

// The presets' names in English, joined by ", ".
std::string EnglishPresetNames() {
  const auto english = platform::ProgramTexts(platform::kFallbackLanguage);
  std::string names;
  for (const PresetRow& row : PresetTable()) {
    names += (names.empty() ? "" : ", ") +
             english->Translate("Window", std::string(row.caption).c_str());
  }
  return names;
}

// "--preset" takes a preset button's caption; the accepted names come from
// the preset table.
std::string_view PresetNamesAccepted() {
  // Static, because the returned view must outlive the call; the names are therefore translated
  // only once.
  static const std::string accepted =
      "a preset button's caption, in Danish or as the window shows it in another language, in "
      "any case: " +
      std::string(PresetCaptionList()) + " (English: " + EnglishPresetNames() + ")";
  return accepted;
}

// A preset's caption as the window shows it in any language it speaks:
// "Klaver", "piano".
const PresetRow* FindPresetInAnyLanguage(std::string_view name) {
  // The table's own captions are tried first, which settles a Danish name without loading any
  // translation.
  if (const PresetRow* row = FindPresetByCaption(name)) {
    return row;
  }
  for (const std::string& language : platform::TranslatedLanguages()) {
    const auto texts = platform::ProgramTexts(language);
    for (const PresetRow& row : PresetTable()) {
      // The first match wins, so a name that two languages share goes to the language listed
      // earlier.
      if (SameCaption(texts->Translate("Window", std::string(row.caption).c_str()), name)) {
        return &row;
      }
    }
  }
  return nullptr;
}

bool SetPreset(std::string_view caption, WavOptions& options) {
  // Only the row is remembered and no setting is changed here, so the place of --preset among the
  // options does not let it overwrite levels already given. An unknown name leaves nullptr, which
  // the next line reports as a refusal.
  options.preset = FindPresetInAnyLanguage(caption);
  return options.preset != nullptr;
}

std::string_view LanguagesText() {
  // Static for the same reason as the preset names: the table keeps a view of it.
  static const std::string accepted = platform::LanguagesAccepted(platform::TranslatedLanguages());
  return accepted;
}

// The order here is the order of the help. The fields are given by position, and an entry that
// stops after apply has no short name. The lambdas must not capture anything, since they are
// stored as plain function pointers, and those returning a literal need "-> std::string" to match
// the pointer's type.
const std::array kOptions = {
    OptionEntry{"--output", "FILE", "where the sound is written",
                R"(a file name, or "-" for standard output)",
                [](const ToneSettings&) -> std::string { return "none, it must be given"; },
                [](std::string_view v, WavOptions& o) {
                  o.output = v;
                  return !v.empty();
                },
                'o'},
    OptionEntry{"--settings", "FILE",
                "a lesson file (.klangvirke) read before every other option, which all go on top "
                "of it, --preset included",
                "a lesson file as the program saves it",
                [](const ToneSettings&) -> std::string { return "none"; },
                [](std::string_view v, WavOptions& o) {
                  // Only the name is kept here; the lesson file is not read while the options are
                  // being applied.
                  o.settingsFile = v;
                  return !v.empty();
                }},
    OptionEntry{"--preset", "NAME",
                "the partial levels and curve numbers of a preset button, under every other "
                "option; --list-presets lists them",
                PresetNamesAccepted(), [](const ToneSettings&) -> std::string { return "none"; },
                SetPreset},
    OptionEntry{"--rate", "N", "samples per second", "11025, 22050 or 44100",
                [](const ToneSettings& s) { return WholeText(s.SampleRate); },
                [](std::string_view v, WavOptions& o) {
                  // The accepted rates are separate values and not a range, so SetWhole does not
                  // fit. The setting is written only after IsSampleRate agrees.
                  const auto rate = ParseWhole(v);
                  if (!rate || !IsSampleRate(*rate)) {
                    return false;
                  }
                  o.settings.SampleRate = *rate;
                  return true;
                }},
    OptionEntry{"--tones", "N", "how many tones sound",
                Kept("a whole number " + RangeText(kToneCountRange)),
                [](const ToneSettings& s) { return WholeText(s.ToneCount); },
                [](std::string_view v, WavOptions& o) {
                  return SetWhole(v, kToneCountRange, o.settings.ToneCount);
                }},
    OptionEntry{"--freq", "F1[,F2,F3,F4]",
                "the frequency of each tone; tones not listed keep their default",
                Kept("up to 4 frequencies in hertz, " + HertzRangeText(kToneFreqRange) +
                     " with at most one decimal, separated by commas"),
                [](const ToneSettings& s) { return ListText(s.ToneFreq, HertzText); },
                [](std::string_view v, WavOptions& o) {
                  // Ties the range to the parser, since SetList hands over nothing but the piece.
                  const auto parse = [](std::string_view t) { return Tenths(t, kToneFreqRange); };
                  return SetList(v, parse, o.settings.ToneFreq) > 0;
                }},
    OptionEntry{
        "--start", "S1,S2,S3,S4",
        "when each tone starts, after tone 1; tones not listed start with the last listed",
        Kept("up to 4 times in milliseconds, " + RangeText(kToneStartRange) +
             ", separated by commas, the first 0 and none smaller than the one before"),
        [](const ToneSettings& s) { return ListText(s.ToneStart, WholeText); },
        [](std::string_view v, WavOptions& o) { return SetStarts(v, o.settings.ToneStart); }},
    OptionEntry{"--length", "MS", "the length of every tone",
                Kept("a whole number of milliseconds " + RangeText(kToneLengthRange)),
                [](const ToneSettings& s) { return WholeText(s.ToneLength); },
                [](std::string_view v, WavOptions& o) {
                  return SetWhole(v, kToneLengthRange, o.settings.ToneLength);
                }},
    OptionEntry{"--volume", "P", "the volume in percent",
                Kept("a whole number " + RangeText(kVolumeRange)),
                [](const ToneSettings& s) { return WholeText(s.Volume); },
                [](std::string_view v, WavOptions& o) {
                  return SetWhole(v, kVolumeRange, o.settings.Volume);
                }},
    OptionEntry{
        "--sine", "L1,...,L12",
        "the sine row: the levels of partials 1..12 in hundredths; partials not listed "
        "keep their default",
        Kept("up to 12 whole numbers " + RangeText(kPartialLevelRange) + ", separated by commas"),
        [](const ToneSettings& s) { return ListText(s.PartialLevel[kSineRow], WholeText); },
        [](std::string_view v, WavOptions& o) {
          // Touches the sine row only; "10,5" sets partials 1 and 2 and leaves partials 3 to 12
          // alone.
          return SetLevels(v, o.settings.PartialLevel[kSineRow]);
        }},
    OptionEntry{
        "--cosine", "L1,...,L12", "the cosine row, read as --sine",
        Kept("up to 12 whole numbers " + RangeText(kPartialLevelRange) + ", separated by commas"),
        [](const ToneSettings& s) { return ListText(s.PartialLevel[kCosineRow], WholeText); },
        [](std::string_view v, WavOptions& o) {
          return SetLevels(v, o.settings.PartialLevel[kCosineRow]);
        }},
    OptionEntry{"--envelope", "N", "the envelope curve",
                Kept("a curve number " + RangeText(kCurveNoRange)),
                [](const ToneSettings& s) { return WholeText(s.VolCurveNo); },
                [](std::string_view v, WavOptions& o) {
                  // Shares its range with --damping but is stored apart from it, in VolCurveNo.
                  return SetWhole(v, kCurveNoRange, o.settings.VolCurveNo);
                }},
    OptionEntry{"--damping", "N", "the vibrato's damping curve",
                Kept("a curve number " + RangeText(kCurveNoRange)),
                [](const ToneSettings& s) { return WholeText(s.VibCurveNo); },
                [](std::string_view v, WavOptions& o) {
                  return SetWhole(v, kCurveNoRange, o.settings.VibCurveNo);
                }},
    OptionEntry{"--vibrato-depth", "HZ", "how far the vibrato swings",
                Kept("hertz " + HertzRangeText(kVibDepthRange) + " with at most one decimal"),
                [](const ToneSettings& s) { return HertzText(s.VibDepth); },
                [](std::string_view v, WavOptions& o) {
                  // Kept in tenths of a hertz, so the default has to be shown through HertzText.
                  return SetTenths(v, kVibDepthRange, o.settings.VibDepth);
                }},
    OptionEntry{"--vibrato-rate", "HZ", "how many times a second the vibrato swings",
                Kept("a whole number of hertz " + RangeText(kVibRateRange)),
                [](const ToneSettings& s) { return WholeText(s.VibRate); },
                [](std::string_view v, WavOptions& o) {
                  // Whole hertz, unlike the depth: "5.5" is refused here.
                  return SetWhole(v, kVibRateRange, o.settings.VibRate);
                }},
    OptionEntry{"--factor", "N", "the volume factor of every tone",
                Kept("a whole number " + RangeText(kFactorRange)),
                [](const ToneSettings&) -> std::string {
                  // A sentence and not a number, because the factor depends on the other settings.
                  // By this rule four tones, at most two of them sounding at once, give 50 * 4 / 2
                  // = 100.
                  return "as the LYD button computes it: 50 times the number of tones, divided by "
                         "the most tones sounding at once";
                },
                [](std::string_view v, WavOptions& o) {
                  // Read into an int first and narrowed only after the range check, so "300" is
                  // refused and does not wrap round to 44.
                  int factor = 0;
                  if (!SetWhole(v, kFactorRange, factor)) {
                    return false;
                  }
                  o.factor = static_cast<std::uint8_t>(factor);
                  return true;
                }},
    OptionEntry{"--format", "TYPE",
                "the type of sound file: wav, the WAVE file LYD plays; flac, lossless and\n"
                "      smaller; ogg, Ogg Vorbis, compressed with loss",
                "wav, flac or ogg", [](const ToneSettings&) -> std::string { return "wav"; },
                [](std::string_view v, WavOptions& o) {
                  // The names are compared exactly, so "WAV" is refused. The empty optional in the
                  // last branch gives the whole chain its type and stands for an unknown name.
                  const auto format = v == "wav"    ? analysis::SoundFormat::Wave
                                      : v == "flac" ? analysis::SoundFormat::Flac
                                      : v == "ogg"  ? analysis::SoundFormat::Ogg
                                                    : std::optional<analysis::SoundFormat>{};
                  if (format) {
                    o.format = *format;
                  }
                  return format.has_value();
                }},
    OptionEntry{"--bits", "N",
                "the sample size. 8 is exactly what LYD plays (WAVE only). 16 and 24 keep\n"
                "      what the 8-bit step drops: the sample is the sound's value v before that\n"
                "      step (its 8-bit sample is v truncated toward 0, plus 127) times 256 at 16\n"
                "      bits or 65536 at 24, rounded to the nearest integer (halves to the even\n"
                "      one) and held within -32768..32767 or -8388608..8388607; silence is 0.\n"
                "      Ogg takes v divided by 128 (held within -1..1) and has no sample size",
                "8, 16 or 24; 16 or 24 with --format flac; none with --format ogg",
                [](const ToneSettings&) -> std::string { return "8 for wav, 16 for flac"; },
                [](std::string_view v, WavOptions& o) {
                  const auto bits = ParseWhole(v);
                  // Checks the number alone. Whether it suits the file format cannot be settled
                  // here, since --format may be applied later.
                  if (!bits || (*bits != 8 && *bits != 16 && *bits != 24)) {
                    return false;
                  }
                  o.bits = *bits;
                  return true;
                }},
    OptionEntry{"--analyse", "FILE",
                "find the settings of the tone recorded in FILE (WAVE, FLAC, Ogg Vorbis or\n"
                "      Opus, MP3) and print them as a lesson file on standard output, which the\n"
                "      program opens; nothing else is done. A recording that is not one tone\n"
                "      (silence, noise, two notes) is refused with the reason, as bad input",
                "a sound file, and no other option",
                [](const ToneSettings&) -> std::string { return "none"; },
                [](std::string_view v, WavOptions& o) {
                  o.analyse = v;
                  // An empty name has to be refused, because main takes an empty analyse to mean
                  // that the option was not given.
                  return !v.empty();
                }},
    OptionEntry{"--play", "", "play the sound as well, once it is written", "",
                [](const ToneSettings&) -> std::string { return "off"; },
                [](std::string_view, WavOptions& o) {
                  // A flag is applied with an empty value, which is ignored.
                  o.play = true;
                  return true;
                }},
    OptionEntry{"--quiet", "", "print nothing but errors: no line about a missing sound device", "",
                [](const ToneSettings&) -> std::string { return "off"; },
                [](std::string_view, WavOptions& o) {
                  // Clears verbose just as --verbose clears quiet, so the two are not set together
                  // and the one applied last wins: -q followed by -v ends up verbose.
                  o.quiet = true;
                  o.verbose = false;
                  return true;
                },
                'q'},
    OptionEntry{"--verbose", "",
                "tell on standard error what was written: the sound's length, its peak and "
                "whether any sample was clipped; with --play, the sound library's own messages too",
                "", [](const ToneSettings&) -> std::string { return "off"; },
                [](std::string_view, WavOptions& o) {
                  o.verbose = true;
                  o.quiet = false;
                  return true;
                },
                'v'},
    OptionEntry{"--language", "LANGUAGE",
                "the language of --list-presets and of the line about a missing sound device; "
                "without it the desktop's, as the program chooses it",
                LanguagesText(), [](const ToneSettings&) -> std::string { return "the desktop's"; },
                [](std::string_view v, WavOptions& o) {
                  // Stays empty when the name is not known, and that is what refuses the option.
                  // When the option is not given at all, main falls back on the desktop's
                  // language.
                  o.language =
                      platform::NamedLanguage(std::string(v), platform::TranslatedLanguages());
                  return o.language.has_value();
                }},
    OptionEntry{"--list-presets", "",
                "print the presets' names in the program's language, one a line, and do nothing "
                "else",
                "", [](const ToneSettings&) -> std::string { return "off"; },
                [](std::string_view, WavOptions& o) {
                  // Only sets a mark. Main looks at help, version, list-presets and analyse in
                  // that order, so with several of them given the first in that order is the one
                  // carried out.
                  o.listPresets = true;
                  return true;
                }},
    OptionEntry{"--help", "", "print this help and do nothing else", "",
                [](const ToneSettings&) -> std::string { return "off"; },
                [](std::string_view, WavOptions& o) {
                  o.help = true;
                  return true;
                },
                'h'},
    OptionEntry{"--version", "", "print the version and licence and do nothing else", "",
                [](const ToneSettings&) -> std::string { return "off"; },
                [](std::string_view, WavOptions& o) {
                  o.version = true;
                  return true;
                }},
};

}  // namespace

std::span<const OptionEntry> WavOptionTable() {
  // The view points at the static table and stays valid while the program runs.
  return kOptions;
}

std::span<const platform::OptionSpec> WavOptionSpecs() {
  // Built at the first call and then kept, so the returned span stays valid.
  static const std::vector<platform::OptionSpec> specs = [] {
    std::vector<platform::OptionSpec> made;
    for (const OptionEntry& entry : kOptions) {
      // An empty value field is what marks a flag, and the reader then gets an empty text instead
      // of the accepted values.
      made.push_back({entry.name, entry.shortName, entry.value.empty() ? "" : entry.accepted});
    }
    return made;
  }();
  return specs;
}

const OptionEntry* FindOption(std::string_view name) {
  // Compares whole names only: "--volume" is found and "--vol" is not, so a shortened name must be
  // completed before it comes here.
  const auto found = std::find_if(kOptions.begin(), kOptions.end(),
                                  [name](const OptionEntry& entry) { return entry.name == name; });
  return found == kOptions.end() ? nullptr : &*found;
}

}  // namespace klangvirke::wav
