/*
 * Converts report measures between the caller's unit and the native one, and passes changes on to
 * whatever depends on them. A setter turns its value into native units and stops if nothing
 * changed; otherwise a page calls its callbacks, while band and printable sizes set their
 * control's pixel bounds. Loading goes around the setters: the list reader hands over native
 * values one by one and then calls ValuesRead, where the control sizes move their control once.
 * Two pairs of calls belong together: SetPixels with RestoreUnits, and ApplyFitValues with
 * RestoreDesignValues.
 */
#include "report/ui/BRUnitBase.h"

#include "platform/print/PagePicture.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DfmText.h"

#include <cmath>

const TEnumInfo& BRUnitInfo() {
  // The names keep the order of the TBRUnit constants.
  static const TEnumInfo e{QStringLiteral("TBRUnit"),
                           {QStringLiteral("MM"), QStringLiteral("Inches"), QStringLiteral("Pixels"),
                            QStringLiteral("Characters"), QStringLiteral("Native")}};
  return e;
}

// ---- TBRUnitBase

VIVUR_DEFINE_CLASS(TBRUnitBase, TPersistent, nullptr, [](auto&) {})

TBRUnitBase::TBRUnitBase() : resolution_(TPagePicture::Dpi) {}

// Zero and negative zooms are ignored, because ToNative divides by the zoom.
void TBRUnitBase::SetZoom(int zoom) {
  if (zoom > 0) zoom_ = zoom;
}

// Native units per character: CharWidth(s) = (80 / s) / 2.54 and
// CharHeight(s) = (145.3 / s) / 2.54 millimetres, s the report font's size.
double TBRUnitBase::CharSize(bool horizontal) const {
  // The size may be negative, so its absolute value counts, and 0 falls back to 10. At size 10 a
  // character is about 31.5 native units wide and 57.2 high.
  double s = ReportFont ? std::abs(ReportFont->Size()) : 10;
  if (s == 0) s = 10;
  return (horizontal ? 80.0 : 145.3) / s / 2.54 * 10;
}

double TBRUnitBase::FromNative(TBRUnit unit, bool horizontal, double v) const {
  switch (unit) {
    case TBRUnit::MM: return v / 10;
    case TBRUnit::Inches: return v / 254;
    // Pixels are the one unit that follows the zoom. With 96 pixels per inch, 2100 native units
    // are about 793.7 pixels at zoom 100 and twice that at 200.
    case TBRUnit::Pixels: return v / (254.0 / resolution_) * zoom_ / 100;
    case TBRUnit::Characters: return v / CharSize(horizontal);
    case TBRUnit::Native: return v;
  }
  return v;
}

double TBRUnitBase::ToNative(TBRUnit unit, bool horizontal, double v) const {
  switch (unit) {
    case TBRUnit::MM: return v * 10;
    case TBRUnit::Inches: return v * 254;
    // The exact reverse of the division in FromNative; change both together, or values drift on
    // each round trip.
    case TBRUnit::Pixels: return v * 100 / zoom_ * (254.0 / resolution_);
    case TBRUnit::Characters: return v * CharSize(horizontal);
    case TBRUnit::Native: return v;
  }
  return v;
}

// Calls do not nest: a second one keeps the unit saved by the first, and a single RestoreUnits
// brings that unit back.
void TBRUnitBase::SetPixels() {
  if (!saved_) savedUnits_ = units_;
  saved_ = true;
  units_ = TBRUnit::Pixels;
}

void TBRUnitBase::RestoreUnits() {
  if (saved_) units_ = savedUnits_;
  saved_ = false;
}

void TBRUnitBase::DefineProperties(TFiler& filer) {
  const auto* ancestor = dynamic_cast<const TBRUnitBase*>(filer.Ancestor);
  // Against an ancestor, only values of its own: nothing when all agree.
  bool differs = !ancestor;
  // Stops at the first value that differs. Without an ancestor the list is written in any case.
  for (int i = 0; i < ValueCount() && !differs; ++i)
    differs = !ValueAlwaysAncestor(i) && ancestor->NativeValue(i) != NativeValue(i);
  filer.DefineProperty(
      QStringLiteral("Values"),
      [this](const TDfmValue& v) {
        if (v.type != TDfmValue::List) throw EReadError(QStringLiteral("Invalid property value"));
        // A shorter list leaves the remaining measures as they are, and surplus items are ignored.
        for (int i = 0; i < ValueCount() && i < int(v.ListItems.size()); ++i) {
          const TDfmValue& item = v.ListItems[size_t(i)];
          if (item.type != TDfmValue::Integer && item.type != TDfmValue::Float)
            throw EReadError(QStringLiteral("Invalid property value"));
          const double value = item.toDouble();
          if (value != -1 && std::isfinite(value)) ReadNativeValue(i, value);
        }
        // Called once after the whole list, so a control is not moved through half-read bounds.
        ValuesRead();
      },
      [this, ancestor] {
        TDfmValue list;
        list.type = TDfmValue::List;
        for (int i = 0; i < ValueCount(); ++i) {
          // A page on A4 with its initial measures and no ancestor writes 100, -1, 100, -1, 100,
          // 100, 0: length and width follow from the paper.
          const bool asAncestor = ValueAlwaysAncestor(i) || (ancestor && ancestor->NativeValue(i) == NativeValue(i));
          list.ListItems.push_back(TDfmValue::floating(asAncestor ? -1 : NativeValue(i)));
        }
        return list;
      },
      differs);
}

