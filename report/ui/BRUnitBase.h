// Measures of the report engine. Every position and size is held in the
// native unit, a tenth of a millimetre, and read and written in the
// object's current unit. Stored, each object writes one "Values" list of
// native numbers in a fixed order; in an inherited form a value equal to
// the ancestor's is written as -1, and a read -1 leaves the measure as it is.
//
// Pixels are at 96 per inch, the one resolution of every stored pixel and
// millimetre conversion, whatever the screen.
#pragma once

#include "platform/ui/Registry.h"
#include "report/ui/BRPrinter.h"

#include <array>
#include <optional>
#include <functional>

class TControl;
class TFont;
class TFiler;

enum class TBRUnit { MM, Inches, Pixels, Characters, Native };
const TEnumInfo& BRUnitInfo();

class TBRUnitBase : public TPersistent {
  VIVUR_CLASS(TBRUnitBase)
 public:
  TBRUnitBase();

  TBRUnit Units() const { return units_; }
  void SetUnits(TBRUnit u) { units_ = u; }
  int Resolution() const { return resolution_; }
  int Zoom() const { return zoom_; }
  virtual void SetZoom(int zoom);
  // The font whose size sets the Characters unit (the report's).
  TFont* ReportFont = nullptr;

  double FromNative(TBRUnit unit, bool horizontal, double value) const;
  double ToNative(TBRUnit unit, bool horizontal, double value) const;
  // Switches to Pixels, remembering the unit, until RestoreUnits.
  void SetPixels();
  void RestoreUnits();

  void DefineProperties(TFiler& filer) override;

  // The stored measures, in their order, native units.
  virtual int ValueCount() const = 0;
  virtual double NativeValue(int index) const = 0;
  // Takes a read value; no checks, no notifications but the owner's update.
  virtual void ReadNativeValue(int index, double value) = 0;
  virtual bool ValueHorizontal(int index) const = 0;
  // Whether a value is written as -1 whatever it is.
  virtual bool ValueAlwaysAncestor(int index) const { return false; }
  // After a Values list was read.
  virtual void ValuesRead() {}

 protected:
  double CharSize(bool horizontal) const;

 private:
  TBRUnit units_ = TBRUnit::MM;
  TBRUnit savedUnits_ = TBRUnit::MM;
  bool saved_ = false;
  int resolution_;
  int zoom_ = 100;
};

// A control whose bounds come from a size object (bands and printables).
class TBRSized {
 public:
  virtual ~TBRSized() = default;
  virtual TBRUnitBase* SizeObject() const = 0;
};

class TBRPage : public TBRUnitBase {
  VIVUR_CLASS(TBRPage)
 public:
  enum Measure { BottomMargin, Length, TopMargin, Width, LeftMargin, RightMargin, ColumnSpace };
  enum Fit { FitPaperWidth, FitPaperLength, FitLeftMargin, FitRightMargin, FitTopMargin, FitBottomMargin };

  TBRPage();

  // In the page's units.
  double GetValue(int index) const;
  void SetValue(int index, double value);
  double GetBottomMargin() const { return GetValue(BottomMargin); }
  void SetBottomMargin(double v) { SetValue(BottomMargin, v); }
  double GetLength() const { return GetValue(Length); }
  void SetLength(double v) { SetValue(Length, v); }
  double GetTopMargin() const { return GetValue(TopMargin); }
  void SetTopMargin(double v) { SetValue(TopMargin, v); }
  double GetWidth() const { return GetValue(Width); }
  void SetWidth(double v) { SetValue(Width, v); }
  double GetLeftMargin() const { return GetValue(LeftMargin); }
  void SetLeftMargin(double v) { SetValue(LeftMargin, v); }
  double GetRightMargin() const { return GetValue(RightMargin); }
  void SetRightMargin(double v) { SetValue(RightMargin, v); }
  double GetColumnSpace() const { return GetValue(ColumnSpace); }
  void SetColumnSpace(double v) { SetValue(ColumnSpace, v); }
  double Native(int index) const { return values_[size_t(index)]; }

  int Columns() const { return columns_; }
  void SetColumns(int v);
  TPrinterOrientation Orientation() const { return orientation_; }
  void SetOrientation(TPrinterOrientation v);
  TBRPaperSize GetPaperSize() const { return paperSize_; }
  void SetPaperSize(TBRPaperSize v);
  bool Ruler() const { return ruler_; }
  void SetRuler(bool v);

