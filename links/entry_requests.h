// What a panel asks of the value entry.
#pragma once

#include "links/entry_kind.h"

namespace klangvirke {

class EntryRequests {
 public:
  // Opens the value entry on a value of kind, as a click on the panel that
  // shows the value does.
  virtual void OpenValueEntry(EntryKindCode kind) = 0;

 protected:
  ~EntryRequests() = default;
};

}  // namespace klangvirke
