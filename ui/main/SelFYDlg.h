// The choice of the current fiscal year: the years of the information
// system (request 102) with their first and last vouchers. The choice stays
// on the client; nothing goes to the server.
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/ui/Forms.h"

#include <memory>

class TAccCltApp;
class TButton;
class TClientDataSet;
class TDataSource;
class TDBGrid;
class TLabel;
class TMainForm;
class TPanel;
class TDOMNode;

inline constexpr char SSelFYCaption[] = "انتخاب سال مالي";
inline constexpr char SPostedUpTo[] = "عمليات تا تاريخ %s قطعي شده است.";
inline constexpr char SPostedUnknown[] = "تاريخ عمليات قطعي معلوم نشده است.";
inline constexpr char SNewFYQuestion[] =
    "تاييد ايجاد سال مالي جديد.\r\rتوجه: پس از ايجاد سال مالي جديد، سطر جديدي که به فهرست سالهاي مالي افزوده "
    "ميشود را انتخاب کنيد.\rپس از انتخاب سطر مزبور، اقدام به تنظيم سند در سال مالي جديد نماييد. تا پيش از تنظيم سند "
    "در يک سال مالي، فهرست سالهاي مالي عملا تغيير نخواهد کرد.";
// The facility that lets a user choose the fiscal year.
inline constexpr int FacChangeFiscalYear = 217;
inline constexpr int ReqFiscalYears = 102;

class TSelFYDlg : public TForm {
  VIVUR_CLASS(TSelFYDlg)
 public:
  explicit TSelFYDlg(TComponent* owner);
  ~TSelFYDlg() override;
  void AfterConstruction() override;

  TPanel* pnl_Top = nullptr;
  TLabel *lbl_CopmanyName = nullptr, *lbl_PostedDate = nullptr;
  TDBGrid* dbg_FYList = nullptr;
  TButton *bnt_OK = nullptr, *btn_NewFY = nullptr, *btn_Refresh = nullptr, *btn_Cancel = nullptr;
  TClientDataSet* FYCDS() const { return fycds_.get(); }

  TAccCltApp* App = nullptr;
  TMainForm* MainForm = nullptr;
  // Answers the new-year question (the message box unless set).
  std::function<bool(const QString&)> Confirm;

  void CreateFYDataSet();
  void FillYears();
  void AddYearRow(const TDOMNode& fy);
  void LocateYear(TDateTime start);
  TDateTime CurrentStart() const;
  void btn_NewFYClick(TObject* Sender);
  void btn_RefreshClick(TObject* Sender);

 private:
  std::unique_ptr<TClientDataSet> fycds_;
  TDataSource* source_ = nullptr;
};

// Requires facility 217, fills the dialog and shows it on the year of
// `start`; on OK `start` becomes the chosen year's start. The dialog is
// freed in every case; an error of the request opens nothing.
bool ShowSelectFiscalYear(TAccCltApp* app, TMainForm* mainForm, TDateTime& start);
