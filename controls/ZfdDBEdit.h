// The data-aware one-line edit and memo of data-entry screens. They bind to
// a field of a dataset definition (the dynamic dataset binds them), show
// the value through the formatter, filter and regroup what the user types
// for numbers, dates, codes and durations, and write the text back by the
// field definition's rules: pick lists, code patterns, solar dates and the
// money rule (an amount is typed at the scale it is stored and shown at).
#pragma once

#include "controls/ZfdBoundBtns.h"
#include "controls/ZfdBoundLabel.h"
#include "core/ui/DynamicCDS.h"
#include "platform/ui/DBCtrls.h"

extern const char16_t* const SZfdNotAssigned;  // "تعيين نشده"

// The keys that change an edit's text: Backspace, Ctrl+V, Ctrl+X and every
// character from the space up.
bool IsEditingChar(QChar c);
// Character 31, the direction marks, and `separator` when it is not 0.
bool IsMarkOrSeparator(QChar c, QChar separator);

// Writes `text` into `field` by the field definition's rules; false when the
// plain writing of the field's text applies. Raises the integer-digit
// limit of amounts and the conversion errors of dates.
bool SetFieldFromText(TControl* control, QString text, bool rightToLeft, TZfdDigitShape digitShape, bool latinDate,
                      TDDField* fieldDef, TField* field);
// The typed number as the field takes it ("-1234.5"), amounts that are not
// unit-based divided by 100; raises past the integer-digit limit.
QString NormalizeNumberText(const QString& text, bool persianStyle, TDDField* fieldDef);

// The binding side every designable data-aware control shares.
struct TZfdDefBinding {
  TDataSetDef* DataSetDef = nullptr;
  QString FieldName;
  QString FieldDesc = QString::fromUtf16(u"تعيين نشده");
  QString XMLData;
  TDDField* FieldDef = nullptr;
};

class TZfdDBEdit : public TZfdCompanions<TDBEdit>, public IZfdDefCtrl {
  VIVUR_CLASS(TZfdDBEdit)
 public:
  explicit TZfdDBEdit(TComponent* owner);
  ~TZfdDBEdit() override;

  TZfdBoundLabel* BoundLabel() const { return boundLabel_; }
  TZfdEllipsisBtn* EllipsisBtn() const { return ellipsisBtn_; }
  TZfdCalculatorBtn* CalculatorBtn() const { return calculatorBtn_; }
  TZfdCalenderBtn* CalenderBtn() const { return calenderBtn_; }
  TDataSetDef* DataSetDef() const { return def_.DataSetDef; }
  void SetDataSetDef(TDataSetDef* v) { def_.DataSetDef = v; }
  QString FieldName() const { return def_.FieldName; }
  void SetFieldName(const QString& v);
  QString FieldDesc() const { return def_.FieldDesc; }
  void SetFieldDesc(const QString& v);
  QString XMLData() const { return def_.XMLData; }
  virtual void SetXMLData(const QString& v) { def_.XMLData = v; }
  int DigitCount() const { return digitCount_; }
  void SetDigitCount(int v) { digitCount_ = v; RefreshText(); }
  bool CommaSep() const { return commaSep_; }
  void SetCommaSep(bool v) { commaSep_ = v; RefreshText(); }
  bool OmitDecZeros() const { return omitDecZeros_; }
  void SetOmitDecZeros(bool v) { omitDecZeros_ = v; RefreshText(); }
  QString DateFormat() const { return dateFormat_; }
  void SetDateFormat(const QString& v) { dateFormat_ = v; RefreshText(); }
  bool LatinDate() const { return latinDate_; }
  void SetLatinDate(bool v) { latinDate_ = v; RefreshText(); }
  TZfdNumToText NumToText() const { return numToText_; }
  void SetNumToText(TZfdNumToText v) { numToText_ = v; RefreshText(); }
  TZfdDigitShape DigitShape() const { return digitShape_; }
  void SetDigitShape(TZfdDigitShape v) { digitShape_ = v; RefreshText(); }
  QString ZeroValue() const { return zeroValue_; }
  void SetZeroValue(const QString& v) { zeroValue_ = v; RefreshText(); }
  TZfdNegativeNum NegativeNum() const { return negativeNum_; }
  void SetNegativeNum(TZfdNegativeNum v) { negativeNum_ = v; RefreshText(); }
  TZfdCurrFormat CurrFormat() const { return currFormat_; }
  void SetCurrFormat(TZfdCurrFormat v) { currFormat_ = v; RefreshText(); }
  TZfdEnterHandling EnterHandling() const { return enterHandling_; }
  void SetEnterHandling(TZfdEnterHandling v) { enterHandling_ = v; }

  TDDField* FieldDef() const { return def_.FieldDef; }
  // The Persian or Latin calculator result into a number field's text, or
  // the Persian one at the caret of a text field.
  void SetTextFromCalculator(const QString& persianText, const QString& latinText);
  // A chosen date into a date field's text, or at the caret of a text field.
  void SetTextFromCalendar(const QString& dateText);
  // Formats in the Persian style (the parent's direction and DigitShape).
  bool IsFarsiStyle() const;

