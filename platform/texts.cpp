/*
 * Supplies the texts' untranslated fallback and fills their numbered places.
 */
#include "platform/texts.h"

#include <vector>

namespace klangvirke::platform {
namespace {

class DanishTexts final : public Texts {
 public:
  using Texts::Translate;
  std::string Translate(const char* /*context*/, const char* source) const override {
    return source;
  }
};

}  // namespace

std::string Texts::Translate(const char* context, const char* source,
                             std::initializer_list<std::string> args) const {
  // Looks up before filling, so a translation may put the places in another order.
  return FillIn(Translate(context, source), args);
}

const Texts& SourceTexts() {
  static const DanishTexts texts;
  return texts;
}

std::string FillIn(const std::string& text, std::initializer_list<std::string> args) {
  const std::vector<std::string> values(args);
  std::string filled;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const bool isPlace =
        text[at] == '%' && at + 1 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9';
    const std::size_t index = isPlace ? static_cast<std::size_t>(text[at + 1] - '1') : 0;
    // With two values %2 has index 1 and is filled, while %3 has index 2 and stays. Only one digit
    // counts: %10 is %1 followed by a 0.
    if (isPlace && index < values.size()) {
      // Values go straight to the result and are not scanned, so a %1 inside one stays.
      filled += values[index];
      ++at;
    } else {
      filled += text[at];
    }
  }
  return filled;
}

}  // namespace klangvirke::platform
