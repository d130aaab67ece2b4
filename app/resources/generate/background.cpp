// Writes the calculator's background picture: a calm blue gradient with soft diagonal waves,
// dark enough for the white labels to read well, as a progressive JPEG with three full-resolution
// components and an Adobe marker (the form loads it unscaled at the top left corner).
//
// usage: gen-background OUT.jpg
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <vector>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

namespace {

constexpr int kWidth = 311;
constexpr int kHeight = 196;

unsigned char Channel(double v) {
  return static_cast<unsigned char>(std::lround(std::fmin(255.0, std::fmax(0.0, v))));
}

std::vector<unsigned char> Render() {
  std::vector<unsigned char> rgb(static_cast<std::size_t>(kWidth) * kHeight * 3);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const double t = static_cast<double>(y) / (kHeight - 1);
      const double u = static_cast<double>(x) / (kWidth - 1);
      // Deep navy at the top to a muted teal at the bottom, a little lighter towards the right.
      double r = 18 + 22 * t + 10 * u;
      double g = 38 + 58 * t + 14 * u;
      double b = 86 + 44 * t + 12 * u;
      // Two gentle waves across the diagonal, a few levels deep so they never fight the text.
      const double wave = std::sin((x + 1.6 * y) / 23.0) + 0.5 * std::sin((x - 0.7 * y) / 37.0);
      r += 4 * wave;
      g += 6 * wave;
      b += 7 * wave;
      // A faint light band behind the status line at the top.
      const double band = std::exp(-std::pow((y - 30) / 14.0, 2));
      r += 18 * band;
      g += 22 * band;
      b += 26 * band;
      unsigned char* p = &rgb[(static_cast<std::size_t>(y) * kWidth + x) * 3];
      p[0] = Channel(r);
      p[1] = Channel(g);
      p[2] = Channel(b);
    }
  }
  return rgb;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: gen-background OUT.jpg\n");
    return 2;
  }
  std::FILE* out = std::fopen(argv[1], "wb");
  if (out == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  const std::vector<unsigned char> rgb = Render();

  jpeg_compress_struct cinfo{};
  jpeg_error_mgr jerr{};
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, out);
  cinfo.image_width = kWidth;
  cinfo.image_height = kHeight;
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 80, TRUE);
  for (int i = 0; i < cinfo.num_components; ++i) {
    cinfo.comp_info[i].h_samp_factor = 1;
    cinfo.comp_info[i].v_samp_factor = 1;
  }
  cinfo.write_JFIF_header = FALSE;
  cinfo.write_Adobe_marker = TRUE;
  jpeg_simple_progression(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<unsigned char*>(&rgb[cinfo.next_scanline * kWidth * 3]);
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return std::fclose(out) == 0 ? 0 : 1;
}
