// The byte-level pieces of a wordloom's link: fields of any width packed into bytes, a CRC-32,
// and base64url without padding, the form an address carries after '#' unescaped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace catalogue {

// Writes fields of 1 to 32 bits, most significant bit first; the last byte is padded with zeros.
class BitWriter {
 public:
  void Put(std::uint32_t value, int bits);
  void PutBytes(std::string_view bytes);
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
  int used_ = 8;  // bits of the last byte written
};

// Reads what BitWriter wrote. A read past the end gives nothing and leaves the reader failed.
class BitReader {
 public:
  explicit BitReader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  std::optional<std::uint32_t> Take(int bits);
  std::optional<std::string> TakeBytes(std::size_t count);
  // Whether only the zero padding of the last byte is left.
  bool AtPaddedEnd() const;

 private:
  const std::vector<std::uint8_t>& bytes_;
  std::size_t at_ = 0;  // in bits
};

std::uint32_t Crc32(const std::vector<std::uint8_t>& bytes);
// The payload followed by its CRC-32, most significant byte first.
std::vector<std::uint8_t> Sealed(std::vector<std::uint8_t> payload);
// The payload of sealed bytes whose checksum is right; nothing otherwise.
std::optional<std::vector<std::uint8_t>> Unsealed(const std::vector<std::uint8_t>& bytes);

std::string ToBase64Url(const std::vector<std::uint8_t>& bytes);
// Nothing for a character outside the alphabet, an impossible length, or unused bits that are
// not zero: every byte string has exactly one spelling.
std::optional<std::vector<std::uint8_t>> FromBase64Url(std::string_view text);

}  // namespace catalogue
