/*
 * Edits one picture in a modal window and encodes it back as BMP, JPEG or GIF.
 * TImageEditor::Execute loads the picture into Bitmap, the tools mostly replace it through
 * SetBitmap, which redraws the view and the labels, and only a close with mrOk stores the result.
 * For the longer operations OpenPanel shows one side panel and disables the tools; the panel's
 * Start keeps the bitmap in Original, which Cancel puts back. The crop selection is kept in zoomed
 * screen pixels, so whatever reads or sets it converts by Zoom.
 */
#include "designer/forms/ui/ImageEditor.h"

#include "controls/ZfdDBImage.h"
#include "designer/forms/ui/ImageFrame.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ShowException.h"
#include "platform/ui/Spin.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/TrackBar.h"
#include "ui/framework/DialogBuild.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeData>
#include <QPainter>
#include <QtEndian>
#include <cmath>
#include <cstring>

namespace {

enum : int { crSizeNESW = -6, crSizeNS = -7, crSizeNWSE = -8, crSizeWE = -9, crSizeAll = -22 };
constexpr quint16 kKeyEscape = 27;  // the platform's virtual key of Esc

// Bytes a pixel takes (0 for the 1- and 4-bit formats); -1 for a layout
// the row operations do not know.
int PixelBytes(TPixelFormat f) {
  switch (f) {
    case pf1bit:
    case pf4bit: return 0;
    case pf8bit: return 1;
    case pf16bit:
    case pfCustom: return 2;
    case pf24bit: return 3;
    case pf32bit: return 4;
    // pf15bit is not among the cases, so it ends here too, and turning or flipping such a bitmap
    // throws in CheckRowFormat.
    default: return -1;
  }
}

// Called first by the turn and flip functions: MovePixels has no case for an unknown layout and
// would leave the destination unfilled.
void CheckRowFormat(const TDIBitmap& b) {
  if (PixelBytes(b.PixelFormat()) < 0)
    throw Exception(u8(SImageEditorPixelFormat));
}

// The leftmost pixel sits in the highest bits. With 1 bit, x = 10 is byte 1, shift 5; with 4 bits,
// x = 3 is byte 1, shift 0, the low half.
int GetIndex(const uchar* row, int x, int bits) {
  return bits == 1 ? (row[x >> 3] >> (7 - (x & 7))) & 1 : (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 15;
}

// Clears the pixel's bits before setting them, so its neighbours in the byte stay as they are. v
// is not masked: it must fit the depth, 0 to 1 or 0 to 15, or it would spill into the next pixel.
void SetIndex(uchar* row, int x, int bits, int v) {
  if (bits == 1) {
    const int shift = 7 - (x & 7);
    row[x >> 3] = uchar((row[x >> 3] & ~(1 << shift)) | (v << shift));
  } else {
    const int shift = (x & 1) ? 0 : 4;
    row[x >> 1] = uchar((row[x >> 1] & ~(15 << shift)) | (v << shift));
  }
}

// Moves every pixel (x, y) of the source to place(x, y) in the destination,
// in square tiles so that both bitmaps are read and written near where
// they were last touched.
template <int N, class Place>
void MoveBytePixels(const TDIBitmap& s, TDIBitmap& d, Place place) {
  constexpr int kTile = 32;
  const int w = s.Width(), h = s.Height();
  for (int ty = 0; ty < h; ty += kTile)
    for (int tx = 0; tx < w; tx += kTile) {
      // Tiles at the right and bottom edges are cut short: a width of 70 gives columns 0 to 31, 32
      // to 63 and 64 to 69.
      const int ey = std::min(ty + kTile, h), ex = std::min(tx + kTile, w);
      for (int y = ty; y < ey; ++y) {
        const uchar* row = s.ScanLine(y) + qsizetype(tx) * N;
        for (int x = tx; x < ex; ++x, row += N) {
          const QPoint p = place(x, y);
          // The target is not range-checked, so place must map every source pixel inside d. N is
          // fixed at compile time, which keeps this copy a constant size.
          memcpy(d.ScanLine(p.y()) + qsizetype(p.x()) * N, row, N);
        }
      }
    }
}

// Picks the copy by pixel size. Source and destination must share one format, because the source's
// depth is used for both, and place must give each pixel a target of its own or parts of d stay
// unwritten.
template <class Place>
void MovePixels(const TDIBitmap& s, TDIBitmap& d, Place place) {
  switch (PixelBytes(s.PixelFormat())) {
    // Several pixels share a byte here, so they are read and written one index at a time instead
    // of being copied as bytes.
    case 0: {
      const int bits = s.BitCount();
      for (int y = 0; y < s.Height(); ++y) {
        const uchar* row = s.ScanLine(y);
        for (int x = 0; x < s.Width(); ++x) {
          const QPoint p = place(x, y);
          SetIndex(d.ScanLine(p.y()), p.x(), bits, GetIndex(row, x, bits));
        }
      }
      break;
    }
    case 1: MoveBytePixels<1>(s, d, place); break;
    case 2: MoveBytePixels<2>(s, d, place); break;
    case 3: MoveBytePixels<3>(s, d, place); break;
    case 4: MoveBytePixels<4>(s, d, place); break;
  }
}

// Shifts each digit to the Persian block that starts at U+06F0; a minus sign is left as it is.
// ParseNumber reads the result back.
QString PersianDigits(int v) {
  QString s = QString::number(v);
  for (QChar& c : s)
    if (c.isDigit())
      c = QChar(0x06F0 + c.digitValue());
  return s;
}

// Parses a whole number written in Latin, Persian or Arabic digits.
bool ParseNumber(const QString& text, int& value) {
  QString latin;
  // Every decimal digit becomes its Latin form, so "۱۵۰" turns into "150". Other characters are
  // kept on purpose: they make toInt fail, so "15x" and an empty text are both refused, with value
  // set to 0.
  for (QChar c : text.trimmed())
    latin += c.isDigit() ? QChar('0' + c.digitValue()) : c;
  bool ok = false;
  value = latin.toInt(&ok);
  return ok;
}

// The reverse of GraphicClassOf; a class added to one has to be added to the other, or a stored
// picture could not be loaded again.
QString GraphicClassName(TImageClass c) {
  switch (c) {
    case TImageClass::JPEG: return QStringLiteral("TJPEGImage");
    case TImageClass::GIF: return QStringLiteral("TGIFImage");
    default: return QStringLiteral("TBitmap");
  }
}

TLabel* AddLabel(TComponent* owner, TWinControl* parent, const QString& name, const QString& caption, QRect r) {
  auto* l = MakeControl<TLabel>(owner, parent, name);
  l->SetCaption(caption);
  l->SetBounds(r.x(), r.y(), r.width(), r.height());
  return l;
}

}  // namespace

// ---- row operations

TDIBitmap RotateBitmap(const TDIBitmap& s, bool clockwise) {
  CheckRowFormat(s);
  // A quarter turn swaps the sides, so the height is given as the width. The palette goes along,
  // since the indices are moved unchanged.
  TDIBitmap d(s.Height(), s.Width(), s.PixelFormat(), s.Palette());
  // Stops before any row is written when the destination came out empty for a source that is not.
  if (d.Empty() != s.Empty())
    throw Exception(QStringLiteral("TImageEditor.RotatePic: Invalid Dst Bitmap"));
  const int w = s.Width(), h = s.Height();
  // In a picture 3 wide and 2 high, pixel (0, 0) goes clockwise to (1, 0), the top right of the 2
  // by 3 result, and the other way to (0, 2), its bottom left.
  if (clockwise)
    MovePixels(s, d, [h](int x, int y) { return QPoint(h - 1 - y, x); });
  else
    MovePixels(s, d, [w](int x, int y) { return QPoint(y, w - 1 - x); });
  return d;
}

TDIBitmap FlipBitmapHorizontal(const TDIBitmap& s) {
  CheckRowFormat(s);
  TDIBitmap d(s.Width(), s.Height(), s.PixelFormat(), s.Palette());
  const int w = s.Width();
  const int n = PixelBytes(s.PixelFormat());
  // Pixels smaller than a byte cannot be walked with a byte pointer, so they take the slower path
  // through MovePixels.
  if (n == 0) {
    MovePixels(s, d, [w](int x, int y) { return QPoint(w - 1 - x, y); });
    return d;
  }
  for (int y = 0; y < s.Height(); ++y) {
    const uchar* from = s.ScanLine(y);
    // Starts at the last pixel of the row and walks back while the source walks forward. With 4
    // pixels of 3 bytes that is byte 9. Each pixel is copied whole, so the order of its own bytes
    // is kept.
    uchar* to = d.ScanLine(y) + qsizetype(w - 1) * n;
    for (int x = 0; x < w; ++x, from += n, to -= n)
      memcpy(to, from, size_t(n));
  }
  return d;
}

TDIBitmap FlipBitmapVertical(const TDIBitmap& s) {
  CheckRowFormat(s);
  TDIBitmap d(s.Width(), s.Height(), s.PixelFormat(), s.Palette());
  // The bytes of a row that hold pixels, rounded up: 9 pixels of 1 bit take 2 bytes, 10 pixels of
  // 4 bits take 5. Whatever follows them in the row is not copied.
  const size_t used = size_t((qint64(s.Width()) * s.BitCount() + 7) / 8);
  for (int y = 0; y < s.Height(); ++y)
    memcpy(d.ScanLine(s.Height() - 1 - y), s.ScanLine(y), used);
  return d;
}

QString ImageSizeText(qint64 bytes, bool* large) {
  // The switch comes at 100 KB: 102399 is still written in bytes, 102400 becomes "100 KB". The
  // division drops the rest, so 103423 also reads "100 KB". large may be null when the caller
  // needs only the text.
  const bool big = bytes > 102399;
  if (large)
    *large = big;
  return big ? QString::number(bytes / 1024) + QStringLiteral(" KB")
             : QString::number(bytes) + QStringLiteral(" bytes");
}

TDIBitmap StretchBitmap(const TDIBitmap& source, qint64 width, qint64 height) {
  // Checked on the 64-bit values before they are cut to int below; a size that overflowed first
  // could pass as a small one.
  if (!PictureSizeAllowed(width, height))
    throw Exception(u8(SImageEditorSizeLimit).arg(kMaxPictureSide).arg(kMaxPicturePixels / 1000000));
  // Stretched on 32-bit pixels without smoothing, then brought back to the
  // source's layout and palette.
  const QImage shown = source.ToImage().convertToFormat(QImage::Format_RGB32);
  // The fast transformation repeats or drops pixels and mixes no new colours, which the palette
  // formats below depend on.
  const QImage scaled = shown.scaled(int(width), int(height), Qt::IgnoreAspectRatio, Qt::FastTransformation);
  TDIBitmap out = TDIBitmap::FromImage(scaled);
  if (source.PixelFormat() == out.PixelFormat())
    return out;
  QImage back;
  switch (source.PixelFormat()) {
    case pf1bit:
    case pf4bit:
    case pf8bit: {
      // Every stretched pixel is one of the source's, so its palette holds.
      back = scaled.convertToFormat(QImage::Format_Indexed8, source.Palette(), Qt::ThresholdDither);
      // The 1-bit case goes on from the 8-bit indices to a mono image with the same palette.
      if (source.PixelFormat() == pf1bit)
        back = back.convertToFormat(QImage::Format_Mono, source.Palette());
      TDIBitmap b = TDIBitmap::FromImage(back);
      // QImage has no 4-bit format, so the 8-bit result is packed down afterwards.
      if (source.PixelFormat() == pf4bit)
        OptimizeBitmap(b, 4);
      return b;
    }
    case pf15bit: return TDIBitmap::FromImage(scaled.convertToFormat(QImage::Format_RGB555));
    case pf16bit:
    case pfCustom: return TDIBitmap::FromImage(scaled.convertToFormat(QImage::Format_RGB16));
    case pf24bit: return TDIBitmap::FromImage(scaled.convertToFormat(QImage::Format_BGR888));
    default: return out;
  }
}

// ---- custom zoom

VIVUR_DEFINE_CLASS(TCustomZoomForm, TForm, nullptr, [](auto&) {})

TCustomZoomForm::TCustomZoomForm(TComponent* owner) : TForm(owner) {
  SetDialogFrame(this, 260, 100);
  SetCaption(u8("بزرگنمايي به اندازه دلخواه"));
  edt_ZoomBy = MakeControl<TEdit>(this, this, QStringLiteral("edt_ZoomBy"));
  edt_ZoomBy->SetBounds(90, 16, 100, 24);
  AddLabel(this, this, QStringLiteral("lbl_Percent"), u8("درصد"), {40, 20, 45, 20});
  btn_OK = MakeControl<TButton>(this, this, QStringLiteral("btn_OK"));
  btn_OK->SetCaption(u8("اعمال"));
  btn_OK->SetBounds(140, 60, 90, 28);
  btn_OK->SetModalResult(mrOk);
  btn_OK->SetDefault(true);
  btn_Cancel = MakeControl<TButton>(this, this, QStringLiteral("btn_Cancel"));
  btn_Cancel->SetCaption(u8("لغو"));
  btn_Cancel->SetBounds(30, 60, 90, 28);
  btn_Cancel->SetModalResult(mrCancel);
  btn_Cancel->SetCancel(true);
  // The OK button sets mrOk like in any dialog; the range check hangs on this handler, which can
  // still keep the form open.
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

int TCustomZoomForm::Zoom() const {
  int v = 0;
  // Gives 0 for text that is no number. After OK that does not occur, as FormCloseQuery has
  // refused such text.
  return ParseNumber(edt_ZoomBy->GetText(), v) ? v : 0;
}

void TCustomZoomForm::FormCloseQuery(TObject*, bool& canClose) {
  // Only OK is checked, so Cancel closes the form whatever the field holds.
  if (ModalResult() != mrOk)
    return;
  int v = 0;
  // The same bounds as the clamp in TImageEditor::SetZoom, so an accepted value is used exactly as
  // typed. 9, 1001 and an empty field keep the form open with a message.
  canClose = ParseNumber(edt_ZoomBy->GetText(), v) && v >= 10 && v <= 1000;
  if (!canClose)
    ShowException(Exception(u8(SImageEditorZoomRange)));
}

// zoom goes in as the field's first text, in Persian digits, and comes back through Zoom(), which
// reads those digits or Latin ones.
bool TCustomZoomForm::Execute(int& zoom) {
  return RunDialog<TCustomZoomForm>([&](TCustomZoomForm* d) { d->edt_ZoomBy->SetText(PersianDigits(zoom)); },
                                    [&](TCustomZoomForm* d) { zoom = d->Zoom(); });
}

// ---- panels

VIVUR_DEFINE_CLASS(TImageEditPanel, TPanel, nullptr, [](auto&) {})

TImageEditPanel::TImageEditPanel(TComponent* owner, TImageEditor* editor) : TPanel(owner), Editor(editor) {
  SetBevelOuter(bvNone);
  // Hidden until TImageEditor::OpenPanel shows it.
  SetVisible(false);
}

// Stacks the buttons from top downwards and sends all their clicks to btn_ActionClick. With top
// 190 and the estimate, its button is at 190, its label at 220, and preview, apply and cancel at
// 250, 282 and 314.
void TImageEditPanel::AddButtons(int top, bool estimate) {
  auto button = [this](const char* name, const char* caption, int y) {
    auto* b = MakeControl<TButton>(this, this, QString::fromLatin1(name));
    b->SetCaption(u8(caption));
    b->SetBounds(20, y, 180, 26);
    b->OnClick = [this](TObject* s) { btn_ActionClick(s); };
    return b;
  };
  int y = top;
  if (estimate) {
    btn_EstFileSize = button("btn_EstFileSize", "تخمين اندازه جديد تصوير", y);
    lbl_EstFileSize = AddLabel(this, this, QStringLiteral("lbl_EstFileSize"), QString(), {20, y + 30, 180, 20});
    y += 60;
  }
  btn_Preview = button("btn_Preview", "پيش نمايش", y);
  btn_Apply = button("btn_Apply", "اعمال", y + 32);
  btn_Cancel = button("btn_Cancel", "لغو", y + 64);
}

// Apply is a preview followed by a close: the result simply stays in the editor's Bitmap. Cancel
// first puts the old bitmap back. The editor's Esc key comes through here too, with btn_Cancel as
// the sender.
void TImageEditPanel::btn_ActionClick(TObject* sender) {
  if (sender == btn_EstFileSize) {
    btn_EstFileSizeClick(sender);
  } else if (sender == btn_Preview) {
    Preview();
  } else if (sender == btn_Apply) {
    Preview();
    Close();
  } else if (sender == btn_Cancel) {
    Cancel();
    Close();
  }
}

void TImageEditPanel::Preview() { Editor->SetBitmap(Result()); }

// Original is the copy taken in Start, so any number of previews is undone at once.
void TImageEditPanel::Cancel() { Editor->SetBitmap(Original); }

void TImageEditPanel::btn_EstFileSizeClick(TObject*) {
  // Encodes the result in the editor's present format to measure it, without showing it or
  // changing the editor's Bitmap.
  lbl_EstFileSize->SetCaption(ImageSizeText(Editor->EncodedSize(Result())));
}

// Undoes what OpenPanel did: the side area, the default button, the tools and the picture's menu.
// A path that leaves a panel without this would keep the tools disabled.
void TImageEditPanel::Close() {
  SetVisible(false);
  Editor->pnl_Inf->SetVisible(false);
  Editor->btn_Save->SetDefault(true);
  Editor->EnableTools(true);
}

// resize

VIVUR_DEFINE_CLASS(TResizeFrame, TImageEditPanel, nullptr, [](auto&) {})

TResizeFrame::TResizeFrame(TComponent* owner, TImageEditor* editor) : TImageEditPanel(owner, editor) {
  SetName(QStringLiteral("ResizeFrame"));
  lbl_OrgDimValues = AddLabel(this, this, QStringLiteral("lbl_OrgDimValues"), QString(), {20, 8, 180, 20});
  rg_ResizeKind = MakeControl<TRadioGroup>(this, this, QStringLiteral("rg_ResizeKind"));
  rg_ResizeKind->SetCaption(u8(" تغييرات بر حسب "));
  // The order counts: index 1 is tested as percent throughout the panel, and anything else is
  // taken as pixels.
  rg_ResizeKind->Items()->Add(u8("تعداد پيکسلها"));
  rg_ResizeKind->Items()->Add(u8("درصد"));
  rg_ResizeKind->SetBounds(20, 32, 180, 64);
  rg_ResizeKind->OnClick = [this](TObject* s) { rg_ResizeKindClick(s); };
  cb_KeepRatio = MakeControl<TCheckBox>(this, this, QStringLiteral("cb_KeepRatio"));
  cb_KeepRatio->SetCaption(u8("حفظ نسبت ارتفاع و عرض تصوير"));
  cb_KeepRatio->SetBounds(20, 100, 180, 20);
  AddLabel(this, this, QStringLiteral("lbl_Horizontal"), u8("عرض: "), {150, 128, 50, 20});
  edt_HorizontalSize = MakeControl<TEdit>(this, this, QStringLiteral("edt_HorizontalSize"));
  edt_HorizontalSize->SetBounds(70, 126, 76, 22);
  lbl_HorizontalUnit = AddLabel(this, this, QStringLiteral("lbl_HorizontalUnit"), QString(), {20, 128, 46, 20});
  AddLabel(this, this, QStringLiteral("lbl_Vertical"), u8("ارتفاع: "), {150, 156, 50, 20});
  edt_VerticalSize = MakeControl<TEdit>(this, this, QStringLiteral("edt_VerticalSize"));
  edt_VerticalSize->SetBounds(70, 154, 76, 22);
  lbl_VerticalUnit = AddLabel(this, this, QStringLiteral("lbl_VerticalUnit"), QString(), {20, 156, 46, 20});
  edt_HorizontalSize->OnChange = [this](TObject* s) { edt_HorizontalSizeChange(s); };
  edt_VerticalSize->OnChange = [this](TObject* s) { edt_VerticalSizeChange(s); };
  AddButtons(190, true);
}

void TResizeFrame::Start() {
  // Taken before any preview; FillByResize measures and stretches this copy, so repeated previews
  // do not add up their losses.
  Original = Editor->Bitmap;
  lbl_OrgDimValues->SetCaption(QStringLiteral("%1 X %2").arg(Original.Width()).arg(Original.Height()));
  lbl_EstFileSize->SetCaption(QString());
  cb_KeepRatio->SetChecked(true);
  // The fields must be refilled on every start. When the index is already 0 the handler is called
  // directly, as no change of index would bring it about.
  if (rg_ResizeKind->ItemIndex() == 0)
    rg_ResizeKindClick(rg_ResizeKind);
  else
    rg_ResizeKind->SetItemIndex(0);
}

void TResizeFrame::rg_ResizeKindClick(TObject*) {
  const bool pixels = rg_ResizeKind->ItemIndex() != 1;
  // Each SetText below can fire the field's OnChange; without the flag, follow would answer the
  // first one by rewriting the second field.
  following_ = true;
  edt_HorizontalSize->SetText(QString::number(pixels ? Editor->Bitmap.Width() : 100));
  edt_VerticalSize->SetText(QString::number(pixels ? Editor->Bitmap.Height() : 100));
  following_ = false;
  lbl_HorizontalUnit->SetCaption(u8(pixels ? "پيکسل" : "درصد"));
  lbl_VerticalUnit->SetCaption(u8(pixels ? "پيکسل" : "درصد"));
}

// Keeps the proportions while the user types. Percentages are simply copied to the other field;
// pixels are scaled by the sides of the bitmap: in a 400 by 300 picture, a width of 200 gives 300
// * 200 / 400 = 150. Text that is no number yet leaves the other field alone.
void TResizeFrame::follow(TEdit* edited, TEdit* other, bool horizontal) {
  if (following_ || !cb_KeepRatio->Checked())
    return;
  int v = 0;
  if (!ParseNumber(edited->GetText(), v))
    return;
  qint64 result = v;
  if (rg_ResizeKind->ItemIndex() != 1) {
    const TDIBitmap& b = Editor->Bitmap;
    const int mine = horizontal ? b.Width() : b.Height(), theirs = horizontal ? b.Height() : b.Width();
    // Keeps an empty bitmap from causing a division by zero.
    if (mine <= 0)
      return;
    result = std::llround(double(theirs) * v / mine);
  }
  // Writing the other field fires its own OnChange; the flag stops it from calculating back into
  // the field being typed in, where rounding could change the number.
  following_ = true;
  other->SetText(QString::number(result));
  following_ = false;
}

void TResizeFrame::edt_HorizontalSizeChange(TObject*) { follow(edt_HorizontalSize, edt_VerticalSize, true); }
void TResizeFrame::edt_VerticalSizeChange(TObject*) { follow(edt_VerticalSize, edt_HorizontalSize, false); }

TDIBitmap TResizeFrame::FillByResize() const {
  int h = 0, v = 0;
  // Text that is no number, zero and negative values are all refused here with the size limit's
  // message.
  if (!ParseNumber(edt_HorizontalSize->GetText(), h) || !ParseNumber(edt_VerticalSize->GetText(), v) || h <= 0 ||
      v <= 0)
    throw Exception(u8(SImageEditorSizeLimit).arg(kMaxPictureSide).arg(kMaxPicturePixels / 1000000));
  // Held in 64 bits because a large percentage of a large side need not fit an int; StretchBitmap
  // checks the limit before it narrows them.
  qint64 width = h, height = v;
  if (rg_ResizeKind->ItemIndex() == 1) {
    // Percentages are taken from Original: 50 on a side of 400 gives 200, also after an earlier
    // preview has changed the shown bitmap.
    width = std::llround(double(Original.Width()) * h / 100);
    height = std::llround(double(Original.Height()) * v / 100);
  }
  return StretchBitmap(Original, width, height);
}

// crop

void TCropUtil::SelectWhole() {
  Selection = QRect(QPoint(0, 0), shown());
  Visible = true;
}

QRect TCropUtil::Area() const { return QRect(QPoint(0, 0), shown()); }

QSize TCropUtil::shown() const {
  // The picture's size on the screen, rounded the same way as in RefreshView, so that the
  // selection's limits match the drawn image. A width of 333 at 50 % is 166.5 and gives 167.
  const TDIBitmap& b = editor_->Bitmap;
  return QSize(int(std::lround(b.Width() * editor_->Zoom / 100.0)),
               int(std::lround(b.Height() * editor_->Zoom / 100.0)));
}

// The grid that selection edges move on: at 300 % a picture pixel covers 3 screen pixels and an
// edge moves by 3. At 100 % and below the step is 1.
int TCropUtil::step() const { return editor_->Zoom > 100 ? editor_->Zoom / 100 : 1; }

// Returns 0 to 3 for the top, bottom, right and left handles, 4 to 7 for the corners top left, top
// right, bottom left and bottom right, 8 for the inside and -1 for a miss. Drag and the cursor
// table in MainImageMouseMove depend on this numbering.
int TCropUtil::HitTest(QPoint p) const {
  if (!Visible)
    return -1;
  const QRect r = Selection;
  // QRect's right and bottom are the last pixels inside, so 1 is added to reach the edge: top 10
  // and height 20 give bottom 29 and an edge at 30. RefreshView draws its handles at the same
  // points.
  const QPoint centres[] = {{r.center().x(), r.top()},
                            {r.center().x(), r.bottom() + 1},
                            {r.right() + 1, r.center().y()},
                            {r.left(), r.center().y()},
                            {r.left(), r.top()},
                            {r.right() + 1, r.top()},
                            {r.left(), r.bottom() + 1},
                            {r.right() + 1, r.bottom() + 1}};
  // The side handles are tried before the corners, so where they overlap on a small selection the
  // side wins.
  for (int i = 0; i < 8; ++i)
    if (std::abs(p.x() - centres[i].x()) <= kHandle / 2 && std::abs(p.y() - centres[i].y()) <= kHandle / 2)
      return i;
  // The inside is drawn in by 4 pixels, so a press right at the border between handles does not
  // count as a grab of the whole selection.
  return r.adjusted(4, 4, -4, -4).contains(p) ? 8 : -1;
}

void TCropUtil::Drag(int handle, QPoint delta) {
  const int s = step();
  // Cut towards zero to whole steps: with a step of 3, a move of 7 becomes 6 and one of -7 becomes
  // -6.
  delta = QPoint(delta.x() - delta.x() % s, delta.y() - delta.y() % s);
  const QSize area = shown();
  // r and b lie one past the last selected pixel, so widths are plain differences and the limits
  // are the area's width and height.
  int l = Selection.left(), t = Selection.top(), r = l + Selection.width(), b = t + Selection.height();
  if (handle == 8) {
    // Moving keeps the size, so the distance is limited instead of the edges: from 100 to 300 in
    // an area 400 wide, dx stays between -100 and 100. The selection must lie inside the area, or
    // the lower bound of clamp would exceed the upper.
    const int dx = std::clamp(delta.x(), -l, area.width() - r), dy = std::clamp(delta.y(), -t, area.height() - b);
    Selection.translate(dx, dy);
    return;
  }
  // A corner moves two edges and is therefore named in two of these four tests. Each edge stops at
  // its opposite one and at the area's border, so a selection can shrink to nothing but not turn
  // inside out.
  const bool top = handle == 0 || handle == 4 || handle == 5, bottom = handle == 1 || handle == 6 || handle == 7;
  const bool left = handle == 3 || handle == 4 || handle == 6, right = handle == 2 || handle == 5 || handle == 7;
  if (top)
    t = std::clamp(t + delta.y(), 0, b);
  if (bottom)
    b = std::clamp(b + delta.y(), t, area.height());
  if (left)
    l = std::clamp(l + delta.x(), 0, r);
  if (right)
    r = std::clamp(r + delta.x(), l, area.width());
  Selection = QRect(l, t, r - l, b - t);
}

QRect TCropUtil::ImageRect() const {
  // From screen pixels back to the picture's: at 200 % a left of 50 gives 25 and a width of 101
  // gives 50.5, rounded to 51. Position and size are rounded separately and may together pass the
  // border by a pixel, which Crop cuts off.
  const double f = 100.0 / editor_->Zoom;
  const int l = int(std::lround(Selection.left() * f)), t = int(std::lround(Selection.top() * f));
  return QRect(l, t, int(std::lround(Selection.width() * f)), int(std::lround(Selection.height() * f)));
}

TDIBitmap TCropUtil::Crop() const {
  const TDIBitmap& b = editor_->Bitmap;
  const QRect r = ImageRect().intersected(QRect(0, 0, b.Width(), b.Height()));
  // With no selection shown, or one that is empty after the cut to the picture, the whole bitmap
  // comes back unchanged.
  if (!Visible || r.isEmpty())
    return b;
  // Whole rows of pixels are copied bit for bit, so every layout keeps its
  // format and palette.
  TDIBitmap out(r.width(), r.height(), b.PixelFormat(), b.Palette());
  const int bits = b.BitCount();
  for (int y = 0; y < r.height(); ++y) {
    const uchar* from = b.ScanLine(r.top() + y);
    uchar* to = out.ScanLine(y);
    // From 8 bits up a pixel starts on a byte, so the row is one copy: at 24 bits a left of 10
    // starts at byte 30. Below that the cut may begin inside a byte, so the indices are moved one
    // by one.
    if (bits >= 8)
      memcpy(to, from + qsizetype(r.left()) * bits / 8, size_t(r.width()) * bits / 8);
    else
      for (int x = 0; x < r.width(); ++x)
        SetIndex(to, x, bits, GetIndex(from, r.left() + x, bits));
  }
  return out;
}

VIVUR_DEFINE_CLASS(TCropFrame, TImageEditPanel, nullptr, [](auto&) {})

TCropFrame::TCropFrame(TComponent* owner, TImageEditor* editor) : TImageEditPanel(owner, editor) {
  SetName(QStringLiteral("CropFrame"));
  lbl_OrgDimValues = AddLabel(this, this, QStringLiteral("lbl_OrgDimValues"), QString(), {20, 8, 180, 20});
  auto spin = [&](const char* name, const char* caption, int top) {
    AddLabel(this, this, QString::fromLatin1(name) + QStringLiteral("_Label"), u8(caption), {140, top + 2, 60, 20});
    auto* e = MakeControl<TSpinEdit>(this, this, QString::fromLatin1(name));
    e->SetBounds(20, top, 110, 22);
    // One handler serves all four fields and tells them apart by the sender.
    e->OnChange = [this](TObject* s) { sedt_DimChange(s); };
    return e;
  };
  sedt_Width = spin("sedt_Width", "عرض: ", 36);
  sedt_Height = spin("sedt_Height", "ارتفاع: ", 64);
  sedt_Left = spin("sedt_Left", "چپ: ", 92);
  sedt_Top = spin("sedt_Top", "بالا: ", 120);
  AddButtons(156, true);
}

void TCropFrame::Start() {
  Original = Editor->Bitmap;
  const TDIBitmap& b = Editor->Bitmap;
  lbl_OrgDimValues->SetCaption(QStringLiteral("%1 X %2").arg(b.Width()).arg(b.Height()));
  lbl_EstFileSize->SetCaption(QString());
  // Changing a limit may change a field's value and fire sedt_DimChange, which would alter the
  // selection before it is set up.
  showing_ = true;
  for (TSpinEdit* e : {sedt_Width, sedt_Left})
    e->SetMaxValue(b.Width());
  for (TSpinEdit* e : {sedt_Height, sedt_Top})
    e->SetMaxValue(b.Height());
  showing_ = false;
  // Starts with the middle half of the shown picture: at 400 by 300 on the screen the selection is
  // 200 by 150 at (100, 75).
  const int d = int(std::lround(b.Width() * Editor->Zoom / 100.0)) / 4;
  const int e = int(std::lround(b.Height() * Editor->Zoom / 100.0)) / 4;
  Editor->Cropper.Selection = QRect(d, e, 2 * d, 2 * e);
  Editor->Cropper.Visible = true;
  ShowSelection();
}

// Brings the fields in line with the selection, converted to picture pixels, and redraws the
// outline. showing_ keeps these assignments from being taken as the user's input, which would
// round the selection again.
void TCropFrame::ShowSelection() {
  const QRect r = Editor->Cropper.ImageRect();
  showing_ = true;
  sedt_Width->SetValue(r.width());
  sedt_Height->SetValue(r.height());
  sedt_Left->SetValue(r.left());
  sedt_Top->SetValue(r.top());
  showing_ = false;
  Editor->RefreshView();
}

void TCropFrame::sedt_DimChange(TObject* sender) {
  if (showing_)
    return;
  // The fields count picture pixels and the selection screen pixels, so a typed value is scaled
  // first: 101 at 50 % becomes 51.
  const auto screen = [this](int v) { return int(std::lround(v * Editor->Zoom / 100.0)); };
  QRect& s = Editor->Cropper.Selection;
  const int v = static_cast<TSpinEdit*>(sender)->Value();
  if (sender == sedt_Width)
    s.setWidth(screen(v));
  if (sender == sedt_Height)
    s.setHeight(screen(v));
  // Moving keeps the width, and the cut below then trims it: at 100 % in a picture 400 wide, a
  // selection 200 wide moved to 300 ends up 100 wide.
  if (sender == sedt_Left)
    s.moveLeft(screen(v));
  if (sender == sedt_Top)
    s.moveTop(screen(v));
  // Held inside the shown picture: the fields show what it took.
  s = s.intersected(Editor->Cropper.Area());
  ShowSelection();
}

// Cuts the editor's present bitmap and not Original, as the selection refers to what is shown.
TDIBitmap TCropFrame::Result() const { return Editor->Cropper.Crop(); }

void TCropFrame::Preview() {
  Editor->SetBitmap(Result());
  // The bitmap is now the cut piece, and the old selection no longer fits it. Selecting all of it
  // lets a following Apply keep the piece instead of cutting again.
  Editor->Cropper.SelectWhole();
  ShowSelection();
}

void TCropFrame::btn_ActionClick(TObject* sender) {
  if (sender == btn_Apply) {
    // The result must be taken while the selection is still visible: once Visible is off, Crop
    // returns the bitmap uncut. This path replaces the usual preview and close, which would leave
    // the new selection's outline on the picture.
    Editor->SetBitmap(Result());
    Editor->Cropper.Visible = false;
    Close();
    Editor->RefreshView();
    return;
  }
  TImageEditPanel::btn_ActionClick(sender);
}

void TCropFrame::Cancel() {
  // Switched off first, so that the redraw with the restored bitmap has no outline.
  Editor->Cropper.Visible = false;
  TImageEditPanel::Cancel();
}

// JPEG quality

VIVUR_DEFINE_CLASS(TCompressionFrame, TImageEditPanel, nullptr, [](auto&) {})

TCompressionFrame::TCompressionFrame(TComponent* owner, TImageEditor* editor) : TImageEditPanel(owner, editor) {
  SetName(QStringLiteral("CompressionFrame"));
  AddLabel(this, this, QStringLiteral("lbl_OrgSize"), u8("اندازه فعلي: "), {120, 8, 80, 20});
  lbl_OrgSizeValue = AddLabel(this, this, QStringLiteral("lbl_OrgSizeValue"), QString(), {20, 8, 96, 20});
  tb_CompQuality = MakeControl<TTrackBar>(this, this, QStringLiteral("tb_CompQuality"));
  tb_CompQuality->SetMin(0);
  tb_CompQuality->SetMax(100);
  tb_CompQuality->SetFrequency(5);
  tb_CompQuality->SetBounds(20, 36, 180, 32);
  lbl_Quality = AddLabel(this, this, QStringLiteral("lbl_Quality"), QString(), {20, 72, 180, 20});
  cb_GrayScale = MakeControl<TCheckBox>(this, this, QStringLiteral("cb_GrayScale"));
  cb_GrayScale->SetCaption(u8("سياه و سفيد"));
  cb_GrayScale->SetBounds(20, 96, 180, 20);
  tb_CompQuality->OnChange = [this](TObject* s) { tb_CompQualityChange(s); };
  // The box and the slider share one handler, since either change means encoding again from the
  // start.
  cb_GrayScale->OnClick = [this](TObject* s) { tb_CompQualityChange(s); };
  AddButtons(128, false);
  // The quality panel shows its result at once: apply is its default.
  btn_Preview->SetVisible(false);
}

void TCompressionFrame::Start() {
  Original = Editor->Bitmap;
  // Quality and format are saved beside the bitmap because this panel changes them in the editor
  // too; Cancel needs all of them.
  quality_ = Editor->Quality;
  qualityUnknown_ = Editor->QualityUnknown;
  format_ = Editor->Format;
  // Setting the slider and the box here must not recompress the picture, so merely opening the
  // panel leaves its pixels alone.
  starting_ = true;
  // An unknown quality is shown as 90, the value Encode uses in that case.
  tb_CompQuality->SetPosition(Editor->QualityUnknown ? 90 : Editor->Quality);
  cb_GrayScale->SetChecked(false);
  starting_ = false;
  lbl_OrgSizeValue->SetCaption(ImageSizeText(Editor->EncodedSize()));
  lbl_Quality->SetCaption(QString::number(tb_CompQuality->Position()) + QStringLiteral(" % "));
}

void TCompressionFrame::tb_CompQualityChange(TObject*) {
  if (!starting_)
    Recompress();
}

void TCompressionFrame::Recompress() {
  const int q = tb_CompQuality->Position();
  // Encodes from Original each time, so moving the slider back and forth does not pile up JPEG
  // losses.
  const QByteArray jpeg = EncodeJPEG(Original.ToImage(), q, cb_GrayScale->Checked());
  // Decoded again so that the window shows what the chosen quality really does. A grey result
  // keeps its 8 bits; anything else becomes 24-bit.
  QImage decoded = QImage::fromData(jpeg, "jpeg");
  if (decoded.format() != QImage::Format_Grayscale8)
    decoded = decoded.convertToFormat(QImage::Format_BGR888);
  // Set before SetBitmap, whose labels encode the bitmap to show its size and would otherwise
  // measure with the old quality.
  Editor->Quality = q;
  Editor->QualityUnknown = false;
  Editor->SetBitmap(TDIBitmap::FromImage(decoded));
  lbl_Quality->SetCaption(QString::number(q) + QStringLiteral(" % "));
}

void TCompressionFrame::Cancel() {
  // Restored before the base class puts the bitmap back, because that step refreshes the size and
  // format labels from these values.
  Editor->Quality = quality_;
  Editor->QualityUnknown = qualityUnknown_;
  Editor->Format = format_;
  TImageEditPanel::Cancel();
}

// colours

VIVUR_DEFINE_CLASS(TReduceColorsFrame, TImageEditPanel, nullptr, [](auto&) {})

TReduceColorsFrame::TReduceColorsFrame(TComponent* owner, TImageEditor* editor) : TImageEditPanel(owner, editor) {
  SetName(QStringLiteral("ReduceColorsFrame"));
  AddLabel(this, this, QStringLiteral("lbl_ColorReduction"), u8("تعداد رنگها: "), {20, 8, 180, 20});
  cb_ColorReduction = MakeControl<TComboBox>(this, this, QStringLiteral("cb_ColorReduction"));
  cb_ColorReduction->SetBounds(20, 30, 180, 24);
  // The position of an entry is its index into kReductions and kBits in ApplyReduction; reorder
  // all three together.
  for (const char* s : {"بدون تغيير", "سياه و سفيد", "طيف خاکستري 256 رنگ", "256 رنگ ويندوز", "16 رنگ", "256 رنگ"})
    cb_ColorReduction->Items()->Add(u8(s));
  AddLabel(this, this, QStringLiteral("lbl_DitherMode"), u8("Dithering: "), {20, 62, 180, 20});
  cb_DitherMode = MakeControl<TComboBox>(this, this, QStringLiteral("cb_DitherMode"));
  cb_DitherMode->SetBounds(20, 84, 180, 24);
  // The index is cast straight to TDitherMode, so these entries have to stay in that type's order.
  for (const char* s : {"Nearest color matching", "Floyd Steinberg", "Stucki", "Sierra", "Jarvis, Judice & Ninke",
                        "Stevenson & Arche", "Burkes"})
    cb_DitherMode->Items()->Add(u8(s));
  AddButtons(124, false);
}

void TReduceColorsFrame::Start() {
  Original = Editor->Bitmap;
  cb_ColorReduction->SetItemIndex(0);
  cb_DitherMode->SetItemIndex(0);
}

void TReduceColorsFrame::ApplyReduction() {
  // The entries in their order: none, black and white, grey, halftone, 16, 256.
  static constexpr TColorReduction kReductions[] = {rmNone,       rmBlackWhite, rmGrayScale,
                                                    rmWindows256, rmOptimal16,  rmOptimal256};
  static constexpr int kBits[] = {0, 1, 8, 8, 4, 8};
  // With nothing chosen the index is -1, which becomes entry 0, no change.
  const int entry = std::clamp(cb_ColorReduction->ItemIndex(), 0, 5);
  // Starts from Original each time, so trying one entry after another does not reduce an already
  // reduced picture.
  TDIBitmap b = ReduceColors(Original, kReductions[entry], TDitherMode(std::max(0, cb_DitherMode->ItemIndex())));
  // Only the 1- and 4-bit entries are packed down afterwards; 0 stands for no change, and the
  // 8-bit results are taken as they come.
  if (kBits[entry] == 1 || kBits[entry] == 4)
    OptimizeBitmap(b, kBits[entry]);
  // Sets the bitmap without SetBitmap and refreshes just the view and the size, since dimensions,
  // zoom and format stay the same here.
  Editor->Bitmap = std::move(b);
  Editor->RefreshView();
  Editor->SetImageSize(Editor->lbl_ImgSize, Editor->Bitmap);
}

// ---- the window

VIVUR_DEFINE_CLASS(TImageEditor, TForm, nullptr, [](auto&) {})

TImageEditor::TImageEditor(TComponent* owner) : TForm(owner) {
  SetBiDiMode(bdRightToLeft);
  SetCaption(u8(SImageEditorCaption));
  SetPosition(poScreenCenter);
  SetClientWidth(900);
  SetClientHeight(520);
  // Lets the form see Esc before the focused control does, which FormKeyDown needs.
  SetKeyPreview(true);
  tb_EditImage = MakeControl<TToolBar>(this, this, QStringLiteral("tb_EditImage"));
  tb_EditImage->SetAlign(alTop);
  tb_EditImage->SetShowHint(true);
  // The buttons carry their hints as captions, on as many rows as they need.
  tb_EditImage->SetShowCaptions(true);
  tb_EditImage->SetWrapable(true);
  tb_EditImage->SetHeight(2 * tb_EditImage->ButtonHeight() + 4);
  auto menu = [this](const char* name) {
    auto* m = Create<TPopupMenu>(this);
    m->SetName(QString::fromLatin1(name));
    return m;
  };
  // Takes the handler as a member pointer and wraps it, so each menu entry below is a single line
  // that names its method.
  auto item = [this](TPopupMenu* m, const char* name, const char* caption, void (TImageEditor::*handler)(TObject*)) {
    auto* i = Create<TMenuItem>(this);
    i->SetName(QString::fromLatin1(name));
    i->SetCaption(u8(caption));
    i->OnClick = [this, handler](TObject* s) { (this->*handler)(s); };
    m->Items()->Add(i);
    return i;
  };
  ddm_Zoom = menu("ddm_Zoom");
  mi_ZoomActualSize = item(ddm_Zoom, "mi_ZoomActualSize", "اندازه واقعي", &TImageEditor::mi_ZoomActualSizeClick);
  mi_FitWidth = item(ddm_Zoom, "mi_FitWidth", "ملاحظه کل عرض تصوير", &TImageEditor::mi_FitWidthClick);
  mi_FitHeight = item(ddm_Zoom, "mi_FitHeight", "ملاحظه کل ارتفاع تصوير", &TImageEditor::mi_FitHeightClick);
  mi_FitImageZoom = item(ddm_Zoom, "mi_FitImageZoom", "ملاحظه کل تصوير", &TImageEditor::mi_FitImageZoomClick);
  mi_CustomZoom = item(ddm_Zoom, "mi_CustomZoom", "اندازه دلخواه ...", &TImageEditor::mi_CustomZoomClick);
  ddm_Convert = menu("ddm_Convert");
  mi_C2Bitmap = item(ddm_Convert, "mi_C2Bitmap", "تبديل به Bitmap", &TImageEditor::mi_C2BitmapClick);
  mi_C2Jpg = item(ddm_Convert, "mi_C2Jpg", "تبديل به Jpeg", &TImageEditor::mi_C2JpgClick);
  mi_C2Gif = item(ddm_Convert, "mi_C2Gif", "تبديل به Gif", &TImageEditor::mi_C2GifClick);

  // One row per tool button: the field that receives it, its name, its hint and its handler. The
  // order of the rows is the order on the bar. A row without a handler is a button that opens a
  // menu, set up after the loop, and is left out of the picture's menu.
  struct Tool {
    TToolButton* TImageEditor::*button;
    const char* name;
    const char* hint;
    void (TImageEditor::*handler)(TObject*);
  };
  const Tool tools[] = {
      {&TImageEditor::tb_Refresh, "tb_Refresh", "باز خواني تصوير اوليه", &TImageEditor::tb_RefreshClick},
      {&TImageEditor::tb_Load, "tb_Load", "خواندن از فايل", &TImageEditor::tb_LoadClick},
      {&TImageEditor::tb_Save, "tb_Save", "ذخيره در فايل", &TImageEditor::tb_SaveClick},
      {&TImageEditor::tb_RotateRight, "tb_RotateRight", "چرخش به راست", &TImageEditor::tb_RotateRightClick},
      {&TImageEditor::tb_RotateLeft, "tb_RotateLeft", "چرخش به چپ", &TImageEditor::tb_RotateLeftClick},
      {&TImageEditor::tb_FlipHorz, "tb_FlipHorz", "گردش افقي", &TImageEditor::tb_FlipHorzClick},
      {&TImageEditor::tb_FlipVert, "tb_FlipVert", "گردش عمودي", &TImageEditor::tb_FlipVertClick},
      {&TImageEditor::tb_ZoomIn, "tb_ZoomIn", "بزرگ نمايي", &TImageEditor::tb_ZoomInClick},
      {&TImageEditor::tb_ZoomOut, "tb_ZoomOut", "کوچک نمايي", &TImageEditor::tb_ZoomOutClick},
      {&TImageEditor::tb_Zoom, "tb_Zoom", "تنظيم ميزان بزرگنمايي", nullptr},
      {&TImageEditor::tb_CopyClipBoard, "tb_CopyClipBoard", "کپي به ClipBoard", &TImageEditor::tb_CopyClipBoardClick},
      {&TImageEditor::tb_PasteClipBoard, "tb_PasteClipBoard", "فراخواني از ClipBoard",
       &TImageEditor::tb_PasteClipBoardClick},
      {&TImageEditor::tb_Clear, "tb_Clear", "پاک کردن تصوير", &TImageEditor::tb_ClearClick},
      {&TImageEditor::tb_Convert, "tb_Convert", "تبديل فرمت فايل", nullptr},
      {&TImageEditor::tb_Resize, "tb_Resize", "تغيير اندازه تصوير", &TImageEditor::tb_ResizeClick},
      {&TImageEditor::tb_Crop, "tb_Crop", "برش", &TImageEditor::tb_CropClick},
      {&TImageEditor::tb_ChangeQuality, "tb_ChangeQuality", "تغيير کيفيت", &TImageEditor::tb_ChangeQualityClick},
      {&TImageEditor::tb_ReduceColors, "tb_ReduceColors", "کاهش تعداد رنگها", &TImageEditor::tb_ReduceColorsClick},
  };
  pm_Image = menu("pm_Image");
  for (const Tool& t : tools) {
    auto* b = MakeControl<TToolButton>(this, tb_EditImage, QString::fromLatin1(t.name));
    b->SetHint(u8(t.hint));
    b->SetCaption(u8(t.hint));
    this->*t.button = b;
    if (t.handler) {
      // The handler is copied into the closure because t belongs to a table that is gone once the
      // constructor ends.
      b->OnClick = [this, h = t.handler](TObject* s) { (this->*h)(s); };
      // The picture's menu repeats the tool bar's buttons.
      auto* i = Create<TMenuItem>(this);
      i->SetCaption(u8(t.hint));
      i->OnClick = [this, h = t.handler](TObject* s) { (this->*h)(s); };
      pm_Image->Items()->Add(i);
    }
  }
  tb_Zoom->SetStyle(tbsDropDown);
  tb_Zoom->SetDropdownMenu(ddm_Zoom);
  // A click on the button itself opens the menu too, so the small arrow is not the only way to it.
  tb_Zoom->OnClick = [this](TObject*) { tb_Zoom->DropDown(); };
  tb_Convert->SetStyle(tbsDropDown);
  tb_Convert->SetDropdownMenu(ddm_Convert);
  tb_Convert->OnClick = [this](TObject*) { tb_Convert->DropDown(); };

  pnl_Bottom = MakeControl<TPanel>(this, this, QStringLiteral("pnl_Bottom"));
  pnl_Bottom->SetAlign(alBottom);
  pnl_Bottom->SetHeight(64);
  auto status = [this](const char* caption, int x, int y, const char* name) {
    // The caption stands 110 pixels to the right of its value, for reading from right to left.
    // Only the value's label is returned, as the caption does not change.
    AddLabel(this, pnl_Bottom, QString::fromLatin1(name) + QStringLiteral("_Caption"), u8(caption),
             {x + 110, y, 110, 20});
    return AddLabel(this, pnl_Bottom, QString::fromLatin1(name), QString(), {x, y, 106, 20});
  };
  lbl_ImgSize = status("اندازه تصوير: ", 530, 8, "lbl_ImgSize");
  lbl_ImgDim = status("ابعاد تصوير: ", 530, 34, "lbl_ImgDim");
  lbl_Zoom = status("ميزان بزرگنمايي :", 300, 8, "lbl_Zoom");
  lbl_FileFormat = status("فرمت تصوير:", 300, 34, "lbl_FileFormat");
  btn_Save = MakeControl<TButton>(this, pnl_Bottom, QStringLiteral("btn_Save"));
  btn_Save->SetCaption(u8("ذخيره"));
  btn_Save->SetBounds(110, 18, 90, 28);
  btn_Save->SetModalResult(mrOk);
  btn_Save->SetDefault(true);
  btn_Cancel = MakeControl<TButton>(this, pnl_Bottom, QStringLiteral("btn_Cancel"));
  btn_Cancel->SetCaption(u8("لغو"));
  btn_Cancel->SetBounds(10, 18, 90, 28);
  btn_Cancel->SetModalResult(mrCancel);

  pnl_Inf = MakeControl<TPanel>(this, this, QStringLiteral("pnl_Inf"));
  pnl_Inf->SetAlign(alRight);
  pnl_Inf->SetWidth(220);
  pnl_Inf->SetVisible(false);
  ResizeFrame = Create<TResizeFrame>(this, this);
  CropFrame = Create<TCropFrame>(this, this);
  CompressionFrame = Create<TCompressionFrame>(this, this);
  ReduceColorsFrame = Create<TReduceColorsFrame>(this, this);
  for (TImageEditPanel* p :
       {static_cast<TImageEditPanel*>(ResizeFrame), static_cast<TImageEditPanel*>(CropFrame),
        static_cast<TImageEditPanel*>(CompressionFrame), static_cast<TImageEditPanel*>(ReduceColorsFrame)}) {
    // All four panels fill the same side area, so no more than one may be visible; OpenPanel sees
    // to that.
    p->SetParent(pnl_Inf);
    p->SetAlign(alClient);
  }

  sb_Image = MakeControl<TScrollBox>(this, this, QStringLiteral("sb_Image"));
  sb_Image->SetAlign(alClient);
  MainImage = MakeControl<TImage>(this, sb_Image, QStringLiteral("MainImage"));
  MainImage->SetAutoSize(true);
  MainImage->SetPopupMenu(pm_Image);
  MainImage->OnDblClick = [this](TObject* s) { MainImageDblClick(s); };
  MainImage->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    MainImageMouseDown(s, b, sh, x, y);
  };
  MainImage->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { MainImageMouseMove(s, sh, x, y); };
  MainImage->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    MainImageMouseUp(s, b, sh, x, y);
  };
  OnKeyDown = [this](TObject* s, quint16& k, TShiftState sh) { FormKeyDown(s, k, sh); };
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
  // Comes last, because these two write to the image and the status labels created above.
  RefreshView();
  RefreshLabels();
}

