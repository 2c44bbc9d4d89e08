// The base of every control that prints on a band: its stored layout
// members, its alignment inside the band, the page rules that decide on
// which pages it prints, and the protocol by which a band runs it:
//
//   Prepare            before a generation run (takes the printer object)
//   Print(x, y)        in the band's passes, offsets in native units;
//                      a control that could not print all of its content in
//                      the space left clears Finished and sets it again once
//                      everything is out
//   PrintToHeight(h)   second pass, nlExpandable controls that finished
//   BRNotification     0: a band of the control's controller printed,
//                      2: the band's size changed, 3: a group changed
//   Unprepare          after the run
//
// A control that splits its content over pages must print at least one
// part of what is left in every continuation pass (clipped if it does not
// fit) and set Advanced when it did; a continuation pass at the top of a
// fresh column in which no control advanced ends the band, so that every
// run ends.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Registry.h"
#include "report/ui/BRFrame.h"
#include "report/ui/BRUnitBase.h"

#include <QWidget>
#include <memory>

class TBRPrinter;
class TCustomBandReport;
class TBRCustomBand;
class TBRPrintable;

enum TZpdAlign { npaAnchorLeft, npaAnchorRight, npaAnchorBoth, npaAlignLeft, npaAlignRight, npaCenter };
enum TZpdLayout { nlNormal, nlExpandable, nlMovable };
enum TZpdAppCtrl { nacNotInFirstPage, nacNotInLastPage, nacOddPagesOnly, nacEvenPagesOnly, nacFirstPageOnly,
                   nacLastPageOnly };
using TZpdAppCtrls = quint32;
constexpr TZpdAppCtrls AppCtrl(TZpdAppCtrl c) { return 1u << c; }

const TEnumInfo& ZpdAlignInfo();
const TEnumInfo& ZpdLayoutInfo();
const TEnumInfo& ZpdAppCtrlInfo();

// Data and layout notifications a control receives.
enum TBRNotifyOperation { brnRecord = 0, brnBandResized = 2, brnGroupChanged = 3 };

// The design-time editor of a printable control; this base offers none.
class TBRPrintableEditor : public TObject {
 public:
  explicit TBRPrintableEditor(TBRPrintable* control) : Control(control) {}
  virtual int GetVerbCount() { return 0; }
  virtual QString GetVerb(int index) { return QString(); }
  virtual void ExecuteVerb(int index) {}
  virtual int EditCount() { return 0; }
  virtual QString EditCaption() { return QString(); }
  virtual void Edit() {}
  virtual int DefaultVerb() { return 0; }
  virtual const TClassInfo* ControlClass();
  TBRPrintable* Control;
};
using TBRPrintableEditorClass = std::unique_ptr<TBRPrintableEditor> (*)(TBRPrintable*);

class TBRPrintable : public TWidgetControl<QWidget, TWinControl>, public TBRSized {
  VIVUR_CLASS(TBRPrintable)
 public:
  explicit TBRPrintable(TComponent* owner);
  ~TBRPrintable() override;

  // ---- published ----
  TBRFrame* Frame() const { return frame_.get(); }
  TBRPrintableSize* Size() const { return size_.get(); }
  TBRUnitBase* SizeObject() const override { return size_.get(); }
  QString XMLData() const { return xmlData_; }
  virtual void SetXMLData(const QString& v);
  TZpdAlign ZpdAlign() const { return zpdAlign_; }
  void SetZpdAlign(TZpdAlign v);
  double CellLeftMargin() const { return cellMargins_[0]; }
  void SetCellLeftMargin(double v) { setCellMargin(0, v); }
  double CellRightMargin() const { return cellMargins_[1]; }
  void SetCellRightMargin(double v) { setCellMargin(1, v); }
  double CellTopMargin() const { return cellMargins_[2]; }
  void SetCellTopMargin(double v) { setCellMargin(2, v); }
  double CellBottomMargin() const { return cellMargins_[3]; }
  void SetCellBottomMargin(double v) { setCellMargin(3, v); }
  TZpdLayout ZpdLayout() const { return zpdLayout_; }
  void SetZpdLayout(TZpdLayout v) { zpdLayout_ = v; }
  TBRPrintable* ZpdPrintAfter() const { return printAfter_; }
  void SetZpdPrintAfter(TBRPrintable* v);
  // The stored reference (a control naming its own class).
  TComponent* ZpdPrintAfterRef() const { return printAfter_; }
  void SetZpdPrintAfterRef(TComponent* c) { SetZpdPrintAfter(dynamic_cast<TBRPrintable*>(c)); }
  bool ReprintOnBandSplit() const { return reprintOnBandSplit_; }
  void SetReprintOnBandSplit(bool v) { reprintOnBandSplit_ = v; }
  TZpdAppCtrls ZpdAppCtrls() const { return appCtrls_; }
  void SetZpdAppCtrls(TZpdAppCtrls v) { appCtrls_ = v; }
  bool ZpdPreviewOnly() const { return previewOnly_; }
  void SetZpdPreviewOnly(bool v) { previewOnly_ = v; }

