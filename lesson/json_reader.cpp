/*
 * Reads JSON by recursive descent: one position moves forward through the text, and each kind of
 * value has a method that starts at its first character and leaves the position just after its
 * last. Value chooses the method from one character, and Array and Object call Value again for
 * what they hold. The first mistake throws a Stop carrying its byte offset, which ends the whole
 * descent at once. ReadJson catches it, and ErrorAt then counts lines and columns, so that text
 * without mistakes never pays for the counting.
 */
#include "lesson/json_reader.h"

#include <cstdint>
#include <unordered_set>

#include "platform/quoted.h"
#include "platform/texts.h"
#include "platform/utf8_sequence.h"

namespace klangvirke::lesson {

// Searches from the front and compares whole keys. A value that the reader made as anything but an
// object has no members, so asking it gives nullptr and the caller need not check the kind first.
// The pointer leads into this value and lasts no longer than it does.
const JsonValue* JsonValue::Find(const std::string& key) const {
  for (const auto& [name, value] : members) {
    if (name == key) {
      return &value;
    }
  }
  return nullptr;
}

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Thrown inside the reader only; ReadJson turns it into its result.
struct Stop {
  // A byte offset into the text, byte order mark included; ErrorAt makes line and column of it.
  std::size_t at;
  std::string what;
  std::string argument;  // fills %1 of what, such as the key named twice
};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexValue(char c) {
  if (IsDigit(c)) {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

// Writes one code point as one to four bytes, six bits in each byte after the first: 0xE5 (å)
// becomes 0xC3 0xA5. The caller must not pass half a surrogate pair; Escaped sees to that.
void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

JsonValue Of(JsonValue::Kind kind) {
  JsonValue value;
  value.kind = kind;
  return value;
}

// Keeps only a view, so the text must outlive the reader. The position is not reset, so a Reader
// is good for one Document.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  JsonValue Document() {
    if (text_.starts_with(kByteOrderMark)) {
      pos_ = kByteOrderMark.size();
    }
    SkipSpace();
    JsonValue value = Value(0);
    SkipSpace();
    // Word and Number stop where their own value ends, so text left over, as in "1 2", is
    // discovered here.
    if (pos_ != text_.size()) {
      Fail(KLANGVIRKE_TEXT("Lesson", "der står mere efter JSON-værdien"));
    }
    return value;
  }

 private:
  // Reports the current position, so a caller that wants to point somewhere else must move pos_
  // first, as Object does for a repeated key.
  [[noreturn]] void Fail(std::string what, std::string argument = {}) const {
    throw Stop{pos_, std::move(what), std::move(argument)};
  }

  bool AtEnd() const { return pos_ >= text_.size(); }
  // At the end this gives '\0', which no test for a JSON character matches, so callers can look
  // ahead without checking the end. A real zero byte looks the same, so AtEnd decides where the
  // two need different messages.
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

  void SkipSpace() {
    while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) {
      ++pos_;
    }
  }

  void Expect(char c, const char* what) {
    if (AtEnd()) {
      Fail(KLANGVIRKE_TEXT("Lesson", "filen slutter midt i en værdi"));
    }
    if (Peek() != c) {
      Fail(what);
    }
    ++pos_;
  }

  JsonValue Value(int depth) {
    if (AtEnd()) {
      Fail(KLANGVIRKE_TEXT("Lesson", "filen slutter, hvor en værdi skulle stå"));
    }
    const char c = Peek();
    if (c == '{' || c == '[') {
      // The outermost value has depth 0 and each list or object passes on one more, so 32 may
      // stand inside each other and the 33rd is refused. This also bounds the recursion, which
      // would otherwise grow with the input.
      if (depth >= kMaxJsonDepth) {
        Fail(KLANGVIRKE_TEXT("Lesson", "for mange lister og objekter inden i hinanden"));
      }
      return c == '{' ? Object(depth + 1) : Array(depth + 1);
    }
    if (c == '"') {
      JsonValue value = Of(JsonValue::Kind::String);
      value.text = String();
      return value;
    }
    if (c == '-' || IsDigit(c)) {
      return Number();
    }
    return Word();
  }

