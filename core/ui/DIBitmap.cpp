/*
 * Keeps uncompressed pictures as rows padded to four bytes plus a palette, and moves them between
 * that form, QImage, GIF and JPEG. FromImage and ToImage pair each pixel format with the QImage
 * format of the same memory layout, so rows need no conversion pixel by pixel except at 4 bits.
 * EncodeGIF needs palette indices and sends other pictures through ReduceColors first. An
 * oversized picture or a failed encoding throws EInvalidGraphic, while an empty picture gives an
 * empty result from ToImage and EncodeGIF.
 */
#include "core/ui/DIBitmap.h"

#include "core/ui/ColorReduction.h"

#include <gif_lib.h>
#include <QBuffer>
#include <QImageWriter>
#include <algorithm>
#include <cstring>

// ---- uncompressed bitmaps

int PixelFormatBits(TPixelFormat format) {
  // Indexed by the value of the enum, so this table and TPixelFormat must keep the same order. The
  // 15-bit format counts as 16 because its pixels fill two bytes.
  static constexpr int bits[] = {0, 1, 4, 8, 16, 16, 24, 32, 16};
  return bits[format];
}

// The sides are checked before the area, and the product is taken in 64 bits, so it cannot
// overflow.
bool PictureSizeAllowed(qint64 width, qint64 height) {
  return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         width * height <= kMaxPicturePixels;
}

TDIBitmap::TDIBitmap(int width, int height, TPixelFormat format, QVector<QRgb> palette)
    : format_(format), palette_(std::move(palette)) {
  // A side of zero or less gives an empty bitmap that still has its format and palette; only a
  // size above the limits throws.
  if (width <= 0 || height <= 0)
    return;
  if (!PictureSizeAllowed(width, height))
    throw EInvalidGraphic(QStringLiteral("A picture of %1 × %2 pixels is too large").arg(width).arg(height));
  width_ = width;
  height_ = height;
  // Rounds the row up to whole 32-bit units: 10 pixels of 24 bits are 240 bits, which makes 8
  // units or 32 bytes. A format of 0 bits is counted as 1.
  stride_ = int((qint64(width) * std::max(1, PixelFormatBits(format)) + 31) / 32 * 4);
  bits_ = QByteArray(qsizetype(stride_) * height, '\0');
}

int TDIBitmap::BitCount() const { return PixelFormatBits(format_); }

