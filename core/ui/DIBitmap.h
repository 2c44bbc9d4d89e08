// Uncompressed bitmaps as rows of pixels in the layouts pictures are
// stored in (1, 4 and 8-bit indices into a palette, 15, 16, 24 and 32-bit
// colours), the packing of 8-bit indices into 1 or 4 bits, and their GIF
// (giflib) and JPEG (libjpeg through Qt) encodings. What the picture
// classes and the image editor work on.
#pragma once

#include "platform/rtl/Exception.h"

#include <QByteArray>
#include <QImage>
#include <QVector>

VIVUR_DECLARE_EXCEPTION(EInvalidGraphic, Exception);

// How a bitmap's pixels are held in memory. 1, 4 and 8 bits are indices
// into the palette (the first pixel in the highest bits of a byte); 15 and
// 16 bits are 5-5-5 and 5-6-5 words; 24 bits are B, G, R bytes and 32 bits
// B, G, R and an unused byte. pfCustom is a 16-bit word of another layout.
enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };

// An uncompressed bitmap as its rows of pixels: what pictures are edited
// in. Rows run from the top and each is padded to a multiple of four bytes,
// ((width × bits + 31) div 32) × 4.
class TDIBitmap {
 public:
  TDIBitmap() = default;
  // An empty bitmap of that size and format, all bits zero (index 0).
  TDIBitmap(int width, int height, TPixelFormat format, QVector<QRgb> palette = {});
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ <= 0 || height_ <= 0; }
  TPixelFormat PixelFormat() const { return format_; }
  // 0 for pfDevice.
  int BitCount() const;
  int Stride() const { return stride_; }
  const QVector<QRgb>& Palette() const { return palette_; }
  void SetPalette(const QVector<QRgb>& p) { palette_ = p; }
  uchar* ScanLine(int y) { return reinterpret_cast<uchar*>(bits_.data()) + qsizetype(y) * stride_; }
  const uchar* ScanLine(int y) const {
    return reinterpret_cast<const uchar*>(bits_.constData()) + qsizetype(y) * stride_;
  }
  // The pixel's colour (palette entry for indexed formats).
  QRgb Pixel(int x, int y) const;
  // The bitmap in the pixel format closest to the image's: mono, indexed
  // and 16-bit images keep theirs, RGB888 becomes 24 bits, others 32.
  static TDIBitmap FromImage(const QImage& image);
  // An image of the same pixels: shares the rows for every format but 4
  // bits, which is unpacked to 8-bit indices.
  QImage ToImage() const;
  friend bool operator==(const TDIBitmap& a, const TDIBitmap& b) {
    return a.width_ == b.width_ && a.height_ == b.height_ && a.format_ == b.format_ && a.palette_ == b.palette_ &&
           a.bits_ == b.bits_;
  }

 private:
  int width_ = 0, height_ = 0, stride_ = 0;
  TPixelFormat format_ = pf24bit;
  QVector<QRgb> palette_;
  QByteArray bits_;
};

// Bits per pixel of a format (0 for pfDevice).
int PixelFormatBits(TPixelFormat format);
// The bigest picture a bitmap may hold or a picture may decode to: pixels
// per side and in all. Larger ones are refused before any memory is taken.
inline constexpr int kMaxPictureSide = 20000;
inline constexpr qint64 kMaxPicturePixels = 100LL * 1000 * 1000;
bool PictureSizeAllowed(qint64 width, qint64 height);

// Packs an indexed 8-bit bitmap to 1 or 4 bits with the first 2^Bits
// entries of its palette; does nothing for bitmaps that are not indexed
// or already in that format. Bits other than 1, 4 or 8 raise
// "OptimizeBitmap: Unacceptable bit count".
void OptimizeBitmap(TDIBitmap& bitmap, int bits);

// GIF bytes of a bitmap through giflib: indexed bitmaps keep their palette,
// others are first reduced to an optimal 256-colour one.
QByteArray EncodeGIF(const TDIBitmap& bitmap);
// JPEG bytes at that quality (0 to 100), in one grey channel when asked.
QByteArray EncodeJPEG(const QImage& image, int quality, bool grayScale);
