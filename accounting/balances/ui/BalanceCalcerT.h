// The one algorithm of the balance calculators, written once over the side
// (accounts or details: the field prefix and the zeroed row's texts) and
// the width (TRep4Amnt: one debit/credit pair; TRep8Amnt: five column
// groups). The account and detail calculators (BalanceCalcers.h,
// DetBalanceCalcers.h) are separate instantiations: two class families that
// share no class, only this text.
//
// A calculator walks the report dataset once. Each row's amount is the sum
// of the balance rows whose code begins with the row's code; the balance
// dataset is walked forward in step and searched back only when a row nests
// under an earlier one. Codes are compared ordinally, and the balance rows
// are walked in the client index on the code, so that the walk and the
// comparisons agree whatever collation ordered the rows on the server.
//
// Master rows of the two- and three-level calculators total the rows
// accepted under them. A master counts as having no remainder only when its
// own remainder is zero and no row is left under it: a master whose shown
// sub-rows cancel out stays with them (dropping it would orphan them), and
// one whose sub-rows all went is dropped, or summed as zeroed.
#pragma once

#include "accounting/accounts/RepAmnt.h"
#include "platform/ui/Event.h"

#include <QString>
#include <memory>

class TDataSet;
class TField;
class TFilterCond;
class TFilterDef;
class TWaitForm;

// Show modes of balance rows.
enum : int { BalShowWithRemainder = 0, BalShowWithTurnover = 1, BalShowAll = 2 };
// The key of the row that sums the zeroed rows.
inline constexpr int BalZeroedSumKey = -2;

// The width-dependent parts, by overload on the amount class.
namespace BalWidth {
inline constexpr int groups(const TRep4Amnt*) { return 1; }
inline constexpr int groups(const TRep8Amnt*) { return 5; }
// Group index g counts from 0; eight columns: groups 1 to 5.
inline Currency deb(const TRep4Amnt& a, int) { return a.Deb; }
inline Currency cre(const TRep4Amnt& a, int) { return a.Cre; }
inline Currency deb(const TRep8Amnt& a, int g) { return a.Deb(g + 1); }
inline Currency cre(const TRep8Amnt& a, int g) { return a.Cre(g + 1); }
inline QString suffix(const TRep4Amnt*, int) { return QString(); }
inline QString suffix(const TRep8Amnt*, int g) { return QString::number(g + 1); }
inline void add(TRep4Amnt& a, const TRep4Amnt& b) { a.Add(b.Deb, b.Cre); }
inline void add(TRep8Amnt& a, const TRep8Amnt& b) { a.Add(b.Deb1, b.Cre1, b.Deb2, b.Cre2, b.Deb4, b.Cre4); }
// The stored groups of the balance dataset.
QStringList balanceFields(const TRep4Amnt*);
QStringList balanceFields(const TRep8Amnt*);
void addBalance(TRep4Amnt& a, TField* const* bal);
void addBalance(TRep8Amnt& a, TField* const* bal);
// The remainder side (RemSideRev coding) of a RemKindDebCre field name:
// true when the name is one, with the side.
bool kindField(const TRep4Amnt& a, const QString& prefix, const QString& name, int& side);
bool kindField(const TRep8Amnt& a, const QString& prefix, const QString& name, int& side);
Currency fieldValue(const TRep4Amnt& a, const QString& prefix, const QString& name);
Currency fieldValue(const TRep8Amnt& a, const QString& prefix, const QString& name);
}  // namespace BalWidth

// What every calculator holds: the datasets, the show mode and department,
// the amount conditions, the bound fields, the walk and the wait form.
template <class Side>
class TBalCalcerBaseT {
 public:
  virtual ~TBalCalcerBaseT() = default;
  TBalCalcerBaseT(const TBalCalcerBaseT&) = delete;
  TBalCalcerBaseT& operator=(const TBalCalcerBaseT&) = delete;

  void SetWaitForm(TWaitForm* wait) { Wait = wait; }
  // The whole run with the datasets' controls disabled; a confirmed stop
  // raises the silent abort.
  void Calculate();
  void SetOwnerKey(int key) { OwnerKey = key; }

  // ---- virtual operations, in their slot order ----
  virtual bool TestCondition(const TFilterCond& cond) { return false; }
  virtual void BindFields();
  virtual void WriteAmounts(bool markedDeleted, bool own) {}
  virtual bool ConditionsPass();
  virtual bool IsRemainderZero() { return false; }
  virtual bool IsTurnoverZero() { return false; }
  virtual void ProcessAllRows();
  virtual void ProcessRow() {}
  virtual void AddToZeroedSum() {}
  virtual void RowAccepted() {}
  virtual void AppendZeroedSumRow();
  virtual void DecideRow();

  // Whether the current row stays, and whether it is dropped for a zero
  // remainder after some turnover.
  void TestRow(bool& keep, bool& zeroed);

 protected:
  TBalCalcerBaseT(TDataSet* report, TDataSet* balance, int showMode, bool allDepts, int dept, TFilterDef* conds,
                  bool keepDropped, bool zeroedRows);
  // Binds the fields and settles the flags that depend on them; the last
  // step of every constructor.
  void Bind();
  QString name(const char* stem) const { return QString::fromLatin1(Side::Prefix) + QString::fromLatin1(stem); }
  // Moves the balance dataset to the first row whose code is not below
  // `code`.
  void SeekBalance(const QString& code);

