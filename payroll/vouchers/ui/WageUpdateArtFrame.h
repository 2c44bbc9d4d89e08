// The editor of payroll vouchers (owner module 4): the common voucher
// editor on the payroll voucher definition, asking the payroll voucher
// facilities for every voucher operation. The lines the voucher maker
// wrote (tr_WageKind set) keep their account, details and amounts and are
// not deleted; the server holds them to the same. Viewing leads to the
// accounting voucher the payroll voucher is reflected in.
//
//   RegisterWageArtEditor();             // start-up: module 4 of the dispatcher
//   TArtDispatcher::ShowArt(key, false, 0, false, false, 4, dept);
#pragma once

#include "accounting/vouchers/ui/ArtLineFieldLock.h"
#include "accounting/vouchers/ui/ArtPrnTmpl.h"
#include "accounting/vouchers/ui/UpdateArtFrame.h"

#include <functional>

// The settings' kinds of the payroll voucher screens: the editor and the
// voucher print, the chooser, the header and line dialogs.
inline constexpr int WageArtFormKind = 788;
inline constexpr int WageArtSelectFormKind = 789;
inline constexpr int WageArtDlgFormKind = 790;
inline constexpr int WageArtLineDlgFormKind = 791;
// Printing payroll vouchers.
inline constexpr int FacPrintWageArts = 883;

inline constexpr char SWageLineAutoNoEdit[] =
    "سطر تحت مكاننما، به صورت خودکار توسط سيستم درج شده است. حساب، تفصيلي و مبالغ آن قابل تغيير نميباشند.";
inline constexpr char SWageLineAutoNoDelete[] =
    "سطر تحت مكاننما، به صورت خودکار توسط سيستم درج شده است و قابل حذف نيست.";
inline constexpr char SWageArtNoDate[] = "Sys Error: InsertWageArt with no Date!";
inline constexpr char SWageArtAllDepts[] = "Sys Error: InsertWageArt with AllDepts!";
inline constexpr char SWageArtOutsideFY[] = "تنظيم سند جديد دستمزد فقط براي سال مالي جاري سيستم ميسر است.";
inline constexpr char SWageArtHolidayNoRight[] =
    "کاربر اختيار تنظيم سند دستمزد جديد در تاريخ دلخواه (به غير از تاريخ پيشفرض ارائه شده توسط سيستم) را ندارد.\r"
    "تاريخ پيشفرض سيستم \"%s\" مربوط به يك روز تعطيل است و قابل قبول نيست.";
inline constexpr char SWageArtEARWarning[] =
    "فايل وارده VQ نميتواند حاوي نوع رخداد مالي مربوط به سيستم دستمزد باشد. اطلاعات مزبور در فايل حاصله، ذخيره "
    "نخواهد شد. آيا تاييد ميكنيد؟";

// The payroll voucher facility the editor asks for an accounting voucher
// facility; any other number unchanged.
int MapWageArtFacility(int facility);

// The payroll voucher print: facility 883, the lines in their order.
class TWageArtPrnTmpl : public TBaseArtPrnTmpl {
  VIVUR_CLASS(TWageArtPrnTmpl)
 public:
  // Raises the application's refusal without facility 883.
  TWageArtPrnTmpl(TComponent* owner, int mdNum);
  // With the column set the settings choose for payroll vouchers.
  static TWageArtPrnTmpl* Make(TComponent* owner);
  void ApplyOrder() override;

 protected:
  void SetDefaultRequest() override;
};

class TWageUpdateArtFrame : public TUpdateArtFrame {
  VIVUR_CLASS(TWageUpdateArtFrame)
 public:
  TWageUpdateArtFrame(TComponent* owner, TDateTime date, bool overallNum, int dept, TParentForm* parentForm = nullptr);
  void DoCreate() override;

  // ---- the common editor's hooks ----
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  TChildFrame* CreateLineDlgFrame() override;
  TChildFrame* CreateArtDlgFrame() override;
  void FocusLineStart() override;
  void CheckRight(int facility) override;
  bool HasRight(int facility) override;
  void CheckIndependentUser(int facility) override;
  // The common start; the date stays unless the user holds 871.
  void StartEdit() override;
  void CheckLineEditable(int editKind) override;
  void AddLines(int count) override;
  void DropLines(bool reverse) override;
  void TransCDSBeforeDelete(TDataSet* DataSet) override;
  void TransCDSAfterScrollCancel(TDataSet* DataSet) override;

  // ---- the commands the module changes ----
  void mi_SaveEARClick(TObject* Sender);
  void mi_CopyArtClick(TObject* Sender);
  void mi_ImportKDMEArtClick(TObject* Sender);
  void mi_ImportVQEArtClick(TObject* Sender);
  void mi_AppendMultiAccClick(TObject* Sender);
  // The accounting voucher the payroll voucher is reflected in.
  void btn_ViewClick(TObject* Sender);

  // Prepares a new payroll voucher of the wage kind on date in the
  // frame's department: the rights, the draft header, a working date
  // (a holiday asks for another one, or is refused without 871) and the
  // header dialog. Nothing is stored; the voucher maker reads the header
  // from the frame. Anything but OK in a dialog aborts silently and
  // leaves the frame as it was.
  void InsertWageArt(int wageKind, TDateTime date);

  // Whether the current line is one the voucher maker wrote.
  bool IsSystemLine();
  // The system line's fields read-only on such a line, writable on any
  // other (changed only when the state differs).
  void SetSystemLineReadOnly();
  bool SystemFieldsReadOnly() const { return sysLock_.ReadOnly(); }

 private:
  void withSystemFieldsWritable(const std::function<void()>& work);
  void fillWageHeader(int wageKind, TDateTime date);
  void settleWageDate(TDateTime date);
  TArtLineFieldLock sysLock_{TArtLineFieldLock::PartyAndAmountFields(true)};
};

// Module 4 of the voucher dispatcher: its editor, chooser and print.
void RegisterWageArtEditor();
