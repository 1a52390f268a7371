// Runs a whole script on a freshly started window.
#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "platform/texts.h"

namespace klangvirke::script {

// Runs each line as it is read, the dumps written to out; the first bad
// line ends the run with one message on err. The window speaks the
// language of texts. The exit status.
int RunScript(std::istream& in, std::ostream& out, std::ostream& err,
              const platform::Texts& texts = platform::SourceTexts());

// "klangvirke-script: " and the text, as one line on err.
void ReportProblem(std::ostream& err, const std::string& text);

}  // namespace klangvirke::script
