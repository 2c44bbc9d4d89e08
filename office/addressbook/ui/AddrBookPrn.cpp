/*
 * Prints the address book through a report template that carries its own parameter set, separate
 * from the list's. The template's parameters select the rows: PrepareQuery writes them into the
 * dataset's definition and bound values, and GetReportVariable answers the report from the same
 * object. PrintAddrBookKeys is the path for marked rows: it fills the parameters, prepares the
 * query, lets the user choose settings and then runs the template.
 */
#include "office/addressbook/ui/AddrBookPrn.h"

#include "client/BaseSettings.h"
#include "client/ui/OrvaCltApp.h"
#include "core/ui/DynamicCDS.h"
#include "office/addressbook/ui/AddrBookCDSFrame.h"
#include "office/addressbook/ui/AddrBookDD_DM.h"
#include "office/addressbook/ui/AddrBookParams.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "report/ui/BandReport.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/ZpdPrintDlg.h"

VIVUR_DEFINE_CLASS(TAddrBookPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TAddrBookPrnTmpl>&) {})

namespace {

TOrvaCltApp& abpApp() {
  TOrvaCltApp* a = OrvaCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

// Both rights before the template is built: the refusal message and a
// silent abort.
TDataDef* requirePrintRights() {
  TOrvaCltApp& a = abpApp();
  a.RequireRight(FacAddrBookView);
  a.RequireRight(FacAddrBookPrint);
  return RequireAddrBookDD().dd_AddrBook;
}

// Falls back to 0 when the application has no settings object.
int mdNum() { return abpApp().Settings ? abpApp().Settings->GetMDDefNum(AddrBookListKind) : 0; }

}  // namespace

// The base's arguments are evaluated before its constructor runs, so a right refused in
// requirePrintRights leaves no half-built template.
TAddrBookPrnTmpl::TAddrBookPrnTmpl(TComponent* owner)
    : TSimpleTemplate(owner, true, AddrBookListKind, mdNum(), abpApp().SingleMDCDS(), abpApp().SingleZpdCDS(),
                      static_cast<IAppServer*>(abpApp().DCOMConn()), requirePrintRights()),
      Params(std::make_unique<TAddrBookParams>(false)) {}

// A null dataDef selects the address book's own definition. Params stays empty here until
// CreateParams fills it.
TAddrBookPrnTmpl::TAddrBookPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TSimpleTemplate(owner, dataDef ? dataDef : RequireAddrBookDD().dd_AddrBook) {}

// Defined here because the header only forward-declares TAddrBookParams, and unique_ptr needs the
// full type to delete it.
TAddrBookPrnTmpl::~TAddrBookPrnTmpl() = default;

void TAddrBookPrnTmpl::CreateParams(TDataDef* dataDef) {
  TOrvaCltApp& a = abpApp();
  a.CheckRight(FacAddrBookView);
  a.CheckRight(FacAddrBookPrint);
  TSimpleTemplate::CreateParams(dataDef);
  // Parameters made by the first constructor are kept, not replaced.
  if (!Params)
    Params = std::make_unique<TAddrBookParams>(false);
}

void TAddrBookPrnTmpl::PrepareQuery() {
  if (DynCDS && Params)
    Params->Apply(DynCDS->GetDataSetDef(), DynCDS->Params());
}

void TAddrBookPrnTmpl::GetReportVariable(int id, QVariant& value) const {
  if (Params)
    Params->GetReportVariable(id, value);
}

void PrintAddrBookKeys(TAddrBookCDSFrame* list, const TAddrBookParams& listParams, const QList<int>& keys) {
  auto* tmpl = Create<TAddrBookPrnTmpl>(nullptr);
  struct TemplateGuard {
    TPrnTemplate*& t;
    ~TemplateGuard() {
      if (t)
        t->Free();
    }
  };
  TPrnTemplate* owned = tmpl;
  // The guard refers to owned itself, so at scope exit it frees what owned holds then, and nothing
  // if it is null.
  TemplateGuard guard{owned};
  // Only the sort order and the keys come from the caller; the list's other filters are not
  // copied.
  tmpl->Params->SortDef->Assign(listParams.SortDef);
  tmpl->Params->KeyList = keys;
  tmpl->PrepareQuery();
  int result = mrCancel;
  {
    // The inner block frees the dialog before the template runs; on Cancel the return frees both.
    auto* dlg = Create<TZpdPrintDlg>(nullptr);
    struct FreeDlg {
      TZpdPrintDlg* d;
      ~FreeDlg() { d->Free(); }
    } freeDlg{dlg};
    dlg->SetText(QString::fromUtf8(SAddrBookPrintMarked));
    // The settings page alone.
    if (dlg->ts_PrintSetup) {
      dlg->ts_PrintSetup->SetTabVisible(false);
      dlg->PageCtrl->SetActivePage(dlg->ts_PrintSetup);
    }
    dlg->LoadSetup(list, tmpl);
    result = dlg->ShowModal();
    if (result == mrCancel)
      return;
    dlg->ApplySetup(tmpl);
  }
  if (!tmpl->MainWindow)
    tmpl->MainWindow = list ? list->ParentForm : nullptr;
  if (list) {
    tmpl->Report->PreviewStandalone = false;
    tmpl->Report->PreviewParentFrame = list;
  }
  RunPrnTemplate(owned, result);
}
