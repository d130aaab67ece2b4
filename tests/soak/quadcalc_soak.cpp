// The soak: the calculator under N random user actions, driven headless through the script
// commands a person's input turns into: moves and presses on every control (minimise and close
// last), typing of random text (Persian, digits of three scripts, blanks, control characters),
// pastes of large texts, keys and waits; the message boxes are answered as they come. It checks
// that nothing crashed (the sanitizers watch), that the live raster objects do not grow, and that
// peak memory stays flat after the warm-up.
//
//   quadcalc-soak N [SEED]
#include <sys/resource.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/form1.h"
#include "platform/display/headless/headless_display.h"
#include "platform/display/headless/script.h"
#include "platform/forms/application/application.h"
#include "platform/forms/error.h"
#include "tests/support/pictures.h"

namespace {

using display::headless::ScriptCommand;

struct ProgramEnded {};

// A stream that keeps nothing: the dumps are made, their text is not needed.
class Discard : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

class Soak {
 public:
  explicit Soak(std::uint64_t seed) : random_(seed), runner_(form_, screen_, dumps_) {}

  // One random action as a script line, run as quadcalc --script runs it. False when the line
  // was refused (a line the form cannot take), which is an answer, not a fault.
  bool Act() { return Run(RandomLine()); }

  bool Run(const std::string& line) {
    try {
      const auto command = display::headless::ParseScriptLine(line);
      if (!command) return true;
      std::string failure;
      runner_.Run(*command, &failure);
      return true;
    } catch (const display::headless::ScriptLineError&) {
      return false;
    }
  }

  // A person between tasks: no mouse button held, no menu open, the pointer away from the
  // window and a second gone by (no hover, no tooltip).
  void Settle() {
    if (!held_.empty()) Run("up " + held_);
    held_.clear();
    Run("key Escape");
    Run("move -20 -20");
    Run("wait 1000");
  }

  // Everything that holds text at its largest, at once, before the figures are read: every
  // box's undo history full of megabyte steps, a full box selected (the primary selection) and
  // copied (the clipboard), and beside it the text dearest to lay out (the direction changes at
  // every character, so each is a run of its own) laid out at both of its ends.
  void MeetTheWorstCase() {
    const std::string megabyte((1 << 20) + 7, '7');
    for (const char* box : kBoxes) {
      for (int i = 0; i < 5; ++i) {
        Paste(box, megabyte);
        Run(std::string("clear ") + box);
      }
    }
    std::string directions;
    while (directions.size() < (64 << 10)) directions += "\u06271x";
    Paste("Text2", directions);
    Paste("Text1", megabyte);
    Run("key Ctrl+C");
    Run("click Text2");
    Run("key Home End");
    Run("clear Text2");
    Run("clear Text1");
  }

  forms::Form& Form() { return form_; }
  display::headless::HeadlessDisplay& Screen() { return screen_; }

 private:
  // Built before the form and gone after it.
  struct Attached {
    explicit Attached(display::headless::HeadlessDisplay& screen) { screen.Attach(); }
  };

  // Selects all of the box and pastes `text` over it, then selects all of what it took.
  void Paste(const char* box, const std::string& text) {
    screen_.SetClipboardText(text);
    Run(std::string("click ") + box);
    Run("key Ctrl+A Ctrl+V Ctrl+A");
  }

  std::size_t Pick(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
  }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  std::string RandomText() {
    static const char* const kPieces[] = {
        "0",        "1",      "2", "5", "9",  ".",  "-",
        "+",        "e",      "E", " ", "  ", "\t", "\x01",
        "\x1b",     "\x7f",   "&", "#", "\"", "۰",  "۱",
        "۲",        "۵",      "۹", "٠", "٣",  "٩",  "٫",
        "حل",       "معادله", "ا", "ب", "پ",  "ی",  "\xef\xbb\xbf",
        "\xcc\x81", "1e400",  "x", "Z"};
    std::string text;
    for (int n = Between(0, 24); n > 0; --n) text += kPieces[Pick(std::size(kPieces))];
    return text;
  }

