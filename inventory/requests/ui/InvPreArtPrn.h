// The goods-request sheet print: a range of request sheets, each as its
// header followed by its lines, over the request definition dd_InvPreArts
// (report kind 335). The editor hands its sheet over as the range; the
// print dialog may widen it to other sheets of the same kind. The two page
// options (a new page per sheet, page numbers restarting per sheet) are the
// user's settings, kept between runs.
//
//   auto* t = Create<TInvPreArtPrnTmpl>(nullptr);   // facility 513 or raises
//   t->Params->SetSheet(kindKey, series, num, date, dept);
//   t->PrepareData();
//   RunPrnTemplate(p, PrnModePrint);
//
// The header's condition comes from the typed members of the sheet filter
// and the user's conditions through their definitions, never from typed
// text; the server confines what it reads to the caller's rights.
#pragma once

#include "inventory/documents/ui/InvDocListParams.h"
#include "platform/rtl/DateTime.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <memory>

class TCheckBox;
class TFilterCDSFrame;
class TInvPreArtParamsFrame;
class TInvPreArtsParams;
class TSortOrderFrame;
class TTabSheet;

inline constexpr int FacInvPreArtPrint = 513;
inline constexpr int InvPreArtPrnKind = 335, InvPreArtPrnFilterKind = 22;
inline constexpr char SInvPreArtPrnCaption[] = "چاپ برگههاي درخواست";
inline constexpr char SInvPreArtPrnStatMsg[] = "برگه درخواست %d/%d";
inline constexpr char SInvPreArtPrnNewPage[] = "هر برگه در يك صفحه جداگانه چاپ شود";
inline constexpr char SInvPreArtPrnResetPageNum[] = "شماره صفحه در هر برگه از يك آغاز شود";
inline constexpr char SInvPreArtPrnNotDelivered[] = "فقط برگههاي تحويل نشده چاپ شوند";

// The print's request: the sheet filter, the user's conditions (filter kind
// 22) and sort, and the two page options.
class TInvPreArtPrnParams : public TInvDocListParams {
 public:
  // The page options from the user's settings.
  TInvPreArtPrnParams();
  ~TInvPreArtPrnParams() override;

  std::unique_ptr<TInvPreArtsParams> Filter;
  bool ForceNewPage = true;
  bool ResetPageNum = true;

  // The editor's sheet: its kind as the kind list, its series/number as
  // both ends of the range, the fiscal year of its date, the department
  // (0 or less: all).
  void SetSheet(int kindKey, int series, int num, TDateTime date, int dept);
  // The page options back into the user's settings.
  void StoreOptions() const;

 protected:
  void addFilterJoins(TDataSetDef* dsd) override;
  void buildFilterWhere(QString& where) const override;
  void buildFilterCaptions() override;
  void filterVarValue(int id, QVariant& value) const override;
};

class TInvPreArtPrnTmpl : public TMDTemplate {
  VIVUR_CLASS(TInvPreArtPrnTmpl)
 public:
  // Raises the application's refusal without facility 513.
  explicit TInvPreArtPrnTmpl(TComponent* owner);
  // Unbound: the design only (the print designer).
  TInvPreArtPrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TInvPreArtPrnTmpl() override;

  std::unique_ptr<TInvPreArtPrnParams> Params;

  // The run-time header and line definitions.
  TDataSetDef* HeaderDef() const;
  TDataSetDef* LinesDef() const;
  // The options stored, the filter's joins, the header's condition and
  // order (the user's sort, then kind code, date, series and number), the
  // lines in their order.
  void PrepareData();
  void CreateParams(TDataDef* dataDef) override;
  void PrepareTheReport(bool background) override;
  void ReportZpdGetStatMsg(TDataSet* ADataSet, bool& UpdateMsg, QString& AMsg);

 protected:
  void BindDataDef(TDataDef* dataDef) override;
};

class TInvPreArtPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TInvPreArtPrnDlg)
 public:
  explicit TInvPreArtPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet *ts_Content = nullptr, *ts_Filter = nullptr, *ts_Order = nullptr;
  TInvPreArtParamsFrame* ContentFrame = nullptr;
  TCheckBox *cb_ForceNewPage = nullptr, *cb_ResetPageNum = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* OrderFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
  // The page numbering box only with a new page per sheet.
  void cb_ForceNewPageClick(TObject* Sender);
};
