// The folder dump sounds writes into: made when it is missing (with every
// missing folder above it), and, when the dump fails, taken away again with
// what the dump wrote into it, so that a failed dump leaves no new folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace klangvirke::script {

class SoundFolder {
 public:
  // What went wrong, as a line naming the folder; nothing when the folder
  // is there to write into.
  std::optional<std::string> Make(const std::string& directory);

  // A file the dump wrote into the folder.
  void Wrote(const std::string& path);

  // After a failure: the files written into folders made here, and those
  // folders, are removed again. A folder that was there before keeps what
  // was written into it.
  void Undo();

 private:
  std::vector<std::string> made_;  // the folders made, the outermost first
  std::vector<std::string> written_;
};

}  // namespace klangvirke::script
