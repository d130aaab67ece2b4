// The vemo-render command line, as outside checks use it.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path Tool() {
  return fs::read_symlink("/proc/self/exe").parent_path() / "vemo-render";
}

struct RenderResult {
  int status = -1;
  std::map<std::string, std::string> fields;
};

RenderResult Render(const std::string& arguments) {
  RenderResult run;
  const std::string command = Tool().string() + " " + arguments + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::string output;
  std::array<char, 4096> buffer{};
  while (const std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
    output.append(buffer.data(), n);
  run.status = pclose(pipe);
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t tab = line.find('\t');
    if (tab != std::string::npos) run.fields[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return run;
}

class VemoRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(Tool())) GTEST_SKIP() << "vemo-render is not built next to the tests";
    out_ = fs::temp_directory_path() / ("vemo-render-test-" + std::to_string(getpid()) + ".png");
  }
  void TearDown() override { fs::remove(out_); }
  fs::path out_;
};

TEST_F(VemoRenderTest, DumpsTheStateReachedThroughInput) {
  const struct {
    const char* state;
    const char* lastState;
    const char* isOver;
  } cases[] = {{"normal", "0", "False"},
               {"hover", "0", "True"},
               {"pressed", "2", "True"},
               {"disabled", "0", "False"}};
  for (const auto& c : cases) {
    const RenderResult run = Render("--size 97x25 --set ButtonType=3 --set ColorScheme=3 --state " +
                                    std::string(c.state) + " --dump --out " + out_.string());
    ASSERT_EQ(run.status, 0) << c.state;
    EXPECT_EQ(run.fields.at("lastState"), c.lastState) << c.state;
    EXPECT_EQ(run.fields.at("isOver"), c.isOver) << c.state;
    EXPECT_EQ(run.fields.at("clrFace"), "0xC0C0C0");
    EXPECT_EQ(run.fields.at("rcFocus"), "4,4,93,21");
  }
}

TEST_F(VemoRenderTest, PropertiesInOrderAndTheirValueForms) {
  const RenderResult run = Render(
      "--size 60x20 --set ColorScheme=2 --set BackColor=123 --set BackColor=0x00FF00 "
      "--set 'ForeColor=&HFF' --set SoftBevel=True --focus --dump --out " +
      out_.string());
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.fields.at("clrFace"), "0x00FF00");  // the last write wins
  EXPECT_EQ(run.fields.at("clrText"), "0x0000FF");
  EXPECT_EQ(run.fields.at("hasFocus"), "True");
}

// Logical pixels in blocks of device pixels, at every scale.
TEST_F(VemoRenderTest, ThePictureIsTransparentOutsideTheWindowShape) {
  for (int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    ASSERT_EQ(Render("--size 20x10 --set ButtonType=3 --scale " + std::to_string(scale) +
                     " --out " + out_.string())
                  .status,
              0);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image(IMG_Load(out_.c_str()),
                                                                         SDL_FreeSurface);
    ASSERT_NE(image, nullptr);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    ASSERT_EQ(rgba->w, 20 * scale);
    ASSERT_EQ(rgba->h, 10 * scale);
    const auto alpha = [&](int x, int y) {
      const auto* row =
          static_cast<const std::uint8_t*>(rgba->pixels) + (y * scale + scale - 1) * rgba->pitch;
      return row[(x * scale + scale - 1) * 4 + 3];
    };
    EXPECT_EQ(alpha(0, 0), 0);  // a cut corner
    EXPECT_EQ(alpha(1, 0), 0);
    EXPECT_EQ(alpha(19, 9), 0);
    EXPECT_EQ(alpha(2, 0), 255);
    EXPECT_EQ(alpha(10, 5), 255);
  }
}

// The RGB of pixel (x, y) of the PNG written.
std::uint32_t RgbAt(const fs::path& png, int x, int y) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image(IMG_Load(png.c_str()),
                                                                       SDL_FreeSurface);
  if (!image) return 0xFFFFFFFF;
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
      SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
  return static_cast<std::uint32_t>(p[0] << 16 | p[1] << 8 | p[2]);
}

