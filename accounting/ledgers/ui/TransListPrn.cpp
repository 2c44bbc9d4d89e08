/*
 * Prints the voucher summary and builds its spreadsheet export, both through one template that
 * reuses the summary's parameters. For a print the frame makes the template and copies its choice,
 * filter and sort list into it; the dialog edits these copies and ApplySetup writes the result
 * into the template's run-time definition. For an export CreateForExcel makes the template and
 * then adds columns to that definition, whose values come from SQL case expressions over account
 * code patterns.
 */
#include "accounting/ledgers/ui/TransListPrn.h"

#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "client/Settings.h"
#include "client/TextFilters.h"
#include "client/ui/ATTagsDef.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortOrderFrame.h"

VIVUR_DEFINE_CLASS(TTransListPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TTransListPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TTransListPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TTransListPrnDlg>&) {})

namespace {

TAccCltApp& tlpRequireApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the voucher summary's print needs the accounting application"));
  return *a;
}

// The summary's print facility, asked before anything is built; the
// search's kind is not the summary's print.
int tlpRightedColumnSet(int kind, int columnSet) {
  if (kind != TransSrchKind)
    tlpRequireApp().RequireRight(FacTransListPrint);
  return columnSet;
}

int tlpColumnSetOf(int kind) {
  TAccCltApp& a = tlpRequireApp();
  return a.GetSettings() ? a.GetSettings()->GetMDDefNum(kind) : 0;
}

QString sqlPattern(QString pattern) {
  // Turns the wildcards into those of SQL LIKE: 12?5* becomes 12_5%.
  pattern.replace(QLatin1Char('*'), QLatin1Char('%'));
  pattern.replace(QLatin1Char('?'), QLatin1Char('_'));
  return pattern;
}

void addExprField(TDataSetDef* def, const QString& name, TDDFieldDataType type, int size, const QString& expr) {
  if (def->FindField(name))
    return;
  TDDField* f = def->Fields()->Add();
  f->FieldName = name;
  f->SetDataType(type);
  f->Size = size;
  f->SetKind(dfkData);
  f->SQLExpr = expr;
  f->ProviderFlags = 0;
}

}  // namespace

// ---- the template ----

TTransListPrnTmpl::TTransListPrnTmpl(TComponent* owner, TDataDef* dataDef, int columnSet, int kind)
    : TSimpleTemplate(owner, true, kind, tlpRightedColumnSet(kind, columnSet), tlpRequireApp().SingleMDCDS(),
                      tlpRequireApp().SingleZpdCDS(), static_cast<IAppServer*>(tlpRequireApp().DCOMConn()), dataDef) {
  init(dataDef);
}

TTransListPrnTmpl::TTransListPrnTmpl(TComponent* owner, TDataDef* dataDef, int kind, ForExport)
    : TSimpleTemplate(owner, true, kind, tlpColumnSetOf(kind), tlpRequireApp().SingleMDCDS(),
                      tlpRequireApp().SingleZpdCDS(), static_cast<IAppServer*>(tlpRequireApp().DCOMConn()), dataDef) {
  init(dataDef);
}

TTransListPrnTmpl::~TTransListPrnTmpl() = default;

void TTransListPrnTmpl::init(TDataDef* dataDef) {
  // Runs from both constructors and from CreateParams; Params made earlier are kept, so a choice
  // already set survives the next call.
  if (!Params)
    Params = std::make_unique<TTransListParams>(dataDef, 3, Kind);
  // calcNum lives inside the mutable handler, so the field places it finds last from line to line.
  if (DynCDS)
    DynCDS->OnCalcFields = [this, calcNum = TTransListCalcNum()](TDataSet* ds) mutable {
      calcNum(ds, Params->ArtParams().AllDepts);
    };
}

void TTransListPrnTmpl::CreateParams(TDataDef* dataDef) {
  if (Kind != TransSrchKind)
    tlpRequireApp().CheckRight(FacTransListPrint);
  init(dataDef);
}

TDataSetDef* TTransListPrnTmpl::RunTimeDef() const { return DynCDS ? DynCDS->GetDataSetDef() : nullptr; }

// The definition gets its clauses later, when ApplyParams runs; the filter is copied separately by
// PreparePrnTemplate.
void TTransListPrnTmpl::SetParams(const TArtParams& artParams, const QString& sortList) {
  Params->ArtParams().Assign(artParams);
  SortList = sortList;
}

