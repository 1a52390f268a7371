/*
 * Turns lesson files into tone settings and back, and words what can go wrong on the way.
 * LoadLesson fetches the bytes and passes them to ParseLesson, which reads the JSON, checks format
 * and version, and then takes the view and each setting. Reading, writing and messages about
 * settings go by the same table, SettingKeys, so a key's unit, range and count hold for all three.
 * A failure travels as a LessonError without wording; MessageInLanguage and EnglishMessage put it
 * into words afterwards.
 */
#include "lesson/lesson.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/number_text.h"
#include "lesson/english_texts.h"
#include "lesson/exact_number.h"
#include "lesson/setting_keys.h"
#include "platform/danish_errors.h"
#include "platform/quoted.h"

namespace klangvirke::lesson {
namespace {

using platform::Quoted;
using Kind = JsonValue::Kind;

// Element counts from 1 and names the number in a list that was refused; 0 means the value as a
// whole, which the messages word differently.
LessonError BadValue(std::string_view key, int element = 0) {
  LessonError error;
  error.kind = LessonError::Kind::BadValue;
  error.key = key;
  error.element = element;
  return error;
}

LessonError OfKind(LessonError::Kind kind) {
  LessonError error;
  error.kind = kind;
  return error;
}

// One number of a key in the settings' units, if it is one the key accepts.
std::optional<int> SettingValue(const SettingKey& key, const JsonValue& value) {
  if (value.kind != Kind::Number) {
    return std::nullopt;
  }
  // Tenths are read with one decimal, so "440.5" becomes 4405 and "440.55" is refused, not
  // rounded. The key's range is compared with the scaled number and so is in the same unit.
  const auto scaled = ScaledWhole(value.text, key.unit == ValueUnit::Tenths ? 1 : 0);
  if (!scaled || *scaled < key.range.low || *scaled > key.range.high) {
    return std::nullopt;
  }
  // The range has been checked by now, so the number is narrowed to int only when the key accepts
  // it.
  const int number = static_cast<int>(*scaled);
  if (key.sampleRates && !IsSampleRate(number)) {
    return std::nullopt;
  }
  return number;
}

// Stores numbers as it goes, so after an error the settings may be partly changed. ParseLesson
// then drops the whole lesson, and another caller would have to do the same.
std::optional<LessonError> ReadKey(const SettingKey& key, const JsonValue& value,
                                   ToneSettings& settings) {
  // A key with a single number takes it bare; a list of one is refused.
  if (key.count == 1) {
    const auto number = SettingValue(key, value);
    if (!number) {
      return BadValue(key.key);
    }
    key.field(settings, 1) = *number;
    return std::nullopt;
  }
  // The count must match exactly, so a short list never leaves some elements at their old values.
  if (value.kind != Kind::Array || static_cast<int>(value.items.size()) != key.count) {
    return BadValue(key.key);
  }
  for (int k = 1; k <= key.count; ++k) {
    const auto number = SettingValue(key, value.items[static_cast<std::size_t>(k - 1)]);
    if (!number) {
      return BadValue(key.key, k);
    }
    key.field(settings, k) = *number;
  }
  // Looks at the list as a whole, and so has to wait until its last number is stored. The error
  // names no element, since each passed by itself.
  if (!Accepts(key, settings)) {
    return BadValue(key.key);
  }
  return std::nullopt;
}

// "format" and "version" say whether the rest can be read at all.
std::optional<LessonError> CheckFormatAndVersion(const JsonValue& root) {
  const JsonValue* format = root.Find("format");
  // Find is harmless on a root that is no object, so its result may be fetched before the kind is
  // checked. Format is judged before version, so that JSON of some other sort is called no lesson
  // instead of being blamed for its version.
  if (root.kind != Kind::Object || format == nullptr || format->kind != Kind::String ||
      format->text != kLessonFormat) {
    return OfKind(LessonError::Kind::NotALesson);
  }
  const JsonValue* version = root.Find("version");
  // Judged by value, not by spelling: "1.0" and "1e0" are version 1 as well. A missing version, a
  // text or a fraction gives nullopt and is refused below together with 0 and negative numbers.
  const auto number = version != nullptr && version->kind == Kind::Number
                          ? ScaledWhole(version->text, 0)
                          : std::nullopt;
  if (!number || *number < 1) {
    return BadValue("version");
  }
  if (*number > kLessonVersion) {
    LessonError error = OfKind(LessonError::Kind::NewerVersion);
    error.version = *number;
    return error;
  }
  return std::nullopt;
}

// Without a "view" key the caller's view stays as it was; a key with any other value than the two
// words, exactly as written here, is an error.
std::optional<LessonError> ReadView(const JsonValue& root, LessonView& view) {
  const JsonValue* value = root.Find("view");
  if (value == nullptr) {
    return std::nullopt;
  }
  if (value->kind == Kind::String && value->text == "simple") {
    view = LessonView::Simple;
  } else if (value->kind == Kind::String && value->text == "extended") {
    view = LessonView::Extended;
  } else {
    return BadValue("view");
  }
  return std::nullopt;
}

// The inverse of the scaling in SettingValue. Tenths are given a point as decimal mark, whatever
// the language, since JSON allows no comma there.
std::string ValueText(const SettingKey& key, int value) {
  if (key.unit == ValueUnit::Whole) {
    return std::to_string(value);
  }
  return TenthsText(value, ".");
}

// The lesson's texts marked KLANGVIRKE_TEXT are looked up under this context.
constexpr const char* kTextContext = "Lesson";

// An Unreadable error with errorNumber 0 means too large, by agreement with ParseLesson and
// LoadLesson; other numbers are errno values. The wording follows the language of texts.
std::string DanishReadReason(const LessonError& error, const platform::Texts& texts) {
  if (error.errorNumber == 0) {
    return texts.Translate(
        kTextContext, KLANGVIRKE_TEXT("Lesson", "filen er større, end en lektion kan være (%1 kB)"),
        {std::to_string(kMaxLessonBytes / 1024)});
  }
  return platform::DanishReason(error.errorNumber, texts);
}

const SettingKey* FindKey(std::string_view name) {
  for (const SettingKey& key : SettingKeys()) {
    if (key.key == name) {
      return &key;
    }
  }
  return nullptr;
}

// "version" and "view" have their own wording and are dealt with before the search among the
// settings. A setting's message depends on what failed: its single number, one element of its
// list, or the list as a whole.
std::string DanishBadValue(const LessonError& error, const platform::Texts& texts) {
  const std::string key = Quoted(error.key);
  const auto fill = [&texts](const char* source, std::initializer_list<std::string> args) {
    return texts.Translate(kTextContext, source, args);
  };
  if (error.key == "version") {
    return fill(KLANGVIRKE_TEXT("Lesson", "%1 skal være et helt tal fra 1 og op"), {key});
  }
  if (error.key == "view") {
    return fill(KLANGVIRKE_TEXT("Lesson", "%1 skal være \"simple\" eller \"extended\""), {key});
  }
  const SettingKey* setting = FindKey(error.key);
  if (setting == nullptr) {
    return fill(KLANGVIRKE_TEXT("Lesson", "%1 har en værdi, som ikke kan bruges"), {key});
  }
  const std::string accepted = AcceptedText(*setting, texts);
  if (setting->count == 1) {
    return fill(KLANGVIRKE_TEXT("Lesson", "%1 skal være %2"), {key, accepted});
  }
  if (error.element > 0) {
    // The element takes %1 here and the key moves to %2, unlike in the other messages.
    return fill(KLANGVIRKE_TEXT("Lesson", "tal nummer %1 i %2 skal være %3"),
                {std::to_string(error.element), key, accepted});
  }
  return fill(KLANGVIRKE_TEXT("Lesson", "%1 skal være en liste med %2 tal, hvert %3"),
              {key, std::to_string(setting->count), accepted});
}

// Makes the same distinctions in the same order as DanishBadValue; a new kind of key needs a
// branch in both.
std::string EnglishBadValue(const LessonError& error) {
  const std::string key = Quoted(error.key);
  if (error.key == "version") {
    return key + ": expected a whole number from 1";
  }
  if (error.key == "view") {
    return key + R"(: expected "simple" or "extended")";
  }
  const SettingKey* setting = FindKey(error.key);
  if (setting == nullptr) {
    return key + ": a value that cannot be used";
  }
  if (setting->count == 1) {
    return key + ": expected " + AcceptedEnglish(*setting);
  }
  if (error.element > 0) {
    return key + ": element " + std::to_string(error.element) + ": expected " +
           AcceptedEnglish(*setting);
  }
  return key + ": expected a list of " + std::to_string(setting->count) + " numbers, each " +
         AcceptedEnglish(*setting);
}

}  // namespace

// A setting the text lacks keeps the value a new Lesson has, and keys that are not looked for are
// passed over without an error. The first bad value ends the reading, in the order of SettingKeys
// and not of the file.
std::variant<Lesson, LessonError> ParseLesson(std::string_view text) {
  if (text.size() > kMaxLessonBytes) {
    return OfKind(LessonError::Kind::Unreadable);  // errorNumber 0: too large
  }
  auto read = ReadJson(text);
  if (const auto* bad = std::get_if<JsonError>(&read)) {
    LessonError error = OfKind(LessonError::Kind::NotJson);
    error.json = *bad;
    return error;
  }
  const JsonValue& root = std::get<JsonValue>(read);
  if (auto error = CheckFormatAndVersion(root)) {
    return *error;
  }
  Lesson lesson;
  if (auto error = ReadView(root, lesson.view)) {
    return *error;
  }
  for (const SettingKey& key : SettingKeys()) {
    if (const JsonValue* value = root.Find(std::string(key.key))) {
      if (auto error = ReadKey(key, *value, lesson.settings)) {
        return *error;
      }
    }
  }
  // Comes after the loop so that it works on the complete settings, whichever keys the file gave.
  NormalisePartials(lesson.settings);
  return lesson;
}

// The error made first has errorNumber 0, so returning it untouched says that the file is too
// large; each system failure must fill in its errno.
std::variant<Lesson, LessonError> LoadLesson(const std::string& path) {
  LessonError error = OfKind(LessonError::Kind::Unreadable);
  // Without O_NONBLOCK a FIFO that nobody writes to would hold the program
  // in open(); with it such a FIFO reads as empty.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error.errorNumber = errno;
    return error;
  }
  struct stat info {};
  // Opening a directory for reading succeeds, so it has to be recognised here. O_NONBLOCK has done
  // its work in open() and is taken off again, or reading a pipe whose writer is slow would fail
  // instead of waiting.
  if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode) ||
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    // Saved before close(), which may change errno. If fstat failed, info is still all zeros and
    // no directory, so errno is the one used.
    error.errorNumber = S_ISDIR(info.st_mode) ? EISDIR : errno;
    close(fd);
    return error;
  }
  // A file that says it is too large is refused before a byte is read; one
  // that cannot say (a pipe) is read up to just past the bound.
  if (S_ISREG(info.st_mode) && info.st_size > static_cast<off_t>(kMaxLessonBytes)) {
    close(fd);
    return error;
  }
  std::string text;
  char buffer[65536];
  // Stops once the bound is passed, by at most one buffer, so an endless pipe cannot fill the
  // memory. A text of exactly kMaxLessonBytes goes round once more to meet its end.
  while (text.size() <= kMaxLessonBytes) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    // A signal that interrupts the read is no failure; the same read is tried again.
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got <= 0) {
      // Zero bytes is the ordinary end of the file and leaves errorNumber at 0.
      error.errorNumber = got < 0 ? errno : 0;
      break;
    }
    text.append(buffer, static_cast<std::size_t>(got));
  }
  close(fd);
  // Text past the bound leaves with errorNumber 0 and is so reported as too large.
  if (error.errorNumber != 0 || text.size() > kMaxLessonBytes) {
    return error;
  }
  return ParseLesson(text);
}

