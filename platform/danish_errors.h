// Why a file could not be read or written, in Danish (or the program's
// language), for the window's
// messages: the reasons a user can do something about have their own text,
// the rest say that the system reported an error and which.
#pragma once

#include <string>

#include "platform/texts.h"

namespace klangvirke::platform {

// The context under which the reasons and file errors are translated.
inline constexpr const char* kFileErrorContext = "FileErrors";

// The reason for an errno value, starting in lower case ("disken er fuld"),
// in the language of texts.
std::string DanishReason(int error, const Texts& texts = SourceTexts());

}  // namespace klangvirke::platform
