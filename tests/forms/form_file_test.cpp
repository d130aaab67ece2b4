// Form files: the round trip, unknown keys, pictures beside the file, and every kind of bad file.
#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/resource.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/forms/files/form_file.h"
#include "platform/forms/files/form_keys.h"
#include "platform/forms/hosting/control_registry.h"
#include "tests/forms/fixture.h"

namespace formstest {
namespace {

namespace fs = std::filesystem;

// A user control that keeps its properties in a bag of its own.
class BagControl : public forms::UserControl {
 public:
  void OnReadProperties(const forms::PropertyBag& bag) override {
    kind = bag.ReadInt32("BTYPE", 2);
    caption = bag.ReadString("TX", "");
    back = bag.ReadColor("BCOL", 0);
    picture = bag.ReadPicture("PICN", nullptr);
    SetSurfaceFont(bag.ReadFont("FONT", SurfaceFont()));
  }
  void OnWriteProperties(forms::PropertyBag& bag) override {
    bag.WriteInt32("BTYPE", kind);
    bag.WriteString("TX", caption);
    bag.WriteColor("BCOL", back);
    bag.WritePicture("PICN", picture);
    bag.WriteFont("FONT", SurfaceFont());
  }
  std::int32_t kind = 0;
  std::string caption;
  std::uint32_t back = 0;
  forms::PicturePtr picture;
};

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

class FormFileTest : public ::testing::Test {
 protected:
  FormFileTest() {
    screen.Attach();
    forms::RegisterUserControl("BagControl", [] { return std::make_unique<BagControl>(); });
    dir = fs::path(::testing::TempDir()) /
          ("form_file_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir / "pics");
    std::vector<std::uint32_t> pixels(4 * 3, gdi::RGB(200, 10, 10));
    forms::SavePng({pixels.data(), 4, 3, 4}, dir / "pics" / "face.png");
  }
  ~FormFileTest() override { fs::remove_all(dir); }

  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name, std::ios::binary) << text;
  }
  std::string Read(const std::string& name) {
    std::ifstream in(dir / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The message of the load's failure, "" when it loaded.
  std::string LoadError(forms::Form& form, const std::string& text) {
    Write("bad.json", text);
    try {
      forms::LoadForm(form, dir / "bad.json");
    } catch (const forms::RuntimeError& e) {
      EXPECT_EQ(e.Number(), forms::kErrFormFile) << e.what();
      return e.what();
    }
    return "";
  }

  display::headless::HeadlessDisplay screen;
  fs::path dir;
};

constexpr const char* kForm = R"({
  "form": { "caption": "ماشين حساب", "clientWidth": 4665, "clientHeight": 2925,
            "picture": "pics/face.png", "designerNote": "kept" },
  "controls": [
    { "kind": "TextBox", "name": "Text1", "left": 480, "top": 1320, "width": 1455,
      "height": 285, "tabIndex": 0, "toolTipText": "x ضريب ", "futureFlag": [1, 2] },
    { "kind": "Label", "name": "Label1", "left": 3600, "top": 1680, "width": 255, "height": 255,
      "caption": "دلتا", "alignment": "right", "foreColor": "0x8000000E", "labelFor": "Text6",
      "font": { "name": "Tahoma", "size": 8.25, "charset": 178 } },
    { "kind": "TextBox", "name": "Text6", "left": 190, "top": 360, "width": 4215, "height": 285,
      "text": "وضعيت", "enabled": false, "alignment": "right", "rightToLeft": true },
    { "kind": "BagControl", "name": "VemoXPButton1", "left": 480, "top": 2280, "width": 1455,
      "height": 375, "tabIndex": 14,
      "properties": { "BTYPE": 3, "TX": "حل معادله", "BCOL": { "color": "0xFFFFFF" },
                      "PICN": { "picture": "pics/face.png" },
                      "FONT": { "font": { "name": "Tahoma", "size": 8.25, "charset": 178 } } } },
    { "kind": "ImageList", "name": "IMG", "images": ["pics/face.png", "pics/face.png"],
      "designerNote": "kept" }
  ]
})";

TEST_F(FormFileTest, LoadSaveLoadKeepsEverything) {
  Write("form1.json", kForm);
  forms::Form first("Form1");
  forms::LoadForm(first, dir / "form1.json");
  EXPECT_EQ(first.Caption(), "ماشين حساب");
  EXPECT_EQ(first.ClientPixelWidth(), 311);
  ASSERT_NE(first.Picture(), nullptr);
  EXPECT_EQ(first.Picture()->PixelWidth(), 4);
  auto& button =
      dynamic_cast<BagControl&>(first.Get<forms::UserControlSite>("VemoXPButton1").Object());
  EXPECT_EQ(button.kind, 3);
  EXPECT_EQ(button.caption, "حل معادله");
  EXPECT_EQ(button.back, 0xFFFFFFu);
  ASSERT_NE(button.picture, nullptr);
  EXPECT_EQ(button.picture->Width(), 106) << "4 pixels in HIMETRIC";
  EXPECT_EQ(button.SurfaceFont()->Charset(), 178);
  EXPECT_FALSE(first.Get<forms::TextBox>("Text6").Enabled());
  EXPECT_EQ(first.Get<forms::Label>("Label1").GetAlignment(), forms::Alignment::Right);
  const auto& images = first.Get<forms::ImageList>("IMG");
  ASSERT_EQ(images.Count(), 2);
  EXPECT_EQ(images.Picture(2)->PixelWidth(), 4);
  EXPECT_EQ(first.Get<forms::TextBox>("Text6").AccessibleName(), "دلتا") << "named by its label";

  forms::SaveForm(first, dir / "saved.json");
  for (const auto& entry : fs::directory_iterator(dir)) {
    EXPECT_EQ(entry.path().extension() == ".tmp", false) << "no temporary file is left";
  }
  const std::string saved = Read("saved.json");
  EXPECT_NE(saved.find("designerNote"), std::string::npos) << "unknown form keys kept";
  EXPECT_NE(saved.find("futureFlag"), std::string::npos) << "unknown control keys kept";
  EXPECT_NE(saved.find("\"pics/face.png\""), std::string::npos) << "pictures stay relative";

  forms::Form second("Form1");
  forms::LoadForm(second, dir / "saved.json");
  ASSERT_EQ(second.Controls().size(), first.Controls().size());
  for (std::size_t i = 0; i < first.Controls().size(); ++i) {
    const forms::Control& a = *first.Controls()[i];
    const forms::Control& b = *second.Controls()[i];
    EXPECT_EQ(a.Name(), b.Name());
    EXPECT_EQ(a.PixelRect(), b.PixelRect()) << a.Name();
    EXPECT_EQ(a.TabIndex(), b.TabIndex()) << a.Name();
    EXPECT_EQ(a.Enabled(), b.Enabled()) << a.Name();
    EXPECT_EQ(a.ScriptText(), b.ScriptText()) << a.Name();
    EXPECT_EQ(a.ToolTipText(), b.ToolTipText()) << a.Name();
    EXPECT_EQ(a.ForeColor(), b.ForeColor()) << a.Name();
    EXPECT_TRUE(a.Font()->SameAs(*b.Font())) << a.Name() << ": its own font is kept";
  }
  auto& again =
      dynamic_cast<BagControl&>(second.Get<forms::UserControlSite>("VemoXPButton1").Object());
  EXPECT_EQ(again.caption, "حل معادله");
  EXPECT_EQ(again.back, 0xFFFFFFu);
  EXPECT_TRUE(again.SurfaceFont()->SameAs(*button.SurfaceFont()));
  EXPECT_EQ(second.Get<forms::ImageList>("IMG").Count(), 2);
  EXPECT_EQ(second.Get<forms::Label>("Label1").LabelForControl(), "Text6");
  forms::SaveForm(second, dir / "saved2.json");
  EXPECT_EQ(Read("saved2.json"), saved) << "a second round trip changes nothing";
}

TEST_F(FormFileTest, BadFilesSayWhereAndWhy) {
  const struct {
    std::string text;
    std::vector<std::string> mentions;
  } cases[] = {
      {"{ \"controls\": [ ", {"bad.json", "not valid JSON"}},
      {R"({"controls": [{"kind": "TextBox", "name": "Text1", "left": "abc"}]})",
       {"bad.json", "control 'Text1'", "key 'left'", "number"}},
      {R"({"controls": [{"kind": "Gizmo", "name": "G1"}]})",
       {"control 'G1'", "key 'kind'", "Gizmo"}},
      {R"({"controls": [{"kind": "Label"}]})", {"control '#1'", "key 'name'"}},
      {R"({"controls": [{"kind": "Label", "name": "A"}, {"kind": "Label", "name": "a"}]})",
       {"control 'a'", "used twice"}},
      {R"({"form": {"picture": "pics/missing.png"}})",
       {"the form", "key 'picture'", "missing.png"}},
      {R"({"controls": [{"kind": "BagControl", "name": "B", "properties": {"PICN": {"picture": "../face.png"}}}]})",
       {"control 'B'", "key 'PICN'", "leaves the form's folder"}},
      {R"({"form": {"icon": "/etc/passwd"}})", {"key 'icon'", "relative"}},
      {R"({"form": {"picture": "loop.png"}})",
       {"key 'picture'", "loop.png", "Too many levels of symbolic links"}},
      {R"({"form": {"picture": "pics"}})", {"key 'picture'", "pics", "is a folder"}},
      {R"({"controls": [{"kind": "BagControl", "name": "B", "properties": {"BTYPE": "three"}}]})",
       {"control 'B'", "Type mismatch", "BTYPE"}},
      {R"({"controls": [{"kind": "BagControl", "name": "B", "properties": {"BCOL": {"color": "red"}}}]})",
       {"control 'B'", "key 'BCOL'", "colour"}},
      {R"({"controls": [{"kind": "Label", "name": "L", "font": {"size": 8}}]})",
       {"control 'L'", "key 'font'"}},
      // A key given twice: which one the writer meant is unknown, at any depth.
      {R"({"form": {"caption": "a", "caption": "b"}})", {"bad.json", "key 'caption'", "twice"}},
      {R"({"controls": [{"kind": "Label", "name": "L", "font": {"name": "Tahoma", "name": "x"}}]})",
       {"key 'name'", "twice"}},
      {R"({"form": {}, "form": {}})", {"key 'form'", "twice"}},
      {R"({"form": {"picture": "face.png\u0000.txt"}})", {"key 'picture'", "NUL"}},
      {R"({"controls": [{"kind": "ImageList", "name": "IMG", "images": "pics/face.png"}]})",
       {"control 'IMG'", "key 'images'", "array"}},
      {R"({"controls": [{"kind": "ImageList", "name": "IMG", "images": ["pics/missing.png"]}]})",
       {"control 'IMG'", "key 'images'", "missing.png"}},
      {R"({"controls": [{"kind": "ImageList", "name": "IMG", "images": ["../face.png"]}]})",
       {"control 'IMG'", "key 'images'", "leaves the form's folder"}},
      {R"({"controls": [{"kind": "Label", "name": "L", "labelFor": "Nobody"}]})",
       {"control 'L'", "key 'labelFor'", "Nobody"}},
  };
  // A picture outside the folder that would load if the path were followed.
  std::vector<std::uint32_t> pixels(4, 0);
  forms::SavePng({pixels.data(), 2, 2, 2}, dir.parent_path() / "face.png");
  fs::create_symlink("loop.png", dir / "loop.png");
  for (const auto& c : cases) {
    forms::Form form("Form1");
    const std::string message = LoadError(form, c.text);
    ASSERT_FALSE(message.empty()) << c.text;
    for (const std::string& part : c.mentions) {
      EXPECT_NE(message.find(part), std::string::npos) << message << "\n  should mention " << part;
    }
    EXPECT_TRUE(form.Controls().empty()) << "no half-loaded form: " << c.text;
  }
  fs::remove(dir.parent_path() / "face.png");
}

// Files made to cost: each is refused with its limit named, before the cost is paid (nothing
// deep is built, no surface of the claimed size is allocated) and with no control left.
TEST_F(FormFileTest, HostileFilesAreRefusedAtTheirLimits) {
  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  const std::string deepObjects = [] {
    std::string text;
    for (int i = 0; i < 100000; ++i) text += "{\"a\":";
    return text + "1" + std::string(100000, '}');
  }();
  const struct {
    std::string text;
    std::string message;  // after "Error loading from file: DIR/bad.json: "
  } cases[] = {
      {deep, "nested more than 64 levels deep"},
      {deepObjects, "nested more than 64 levels deep"},
      {R"({"form": {"clientWidth": 1e400}})",
       "a number out of range: number overflow parsing '1e400'"},
      {R"({"form": {"clientWidth": 1e300}})",
       "the form, key 'clientWidth': 1e+300 is out of the range of numbers (about ±3.4E+38)"},
      {R"({"form": {"clientWidth": 1e8, "clientHeight": 1500}})",
       "the form, key 'clientWidth': 6666667 x 100 pixels: more than the 32768 pixels a side a "
       "form may have"},
      {R"({"form": {"clientWidth": 491520, "clientHeight": 491520}})",
       "the form, key 'clientHeight': 32768 x 32768 pixels: more than the 64 megapixels a form "
       "may have"},
      {R"({"form": {"left": -3.3e10}})",
       "the form, key 'left': -33000000000 twips lies beyond the ±2147483647 pixels a position may "
       "have"},
      {R"({"controls": [{"kind": "BagControl", "name": "B", "width": 1e8, "height": 1e8}]})",
       "control 'B', key 'width': 6666667 x 6666667 pixels: more than the 32768 pixels a side a "
       "control may have"},
      {R"({"controls": [{"kind": "Label", "name": "L", "left": 32212254705, "width": 1500}]})",
       "control 'L', key 'width': 32212256220 twips lies beyond the ±2147483647 pixels a position "
       "may have"},
      {R"({"form": {"backColor": "0x-1"}})",
       "the form, key 'backColor': a colour is \"0xBBGGRR\" or a non-negative integer"},
      {R"({"form": {"backColor": "0x 12"}})",
       "the form, key 'backColor': a colour is \"0xBBGGRR\" or a non-negative integer"},
      {R"({"form": {"font": {"name": "Tahoma", "size": 1e39}}})",
       "the form, key 'font.size': 1e+39 is out of the range of numbers (about ±3.4E+38)"},
      // Sizes each allowed, together past the budget for pixels (a form's frame and background
      // of 64 megapixels take it all).
      {R"({"form": {"clientWidth": 122880, "clientHeight": 122880}})",
       "the form, key 'clientHeight': 512 MB of surfaces would pass the 512 MB that pictures and "
       "surfaces share"},
      {R"({"controls": [{"kind": "BagControl", "name": "A", "width": 122880, "height": 122880},
                        {"kind": "Label", "name": "L", "width": 122880, "height": 122880},
                        {"kind": "TextBox", "name": "T", "width": 122880, "height": 122880}]})",
       "control 'T', key 'height': 513 MB of surfaces would pass the 512 MB that pictures and "
       "surfaces share"},
  };
  const std::string prefix = "Error loading from file: " + (dir / "bad.json").string() + ": ";
  for (const auto& c : cases) {
    const std::string shown = c.text.substr(0, 60);
    forms::Form form("Form1");
    const long peak = PeakKilobytes();
    EXPECT_EQ(LoadError(form, c.text), prefix + c.message) << shown;
    EXPECT_LT(PeakKilobytes() - peak, 32 * 1024) << shown << ": memory taken before refusing";
    EXPECT_TRUE(form.Controls().empty()) << shown;
  }
  // Larger than a form file may be: refused from its size, unread.
  Write("huge.json", "");
  fs::resize_file(dir / "huge.json", (std::uintmax_t{16} << 20) + 1);
  forms::Form form("Form1");
  try {
    forms::LoadForm(form, dir / "huge.json");
    ADD_FAILURE() << "a 16 MB + 1 form file loaded";
  } catch (const forms::RuntimeError& e) {
    EXPECT_EQ(e.what(), "Path/File access error: " + (dir / "huge.json").string() +
                            ": larger than the 16 MB a form file may have");
  }
}