  // Random text repeated to 4 KB, 64 KB or (one time in four) a little past the megabyte a box
  // holds.
  std::string LargeText() {
    static const std::size_t kSizes[] = {4 << 10, 4 << 10, 64 << 10, (1 << 20) + 7};
    const std::size_t size = kSizes[Pick(std::size(kSizes))];
    std::string piece = RandomText();
    if (piece.empty()) piece.push_back('7');
    std::string text;
    text.reserve(size + piece.size());
    while (text.size() < size) text.insert(text.end(), piece.begin(), piece.end());
    return text;
  }

  static constexpr const char* kBoxes[] = {"Text1", "Text2", "Text3", "Text7", "Text8"};

  std::string RandomLine() {
    // Every control but the minimise and close buttons, which come last.
    static const char* const kControls[] = {
        "Text1",  "Text2",  "Text3",  "Text4",  "Text5",         "Text6",
        "Text7",  "Text8",  "Label1", "Label2", "Label3",        "Label4",
        "Label5", "Label6", "Label7", "Label8", "VemoXPButton1", "VemoXPButton4"};
    static const char* const kButtons[] = {"left", "right", "middle"};
    // Space and Return come alone (below), so that they never press the minimise or close button.
    static const char* const kKeys[] = {"Tab",    "Shift+Tab", "Escape", "Left",   "Right",
                                        "Up",     "Down",      "Home",   "End",    "Backspace",
                                        "Delete", "Ctrl+A",    "Ctrl+C", "Ctrl+V", "Ctrl+Z",
                                        "Alt+S",  "F1",        "a",      "7",      "Shift+A"};
    // What a person types stays a person's amount: a box grown long (by pasting into itself,
    // say) is cleared before anything else, so memory measures the program, not the data.
    for (const char* box : kBoxes) {
      if (form_.FindControl(box)->ScriptText().size() > 250) return std::string("clear ") + box;
    }
    std::ostringstream line;
    switch (Pick(13)) {
      case 0:
      case 1: {
        // Anywhere but on the minimise and close buttons (client pixels 224 to 289, 4 to 20).
        const int x = Between(-40, 350);
        int y = Between(-40, 240);
        if (x >= 222 && x < 292 && y >= 2 && y < 24) y += 24;
        line << "move " << x << ' ' << y;
        break;
      }
      case 2:
        line << "click " << kControls[Pick(std::size(kControls))] << ' '
             << kButtons[Pick(std::size(kButtons))];
        break;
      case 3:
        line << "dblclick " << kControls[Pick(std::size(kControls))];
        break;
      case 4:
        // A button held comes up again at a later press or release action, maybe elsewhere.
        if (held_.empty()) {
          held_ = kButtons[Pick(std::size(kButtons))];
          line << "down " << held_;
        } else {
          line << "up " << held_;
          held_.clear();
        }
        break;
      case 5:
      case 6:
        line << "type " << kBoxes[Pick(std::size(kBoxes))] << " \"" << RandomText() << '"';
        break;
      case 7:
        line << "clear " << kBoxes[Pick(std::size(kBoxes))];
        break;
      case 8: {
        // Space and Return press the focused button: alone, and never the minimise or close one.
        const forms::Control* focus = form_.ActiveControl();
        const bool lastButtons = focus != nullptr && (focus->Name() == "VemoXPButton2" ||
                                                      focus->Name() == "VemoXPButton3");
        if (!lastButtons && Pick(4) == 0) {
          line << (Pick(2) == 0 ? "key Space" : "key Return");
          break;
        }
        // At most one paste a line: pasting a box into itself doubles it.
        line << "key";
        bool pasted = false;
        for (int n = Between(1, 4); n > 0; --n) {
          const char* key = kKeys[Pick(std::size(kKeys))];
          if (std::string_view(key) == "Ctrl+V" && std::exchange(pasted, true)) continue;
          line << ' ' << key;
        }
        break;
      }
      case 9:
        line << "wait " << (Pick(8) == 0 ? Between(500, 100000) : Between(0, 40));
        break;
      case 10:
        line << "click VemoXPButton1";  // the solve button, more often than the rest
        break;
      case 11: {
        // Now and then a large text pasted, as from a file: some past what a box holds.
        if (Pick(8) != 0) {
          line << "dump";
          break;
        }
        screen_.SetClipboardText(LargeText());
        std::string click = "click ";
        click += kBoxes[Pick(std::size(kBoxes))];
        Run(click);
        line << "key Ctrl+V";
        break;
      }
      default:
        line << "dump";
        break;
    }
    return line.str();
  }

