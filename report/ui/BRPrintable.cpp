/*
 * Keeps a printable control's pixel bounds, its measures and its alignment in the band in step,
 * and decides where and on which pages it prints. SetBounds is the centre: a change from outside
 * is copied into the size object, then both alignment routines may move the control again, with
 * flags that stop the recursion. SetParent takes units, zoom and report from the parent. For a
 * run, Prepare fetches the printer, Print draws the frame through PrintRect, and Unprepare drops
 * the printer, without which Print does nothing.
 */
#include "report/ui/BRPrintable.h"

#include "platform/print/PagePicture.h"
#include "report/ui/BRPrinter.h"
#include "report/ui/BandReport.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <cmath>

const TEnumInfo& ZpdAlignInfo() {
  static const TEnumInfo e{QStringLiteral("TZpdAlign"),
                           {"npaAnchorLeft", "npaAnchorRight", "npaAnchorBoth", "npaAlignLeft", "npaAlignRight",
                            "npaCenter"}};
  return e;
}

const TEnumInfo& ZpdLayoutInfo() {
  static const TEnumInfo e{QStringLiteral("TZpdLayout"), {"nlNormal", "nlExpandable", "nlMovable"}};
  return e;
}

const TEnumInfo& ZpdAppCtrlInfo() {
  static const TEnumInfo e{QStringLiteral("TZpdAppCtrl"),
                           {"nacNotInFirstPage", "nacNotInLastPage", "nacOddPagesOnly", "nacEvenPagesOnly",
                            "nacFirstPageOnly", "nacLastPageOnly"}};
  return e;
}

const TClassInfo* TBRPrintableEditor::ControlClass() { return &TBRPrintable::StaticClassInfo(); }

namespace {
std::unique_ptr<TBRPrintableEditor> makeEditor(TBRPrintable* c) { return std::make_unique<TBRPrintableEditor>(c); }
// A margin of 0 is the default of cellMargins_, so it needs no place in the stored form.
bool marginStored(double v) { return v != 0; }
}  // namespace

VIVUR_DEFINE_CLASS(TBRPrintable, TWinControl, nullptr, [](TClassBuilder<TBRPrintable>& b) {
  b.Publish({&TControl::PropertyPool()}, {"Enabled"});
  b.Object("Frame", &TBRPrintable::Frame);
  b.Object("Size", &TBRPrintable::Size);
  b.Prop("XMLData", TPropKind::WideString, &TBRPrintable::XMLData, &TBRPrintable::SetXMLData);
  b.Enum("ZpdAlign", ZpdAlignInfo(), &TBRPrintable::ZpdAlign, &TBRPrintable::SetZpdAlign).Def(npaAnchorLeft);
  b.Prop("CellLeftMargin", TPropKind::Float, &TBRPrintable::CellLeftMargin, &TBRPrintable::SetCellLeftMargin)
      .StoredIf([](const TPersistent* o) { return marginStored(static_cast<const TBRPrintable*>(o)->CellLeftMargin()); });
  b.Prop("CellRightMargin", TPropKind::Float, &TBRPrintable::CellRightMargin, &TBRPrintable::SetCellRightMargin)
      .StoredIf([](const TPersistent* o) { return marginStored(static_cast<const TBRPrintable*>(o)->CellRightMargin()); });
  b.Prop("CellTopMargin", TPropKind::Float, &TBRPrintable::CellTopMargin, &TBRPrintable::SetCellTopMargin)
      .StoredIf([](const TPersistent* o) { return marginStored(static_cast<const TBRPrintable*>(o)->CellTopMargin()); });
  b.Prop("CellBottomMargin", TPropKind::Float, &TBRPrintable::CellBottomMargin, &TBRPrintable::SetCellBottomMargin)
      .StoredIf([](const TPersistent* o) { return marginStored(static_cast<const TBRPrintable*>(o)->CellBottomMargin()); });
  b.Enum("ZpdLayout", ZpdLayoutInfo(), &TBRPrintable::ZpdLayout, &TBRPrintable::SetZpdLayout).Def(nlNormal);
  b.Ref("ZpdPrintAfter", &TBRPrintable::ZpdPrintAfterRef, &TBRPrintable::SetZpdPrintAfterRef);
  b.Prop("ReprintOnBandSplit", TPropKind::Boolean, &TBRPrintable::ReprintOnBandSplit,
         &TBRPrintable::SetReprintOnBandSplit).Def(0);
  b.Set("ZpdAppCtrls", ZpdAppCtrlInfo(), &TBRPrintable::ZpdAppCtrls, &TBRPrintable::SetZpdAppCtrls).Def(0);
  b.Prop("ZpdPreviewOnly", TPropKind::Boolean, &TBRPrintable::ZpdPreviewOnly, &TBRPrintable::SetZpdPreviewOnly)
      .Def(0);
})