TEST_F(FormFileTest, AFailedSaveLeavesTheOldFile) {
  Write("form1.json", kForm);
  forms::Form form("Form1");
  forms::LoadForm(form, dir / "form1.json");
  // A picture made in memory has no file the form could refer to.
  auto& button =
      dynamic_cast<BagControl&>(form.Get<forms::UserControlSite>("VemoXPButton1").Object());
  button.picture = forms::Picture::FromBitmap(gdi::CreateBitmap(2, 2, 1, 32, nullptr));
  EXPECT_THROW(forms::SaveForm(form, dir / "form1.json"), forms::RuntimeError);
  EXPECT_EQ(Read("form1.json"), kForm);
  button.picture = nullptr;
  form.SetPicture(nullptr);
  form.Get<forms::ImageList>("IMG").Clear();
  try {
    forms::SaveForm(form, dir / "no-such-folder" / "form1.json");
    ADD_FAILURE() << "saved into a folder that does not exist";
  } catch (const forms::RuntimeError& e) {
    EXPECT_EQ(e.Number(), forms::kErrPathAccess);
    EXPECT_NE(std::string(e.what()).find("no-such-folder"), std::string::npos);
  }
}

TEST_F(FormFileTest, PicturesLoadByKind) {
  std::vector<std::uint32_t> pixels(6 * 5, gdi::RGB(1, 2, 3));
  forms::SavePng({pixels.data(), 6, 5, 6}, dir / "p.png");
  SDL_Surface* image = IMG_Load((dir / "p.png").string().c_str());
  ASSERT_NE(image, nullptr);
  SDL_SaveBMP(image, (dir / "p.bmp").string().c_str());
  IMG_SaveJPG(image, (dir / "p.jpg").string().c_str(), 90);
  SDL_FreeSurface(image);
  for (const char* name : {"p.png", "p.bmp", "p.jpg"}) {
    const forms::PicturePtr picture = forms::LoadPicture(dir / name);
    EXPECT_EQ(picture->Type(), forms::kPicTypeBitmap) << name;
    EXPECT_EQ(picture->PixelWidth(), 6) << name;
    EXPECT_EQ(picture->Height(), 132) << name << ": 5 pixels in HIMETRIC";
    EXPECT_EQ(picture->SourcePath(), dir / name);
    EXPECT_EQ(picture->Photograph(), std::string_view(name) == "p.jpg") << name;
  }
  // A 2 x 2 icon: a 32-bit image and its mask, as icon files hold them.
  std::string ico("\0\0\1\0\1\0\2\2\0\0\1\0\x20\0", 14);
  const std::uint32_t size = 40 + 16 + 8, offset = 22;
  ico.append(reinterpret_cast<const char*>(&size), 4)
      .append(reinterpret_cast<const char*>(&offset), 4);
  const std::int32_t header[] = {40, 2, 4};
  ico.append(reinterpret_cast<const char*>(header), 12);
  ico.append("\1\0\x20\0", 4).append(24, '\0');
  for (int i = 0; i < 4; ++i) ico.append("\x10\x20\x30\xFF", 4);
  ico.append(8, '\0');
  Write("i.ico", ico);
  const forms::PicturePtr icon = forms::LoadPicture(dir / "i.ico");
  EXPECT_EQ(icon->Type(), forms::kPicTypeIcon);
  EXPECT_EQ(icon->PixelWidth(), 2);
  Write("junk.png", "not a picture");
  try {
    forms::LoadPicture(dir / "junk.png");
    ADD_FAILURE();
  } catch (const forms::RuntimeError& e) {
    EXPECT_EQ(e.Number(), forms::kErrInvalidPicture);
  }
  try {
    forms::LoadPicture(dir / "none.png");
    ADD_FAILURE();
  } catch (const forms::RuntimeError& e) {
    EXPECT_EQ(e.Number(), forms::kErrFileNotFound);
  }
}

