// The free label whose text is a fixed caption joined with a system content
// (`TZfdLabel`, recomposed on its form's idle-time update so that a date or
// a state stays current), and its data-aware sibling that joins the caption
// with a field's formatted value or an aggregate of it (`TZfdDBText`).
#pragma once

#include "controls/ZfdDBEdit.h"

#include <QVariant>

// The format settings both labels store (those of the formatter).
struct TZfdTextFormat {
  // Not only a setting: TZfdDBText::GetDisplayText writes the count back after formatting.
  int DigitCount = 0;
  bool CommaSep = false, OmitDecZeros = false, LatinDate = false;
  QString DateFormat, ZeroValue;
  TZfdNumToText NumToText = ntNone;
  TZfdDigitShape DigitShape = dsNeutral;
  TZfdNegativeNum NegativeNum = nnParentheses;
  TZfdCurrFormat CurrFormat = cfNone;
};

// Gets its value from the pair handed to SetVirtualField, not from a data link. Nothing announces
// a change of that value, so the caption is recomposed at idle time and after the setters.
class TZfdLabel : public TZfdCompanions<TLabel>, public IZfdDefCtrl {
  VIVUR_CLASS(TZfdLabel)
 public:
  explicit TZfdLabel(TComponent* owner);

  TZfdBoundLabel* BoundLabel() const { return boundLabel_; }
  QString FixCap() const { return fixCap_; }
  // Stores first, then recomposes, since UpdateText reads the members. During loading that call
  // returns at once, so the order in which properties are read does not matter.
  void SetFixCap(const QString& v) { fixCap_ = v; UpdateText(); }
  int ContentId() const { return contentId_; }
  // The id does not enter the text itself; it is handed out by DefContentId, while UpdateText
  // works from the pointers of SetVirtualField.
  void SetContentId(int v) { contentId_ = v; UpdateText(); }
  QString ContentName() const { return contentName_; }
  void SetContentName(const QString& v);
  TDataSetDef* DataSetDef() const { return dataSetDef_; }
  void SetDataSetDef(TDataSetDef* v) { dataSetDef_ = v; UpdateText(); }
  QString XMLData() const { return xmlData_; }
  // The text reaches the formatter as part of its settings, so a change can alter how the same
  // value reads.
  virtual void SetXMLData(const QString& v) { xmlData_ = v; UpdateText(); }
  TOrvAppCtrl OrvAppCtrl() const { return appCtrl_; }
  void SetOrvAppCtrl(TOrvAppCtrl v) { appCtrl_ = v; UpdateText(); }
  bool HideBoundLabelIfEmpty() const { return hideIfEmpty_; }
  void SetHideBoundLabelIfEmpty(bool v) { hideIfEmpty_ = v; UpdateText(); }
  bool WordWrapZfd() const { return WordWrap(); }
  // The base label holds the flag; there is no second copy here to keep in step.
  void SetWordWrapZfd(bool v) { SetWordWrap(v); UpdateText(); }
  TZfdTextFormat& Format() { return format_; }
  const TZfdTextFormat& Format() const { return format_; }

  // Recomposes the caption.
  virtual void UpdateText();
  void UpdateOnIdle() override { UpdateText(); }

  TZfdCtrlKind ZfdCtrlKind() const override { return TZfdCtrlKind::Label; }
  TDataSetDef* DefDataSetDef() const override { return dataSetDef_; }
  // Stores without recomposing, unlike SetDataSetDef. UpdateText does not read dataSetDef_, so the
  // caption is not left stale.
  void SetDefDataSetDef(TDataSetDef* d) override { dataSetDef_ = d; }
  int DefContentId() const override { return contentId_; }
  void SetVirtualField(TDataDef* ADataDef, TVirtualField* AField) override;
  TZfdBoundLabel* CompanionLabel() const override { return boundLabel_; }
  void Loaded() override;

 protected:
  // After this HideBoundLabelIfEmpty has nothing to act on; UpdateText tests the pointer before
  // each use.
  void CompanionRemoved(TComponent* c) override {
    if (c == boundLabel_) boundLabel_ = nullptr;
  }

