// Pictures through blob fields: every format recognised by its first bytes,
// stored and read back unchanged; JPEG written with a quality; the bitmap
// header and the odd values of the edge cases.
#include "core/DataSetDef.h"
#include "core/ui/GraphicSupport.h"
#include "platform/data/ClientDataSet.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Gives each pixel its own mix of the two coordinates, so a flipped, shifted or cropped copy
// compares unequal. At the default 24 by 16 the channels peak at 230, 225 and 190. At 64 by 64
// they pass 255 and qRgb keeps the low eight bits: x = 26 gives 260, stored as 4, which adds sharp
// edges.
QImage sampleImage(int w = 24, int h = 16) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x * 10, y * 15, (x + y) * 5));
  return img;
}

QByteArray encode(const QImage& img, const char* format) {
  QByteArray out;
  QBuffer buf(&out);
  buf.open(QIODevice::WriteOnly);
  // A failed write is reported but does not stop the test; the caller then gets whatever reached
  // the buffer.
  EXPECT_TRUE(QImageWriter(&buf, format).write(img)) << format;
  return out;
}

// A 1x1 GIF (no writer for GIF is at hand).
QByteArray gifBytes() {
  static const unsigned char b[] = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0,
                                    '!', 0xF9, 4, 1, 0, 0, 0, 0, ',', 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 'D', 1, 0, ';'};
  // The length is passed explicitly because the data contains zero bytes; sizeof is exact, as a
  // brace-initialised array has no terminator.
  return QByteArray(reinterpret_cast<const char*>(b), sizeof b);
}

// A placeable metafile: its header (bounding box 0,0-2000,1000 at 1000 units
// per inch), the metafile header and the end record.
QByteArray wmfBytes() {
  // Zero filling matters: the left and top bounds, the reserved fields and the end record's
  // function number are never written and must read as 0.
  QByteArray b(22 + 18 + 6, '\0');
  uchar* p = reinterpret_cast<uchar*>(b.data());
  qToLittleEndian<quint32>(0x9AC6CDD7u, p);
  qToLittleEndian<qint16>(2000, p + 10);
  qToLittleEndian<qint16>(1000, p + 12);
  qToLittleEndian<quint16>(1000, p + 14);
  quint16 sum = 0;
  // The checksum is the XOR of the ten 16-bit words before it, so it has to follow the writes
  // above. Here the two words holding 1000 cancel out, leaving 0xCDD7 ^ 0x9AC6 ^ 2000 = 0x50C1.
  for (int i = 0; i < 10; ++i) sum ^= qFromLittleEndian<quint16>(p + 2 * i);
  qToLittleEndian<quint16>(sum, p + 20);
  qToLittleEndian<quint16>(1, p + 22);    // in memory
  qToLittleEndian<quint16>(9, p + 24);    // header words
  qToLittleEndian<quint16>(0x300, p + 26);
  // Counts the 9 header words plus the 3 of the end record; the 22-byte placeable header is not
  // included.
  qToLittleEndian<quint32>(12, p + 28);   // size in words
  qToLittleEndian<quint32>(3, p + 40);    // end record
  return b;
}

// A dataset whose blob field comes from a definition of type dftBlob.
struct BlobDataSet {
  TDataSetDef* def = Create<TDataSetDef>(nullptr);
  TClientDataSet ds;
  TEnhBlobField* field = nullptr;
  // The definition must be complete before it is bound, and the field can be looked up only after
  // binding. The cast leaves field null if binding made some other class, which the round trip
  // test asserts before use.
  BlobDataSet() {
    TDDField* f = def->Fields()->Add();
    f->FieldName = QStringLiteral("pic");
    f->SetDataType(dftBlob);
    f->RangeInf()->MaxBlobSizeKB = 64;
    def->UseFieldByName(QStringLiteral("pic"), true);
    def->BindToDataSet(&ds, false);
    field = dynamic_cast<TEnhBlobField*>(ds.FieldByName(QStringLiteral("pic")));
    ds.CreateDataSet();
  }
  // The dataset is closed while the definition still exists; ds itself is destroyed only after
  // this body, when def is already freed.
  ~BlobDataSet() {
    ds.Close();
    def->Free();
  }
  // Appends one record per call. Tests read the field straight afterwards, so they rely on the
  // posted record staying current.
  void Store(const QByteArray& v) {
    ds.Append();
    field->SetAsBytes(v);
    ds.Post();
  }
};

