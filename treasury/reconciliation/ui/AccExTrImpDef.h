// A statement import definition: how one bank's dBase or text file gives
// the lines of a statement. It is an import definition (fileio/ui) whose
// columns are the statement-line fields in a fixed order: number, referral
// number, date, referral date, description, other description, then the
// amount columns of its amount kind (debit and credit; an amount and its
// kind; one amount with debit positive; one with credit positive).
//
//   auto* def = Create<TAccExTrImpDef>(nullptr);
//   def->AmountKind = akAmountAndKind;
//   def->KeepFieldsInShape();   // eight columns, the last two the amount and its kind
#pragma once

#include "fileio/ui/BaseImpDef.h"

// How a file gives the amounts (AmountKind).
enum : int { akDebCre = 0, akAmountAndKind = 1, akDebPositive = 2, akCrePositive = 3 };

// The statement-line field a column fills (AccFieldNum).
enum : int {
  afnNum = 0,
  afnRefNum = 1,
  afnDate = 2,
  afnRefDate = 3,
  afnDesc = 4,
  afnODesc = 5,
  afnDeb = 6,
  afnCre = 7,
  afnAmount = 8,
  afnIsCre = 9,
  afnDebPos = 10,
  afnCrePos = 11,
};
inline constexpr int AccFieldNumCount = 12;
// The columns every definition has before its amount columns.
inline constexpr int AccExTrCommonFieldCount = 6;

// The target field, its type and its caption of a field number.
struct TAccExTrFieldInfo {
  const char* FieldName;
  TFieldType DataType;
  const char* Caption;  // UTF-8
};
const TAccExTrFieldInfo& AccExTrFieldInfo(int accFieldNum);
// The field numbers of an amount kind's columns, in order.
std::vector<int> AccExTrAmountFields(int amountKind);

class TAccExTrImpDefField : public TBaseImpDefField {
  VIVUR_CLASS(TAccExTrImpDefField)
 public:
  explicit TAccExTrImpDefField(TCollection* collection) : TBaseImpDefField(collection) {}
  void Assign(const TPersistent* source) override;

  int AccFieldNum() const { return accFieldNum_; }
  // Also sets the target field's name and type; a number outside 0 to 11
  // is refused.
  void SetAccFieldNum(int value);
  QString Caption() const;

 private:
  // The base's target name and type, published again as not stored.
  QString dstFieldName() const { return DstFieldName; }
  void setDstFieldName(QString v) { DstFieldName = std::move(v); }
  int dataType() const { return dataTypeOrd(); }
  void setDataType(int v) { setDataTypeOrd(v); }
  int accFieldNum_ = 0;
};

inline constexpr char SAccExTrImpDefClassName[] = "TAccExTrImpDef";

class TAccExTrImpDef : public TBaseImpDef {
  VIVUR_CLASS(TAccExTrImpDef)
 public:
  explicit TAccExTrImpDef(TComponent* owner) : TBaseImpDef(owner) {}
  void Assign(const TPersistent* source) override;
  TImpDefFieldClass GetFieldClass() override;
  QString GetInstanceTypeName() override;

  int AmountKind = akDebCre;

  TAccExTrImpDefField* Field(int i) const { return static_cast<TAccExTrImpDefField*>(Fields()->Items(i)); }
  // The columns in the shape of the amount kind: an empty list gets the six
  // common columns and the amount columns; a list whose seventh column is
  // already the kind's first amount column stays; otherwise the columns
  // after the sixth are replaced by the kind's, so the common columns keep
  // their mappings and the amount columns start unmapped.
  void KeepFieldsInShape();
  // The column that fills a statement-line field; null when there is none.
  TAccExTrImpDefField* FieldByNum(int accFieldNum) const;
};
