/*
 * Prints the per-goods lists of minor units, warehouses and standard prices, and runs their print
 * dialogs. The form kind of a TMatRelListDef picks the definitions, parameters, template and
 * dialog, with minor units as the fallback of each choice. A dialog loads its pages from the
 * template's Params, checks them, writes them back and calls ApplyParams, which carries conditions
 * and order to the template's DynCDS. PrepareTheReport then sets up the bands from the same
 * Params. While printing, the master band's decision reaches its child bands through
 * masterPrinted_.
 */
#include "inventory/base/ui/MatListPrnTmpls.h"

#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/InvMstParams.h"
#include "inventory/base/ui/MatListCDSFrames.h"
#include "inventory/base/ui/MatTreeFrame.h"
#include "inventory/base/ui/MatsDD_DM.h"
#include "inventory/base/ui/SelectMatByTreeDlg.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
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

// PickCode is pure virtual here, so this page cannot be instantiated and is registered without a
// factory.
VIVUR_DEFINE_CLASS(TInvTreeMDRepPrnContentFrame, TFrame, nullptr, [](TClassBuilder<TInvTreeMDRepPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TMatMDRepPrnContentFrame, TInvTreeMDRepPrnContentFrame, CreatableFactory<TMatMDRepPrnContentFrame>(),
                   [](TClassBuilder<TMatMDRepPrnContentFrame>& b) {
                     b.Method("btn_MatCodeClick", &TMatMDRepPrnContentFrame::btn_MatCodeClick);
                   })
VIVUR_DEFINE_CLASS(TMatRelListPrnTmpl, TMDTemplate, nullptr, [](TClassBuilder<TMatRelListPrnTmpl>& b) {
  b.Method("MasterBndBeforePrint", &TMatRelListPrnTmpl::MasterBndBeforePrint);
  b.Method("ReportZpdGetStatMsg", &TMatRelListPrnTmpl::ReportZpdGetStatMsg);
})
VIVUR_DEFINE_CLASS(TMatMinorUnitsPrnTmpl, TMatRelListPrnTmpl, nullptr, [](TClassBuilder<TMatMinorUnitsPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TMatStocksPrnTempl, TMatRelListPrnTmpl, nullptr, [](TClassBuilder<TMatStocksPrnTempl>&) {})
VIVUR_DEFINE_CLASS(TMatStdPricesPrnTmpl, TMatRelListPrnTmpl, nullptr, [](TClassBuilder<TMatStdPricesPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TMatRelListPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TMatRelListPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TMatMinorUnitsPrnDlg, TMatRelListPrnDlg, nullptr, [](TClassBuilder<TMatMinorUnitsPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TMatStocksPrnDlg, TMatRelListPrnDlg, nullptr, [](TClassBuilder<TMatStocksPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TMatStdPricesPrnDlg, TMatRelListPrnDlg, nullptr, [](TClassBuilder<TMatStdPricesPrnDlg>&) {})

namespace {

QString mlpText(const char* s) { return QString::fromUtf8(s); }

// Highest level CheckSetup accepts. The text of SMatLevelRange spells out 20 itself, so the two
// have to change together.
constexpr int MatLevelMax = 20;
// In millimetres. The message shows it through an int cast, so a fractional limit would be
// displayed cut off.
constexpr double MatIndentMax = 50;

// The list's definitions: the goods master and its detail.
struct TMatRelListDefs {
  TDataDef* DataDef;
  TDataSetDef* Master;
  TDataSetDef* Detail;
};

// The pointers belong to the goods data module. A form kind other than stock or standard prices
// gets the minor units, and the pairs of master and detail have to agree with those in
// BindDataDef.
TMatRelListDefs listDefs(const TMatRelListDef& def) {
  TMatsDD_DM& m = RequireMatsDD();
  if (def.FormKind == MatStockFormKind)
    return {m.dd_MatStock, m.dsd_MatStock, m.dsd_Stock};
  if (def.FormKind == MatStdPricesFormKind)
    return {m.dd_MatStdPrices, m.dsd_MatStdPrices, m.dsd_StdPrices};
  return {m.dd_MatMinorUnits, m.dsd_MatMinorUnits, m.dsd_MinorUnits};
}

// The parameter class has to follow the same choice as listDefs, since ApplyParams applies these
// parameters to the master found there.
std::unique_ptr<TMatRelListParams> rangeParams(const TMatRelListDef& def) {
  std::unique_ptr<TMatRelListParams> p;
  if (def.FormKind == MatStockFormKind)
    p = std::make_unique<TMatStockParams>();
  else if (def.FormKind == MatStdPricesFormKind)
    p = std::make_unique<TMatStdPricesParams>();
  else
    p = std::make_unique<TMatMinorUnitsParams>();
  p->RangeMode = true;
  return p;
}

}  // namespace

// ---- the content page ----

void TInvTreeMDRepPrnContentFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  PlaceControl<TLabel>(this, this, "lbl_StCode", 300, 12, 110, 20)->SetCaption(mlpText(kind_.Range));
  edt_StCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_StCode", 170, 10, 120, 22);
  PlaceControl<TLabel>(this, this, "lbl_EndCode", 140, 12, 24, 20)->SetCaption(mlpText("تا"));
  edt_EndCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_EndCode", 10, 10, 120, 22);
  // Each button fills its own box: the lambda copies the pointer e, because the loop variable is
  // gone by the time of a click.
  for (TZfdCodeEdit* e : {edt_StCode, edt_EndCode}) {
    e->EllipsisBtn()->SetExists(true);
    e->EllipsisBtn()->OnClick = [this, e](TObject*) { PickCode(e); };
  }
  PlaceControl<TLabel>(this, this, "lbl_LedgerMode", 300, 44, 110, 20)->SetCaption(mlpText(kind_.DuringPrint));
  cb_LedgerMode = PlaceControl<TComboBox>(this, this, "cb_LedgerMode", 10, 42, 280, 22);
  cb_LedgerMode->SetStyle(csDropDownList);
  // The order of the two items carries meaning: index 0 is the last-level goods and index 1 is one
  // level. LoadFrom, UpdateControls, CheckSetup and ApplyTo rely on 1 meaning by level.
  cb_LedgerMode->Items()->Add(mlpText(kind_.Leaves));
  cb_LedgerMode->Items()->Add(mlpText(kind_.OneLevel));
  cb_LedgerMode->OnChange = [this](TObject*) { UpdateControls(); };
  PlaceControl<TLabel>(this, this, "lbl_LevelNum", 300, 76, 110, 20)->SetCaption(mlpText(kind_.Level));
  edt_LevelNum = PlaceControl<TZfdNumEdit>(this, this, "edt_LevelNum", 230, 74, 60, 22);
  cb_IPL = PlaceCaptioned<TCheckBox>(this, this, "cb_IPL", kind_.OrEarlier, 10, 74, 210);
  cb_HideEmpty = PlaceCaptioned<TCheckBox>(this, this, kind_.HideEmptyName, kind_.HideEmpty, 10, 108, 400);
  cb_EachInNewPage = PlaceCaptioned<TCheckBox>(this, this, kind_.EachName, kind_.Each, 10, 134, 400);
  cb_EachInNewPage->OnClick = [this](TObject*) { UpdateControls(); };
  cb_ResetPageNum = PlaceCaptioned<TCheckBox>(this, this, "cb_ResetPageNum", kind_.Reset, 30, 160, 380);
  lbl_CreLineIndent = PlaceControl<TLabel>(this, this, "lbl_CreLineIndent", 160, 190, 250, 20);
  lbl_CreLineIndent->SetCaption(mlpText("فرورفتگي سطرهاي بستانكار (ميليمتر)"));
  edt_CreLineIndent = PlaceControl<TZfdNumEdit>(this, this, "edt_CreLineIndent", 80, 188, 70, 22);
  edt_CreLineIndent->SetFracCount(1);
  // LoadFrom and ApplyTo do not touch the indent, so this starting value stays until the box
  // itself is changed.
  edt_CreLineIndent->SetAsFloat(12.0);
}

// Only the enabled state changes; a disabled box keeps its value, which CheckSetup and ApplyTo
// have to allow for.
void TInvTreeMDRepPrnContentFrame::UpdateControls() {
  const bool byLevel = cb_LedgerMode->ItemIndex() == 1;
  edt_LevelNum->SetEnabled(byLevel);
  cb_IPL->SetEnabled(byLevel);
  cb_ResetPageNum->SetEnabled(cb_EachInNewPage->Checked());
}

void TInvTreeMDRepPrnContentFrame::HideIndent() {
  lbl_CreLineIndent->SetVisible(false);
  edt_CreLineIndent->SetVisible(false);
}

void TInvTreeMDRepPrnContentFrame::LoadFrom(const TMstInvTreeParams& mst, bool printEmpty, bool eachInNewPage,
                                            bool resetPageNum) {
  cb_LedgerMode->SetItemIndex(mst.ByLevel ? 1 : 0);
  edt_LevelNum->SetAsInteger(mst.Level);
  cb_IPL->SetChecked(mst.OrEarlier);
  edt_StCode->SetCode(mst.StCode);
  edt_EndCode->SetCode(mst.EndCode);
  cb_EachInNewPage->SetChecked(eachInNewPage);
  cb_ResetPageNum->SetChecked(resetPageNum);
  // The box says hide while the parameter says print, so the value is inverted here and inverted
  // back in ApplyTo.
  cb_HideEmpty->SetChecked(!printEmpty);
  // Called directly, so that the enabled states match the loaded values whether or not the setters
  // above fire the controls' events.
  UpdateControls();
}

// Throws on the first failing value and changes nothing. The level counts only in the by-level
// mode: there 0 and 21 are refused while 1 and 20 pass, and in the other mode a stray number in
// the disabled box is ignored.
void TInvTreeMDRepPrnContentFrame::CheckSetup() const {
  if (cb_LedgerMode->ItemIndex() == 1) {
    const int level = edt_LevelNum->GetAsInteger();
    if (level < 1 || level > MatLevelMax)
      throw Exception(mlpText(SMatLevelRange));
  }
  const QString from = edt_StCode->GetCode().trimmed(), to = edt_EndCode->GetCode().trimmed();
  // The codes are compared as text, character by character, and only when both are filled. From
  // "09" to "10" passes, but from "9" to "10" is refused because '9' sorts after '1'. Equal codes
  // pass and give a range of one code.
  if (!from.isEmpty() && !to.isEmpty() && from > to)
    throw Exception(mlpText(kind_.CodeOrder));
  // A page whose indent was hidden by HideIndent skips this test. Both ends are allowed: 0 and 50
  // pass, 50.5 throws.
  if (edt_CreLineIndent->Visible()) {
    const double indent = double(edt_CreLineIndent->GetAsFloat());
    if (indent < 0 || indent > MatIndentMax)
      throw Exception(FormatV(mlpText(SMatIndentRange), 0, int(MatIndentMax)));
  }
}

// Does no checking of its own, so CheckSetup has to come first. Members of mst that have no
// control on this page, such as FilterDef, keep their values.
void TInvTreeMDRepPrnContentFrame::ApplyTo(TMstInvTreeParams& mst, bool& printEmpty, bool& eachInNewPage,
                                           bool& resetPageNum) const {
  mst.ByLevel = cb_LedgerMode->ItemIndex() == 1;
  // Copied in both modes; ByLevel tells whether the number was checked.
  mst.Level = edt_LevelNum->GetAsInteger();
  mst.OrEarlier = cb_IPL->Checked();
  mst.StCode = edt_StCode->GetCode().trimmed();
  mst.EndCode = edt_EndCode->GetCode().trimmed();
  eachInNewPage = cb_EachInNewPage->Checked();
  // The restart box can stay ticked while disabled. With a new page per master off and the restart
  // ticked, the result is still false.
  resetPageNum = eachInNewPage && cb_ResetPageNum->Checked();
  printEmpty = !cb_HideEmpty->Checked();
}

namespace {

// The entries are matched to TInvTreePrnPageKind by position and are all plain strings, so two
// swapped ones would still compile. The frame keeps a reference to this object, which therefore
// has to outlive every page using it; static storage provides that.
const TInvTreePrnPageKind kMatPrnPage = {"محدوده كد كالا - از",
                                         "درحين چاپ كالاها",
                                         "فقط كالاهاي عملياتي (سطح آخر) چاپ شوند",
                                         "فقط كالاهاي يك سطح خاص چاپ شوند",
                                         "چاپ كالاهاي سطح ",
                                         "به علاوه كالاهاي عملياتي سطوح قبل",
                                         "cb_HideEmptyMats",
                                         "كالاهاي فاقد جزييات چاپ نشوند",
                                         "cb_EachMatInNewPage",
                                         "هر كالا در يك صفحه جداگانه چاپ شود",
                                         "شماره صفحه در هر كالا از يك آغاز شود",
                                         SMatCodeRangeOrder};

}  // namespace

TMatMDRepPrnContentFrame::TMatMDRepPrnContentFrame(TComponent* owner)
    : TInvTreeMDRepPrnContentFrame(owner, kMatPrnPage) {}

void TMatMDRepPrnContentFrame::AfterConstruction() {
  // The base creates the boxes, so it has to run before the two pointers below are taken.
  TInvTreeMDRepPrnContentFrame::AfterConstruction();
  // These are second names for the base's boxes, not further controls; a change through either
  // name shows in both.
  cb_HideEmptyMats = cb_HideEmpty;
  cb_EachMatInNewPage = cb_EachInNewPage;
}

void TMatMDRepPrnContentFrame::PickCode(TZfdCodeEdit* edit) { btn_MatCodeClick(edit); }

// The sender has to be the code box itself, as PickCode passes it; a sender of another class is
// ignored.
void TMatMDRepPrnContentFrame::btn_MatCodeClick(TObject* Sender) {
  auto* edit = dynamic_cast<TZfdCodeEdit*>(Sender);
  if (!edit)
    return;
  QString code = edit->GetCode();
  int key = 0;
  // The picker works on a local copy of the code, and the box is rewritten only when it returns
  // true. The key it yields is dropped, because the range is held as codes.
  if (SelectMatByTree(nullptr, MatPickAny, code, false, -1, MatKindAll, key))
    edit->SetCode(code);
}

// ---- the templates ----

TMatRelListPrnTmpl::TMatRelListPrnTmpl(TComponent* owner, const TMatRelListDef& def, bool showWait, int mdNum,
                                       TOrvaCDS* mdDataSet, TOrvaCDS* templateDataSet, IAppServer* broker)
    : TMDTemplate(owner, showWait, def.FormKind, mdNum, mdDataSet, templateDataSet, broker, listDefs(def).DataDef),
      Def(def),
      Params(rangeParams(def)) {
  // CreateMatListPrnTmpl asks for the same right earlier; asking here as well covers a template
  // constructed directly. A facility of 0 or less means no right is needed.
  if (def.PrintFacility > 0)
    RequireInvApp().RequireRight(def.PrintFacility);
  // The goods of a range with all their rows.
  DynCDS->PacketRecords = -1;
  // Puts the initial parameters on the dataset, so a print started without the dialog has its
  // conditions and order too.
  ApplyParams();
}

// Leaves Params null. ApplyParams, MasterBndBeforePrint and the dialogs test for that, and
// PrepareTheReport refuses to run. A null dataDef is replaced by the list's own definition.
TMatRelListPrnTmpl::TMatRelListPrnTmpl(TComponent* owner, const TMatRelListDef& def, TDataDef* dataDef)
    : TMDTemplate(owner, dataDef ? dataDef : listDefs(def).DataDef), Def(def) {}

// Defined here because the header only forward-declares TMatRelListParams, and unique_ptr needs
// the complete type to delete it.
TMatRelListPrnTmpl::~TMatRelListPrnTmpl() = default;

void TMatRelListPrnTmpl::BindDataDef(TDataDef* dataDef) {
  if (!dataDef)
    return;
  // The designers' template has no Def yet: its definition names the list.
  TMatsDD_DM& m = RequireMatsDD();
  TDataSetDef* master = dataDef->_DataSetDef();
  // The detail is derived from the master alone, and an unrecognised master is treated as the
  // minor units, as listDefs does.
  TDataSetDef* detail = master == m.dsd_MatStock       ? m.dsd_Stock
                        : master == m.dsd_MatStdPrices ? m.dsd_StdPrices
                                                       : m.dsd_MinorUnits;
  MasterBnd->SetDataSetDef(master);
  DetailBnd->SetDataSetDef(detail);
  MasterBnd->BeforePrint = [this](TBRCustomBand* band, bool& print) { MasterBndBeforePrint(band, print); };
  Report->ZpdGetStatMsg = [this](TDataSet* ds, bool& update, QString& msg) { ReportZpdGetStatMsg(ds, update, msg); };
}

TDataSetDef* TMatRelListPrnTmpl::MatsDSD() const { return PrintedDataSetDef(DynCDS.get(), listDefs(Def).Master); }

// Null while there is no detail band; MasterBndBeforePrint then counts the goods item as having no
// rows.
TDataSet* TMatRelListPrnTmpl::detailDataSet() const { return DetailBnd ? DetailBnd->DataSet() : nullptr; }

// Has to be called after each change to Params, since the conditions and orders reach DynCDS only
// through here. It does nothing for a design template.
void TMatRelListPrnTmpl::ApplyParams() {
  if (!DynCDS || !Params)
    return;
  Params->ApplyTo(DynCDS.get(), MatsDSD());
  // The order goes on the definition held by this template's dataset. If that dataset has no such
  // detail, the step is skipped.
  if (TDataSetDef* detail = DynCDS->GetDataSetDef(listDefs(Def).Detail))
    detail->OrderByClause = QString::fromLatin1(Def.DetailOrder);
  DynCDS->MarkXMLStale();
}

void TMatRelListPrnTmpl::PrepareTheReport(bool background) {
  // A design template ends here, before Params is dereferenced below.
  if (!Params)
    throw Exception(QStringLiteral("The print of a goods list has no parameters"));
  // The base goes first, so the band settings made below from Params are the last ones to be
  // written.
  TMDTemplate::PrepareTheReport(background);
  DetailBnd->SetPrintIfEmpty(Params->PrintEmptyMats);
  MasterBnd->ForceNewPage = Params->EachMatInNewPage;
  // Page numbers restart with a goods item only when it starts a page.
  const bool reset = Params->ResetPageNum && Params->EachMatInNewPage;
  // Covers the detail footer and its whole chain of child bands. The flag is written when false
  // too, so a value set earlier does not linger.
  for (TBRCustomBand* b = DetailFtrBnd; b; b = b->GetChildBand()) {
    b->PageBreak = false;
    b->ZpdResetPageNum = reset;
  }
  // The engine prints a band's child bands whatever the band decided: a
  // goods item left out takes its column-set rows with it.
  masterPrinted_ = true;
  // Starts at the first child, because the master band decides for itself in MasterBndBeforePrint
  // and leaves the answer in masterPrinted_.
  for (TBRCustomBand* b = MasterBnd->GetChildBand(); b; b = b->GetChildBand()) {
    // Copied before the assignment below replaces it; the new handler owns the copy and can still
    // call the band's former handler.
    auto own = b->BeforePrint;
    b->BeforePrint = [this, own](TBRCustomBand* band, bool& print) {
      // The master's answer comes first and the band's former handler can then only narrow it. If
      // the master was left out, that handler is not run at all; if it printed, the handler may
      // still set print to false.
      print = masterPrinted_;
      if (print && own)
        own(band, print);
    };
  }
}

void TMatRelListPrnTmpl::OpenData(bool inThread) {
  TMDTemplate::OpenData(inThread);
  // Looked up after the base has opened the data, since the nested dataset is searched for in
  // DynCDS. A list whose detail has no mmu_UnitName is passed over, so the form kind needs no
  // test.
  if (TDataSet* detail =
          DynCDS ? TOrvaCDS::FindNestedDataSet(DynCDS.get(), QString::fromLatin1(Def.DetailDSName)) : nullptr)
    if (TField* name = detail->FindField(QStringLiteral("mmu_UnitName")))
      name->LookupDataSet = RequireInvApp().UnitsDS();
}

// Decides for each goods item whether its master band prints. With PrintEmptyMats off, an item
// with no detail rows gives false and its child bands follow; with it on, the same item prints.
void TMatRelListPrnTmpl::MasterBndBeforePrint(TBRCustomBand*, bool& printBand) {
  TDataSet* detail = detailDataSet();
  // The test relies on the detail dataset standing on the rows of the current goods item. A
  // missing or closed detail counts as empty.
  printBand = !Params || Params->PrintEmptyMats || (detail && detail->Active() && !detail->IsEmpty());
  // The child bands' handlers read this afterwards, so it has to be stored on every call, for true
  // as well as false.
  masterPrinted_ = printBand;
}

// Shows the name of the current goods item as progress. On the early return and when the column is
// absent, update and msg stay as they came in.
void TMatRelListPrnTmpl::ReportZpdGetStatMsg(TDataSet* dataSet, bool& update, QString& msg) {
  // The warehouses' print shows the engine's own progress text.
  if (Def.FormKind == MatStockFormKind || !DynCDS || dataSet != DynCDS.get() || DynCDS->IsEmpty())
    return;
  if (TField* name = DynCDS->FindField(QStringLiteral("mat_Name"))) {
    msg = name->AsString();
    update = true;
  }
}

TMatMinorUnitsPrnTmpl::TMatMinorUnitsPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TMatRelListPrnTmpl(owner, MatMinorUnitsDef(), dataDef) {}
// The form text is added after TMDTemplate's resources; the class in between contributes none,
// which is why it is skipped in the call.
QStringList TMatMinorUnitsPrnTmpl::DfmResources() const {
  return TMDTemplate::DfmResources() << InvBaseFormText("TMatMinorUnitsPrnTmpl");
}

TMatStocksPrnTempl::TMatStocksPrnTempl(TComponent* owner, TDataDef* dataDef)
    : TMatRelListPrnTmpl(owner, MatStockDef(), dataDef) {}
// The text is looked up by this string, which is spelled Templ like the class, unlike its two
// siblings.
QStringList TMatStocksPrnTempl::DfmResources() const {
  return TMDTemplate::DfmResources() << InvBaseFormText("TMatStocksPrnTempl");
}

TMatStdPricesPrnTmpl::TMatStdPricesPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TMatRelListPrnTmpl(owner, MatStdPricesDef(), dataDef) {}
QStringList TMatStdPricesPrnTmpl::DfmResources() const {
  return TMDTemplate::DfmResources() << InvBaseFormText("TMatStdPricesPrnTmpl");
}

// The right is asked before the settings are read or anything is built, so a refusal leaves
// nothing behind. The template is made without an owner.
TMatRelListPrnTmpl* CreateMatListPrnTmpl(const TMatRelListDef& def) {
  TAccCltApp& a = RequireInvApp();
  if (def.PrintFacility > 0)
    a.RequireRight(def.PrintFacility);
  // The form kind selects which stored column-set number the print uses.
  const int md = a.GetSettings()->GetMDDefNum(def.FormKind);
  auto* broker = static_cast<IAppServer*>(a.DCOMConn());
  // The class chosen here supplies only the form text, while the definitions and parameters come
  // from def. Both choices test the same form kinds and have to stay in step.
  if (def.FormKind == MatStockFormKind)
    return Create<TMatStocksPrnTempl>(nullptr, def, true, md, a.SingleMDCDS(), a.SingleZpdCDS(), broker);
  if (def.FormKind == MatStdPricesFormKind)
    return Create<TMatStdPricesPrnTmpl>(nullptr, def, true, md, a.SingleMDCDS(), a.SingleZpdCDS(), broker);
  return Create<TMatMinorUnitsPrnTmpl>(nullptr, def, true, md, a.SingleMDCDS(), a.SingleZpdCDS(), broker);
}

// ---- the dialogs ----

void TMatRelListPrnDlg::AfterConstruction() {
  // The base has to run first, as the pages below are added to its PageCtrl.
  TZpdPrintDlg::AfterConstruction();
  SetText(mlpText(Def.PrintTitle));
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  ContentFrame = FillPage<TMatMDRepPrnContentFrame>(this, ts_Content, "ContentFrame");
  // Hiding the box also takes it out of CheckSetup, which tests its visibility.
  ContentFrame->HideIndent();
  const TInvPrnPages p = AddInvPrnPages(this, ts_Content);
  ts_Filter = p.ts_Filter;
  ts_SortOrder = p.ts_SortOrder;
  FilterFrame = p.FilterFrame;
  SortFrame = p.SortFrame;
}

// A target of another class, or a template without Params, leaves these pages as built; the base
// still loads its own part.
void TMatRelListPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  if (auto* t = dynamic_cast<TMatRelListPrnTmpl*>(tpl); t && t->Params) {
    const TMatRelListParams& p = *t->Params;
    ContentFrame->LoadFrom(p.Mst, p.PrintEmptyMats, p.EachMatInNewPage, p.ResetPageNum);
    LoadInvPrnPages({ts_Filter, ts_SortOrder, FilterFrame, SortFrame}, t->MatsDSD(), p.Mst.FilterDef, p.SortDef);
  }
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
}

void TMatRelListPrnDlg::CheckSetup() {
  // The content page is checked before the base's part, so its exception is the one shown when
  // both would fail.
  ContentFrame->CheckSetup();
  TZpdPrintDlg::CheckSetup();
}

// Expects CheckSetup to have passed. It updates Params, remembers the three print options in the
// settings, and only then pushes everything to the dataset.
void TMatRelListPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  if (auto* t = dynamic_cast<TMatRelListPrnTmpl*>(tpl); t && t->Params) {
    TMatRelListParams& p = *t->Params;
    ContentFrame->ApplyTo(p.Mst, p.PrintEmptyMats, p.EachMatInNewPage, p.ResetPageNum);
    if (TSettings* s = RequireInvApp().GetSettings()) {
      // The setting stores hide and the parameter print, hence the inversion: PrintEmptyMats false
      // is saved as true.
      s->MDPrnHideEmpty = !p.PrintEmptyMats;
      s->MDPrnForceNewPage = p.EachMatInNewPage;
      s->MDPrnResetPageNum = p.ResetPageNum;
    }
    // Has to precede ApplyParams, or the dataset would keep the former order.
    p.SortDef->SetSortList(SortFrame->GetSortList(), t->MatsDSD());
    t->ApplyParams();
  }
  TZpdPrintDlg::ApplySetup(tpl);
}

TMatMinorUnitsPrnDlg::TMatMinorUnitsPrnDlg(TComponent* owner) : TMatRelListPrnDlg(owner, MatMinorUnitsDef()) {}
TMatStocksPrnDlg::TMatStocksPrnDlg(TComponent* owner) : TMatRelListPrnDlg(owner, MatStockDef()) {}
TMatStdPricesPrnDlg::TMatStdPricesPrnDlg(TComponent* owner) : TMatRelListPrnDlg(owner, MatStdPricesDef()) {}

// def only selects the class; the dialog's Def comes from its own constructor, so def should be
// the list's standard definition.
TMatRelListPrnDlg* CreateMatListPrnDlg(const TMatRelListDef& def) {
  if (def.FormKind == MatStockFormKind)
    return Create<TMatStocksPrnDlg>(nullptr);
  if (def.FormKind == MatStdPricesFormKind)
    return Create<TMatStdPricesPrnDlg>(nullptr);
  return Create<TMatMinorUnitsPrnDlg>(nullptr);
}