TImageEditor::~TImageEditor() = default;

bool TImageEditor::Execute(TPicture* picture, int maxSizeKB) {
  // Refused before the window is built, so there is nothing to free yet.
  if (!picture)
    throw Exception(u8(SImageEditorNoPicture));
  auto* editor = Create<TImageEditor>(nullptr);
  // Frees the window on every way out, including an exception from loading or storing.
  struct Guard {
    TImageEditor* e;
    ~Guard() { e->Free(); }
  } guard{editor};
  editor->MaxSizeKB = maxSizeKB;
  editor->LoadFromPicture(picture);
  // Copies taken right after loading, which tb_RefreshClick goes back to.
  editor->InitialBitmap = editor->Bitmap;
  editor->InitialFormat = editor->Format;
  // Any result but mrOk leaves the caller's picture as it was. With mrOk, FormCloseQuery has
  // already compared the encoded size with MaxSizeKB.
  if (editor->ShowModal() != mrOk)
    return false;
  editor->StoreToPicture(picture);
  return true;
}

// Accepts exactly these three names, case included; any other, an empty one too, throws.
TImageClass GraphicClassOf(const QString& graphicClass) {
  if (graphicClass == QLatin1String("TBitmap"))
    return TImageClass::Bitmap;
  if (graphicClass == QLatin1String("TJPEGImage"))
    return TImageClass::JPEG;
  if (graphicClass == QLatin1String("TGIFImage"))
    return TImageClass::GIF;
  throw Exception(u8(SImageEditorFormats));
}