  TDataSet* Report;
  TDataSet* Balance;
  int ShowMode;
  bool AllDepts;
  int Dept;
  TFilterDef* Conds;
  bool KeepDropped;
  bool ZeroedRows;
  bool SomeZeroed = false;
  int OwnerKey = -1;
  TWaitForm* Wait = nullptr;
  int RowNo = 0, RowCount = 0;

  TField *fKey = nullptr, *fCode = nullptr, *fDeptFree = nullptr, *fDept = nullptr;
  TField *fDeleted = nullptr, *fHasRemain = nullptr, *fName = nullptr, *fOtherName = nullptr;
  TField* fBalCode = nullptr;

 private:
  void progressStep();
  void refreshAggregates();
};

// The amounts of one width: the row's amount and the zeroed rows' sum.
template <class Side, class Amnt>
class TBalRepCalcerT : public TBalCalcerBaseT<Side> {
 public:
  Amnt Amount, ZeroedSum;

  bool TestCondition(const TFilterCond& cond) override;
  void BindFields() override;
  void WriteAmounts(bool markedDeleted, bool own) override;
  bool IsTurnoverZero() override;
  void ProcessAllRows() override;
  void AddToZeroedSum() override { BalWidth::add(ZeroedSum, Amount); }

 protected:
  using TBalCalcerBaseT<Side>::TBalCalcerBaseT;
  static constexpr int G = BalWidth::groups(static_cast<const Amnt*>(nullptr));
  Currency lastRem() const { return TRepRemainder::Rem(BalWidth::deb(Amount, G - 1), BalWidth::cre(Amount, G - 1)); }
  // Edits the current row with `write` and posts it, also when it fails.
  template <class F>
  void editAndPost(F write);
  // The row's amount from the balance rows under its code.
  void SumBalanceRows();

  TField* fAmnt[5][11] = {};
  TField* fBal[6] = {};
};

// The flat calculator of one report kind.
template <class Side, class Amnt>
class TBalFlatCalcerT : public TBalRepCalcerT<Side, Amnt> {
 public:
  using Calcer = TBalCalcerBaseT<Side>;
  Event<void(Calcer*, const Amnt&)> OnRowAccepted;

  void BindFields() override;
  bool ConditionsPass() override;
  bool IsRemainderZero() override { return this->lastRem().isZero(); }
  void ProcessRow() override;
  void RowAccepted() override;

 protected:
  TBalFlatCalcerT(TDataSet* report, TDataSet* balance, int showMode, int kind, bool allDepts, int dept,
                  TFilterDef* conds, bool keepDropped, bool zeroedRows, int remCtrl);

  int Kind;
  // Remainder-control bits of the free report (kind 3, four columns).
  int RemCtrl;
  TField *fTransCtrl = nullptr, *fMaxDebRemain = nullptr, *fMaxCreRemain = nullptr;

 private:
  bool remainderControlBroken();
};

// The part of the two- and three-level calculators that keeps the sums of
// the remainders of the rows under a master.
template <class Side, class Amnt>
class TBalMasterCalcerT : public TBalRepCalcerT<Side, Amnt> {
 public:
  static constexpr int G = TBalRepCalcerT<Side, Amnt>::G;
  Currency SubRemDeb[G] = {}, SubRemCre[G] = {};

  void BindFields() override;
  void WriteAmounts(bool markedDeleted, bool own) override;
  bool IsRemainderZero() override;

 protected:
  TBalMasterCalcerT(TDataSet* master, TDataSet* below, TDataSet* balance, int showMode, bool allDepts, int dept,
                    TFilterDef* conds, bool keepDropped, bool zeroedRows);
  void clearSums();
  void addSums(const Currency* deb, const Currency* cre);

  TDataSet* Below;
  TField *fSubRemDeb[G] = {}, *fSubRemCre[G] = {};
};

// Two levels: masters over the detail dataset.
template <class Side, class Amnt>
class TBalMDCalcerT : public TBalMasterCalcerT<Side, Amnt> {
 public:
  using Calcer = TBalCalcerBaseT<Side>;
  Event<void(Calcer*, const Amnt&)> OnRowAccepted;

  void ProcessRow() override;
  void RowAccepted() override;
  void AddDetailRow(Calcer* inner, const Amnt& amount);

 protected:
  // The inner flat calculator is the caller's (kind 7, no control bits).
  TBalMDCalcerT(TDataSet* master, TDataSet* detail, TDataSet* balance, int showMode, bool allDepts, int dept,
                TFilterDef* masterConds, bool keepDropped, bool zeroedMasters,
                std::unique_ptr<TBalFlatCalcerT<Side, Amnt>> inner);
  std::unique_ptr<TBalFlatCalcerT<Side, Amnt>> Inner;
};

// Three levels: top rows over a two-level calculator.
template <class Side, class Amnt>
class TBalMDDCalcerT : public TBalMasterCalcerT<Side, Amnt> {
 public:
  using Calcer = TBalCalcerBaseT<Side>;
  void ProcessRow() override;
  void AddMiddleRow(Calcer* middle, const Amnt& amount);

 protected:
  TBalMDDCalcerT(TDataSet* top, TDataSet* middle, TDataSet* balance, int showMode, bool allDepts, int dept,
                 TFilterDef* topConds, bool keepDropped, bool zeroedTops,
                 std::unique_ptr<TBalMDCalcerT<Side, Amnt>> inner);
  std::unique_ptr<TBalMDCalcerT<Side, Amnt>> Inner;
};
