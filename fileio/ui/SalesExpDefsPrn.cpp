#include "fileio/ui/SalesExpDefsPrn.h"

#include "client/Settings.h"
#include "client/VQParams.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "fileio/ui/ExpDefClient.h"
#include "fileio/ui/ExpDefUi_p.h"
#include "fileio/ui/SalesExpDefsCDSFrame.h"
#include "fileio/ui/SalesExportDD_DM.h"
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

#include <QFileInfo>
#include <algorithm>

VIVUR_DEFINE_CLASS(TSalesExpDefsPrnTmpl, TMDTemplate, nullptr, [](TClassBuilder<TSalesExpDefsPrnTmpl>& b) {
  b.Method("DetailBndBeforePrint", &TSalesExpDefsPrnTmpl::DetailBndBeforePrint);
})
VIVUR_DEFINE_CLASS(TSalesExpDefsPrnContentFrame, TFrame, CreatableFactory<TSalesExpDefsPrnContentFrame>(),
                   [](TClassBuilder<TSalesExpDefsPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TSalesExpDefsPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TSalesExpDefsPrnDlg>&) {})

namespace {

void add(QString& where, const QString& cond) { TOrvaVQParams::AddAndCondition(where, cond); }

TDataDef* viewSalesExpDefs() {
  RequireSalesExpApp().RequireRight(FacViewSalesExpDefs);
  return SalesExportDD().dd_PrnSalesExpDefs;
}

}  // namespace

// ---- the parameters ----

TSalesExpDefsPrnParams::TSalesExpDefsPrnParams(TComponent* owner) {
  FilterDef = Create<TFilterDef>(owner);
  FilterDef->Kind = SalesExpDefsPrintKind;
  SortDef = Create<TSortDef>(owner);
}

QString TSalesExpDefsPrnParams::WhereText(TDataSetDef* dsd) const {
  QString where = dsd ? FilterDef->AsWhereStr(dsd, false) : QString();
  if (StCode > 0)
    add(where, FormatV(QStringLiteral("%s >= %d"), QStringLiteral("sed_Code"), StCode));
  if (EndCode > 0)
    add(where, FormatV(QStringLiteral("%s <= %d"), QStringLiteral("sed_Code"), EndCode));
  return where;
}

QString TSalesExpDefsPrnParams::OrderText(TDataSetDef* dsd) const {
  QString order = dsd ? SortDef->AsOrderStr(dsd, false, true) : QString();
  AddOrderByField(order, QStringLiteral("sed_Code"), false);
  return order;
}

// ---- the template ----

TSalesExpDefsPrnTmpl::TSalesExpDefsPrnTmpl(TComponent* owner, int mdNum)
    : TMDTemplate(owner, true, SalesExpDefsPrintKind, mdNum, RequireSalesExpApp().SingleMDCDS(),
                  RequireSalesExpApp().SingleZpdCDS(), static_cast<IAppServer*>(RequireSalesExpApp().DCOMConn()),
                  viewSalesExpDefs()),
      Params(std::make_unique<TSalesExpDefsPrnParams>(this)) {
  // The methods with all their lines in one packet.
  DynCDS->PacketRecords = -1;
  MasterDSD = DynCDS->GetDataSetDef();
  LinesDSD = DynCDS->GetDataSetDef(SalesExportDD().dsd_PrnSalesExpLines);
  PrepareQuery();
}

TSalesExpDefsPrnTmpl::TSalesExpDefsPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TMDTemplate(owner, dataDef ? dataDef : SalesExportDD().dd_PrnSalesExpDefs) {}

TSalesExpDefsPrnTmpl::~TSalesExpDefsPrnTmpl() = default;

void TSalesExpDefsPrnTmpl::BindDataDef(TDataDef* dataDef) {
  if (!dataDef)
    return;
  MasterBnd->SetDataSetDef(dataDef->_DataSetDef());
  DetailBnd->SetDataSetDef(SalesExportDD().dsd_PrnSalesExpLines);
}

void TSalesExpDefsPrnTmpl::PrepareQuery() {
  if (!DynCDS || !Params)
    return;
  DynCDS->SetWhereStr(Params->WhereText(MasterDSD));
  DynCDS->SetOrderByStr(Params->OrderText(MasterDSD));
}

void TSalesExpDefsPrnTmpl::PrepareTheReport(bool background) {
  if (!Params)
    throw Exception(QStringLiteral("The print of the sales export methods has no parameters"));
  if (MasterDSD)
    MasterDSD->UseFieldByName(QStringLiteral("sed_Key"), true);
  TMDTemplate::PrepareTheReport(background);
  Report->ReportTitle = u8(SSalesExpDefsCaption);
  MasterBnd->SetPrintIfEmpty(true);
  DetailBnd->SetPrintIfEmpty(false);
  DetailBnd->SetReprintHeaderState(rhsPage);
  pickListsOf_ = 0;
  DetailBnd->BeforePrint = [this](TBRCustomBand* band, bool& print) { DetailBndBeforePrint(band, print); };
  if (Params->NoExpLines)
    for (TBRCustomBand* band : {static_cast<TBRCustomBand*>(DetailHdrBnd), static_cast<TBRCustomBand*>(DetailBnd),
                                static_cast<TBRCustomBand*>(DetailFtrBnd)})
      for (TBRCustomBand* b = band; b; b = b->GetChildBand())
        b->SetEnabled(false);
}