void TImageEditor::SetGraphicClass(const QString& graphicClass) { Format = GraphicClassOf(graphicClass); }

void TImageEditor::LoadFromPicture(TPicture* picture) {
  // The change handler is taken out while the picture is read, so that reading does not notify its
  // owner. Restore puts it back even when an exception leaves the method. The explicit nullptr is
  // needed because a moved-from function has no defined content.
  auto onChange = std::move(picture->OnChange);
  picture->OnChange = nullptr;
  struct Restore {
    TPicture* p;
    std::function<void()>& f;
    ~Restore() { p->OnChange = std::move(f); }
  } restore{picture, onChange};
  // Decoded aside first: a picture that is refused changes nothing.
  TImageClass format = TImageClass::Bitmap;
  TDIBitmap bitmap;
  const QImage& image = picture->Image();
  // An empty picture is no error: it loads as an empty bitmap in the Bitmap format.
  if (!image.isNull() && image.width() > 0 && image.height() > 0) {
    format = GraphicClassOf(picture->GraphicClass());
    if (!PictureSizeAllowed(image.width(), image.height()))
      throw Exception(u8(SImageEditorFormats));
    // Colour JPEGs are brought to 24 bits, while a grey one keeps its 8, the same rule as in the
    // quality panel.
    if (format == TImageClass::JPEG && image.format() != QImage::Format_Grayscale8)
      bitmap = TDIBitmap::FromImage(image.convertToFormat(QImage::Format_BGR888));
    else
      bitmap = TDIBitmap::FromImage(image);
    // A 4-bit bitmap is read as 8-bit indices: packed back as it was.
    const QByteArray bmp = GraphicBytes(picture);
    // The 16-bit field at offset 28 of a BMP file is its bits per pixel. The size test keeps the
    // read inside the data.
    if (format == TImageClass::Bitmap && bmp.size() > 30 && bmp.startsWith("BM") &&
        qFromLittleEndian<quint16>(bmp.constData() + 28) == 4)
      OptimizeBitmap(bitmap, 4);
  }
  Format = format;
  Bitmap = std::move(bitmap);
  // The decoded image does not tell the quality it was saved with, so Encode falls back to 90
  // until the user picks one.
  QualityUnknown = true;
  // Puts the zoom through its rule for the new bitmap: an empty one goes back to 100, another
  // keeps the present zoom. An unchanged zoom redraws nothing, hence the RefreshView after it.
  SetZoom(Zoom);
  RefreshView();
  RefreshLabels();
}

