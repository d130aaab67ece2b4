#!/usr/bin/env bash
# Hostile files, scripts and values given to the programs: each ends within a second or two (more
# under the sanitizers), under 300 MB, with its exit status and a message that says what was
# refused and why. Prints the table of cases.
set -euo pipefail
bin=${1:?usage: hostile_inputs.sh BIN_DIR}
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"
exec python3 - "$(cd "$bin" && pwd)" <<'PY'
import json, os, struct, sys, tempfile, time, zlib

bin_dir = sys.argv[1]
quadcalc, render = f"{bin_dir}/quadcalc", f"{bin_dir}/vemo-render"
# The sanitizers make every run slower and larger: the time limit widens, the memory one goes.
# The limit is on the CPU time a run takes, so other work on the machine cannot fail a case; a
# run that waits instead of working (a blocked open, a hang) is caught by ten times the limit on
# the clock.
sanitized = b"__asan_init" in open(quadcalc, "rb").read()
seconds_limit = 30 if sanitized else 2
megabytes_limit = None if sanitized else 300

tmp = tempfile.mkdtemp()
def path(name):
    return os.path.join(tmp, name)
def write(name, data):
    with open(path(name), "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode())
    return path(name)

# Pictures whose headers claim far more than their bytes hold.
def png(w, h):
    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + b"\0\0\0\0"
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", b"\x78\x9c\x03\0\0\0\0\x01") + chunk(b"IEND", b""))
jpeg = (b"\xff\xd8\xff\xe0" + struct.pack(">H", 16) + b"JFIF\0\x01\x01\0\0\x01\0\x01\0\0" +
        b"\xff\xc0" + struct.pack(">HBHHB", 17, 8, 60000, 60000, 3) +
        b"\x01\x11\0\x02\x11\x01\x03\x11\x01" + b"\0" * 2400 + b"\xff\xd9")
bmp = (b"BM" + struct.pack("<IHHI", 118, 0, 0, 54) +
       struct.pack("<IiiHHIIiiII", 40, 30000, 30000, 1, 32, 0, 0, 0, 0, 0, 0) + b"\0" * 64)
write("big.jpg", jpeg)
write("big.bmp", bmp)
write("big.png", png(30000, 30000))
write("bomb.png", png(16384, 16384))
write("junk.png", "not a picture at all")
write("deep.json", "[" * 200000 + "]" * 200000)
write("huge-number.json", '{"form": {"clientWidth": 1e400}}')
write("huge-form.json", '{"form": {"clientWidth": 1e8, "clientHeight": 1e8}}')
write("huge-control.json",
      '{"controls": [{"kind": "VemoXPButton", "name": "B", "width": 1e8, "height": 1e8}]}')
# The calculator's own form, placed near the ends of the 32-bit range of pixels.
layout = json.load(open(os.path.join(os.environ["VEMO_SOURCE_DIR"], "app/resources/form1.json")))
layout["form"].update({"left": 3.2e10, "top": -3.2e10, "startCentered": False})
for control in layout["controls"]:
    if control["name"] in ("Label1", "VemoXPButton4", "Text7"):
        control.update({"left": 3.2e10, "top": -3.2e10})
write("far-form.json", json.dumps(layout, ensure_ascii=False))
write("bad-colour.json", '{"form": {"backColor": "0x-1"}}')
write("picture.json", '{"form": {"picture": "big.jpg"}}')
os.mkfifo(path("fifo"))
os.symlink("loop-b", path("loop-a"))
os.symlink("loop-a", path("loop-b"))
write("long-type.txt", "type Text2 " + "7" * 20000 + "\ndump\n")
write("hover-wait.txt", "move 80 164\nwait 2147483647\nmove 5 5\nwait 3\ndump\n")
write("drag.txt", "move 5 150\ndown\nmove 2147483647 2147483647\nmove -2147483648 100\nup\n"
      "move 5 150\ndump\n")
write("minimised.txt", "click VemoXPButton3\nclick VemoXPButton1\n")
write("disabled.txt", "type Text6 12\n")
write("shot.txt", "shot /dev/full\n")
# Long texts: captions of many lines, boxes at and past their limits, undo of large pastes.
def calculator(change):
    form = json.load(open(os.path.join(os.environ["VEMO_SOURCE_DIR"], "app/resources/form1.json")))
    for control in form["controls"]:
        change(form, control)
    return json.dumps(form, ensure_ascii=False)
def caption_lines(form, control):
    if control["name"] == "Label1":
        control["caption"] = "x\n" * 1000000
def caption_words(form, control):
    if control["name"] == "Label1":
        control["caption"] = "xy " * 1000000
def max_length(form, control):
    if control["name"] == "Text2":
        control["maxLength"] = 100000
def forged_text(form, control):
    if control["name"] == "Text2":
        control["text"] = "1\nText4\t-1\\"
def empty_form(form, control):
    form["form"].update({"clientWidth": 0, "clientHeight": 0})
def huge_form(form, control):
    form["form"].update({"clientWidth": 122880, "clientHeight": 122880})
def huge_buttons(form, control):
    if control["kind"] == "VemoXPButton":
        control.update({"width": 120000, "height": 120000})
write("huge-frame.json", calculator(huge_form))
write("huge-buttons.json", calculator(huge_buttons))
write("caption-lines.json", calculator(caption_lines))
write("caption-words.json", calculator(caption_words))
write("max-length.json", calculator(max_length))
write("forged.json", calculator(forged_text))
write("empty-form.json", calculator(empty_form))
write("dump.txt", "dump\n")
write("keys.txt", "type Text2 " + "7" * 80000 + "\nexpect Text2 " + "7" * 80000 + "\n")
write("caret.txt", "type Text2 " + "7" * 4500 + "\nkey " + " ".join(["Left"] * 2000) + "\n"
      "expect Focus Text2\n")
megabyte = "type Text2 " + "7" * ((1 << 20) - 20) + "\n"
write("type-megabyte.txt", megabyte + "dump\n")
write("past-limit.txt", megabyte + "type Text2 " + "8" * 100 + "\ndump\n")
def full_box(form, control):
    if control["name"] == "Text2":
        control["text"] = "7" * (1 << 20)
write("full-box.json", calculator(full_box))
def marks_box(form, control):
    if control["name"] == "Text2":
        control["text"] = "1" + "\u200f" * 300000 + "2"
write("marks-box.json", calculator(marks_box))
write("word-moves.txt", "dblclick Text2\nkey Home Ctrl+Right Ctrl+Left End Ctrl+Backspace\n"
      "expect Focus Text2\n")
write("paste-into-itself.txt", "click Text2\nkey Ctrl+A Ctrl+C\n" + "key Ctrl+A Ctrl+V\n" * 30 +
      "key " + "Ctrl+Z " * 30 + "\nexpect Focus Text2\n")
write("nul.txt", b"dump\ntype Text2 1\x002\n")
write("lone-cr.txt", "type Text2 1\rtype Text1 2\rdump\r")
write("latin1.txt", b"type Text2 \xe9\n")
write("messages.txt", "click VemoXPButton1\nwait 1000\n" * 1010 + "dump\n")
write("twice.json", '{"form": {"caption": "a", "caption": "b"}}')
write("nul-path.json", '{"form": {"picture": "big.jpg\\u0000.png"}}')
os.mkfifo(path("unread-fifo"))
# One 4000 x 4000 picture (64 MB decoded) on the calculator's four buttons: decoded once, not
# once for each.
def flat_png(w, h):
    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d))
    rows = zlib.compress((b"\0" + b"\x80" * (4 * w)) * h, 9)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", rows) + chunk(b"IEND", b""))
