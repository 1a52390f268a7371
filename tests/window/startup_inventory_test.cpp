// The window as the user first sees it: every control with its kind,
// parent, place, size, caption, font, colour, value and start state right
// after FormCreate, and the creation order that decides which control lies
// above which.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "platform/headless/recording_message_box.h"
#include "platform/headless/recording_sound_service.h"
#include "platform/headless/recording_surface.h"
#include "platform/headless/virtual_clock.h"
#include "window/form1.h"

namespace klangvirke {
namespace {

using platform::Bevel;
using platform::Charset;
using platform::Color;
using platform::Control;
using platform::Font;
using K = platform::ControlKind;

// The window started as the program starts it.
struct StartedWindow {
  // Order matters in this struct: the form is built from the two recorders and the clock from the
  // form's window, so each must be declared after what it uses. Destruction runs the other way
  // round, which removes the clock and the surface before the form.
  platform::RecordingMessageBox messages;
  platform::RecordingSoundService sound;
  TForm1 form{{messages, sound, "."}};
  platform::RecordingSurface surface{692, 592, platform::kButtonFace};
  // The tests below never advance this clock, so no timer fires after FormCreate. The table
  // therefore describes the moment right after start-up, with the curve redraw still waiting and
  // the vibrato label still reading Kurve nr 1.
  platform::VirtualClock clock{form.Form1};

  StartedWindow() {
    // Attached before FormCreate, so the start-up already has a surface when it runs.
    form.Form1.AttachSurface(&surface);
    form.FormCreate();
  }

