// The screens of the payroll voucher patterns, of salary data and of wage
// events: the list of patterns (also the chooser of a pattern when a
// voucher is made), the dialog of one pattern, the lines of one pattern
// applied at once with the dialog of one line. Below full use of payroll
// everything is read-only; each change needs its facility, and the server
// judges every write by the same rights (definitions 433-435 and 468).
//
//   TWFinPatsCDSFrame::ShowList(-1);                        // from the menu
//   int code = 2, key = 0;
//   if (TWFinPatsCDSFrame::SelectFinPat(1, code, key)) ...  // salary vouchers
//   TWTransFinPatsCDSFrame::SelectTransFinPat(kindKey, code, key);
#pragma once

#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/ReportCDSFrame.h"

class TDataDef;
class TDataSetDef;
class TPanel;
class TToolButton;
class TWFinPatDlgFrame;
class TWFinPatLineDlgBase;
class TZfdDBGrid;

inline constexpr char SConfirmWFinPatDelete[] = "تاييد حذف روش تشکيل سند تحت مکاننما.";
inline constexpr char SConfirmWFinPatLineDelete[] = "تاييد حذف سطر تحت مکاننما";
inline constexpr char SConfirmWFinPatCopy[] = "تاييد تكرار (كپي) روش تشکيل سند تحت مكان نما.\r\rكد: %d\rنام: %s";
inline constexpr char SWFinPatWrongKind[] = "نوع سند حاصله روش تشکيل سند انتخاب شده بايد \"%s\" باشد.";
inline constexpr char SWFPLRequired[] =
    "در صورت استفاده از فيلد %s و تعيين محتواي آن به صورت \"%s\"، \rتعيين %s الزامي است.";
inline constexpr char SWFPLSubTotalEnum[] =
    "استفاده از حالت سرجمع برحسب اعضاي معينکننده، مستلزم استفاده از يکي از معين کنندههاي رخداد يا 1 يا 2 است.";
inline constexpr char SWFPLDTRFields[] =
    "در صورت استفاده از معينکننده رخداد، تعيين فيلد معينکننده رخداد و نيز فيلد عددي مورد استفاده در تسهيم الزامي "
    "است.";
inline constexpr char SWFPLNoContent[] =
    "نوع محتوي (نحوه بدست آوردن مبلغ) تعيين نشده است.\rگزينه \"فاقد محتوي\" قابل قبول نيست.";
inline constexpr char SWTRFPLEnumInStaffTotal[] =
    "استفاده از فيلد %s و تعيين محتواي آن به صورت \"فيلد معين کننده از رخداد (همان نوع رخداد)\"، \rدر وضعيت سرجمع "
    "برحسب پرسنل ميسر نيست.";
inline constexpr char SWTRFPLSubTotalEnum[] =
    "استفاده از حالت سرجمع برحسب اعضاي معينکننده، مستلزم استفاده از يکي از معين کنندههاي 1 يا 2 است.";
// Item 4 of a salary-voucher pattern's content kinds, where 3 and 5 are
// not offered.
inline constexpr char SWFPLMainFieldItem[] = "يکي از فيلدهاي اصلي حقوق";

// What tells the salary patterns' screens from the event patterns': the
// column prefixes, the facilities, the program kind, the form kinds, the
// copy request and the data definitions.
struct TWFinPatFamily {
  bool Events;
  const char *Head, *Line;
  int FacView, FacDelete, FacNew, FacEdit;
  int FacViewLines, FacDeleteLine, FacNewLine, FacEditLine;
  int PrgKind;
  // The form kinds of the list (and its print), the pattern's dialog, the
  // lines and the line's dialog.
  int ListKind, DlgKind, LinesKind, LineDlgKind;
  int CopyReqNo;
  // The saved filters of the print.
  int PrnFilterKind;

  QString H(const char* column) const { return QString::fromLatin1(Head) + QString::fromLatin1(column); }
  QString L(const char* column) const { return QString::fromLatin1(Line) + QString::fromLatin1(column); }
  // The definitions of TWPrgsDD_DM.
  TDataDef* ListDef() const;
  TDataDef* SingleDef() const;
  TDataDef* PrnDef() const;
  TDataSetDef* ListDSD() const;
  TDataSetDef* LinesDSD() const;
  TDataSetDef* PrnDSD() const;
  TDataSetDef* PrnLinesDSD() const;
};
const TWFinPatFamily& WFinPatFamily(bool events);
inline constexpr int WFinPatPayrollSWKind = 4;
inline constexpr int FacPrintWFinPats = 973;

