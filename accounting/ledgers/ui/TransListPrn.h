// The voucher summary's print: a simple template over the summary's lines
// with the list's voucher choice, filter and order, which reads every line
// the conditions select (no row limit), its print dialog, and the export
// into a prepared workbook with the tag and concept columns.
//
//   auto* t = Create<TTransListPrnTmpl>(nullptr, TransListBaseDD_DM->dd_TransList, columnSet, TransListKind);
//   t->SetParams(frame->GetParams().ArtParams(), frame->SortList);   // facility 119 asked above
//   t->Params->Filter()->Assign(frame->GetParams().Filter());
//   t->ApplyParams(t->SortList);
//   RunPrnTemplate(t, PrnModePrint);
#pragma once

#include "accounting/ledgers/ui/TransList.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/XLExport.h"

#include <memory>

class TTBLCptDef;

inline constexpr char STransListPrnDlgCaption[] = "چاپ گزارش خلاصه اسناد";
// The description search's form kind: its templates are not the summary's
// print and do not ask for the summary's print facility.
inline constexpr int TransSrchKind = 127;

class TTransListPrnTmpl : public TSimpleTemplate, public ITransListTitles {
  VIVUR_CLASS(TTransListPrnTmpl)
 public:
  // Unless `kind` is the search's, the user must hold facility 119 (the
  // refusal message and a silent abort).
  TTransListPrnTmpl(TComponent* owner, TDataDef* dataDef, int columnSet, int kind);
  // The export's construction: the right is asked by CreateParams, as an
  // error.
  struct ForExport {};
  TTransListPrnTmpl(TComponent* owner, TDataDef* dataDef, int kind, ForExport);
  ~TTransListPrnTmpl() override;

  std::unique_ptr<TTransListParams> Params;
  QString SortList;

  void CreateParams(TDataDef* dataDef) override;
  void SetParams(const TArtParams& artParams, const QString& sortList);
  // The sort list, the WHERE, the ORDER BY, the row source and the texts,
  // over the template's run-time definition.
  void ApplyParams(const QString& sortList);
  // ---- in slot order ----
  virtual void ApplyWhere();
  virtual void ApplyOrder();
  void GetTitleValue(int contentId, QVariant& value) const override;

  TDataSetDef* RunTimeDef() const;

  // The template of `dataDef` (the summary's or the search's) made for an
  // export into `listObjects`, its lines definition extended as below.
  static std::unique_ptr<TXLTemplateExport> CreateForExcel(TDataDef* dataDef, const TXLListObjects& listObjects,
                                                           int kind = TransListKind);
  // The export's columns: the defined account and line tags shown, the
  // account and detail joins forced, and a column per concept of `cpts`.
  static void AddExcelColumns(TDataSetDef* def, const TTBLCptDef* cpts);

 private:
  void init(TDataDef* dataDef);
};

// The summary's print dialog: the range, the conditions and the order
// before the printer page.
class TTransListPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TTransListPrnDlg)
 public:
  explicit TTransListPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet *ts_Bounds = nullptr, *ts_Filter = nullptr, *ts_SortOrder = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

// The case expression of a concept column: for each pattern, in order,
// "when ac.acc_Code like <pattern> then <value>", the pattern's wildcards
// in SQL form and quoted as a text literal; "''" without patterns.
QString TransListCptCaseExpr(const std::vector<std::pair<QString, QString>>& patternValues);
