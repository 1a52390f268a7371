// The program's texts in the web edition: the translations of
// translations/klangvirke_<language>.ts, made into a table at build time
// (cmake/translation_table.py), since there is no Qt to read them.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/program_texts.h"
#include "platform/texts.h"

namespace klangvirke::platform {

class TableTexts final : public Texts {
 public:
  // The texts of language, what its table leaves out from the tables of its
  // language without the region and of English; the Danish ones for Danish.
  explicit TableTexts(const std::string& language);
  using Texts::Translate;
  std::string Translate(const char* context, const char* source) const override;

 private:
  std::map<std::pair<std::string, std::string>, std::string> translations_;
};

}  // namespace klangvirke::platform
