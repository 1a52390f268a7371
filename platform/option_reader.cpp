/*
 * Splits an argument list into options and operands, one for each call of Next, and words the
 * lines that report problems. Next finishes a started group of short letters before it takes
 * another argument, then hands over to Long or Short, which look the option up in the caller's
 * table. The position in the list and the pending letters carry the state between calls. An error
 * ends the reading for good.
 */
#include "platform/option_reader.h"

#include "platform/quoted.h"

namespace klangvirke::platform {

std::string OptionName(const OptionSpec& option) {
  return option.name.empty() ? std::string("-") + option.shortName : std::string(option.name);
}

std::string UnknownOptionLine(std::string_view spelled) {
  return "unknown option " + Quoted(spelled) + "; see --help";
}

std::string MissingValueLine(const OptionSpec& option) {
  return OptionName(option) + ": missing value, expected " + std::string(option.accepted);
}

std::string BadValueLine(const OptionSpec& option, std::string_view accepted,
                         std::string_view value) {
  return OptionName(option) + ": expected " + std::string(accepted) + ", got " + Quoted(value);
}

// Both spans are views, so the arguments and the option table must outlive the reader; returned
// option pointers lead into that table.
OptionReader::OptionReader(std::span<const std::string> args, std::span<const OptionSpec> options)
    : args_(args), options_(options) {}

std::optional<ReadArgument> OptionReader::Fail(std::string line) {
  problem_ = std::move(line);
  // Jumping to the end and dropping pending letters makes AtEnd true, so a loop on it stops after
  // an error.
  at_ = args_.size();
  pendingShort_.clear();
  return std::nullopt;
}

std::optional<ReadArgument> OptionReader::Next() {
  if (!pendingShort_.empty()) {
    return Short();
  }
  while (at_ < args_.size()) {
    const std::string& argument = args_[at_++];
    if (optionsEnded_ || argument == "-" || argument.empty() || argument[0] != '-') {
      return ReadArgument{nullptr, argument};
    }
    if (argument == "--") {
      optionsEnded_ = true;
      continue;
    }
    if (argument.starts_with("--")) {
      return Long(argument);
    }
    // "-qv" leaves "qv" here; Short takes q now, and the following Next takes v.
    pendingShort_ = argument.substr(1);
    return Short();
  }
  // An empty Problem means the arguments ran out, as after a final "--". It replaces an earlier
  // line, so read Problem before calling Next again.
  return Fail("");
}

std::optional<ReadArgument> OptionReader::Long(const std::string& argument) {
  const std::size_t equals = argument.find('=');
  const std::string_view name = std::string_view(argument).substr(0, equals);
  // The option of exactly that name, else the only one whose name begins so.
  const OptionSpec* found = nullptr;
  std::vector<const OptionSpec*> beginning;
  for (const OptionSpec& option : options_) {
    if (option.name.empty()) {
      continue;
    }
    // An exact name wins even when longer names that begin with it were collected earlier.
    if (option.name == name) {
      found = &option;
      break;
    }
    if (option.name.starts_with(name)) {
      beginning.push_back(&option);
    }
  }
  if (found == nullptr && beginning.size() == 1) {
    found = beginning.front();
  }
  if (found == nullptr && beginning.size() > 1) {
    std::string names;
    for (const OptionSpec* option : beginning) {
      names += (names.empty() ? "" : ", ") + std::string(option->name);
    }
    return Fail("ambiguous option " + Quoted(name) + ", which may be " + names + "; see --help");
  }
  if (found == nullptr) {
    return Fail(UnknownOptionLine(argument));
  }
  if (!found->TakesValue()) {
    if (equals != std::string::npos) {
      return Fail(std::string(found->name) + ": takes no value, got " +
                  Quoted(std::string_view(argument).substr(equals + 1)));
    }
    return ReadArgument{found, ""};
  }
  if (equals != std::string::npos) {
    // "--rate=" gives an empty value here, not a missing one.
    return ReadArgument{found, argument.substr(equals + 1)};
  }
  if (at_ == args_.size()) {
    return Fail(MissingValueLine(*found));
  }
  // The next argument is taken as it stands, even if it begins with a dash.
  return ReadArgument{found, args_[at_++]};
}

std::optional<ReadArgument> OptionReader::Short() {
  const char letter = pendingShort_.front();
  pendingShort_.erase(0, 1);
  const OptionSpec* found = nullptr;
  for (const OptionSpec& option : options_) {
    if (option.shortName != 0 && option.shortName == letter) {
      found = &option;
    }
  }
  if (found == nullptr) {
    return Fail(UnknownOptionLine(std::string("-") + letter));
  }
  if (!found->TakesValue()) {
    return ReadArgument{found, ""};
  }
  if (!pendingShort_.empty()) {
    std::string value;
    // The swap also empties the group, so the rest of "-o5" is not read again as letters.
    value.swap(pendingShort_);
    return ReadArgument{found, value};
  }
  if (at_ == args_.size()) {
    return Fail(MissingValueLine(*found));
  }
  return ReadArgument{found, args_[at_++]};
}

}  // namespace klangvirke::platform
