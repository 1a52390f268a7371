// The main window of Klangvirke: every control, in creation order (which is
// also the stacking order: later controls lie above earlier ones), the
// program-wide state and the event handlers. The handlers are defined by
// subsystem in the folders named beside each group below.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "curves/envelope_editor_panel.h"
#include "curves/vibrato_editor_panel.h"
#include "engine/tone_settings.h"
#include "help/help_panel.h"
#include "help/vibrato_examples_panel.h"
#include "links/choice_lock.h"
#include "links/curve_requests.h"
#include "links/entry_kind.h"
#include "links/entry_requests.h"
#include "links/entry_targets.h"
#include "links/example_requests.h"
#include "links/extended_model_requests.h"
#include "links/help_requests.h"
#include "links/help_topic_numbers.h"
#include "links/main_screen_requests.h"
#include "links/partial_views.h"
#include "links/sound_requests.h"
#include "links/timed_sequence.h"
#include "links/tone_requests.h"
#include "links/view_switch_requests.h"
#include "partials/extended_model_panel.h"
#include "partials/partial_sliders_panel.h"
#include "partials/tones_panel.h"
#include "partials/value_entry_panel.h"
#include "platform/control_table.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/plot_frame.h"
#include "platform/sound_service.h"
#include "platform/texts.h"
#include "platform/window.h"
#include "presets/presets_panel.h"
#include "sound/sound_panel.h"
#include "tutorial/tutorial_panel.h"