  // Looks up a control by name. The window's own name is handled separately, so the Form1 row goes
  // through the same check as the rows for its controls. The result may be null, which ExpectRow
  // reports as a missing control.
  Control* Find(const std::string& name) {
    return name == "Form1" ? &form.Form1 : form.Form1.Find(name);
  }
};

// --- The expected window ---------------------------------------------------

constexpr int kAny = INT_MIN;               // a place that is not checked
// An empty optional, which is different from an empty caption: PlHelp gives "" and must really
// have no text, while a row with kAnyText accepts whatever is there.
const std::optional<std::string> kAnyText;  // a caption that is not checked

// Visibility: its own flag and whether it is seen (it and all parents visible).
enum class Seen {
  // Requires both the control's own flag and those of its parents, so a control inside a hidden
  // group can never pass as Shown.
  Shown,     // visible and seen
  Hidden,    // not visible
  // Used for the children of closed groups. Their own flag must already be on, so that showing the
  // group is enough to bring them into view.
  Covered,   // visible itself, inside a hidden parent
  NotSeen,   // not seen; its own flag is not checked
  NonVisual  // a timer: neither is checked, nor its font
};

// Limits and position of a scroll bar, in the bar's own units. For the tone sliders a unit is a
// tenth of a hertz: SBToneEn at 4400 stands beside a panel reading 440.0 Hz, and SBToneTre at 2750
// beside 275.0 Hz.
struct Range {
  int min;
  int max;
  // For the simple partial sliders the position runs against the level: SB2 at 50 shows 0.5, SB4
  // at 75 shows 0.25, and those at 100 show 0.
  int position;
};
// A struct around one bool gives the state a type of its own, by which ExpectExtra recognises it
// in the variant. Radio buttons and the check box share it.
struct Checked {
  bool checked;
};
// Wrapped for the same reason as Checked: the type tells ExpectExtra that the number is a timer
// interval and not some other integer.
struct Interval {
  int ms;
};
// What one kind of control holds besides the common properties.
using Extra = std::variant<std::monostate, Range, Checked, Bevel, Interval>;

// One row of the table. It is an aggregate filled by position, so the member order is the column
// order, and inserting a member in the middle shifts the values of all rows. Members with a
// default may be left off at the end only: a row that needs a font must also give extra and
// enabled.
struct Expected {
  const char* name;
  K kind;
  const char* parent;  // "" for the window itself
  // Places count from the parent's own corner, not the window's: BtHelp2 at 314 lies inside
  // GbFrekvens, which itself starts at 238. The same number in two rows therefore means the same
  // place only if the parent is the same.
  int left;
  int top;
  int width;   // 0: not checked (labels size themselves)
  int height;  // 0: not checked
  // Compared exactly, including leading and trailing spaces, which several group captions contain.
  std::optional<std::string> caption;
  // Has no default, so each row must state how visible its control is.
  Seen seen;
  // Left empty, nothing specific to the kind is checked. The LbSek row names no bevel, for
  // example, so its edge style may be anything, while the P1 row demands a raised one.
  Extra extra = {};
  // For timers this tells whether the timer is running: TimerOpdaterIndhyld is expected enabled
  // and the other five disabled. Among the visible kinds, the three MED choices of the tutorial
  // are the disabled ones.
  bool enabled = true;
  Font font = {};  // the window font unless the row says otherwise
  // Without a value the background colour is not checked. Being the last column, it forces a row
  // that sets it to spell out the font as well, which is why kWindowFont exists as a name.
  std::optional<Color> color = std::nullopt;
};

// Equal to the default of the font column. It is written out only in rows that go on to give a
// colour.
const Font kWindowFont{};
// Fields that a designated initialiser leaves out keep the defaults of Font. This one therefore
// differs from the window font in height, weight and colour, and still expects the default family
// and character set.
const Font kHelpGlyph{.height = 19, .bold = true, .color = platform::kRed};
const Font kBold{.bold = true};
const Font kRedBold{.bold = true, .color = platform::kRed};
const Font kBold16{.height = 16, .bold = true};
const Font kHeight16{.height = 16};
const Font kWhiteText{.color = platform::kWhite};
const Font kWhiteBold{.bold = true, .color = platform::kWhite};
const Font kHelpHeading{.height = 13, .bold = true, .color = platform::kWhite};
const Font kGreyText{.color = platform::kGray};
const Font kWindowColourText{.color = platform::kWindowColor};
// The number in each of these names is the font height; weight, colour and character set stay at
// the defaults.
const Font kArial11{.family = "Arial", .height = 11};
const Font kArial12{.family = "Arial", .height = 12};
const Font kArial13{.family = "Arial", .height = 13};
const Font kArial19{.family = "Arial", .height = 19};
const Font kArial21{.family = "Arial", .height = 21};
const Font kArial24{.family = "Arial", .height = 24};
const Font kArial27{.family = "Arial", .height = 27};
// The only font here with its own character set. ExpectFont checks that set apart from the family
// name, because both must be right for the text to be drawn with symbols.
const Font kSymbol24{.family = "Symbol", .height = 24, .bold = true, .charset = Charset::Symbol};
// Fills the extra column in rows that have nothing to check there but need a later column. It
// holds std::monostate, the same as a row that stops before the column.
constexpr std::monostate kNoExtra;

// Short names for the kinds that fill most of the table. Kinds that occur in a single row, such as
// the check box and the edit field, are written as K:: values in place.
constexpr auto kGroup = K::GroupBox;
constexpr auto kLabel = K::Label;
constexpr auto kPanel = K::Panel;
constexpr auto kButton = K::PushButton;
constexpr auto kBitmap = K::BitmapButton;
constexpr auto kHBar = K::HorizontalScrollBar;
constexpr auto kVBar = K::VerticalScrollBar;
constexpr auto kRadio = K::RadioButton;
constexpr auto kTimer = K::Timer;

// Short names for the three common states. The other two, NotSeen and NonVisual, are written in
// full, which makes those rows stand out.
constexpr Seen kShown = Seen::Shown;
constexpr Seen kHidden = Seen::Hidden;
constexpr Seen kCovered = Seen::Covered;

// The gap is built from a count because 57 typed spaces could not be checked by eye. The
// comparison is exact, so the caption must be 10 + 57 + 7 = 74 characters long.
const std::string kWindowCaption = "Klangvirke" + std::string(57, ' ') + "Orvedal";

// One row per control, in the order the window is described.
// name, kind, parent, left, top, width, height, caption, seen, extra, enabled, font, colour
const std::vector<Expected>& Inventory() {
  // Built on the first call and then shared by the tests, which only get a constant reference. The
  // order of the rows is for the reader and is not checked; which control lies above which is
  // tested separately through CreationIndex. A new control needs a row here, or
  // TheWindowHasExactlyTheListedControls fails.
  static const std::vector<Expected> rows = {
      {"Form1", K::Window, "", kAny, kAny, 698, 617, kWindowCaption, kShown, kNoExtra, true,
       kWindowFont, platform::kButtonFace},

      // Sound group.
      {"GbLyd", kGroup, "Form1", 16, 7, 210, 120, " Lyd ", kShown},
      {"Button1", kButton, "GbLyd", 74, 14, 83, 41, "LYD", kShown, kNoExtra, true, kArial27},
      {"LbVol", kLabel, "GbLyd", 16, 65, 0, 0, "Volumen", kShown},
      {"SBVol", kHBar, "GbLyd", 74, 68, 81, 9, kAnyText, kShown, Range{1, 100, 100}},
      {"LbTid", kLabel, "GbLyd", 16, 84, 0, 0, "Tid (msek)", kShown},
      {"SBLength", kHBar, "GbLyd", 74, 87, 81, 9, kAnyText, kShown, Range{100, 5000, 2500}},
      {"LbSek", kPanel, "GbLyd", 168, 83, 33, 17, "2500", kShown},
      {"BtHelp1", kBitmap, "GbLyd", 174, 14, 25, 25, "?", kShown, kNoExtra, true, kHelpGlyph},

      // Frequency group and the tone-count radio buttons over it.
      {"GbFrekvens", kGroup, "Form1", 238, 8, 350, 120, "Frekvens og antal toner", kShown},
      {"RBEnToner", kRadio, "Form1", 256, 24, 65, 17, "En tone", kShown, Checked{true}},
      {"RBToToner", kRadio, "Form1", 256, 48, 65, 17, "To toner", kShown, Checked{false}},
      {"RBTreToner", kRadio, "Form1", 256, 72, 73, 17, "Tre toner", kShown, Checked{false}},
      {"RBFireToner", kRadio, "Form1", 256, 96, 73, 17, "Fire toner", kShown, Checked{false}},
      {"SBToneEn", kHBar, "GbFrekvens", 91, 21, 89, 9, kAnyText, kShown, Range{0, 17600, 4400}},
      {"SBToneTo", kHBar, "GbFrekvens", 91, 45, 89, 9, kAnyText, kHidden, Range{0, 17600, 3300}},
      {"SBToneTre", kHBar, "GbFrekvens", 91, 69, 89, 9, kAnyText, kHidden, Range{0, 17600, 2750}},
      {"SBToneFire", kHBar, "GbFrekvens", 91, 93, 89, 9, kAnyText, kHidden, Range{0, 17600, 4400}},
      {"LblToneEn", kPanel, "GbFrekvens", 190, 16, 54, 17, "440.0 Hz", kShown},
      {"LblToneTo", kPanel, "GbFrekvens", 190, 40, 54, 17, "330.0 Hz", kHidden},
      {"LblToneTre", kPanel, "GbFrekvens", 190, 64, 54, 17, "275.0 Hz", kHidden},
      {"LblToneFire", kPanel, "GbFrekvens", 190, 88, 54, 17, "440.0 Hz", kHidden},
      {"GbForsinkelse", kGroup, "GbFrekvens", 254, 10, 49, 107, "Starttid", kHidden},
      {"PForsinkelse2", kPanel, "GbForsinkelse", 8, 30, 32, 17, "0", kCovered},
      {"PForsinkelse3", kPanel, "GbForsinkelse", 8, 54, 32, 17, "0", kCovered},
      {"PForsinkelse4", kPanel, "GbForsinkelse", 8, 78, 32, 17, "0", kCovered},
      {"BtHelp2", kBitmap, "GbFrekvens", 314, 14, 25, 25, "?", kShown, kNoExtra, true, kHelpGlyph},

      // Sample-rate group.
      {"GbSampleRate", kGroup, "Form1", 600, 8, 80, 120, " SampleRate ", kShown},
      {"Label2", kLabel, "GbSampleRate", 8, 40, 0, 0, "Aktuel ", kShown},
      {"Label3", kLabel, "GbSampleRate", 8, 53, 0, 0, "samplerate:", kShown},
      {"LbSamplerate", kLabel, "GbSampleRate", 20, 72, 0, 0, "22050", kShown, kNoExtra, true,
       kBold},
      {"BtnSamplerate", kButton, "GbSampleRate", 8, 96, 64, 17, "Skift", kShown},
      {"BtHelp3", kBitmap, "GbSampleRate", 44, 14, 25, 25, "?", kShown, kNoExtra, true, kHelpGlyph},

      // Simple partial group: sliders at positions 100 minus the start levels.
      {"GbPar", kGroup, "Form1", 16, 135, 664, 176,
       "  Partialtoner (overtoner)  - den simple udgave ", kShown},
      {"SB1", kVBar, "GbPar", 62, 36, 17, 65, kAnyText, kShown, Range{0, 100, 0}},
      {"SB2", kVBar, "GbPar", 104, 36, 17, 65, kAnyText, kShown, Range{0, 100, 50}},
      {"SB3", kVBar, "GbPar", 146, 36, 17, 65, kAnyText, kShown, Range{0, 100, 70}},
      {"SB4", kVBar, "GbPar", 188, 36, 17, 65, kAnyText, kShown, Range{0, 100, 75}},
      {"SB5", kVBar, "GbPar", 230, 36, 17, 65, kAnyText, kShown, Range{0, 100, 80}},
      {"SB6", kVBar, "GbPar", 272, 36, 17, 65, kAnyText, kShown, Range{0, 100, 90}},
      {"SB7", kVBar, "GbPar", 314, 36, 17, 65, kAnyText, kShown, Range{0, 100, 100}},
      {"SB8", kVBar, "GbPar", 356, 36, 17, 65, kAnyText, kShown, Range{0, 100, 100}},
      {"SB9", kVBar, "GbPar", 398, 36, 17, 65, kAnyText, kShown, Range{0, 100, 100}},
      {"Sb10", kVBar, "GbPar", 440, 36, 17, 65, kAnyText, kShown, Range{0, 100, 100}},
      {"Sb11", kVBar, "GbPar", 482, 36, 17, 65, kAnyText, kShown, Range{0, 100, 100}},
      {"Sb12", kVBar, "GbPar", 524, 36, 17, 65, kAnyText, kShown, Range{0, 100, 100}},
      {"P1", kPanel, "GbPar", 52, 106, 36, 17, "1", kShown, Bevel::Raised},
      {"P2", kPanel, "GbPar", 94, 106, 36, 17, "0.5", kShown, Bevel::Raised},
      {"P3", kPanel, "GbPar", 137, 106, 36, 17, "0.3", kShown, Bevel::Raised},
      {"P4", kPanel, "GbPar", 179, 106, 36, 17, "0.25", kShown, Bevel::Raised},
      {"P5", kPanel, "GbPar", 221, 106, 36, 17, "0.2", kShown, Bevel::Raised},
      {"P6", kPanel, "GbPar", 263, 106, 36, 17, "0.1", kShown, Bevel::Raised},
      {"P7", kPanel, "GbPar", 305, 106, 36, 17, "0", kShown, Bevel::Raised},
      {"P8", kPanel, "GbPar", 348, 106, 36, 17, "0", kShown, Bevel::Raised},
      {"P9", kPanel, "GbPar", 390, 106, 36, 17, "0", kShown, Bevel::Raised},
      {"P10", kPanel, "GbPar", 432, 106, 36, 17, "0", kShown, Bevel::Raised},
      {"P11", kPanel, "GbPar", 474, 106, 36, 17, "0", kShown, Bevel::Raised},
      {"P12", kPanel, "GbPar", 516, 106, 36, 17, "0", kShown, Bevel::Raised},
      {"BtHelp4", kBitmap, "GbPar", 628, 14, 25, 25, "?", kShown, kNoExtra, true, kHelpGlyph},

      // Number headings over the partial groups, and the model switch.
      {"Lb1", kPanel, "Form1", 74, 152, 25, 18, "1", kShown, Bevel::None},
      {"Lb2", kPanel, "Form1", 116, 152, 25, 18, "2", kShown, Bevel::None},
      {"Lb3", kPanel, "Form1", 158, 152, 25, 18, "3", kShown, Bevel::None},
      {"Lb4", kPanel, "Form1", 200, 152, 25, 18, "4", kShown, Bevel::None},
      {"Lb5", kPanel, "Form1", 242, 152, 25, 18, "5", kShown, Bevel::None},
      {"Lb6", kPanel, "Form1", 284, 152, 25, 18, "6", kShown, Bevel::None},
      {"Lb7", kPanel, "Form1", 326, 152, 25, 18, "7", kShown, Bevel::None},
      {"Lb8", kPanel, "Form1", 367, 152, 25, 18, "8", kShown, Bevel::None},
      {"Lb9", kPanel, "Form1", 409, 152, 25, 18, "9", kShown, Bevel::None},
      {"Lb10", kPanel, "Form1", 451, 152, 25, 18, "10", kShown, Bevel::None},
      {"Lb11", kPanel, "Form1", 493, 152, 25, 18, "11", kShown, Bevel::None},
      {"Lb12", kPanel, "Form1", 535, 152, 25, 18, "12", kShown, Bevel::None},
      {"Cb1", kPanel, "Form1", 74, 312, 25, 18, "1", kHidden, Bevel::None},
      {"cb2", kPanel, "Form1", 116, 312, 25, 18, "2", kHidden, Bevel::None},
      {"cb3", kPanel, "Form1", 158, 312, 25, 18, "3", kHidden, Bevel::None},
      {"cb4", kPanel, "Form1", 200, 312, 25, 18, "4", kHidden, Bevel::None},
      {"cb5", kPanel, "Form1", 242, 312, 25, 18, "5", kHidden, Bevel::None},
      {"cb6", kPanel, "Form1", 284, 312, 25, 18, "6", kHidden, Bevel::None},
      {"cb7", kPanel, "Form1", 326, 312, 25, 18, "7", kHidden, Bevel::None},
      {"cb8", kPanel, "Form1", 367, 312, 25, 18, "8", kHidden, Bevel::None},
      {"cb9", kPanel, "Form1", 409, 312, 25, 18, "9", kHidden, Bevel::None},
      {"cb10", kPanel, "Form1", 451, 312, 25, 18, "10", kHidden, Bevel::None},
      {"cb11", kPanel, "Form1", 493, 312, 25, 18, "11", kHidden, Bevel::None},
      {"cb12", kPanel, "Form1", 535, 312, 25, 18, "12", kHidden, Bevel::None},
      {"Button2", kButton, "Form1", 64, 276, 345, 25,
       "SKIFT TIL UDVIDET MODEL - med grafen for svingning", kShown},

      // Extended partial group, hidden; its children are themselves visible.
      {"GbSinCos", kGroup, "Form1", 16, 135, 664, 338, " Partialtoner (overtoner - udvidet udgave ",
       kHidden},
      {"SbSinCos11", kVBar, "GbSinCos", 62, 36, 16, 65, kAnyText, kCovered, Range{-100, 100, 0}},
      {"SbSinCos12", kVBar, "GbSinCos", 104, 36, 16, 65, kAnyText, kCovered, Range{-100, 100, 0}},
      {"SbSinCos13", kVBar, "GbSinCos", 146, 36, 16, 65, kAnyText, kCovered, Range{-100, 100, 0}},
      {"SbSinCos14", kVBar, "GbSinCos", 188, 36, 16, 65, kAnyText, kCovered, Range{-100, 100, 0}},
      {"SbSinCos15", kVBar, "GbSinCos", 230, 36, 16, 65, kAnyText, kCovered, Range{-100, 100, 0}},
      {"SbSinCos16", kVBar, "GbSinCos", 272, 36, 17, 65, kAnyText, kCovered, Range{-100, 100, 0}},
      {"SbSinCos17", kVBar, "GbSinCos", 314, 36, 16, 65, kAnyText, kCovered, Range{-100, 100, 0}},
      {"SbSinCos18", kVBar, "GbSinCos", 356, 36, 16, 65, kAnyText, kCovered, Range{-100, 100, 0}},
      {"SbSinCos19", kVBar, "GbSinCos", 398, 36, 16, 65, kAnyText, kCovered, Range{-100, 100, 0}},
      {"SbSincos110", kVBar, "GbSinCos", 440, 36, 17, 65, kAnyText, kCovered, Range{-100, 100, 0}},
      {"SbSinCos111", kVBar, "GbSinCos", 482, 36, 17, 65, kAnyText, kCovered, Range{-100, 100, 0}},
      {"SbSinCos112", kVBar, "GbSinCos", 524, 36, 17, 65, kAnyText, kCovered, Range{-100, 100, 0}},
      {"SbSinCos21", kVBar, "GbSinCos", 62, 196, 16, 65, kAnyText, kCovered, Range{-100, 100, 0}},
      {"SbSinCos22", kVBar, "GbSinCos", 104, 196, 16, 65, kAnyText, kCovered, Range{-100, 100, 0}},
      {"SbSinCos23", kVBar, "GbSinCos", 146, 196, 16, 65, kAnyText, kCovered, Range{-100, 100, 0}},
      {"SbSinCos24", kVBar, "GbSinCos", 188, 196, 16, 65, kAnyText, kCovered, Range{-100, 100, 0}},
      {"SbSinCos25", kVBar, "GbSinCos", 230, 196, 16, 65, kAnyText, kCovered, Range{-100, 100, 0}},
      {"SbSinCos26", kVBar, "GbSinCos", 272, 196, 16, 65, kAnyText, kCovered, Range{-100, 100, 0}},
      {"SbSinCos27", kVBar, "GbSinCos", 314, 196, 16, 65, kAnyText, kCovered, Range{-100, 100, 0}},
      {"SbSinCos28", kVBar, "GbSinCos", 356, 196, 16, 65, kAnyText, kCovered, Range{-100, 100, 0}},
      {"SbSinCos29", kVBar, "GbSinCos", 398, 196, 17, 65, kAnyText, kCovered, Range{-100, 100, 0}},
      {"SbSinCos210", kVBar, "GbSinCos", 440, 196, 17, 65, kAnyText, kCovered, Range{-100, 100, 0}},
      {"SbSinCos211", kVBar, "GbSinCos", 482, 196, 17, 65, kAnyText, kCovered, Range{-100, 100, 0}},
      {"SbSinCos212", kVBar, "GbSinCos", 524, 196, 17, 65, kAnyText, kCovered, Range{-100, 100, 0}},
      // The sine and combined panels get their numbers at the first switch.
      {"PSinCos11", kPanel, "GbSinCos", 52, 108, 36, 17, kAnyText, kCovered},
      {"PSinCos12", kPanel, "GbSinCos", 94, 108, 36, 17, kAnyText, kCovered},
      {"PSinCos13", kPanel, "GbSinCos", 137, 108, 36, 17, kAnyText, kCovered},
      {"PSinCos14", kPanel, "GbSinCos", 179, 108, 36, 17, kAnyText, kCovered},
      {"PSinCos15", kPanel, "GbSinCos", 221, 108, 36, 17, kAnyText, kCovered},
      {"PSinCos16", kPanel, "GbSinCos", 263, 108, 36, 17, kAnyText, kCovered},
      {"PSinCos17", kPanel, "GbSinCos", 305, 108, 36, 17, kAnyText, kCovered},
      {"PSinCos18", kPanel, "GbSinCos", 348, 108, 36, 17, kAnyText, kCovered},
      {"PSinCos19", kPanel, "GbSinCos", 390, 108, 36, 17, kAnyText, kCovered},
      {"PSinCos110", kPanel, "GbSinCos", 432, 108, 36, 17, kAnyText, kCovered},
      {"PSinCos111", kPanel, "GbSinCos", 474, 108, 36, 17, kAnyText, kCovered},
      {"PsinCos112", kPanel, "GbSinCos", 516, 108, 36, 17, kAnyText, kCovered},
      {"PSinCos21", kPanel, "GbSinCos", 52, 268, 36, 17, "0", kCovered},
      {"PSinCos22", kPanel, "GbSinCos", 94, 268, 36, 17, "0", kCovered},
      {"PSinCos23", kPanel, "GbSinCos", 137, 268, 36, 17, "0", kCovered},
      {"PSinCos24", kPanel, "GbSinCos", 179, 268, 36, 17, "0", kCovered},
      {"PSinCos25", kPanel, "GbSinCos", 221, 268, 36, 17, "0", kCovered},
      {"PSinCos26", kPanel, "GbSinCos", 263, 268, 36, 17, "0", kCovered},
      {"PSinCos27", kPanel, "GbSinCos", 305, 268, 36, 17, "0", kCovered},
      {"PSinCos28", kPanel, "GbSinCos", 348, 268, 36, 17, "0", kCovered},
      {"PSinCos29", kPanel, "GbSinCos", 390, 268, 36, 17, "0", kCovered},
      {"PsinCos210", kPanel, "GbSinCos", 432, 268, 36, 17, "0", kCovered},
      {"PSinCos211", kPanel, "GbSinCos", 474, 268, 36, 17, "0", kCovered},
      {"PSinCos212", kPanel, "GbSinCos", 516, 268, 36, 17, "0", kCovered},
      {"PSinCos31", kPanel, "GbSinCos", 52, 308, 36, 17, kAnyText, kCovered, Bevel::None},
      {"PSinCos32", kPanel, "GbSinCos", 94, 308, 36, 17, kAnyText, kCovered, Bevel::None},
      {"PSinCos33", kPanel, "GbSinCos", 137, 308, 36, 17, kAnyText, kCovered, Bevel::None},
      {"PSinCos34", kPanel, "GbSinCos", 179, 308, 36, 17, kAnyText, kCovered, Bevel::None},
      {"PSinCos35", kPanel, "GbSinCos", 221, 308, 36, 17, kAnyText, kCovered, Bevel::None},
      {"PSinCos36", kPanel, "GbSinCos", 263, 308, 36, 17, kAnyText, kCovered, Bevel::None},
      {"PSinCos37", kPanel, "GbSinCos", 305, 308, 36, 17, kAnyText, kCovered, Bevel::None},
      {"PSinCos38", kPanel, "GbSinCos", 348, 308, 36, 17, kAnyText, kCovered, Bevel::None},
      {"PSinCos39", kPanel, "GbSinCos", 390, 308, 36, 17, kAnyText, kCovered, Bevel::None},
      {"PSinCos310", kPanel, "GbSinCos", 432, 308, 36, 17, kAnyText, kCovered, Bevel::None},
      {"PSinCos311", kPanel, "GbSinCos", 474, 308, 36, 17, kAnyText, kCovered, Bevel::None},
      {"PSinCos312", kPanel, "GbSinCos", 516, 308, 36, 17, kAnyText, kCovered, Bevel::None},
      {"LbSin", kLabel, "GbSinCos", 12, 56, 0, 0, "Sinus-", kCovered},
      {"LbSin2", kLabel, "GbSinCos", 12, 72, 0, 0, "delen", kCovered},
      {"LbCos", kLabel, "GbSinCos", 11, 214, 0, 0, "Cosinus-", kCovered},
      {"LbCos2", kLabel, "GbSinCos", 15, 230, 0, 0, "delen", kCovered},
      {"LbSinCosSamletOvertone", kLabel, "GbSinCos", 16, 292, 0, 0, "Partialtoner - samlet",
       kCovered},
      {"BtHelp5", kBitmap, "GbSinCos", 628, 14, 25, 25, "?", kCovered, kNoExtra, true, kHelpGlyph},

      // Preset column.
      {"BtSinus", kButton, "Form1", 595, 183, 73, 17, "Sinus-tone", kShown},
      {"BtTrompet", kButton, "Form1", 595, 203, 73, 17, "Trompet", kShown},
      {"BtCla", kButton, "Form1", 595, 223, 73, 17, "Klarinet", kShown},
      {"BtFlute", kButton, "Form1", 595, 243, 73, 17, "Fløjte", kShown},
      {"BtKlaver", kButton, "Form1", 595, 263, 73, 17, "Klaver", kShown},
      {"BtViolin", kButton, "Form1", 595, 283, 73, 17, "Violin", kShown},
      {"BtDefault", kButton, "Form1", 595, 303, 75, 17, "Default", kHidden},
      {"BtSavtak", kButton, "Form1", 595, 323, 73, 17, "Savtak-form", kHidden},
      {"BtTrekant", kButton, "Form1", 595, 343, 73, 17, "Trekant-form", kHidden},
      {"BtFirkant", kButton, "Form1", 595, 363, 75, 17, "Firkant-form", kHidden},
      {"PInstrumentInf", kPanel, "Form1", 440, 264, 153, 41, kAnyText, kShown, Bevel::None},
      {"LInstrumentInf1", kLabel, "PInstrumentInf", 8, 8, 0, 0, "Du skal selv tilføje eller fjerne",
       kShown},
      {"LInstrumentInf2", kLabel, "PInstrumentInf", 8, 24, 0, 0, " evt vibrato eller indhyldning",
       kShown},

      // Envelope and vibrato groups, the vibrato settings.
      {"GbIndhyldning", kGroup, "Form1", 16, 318, 210, 49, " Indhyldning ", kShown},
      {"BtnSkiftBaereFunkMBesked", kButton, "GbIndhyldning", 8, 24, 97, 17, "Skift Vol.-forløb",
       kShown},
      {"BtnSkiftBaereFunk", kButton, "GbIndhyldning", 8, 24, 97, 17, "BtnSkiftBaereFunk", kShown},
      {"BtHelp6", kBitmap, "GbIndhyldning", 174, 14, 25, 25, "?", kShown, kNoExtra, true,
       kHelpGlyph},
      {"GbVibrato", kGroup, "Form1", 238, 318, 443, 49, " Vibrato - dæmpning ", kShown},
      {"BtnSkiftVibratoFunk", kButton, "GbVibrato", 8, 24, 97, 17, "Skift vibrato-forløb", kShown},
      {"BtEksempel1", kButton, "GbVibrato", 174, 24, 75, 17, "Eksempel 1", kShown},
      {"BtEksempel2", kButton, "GbVibrato", 292, 24, 73, 17, "Eksempel 2", kShown},
      {"LEks1", kLabel, "GbVibrato", 178, 9, 0, 0, "Violin-vibrato", kShown},
      {"LEks2a", kLabel, "GbVibrato", 280, 9, 0, 0, "\"Frekvensmodulation\"", kShown},
      {"BtHelp7", kBitmap, "GbVibrato", 407, 14, 25, 25, "?", kShown, kNoExtra, true, kHelpGlyph},
      {"LbVibratodybde", kLabel, "Form1", 415, 378, 0, 0, "Vibratodybde", kShown},
      {"SBVibratoDybde", kHBar, "Form1", 415, 396, 89, 16, kAnyText, kShown, Range{0, 2000, 0}},
      {"LabelVibratodybde", kPanel, "Form1", 515, 396, 51, 17, "0 Hz", kShown},
      {"LbVibratofrekvens", kLabel, "Form1", 415, 424, 0, 0, "Vibratofrekvens", kShown},
      {"SBVibratoFrekvens", kHBar, "Form1", 415, 442, 89, 16, kAnyText, kShown, Range{0, 440, 0}},
      {"LabelVibratofrekvens", kPanel, "Form1", 515, 442, 51, 17, "0 Hz", kShown},

      // Curve plot labels. The vibrato curve number reads "Kurve nr 0" only
      // once the curve redraw timer has run.
      {"LbY1", kLabel, "Form1", 28, 378, 0, 0, "Volumen", kShown},
      {"LbTid1", kLabel, "Form1", 160, 450, 0, 0, "tid", kShown},
      {"LbIndhyldKurveNr", kLabel, "Form1", 116, 380, 0, 0, "Kurve nr 1", kShown, kNoExtra, true,
       kRedBold},
      {"LbY2", kLabel, "Form1", 257, 378, 0, 0, "Vibrato-frek.", kShown},
      {"LbTid2", kLabel, "Form1", 389, 450, 0, 0, "tid", kShown},
      {"LbVibratoKurveNr", kLabel, "Form1", 333, 380, 0, 0, "Kurve nr 1", kShown, kNoExtra, true,
       kRedBold},

      // Help panel with topic 0, and the buttons below the preset column.
      {"PlHelp", kPanel, "Form1", 15, 487, 664, 92, "", kShown, kNoExtra, true, kWindowFont,
       platform::kHotLight},
      {"LHelp1", kLabel, "PlHelp", 32, 14, 0, 0, "KLANGVIRKE:", kShown, kNoExtra, true,
       kHelpHeading},
      {"LHelp2", kLabel, "PlHelp", 32, 38, 0, 0,
       "På denne tonegenerator kan du regule en tones FREKVENS, tonens OVERTONESAMMENSÆTNING, "
       "tones INDHYLDNING",
       kShown, kNoExtra, true, kWhiteText},
      {"LHelp3", kLabel, "PlHelp", 32, 54, 0, 0,
       "(forløb over tid) og sammensætningen af tonens VIBRATO. Tryk på knappen LYD for at høre "
       "tonen, og på knappen   f(x)= ",
       kShown, kNoExtra, true, kWhiteText},
      {"LHelp4", kLabel, "PlHelp", 32, 70, 0, 0,
       "for at se og høre formler og grafer. DU SKAL LYTTE MED HØRETELEFONER, HVIS DU SKAL KUNNE "
       "HØRE NOGET.",
       kShown, kNoExtra, true, kWhiteText},
      {"LHelp5", kLabel, "PlHelp", 32, 86, 0, 0, "", kShown, kNoExtra, true, kWhiteText},
      {"LHelp6", kLabel, "PlHelp", 32, 102, 0, 0, "", kShown, kNoExtra, true, kWhiteText},
      {"LHelp7", kLabel, "PlHelp", 32, 118, 0, 0, "", kShown, kNoExtra, true, kWhiteText},
      {"LHelp8", kLabel, "PlHelp", 32, 134, 0, 0, "", kShown, kNoExtra, true, kWhiteText},
      {"LHelp9", kLabel, "PlHelp", 32, 160, 0, 0, "", kShown, kNoExtra, true, kWhiteText},
      {"plHelp0", kPanel, "Form1", 600, 539, 45, 17, "g(x)=", kShown, kNoExtra, true, kWhiteBold,
       platform::kDesktop},
      {"BtVisFormler", kBitmap, "Form1", 595, 395, 75, 30, "", kShown},
      {"BtTilbage", kButton, "Form1", 595, 415, 75, 17, "Tilbage", kHidden, kNoExtra, true, kBold},
      {"CheckboxLyd", K::CheckBox, "Form1", 495, 417, 89, 17, "Udelad lyden", kHidden,
       Checked{false}},
      {"BtReset", kButton, "Form1", 595, 445, 73, 17, "Reset", kShown, kNoExtra, true, kRedBold},

      // Formula tutorial, closed.
      {"LbGrafInf1", kLabel, "Form1", 136, 2, 0, 0,
       "Både lyd og graf er på den form forskriften angiver, men koificienterne er ikke de "
       "samme. ",
       kHidden, kNoExtra, true, kGreyText},
      {"LbGrafInf2", kLabel, "Form1", 73, 18, 0, 0,
       "Normalt vil det kræve et udsnit på fx 3 sek for at se indhyldning, 0.5 sek for at se "
       "vibrato og 0.01 sek for at se frekvensen.",
       kHidden, kNoExtra, true, kGreyText},
      {"PlVaelgFoerst", kPanel, "Form1", 120, 360, 457, 41,
       "Vælg først mellem en sinustone og en sammensat tone!", kHidden, kNoExtra, true, kBold16},
      {"GbS", kGroup, "Form1", 40, 240, 140, 105, " Sinustone eller ", kHidden},
      {"Label4", kLabel, "GbS", 8, 16, 0, 0, "sammensat tone", kCovered},
      {"RbSNej", kRadio, "GbS", 16, 40, 113, 17, "Sinus-tone", kCovered, Checked{false}},
      {"RbSJa", kRadio, "GbS", 16, 64, 113, 17, "Sammensat tone", kCovered, Checked{false}},
      {"GbSI", kGroup, "Form1", 200, 240, 140, 105, " Indhyldning (volumen)", kHidden},
      {"RbSINej", kRadio, "GbSI", 16, 40, 113, 17, "UDEN indhyldning", kCovered, Checked{true}},
      {"RbSIJa", kRadio, "GbSI", 16, 64, 113, 17, "MED indhyldning", kCovered, Checked{false},
       false},
      {"Gbsiv", kGroup, "Form1", 360, 240, 140, 105, "Vibrato", kHidden},
      {"RbSIVNej", kRadio, "Gbsiv", 16, 40, 105, 17, "UDEN vibrato-", kCovered, Checked{true}},
      {"RbSIVJa", kRadio, "Gbsiv", 16, 64, 89, 17, "MED vibrato", kCovered, Checked{false}, false},
      {"GbSIVI", kGroup, "Form1", 520, 240, 140, 105, " Vibrato-dæmpning", kHidden},
      {"Label7", kLabel, "GbSIVI", 10, 16, 0, 0, "(Vibrato-indhyldning)", kCovered},
      {"RbSIVINej", kRadio, "GbSIVI", 16, 40, 113, 17, "UDEN dæmpning", kCovered, Checked{true}},
      {"RbSIVIJa", kRadio, "GbSIVI", 16, 64, 113, 17, "MED dæmpning", kCovered, Checked{false},
       false},
      {"LabelHVOR", kLabel, "Form1", 340, 420, 0, 0, "hvor", kHidden, kNoExtra, true, kHeight16},
      // Shown, but outside the visible client area.
      {"BtVisFormler2", kButton, "Form1", 688, 648, 73, 17, "Vis Formler", kShown, kNoExtra, true,
       kRedBold},
      {"BtBestemNummer", kButton, "Form1", 344, 592, 75, 25, "BtBestemNummer", kShown},
      {"BtTegnSin", kButton, "Form1", 704, 696, 97, 17, "BtTegnSin", kHidden},
      {"BtTegnS", kButton, "Form1", 800, 656, 97, 17, "BtTegnS", kHidden},
      {"BtTegnI", kButton, "Form1", 784, 640, 75, 17, "BtTegnI", kHidden},
      {"BtTegnSI", kButton, "Form1", 600, 608, 129, 17, "BtTegnSI", kHidden},
      {"BtTegnV", kButton, "Form1", 920, 664, 75, 17, "BtTegnV", kHidden},
      {"BtTegnSV", kButton, "Form1", 920, 680, 81, 17, "BtTegnSV", kHidden},
      {"BtTegnIV", kButton, "Form1", 920, 648, 75, 17, "BtTegnIV", kHidden},
      {"BtTegnSIV", kButton, "Form1", 824, 672, 75, 17, "BtTegnSIV", kHidden},
      {"BtTegnVI", kButton, "Form1", 928, 712, 75, 17, "BtTegnVI", kHidden},
      {"BtTegnSVI", kButton, "Form1", 800, 704, 97, 17, "BtTegnSVI", kHidden},
      {"BtTegnIVI", kButton, "Form1", 920, 696, 75, 17, "BtTegnIVI", kHidden},
      {"BtTegnSIVI", kButton, "Form1", 800, 688, 121, 17, "BtTegnSIVI", kHidden},

      // Formula pieces, hidden, flat, black; the labels inside them.
      {"F1", kPanel, "Form1", 8, 360, 72, 54, "g(x) = ", kHidden, Bevel::None, true, kArial24},
      {"F2", kPanel, "Form1", 80, 360, 48, 54, "I(x) *", kHidden, Bevel::None, true, kArial21},
      {"F3", kPanel, "Form1", 128, 360, 33, 54, "å", kHidden, Bevel::None, true, kSymbol24},
      {"F3Label2", kLabel, "F3", 10, 2, 0, 0, "O", kCovered, kNoExtra, true, kArial11},
      {"F3Label3", kLabel, "F3", 16, 2, 0, 0, "O", kCovered, kNoExtra, true, kArial11},
      {"F3Label1", kLabel, "F3", 10, 38, 0, 0, "i=1", kCovered, kNoExtra, true, kArial12},
      {"F4", kPanel, "Form1", 161, 360, 34, 54, "[  i *", kHidden, Bevel::None, true, kArial19},
      {"F5", kPanel, "Form1", 202, 360, 158, 54, "a * sin( i*2 pi * frek", kHidden, Bevel::None,
       true, kArial19},
      // Its visibility follows F8's once the formula glide runs.
      {"F5label", kLabel, "F5", 16, 24, 0, 0, "i", Seen::NotSeen, kNoExtra, true, kArial13},
      {"F6", kPanel, "Form1", 341, 360, 23, 54, "(x)", kHidden, Bevel::None, true, kArial19},
      {"F7", kPanel, "Form1", 364, 360, 37, 54, " * x ) ", kHidden, Bevel::None, true, kArial19},
      {"F8", kPanel, "Form1", 401, 360, 209, 54, "+ i * b  * cos( i * 2 pi frek", kHidden,
       Bevel::None, true, kArial19},
      {"Label8", kLabel, "F8", 54, 24, 0, 0, "i", kCovered, kNoExtra, true, kArial13},
      {"F9", kPanel, "Form1", 610, 360, 25, 54, "(x)", kHidden, Bevel::None, true, kArial19},
      {"f10", kPanel, "Form1", 635, 360, 41, 54, "* x  ]", kHidden, Bevel::None, true, kArial19},
      {"F11", kPanel, "Form1", 48, 440, 465, 41,
       "frek(x) = grundfrek + vib       * [ 1 + sin( 2 pi * vib     * x ) ]", kHidden, Bevel::None,
       true, kArial19},
      {"F11Label", kLabel, "F11", 202, 24, 0, 0, "dybde", kCovered, kNoExtra, true, kArial12},
      {"F11labela", kLabel, "F11", 399, 24, 0, 0, "frek", kCovered, kNoExtra, true, kArial12},
      {"F12", kPanel, "Form1", 513, 440, 122, 41, "* dæmp     (x)", kHidden, Bevel::None, true,
       kArial19},
      {"F12label", kLabel, "F12", 75, 24, 0, 0, "frek", kCovered, kNoExtra, true, kArial12},

      // Value-entry panels, closed.
      {"PlAngivVaerdi2", kPanel, "Form1", 193, 273, 337, 113, "PlAngivVaerdi2", kHidden, kNoExtra,
       true, kWindowFont, platform::kWhite},
      {"PlAngivVaerdi", kPanel, "Form1", 200, 280, 321, 97, "", kHidden, kNoExtra, true,
       kWindowFont, platform::kHotLight},
      {"LbAngivVaerdi1", kLabel, "PlAngivVaerdi", 24, 8, 0, 0, kAnyText, kCovered, kNoExtra, true,
       kWindowColourText},
      {"LbAngivVaerdi2", kLabel, "PlAngivVaerdi", 24, 24, 0, 0, kAnyText, kCovered, kNoExtra, true,
       kWindowColourText},
      {"EdNySinCos", K::Edit, "PlAngivVaerdi", 24, 56, 49, 21, "EdNySinCos", kCovered},
      {"BtLukNySinCos", kButton, "PlAngivVaerdi", 168, 56, 99, 17, "LUK", kCovered},
      {"Label1", kLabel, "PlAngivVaerdi", 24, 120, 0, 0,
       "Angiv indstillingen af scrollbaren ved at skrive et tal mellem 100 og -100 hvor 100 "
       "svarer til tallet 1",
       kCovered},

      // Erase panels, never seen. NyPanelFjern is placed when the tutorial opens.
      {"Panel1", kPanel, "Form1", 32, 384, 161, 121, kAnyText, kHidden},
      {"Panel2", kPanel, "Form1", 205, 272, 425, 200, kAnyText, kHidden},
      {"PFjernGraf", kPanel, "Form1", 230, 8, 364, 130, kAnyText, kHidden},
      {"NyPanelFjern", kPanel, "Form1", kAny, kAny, 0, 0, kAnyText, kHidden},
      {"PlFjernAlt", kPanel, "Form1", 1, 1, 900, 600, kAnyText, kHidden},

      // Timers. Start-up ends with a curve redraw request, so the redraw
      // timer runs; the others are disabled.
      {"LydTimer", kTimer, "Form1", kAny, kAny, 0, 0, kAnyText, Seen::NonVisual, Interval{10},
       false},
      {"TimerOpdaterIndhyld", kTimer, "Form1", kAny, kAny, 0, 0, kAnyText, Seen::NonVisual,
       Interval{20}, true},
      {"EksempelTimer", kTimer, "Form1", kAny, kAny, 0, 0, kAnyText, Seen::NonVisual, Interval{30},
       false},
      {"Timerhop", kTimer, "Form1", kAny, kAny, 0, 0, kAnyText, Seen::NonVisual, Interval{20},
       false},
      {"KurveGlid", kTimer, "Form1", kAny, kAny, 0, 0, kAnyText, Seen::NonVisual, Interval{100},
       false},
      {"TimerFormelglid", kTimer, "Form1", kAny, kAny, 0, 0, kAnyText, Seen::NonVisual,
       Interval{100}, false},
  };
  return rows;
}

// Buttons whose click operations serve as named operations; a build may keep
// them as controls (never shown) or as plain operations only.
const std::set<std::string>& CommandButtons() {
  // A name in this set is allowed in the window but not required. A control that the user can see
  // belongs in Inventory instead, since the buttons named here must never be shown.
  static const std::set<std::string> names = {"BtnGivNavn",
                                              "BtnGivPlads",
                                              "BtBeregneFormelplacering",
                                              "BtnJusterPar",
                                              "BtnIndhyldVol",
                                              "BtnIndhyldVibrato",
                                              "BtOpdaterIndhyldning",
                                              "BtnDisableSkydere",
                                              "BtOpdaterSbSinCos",
                                              "BtTegnGraf",
                                              "BtnDeElAktiverValg",
                                              "BtAngivVaerdi",
                                              "BtHelp",
                                              "BtLukBesked",
                                              "BtFjern",
                                              "NyBtGivPlads",
                                              "NyBtTegnGraf"};
  return names;
}

// --- Checks ----------------------------------------------------------------

void ExpectSeen(const Control& c, Seen seen) {
  const std::string& name = c.Name();
  // Has a case for each Seen value and no default, so a compiler that warns about unhandled
  // enumerators can point here when a value is added.
  switch (seen) {
    case Seen::Shown:
      // Visible reads the control's own flag and Shown also takes its parents into account.
      // Checking both tells a control that is switched off from one that a hidden parent covers.
      EXPECT_TRUE(c.Visible()) << name << " should be visible";
      EXPECT_TRUE(c.Shown()) << name << " should be seen";
      break;
    case Seen::Hidden:
      EXPECT_FALSE(c.Visible()) << name << " should be hidden";
      // The own flag is enough here: a control that is off itself cannot be seen, whatever its
      // parents are.
      break;
    case Seen::Covered:
      // Both halves are needed. With the second alone, a control that is itself hidden would pass,
      // and it would stay missing when its group is opened.
      EXPECT_TRUE(c.Visible()) << name << " should be visible itself";
      EXPECT_FALSE(c.Shown()) << name << " should not be seen: a parent is hidden";
      break;
    case Seen::NotSeen:
      // The own flag is left open on purpose, as for F5label, so only the combined result counts.
      EXPECT_FALSE(c.Shown()) << name << " should not be seen";
      break;
    case Seen::NonVisual:
      break;
  }
}

// Compares the font field by field instead of as a whole, so a failure names the property that
// differs, and several wrong properties are reported in one run.
void ExpectFont(const Control& c, const Font& want) {
  const Font& got = c.GetFont();
  const std::string& name = c.Name();
  EXPECT_EQ(got.family, want.family) << name << " font family";
  EXPECT_EQ(got.height, want.height) << name << " font height";
  EXPECT_EQ(got.bold, want.bold) << name << " font bold";
  // Colours are compared as text so that a failure shows them in readable form.
  EXPECT_EQ(platform::ColorText(got.color), platform::ColorText(want.color))
      << name << " font colour";
  // Only the distinction between Symbol and anything else counts; two different sets that are both
  // not Symbol pass as equal.
  EXPECT_EQ(got.charset == Charset::Symbol, want.charset == Charset::Symbol)
      << name << " symbol character set";
}

// Picks the check by the type the variant holds; an empty extra matches no branch and checks
// nothing. The casts are unchecked, so two things must hold: the caller has compared the control's
// kind with the row's, and the row's extra fits that kind, such as a Range for scroll bars and a
// Bevel for panels.
void ExpectExtra(const Control& c, const Extra& extra) {
  const std::string& name = c.Name();
  if (const auto* range = std::get_if<Range>(&extra)) {
    // Horizontal and vertical bars are separate kinds but share the ScrollBar class, so one cast
    // serves both.
    const auto& bar = static_cast<const platform::ScrollBar&>(c);
    EXPECT_EQ(bar.Min(), range->min) << name << " minimum";
    EXPECT_EQ(bar.Max(), range->max) << name << " maximum";
    EXPECT_EQ(bar.Position(), range->position) << name << " position";
  } else if (const auto* checked = std::get_if<Checked>(&extra)) {
    // Checked is used by two unrelated rows of controls, and the state is read through the class
    // that matches, so the kind has to be asked again here.
    if (c.Kind() == K::RadioButton) {
      EXPECT_EQ(static_cast<const platform::RadioButton&>(c).Checked(), checked->checked)
          << name << " checked";
    } else {
      EXPECT_EQ(static_cast<const platform::CheckBox&>(c).Checked(), checked->checked)
          << name << " checked";
    }
  } else if (const auto* bevel = std::get_if<Bevel>(&extra)) {
    // Converted to int so that a failure prints a number, which the legend in the message
    // explains.
    EXPECT_EQ(static_cast<int>(static_cast<const platform::Panel&>(c).BevelOuter()),
              static_cast<int>(*bevel))
        << name << " outer bevel (0 none, 1 raised, 2 lowered)";
  } else if (const auto* interval = std::get_if<Interval>(&extra)) {
    EXPECT_EQ(static_cast<const platform::Timer&>(c).Interval(), interval->ms)
        << name << " interval";
  }
}

// Checks one row against the live window. Problems are reported without ending the test, so one
// run lists the faults of the whole table. Only a missing control or a wrong kind stops the row
// early, because the later checks would have nothing valid to read.
void ExpectRow(StartedWindow& window, const Expected& row) {
  Control* c = window.Find(row.name);
  if (c == nullptr) {
    // ADD_FAILURE marks the test as failed but continues, so the explicit return is what keeps the
    // null pointer from being used below.
    ADD_FAILURE() << row.name << " is not a control of the window";
    return;
  }
  const std::string name = row.name;
  if (c->Kind() != row.kind) {
    ADD_FAILURE() << name << " is a " << platform::KindName(c->Kind()) << ", expected a "
                  << platform::KindName(row.kind);
    return;  // the kind's own properties cannot be read
  }
  // The window has no parent, and the empty name used for it matches the empty parent column of
  // the Form1 row.
  const std::string parent = c->Parent() != nullptr ? c->Parent()->Name() : "";
  EXPECT_EQ(parent, row.parent) << name << " parent";
  // Left and top are skipped one by one. Timers use kAny for both, since they have no place worth
  // checking, and so does the window itself.
  if (row.left != kAny) {
    EXPECT_EQ(c->Left(), row.left) << name << " left";
  }
  if (row.top != kAny) {
    EXPECT_EQ(c->Top(), row.top) << name << " top";
  }
  // Labels size themselves to their text, so their rows carry 0 for both measures and this check
  // is passed over.
  if (row.width != 0) {
    EXPECT_EQ(c->Width(), row.width) << name << " width";
  }
  if (row.height != 0) {
    EXPECT_EQ(c->Height(), row.height) << name << " height";
  }
  // Tests whether the row names a caption, not whether that caption has text: LHelp5 gives "" and
  // is compared, while SBVol gives kAnyText and is not.
  if (row.caption) {
    EXPECT_EQ(c->Caption(), *row.caption) << name << " caption";
  }
  ExpectSeen(*c, row.seen);
  // Checked for every row, timers included, where it shows whether the timer was started.
  EXPECT_EQ(c->Enabled(), row.enabled) << name << (row.enabled ? " enabled" : " disabled");
  // Timers are never drawn, so the default font in their rows is no expectation.
  if (row.seen != Seen::NonVisual) {
    ExpectFont(*c, row.font);
  }
  if (row.color) {
    EXPECT_EQ(platform::ColorText(c->GetColor()), platform::ColorText(*row.color))
        << name << " colour";
  }
  // Comes after the kind check at the top, which the casts in ExpectExtra depend on.
  ExpectExtra(*c, row.extra);
}

class StartupInventory : public ::testing::Test {
 protected:
  // GoogleTest creates a new fixture for each test, so every test starts its own window and cannot
  // be disturbed by another.
  StartedWindow window;

