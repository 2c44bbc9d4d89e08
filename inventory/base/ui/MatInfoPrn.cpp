/*
 * Prints a block for each goods item of a code range, with its main record over its warehouses in
 * the fiscal window. TMatInfoParams holds the choices, TMatInfoPrnDlg moves them to and from its
 * controls, and TMatInfoPrnTmpl turns them into the condition, the order and the joined stock
 * lines of its dataset. ApplyParams has to run before the data opens; OpenData then reads the rows
 * and has TMatInfoCalcer work out the figures. PrintMatInfo walks the whole path for one item:
 * template, dialog, then run. The masterPrinted_ flag carries the decision about the current item
 * from its master band to that band's children.
 */
#include "inventory/base/ui/MatInfoPrn.h"

#include "client/Settings.h"
#include "client/VQParams.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/InvVQParams.h"
#include "inventory/base/ui/MatInfoCalcer.h"
#include "inventory/base/ui/MatsDD_DM.h"
#include "inventory/base/ui/SelectMatByTreeDlg.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

VIVUR_DEFINE_CLASS(TMatInfoPrnTmpl, TMDTemplate, nullptr, [](TClassBuilder<TMatInfoPrnTmpl>& b) {
  b.Method("MasterBndBeforePrint", &TMatInfoPrnTmpl::MasterBndBeforePrint);
  b.Method("ReportZpdGetStatMsg", &TMatInfoPrnTmpl::ReportZpdGetStatMsg);
})
VIVUR_DEFINE_CLASS(TMatInfoPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TMatInfoPrnDlg>& b) {
  b.Method("cb_EachMatInNewPageClick", &TMatInfoPrnDlg::cb_EachMatInNewPageClick);
})

namespace {

// The same facility guards the summary dialog, so one right opens both the summary and its print.
enum : int { FacMatInfoPrint = 432 };

QString mipText(const char* s) { return QString::fromUtf8(s); }

// The warehouse lines of the fiscal window: the detail's stock sums read
// them by goods item and warehouse.
QString mipStockLines(TDateTime start, TDateTime end) {
  // The window's condition goes inside the subquery, so lines outside the window are dropped
  // before the sums join them. The text ends with its own alias because it takes the place of a
  // table name in the join.
  QString where;
  TInvVQParams::AddDateRangeCond(where, QStringLiteral("itr_Date"), start, end);
  return QStringLiteral(
             "(select itr_MatKey, itr_TransKind, itr_Amount, tr_Deb, tr_Cre, itr_Price, itr_StockKey from "
             "_InvTranses inner join _Transes on itr_TransKey = tr_Key where ") +
         where + QStringLiteral(") _REMSQ");
}

}  // namespace

// ---- the parameters ----

TMatInfoParams::TMatInfoParams()
    : TReportParams(RequireMatsDD().dd_MatInfo, MatInfoPrnKind, 0, true, RequireMatsDD().dsd_StockInfo) {
  // Both definitions are created without an owner, so the destructor has to free them; that is
  // also why the class cannot be copied.
  FilterDef = Create<TFilterDef>(nullptr);
  FilterDef->Kind = MatInfoFilterKind;
  SortDef = Create<TSortDef>(nullptr);
  // Without a running application or its settings, the defaults of the class stay: empty goods
  // printed, no new page, no page number restart.
  if (TAccCltApp* a = AccCltApp())
    if (const TSettings* s = a->GetSettings()) {
      // The setting says "hide" and the field says "print", hence the negation; the dialog's check
      // box is turned round in the same way.
      PrintEmptyMats = !s->MDPrnHideEmpty;
      ForceNewPage = s->MDPrnForceNewPage;
      ResetPageNum = s->MDPrnResetPageNum;
    }
}

TMatInfoParams::~TMatInfoParams() {
  FilterDef->Free();
  SortDef->Free();
}

