// A drawing on the window's surface as a screen reader meets it: an image
// with a name and a description that say what it shows. The drawings are no
// controls, so the program describes them on request (Window::DescribeFigures).
#pragma once

#include <string>

namespace klangvirke::platform {

struct Figure {
  std::string name;
  std::string description;
  // The drawing's rectangle in client coordinates.
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  // Whether the drawing can be seen now.
  bool shown = false;
};

}  // namespace klangvirke::platform
