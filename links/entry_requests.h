// What a panel asks of the value entry.
#pragma once

#include "links/entry_kind.h"

namespace klangvirke {

class EntryRequests {
 public:
  // Opens the value entry on a value of kind, as a click on the panel that
  // shows the value does.
  virtual void OpenValueEntry(EntryKind kind) = 0;
  // The same for a value of kind that number names: a partial 1..12 for a
  // simple level, a tone 1..4 for a frequency, a tone 2..4 for a start time.
  virtual void OpenValueEntry(EntryKind kind, int number) = 0;
  // Opens it on the sine (row 1) or cosine (row 2) level of a partial, as a
  // click on the extended model's value panel does.
  virtual void OpenSinCosLevelEntry(int row, int partial) = 0;
  // Between entries the entry goes by the partial model shown: kSimpleLevel
  // or kSinCosLevel.
  virtual void SetShownModel(EntryKind model) = 0;

 protected:
  ~EntryRequests() = default;
};

}  // namespace klangvirke