// Conditions are added one after another to the same text, so each narrows the one before. Without
// a dataset definition the user's filter is left out, but the fixed condition and the code range
// still apply. With StCode and EndCode both set to one code, as PrintMatInfo does, the range
// closes on that code.
QString TMatInfoParams::WhereText(TDataSetDef* dsd) const {
  QString where = dsd ? FilterDef->AsWhereStr(dsd, false) : QString();
  TOrvaVQParams::AddAndCondition(where, QStringLiteral("((mat_CDC = 0) and (mat_IsService = 1))"));
  TInvVQParams::AddCodeRangeCond(where, QStringLiteral("mat_Code"), StCode, EndCode, QString());
  return where;
}

// The goods code comes last as a tie-breaker: goods that are equal in the user's sort still print
// in code order, and with no sort chosen the code alone decides.
QString TMatInfoParams::OrderText(TDataSetDef* dsd) const {
  QString order = dsd ? SortDef->AsOrderStr(dsd, false, true) : QString();
  AddOrderByField(order, QStringLiteral("mat_Code"), false);
  return order;
}

// ---- the template ----

TMatInfoPrnTmpl::TMatInfoPrnTmpl(TComponent* owner)
    : TMDTemplate(owner, true, MatInfoPrnKind, RequireInvApp().GetSettings()->GetMDDefNum(MatInfoPrnKind),
                  RequireInvApp().SingleMDCDS(), RequireInvApp().SingleZpdCDS(),
                  static_cast<IAppServer*>(RequireInvApp().DCOMConn()), RequireMatsDD().dd_MatInfo),
      Params(std::make_unique<TMatInfoParams>()) {
  // The right is required while the template is being built, so a user without it never gets one
  // to fill or run.
  RequireInvApp().RequireRight(FacMatInfoPrint);
  // A range's goods with all their warehouses.
  DynCDS->PacketRecords = -1;
}

// Params stays null on this path, because a design has no range to print. That is why the methods
// here test Params before they use it.
TMatInfoPrnTmpl::TMatInfoPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TMDTemplate(owner, dataDef ? dataDef : RequireMatsDD().dd_MatInfo) {}

TMatInfoPrnTmpl::~TMatInfoPrnTmpl() = default;

// Binds the two bands to their dataset definitions, gives the bands the names the designer shows,
// and hooks up the handlers. Without a data definition nothing is bound. The handlers capture
// this, so they must not outlive the template.
void TMatInfoPrnTmpl::BindDataDef(TDataDef* dataDef) {
  if (!dataDef)
    return;
  TMatsDD_DM& m = RequireMatsDD();
  MasterBnd->SetDataSetDef(m.dsd_MatInfo);
  DetailBnd->SetDataSetDef(m.dsd_StockInfo);
  MasterHdrBnd->Desc = mipText("سرنويس كالاها");
  MasterBnd->Desc = mipText("اطلاعات كالا");
  DetailHdrBnd->Desc = mipText("سرنويس انبارها");
  DetailBnd->Desc = mipText("موجودي (و محل در) انبارها");
  DetailFtrBnd->Desc = mipText("پانويس انبارها");
  MasterFtrBnd->Desc = mipText("پانويس كالاها");
  MasterBnd->BeforePrint = [this](TBRCustomBand* band, bool& print) { MasterBndBeforePrint(band, print); };
  Report->ZpdGetStatMsg = [this](TDataSet* ds, bool& update, QString& msg) { ReportZpdGetStatMsg(ds, update, msg); };
}

TDataSetDef* TMatInfoPrnTmpl::MatsDSD() const { return PrintedDataSetDef(DynCDS.get(), RequireMatsDD().dsd_MatInfo); }

// Null when the template has no dataset, or when the dataset does not hold the warehouse
// definition; ApplyParams then leaves the join alone.
TDataSetDef* TMatInfoPrnTmpl::StocksDSD() const {
  return DynCDS ? DynCDS->GetDataSetDef(RequireMatsDD().dsd_StockInfo) : nullptr;
}

TDataSet* TMatInfoPrnTmpl::stocksDataSet() const { return DetailBnd ? DetailBnd->DataSet() : nullptr; }

