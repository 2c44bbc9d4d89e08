// A recorded page (what the platform keeps as a metafile): a paint device
// that records what a QPainter draws on it at one fixed logical resolution,
// 96 pixels per inch, and replays it stretched onto any painter (screen,
// printer, PDF). Text stays text: its font, baseline position, direction and
// characters are kept, so replay shapes Persian on the target and a PDF keeps
// real text. Pictures keep their encoded bytes (PNG, or JPEG when drawn
// through DrawEncodedImage).
//
//   TPagePicture page(QSize(794, 1123));          // A4 at 96 dpi
//   { QPainter p(page.Device()); p.drawText(...); }
//   QByteArray bytes = page.Save();               // our own payload
//   TPagePicture again = TPagePicture::Load(bytes);  // EPagePictureError
//   again.Play(printerPainter, printerPageRect);
//
// The payload (all integers little-endian, doubles IEEE 754 little-endian):
//   header, 32 bytes: "VPIC", u16 version (1), u16 0, i32 width, i32 height
//     (96-dpi pixels), i32 frame width, i32 frame height (the page's exact
//     size in hundredths of a millimetre), u32 operation count, u32 body
//     length;
//   body: operations, each a u8 code and its fields:
//     1 pen     u32 ARGB, f64 width, u8 style, u8 cap, u8 join, u8 cosmetic
//     2 brush   u8 style (0 none, 1 solid, 2..14 hatch patterns), u32 ARGB
//     3 font    str family, f64 pixel size, u16 weight, u8 flags (1 italic,
//               2 underline, 4 strike-out, 8 overline), u16 stretch
//     4 matrix  9 f64 (m11 m12 m13 m21 m22 m23 m31 m32 m33)
//     5 clip    u8 operation (0 none, 1 replace, 2 intersect), path in page
//               pixels
//     6 hints   u32 QPainter render hints
//     7 opacity f64
//     8 back    u8 mode (0 transparent, 1 opaque), u32 ARGB
//     9 path    path
//    10 polygon u8 mode (0 odd-even, 1 winding, 2 convex, 3 polyline),
//               u32 n, n points
//    11 rects   u32 n, n rects;  12 lines u32 n, n x (x1 y1 x2 y2)
//    13 ellipse rect;            14 points u32 n, n points
//    15 text    point (baseline left), u8 flags (1 right to left), str text
//    16 image   rect target, rect source, blob (PNG or JPEG file bytes)
//    17 clip on u8 enabled
//   where point = 2 f64, rect = 4 f64 (x y w h), str = u32 n + n UTF-16LE
//   units, blob = u32 n + n bytes, path = u8 fill rule (0 odd-even,
//   1 winding), u32 n, n x (u8 element type, f64 x, f64 y).
// Reading checks the limits below; a payload that breaks one, is cut short,
// carries an unknown code or another version is refused whole.
#pragma once

#include "platform/rtl/Exception.h"

#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <memory>

class QPainter;
class QPaintDevice;
class QImage;

VIVUR_DECLARE_EXCEPTION(EPagePictureError, Exception);

class TPagePicture {
 public:
  static constexpr int Dpi = 96;
  static constexpr quint16 Version = 1;
  // Limits of a payload read from outside.
  static constexpr int MaxSide = 100000;             // page side, pixels
  static constexpr quint32 MaxOperations = 4000000;
  static constexpr quint32 MaxElements = 1000000;    // points of one path
  static constexpr quint32 MaxTextLength = 65536;    // UTF-16 units
  static constexpr quint32 MaxImageBytes = 64u << 20;
  static constexpr int MaxImageSide = 20000;
  static constexpr qint64 MaxImagePixels = 100000000;
  static constexpr quint32 MaxBodyBytes = 512u << 20;

  TPagePicture();
  explicit TPagePicture(QSize size);
  ~TPagePicture();
  TPagePicture(TPagePicture&&) noexcept;
  TPagePicture& operator=(TPagePicture&&) noexcept;
  TPagePicture(const TPagePicture&) = delete;
  TPagePicture& operator=(const TPagePicture&) = delete;

  QSize Size() const;
  // The page's exact size in hundredths of a millimetre (the pixel size
  // rounds it); by default the pixel size converted.
  QSize FrameSize() const;
  void SetFrameSize(QSize hundredthsOfMM);
  bool IsEmpty() const { return OperationCount() == 0; }
  quint32 OperationCount() const;
  // The device to paint on; one painter at a time. Painting appends.
  QPaintDevice* Device();

  // Draws the page scaled onto `target` (in the painter's coordinates).
  void Play(QPainter& painter, const QRectF& target) const;
  // The page at `size` pixels on white, for comparisons and thumbnails.
  QImage ToImage(QSize size) const;

  QByteArray Save() const;
  // Raises EPagePictureError for a payload that is not a valid page.
  static TPagePicture Load(const QByteArray& payload);
  // How many bytes a payload at the start of `data` claims to take (header
  // and body), or -1 when the header is not ours; checks nothing else.
  static qint64 PayloadLength(const QByteArray& data);

  // Draws an encoded picture (PNG or JPEG bytes): on a page picture the
  // bytes are kept as they are, elsewhere they are decoded and drawn.
  // Undecodable bytes draw nothing.
  static void DrawEncodedImage(QPainter& painter, const QRectF& target, const QByteArray& encoded);

  struct Data;

 private:
  std::unique_ptr<Data> d_;
};
