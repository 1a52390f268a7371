// A control as one JSON object: what a user could see of it and the state
// its kind holds.
#pragma once

#include "platform/control.h"
#include "tools/script/json_writer.h"

namespace klangvirke::script {

// focused tells whether the control holds the window's keyboard focus.
void WriteControl(JsonWriter& json, const platform::Control& control, bool focused);

// The keys of a control, each null: no control is there.
void WriteNoControl(JsonWriter& json);

}  // namespace klangvirke::script