// Replaces the parameters with fresh ones that start from the user's settings, so a range or sort
// set earlier is lost. ApplyParams has to be called again after new values are filled in.
void TMatInfoPrnTmpl::CreateParams(TDataDef*) {
  RequireInvApp().CheckRight(FacMatInfoPrint);
  Params = std::make_unique<TMatInfoParams>();
}

// Carries Params over to the dataset definitions. Later changes to Params do not reach the query
// until this runs again, except for the page options, which PrepareTheReport reads directly.
void TMatInfoPrnTmpl::ApplyParams() {
  if (!DynCDS || !Params)
    return;
  TDataSetDef* mats = MatsDSD();
  // The calculator's own columns, whether the column set prints them or not.
  for (const char* name :
       {"mat_Key", "mat_Unit", "mat_FinPatPriceMethod", "mat_Level", "mat_CDC", "mat_IsService", "mat_ParentKey"})
    mats->UseFieldByName(QString::fromLatin1(name), true);
  DynCDS->SetWhereStr(Params->WhereText(mats));
  DynCDS->SetOrderByStr(Params->OrderText(mats));
  if (TDataSetDef* stocks = StocksDSD())
    if (TDSDJoinTable* j = stocks->FindJoinTable(QStringLiteral("_RemSQ"))) {
      // The window is asked for on each call and written into the join as text, so the stock sums
      // cover the fiscal window current when the parameters are applied.
      TDateTime start = 0, end = 0;
      TMatInfoCalcer::GetFiscalWindow(start, end);
      j->TableSQL = mipStockLines(start, end);
    }
  // Comes last, once the columns, condition, order and join text have all changed.
  DynCDS->MarkXMLStale();
}

// Order matters here: the base class prepares the report first, then the page options and the
// wrapped band handlers go on top, and only then does a background run read its data.
void TMatInfoPrnTmpl::PrepareTheReport(bool background) {
  if (!Params)
    throw Exception(QStringLiteral("The goods information print has no parameters"));
  TMDTemplate::PrepareTheReport(background);
  DetailBnd->SetPrintIfEmpty(Params->PrintEmptyMats);
  MasterBnd->ForceNewPage = Params->ForceNewPage;
  // Page numbers restart with a goods item only when it starts a page.
  const bool reset = Params->ResetPageNum && Params->ForceNewPage;
  // Walks the detail footer and its chain of child bands, so the restart setting is the same
  // whichever of them closes the goods item.
  for (TBRCustomBand* b = DetailFtrBnd; b; b = b->GetChildBand()) {
    b->PageBreak = false;
    b->ZpdResetPageNum = reset;
  }
  // The engine prints a band's child bands whatever the band decided: a
  // goods item left out takes its column-set rows with it.
  masterPrinted_ = true;
  for (TBRCustomBand* b = MasterBnd->GetChildBand(); b; b = b->GetChildBand()) {
    // The band's own handler is kept by value and called only when the goods item itself prints.
    // It can still refuse its band, but it cannot bring back a row of an item that was left out.
    auto own = b->BeforePrint;
    b->BeforePrint = [this, own](TBRCustomBand* band, bool& print) {
      print = masterPrinted_;
      if (print && own)
        own(band, print);
    };
  }
  // The figures are worked out through this program's own connection: a
  // run in the background reads and works them out here, before its thread.
  if (background)
    OpenData(false);
}

// Opens the data, then works out the figures in place. In a background run PrepareTheReport has
// already called this with false, so the call from the thread finds the dataset open and returns;
// going on would read the rows again and calculate over the thread's connection.
void TMatInfoPrnTmpl::OpenData(bool inThread) {
  if (inThread && DynCDS->Active())
    return;
  TMDTemplate::OpenData(inThread);
  // A range without operational goods has nothing to work out or print.
  if (DynCDS->IsEmpty())
    throw Exception(mipText(SMatInfoPrnNoGoods));
  // The warehouses arrive nested inside the goods rows. The calculator needs both levels, so a
  // missing nested dataset stops the print instead of giving blocks without figures.
  TDataSet* stocks = TOrvaCDS::FindNestedDataSet(DynCDS.get(), QStringLiteral("StocksDS"));
  if (!stocks)
    throw Exception(QStringLiteral("Sys Error: the goods information print has no warehouse rows"));
  TMatInfoCalcer::Execute(DynCDS.get(), stocks);
}

