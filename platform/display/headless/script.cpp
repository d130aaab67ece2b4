// Running script commands as a person's input, and reading the script line by line.
#include "platform/display/headless/script.h"

#include <fmt/format.h>
#include <strings.h>

#include <streambuf>

#include "platform/forms/application/application.h"
#include "platform/forms/error.h"
#include "platform/gdi/utf8.h"

namespace display::headless {

namespace {

using Kind = ScriptCommand::Kind;

// The program ended (a handler called End): the script stops there.
struct ProgramEnded {};

bool Same(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

bool IsInput(Kind kind) {
  return kind != Kind::Wait && kind != Kind::Shot && kind != Kind::Dump && kind != Kind::A11y &&
         kind != Kind::Expect && kind != Kind::Set;
}

// Reads one line into `line` (without its "\n"); false at the end of the input. A line longer
// than the limit raises, before more of it is kept.
bool ReadLine(std::streambuf& in, std::string& line, std::size_t* consumed) {
  line.clear();
  int c = in.sbumpc();
  if (c == std::char_traits<char>::eof()) return false;
  for (; c != std::char_traits<char>::eof() && c != '\n'; c = in.sbumpc()) {
    if (line.size() == kMaxScriptLineBytes) {
      throw ScriptLineError(
          fmt::format("the line is longer than {} MB", kMaxScriptLineBytes >> 20));
    }
    line.push_back(static_cast<char>(c));
  }
  *consumed += line.size() + 1;
  if (*consumed > kMaxScriptBytes + 1) {
    throw ScriptLineError(fmt::format("the script is longer than {} MB", kMaxScriptBytes >> 20));
  }
  return true;
}

// A line as read holds its command only: a CR LF ending is taken as LF; a NUL, any other CR (an
// old Macintosh line end would otherwise run the whole script as one line) and bytes that are
// not UTF-8 are refused.
void CheckLine(std::string& line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.find('\0') != std::string::npos) throw ScriptLineError("the line holds a NUL byte");
  if (line.find('\r') != std::string::npos) {
    throw ScriptLineError("a carriage return inside the line: lines end with LF or CR LF");
  }
  if (!gdi::IsValidUtf8(line)) throw ScriptLineError("the line is not valid UTF-8");
}

// A text as one dump line: backslash, newline, tab and the other control characters escaped,
// so that no text can end its line or forge another.
std::string Escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (u < 0x20 || u == 0x7F) {
      out += fmt::format("\\x{:02x}", u);
    } else {
      out += c;
    }
  }
  return out;
}

void WriteAccessible(forms::Accessible& object, int depth, std::ostream& out) {
  std::string states;
  for (const forms::AccessibleStateName& s : forms::AccessibleStateNames()) {
    if ((object.AccessibleStates() & s.state) == 0) continue;
    if (!states.empty()) states += ' ';
    states += s.name;
  }
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << Escaped(object.AccessibleId())
      << '\t' << forms::AccessibleRoleName(object.Role()) << '\t'
      << Escaped(object.AccessibleName()) << '\t' << states << '\t';
  if (forms::AccessibleText* text = object.TextInterface()) {
    out << Escaped(text->AccessibleTextValue());
  }
  out << '\n';
  for (forms::Accessible* child : object.AccessibleChildren()) {
    WriteAccessible(*child, depth + 1, out);
  }
}

}  // namespace

void WriteAccessibleTree(std::ostream& out) {
  WriteAccessible(forms::accessibility::Root(), 0, out);
}

ScriptRunner::ScriptRunner(forms::Form& form, HeadlessDisplay& screen, std::ostream& out)
    : form_(form),
      screen_(screen),
      person_(form, screen),
      out_(out),
      firstMessage_(screen.MessagesShown()) {}

