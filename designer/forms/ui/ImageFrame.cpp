/*
 * Fills, paints and saves the picture page of a designed image, and reads and packs the picture
 * data it works on. LoadFromComponent copies the image's settings and picture into the page;
 * loading a file, clearing and editing then change only that copy, and SaveToComponent writes it
 * all back. LoadPictureFile checks and decodes a file before it hands anything to the picture,
 * then stores the encoded bytes through GraphicData. GraphicBytes undoes that packing. Painting
 * asks ImagePreviewRect where the picture goes.
 */
#include "designer/forms/ui/ImageFrame.h"

#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdContainers.h"
#include "core/ui/DIBitmap.h"
#include "designer/forms/ui/ImageEditor.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

namespace {

// 64 MiB, or 67108864 bytes; the refusal message shows it divided by 1024, as 65536.
constexpr qint64 kMaxPictureFile = 64LL << 20;
// In megabytes. It bounds the memory Qt may take for the decoded pixels, which can be far larger
// than the compressed file.
constexpr int kAllocationLimitMB = 512;

// The graphic class a stored picture names for a format Qt detected.
QString GraphicClassOf(const QByteArray& format) {
  // Qt reports its format names in lower case, so plain comparisons are enough. An empty result
  // tells LoadPictureFile that there is no graphic class to keep the encoded bytes under.
  if (format == "bmp") return QStringLiteral("TBitmap");
  if (format == "jpeg" || format == "jpg") return QStringLiteral("TJPEGImage");
  if (format == "gif") return QStringLiteral("TGIFImage");
  return QString();
}

}  // namespace

QRect ImagePreviewRect(QSize picture, QSize box) {
  // An empty picture or box gives an empty rectangle, which also keeps a zero size out of the
  // divisions below.
  if (picture.isEmpty() || box.isEmpty()) return {};
  if (picture.width() <= box.width() && picture.height() <= box.height())
    return QRect(QPoint((box.width() - picture.width()) / 2, (box.height() - picture.height()) / 2), picture);
  // A picture of 500 x 300 in a box of 250 x 221 becomes 250 wide and 300 * 250 / 500 = 150 high.
  // The product is taken in 64 bits because two large sizes could overflow an int.
  if (picture.width() > picture.height())
    return QRect(0, 0, box.width(), int(qint64(picture.height()) * box.width() / picture.width()));
  // Squares come here too. A picture of 300 x 600 in the same box becomes 300 * 221 / 600 = 110
  // wide and 221 high.
  return QRect(0, 0, int(qint64(picture.width()) * box.height() / picture.height()), box.height());
}

void LoadPictureFile(TPicture* picture, const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) throw EFOpenError(QStringLiteral("Cannot open file \"%1\".").arg(path));
  // One byte more than the limit is asked for, so an oversized file shows itself by its length
  // without being read to its end.
  const QByteArray bytes = f.read(kMaxPictureFile + 1);
  if (bytes.size() > kMaxPictureFile)
    throw Exception(QStringLiteral("اندازه فايل تصوير بيش از %1 كيلوبايت است.").arg(kMaxPictureFile / 1024));
  QBuffer buf;
  buf.setData(bytes);
  buf.open(QIODevice::ReadOnly);
  QImageReader reader(&buf);
  // The limit is static in QImageReader, so although it is set through this reader it holds for
  // the whole process from here on.
  reader.setAllocationLimit(kAllocationLimitMB);
  // Format and size are asked before read(), so too large a picture is refused before its pixels
  // are decoded. A format that cannot tell its size in advance gives an invalid one and skips that
  // check; the allocation limit still applies to it.
  const QByteArray format = reader.format();
  const QSize size = reader.size();
  if (size.isValid() && !PictureSizeAllowed(size.width(), size.height()))
    throw Exception(QStringLiteral("فايل \"%1\" تصوير نيست: %2").arg(QFileInfo(path).fileName(),
                                                                  QStringLiteral("too many pixels")));
  // A recognised format is not enough: the pixels must decode as well. The picture is touched only
  // after this test, so a damaged file raises with the old picture still in place.
  const QImage image = reader.read();
  if (image.isNull())
    throw Exception(QStringLiteral("فايل \"%1\" تصوير نيست: %2").arg(QFileInfo(path).fileName(), reader.errorString()));
  const QString cls = GraphicClassOf(format);
  if (cls.isEmpty()) {  // another format: kept as a bitmap of its pixels
    picture->SetImage(image);
    return;
  }
  picture->SetData(GraphicData(cls, bytes));
}