TBRPrintable::TBRPrintable(TComponent* owner)
    : TWidgetControl<QWidget, TWinControl>(owner),
      frame_(std::make_unique<TBRFrame>()),
      size_(std::make_unique<TBRPrintableSize>(this)) {
  frame_->OnChange = [this] { update(); };
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Logical dots per inch over 25.4 mm: 96 dpi gives about 3.78 pixels per millimetre, which is
  // also the value used without a screen.
  pixelsPerMM_ = (screen ? screen->logicalDotsPerInchX() : 96.0) / 25.4;
  SetColor(clWhite);
  // Runs this class's SetBounds, which uses size_, so the size object has to exist by now.
  SetBounds(0, 0, 10, 10);
}

TBRPrintable::~TBRPrintable() = default;

TBRCustomBand* TBRPrintable::ParentBand() const { return dynamic_cast<TBRCustomBand*>(Parent()); }

void TBRPrintable::SetXMLData(const QString& v) {
  if (v == xmlData_) return;
  xmlData_ = v;
  XMLDataChanged();
}

void TBRPrintable::setCellMargin(int i, double v) {
  if (cellMargins_[i] == v) return;
  cellMargins_[i] = v;
  update();
}

void TBRPrintable::SetZpdAlign(TZpdAlign v) {
  if (v == zpdAlign_) return;
  zpdAlign_ = v;
  ApplyZpdAlign();
}

// Registers for the other control's free notification, so that Notification can clear printAfter_
// before the pointer dangles. A control can't be set to print after itself; null just ends the
// link.
void TBRPrintable::SetZpdPrintAfter(TBRPrintable* v) {
  if (v == this) return;
  if (printAfter_) printAfter_->RemoveFreeNotification(this);
  printAfter_ = v;
  if (v) v->FreeNotification(this);
}

void TBRPrintable::SetAlignment(TAlignment v) {
  if (v == alignment_) return;
  alignment_ = v;
  AlignIt();
  update();
}

void TBRPrintable::SetAlignToBand(bool v) {
  if (v == alignToBand_) return;
  alignToBand_ = v;
  AlignIt();
}

void TBRPrintable::SetTransparent(bool v) {
  if (v == transparent_) return;
  transparent_ = v;
  update();
}

void TBRPrintable::Notification(TComponent* c, TOperation op) {
  TWinControl::Notification(c, op);
  if (op == TOperation::opRemove && c == printAfter_) printAfter_ = nullptr;
}

// False only for a control that is disabled and visible; a hidden one counts as enabled for
// printing.
bool TBRPrintable::IsPrintEnabled() const { return Enabled() || !Visible(); }

TBRPrintableEditorClass TBRPrintable::GetEditorClass() const { return &makeEditor; }

// Places the control by alignment_ while alignToBand_ is on. In a band 700 wide, a control 100
// wide goes to 600 for right and 300 for centre. Left needs no band, so it is the one case allowed
// when ParentBand is null.
void TBRPrintable::AlignIt() {
  if (!alignToBand_ || aligning_) return;
  TBRCustomBand* band = ParentBand();
  if (!band && alignment_ != taLeftJustify) return;
  // While this is set, SetBounds does not call AlignIt again for the move made here.
  aligning_ = true;
  switch (alignment_) {
    case taLeftJustify: SetLeft(0); break;
    case taRightJustify: SetLeft(band->Width() - Width()); break;
    case taCenter: SetLeft((band->Width() - Width()) / 2); break;
  }
  aligning_ = false;
}

