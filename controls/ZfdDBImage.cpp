/*
 * Shows a dataset field's picture and resizes the control around it. Each data change of the field
 * link first runs the handler that was there before and then AdjustImageSize, which works from the
 * recorded designed size and moves the control as its anchors ask. A right click builds the
 * context menu on first use, refreshes its items and pops it up, and a chosen item reaches
 * ImageMenuClick, which dispatches on the item's Tag. Loading, clearing and editing obtain edit
 * state from the link before they touch the field. Two process-wide hooks can supply the picture
 * editor and replace the file dialog.
 */
#include "controls/ZfdDBImage.h"

#include "core/DataDef.h"
#include "platform/ui/Menus.h"

#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeData>
#include <QPainter>
#include <cmath>

const char16_t* const SZfdNoPictureToEdit = u"تصويري براي ويرايش وجود ندارد.";

namespace {

// A function-local static is built on first use, so a hook may be installed even while other
// static objects are still being initialised.
TEditPictureHook& editHook() {
  static TEditPictureHook hook;
  return hook;
}

TPictureFileDialogHook& dialogHook() {
  static TPictureFileDialogHook hook;
  return hook;
}

// An installed hook replaces the dialog completely. An empty result means the user cancelled, and
// callers then do nothing.
QString AskFile(bool save, const QString& title, const QString& filter, const QString& ext) {
  if (dialogHook()) return dialogHook()(save, title, filter, ext);
  QFileDialog d(nullptr, title, QString(), filter);
  d.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  d.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  d.setDefaultSuffix(ext);
  return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first() : QString();
}

// Every format Qt reads, as one filter and one per format.
QString ReadFilter() {
  // With only png and bmp readable, the result is "All (*.png *.bmp);;PNG (*.png);;BMP (*.bmp)".
  QStringList patterns, filters;
  for (const QByteArray& f : QImageReader::supportedImageFormats()) {
    patterns << "*." + QString::fromLatin1(f);
    filters << QString::fromLatin1(f).toUpper() + " (*." + QString::fromLatin1(f) + ")";
  }
  return QStringLiteral("All (%1);;").arg(patterns.join(' ')) + filters.join(QStringLiteral(";;"));
}

// Rounds to the nearest, halves to even.
int RoundEven(double v) { return int(std::nearbyint(v)); }

// 64 MB in bytes, used by LoadFromFile when the field definition sets no positive limit.
constexpr qint64 kDefaultMaxBlob = 64LL << 20;

// Runs parallel to kTags: entry i here is the caption of the item tagged kTags[i]. The "-" entries
// pair with tag 0.
const char16_t* const kCaptions[] = {
    u"خواندن تصوير از فايل", u"ذخيره تصوير در فايل", u"-", u"حذف تصوير و انتقال آن به clipboard",
    u"كپي تصوير در clipboard", u"خواندن تصوير از clipboard", u"حذف تصوير", u"-", u"نمايش تصوير در وسط",
    u"تنظيم خودكار اندازه تصوير", u"ملاحظه تصوير به اندازه واقعي", u"حفظ نسبت طول و عرض تصوير", u"ويرايش تصوير"};
// The menu is built by looping over this array and indexing kCaptions alike, so both must keep the
// same length and order. ImageMenuClick and UpdateImageMenu know the items by these values; 0 gets
// no click handler.
const int kTags[] = {1, 2, 0, 3, 4, 5, 6, 0, 7, 8, 9, 10, 11};

}  // namespace

void SetEditPictureHook(TEditPictureHook hook) { editHook() = std::move(hook); }
bool HasEditPictureHook() { return bool(editHook()); }
// Throws on empty bytes even when no editor is installed. False means no hook, or that the hook
// reported no change to take over.
bool EditPicture(QByteArray& picture, int maxSizeKB) {
  if (picture.isEmpty()) throw Exception(QString::fromUtf16(SZfdNoPictureToEdit));
  return editHook() && editHook()(picture, maxSizeKB);
}
void SetPictureFileDialogHook(TPictureFileDialogHook hook) { dialogHook() = std::move(hook); }

VIVUR_DEFINE_CLASS(TZfdDBImage, TDBImage, CreatableFactory<TZfdDBImage>(), [](TClassBuilder<TZfdDBImage>& b) {
  b.Object("BoundLabel", &TZfdDBImage::BoundLabel);
  PublishZfdDefProps(b);
  b.Prop("AutoSize", TPropKind::Boolean, &TZfdDBImage::AutoSize, &TZfdDBImage::SetAutoSize).Def(0);
  b.Prop("Proportional", TPropKind::Boolean, &TZfdDBImage::Proportional, &TZfdDBImage::SetProportional).Def(1);
})