TEST_F(FormFileTest, PicturesComeFromTheFoldersFileFirstThenFromTheResolver) {
  std::vector<std::string> asked;
  const forms::PictureResolver builtIn = [&](std::string_view name) -> forms::PicturePtr {
    asked.emplace_back(name);
    if (name == "missing.png") return nullptr;
    std::vector<std::uint32_t> pixels(2 * 2, gdi::RGB(1, 2, 3));
    return forms::Picture::FromBitmap(gdi::CreateBitmap(2, 2, 1, 32, pixels.data()));
  };
  const std::string form = R"({ "form": { "picture": "pics/face.png", "icon": "built.png" },
    "controls": [ { "kind": "BagControl", "name": "B", "properties":
                    { "PICN": { "picture": "built.png" } } } ] })";
  Write("pictures.json", form);
  forms::Form fromFile;
  forms::LoadForm(fromFile, dir / "pictures.json", builtIn);
  EXPECT_EQ(fromFile.Picture()->PixelWidth(), 4) << "the file beside the form";
  EXPECT_EQ(fromFile.Icon()->PixelWidth(), 2) << "not beside it: built in";
  auto& bag = static_cast<BagControl&>(fromFile.Get<forms::UserControlSite>("B").Object());
  ASSERT_NE(bag.picture, nullptr);
  EXPECT_EQ(bag.picture->PixelWidth(), 2);
  EXPECT_EQ(asked, (std::vector<std::string>{"built.png", "built.png"}));

  // In memory there is no folder: every picture is the resolver's.
  asked.clear();
  forms::Form fromText;
  forms::LoadFormFromText(fromText, form, "in memory", builtIn);
  EXPECT_EQ(fromText.Picture()->PixelWidth(), 2);
  EXPECT_EQ(asked, (std::vector<std::string>{"pics/face.png", "built.png", "built.png"}));

  forms::Form neither;
  try {
    forms::LoadFormFromText(neither, R"({ "form": { "icon": "missing.png" } })", "in memory",
                            builtIn);
    ADD_FAILURE() << "a picture nobody has loaded";
  } catch (const forms::RuntimeError& e) {
    EXPECT_EQ(e.Number(), forms::kErrFormFile);
    EXPECT_NE(std::string(e.what()).find("missing.png"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("'icon'"), std::string::npos) << e.what();
  }
}

