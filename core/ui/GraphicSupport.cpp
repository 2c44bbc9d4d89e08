/*
 * Moves pictures between blob fields, their stored bytes and decoded images. A graphic holds two
 * forms, bytes_ and image_, and each change to one either renews or clears the other, so that
 * saving does not write a stale form. A field finds the format from the first two bytes, makes the
 * matching graphic and lets it decode the value. The last part registers the enhanced field
 * classes at start-up and puts the platform's back at exit.
 */
#include "core/ui/GraphicSupport.h"

#include "platform/ui/Graphics.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QtEndian>

// ---- graphics

void TGraphic::decode(const QByteArray& data, const char* readerFormat) {
  if (data.isEmpty()) {
    bytes_.clear();
    image_ = QImage();
    return;
  }
  QBuffer buf;
  buf.setData(data);
  buf.open(QIODevice::ReadOnly);
  QImageReader reader(&buf, readerFormat);
  QImage img = reader.read();
  // Both members are set only after the read succeeded, so bytes that do not decode leave the
  // earlier picture as it was.
  if (img.isNull())
    throw EInvalidGraphic(QStringLiteral("Invalid %1 picture: %2").arg(QLatin1String(FormatName()), reader.errorString()));
  bytes_ = data;
  image_ = std::move(img);
}

void TGraphic::LoadFromBytes(const QByteArray& data) {
  // The base form keeps the bytes without decoding or checking them; a format that is drawn
  // overrides this.
  bytes_ = data;
  image_ = QImage();
}

void TGraphic::Assign(const TGraphic& source) {
  // Comparing as std::string compares the text of the names; two const char pointers would compare
  // addresses.
  if (std::string(source.FormatName()) != FormatName())
    throw EInvalidGraphic(QStringLiteral("Cannot assign a %1 picture to a %2 picture")
                              .arg(QLatin1String(source.FormatName()), QLatin1String(FormatName())));
  bytes_ = source.bytes_;
  image_ = source.image_;
}

void TBitmap::LoadFromBytes(const QByteArray& data) { decode(data, "bmp"); }

QByteArray TBitmap::SaveToBytes() const {
  // Loaded bytes go back unchanged. Only when they were cleared by drawing, sizing or assigning is
  // the image encoded, and the result is not kept, so each later save encodes again.
  if (!bytes_.isEmpty() || image_.isNull()) return bytes_;
  QByteArray out;
  QBuffer buf(&out);
  buf.open(QIODevice::WriteOnly);
  if (!QImageWriter(&buf, "bmp").write(image_)) throw EInvalidGraphic(QStringLiteral("Cannot write the bitmap"));
  return out;
}

void TBitmap::SetSize(int width, int height) {
  QImage img(width, height, QImage::Format_RGB32);
  img.fill(Qt::white);
  // The old drawing stays at the top left at its own scale: a larger size adds white, a smaller
  // one crops.
  if (!image_.isNull()) {
    QPainter p(&img);
    p.drawImage(0, 0, image_);
  }
  image_ = std::move(img);
  bytes_.clear();
}

QImage& TBitmap::Canvas() {
  bytes_.clear();
  return image_;
}

void TBitmap::Assign(const TGraphic& source) {
  // Any picture becomes a bitmap of its drawing.
  image_ = source.Image().convertToFormat(QImage::Format_RGB32);
  bytes_.clear();
  // Another bitmap's stored form is taken over as well, so copying a loaded bitmap keeps its exact
  // bytes; for other formats bytes_ stays empty and SaveToBytes encodes the image.
  if (dynamic_cast<const TBitmap*>(&source)) bytes_ = source.SaveToBytes();
}

