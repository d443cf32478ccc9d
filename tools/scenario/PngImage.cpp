/*
 * Holds an RGB picture in memory and turns it into the bytes of a PNG. Drawing goes through
 * Image::Set, which clips, so rectangles and lines may reach outside. EncodePng filters the rows,
 * hands them to ZlibCompress and wraps the result in chunks with a CRC. ZlibCompress finds repeats
 * through hash chains and writes them, by way of Symbol and Match, as one deflate block with fixed
 * codes; BitWriter packs those bits into the output.
 */
#include "PngImage.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace marevast::scenario {

Image::Image(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(std::size_t(width) * height * 3) {
  FillRect(0, 0, width, height, fill);
}

void Image::Set(int x, int y, Rgb c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // Three bytes per pixel, row by row from the top; size_t comes first so the product is not
  // formed in int.
  std::size_t i = (std::size_t(y) * width_ + x) * 3;
  pixels_[i] = c.r;
  pixels_[i + 1] = c.g;
  pixels_[i + 2] = c.b;
}

Rgb Image::Get(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  std::size_t i = (std::size_t(y) * width_ + x) * 3;
  return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
}

void Image::FillRect(int x, int y, int w, int h, Rgb c) {
  for (int yy = y; yy < y + h; ++yy)
    for (int xx = x; xx < x + w; ++xx) Set(xx, yy, c);
}

// Bresenham's line, both ends drawn, in any direction. err holds the balance between the axes:
// from (0,0) to (3,1) it starts at 2 and the pixels are (0,0), (1,0), (2,1), (3,1).
void Image::Line(int x0, int y0, int x1, int y1, Rgb c) {
  int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0), sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  while (true) {
    Set(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

namespace {

class BitWriter {
 public:
  explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
  // value's low count bits, least significant first (header fields and extra bits).
  void Bits(uint32_t value, int count) {
    for (int i = 0; i < count; ++i) Bit((value >> i) & 1u);
  }
  // A Huffman code, most significant bit first.
  void Code(uint32_t code, int length) {
    for (int i = length - 1; i >= 0; --i) Bit((code >> i) & 1u);
  }
  void Flush() {
    // Pads a part-filled byte with zero bits; nothing is written when the output already stands on
    // a byte boundary.
    if (used_) out_.push_back(current_);
    current_ = 0;
    used_ = 0;
  }

 private:
  void Bit(uint32_t bit) {
    current_ = static_cast<uint8_t>(current_ | (bit << used_));
    if (++used_ == 8) Flush();
  }
  std::vector<uint8_t>& out_;
  uint8_t current_ = 0;
  int used_ = 0;
};

constexpr std::array<int, 29> lengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                            31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> lengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                             2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> distBase = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                          33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                          1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> distExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                           6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

void Symbol(BitWriter& w, int sym) {  // the fixed literal/length code
  if (sym < 144)
    w.Code(0x30 + sym, 8);
  else if (sym < 256)
    w.Code(0x190 + sym - 144, 9);
  else if (sym < 280)
    w.Code(sym - 256, 7);
  else
    w.Code(0xC0 + sym - 280, 8);
}

// The last base not above the value picks the code and the rest goes into extra bits. Length 20
// gives base 19, symbol 269 and 1 in two bits; distance 100 gives base 97, code 13 and 3 in five
// bits.
void Match(BitWriter& w, int length, int distance) {
  int li = static_cast<int>(std::upper_bound(lengthBase.begin(), lengthBase.end(), length) - lengthBase.begin()) - 1;
  Symbol(w, 257 + li);
  w.Bits(length - lengthBase[li], lengthExtra[li]);
  int di = static_cast<int>(std::upper_bound(distBase.begin(), distBase.end(), distance) - distBase.begin()) - 1;
  w.Code(di, 5);
  w.Bits(distance - distBase[di], distExtra[di]);
}

uint32_t Crc32(const uint8_t* data, std::size_t size, uint32_t crc = 0) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  // Inverting on entry and exit lets a returned value be passed back as crc to go on with more
  // data.
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void Chunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
  Put32(png, static_cast<uint32_t>(data.size()));
  // The length counts the data alone, while the CRC covers type and data, so start is taken after
  // the length.
  std::size_t start = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  Put32(png, Crc32(png.data() + start, png.size() - start));
}

}  // namespace

std::vector<uint8_t> ZlibCompress(const std::vector<uint8_t>& data) {
  constexpr int window = 32768, maxMatch = 258, minMatch = 3, maxChain = 64, hashSize = 1 << 16;
  std::vector<uint8_t> out = {0x78, 0x01};
  BitWriter w(out);
  w.Bits(1, 1);  // the only block, and the last
  w.Bits(1, 2);  // fixed Huffman codes
  std::vector<int> head(hashSize, -1), prev(data.size(), -1);
  auto hash = [&](std::size_t i) { return ((data[i] << 10) ^ (data[i + 1] << 5) ^ data[i + 2]) & (hashSize - 1); };
  auto insert = [&](std::size_t i) {
    // The hash reads three bytes, so the last two positions are never entered.
    if (i + minMatch > data.size()) return;
    int h = hash(i);
    prev[i] = head[h];
    head[h] = static_cast<int>(i);
  };
  std::size_t i = 0;
  while (i < data.size()) {
    int bestLength = 0, bestDistance = 0;
    if (i + minMatch <= data.size()) {
      int limit = static_cast<int>(std::min<std::size_t>(maxMatch, data.size() - i));
      int chain = maxChain;
      // Walks from the newest position with this hash to older ones, at most 64. Colliding hashes
      // do no harm because the bytes are compared, and a tie keeps the nearer match. A match may
      // run into itself: ten equal bytes become one literal and a match of length 9 at distance 1.
      for (int j = head[hash(i)]; j >= 0 && static_cast<int>(i) - j <= window && chain-- > 0; j = prev[j]) {
        int length = 0;
        while (length < limit && data[j + length] == data[i + length]) ++length;
        if (length > bestLength) {
          bestLength = length;
          bestDistance = static_cast<int>(i) - j;
          if (length == limit) break;
        }
      }
    }
    if (bestLength >= minMatch) {
      Match(w, bestLength, bestDistance);
      // Positions inside the match are entered too, so later matches can start there.
      for (int k = 0; k < bestLength; ++k) insert(i + k);
      i += bestLength;
    } else {
      Symbol(w, data[i]);
      insert(i);
      ++i;
    }
  }
  Symbol(w, 256);
  // The checksum that follows must start on a whole byte.
  w.Flush();
  uint32_t a = 1, b = 0;  // Adler-32
  for (uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  Put32(out, (b << 16) | a);
  return out;
}

std::vector<uint8_t> EncodePng(const Image& image) {
  const int w = image.Width(), h = image.Height();
  const std::vector<uint8_t>& px = image.Pixels();
  std::vector<uint8_t> raw;
  raw.reserve(std::size_t(h) * (w * 3 + 1));
  for (int y = 0; y < h; ++y) {
    raw.push_back(2);  // Up: each byte minus the byte above it
    for (int i = 0; i < w * 3; ++i) {
      // The row above the first counts as zero. The difference wraps modulo 256, as the decoder's
      // sum does: 4 below 250 is stored as 10. Rows equal to the one above become zeros, which
      // compress well.
      uint8_t above = y > 0 ? px[std::size_t(y - 1) * w * 3 + i] : 0;
      raw.push_back(static_cast<uint8_t>(px[std::size_t(y) * w * 3 + i] - above));
    }
  }
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  Put32(header, static_cast<uint32_t>(w));
  Put32(header, static_cast<uint32_t>(h));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, no interlace
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", ZlibCompress(raw));
  Chunk(png, "IEND", {});
  return png;
}

}  // namespace marevast::scenario
