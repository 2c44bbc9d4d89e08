// The descriptions of payroll voucher lines: a pattern line's template
// (fpl_TransDesc of salary patterns, trfpl_TransDesc of event patterns)
// with numbered placeholders "((n))" filled from one candidate voucher
// line — placeholders 1 to 13 for salary patterns (mode 0), 1 to 14 for
// event patterns (mode 1). TWageDescEditDlg composes a template.
//
//   TWageDescMngr m(WageDescSalary);
//   line.Desc = m.DescribeTrans(fieldName, &line, pattern.TransDesc);
//
//   TWageDescEditDlg::EditDescField("fpl_TransDesc", WageDescSalary, column);
#pragma once

#include "accounting/accounts/ui/ParamedDescDlg.h"
#include "payroll/vouchers/ui/WAMFinPatLines.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"

#include <QString>

class TObject;

inline constexpr int WageDescSalary = 0;
inline constexpr int WageDescEvents = 1;

// The payroll month before and after (months skip 0: -1, 1, 2, ...).
int WageDescPrevMonth(int month);
int WageDescNextMonth(int month);

class TWageDescMngr : public TBaseDescMngr {
 public:
  explicit TWageDescMngr(int mode);

  int Mode() const { return mode_; }
  // The template expanded for one candidate line (not owned), whose amount
  // comes from the field of that display name (empty for a program
  // variable).
  QString DescribeTrans(const QString& fieldName, const TWAMFinPatLine::TTrans* trans, const QString& templ);

  // The number of placeholders of a mode (none for another mode).
  static int ParamCount(int mode);
  static QString ParamCaption(int mode, int number);

  // No look-up dataset: the values come from the candidate line.
  TClientDataSet* GetQuery() override { return nullptr; }
  void SetQueryText(const QString&) override {}
  void LoadValue(int id) override;
  bool IsValueSupported(int id) override { return id >= 1 && id <= ParamCount(mode_); }
  QString FormatValue(TBaseDescValue* value) override;

 private:
  int mode_;
  QString fieldName_;
  const TWAMFinPatLine::TTrans* trans_ = nullptr;
};

// "تعیین شرح سطر سند": the mode's placeholders at the top level, in number
// order, beside the one-line template.
class TWageDescEditDlg : public TParamedDescEdtDlg {
  VIVUR_CLASS(TWageDescEditDlg)
 public:
  TWageDescEditDlg(TComponent* owner, int mode);
  void AfterConstruction() override;

  int Mode;

  void FillParamTree();
  // The caption, " - ", the number in two digits.
  QString GetParamCaption(int number) const;
  // "((", the number in two digits, "))".
  static QString GetParamToken(int number);

  void BuildTree() override { FillParamTree(); }
  QString GetParamCaption(int, int id) override { return GetParamCaption(id); }
  QString GetParamCode(int, int id) override { return GetParamToken(id); }

  // The edit button of a pattern line's description: the control's text
  // (a grid column's in-place editor, a data edit or a data memo; any other
  // control does nothing) composed in the dialog; OK writes the result into
  // the named field of the control's dataset. False when nothing changed.
  static bool EditDescField(const QString& fieldName, int mode, TObject* control);
};

// The pattern lines' description buttons open the dialog above.
void RegisterWageDescEditor();
