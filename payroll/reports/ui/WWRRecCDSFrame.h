// The complete monthly-variable record: one person's monthly variable
// information, field by field, on the record views' base. It has no month
// of its own; it steps by person within its departments, opens the
// personnel record (Alt+F9) and prints the persons of a range.
//
//   TWWRRecCDSFrame::ShowFromMenu();                      // 969, the dialog, docked
//   TWWRRecCDSFrame::ShowForFix(fixKey, depts, false);    // without the dialog
#pragma once

#include "payroll/worksheets/ui/WFixRecCDSFrame.h"

inline constexpr char SWWRRecDlgCaption[] = "رکورد کامل اطلاعات متغیر ماهانه";
inline constexpr char SWWRRecPrnDlgCaption[] = "چاپ رکورد(های) کامل اطلاعات متغیر ماهانه";
inline constexpr int WWRRecFacility = 969;
// The kind of the record's display forms, column sets and print templates.
inline constexpr int WWRRecFormKind = 843;
inline constexpr int WWRRecImageIndex = 126, WWRRecFilterKind = 54;

class TWWRRecParams : public TWBaseRecParams {
 public:
  TWWRRecParams();
};

class TWWRRecCDSFrame : public TWBaseRecCDSFrame {
  VIVUR_CLASS(TWWRRecCDSFrame)
 public:
  TWWRRecCDSFrame();
  void AfterConstruction() override;

  // The personnel record of the person (Alt+F9).
  void btn_ViewClick(TObject* Sender);
  void WndProc(TMessage& message) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;

  // Requires 969; the person chosen, the caller's departments copied, read
  // without the dialog. Prepare leaves showing it to the caller.
  static TWWRRecCDSFrame* Prepare(int fixKey, const TWDeptOUParams* depts);
  static TWWRRecCDSFrame* ShowForFix(int fixKey, const TWDeptOUParams* depts, bool floating);
  // The main menu's: requires 969; the active window's person proposed in
  // the dialog; docked. None when the dialog was cancelled.
  static TWWRRecCDSFrame* ShowFromMenu();
};

// The personnel record's pages: the person, the fields without the
// personnel kinds, the display form of 843; the format; the departments.
class TWWRRecDlg : public TWFixRecDlg {
  VIVUR_CLASS(TWWRRecDlg)
 public:
  explicit TWWRRecDlg(TComponent* owner) : TWFixRecDlg(owner) {}
  void AfterConstruction() override;
};

// Requires 969 and 973; the persons of the print's range.
class TWWRRecPrnTmpl : public TWBaseRecPrnTmpl {
  VIVUR_CLASS(TWWRRecPrnTmpl)
 public:
  explicit TWWRRecPrnTmpl(TComponent* owner);
  TWWRRecPrnTmpl(TComponent* owner, TDataDef* dataDef) : TWBaseRecPrnTmpl(owner, dataDef) {}
  void CreateParams(TDataDef* dataDef) override;
};

class TWWRRecPrnDlg : public TWFixRecPrnDlg {
  VIVUR_CLASS(TWWRRecPrnDlg)
 public:
  explicit TWWRRecPrnDlg(TComponent* owner) : TWFixRecPrnDlg(owner) {}
  void AfterConstruction() override;
};
