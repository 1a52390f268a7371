// The tone settings and the window's program state as one JSON object.
#pragma once

#include "tools/script/json_writer.h"
#include "window/form1.h"

namespace klangvirke::script {

void WriteSettings(JsonWriter& json, const TForm1& form);

}  // namespace klangvirke::script