TEST_F(FormFileTest, APictureIsDecodedOnceForEveryReferenceUntilItsFileChanges) {
  Write("form.json", kForm);
  forms::Form first;
  forms::LoadForm(first, dir / "form.json");
  auto& button =
      static_cast<BagControl&>(first.Get<forms::UserControlSite>("VemoXPButton1").Object());
  EXPECT_EQ(button.picture, first.Picture()) << "the form and the button name one file";
  forms::Form second;
  forms::LoadForm(second, dir / "form.json");
  EXPECT_EQ(second.Picture(), first.Picture()) << "while the first lives";

  // Written again, the file is another picture.
  std::vector<std::uint32_t> pixels(5 * 3, gdi::RGB(1, 2, 3));
  forms::SavePng({pixels.data(), 5, 3, 5}, dir / "pics" / "face.png");
  forms::Form third;
  forms::LoadForm(third, dir / "form.json");
  EXPECT_NE(third.Picture(), first.Picture());
  EXPECT_EQ(third.Picture()->PixelWidth(), 5);
  EXPECT_EQ(first.Picture()->PixelWidth(), 4) << "the old picture stays as it was";
}

// A folder of the picture's path swapped with a link to the outside and back while forms load:
// what is read is always what was checked, the picture inside the folder, or the load is refused.
TEST_F(FormFileTest, APictureFolderSwappedMeanwhileNeverLeadsOutOfTheFolder) {
  const fs::path outside = dir.parent_path() / (dir.filename().string() + "-outside");
  fs::create_directories(outside);
  std::vector<std::uint32_t> pixels(2 * 2, 0);
  forms::SavePng({pixels.data(), 2, 2, 2}, outside / "face.png");
  Write("swapped.json", R"({"form": {"picture": "pics/face.png"}})");
  fs::create_directory_symlink(outside, dir / "elsewhere");
  std::atomic<bool> stop = false;
  std::thread swapper([&] {
    while (!stop) {
      ASSERT_EQ(::renameat2(AT_FDCWD, (dir / "pics").c_str(), AT_FDCWD, (dir / "elsewhere").c_str(),
                            RENAME_EXCHANGE),
                0);
    }
  });
  int inside = 0, refused = 0;
  for (int i = 0; i < 300; ++i) {
    forms::Form form;
    try {
      forms::LoadForm(form, dir / "swapped.json");
      EXPECT_EQ(form.Picture()->PixelWidth(), 4) << "read from outside the folder";
      ++inside;
    } catch (const forms::RuntimeError&) {
      // Refused, or not there at the moment it was looked for.
      ++refused;
    }
  }
  stop = true;
  swapper.join();
  fs::remove_all(outside);
  EXPECT_EQ(inside + refused, 300);
}

