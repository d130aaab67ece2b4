// Splitting one line of text for shaping: its runs of one embedding level in the order they are
// shown (the Unicode bidi algorithm, through FriBidi), and the script of every character.
#pragma once

#include <hb.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gdi::text {

struct BidiRun {
  std::size_t start = 0, length = 0;  // in code points
  bool rtl = false;                   // an odd embedding level
};

// The runs of `text` (code points, one line) in a paragraph laid out right to left when `rtl`,
// left to right as they are shown. White space at the line's end takes the paragraph's level.
// Empty when `text` is empty or the bidi algorithm fails.
std::vector<BidiRun> VisualRuns(const std::vector<std::uint32_t>& text, bool rtl);

// The script of every character of `text`. Common and inherited characters (digits, spaces,
// punctuation, marks) take the script of the character before them, a closing bracket that of
// its opening one, and those at the start the script of the first character that has one.
std::vector<hb_script_t> ResolveScripts(const std::vector<std::uint32_t>& text);

}  // namespace gdi::text