// An item prints when empty goods are wanted or when it has at least one warehouse row. The answer
// is also stored in masterPrinted_, which the child bands read right afterwards, so this must run
// before them for each item.
void TMatInfoPrnTmpl::MasterBndBeforePrint(TBRCustomBand*, bool& printBand) {
  TDataSet* stocks = stocksDataSet();
  printBand = !Params || Params->PrintEmptyMats || (stocks && stocks->Active() && !stocks->IsEmpty());
  masterPrinted_ = printBand;
}

// Shows the name of the goods item being printed as the status text. For other datasets, such as
// the warehouses, update is left as it came in.
void TMatInfoPrnTmpl::ReportZpdGetStatMsg(TDataSet* dataSet, bool& update, QString& msg) {
  if (!DynCDS || dataSet != DynCDS.get() || DynCDS->IsEmpty())
    return;
  if (TField* name = DynCDS->FindField(QStringLiteral("mat_Name"))) {
    msg = name->AsString();
    update = true;
  }
}

// ---- the dialog ----

void TMatInfoPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetText(mipText(SMatInfoPrnCaption));
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  PlaceControl<TLabel>(this, ts_Content, "lbl_StCode", 300, 12, 110, 20)->SetCaption(mipText("محدوده كد كالا - از"));
  edt_StCode = PlaceControl<TZfdCodeEdit>(this, ts_Content, "edt_StCode", 170, 10, 120, 22);
  PlaceControl<TLabel>(this, ts_Content, "lbl_EndCode", 140, 12, 24, 20)->SetCaption(mipText("تا"));
  edt_EndCode = PlaceControl<TZfdCodeEdit>(this, ts_Content, "edt_EndCode", 10, 10, 120, 22);
  // Both ends of the range get the same picker button; the lambda copies the pointer e, so each
  // button fills its own edit.
  for (TZfdCodeEdit* e : {edt_StCode, edt_EndCode}) {
    e->EllipsisBtn()->SetExists(true);
    e->EllipsisBtn()->OnClick = [this, e](TObject*) { edt_MatCodeClick(e); };
  }
  cb_HideEmptyMats =
      PlaceCaptioned<TCheckBox>(this, ts_Content, "cb_HideEmptyMats", "كالاهاي فاقد جزييات چاپ نشوند", 10, 50, 400);
  cb_EachMatInNewPage = PlaceCaptioned<TCheckBox>(this, ts_Content, "cb_EachMatInNewPage",
                                                  "هر كالا در يك صفحه جداگانه چاپ شود", 10, 76, 400);
  cb_EachMatInNewPage->OnClick = [this](TObject* s) { cb_EachMatInNewPageClick(s); };
  cb_ResetPageNum = PlaceCaptioned<TCheckBox>(this, ts_Content, "cb_ResetPageNum",
                                              "شماره صفحه در هر كالا از يك آغاز شود", 30, 102, 380);
  // The four controls are kept in fields because LoadSetup hands them back together when it fills
  // the pages.
  const TInvPrnPages p = AddInvPrnPages(this, ts_Content);
  ts_Filter = p.ts_Filter;
  ts_SortOrder = p.ts_SortOrder;
  FilterFrame = p.FilterFrame;
  SortFrame = p.SortFrame;
}

