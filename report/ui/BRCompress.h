// Adaptive splay-tree prefix coding of bytes (Jones' splay-tree code), with
// a fresh tree for every page. Bits are packed from the least significant
// bit of each byte upwards; a page's last partly filled byte is written.
#pragma once

#include <QByteArray>
#include <array>
#include <cstdint>

class TBRCompress {
 public:
  TBRCompress();

  // The coded bit stream of `data` (a fresh tree).
  QByteArray Encode(const QByteArray& data);
  // Decodes exactly `count` bytes from `bits` (a fresh tree); false when the
  // bit stream ends first.
  bool Decode(const char* bits, qint64 bitsSize, qint64 count, QByteArray& out);

 private:
  static constexpr int Root = 0;
  void Reset();
  void Splay(int byte);

  std::array<uint8_t, 513> up_;
  std::array<uint16_t, 256> left_;
  std::array<uint16_t, 256> right_;
};