  JsonValue Word() {
    struct Literal {
      std::string_view word;
      JsonValue::Kind kind;
      bool boolean;
    };
    for (const Literal literal : {Literal{"true", JsonValue::Kind::Bool, true},
                                  Literal{"false", JsonValue::Kind::Bool, false},
                                  Literal{"null", JsonValue::Kind::Null, false}}) {
      // Compares the beginning only: "truex" is taken as true, and the x is then refused by
      // whoever expects a comma, a bracket or the end.
      if (text_.substr(pos_).starts_with(literal.word)) {
        pos_ += literal.word.size();
        JsonValue value = Of(literal.kind);
        value.boolean = literal.boolean;
        return value;
      }
    }
    Fail(KLANGVIRKE_TEXT(
        "Lesson",
        "her skulle stå en værdi: et tal, en tekst i anførselstegn, en liste eller et objekt"));
  }

  // Demands at least one digit, which is what refuses "-", "1." and "1e".
  void Digits() {
    if (!IsDigit(Peek())) {
      Fail(KLANGVIRKE_TEXT("Lesson", "et tal er skrevet forkert"));
    }
    while (IsDigit(Peek())) {
      ++pos_;
    }
  }

  // Checks the form and computes nothing, so a number of any length or size passes here; whether
  // it can be used is decided by the one who converts its text.
  JsonValue Number() {
    const std::size_t start = pos_;
    if (Peek() == '-') {
      ++pos_;
    }
    // A leading zero must stand alone before the point or exponent: "0.5" passes, "05" stops at
    // the 5.
    if (Peek() == '0') {
      ++pos_;
      if (IsDigit(Peek())) {
        Fail(KLANGVIRKE_TEXT("Lesson", "et tal må ikke begynde med 0"));
      }
    } else {
      Digits();
    }
    if (Peek() == '.') {
      ++pos_;
      Digits();
    }
    if (Peek() == 'e' || Peek() == 'E') {
      ++pos_;
      if (Peek() == '+' || Peek() == '-') {
        ++pos_;
      }
      Digits();
    }
    JsonValue value = Of(JsonValue::Kind::Number);
    value.text = std::string(text_.substr(start, pos_ - start));
    return value;
  }

