/*
 * Prints one issued cheque onto the print form chosen for its book. PrintChequeSheet checks the
 * instrument and the form, builds a template restricted to that instrument, lets the print dialog
 * adjust it and then runs it. The template takes its data definition from the shared module, whose
 * load step and calculated field decide how the date appears, and its layout from the stored form
 * with the given number. The module must exist before the template does, which the Require
 * function sees to.
 */
#include "treasury/receipts/ui/CFCChequeSheets.h"

#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/NumberWords.h"
#include "core/SolarDate.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"
#include "treasury/receipts/ui/CFCCbsDD_DM.h"
#include "treasury/receipts/ui/CFCDocsCDSFrame.h"
#include "treasury/receipts/ui/CFCDocsDD_DM.h"
#include "treasury/receipts/ui/ReceiptsUiHelpers.h"
#include "ui/framework/ChildFrame.h"

#include <mutex>

TCFCChequeSheetsDD_DM* CFCChequeSheetsDD_DM = nullptr;

static void initChequeSheetsResources() { Q_INIT_RESOURCE(receiptsdd); }

// The module alone is given a factory; the template and the dialog are registered without one, and
// PrintChequeSheet makes both directly.
VIVUR_DEFINE_CLASS(TCFCChequeSheetsDD_DM, TDataModule, CreatableFactory<TCFCChequeSheetsDD_DM>(),
                   [](TClassBuilder<TCFCChequeSheetsDD_DM>& b) {
                     using M = TCFCChequeSheetsDD_DM;
                     b.MemberField("dd_ChequeSheets", &M::dd_ChequeSheets);
                     b.MemberField("dsd_ChequeSheets", &M::dsd_ChequeSheets);
                     b.Method("cfcd_FDateStrCalc", &M::cfcd_FDateStrCalc);
                   })
VIVUR_DEFINE_CLASS(TCFCChequeSheetsPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TCFCChequeSheetsPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TCFCChequeSheetsPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TCFCChequeSheetsPrnDlg>&) {})

QString SolarDateToWords(double solarDate) {
  int year = 0, month = 0, day = 0;
  DecodeSolarDate(solarDate, year, month, day);
  QString dayWord;
  // The usual ordinal is the cardinal with a closing letter, so day 12 takes the default branch.
  // The Persian words for 3, 23 and 30 do not form it that way and are written out.
  switch (day) {
    case 3: dayWord = u("سوم "); break;
    case 23: dayWord = u("بيست و سوم "); break;
    case 30: dayWord = u("سيام "); break;
    default: dayWord = IntToWords(true, day) + u("م ");
  }
  // U+200C is the zero-width non-joiner: it keeps the month's name and the word after it from
  // joining, without a visible space.
  const QString monthWord = FormatSolarDateTime(QStringLiteral("mmmm"), solarDate) + QChar(0x200C) + u("ماه ");
  return dayWord + monthWord + IntToWords(true, year);
}

TCFCChequeSheetsDD_DM::TCFCChequeSheetsDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  static std::once_flag once;
  std::call_once(once, initChequeSheetsResources);
  if (!CFCChequeSheetsDD_DM)
    CFCChequeSheetsDD_DM = this;
}

TCFCChequeSheetsDD_DM::~TCFCChequeSheetsDD_DM() {
  if (CFCChequeSheetsDD_DM == this)
    CFCChequeSheetsDD_DM = nullptr;
}

QStringList TCFCChequeSheetsDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/receiptsdd/TCFCChequeSheetsDD_DM.dfm"))};
}

// With cfcd_HideDateInPrn at 1 the date already arrives as NULL, so cfcd_FDateStrCalc yields an
// empty text and the date in words disappears together with the date itself.
void TCFCChequeSheetsDD_DM::Loaded() {
  TDataModule::Loaded();
  // An instrument that says so prints without its date.
  if (TDDField* f = dsd_ChequeSheets ? dsd_ChequeSheets->FindField(QStringLiteral("cfcd_Date")) : nullptr)
    f->SQLExpr = QStringLiteral("(case when cfcd_HideDateInPrn = 1 then null else cfcd_Date end)");
}

TCFCChequeSheetsDD_DM& RequireCFCChequeSheetsDD(TComponent* owner) {
  if (!CFCChequeSheetsDD_DM)
    Create<TCFCChequeSheetsDD_DM>(owner);
  return *CFCChequeSheetsDD_DM;
}

void TCFCChequeSheetsDD_DM::cfcd_FDateStrCalc(TField* Field, TDDField*) {
  // Reads the date as the query delivers it, after any hiding. A zero date counts as no date, like
  // null.
  TField* date = Field->DataSet() ? Field->DataSet()->FindField(QStringLiteral("cfcd_Date")) : nullptr;
  if (!date || date->IsNull() || date->AsDateTime() == 0)
    Field->SetAsString(QString());
  else
    Field->SetAsString(SolarDateToWords(DateTimeToSolar(date->AsDateTime())));
}

// ---- the template ----

namespace {

// Called among the base constructor's arguments, so a missing right stops the template before any
// of it is built.
TDataDef* cssRequireRights() {
  TAccCltApp& a = ReceiptsApp();
  a.RequireRight(FacCFCDocsView);
  a.RequireRight(FacChequeSheetPrint);
  return RequireCFCChequeSheetsDD().dd_ChequeSheets;
}

}  // namespace