 private:
  // Created by the constructor with this label as its owner; null once it has been removed.
  TZfdBoundLabel* boundLabel_;
  QString fixCap_, contentName_, xmlData_;
  int contentId_ = 0;
  TDataSetDef* dataSetDef_ = nullptr;
  // With this value only a missing value blanks the text, not an empty one.
  TOrvAppCtrl appCtrl_ = nacAlwaysShow;
  bool hideIfEmpty_ = false;
  TZfdTextFormat format_;
  TDataDef* dataDef_ = nullptr;
  // While null, no value is asked for and the caption is composed with an empty text.
  TVirtualField* virtualField_ = nullptr;
};

// Joins two sides: def_ describes the field, the base class's data link supplies its value. Data
// changes drive UpdateText, so no idle update is needed.
class TZfdDBText : public TZfdCompanions<TDBText>, public IZfdDefCtrl {
  VIVUR_CLASS(TZfdDBText)
 public:
  explicit TZfdDBText(TComponent* owner);

  TZfdBoundLabel* BoundLabel() const { return boundLabel_; }
  TDataSetDef* DataSetDef() const { return def_.DataSetDef; }
  // Does not recompose; the new definition is used at the next UpdateText.
  void SetDataSetDef(TDataSetDef* v) { def_.DataSetDef = v; }
  QString FieldName() const { return def_.FieldName; }
  // Changes the name in the definition only; the link to the data is made by BindData.
  void SetFieldName(const QString& v) { def_.FieldName = v; UpdateText(); }
  QString FieldDesc() const { return def_.FieldDesc; }
  void SetFieldDesc(const QString& v) { def_.FieldDesc = v; UpdateText(); }
  QString XMLData() const { return def_.XMLData; }
  // Takes effect when the text is next composed, since this setter does not call UpdateText.
  virtual void SetXMLData(const QString& v) { def_.XMLData = v; }
  QString FixCap() const { return fixCap_; }
  void SetFixCap(const QString& v) { fixCap_ = v; UpdateText(); }
  TZfdAggOp AggOp() const { return aggOp_; }
  void SetAggOp(TZfdAggOp v) { aggOp_ = v; UpdateText(); }
  TOrvAppCtrl OrvAppCtrl() const { return appCtrl_; }
  void SetOrvAppCtrl(TOrvAppCtrl v) { appCtrl_ = v; UpdateText(); }
  bool HideBoundLabelIfEmpty() const { return hideIfEmpty_; }
  void SetHideBoundLabelIfEmpty(bool v) { hideIfEmpty_ = v; UpdateText(); }
  bool WordWrapZfd() const { return WordWrap(); }
  void SetWordWrapZfd(bool v) { SetWordWrap(v); UpdateText(); }
  TZfdTextFormat& Format() { return format_; }
  const TZfdTextFormat& Format() const { return format_; }
  TDDField* FieldDef() const { return def_.FieldDef; }

  // The field's formatted value (empty by the emptiness rules).
  virtual QString GetDisplayText();
  virtual void UpdateText();

  TZfdCtrlKind ZfdCtrlKind() const override { return TZfdCtrlKind::DBText; }
  TDataSetDef* DefDataSetDef() const override { return def_.DataSetDef; }
  void SetDefDataSetDef(TDataSetDef* d) override { def_.DataSetDef = d; }
  QString DefFieldName() const override { return def_.FieldName; }
  void SetDefFieldName(const QString& n) override { def_.FieldName = n; }
  QString DefXMLData() const override { return def_.XMLData; }
  TZfdAggOp DefAggOp() const override { return aggOp_; }
  // Until a definition is set, GetDisplayText returns an empty text. Nothing is recomposed here;
  // BindData does that at its end.
  void SetDefFieldDef(TDDField* f) override { def_.FieldDef = f; }
  void BindData(TDataSource* src, const QString& field) override;
  TZfdBoundLabel* CompanionLabel() const override { return boundLabel_; }
  void Loaded() override;

 protected:
  void CompanionRemoved(TComponent* c) override {
    if (c == boundLabel_) boundLabel_ = nullptr;
  }
  // The caption keeps the formatter's hidden mark (31) after its direction
  // mark; drawn, it would show as a box.
  QString DisplayText() const override;

 private:
  TZfdDefBinding def_;
  TZfdBoundLabel* boundLabel_;
  QString fixCap_;
  // In this class it serves the designer's caption and DefAggOp; at run time GetDisplayText
  // recognises an aggregate by the data field's own kind.
  TZfdAggOp aggOp_ = aoNone;
  TOrvAppCtrl appCtrl_ = nacAlwaysShow;
  bool hideIfEmpty_ = false;
  TZfdTextFormat format_;
};