  std::mt19937_64 random_;
  std::string held_;  // the mouse button a down left held, if any
  Discard discard_;
  std::ostream dumps_{&discard_};
  display::headless::HeadlessDisplay screen_;
  Attached attached_{screen_};
  app::Form1 form_;
  display::headless::ScriptRunner runner_;
};

}  // namespace

#ifdef __SANITIZE_ADDRESS__
// Freed memory waits in the sanitizer's quarantine until 256 MB of frees have passed through it,
// which takes longer than any warm-up and would count as growth; 16 MB still catches a use of
// what was freed lately. (ASAN_OPTIONS given to the run are read after this.)
extern "C" const char* __asan_default_options() {
  return "quarantine_size_mb=16";
}
#endif

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: quadcalc-soak N [SEED]\n";
    return 2;
  }
  const long actions = std::atol(argv[1]);
  const std::uint64_t seed =
      argc == 3 ? std::strtoull(argv[2], nullptr, 10) : std::random_device{}();
  if (actions < 1) {
    std::cerr << "quadcalc-soak: N must be a positive number of actions\n";
    return 2;
  }
  forms::Application::Get().SetEndHandler([] { throw ProgramEnded{}; });
  Soak soak(seed);
  soak.Form().Show();
  soak.Screen().Process();
  soak.MeetTheWorstCase();

  // The warm-up: every cache (the text layouts fill theirs in about 2,000 actions) and record
  // filled once before the figures are taken.
  const long warmUp = std::max(actions / 10, std::min(actions, 3000L));
  long refused = 0;
  std::vector<int> warmObjects;
  double warmPeak = 0;
  int failures = 0;
  for (long i = 1; i <= actions; ++i) {
    refused += soak.Act() ? 0 : 1;
    if (i == warmUp || (i > warmUp && i % 1000 == 0) || i == actions) {
      soak.Settle();
      const std::vector<int> objects = support::LiveObjectCounts();
      if (i == warmUp) {
        warmObjects = objects;
        warmPeak = PeakMegabytes();
      } else if (objects != warmObjects) {
        std::cerr << "quadcalc-soak: live objects changed after " << i << " actions (seed " << seed
                  << ")\n";
        ++failures;
        warmObjects = objects;
      }
    }
  }
  const double endPeak = PeakMegabytes();
  // Minimise, then the window takes no input until the person restores it; then close.
  soak.Settle();
  soak.Run("click VemoXPButton3");
  const bool minimised = soak.Form().GetWindowState() == forms::WindowState::Minimized;
  const bool refusedWhileMinimised = !soak.Run("click VemoXPButton1");
  forms::InputEvent restore;
  restore.type = forms::InputEvent::Type::Restored;
  restore.window = soak.Form().hWnd().value;
  soak.Screen().PushEvent(restore);
  soak.Screen().Process();
  bool closed = false;
  try {
    soak.Run("click VemoXPButton2");
  } catch (const ProgramEnded&) {
    closed = true;
  }
  if (!minimised || !refusedWhileMinimised) {
    std::cerr << "quadcalc-soak: the minimise button did not minimise the window for good\n";
    ++failures;
  }
  if (!closed) {
    std::cerr << "quadcalc-soak: the close button did not end the program\n";
    ++failures;
  }
  // Flat: what the run added after the warm-up, beyond a little slack for the allocator.
  const bool flat = endPeak <= warmPeak * 1.10 + 1.0;
  if (!flat) ++failures;
  std::cout << "soak: " << actions << " actions (seed " << seed << "), " << refused
            << " lines refused, " << soak.Screen().MessagesShown() << " message boxes answered; "
            << "peak memory " << warmPeak << " MB after " << warmUp << " actions, " << endPeak
            << " MB at the end" << (flat ? "" : " (NOT flat)") << "\n";
  return failures == 0 ? 0 : 1;
}
