// Little-endian byte writer and reader for the game files.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace marevast {

class ByteWriter {
 public:
  void Reserve(std::size_t n) { bytes_.reserve(n); }
  void U8(uint8_t v) { bytes_.push_back(v); }
  void I16(int16_t v) { U16(static_cast<uint16_t>(v)); }
  void U16(uint16_t v) {
    bytes_.push_back(static_cast<uint8_t>(v & 0xFF));
    bytes_.push_back(static_cast<uint8_t>(v >> 8));
  }
  void I32(int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>((u >> (8 * i)) & 0xFF));
  }
  void Raw(const void* data, std::size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), p, p + n);
  }
  // A char[N] text field: all N bytes, the NUL and whatever follows it included.
  template <std::size_t N>
  void Chars(const char (&field)[N]) {
    Raw(field, N);
  }
  template <std::size_t N>
  void I16s(const int16_t (&values)[N]) {
    for (int16_t v : values) I16(v);
  }

  // One name for every field kind, so a record's field list is written once for both directions.
  void Field(bool v) { U8(v ? 1 : 0); }
  void Field(uint8_t v) { U8(v); }
  void Field(int16_t v) { I16(v); }
  void Field(uint16_t v) { U16(v); }
  void Field(int32_t v) { I32(v); }
  template <std::size_t N>
  void Field(const char (&field)[N]) {
    Chars(field);
  }
  template <std::size_t N>
  void Field(const uint8_t (&bytes)[N]) {
    Raw(bytes, N);
  }
  template <typename T, std::size_t N>
  void Field(const T (&values)[N]) {
    for (const T& v : values) Field(v);
  }
  template <typename T, std::size_t N>
  void Field(const std::array<T, N>& values) {
    for (const T& v : values) Field(v);
  }

  std::size_t size() const { return bytes_.size(); }
  const std::vector<uint8_t>& bytes() const { return bytes_; }
  // Moves the buffer out instead of copying it, so take it last: the writer's content is not to be
  // relied on afterwards.
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};

// Reads past the end give zeros and make ok() false, so a decoder never reads outside its input;
// callers check ok() (and usually the exact length) before trusting what they decoded.
class ByteReader {
 public:
  // Keeps only a view, so the bytes must outlive the reader.
  explicit ByteReader(std::span<const uint8_t> data) : data_(data) {}

  uint8_t U8() { return Has(1) ? data_[pos_++] : Fail<uint8_t>(); }
  uint16_t U16() {
    if (!Has(2)) return Fail<uint16_t>();
    uint16_t v = static_cast<uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
    pos_ += 2;
    return v;
  }
  int16_t I16() { return static_cast<int16_t>(U16()); }
  int32_t I32() {
    if (!Has(4)) return Fail<int32_t>();
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(data_[pos_ + i]) << (8 * i);
    pos_ += 4;
    return static_cast<int32_t>(u);
  }
  void Raw(void* out, std::size_t n) {
    if (!Has(n)) {
      std::memset(out, 0, n);
      ok_ = false;
      pos_ = data_.size();
      return;
    }
    std::memcpy(out, data_.data() + pos_, n);
    pos_ += n;
  }
  template <std::size_t N>
  void Chars(char (&field)[N]) {
    Raw(field, N);
  }
  template <std::size_t N>
  void I16s(int16_t (&values)[N]) {
    for (int16_t& v : values) v = I16();
  }

  void Field(bool& v) { v = U8() != 0; }
  void Field(uint8_t& v) { v = U8(); }
  void Field(int16_t& v) { v = I16(); }
  void Field(uint16_t& v) { v = U16(); }
  void Field(int32_t& v) { v = I32(); }
  template <std::size_t N>
  void Field(char (&field)[N]) {
    Chars(field);
  }
  template <std::size_t N>
  void Field(uint8_t (&bytes)[N]) {
    Raw(bytes, N);
  }
  template <typename T, std::size_t N>
  void Field(T (&values)[N]) {
    for (T& v : values) Field(v);
  }
  template <typename T, std::size_t N>
  void Field(std::array<T, N>& values) {
    for (T& v : values) Field(v);
  }

  bool ok() const { return ok_; }
  std::size_t position() const { return pos_; }
  std::size_t remaining() const { return data_.size() - pos_; }

 private:
  // Compares by subtraction because pos_ + n could wrap for a huge n; pos_ never passes the size,
  // so the difference cannot wrap either. After one failure every later read fails too.
  bool Has(std::size_t n) const { return ok_ && data_.size() - pos_ >= n; }
  template <typename T>
  T Fail() {
    ok_ = false;
    pos_ = data_.size();
    return T{};
  }

  std::span<const uint8_t> data_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

}  // namespace marevast
