// Conversion between the DOS Persian code standards and Iran System, the one
// 8-bit form the Unicode converter understands. Paniz and Sayeh store some
// letters as two bytes (a letter and a marker); Iran System uses one.
#pragma once

#include <QByteArray>

// The code standards every DOS file reader and writer takes.
enum TCodeStd { csWindows = 0, csIranSystem = 1, csPaniz = 2, csSayeh = 3 };

struct TCodeStdTables;

class TCodeConvertor {
 public:
  // Raises EArgumentError "CodeConvertor: Wrong CodeStd." outside 0..3.
  explicit TCodeConvertor(int codeStd);

  int CodeStd() const { return codeStd_; }
  // Bytes of this standard to Iran System (0 and 1 pass unchanged).
  QByteArray DecodeText(const QByteArray& text) const;
  // Iran System to bytes of this standard (0 and 1 pass unchanged).
  QByteArray EncodeText(const QByteArray& text) const;

 private:
  int codeStd_;
  const TCodeStdTables* tables_ = nullptr;  // static data of Paniz or Sayeh
};
