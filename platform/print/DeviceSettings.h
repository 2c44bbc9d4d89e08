// Device settings of a print (the platform's device mode): copies, collate,
// duplex, orientation, paper and paper source, as a plain value. Paper codes
// and bin codes are the platform's numbers (1 Letter ... 9 A4 ... 26 E sheet,
// 256 a custom size given by width and length; bins 1 upper ... 7 automatic
// ... 14 cassette). A copy is kept as bytes in our own versioned form, never
// a Qt or CUPS blob; bytes of another form or version read as nothing.
#pragma once

#include <QByteArray>
#include <QSizeF>
#include <optional>

class QPrinter;
class QPageSize;

enum class TDuplexMode : quint8 { Simplex, LongSide, ShortSide };
enum class TPageOrientation : quint8 { Portrait, Landscape };

constexpr int DMPAPER_A4 = 9;
constexpr int DMPAPER_USER = 256;  // custom size
constexpr int DMBIN_AUTO = 7;

// The size of a paper code in millimetres (portrait), or an invalid size for
// an unknown code, 0 (the printer's own) and the custom code.
QSizeF PaperSizeMM(int code);
// The page size a paper code prints on (codes beyond the table as Qt knows
// them); custom sizes in tenths of a mm.
QPageSize PaperPageSize(int code, int customWidth = 0, int customLength = 0);
// The paper code whose size matches a page size (within 1 mm), else 0.
int PaperCodeOf(const QPageSize& size);

struct TDeviceSettings {
  static constexpr quint16 Version = 1;

  int Copies = 1;
  bool Collate = false;
  TDuplexMode Duplex = TDuplexMode::Simplex;
  TPageOrientation Orientation = TPageOrientation::Portrait;
  int PaperCode = DMPAPER_A4;
  // Custom paper (PaperCode 256), tenths of a millimetre.
  int PaperWidth = 0;
  int PaperLength = 0;
  int Bin = DMBIN_AUTO;

  bool operator==(const TDeviceSettings&) const = default;

  QByteArray ToBytes() const;
  // Nothing for bytes of another form or version, or with values out of range.
  static std::optional<TDeviceSettings> FromBytes(const QByteArray& bytes);

  // The printer's current settings (its defaults on a fresh QPrinter).
  static TDeviceSettings ReadFrom(const QPrinter& printer);
  void ApplyTo(QPrinter& printer) const;
};