// Copies a pattern with its program and lines on the server (request 277
// or 319); answers the copy's code.
int CopyWFinPat(const TWFinPatFamily& family, int key);

// The list of one family: in select mode the chooser.
class TWFinPatListFrame : public TReportCDSFrame {
  VIVUR_CLASS(TWFinPatListFrame)
 public:
  TWFinPatListFrame(const TWFinPatFamily& family, bool selectMode);
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  const TWFinPatFamily& Family;
  TZfdDBGrid* dbg_FinPats = nullptr;
  // btn_View, the base's, shows the program's fields and variables.
  TToolButton *btn_Select = nullptr, *btn_WEditor = nullptr, *btn_FinPatLines = nullptr, *btn_Copy = nullptr;
  TWFinPatDlgFrame* DlgFrame = nullptr;

  bool IsSelectMode() const { return selectMode_; }
  int CurrentKey() const;
  int CurrentCode() const;
  // Re-read at the next activation (while a user is logged in).
  bool Stale = false;
  // The first row whose code begins with the digits of `code`; false when
  // none does.
  bool LocateCodePrefix(int code);

  // ---- overrides ----
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override { return nullptr; }
  void DoCreate() override;
  void Activate() override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void GetCloseAction(TCloseAction& action) override;
  TPrnTemplate* CreatePrnTemplate() override;
  TZpdPrintDlg* CreatePrnDlg() override;

  // ---- handlers ----
  void DynCDSAfterInsert(TDataSet* DataSet);
  virtual void btn_SelectClick(TObject* Sender);
  void btn_EditByDlgClick(TObject* Sender);
  void btn_WEditorClick(TObject* Sender);
  void btn_ViewClick(TObject* Sender);
  void btn_FinPatLinesClick(TObject* Sender);
  void btn_CopyClick(TObject* Sender);

 protected:
  // The condition of the rows shown; empty for all.
  virtual QString ListCondition() const = 0;
  // The pattern kinds the print of this list takes (bit k for kind k).
  virtual int PrintKinds() const { return 7; }
  // Sets the new row's own columns (after its code).
  virtual void InitNewRow() {}
  // Before an insert, once the facility passed.
  virtual void PrepareInsert() {}

 private:
  bool selectMode_ = false;
};

class TWFinPatsCDSFrame : public TWFinPatListFrame {
  VIVUR_CLASS(TWFinPatsCDSFrame)
 public:
  // selectKind 0: the list; 1 to 3: the chooser of a pattern of kind
  // selectKind - 1.
  explicit TWFinPatsCDSFrame(int selectKind = 0);
  const int SelectKind;

  // The list (facility 1037), located on the key when above 0.
  static TWFinPatsCDSFrame* ShowList(int key);
  // The chooser (1037) of a pattern of kind `kind` - 1, on the first code
  // beginning with `code`; true with the chosen key and code.
  static bool SelectFinPat(int kind, int& code, int& key);
  // The open list re-reads at its next activation.
  static void MarkStale();

  void btn_SelectClick(TObject* Sender) override;

 protected:
  QString ListCondition() const override;
  int PrintKinds() const override { return SelectKind > 0 ? 1 << (SelectKind - 1) : 7; }
};

class TWTransFinPatsCDSFrame : public TWFinPatListFrame {
  VIVUR_CLASS(TWTransFinPatsCDSFrame)
 public:
  // transKindKey above 0: the patterns of that event kind only, a new one
  // taking it.
  explicit TWTransFinPatsCDSFrame(int transKindKey = 0, bool selectMode = false);
  const int TransKindKey;

  static TWTransFinPatsCDSFrame* ShowList(int key);
  // The chooser (1186) of the kind's patterns, on the first code beginning
  // with `code`.
  static bool SelectTransFinPat(int transKindKey, int& code, int& key);
  static void MarkStale();

 protected:
  QString ListCondition() const override;
  void PrepareInsert() override;
  void InitNewRow() override;

 private:
  int newTransKind_ = 0;
};

// The dialog of one pattern, of either family (form setting 850 or 923).
class TWFinPatDlgFrame : public TMstDlgFrame {
  VIVUR_CLASS(TWFinPatDlgFrame)
 public:
  explicit TWFinPatDlgFrame(TWFinPatListFrame* list);
  QStringList DfmResources() const override;
  void DoCreate() override;
  const TWFinPatFamily& Family;
  // The form designer's dialog of a family, on a list of its own.
  static TWFinPatDlgFrame* CreateForDefinitions(bool events);
};
