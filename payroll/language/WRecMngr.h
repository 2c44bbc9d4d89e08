// Record managers: the byte-code machine reads and writes payroll values
// through them, never through a dataset. Each binds the columns of one
// record kind of one dataset row (its current row) to field numbers, and
// converts between what is stored and what a program sees: amounts at 100
// times their stored value, determinants and units as their codes.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"

#include <QHash>
#include <QString>
#include <memory>

class TDataSet;
class TField;
class TUserInf;
class TWCPUEnv;
class TWFieldMngr;

// Messages of the event record managers.
inline constexpr char SWTRRecMngrCantInit[] = "Sys Error: Can not Init TWTRRecMngr!";

class TWRecMngr {
 public:
  TWRecMngr(int recKind, TDataSet* ds, TWFieldMngr* fieldMngr, TWCPUEnv* env);
  virtual ~TWRecMngr();
  TWRecMngr(const TWRecMngr&) = delete;
  TWRecMngr& operator=(const TWRecMngr&) = delete;

  // 0: the column of the record kind for a field number.
  virtual void GetColName(int num, int suffix, QString& name) const;
  // 1: the stored key or number of a code (types 6 to 8); 0 when not found.
  virtual int KeyOfCode(int dataType, int enumGroupKey, int code);
  // 2, 3: the value a program sees, and writing one (false when nothing is written).
  virtual double GetValue(int num);
  virtual bool SetValue(int num, double value);
  // 4-6: the raw column value; isNull and 0 when the column is missing or null.
  virtual void GetInt(int num, int64_t& value, bool& isNull);
  virtual void GetFloat(int num, double& value, bool& isNull);
  virtual void GetCurr(int num, Currency& value, bool& isNull);

  // The field's column in the bound row, nullptr when the row lacks it;
  // looked up by its name once for each list of the dataset's fields.
  TField* Column(int num) const;

  bool ReadOnly = false;
  int RecKind;
  TDataSet* DataSet;
  TWFieldMngr* FieldMngr;
  TWCPUEnv* Env;

 protected:
  void editRow();
  // After a write: a main record is no longer clear.
  virtual void valueWritten() {}

 private:
  // The columns found, by field number, for the dataset, record kind and
  // field list they were found in.
  mutable QHash<int, TField*> columns_;
  mutable const TDataSet* columnsOf_ = nullptr;
  mutable int columnsKind_ = 0;
  mutable uint64_t columnsVersion_ = 0;
};

class TWFixRecMngr : public TWRecMngr {
 public:
  TWFixRecMngr(TDataSet* ds, TWFieldMngr* fieldMngr, TWCPUEnv* env);
  int64_t GetPersNum() const;
  int64_t GetCardNum() const;
  int GetDeptCode() const;
};

class TWWRRecMngr : public TWRecMngr {
 public:
  TWWRRecMngr(TDataSet* ds, TWFieldMngr* fieldMngr, TWCPUEnv* env);
};

class TWMainRecMngr : public TWRecMngr {
 public:
  // recKind: 3, 4, 5, 6, 8 or 9.
  TWMainRecMngr(int recKind, TDataSet* ds, TWFieldMngr* fieldMngr, TWCPUEnv* env);
  // 7: the values of referenced main fields from the personnel and
  // monthly-variable records.
  virtual void CopyRefFields(TWRecMngr& fix, TWRecMngr& wr);
  // 8: the referenced main fields' values from another main record.
  virtual void CopyFixRefFields(TWRecMngr& other);
  // 9: every mi_MA column cleared and mi_IsClear set.
  virtual void ClearValues();
  int GetDeptCode() const;
  // Forgets the known mi_IsClear field (the dataset's fields were made again).
  void ResetIsClear() { isClear_ = nullptr; }

 protected:
  void valueWritten() override;
  void copyRaw(TField& target, const TField* source, int dataType);

 private:
  // Known only after ClearValues.
  TField* isClear_ = nullptr;
};

// Read-only main records of other months, over a dataset of its own: a
// person's records of a range of months are read by one statement, then
// each month in turn is bound (a month sum walks them in order).
class TWAuxMainRecMngr : public TWMainRecMngr {
 public:
  TWAuxMainRecMngr(const QString& columnList, TWFieldMngr* mainFieldMngr, TWCPUEnv* env);
  ~TWAuxMainRecMngr() override;
  void CopyFixRefFields(TWRecMngr&) override {}
  void ClearValues() override {}
  // Reads the person's records of months from..to in month order; no
  // month is bound until SeekMonth.
  void LocateMonths(int fixKey, int from, int to);
  // Binds the record of a month that LocateMonths read. A month without a
  // record (or outside the range) binds no row: its fields read 0 and
  // false is returned.
  bool SeekMonth(int month);
  const QString& SelectText() const { return select_; }

 private:
  int rowMonth() const;
  std::unique_ptr<TDataSet> own_;
  QString select_;
  TField* month_ = nullptr;
};

class TWTRRecMngr : public TWRecMngr {
 public:
  TWTRRecMngr(int transKindKey, TWTRRecMngr* outer, TDataSet* ds, TWFieldMngr* fieldMngr, TWCPUEnv* env);
  // 7-10: an event loop's steps; a manager a runner bound to a row is not a loop.
  virtual void Open(int fixKey, TDateTime start, TDateTime end);
  virtual void Next() {}
  virtual bool Eof() { return true; }
  virtual void Save() {}

  int GetKey() const;
  TDateTime GetEffDate() const;
  TDateTime GetDateTime() const;
  TDateTime GetModifyDateTime() const;
  bool GetConfirmed() const;
  int GetNum() const;
  int GetSeries() const;
  // 14: no event field has the number; 13: it is of another kind; 15: its
  // kind is restricted and not granted to the user; else 0.
  void CheckField(int num, const TUserInf* rights, int& error) const;

  int TransKindKey;
  TWTRRecMngr* Outer;
};

// The record manager of an event loop over one person's events of a date
// range, over a dataset of its own.
class TWAuxTRRecMngr : public TWTRRecMngr {
 public:
  TWAuxTRRecMngr(int transKindKey, TWTRRecMngr* outer, TWCPUEnv* env, TWFieldMngr* transFieldMngr);
  ~TWAuxTRRecMngr() override;
  void Open(int fixKey, TDateTime start, TDateTime end) override;
  void Next() override;
  bool Eof() override;
  const QString& SelectText() const { return select_; }
  // The columns of the event fields follow the seven fixed ones.
  static constexpr int FirstFieldColumn = 7;

 private:
  std::unique_ptr<TDataSet> own_;
  QString select_;
};