// Turns a bitmap into a file's bytes in the present Format, or into no bytes when it is empty. For
// JPEG a quality of 0 or more from the caller wins, then 90 if the picture's own is unknown, then
// Quality.
QByteArray TImageEditor::Encode(const TDIBitmap& bitmap, int jpegQuality) const {
  if (bitmap.Empty())
    return {};
  switch (Format) {
    case TImageClass::JPEG:
      return EncodeJPEG(bitmap.ToImage(), jpegQuality >= 0 ? jpegQuality : QualityUnknown ? 90 : Quality, false);
    case TImageClass::GIF: return EncodeGIF(bitmap);
    default: {
      QByteArray out;
      QBuffer buf(&out);
      buf.open(QIODevice::WriteOnly);
      if (!QImageWriter(&buf, "bmp").write(bitmap.ToImage()))
        throw EInvalidGraphic(QStringLiteral("Cannot write the bitmap"));
      return out;
    }
  }
}

// Measures by really encoding, so every call costs a full encoding of the bitmap; each refresh of
// the labels includes one.
qint64 TImageEditor::EncodedSize(const TDIBitmap& bitmap) const { return Encode(bitmap).size(); }

void TImageEditor::StoreToPicture(TPicture* picture) const {
  // A cleared picture is stored as empty data, which empties the caller's picture too.
  if (!HasImage()) {
    picture->SetData(QByteArray());
    return;
  }
  picture->SetData(GraphicData(GraphicClassName(Format), Encode(Bitmap)));
}