  // ---- IZfdDefCtrl
  TZfdCtrlKind ZfdCtrlKind() const override { return TZfdCtrlKind::DBEdit; }
  TDataSetDef* DefDataSetDef() const override { return def_.DataSetDef; }
  void SetDefDataSetDef(TDataSetDef* d) override { def_.DataSetDef = d; }
  QString DefFieldName() const override { return def_.FieldName; }
  void SetDefFieldName(const QString& n) override { SetFieldName(n); }
  QString DefXMLData() const override { return def_.XMLData; }
  void SetDefFieldDef(TDDField* f) override;
  void BindData(TDataSource* src, const QString& field) override;
  void SetEllipsisHint(const QString& h) override { ellipsisBtn_->SetHint(h); }
  void SetDefReadOnly(bool v) override { SetReadOnly(v); }

  // ---- companions
  TZfdBoundLabel* CompanionLabel() const override { return boundLabel_; }
  std::vector<TZfdBoundSpeedBtn*> CompanionButtons() const override {
    return {ellipsisBtn_, calculatorBtn_, calenderBtn_};
  }
  bool ButtonsStack() const override { return true; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void CompanionRemoved(TComponent* c) override;

 private:
  enum class TypeKind { Other, Date, Duration, Code, Integer, Decimal };
  TypeKind Kind() const;
  void RefreshText();
  void DataChangeZfd();
  void UpdateDataZfd();
  void StartReformat();
  void Reformat();
  QString ReformatNumber(const QString& text, int& caret) const;
  bool HandleEnter(QKeyEvent* e);
  bool HandleKeyDown(QKeyEvent* e);
  // True when the key was dealt with here (refused or inserted).
  bool FilterChar(QKeyEvent* e);
  bool Editable() const;
  QChar Separator() const;
  void RestoreBiDi();

  TZfdDefBinding def_;
  TZfdBoundLabel* boundLabel_;
  TZfdEllipsisBtn* ellipsisBtn_;
  TZfdCalculatorBtn* calculatorBtn_;
  TZfdCalenderBtn* calenderBtn_;
  int digitCount_ = 0;
  bool commaSep_ = false, omitDecZeros_ = false, latinDate_ = false;
  QString dateFormat_, zeroValue_;
  TZfdNumToText numToText_ = ntNone;
  TZfdDigitShape digitShape_ = dsNeutral;
  TZfdNegativeNum negativeNum_ = nnParentheses;
  TZfdCurrFormat currFormat_ = cfNone;
  TZfdEnterHandling enterHandling_ = nehNone;
  bool reformatPending_ = false;
  bool biDiSwitched_ = false;
  TBiDiMode savedBiDi_ = bdRightToLeft;
  bool savedParentBiDi_ = true;
  bool focusedZfd_ = false;
};

class TZfdDBMemo : public TZfdCompanions<TDBMemo>, public IZfdDefCtrl {
  VIVUR_CLASS(TZfdDBMemo)
 public:
  explicit TZfdDBMemo(TComponent* owner);

  TZfdBoundLabel* BoundLabel() const { return boundLabel_; }
  TZfdEllipsisBtn* EllipsisBtn() const { return ellipsisBtn_; }
  TDataSetDef* DataSetDef() const { return def_.DataSetDef; }
  void SetDataSetDef(TDataSetDef* v) { def_.DataSetDef = v; }
  QString FieldName() const { return def_.FieldName; }
  void SetFieldName(const QString& v) { def_.FieldName = v; }
  QString FieldDesc() const { return def_.FieldDesc; }
  void SetFieldDesc(const QString& v);
  QString XMLData() const { return def_.XMLData; }
  virtual void SetXMLData(const QString& v) { def_.XMLData = v; }
  TDDField* FieldDef() const { return def_.FieldDef; }

  TZfdCtrlKind ZfdCtrlKind() const override { return TZfdCtrlKind::DBMemo; }
  TDataSetDef* DefDataSetDef() const override { return def_.DataSetDef; }
  void SetDefDataSetDef(TDataSetDef* d) override { def_.DataSetDef = d; }
  QString DefFieldName() const override { return def_.FieldName; }
  void SetDefFieldName(const QString& n) override { def_.FieldName = n; }
  QString DefXMLData() const override { return def_.XMLData; }
  void SetDefFieldDef(TDDField* f) override { def_.FieldDef = f; }
  void BindData(TDataSource* src, const QString& field) override;
  void SetEllipsisHint(const QString& h) override { ellipsisBtn_->SetHint(h); }
  void SetDefReadOnly(bool v) override { SetReadOnly(v); }

  TZfdBoundLabel* CompanionLabel() const override { return boundLabel_; }
  std::vector<TZfdBoundSpeedBtn*> CompanionButtons() const override { return {ellipsisBtn_}; }
  bool ButtonsStack() const override { return true; }
  void Loaded() override;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void CompanionRemoved(TComponent* c) override;

 private:
  TZfdDefBinding def_;
  TZfdBoundLabel* boundLabel_;
  TZfdEllipsisBtn* ellipsisBtn_;
};

// Publishes DataSetDef, FieldName, FieldDesc and XMLData of a class with
// those accessors.
template <class T>
void PublishZfdDefProps(TClassBuilder<T>& b) {
  b.template Ref<TDataSetDef>("DataSetDef", &T::DataSetDef, &T::SetDataSetDef);
  b.Prop("FieldName", TPropKind::String, &T::FieldName, &T::SetFieldName);
  b.Prop("FieldDesc", TPropKind::WideString, &T::FieldDesc, &T::SetFieldDesc);
  b.Prop("XMLData", TPropKind::WideString, &T::XMLData, &T::SetXMLData);
}