bool ScriptRunner::Run(const ScriptCommand& c, std::string* failure) {
  RequireInput(c);
  switch (c.kind) {
    case Kind::Type:
    case Kind::Clear: {
      const forms::Control& control = Named(c.name);
      RequireTypable(control);
      if (!(c.kind == Kind::Type ? person_.Type(control, c.text) : person_.Clear(control))) {
        throw ScriptLineError(
            fmt::format("{} did not take the focus: it takes no typing", control.Name()));
      }
      break;
    }
    case Kind::Click:
      person_.Click(Named(c.name), c.button);
      break;
    case Kind::DblClick:
      person_.DoubleClick(Named(c.name));
      break;
    case Kind::Move:
      person_.MoveTo(c.x, c.y);
      break;
    case Kind::Down:
      person_.Press(c.button);
      break;
    case Kind::Up:
      person_.Release(c.button);
      break;
    case Kind::Key:
      for (const ScriptCommand::Stroke& stroke : c.keys) {
        RequireInput(c);  // a key may have minimised the window
        person_.Key(stroke.key, stroke.shift);
      }
      break;
    case Kind::Wait:
      screen_.Advance(c.ms);
      break;
    case Kind::Shot:
      screen_.Screenshot(form_, c.text);
      break;
    case Kind::Dump:
      DumpForm(form_, screen_, firstMessage_, {}, out_);
      firstMessage_ = screen_.MessagesShown();
      break;
    case Kind::Set: {
      auto* site = dynamic_cast<forms::UserControlSite*>(&Named(c.name));
      if (site == nullptr) {
        throw ScriptLineError(
            fmt::format("{} is no user control: it has no properties to set", c.name));
      }
      try {
        site->Object().WriteProperty(c.property, c.text);
      } catch (const forms::RuntimeError& error) {
        throw ScriptLineError(fmt::format("set {} {}: {}", c.name, c.property, error.what()));
      }
      screen_.Process();
      break;
    }
    case Kind::A11y:
      WriteAccessibleTree(out_);
      break;
    case Kind::Expect: {
      const std::string got = TextOf(c.name);
      if (got != c.text) {
        *failure = fmt::format("expect {}: got \"{}\", wanted \"{}\"", c.name, got, c.text);
        return false;
      }
      break;
    }
  }
  return true;
}

forms::Control& ScriptRunner::Named(std::string_view name) const {
  forms::Control* control = form_.FindControl(name);
  if (control == nullptr) throw ScriptLineError(fmt::format("no control named '{}'", name));
  return *control;
}

void ScriptRunner::RequireInput(const ScriptCommand& command) const {
  if (!IsInput(command.kind)) return;
  if (!form_.Shown()) throw ScriptLineError("the window is not shown: it takes no input");
  if (form_.GetWindowState() == forms::WindowState::Minimized) {
    throw ScriptLineError("the window is minimised: it takes no input");
  }
}

void ScriptRunner::RequireTypable(const forms::Control& control) const {
  if (!control.Enabled()) {
    throw ScriptLineError(fmt::format("{} is disabled: it takes no typing", control.Name()));
  }
  if (!control.Visible()) {
    throw ScriptLineError(fmt::format("{} is hidden: it takes no typing", control.Name()));
  }
}

std::string ScriptRunner::TextOf(std::string_view name) const {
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

void DumpForm(forms::Form& form, HeadlessDisplay& screen, std::size_t firstMessage,
              const std::vector<std::string>& names, std::ostream& out) {
  const auto& kept = screen.Messages();
  const std::size_t firstKept = screen.MessagesShown() - kept.size();
  if (firstMessage < firstKept) out << "MsgBoxesDropped\t" << firstKept - firstMessage << '\n';
  for (std::size_t i = std::max(firstMessage, firstKept) - firstKept; i < kept.size(); ++i) {
    out << "MsgBox\t" << Escaped(kept[i].text) << '\n';
  }
  if (names.empty()) {
    for (const auto& control : form.Controls()) {
      out << Escaped(control->Name()) << '\t' << Escaped(control->ScriptText()) << '\n';
    }
  } else {
    for (const std::string& name : names) {
      const forms::Control* control = form.FindControl(name);
      out << Escaped(name) << '\t'
          << Escaped(control != nullptr ? control->ScriptText() : std::string()) << '\n';
    }
  }
  const forms::Control* focus = form.ActiveControl();
  out << "Focus\t" << Escaped(focus != nullptr ? focus->Name() : std::string()) << '\n';
}

int RunScript(std::istream& script, forms::Form& form, HeadlessDisplay& screen, std::ostream& out,
              std::ostream& err) {
  forms::Application& app = forms::Application::Get();
  const std::function<void()> previous = app.EndHandler();
  app.SetEndHandler([] { throw ProgramEnded{}; });
  ScriptRunner runner(form, screen, out);
  int status = kScriptOk;
  std::string line;
  std::size_t consumed = 0;
  for (int number = 1; script.rdbuf() != nullptr; ++number) {
    try {
      if (!ReadLine(*script.rdbuf(), line, &consumed)) break;
      CheckLine(line);
      const std::optional<ScriptCommand> command = ParseScriptLine(line);
      if (!command) continue;
      std::string failure;
      if (!runner.Run(*command, &failure)) {
        err << "line " << number << ": " << failure << '\n';
        status = kScriptFailed;
        break;
      }
    } catch (const ScriptLineError& bad) {
      err << "line " << number << ": " << bad.what() << '\n';
      status = kScriptBadLine;
      break;
    } catch (const forms::RuntimeError& error) {
      // The line was right; what it asked of the system failed (a file not written).
      err << "line " << number << ": " << error.what() << '\n';
      status = kScriptFailed;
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
