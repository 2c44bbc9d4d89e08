// What the instrument list and its print show and how each instrument's
// remainder is counted: the instrument dates, kinds, types and states, the
// bank or cheque book of issued cheques, the amount, the counterparty's
// detail codes, the keys a voucher names or leaves out, and the scope of
// the events that count (all entities and accounts, one entity, one
// account, or the account and details of a voucher line) within all or
// one department and all years or one window. The choices become the
// remainder join, the WHERE and the ORDER BY of the list's dataset
// definition; codes enter the SQL quoted by the dialect's rule, dates as
// the stored day, amounts in the number form the server scales.
//
//   TCFCDocsParams p(RequireCFCDocsDD().dd_CFCDocs);
//   p.States = 1 << CFCStateNew;
//   p.ApplyRemainderJoin(dsd);
//   p.ApplyWhere(dsd);
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "ui/framework/ReportCDSFrame.h"

#include <QList>
#include <QVariant>

#include <array>

class TComponent;
class TDataDef;
class TDataSetDef;
class TFilterDef;
class TSortDef;

// Screen kinds of the instrument list and of its dialog; kind of its saved
// conditions.
inline constexpr int CFCDocsListKind = 225, CFCDocsDlgKind = 226, CFCDocsFilterKind = 16;

inline constexpr char SCFCAccPackGone[] = "نهاد يافت نشد. احتمالا توسط كاربر ديگري حذف شده است.";

class TCFCDocsParams : public TReportParams {
 public:
  explicit TCFCDocsParams(TDataDef* dataDef);
  ~TCFCDocsParams() override;

  TFilterDef* Conditions = nullptr;
  TSortDef* SortOrder = nullptr;
  bool AllCBs = true;
  bool AllFYs = false;
  bool AllBanks = true;
  bool AllDepts = false;
  int BankKey = 0;
  int Types = 15;
  int CBKey = 0;
  // 0 all entities and accounts, 1 one entity, 2 one account, 3 the account
  // and details of a voucher line.
  int Scope = 0;
  int DlgFormNum = 0;
  int Dept = 0;
  int AccPackKey = 0;
  int States = 3;
  int Kinds = 127;
  QString AccCode;
  std::array<QString, 5> DetCodes;
  QString BankCode, CBDesc, AccPackCode;
  TDateTime StDate = 0, EndDate = 0;
  TDateTime FYStDate = 0, FYEndDate = 0;
  bool SelectMode = false, MultiSelect = false;
  bool TypesFixed = false, ScopeFixed = false, StatesFixed = false, KindsFixed = false;
  bool NoInsert = false;
  Currency NewCurrAmount, NewAmount;
  int NewCurr = 0;
  TDateTime NewDate = 0;
  int NewType = -1;
  Currency AmountFilter;
  QList<int> ExcludedKeys, IncludedKeys;
  QString DetStCode, DetEndCode, DetCodePattern;
  // The header texts of contents 240 to 247.
  std::array<QString, 8> Captions;

  void Assign(const TCFCDocsParams& s);
  // Also the user's setting, so that the next list starts with the choice.
  void SetAllDepts(bool value);
  void SetAllFYs(bool value);

  // The row source of the join DocRemFunc: the remainders of the scope.
  void ApplyRemainderJoin(TDataSetDef* dsd) const;
  // The call itself, "zsf_CFCDocRemains(...) X".
  QString RemainderSource() const;
  void BuildWhere(TDataSetDef* dsd, bool AStatic, QString& where) const;
  void ApplyWhere(TDataSetDef* dsd) const;
  void ApplyOrder(TDataSetDef* dsd) const;
  void PrepareCaptions(TDataSetDef* dsd);
  void GetVirtualValue(int content, QVariant& value) const;

 private:
  TComponent* holder_ = nullptr;
};
