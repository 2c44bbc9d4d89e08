// The value of a data-set field printed as a label: formatted by an
// optional mask for numbers and dates; memo and blob fields print as lines.
#pragma once

#include "report/ui/BRCustomLabel.h"

class TDataSet;
class TField;

class TBRDBText : public TBRCustomLabel {
  VIVUR_CLASS(TBRDBText)
 public:
  explicit TBRDBText(TComponent* owner) : TBRCustomLabel(owner) {}
  TDataSet* DataSet() const { return dataSet_; }
  void SetDataSet(TDataSet* v) { dataSet_ = v; }
  QString DataField() const { return dataField_; }
  void SetDataField(const QString& v);
  QString Mask() const { return mask_; }
  void SetMask(const QString& v) { mask_ = v; }
  TField* Field() const { return field_; }

  bool UsesCaptionText() const override { return !memo_; }
  // Takes the print text (or Lines) from the field.
  virtual void LoadFieldText();
  void Prepare() override;
  void Print(int offsetX, int offsetY) override;
  void Unprepare() override;

 private:
  TDataSet* dataSet_ = nullptr;
  QString dataField_;
  QString mask_;
  TField* field_ = nullptr;
  int fieldIndex_ = -1;
  bool memo_ = false;
};

// The text of a field under a mask: numbers through FormatFloat, dates and
// times through FormatDateTime; strings and other kinds keep the display
// text. A value the mask cannot format gives an empty text.
QString BRMaskedFieldText(TField* field, const QString& mask);