// Writes each setting, also those at their defaults, so the file does not depend on what the
// defaults are when it is opened. One number is written bare and several as a list, the forms
// ReadKey demands.
std::string LessonText(const Lesson& lesson) {
  std::string text = "{\n";
  text += "  \"format\": \"" + std::string(kLessonFormat) + "\",\n";
  text += "  \"version\": " + std::to_string(kLessonVersion) + ",\n";
  text += "  \"view\": \"";
  text += lesson.view == LessonView::Extended ? "extended" : "simple";
  text += "\"";
  // A copy, because key.field gives access for writing and the lesson is const.
  ToneSettings settings = lesson.settings;
  for (const SettingKey& key : SettingKeys()) {
    // The comma goes before each key, so none is left after the last one, which ReadJson would
    // refuse.
    text += ",\n  \"" + std::string(key.key) + "\": ";
    if (key.count > 1) {
      text += "[";
    }
    for (int k = 1; k <= key.count; ++k) {
      text += (k > 1 ? ", " : "") + ValueText(key, key.field(settings, k));
    }
    if (key.count > 1) {
      text += "]";
    }
  }
  return text + "\n}\n";
}

// The path is quoted before it goes into the sentence. Details such as the reason or the bad value
// are worded first, by the same texts, and then filled in as arguments.
std::string MessageInLanguage(const LessonError& error, std::string_view path,
                              const platform::Texts& texts) {
  const std::string file = Quoted(path);
  const auto fill = [&texts](const char* source, std::initializer_list<std::string> args) {
    return texts.Translate(kTextContext, source, args);
  };
  switch (error.kind) {
    case LessonError::Kind::Unreadable:
      return fill(KLANGVIRKE_TEXT("Lesson", "Lektionen %1 kan ikke læses: %2."),
                  {file, DanishReadReason(error, texts)});
    // The reason is translated from json.source with its argument put in afterwards; json.what is
    // already filled in and would not be found as a text to translate.
    case LessonError::Kind::NotJson:
      return fill(
          KLANGVIRKE_TEXT("Lesson",
                          "Filen %1 er ikke en lektion: den er ikke gyldig JSON (linje %2, "
                          "tegn %3: %4)."),
          {file, std::to_string(error.json.line), std::to_string(error.json.column),
           texts.Translate(kTextContext, error.json.source.c_str(), {error.json.argument})});
    case LessonError::Kind::NotALesson:
      return fill(KLANGVIRKE_TEXT("Lesson",
                                  "Filen %1 er ikke en lektion fra Klangvirke: den skal være et "
                                  "JSON-objekt med \"format\": \"klangvirke\"."),
                  {file});
    case LessonError::Kind::NewerVersion:
      return fill(
          KLANGVIRKE_TEXT("Lesson",
                          "Lektionen %1 er skrevet af en nyere udgave af Klangvirke (version "
                          "%2); denne udgave kan åbne version %3."),
          {file, std::to_string(error.version), std::to_string(kLessonVersion)});
    case LessonError::Kind::BadValue:
      return fill(KLANGVIRKE_TEXT("Lesson", "Lektionen %1 kan ikke åbnes: %2."),
                  {file, DanishBadValue(error, texts)});
  }
  // Reached only if kind holds none of the values above.
  return fill(KLANGVIRKE_TEXT("Lesson", "Lektionen %1 kan ikke åbnes."), {file});
}