void TSalesExpDefsPrnTmpl::DetailBndBeforePrint(TBRCustomBand*, bool&) {
  TDataSet* methods = MasterBnd->DataSet();
  TField* key = methods ? methods->FindField(QStringLiteral("sed_Key")) : nullptr;
  if (!key || !LinesDSD || key->AsInteger() == pickListsOf_)
    return;
  pickListsOf_ = key->AsInteger();
  const TSalesExpDefFile f = ReadSalesExpDefFile(pickListsOf_);
  if (f.Found && QFileInfo::exists(f.FileName) && !f.TableName.isEmpty()) {
    // A table that cannot be read prints the lines' columns as they are.
    try {
      TSalesExportDD_DM::FillDstFieldPickList(LinesDSD, f.FileName, f.TableName);
    } catch (const Exception&) {
    }
  }
  TSalesExportDD_DM::FillExpVarPickList(LinesDSD, f.Vars);
}

TSalesExpDefsPrnTmpl* CreateSalesExpDefsPrnTmpl(int code) {
  TAccCltApp& a = RequireSalesExpApp();
  a.RequireRight(FacViewSalesExpDefs);
  auto* t = Create<TSalesExpDefsPrnTmpl>(nullptr, a.GetSettings()->GetMDDefNum(SalesExpDefsPrintKind));
  if (code > 0) {
    t->Params->StCode = code;
    t->Params->EndCode = code;
    t->PrepareQuery();
  }
  return t;
}

// ---- the content page ----

void TSalesExpDefsPrnContentFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  auto* st = PlaceControl<TLabel>(this, this, "lbl_StCode", 10, 10, 110, 20);
  st->SetCaption(u8("محدوده کد از"));
  edt_StCode = PlaceControl<TZfdNumEdit>(this, this, "edt_StCode", 130, 10, 90, 24);
  edt_StCode->SetFracCount(0);
  auto* end = PlaceControl<TLabel>(this, this, "lbl_EndCode", 230, 10, 30, 20);
  end->SetCaption(u8("تا"));
  edt_EndCode = PlaceControl<TZfdNumEdit>(this, this, "edt_EndCode", 270, 10, 90, 24);
  edt_EndCode->SetFracCount(0);
  cb_NoExpLines =
      PlaceCaptioned<TCheckBox>(this, this, "cb_NoExpLines", "سطرهاي روش صدور فایل چاپ نشوند", 10, 44, 350);
}

void TSalesExpDefsPrnContentFrame::LoadFrom(const TSalesExpDefsPrnParams& p) {
  if (p.StCode > 0)
    edt_StCode->SetAsInteger(p.StCode);
  if (p.EndCode > 0)
    edt_EndCode->SetAsInteger(p.EndCode);
  cb_NoExpLines->SetChecked(p.NoExpLines);
}

void TSalesExpDefsPrnContentFrame::Check() const {
  const int st = edt_StCode->GetAsInteger(), end = edt_EndCode->GetAsInteger();
  if (st > 0 && end > 0 && st > end)
    throw Exception(FormatV(u8(SBadSalesExpDefsPrnCodes), u8(SSalesExpDefWord)));
}

void TSalesExpDefsPrnContentFrame::ApplyTo(TSalesExpDefsPrnParams& p) const {
  p.StCode = std::max(0, edt_StCode->GetAsInteger());
  p.EndCode = std::max(0, edt_EndCode->GetAsInteger());
  p.NoExpLines = cb_NoExpLines->Checked();
}

// ---- the dialog ----

void TSalesExpDefsPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetText(u8(SSalesExpDefsPrnCaption));
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  ContentFrame = FillPage<TSalesExpDefsPrnContentFrame>(this, ts_Content, "ContentFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_SortOrder = AddPage(this, PageCtrl, "ts_SortOrder", "ترتيب");
  SortFrame = FillPage<TSortOrderFrame>(this, ts_SortOrder, "SortFrame");
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

void TSalesExpDefsPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  if (auto* t = dynamic_cast<TSalesExpDefsPrnTmpl*>(tpl); t && t->Params) {
    ContentFrame->LoadFrom(*t->Params);
    FilterFrame->LoadFilterDef(t->MasterDSD, t->Params->FilterDef, true);
    SortFrame->LoadFields(t->Params->SortDef, t->MasterDSD, true, true);
  }
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
}

void TSalesExpDefsPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  ContentFrame->Check();
}

void TSalesExpDefsPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  if (auto* t = dynamic_cast<TSalesExpDefsPrnTmpl*>(tpl); t && t->Params) {
    ContentFrame->ApplyTo(*t->Params);
    t->Params->SortDef->SetSortList(SortFrame->GetSortList(), t->MasterDSD);
    t->PrepareQuery();
  }
  TZpdPrintDlg::ApplySetup(tpl);
}