  // Declared here, published by descendants.
  TAlignment Alignment() const { return alignment_; }
  virtual void SetAlignment(TAlignment v);
  bool AlignToBand() const { return alignToBand_; }
  void SetAlignToBand(bool v);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v);

  // ---- run state ----
  TCustomBandReport* ParentReport() const { return report_; }
  void SetParentReport(TCustomBandReport* r) { report_ = r; }
  // The band the control lies on; null when it lies on the report.
  TBRCustomBand* ParentBand() const;
  TBRPrinter* Printer() const { return printer_; }
  bool Prepared() const { return prepared_; }
  bool Finished = true;
  bool PrintedInPass = false;
  // Set by a control that printed some of its content in the current pass.
  bool Advanced = false;

  // ---- protocol ----
  virtual bool IsPrintEnabled() const;
  virtual TBRPrintableEditorClass GetEditorClass() const;
  virtual void AlignIt();
  virtual void ApplyZpdAlign();
  virtual void ParentWidthChanged(int oldWidth, int newWidth);
  virtual void Prepare();
  virtual void Print(int offsetX, int offsetY);
  virtual void BRNotification(TObject* sender, int operation);
  virtual void Unprepare();
  virtual void PrintToHeight(double height);
  virtual bool IsPrintingEmpty() const;
  virtual bool GetZpdPreviewOnly() const { return previewOnly_; }
  virtual TZpdAppCtrls GetZpdAppCtrls() const { return appCtrls_; }
  virtual void XMLDataChanged() {}
  virtual bool AppCtrlsAllowPrint() const;

  // The band flipped its children for right-to-left layout.
  void ChildFlipped() override;
  // Designer pixels: round(zoom x mm x screen pixels per mm / 100).
  int ZoomPixels(double millimetres) const;
  int FrameWidthPixels() const;

  void SetBounds(int left, int top, int width, int height) override;
  void SetParent(TWinControl* parent) override;
  void Notification(TComponent* c, TOperation op) override;
  void Loaded() override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  // The frame's rectangle on the page for the offsets, device pixels.
  QRect PrintRect(int offsetX, int offsetY) const;

 private:
  void setCellMargin(int i, double v);
  std::unique_ptr<TBRFrame> frame_;
  std::unique_ptr<TBRPrintableSize> size_;
  QString xmlData_;
  TZpdAlign zpdAlign_ = npaAnchorLeft;
  double cellMargins_[4] = {0, 0, 0, 0};
  TZpdLayout zpdLayout_ = nlNormal;
  TBRPrintable* printAfter_ = nullptr;
  bool reprintOnBandSplit_ = false;
  TZpdAppCtrls appCtrls_ = 0;
  bool previewOnly_ = false;
  TAlignment alignment_ = taLeftJustify;
  bool alignToBand_ = false;
  bool transparent_ = false;
  TCustomBandReport* report_ = nullptr;
  TBRPrinter* printer_ = nullptr;
  bool prepared_ = false;
  bool aligning_ = false;
  bool zpdAligning_ = false;
  bool inBounds_ = false;
  double pixelsPerMM_;
};