// docKey_ and templateNum_ are set after the base constructor has finished, so nothing that runs
// inside it can rely on them. For key 4711 the condition reads "cfcd_Key = 4711".
TCFCChequeSheetsPrnTmpl::TCFCChequeSheetsPrnTmpl(TComponent* owner, int docKey, int templateNum)
    : TSimpleTemplate(owner, true, ChequeSheetsPrintKind, 0, ReceiptsApp().SingleMDCDS(), ReceiptsApp().SingleZpdCDS(),
                      static_cast<IAppServer*>(ReceiptsApp().DCOMConn()), cssRequireRights()),
      docKey_(docKey),
      templateNum_(templateNum) {
  // The one instrument; the key is the program's integer.
  if (DynCDS)
    DynCDS->GetDataSetDef()->WhereClause = QStringLiteral("%1 = %2").arg(QStringLiteral("cfcd_Key")).arg(docKey_);
}

TCFCChequeSheetsPrnTmpl::TCFCChequeSheetsPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TSimpleTemplate(owner, dataDef ? dataDef : RequireCFCChequeSheetsDD().dd_ChequeSheets) {}

void TCFCChequeSheetsPrnTmpl::AfterConstruction() {
  TSimpleTemplate::AfterConstruction();
  // The cheque's text alone: a sheet has no titles, headers or footers.
  if (DetailBand) {
    DetailBand->Desc = u("متن چک");
    DetailBand->SetEnabled(true);
  }
  for (TBRCustomBand* b :
       std::initializer_list<TBRCustomBand*>{TitleBnd, PageHdrBnd, PageFtrBnd, HdrBand, FtrBand, SummaryBnd})
    if (b)
      b->SetEnabled(false);
  if (PageHdrBnd)
    PageHdrBnd->Desc = u("سرصفحه گزارش");
}

void TCFCChequeSheetsPrnTmpl::LoadMDDfm() {
  // The book's print form itself, in place of a column set.
  LoadTemplateDfm(templateNum_);
}

void TCFCChequeSheetsPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetText(u(SChequeSheetPrintTitle));
  // The page is made active after its tab is hidden, so that it is the one on display whatever
  // hiding the tab did to the selection.
  if (ts_PrintSetup) {
    ts_PrintSetup->SetTabVisible(false);
    PageCtrl->SetActivePage(ts_PrintSetup);
  }
}

// ---- the print flow ----

void PrintChequeSheet(TComponent* caller, int docKey) {
  TAccCltApp& a = ReceiptsApp();
  a.OpenReqSQL(QStringLiteral("cfcd_Kind, cfcd_Type, cfccb_PrnTmplNum from _CFCDocs left outer join _CFCChequeBooks "
                              "on cfcd_ChequeBookKey = cfccb_Key where cfcd_Key = ?"),
               {docKey});
  // With these defaults an instrument that is not found fails the kind test below. The outer join
  // still returns an instrument without a book; its form is then NULL, becomes 0 and is refused
  // further down as a form that is gone.
  int kind = -1, type = -1, form = 0;
  {
    // The values are copied out and the dataset closed before the request dataset is used for the
    // next query.
    TOrvaCDS* ds = a.ReqCDS();
    struct Close {
      TOrvaCDS* ds;
      ~Close() { ds->Close(); }
    } close{ds};
    if (!ds->IsEmpty()) {
      kind = ds->Fields()[0]->AsInteger();
      type = ds->Fields()[1]->AsInteger();
      form = ds->Fields()[2]->IsNull() ? 0 : ds->Fields()[2]->AsInteger();
    }
  }
  if (kind != CFCKindCheque || (type != CFCTypePayable && type != CFCTypeCashPayment))
    throw Exception(u(SCFCDocNotIssuedCheque));
  // A form that was deleted is refused before any dialog opens.
  a.OpenReqSQL(QStringLiteral("pt_Num from _PrnTemplate where pt_Num = ?"), {form});
  bool found = false;
  {
    TOrvaCDS* ds = a.ReqCDS();
    found = !ds->IsEmpty();
    ds->Close();
  }
  if (form <= 0 || !found)
    throw Exception(u(SCbPrnTmplGone));
  // The guard refers to the variable tmpl, not to a copy of the pointer: on leaving it frees
  // whatever tmpl holds then, and nothing if it is null.
  TPrnTemplate* tmpl = Create<TCFCChequeSheetsPrnTmpl>(nullptr, docKey, form);
  struct TemplateGuard {
    TPrnTemplate*& t;
    ~TemplateGuard() {
      if (t)
        t->Free();
    }
  } guard{tmpl};
  // Declared outside the block because the dialog is freed at its end, before the template runs.
  // Cancelling returns from inside, and both guards still free the dialog and the template.
  int result = mrCancel;
  {
    auto* dlg = Create<TCFCChequeSheetsPrnDlg>(nullptr);
    struct Free {
      TZpdPrintDlg* d;
      ~Free() { d->Free(); }
    } free{dlg};
    dlg->LoadSetup(caller, tmpl);
    result = dlg->ShowModal();
    if (result == mrCancel)
      return;
    dlg->ApplySetup(tmpl);
  }
  // A child frame as caller hosts the preview itself; for other callers the report's preview
  // settings stay as they are.
  if (auto* frame = dynamic_cast<TChildFrame*>(caller)) {
    tmpl->Report->PreviewStandalone = false;
    tmpl->Report->PreviewParentFrame = frame;
  }
  RunPrnTemplate(tmpl, result);
}

// Puts the print function into the hook that CFCChequePrinter gives access to; it has to run
// before a cheque print through that hook can arrive here.
void InstallChequeSheetPrint() { CFCChequePrinter() = PrintChequeSheet; }