// Layout: one byte with the length of the name, the name in Latin-1, four bytes of little-endian
// length, then the file. For "TBitmap" and a file of 1000 bytes that is 1 + 7 + 4 + 1000 = 1012
// bytes. The single length byte limits the name to 255 characters.
QByteArray GraphicData(const QString& graphicClass, const QByteArray& fileBytes) {
  QByteArray data;
  const QByteArray name = graphicClass.toLatin1();
  data.append(char(name.size()));
  data.append(name);
  const quint32 length = qToLittleEndian(quint32(fileBytes.size()));
  data.append(reinterpret_cast<const char*>(&length), 4);
  data.append(fileBytes);
  return data;
}

QByteArray GraphicBytes(const TPicture* picture) {
  const QByteArray data = picture->Data();
  if (data.isEmpty())
    return {};
  // The first byte is read as unsigned, since a plain char may be signed and would turn a length
  // above 127 negative.
  QByteArray payload = data.mid(1 + quint8(data[0]));
  // The length is dropped only when it matches what follows it: 1004 bytes that start with the
  // number 1000 lose their first four. Data without such a prefix is returned whole.
  if (payload.size() >= 4 && qFromLittleEndian<quint32>(payload.constData()) == quint32(payload.size() - 4))
    payload = payload.mid(4);
  return payload;
}

VIVUR_DEFINE_CLASS(TceImageFrame, TceFrame, nullptr, [](auto&) {})

TceImageFrame::TceImageFrame(TComponent* owner, TCompEditDlg* editor)
    : TceFrame(owner, editor), Picture(std::make_unique<TPicture>()) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 470, 400);
  auto check = [this](const char* name, const char* caption, int top) {
    auto* c = MakeControl<TCheckBox>(this, this, QString::fromLatin1(name));
    c->SetCaption(u8(caption));
    c->SetBounds(10, top, 450, 20);
    return c;
  };
  cb_NonVisible = check("cb_NonVisible", "اصلا نمايش داده نشود", 6);
  cb_Center = check("cb_Center", "نمايش تصوير در وسط", 28);
  cb_Stretch = check("cb_Stretch", "تنظيم خودكار اندازه تصوير", 50);
  cb_Proportional = check("cb_Proportional", "حفظ نسبت طول و عرض تصوير", 72);
  cb_Transparent = check("cb_Transparent", "نمايش به صورت شيشهاي (ترنسپرنت)", 94);
  cb_UseCompanyLogo = check("cb_UseCompanyLogo", "آرم شركت (در صورت وجود) جايگزين تصوير شود", 116);
  pnl_Image = MakeControl<TPanel>(this, this, QStringLiteral("pnl_Image"));
  pnl_Image->SetCaption(u8("تصوير"));
  pnl_Image->SetBounds(200, 144, 254, 225);
  pnl_Image->SetBevelOuter(bvLowered);
  ptbx_Image = MakeControl<TPaintBox>(this, pnl_Image, QStringLiteral("ptbx_Image"));
  ptbx_Image->SetBounds(2, 2, 250, 221);
  ptbx_Image->SetColor(clWhite);
  btn_Load = MakeControl<TButton>(this, this, QStringLiteral("btn_Load"));
  btn_Load->SetCaption(u8("خواندن از فايل"));
  btn_Load->SetBounds(60, 144, 130, 26);
  btn_Clear = MakeControl<TButton>(this, this, QStringLiteral("btn_Clear"));
  btn_Clear->SetCaption(u8("پاك كردن"));
  btn_Clear->SetBounds(60, 176, 130, 26);
  btn_EditPic = MakeControl<TButton>(this, this, QStringLiteral("btn_EditPic"));
  btn_EditPic->SetCaption(u8("ويرايش تصوير"));
  btn_EditPic->SetBounds(60, 208, 130, 26);
  btn_EditPic->OnClick = [this](TObject* s) { btn_EditPicClick(s); };
  OpenDialog = Create<TOpenDialog>(this);
  btn_Load->OnClick = [this](TObject* s) { btn_LoadClick(s); };
  btn_Clear->OnClick = [this](TObject* s) { btn_ClearClick(s); };
  ptbx_Image->OnPaint = [this](TObject* s) { ptbx_ImagePaint(s); };
  // The application is looked up at each call, not when the page is built, and having no
  // application counts as having no logo.
  HasCompanyLogo = [] {
    TOrvaCltApp* app = OrvaCltApp();
    return app && app->HasCompanyLogo();
  };
}

