/*
 * Builds the printed list of payroll export methods with their lines, from query conditions to the
 * setup dialog. A parameters object turns filter, sort order and code range into where and order
 * texts, and the template hands them to its data set through PrepareQuery. That call has to follow
 * each change of the parameters, as the factory and the dialog's ApplySetup do. While printing, a
 * handler on the detail band refills the lines' pick lists whenever the method changes. The export
 * kind picks the data definition, the field prefix and the form kind throughout.
 */
#include "payroll/exchange/ui/WExpDefsPrn.h"

#include "client/Settings.h"
#include "client/VQParams.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/exchange/ui/WExpDefsCDSFrame.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

#include <algorithm>

VIVUR_DEFINE_CLASS(TWExpDefsPrnTmpl, TMDTemplate, nullptr, [](TClassBuilder<TWExpDefsPrnTmpl>& b) {
  b.Method("DetailBndBeforePrint", &TWExpDefsPrnTmpl::DetailBndBeforePrint);
})
VIVUR_DEFINE_CLASS(TWExpDefsPrnContentFrame, TExpDefsPrnContentBase, CreatableFactory<TWExpDefsPrnContentFrame>(),
                   [](TClassBuilder<TWExpDefsPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TWExpDefsPrnDlg, TExpDefsPrnDlgBase, nullptr, [](TClassBuilder<TWExpDefsPrnDlg>&) {})

namespace {

TAccCltApp& wexpPrnApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

// Field name prefix by file type only: kinds 0 and 2 share "ded", kinds 1 and 3 share "ted". Main
// and event methods are told apart by the TransKindKey condition in WhereText.
QString headOf(int kind) { return WExpIsDBF(kind) ? QStringLiteral("ded") : QStringLiteral("ted"); }

// Evaluated among the base constructor's arguments, so both rights are demanded before the
// template's base is built.
TDataDef* viewWExpDefs(int kind) {
  TAccCltApp& a = wexpPrnApp();
  a.RequireRight(FacViewWExpDefs);
  a.RequireRight(FacPrintWReports);
  return WExpDefs(kind).Prn;
}

// The kind whose print definition this is (the designer's template).
int kindOfPrnDef(TDataDef* dataDef) {
  // Matches by pointer identity, so it relies on WExpDefs returning the same Prn object for a kind
  // each time.
  for (int k = wekMainDBF; k <= wekTransTxt; ++k)
    if (WExpDefs(k).Prn == dataDef)
      return k;
  return wekMainDBF;
}

}  // namespace

QString WExpDefsPrnCaption(int kind) {
  return FormatV(u8(SWExpDefsPrnCaption), WExpIsTrans(kind) ? u8("اطلاعات رخدادها") : u8("اطلاعات اصلي"),
                 WExpIsDBF(kind) ? QStringLiteral("DBF") : QStringLiteral("Text"));
}

// ---- the parameters ----

TWExpDefsPrnParams::TWExpDefsPrnParams(TComponent* owner, int kind) : Kind(kind) {
  FilterDef = Create<TFilterDef>(owner);
  // The same number as the list's form kind, for example 861 + 4 * 2 = 869 for kind 2.
  FilterDef->Kind = WExpDefsFormKind(kind);
  SortDef = Create<TSortDef>(owner);
}

// For kind 2 with both codes 3 and an empty filter, the conditions are ded_TransKindKey is not
// null, ded_Code >= 3 and ded_Code <= 3. A code of 0 or less leaves that end of the range open,
// and a null dsd skips the filter.
QString TWExpDefsPrnParams::WhereText(TDataSetDef* dsd) const {
  const QString head = headOf(Kind);
  QString where = head + (WExpIsTrans(Kind) ? QStringLiteral("_TransKindKey is not null")
                                            : QStringLiteral("_TransKindKey is null"));
  if (dsd)
    TOrvaVQParams::AddAndCondition(where, FilterDef->AsWhereStr(dsd, false));
  if (StCode > 0)
    TOrvaVQParams::AddAndCondition(where, FormatV(QStringLiteral("%s >= %d"), head + QStringLiteral("_Code"), StCode));
  if (EndCode > 0)
    TOrvaVQParams::AddAndCondition(where, FormatV(QStringLiteral("%s <= %d"), head + QStringLiteral("_Code"), EndCode));
  return where;
}

QString TWExpDefsPrnParams::OrderText(TDataSetDef* dsd) const {
  QString order = dsd ? SortDef->AsOrderStr(dsd, false, true) : QString();
  // The code goes in after the user's sort fields, so it decides the order when none are chosen.
  AddOrderByField(order, headOf(Kind) + QStringLiteral("_Code"), false);
  return order;
}

// ---- the template ----

TWExpDefsPrnTmpl::TWExpDefsPrnTmpl(TComponent* owner, int kind, int mdNum)
    : TMDTemplate(owner, true, WExpDefsFormKind(kind), mdNum, wexpPrnApp().SingleMDCDS(), wexpPrnApp().SingleZpdCDS(),
                  static_cast<IAppServer*>(wexpPrnApp().DCOMConn()), viewWExpDefs(kind)),
      Kind(kind),
      Params(std::make_unique<TWExpDefsPrnParams>(this, kind)) {
  // The methods with all their lines in one packet.
  DynCDS->PacketRecords = -1;
  MasterDSD = DynCDS->GetDataSetDef();
  LinesDSD = DynCDS->GetDataSetDef(WExpDefs(kind).PrnLinesDSD);
  PrepareQuery();
}

// Designer's constructor: it sets no Params, and without them PrepareQuery returns quietly while
// PrepareTheReport throws.
TWExpDefsPrnTmpl::TWExpDefsPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TMDTemplate(owner, dataDef ? dataDef : WExpDefs(wekMainDBF).Prn),
      Kind(kindOfPrnDef(dataDef ? dataDef : WExpDefs(wekMainDBF).Prn)) {}

TWExpDefsPrnTmpl::~TWExpDefsPrnTmpl() = default;

void TWExpDefsPrnTmpl::BindDataDef(TDataDef* dataDef) {
  if (!dataDef)
    return;
  MasterBnd->SetDataSetDef(dataDef->_DataSetDef());
  DetailBnd->SetDataSetDef(WExpDefs(kindOfPrnDef(dataDef)).PrnLinesDSD);
}

void TWExpDefsPrnTmpl::PrepareQuery() {
  if (!DynCDS || !Params)
    return;
  DynCDS->SetWhereStr(Params->WhereText(MasterDSD));
  DynCDS->SetOrderByStr(Params->OrderText(MasterDSD));
}

void TWExpDefsPrnTmpl::PrepareTheReport(bool background) {
  if (!Params)
    throw Exception(QStringLiteral("The print of the payroll export methods has no parameters"));
  // DetailBndBeforePrint looks this key up by name to notice a change of method; without the field
  // it returns early and the pick lists stay as they were.
  if (MasterDSD)
    MasterDSD->UseFieldByName(headOf(Kind) + QStringLiteral("_Key"), true);
  TMDTemplate::PrepareTheReport(background);
  Report->ReportTitle = WExpKindCaption(Kind);
  PrepareExpDefsPrnBands(*this, Params->NoExpLines);
  // Forgets the method of an earlier run, so the first line printed fills the lists afresh.
  pickListsOf_ = 0;
  DetailBnd->BeforePrint = [this](TBRCustomBand* band, bool& print) { DetailBndBeforePrint(band, print); };
}

void TWExpDefsPrnTmpl::DetailBndBeforePrint(TBRCustomBand*, bool&) {
  TDataSet* methods = MasterBnd->DataSet();
  TField* key = methods ? methods->FindField(headOf(Kind) + QStringLiteral("_Key")) : nullptr;
  if (!key || !LinesDSD || key->AsInteger() == pickListsOf_)
    return;
  // Noted before the fill, so a method whose fill fails is not tried again for each of its lines.
  pickListsOf_ = key->AsInteger();
  // A method that went meanwhile prints its lines' values as they are.
  try {
    FillWExpLinePickLists(LinesDSD, Kind, pickListsOf_);
  } catch (const Exception&) {
  }
}

TWExpDefsPrnTmpl* CreateWExpDefsPrnTmpl(int kind, int code) {
  TAccCltApp& a = wexpPrnApp();
  a.RequireRight(FacViewWExpDefs);
  a.RequireRight(FacPrintWReports);
  auto* t = Create<TWExpDefsPrnTmpl>(nullptr, kind, a.GetSettings()->GetMDDefNum(WExpDefsFormKind(kind)));
  if (code > 0) {
    // Equal ends narrow the print to one method. The constructor has already built the query,
    // hence the second PrepareQuery.
    t->Params->StCode = code;
    t->Params->EndCode = code;
    t->PrepareQuery();
  }
  return t;
}

TWExpDefsPrnDlg* CreateWExpDefsPrnDlg(int kind) { return Create<TWExpDefsPrnDlg>(nullptr, kind); }

// ---- the dialog ----

void TWExpDefsPrnDlg::AfterConstruction() {
  TExpDefsPrnDlgBase::AfterConstruction();
  ContentFrame = BuildPages<TWExpDefsPrnContentFrame>(WExpDefsPrnCaption(Kind));
}

void TWExpDefsPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  if (auto* t = dynamic_cast<TWExpDefsPrnTmpl*>(tpl); t && t->Params) {
    ContentFrame->LoadFrom(*t->Params);
    // The filter frame is given the template's own FilterDef, whereas the sort list is copied back
    // explicitly in ApplySetup.
    FilterFrame->LoadFilterDef(t->MasterDSD, t->Params->FilterDef, true);
    SortFrame->LoadFields(t->Params->SortDef, t->MasterDSD, true, true);
  }
  TExpDefsPrnDlgBase::LoadSetup(callingFrame, tpl);
}

void TWExpDefsPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  if (auto* t = dynamic_cast<TWExpDefsPrnTmpl*>(tpl); t && t->Params) {
    ContentFrame->ApplyTo(*t->Params);
    t->Params->SortDef->SetSortList(SortFrame->GetSortList(), t->MasterDSD);
    // Comes after the content and sort settings are stored, since the query texts are built from
    // them.
    t->PrepareQuery();
  }
  TExpDefsPrnDlgBase::ApplySetup(tpl);
}
