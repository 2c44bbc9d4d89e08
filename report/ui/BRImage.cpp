/*
 * Places, decodes and draws report pictures, both on the printer's page and in the designer or on
 * screen. BRPlacePicture does the geometry for paper and for TBRImage's own painting, so the two
 * follow the same stretch, proportion and centring rules. For a field's picture the path is
 * Prepare, which looks the field up, then Print, which decodes the bytes and passes the image to
 * BRPrintPicture. TBRImage skips the decoding and prints the picture it holds. Both controls
 * finish Print in the base class.
 */
#include "report/ui/BRImage.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "report/ui/BRPrinter.h"
#include "report/ui/BandReport.h"
#include "report/ui/OrvaBRExporter.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QScreen>

namespace {
// A stored picture larger than this many pixels on a side is refused
// rather than decoded: a field or template is outside input.
constexpr int kMaxPictureSide = 20000;
constexpr int kAllocationLimitMB = 256;

// Does nothing unless the report says ExportIsOrva and its filter really is a TOrvaBRExporter, so
// callers need no check of their own.
void exportControl(TBRPrintable* c) {
  TCustomBandReport* r = c->ParentReport();
  if (r && r->ExportIsOrva())
    if (auto* e = dynamic_cast<TOrvaBRExporter*>(r->ExportFilter())) e->ExportControl(c, QString());
}

double screenDpi() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->logicalDotsPerInchX() : 96.0;
}
}  // namespace

// Without stretch, proportional only shrinks: a picture that fits keeps its size. With both set, a
// small picture is enlarged too. The longer side is fitted first and corrected if the other side
// overflows: 300x200 in a 200x50 box gives 200x133, too high, so it becomes 75x50. The size guard
// keeps the ratio from dividing by zero.
QRect BRPlacePicture(QSize picture, QSize box, bool stretch, bool proportional, bool center) {
  int w = picture.width(), h = picture.height();
  const int bw = box.width(), bh = box.height();
  if (stretch || (proportional && (w > bw || h > bh))) {
    if (proportional && w > 0 && h > 0) {
      const double ratio = double(w) / h;
      if (w > h) {
        w = bw;
        h = int(bw / ratio);
        if (h > bh) h = bh, w = int(ratio * bh);
      } else {
        h = bh;
        w = int(ratio * bh);
        if (w > bw) w = bw, h = int(bw / ratio);
      }
    } else {
      w = bw;
      h = bh;
    }
  }
  QRect r(0, 0, w, h);
  // For a picture larger than the box the shift is negative, so equal parts stick out on both
  // sides: width 300 in a box of 100 starts at -100.
  if (center) r.translate((bw - w) / 2, (bh - h) / 2);
  return r;
}

QImage BRDecodePicture(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setAllocationLimit(kAllocationLimitMB);
  // Asks for the size before read(), so an oversized picture is refused without decoding its
  // pixels. An unreadable one yields a null image from read(), which callers must test for.
  const QSize size = reader.size();
  if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide) return {};
  return reader.read();
}

// Works in tenths of a millimetre until the printer converts to device pixels, hence 254 to the
// inch: an image 192 pixels wide on a 96 dpi screen counts as 508 units, or 50.8 mm. Offsets are
// in the same unit and are added before the conversion.
void BRPrintPicture(TBRPrintable* control, const QImage& image, int offsetX, int offsetY, bool stretch,
                    bool proportional, bool center) {
  TBRPrinter* p = control->Printer();
  TCanvas* c = p->PageCanvas();
  if (!c->Handle() || image.isNull()) return;
  const TBRPrintableSize* s = control->Size();
  const double left = s->NativeValue(TBRPrintableSize::Left) + offsetX;
  const double top = s->NativeValue(TBRPrintableSize::Top) + offsetY;
  const QRect box(QPoint(p->ToDeviceX(left), p->ToDeviceY(top)),
                  QSize(p->ToDeviceWidth(s->NativeValue(TBRPrintableSize::Width)),
                        p->ToDeviceHeight(s->NativeValue(TBRPrintableSize::Height))));
  // Picture pixels count as screen pixels: their size on paper follows.
  const QSize picture(p->ToDeviceWidth(image.width() / screenDpi() * 254),
                      p->ToDeviceHeight(image.height() / screenDpi() * 254));
  const QRect placed = BRPlacePicture(picture, box.size(), stretch, proportional, center).translated(box.topLeft());
  QPainter* painter = c->Handle();
  // The clip to the box must not outlast this picture, so the painter's state is saved and
  // restored around it.
  painter->save();
  painter->setClipRect(box, Qt::IntersectClip);
  c->StretchDraw(placed, image);
  painter->restore();
}