// ---- TBRPage

VIVUR_DEFINE_CLASS(TBRPage, TBRUnitBase, nullptr, [](TClassBuilder<TBRPage>& b) {
  // The measures are marked as not stored because the Values list carries them in native units,
  // whatever the current unit is.
  b.Prop("BottomMargin", TPropKind::Float, &TBRPage::GetBottomMargin, &TBRPage::SetBottomMargin).NotStored();
  b.Prop("ColumnSpace", TPropKind::Float, &TBRPage::GetColumnSpace, &TBRPage::SetColumnSpace).NotStored();
  b.Prop("Columns", TPropKind::Integer, &TBRPage::Columns, &TBRPage::SetColumns).Def(1);
  b.Prop("LeftMargin", TPropKind::Float, &TBRPage::GetLeftMargin, &TBRPage::SetLeftMargin).NotStored();
  b.Prop("Length", TPropKind::Float, &TBRPage::GetLength, &TBRPage::SetLength).NotStored();
  b.Enum("Orientation", PrinterOrientationInfo(), &TBRPage::Orientation, &TBRPage::SetOrientation).Def(poPortrait);
  b.Enum("PaperSize", BRPaperSizeInfo(), &TBRPage::GetPaperSize, &TBRPage::SetPaperSize).NoDefault();
  b.Prop("RightMargin", TPropKind::Float, &TBRPage::GetRightMargin, &TBRPage::SetRightMargin).NotStored();
  b.Prop("Ruler", TPropKind::Boolean, &TBRPage::Ruler, &TBRPage::SetRuler).Def(1);
  b.Prop("TopMargin", TPropKind::Float, &TBRPage::GetTopMargin, &TBRPage::SetTopMargin).NotStored();
  b.Prop("Width", TPropKind::Float, &TBRPage::GetWidth, &TBRPage::SetWidth).NotStored();
})

TBRPage::TBRPage() = default;

double TBRPage::GetValue(int index) const {
  if (index < 0 || index > ColumnSpace) return 0;
  return FromNative(Units(), ValueHorizontal(index), values_[size_t(index)]);
}

// Paper listeners run before measure listeners, and an unchanged value calls neither. The index is
// not checked here, so callers must pass a valid one.
void TBRPage::SetNative(int index, double v) {
  if (values_[size_t(index)] == v) return;
  values_[size_t(index)] = v;
  if ((index == Length || index == Width) && OnPaperResized) OnPaperResized();
  if (OnMeasureChanged) OnMeasureChanged();
}

void TBRPage::SetValue(int index, double value) {
  if (index < 0 || index > ColumnSpace) return;
  // A named paper fixes its own length and width; they can be set by hand only when the paper is
  // Custom.
  if ((index == Length || index == Width) && paperSize_ != TBRPaperSize::Custom) return;
  SetNative(index, ToNative(Units(), ValueHorizontal(index), value));
}

void TBRPage::ReadNativeValue(int index, double value) {
  // The paper size must be known before the list is read, or the length and width of a Custom page
  // would be dropped.
  if ((index == Length || index == Width) && paperSize_ != TBRPaperSize::Custom) return;
  if (index == Length || index == Width) {
    // Pages stored before the size was kept apart from the screen carry a
    // whole-millimetre size gone through whole pixels (2100.875 for 210 mm);
    // within half a pixel of a whole millimetre, a fraction is that trip.
    const double mm = std::nearbyint(value / 10) * 10;
    const double halfPixel = 254.0 / TPagePicture::Dpi / 2;
    // Half a pixel is about 1.32 native units. So 2100.875 becomes 2100, 2105.5 stays because it
    // is 4.5 away from 2110, and 2101 stays because it has no fraction.
    if (value != std::floor(value) && std::abs(value - mm) < halfPixel) value = mm;
  }
  SetNative(index, value);
}

