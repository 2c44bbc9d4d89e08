/*
 * Carries print settings between a QPrinter, a TDeviceSettings and a fixed-length byte record.
 * ReadFrom turns the printer's page size into a numeric paper code, or into a custom size if no
 * code fits, and ApplyTo turns it back. ToBytes and FromBytes must agree on field order and
 * widths, and FromBytes refuses a record with a value out of range. Paper sizes are millimetres in
 * the table but tenths of a millimetre in the settings.
 */
#include "platform/print/DeviceSettings.h"

#include <cstring>
#include <QPageSize>
#include <QPrintEngine>
#include <QPrinter>
#include <QtEndian>
#include <array>
#include <cmath>

namespace {

// Rows stay in code order without gaps, because PaperSizeMM takes code 9 from index 8 without
// comparing the code.
struct PaperRow {
  int code;
  double width, length;  // mm, portrait
};

// The platform's paper table, codes 1 to 26.
constexpr std::array<PaperRow, 26> kPapers{{
    {1, 215.9, 279.4}, {2, 215.9, 279.4}, {3, 279.4, 431.8}, {4, 431.8, 279.4}, {5, 215.9, 355.6},
    {6, 139.7, 215.9}, {7, 190.5, 254.0}, {8, 297, 420},     {9, 210, 297},     {10, 210, 297},
    {11, 148, 210},    {12, 250, 354},    {13, 182, 257},    {14, 215.9, 330.2}, {15, 215, 275},
    {16, 254, 355.6},  {17, 279.4, 431.8}, {18, 215.9, 279.0}, {19, 98.43, 225.4}, {20, 104.8, 241.3},
    {21, 114.3, 263.5}, {22, 101.6, 279.4}, {23, 127.0, 292.1}, {24, 100, 100},   {25, 100, 100},
    {26, 100, 100},
}};

// Qt's named sizes for codes whose size Qt knows under a standard name, so
// that CUPS gets the usual media name.
QPageSize::PageSizeId qtId(int code) {
  // Custom means that Qt has no name for the code here, and PaperPageSize then looks further.
  switch (code) {
    case 1: case 2: case 18: return QPageSize::Letter;
    case 3: return QPageSize::Tabloid;
    case 4: return QPageSize::Ledger;
    case 5: return QPageSize::Legal;
    case 7: return QPageSize::Executive;
    case 8: return QPageSize::A3;
    case 9: case 10: return QPageSize::A4;
    case 11: return QPageSize::A5;
    case 13: return QPageSize::JisB5;
    case 19: return QPageSize::Envelope9;
    case 20: return QPageSize::Envelope10;
    case 21: return QPageSize::Envelope11;
    case 22: return QPageSize::Envelope12;
    case 23: return QPageSize::Envelope14;
    default: return QPageSize::Custom;
  }
}

constexpr char kMagic[4] = {'V', 'D', 'E', 'V'};
// Magic, version, copies, three single bytes and four 32-bit numbers: 29 bytes. A field added to
// ToBytes must be counted here, or FromBytes refuses the record.
constexpr int kBytes = 4 + 2 + 4 + 1 + 1 + 1 + 4 + 4 + 4 + 4;

// Stores the number in little-endian order, so the record reads the same on every machine.
template <class T>
void put(QByteArray& b, T v) {
  v = qToLittleEndian(v);
  b.append(reinterpret_cast<const char*>(&v), sizeof v);
}
// Copies the bytes out because p may be unaligned: the paper code starts at offset 13. It doesn't
// check the length; FromBytes does that before the first call.
template <class T>
T take(const char*& p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  p += sizeof v;
  return qFromLittleEndian(v);
}

}  // namespace

QSizeF PaperSizeMM(int code) {
  // The empty result is an invalid QSizeF, which PaperPageSize tests for.
  if (code < 1 || code > int(kPapers.size())) return {};
  return {kPapers[size_t(code - 1)].width, kPapers[size_t(code - 1)].length};
}

