/*
 * Codes bytes as paths through a binary tree that is rearranged after each byte, so frequent bytes
 * drift towards the root and take fewer bits. Encode and Decode start from the same tree and make
 * the same Splay call after every byte; any difference in that order would garble the rest of the
 * stream.
 */
#include "report/ui/BRCompress.h"

TBRCompress::TBRCompress() { Reset(); }

void TBRCompress::Reset() {
  // Nodes 0 to 255 are inner nodes and byte b is leaf b + 256. Byte 65 is leaf 321 with parent
  // 160, whose children are 321 and 322.
  for (int i = 1; i <= 512; ++i) up_[size_t(i)] = uint8_t((i - 1) / 2);
  up_[0] = 0;
  for (int i = 0; i < 256; ++i) {
    left_[size_t(i)] = uint16_t(2 * i + 1);
    right_[size_t(i)] = uint16_t(2 * i + 2);
  }
}

// Climbs two levels at a time, exchanging the node with its parent's sibling, which roughly halves
// the leaf's depth.
void TBRCompress::Splay(int byte) {
  int a = byte + 256;
  do {
    const int c = up_[size_t(a)];
    if (c != Root) {
      const int d = up_[size_t(c)];
      int s = left_[size_t(d)];
      if (c == s) {
        s = right_[size_t(d)];
        right_[size_t(d)] = uint16_t(a);
      } else {
        left_[size_t(d)] = uint16_t(a);
      }
      if (left_[size_t(c)] == a) left_[size_t(c)] = uint16_t(s);
      else right_[size_t(c)] = uint16_t(s);
      up_[size_t(a)] = uint8_t(d);
      up_[size_t(s)] = uint8_t(c);
      a = d;
    } else {
      a = c;
    }
  } while (a != Root);
}

QByteArray TBRCompress::Encode(const QByteArray& data) {
  Reset();
  QByteArray out;
  out.reserve(data.size() / 2 + 16);
  uint8_t pending = 0;
  int bit = 0;
  bool path[260];
  for (char ch : data) {
    const int b = uint8_t(ch);
    int n = 0;
    // Collects the turns from leaf to root, true for right; they are then sent in reverse because
    // the decoder walks down from the root.
    for (int a = b + 256; a != Root; a = up_[size_t(a)]) path[n++] = right_[up_[size_t(a)]] == a;
    // From the root downwards.
    while (n > 0) {
      if (path[--n]) pending |= uint8_t(1u << bit);
      if (++bit == 8) {
        out.append(char(pending));
        pending = 0;
        bit = 0;
      }
    }
    Splay(b);
  }
  if (bit > 0) out.append(char(pending));
  return out;
}

bool TBRCompress::Decode(const char* bits, qint64 bitsSize, qint64 count, QByteArray& out) {
  Reset();
  // Every byte takes at least one bit: a larger count is a lie, refused
  // before anything is allocated.
  if (count < 0 || count > bitsSize * 8) return false;
  out.resize(qsizetype(count));
  qint64 in = 0;
  int bit = 8;
  uint8_t current = 0;
  for (qint64 i = 0; i < count; ++i) {
    int node = Root;
    while (node < 256) {
      if (bit == 8) {
        if (in >= bitsSize) return false;
        current = uint8_t(bits[in++]);
        bit = 0;
      }
      node = (current >> bit++) & 1 ? right_[size_t(node)] : left_[size_t(node)];
    }
    out[qsizetype(i)] = char(node - 256);
    Splay(node - 256);
  }
  return true;
}