TEST_F(FormFileTest, PngOutputIsTransparentOutsideTheMask) {
  std::vector<std::uint32_t> pixels(3 * 2, gdi::RGB(10, 20, 30));
  const gdi::HRGN mask = gdi::CreateRectRgn(1, 0, 2, 1);
  forms::SavePng({pixels.data(), 3, 2, 3}, dir / "masked.png", mask);
  gdi::DeleteObject(mask);
  SDL_Surface* loaded = IMG_Load((dir / "masked.png").string().c_str());
  ASSERT_NE(loaded, nullptr);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(rgba, nullptr);
  const auto* p = static_cast<const std::uint32_t*>(rgba->pixels);
  const int stride = rgba->pitch / 4;
  EXPECT_EQ(p[1], 0xFF000000u | gdi::RGB(10, 20, 30));
  for (const int i : {0, 2, stride, stride + 1, stride + 2}) EXPECT_EQ(p[i] >> 24, 0u) << i;
  SDL_FreeSurface(rgba);
}

namespace formfile = forms::formfile;

// A value of `kind` other than `now`, so that a round trip shows the key carried what was set.
formfile::FileValue Unlike(formfile::ValueKind kind, const formfile::FileValue& now,
                           const forms::PicturePtr& picture) {
  switch (kind) {
    case formfile::ValueKind::Text:
      return std::get<std::string>(now) + "ز";
    case formfile::ValueKind::Bool:
      return !std::get<bool>(now);
    case formfile::ValueKind::Integer:
      return std::get<int>(now) + 7;
    case formfile::ValueKind::Length:
      return std::get<std::size_t>(now) + 12;
    case formfile::ValueKind::Twips:
    case formfile::ValueKind::Position:
      return std::get<float>(now) + 345.5f;
    case formfile::ValueKind::Colour:
      return std::get<std::uint32_t>(now) ^ 0x123456u;
    case formfile::ValueKind::Alignment:
      return forms::Alignment::Center;
    case formfile::ValueKind::WindowState:
      return forms::WindowState::Minimized;
    case formfile::ValueKind::Font:
      return forms::Font::Create("DejaVu Sans", 11.25f);
    case formfile::ValueKind::Picture:
      return picture;
    case formfile::ValueKind::Pictures:
      return std::vector<forms::PicturePtr>{picture, picture};
  }
  return {};
}

