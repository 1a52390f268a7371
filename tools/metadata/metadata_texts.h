// The texts a desktop shows about the program before it runs: its desktop
// file's name, comment and keywords, its AppStream summary and description,
// and the comment of the lesson files' MIME type. They are written in
// Danish and translated with the program's own texts, so that a new
// language needs no more than its translation.
#pragma once

#include <span>
#include <string_view>

namespace klangvirke::metadata {

struct MetadataText {
  std::string_view key;  // what a template names it by: @key@
  const char* source;    // the Danish text
};

// Every text, by key; the translations hold them under kContext.
std::span<const MetadataText> MetadataTexts();
inline constexpr const char* kContext = "Metadata";

}  // namespace klangvirke::metadata