TZfdDBImage::TZfdDBImage(TComponent* owner) : TZfdCompanions<TDBImage>(owner) {
  boundLabel_ = Create<TZfdBoundLabel>(this);
  boundLabel_->FreeNotification(this);
  // Every new picture of the field resizes the control.
  keptDataChange_ = link_.OnDataChange;
  // The earlier handler must run first so that AdjustImageSize measures the picture after that
  // handler has dealt with the change.
  link_.OnDataChange = [this](TObject* sender) {
    if (keptDataChange_) keptDataChange_(sender);
    AdjustImageSize();
  };
}

TZfdDBImage::~TZfdDBImage() = default;

void TZfdDBImage::SetDataSetDef(TDataSetDef* v) {
  if (v) v->FreeNotification(this);
  def_.DataSetDef = v;
}

// Drops pointers to objects being destroyed. Once menu_ is null, the next right click builds a
// fresh menu.
void TZfdDBImage::Notification(TComponent* c, TOperation op) {
  TZfdCompanions<TDBImage>::Notification(c, op);
  if (op != TOperation::opRemove) return;
  if (c == def_.DataSetDef) def_.DataSetDef = nullptr;
  if (c == menu_) menu_ = nullptr;
}

void TZfdDBImage::SetFieldDesc(const QString& v) {
  def_.FieldDesc = v;
  update();
}

// During loading only the flag is stored: the designed size is not recorded until Loaded, and
// resizing earlier could spoil it.
void TZfdDBImage::SetAutoSize(bool v) {
  autoSize_ = v;
  if (!HasState(csLoading)) AdjustImageSize();
}

void TZfdDBImage::SetProportional(bool v) {
  proportional_ = v;
  if (!HasState(csLoading)) AdjustImageSize();
}

void TZfdDBImage::Loaded() {
  TZfdCompanions<TDBImage>::Loaded();
  designedWidth_ = Width();
  designedHeight_ = Height();
}

void TZfdDBImage::BindData(TDataSource* src, const QString& field) {
  SetDataSource(src);
  SetDataField(field);
}

// Keeps the anchored edge in place. Going from width 200 to 150 at left 10 gives dw = 50: anchored
// right, left becomes 60 and the right edge stays at 210; anchored left only, left stays 10; with
// neither, left becomes 35, which keeps the centre. Right and bottom win when both opposite
// anchors are set.
void TZfdDBImage::ResizeKeepingAnchors(int w, int h) {
  const TAnchors a = Anchors();
  int left = Left(), top = Top();
  const int dw = Width() - w, dh = Height() - h;
  if (a & (1u << akRight))
    left += dw;
  else if (!(a & (1u << akLeft)))
    left += dw / 2;
  if (a & (1u << akBottom))
    top += dh;
  else if (!(a & (1u << akTop)))
    top += dh / 2;
  SetBounds(left, top, w, h);
}

// Fits from the designed size, not the current one, so a run of differently shaped pictures does
// not shrink the control step by step.
void TZfdDBImage::AdjustImageSize() {
  const QImage pic = Picture();
  // A value of -1 means no size has been recorded, as for a control that never went through
  // Loaded; the first positive size is taken instead.
  if (designedWidth_ == -1 && Width() > 0) designedWidth_ = Width();
  if (designedHeight_ == -1 && Height() > 0) designedHeight_ = Height();
  const int W = designedWidth_, H = designedHeight_;
  if (autoSize_) {
    // Without a picture the control returns to its designed size rather than collapsing to
    // nothing.
    if (pic.width() < 1 || pic.height() < 1)
      ResizeKeepingAnchors(W, H);
    else
      ResizeKeepingAnchors(pic.width(), pic.height());
  } else {
    // Undoes the previous picture's fit first. This is also the final size when the ratios match
    // or proportional fitting does not apply.
    if (W > 0 && H > 0 && (Width() != W || Height() != H)) ResizeKeepingAnchors(W, H);
    if (Stretch() && proportional_ && pic.width() > 0 && pic.height() > 0 && W > 0 && H > 0) {
      // In a 200 x 100 box c is 2. A 300 x 100 picture has r = 3, so the width stays 200 and the
      // height becomes 67; a 100 x 100 picture has r = 1, so the height stays 100 and the width
      // becomes 100.
      const double r = double(pic.width()) / pic.height();
      const double c = double(W) / H;
      if (r > c)
        ResizeKeepingAnchors(W, RoundEven(W / r));
      else if (r < c)
        ResizeKeepingAnchors(RoundEven(r * H), H);
    }
  }
  update();
}