void TImageEditor::SetImageSize(TLabel* label, const TDIBitmap& bitmap) const {
  bool large = false;
  label->SetCaption(ImageSizeText(EncodedSize(bitmap), &large));
  // Red and bold from 100 KB up, as ImageSizeText reports it. This is only a hint and has nothing
  // to do with MaxSizeKB.
  label->Font()->SetColor(large ? clRed : clBlue);
  label->Font()->SetStyle(large ? (1u << fsBold) : 0u);
}

void TImageEditor::RefreshLabels() {
  SetImageSize(lbl_ImgSize, Bitmap);
  lbl_ImgDim->SetCaption(QStringLiteral("%1 X %2").arg(Bitmap.Width()).arg(Bitmap.Height()));
  lbl_Zoom->SetCaption(QString::number(Zoom) + QStringLiteral(" % "));
  // Indexed by TImageClass, so the names must stay in its order, as must the two tables in
  // tb_SaveClick.
  static const char* const names[] = {"Bitmap", "JPEG", "GIF"};
  lbl_FileFormat->SetCaption(QString::fromLatin1(names[int(Format)]));
}

void TImageEditor::RefreshView() {
  QImage shown = Bitmap.ToImage();
  if (!shown.isNull() && Zoom != 100) {
    const int w = int(std::lround(Bitmap.Width() * Zoom / 100.0)), h = int(std::lround(Bitmap.Height() * Zoom / 100.0));
    // A side can round to nothing, such as 4 pixels at 10 %, which gives 0.4; a null image is
    // shown then.
    shown = w > 0 && h > 0 ? shown.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation) : QImage();
  }
  if (Cropper.Visible && !shown.isNull()) {
    // The selection's outline and its eight handles.
    shown = shown.convertToFormat(QImage::Format_RGB32);
    QPainter p(&shown);
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    // A one-pixel pen draws a rectangle one pixel larger than its size says, so it is made smaller
    // to stay within the selection.
    p.drawRect(Cropper.Selection.adjusted(0, 0, -1, -1));
    const QRect r = Cropper.Selection;
    // The same eight points as in TCropUtil::HitTest; if one list changes alone, the handles are
    // no longer where the mouse finds them.
    for (const QPoint c :
         {QPoint(r.center().x(), r.top()), QPoint(r.center().x(), r.bottom() + 1),
          QPoint(r.right() + 1, r.center().y()), QPoint(r.left(), r.center().y()), r.topLeft(),
          QPoint(r.right() + 1, r.top()), QPoint(r.left(), r.bottom() + 1), QPoint(r.right() + 1, r.bottom() + 1)})
      p.fillRect(QRect(c - QPoint(TCropUtil::kHandle / 2, TCropUtil::kHandle / 2),
                       QSize(TCropUtil::kHandle, TCropUtil::kHandle)),
                 Qt::black);
  }
  MainImage->Picture()->SetImage(shown);
  // The image sits at the scroll box's origin at exactly its zoomed size, so mouse positions on it
  // can be used directly as selection coordinates.
  MainImage->SetBounds(0, 0, shown.width(), shown.height());
}