void TMetafile::LoadFromBytes(const QByteArray& data) {
  if (data.isEmpty()) {
    bytes_.clear();
    mmWidth_ = mmHeight_ = 0;
    return;
  }
  // Placeable header: key, handle, bounding box (4 x int16), units per inch.
  if (data.size() < 22 || qFromLittleEndian<quint32>(data.constData()) != 0x9AC6CDD7u)
    throw EInvalidGraphic(QStringLiteral("Invalid metafile picture"));
  const uchar* p = reinterpret_cast<const uchar*>(data.constData());
  // The box is signed, because its origin may be negative; units per inch are unsigned.
  const int left = qFromLittleEndian<qint16>(p + 6), top = qFromLittleEndian<qint16>(p + 8);
  const int right = qFromLittleEndian<qint16>(p + 10), bottom = qFromLittleEndian<qint16>(p + 12);
  const int inch = qFromLittleEndian<quint16>(p + 14);
  bytes_ = data;
  image_ = QImage();
  // 2540 hundredths of a millimetre make an inch: a box 2880 units wide at 1440 units per inch
  // gives 5080, or 50.8 mm. Zero units per inch gives size 0 instead of a division by zero.
  mmWidth_ = inch ? (right - left) * 2540 / inch : 0;
  mmHeight_ = inch ? (bottom - top) * 2540 / inch : 0;
}

void TJPEGImage::Assign(const TGraphic& source) {
  // JPEG to JPEG copies the compressed bytes, since compressing anew would lose quality each time.
  if (dynamic_cast<const TJPEGImage*>(&source)) {
    TGraphic::Assign(source);
    return;
  }
  image_ = source.Image();
  Compress();
}

void TJPEGImage::Compress() {
  if (image_.isNull()) {
    bytes_.clear();
    return;
  }
  QByteArray out;
  QBuffer buf(&out);
  buf.open(QIODevice::WriteOnly);
  bytes_ = EncodeJPEG(image_, CompressionQuality, GrayScale);
  // What is stored is what a reader will see.
  image_ = QImage::fromData(bytes_, "jpeg");
}

void TGIFImage::AssignBitmap(const TDIBitmap& bitmap) {
  bytes_ = EncodeGIF(bitmap);
  // Decoded back from the encoded bytes, so the image shows what the GIF holds; an empty encoding
  // leaves the graphic empty.
  image_ = bytes_.isEmpty() ? QImage() : QImage::fromData(bytes_, "gif");
}

TPictureFormat PictureFormatOf(const QByteArray& data) {
  if (data.size() < 2) return TPictureFormat::Unknown;
  // The two bytes are read low byte first, so a file starting with the letters BM (42 4D) gives
  // 0x4D42. This is only a first guess: the chosen graphic's LoadFromBytes still raises when the
  // rest does not fit.
  switch (qFromLittleEndian<quint16>(data.constData())) {
    case 0x0000: return TPictureFormat::Icon;
    case 0x4947: return TPictureFormat::GIF;
    case 0x4D42: return TPictureFormat::Bitmap;
    case 0xCDD7: return TPictureFormat::Metafile;
    case 0xD8FF: return TPictureFormat::JPEG;
    default: return TPictureFormat::Unknown;
  }
}

std::unique_ptr<TGraphic> NewGraphic(TPictureFormat format) {
  switch (format) {
    case TPictureFormat::Icon: return std::make_unique<TIcon>();
    case TPictureFormat::GIF: return std::make_unique<TGIFImage>();
    case TPictureFormat::Bitmap: return std::make_unique<TBitmap>();
    case TPictureFormat::Metafile: return std::make_unique<TMetafile>();
    case TPictureFormat::JPEG: return std::make_unique<TJPEGImage>();
    default: return nullptr;
  }
}

// ---- fields