struct FormatCase {
  const char* name;
  // A function rather than ready bytes, so that encoding, with its EXPECT, runs inside the test
  // and not while the cases are being registered.
  std::function<QByteArray()> bytes;
  TPictureFormat format;
  const char* graphic;
};

class PictureRoundTrip : public ::testing::TestWithParam<FormatCase> {};

TEST_P(PictureRoundTrip, StoredReadAndStoredBackUnchanged) {
  const FormatCase& c = GetParam();
  const QByteArray original = c.bytes();
  BlobDataSet b;
  ASSERT_TRUE(b.field) << "blob fields of definitions are the enhanced ones";
  EXPECT_EQ(b.field->MaxBlobSize, 64 * 1024);
  b.Store(original);
  EXPECT_EQ(b.field->GetPictureFormat(), c.format);

  TGraphicPicture pic;
  b.field->AssignTo(&pic);
  ASSERT_TRUE(pic.Graphic());
  EXPECT_STREQ(pic.Graphic()->FormatName(), c.graphic);
  if (c.format != TPictureFormat::Metafile) {
    EXPECT_FALSE(pic.Graphic()->Image().isNull());
  }

  // Stored back into another record: the same bytes.
  b.ds.Append();
  // The picture was filled from the first record, so it must hold its data independently of the
  // current one. Equal bytes also show that a JPEG is not compressed a second time on the way.
  b.field->LoadFromPicture(&pic);
  b.ds.Post();
  EXPECT_EQ(b.field->AsBytes(), original);
  EXPECT_EQ(PictureFormatOf(b.field->AsBytes()), c.format);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, PictureRoundTrip,
    ::testing::Values(FormatCase{"Bitmap", [] { return encode(sampleImage(), "bmp"); }, TPictureFormat::Bitmap, "bitmap"},
                      FormatCase{"JPEG", [] { return encode(sampleImage(), "jpeg"); }, TPictureFormat::JPEG, "JPEG"},
                      FormatCase{"Icon", [] { return encode(sampleImage(16, 16), "ico"); }, TPictureFormat::Icon, "icon"},
                      FormatCase{"GIF", gifBytes, TPictureFormat::GIF, "GIF"},
                      FormatCase{"Metafile", wmfBytes, TPictureFormat::Metafile, "metafile"}),
    [](const ::testing::TestParamInfo<FormatCase>& i) { return std::string(i.param.name); });

TEST(GraphicSupport, MetafileSizeFromItsHeader) {
  TMetafile m;
  m.LoadFromBytes(wmfBytes());
  // Sizes are in hundredths of a millimetre: 2000 units at 1000 per inch are 2 inches, or 50.8 mm,
  // giving 5080.
  EXPECT_EQ(m.MMWidth(), 5080);
  EXPECT_EQ(m.MMHeight(), 2540);
  // The first two bytes match the metafile key but the rest does not, so matching the start alone
  // is not enough to load.
  EXPECT_THROW(m.LoadFromBytes(QByteArray("\xD7\xCD\x00\x00", 4)), EInvalidGraphic);
}

TEST(GraphicSupport, FormatByFirstTwoBytes) {
  EXPECT_EQ(PictureFormatOf(QByteArray()), TPictureFormat::Unknown);
  EXPECT_EQ(PictureFormatOf(QByteArray("\xFF", 1)), TPictureFormat::Unknown);
  // The explicit length is needed here: taken as a plain C string, this literal would be empty.
  EXPECT_EQ(PictureFormatOf(QByteArray("\0\0", 2)), TPictureFormat::Icon);
  EXPECT_EQ(PictureFormatOf(QByteArray("\xFF\xD8", 2)), TPictureFormat::JPEG);
  EXPECT_EQ(PictureFormatOf(QByteArray("\xD8\xFF", 2)), TPictureFormat::Unknown);
  EXPECT_EQ(PictureFormatOf(QByteArray("PK", 2)), TPictureFormat::Unknown);
}

TEST(GraphicSupport, JpegQualityDecidesTheCompression) {
  TBitmap bmp;
  bmp.LoadFromBytes(encode(sampleImage(64, 64), "bmp"));
  TJPEGImage low, high;
  low.CompressionQuality = 5;
  high.CompressionQuality = 95;
  low.Assign(bmp);
  high.Assign(bmp);
  const QByteArray lo = low.SaveToBytes(), hi = high.SaveToBytes();
  EXPECT_EQ(PictureFormatOf(lo), TPictureFormat::JPEG);
  EXPECT_LT(lo.size(), hi.size());
  EXPECT_EQ(low.Width(), 64);
  // Stored through a field it comes back as a JPEG picture of that size.
  BlobDataSet b;
  b.ds.Append();
  b.field->LoadFromGraphic(&high);
  b.ds.Post();
  TGraphicPicture pic;
  b.field->AssignTo(&pic);
  ASSERT_TRUE(dynamic_cast<TJPEGImage*>(pic.Graphic()));
  EXPECT_EQ(pic.Graphic()->Height(), 64);
}