write("wide.png", flat_png(4000, 4000))
def wide_pictures(form, control):
    if control["kind"] == "VemoXPButton":
        control["properties"]["PICN"] = {"picture": "wide.png"}
write("four-buttons.json", calculator(wide_pictures))

Q, R, G = quadcalc, render, f"{bin_dir}/vemo-gallery"
cases = [
    # (what, command, stdin file, exit status, text the output must hold)
    ("JPEG claiming 60000 x 60000 in 2.5 KB", [R, "--size", "20x20", "--set",
     f"PictureNormal={path('big.jpg')}", "--out", path("o.png")], None, 1,
     "60000 x 60000 pixels, more than the 16384 pixels a side a picture may have"),
    ("BMP claiming 3.4 GB in 118 bytes", [R, "--size", "20x20", "--set",
     f"PictureNormal={path('big.bmp')}", "--out", path("o.png")], None, 1,
     "30000 x 30000 pixels, more than the 16384 pixels a side a picture may have"),
    ("PNG claiming 30000 x 30000", [R, "--size", "20x20", "--set",
     f"PictureNormal={path('big.png')}", "--out", path("o.png")], None, 1,
     "30000 x 30000 pixels, more than the 16384 pixels a side"),
    ("PNG that would inflate to a gigabyte", [R, "--size", "20x20", "--set",
     f"PictureNormal={path('bomb.png')}", "--out", path("o.png")], None, 1,
     "16384 x 16384 pixels, more than the 64 megapixels a picture may have"),
    ("form picture claiming 60000 x 60000", [Q, "--form", path("picture.json"), "--script", "-"],
     "/dev/null", 1, "60000 x 60000 pixels"),
    ("not a picture", [R, "--size", "20x20", "--set", f"PictureNormal={path('junk.png')}",
     "--out", path("o.png")], None, 1, "not a BMP, ICO, CUR, PNG or JPEG file"),
    ("--form /dev/zero", [Q, "--form", "/dev/zero", "--script", "-"], "/dev/null", 1,
     "/dev/zero: is not a regular file"),
    ("--script /dev/zero", [Q, "--script", "/dev/zero"], None, 1,
     "/dev/zero: is not a regular file"),
    ("--script - < /dev/zero", [Q, "--script", "-"], "/dev/zero", 2,
     "line 1: the line is longer than 1 MB"),
    ("form nested 200,000 levels deep", [Q, "--form", path("deep.json"), "--script", "-"],
     "/dev/null", 1, "nested more than 64 levels deep"),
    ("JSON number beyond the doubles", [Q, "--form", path("huge-number.json"), "--script", "-"],
     "/dev/null", 1, "a number out of range: number overflow parsing '1e400'"),
    ("form of 1e8 twips", [Q, "--form", path("huge-form.json"), "--script", "-"], "/dev/null", 1,
     "more than the 32768 pixels a side a form may have"),
    ("control of 1e8 twips", [Q, "--form", path("huge-control.json"), "--script", "-"],
     "/dev/null", 1, "more than the 32768 pixels a side a control may have"),
    ("form and controls near the ends of 2^31 pixels, at scale 2", [Q, "--form",
     path("far-form.json"), "--scale", "2", "--script", path("drag.txt")], None, 0, "Focus\t"),
    ("drag to the ends of the 32-bit range", [Q, "--script", path("drag.txt")], None, 0,
     "Focus\t"),
    ("wait 2147483647 hovering a button", [Q, "--script", path("hover-wait.txt")], None, 0,
     "Focus\t"),
    ("FIFO as the form", [Q, "--form", path("fifo"), "--script", "-"], "/dev/null", 1,
     "fifo: is not a regular file"),
    ("FIFO as the script", [Q, "--script", path("fifo")], None, 1, "fifo: is not a regular file"),
    ("FIFO as a picture", [R, "--size", "20x20", "--set", f"PictureNormal={path('fifo')}",
     "--out", path("o.png")], None, 1, "fifo: is not a regular file"),
    ("folder as the script", [Q, "--script", tmp], None, 1, ": is a folder"),
    ("symbolic link loop as the form", [Q, "--form", path("loop-a"), "--script", "-"],
     "/dev/null", 1, "Too many levels of symbolic links"),
    ("vemo-render --out /dev/full", [R, "--size", "20x20", "--out", "/dev/full"], None, 1,
     "/dev/full: No space left on device"),
    ("quadcalc --screenshot /dev/full", [Q, "--solve", "1", "2", "1", "--screenshot",
     "/dev/full"], None, 1, "/dev/full: No space left on device"),
    ("script shot /dev/full", [Q, "--script", path("shot.txt")], None, 1,
     "line 1: Path/File access error: /dev/full: No space left on device"),
    ("type of 20,000 characters", [Q, "--script", path("long-type.txt")], None, 0,
     "Text2\t" + "7" * 20000),
    ("--solve with a value of 20,000 characters", [Q, "--solve", "1." + "0" * 19998, "1", "-1"],
     None, 0,
     "Text6\tپايان انجام محاسبات"),
    ("overlong UTF-8 for 1", [Q, "--solve", b"\xc0\xb1".decode("latin-1"), "1", "1"], None, 1,
     "MsgBox\tA is not a number"),
    ("colour 0x-1 in a form file", [Q, "--form", path("bad-colour.json"), "--script", "-"],
     "/dev/null", 1, "key 'backColor': a colour is \"0xBBGGRR\" or a non-negative integer"),
    ("colour 0x-1 to vemo-render", [R, "--size", "20x20", "--set", "BackColor=0x-1", "--out",
     path("o.png")], None, 2, "not a colour: 0x-1"),
    ("colour '0x 12' to vemo-render", [R, "--size", "20x20", "--set", "BackColor=0x 12", "--out",
     path("o.png")], None, 2, "not a colour: 0x 12"),
    ("driving a minimised window", [Q, "--script", path("minimised.txt")], None, 2,
     "line 2: the window is minimised: it takes no input"),
    ("typing into a disabled box", [Q, "--script", path("disabled.txt")], None, 2,
     "line 1: Text6 is disabled: it takes no typing"),
    ("large font, access key outside the surface", [R, "--size", "97x300", "--set",
     "FontSize=100", "--set", "Caption=&Wabcdefghijklmnopqrstuvwxyz", "--out", path("o.png")],
     None, 0, ""),
    # Memory: one budget for all surfaces and pictures.
    ("form of 8192 x 8192 pixels", [Q, "--form", path("huge-frame.json"), "--script", "-"],
     "/dev/null", 1, "control 'Text1', key 'height': 513 MB of surfaces would pass the 512 MB"),
    ("buttons of 8000 x 8000 pixels", [Q, "--form", path("huge-buttons.json"), "--script", "-"],
     "/dev/null", 1, "control 'VemoXPButton3', key 'height': 733 MB of surfaces would pass"),
    # Long texts.
    ("label caption of 1,000,000 lines", [Q, "--form", path("caption-lines.json"), "--script",
     path("dump.txt")], None, 0, "Focus\t"),
    ("label caption of 1,000,000 words on one line", [Q, "--form", path("caption-words.json"),
     "--script", path("dump.txt")], None, 0, "Focus\t"),
    ("80,000 keys into a box with maxLength", [Q, "--form", path("max-length.json"), "--script",
     path("keys.txt")], None, 0, ""),
    ("2,000 caret moves in a box of 4.5 KB", [Q, "--script", path("caret.txt")], None, 0, ""),
    ("type of 1 MB", [Q, "--script", path("type-megabyte.txt")], None, 0, "Focus\tText2"),
    ("typing past the 1 MB a box holds", [Q, "--script", path("past-limit.txt")], None, 0,
     "7" + "8" * 20 + "\n"),
    ("word moves and a double click over 300,000 direction marks", [Q, "--form",
     path("marks-box.json"), "--script", path("word-moves.txt")], None, 0, ""),
    ("a 1 MB box pasted into itself 30 times, then undone", [Q, "--form", path("full-box.json"),
     "--script", path("paste-into-itself.txt")], None, 0, ""),
    # Script input and dump output.
    ("NUL in a script line", [Q, "--script", path("nul.txt")], None, 2,
     "line 2: the line holds a NUL byte"),
    ("lone CR line ends", [Q, "--script", path("lone-cr.txt")], None, 2,
     "line 1: a carriage return inside the line: lines end with LF or CR LF"),
    ("Latin-1 in a script", [Q, "--script", path("latin1.txt")], None, 2,
     "line 1: the line is not valid UTF-8"),
    ("a box's text forging dump lines", [Q, "--form", path("forged.json"), "--script",
     path("dump.txt")], None, 0, "Text2\t1\\nText4\\t-1\\\\\n"),
    ("1,010 message boxes, then dump", [Q, "--script", path("messages.txt")], None, 0,
     "MsgBoxesDropped\t10\n"),
    # Options and form files that make no sense.
    ("--screenshot ''", [Q, "--solve", "1", "2", "1", "--screenshot", ""], None, 2,
     "--screenshot: a file name cannot be empty"),
    ("--form ''", [Q, "--form", "", "--script", "-"], "/dev/null", 2,
     "--form: a file name cannot be empty"),
    ("vemo-render --out ''", [R, "--size", "20x20", "--out", ""], None, 2,
     "--out: a file name cannot be empty"),
    ("vemo-gallery --out ''", [G, "--out", ""], None, 2, "--out: a file name cannot be empty"),
    ("--script - with --solve", [Q, "--script", "-", "--solve", "1", "2", "1"], "/dev/null", 2,
     "--script cannot be used with --solve"),
    ("picture path holding NUL", [Q, "--form", path("nul-path.json"), "--script", "-"],
     "/dev/null", 1, "key 'picture': a path cannot hold a NUL"),
    ("a key given twice in a form file", [Q, "--form", path("twice.json"), "--script", "-"],
     "/dev/null", 1, "the key 'caption' is given twice in one object"),
    ("--solve on a form of 0 x 0 pixels", [Q, "--form", path("empty-form.json"), "--solve", "1",
     "-3", "2"], None, 1, "cannot solve: the centre of Text2 (80, 73) is outside the form's 0 x 0"),
    # Saves.
    ("--screenshot to a name of 255 bytes", [Q, "--solve", "1", "2", "1", "--screenshot",
     "s" * 255], None, 0, "Focus\t"),
    ("--screenshot to a FIFO nobody reads", [Q, "--solve", "1", "2", "1", "--screenshot",
     path("unread-fifo")], None, 1, "unread-fifo: no process reads from this FIFO"),
    ("--screenshot /proc/self/mem", [Q, "--solve", "1", "2", "1", "--screenshot",
     "/proc/self/mem"], None, 1, "/proc/self/mem: Input/output error"),
    # Pictures.
    ("one 64 MB picture on four buttons", [Q, "--form", path("four-buttons.json"), "--script",
     "-"], "/dev/null", 0, ""),
]
# Permissions refuse only other users than the superuser.
if os.geteuid() != 0:
    read_only = write("read-only.png", "old")
    os.chmod(read_only, 0o444)
    os.mkdir(path("closed"))
    in_closed = write("closed/shot.png", "old")
    os.chmod(path("closed"), 0o555)
    cases += [
        ("--screenshot over a read-only file", [Q, "--solve", "1", "2", "1", "--screenshot",
         read_only], None, 1, "read-only.png: Permission denied"),
        ("--screenshot over a writable file in a closed folder", [Q, "--solve", "1", "2", "1",
         "--screenshot", in_closed], None, 0, "Focus\t"),
    ]

