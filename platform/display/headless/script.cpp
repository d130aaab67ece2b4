#include "platform/display/headless/script.h"

#include <fmt/format.h>
#include <strings.h>

#include <charconv>
#include <sstream>

#include "platform/forms/application.h"
#include "platform/forms/error.h"
#include "platform/forms/keys.h"

namespace display::headless {

namespace {

// The program ended (a handler called End): the script stops there.
struct ProgramEnded {};

// A line that cannot run: why.
struct BadLine {
  std::string why;
};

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

int Integer(std::string_view word, std::string_view what) {
  int value = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (word.empty() || ec != std::errc() || end != word.data() + word.size()) {
    throw BadLine{fmt::format("{} must be an integer, not '{}'", what, word)};
  }
  return value;
}

std::int16_t Button(std::string_view word) {
  if (word.empty() || Same(word, "left")) return forms::kLeftButton;
  if (Same(word, "right")) return forms::kRightButton;
  if (Same(word, "middle")) return forms::kMiddleButton;
  throw BadLine{fmt::format("unknown button '{}' (left, right or middle)", word)};
}

class Runner {
 public:
  Runner(forms::Form& form, HeadlessDisplay& screen, std::ostream& out)
      : form_(form), screen_(screen), out_(out), firstMessage_(screen.Messages().size()) {}

  // Runs one line; returns false when an expect failed (with `failure` set).
  bool Run(std::string_view line, std::string* failure) {
    std::string_view rest = line;
    const std::string_view command = Word(rest);
    if (Same(command, "type") || Same(command, "clear")) {
      forms::Control& control = Named(Word(rest));
      ClickOn(control, forms::kLeftButton);
      if (Same(command, "type")) {
        screen_.TapKey(forms::kKeyEnd);
        screen_.TypeText(TextArgument(rest));
      } else {
        NoMore(rest);
        screen_.TapKey(forms::kKeyA, forms::kCtrlMask);
        screen_.TapKey(forms::kKeyDelete);
      }
      screen_.Process();
    } else if (Same(command, "click")) {
      forms::Control& control = Named(Word(rest));
      const std::int16_t button = Button(Word(rest));
      NoMore(rest);
      ClickOn(control, button);
    } else if (Same(command, "dblclick")) {
      forms::Control& control = Named(Word(rest));
      NoMore(rest);
      ClickOn(control, forms::kLeftButton);
      ClickOn(control, forms::kLeftButton);
    } else if (Same(command, "move")) {
      const int x = Integer(Word(rest), "X");
      const int y = Integer(Word(rest), "Y");
      NoMore(rest);
      const gdi::POINT o = form_.ScreenPosition();
      screen_.MoveMouse(o.x + x, o.y + y);
      screen_.Process();
    } else if (Same(command, "down") || Same(command, "up")) {
      const std::int16_t button = Button(Word(rest));
      NoMore(rest);
      if (Same(command, "down")) {
        screen_.PressButton(button);
      } else {
        screen_.ReleaseButton(button);
      }
      screen_.Process();
    } else if (Same(command, "key")) {
      if (rest.empty()) throw BadLine{"key needs at least one key name"};
      while (!rest.empty()) {
        const std::string_view word = Word(rest);
        std::int16_t key = 0, shift = 0;
        if (!ParseKeyName(word, &key, &shift)) throw BadLine{fmt::format("unknown key '{}'", word)};
        screen_.TapKey(key, shift);
        screen_.Process();
      }
    } else if (Same(command, "wait")) {
      const int ms = Integer(Word(rest), "MS");
      NoMore(rest);
      if (ms < 0) throw BadLine{"MS cannot be negative"};
      screen_.Advance(static_cast<std::uint32_t>(ms));
    } else if (Same(command, "shot")) {
      const std::string file = TextArgument(rest);
      if (file.empty()) throw BadLine{"shot needs a file name"};
      screen_.Screenshot(form_, file);
    } else if (Same(command, "dump")) {
      NoMore(rest);
      DumpForm(form_, screen_, firstMessage_, {}, out_);
      firstMessage_ = screen_.Messages().size();
    } else if (Same(command, "expect")) {
      const std::string_view name = Word(rest);
      if (name.empty()) throw BadLine{"expect needs a NAME"};
      const std::string wanted = TextArgument(rest);
      const std::string got = TextOf(name);
      if (got != wanted) {
        *failure = fmt::format("expect {}: got \"{}\", wanted \"{}\"", name, got, wanted);
        return false;
      }
    } else {
      throw BadLine{fmt::format("unknown command '{}'", command)};
    }
    return true;
  }