// Fonts and pictures are new objects after a load: the same font has the same attributes, the
// same picture the same file.
bool Same(const formfile::FileValue& a, const formfile::FileValue& b) {
  if (const auto* font = std::get_if<forms::FontPtr>(&a)) {
    const auto& other = std::get<forms::FontPtr>(b);
    return (*font)->Name() == other->Name() && (*font)->Size() == other->Size();
  }
  const auto samePicture = [](const forms::PicturePtr& p, const forms::PicturePtr& q) {
    return fs::equivalent(p->SourcePath(), q->SourcePath());
  };
  if (const auto* picture = std::get_if<forms::PicturePtr>(&a)) {
    return samePicture(*picture, std::get<forms::PicturePtr>(b));
  }
  if (const auto* pictures = std::get_if<std::vector<forms::PicturePtr>>(&a)) {
    const auto& others = std::get<std::vector<forms::PicturePtr>>(b);
    return std::equal(pictures->begin(), pictures->end(), others.begin(), others.end(),
                      samePicture);
  }
  return a == b;
}

template <typename Object, std::size_t N>
void SetAll(const formfile::Key<Object> (&table)[N], std::type_identity_t<Object>& object,
            const forms::PicturePtr& picture) {
  for (const auto& key : table) key.set(object, Unlike(key.kind, key.get(object), picture));
}

