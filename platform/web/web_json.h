// A small JSON text builder for what the web back end tells its page.
#pragma once

#include <string>
#include <string_view>

namespace klangvirke::platform {

// text as a JSON string, quotes included; the text is UTF-8 and passes as
// it is, with quotes, backslashes and control characters escaped.
std::string JsonString(std::string_view text);

// A JSON object built key by key, in order.
class JsonObject {
 public:
  JsonObject& Raw(std::string_view key, std::string_view json);
  JsonObject& Text(std::string_view key, std::string_view text) {
    return Raw(key, JsonString(text));
  }
  JsonObject& Number(std::string_view key, double number);
  JsonObject& Flag(std::string_view key, bool flag) { return Raw(key, flag ? "true" : "false"); }
  std::string Done() const { return body_ + "}"; }

 private:
  std::string body_ = "{";
};

}  // namespace klangvirke::platform
