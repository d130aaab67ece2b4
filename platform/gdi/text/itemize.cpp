#include "platform/gdi/text/itemize.h"

#include <fribidi.h>

#include <algorithm>
#include <array>

namespace gdi::text {
namespace {

// Brackets that share a script with their partner, opening ones at even indices.
constexpr std::array<std::uint32_t, 34> kPairedChars = {
    0x0028, 0x0029, 0x003C, 0x003E, 0x005B, 0x005D, 0x007B, 0x007D, 0x00AB, 0x00BB, 0x2018, 0x2019,
    0x201C, 0x201D, 0x2039, 0x203A, 0x3008, 0x3009, 0x300A, 0x300B, 0x300C, 0x300D, 0x300E, 0x300F,
    0x3010, 0x3011, 0x3014, 0x3015, 0x3016, 0x3017, 0x3018, 0x3019, 0x301A, 0x301B,
};

// The index of `cp` in kPairedChars, or -1.
int PairIndex(std::uint32_t cp) {
  const auto* it = std::lower_bound(kPairedChars.begin(), kPairedChars.end(), cp);
  return it != kPairedChars.end() && *it == cp ? static_cast<int>(it - kPairedChars.begin()) : -1;
}

}  // namespace

std::vector<BidiRun> VisualRuns(const std::vector<std::uint32_t>& text, bool rtl) {
  std::vector<BidiRun> runs;
  if (text.empty()) return runs;
  const auto length = static_cast<FriBidiStrIndex>(text.size());
  std::vector<FriBidiCharType> types(text.size());
  std::vector<FriBidiBracketType> brackets(text.size());
  std::vector<FriBidiLevel> levels(text.size());
  fribidi_get_bidi_types(text.data(), length, types.data());
  fribidi_get_bracket_types(text.data(), length, types.data(), brackets.data());
  FriBidiParType direction = rtl ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                          levels.data()) == 0) {
    return runs;
  }
  // What FriBidi leaves to the line: white space (and marks the algorithm ignores) at its end
  // goes back to the paragraph's level.
  for (std::size_t i = text.size(); i > 0 && FRIBIDI_IS_EXPLICIT_OR_BN_OR_WS(types[i - 1]); --i) {
    levels[i - 1] = FRIBIDI_DIR_TO_LEVEL(direction);
  }

  struct LevelRun {
    BidiRun run;
    FriBidiLevel level;
  };
  std::vector<LevelRun> byLevel;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == 0 || levels[i] != levels[i - 1]) {
      byLevel.push_back({{i, 0, FRIBIDI_LEVEL_IS_RTL(levels[i]) != 0}, levels[i]});
    }
    ++byLevel.back().run.length;
  }
  // From the highest level down to the lowest odd one, every maximal sequence of runs at that
  // level or above is reversed.
  FriBidiLevel highest = 0;
  for (const LevelRun& r : byLevel) highest = std::max(highest, r.level);
  for (FriBidiLevel level = highest; level > 0; --level) {
    for (std::size_t end = byLevel.size(); end > 0;) {
      if (byLevel[end - 1].level < level) {
        --end;
        continue;
      }
      std::size_t begin = end - 1;
      while (begin > 0 && byLevel[begin - 1].level >= level) --begin;
      std::reverse(byLevel.begin() + static_cast<std::ptrdiff_t>(begin),
                   byLevel.begin() + static_cast<std::ptrdiff_t>(end));
      end = begin;
    }
  }
  runs.reserve(byLevel.size());
  for (const LevelRun& r : byLevel) runs.push_back(r.run);
  return runs;
}

std::vector<hb_script_t> ResolveScripts(const std::vector<std::uint32_t>& text) {
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  std::vector<hb_script_t> scripts(text.size());
  struct Opening {
    int pair;  // index in kPairedChars
    hb_script_t script;
  };
  std::vector<Opening> openings;  // brackets not yet closed, innermost last
  // The script handed on; the first character's, even when it is common.
  hb_script_t last = HB_SCRIPT_INVALID;
  for (std::size_t i = 0; i < text.size(); ++i) {
    hb_script_t script = hb_unicode_script(unicode, text[i]);
    if (i > 0 && script == HB_SCRIPT_COMMON) {
      const int pair = PairIndex(text[i]);
      script = last;
      if (pair >= 0 && pair % 2 == 0) {
        openings.push_back({pair, script});
      } else if (pair >= 0) {
        // A closing bracket drops the openings inside it that were never closed; its own
        // opening stays, for a later closing bracket of the same kind.
        while (!openings.empty() && openings.back().pair != pair - 1) openings.pop_back();
        if (!openings.empty()) script = last = openings.back().script;
      }
    } else if (i > 0 && script == HB_SCRIPT_INHERITED) {
      script = last;
    } else {
      last = script;
    }
    scripts[i] = script;
  }
  // What is still common (the line's start) takes the script that follows it.
  for (std::size_t i = text.size(); i-- > 1;) {
    if (scripts[i - 1] == HB_SCRIPT_COMMON || scripts[i - 1] == HB_SCRIPT_INHERITED) {
      scripts[i - 1] = scripts[i];
    }
  }
  return scripts;
}

}  // namespace gdi::text