// The usual way to change the picture. It takes the bitmap by value, so a panel that passes its
// Original keeps its own copy.
void TImageEditor::SetBitmap(TDIBitmap bitmap) {
  Bitmap = std::move(bitmap);
  RefreshView();
  RefreshLabels();
}

void TImageEditor::SetFormat(TImageClass format) {
  // Only the target format changes; the pixels stay, and the labels then show the size in the new
  // format.
  Format = format;
  RefreshLabels();
}

void TImageEditor::SetZoom(int value) {
  // Without an image the zoom is held at 100; otherwise it stays within 10 to 1000, so the zoom
  // buttons and fit may ask for more without checking.
  const int z = HasImage() ? std::clamp(value, 10, 1000) : 100;
  if (z == Zoom)
    return;
  Zoom = z;
  lbl_Zoom->SetCaption(QString::number(Zoom) + QStringLiteral(" % "));
  RefreshView();
}

void TImageEditor::fit(bool width, bool height) {
  if (!HasImage())
    return;
  // Twice: scroll bars that come or go on the first change the client area.
  for (int pass = 0; pass < 2; ++pass) {
    const QRect client = sb_Image->ClientRect();
    // Starts at the largest zoom and takes the smaller of the sides asked for. With a client area
    // of 600 by 400 and a picture of 1200 by 500, width gives 50 and height 80, so fitting both
    // gives 50. The division rounds down, so the picture does not exceed the area.
    int z = 1000;
    if (width)
      z = std::min(z, client.width() * 100 / Bitmap.Width());
    if (height)
      z = std::min(z, client.height() * 100 / Bitmap.Height());
    SetZoom(z);
    // Lets the scroll box lay itself out again, so that the second pass measures the changed
    // client area.
    ProcessMessages();
  }
}

