#!/usr/bin/env bash
# The command-line convention of the three programs, as a table: the exit status, the stream
# that must say something, a pattern it must match, and the command.
#   0: --help, --version and work done (on stdout); 2: a usage error naming the option or value;
#   1: a file that cannot be read or written, named with the reason, or --solve refusing input.
set -euo pipefail
source "$(dirname "$0")/lib/checks.sh"
touch "$tmp/plain-file"

# STATUS | STREAM | PATTERN (grep -E) | COMMAND (words; $tmp and $bin are expanded)
while IFS='|' read -r status stream pattern command; do
  [[ -z "$status" || "$status" == \#* ]] && continue
  status=${status// /} stream=${stream// /}
  pattern=${pattern#"${pattern%%[! ]*}"} && pattern=${pattern%"${pattern##*[! ]}"}
  eval "words=($command)"
  got=0
  "$bin/${words[0]}" "${words[@]:1}" >"$tmp/out" 2>"$tmp/err" </dev/null || got=$?
  if [ "$got" -ne "$status" ]; then
    fail "'$command' exited $got, not $status; stderr: $(head -c 300 "$tmp/err")"
  elif ! grep -qE -- "$pattern" "$tmp/$stream"; then
    fail "'$command': $stream does not match '$pattern': $(head -c 300 "$tmp/$stream")"
  elif [ "$status" -ne 0 ] && [ "$stream" = err ] && ! grep -q "^${words[0]}: " "$tmp/err"; then
    fail "'$command': the message does not start with the program's name"
  fi
done <<'TABLE'
0 | out | ^quadcalc [0-9]+\.[0-9]+         | quadcalc --version
0 | out | Usage: quadcalc                   | quadcalc --help
0 | out | --form FILE                       | quadcalc --help
0 | out | --scale N  .*1 to 8            | quadcalc --help
0 | out | \(A\)x²\+\(B\)x                 | quadcalc --help
0 | out | ^Text5	2$                        | quadcalc --solve 1 -3 2
0 | out | ^MsgBox	.+                        | quadcalc --solve 1 0 1
1 | out | ^MsgBox	A is not a number$        | quadcalc --solve abc 1 1
1 | out | ^MsgBox	please Enter C number$    | quadcalc --solve 1 1 ""
2 | err | --bogus                           | quadcalc --bogus
2 | err | --scale.*9                        | quadcalc --scale 9
2 | err | --solve                           | quadcalc --solve 1 2
1 | err | /no/such/form\.json: No such file | quadcalc --headless --form /no/such/form.json
1 | err | /no/such/script: No such file     | quadcalc --script /no/such/script
1 | err | plain-file/x\.png: Not a directory | quadcalc --solve 1 -3 2 --screenshot $tmp/plain-file/x.png
0 | out | ^vemo-render [0-9]+\.[0-9]+      | vemo-render --version
0 | out | Usage: vemo-render                | vemo-render --help
2 | err | --bogus                           | vemo-render --bogus
2 | err | --size                            | vemo-render --out $tmp/a.png
2 | err | --out                             | vemo-render --size 9x9
2 | err | --size                            | vemo-render --size 0x9 --out $tmp/a.png
2 | err | --state.*sideways                 | vemo-render --size 9x9 --state sideways --out $tmp/a.png
2 | err | NoSuchProperty                    | vemo-render --size 9x9 --set NoSuchProperty=1 --out $tmp/a.png
1 | err | /no/such/pic\.png: No such file   | vemo-render --size 9x9 --set PictureNormal=/no/such/pic.png --out $tmp/a.png
1 | err | plain-file/a\.png: Not a directory | vemo-render --size 9x9 --out $tmp/plain-file/a.png
0 | out | ^vemo-gallery [0-9]+\.[0-9]+     | vemo-gallery --version
0 | out | Usage: vemo-gallery               | vemo-gallery --help
2 | err | --bogus                           | vemo-gallery --bogus
2 | err | --out                             | vemo-gallery
TABLE

finish "exit statuses: every command of the table as expected"