QPageSize PaperPageSize(int code, int customWidth, int customLength) {
  // Custom sizes are tenths of a millimetre: 2100 by 2970 is 210 by 297 mm.
  if (code == DMPAPER_USER)
    return QPageSize(QSizeF(customWidth / 10.0, customLength / 10.0), QPageSize::Millimeter, QString(),
                     QPageSize::ExactMatch);
  if (const QPageSize::PageSizeId id = qtId(code); id != QPageSize::Custom) return QPageSize(id);
  // A printer's paper beyond the table (A6, B6 ...) by its platform code.
  if (code > 26)
    if (const QPageSize::PageSizeId id = QPageSize::id(code); id != QPageSize::Custom) return QPageSize(id);
  // Left are table codes without a Qt name, such as 6 or 12, and unknown codes, which have no size
  // and fall back to A4.
  const QSizeF mm = PaperSizeMM(code);
  if (!mm.isValid()) return QPageSize(QPageSize::A4);
  return QPageSize(mm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

// Allows 1 mm of difference for rounding, and the first matching row wins: A4 gives 9 and not 10,
// Letter gives 1 and not 2 or 18. Zero means that no row fits.
int PaperCodeOf(const QPageSize& size) {
  const QSizeF mm = size.size(QPageSize::Millimeter);
  for (const PaperRow& row : kPapers)
    if (std::fabs(row.width - mm.width()) <= 1 && std::fabs(row.length - mm.height()) <= 1) return row.code;
  return 0;
}

QByteArray TDeviceSettings::ToBytes() const {
  QByteArray b;
  b.append(kMagic, 4);
  put<quint16>(b, Version);
  put<qint32>(b, Copies);
  b.append(char(Collate ? 1 : 0));
  b.append(char(Duplex));
  b.append(char(Orientation));
  put<qint32>(b, PaperCode);
  put<qint32>(b, PaperWidth);
  put<qint32>(b, PaperLength);
  put<qint32>(b, Bin);
  return b;
}

std::optional<TDeviceSettings> TDeviceSettings::FromBytes(const QByteArray& bytes) {
  // The exact length is checked first, so none of the reads below can pass the end.
  if (bytes.size() != kBytes || std::memcmp(bytes.constData(), kMagic, 4) != 0) return std::nullopt;
  const char* p = bytes.constData() + 4;
  if (take<quint16>(p) != Version) return std::nullopt;
  TDeviceSettings s;
  s.Copies = take<qint32>(p);
  // The three initialisers run from left to right, so p moves in the order ToBytes wrote. As
  // unsigned values, bytes above 127 are caught by the upper limits below.
  const quint8 collate = quint8(*p++), duplex = quint8(*p++), orientation = quint8(*p++);
  s.PaperCode = take<qint32>(p);
  s.PaperWidth = take<qint32>(p);
  s.PaperLength = take<qint32>(p);
  s.Bin = take<qint32>(p);
  // Checked before the casts to the enums, which would accept any number. Paper code 0 is valid
  // and makes ApplyTo leave the paper alone.
  if (s.Copies < 1 || s.Copies > 9999 || collate > 1 || duplex > 2 || orientation > 1 || s.PaperCode < 0 ||
      (s.PaperCode > 26 && s.PaperCode != DMPAPER_USER) || s.PaperWidth < 0 || s.PaperWidth > 100000 ||
      s.PaperLength < 0 || s.PaperLength > 100000 || s.Bin < 0 || s.Bin > 14)
    return std::nullopt;
  s.Collate = collate;
  s.Duplex = TDuplexMode(duplex);
  s.Orientation = TPageOrientation(orientation);
  return s;
}

TDeviceSettings TDeviceSettings::ReadFrom(const QPrinter& printer) {
  TDeviceSettings s;
  // FromBytes refuses fewer than one copy, so the count is raised to 1 here.
  s.Copies = std::max(1, printer.copyCount());
  s.Collate = printer.collateCopies();
  switch (printer.duplex()) {
    case QPrinter::DuplexLongSide: s.Duplex = TDuplexMode::LongSide; break;
    case QPrinter::DuplexShortSide: s.Duplex = TDuplexMode::ShortSide; break;
    default: s.Duplex = TDuplexMode::Simplex; break;
  }
  const QPageLayout layout = printer.pageLayout();
  s.Orientation = layout.orientation() == QPageLayout::Landscape ? TPageOrientation::Landscape
                                                                 : TPageOrientation::Portrait;
  s.PaperCode = PaperCodeOf(layout.pageSize());
  // A6, 105 by 148 mm, fits no row and is kept as a custom size of 1050 by 1480.
  if (s.PaperCode == 0) {
    const QSizeF mm = layout.pageSize().size(QPageSize::Millimeter);
    s.PaperCode = DMPAPER_USER;
    s.PaperWidth = qRound(mm.width() * 10);
    s.PaperLength = qRound(mm.height() * 10);
  }
  const int source = int(printer.paperSource());
  // Bins are Qt's sources plus one, up to LargeCapacity; Cassette has its own number 14, and other
  // sources become automatic.
  s.Bin = source == QPrinter::Cassette ? 14 : source <= QPrinter::LargeCapacity ? source + 1 : DMBIN_AUTO;
  return s;
}

void TDeviceSettings::ApplyTo(QPrinter& printer) const {
  printer.setCopyCount(Copies);
  printer.setCollateCopies(Collate);
  printer.setDuplex(Duplex == TDuplexMode::LongSide    ? QPrinter::DuplexLongSide
                    : Duplex == TDuplexMode::ShortSide ? QPrinter::DuplexShortSide
                                                       : QPrinter::DuplexNone);
  if (PaperCode != 0) printer.setPageSize(PaperPageSize(PaperCode, PaperWidth, PaperLength));
  printer.setPageOrientation(Orientation == TPageOrientation::Landscape ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait);
  if (printer.outputFormat() == QPrinter::NativeFormat && printer.printEngine()) {
    // Qt hands CUPS its "landscape" option without a value, which the
    // spooler reads as false: the job is asked for its orientation by the
    // standard attribute instead (the engine's CUPS options property).
    constexpr auto cupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);
    // The list is flat, each option's name followed by its value.
    QStringList options = printer.printEngine()->property(cupsOptions).toStringList();
    // Old pairs are removed first, so applying twice doesn't leave two orientations. The search
    // starts afresh after each removal because the positions shift, and a name without a value at
    // the end stops it.
    for (qsizetype i = options.indexOf(QStringLiteral("orientation-requested")); i >= 0 && i + 1 < options.size();
         i = options.indexOf(QStringLiteral("orientation-requested")))
      options.remove(i, 2);
    options << QStringLiteral("orientation-requested")
            << (Orientation == TPageOrientation::Landscape ? QStringLiteral("4") : QStringLiteral("3"));
    // The list is a copy, so it has to be set back to take effect.
    printer.printEngine()->setProperty(cupsOptions, options);
  }
  // Undoes the numbering of ReadFrom. Bins 0, 12 and 13 leave the printer's source as it is.
  if (Bin == 14) printer.setPaperSource(QPrinter::Cassette);
  else if (Bin >= 1 && Bin <= 11) printer.setPaperSource(QPrinter::PaperSource(Bin - 1));
}