// The English counterpart of MessageInLanguage, with its sentences written here. System errors are
// worded by strerror, and only the JSON reason is looked up, in the built-in English table, so no
// translator has to be passed in.
std::string EnglishMessage(const LessonError& error, std::string_view path) {
  const std::string file = Quoted(path);
  switch (error.kind) {
    case LessonError::Kind::Unreadable:
      return "cannot read " + file + ": " +
             (error.errorNumber == 0 ? "larger than a lesson can be (" +
                                           std::to_string(kMaxLessonBytes / 1024) + " kB)"
                                     : std::string(std::strerror(error.errorNumber)));
    case LessonError::Kind::NotJson:
      return file + " is not JSON (line " + std::to_string(error.json.line) + ", column " +
             std::to_string(error.json.column) + ": " +
             EnglishLessonTexts().Translate(kTextContext, error.json.source.c_str(),
                                            {error.json.argument}) +
             ")";
    case LessonError::Kind::NotALesson:
      return file + R"( is not a Klangvirke lesson: expected a JSON object with "format": )" +
             R"("klangvirke")";
    case LessonError::Kind::NewerVersion:
      return file + " is a lesson of version " + std::to_string(error.version) +
             ", newer than the version this program reads (" + std::to_string(kLessonVersion) + ")";
    case LessonError::Kind::BadValue:
      return file + ": " + EnglishBadValue(error);
  }
  return file + ": cannot be opened";
}

}  // namespace klangvirke::lesson