TceImageFrame::~TceImageFrame() = default;

void TceImageFrame::LoadFromComponent(TDOMDocument*, TPersistent* component) {
  auto* image = dynamic_cast<TZfdImage*>(component);
  if (!image) return;
  // The box is worded the other way round from the property, so the value is negated here and
  // negated back on saving.
  cb_NonVisible->SetChecked(!image->Visible());
  cb_Center->SetChecked(image->Center());
  cb_Stretch->SetChecked(image->Stretch());
  cb_Proportional->SetChecked(image->Proportional());
  cb_Transparent->SetChecked(image->Transparent());
  // The first test covers an empty function, whose call would throw. Without a logo the box is
  // hidden and unticked, and SaveToComponent then leaves the image's own UseCompanyLogo alone.
  const bool logo = HasCompanyLogo && HasCompanyLogo();
  cb_UseCompanyLogo->SetVisible(logo);
  cb_UseCompanyLogo->SetChecked(logo && image->UseCompanyLogo());
  Picture->Assign(image->Picture());
  // Every format the platform reads, the first standing for all of them.
  QStringList patterns, filters;
  // With only bmp and gif supported the filter becomes "All (*.bmp *.gif);;BMP (*.bmp);;GIF
  // (*.gif)".
  for (const QByteArray& f : QImageReader::supportedImageFormats()) {
    patterns << QStringLiteral("*.") + QString::fromLatin1(f);
    filters << QString::fromLatin1(f).toUpper() + QStringLiteral(" (*.") + QString::fromLatin1(f) + QLatin1Char(')');
  }
  OpenDialog->SetFilter(QStringLiteral("All (%1);;").arg(patterns.join(QLatin1Char(' '))) +
                        filters.join(QStringLiteral(";;")));
  OpenDialog->SetDefaultExt(QStringLiteral("bmp"));
  ptbx_Image->Invalidate();
}

void TceImageFrame::SaveToComponent(TDOMDocument*, TPersistent* component) {
  auto* image = dynamic_cast<TZfdImage*>(component);
  if (!image) return;
  image->SetVisible(!cb_NonVisible->Checked());
  image->SetCenter(cb_Center->Checked());
  image->SetStretch(cb_Stretch->Checked());
  image->SetProportional(cb_Proportional->Checked());
  image->SetTransparent(cb_Transparent->Checked());
  // Written only while the box can be seen; otherwise its forced untick would erase the stored
  // choice.
  if (HasCompanyLogo && HasCompanyLogo()) image->SetUseCompanyLogo(cb_UseCompanyLogo->Checked());
  image->Picture()->Assign(Picture.get());
}

void TceImageFrame::btn_LoadClick(TObject*) {
  OpenDialog->SetTitle(u8(SImageFrameOpenTitle));
  if (!OpenDialog->Execute(Widget())) return;
  // A refused file raises out of here, so the page keeps its former picture and is not repainted.
  LoadPictureFile(Picture.get(), OpenDialog->FileName());
  ptbx_Image->Invalidate();
}

void TceImageFrame::btn_ClearClick(TObject*) {
  Picture->SetData(QByteArray());
  ptbx_Image->Invalidate();
}

void TceImageFrame::btn_EditPicClick(TObject*) {
  // The editor stores its result encoded (a JPEG compressed at the chosen
  // quality), so the page holds and shows what will be saved.
  if (TImageEditor::Execute(Picture.get(), 0))
    ptbx_Image->Invalidate();
}

void TceImageFrame::ptbx_ImagePaint(TObject*) {
  QPainter* p = ptbx_Image->Canvas();
  if (!p) return;
  const QRect box(0, 0, ptbx_Image->Width(), ptbx_Image->Height());
  // The whole box is filled first because a small or narrow picture covers only part of it.
  p->fillRect(box, ColorToQColor(ptbx_Image->Color()));
  const QImage& image = Picture->Image();
  if (image.isNull()) {
    p->setPen(Qt::black);
    p->drawText(box, Qt::AlignCenter, u8(SImageFrameNotSet));
    return;
  }
  p->drawImage(ImagePreviewRect(image.size(), box.size()), image);
}
