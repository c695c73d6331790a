/*
 * Packs fields into bits and wraps the bytes as URL text, and undoes both. BitWriter's bytes go
 * through Sealed, which appends a CRC-32, and then ToBase64Url; reading runs FromBase64Url,
 * Unsealed and BitReader. The bits hold no widths or tags, so fields must be taken with the widths
 * and in the order they were put. Bad text, a wrong checksum and a short read all come back as
 * nullopt.
 */
#include "link_encoding.h"

namespace catalogue {
namespace {

constexpr std::size_t kChecksumBytes = 4;
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

int ValueOf(char c) {
  const std::size_t at = kAlphabet.find(c);
  return at == std::string_view::npos ? -1 : int(at);
}

}  // namespace

void BitWriter::Put(std::uint32_t value, int bits) {
  for (int bit = bits - 1; bit >= 0; --bit) {
    // used_ starts at 8, so the first bit put opens the first byte; until then Bytes() is empty.
    if (used_ == 8) {
      bytes_.push_back(0);
      used_ = 0;
    }
    if ((value >> bit) & 1u) bytes_.back() |= std::uint8_t(0x80u >> used_);
    ++used_;
  }
}

void BitWriter::PutBytes(std::string_view bytes) {
  for (char c : bytes) Put(std::uint8_t(c), 8);
}

std::optional<std::uint32_t> BitReader::Take(int bits) {
  if (at_ + std::size_t(bits) > bytes_.size() * 8) {
    at_ = bytes_.size() * 8 + 1;  // failed: every later read fails too
    return std::nullopt;
  }
  std::uint32_t value = 0;
  for (int i = 0; i < bits; ++i, ++at_)
    value = (value << 1) | ((bytes_[at_ / 8] >> (7 - at_ % 8)) & 1u);
  return value;
}

std::optional<std::string> BitReader::TakeBytes(std::size_t count) {
  std::string bytes;
  for (std::size_t i = 0; i < count; ++i) {
    const std::optional<std::uint32_t> byte = Take(8);
    if (!byte) return std::nullopt;
    bytes += char(*byte);
  }
  return bytes;
}

bool BitReader::AtPaddedEnd() const {
  const std::size_t end = bytes_.size() * 8;
  // Eight or more bits left would include a whole unread byte, which is no padding; at_ beyond end
  // marks a failed Take.
  if (at_ > end || end - at_ >= 8) return false;
  for (std::size_t bit = at_; bit < end; ++bit)
    if ((bytes_[bit / 8] >> (7 - bit % 8)) & 1u) return false;
  return true;
}

std::uint32_t Crc32(const std::vector<std::uint8_t>& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::uint8_t byte : bytes) {
    crc ^= byte;
    // 0u - (crc & 1u) is all ones or zero, so the polynomial is applied only when the bit shifted
    // out is 1.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

std::vector<std::uint8_t> Sealed(std::vector<std::uint8_t> payload) {
  const std::uint32_t checksum = Crc32(payload);
  for (int shift = 24; shift >= 0; shift -= 8) payload.push_back(std::uint8_t(checksum >> shift));
  return payload;
}

std::optional<std::vector<std::uint8_t>> Unsealed(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() < kChecksumBytes) return std::nullopt;
  std::vector<std::uint8_t> payload(bytes.begin(), bytes.end() - kChecksumBytes);
  if (Sealed(payload) != bytes) return std::nullopt;
  return payload;
}

std::string ToBase64Url(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  std::uint32_t pending = 0;
  int bits = 0;
  for (std::uint8_t byte : bytes) {
    pending = (pending << 8) | byte;
    bits += 8;
    while (bits >= 6) {
      bits -= 6;
      text += kAlphabet[(pending >> bits) & 63u];
    }
  }
  // One byte 0xFF gives '_' and leaves two bits, which become 110000, or 'w': "_w".
  if (bits > 0) text += kAlphabet[(pending << (6 - bits)) & 63u];
  return text;
}

std::optional<std::vector<std::uint8_t>> FromBase64Url(std::string_view text) {
  // A single character left over carries six bits, too few for a byte.
  if (text.size() % 4 == 1) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  std::uint32_t pending = 0;
  int bits = 0;
  for (char c : text) {
    const int value = ValueOf(c);
    if (value < 0) return std::nullopt;
    pending = (pending << 6) | std::uint32_t(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes.push_back(std::uint8_t(pending >> bits));
    }
  }
  // "_x" would also yield 0xFF, but its last four bits are 0001, so it is refused.
  if ((pending & ((1u << bits) - 1)) != 0) return std::nullopt;
  return bytes;
}

}  // namespace catalogue