bool TBRPage::ValueAlwaysAncestor(int index) const {
  return (index == Length || index == Width) && paperSize_ != TBRPaperSize::Custom;
}

void TBRPage::SetColumns(int v) {
  if (v <= 0 || v == columns_) return;
  columns_ = v;
  if (OnMeasureChanged) OnMeasureChanged();
}

void TBRPage::SetRuler(bool v) {
  if (ruler_ == v) return;
  ruler_ = v;
  if (OnMeasureChanged) OnMeasureChanged();
}

// Landscape swaps the sides, so A4 gets a width of 2970 and a length of 2100. The width is set
// first, so a listener can run while the length is still the old one.
void TBRPage::ApplyPaperSize() {
  if (paperSize_ == TBRPaperSize::Default || paperSize_ == TBRPaperSize::Custom) return;
  QSizeF mm = PaperSizeMillimetres(paperSize_);
  if (orientation_ == poLandscape) mm.transpose();
  SetNative(Width, mm.width() * 10);
  SetNative(Length, mm.height() * 10);
}

// Does not stop at an equal value, so setting the same named paper again brings back its length
// and width.
void TBRPage::SetPaperSize(TBRPaperSize v) {
  paperSize_ = v;
  ApplyPaperSize();
}

void TBRPage::SetOrientation(TPrinterOrientation v) {
  if (orientation_ == v) return;
  orientation_ = v;
  ApplyPaperSize();
}

void TBRPage::SetFitValue(int index, double value) {
  if (index < FitPaperWidth || index > FitBottomMargin) return;
  const bool horizontal = index == FitPaperWidth || index == FitLeftMargin || index == FitRightMargin;
  // Converted with the unit in force at the time of the call, so a later change of unit does not
  // alter the stored fit.
  fit_[size_t(index)] = ToNative(Units(), horizontal, value);
}

double TBRPage::GetFitValue(int index) const {
  if (index < FitPaperWidth || index > FitBottomMargin) return 0;
  const bool horizontal = index == FitPaperWidth || index == FitLeftMargin || index == FitRightMargin;
  return FromNative(Units(), horizontal, fit_[size_t(index)]);
}

// Overwrites an earlier snapshot, so ApplyFitValues must not run twice without RestoreDesignValues
// between, or the fitted values become the design.
void TBRPage::SaveDesignValues() {
  design_ = Design{paperSize_,          values_[Width] / 10,       values_[Length] / 10,
                   values_[LeftMargin] / 10, values_[RightMargin] / 10, values_[TopMargin] / 10,
                   values_[BottomMargin] / 10};
}

void TBRPage::ApplyFitValues() {
  SaveDesignValues();
  // The paper comes first, because the test for Custom below looks at the paper now in force.
  if (FitUseAltPaper) SetPaperSize(FitAltPaper);
  if (!FitValid) return;
  if (paperSize_ == TBRPaperSize::Custom) {
    SetNative(Width, fit_[FitPaperWidth]);
    SetNative(Length, fit_[FitPaperLength]);
  }
  SetNative(LeftMargin, fit_[FitLeftMargin]);
  SetNative(RightMargin, fit_[FitRightMargin]);
  SetNative(TopMargin, fit_[FitTopMargin]);
  SetNative(BottomMargin, fit_[FitBottomMargin]);
}

void TBRPage::RestoreDesignValues() {
  // Without a snapshot there is nothing to put back, so an extra call does nothing.
  if (!design_) return;
  const Design d = *design_;
  design_.reset();
  // The paper goes back before the measures: a named paper sets its own length and width, and
  // Custom takes them from the snapshot.
  if (paperSize_ != d.paper) SetPaperSize(d.paper);
  if (paperSize_ == TBRPaperSize::Custom) {
    SetNative(Width, d.width * 10);
    SetNative(Length, d.length * 10);
  }
  SetNative(LeftMargin, d.left * 10);
  SetNative(RightMargin, d.right * 10);
  SetNative(TopMargin, d.top * 10);
  SetNative(BottomMargin, d.bottom * 10);
}

void TBRPage::Assign(const TPersistent* source) {
  if (const auto* s = dynamic_cast<const TBRPage*>(source)) {
    // Paper and orientation are copied directly, since their setters would apply the paper's
    // measures; the loop copies the source's instead. Units, zoom, callbacks and fit values remain
    // this page's own.
    paperSize_ = s->paperSize_;
    orientation_ = s->orientation_;
    columns_ = s->columns_;
    ruler_ = s->ruler_;
    for (int i = 0; i < 7; ++i) SetNative(i, s->values_[size_t(i)]);
    return;
  }
  TBRUnitBase::Assign(source);
}