void TImageEditor::mi_FitWidthClick(TObject*) { fit(true, false); }
void TImageEditor::mi_FitHeightClick(TObject*) { fit(false, true); }
void TImageEditor::mi_FitImageZoomClick(TObject*) { fit(true, true); }

void TImageEditor::mi_CustomZoomClick(TObject*) {
  int z = Zoom;
  if (TCustomZoomForm::Execute(z))
    SetZoom(z);
}

void TImageEditor::RotatePic(bool clockwise) {
  if (HasImage())
    SetBitmap(RotateBitmap(Bitmap, clockwise));
}

void TImageEditor::FlipHorizontal() {
  if (HasImage())
    SetBitmap(FlipBitmapHorizontal(Bitmap));
}

void TImageEditor::FlipVertical() {
  if (HasImage())
    SetBitmap(FlipBitmapVertical(Bitmap));
}

void TImageEditor::tb_RefreshClick(TObject*) {
  // Quality and format go back first, as SetBitmap refreshes labels that depend on both. The zoom
  // is kept.
  QualityUnknown = true;
  Format = InitialFormat;
  SetBitmap(InitialBitmap);
}

void TImageEditor::tb_LoadClick(TObject*) {
  auto* dlg = Create<TOpenDialog>(this);
  QStringList patterns;
  for (const QByteArray& f : QImageReader::supportedImageFormats())
    patterns << QStringLiteral("*.") + QString::fromLatin1(f);
  dlg->SetFilter(QStringLiteral("All (%1)").arg(patterns.join(QLatin1Char(' '))));
  dlg->SetDefaultExt(QStringLiteral("bmp"));
  dlg->SetTitle(u8("انتخاب فايل حاوي تصوير"));
  const bool chosen = dlg->Execute(this);
  // The path is copied before the dialog is freed.
  const QString path = dlg->FileName();
  dlg->Free();
  if (!chosen)
    return;
  SetZoom(100);
  TPicture picture;
  try {
    // Other formats the platform reads are not edited here.
    const QByteArray format = QImageReader::imageFormat(path);
    // The filter offers every format the platform reads, but only these three go on. A refused
    // file runs into the handler below and so empties the editor as well.
    if (format != "bmp" && format != "jpeg" && format != "gif")
      throw Exception(u8(SImageEditorFormats));
    LoadPictureFile(&picture, path);
    LoadFromPicture(&picture);
  } catch (const Exception&) {
    // What could not be taken leaves the picture empty.
    Format = TImageClass::Bitmap;
    SetBitmap(TDIBitmap());
    // Passed on after the editor is emptied, so the user still gets the message.
    throw;
  }
}

void TImageEditor::tb_SaveClick(TObject*) {
  if (!HasImage())
    return;
  static const char* const filters[] = {"Bitmap (*.bmp)", "JPEG (*.jpg *.jpeg)", "GIF (*.gif)"};
  static const char* const exts[] = {"bmp", "jpg", "gif"};
  auto* dlg = Create<TSaveDialog>(this);
  dlg->SetFilter(QString::fromLatin1(filters[int(Format)]));
  dlg->SetDefaultExt(QString::fromLatin1(exts[int(Format)]));
  dlg->SetTitle(u8("تعيين نام فايل حاوي تصوير"));
  const bool chosen = dlg->Execute(this);
  const QString path = dlg->FileName();
  dlg->Free();
  if (!chosen)
    return;
  // Saved with the format's own defaults (JPEG at 90).
  const QByteArray bytes = Encode(Bitmap, 90);
  // The bytes are ready before the file is opened, so a failed encoding does not truncate an
  // existing file. A write that falls short counts as a failure too.
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
    throw EFCreateError(QStringLiteral("Cannot create file \"%1\".").arg(path));
}

void TImageEditor::tb_CopyClipBoardClick(TObject*) {
  if (HasImage())
    QApplication::clipboard()->setImage(Bitmap.ToImage().copy());
}