namespace klangvirke {

// What the window needs from the platform besides its controls.
struct FormServices {
  // The services are held by reference, so the host has to keep them alive as long as the window,
  // whose panels use them when events arrive.
  platform::MessageBox& messages;
  platform::SoundService& sound;
  // A string of its own, so the caller's copy need not outlive the constructor. With a comma here,
  // a stored depth of 25 tenths reads 2,5.
  std::string decimalSeparator;                            // of the user's number settings
  // As the last member it can be left out of the braces, and the window then uses the source
  // texts.
  const platform::Texts& texts = platform::SourceTexts();  // in the program's language
};

// The window is the composition root: it makes the subsystems' panels,
// keeps each control under its original name, wires the controls' events to
// the handlers and answers the panels' requests of one another
// (window/panel_links.cpp).
class TForm1 : private HelpRequests,
               private SoundRequests,
               private ToneRequests,
               private CurveRequests,
               private EntryRequests,
               private EntryTargets,
               private ExampleRequests,
               private PartialViews,
               private ExtendedModelRequests,
               private ViewSwitchRequests,
               private MainScreenRequests {
 public:
  // Creates the window with all its controls. The host then attaches its
  // back end and runs FormCreate, the window's create event.
  explicit TForm1(FormServices services);
  // A copy would be wired wrongly: the event handlers hold this form's address, and the control
  // references below point into this form's panels. Deleting the copy operations also rules out
  // moving the form.
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // Declared before the panels, because each of them is given the window when it is made. Members
  // are destroyed in reverse order, so the window also outlives the panels.
  platform::Window Form1{"Form1"};
  // What the platform gives, and the state every subsystem reads and writes;
  // both made before the panels, which keep references to them.
  FormServices Services;
  // There is one settings object for the whole program. A level set by a preset, a slider or the
  // value entry lands here, and the drawings and their descriptions read it from here.
  ToneSettings Settings;

  // --- The subsystems' panels, each owning its controls -----------------
  PresetsPanel Presets{Form1, Settings, {*this, *this, *this}};
  // The braces hand the form over as the request interfaces this panel needs. The conversion works
  // only inside the class, since the bases are private.
  PartialSlidersPanel PartialSliders{Form1, Settings, Services.decimalSeparator, {*this}};
  TonesPanel Tones{Form1, Settings, Services.decimalSeparator, {*this, *this}};
  // Each *this fills one request interface. The panel may keep them but should not call them from
  // its constructor, because the answers can involve panels that are declared further down and are
  // not yet made.
  ExtendedModelPanel ExtendedModel{Form1,
                                   Settings,
                                   Services.decimalSeparator,
                                   Services.texts,
                                   {*this, *this, *this, *this, *this}};
  // Choices is declared further down and is not constructed yet at this point. The panel can take
  // a reference to it, but must leave the lock alone until the form's constructor body runs.
  SoundPanel Sound{Form1,
                   Settings,
                   Choices,
                   {Services.messages, Services.sound, Services.texts},
                   {*this, *this}};
  TutorialPanel FormulaTutorial{Form1, Settings, {*this, *this, *this, *this, *this, *this}};
  // This panel asks nothing of the others: it gets the window and the texts, and the form passes
  // the others' help requests on to it.
  HelpPanel HelpBar{Form1, Services.texts};
  // The vibrato editor takes part in the envelope editor's redraw.
  VibratoEditorPanel VibratoEditor{Form1,
                                   Settings,
                                   {Services.messages, Services.texts, Services.decimalSeparator},
                                   {*this, *this}};
  // VibratoEditor is handed over as an object, so it has to be declared first; with the two
  // swapped, this panel would be given one that is not yet made.
  EnvelopeEditorPanel EnvelopeEditor{
      Form1, Settings, Services.texts, {*this, *this, VibratoEditor}};
  // Made in the vibrato editor's group.
  VibratoExamplesPanel VibratoExamples{
      Form1, VibratoEditor.GbVibrato, Settings, {*this, *this, *this, *this, *this, *this}};
  // The lock and this panel depend on each other: the panel is given Choices, and the lock's
  // condition reads Entry, which is this panel's state. It works because the condition is a
  // lambda, evaluated only when the lock asks.
  ValueEntryPanel ValueEntry{Form1,
                             Settings,
                             Choices,
                             {Services.messages, Services.decimalSeparator, Services.texts},
                             {*this, *this, *this}};

  // --- Controls, in creation order --------------------------------------
  platform::GroupBox& GbLyd = Sound.GbLyd;
  // These members are references to the panels' controls, so changing one changes the panel's
  // control. They must stay below the panels, as members are initialised in the order of
  // declaration.
  platform::PushButton& Button1 = Sound.Button1;
  platform::Label& LbVol = Sound.LbVol;
  platform::ScrollBar& SBVol = Sound.SBVol;
  platform::Label& LbTid = Sound.LbTid;
  platform::ScrollBar& SBLength = Sound.SBLength;
  // A panel that takes clicks: its handler lets the user enter the tone length, which the scroll
  // bar above also sets.
  platform::Panel& LbSek = Sound.LbSek;
  platform::BitmapButton& BtHelp1 = Sound.BtHelp1;
  platform::GroupBox& GbFrekvens = Tones.GbFrekvens;
  platform::ScrollBar& SBToneEn = Tones.SBToneEn;
  platform::ScrollBar& SBToneTo = Tones.SBToneTo;
  platform::ScrollBar& SBToneTre = Tones.SBToneTre;
  platform::ScrollBar& SBToneFire = Tones.SBToneFire;
  platform::Panel& LblToneEn = Tones.LblToneEn;
  platform::Panel& LblToneTo = Tones.LblToneTo;
  platform::Panel& LblToneTre = Tones.LblToneTre;
  platform::Panel& LblToneFire = Tones.LblToneFire;
  platform::GroupBox& GbForsinkelse = Tones.GbForsinkelse;
  // The numbering starts at 2, matching StartPanel, which accepts tones 2..4.
  platform::Panel& PForsinkelse2 = Tones.PForsinkelse2;
  platform::Panel& PForsinkelse3 = Tones.PForsinkelse3;
  platform::Panel& PForsinkelse4 = Tones.PForsinkelse4;
  platform::BitmapButton& BtHelp2 = Tones.BtHelp2;
  platform::RadioButton& RBEnToner = Tones.RBEnToner;
  platform::RadioButton& RBToToner = Tones.RBToToner;
  platform::RadioButton& RBTreToner = Tones.RBTreToner;
  platform::RadioButton& RBFireToner = Tones.RBFireToner;
  // The sound panel's controls continue here. The list follows the order of the design and not
  // ownership, so one panel's controls can stand in several places.
  platform::GroupBox& GbSampleRate = Sound.GbSampleRate;
  platform::Label& Label2 = Sound.Label2;
  platform::Label& Label3 = Sound.Label3;
  platform::Label& LbSamplerate = Sound.LbSamplerate;
  platform::PushButton& BtnSamplerate = Sound.BtnSamplerate;
  platform::BitmapButton& BtHelp3 = Sound.BtHelp3;
  platform::GroupBox& GbPar = PartialSliders.GbPar;
  platform::ScrollBar& SB1 = PartialSliders.SB1;
  platform::ScrollBar& SB2 = PartialSliders.SB2;
  platform::ScrollBar& SB3 = PartialSliders.SB3;
  platform::ScrollBar& SB4 = PartialSliders.SB4;
  platform::ScrollBar& SB5 = PartialSliders.SB5;
  platform::ScrollBar& SB6 = PartialSliders.SB6;
  platform::ScrollBar& SB7 = PartialSliders.SB7;
  platform::ScrollBar& SB8 = PartialSliders.SB8;
  platform::ScrollBar& SB9 = PartialSliders.SB9;
  // The capitals change from here on: Sb10 to Sb12 against SB1 to SB9. Going through
  // SimpleSlider(n) avoids the difference.
  platform::ScrollBar& Sb10 = PartialSliders.Sb10;
  platform::ScrollBar& Sb11 = PartialSliders.Sb11;
  platform::ScrollBar& Sb12 = PartialSliders.Sb12;
  platform::Panel& P1 = PartialSliders.P1;
  platform::Panel& P2 = PartialSliders.P2;
  platform::Panel& P3 = PartialSliders.P3;
  platform::Panel& P4 = PartialSliders.P4;
  platform::Panel& P5 = PartialSliders.P5;
  platform::Panel& P6 = PartialSliders.P6;
  platform::Panel& P7 = PartialSliders.P7;
  platform::Panel& P8 = PartialSliders.P8;
  platform::Panel& P9 = PartialSliders.P9;
  platform::Panel& P10 = PartialSliders.P10;
  platform::Panel& P11 = PartialSliders.P11;
  platform::Panel& P12 = PartialSliders.P12;
  platform::BitmapButton& BtHelp4 = PartialSliders.BtHelp4;
  platform::GroupBox& GbIndhyldning = EnvelopeEditor.GbIndhyldning;
  platform::PushButton& BtnSkiftBaereFunk = EnvelopeEditor.BtnSkiftBaereFunk;
  // Steps the curve as the button above does, but through ExplainAndStepCurve. Both clicks end
  // with the same spoken announcement.
  platform::PushButton& BtnSkiftBaereFunkMBesked = EnvelopeEditor.BtnSkiftBaereFunkMBesked;
  platform::BitmapButton& BtHelp6 = EnvelopeEditor.BtHelp6;
  platform::GroupBox& GbVibrato = VibratoEditor.GbVibrato;
  platform::PushButton& BtnSkiftVibratoFunk = VibratoEditor.BtnSkiftVibratoFunk;
  // These buttons belong to VibratoExamples but lie in the vibrato editor's group, which is why
  // that editor has to be made first.
  platform::PushButton& BtEksempel1 = VibratoExamples.BtEksempel1;
  platform::PushButton& BtEksempel2 = VibratoExamples.BtEksempel2;
  platform::Label& LEks1 = VibratoExamples.LEks1;
  platform::Label& LEks2a = VibratoExamples.LEks2a;
  platform::BitmapButton& BtHelp7 = VibratoEditor.BtHelp7;
  platform::Label& LbVibratodybde = VibratoEditor.LbVibratodybde;
  platform::ScrollBar& SBVibratoDybde = VibratoEditor.SBVibratoDybde;
  // Not to be confused with LbVibratodybde above: this one is a panel, and a click on it starts
  // the entry of a depth. The rate has the same pair below.
  platform::Panel& LabelVibratodybde = VibratoEditor.LabelVibratodybde;
  platform::Label& LbVibratofrekvens = VibratoEditor.LbVibratofrekvens;
  platform::ScrollBar& SBVibratoFrekvens = VibratoEditor.SBVibratoFrekvens;
  platform::Panel& LabelVibratofrekvens = VibratoEditor.LabelVibratofrekvens;
  platform::Label& LbY1 = EnvelopeEditor.LbY1;
  platform::Label& LbTid1 = EnvelopeEditor.LbTid1;
  platform::Label& LbIndhyldKurveNr = EnvelopeEditor.LbIndhyldKurveNr;
  platform::Label& LbY2 = VibratoEditor.LbY2;
  platform::Label& LbTid2 = VibratoEditor.LbTid2;
  platform::Label& LbVibratoKurveNr = VibratoEditor.LbVibratoKurveNr;
  platform::GroupBox& GbSinCos = ExtendedModel.GbSinCos;
  // The first digit is the row, 1 or 2, and the rest is the partial: SbSinCos111 is row 1, partial
  // 11, and SbSinCos21 is row 2, partial 1.
  platform::ScrollBar& SbSinCos11 = ExtendedModel.SbSinCos11;
  platform::ScrollBar& SbSinCos12 = ExtendedModel.SbSinCos12;
  platform::ScrollBar& SbSinCos13 = ExtendedModel.SbSinCos13;
  platform::ScrollBar& SbSinCos14 = ExtendedModel.SbSinCos14;
  platform::ScrollBar& SbSinCos15 = ExtendedModel.SbSinCos15;
  platform::ScrollBar& SbSinCos16 = ExtendedModel.SbSinCos16;
  platform::ScrollBar& SbSinCos17 = ExtendedModel.SbSinCos17;
  platform::ScrollBar& SbSinCos18 = ExtendedModel.SbSinCos18;
  platform::ScrollBar& SbSinCos19 = ExtendedModel.SbSinCos19;
  // Spelled with a small c, unlike its neighbours; PsinCos112 and PsinCos210 further down also
  // differ from the names around them. The tables SinCosSlider and SinCosPanel reach them by row
  // and number instead.
  platform::ScrollBar& SbSincos110 = ExtendedModel.SbSincos110;
  platform::ScrollBar& SbSinCos111 = ExtendedModel.SbSinCos111;
  platform::ScrollBar& SbSinCos112 = ExtendedModel.SbSinCos112;
  platform::ScrollBar& SbSinCos21 = ExtendedModel.SbSinCos21;
  platform::ScrollBar& SbSinCos22 = ExtendedModel.SbSinCos22;
  platform::ScrollBar& SbSinCos23 = ExtendedModel.SbSinCos23;
  platform::ScrollBar& SbSinCos24 = ExtendedModel.SbSinCos24;
  platform::ScrollBar& SbSinCos25 = ExtendedModel.SbSinCos25;
  platform::ScrollBar& SbSinCos26 = ExtendedModel.SbSinCos26;
  platform::ScrollBar& SbSinCos27 = ExtendedModel.SbSinCos27;
  platform::ScrollBar& SbSinCos28 = ExtendedModel.SbSinCos28;
  platform::ScrollBar& SbSinCos29 = ExtendedModel.SbSinCos29;
  platform::ScrollBar& SbSinCos210 = ExtendedModel.SbSinCos210;
  platform::ScrollBar& SbSinCos211 = ExtendedModel.SbSinCos211;
  platform::ScrollBar& SbSinCos212 = ExtendedModel.SbSinCos212;
  // The panels of rows 1 and 2 pair up with the sliders above. WireEvents makes a click on one
  // open the entry of that row and partial.
  platform::Panel& PSinCos11 = ExtendedModel.PSinCos11;
  platform::Panel& PSinCos12 = ExtendedModel.PSinCos12;
  platform::Panel& PSinCos13 = ExtendedModel.PSinCos13;
  platform::Panel& PSinCos14 = ExtendedModel.PSinCos14;
  platform::Panel& PSinCos15 = ExtendedModel.PSinCos15;
  platform::Panel& PSinCos16 = ExtendedModel.PSinCos16;
  platform::Panel& PSinCos17 = ExtendedModel.PSinCos17;
  platform::Panel& PSinCos18 = ExtendedModel.PSinCos18;
  platform::Panel& PSinCos19 = ExtendedModel.PSinCos19;
  platform::Panel& PSinCos110 = ExtendedModel.PSinCos110;
  platform::Panel& PSinCos111 = ExtendedModel.PSinCos111;
  platform::Panel& PsinCos112 = ExtendedModel.PsinCos112;
  platform::Panel& PSinCos21 = ExtendedModel.PSinCos21;
  platform::Panel& PSinCos22 = ExtendedModel.PSinCos22;
  platform::Panel& PSinCos23 = ExtendedModel.PSinCos23;
  platform::Panel& PSinCos24 = ExtendedModel.PSinCos24;
  platform::Panel& PSinCos25 = ExtendedModel.PSinCos25;
  platform::Panel& PSinCos26 = ExtendedModel.PSinCos26;
  platform::Panel& PSinCos27 = ExtendedModel.PSinCos27;
  platform::Panel& PSinCos28 = ExtendedModel.PSinCos28;
  platform::Panel& PSinCos29 = ExtendedModel.PSinCos29;
  platform::Panel& PsinCos210 = ExtendedModel.PsinCos210;
  platform::Panel& PSinCos211 = ExtendedModel.PSinCos211;
  platform::Panel& PSinCos212 = ExtendedModel.PSinCos212;
  // Row 3 has panels but no sliders, and WireEvents binds no click to it, so its values are not
  // entered here.
  platform::Panel& PSinCos31 = ExtendedModel.PSinCos31;
  platform::Panel& PSinCos32 = ExtendedModel.PSinCos32;
  platform::Panel& PSinCos33 = ExtendedModel.PSinCos33;
  platform::Panel& PSinCos34 = ExtendedModel.PSinCos34;
  platform::Panel& PSinCos35 = ExtendedModel.PSinCos35;
  platform::Panel& PSinCos36 = ExtendedModel.PSinCos36;
  platform::Panel& PSinCos37 = ExtendedModel.PSinCos37;
  platform::Panel& PSinCos38 = ExtendedModel.PSinCos38;
  platform::Panel& PSinCos39 = ExtendedModel.PSinCos39;
  platform::Panel& PSinCos310 = ExtendedModel.PSinCos310;
  platform::Panel& PSinCos311 = ExtendedModel.PSinCos311;
  platform::Panel& PSinCos312 = ExtendedModel.PSinCos312;
  platform::Label& LbSin = ExtendedModel.LbSin;
  platform::Label& LbSin2 = ExtendedModel.LbSin2;
  platform::Label& LbCos = ExtendedModel.LbCos;
  platform::Label& LbCos2 = ExtendedModel.LbCos2;
  platform::Label& LbSinCosSamletOvertone = ExtendedModel.LbSinCosSamletOvertone;
  platform::BitmapButton& BtHelp5 = ExtendedModel.BtHelp5;
  platform::Panel& Lb1 = PartialSliders.Lb1;
  platform::Panel& Lb2 = PartialSliders.Lb2;
  platform::Panel& Lb3 = PartialSliders.Lb3;
  platform::Panel& Lb4 = PartialSliders.Lb4;
  platform::Panel& Lb5 = PartialSliders.Lb5;
  platform::Panel& Lb6 = PartialSliders.Lb6;
  platform::Panel& Lb7 = PartialSliders.Lb7;
  platform::Panel& Lb8 = PartialSliders.Lb8;
  platform::Panel& Lb9 = PartialSliders.Lb9;
  platform::Panel& Lb10 = PartialSliders.Lb10;
  platform::Panel& Lb11 = PartialSliders.Lb11;
  platform::Panel& Lb12 = PartialSliders.Lb12;
  platform::Panel& Cb1 = ExtendedModel.Cb1;
  platform::Panel& cb2 = ExtendedModel.cb2;
  platform::Panel& cb3 = ExtendedModel.cb3;
  platform::Panel& cb4 = ExtendedModel.cb4;
  platform::Panel& cb5 = ExtendedModel.cb5;
  platform::Panel& cb6 = ExtendedModel.cb6;
  platform::Panel& cb7 = ExtendedModel.cb7;
  platform::Panel& cb8 = ExtendedModel.cb8;
  platform::Panel& cb9 = ExtendedModel.cb9;
  platform::Panel& cb10 = ExtendedModel.cb10;
  platform::Panel& cb11 = ExtendedModel.cb11;
  platform::Panel& cb12 = ExtendedModel.cb12;
  // A click switches between the simple and the extended model, and the model then shown is
  // announced.
  platform::PushButton& Button2 = ExtendedModel.Button2;
  // WireEvents reaches the preset buttons through Presets.Buttons() and not by these names, so a
  // new preset has to be in that list to get its click handler.
  platform::PushButton& BtSinus = Presets.BtSinus;
  platform::PushButton& BtTrompet = Presets.BtTrompet;
  platform::PushButton& BtCla = Presets.BtCla;
  platform::PushButton& BtFlute = Presets.BtFlute;
  platform::PushButton& BtKlaver = Presets.BtKlaver;
  platform::PushButton& BtViolin = Presets.BtViolin;
  platform::PushButton& BtDefault = Presets.BtDefault;
  platform::PushButton& BtSavtak = Presets.BtSavtak;
  platform::PushButton& BtTrekant = Presets.BtTrekant;
  platform::PushButton& BtFirkant = Presets.BtFirkant;
  platform::Panel& PInstrumentInf = Presets.PInstrumentInf;
  platform::Label& LInstrumentInf1 = Presets.LInstrumentInf1;
  platform::Label& LInstrumentInf2 = Presets.LInstrumentInf2;
  platform::Panel& PlHelp = HelpBar.PlHelp;
  platform::Label& LHelp1 = HelpBar.LHelp1;
  platform::Label& LHelp2 = HelpBar.LHelp2;
  platform::Label& LHelp3 = HelpBar.LHelp3;
  platform::Label& LHelp4 = HelpBar.LHelp4;
  platform::Label& LHelp5 = HelpBar.LHelp5;
  platform::Label& LHelp6 = HelpBar.LHelp6;
  platform::Label& LHelp7 = HelpBar.LHelp7;
  platform::Label& LHelp8 = HelpBar.LHelp8;
  platform::Label& LHelp9 = HelpBar.LHelp9;
  platform::Panel& plHelp0 = HelpBar.plHelp0;
  // Opens the tutorial by way of the question about the kind of tone, whereas BtVisFormler2 below
  // opens it directly. The two are also of different types.
  platform::BitmapButton& BtVisFormler = FormulaTutorial.BtVisFormler;
  platform::PushButton& BtTilbage = FormulaTutorial.BtTilbage;
  platform::CheckBox& CheckboxLyd = FormulaTutorial.CheckboxLyd;
  // The one control in this list that the form owns itself; the others are references into panels.
  // It is made after the panels' controls, and PutControlsInDesignedOrder then gives it its
  // designed place.
  platform::PushButton BtReset{"BtReset", &Form1};
  platform::Label& LbGrafInf1 = FormulaTutorial.LbGrafInf1;
  platform::Label& LbGrafInf2 = FormulaTutorial.LbGrafInf2;
  platform::GroupBox& GbS = FormulaTutorial.GbS;
  platform::Label& Label4 = FormulaTutorial.Label4;
  // The eight choices come in pairs of no and yes. They share one handler, ApplyChoice, which is
  // passed the button that was clicked.
  platform::RadioButton& RbSNej = FormulaTutorial.RbSNej;
  platform::RadioButton& RbSJa = FormulaTutorial.RbSJa;
  platform::GroupBox& GbSI = FormulaTutorial.GbSI;
  platform::RadioButton& RbSINej = FormulaTutorial.RbSINej;
  platform::RadioButton& RbSIJa = FormulaTutorial.RbSIJa;
  platform::GroupBox& Gbsiv = FormulaTutorial.Gbsiv;
  platform::RadioButton& RbSIVNej = FormulaTutorial.RbSIVNej;
  platform::RadioButton& RbSIVJa = FormulaTutorial.RbSIVJa;
  platform::GroupBox& GbSIVI = FormulaTutorial.GbSIVI;
  platform::Label& Label7 = FormulaTutorial.Label7;
  platform::RadioButton& RbSIVINej = FormulaTutorial.RbSIVINej;
  platform::RadioButton& RbSIVIJa = FormulaTutorial.RbSIVIJa;
  platform::Label& LabelHVOR = FormulaTutorial.LabelHVOR;
  platform::PushButton& BtVisFormler2 = FormulaTutorial.BtVisFormler2;
  platform::PushButton& BtBestemNummer = FormulaTutorial.BtBestemNummer;
  // The twelve curve buttons are wired by number through CurveButton(1) to CurveButton(12), and
  // the same number goes to SelectCurve.
  platform::PushButton& BtTegnSin = FormulaTutorial.BtTegnSin;
  platform::PushButton& BtTegnS = FormulaTutorial.BtTegnS;
  platform::PushButton& BtTegnI = FormulaTutorial.BtTegnI;
  platform::PushButton& BtTegnSI = FormulaTutorial.BtTegnSI;
  platform::PushButton& BtTegnV = FormulaTutorial.BtTegnV;
  platform::PushButton& BtTegnSV = FormulaTutorial.BtTegnSV;
  platform::PushButton& BtTegnIV = FormulaTutorial.BtTegnIV;
  platform::PushButton& BtTegnSIV = FormulaTutorial.BtTegnSIV;
  platform::PushButton& BtTegnVI = FormulaTutorial.BtTegnVI;
  platform::PushButton& BtTegnSVI = FormulaTutorial.BtTegnSVI;
  platform::PushButton& BtTegnIVI = FormulaTutorial.BtTegnIVI;
  platform::PushButton& BtTegnSIVI = FormulaTutorial.BtTegnSIVI;
  platform::Panel& F1 = FormulaTutorial.F1;
  platform::Panel& F2 = FormulaTutorial.F2;
  platform::Panel& F3 = FormulaTutorial.F3;
  platform::Label& F3Label2 = FormulaTutorial.F3Label2;
  platform::Label& F3Label3 = FormulaTutorial.F3Label3;
  platform::Label& F3Label1 = FormulaTutorial.F3Label1;
  platform::Panel& F4 = FormulaTutorial.F4;
  platform::Panel& F5 = FormulaTutorial.F5;
  platform::Label& F5label = FormulaTutorial.F5label;
  platform::Panel& F6 = FormulaTutorial.F6;
  platform::Panel& F7 = FormulaTutorial.F7;
  platform::Panel& F8 = FormulaTutorial.F8;
  platform::Label& Label8 = FormulaTutorial.Label8;
  platform::Panel& F9 = FormulaTutorial.F9;
  platform::Panel& f10 = FormulaTutorial.f10;
  platform::Panel& F11 = FormulaTutorial.F11;
  platform::Label& F11Label = FormulaTutorial.F11Label;
  platform::Label& F11labela = FormulaTutorial.F11labela;
  platform::Panel& F12 = FormulaTutorial.F12;
  platform::Label& F12label = FormulaTutorial.F12label;
  platform::Panel& PlVaelgFoerst = FormulaTutorial.PlVaelgFoerst;
  platform::Panel& PlAngivVaerdi2 = ValueEntry.PlAngivVaerdi2;
  // This panel, not PlAngivVaerdi2, is the one given to SetKeyboardTrap, so a control meant to be
  // reached by Tab during entry belongs inside it.
  platform::Panel& PlAngivVaerdi = ValueEntry.PlAngivVaerdi;
  platform::Label& LbAngivVaerdi1 = ValueEntry.LbAngivVaerdi1;
  platform::Label& LbAngivVaerdi2 = ValueEntry.LbAngivVaerdi2;
  // Enter here does the same as BtLukNySinCos, and Escape cancels. The field serves the other
  // kinds of entry as well, such as vibrato depth and rate.
  platform::Edit& EdNySinCos = ValueEntry.EdNySinCos;
  platform::PushButton& BtLukNySinCos = ValueEntry.BtLukNySinCos;
  platform::Label& Label1 = ValueEntry.Label1;
  platform::Panel& Panel1 = EnvelopeEditor.Panel1;
  platform::Panel& Panel2 = VibratoEditor.Panel2;
  // Reached through two levels, as the waveform graph is an object of its own inside the extended
  // model.
  platform::Panel& PFjernGraf = ExtendedModel.Graph.PFjernGraf;
  platform::Panel& NyPanelFjern = FormulaTutorial.NyPanelFjern;
  platform::Panel& PlFjernAlt = FormulaTutorial.PlFjernAlt;
  // The timers drive whatever goes on over time. WireEvents binds each of the six to a tick
  // method, and the panel that owns the timer keeps the progress between ticks.
  platform::Timer& LydTimer = Sound.LydTimer;
  platform::Timer& TimerOpdaterIndhyld = EnvelopeEditor.TimerOpdaterIndhyld;
  platform::Timer& EksempelTimer = VibratoExamples.EksempelTimer;
  platform::Timer& Timerhop = FormulaTutorial.Timerhop;
  platform::Timer& KurveGlid = FormulaTutorial.KurveGlid;
  platform::Timer& TimerFormelglid = FormulaTutorial.TimerFormelglid;

  // --- Program state ----------------------------------------------------

  // Control tables, indexed from 1.
  platform::ControlTable<platform::Panel, 12>& FormulaPanel = FormulaTutorial.FormulaPanel;
  // The tables are references too, so filling one here fills the panel's own. Going by number
  // through SimpleSlider does not depend on the table having been filled.
  platform::ControlTable<platform::ScrollBar, 12>& PartialSlider = PartialSliders.PartialSlider;
  platform::ControlTable<platform::Panel, 12>& PartialPanel = PartialSliders.PartialPanel;
  platform::ControlTable<platform::Panel, 12>& BarPanel = PartialSliders.BarPanel;
  platform::ControlTable<platform::Panel, 12>& CbPanel = ExtendedModel.CbPanel;
  // The outer array has three places for two rows, because rows count from 1 and index 0 is left
  // unused.
  std::array<platform::ControlTable<platform::ScrollBar, 12>, 3>& SinCosSlider =
      ExtendedModel.SinCosSlider;  // rows 1, 2
  // Four places for the same reason, with one row more than the sliders have: row 3 has panels
  // only.
  std::array<platform::ControlTable<platform::Panel, 12>, 4>& SinCosPanel =
      ExtendedModel.SinCosPanel;  // rows 1..3

  // The open state of each subsystem; the help panel's is its own.
  HelpPanel::HelpState& Help = HelpBar.State;

  // The value being typed; between entries Kind names the partial model
  // shown (kSimpleLevel or kSinCosLevel).
  EntryState& Entry = ValueEntry.State;

  // The choice lock, with the lockable controls of every subsystem.
  ChoiceLock Choices{[this] { return Entry.Kind == kSinCosLevel; }};

  // The LYD button's play sequence.
  SoundPanel::PlayState& Play = Sound.Play;

  // The switch between the simple and the extended model.
  ModelState& Model = ExtendedModel.State;

  // The example sequence's, run by the vibrato examples and the presets.
  VibratoExamplesPanel::ExampleState& Example = VibratoExamples.State;

  // The formula tutorial's.
  TutorialState& Tutorial = FormulaTutorial.State;

  // The controls of one partial column or tone row by number (1-based),
  // whatever the state of the control tables.
  platform::ScrollBar& SimpleSlider(int n) { return PartialSliders.Slider(n); }
  // Returns the panel's own slider, so moving it affects the window. The number must be in 1..4,
  // the range that WireEvents uses.
  platform::ScrollBar& ToneSlider(int tone) { return Tones.Slider(tone); }
  platform::Panel& TonePanel(int tone) { return Tones.FrequencyPanel(tone); }
  platform::Panel& StartPanel(int tone) { return Tones.StartPanel(tone); }  // tones 2..4

  // --- Start-up and reset (window/) -------------------------------------
  void FormCreate();
  void BtResetClick();
  void StopPendingSequences();  // Reset ends what a fresh start does not run
  void StartSoundControls();    // length, volume, play step and tone count
  void BtnGivNavnClick();
  void BtnGivPladsClick();

  // --- Help panel (help/) -----------------------------------------------
  void BtHelpClick() { HelpBar.ShowTopic(); }
  // BtHelp1Click .. BtHelp7Click
  void BtHelpButtonClick(int topic) { HelpBar.ShowButtonTopic(topic); }
  // Has a screen reader read the topic on the help panel (F1).
  void SayHelpTopic() { HelpBar.SayTopic(); }

  // --- Sound controls and the play sequence (sound/) --------------------
  void Button1Click() { Sound.StartPlaySequence(); }
  // Most events do not pass through these forwarders: WireEvents binds LydTimer, for one, straight
  // to the panel. Behaviour added only in such a forwarder would be missing when the user works
  // the control.
  void LydTimerTimer() { Sound.PlaySequenceTick(); }
  void SBVolChange() { Sound.TakeVolume(); }
  void SBLengthChange() { Sound.TakeToneLength(); }
  void LbSekClick() { Sound.EnterToneLength(); }
  // Steps the rate silently, whereas a click on the button also announces the new rate.
  void BtnSamplerateClick() { Sound.StepSampleRate(); }

  // --- Tone parameters (partials/; the lock's handler window/) ----------
  // normalises the partial coefficients of Settings
  void BtnJusterParClick() { PartialSliders.NormalisePartials(); }
  // SB1Change .. Sb12Change
  void PartialSliderChange(int n) { PartialSliders.TakeSliderLevel(n); }
  // P1Click .. P12Click
  void PartialPanelClick(int n) { PartialSliders.OpenLevelEntry(n); }
  // One tone has a method of its own, while the other three buttons share ChooseToneCount and
  // differ only in the number passed.
  void RBEnTonerClick() { Tones.ChooseOneTone(); }
  void RBToTonerClick() { Tones.ChooseToneCount(2); }
  void RBTreTonerClick() { Tones.ChooseToneCount(3); }
  void RBFireTonerClick() { Tones.ChooseToneCount(4); }
  // SBToneEnChange .. SBToneFireChange
  void ToneSliderChange(int tone) { Tones.TakeFrequency(tone); }
  // LBLToneEnClick .. LBLToneFireClick
  void TonePanelClick(int tone) { Tones.OpenFrequencyEntry(tone); }
  // PForsinkelse2Click .. PForsinkelse4Click
  void StartPanelClick(int tone) { Tones.OpenStartEntry(tone); }
  // The start is in milliseconds, so 1500 means one and a half seconds.
  void SetToneStart(int tone, int ms) { Tones.SetToneStart(tone, ms); }
  void BtnDeElAktiverValgClick();

  // --- Value entry (partials/) ------------------------------------------
  void BtAngivVaerdiClick() { ValueEntry.Open(); }
  // Takes the value in the field, whatever kind of entry is open; Entry holds which kind that is.
  void BtLukNySinCosClick() { ValueEntry.TakeTypedValue(); }
  // Escape in the value entry: closes it without storing anything.
  void CancelEntry() { ValueEntry.Cancel(); }
  // Opens the entry directly with its kind. A click on the panel goes by way of
  // VibratoEditor.EnterDepth instead.
  void LabelVibratodybdeClick() { ValueEntry.Open(kVibratoDepth); }
  // The rate is in whole hertz, unlike the depth, which is in tenths, so the kind also decides how
  // a typed number is to be read.
  void LabelVibratofrekvensClick() { ValueEntry.Open(kVibratoRate); }

  // --- Extended model and waveform graph (partials/) --------------------
  void Button2Click() { ExtendedModel.SwitchModel(); }
  // SbSinCos11Change ..
  void SinCosSliderChange(int row, int n) { ExtendedModel.SliderChanged(row, n); }
  // PSinCos11Click ..
  void SinCosPanelClick(int row, int n) { ExtendedModel.EnterLevel(row, n); }
  // Applies the change of slider Model.SliderRow, SliderCol.
  void BtOpdaterSbSinCosClick() { ExtendedModel.ApplySliderChange(); }
  // Disables the simple sliders and their panels.
  void BtnDisableSkydereClick() { ExtendedModel.DisableSimpleView(); }
  void BtTegnGrafClick() { ExtendedModel.DrawWaveformGraph(); }

  // --- Envelope and vibrato editors (curves/) ---------------------------
  void BtOpdaterIndhyldningClick() { EnvelopeEditor.RequestRedraw(); }
  // Draws the envelope curve alone and at once, where BtOpdaterIndhyldningClick asks for a redraw
  // of both curves.
  void BtnIndhyldVolClick() { EnvelopeEditor.DrawCurve(); }
  void BtnIndhyldVibratoClick() { VibratoEditor.DrawCurve(); }
  void TimerOpdaterIndhyldTimer() { EnvelopeEditor.RedrawTick(); }
  void BtnSkiftBaereFunkClick() { EnvelopeEditor.StepCurve(); }
  void BtnSkiftBaereFunkMBeskedClick() { EnvelopeEditor.ExplainAndStepCurve(); }
  // Steps without an announcement. The button's own handler compares the curve number before and
  // after, and speaks only if it changed.
  void BtnSkiftVibratoFunkClick() { VibratoEditor.StepCurve(); }
  // GbLydClick, GbFrekvensClick, ... GbVibratoClick: a click on the empty
  // part of one of these groups redraws both curves.
  void GroupBoxClick() { EnvelopeEditor.RequestRedraw(); }
  // Call this after moving the slider from code if the change has to be taken up; the slider's own
  // event runs the same method.
  void SBVibratoDybdeChange() { VibratoEditor.DepthChanged(); }
  void SBVibratoFrekvensChange() { VibratoEditor.RateChanged(); }

  // --- Presets and vibrato examples (presets/, help/) -------------------
  void PresetClick(platform::PushButton& button) { Presets.PresetClick(button); }
  // Closes every help topic but Help.Topic.
  void BtLukBeskedClick() { HelpBar.KeepOnlyTopicOpen(); }
  // This one is on the path of the click: WireEvents calls it and then announces the settings, so
  // a change here does reach the user.
  void BtEksempel1Click() { VibratoExamples.StartViolinVibrato(); }
  void BtEksempel2Click() { VibratoExamples.StartFrequencyModulation(); }
  // Bound to EksempelTimer, so each tick of the example sequence passes through here.
  void EksempelTimerTimer() { VibratoExamples.Tick(); }

  // --- Formula tutorial (tutorial/) -------------------------------------
  void BtVisFormlerClick() { FormulaTutorial.OpenAskingForToneKind(); }
  // Skips the question about the kind of tone that BtVisFormlerClick begins with.
  void BtVisFormler2Click() { FormulaTutorial.Open(); }
  void BtVisFormlerMouseMove() { FormulaTutorial.StartHop(); }
  void BtTilbageClick() { FormulaTutorial.Close(); }
  // RbSNejClick .. RbSIVIJaClick
  void TutorialChoiceClick(platform::RadioButton& button) { FormulaTutorial.ApplyChoice(button); }
  void BtBestemNummerClick() { FormulaTutorial.EvaluateChoices(); }
  // The tutorial has three separate timers, for the hop, the curve glide and the formula glide,
  // each with its own tick method; one can run without the others.
  void TimerhopTimer() { FormulaTutorial.HopTick(); }
  void KurveGlidTimer() { FormulaTutorial.CurveGlideTick(); }
  void TimerFormelglidTimer() { FormulaTutorial.FormulaGlideTick(); }
  void BtBeregneFormelplaceringClick() { FormulaTutorial.ComputeFormulaPlaces(); }
  void BtFjernClick() { FormulaTutorial.SwitchScreens(); }
  // BtTegnSinClick .. BtTegnSIVIClick
  void TutorialCurveClick(int curve) { FormulaTutorial.SelectCurve(curve); }
  // BtTegnSin .. BtTegnSIVI
  platform::PushButton& TutorialCurveButton(int curve) {
    // The number is expected in 1..12, the range of TutorialCurveText. The reference is to the
    // tutorial's own button, which is how WireEvents can set its click handler.
    return FormulaTutorial.CurveButton(curve);
  }
  void NyBtGivPladsClick() { FormulaTutorial.PrepareGraph(); }
  void NyBtTegnGrafClick() { FormulaTutorial.DrawGraphStart(); }

 private:
  // The controls in the order the window is designed in, which the panels'
  // own order of making them must not change (window/designed_order.cpp).
  std::vector<platform::Control*> DesignedOrder();
  // Called first in the constructor, so Compose and the later steps find the controls in their
  // final order. The order matters for what lies on top where controls overlap, as the extended
  // model's group does with the curves.
  void PutControlsInDesignedOrder();
  // Gives every control its place, size, caption, font, colour, range and
  // start state as the window is designed (window/inventory.cpp).
  void Compose();
  // Binds the controls' events to the handlers (window/form1.cpp).
  void WireEvents();
  // Gives the choice lock each subsystem's lockable controls
  // (window/window_choices.cpp and each panel's AddChoicesToLock).
  void AddChoicesToLock();
  void AddStartChoicesToLock();

  // The panels' requests of one another (window/panel_links.cpp).
  HelpTopic Topic() const override;
  // These overrides are private, as the panels call them through the interfaces given to them when
  // they were made. Other code uses the public methods above. A panel thus needs to know only the
  // requests and not the panel that answers.
  void SetTopic(HelpTopic topic) override;
  void ShowTopic() override;
  void SetTopicOpen(HelpTopic topic, bool open) override;
  void KeepOnlyTopicOpen() override;
  void CloseAllTopics() override;
  void OpenAllTopics() override;
  void PressLyd() override;
  void PlaySound(const PlayToneArgs& args) override;
  // In milliseconds, the same unit as the tone starts.
  void SetToneLength(int ms) override;
  // The frequency is a whole number of tenths, so 440 Hz is passed as 4400; passing 440 would ask
  // for 44 Hz.
  void SetToneFrequency(int tone, int tenthsOfHertz) override;
  // For kinds that need no number, such as kVibratoDepth, of which there is only one.
  void OpenValueEntry(EntryKind kind) override;
  // For kinds that exist several times, where the number tells which one is meant. Levels of the
  // extended model need a row as well and have their own request below.
  void OpenValueEntry(EntryKind kind, int number) override;
  void OpenSinCosLevelEntry(int row, int partial) override;
  // Expects kSimpleLevel or kSinCosLevel, the two kinds that name a model. The choice lock
  // compares Entry.Kind with kSinCosLevel, so the kind left between entries affects what it locks.
  void SetShownModel(EntryKind model) override;
  void FocusLyd() override;
  // Returns a pointer and not a reference, which leaves room for a value that has no slider; the
  // caller has to check it before use. The same goes for EntryValuePanel.
  platform::ScrollBar* EntrySlider(const EnteredValue& value) override;
  platform::Panel* EntryValuePanel(const EnteredValue& value) override;
  void VibratoDepthChanged() override;
  void VibratoRateChanged() override;
  void SetToneStartInOrder(int tone, int ms) override;
  void RedrawCurves() override;
  void StepEnvelopeCurve() override;
  void StepDampingCurveQuietly() override;
  // The two numbers have different units: SetVibrato(25, 6) means a depth of 2.5 Hz and a rate of
  // 6 Hz. If either is 0 there is no vibrato, and the damping curve is then described as number 0.
  void SetVibrato(int depthTenths, int rateHertz) override;
  void StartExampleSequence(int fromTick) override;
  bool ExampleSequenceRunning() const override;
  int ExampleSequenceStep() const override;
  bool ExtendedModelShown() const override;
  void SetSimpleSliderLevel(int partial, int level) override;
  void SetSinCosSliderLevel(int row, int partial, int level) override;
  void ApplySimpleSlider(int partial) override;
  // An empty result differs from a level of 0, which is an ordinary value, so test for a value
  // before reading it.
  std::optional<int> LevelOnSimpleSlider(int partial) const override;
  void ShowOnSimplePanel(int partial, const std::string& text) override;
  void DisableSimpleView() override;
  bool SimpleModelLocked() const override;
  void UnlockSimpleModel() override;
  void SwitchModel() override;
  void DrawWaveformGraph() override;
  void ShowSimpleViewControls(bool shown) override;
  void ShowWaveShapePresets(bool shown) override;
  void SetMainScreenShown(bool shown) override;  // window/main_screen.cpp
  bool MainScreenShown() const override;
  bool SimpleModelShown() const override;
  void GiveUpValueEntry() override;
};

}  // namespace klangvirke