// Moves the control for the three align values only. The anchor values fall to the default case,
// since they act on a change of the parent's width, in ParentWidthChanged.
void TBRPrintable::ApplyZpdAlign() {
  if (zpdAligning_) return;
  TBRCustomBand* band = ParentBand();
  if (!band && zpdAlign_ != npaAlignLeft) return;
  zpdAligning_ = true;
  switch (zpdAlign_) {
    case npaAlignLeft: SetLeft(0); break;
    case npaAlignRight: SetLeft(band->Width() - Width()); break;
    case npaCenter: SetLeft((band->Width() - Width()) / 2); break;
    default: break;
  }
  zpdAligning_ = false;
}

// Anchors follow the difference, not the new width: when the parent grows from 700 to 750, a
// right-anchored control moves 50 to the right and one anchored on both sides becomes 50 wider.
void TBRPrintable::ParentWidthChanged(int oldWidth, int newWidth) {
  if (zpdAlign_ == npaAnchorRight) SetLeft(Left() + newWidth - oldWidth);
  else if (zpdAlign_ == npaAnchorBoth) SetWidth(Width() + newWidth - oldWidth);
}

// Mirrors left and right. npaAnchorBoth and npaCenter are symmetric and stay. Going through
// SetZpdAlign also moves the control at once for the two align values.
void TBRPrintable::ChildFlipped() {
  switch (zpdAlign_) {
    case npaAnchorLeft: SetZpdAlign(npaAnchorRight); break;
    case npaAnchorRight: SetZpdAlign(npaAnchorLeft); break;
    case npaAlignLeft: SetZpdAlign(npaAlignRight); break;
    case npaAlignRight: SetZpdAlign(npaAlignLeft); break;
    default: break;
  }
}

void TBRPrintable::SetBounds(int left, int top, int width, int height) {
  // A nested call, made while the outer one is still storing measures, only sets the bounds; the
  // outer call does the rest.
  if (inBounds_) {
    TWinControl::SetBounds(left, top, width, height);
    return;
  }
  inBounds_ = true;
  TWinControl::SetBounds(left, top, width, height);
  if (!HasState(csLoading) && !size_->Applying()) {
    // Bounds set from outside go into the measures; the size object's own
    // apply leaves its measures as they are.
    size_->SetPixels();
    // These setters get pixel values, so they have to stay between SetPixels and RestoreUnits.
    size_->SetHeight(height);
    size_->SetWidth(width);
    size_->SetTop(top);
    size_->SetLeft(left);
    size_->RestoreUnits();
  }
  inBounds_ = false;
  size_->ApplyTaken();
  // Alignment comes last because it depends on the width just set. Each flag keeps the move of one
  // routine from starting that same routine again.
  if (!aligning_ && alignToBand_) AlignIt();
  if (!zpdAligning_) ApplyZpdAlign();
}

// Takes the units before the zoom from the new parent. A band that has no report yet gives its
// units only; report and zoom then stay as they were.
void TBRPrintable::SetParent(TWinControl* parent) {
  TWinControl::SetParent(parent);
  if (auto* report = dynamic_cast<TCustomBandReport*>(parent)) {
    size_->SetUnits(report->Units());
    report_ = report;
    size_->SetZoom(report->Zoom());
  } else if (auto* band = dynamic_cast<TBRCustomBand*>(parent)) {
    size_->SetUnits(band->Size()->Units());
    if (band->ParentReport()) {
      report_ = band->ParentReport();
      size_->SetZoom(band->Zoom());
    }
  }
}

void TBRPrintable::Loaded() {
  TWinControl::Loaded();
  // SetBounds leaves the measures alone during loading, so the loaded measures are turned into
  // bounds here.
  size_->ApplyToControl();
}

void TBRPrintable::Prepare() {
  // Also stops paintEvent from drawing the control until Unprepare.
  prepared_ = true;
  printer_ = report_ ? report_->BRPrinter() : nullptr;
}

void TBRPrintable::Unprepare() {
  prepared_ = false;
  printer_ = nullptr;
}