VIVUR_DEFINE_CLASS(TBRImage, TBRPrintable, CreatableFactory<TBRImage>(), [](TClassBuilder<TBRImage>& b) {
  b.Object("Picture", &TBRImage::Picture);
  b.Prop("AutoSize", TPropKind::Boolean, &TBRImage::ImageAutoSize, &TBRImage::SetImageAutoSize).Def(0);
  b.Prop("Stretch", TPropKind::Boolean, &TBRImage::Stretch, &TBRImage::SetStretch).Def(0);
  b.Prop("Center", TPropKind::Boolean, &TBRImage::Center, &TBRImage::SetCenter).Def(0);
  b.Prop("Proportional", TPropKind::Boolean, &TBRImage::Proportional, &TBRImage::SetProportional).Def(1);
})

TBRImage::TBRImage(TComponent* owner) : TBRPrintable(owner), picture_(std::make_unique<TPicture>()) {
  picture_->OnChange = [this] { pictureChanged(); };
  SetBounds(Left(), Top(), 105, 105);
}

TBRImage::~TBRImage() = default;

void TBRImage::SetImageAutoSize(bool v) {
  autoSize_ = v;
  pictureChanged();
}
void TBRImage::SetStretch(bool v) {
  stretch_ = v;
  update();
}
void TBRImage::SetCenter(bool v) {
  center_ = v;
  update();
}
void TBRImage::SetProportional(bool v) {
  proportional_ = v;
  update();
}

// Resizing comes first because the transparency test compares the picture with the control's
// current bounds. A 50x50 picture in the initial 105x105 box leaves the control transparent; with
// autosize on, the box shrinks to 50x50 and the control becomes opaque. No picture means
// transparent.
void TBRImage::pictureChanged() {
  const QImage& img = picture_->Image();
  if (autoSize_ && img.width() > 0 && img.height() > 0) SetBounds(Left(), Top(), img.width(), img.height());
  SetTransparent(!(img.width() >= Width() && img.height() >= Height() && !img.isNull()));
  update();
}

void TBRImage::paintEvent(QPaintEvent* e) {
  TBRPrintable::paintEvent(e);
  QPainter painter(this);
  if (HasState(csDesigning)) {
    painter.setPen(Qt::DashLine);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  const QImage& img = picture_->Image();
  if (!img.isNull()) painter.drawImage(BRPlacePicture(img.size(), size(), stretch_, proportional_, center_), img);
}

// Export does not depend on DrawOnPrinter, so a run that draws nothing on the page still exports
// the control. The base Print comes last and therefore draws over the picture.
void TBRImage::Print(int offsetX, int offsetY) {
  TCustomBandReport* r = ParentReport();
  if (!r || !Printer() || !IsPrintEnabled()) return;
  exportControl(this);
  if (r->DrawOnPrinter) BRPrintPicture(this, picture_->Image(), offsetX, offsetY, stretch_, proportional_, center_);
  TBRPrintable::Print(offsetX, offsetY);
}

VIVUR_DEFINE_CLASS(TBRDBImage, TBRPrintable, CreatableFactory<TBRDBImage>(), [](TClassBuilder<TBRDBImage>& b) {
  b.Field("DataField", TPropKind::WideString, &TBRDBImage::DataField);
  b.Field("Stretch", TPropKind::Boolean, &TBRDBImage::Stretch).Def(0);
  b.Field("Center", TPropKind::Boolean, &TBRDBImage::Center).Def(1);
  b.Field("Proportional", TPropKind::Boolean, &TBRDBImage::Proportional).Def(1);
})

TBRDBImage::TBRDBImage(TComponent* owner) : TBRPrintable(owner) {
  SetBounds(Left(), Top(), 105, 105);
  Frame()->SetDrawTop(true);
  Frame()->SetDrawBottom(true);
  Frame()->SetDrawLeft(true);
  Frame()->SetDrawRight(true);
}

// The field is looked up once per run, not at each Print. It stays null without a data set, and
// Print then skips the picture.
void TBRDBImage::Prepare() {
  TBRPrintable::Prepare();
  field_ = dataSet_ ? dataSet_->FindField(DataField) : nullptr;
}

void TBRDBImage::Unprepare() {
  field_ = nullptr;
  TBRPrintable::Unprepare();
}

void TBRDBImage::Print(int offsetX, int offsetY) {
  TCustomBandReport* r = ParentReport();
  if (!r || !Printer() || !IsPrintEnabled()) return;
  // The cast also fails for a null field, so this one test covers both a missing field and one
  // that is not a blob.
  if (r->DrawOnPrinter && dynamic_cast<TBlobField*>(field_)) {
    // A field that holds no picture, or one that does not decode, prints
    // only the frame.
    const QImage image = BRDecodePicture(field_->AsBytes());
    if (!image.isNull()) {
      BRPrintPicture(this, image, offsetX, offsetY, Stretch, Proportional, Center);
      exportControl(this);
    }
  }
  TBRPrintable::Print(offsetX, offsetY);
}

void TBRDBImage::paintEvent(QPaintEvent* e) {
  TBRPrintable::paintEvent(e);
  QPainter painter(this);
  const QString label = field_ ? field_->DisplayLabel() : Name();
  painter.drawText(rect(), Qt::AlignCenter, QLatin1Char('(') + label + QLatin1Char(')'));
}