  // The printer-fit set (values in the page's units).
  void SetFitValue(int index, double value);
  double GetFitValue(int index) const;
  bool FitValid = false;
  bool FitUseAltPaper = false;
  TBRPaperSize FitAltPaper = TBRPaperSize::A4;
  int FitPrinterPaper = -1;
  void SaveDesignValues();
  void ApplyFitValues();
  void RestoreDesignValues();

  void Assign(const TPersistent* source) override;

  int ValueCount() const override { return 7; }
  double NativeValue(int index) const override { return values_[size_t(index)]; }
  void ReadNativeValue(int index, double value) override;
  bool ValueHorizontal(int index) const override { return index >= Width; }
  bool ValueAlwaysAncestor(int index) const override;

  // The report panel follows the paper; the bands follow any measure.
  std::function<void()> OnPaperResized;
  std::function<void()> OnMeasureChanged;

 private:
  void SetNative(int index, double value);
  void ApplyPaperSize();
  std::array<double, 7> values_{100, 2970, 100, 2100, 100, 100, 0};
  std::array<double, 6> fit_{};
  int columns_ = 1;
  TPrinterOrientation orientation_ = poPortrait;
  TBRPaperSize paperSize_ = TBRPaperSize::A4;
  bool ruler_ = true;
  struct Design {
    TBRPaperSize paper;
    double width, length, left, right, top, bottom;  // millimetres
  };
  std::optional<Design> design_;
};

// A band's Size: Height and Width; the band panel follows.
class TBRBandSize : public TBRUnitBase {
  VIVUR_CLASS(TBRBandSize)
 public:
  explicit TBRBandSize(TControl* band = nullptr);
  double Height() const { return FromNative(Units(), false, height_); }
  void SetHeight(double v);
  double Width() const { return FromNative(Units(), true, width_); }
  void SetWidth(double v);
  double NativeHeight() const { return height_; }
  double NativeWidth() const { return width_; }
  // The band panel's new height in pixels, written back from the designer.
  void PanelHeightChanged(int pixels);
  void ApplyToControl();
  void SetZoom(int zoom) override;

  int ValueCount() const override { return 2; }
  double NativeValue(int index) const override { return index == 0 ? height_ : width_; }
  void ReadNativeValue(int index, double value) override;
  bool ValueHorizontal(int index) const override { return index == 1; }
  void ValuesRead() override { ApplyToControl(); }

 private:
  TControl* band_;
  double height_ = 100;
  double width_ = 0;
};

// A printable control's Size: Height, Left, Top, Width. Its zoom is the
// zoom of the panel that holds the control, applied once to pixels.
class TBRPrintableSize : public TBRUnitBase {
  VIVUR_CLASS(TBRPrintableSize)
 public:
  enum Measure { Height, Left, Top, Width };
  explicit TBRPrintableSize(TControl* control = nullptr);
  double GetValue(int index) const;
  void SetValue(int index, double value);
  double GetHeight() const { return GetValue(Height); }
  void SetHeight(double v) { SetValue(Height, v); }
  double GetLeft() const { return GetValue(Left); }
  void SetLeft(double v) { SetValue(Left, v); }
  double GetTop() const { return GetValue(Top); }
  void SetTop(double v) { SetValue(Top, v); }
  double GetWidth() const { return GetValue(Width); }
  void SetWidth(double v) { SetValue(Width, v); }
  void ApplyToControl();
  // While the measures move the control: its new pixel bounds are theirs,
  // not new measures (pixels would round millimetres).
  bool Applying() const { return applying_; }
  // The control took the bounds: what it moves from now on is new measures.
  void ApplyTaken() { applying_ = false; }
  void SetZoom(int zoom) override;

  int ValueCount() const override { return 4; }
  double NativeValue(int index) const override { return values_[size_t(index)]; }
  void ReadNativeValue(int index, double value) override;
  bool ValueHorizontal(int index) const override { return index == Left || index == Width; }
  void ValuesRead() override { ApplyToControl(); }

 private:
  TControl* control_;
  std::array<double, 4> values_{};
  bool applying_ = false;
};
