// The prints of the voucher patterns with their lines: the patterns of a
// code range (of some kinds, for the salary patterns) and of the
// conditions and order the dialog sets as master rows, each with its lines
// below in their order, or without them. A line prints its code patterns
// and its other uses (personnel detail, apportionment, enumerators) as
// texts of its own; before the lines of each pattern its program's
// variables are read for their captions.
//
//   TPrnTemplate* t = CreateWFinPatsPrnTmpl(WFinPatFamily(false), 0, 7);  // 1037 and 973
//   // a TWFinPatsPrnDlg: LoadSetup, CheckSetup, ApplySetup; then RunPrnTemplate
#pragma once

#include "fileio/ui/ExpDefScreens.h"
#include "payroll/vouchers/ui/WFinPatsCDSFrame.h"
#include "ui/framework/PrnTemplate.h"

#include <memory>

class TBRCustomBand;
class TDataSet;
class TFilterDef;
class TSortDef;
class TCheckListBox;

inline constexpr char SWFinPatsPrnTitle[] = "چاپ روشهاي تشکِل سند دستمزد";
inline constexpr char SWFinPatsPrnDlgCaption[] = "چاپ روشهاي تشکيل سند دستمزد";
inline constexpr char SWTransFinPatsPrnDlgCaption[] = "چاپ روشهاي تشکيل سند از رخدادهای دستمزد";
inline constexpr char SWFinPatWord[] = "روش تشکيل سند";
inline constexpr char SWFinPatsPrnNoKind[] = "هيچ يک از انواع اسناد حاصله انتخاب نشده است.";

class TWFinPatsPrnParams {
 public:
  // The filter and sort definitions are owned by `owner`.
  TWFinPatsPrnParams(TComponent* owner, const TWFinPatFamily& family);
  virtual ~TWFinPatsPrnParams() = default;

  const TWFinPatFamily& Family;
  TFilterDef* FilterDef = nullptr;
  TSortDef* SortDef = nullptr;
  // 0 is open.
  int StartCode = 0, EndCode = 0;
  // Bit k for the patterns of kind k (salary patterns only).
  int Kinds = 7;
  bool NoLines = false;

  QString WhereText(TDataSetDef* dsd) const;
  QString OrderText(TDataSetDef* dsd) const;
};

class TWTransFinPatsPrnParams : public TWFinPatsPrnParams {
 public:
  explicit TWTransFinPatsPrnParams(TComponent* owner);
};

class TWFinPatsPrnTmpl : public TMDTemplate {
  VIVUR_CLASS(TWFinPatsPrnTmpl)
 public:
  TWFinPatsPrnTmpl(TComponent* owner, const TWFinPatFamily& family, int mdNum);
  // The design only (the print designer); it cannot run.
  TWFinPatsPrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TWFinPatsPrnTmpl() override;

  const TWFinPatFamily& Family;
  std::unique_ptr<TWFinPatsPrnParams> Params;
  // The template dataset's definitions of the patterns and of their lines.
  TDataSetDef *MasterDSD = nullptr, *LinesDSD = nullptr;

  void PrepareQuery();
  void PrepareTheReport(bool background) override;
  void DetailBndBeforePrint(TBRCustomBand* band, bool& print);

  // The print-only texts of the current line: its code patterns and its
  // other uses, one line each, joined by "\r".
  QString AccDetPatDesc(TDataSet* lines) const;
  QString AuxDesc(TDataSet* lines) const;

 protected:
  void BindDataDef(TDataDef* dataDef) override;

 private:
  int pickListsOf_ = 0;
  int patternKind_ = 0;
};

class TWTransFinPatsPrnTmpl : public TWFinPatsPrnTmpl {
  VIVUR_CLASS(TWTransFinPatsPrnTmpl)
 public:
  TWTransFinPatsPrnTmpl(TComponent* owner, int mdNum);
  TWTransFinPatsPrnTmpl(TComponent* owner, TDataDef* dataDef) : TWFinPatsPrnTmpl(owner, dataDef) {}
};

// "محدوده کد از ... تا", the kinds of vouchers made (salary patterns) and
// whether the lines are left out.
class TWFinPatsPrnContentFrame : public TExpDefsPrnContentBase {
  VIVUR_CLASS(TWFinPatsPrnContentFrame)
 public:
  using TExpDefsPrnContentBase::TExpDefsPrnContentBase;
  void AfterConstruction() override;

  TCheckBox* cb_NoFPLines = nullptr;
  TCheckListBox* clb_Kinds = nullptr;

  void LoadFrom(const TWFinPatsPrnParams& p);
  void ApplyTo(TWFinPatsPrnParams& p) const;
  // The code range, then (salary patterns) at least one kind.
  void Check() const override;

 protected:
  virtual bool HasKinds() const { return true; }
};

class TWTransFinPatsPrnContentFrame : public TWFinPatsPrnContentFrame {
  VIVUR_CLASS(TWTransFinPatsPrnContentFrame)
 public:
  using TWFinPatsPrnContentFrame::TWFinPatsPrnContentFrame;

 protected:
  bool HasKinds() const override { return false; }
};

class TWFinPatsPrnDlg : public TExpDefsPrnDlgBase {
  VIVUR_CLASS(TWFinPatsPrnDlg)
 public:
  explicit TWFinPatsPrnDlg(TComponent* owner) : TWFinPatsPrnDlg(owner, WFinPatFamily(false)) {}
  void AfterConstruction() override;

  const TWFinPatFamily& Family;
  TWFinPatsPrnContentFrame* ContentFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void ApplySetup(IZpdPrintTarget* tpl) override;

 protected:
  TWFinPatsPrnDlg(TComponent* owner, const TWFinPatFamily& family) : TExpDefsPrnDlgBase(owner), Family(family) {}
};

class TWTransFinPatsPrnDlg : public TWFinPatsPrnDlg {
  VIVUR_CLASS(TWTransFinPatsPrnDlg)
 public:
  explicit TWTransFinPatsPrnDlg(TComponent* owner) : TWFinPatsPrnDlg(owner, WFinPatFamily(true)) {}
};

// The print (facilities 1037 or 1186, and 973) with the column set of the
// settings: code above 0 prints that pattern only (from its lines); kinds
// the salary patterns' kinds (7: all).
TWFinPatsPrnTmpl* CreateWFinPatsPrnTmpl(const TWFinPatFamily& family, int code, int kinds);
TWFinPatsPrnDlg* CreateWFinPatsPrnDlg(const TWFinPatFamily& family);