TEST(GraphicSupport, JpegValueIsDrawnIntoABitmapKeepingItsSize) {
  BlobDataSet b;
  QImage red(8, 8, QImage::Format_RGB32);
  red.fill(Qt::red);
  b.Store(encode(red, "jpeg"));
  TBitmap bmp;
  bmp.SetSize(20, 10);
  b.field->AssignTo(&bmp);
  EXPECT_EQ(bmp.Width(), 20);
  EXPECT_EQ(bmp.Height(), 10);
  // JPEG is lossy, so red is checked against a threshold. Pixel (3,3) lies inside the 8 by 8
  // picture and (15,5) outside it; stretching to 20 by 10 would have turned the second red as
  // well.
  EXPECT_GT(qRed(bmp.Image().pixel(3, 3)), 200);
  EXPECT_EQ(bmp.Image().pixel(15, 5), qRgb(255, 255, 255));
}

TEST(GraphicSupport, BitmapBehindTheEightByteHeader) {
  const QByteArray plain = encode(sampleImage(), "bmp");
  QByteArray headed(8, '\0');
  uchar* p = reinterpret_cast<uchar*>(headed.data());
  // The header is a word 1, a word 0x0100 and the length of the data that follows, all
  // little-endian.
  qToLittleEndian<quint16>(1, p);
  qToLittleEndian<quint16>(0x0100, p + 2);
  qToLittleEndian<quint32>(quint32(plain.size()), p + 4);
  BlobDataSet b;
  b.Store(headed + plain);
  TBitmap withHeader;
  b.field->AssignTo(&withHeader);
  EXPECT_EQ(withHeader.Image(), sampleImage());
  // A length that does not match: read from the first byte, which is no bitmap.
  qToLittleEndian<quint32>(quint32(plain.size() + 1), p + 4);
  b.Store(headed + plain);
  TBitmap other;
  EXPECT_THROW(b.field->AssignTo(&other), EInvalidGraphic);
}

TEST(GraphicSupport, UnknownOrEmptyValues) {
  BlobDataSet b;
  TGraphicPicture pic;
  // Starts with a graphic in place, so the null result below proves that the unknown value removed
  // it.
  pic.SetGraphic(std::make_unique<TBitmap>());
  b.Store(QByteArray("x", 1));
  b.field->AssignTo(&pic);
  EXPECT_EQ(pic.Graphic(), nullptr);

  // An empty value leaves a graphic as it was.
  TGIFImage gif;
  gif.LoadFromBytes(gifBytes());
  b.Store(QByteArray());
  b.field->AssignTo(&gif);
  EXPECT_EQ(gif.SaveToBytes(), gifBytes());

  // Text values load into a string list.
  b.Store(QByteArray("one\ntwo\n"));
  TStrings lines;
  b.field->AssignTo(&lines);
  // The final line break ends the second line and does not open an empty third one.
  ASSERT_EQ(lines.Count(), 2);
  EXPECT_EQ(lines.Strings(1), QStringLiteral("two"));
}

// Switches the process-wide choice of field classes off and on again. The closing
// InitGraphicSupport also restores it for tests that run later, so the check between the two calls
// must not be a fatal ASSERT, which would return before it.
TEST(GraphicSupport, GraphicFieldsAreEnhancedToo) {
  EnsureGraphicSupport();
  auto f = CreateFieldOfType(TFieldType::ftGraphic);
  ASSERT_TRUE(dynamic_cast<TEnhGraphicField*>(f.get()));
  EXPECT_EQ(f->DataType(), TFieldType::ftGraphic);
  DoneGraphicSupport();
  EXPECT_FALSE(dynamic_cast<TEnhBlobField*>(CreateFieldOfType(TFieldType::ftBlob).get()));
  InitGraphicSupport();
  EXPECT_TRUE(dynamic_cast<TEnhBlobField*>(CreateFieldOfType(TFieldType::ftBlob).get()));
}

}  // namespace