// The transparent look shows its parent only when it is shown as a transparent button, as a
// control loaded from a form is; written after it is shown, it keeps its face.
TEST_F(VemoRenderTest, LoadedTheTransparentLookShowsItsParent) {
  const std::string look = "--size 20x10 --set ButtonType=11 --set Caption= --out " + out_.string();
  ASSERT_EQ(Render(look + " --parent-color 0x3366CC").status, 0);
  EXPECT_EQ(RgbAt(out_, 10, 5), 0xECE9D8u) << "written after the show: the button face";
  ASSERT_EQ(Render(look + " --parent-color 0x3366CC --loaded").status, 0);
  EXPECT_EQ(RgbAt(out_, 10, 5), 0xCC6633u) << "loaded: the parent's colour";

  // A picture behind it: the form's pixels 10 to the right and down of the control's.
  const fs::path picture = out_.string() + ".parent.png";
  {
    std::vector<std::uint32_t> pixels(40 * 30, 0x000000FF);         // red
    for (int x = 0; x < 40; ++x) pixels[15 * 40 + x] = 0x00FF0000;  // a blue row at y 15
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 40, 30, 32, 160,
                                                              SDL_PIXELFORMAT_ABGR8888);
    ASSERT_EQ(IMG_SavePNG(surface, picture.c_str()), 0);
    SDL_FreeSurface(surface);
  }
  ASSERT_EQ(Render(look + " --parent-picture " + picture.string() + " --loaded").status, 0);
  EXPECT_EQ(RgbAt(out_, 3, 5), 0x0000FFu) << "the blue row of the picture";
  EXPECT_EQ(RgbAt(out_, 3, 4), 0xFF0000u);
  EXPECT_NE(Render(look + " --parent-picture /no/such/picture.png").status, 0);
  fs::remove(picture);
}

// Loaded, only the keys given are stored; the others take a load's defaults. The font's
// attributes go with the font.
TEST_F(VemoRenderTest, LoadedValuesAreTheStoredOnes) {
  const RenderResult run = Render(
      "--size 60x20 --loaded --set ColorScheme=2 --set BackColor=0x00FF00 --set FontBold=True "
      "--set MousePointer=3 --dump --out " +
      out_.string());
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.fields.at("clrFace"), "0x00FF00");
  EXPECT_EQ(run.fields.at("clrTextOver"), "0x000000") << "a loaded ForeOver defaults to ForeColor";
}

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// ImageIndex=2 of an image list of a and b draws the very PNG that b as the picture does; an
// index beyond the list or without one fails, with the runtime's error (status 1).
TEST_F(VemoRenderTest, AnImageListGivesImageIndexItsPictures) {
  const fs::path dir = out_.parent_path() / (out_.stem().string() + "-pictures");
  fs::create_directories(dir);
  for (const auto& [name, color] :
       {std::pair{"a.png", 0xFF3366CCu}, std::pair{"b.png", 0xFF22AA44u}}) {
    std::vector<std::uint32_t> pixels(8 * 6, color);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 8, 6, 32, 8 * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    ASSERT_EQ(IMG_SavePNG(surface, (dir / name).c_str()), 0);
    SDL_FreeSurface(surface);
  }
  const std::string size = "--size 40x20 --set ButtonType=3 ";
  const std::string list =
      "--image-list " + (dir / "a.png").string() + " " + (dir / "b.png").string();
  const fs::path viaPicture = dir / "picture.png";
  ASSERT_EQ(Render(size + "--set PictureNormal=" + (dir / "b.png").string() + " --out " +
                   viaPicture.string())
                .status,
            0);
  ASSERT_EQ(Render(size + list + " --set ImageIndex=2 --out " + out_.string()).status, 0);
  EXPECT_EQ(FileBytes(out_), FileBytes(viaPicture));
  ASSERT_EQ(Render(size + list + " --set ImageIndex=0 --out " + out_.string()).status, 0);
  EXPECT_NE(FileBytes(out_), FileBytes(viaPicture)) << "index 0 takes no picture";

  EXPECT_EQ(WEXITSTATUS(Render(size + list + " --set ImageIndex=3 --out " + out_.string()).status),
            1);
  EXPECT_EQ(WEXITSTATUS(Render(size + "--set ImageIndex=1 --out " + out_.string()).status), 1);
  fs::remove_all(dir);
}

TEST_F(VemoRenderTest, UsageErrors) {
  for (const char* args :
       {"--size 20x10 --set Nope=1", "--size 20x10 --set ButtonType=abc", "--size 0x10",
        "--size 20x10 --set Version=1", "--size 20x10 --scale 9", "--size 2049x10 --scale 2"}) {
    const RenderResult run = Render(std::string(args) + " --out " + out_.string());
    EXPECT_NE(run.status, 0) << args;
  }
}

}  // namespace