// Converts the edges rather than the size, so that controls sharing an edge in native units share
// it in device pixels. At 300 dpi without offsets, Left 100 and Width 200 give the edges 118 and
// 354. Needs printer_, which Print checks first.
QRect TBRPrintable::PrintRect(int offsetX, int offsetY) const {
  const double l = offsetX + size_->NativeValue(TBRPrintableSize::Left);
  const double t = offsetY + size_->NativeValue(TBRPrintableSize::Top);
  const double r = l + size_->NativeValue(TBRPrintableSize::Width);
  const double b = t + size_->NativeValue(TBRPrintableSize::Height);
  return QRect(QPoint(printer_->ToDeviceX(l), printer_->ToDeviceY(t)),
               QPoint(printer_->ToDeviceX(r), printer_->ToDeviceY(b)));
}

void TBRPrintable::Print(int offsetX, int offsetY) {
  if (!report_ || !printer_ || !report_->DrawOnPrinter || !frame_->HasLines()) return;
  frame_->Draw(printer_->PageCanvas(), PrintRect(offsetX, offsetY), printer_->YFactor(), printer_->XFactor());
}

void TBRPrintable::PrintToHeight(double) {}

void TBRPrintable::BRNotification(TObject*, int operation) {
  if (operation == brnBandResized) AlignIt();
}

bool TBRPrintable::IsPrintingEmpty() const {
  const TBRCustomBand* band = ParentBand();
  return band && band->IsPrintingEmpty();
}

// Tells whether the page rules let the control print on the current page. The first four rules
// each veto; with nacNotInFirstPage and nacOddPagesOnly set, pages 1 and 2 are refused and page 3
// prints. No rules, no report or a design preview allow the page.
bool TBRPrintable::AppCtrlsAllowPrint() const {
  const TZpdAppCtrls set = GetZpdAppCtrls();
  if (set == 0 || !report_ || report_->DesignPreview) return true;
  const int page = report_->SectionPageNumber;
  // A pending page number reset counts as a last page too, because SectionPageNumber is counted
  // per section.
  const bool last = report_->Finished || report_->ResetPageNumPending;
  if ((set & AppCtrl(nacNotInFirstPage)) && page == 1) return false;
  if ((set & AppCtrl(nacNotInLastPage)) && last) return false;
  if ((set & AppCtrl(nacOddPagesOnly)) && page % 2 == 0) return false;
  if ((set & AppCtrl(nacEvenPagesOnly)) && page % 2 == 1) return false;
  const bool firstOnly = set & AppCtrl(nacFirstPageOnly), lastOnly = set & AppCtrl(nacLastPageOnly);
  // Both together mean first or last; asking for both at once would leave only single-page
  // sections.
  if (firstOnly && lastOnly) return page == 1 || last;
  if (firstOnly) return page == 1;
  if (lastOnly) return last;
  return true;
}

// At 100 % zoom and 96 dpi, 10 mm gives 37.8, rounded to 38 pixels.
int TBRPrintable::ZoomPixels(double millimetres) const {
  return int(std::nearbyint(size_->Zoom() * millimetres * pixelsPerMM_ / 100));
}

int TBRPrintable::FrameWidthPixels() const {
  const int w = frame_->Width();
  // The width is in tenths of a millimetre. The result is at least 1, so a thin line does not
  // vanish at a small zoom.
  return std::max(1, w <= 0 ? 1 : ZoomPixels(w / 10.0));
}

void TBRPrintable::paintEvent(QPaintEvent*) {
  if (prepared_) return;
  QPainter p(this);
  if (!transparent_) p.fillRect(rect(), Qt::white);
  p.setPen(Qt::black);
  // The last pixel inside the widget is at width - 1; the corner marks run 3 pixels inwards from
  // there.
  const int w = Width() - 1, h = Height() - 1;
  for (const QPoint c : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)}) {
    const int dx = c.x() == 0 ? 1 : -1, dy = c.y() == 0 ? 1 : -1;
    p.drawLine(c, c + QPoint(dx * 3, 0));
    p.drawLine(c, c + QPoint(0, dy * 3));
  }
  if (frame_->HasLines()) {
    TCanvas canvas(&p);
    // Pixels per tenth of a millimetre at the current zoom, the screen's counterpart of the
    // printer factors passed in Print.
    const double f = pixelsPerMM_ / 10 * size_->Zoom() / 100;
    // The extra pixel matches PrintRect, where the right and bottom edges belong to the rectangle
    // as well.
    frame_->Draw(&canvas, rect().adjusted(0, 0, 1, 1), f, f);
  }
}