env = dict(os.environ)
for name in ("DISPLAY", "WAYLAND_DISPLAY"):
    env.pop(name, None)

def run(command, stdin):
    out_path, err_path = path("out.txt"), path("err.txt")
    start = time.perf_counter()
    pid = os.fork()
    if pid == 0:
        os.dup2(os.open(stdin or os.devnull, os.O_RDONLY), 0)
        os.dup2(os.open(out_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC), 1)
        os.dup2(os.open(err_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC), 2)
        os.chdir(tmp)
        args = [a.encode("latin-1") if "\xc0" in a else a.encode() for a in command]
        os.execve(args[0], args, env)
    _, status, usage = os.wait4(pid, 0)
    elapsed = time.perf_counter() - start
    output = open(out_path, "rb").read() + open(err_path, "rb").read()
    code = os.waitstatus_to_exitcode(status)
    cpu = usage.ru_utime + usage.ru_stime
    return code, output.decode("utf-8", "replace"), elapsed, cpu, usage.ru_maxrss / 1024

failures = 0
rows = []
for what, command, stdin, want_code, want_text in cases:
    code, output, elapsed, cpu, megabytes = run(command, stdin)
    problems = []
    if code != want_code:
        problems.append(f"exit {code}, not {want_code}")
    if want_text not in output:
        problems.append(f"output lacks {want_text[:80]!r}")
    if cpu > seconds_limit:
        problems.append(f"took {cpu:.1f} s of CPU")
    if elapsed > 10 * seconds_limit:
        problems.append(f"took {elapsed:.1f} s")
    if megabytes_limit and megabytes > megabytes_limit:
        problems.append(f"took {megabytes:.0f} MB")
    if "runtime error" in output or "ERROR: AddressSanitizer" in output:
        problems.append("a sanitizer report")
    shown = want_text.strip()[:20]
    message = next((l for l in output.splitlines() if shown and shown in l), "")
    rows.append((what, code, f"{elapsed:.2f} s", f"{megabytes:.0f} MB", message[:110]))
    if problems:
        failures += 1
        print(f"FAIL: {what}: {'; '.join(problems)}\n  output: {output[:400]!r}")

for what, code, elapsed, megabytes, message in rows:
    print(f"| {what} | {code} | {elapsed} | {megabytes} | {message} |")
if failures == 0:
    print(f"hostile inputs: all {len(cases)} cases end as they should")
sys.exit(1 if failures else 0)
PY