void TImageEditor::tb_PasteClipBoardClick(TObject*) {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  // A clipboard without a picture is passed over silently; only an oversized picture raises a
  // message.
  if (!data || !data->hasImage())
    return;
  const QImage image = qvariant_cast<QImage>(data->imageData());
  if (image.isNull())
    return;
  if (!PictureSizeAllowed(image.width(), image.height()))
    throw Exception(u8(SImageEditorFormats));
  // A pasted picture has no file format of its own, so it becomes a Bitmap, set before SetBitmap
  // refreshes the labels.
  QualityUnknown = true;
  Format = TImageClass::Bitmap;
  SetBitmap(TDIBitmap::FromImage(image));
}

void TImageEditor::tb_ClearClick(TObject*) {
  Format = TImageClass::Bitmap;
  Bitmap = TDIBitmap();
  // Set directly and not through SetZoom, so that the view is redrawn once, after all three values
  // are in place.
  Zoom = 100;
  RefreshView();
  RefreshLabels();
}

void TImageEditor::mi_C2BitmapClick(TObject*) {
  if (HasImage())
    SetFormat(TImageClass::Bitmap);
}

void TImageEditor::mi_C2GifClick(TObject*) {
  if (HasImage())
    SetFormat(TImageClass::GIF);
}

void TImageEditor::mi_C2JpgClick(TObject*) {
  if (!HasImage())
    return;
  // The panel remembers the format before the conversion: its Cancel
  // returns to it.
  OpenPanel(CompressionFrame);
  CompressionFrame->Start();
  SetFormat(TImageClass::JPEG);
}

// The picture's menu runs the same handlers as the buttons, so it is taken away with them;
// otherwise a right click could change the bitmap under an open panel.
void TImageEditor::EnableTools(bool enable) {
  for (int i = 0; i < tb_EditImage->ButtonCount(); ++i)
    tb_EditImage->Buttons(i)->SetEnabled(enable);
  MainImage->SetPopupMenu(enable ? pm_Image : nullptr);
}

void TImageEditor::OpenPanel(TImageEditPanel* panel) {
  EnableTools(false);
  for (TImageEditPanel* p :
       {static_cast<TImageEditPanel*>(ResizeFrame), static_cast<TImageEditPanel*>(CropFrame),
        static_cast<TImageEditPanel*>(CompressionFrame), static_cast<TImageEditPanel*>(ReduceColorsFrame)})
    p->SetVisible(p == panel);
  pnl_Inf->SetVisible(true);
  btn_Save->SetDefault(false);
  // Enter runs the preview where there is one. The quality panel hides its preview button, so
  // there Apply takes its place.
  TButton* main = panel->btn_Preview->Visible() ? panel->btn_Preview : panel->btn_Apply;
  main->SetDefault(true);
  // Only a window that is showing can give a control the focus.
  if (Visible())
    main->SetFocus();
}

TImageEditPanel* TImageEditor::OpenedPanel() const {
  // The side area is tested first; when it is hidden no panel counts as open, whatever its own
  // flag says.
  if (!pnl_Inf->Visible())
    return nullptr;
  for (TImageEditPanel* p :
       {static_cast<TImageEditPanel*>(CropFrame), static_cast<TImageEditPanel*>(ResizeFrame),
        static_cast<TImageEditPanel*>(CompressionFrame), static_cast<TImageEditPanel*>(ReduceColorsFrame)})
    if (p->Visible())
      return p;
  return nullptr;
}

void TImageEditor::tb_ResizeClick(TObject*) {
  if (!HasImage())
    return;
  OpenPanel(ResizeFrame);
  ResizeFrame->Start();
}

void TImageEditor::tb_CropClick(TObject*) {
  if (!HasImage())
    return;
  OpenPanel(CropFrame);
  CropFrame->Start();
}

void TImageEditor::tb_ChangeQualityClick(TObject*) {
  if (!HasImage())
    return;
  // Refused before OpenPanel, so the tools stay enabled. Other formats reach the panel through
  // mi_C2JpgClick.
  if (Format != TImageClass::JPEG)
    throw Exception(u8(SImageEditorQualityJpegOnly));
  OpenPanel(CompressionFrame);
  CompressionFrame->Start();
}

void TImageEditor::tb_ReduceColorsClick(TObject*) {
  if (!HasImage())
    return;
  OpenPanel(ReduceColorsFrame);
  ReduceColorsFrame->Start();
}

// Throws when size is above the limit; a limit of 0 or less means none. With 100 KB, 102400 bytes
// still pass and 102401 do not. The message gives whole KB, rounded down, so the exact bytes stand
// beside them.
void CheckPictureSize(qint64 size, int maxSizeKB) {
  if (maxSizeKB <= 0)
    return;
  const qint64 limit = qint64(maxSizeKB) * 1024;
  if (size <= limit)
    return;
  throw Exception(u8(SImageEditorTooLarge) + QStringLiteral("\n\n") +
                  QString::fromUtf8("حداكثر اندازه قابل قبول: %1KB (%2Bytes)").arg(maxSizeKB).arg(limit) +
                  QLatin1Char('\n') + QString::fromUtf8("اندازه تصوير: %1KB (%2Bytes)").arg(size / 1024).arg(size));
}

void TImageEditor::CheckMaxSize() const {
  // Tested here as well, to spare a full encoding when there is no limit.
  if (MaxSizeKB > 0)
    CheckPictureSize(EncodedSize(), MaxSizeKB);
}

void TImageEditor::FormCloseQuery(TObject*, bool& canClose) {
  // Only saving is held to the size limit; Cancel closes the window with a picture of any size.
  if (ModalResult() == mrOk)
    canClose = RunShowingException([this] { CheckMaxSize(); });
}

void TImageEditor::FormKeyDown(TObject*, quint16& key, TShiftState) {
  if (key != kKeyEscape)
    return;
  // Cleared so that the key is not handled a second time elsewhere.
  key = 0;
  // Esc cancels an open panel first, exactly as its button would, and closes the window only when
  // none is open.
  if (TImageEditPanel* p = OpenedPanel())
    p->btn_ActionClick(p->btn_Cancel);
  else
    SetModalResult(mrCancel);
}

void TImageEditor::MainImageMouseDown(TObject*, TMouseButton button, TShiftState, int x, int y) {
  if (button != mbLeft || !CropFrame->Visible())
    return;
  // The same step as TCropUtil::step. The press point is snapped to it: at 300 %, x = 100 becomes
  // 99, so new selections start on a picture pixel's edge.
  const int s = Zoom > 100 ? Zoom / 100 : 1;
  const QPoint p(x - x % s, y - y % s);
  dragHandle_ = Cropper.HitTest(p);
  dragFrom_ = p;
  dragging_ = true;
  if (dragHandle_ < 0) {
    // A new selection from the press point.
    Cropper.Selection = QRect(p, QSize(0, 0));
    Cropper.Visible = true;
  }
}

void TImageEditor::MainImageMouseMove(TObject*, TShiftState, int x, int y) {
  if (!CropFrame->Visible())
    return;
  // One cursor for each value HitTest returns from 0 to 8, in its order.
  static constexpr int kCursors[] = {crSizeNS,   crSizeNS,   crSizeWE,   crSizeWE, crSizeNWSE,
                                     crSizeNESW, crSizeNESW, crSizeNWSE, crSizeAll};
  // With no button held down, moving only changes the cursor to show what a press would grab.
  if (!dragging_) {
    const int h = Cropper.HitTest(QPoint(x, y));
    MainImage->SetCursor(h < 0 ? int(crDefault) : kCursors[h]);
    return;
  }
  const int s = Zoom > 100 ? Zoom / 100 : 1;
  QPoint delta(x - dragFrom_.x(), y - dragFrom_.y());
  delta = QPoint(delta.x() - delta.x() % s, delta.y() - delta.y() % s);
  if (dragHandle_ < 0) {
    // The new selection spans from its start to the mouse, never before
    // the picture's start.
    const QPoint to(std::max(0, dragFrom_.x() + delta.x()), std::max(0, dragFrom_.y() + delta.y()));
    // The mouse may go to any side of the start, so the corner is the smaller of the two values:
    // from (50, 50) to (20, 80) the selection is 30 by 30 at (20, 50). dragFrom_ stays at the
    // press point for this.
    const int l = std::min(dragFrom_.x(), to.x()), t = std::min(dragFrom_.y(), to.y());
    Cropper.Selection = QRect(l, t, std::abs(to.x() - dragFrom_.x()), std::abs(to.y() - dragFrom_.y()))
                            .intersected(Cropper.Area());
  } else {
    Cropper.Drag(dragHandle_, delta);
    // Here the start follows the mouse, so each move adds only what is new. Just the snapped part
    // is added: with a step of 3, a move of 7 uses 6 and the last pixel counts in the next move.
    dragFrom_ += delta;
  }
  RefreshView();
}

void TImageEditor::MainImageMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
  if (!dragging_)
    return;
  dragging_ = false;
  // During the drag only the picture is redrawn; the number fields take the final selection here.
  CropFrame->ShowSelection();
}

void InstallImageEditor() {
  // Registers the editor for picture fields that hold raw file bytes. The bytes are replaced only
  // when the user saves; a cancelled edit returns false and leaves them as they were. Empty bytes
  // match no known start and throw like an unknown format.
  SetEditPictureHook([](QByteArray& bytes, int maxSizeKB) {
    // The field holds a picture file: its class by its first bytes.
    QString cls;
    if (bytes.startsWith("BM"))
      cls = QStringLiteral("TBitmap");
    else if (bytes.startsWith("\xFF\xD8"))
      cls = QStringLiteral("TJPEGImage");
    else if (bytes.startsWith("GIF"))
      cls = QStringLiteral("TGIFImage");
    else
      throw Exception(u8(SImageEditorFormats));
    TPicture picture;
    picture.SetData(GraphicData(cls, bytes));
    if (!TImageEditor::Execute(&picture, maxSizeKB))
      return false;
    bytes = GraphicBytes(&picture);
    return true;
  });
}