template <typename Object, std::size_t N>
void ExpectSame(const formfile::Key<Object> (&table)[N], const std::type_identity_t<Object>& saved,
                const std::type_identity_t<Object>& loaded) {
  for (const auto& key : table) {
    EXPECT_TRUE(Same(key.get(saved), key.get(loaded))) << key.name;
  }
}

formfile::Placement PlacementOf(const forms::Control& control) {
  return {control.Left(), control.Top(), control.Width(), control.Height()};
}

// Every row of every table: a value unlike the default is saved and loaded back.
TEST_F(FormFileTest, EveryKeyOfEachKindRoundTrips) {
  const fs::path face = dir / "pics" / "face.png";
  forms::PicturePtr picture = forms::LoadPicture(face);
  picture->SetSourcePath(face);

  forms::Form first("Form1");
  SetAll(formfile::kFormKeys, first, picture);
  formfile::FormPlacement place{first.ClientWidth(), first.ClientHeight(), first.Left(),
                                first.Top()};
  SetAll(formfile::kFormPlacementKeys, place, picture);
  first.SetClientSize(place.width, place.height);
  first.SetLeft(place.left);
  first.SetTop(place.top);
  forms::Label& label = first.AddLabel("Label1");
  SetAll(formfile::kLabelKeys, label, picture);
  forms::TextBox& box = first.AddTextBox("Text1");
  SetAll(formfile::kTextBoxKeys, box, picture);
  label.SetLabelForControl("Text1");  // a label names a control the form has
  forms::ImageList& list = first.AddImageList("IMG");
  SetAll(formfile::kImageListKeys, list, picture);
  for (forms::Control* control : std::initializer_list<forms::Control*>{&label, &box}) {
    SetAll(formfile::kControlKeys, *control, picture);
    formfile::Placement p = PlacementOf(*control);
    SetAll(formfile::kPlacementKeys, p, picture);
    control->Move(p.left, p.top, p.width, p.height);
  }
  forms::SaveForm(first, dir / "all.json");

  forms::Form second("Form1");
  forms::LoadForm(second, dir / "all.json");
  ExpectSame(formfile::kFormKeys, first, second);
  ExpectSame(formfile::kFormPlacementKeys,
             {first.ClientWidth(), first.ClientHeight(), first.Left(), first.Top()},
             {second.ClientWidth(), second.ClientHeight(), second.Left(), second.Top()});
  ExpectSame(formfile::kLabelKeys, label, second.Get<forms::Label>("Label1"));
  ExpectSame(formfile::kTextBoxKeys, box, second.Get<forms::TextBox>("Text1"));
  ExpectSame(formfile::kImageListKeys, list, second.Get<forms::ImageList>("IMG"));
  for (const char* name : {"Label1", "Text1"}) {
    const forms::Control& saved = *first.FindControl(name);
    const forms::Control& loaded = *second.FindControl(name);
    ExpectSame(formfile::kControlKeys, saved, loaded);
    ExpectSame(formfile::kPlacementKeys, PlacementOf(saved), PlacementOf(loaded));
  }
}

TEST_F(FormFileTest, AUserControlCannotTakeTheKindOfABuiltInControl) {
  forms::Form form("Form1");
  for (std::string_view kind :
       {forms::Label::kKind, forms::TextBox::kKind, forms::ImageList::kKind}) {
    EXPECT_THROW(form.AddUserControl("B", std::string(kind), std::make_unique<BagControl>()),
                 forms::RuntimeError)
        << kind;
  }
}

}  // namespace
}  // namespace formstest