// While designing, or with no data source, the field description in angle brackets stands in for
// the picture and the inherited painting is skipped.
void TZfdDBImage::paintEvent(QPaintEvent* e) {
  if (HasState(csDesigning) || !DataSource()) {
    QPainter p(this);
    p.fillRect(rect(), ColorToQColor(Color()));
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter, QLatin1Char('<') + def_.FieldDesc + QLatin1Char('>'));
    return;
  }
  TZfdCompanions<TDBImage>::paintEvent(e);
}

// Decides whether raw bytes are stored and saved as they are, or the decoded picture is used.
// False without a field.
bool TZfdDBImage::IsBlobField() const {
  const TField* f = Field();
  return f && (f->DataType() == TFieldType::ftBlob || f->DataType() == TFieldType::ftGraphic);
}

bool TZfdDBImage::CanChangeField() const { return Field() && !ReadOnly() && link_.CanModify(); }

// UpdateImageMenu uses the result unchecked, so each tag it asks for must stay in kTags.
TMenuItem* TZfdDBImage::ImageMenuItem(int tag) const {
  if (!menu_) return nullptr;
  for (int i = 0; i < menu_->Items()->Count(); ++i)
    if (menu_->Items()->Items(i)->Tag == tag) return menu_->Items()->Items(i);
  return nullptr;
}

void TZfdDBImage::CreateImageMenu() {
  if (menu_) return;
  menu_ = Create<TPopupMenu>(this);
  menu_->FreeNotification(this);
  for (size_t i = 0; i < std::size(kTags); ++i) {
    auto* item = Create<TMenuItem>(menu_);
    item->SetCaption(QString::fromUtf16(kCaptions[i]));
    item->Tag = kTags[i];
    // A failed action (a file that is no picture, one too large) is shown;
    // nothing changes.
    if (kTags[i])
      item->OnClick = [this, item](TObject*) {
        try {
          ImageMenuClick(item);
        } catch (const Exception& e) {
          ShowException(e);
        }
      };
    menu_->Items()->Add(item);
  }
}

// Runs before each popup because the field, the edit rights and the clipboard may have changed
// since the last one.
void TZfdDBImage::UpdateImageMenu() {
  if (!menu_) return;
  const bool change = CanChangeField();
  const bool picture = HasPicture();
  ImageMenuItem(1)->SetEnabled(change);
  ImageMenuItem(2)->SetEnabled(picture);
  ImageMenuItem(3)->SetEnabled(picture && change);
  ImageMenuItem(4)->SetEnabled(picture);
  ImageMenuItem(5)->SetEnabled(change && QGuiApplication::clipboard()->mimeData() &&
                               QGuiApplication::clipboard()->mimeData()->hasImage());
  ImageMenuItem(6)->SetEnabled(change);
  ImageMenuItem(7)->SetChecked(Center());
  ImageMenuItem(8)->SetChecked(Stretch());
  ImageMenuItem(9)->SetChecked(autoSize_);
  ImageMenuItem(10)->SetChecked(proportional_);
  // Enabled even when there is no picture; EditPicture then throws and the item's handler shows
  // the message.
  ImageMenuItem(11)->SetEnabled(change);
  ImageMenuItem(11)->SetVisible(HasEditPictureHook());
}

// A popup menu assigned to the control takes precedence over the built-in one.
void TZfdDBImage::contextMenuEvent(QContextMenuEvent* e) {
  if (PopupMenu() || !DataSource()) {
    TZfdCompanions<TDBImage>::contextMenuEvent(e);
    return;
  }
  CreateImageMenu();
  UpdateImageMenu();
  menu_->Popup(e->globalPos().x(), e->globalPos().y());
}

