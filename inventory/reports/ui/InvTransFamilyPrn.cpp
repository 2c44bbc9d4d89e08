/*
 * Prints the inventory transaction cards of a centre, a batch, a goods set and an account with its
 * details. Each family pairs a template, which supplies the parameters, row definitions and band
 * names, with a dialog that moves those parameters into a content frame, checks them and stores
 * them back. Both ask the family's on-screen frame class for definitions by aggregation kind: 0
 * for the lines, 1 for the summed rows, 4 for the date ledger. PrepareInvTransPrint carries an
 * open report's parameters and definitions into a template, and the registration at the end ties
 * definition kinds to template classes.
 */
#include "inventory/reports/ui/InvTransFamilyPrn.h"

#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/BatchParams.h"
#include "inventory/base/ui/InvCentersDD_DM.h"
#include "inventory/base/ui/InvCommonDD_DM.h"
#include "inventory/base/ui/InvMstParams.h"
#include "inventory/base/ui/MatListPrnTmpls.h"
#include "inventory/base/ui/SelectInvCenterByTreeDlg.h"
#include "inventory/reports/ui/BatchTransReport.h"
#include "inventory/reports/ui/ICTransReport.h"
#include "inventory/reports/ui/InvAccDetsTransReport.h"
#include "inventory/reports/ui/InvAggedTransParamsFrame.h"
#include "inventory/reports/ui/InvTransMDRepDlg.h"
#include "inventory/reports/ui/InvTransRepDD_DM.h"
#include "inventory/reports/ui/MatSetTransReport.h"
#include "inventory/reports/ui/MatTransReport.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/framework/XLExport.h"
#include "ui/main/DefKinds.h"

