// Reading script lines into commands; nothing here touches a form.
#include <fmt/format.h>
#include <strings.h>

#include <charconv>

#include "platform/display/headless/script.h"
#include "platform/forms/input/keys.h"

namespace display::headless {

namespace {

using Kind = ScriptCommand::Kind;

bool Same(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// The first word of `rest`, which is advanced past it and the blanks after it.
std::string_view Word(std::string_view& rest) {
  const std::size_t start = rest.find_first_not_of(" \t");
  if (start == std::string_view::npos) {
    rest = {};
    return {};
  }
  rest.remove_prefix(start);
  const std::size_t end = std::min(rest.find_first_of(" \t"), rest.size());
  const std::string_view word = rest.substr(0, end);
  rest.remove_prefix(end);
  const std::size_t next = rest.find_first_not_of(" \t");
  rest.remove_prefix(next == std::string_view::npos ? rest.size() : next);
  return word;
}

// A line without its comment and line ending: a "#" outside double quotes starts a comment, and
// a script written with CRLF line endings reads like one written with LF.
std::string_view WithoutComment(std::string_view line) {
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    if (line[i] == '#' && !quoted) return line.substr(0, i);
  }
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// The TEXT argument: the rest of the line, without its quotes when it is quoted.
std::string TextArgument(std::string_view rest) {
  while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) {
    rest.remove_suffix(1);
  }
  if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') {
    rest = rest.substr(1, rest.size() - 2);
  }
  return std::string(rest);
}

std::int32_t Integer(std::string_view word, std::string_view what) {
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (word.empty() || ec != std::errc() || end != word.data() + word.size()) {
    throw ScriptLineError(fmt::format("{} must be an integer, not '{}'", what, word));
  }
  return value;
}

std::int16_t Button(std::string_view word) {
  if (word.empty() || Same(word, "left")) return forms::kLeftButton;
  if (Same(word, "right")) return forms::kRightButton;
  if (Same(word, "middle")) return forms::kMiddleButton;
  throw ScriptLineError(fmt::format("unknown button '{}' (left, right or middle)", word));
}

void NoMore(std::string_view rest) {
  if (!rest.empty() && rest.find_first_not_of(" \t\r") != std::string_view::npos) {
    throw ScriptLineError(fmt::format("unexpected '{}'", rest));
  }
}

std::string ControlName(std::string_view& rest) {
  const std::string_view name = Word(rest);
  if (name.empty()) throw ScriptLineError("a control NAME is missing");
  return std::string(name);
}

}  // namespace

bool ParseKeyName(std::string_view word, std::int16_t* key, std::int16_t* shift) {
  std::int16_t mods = 0;
  for (;;) {
    const std::size_t plus = word.find('+');
    if (plus == std::string_view::npos || plus + 1 == word.size()) break;
    const std::string_view mod = word.substr(0, plus);
    if (Same(mod, "Shift")) {
      mods |= forms::kShiftMask;
    } else if (Same(mod, "Ctrl") || Same(mod, "Control")) {
      mods |= forms::kCtrlMask;
    } else if (Same(mod, "Alt")) {
      mods |= forms::kAltMask;
    } else {
      return false;
    }
    word.remove_prefix(plus + 1);
  }
  std::int16_t code = forms::KeyCodeNamed(word);
  if (code == 0 && word.size() == 1) {
    const char c = word[0];
    if (c >= 'a' && c <= 'z') code = static_cast<std::int16_t>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') code = c;
    if (c >= '0' && c <= '9') code = c;
  }
  if (code == 0) return false;
  *key = code;
  *shift = mods;
  return true;
}

std::optional<ScriptCommand> ParseScriptLine(std::string_view line) {
  std::string_view rest = WithoutComment(line);
  if (rest.find_first_not_of(" \t") == std::string_view::npos) return std::nullopt;
  const std::string_view command = Word(rest);
  ScriptCommand c;
  if (Same(command, "type")) {
    c.kind = Kind::Type;
    c.name = ControlName(rest);
    c.text = TextArgument(rest);
  } else if (Same(command, "clear") || Same(command, "dblclick")) {
    c.kind = Same(command, "clear") ? Kind::Clear : Kind::DblClick;
    c.name = ControlName(rest);
    NoMore(rest);
  } else if (Same(command, "click")) {
    c.kind = Kind::Click;
    c.name = ControlName(rest);
    c.button = Button(Word(rest));
    NoMore(rest);
  } else if (Same(command, "move")) {
    c.kind = Kind::Move;
    c.x = Integer(Word(rest), "X");
    c.y = Integer(Word(rest), "Y");
    NoMore(rest);
  } else if (Same(command, "down") || Same(command, "up")) {
    c.kind = Same(command, "down") ? Kind::Down : Kind::Up;
    c.button = Button(Word(rest));
    NoMore(rest);
  } else if (Same(command, "key")) {
    c.kind = Kind::Key;
    if (rest.empty()) throw ScriptLineError("key needs at least one key name");
    while (!rest.empty()) {
      const std::string_view word = Word(rest);
      ScriptCommand::Stroke stroke;
      if (!ParseKeyName(word, &stroke.key, &stroke.shift)) {
        throw ScriptLineError(fmt::format("unknown key '{}'", word));
      }
      c.keys.push_back(stroke);
    }
  } else if (Same(command, "wait")) {
    c.kind = Kind::Wait;
    const std::int32_t ms = Integer(Word(rest), "MS");
    NoMore(rest);
    if (ms < 0) throw ScriptLineError("MS cannot be negative");
    c.ms = static_cast<std::uint32_t>(ms);
  } else if (Same(command, "shot")) {
    c.kind = Kind::Shot;
    c.text = TextArgument(rest);
    if (c.text.empty()) throw ScriptLineError("shot needs a file name");
  } else if (Same(command, "dump")) {
    c.kind = Kind::Dump;
    NoMore(rest);
  } else if (Same(command, "a11y")) {
    c.kind = Kind::A11y;
    NoMore(rest);
  } else if (Same(command, "expect")) {
    c.kind = Kind::Expect;
    const std::string_view name = Word(rest);
    if (name.empty()) throw ScriptLineError("expect needs a NAME");
    c.name = std::string(name);
    c.text = TextArgument(rest);
  } else if (Same(command, "set")) {
    c.kind = Kind::Set;
    c.name = ControlName(rest);
    c.property = std::string(Word(rest));
    if (c.property.empty()) throw ScriptLineError("set needs NAME PROPERTY VALUE");
    c.text = TextArgument(rest);
  } else {
    throw ScriptLineError(fmt::format("unknown command '{}'", command));
  }
  return c;
}

}  // namespace display::headless