namespace {
// The 8-byte header some bitmaps are stored behind: 1, 0x0100, length.
bool hasBitmapHeader(const QByteArray& v) {
  if (v.size() <= 7) return false;
  const uchar* p = reinterpret_cast<const uchar*>(v.constData());
  // A 100-byte bitmap behind this header is a 108-byte value whose length says 100. The sum is
  // made in 64 bits, so a huge length cannot wrap round to a match.
  return qFromLittleEndian<quint16>(p) == 1 && qFromLittleEndian<quint16>(p + 2) == 0x0100 &&
         qint64(qFromLittleEndian<quint32>(p + 4)) + 8 == v.size();
}
}  // namespace

// The order of the casts matters: a TBitmap is also a TGraphic, and in the general branch it would
// miss the JPEG and header handling.
void TEnhBlobField::AssignTo(TObject* dest) const {
  const QByteArray v = AsBytes();
  if (auto* list = dynamic_cast<TStrings*>(dest)) {
    list->SetText(QString::fromUtf8(v));
  } else if (auto* bmp = dynamic_cast<TBitmap*>(dest)) {
    if (PictureFormatOf(v) == TPictureFormat::JPEG) {
      TJPEGImage jpeg;
      jpeg.LoadFromBytes(v);
      // The JPEG is drawn at the top left of the bitmap as it stands and does not resize it, so
      // the caller gives the bitmap its size first.
      QPainter p(&bmp->Canvas());
      p.drawImage(0, 0, jpeg.Image());
    } else {
      bmp->LoadFromBytes(hasBitmapHeader(v) ? v.mid(8) : v);
    }
  } else if (auto* pic = dynamic_cast<TGraphicPicture*>(dest)) {
    AssignToPicture(pic);
  } else if (auto* g = dynamic_cast<TGraphic*>(dest)) {
    AssignToGraphic(g);
  } else {
    throw EConvertError(QStringLiteral("Cannot assign a %1 field to that object").arg(FieldName));
  }
}

void TEnhBlobField::AssignToPicture(TGraphicPicture* picture) const {
  // An empty value or an unknown format yields no graphic, and the picture is cleared. Otherwise
  // the new graphic is loaded before it is handed over, so a failed decode leaves the old one in
  // place.
  auto g = NewGraphic(GetPictureFormat());
  if (!g) {
    picture->Clear();
    return;
  }
  AssignToGraphic(g.get());
  picture->SetGraphic(std::move(g));
}

void TEnhBlobField::AssignToGraphic(TGraphic* graphic) const {
  const QByteArray v = AsBytes();
  // A null value leaves the graphic untouched rather than emptying it.
  if (!v.isEmpty()) graphic->LoadFromBytes(v);
}

void TEnhBlobField::LoadFromGraphic(const TGraphic* graphic) {
  const QByteArray v = graphic ? graphic->SaveToBytes() : QByteArray();
  if (v.isEmpty())
    Clear();
  else
    SetAsBytes(v);
}

void TEnhBlobField::LoadFromPicture(const TGraphicPicture* picture) {
  LoadFromGraphic(picture ? picture->Graphic() : nullptr);
}

void InitGraphicSupport() {
  RegisterFieldClass(TFieldType::ftBlob, [] { return std::make_unique<TEnhBlobField>(); });
  RegisterFieldClass(TFieldType::ftGraphic, [] { return std::make_unique<TEnhGraphicField>(); });
}

void DoneGraphicSupport() {
  RestoreDefaultFieldClass(TFieldType::ftBlob);
  RestoreDefaultFieldClass(TFieldType::ftGraphic);
}

namespace {
struct TGraphicSupportUnit {
  TGraphicSupportUnit() { InitGraphicSupport(); }
  ~TGraphicSupportUnit() { DoneGraphicSupport(); }
};
TGraphicSupportUnit& unit() {
  static TGraphicSupportUnit u;
  return u;
}
// Initialising this constant is what runs the registration at start-up. The function's static is
// built once, and its destructor undoes the registration at exit.
const bool registered = (unit(), true);
}  // namespace

// A call from elsewhere makes the linker take this object file out of a static library, and the
// initialiser above with it.
void EnsureGraphicSupport() { (void)registered; }