VIVUR_DEFINE_CLASS(TICTransPrnTmpl, TInvTransMDRepPrnTmpl, nullptr, [](TClassBuilder<TICTransPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TBatchTransPrnTmpl, TInvTransMDRepPrnTmpl, nullptr, [](TClassBuilder<TBatchTransPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TMatSetTransPrnTmpl, TInvTransMDRepPrnTmpl, nullptr, [](TClassBuilder<TMatSetTransPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TInvAccDetsTransPrnTmpl, TInvTransMDRepPrnTmpl, nullptr,
                   [](TClassBuilder<TInvAccDetsTransPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TICMDRepPrnContentFrame, TInvTreeMDRepPrnContentFrame, CreatableFactory<TICMDRepPrnContentFrame>(),
                   [](TClassBuilder<TICMDRepPrnContentFrame>& b) {
                     b.Method("btn_ICCodeClick", &TICMDRepPrnContentFrame::btn_ICCodeClick);
                   })
VIVUR_DEFINE_CLASS(TBatchMDRepPrnContentFrame, TFrame, CreatableFactory<TBatchMDRepPrnContentFrame>(),
                   [](TClassBuilder<TBatchMDRepPrnContentFrame>& b) {
                     b.Method("btn_BatchCodeClick", &TBatchMDRepPrnContentFrame::btn_BatchCodeClick);
                   })
VIVUR_DEFINE_CLASS(TICTransPrnDlg, TInvTransMDRepPrnDlg, nullptr, [](TClassBuilder<TICTransPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TBatchTransPrnDlg, TInvTransMDRepPrnDlg, nullptr, [](TClassBuilder<TBatchTransPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TMatSetTransPrnDlg, TInvTransMDRepPrnDlg, nullptr, [](TClassBuilder<TMatSetTransPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TInvAccDetsTransPrnDlg, TInvTransMDRepPrnDlg, nullptr, [](TClassBuilder<TInvAccDetsTransPrnDlg>&) {})

namespace {

// Decodes as UTF-8, so the plain char texts passed here, Persian ones included, need this file to
// stay saved in that encoding.
QString itfText(const char* s) { return QString::fromUtf8(s); }

// Largest indent of the credit lines, in millimetres. Both ends of the range are allowed: 0 and 50
// pass, 50.1 is refused.
constexpr double kItfIndentMax = 50;
// The content frames' own design; the report dialogs' frames are wider.
constexpr int kItfWidth = 620, kItfContentWidth = 420, kItfICHeight = 220, kItfBatchHeight = 156;
constexpr int kItfRepContentHeight = 110;

// The family's facilities, checked before anything is made; the card's
// lines for the template to start with.
TDataSetDef* itfRequire(std::initializer_list<int> facilities, TDataSetDef* lines) {
  // Called inside the base-class initialiser of the templates, so an exception here ends the
  // construction before the template's base exists.
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the inventory transaction print needs the application object"));
  for (int f : facilities)
    a->RequireRight(f);
  return lines;
}

// The rows' definition of a family's report definition: its summed or
// date-ledger definition, a caption-only one by its kind, the lines
// otherwise.
template <class Frame>
TDataSetDef* itfRowsOf(TDataDef* dd) {
  // The match is by pointer, not by content: the frame class has to return the same definition
  // object whenever it is asked for kind 1 or 4, or a summed definition would not be recognised
  // here.
  if (dd && dd == Frame::DataDefOfKind(1))
    return Frame::DetailOfKind(1);
  if (dd && dd == Frame::DataDefOfKind(4))
    return Frame::DetailOfKind(4);
  // Reached by a null definition too. The facility is an output of the call that is not needed
  // here; only the aggregation kind counts, and it falls back to 0, the lines, when the call does
  // not recognise the definition.
  int facility = 0, aggKind = 0;
  return Frame::DetailOfKind(InvTransPrnKindOf(dd, facility, aggKind) ? aggKind : 0);
}

// A template made with data starts on its family's lines.
template <class Frame>
void itfStartOnLines(TInvTransMDRepPrnTmpl* t) {
  // Form index, data definition and rows must be of the same kind, so all three are asked for kind
  // 0. Without a dataset the template keeps the definitions its constructor was given.
  if (t->DynCDS)
    t->SetDataDefs(Frame::FormIndexOfKind(0), Frame::DataDefOfKind(0), Frame::DetailOfKind(0));
}

// The bands' names in the designer and the progress window's gauges.
void itfDescribeBands(TInvTransMDRepPrnTmpl* t, const char* master, const char* gauge) {
  // Each band is tested on its own, so a template that lacks some of them still gets names for the
  // rest.
  if (t->MasterBnd) {
    t->MasterBnd->Desc = itfText(master);
    t->MasterBnd->SetZpdGuageLabel(itfText(gauge));
    t->MasterBnd->SetZpdProgressOptions(ProgressOption(npoPrnGuage) | ProgressOption(npoStatMsg));
  }
  if (t->DetailBnd) {
    t->DetailBnd->Desc = QStringLiteral("سطرهاي گزارش");
    // The detail band shows one text in both places, while the master band takes two: a designer
    // name and a shorter gauge label.
    t->DetailBnd->SetZpdGuageLabel(t->DetailBnd->Desc);
  }
  if (t->DetailHdrBnd)
    t->DetailHdrBnd->Desc = QStringLiteral("سرنويس سطرهاي گزارش");
  if (t->DetailFtrBnd)
    t->DetailFtrBnd->Desc = QStringLiteral("پانويس سطرهاي گزارش");
}

// Throws instead of returning a result, so a dialog's check stops at the first bad value. The
// message is given the limits as whole numbers, 0 and 50.
void itfCheckIndent(const TZfdNumEdit* edit) {
  const double indent = double(edit->GetAsFloat());
  if (indent < 0 || indent > kItfIndentMax)
    throw Exception(FormatV(itfText(SMatIndentRange), 0, int(kItfIndentMax)));
}

// Makes the label and its edit at height y, the label two pixels lower to line up with the text.
// The value 12.0 is only a start: the dialog's LoadContent replaces it with the indent held in the
// parameters.
TZfdNumEdit* itfIndentEdit(TFrame* f, int y) {
  PlaceControl<TLabel>(f, f, "lbl_CreLineIndent", 160, y + 2, 250, 20)
      ->SetCaption(QStringLiteral("فرورفتگي سطرهاي بستانكار (ميليمتر)"));
  auto* e = PlaceControl<TZfdNumEdit>(f, f, "edt_CreLineIndent", 80, y, 70, 22);
  e->SetFracCount(1);
  e->SetAsFloat(12.0);
  return e;
}

// The print options of the dialogs that have them; each is the user's.
void itfSaveOptions(TInvTransMDRepParams& p, bool printEmpty, bool eachInNewPage, bool resetPageNum,
                    const TZfdNumEdit* indent) {
  // Shared by the centre and batch dialogs. The goods-set and account-detail dialogs let their
  // content frame save the options and set only the indent themselves.
  p.SetPrintEmptyMasters(printEmpty);
  p.SetEachMasterInNewPage(eachInNewPage);
  p.SetResetPageNum(resetPageNum);
  p.SetCreLineIndent(indent->GetAsFloat());
}

template <class Frame, class Tmpl>
void itfRegisterKinds(std::initializer_list<std::pair<int, int>> kinds) {
  // The aggregation kind goes into a local first, because a structured binding cannot portably be
  // captured by a lambda in C++17. It is captured by value since the row outlives the loop, and
  // the definition is looked up only when the row is used, not at registration.
  for (const auto& [kind, aggKind] : kinds) {
    TDefKindRow row;
    const int k = aggKind;
    row.DataDef = [k] { return Frame::DataDefOfKind(k); };
    // Uses the two-argument constructor, which derives the rows from the definition through
    // itfRowsOf.
    row.TemplateClass = [](TComponent* owner, TDataDef* dd) -> TPrnTemplate* { return Create<Tmpl>(owner, dd); };
    TDefKindHandlers::RegisterPrint(kind, row);
  }
}

}  // namespace

// ---- the centre card ----

TICTransPrnTmpl::TICTransPrnTmpl(TComponent* owner)
    : TInvTransMDRepPrnTmpl(owner, itfRequire({FacPrintInvBooks, FacICTrans}, TICTransCDSFrame::DetailOfKind(0))) {
  // Made here and not by the base constructor: while the base is being built, a virtual call would
  // not yet reach this class's NewReportParams. The casts in ICParams rely on this type.
  Params = NewReportParams();
}

// The definition decides the rows: the summed definition brings the summed rows, the date-ledger
// one the rows of kind 4. This constructor neither checks facilities nor makes parameters itself.
TICTransPrnTmpl::TICTransPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TInvTransMDRepPrnTmpl(owner, itfRowsOf<TICTransCDSFrame>(dataDef), dataDef) {}

void TICTransPrnTmpl::AfterConstruction() {
  TInvTransMDRepPrnTmpl::AfterConstruction();
  itfStartOnLines<TICTransCDSFrame>(this);
}

std::unique_ptr<TInvTransMDRepParams> TICTransPrnTmpl::NewReportParams() { return std::make_unique<TICTransParams>(); }

// An unchecked cast. It needs Params to be set and to hold the type made by NewReportParams;
// assigning another family's parameters would make it undefined behaviour.
TICTransParams& TICTransPrnTmpl::ICParams() const { return static_cast<TICTransParams&>(*Params); }

// The export receives a maker, not a finished template. The maker uses the one-argument
// constructor, so the facility checks of a print with data apply to the Excel export as well.
std::unique_ptr<TXLTemplateExport> TICTransPrnTmpl::CreateForExcel(TDataDef* dataDef,
                                                                   const std::vector<TXlsxTable*>& listObjects) {
  return CreateInvTransForExcel([]() -> TPrnTemplate* { return Create<TICTransPrnTmpl>(nullptr); }, dataDef,
                                listObjects);
}

TDataSetDef* TICTransPrnTmpl::RowsDSDOfKind(int aggKind) const { return TICTransCDSFrame::DetailOfKind(aggKind); }

// The base binds first, then the bands get their centre texts. The file and e-mail handlers below
// are set only when there is both a dataset and a report to attach them to.
void TICTransPrnTmpl::BindDataDef(TDataDef* dataDef) {
  TInvTransMDRepPrnTmpl::BindDataDef(dataDef);
  itfDescribeBands(this, "اطلاعات عمومي مركز", "مراكز");
  if (!DynCDS || !Report)
    return;
  // One HTML file or e-mail per centre, named from the centres' rows.
  auto centres = [this] { return DynCDS ? DynCDS->GetDataSetDef(nullptr) : nullptr; };
  Report->OnGetHTMLFileNameModes = [centres](QStringList& list) { TICHTMLFileMngr::GetNamingList(centres(), list); };
  Report->OnValidateHtmlFileMode = [](int mode) { TICHTMLFileMngr::Prepare(mode); };
  Report->OnGetHTMLFileName = [](QString& name, bool& finalized, int mode) {
    TICHTMLFileMngr::GetFileName(name, finalized, mode);
  };
  // The event passes address before id, while GetEmail takes id before address. Both are QString,
  // so a mix-up would compile and put each value in the other's place.
  Report->OnGetEmailAddr = [centres](bool validate, QString& address, QString& id) {
    TICHTMLFileMngr::GetEmail(centres(), validate, id, address);
  };
}

// ---- the batch card ----

TBatchTransPrnTmpl::TBatchTransPrnTmpl(TComponent* owner)
    : TInvTransMDRepPrnTmpl(owner,
                            itfRequire({FacPrintInvBooks, FacBatchTrans}, TBatchTransCDSFrame::DetailOfKind(0))) {
  // As in the centre template, the parameters are made once the base is complete, so that this
  // class's override is the one called; BatchParams depends on it.
  Params = NewReportParams();
}

TBatchTransPrnTmpl::TBatchTransPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TInvTransMDRepPrnTmpl(owner, itfRowsOf<TBatchTransCDSFrame>(dataDef), dataDef) {}

void TBatchTransPrnTmpl::AfterConstruction() {
  TInvTransMDRepPrnTmpl::AfterConstruction();
  itfStartOnLines<TBatchTransCDSFrame>(this);
}

std::unique_ptr<TInvTransMDRepParams> TBatchTransPrnTmpl::NewReportParams() {
  return std::make_unique<TBatchTransParams>();
}

TBatchTransParams& TBatchTransPrnTmpl::BatchParams() const { return static_cast<TBatchTransParams&>(*Params); }

std::unique_ptr<TXLTemplateExport> TBatchTransPrnTmpl::CreateForExcel(TDataDef* dataDef,
                                                                      const std::vector<TXlsxTable*>& listObjects) {
  return CreateInvTransForExcel([]() -> TPrnTemplate* { return Create<TBatchTransPrnTmpl>(nullptr); }, dataDef,
                                listObjects);
}

TDataSetDef* TBatchTransPrnTmpl::RowsDSDOfKind(int aggKind) const { return TBatchTransCDSFrame::DetailOfKind(aggKind); }

// Unlike the centre card, this override adds only the band texts and sets no file-name or e-mail
// handlers of its own.
void TBatchTransPrnTmpl::BindDataDef(TDataDef* dataDef) {
  TInvTransMDRepPrnTmpl::BindDataDef(dataDef);
  itfDescribeBands(this, "اطلاعات عمومي بچ", "بچها");
}

// ---- the goods-set card ----

TMatSetTransPrnTmpl::TMatSetTransPrnTmpl(TComponent* owner)
    : TInvTransMDRepPrnTmpl(owner,
                            itfRequire({FacPrintInvBooks, FacMatSetTrans}, TMatSetTransCDSFrame::DetailOfKind(0))) {
  Params = NewReportParams();
}

// For a definition without data: a definition that matches no known kind ends up with the goods
// set's plain lines, kind 0.
TMatSetTransPrnTmpl::TMatSetTransPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TInvTransMDRepPrnTmpl(owner, itfRowsOf<TMatSetTransCDSFrame>(dataDef), dataDef) {}

void TMatSetTransPrnTmpl::AfterConstruction() {
  TInvTransMDRepPrnTmpl::AfterConstruction();
  itfStartOnLines<TMatSetTransCDSFrame>(this);
}

std::unique_ptr<TInvTransMDRepParams> TMatSetTransPrnTmpl::NewReportParams() {
  return std::make_unique<TMatSetTransParams>();
}

TMatSetTransParams& TMatSetTransPrnTmpl::MatSetParams() const { return static_cast<TMatSetTransParams&>(*Params); }

std::unique_ptr<TXLTemplateExport> TMatSetTransPrnTmpl::CreateForExcel(TDataDef* dataDef,
                                                                       const std::vector<TXlsxTable*>& listObjects) {
  return CreateInvTransForExcel([]() -> TPrnTemplate* { return Create<TMatSetTransPrnTmpl>(nullptr); }, dataDef,
                                listObjects);
}

TDataSetDef* TMatSetTransPrnTmpl::RowsDSDOfKind(int aggKind) const {
  return TMatSetTransCDSFrame::DetailOfKind(aggKind);
}

void TMatSetTransPrnTmpl::BindDataDef(TDataDef* dataDef) {
  TInvTransMDRepPrnTmpl::BindDataDef(dataDef);
  itfDescribeBands(this, "اطلاعات عمومي مجموعه", "مجموعه");
}

// ---- the account-detail card ----

TInvAccDetsTransPrnTmpl::TInvAccDetsTransPrnTmpl(TComponent* owner)
    : TInvTransMDRepPrnTmpl(owner, itfRequire({FacInvMonetaryReps, FacPrintInvBooks, FacInvAccDetsTrans},
                                              TInvAccDetsTransCDSFrame::DetailOfKind(0))) {
  // This family asks for three facilities where the others ask for two; FacInvMonetaryReps comes
  // first in the list and is therefore checked first.
  Params = NewReportParams();
}

TInvAccDetsTransPrnTmpl::TInvAccDetsTransPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TInvTransMDRepPrnTmpl(owner, itfRowsOf<TInvAccDetsTransCDSFrame>(dataDef), dataDef) {}

void TInvAccDetsTransPrnTmpl::AfterConstruction() {
  TInvTransMDRepPrnTmpl::AfterConstruction();
  itfStartOnLines<TInvAccDetsTransCDSFrame>(this);
}

std::unique_ptr<TInvTransMDRepParams> TInvAccDetsTransPrnTmpl::NewReportParams() {
  return std::make_unique<TInvAccDetsTransParams>();
}

// The same unchecked cast as in the other families, valid as long as Params came from this class's
// NewReportParams.
TInvAccDetsTransParams& TInvAccDetsTransPrnTmpl::AccDetsParams() const {
  return static_cast<TInvAccDetsTransParams&>(*Params);
}

std::unique_ptr<TXLTemplateExport> TInvAccDetsTransPrnTmpl::CreateForExcel(
    TDataDef* dataDef, const std::vector<TXlsxTable*>& listObjects) {
  return CreateInvTransForExcel([]() -> TPrnTemplate* { return Create<TInvAccDetsTransPrnTmpl>(nullptr); }, dataDef,
                                listObjects);
}

TDataSetDef* TInvAccDetsTransPrnTmpl::RowsDSDOfKind(int aggKind) const {
  return TInvAccDetsTransCDSFrame::DetailOfKind(aggKind);
}

void TInvAccDetsTransPrnTmpl::BindDataDef(TDataDef* dataDef) {
  TInvTransMDRepPrnTmpl::BindDataDef(dataDef);
  itfDescribeBands(this, "اطلاعات عمومي حساب و تفصيليها", "حساب و تفصيليها");
}

// ---- the centre print's content page ----

namespace {

// The texts are matched to the members of TInvTreePrnPageKind by position alone. Nearly all are
// plain strings, so two swapped entries would compile and show up under the wrong control. The two
// entries that start with cb_ are control names, not captions.
const TInvTreePrnPageKind kICPrnPage = {"محدوده كد مركز - از",
                                        "درحين چاپ مراكز",
                                        "فقط مراكز عملياتي (سطح آخر) چاپ شوند",
                                        "فقط مراكز يك سطح خاص چاپ شوند",
                                        "چاپ مراكز سطح ",
                                        "به علاوه مراكز عملياتي سطوح قبل",
                                        "cb_HideEmptyICs",
                                        "مراكز فاقد جزييات چاپ نشوند",
                                        "cb_EachICInNewPage",
                                        "هر مركز در يك صفحه جداگانه چاپ شود",
                                        "شماره صفحه در هر مركز از يك آغاز شود",
                                        SICCodeRangeOrder};

}  // namespace

TICMDRepPrnContentFrame::TICMDRepPrnContentFrame(TComponent* owner) : TInvTreeMDRepPrnContentFrame(owner, kICPrnPage) {}

// The base creates the two check boxes under general member names, so the centre names can be set
// only after its AfterConstruction. Both names then point to the same control.
void TICMDRepPrnContentFrame::AfterConstruction() {
  TInvTreeMDRepPrnContentFrame::AfterConstruction();
  cb_HideEmptyICs = cb_HideEmpty;
  cb_EachICInNewPage = cb_EachInNewPage;
}

void TICMDRepPrnContentFrame::PickCode(TZfdCodeEdit* edit) { btn_ICCodeClick(edit); }

// Sender has to be the code edit itself; for another sender nothing happens. The edit's present
// code is passed in, and the edit is changed only if the selection returns true. The key that
// comes back is not used, because the range is kept as codes.
void TICMDRepPrnContentFrame::btn_ICCodeClick(TObject* Sender) {
  auto* edit = dynamic_cast<TZfdCodeEdit*>(Sender);
  if (!edit)
    return;
  QString code = edit->GetCode();
  int key = 0;
  if (SelectInvCenterByTree(ICPickAny, code, key, -1, false, false))
    edit->SetCode(code);
}

// ---- the batch print's content page ----

void TBatchMDRepPrnContentFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  PlaceControl<TLabel>(this, this, "lbl_StCode", 300, 12, 110, 20)->SetCaption(QStringLiteral("محدوده كد بچ - از"));
  edt_StCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_StCode", 170, 10, 120, 22);
  PlaceControl<TLabel>(this, this, "lbl_EndCode", 140, 12, 24, 20)->SetCaption(QStringLiteral("تا"));
  edt_EndCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_EndCode", 10, 10, 120, 22);
  // The click handler passes the edit as Sender, not the button that was clicked:
  // btn_BatchCodeClick casts Sender to a code edit and would do nothing with a button. The edit is
  // captured by value, since the loop variable changes with each pass.
  for (TZfdCodeEdit* e : {edt_StCode, edt_EndCode}) {
    e->EllipsisBtn()->SetExists(true);
    e->EllipsisBtn()->OnClick = [this, e](TObject*) { btn_BatchCodeClick(e); };
  }
  cb_HideEmptyBatches =
      PlaceCaptioned<TCheckBox>(this, this, "cb_HideEmptyBatches", "بچهاي فاقد جزييات چاپ نشوند", 10, 44, 400);
  cb_EachBatchInNewPage =
      PlaceCaptioned<TCheckBox>(this, this, "cb_EachBatchInNewPage", "هر بچ در يك صفحه جداگانه چاپ شود", 10, 70, 400);
  // Keeps the page-number box in step with this one, as numbering can restart only where a batch
  // starts a new page.
  cb_EachBatchInNewPage->OnClick = [this](TObject*) { UpdateControls(); };
  cb_ResetPageNum =
      PlaceCaptioned<TCheckBox>(this, this, "cb_ResetPageNum", "شماره صفحه در هر بچ از يك آغاز شود", 30, 96, 380);
  edt_CreLineIndent = itfIndentEdit(this, 124);
}

// Only enables or disables the box and leaves its tick in place, so unticking and reticking the
// page option restores the user's choice. ApplyTo therefore has to look at both boxes.
void TBatchMDRepPrnContentFrame::UpdateControls() { cb_ResetPageNum->SetEnabled(cb_EachBatchInNewPage->Checked()); }

namespace {

// A batch number typed: the number, else 0 (none).
int itfBatchNum(const TZfdCodeEdit* e) {
  // Surrounding spaces are dropped, so " 12 " gives 12, while an empty text, "12a" or a number too
  // large for int gives 0. A negative number is returned as it is, which is why the callers test
  // for values above 0 or clamp them.
  bool ok = false;
  const int n = e->GetCode().trimmed().toInt(&ok);
  return ok ? n : 0;
}

}  // namespace

void TBatchMDRepPrnContentFrame::LoadFrom(const TMstBatchParams& mst, bool printEmpty, bool eachInNewPage,
                                          bool resetPageNum) {
  // A limit of 0 means no limit and is shown as an empty edit; itfBatchNum turns the empty edit
  // back into 0 on saving.
  edt_StCode->SetCode(mst.BatchStCode > 0 ? QString::number(mst.BatchStCode) : QString());
  edt_EndCode->SetCode(mst.BatchEndCode > 0 ? QString::number(mst.BatchEndCode) : QString());
  cb_EachBatchInNewPage->SetChecked(eachInNewPage);
  cb_ResetPageNum->SetChecked(resetPageNum);
  // The box says "hide" while the parameter says "print", so the value is inverted here and again
  // in ApplyTo.
  cb_HideEmptyBatches->SetChecked(!printEmpty);
  // Called directly so that the page-number box is right on opening, whether or not setting a tick
  // from code raises OnClick.
  UpdateControls();
}

void TBatchMDRepPrnContentFrame::CheckSetup() const {
  // The order is tested only when both limits are given: 20 to 10 is refused, 10 to 10 passes, and
  // 20 with an empty end passes as an open range.
  const int from = itfBatchNum(edt_StCode), to = itfBatchNum(edt_EndCode);
  if (from > 0 && to > 0 && from > to)
    throw Exception(itfText(SBatchCodeRangeOrder));
  itfCheckIndent(edt_CreLineIndent);
}

void TBatchMDRepPrnContentFrame::ApplyTo(TMstBatchParams& mst, bool& printEmpty, bool& eachInNewPage,
                                         bool& resetPageNum) const {
  // A negative number typed becomes 0, that is, no limit on that side; for example -5 to 30 is
  // stored as 0 to 30.
  mst.BatchStCode = std::max(0, itfBatchNum(edt_StCode));
  mst.BatchEndCode = std::max(0, itfBatchNum(edt_EndCode));
  eachInNewPage = cb_EachBatchInNewPage->Checked();
  // A tick left in the disabled page-number box must not count: without a new page for each batch,
  // false is stored even if the box is still ticked.
  resetPageNum = eachInNewPage && cb_ResetPageNum->Checked();
  printEmpty = !cb_HideEmptyBatches->Checked();
}

void TBatchMDRepPrnContentFrame::btn_BatchCodeClick(TObject* Sender) {
  auto* edit = dynamic_cast<TZfdCodeEdit*>(Sender);
  if (!edit)
    return;
  // The number in the edit is offered as the starting choice, 0 if there is none. When the dialog
  // returns false the typed text stays untouched, even if it is not a number.
  int code = itfBatchNum(edit), key = 0;
  if (SelectBatchByDlg(nullptr, code, key))
    edit->SetCode(QString::number(code));
}

// ---- the centre print's dialog ----

void TICTransPrnDlg::AfterConstruction() {
  TInvTransMDRepPrnDlg::AfterConstruction();
  SetCaption(QStringLiteral("چاپ عمليات مركز مصرف يا تامين كالا"));
  // Takes the content frame's height plus 2, here 222. The frame is then placed at x = 620 - 420 =
  // 200, so its right edge falls at 620, the width of the wider report frames.
  build(kItfICHeight + 2);
  ContentFrame = PlaceControl<TICMDRepPrnContentFrame>(this, ts_Content, "ContentFrame", kItfWidth - kItfContentWidth,
                                                       0, kItfContentWidth, kItfICHeight);
}

// This and the next two functions ask the on-screen report's frame class, so the dialog works with
// the same settings index, rows and definition for a kind as the report and the template do.
int TICTransPrnDlg::FormSettingIndex(int aggKind) const { return TICTransCDSFrame::FormIndexOfKind(aggKind); }

TDataSetDef* TICTransPrnDlg::DetailDataSetDef(int aggKind) const { return TICTransCDSFrame::DetailOfKind(aggKind); }

TDataDef* TICTransPrnDlg::DataDefOfKind(int aggKind) const { return TICTransCDSFrame::DataDefOfKind(aggKind); }

// Has no result to return: a wrong range or indent is reported by the exception that CheckSetup
// throws.
void TICTransPrnDlg::CheckContent() { ContentFrame->CheckSetup(); }

void TICTransPrnDlg::LoadContent(TInvTransMDRepParams& p) {
  // The master parameters must be those of a centre report; the cast does not check it.
  auto& m = static_cast<TMstICParams&>(*p.MasterParams);
  ContentFrame->LoadFrom(m, p.PrintEmptyMasters(), p.EachMasterInNewPage(), p.ResetPageNum());
  // The indent is not among LoadFrom's arguments, so it is set in the frame's edit separately.
  // SaveContent reads it back the same way.
  ContentFrame->edt_CreLineIndent->SetAsFloat(p.CreLineIndent());
  MasterFilterFrame->LoadFilterDef(MasterFilterDSD(), m.FilterDef, true);
  MasterSortFrame->LoadFields(p.MasterSort, MasterFilterDSD(), true, true);
}

void TICTransPrnDlg::SaveContent(TInvTransMDRepParams& p) {
  auto& m = static_cast<TMstICParams&>(*p.MasterParams);
  bool printEmpty = true, eachInNewPage = false, resetPageNum = false;
  // Fills the centre range and the three options; the order matters, as the options are passed on
  // to the parameters only after this call.
  ContentFrame->ApplyTo(m, printEmpty, eachInNewPage, resetPageNum);
  // The print covers the range, not the card's one centre.
  m.MstKey = 0;
  itfSaveOptions(p, printEmpty, eachInNewPage, resetPageNum, ContentFrame->edt_CreLineIndent);
  p.MasterSort->SetSortList(MasterSortFrame->GetSortList(), MasterFilterDSD());
}

// One definition serves the filter, the loading of the sort fields and the saving of the sort
// list. If they differed, a saved sort could name fields the other parts do not have.
TDataSetDef* TICTransPrnDlg::MasterFilterDSD() const { return RequireInvCommonDD().dsd_InvCenterComplete; }

// ---- the batch print's dialog ----

void TBatchTransPrnDlg::AfterConstruction() {
  TInvTransMDRepPrnDlg::AfterConstruction();
  SetCaption(QStringLiteral("چاپ عمليات بچ كالا"));
  // The batch page is lower than the centre page, 156 against 220, so the value passed here is
  // 158; width and horizontal position are the same.
  build(kItfBatchHeight + 2);
  ContentFrame = PlaceControl<TBatchMDRepPrnContentFrame>(
      this, ts_Content, "ContentFrame", kItfWidth - kItfContentWidth, 0, kItfContentWidth, kItfBatchHeight);
}

int TBatchTransPrnDlg::FormSettingIndex(int aggKind) const { return TBatchTransCDSFrame::FormIndexOfKind(aggKind); }

TDataSetDef* TBatchTransPrnDlg::DetailDataSetDef(int aggKind) const {
  return TBatchTransCDSFrame::DetailOfKind(aggKind);
}

TDataDef* TBatchTransPrnDlg::DataDefOfKind(int aggKind) const { return TBatchTransCDSFrame::DataDefOfKind(aggKind); }

void TBatchTransPrnDlg::CheckContent() { ContentFrame->CheckSetup(); }

void TBatchTransPrnDlg::LoadContent(TInvTransMDRepParams& p) {
  // As in the centre dialog, the cast relies on the template's parameters being of its own family,
  // here with batch master parameters.
  auto& m = static_cast<TMstBatchParams&>(*p.MasterParams);
  ContentFrame->LoadFrom(m, p.PrintEmptyMasters(), p.EachMasterInNewPage(), p.ResetPageNum());
  ContentFrame->edt_CreLineIndent->SetAsFloat(p.CreLineIndent());
  MasterFilterFrame->LoadFilterDef(MasterFilterDSD(), m.FilterDef, true);
  MasterSortFrame->LoadFields(p.MasterSort, MasterFilterDSD(), true, true);
}

void TBatchTransPrnDlg::SaveContent(TInvTransMDRepParams& p) {
  auto& m = static_cast<TMstBatchParams&>(*p.MasterParams);
  bool printEmpty = true, eachInNewPage = false, resetPageNum = false;
  ContentFrame->ApplyTo(m, printEmpty, eachInNewPage, resetPageNum);
  // Cleared for the same reason as the centre's key: the number range just stored by ApplyTo is to
  // decide which batches are printed, not a single batch.
  m.MstKey = 0;
  itfSaveOptions(p, printEmpty, eachInNewPage, resetPageNum, ContentFrame->edt_CreLineIndent);
  p.MasterSort->SetSortList(MasterSortFrame->GetSortList(), MasterFilterDSD());
}

TDataSetDef* TBatchTransPrnDlg::MasterFilterDSD() const { return RequireInvCommonDD().dsd_InvBatchesComplete; }

// ---- the goods-set print's dialog ----

void TMatSetTransPrnDlg::AfterConstruction() {
  TInvTransMDRepPrnDlg::AfterConstruction();
  SetCaption(QStringLiteral("چاپ عمليات مجموعه كالا"));
  build(kItfRepContentHeight + 2);
  // This frame takes the whole width of 620 from x = 0, unlike the 420 wide frames of the centre
  // and batch dialogs.
  ContentFrame =
      PlaceControl<TMatSetMDRepContentFrame>(this, ts_Content, "ContentFrame", 0, 0, kItfWidth, kItfRepContentHeight);
}

int TMatSetTransPrnDlg::FormSettingIndex(int aggKind) const { return TMatSetTransCDSFrame::FormIndexOfKind(aggKind); }

TDataSetDef* TMatSetTransPrnDlg::DetailDataSetDef(int aggKind) const {
  return TMatSetTransCDSFrame::DetailOfKind(aggKind);
}

TDataDef* TMatSetTransPrnDlg::DataDefOfKind(int aggKind) const { return TMatSetTransCDSFrame::DataDefOfKind(aggKind); }

void TMatSetTransPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  // Switched off before the base call, so that what the base reads from the template's parameters
  // already has it off. A target of another class, or one without parameters, is passed on
  // unchanged.
  if (auto* t = dynamic_cast<TInvTransMDRepPrnTmpl*>(tpl); t && t->Params)
    t->Params->TransParams.PrePeriod = false;
  TInvTransMDRepPrnDlg::LoadSetup(callingFrame, tpl);
  // Done after the base call so the user cannot turn the history on for a goods set. The box may
  // be absent, hence the test.
  if (AggedTransFrame->cb_IncludeHistory)
    AggedTransFrame->cb_IncludeHistory->SetEnabled(false);
}

void TMatSetTransPrnDlg::CheckContent() { ContentFrame->Check(); }

void TMatSetTransPrnDlg::LoadContent(TInvTransMDRepParams& p) { ContentFrame->Load(p); }

void TMatSetTransPrnDlg::SaveContent(TInvTransMDRepParams& p) {
  // The frame stores its own options first; the indent is then written from the frame's edit and
  // is the value that remains.
  ContentFrame->Save(p);
  p.SetCreLineIndent(ContentFrame->edt_CreLineIndent->GetAsFloat());
}

// ---- the account-detail print's dialog ----

void TInvAccDetsTransPrnDlg::AfterConstruction() {
  TInvTransMDRepPrnDlg::AfterConstruction();
  SetCaption(QStringLiteral("چاپ عمليات انبار يك تركيب حساب و تفصيلي"));
  build(kItfRepContentHeight + 2);
  // Laid out like the goods-set frame: full width, 110 high, with 112 passed to build.
  ContentFrame = PlaceControl<TInvAccDetsMDRepContentFrame>(this, ts_Content, "ContentFrame", 0, 0, kItfWidth,
                                                            kItfRepContentHeight);
}

int TInvAccDetsTransPrnDlg::FormSettingIndex(int aggKind) const {
  return TInvAccDetsTransCDSFrame::FormIndexOfKind(aggKind);
}

TDataSetDef* TInvAccDetsTransPrnDlg::DetailDataSetDef(int aggKind) const {
  return TInvAccDetsTransCDSFrame::DetailOfKind(aggKind);
}

TDataDef* TInvAccDetsTransPrnDlg::DataDefOfKind(int aggKind) const {
  return TInvAccDetsTransCDSFrame::DataDefOfKind(aggKind);
}

void TInvAccDetsTransPrnDlg::CheckContent() { ContentFrame->Check(); }

void TInvAccDetsTransPrnDlg::LoadContent(TInvTransMDRepParams& p) { ContentFrame->Load(p); }

void TInvAccDetsTransPrnDlg::SaveContent(TInvTransMDRepParams& p) {
  // Same order as for the goods set: the frame's options first, the indent from its edit last.
  ContentFrame->Save(p);
  p.SetCreLineIndent(ContentFrame->edt_CreLineIndent->GetAsFloat());
}

// ---- the frames' prints ----

void PrepareInvTransPrint(TInvTransMDRepCDSFrame* frame, TPrnTemplate* tmpl, TDataDef* dataDef,
                          TDataSetDef* detailDSD) {
  // A template of another class, or one that has no parameters, is left as it is without an error,
  // so a caller gets no sign that nothing was prepared.
  auto* t = dynamic_cast<TInvTransMDRepPrnTmpl*>(tmpl);
  if (!t || !t->Params)
    return;
  // The frame and the template should be of the same family, since the template later casts its
  // parameters to its own type.
  t->Params->Assign(frame->GetParams());
  // Replaces the lines of kind 0 that the template started with. The form index follows the
  // frame's present aggregation kind, while the two definitions come from the caller, who must
  // pass those of that same kind.
  t->SetDataDefs(frame->FormSettingIndex(frame->AggKind()), dataDef, detailDSD);
}

// Each pair is a definition kind and its aggregation kind. Kind 429, for example, takes the
// centre's DataDefOfKind(4), and its template finds the matching rows through itfRowsOf. The
// centre, goods-set and batch families have two sets of three kinds, the account details only one.
// A number must stay in a single list, since it selects the template class.
void RegisterInvTransFamilyPrintKinds() {
  itfRegisterKinds<TICTransCDSFrame, TICTransPrnTmpl>({{415, 0}, {416, 1}, {417, 4}, {427, 0}, {428, 1}, {429, 4}});
  itfRegisterKinds<TMatSetTransCDSFrame, TMatSetTransPrnTmpl>(
      {{418, 0}, {419, 1}, {420, 4}, {430, 0}, {431, 1}, {432, 4}});
  itfRegisterKinds<TInvAccDetsTransCDSFrame, TInvAccDetsTransPrnTmpl>({{421, 0}, {422, 1}, {423, 4}});
  itfRegisterKinds<TBatchTransCDSFrame, TBatchTransPrnTmpl>(
      {{442, 0}, {443, 1}, {444, 4}, {445, 0}, {446, 1}, {447, 4}});
}