void TTransListPrnTmpl::ApplyParams(const QString& sortList) {
  SortList = sortList;
  TDataSetDef* def = RunTimeDef();
  Params->Apply(sortList, def, def->WhereClause, def->OrderByClause);
}

void TTransListPrnTmpl::ApplyWhere() {
  TDataSetDef* def = RunTimeDef();
  Params->ApplyWhere(def, def->WhereClause);
}

void TTransListPrnTmpl::ApplyOrder() {
  TDataSetDef* def = RunTimeDef();
  Params->ApplyOrder(def, def->OrderByClause);
}

void TTransListPrnTmpl::GetTitleValue(int contentId, QVariant& value) const { Params->GetTitleValue(contentId, value); }

// ---- the export ----

QString TransListCptCaseExpr(const std::vector<std::pair<QString, QString>>& patternValues) {
  // A case without a when is not valid SQL, so an empty list gives the empty literal.
  if (patternValues.empty())
    return QStringLiteral("''");
  // The first matching pattern decides, and a code that matches none gives null. The pairs 11*
  // with ac.acc_GovCode and 12* with '' give (case when ac.acc_Code like '11%' then ac.acc_GovCode
  // when ac.acc_Code like '12%' then '' end).
  QString expr = QStringLiteral("(case ");
  // Both texts go in with one arg call, which does not look for place markers in inserted text:
  // the pattern 1*2 becomes 1%2, and a second arg call would take that %2 for its own. The value
  // is inserted as raw SQL, so callers pass a column or a quoted literal.
  for (const auto& [pattern, value] : patternValues)
    expr += QStringLiteral("when ac.acc_Code like '%1' then %2 ").arg(EscapeSQLQuotes(sqlPattern(pattern)), value);
  return expr + QStringLiteral("end)");
}

void TTransListPrnTmpl::AddExcelColumns(TDataSetDef* def, const TTBLCptDef* cpts) {
  TAccCltApp& a = tlpRequireApp();
  if (const TATTagsDef* tags = a.TagsDef()) {
    // Tags count from 1, as the field names do. Enabled tags are made visible; the others keep the
    // setting they had.
    auto show = [def](const TATTags* list, const char* prefix) {
      for (int n = 1; n <= list->Count(); ++n)
        if (list->GetTag(n)->Enabled)
          if (TDDField* f = def->FindField(QString::fromLatin1(prefix) + QString::number(n)))
            f->Visible = true;
    };
    show(tags->AccTags(), "tr_AccTag");
    show(tags->TransTags(), "tr_Tag");
  }
  // The columns added below name ac and d1 to d5 inside their SQL text, so these joins must be
  // present whichever columns are shown.
  for (const char* join : {"_Accs ac", "_Dets d1", "_Dets d2", "_Dets d3", "_Dets d4", "_Dets d5"})
    if (TDSDJoinTable* j = def->FindJoinTable(QString::fromLatin1(join)))
      j->AlwaysJoint = true;
  if (!cpts)
    return;
  // Makes one column per caption and puts the whole pattern list into each, with '' for patterns
  // of other captions. Leaving those out would change the result: with 11* for caption 1 and 1*
  // for caption 2, account 1101 fills column 1 and stays '' in column 2, because 11* matches
  // first.
  auto govColumns = [&](const TTBLCpts* list, const TTBLGovCodeCptPats* pats, const char* name, TDDFieldDataType type,
                        int size, const char* column) {
    for (int i = 0; i < list->Count(); ++i) {
      const int num = list->Items(i)->Num;
      std::vector<std::pair<QString, QString>> cases;
      for (int p = 0; p < pats->Count(); ++p)
        cases.emplace_back(pats->Items(p)->Pat, pats->Items(p)->CptNum == num
                                                    ? QStringLiteral("ac.%1").arg(QLatin1String(column))
                                                    : QStringLiteral("''"));
      addExprField(def, QString::fromLatin1(name).arg(num), type, size, TransListCptCaseExpr(cases));
    }
  };
  govColumns(cpts->GovCodeCpts(), cpts->GovCodeCptPats(), "tr_GovCodeCpt%1", dftString, 50, "acc_GovCode");
  govColumns(cpts->GovDescCpts(), cpts->GovDescCptPats(), "tr_GovDescCpt%1", dftWideString, 255, "acc_GovDesc");
  const struct {
    const char *Suffix, *Column;
    TDDFieldDataType Type;
    int Size;
  } detParts[] = {{"Code", "det_Code", dftCode, 255},
                  {"Name", "det_Name", dftWideString, 255},
                  {"OName", "det_OtherName", dftWideString, 255},
                  {"GovCode", "det_GovCode", dftString, 50}};
  const TTBLDetCptPats* pats = cpts->DetCptPats();
  for (int i = 0; i < cpts->DetCpts()->Count(); ++i) {
    const int num = cpts->DetCpts()->Items(i)->Num;
    for (const auto& part : detParts) {
      std::vector<std::pair<QString, QString>> cases;
      for (int p = 0; p < pats->Count(); ++p) {
        const TTBLDetCptPat* pat = pats->Items(p);
        int level = 0;
        // The first level whose caption number matches is taken, and 0 means the pattern has none.
        // If level 3 of a pattern carries caption 7, tr_DetCpt7Code reads d3.det_Code for the
        // accounts that pattern decides.
        for (int l = 1; l <= 5 && !level; ++l)
          if (pat->GetCptNum(l) == num)
            level = l;
        cases.emplace_back(pat->Pat, level ? QStringLiteral("d%1.%2").arg(level).arg(QLatin1String(part.Column))
                                           : QStringLiteral("''"));
      }
      addExprField(def, QStringLiteral("tr_DetCpt%1%2").arg(num).arg(QLatin1String(part.Suffix)), part.Type, part.Size,
                   TransListCptCaseExpr(cases));
    }
  }
}

