// The payroll field model. Every value payroll keeps about a person is a
// field the users define, in one definition table per kind: personnel base
// information (_WFixDef), monthly variables (_WWRDef), main salary fields
// (_WMainDef) and event fields (_WTransDef, each of one event kind). A field
// is addressed by its number; the number names the column of its values
// (WFieldColName). A definition class composes its own select text and reads
// its rows by column position; the manager of a kind (WFieldMngr.h) owns the
// definitions and finds them by key and by number.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"

#include <QString>

class TDataSet;
class TField;
class TWFieldMngr;

// Payroll data types (the DataType column).
enum TWDataType : int {
  wdtAmount = 0,      // in the main currency
  wdtCurrAmount = 1,  // in the currency held by CurrUnitField
  wdtQuantity = 2,    // in the unit held by AmntUnitField
  wdtFreeAmount = 3,  // no unit, up to 2 decimals
  wdtFloat = 4,
  wdtInteger = 5,
  wdtEnum = 6,  // a member of an enumeration group (determinant)
  wdtCurrUnit = 7,
  wdtAmntUnit = 8,
  wdtText = 9,
  wdtDate = 10,
  wdtTime = 11,
  wdtDateTime = 12,
  wdtDuration = 13,
};

// Amounts (types 0, 1, 3) are seen by programs at 100 times their stored value.
inline bool IsWAmountType(int dataType) {
  return dataType == wdtAmount || dataType == wdtCurrAmount || dataType == wdtFreeAmount;
}
inline constexpr int WAmountScale = 100;

// Record kinds: each picks the column prefix of WFieldColName.
enum TWRecKind : int {
  wrkFix = 1,
  wrkWR = 2,
  wrkMain = 3,
  wrkMainDiff = 4,
  wrkMainOther = 5,
  wrkMainRef = 6,
  wrkTrans = 7,
  wrkBPInf = 8,
  wrkBPWRInf = 9,
  wrkVar = 10,
};

// A currency or unit number that names nothing.
inline constexpr char SWCurrUnitNotFound[] = "واحد پول يافت نشد (يا حذف شده است).";
inline constexpr char SWUnitNotFound[] = "واحد يافت نشد (يا حذف شده است).";
// A user or department that the payroll look-ups name and that is gone.
inline constexpr char SWUserNotFound[] = "كاربر يافت نشد (يا حذف شده است).";
inline constexpr char SWDeptNotFound[] = "بخش يافت نشد (يا حذف شده است).";
// An event kind that is gone.
inline constexpr char SWTransKindNotFound[] = "نوع رخداد يافت نشد (يا حذف شده است).";

class TWFieldDef {
 public:
  // Slot 3.
  explicit TWFieldDef(TWFieldMngr* mngr);
  virtual ~TWFieldDef();
  TWFieldDef(const TWFieldDef&) = delete;
  TWFieldDef& operator=(const TWFieldDef&) = delete;

  // Slots 0-2: a referenced main field answers from its referenced definition.
  virtual bool GetNullable() const { return Nullable; }
  virtual bool GetIsPickList() const { return IsPickList; }
  virtual void GetPickList(QString& text) const { text = PickList; }
  // Slot 6: CurrUnitField and AmntUnitField through the manager, by key.
  virtual void ResolveRefs();
  // Slot 7: the row of the dataset, by column position.
  virtual void LoadFromFields(const TDataSet& ds) = 0;
  // Slot 8: the definition's default into a new record's column; a zero
  // or empty default leaves it null.
  virtual void AssignDefault(TField& field) const;

  TWFieldMngr* Mngr;
  int Key = 0;
  int Num = 0;
  QString Name, OName;
  int DataType = 0;
  int StrLen = 0;
  int EnumGroupKey = 0, CurrUnitFieldKey = 0, AmntUnitFieldKey = 0;
  TWFieldDef* CurrUnitField = nullptr;
  TWFieldDef* AmntUnitField = nullptr;
  bool IsPickList = false;
  QString PickList;
  bool Nullable = true;
  int RangeCtrl = 0;
  int MinInt = 0, MaxInt = 0;
  double MinFloat = 0, MaxFloat = 0;
  Currency MinCurr, MaxCurr;
  TDateTime MinDate = 0, MaxDate = 0;
  double MinDuration = 0, MaxDuration = 0;
  int DefInt = 0;
  // Of an amount type in the machine's scale (100 times the stored value).
  double DefFloat = 0;
  TDateTime DefDate = 0, DefTime = 0, DefDateTime = 0;
  int DefEnum = 0, DefCurrUnit = 0, DefAmntUnit = 0;
  double DefDuration = 0;
  QString DefStr;
  QString Note;

 protected:
  // The shared part of the personnel, monthly-variable and event rows, from
  // column `first` on: Nullable, RangeCtrl, the ranges and the defaults
  // (with DefStr when withStr).
  int loadRangesAndDefaults(const TDataSet& ds, int first, bool withStr);
  // Key, Num, Name, OName and DataType: the first five columns of every kind.
  void loadHead(const TDataSet& ds);
  // EnumGroupKey, CurrUnitFieldKey and AmntUnitFieldKey from column `first` on.
  void loadUnitKeys(const TDataSet& ds, int first);
  void assignOwnDefault(TField& field) const;
};

class TWFixFieldDef : public TWFieldDef {
 public:
  using TWFieldDef::TWFieldDef;
  static QString GetSelectSQL(int key);
  void LoadFromFields(const TDataSet& ds) override;
  int Kind = 0;
};

class TWWRFieldDef : public TWFieldDef {
 public:
  using TWFieldDef::TWFieldDef;
  static QString GetSelectSQL(int key);
  void LoadFromFields(const TDataSet& ds) override;
};

class TWMainFieldDef : public TWFieldDef {
 public:
  using TWFieldDef::TWFieldDef;
  static QString GetSelectSQL(int key);
  void LoadFromFields(const TDataSet& ds) override;
  void ResolveRefs() override;
  bool GetNullable() const override;
  bool GetIsPickList() const override;
  void GetPickList(QString& text) const override;
  void AssignDefault(TField& field) const override;

  bool IsRefField() const { return RefKind != 0; }
  // The definition a referenced field takes its answers from; nullptr when
  // it is not referenced or its reference is missing (then it answers as a
  // field of its own).
  const TWFieldDef* RefDef() const;

  int Kind = 0;
  int RefKind = 0;  // 0 none, 1 personnel field, 2 monthly variable
  int RefFixFieldKey = 0, RefWRFieldKey = 0;
  TWFixFieldDef* RefFixField = nullptr;
  TWWRFieldDef* RefWRField = nullptr;
  bool RemainInBP = false;
};

class TWTransFieldDef : public TWFieldDef {
 public:
  using TWFieldDef::TWFieldDef;
  static QString GetSelectSQL(int key);
  void LoadFromFields(const TDataSet& ds) override;
  int TransKindKey = 0;
  bool Restricted = false;
};

// The definition class a manager loads: its select text and its factory
// (CreateFromFields: made, loaded from the current row and appended to the
// list; freed when loading raises).
struct TWFieldDefClass {
  QString (*GetSelectSQL)(int key);
  TWFieldDef* (*CreateFromFields)(TWFieldMngr& list, const TDataSet& ds);
};
extern const TWFieldDefClass WFixFieldDefClass, WWRFieldDefClass, WMainFieldDefClass, WTransFieldDefClass;