  // Gives the position of a control in AllControls, which stands for the order of creation: a
  // higher index means created later and lying further up. An unknown name gives -1, and callers
  // must test for it before they compare two results.
  int CreationIndex(const std::string& name) {
    const auto& all = window.form.Form1.AllControls();
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (all[i]->Name() == name) {
        return static_cast<int>(i);
      }
    }
    return -1;
  }
};

TEST_F(StartupInventory, EveryControlHasItsStartState) {
  // All rows run even when some fail, and each message begins with the control's name, so no extra
  // trace is needed to find the row.
  for (const Expected& row : Inventory()) {
    ExpectRow(window, row);
  }
}

// Compares table and window in both directions. The first loop over the rows finds controls that
// the window lacks, and the last one finds controls that the table lacks, so neither can grow
// unnoticed.
TEST_F(StartupInventory, TheWindowHasExactlyTheListedControls) {
  std::map<std::string, int> inWindow;
  for (const Control* c : window.form.Form1.AllControls()) {
    // Counts instead of just collecting names, because a name used twice in the window would
    // disappear in a set. A new key starts at 0 before the increment.
    ++inWindow[c->Name()];
  }
  std::set<std::string> listed;
  for (const Expected& row : Inventory()) {
    // insert reports through second whether the name was new, so one call both records the row and
    // detects a duplicate.
    EXPECT_TRUE(listed.insert(row.name).second) << row.name << " is listed twice";
    // Form1 is the window, not one of its controls, so its row is not looked up in the counts.
    if (std::string(row.name) != "Form1") {
      EXPECT_EQ(inWindow.count(row.name), 1u) << row.name << " is missing from the window";
    }
  }
  for (const auto& [name, count] : inWindow) {
    // Applies to command buttons too: they may be absent or present once, but not twice.
    EXPECT_EQ(count, 1) << name << " occurs " << count << " times in the window";
    if (listed.count(name) == 0) {
      // The only excuse for a control without a row is being one of the command buttons.
      EXPECT_EQ(CommandButtons().count(name), 1u) << name << " is a control that is not listed";
    }
  }
}

// Goes through the controls that exist and not through the names, so a window that keeps none of
// the command buttons passes as well.
TEST_F(StartupInventory, CommandButtonsKeptAsControlsAreNeverSeen) {
  for (const Control* c : window.form.Form1.AllControls()) {
    if (CommandButtons().count(c->Name()) != 0) {
      EXPECT_EQ(c->Kind(), K::PushButton) << c->Name();
      // Asks whether the button is seen, not whether its own flag is off, so one that lies inside
      // a hidden parent is accepted too.
      EXPECT_FALSE(c->Shown()) << c->Name();
    }
  }
}

// Where two controls cover the same pixels, the one created later is drawn on top. Creating them
// in another order would hide a control while its place, size and visibility all still matched the
// table, so the order has its own test.
TEST_F(StartupInventory, LaterCreatedControlsLieAboveTheOverlappedOnes) {
  // One upper control and those it must lie above. Nothing is said about the order among the lower
  // ones.
  struct Overlap {
    std::string upper;
    std::vector<std::string> lower;
  };
  // The simple and the extended partial group start at the same corner and take turns being
  // visible. Controls placed over that area belong to the window itself, so they must come later
  // than both groups.
  const std::vector<std::string> partialGroups = {"GbPar", "GbSinCos"};
  // The numbers in the table show the overlaps: GbSinCos reaches down to 135 + 338 = 473, past the
  // two groups that start at 318, and PlAngivVaerdi lies inside PlAngivVaerdi2, which shows as a
  // border around it.
  std::vector<Overlap> overlaps = {
      {"GbSinCos", {"GbIndhyldning", "GbVibrato"}},
      {"RBEnToner", {"GbFrekvens"}},
      {"RBToToner", {"GbFrekvens"}},
      {"RBTreToner", {"GbFrekvens"}},
      {"RBFireToner", {"GbFrekvens"}},
      {"BtnSkiftBaereFunkMBesked", {"BtnSkiftBaereFunk"}},
      {"plHelp0", {"PlHelp"}},
      {"PlAngivVaerdi", {"PlAngivVaerdi2"}},
      {"PlVaelgFoerst", {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "f10"}},
  };
  // These lie over the partial groups but are children of the window, not of a group, so that they
  // need not be moved when the view changes. Forgetting one in the creation order would leave it
  // behind a group.
  for (const char* upper :
       {"Button2",  "BtSinus",   "BtTrompet", "BtCla",     "BtFlute",   "BtKlaver",
        "BtViolin", "BtDefault", "BtSavtak",  "BtTrekant", "BtFirkant", "PInstrumentInf",
        "Lb1",      "Lb2",       "Lb3",       "Lb4",       "Lb5",       "Lb6",
        "Lb7",      "Lb8",       "Lb9",       "Lb10",      "Lb11",      "Lb12",
        "Cb1",      "cb2",       "cb3",       "cb4",       "cb5",       "cb6",
        "cb7",      "cb8",       "cb9",       "cb10",      "cb11",      "cb12"}) {
    // Gives each of these names the same two lower groups, so the list above stays a plain list of
    // names.
    overlaps.push_back({upper, partialGroups});
  }
  for (const Overlap& overlap : overlaps) {
    const int upper = CreationIndex(overlap.upper);
    // Fatal, because -1 is not a real position and the comparison below would report a wrong order
    // where a control is really missing.
    ASSERT_GE(upper, 0) << overlap.upper << " is missing";
    for (const std::string& lower : overlap.lower) {
      const int below = CreationIndex(lower);
      // Needed even more here: a missing lower control would have index -1, and any upper control
      // would then pass as created after it.
      ASSERT_GE(below, 0) << lower << " is missing";
      // Not fatal, so one run reports each pair that is in the wrong order.
      EXPECT_GT(upper, below) << overlap.upper << " must be created after " << lower;
    }
  }
}

// Checks that the picture has reached the button in the started window. Size and colours are
// enough for that; where the letters stand within the picture is tested with FormulaButtonPicture
// itself. At 65 x 23 it fits inside the button's 75 x 30.
TEST_F(StartupInventory, TheFormulaButtonShowsItsWhiteOnBlackPicture) {
  const platform::Picture& picture = window.form.BtVisFormler.GetPicture();
  EXPECT_EQ(picture.width, 65);
  EXPECT_EQ(picture.height, 23);
  // A picture of this size must hold 65 * 23 = 1495 pixels. The product is converted to size_t so
  // that two unsigned values are compared.
  ASSERT_EQ(picture.pixels.size(), static_cast<std::size_t>(picture.width * picture.height));
  int white = 0;
  int black = 0;
  // White and black are counted separately instead of taking one as the rest, so a pixel of any
  // other colour adds to neither count.
  for (const Color pixel : picture.pixels) {
    white += pixel == platform::kWhite ? 1 : 0;
    black += pixel == platform::kBlack ? 1 : 0;
  }
  EXPECT_GT(white, 0) << "the text g(x)= is drawn in white";
  // Thin letters leave most of the area to the ground, so more black than white tells the intended
  // picture from an inverted one. It also rules out an entirely white picture, which the check
  // above would let through.
  EXPECT_GT(black, white) << "on a black ground";
}

}  // namespace
}  // namespace klangvirke