// The caller must keep x and y inside the bitmap.
QRgb TDIBitmap::Pixel(int x, int y) const {
  const uchar* row = ScanLine(y);
  // An index beyond the end of the palette reads as black.
  auto entry = [this](int i) { return i < palette_.size() ? palette_[i] : qRgb(0, 0, 0); };
  switch (format_) {
    // The leftmost pixel sits in the highest bit: x = 10 is in byte 1, shifted right by 5.
    case pf1bit: return entry((row[x >> 3] >> (7 - (x & 7))) & 1);
    case pf4bit: return entry((row[x >> 1] >> ((x & 1) ? 0 : 4)) & 15);
    case pf8bit: return entry(row[x]);
    // Colour bytes are stored blue, green, red.
    case pf24bit: return qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    case pf32bit: return qRgb(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
    case pf15bit: {
      const int v = row[2 * x] | (row[2 * x + 1] << 8);
      // Stretches 5 bits to the full range: 31 becomes 255 and 16 becomes 131.
      return qRgb(((v >> 10) & 31) * 255 / 31, ((v >> 5) & 31) * 255 / 31, (v & 31) * 255 / 31);
    }
    case pf16bit:
    case pfCustom: {
      const int v = row[2 * x] | (row[2 * x + 1] << 8);
      return qRgb(((v >> 11) & 31) * 255 / 31, ((v >> 5) & 63) * 255 / 63, (v & 31) * 255 / 31);
    }
    default: return qRgb(0, 0, 0);
  }
}

namespace {
// QImage has no 4-bit format, so pf4bit comes out invalid here and ToImage unpacks it before it
// would ask.
QImage::Format ImageFormatOf(TPixelFormat f) {
  switch (f) {
    case pf1bit: return QImage::Format_Mono;
    case pf8bit: return QImage::Format_Indexed8;
    case pf15bit: return QImage::Format_RGB555;
    case pf16bit:
    case pfCustom: return QImage::Format_RGB16;
    case pf24bit: return QImage::Format_BGR888;
    case pf32bit: return QImage::Format_RGB32;
    default: return QImage::Format_Invalid;
  }
}
}  // namespace

TDIBitmap TDIBitmap::FromImage(const QImage& image) {
  if (image.isNull())
    return {};
  QImage img;
  TPixelFormat f;
  switch (image.format()) {
    case QImage::Format_Mono:
    // Both bit orders end as Format_Mono, whose leftmost pixel is the highest bit, as Pixel
    // expects.
    case QImage::Format_MonoLSB: f = pf1bit; break;
    case QImage::Format_Indexed8: f = pf8bit; break;
    case QImage::Format_Grayscale8: {
      // Grey pixels are indices into a grey palette.
      QVector<QRgb> grey(256);
      for (int i = 0; i < 256; ++i)
        grey[i] = qRgb(i, i, i);
      img = image.convertToFormat(QImage::Format_Indexed8, grey);
      f = pf8bit;
      break;
    }
    case QImage::Format_RGB555: f = pf15bit; break;
    case QImage::Format_RGB16: f = pf16bit; break;
    case QImage::Format_RGB888:
    case QImage::Format_BGR888: f = pf24bit; break;
    // Other formats become 32-bit colour, and an alpha channel is not kept.
    default: f = pf32bit; break;
  }
  // Still null unless the grey case has already converted the picture.
  if (img.isNull())
    img = image.convertToFormat(ImageFormatOf(f));
  // The constructor checks the size, so an image above the limits throws here.
  TDIBitmap b(img.width(), img.height(), f, img.colorTable());
  for (int y = 0; y < b.height_; ++y)
    memcpy(b.ScanLine(y), img.constScanLine(y), size_t(b.stride_));
  return b;
}

QImage TDIBitmap::ToImage() const {
  if (Empty())
    return {};
  if (format_ == pf4bit) {
    QImage img(width_, height_, QImage::Format_Indexed8);
    img.setColorTable(palette_);
    for (int y = 0; y < height_; ++y) {
      const uchar* s = ScanLine(y);
      uchar* d = img.scanLine(y);
      for (int x = 0; x < width_; ++x)
        d[x] = (s[x >> 1] >> ((x & 1) ? 0 : 4)) & 15;
    }
    return img;
  }
  // The image reads the rows in place and holds a reference to them.
  auto* keep = new QByteArray(bits_);
  QImage img(
      reinterpret_cast<const uchar*>(keep->constData()), width_, height_, stride_, ImageFormatOf(format_),
      [](void* p) { delete static_cast<QByteArray*>(p); }, keep);
  if (format_ == pf1bit || format_ == pf8bit)
    img.setColorTable(palette_);
  return img;
}

void OptimizeBitmap(TDIBitmap& bitmap, int bits) {
  const TPixelFormat f = bitmap.PixelFormat();
  // Formats without a palette return before the bit count is checked, so an unacceptable count
  // throws only for palette bitmaps.
  if (f == pfDevice || f == pf15bit || f == pf16bit || f == pf24bit || f == pf32bit || f == pfCustom)
    return;
  if (bits != 1 && bits != 4 && bits != 8)
    throw Exception(QStringLiteral("OptimizeBitmap: Unacceptable bit count"));
  if (bitmap.BitCount() == bits || bitmap.Palette().isEmpty())
    return;
  if (f != pf8bit)
    return;  // packing widens nothing
  const TPixelFormat to = bits == 1 ? pf1bit : pf4bit;
  // Only the first 2 or 16 colours are kept, so the pixels should already use indices in that
  // range. The mask below drops higher bits: at 4 bits, index 17 would become 1.
  TDIBitmap packed(bitmap.Width(), bitmap.Height(), to, bitmap.Palette().mid(0, 1 << bits));
  const int per = 8 / bits;
  const uchar mask = uchar((1 << bits) - 1);
  for (int y = 0; y < bitmap.Height(); ++y) {
    const uchar* s = bitmap.ScanLine(y);
    uchar* d = packed.ScanLine(y);
    for (int x = 0; x < bitmap.Width(); x += per) {
      uchar byte = 0;
      for (int k = 0; k < per; ++k) {
        const uchar v = x + k < bitmap.Width() ? s[x + k] & mask : 0;
        // The first pixel takes the highest bits: at 4 bits, indices 3 and 10 make the byte 0x3A.
        // Places past the end of the row are filled with 0.
        byte = uchar(byte | (v << (8 - bits * (k + 1))));
      }
      d[x / per] = byte;
    }
  }
  bitmap = std::move(packed);
}

// ---- GIF and JPEG encoding

namespace {
// UserData is the output array given to EGifOpen. Returning the full length tells giflib that the
// write succeeded.
int gifWrite(GifFileType* gif, const GifByteType* data, int length) {
  static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
  return length;
}
}  // namespace

QByteArray EncodeGIF(const TDIBitmap& source) {
  if (source.Empty())
    return {};
  // GIF holds indices of at most 256 colours.
  TDIBitmap reduced;
  const bool indexed =
      (source.PixelFormat() == pf1bit || source.PixelFormat() == pf4bit || source.PixelFormat() == pf8bit) &&
      !source.Palette().isEmpty();
  const TDIBitmap& b = indexed ? source : (reduced = ReduceColors(source, rmOptimal256, dmNearest));
  // giflib accepts colour maps only in powers of two, so 5 colours get a map of 8, with black in
  // the spare entries.
  int mapSize = 2;
  while (mapSize < b.Palette().size())
    mapSize *= 2;
  QVector<GifColorType> colors(mapSize, GifColorType{0, 0, 0});
  for (int i = 0; i < b.Palette().size(); ++i)
    colors[i] = GifColorType{GifByteType(qRed(b.Palette()[i])), GifByteType(qGreen(b.Palette()[i])),
                             GifByteType(qBlue(b.Palette()[i]))};
  QByteArray out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, gifWrite, &error);
  if (!gif)
    throw EInvalidGraphic(
        QStringLiteral("Cannot write the GIF picture: %1").arg(QString::fromUtf8(GifErrorString(error))));
  ColorMapObject* map = GifMakeMapObject(mapSize, colors.data());
  // The chain stops at the first failure, and a missing map counts as one.
  bool ok = map && EGifPutScreenDesc(gif, b.Width(), b.Height(), 8, 0, map) == GIF_OK &&
            EGifPutImageDesc(gif, 0, 0, b.Width(), b.Height(), false, nullptr) == GIF_OK;
  // giflib takes one index per byte, so packed rows are unpacked into this buffer.
  QByteArray line(b.Width(), '\0');
  for (int y = 0; ok && y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) {
      const uchar* row = b.ScanLine(y);
      switch (b.PixelFormat()) {
        case pf1bit: line[x] = char((row[x >> 3] >> (7 - (x & 7))) & 1); break;
        case pf4bit: line[x] = char((row[x >> 1] >> ((x & 1) ? 0 : 4)) & 15); break;
        default: line[x] = char(row[x]); break;
      }
    }
    ok = EGifPutLine(gif, reinterpret_cast<GifPixelType*>(line.data()), b.Width()) == GIF_OK;
  }
  if (!ok)
    error = gif->Error;
  GifFreeMapObject(map);
  int closeError = 0;
  // The file is closed after a failure too, to release it. A close error is reported only if
  // nothing failed earlier, so the first cause is the one thrown.
  if (EGifCloseFile(gif, &closeError) != GIF_OK && ok) {
    ok = false;
    error = closeError;
  }
  if (!ok)
    throw EInvalidGraphic(
        QStringLiteral("Cannot write the GIF picture: %1").arg(QString::fromUtf8(GifErrorString(error))));
  return out;
}

QByteArray EncodeJPEG(const QImage& image, int quality, bool grayScale) {
  QByteArray out;
  QBuffer buf(&out);
  buf.open(QIODevice::WriteOnly);
  QImageWriter writer(&buf, "jpeg");
  // Qt reads a quality of -1 as its default; the clamp turns negative values into 0, the lowest
  // quality.
  writer.setQuality(std::clamp(quality, 0, 100));
  if (!writer.write(grayScale ? image.convertToFormat(QImage::Format_Grayscale8) : image))
    throw EInvalidGraphic(QStringLiteral("Cannot write the JPEG picture: %1").arg(writer.errorString()));
  return out;
}