// ---- TBRBandSize

namespace {

int toPixels(const TBRUnitBase& u, double native) {
  // Pixels do not depend on the direction, so true serves for heights too. At zoom 100, 100 native
  // units are 37.8 pixels and round to 38.
  return int(std::nearbyint(u.FromNative(TBRUnit::Pixels, true, native)));
}

}  // namespace

VIVUR_DEFINE_CLASS(TBRBandSize, TBRUnitBase, nullptr, [](TClassBuilder<TBRBandSize>& b) {
  b.Prop("Height", TPropKind::Float, &TBRBandSize::Height, &TBRBandSize::SetHeight).NotStored();
  b.Prop("Width", TPropKind::Float, &TBRBandSize::Width, &TBRBandSize::SetWidth).NotStored();
})

TBRBandSize::TBRBandSize(TControl* band) : band_(band) {}

void TBRBandSize::SetHeight(double v) {
  const double n = ToNative(Units(), false, v);
  if (n == height_) return;
  height_ = n;
  ApplyToControl();
}

void TBRBandSize::SetWidth(double v) {
  const double n = ToNative(Units(), true, v);
  if (n == width_) return;
  width_ = n;
  ApplyToControl();
}

// Leaves the control alone; ValuesRead applies both measures together.
void TBRBandSize::ReadNativeValue(int index, double value) { (index == 0 ? height_ : width_) = value; }

// Takes the height back from the panel without setting bounds, as the panel already has it. At
// zoom 200, 50 pixels are about 66.1 native units.
void TBRBandSize::PanelHeightChanged(int pixels) {
  SetPixels();
  height_ = ToNative(TBRUnit::Pixels, false, pixels);
  RestoreUnits();
}

void TBRBandSize::ApplyToControl() {
  if (!band_) return;
  // Position is not a measure of a band, so the control's own left and top are passed through.
  band_->SetBounds(band_->Left(), band_->Top(), toPixels(*this, width_), toPixels(*this, height_));
}

// The native measures stay the same; just the pixel bounds are worked out anew.
void TBRBandSize::SetZoom(int zoom) {
  TBRUnitBase::SetZoom(zoom);
  ApplyToControl();
}

// ---- TBRPrintableSize

VIVUR_DEFINE_CLASS(TBRPrintableSize, TBRUnitBase, nullptr, [](TClassBuilder<TBRPrintableSize>& b) {
  b.Prop("Height", TPropKind::Float, &TBRPrintableSize::GetHeight, &TBRPrintableSize::SetHeight).NotStored();
  b.Prop("Left", TPropKind::Float, &TBRPrintableSize::GetLeft, &TBRPrintableSize::SetLeft).NotStored();
  b.Prop("Top", TPropKind::Float, &TBRPrintableSize::GetTop, &TBRPrintableSize::SetTop).NotStored();
  b.Prop("Width", TPropKind::Float, &TBRPrintableSize::GetWidth, &TBRPrintableSize::SetWidth).NotStored();
})

TBRPrintableSize::TBRPrintableSize(TControl* control) : control_(control) {}

double TBRPrintableSize::GetValue(int index) const {
  if (index < Height || index > Width) return 0;
  return FromNative(Units(), ValueHorizontal(index), values_[size_t(index)]);
}

void TBRPrintableSize::SetValue(int index, double value) {
  if (index < Height || index > Width) return;
  const double n = ToNative(Units(), ValueHorizontal(index), value);
  if (n == values_[size_t(index)]) return;
  values_[size_t(index)] = n;
  ApplyToControl();
}

void TBRPrintableSize::ReadNativeValue(int index, double value) { values_[size_t(index)] = value; }

void TBRPrintableSize::ApplyToControl() {
  // Stops a nested call when SetBounds leads back here while the measures are still moving the
  // control.
  if (!control_ || applying_) return;
  applying_ = true;
  // Clears the flag on leaving the method, even by an exception; a flag left set would block later
  // moves. The control may clear it sooner through ApplyTaken.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{applying_};
  control_->SetBounds(toPixels(*this, values_[Left]), toPixels(*this, values_[Top]), toPixels(*this, values_[Width]),
                      toPixels(*this, values_[Height]));
}

void TBRPrintableSize::SetZoom(int zoom) {
  TBRUnitBase::SetZoom(zoom);
  ApplyToControl();
}
