// The temporary receipt sheet print: a range of sheets, each as its header
// followed by its lines, over the sheet definition dd_InvQrtArts (report
// kind 899). The editor hands its sheet over as the range; the print dialog
// may widen it. The two page options (a new page per sheet, page numbers
// restarting per sheet) are the user's settings, kept between runs.
//
//   auto* t = Create<TInvQrtArtPrnTmpl>(nullptr);   // facility 1146 or raises
//   t->Params->SetSheet(series, num, date, dept);
//   t->PrepareData();
//   RunPrnTemplate(p, PrnModePrint);
//
// The header's condition comes from the typed members of the sheet filter
// and the user's conditions through their definitions, never from typed
// text; the server confines what it reads to the caller's rights.
#pragma once

#include "inventory/tempreceipts/ui/InvQrtListParams.h"
#include "platform/rtl/DateTime.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <memory>

class TBRCustomBand;
class TCheckBox;
class TFilterCDSFrame;
class TInvQrtArtParamsFrame;
class TSortOrderFrame;
class TTabSheet;

inline constexpr int FacInvQrtArtPrint = 1146;
inline constexpr int InvQrtArtPrnKind = 899;
inline constexpr char SInvQrtArtPrnCaption[] = "چاپ برگه های رسید موقت";
inline constexpr char SInvQrtArtPrnStatMsg[] = "برگه رسيدموقت %d/%d";
inline constexpr char SInvQrtArtPrnNewPage[] = "هر برگه در يك صفحه جداگانه چاپ شود";
inline constexpr char SInvQrtArtPrnResetPageNum[] = "شماره صفحه در هر برگه از يك آغاز شود";

// The print's request: the sheet filter, the user's conditions (filter kind
// 64) and sort, and the two page options.
class TInvQrtArtPrnParams : public TInvQrtListParams {
 public:
  // The page options from the user's settings.
  TInvQrtArtPrnParams();

  bool ForceNewPage = true;
  bool ResetPageNum = true;

  // The editor's sheet: its series/number as both ends of the range, the
  // fiscal year of its date, the department (0 or less: all).
  void SetSheet(int series, int num, TDateTime date, int dept);
  // The page options back into the user's settings.
  void StoreOptions() const;
};

class TInvQrtArtPrnTmpl : public TMDTemplate {
  VIVUR_CLASS(TInvQrtArtPrnTmpl)
 public:
  // Raises the application's refusal without facility 1146.
  explicit TInvQrtArtPrnTmpl(TComponent* owner);
  // Unbound: the design only (the print designer).
  TInvQrtArtPrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TInvQrtArtPrnTmpl() override;

  std::unique_ptr<TInvQrtArtPrnParams> Params;

  // The run-time header and line definitions.
  TDataSetDef* HeaderDef() const;
  TDataSetDef* LinesDef() const;
  // The options stored, the filter's joins, the header's condition and
  // order (the user's sort, then date, series and number), the lines in
  // their order.
  void PrepareData();
  void CreateParams(TDataDef* dataDef) override;
  void PrepareTheReport(bool background) override;
  void ReportZpdGetStatMsg(TDataSet* ADataSet, bool& UpdateMsg, QString& AMsg);

 protected:
  void BindDataDef(TDataDef* dataDef) override;
};

class TInvQrtArtPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TInvQrtArtPrnDlg)
 public:
  explicit TInvQrtArtPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet *ts_Content = nullptr, *ts_Filter = nullptr, *ts_Order = nullptr;
  TInvQrtArtParamsFrame* ContentFrame = nullptr;
  TCheckBox *cb_ForceNewPage = nullptr, *cb_ResetPageNum = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* OrderFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
  // The page numbering box only with a new page per sheet.
  void cb_ForceNewPageClick(TObject* Sender);
};