 private:
  forms::Control& Named(std::string_view name) {
    if (name.empty()) throw BadLine{"a control NAME is missing"};
    forms::Control* control = form_.FindControl(name);
    if (control == nullptr) throw BadLine{fmt::format("no control named '{}'", name)};
    return *control;
  }

  static void NoMore(std::string_view rest) {
    if (!rest.empty() && rest.find_first_not_of(" \t\r") != std::string_view::npos) {
      throw BadLine{fmt::format("unexpected '{}'", rest)};
    }
  }

  void ClickOn(const forms::Control& control, std::int16_t button) {
    const gdi::RECT r = control.PixelRect();
    const gdi::POINT o = form_.ScreenPosition();
    screen_.MoveMouse(o.x + (r.left + r.right) / 2, o.y + (r.top + r.bottom) / 2);
    screen_.PressButton(button);
    screen_.ReleaseButton(button);
    screen_.Process();
  }

  std::string TextOf(std::string_view name) {
    if (Same(name, "Focus")) {
      const forms::Control* focus = form_.ActiveControl();
      return focus != nullptr ? focus->Name() : std::string();
    }
    if (Same(name, "MsgBox")) {
      const auto& messages = screen_.Messages();
      return messages.empty() ? std::string() : messages.back().text;
    }
    return Named(name).ScriptText();
  }

  forms::Form& form_;
  HeadlessDisplay& screen_;
  std::ostream& out_;
  std::size_t firstMessage_;
};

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

void DumpForm(forms::Form& form, HeadlessDisplay& screen, std::size_t firstMessage,
              const std::vector<std::string>& names, std::ostream& out) {
  const auto& messages = screen.Messages();
  for (std::size_t i = firstMessage; i < messages.size(); ++i) {
    out << "MsgBox\t" << messages[i].text << '\n';
  }
  if (names.empty()) {
    for (const auto& control : form.Controls()) {
      out << control->Name() << '\t' << control->ScriptText() << '\n';
    }
  } else {
    for (const std::string& name : names) {
      const forms::Control* control = form.FindControl(name);
      out << name << '\t' << (control != nullptr ? control->ScriptText() : std::string()) << '\n';
    }
  }
  const forms::Control* focus = form.ActiveControl();
  out << "Focus\t" << (focus != nullptr ? focus->Name() : std::string()) << '\n';
}

int RunScript(std::istream& script, forms::Form& form, HeadlessDisplay& screen, std::ostream& out,
              std::ostream& err) {
  forms::Application& app = forms::Application::Get();
  const std::function<void()> previous = app.EndHandler();
  app.SetEndHandler([] { throw ProgramEnded{}; });
  Runner runner(form, screen, out);
  int status = kScriptOk;
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    const std::string_view content = WithoutComment(line);
    if (content.find_first_not_of(" \t") == std::string_view::npos) continue;
    try {
      std::string failure;
      if (!runner.Run(content, &failure)) {
        err << "line " << number << ": " << failure << '\n';
        status = kScriptExpectFailed;
        break;
      }
    } catch (const BadLine& bad) {
      err << "line " << number << ": " << bad.why << '\n';
      status = kScriptBadLine;
      break;
    } catch (const forms::RuntimeError& error) {
      err << "line " << number << ": " << error.what() << '\n';
      status = kScriptBadLine;
      break;
    } catch (const ProgramEnded&) {
      break;
    }
  }
  out.flush();
  app.SetEndHandler(previous);
  return status;
}

}  // namespace display::headless
