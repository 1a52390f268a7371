// What the window's four drawings show, in words for a screen reader: the
// envelope curve, the vibrato-damping curve, the waveform graph of the
// extended model and the tutorial's graph.
#pragma once

#include <string>
#include <vector>

#include "platform/figure.h"
#include "platform/texts.h"

namespace klangvirke {

class TForm1;

// The shape of envelope or damping curve 1..10 in a few words, in the
// language of texts; empty for any other number.
std::string CurveShapeText(int curveNo, const platform::Texts& texts = platform::SourceTexts());

// The tone that tutorial curve 1..12 shows ("sinustone med indhyldning"),
// in the language of texts; empty for any other number.
std::string TutorialCurveText(int curve, const platform::Texts& texts = platform::SourceTexts());

// What tutorial curve 1..12 does over time, in a sentence or two; empty
// for any other number.
std::string TutorialCurveCourse(int curve, const platform::Texts& texts = platform::SourceTexts());

// The four drawings as they stand now, in the order above.
std::vector<platform::Figure> DescribeDrawings(const TForm1& form);

// Lets the window describe its drawings (platform::Window::DescribeFigures).
void DescribeDrawingsForScreenReaders(TForm1& form);

}  // namespace klangvirke
