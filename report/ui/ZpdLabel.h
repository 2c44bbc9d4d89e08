// The text print components that users place on templates and that the
// column-set build makes from cells: the system-content label, the field
// text and (ZpdExpr.h) the expression and memo. Each joins a fixed caption
// with a value formatted by its TZpdFormatDef under a display rule
// (OrvAppCtrl), may carry a label beside it (TZpdBoundLabel), and shows its
// content's or field's caption in angle brackets while the template is
// designed or previewed as a design.
#pragma once

#include "controls/ZfdTypes.h"
#include "core/ui/DynamicCDS.h"
#include "report/ui/BRCustomLabel.h"
#include "report/ui/BRDBText.h"
#include "report/ui/ZpdFormatDef.h"
#include "report/ui/ZpdHtmlSeams.h"

#include <memory>

class TVirtualField;

// The label beside a print component: "SubBRLabel", owned by its control
// and stored inside the control's text. It takes the control's parent
// while it exists and keeps its place around the control (LabelPos) as the
// control moves; a "|" in its caption breaks the line.
class TZpdBoundLabel : public TBRLabel {
  VIVUR_CLASS(TZpdBoundLabel)
 public:
  explicit TZpdBoundLabel(TComponent* owner);

  bool Exists() const { return exists_; }
  void SetExists(bool v);
  TZfdLabelPos LabelPos() const { return labelPos_; }
  void SetLabelPos(TZfdLabelPos v);
  bool FollowBoundedSize() const { return followBoundedSize_; }
  void SetFollowBoundedSize(bool v);
  double Spacing() const { return spacing_; }
  void SetSpacing(double v);
  double ZpdTop() const;
  void SetZpdTop(double v);
  double ZpdLeft() const;
  void SetZpdLeft(double v);
  double ZpdWidth() const;
  void SetZpdWidth(double v);
  double ZpdHeight() const;
  void SetZpdHeight(double v);
  bool AutoSizeLabel() const { return LabelAutoSize(); }
  void SetAutoSizeLabel(bool v);

  // Hidden while its control's value is empty (HideBoundLabelIfEmpty).
  bool HiddenForEmpty() const { return hiddenForEmpty_; }
  void SetHiddenForEmpty(bool v);
  TBRPrintable* BoundControl() const;
  // Puts the label in its place around the control (report units).
  void Place();
  // Follows the control: parent, enabled state, direction.
  void FollowParent();
  void FollowEnabled();

  bool IsPrintEnabled() const override;
  void Prepare() override;

 protected:
  void TextChanged() override;

 private:
  bool exists_ = false;
  TZfdLabelPos labelPos_ = lpRU;
  bool followBoundedSize_ = false;
  double spacing_ = 1.0;
  bool hiddenForEmpty_ = false;
  bool placing_ = false;
};

// What the label, field text and expression share: the format, the fixed
// caption and its rule, the dataset definition and the bound label.
class TZpdTextParts {
 public:
  explicit TZpdTextParts(TBRPrintable* control);
  virtual ~TZpdTextParts();

  TZpdFormatDef* FormatDef() const { return format_.get(); }
  void SetFormatDef(TZpdFormatDef* v) { format_->Assign(v); }
  QString FixCap() const { return fixCap_; }
  void SetFixCap(const QString& v);
  bool DontPrintIfEmpty() const { return dontPrintIfEmpty_; }
  void SetDontPrintIfEmpty(bool v) { dontPrintIfEmpty_ = v; }
  TOrvAppCtrl OrvAppCtrl() const { return appCtrl_; }
  void SetOrvAppCtrl(TOrvAppCtrl v);
  bool HideBoundLabelIfEmpty() const { return hideIfEmpty_; }
  void SetHideBoundLabelIfEmpty(bool v);
  TDataSetDef* DataSetDef() const { return dataSetDef_; }
  void SetDataSetDef(TDataSetDef* v) { dataSetDef_ = v; }
  TZpdBoundLabel* BoundLabel() const { return boundLabel_; }

  // Composes the shown text again.
  virtual void RefreshText() = 0;

  // The control moved, changed parent or enabled state, or was mirrored
  // with its parent's children: the bound label follows.
  void ControlMoved();
  void ControlParentChanged();
  void ControlEnabledChanged();
  void ControlFlipped();
  // After loading: the older rule read, the bound label placed, the text composed.
  void PartsLoaded();

 protected:
  // The older DontPrintIfEmpty becomes nacHideIfEmpty.
  void ApplyDontPrintIfEmpty();
  // The caption while designing or in a design preview.
  bool ShowsDesign() const;
  // An exporter asking for plain values runs the report.
  bool PlainValues() const;
  // Marks the bound label hidden for an empty value and answers whether the
  // text stays empty under the rule (missing always does).
  bool ApplyEmptiness(bool missing, bool empty);
  void ForgetBoundLabel(TComponent* c) {
    if (c == boundLabel_) boundLabel_ = nullptr;
  }
  // Numbers without a fixed caption, not in words, in a control that does
  // not align right to left swap left and right.
  void SwapNumberAlignment(TAlignment& a, bool number) const;