std::unique_ptr<TXLTemplateExport> TTransListPrnTmpl::CreateForExcel(TDataDef* dataDef,
                                                                     const TXLListObjects& listObjects, int kind) {
  // The leading :: picks the free function; the bare name would find this member.
  auto x = ::CreateForExcel(
      [kind](IAppServer*, TDataDef* def) -> TPrnTemplate* {
        return Create<TTransListPrnTmpl>(nullptr, def, kind, ForExport{});
      },
      dataDef, listObjects);
  // The cast holds because the maker above creates nothing else. The columns are added now, since
  // the run-time definition is reached through the finished template.
  auto* t = static_cast<TTransListPrnTmpl*>(x->Template);
  AddExcelColumns(t->RunTimeDef(), tlpRequireApp().TBLCptDef());
  return x;
}

// ---- the print dialog ----

void TTransListPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetText(QString::fromUtf8(STransListPrnDlgCaption));
  ts_Bounds = AddPage(this, PageCtrl, "ts_Bounds", "محدوده");
  RangeFrame = FillPage<TBal4RangeFrame>(this, ts_Bounds, "RangeFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_SortOrder = AddPage(this, PageCtrl, "ts_SortOrder", "ترتيب");
  SortFrame = FillPage<TSortOrderFrame>(this, ts_SortOrder, "SortFrame");
  // The printer page stays last.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Bounds);
}

void TTransListPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  // Targets of another class skip the three pages and go straight to the base class. FilterFrame
  // gets the template's filter itself, and ApplySetup copies no conditions back.
  if (auto* t = dynamic_cast<TTransListPrnTmpl*>(tpl)) {
    FilterFrame->LoadFilterDef(t->RunTimeDef(), t->Params->Filter(), true);
    SortFrame->LoadFields(t->Params->Sort(), t->RunTimeDef(), true, true);
    RangeFrame->LoadRange(t->Params->ArtParams());
  }
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
}

void TTransListPrnDlg::CheckSetup() {
  RangeFrame->ValidateRange();
  TZpdPrintDlg::CheckSetup();
}

void TTransListPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  if (auto* t = dynamic_cast<TTransListPrnTmpl*>(tpl)) {
    const QString sortList = SortFrame->GetSortList();
    // The range has to be saved before ApplyParams, which builds the WHERE and the row source from
    // it.
    RangeFrame->SaveRange(t->Params->ArtParams());
    t->ApplyParams(sortList);
  }
  TZpdPrintDlg::ApplySetup(tpl);
}

// ---- the frame's print ----

TPrnTemplate* TTransListCDSFrame::CreatePrnTemplate() {
  return Create<TTransListPrnTmpl>(nullptr, TransListBaseDD_DM->dd_TransList, tlpColumnSetOf(TransListKind),
                                   TransListKind);
}

void TTransListCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  auto* t = dynamic_cast<TTransListPrnTmpl*>(tmpl);
  if (!t)
    return;
  // The template gets copies, so what the print dialog changes does not reach the frame's own
  // parameters.
  t->SetParams(GetParams().ArtParams(), SortList);
  t->Params->Filter()->Assign(GetParams().Filter());
}

TZpdPrintDlg* TTransListCDSFrame::CreatePrnDlg() { return Create<TTransListPrnDlg>(nullptr); }
