// The picture classes' encoders over uncompressed bitmaps: a GIF keeps an
// indexed bitmap's palette and pixels, a colour bitmap is reduced to 256
// colours first, and a grey-scale JPEG holds one channel.
#include "core/ui/ColorReduction.h"
#include "core/ui/GraphicSupport.h"

#include <gtest/gtest.h>

namespace {

// Red grows with x and green with y, while blue stays at 128. The division by the full size keeps
// the last pixel below 255: for 64 pixels it is 63 * 255 / 64 = 251.
QImage Gradient(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, 128));
  return img;
}

}  // namespace

TEST(PictureClasses, GifKeepsAnIndexedBitmapAndReducesAColourOne) {
  // The reduction gives at most 16 colours but still 8 bits a pixel; OptimizeBitmap then packs
  // them into 4 bits.
  TDIBitmap four = ReduceColors(TDIBitmap::FromImage(Gradient(21, 13)), rmOptimal16, dmNearest);
  OptimizeBitmap(four, 4);
  ASSERT_EQ(four.PixelFormat(), pf4bit);
  TGIFImage gif;
  gif.AssignBitmap(four);
  EXPECT_TRUE(gif.SaveToBytes().startsWith("GIF8"));
  ASSERT_EQ(gif.Image().size(), QSize(21, 13));
  bool same = true;
  // The alpha bits are forced on, so the comparison rests on the colours alone.
  for (int y = 0; y < 13; ++y)
    for (int x = 0; x < 21; ++x)
      same = same && (gif.Image().pixel(x, y) | 0xFF000000u) == four.Pixel(x, y);
  EXPECT_TRUE(same) << "every pixel keeps its palette colour";

  TGIFImage colour;
  colour.AssignBitmap(TDIBitmap::FromImage(Gradient(64, 64)));
  ASSERT_EQ(colour.Image().size(), QSize(64, 64));
  const QImage back = colour.Image().convertToFormat(QImage::Format_RGB32);
  const QRgb corner = back.pixel(63, 63);
  // The corner was 251 in both channels before the reduction; the tolerance of 12 allows for the
  // averaging of palette colours.
  EXPECT_NEAR(qRed(corner), 251, 12) << "reduced colours stay near the originals";
  EXPECT_NEAR(qGreen(corner), 251, 12);

  // An empty bitmap gives an empty picture rather than an error.
  TGIFImage none;
  none.AssignBitmap(TDIBitmap());
  EXPECT_TRUE(none.Empty());
}

TEST(PictureClasses, JpegInGreyScaleHoldsOneChannel) {
  TJPEGImage jpeg;
  TBitmap bmp;
  bmp.Canvas() = Gradient(32, 16);
  // Set before Assign, which already leaves a one-channel image behind.
  jpeg.GrayScale = true;
  jpeg.CompressionQuality = 75;
  jpeg.Assign(bmp);
  EXPECT_EQ(jpeg.Image().format(), QImage::Format_Grayscale8);
  TJPEGImage colour;
  colour.Assign(bmp);
  EXPECT_NE(colour.Image().format(), QImage::Format_Grayscale8);
  EXPECT_GT(colour.SaveToBytes().size(), jpeg.SaveToBytes().size()) << "three channels against one";
}