  TBRPrintable* control_;
  std::unique_ptr<TZpdFormatDef> format_;
  QString fixCap_;
  bool dontPrintIfEmpty_ = false;
  TOrvAppCtrl appCtrl_ = nacAlwaysShow;
  bool hideIfEmpty_ = false;
  TDataSetDef* dataSetDef_ = nullptr;
  TZpdBoundLabel* boundLabel_ = nullptr;
};

// An engine text control with the shared parts; the bound label follows
// every change of the control.
template <class Base>
class TZpdText : public Base, public TZpdTextParts, public TZpdHtmlCellMembers {
 public:
  explicit TZpdText(TComponent* owner) : Base(owner), TZpdTextParts(this) {}
  void SetBounds(int left, int top, int width, int height) override {
    Base::SetBounds(left, top, width, height);
    ControlMoved();
  }
  void SetParent(TWinControl* parent) override {
    Base::SetParent(parent);
    ControlParentChanged();
  }
  void SetEnabled(bool v) override {
    Base::SetEnabled(v);
    ControlEnabledChanged();
  }
  void ChildFlipped() override {
    Base::ChildFlipped();
    ControlFlipped();
  }
  void Notification(TComponent* c, TOperation op) override {
    Base::Notification(c, op);
    if (op == TOperation::opRemove) ForgetBoundLabel(c);
  }
  void SetDesigning(bool value, bool setChildren = true) override {
    Base::SetDesigning(value, setChildren);
    RefreshText();
  }
  void Loaded() override {
    Base::Loaded();
    PartsLoaded();
  }
};

// A label showing a fixed caption joined with a system content: a date,
// the page number, the company's name (ContentId; the report dataset's
// data definition is asked first, then the application's print contents).
class TZpdLabel : public TZpdText<TBRLabel>, public IZfdDefCtrl {
  VIVUR_CLASS(TZpdLabel)
 public:
  explicit TZpdLabel(TComponent* owner);
  ~TZpdLabel() override;

  int ContentId() const { return contentId_; }
  void SetContentId(int v);
  QString ContentName() const { return contentName_; }
  void SetContentName(const QString& v);

  // The text as it prints now (also the caption while designing).
  QString ComposeText();
  void RefreshText() override;

  // IZfdDefCtrl
  TZfdCtrlKind ZfdCtrlKind() const override { return TZfdCtrlKind::PrnLabel; }
  TDataSetDef* DefDataSetDef() const override { return DataSetDef(); }
  void SetDefDataSetDef(TDataSetDef* d) override { SetDataSetDef(d); }
  int DefContentId() const override { return contentId_; }
  void SetVirtualField(TDataDef* ADataDef, TVirtualField* AField) override;
  QString DefXMLData() const override { return XMLData(); }

  void Prepare() override;
  void Print(int offsetX, int offsetY) override;
  void BRNotification(TObject* sender, int operation) override;
  void AdjustAlignment(TAlignment& alignment) const override;

 private:
  bool valueOf(QVariant& value);
  int contentId_ = 0;
  QString contentName_;
  TDataDef* dataDef_ = nullptr;
  TVirtualField* field_ = nullptr;
  bool numeric_ = false;
};

// A field's value joined with a fixed caption; blob fields print as lines.
class TZpdDBText : public TZpdText<TBRDBText>, public IZfdDefCtrl {
  VIVUR_CLASS(TZpdDBText)
 public:
  explicit TZpdDBText(TComponent* owner);
  ~TZpdDBText() override;

  QString FieldName() const { return fieldName_; }
  void SetFieldName(const QString& v);
  QString FieldDesc() const { return fieldDesc_; }
  void SetFieldDesc(const QString& v);
  TDDField* FieldDef() const { return fieldDef_; }

  // The field's text as it prints now (empty by the emptiness rules).
  QString FieldText();
  void RefreshText() override;
  void LoadFieldText() override;

  // IZfdDefCtrl
  TZfdCtrlKind ZfdCtrlKind() const override { return TZfdCtrlKind::PrnDBText; }
  TDataSetDef* DefDataSetDef() const override { return DataSetDef(); }
  void SetDefDataSetDef(TDataSetDef* d) override { SetDataSetDef(d); }
  QString DefFieldName() const override { return fieldName_; }
  void SetDefFieldName(const QString& n) override { fieldName_ = n; }
  QString DefXMLData() const override { return XMLData(); }
  void SetDefFieldDef(TDDField* f) override { fieldDef_ = f; }
  void BindData(TDataSource* ASource, const QString& ADataField) override;

  void Print(int offsetX, int offsetY) override;
  void AdjustAlignment(TAlignment& alignment) const override;

 private:
  QString fieldName_, fieldDesc_;
  TDDField* fieldDef_ = nullptr;
  bool numeric_ = false;
};

// The report of the control is exported by a filter that wants plain values.
bool ZpdPlainValues(const TBRPrintable* control);
// Designing texts.
QString ZpdNotAssignedCaption();
QString ZpdDesignCaption(const QString& name);
// The classes of this header and ZpdExpr.h / ZpdGraphics.h for reading templates.
void RegisterZpdComponentClasses();