  // Takes exactly four digits and leaves a fifth as ordinary text. On failure the position is at
  // the character that is no hex digit.
  std::uint32_t Hex4() {
    std::uint32_t code = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit = HexValue(Peek());
      if (digit < 0) {
        Fail(KLANGVIRKE_TEXT("Lesson", "\\u skal følges af fire hexadecimale cifre"));
      }
      code = code * 16 + static_cast<std::uint32_t>(digit);
      ++pos_;
    }
    return code;
  }

  // After "\u": one code point, a surrogate pair counting as one.
  std::uint32_t Escaped() {
    const std::uint32_t code = Hex4();
    // The second half of a pair cannot come first; let through, it would be written as invalid
    // UTF-8.
    if (code >= 0xDC00 && code <= 0xDFFF) {
      Fail(KLANGVIRKE_TEXT("Lesson", "\\u-tegnet står alene uden sin første halvdel"));
    }
    if (code < 0xD800 || code > 0xDBFF) {
      return code;
    }
    if (!text_.substr(pos_).starts_with("\\u")) {
      Fail(KLANGVIRKE_TEXT("Lesson", "\\u-tegnet mangler sin anden halvdel"));
    }
    pos_ += 2;
    const std::uint32_t second = Hex4();
    if (second < 0xDC00 || second > 0xDFFF) {
      Fail(KLANGVIRKE_TEXT("Lesson", "\\u-tegnet mangler sin anden halvdel"));
    }
    // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    return 0x10000 + ((code - 0xD800) << 10) + (second - 0xDC00);
  }

  void Escape(std::string& out) {
    ++pos_;  // the backslash
    const char c = Peek();
    ++pos_;
    switch (c) {
      case '"':
      case '\\':
      case '/':
        out += c;
        return;
      case 'b':
        out += '\b';
        return;
      case 'f':
        out += '\f';
        return;
      case 'n':
        out += '\n';
        return;
      case 'r':
        out += '\r';
        return;
      case 't':
        out += '\t';
        return;
      case 'u':
        AppendUtf8(out, Escaped());
        return;
      default:
        // Back to the unknown character, so that the error points at it; if the text ended after
        // the backslash, this also undoes the step past the end.
        --pos_;
        Fail(KLANGVIRKE_TEXT("Lesson", "ukendt tegn efter \\ i en tekst"));
    }
  }

  std::string String() {
    ++pos_;  // the opening quote
    std::string out;
    while (true) {
      if (AtEnd()) {
        Fail(KLANGVIRKE_TEXT("Lesson", "en tekst i anførselstegn slutter aldrig"));
      }
      const auto c = static_cast<unsigned char>(Peek());
      if (c == '"') {
        ++pos_;
        return out;
      }
      if (c == '\\') {
        Escape(out);
      } else if (c < 0x20) {
        Fail(KLANGVIRKE_TEXT(
            "Lesson", "et styretegn (som linjeskift eller tabulator) står uden \\ i en tekst"));
      } else if (c < 0x80) {
        out += static_cast<char>(c);
        ++pos_;
      } else {
        // The bytes of a character are checked and copied together, so the value never holds a
        // part of one; a length of 0 is taken as invalid.
        const std::size_t length = platform::Utf8SequenceLength(text_, pos_);
        if (length == 0) {
          Fail(KLANGVIRKE_TEXT("Lesson", "teksten er ikke gyldig UTF-8"));
        }
        out.append(text_.substr(pos_, length));
        pos_ += length;
      }
    }
  }

  JsonValue Array(int depth) {
    ++pos_;  // [
    JsonValue value = Of(JsonValue::Kind::Array);
    SkipSpace();
    // The empty list is settled before the loop. Inside it a value must follow each comma, so
    // "[1,]" fails in Value.
    if (Peek() == ']') {
      ++pos_;
      return value;
    }
    while (true) {
      SkipSpace();
      value.items.push_back(Value(depth));
      SkipSpace();
      if (Peek() == ']') {
        ++pos_;
        return value;
      }
      Expect(',', KLANGVIRKE_TEXT("Lesson", "et komma eller ] mangler i en liste"));
    }
  }

  JsonValue Object(int depth) {
    ++pos_;  // {
    JsonValue value = Of(JsonValue::Kind::Object);
    // The keys seen so far, so that a key named twice is found in constant
    // time however many keys come before it.
    std::unordered_set<std::string> keys;
    SkipSpace();
    if (Peek() == '}') {
      ++pos_;
      return value;
    }
    while (true) {
      SkipSpace();
      // This holds after a comma too, so "{"a":1,}" is refused at the closing brace.
      if (Peek() != '"') {
        Fail(AtEnd() ? KLANGVIRKE_TEXT("Lesson", "filen slutter midt i et objekt")
                     : KLANGVIRKE_TEXT("Lesson", "her skulle stå en nøgle i anførselstegn"));
      }
      const std::size_t keyAt = pos_;
      std::string key = String();
      if (!keys.insert(key).second) {
        pos_ = keyAt;
        Fail(KLANGVIRKE_TEXT("Lesson", "nøglen %1 står to gange i samme objekt"),
             platform::Quoted(key));
      }
      SkipSpace();
      Expect(':', KLANGVIRKE_TEXT("Lesson", "et kolon mangler efter en nøgle"));
      SkipSpace();
      JsonValue member = Value(depth);
      value.members.push_back(JsonMember{std::move(key), std::move(member)});
      SkipSpace();
      if (Peek() == '}') {
        ++pos_;
        return value;
      }
      Expect(',', KLANGVIRKE_TEXT("Lesson", "et komma eller } mangler i et objekt"));
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

JsonError ErrorAt(std::string_view text, std::size_t at, const Stop& stop) {
  JsonError error;
  error.source = stop.what;
  error.argument = stop.argument;
  error.what = platform::FillIn(stop.what, {stop.argument});
  const std::size_t start = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  for (std::size_t i = start; i < at && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++error.line;
      error.column = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      // A character's first byte; the bytes that continue it count nothing.
      ++error.column;
    }
  }
  return error;
}

}  // namespace

// The result holds copies of the strings, so the text may go once this returns. Only Stop is
// caught; other exceptions, such as from lack of memory, reach the caller.
std::variant<JsonValue, JsonError> ReadJson(std::string_view text) {
  try {
    return Reader(text).Document();
  } catch (const Stop& stop) {
    return ErrorAt(text, stop.at, stop);
  }
}

}  // namespace klangvirke::lesson
