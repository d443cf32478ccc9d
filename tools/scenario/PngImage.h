// A small RGB picture and its PNG encoding (zlib stream with fixed-Huffman deflate), so the
// scenario tool needs no picture library.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace marevast::scenario {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
};

class Image {
 public:
  Image(int width, int height, Rgb fill = {});
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Pixels outside the picture are ignored.
  void Set(int x, int y, Rgb c);
  Rgb Get(int x, int y) const;
  void FillRect(int x, int y, int w, int h, Rgb c);
  void Line(int x0, int y0, int x1, int y1, Rgb c);
  const std::vector<uint8_t>& Pixels() const { return pixels_; }  // rows top down, 3 bytes a pixel

 private:
  int width_, height_;
  std::vector<uint8_t> pixels_;
};

// The zlib stream (RFC 1950) of data, compressed with fixed-Huffman deflate blocks (RFC 1951).
std::vector<uint8_t> ZlibCompress(const std::vector<uint8_t>& data);

// The PNG file of the picture (8-bit RGB, every row with the Up filter).
std::vector<uint8_t> EncodePng(const Image& image);

}  // namespace marevast::scenario