// Returns false when the field cannot be changed or edit state is refused, and throws when the
// file cannot be opened, is too large or is no picture.
bool TZfdDBImage::LoadFromFile(const QString& path) {
  if (!CanChangeField()) return false;
  const TDDField* fd = def_.FieldDef;
  // The definition's limit is in kilobytes: 200 gives 204800 bytes. Widening to qint64 before
  // multiplying keeps large limits from overflowing an int.
  const qint64 limit =
      fd && fd->RangeInf()->MaxBlobSizeKB > 0 ? qint64(fd->RangeInf()->MaxBlobSizeKB) * 1024 : kDefaultMaxBlob;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) throw EFOpenError(QStringLiteral("Cannot open file \"%1\".").arg(path));
  if (f.size() > limit)
    throw Exception(QStringLiteral("اندازه فايل تصوير بيش از %1 كيلوبايت است.").arg(limit / 1024));
  // Asking for one byte more than allowed exposes a file that grew after the size check, without
  // reading all of it.
  const QByteArray bytes = f.read(limit + 1);
  if (qint64(bytes.size()) > limit)
    throw Exception(QStringLiteral("اندازه فايل تصوير بيش از %1 كيلوبايت است.").arg(limit / 1024));
  QBuffer buf;
  buf.setData(bytes);
  buf.open(QIODevice::ReadOnly);
  QImageReader reader(&buf);
  const QImage image = reader.read();
  if (image.isNull())
    throw Exception(QStringLiteral("فايل \"%1\" تصوير نيست: %2").arg(QFileInfo(path).fileName(), reader.errorString()));
  // Edit state is requested only after the file has been decoded, so a bad file leaves the record
  // untouched.
  if (!link_.Edit()) return false;
  if (IsBlobField()) {
    Field()->SetAsBytes(bytes);  // the field's data change shows and sizes it
    return true;
  }
  SetPicture(image);
  AdjustImageSize();
  return true;
}

// A blob's bytes are written unchanged, whatever suffix the path has. Otherwise the shown picture
// is encoded in the format of the suffix, or as PNG when there is none.
void TZfdDBImage::SaveToFile(const QString& path) const {
  if (IsBlobField() && !Field()->IsNull()) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) throw EFCreateError(QStringLiteral("Cannot create file \"%1\".").arg(path));
    f.write(Field()->AsBytes());
    return;
  }
  if (!Picture().save(path, QFileInfo(path).suffix().isEmpty() ? "PNG" : nullptr))
    throw EFCreateError(QStringLiteral("Cannot create file \"%1\".").arg(path));
}

void TZfdDBImage::EditInEditor() {
  if (!IsBlobField() || !link_.Edit()) return;
  // The editor writes the picture in the format the user chose, held to
  // the field's size limit.
  QByteArray bytes = Field()->AsBytes();
  const TDDField* fd = def_.FieldDef;
  // The editor works on a copy, so a false result leaves the field's bytes as they were. A limit
  // of 0 is passed when there is no field definition.
  if (!EditPicture(bytes, fd ? fd->RangeInf()->MaxBlobSizeKB : 0)) return;
  Field()->SetAsBytes(bytes);
}

void TZfdDBImage::ImageMenuClick(TMenuItem* item) {
  if (!link_.Field()) return;
  switch (item->Tag) {
    case 1: {
      const QString path = AskFile(false, QStringLiteral("انتخاب فايل حاوي تصوير"), ReadFilter(), QString());
      if (!path.isEmpty()) LoadFromFile(path);
      break;
    }
    case 2: {
      QByteArray format = "bmp";
      if (IsBlobField()) {
        QByteArray bytes = Field()->AsBytes();
        QBuffer buf(&bytes);
        buf.open(QIODevice::ReadOnly);
        // The format is detected from the stored content, so a JPEG blob is offered a JPEG suffix.
        // Unrecognised bytes and other field types keep "bmp".
        const QByteArray f = QImageReader::imageFormat(&buf);
        if (!f.isEmpty()) format = f;
      }
      const QString ext = QString::fromLatin1(format);
      const QString path = AskFile(true, QStringLiteral("تعيين نام فايل حاوي تصوير"),
                                   ext.toUpper() + QStringLiteral(" (*.") + ext + QLatin1Char(')'), ext);
      if (!path.isEmpty()) SaveToFile(path);
      break;
    }
    case 3:
      CutToClipboard();
      AdjustImageSize();
      break;
    case 4:
      CopyToClipboard();
      break;
    case 5:
      PasteFromClipboard();
      AdjustImageSize();
      break;
    case 6:
      if (link_.Edit()) {
        Field()->Clear();
        AdjustImageSize();
      }
      break;
    case 7:
      SetCenter(!Center());
      break;
    case 8:
      SetStretch(!Stretch());
      // Stretching and automatic sizing exclude each other here and in the next case. The flag is
      // set directly so that the resize happens once, after both values are settled.
      if (Stretch()) autoSize_ = false;
      AdjustImageSize();
      break;
    case 9:
      autoSize_ = !autoSize_;
      if (autoSize_) SetStretch(false);
      AdjustImageSize();
      break;
    case 10:
      // The setter resizes the control itself, so no further call is needed.
      SetProportional(!proportional_);
      break;
    case 11:
      EditInEditor();
      break;
  }
}