// Fills the controls from the template's parameters. A target of another kind, or one without
// parameters, gets only the base class's part.
void TMatInfoPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  if (auto* t = dynamic_cast<TMatInfoPrnTmpl*>(tpl); t && t->Params) {
    const TMatInfoParams& p = *t->Params;
    cb_HideEmptyMats->SetChecked(!p.PrintEmptyMats);
    cb_EachMatInNewPage->SetChecked(p.ForceNewPage);
    cb_ResetPageNum->SetChecked(p.ResetPageNum);
    edt_StCode->SetCode(p.StCode);
    edt_EndCode->SetCode(p.EndCode);
    LoadInvPrnPages({ts_Filter, ts_SortOrder, FilterFrame, SortFrame}, t->MatsDSD(), p.FilterDef, p.SortDef);
    // Called directly, so the restart box is enabled or disabled correctly even if setting the
    // check marks raised no click.
    cb_EachMatInNewPageClick(cb_EachMatInNewPage);
  }
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
}

void TMatInfoPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  // Codes are compared as text, character by character: 9 to 10 is refused because "9" sorts after
  // "10", while 09 to 10 passes. A blank end is open and skips the check.
  const QString from = edt_StCode->GetCode().trimmed(), to = edt_EndCode->GetCode().trimmed();
  if (!from.isEmpty() && !to.isEmpty() && from > to)
    throw Exception(mipText("کد كالاي شروع بايد کوچکتر يا مساوي کد كالاي خاتمه باشد."));
}

void TMatInfoPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  auto* t = dynamic_cast<TMatInfoPrnTmpl*>(tpl);
  if (!t || !t->Params)
    return;
  TMatInfoParams& p = *t->Params;
  p.PrintEmptyMats = !cb_HideEmptyMats->Checked();
  p.ForceNewPage = cb_EachMatInNewPage->Checked();
  // The restart box keeps its check mark while it is disabled, so the value counts only together
  // with the new page option.
  p.ResetPageNum = p.ForceNewPage && cb_ResetPageNum->Checked();
  p.StCode = edt_StCode->GetCode().trimmed();
  p.EndCode = edt_EndCode->GetCode().trimmed();
  // The sort list has to be in SortDef before ApplyParams, which builds the order text from it.
  p.SortDef->SetSortList(SortFrame->GetSortList(), t->MatsDSD());
  t->ApplyParams();
}

void TMatInfoPrnDlg::cb_EachMatInNewPageClick(TObject*) { cb_ResetPageNum->SetEnabled(cb_EachMatInNewPage->Checked()); }

// Opens the goods picker at the code already typed. The edit changes only when an item was picked,
// and the key that comes back is not needed here.
void TMatInfoPrnDlg::edt_MatCodeClick(TZfdCodeEdit* edit) {
  QString code = edit->GetCode();
  int key = 0;
  if (SelectMatByText(nullptr, MatPickAny, code, false, -1, MatKindAll, key))
    edit->SetCode(code);
}

// ---- the summary's print ----

void PrintMatInfo(const QString& code) {
  // Held as the base type because RunPrnTemplate takes this very variable by its base pointer and
  // may set it to null.
  TPrnTemplate* tmpl = Create<TMatInfoPrnTmpl>(nullptr);
  // Preview and background print take the template over and set it nil.
  struct TemplateGuard {
    TPrnTemplate*& t;
    ~TemplateGuard() {
      if (t)
        t->Free();
    }
  } guard{tmpl};
  auto* t = static_cast<TMatInfoPrnTmpl*>(tmpl);
  // One code at both ends limits the print to that item. It is set before LoadSetup, so the dialog
  // shows it and the user can still widen the range.
  t->Params->StCode = t->Params->EndCode = code;
  t->PreviewModal = true;
  int result = mrCancel;
  {
    std::unique_ptr<TMatInfoPrnDlg, void (*)(TMatInfoPrnDlg*)> dlg(Create<TMatInfoPrnDlg>(nullptr),
                                                                   [](TMatInfoPrnDlg* d) { d->Free(); });
    dlg->LoadSetup(nullptr, t);
    result = dlg->ShowModal();
    // On cancel the dialog is freed first, then the guard frees the template, which nobody has
    // taken over.
    if (result == mrCancel)
      return;
    dlg->ApplySetup(t);
  }
  // The dialog is already gone here, and its choices live in the template. After this call t may
  // point to a template that has been handed over, so it must not be used again.
  RunPrnTemplate(tmpl, result);
}
