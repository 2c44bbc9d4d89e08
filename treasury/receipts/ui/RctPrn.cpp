/*
 * Builds the receipt printouts: one receipt, the set of one category, or the plain list. The list
 * frame's print mode picks a template and a dialog; the dialog shows the template's Params, writes
 * the choices back on apply and has the template rewrite its query clauses, and PrepareTheReport
 * then sets up the bands from the same Params. The single and the set print share TRctMDPrnTmpl,
 * whose kind and column set are read from the database, so PrepareReceiptQuery has to run before
 * its report is prepared. The print definitions sit in one data module, reached through a global
 * pointer and built on first need.
 */
#include "treasury/receipts/ui/RctPrn.h"

#include "client/BaseSettings.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/ForcedField.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"
#include "treasury/receipts/ui/RctsCDSFrame.h"
#include "treasury/receipts/ui/RctsParams.h"
#include "treasury/receipts/ui/ReceiptsUiHelpers.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/PrinterSetupFrame.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

#include <mutex>

// The instance that RequireCFCRctDD hands out. The first module constructed puts itself here and
// takes itself out again in its destructor.
TCFCRctDD_DM* CFCRctDD_DM = nullptr;

// Q_INIT_RESOURCE does not work inside a namespace, so this function stands apart from the
// anonymous one below and is called from there by rprInit.
static void initRctPrnResources() {
  Q_INIT_RESOURCE(receiptsdd);
  Q_INIT_RESOURCE(receiptsforms);
}

// Ties each name to the member it stands for; the string and the member pointer have to be kept in
// step when either is renamed.
VIVUR_DEFINE_CLASS(TCFCRctDD_DM, TDataModule, CreatableFactory<TCFCRctDD_DM>(), [](TClassBuilder<TCFCRctDD_DM>& b) {
  using M = TCFCRctDD_DM;
  b.MemberField("dd_CFCRct", &M::dd_CFCRct);
  b.MemberField("dsd_CFCRct", &M::dsd_CFCRct);
  b.MemberField("dsd_MajorTranses", &M::dsd_MajorTranses);
  b.MemberField("dsd_MinorTranses", &M::dsd_MinorTranses);
  b.Method("DataModuleCreate", &M::DataModuleCreate);
})
VIVUR_DEFINE_CLASS(TRctMDPrnTmpl, TMDTemplate, nullptr, [](TClassBuilder<TRctMDPrnTmpl>& b) {
  b.MemberField("MinorHdrBnd", &TRctMDPrnTmpl::MinorHdrBnd);
  b.MemberField("MinorDetBnd", &TRctMDPrnTmpl::MinorDetBnd);
  b.MemberField("MinorFtrBnd", &TRctMDPrnTmpl::MinorFtrBnd);
  b.Method("DynCDSCalcFields", &TRctMDPrnTmpl::DynCDSCalcFields);
})
VIVUR_DEFINE_CLASS(TRctsPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TRctsPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TRctMDContentFrame, TRctBaseContentFrame, nullptr, [](TClassBuilder<TRctMDContentFrame>&) {})
VIVUR_DEFINE_CLASS(TRctZpdContentFrame, TRctBaseContentFrame, nullptr, [](TClassBuilder<TRctZpdContentFrame>&) {})
VIVUR_DEFINE_CLASS(TRctSinglePrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TRctSinglePrnDlg>&) {})
VIVUR_DEFINE_CLASS(TRctMultiPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TRctMultiPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TRctsPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TRctsPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TRctCatsPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TRctCatsPrnDlg>&) {})

namespace {

// Called from the constructors of the data module and of the receipt template, in whichever order
// they come; the once flag lets the resources be registered a single time.
void rprInit() {
  static std::once_flag once;
  std::call_once(once, initRctPrnResources);
}

// DataModuleCreate copies field groups out of the common module, so its absence is reported here
// by an exception instead of a null dereference there.
TCommonDD_DM& rprCommon() {
  if (!CommonDD_DM)
    throw Exception(QStringLiteral("Sys Error: TCommonDD_DM is made before the receipt print's definitions"));
  return *CommonDD_DM;
}

// art_Num with every department, else art_NumInDept; nothing when not above 0.
void rprCalcArtNum(TDataSet* ds, bool allDepts) {
  // A dataset that does not carry art_CalcNum is left alone, so the same routine serves both
  // templates whatever fields they select.
  TField* calc = ds->FindField(QStringLiteral("art_CalcNum"));
  if (!calc)
    return;
  TField* num = ds->FindField(allDepts ? QStringLiteral("art_Num") : QStringLiteral("art_NumInDept"));
  // An absent field and a null value both count as 0. Thus 12 gives 12, while 0, -3 and null all
  // give an empty value, and no zero is printed.
  const int n = num && !num->IsNull() ? num->AsInteger() : 0;
  ForceFieldValue(calc, n > 0 ? QVariant(n) : QVariant());
}

// Without loaded settings the form number falls back to 0.
int rprPrintForm(int kind) {
  TAccCltApp& a = ReceiptsApp();
  return a.Settings ? a.Settings->GetMDDefNum(kind) : 0;
}

// Hands the definition back so that the rights can be checked inside a base class initializer,
// before the base constructor runs. The dataDef argument is evaluated before the loop, so the
// definition module may already have been built when a right is refused.
TDataDef* rprRequire(std::initializer_list<int> facilities, TDataDef* dataDef) {
  for (int f : facilities)
    ReceiptsApp().RequireRight(f);
  return dataDef;
}

// The two numbers of a one-row read: the nature and the column set.
bool rprKindAndSet(const QString& sql, int key, int& kind, int& set) {
  TAccCltApp& a = ReceiptsApp();
  a.OpenReqSQL(sql, {key});
  TOrvaCDS* ds = a.ReqCDS();
  // The application's request dataset is shared, so the guard closes it on each way out: the empty
  // result, the normal return and an exception while reading.
  struct Close {
    TOrvaCDS* ds;
    ~Close() { ds->Close(); }
  } close{ds};
  // On an empty result kind and set keep the caller's values; callers have to test the return
  // value before using them.
  if (ds->IsEmpty())
    return false;
  // The columns are read by position, so a query passed in must select the nature first and the
  // column set second, as both callers do with rcc_DDKind and rcc_MDNum.
  kind = ds->Fields()[0]->AsInteger();
  set = ds->Fields()[1]->AsInteger();
  return true;
}

// The content, conditions and order pages before the print setup, the
// content shown first.
template <class Content>
void rprAddPages(TZpdPrintDlg* d, TTabSheet*& content, Content*& contentFrame, TTabSheet*& filter,
                 TFilterCDSFrame*& filterFrame, TTabSheet*& sort, TSortOrderFrame*& sortFrame) {
  // The reference parameters are the dialog's own fields; LoadSetup, CheckSetup and ApplySetup
  // work with the frames stored through them.
  content = AddPage(d, d->PageCtrl, "ts_Content", "محتوي");
  contentFrame = FillPage<Content>(d, content, "ContentFrame");
  filter = AddPage(d, d->PageCtrl, "ts_Filter", "شرايط");
  filterFrame = FillPage<TFilterCDSFrame>(d, filter, "FilterFrame");
  sort = AddPage(d, d->PageCtrl, "ts_Sort", "ترتيب");
  sortFrame = FillPage<TSortOrderFrame>(d, sort, "SortFrame");
  // The setup page was made by the base dialog and so stands ahead of the new ones. With it and
  // the three added pages the count is 4, and it moves to index 3.
  if (d->ts_PrintSetup)
    d->ts_PrintSetup->SetPageIndex(d->PageCtrl->PageCount() - 1);
  d->PageCtrl->SetActivePage(content);
}

// A receipt prints with its category's column set: the dialog offers none.
void rprNoFormChoice(TZpdPrintDlg* d) {
  // The receipt dialogs call this after the base LoadSetup, so that it has the last word on the
  // list of forms.
  if (d->PrnSetupFrame)
    d->PrnSetupFrame->FillPrintForms(0, 0);
}

// The print setup page alone, without its tab.
void rprSetupOnly(TZpdPrintDlg* d) {
  if (!d->ts_PrintSetup)
    return;
  d->ts_PrintSetup->SetTabVisible(false);
  d->PageCtrl->SetActivePage(d->ts_PrintSetup);
}

}  // namespace

// ---- the print definitions ----

TCFCRctDD_DM::TCFCRctDD_DM(TComponent* owner) : TDataModule(owner) {
  // Classes and resources are registered in the constructor, before DfmResources can be asked for
  // text that lies in those resources.
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  rprInit();
  // A second instance does not displace the first, and the destructor clears the pointer only if
  // it is its own, so destroying a later instance leaves the shared one in place.
  if (!CFCRctDD_DM)
    CFCRctDD_DM = this;
}

TCFCRctDD_DM::~TCFCRctDD_DM() {
  if (CFCRctDD_DM == this)
    CFCRctDD_DM = nullptr;
}

QStringList TCFCRctDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/receiptsdd/TCFCRctDD_DM.dfm"))};
}

TCFCRctDD_DM& RequireCFCRctDD(TComponent* owner) {
  // The result of Create is not needed because the constructor stores the instance in the global.
  // The owner therefore matters only on the call that builds the module.
  if (!CFCRctDD_DM)
    Create<TCFCRctDD_DM>(owner);
  return *CFCRctDD_DM;
}

void TCFCRctDD_DM::DataModuleCreate(TObject*) {
  TCommonDD_DM& c = rprCommon();
  // The voucher group goes into the header definition first; tr_EffArtKey is looked up afterwards,
  // so it is found even if it is the group that brings it in.
  c.ExpandGroup(c.dsd_ArtInTransBase, dsd_CFCRct);
  // The receipt's voucher is the voucher of its header.
  if (TDDField* f = dsd_CFCRct->FindField(QStringLiteral("tr_EffArtKey")))
    f->SQLExpr = QStringLiteral("rc_ArtKey");
  // Both line definitions get the same seven groups. They are meant to differ only in the WHERE
  // that PrepareReceiptQuery gives them, so a group added for one belongs to the other too.
  for (TDataSetDef* lines : {dsd_MajorTranses, dsd_MinorTranses})
    for (TDataSetDef* g : {c.dsd_TransBase, c.dsd_TransAmounts, c.dsd_TransCurrUnit, c.dsd_TransAcc, c.dsd_TransDets,
                           c.dsd_TransCFCDocInf, c.dsd_TransOtherInf})
      c.ExpandGroup(g, lines);
}

// ---- the receipt template ----

TRctMDPrnTmpl::TRctMDPrnTmpl(TComponent* owner)
    : TMDTemplate(owner, true, RctKindReceipt, 0, ReceiptsApp().SingleMDCDS(), ReceiptsApp().SingleZpdCDS(),
                  static_cast<IAppServer*>(ReceiptsApp().DCOMConn()),
                  rprRequire({FacRctsView, FacRctPrint}, RequireCFCRctDD().dd_CFCRct)),
      Params(std::make_unique<TRctsParams>()) {
  // The rights were checked and the definitions built while the base arguments were evaluated, so
  // a refusal is raised before any part of the template exists.
  rprInit();
}

TRctMDPrnTmpl::TRctMDPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TMDTemplate(owner, dataDef ? dataDef : RequireCFCRctDD().dd_CFCRct) {
  // No rights are checked on this path and Params stays null until CreateParams makes it;
  // PrepareReceiptQuery dereferences Params and must not be called before that.
  rprInit();
}

TRctMDPrnTmpl::~TRctMDPrnTmpl() = default;

QStringList TRctMDPrnTmpl::DfmResources() const {
  return TMDTemplate::DfmResources() << DfmResourceText(QStringLiteral(":/receiptsforms/TRctMDPrnTmpl.dfm"));
}

// The argument is ignored: the bands are tied to the shared module's definitions, whichever
// dataDef the constructor was given.
void TRctMDPrnTmpl::BindDataDef(TDataDef*) {
  TCFCRctDD_DM& d = RequireCFCRctDD();
  MasterBnd->SetDataSetDef(d.dsd_CFCRct);
  DetailBnd->SetDataSetDef(d.dsd_MajorTranses);
  MinorDetBnd->SetDataSetDef(d.dsd_MinorTranses);
  // A template without a dataset has nothing to calculate, so the hook is set only when DynCDS
  // exists.
  if (DynCDS)
    DynCDS->OnCalcFields = [this](TDataSet* ds) { DynCDSCalcFields(ds); };
}

void TRctMDPrnTmpl::CreateParams(TDataDef* dataDef) {
  TMDTemplate::CreateParams(dataDef);
  // Params made by the first constructor are kept, so values a caller has already set in them
  // survive this call.
  if (!Params)
    Params = std::make_unique<TRctsParams>();
}

TDataSetDef* TRctMDPrnTmpl::MasterDef() { return DynCDS ? DynCDS->GetDataSetDef(nullptr) : nullptr; }
// The module's definition is only the key for the lookup; the clauses are written to the
// definition that DynCDS returns for it.
TDataSetDef* TRctMDPrnTmpl::MajorDef() {
  return DynCDS ? DynCDS->GetDataSetDef(RequireCFCRctDD().dsd_MajorTranses) : nullptr;
}
TDataSetDef* TRctMDPrnTmpl::MinorDef() {
  return DynCDS ? DynCDS->GetDataSetDef(RequireCFCRctDD().dsd_MinorTranses) : nullptr;
}

// Needs Params and DynCDS. If the receipt or category cannot be read, it throws before any clause,
// Kind or the column set is changed, so the previous query stays whole.
void TRctMDPrnTmpl::PrepareReceiptQuery() {
  TRctsParams& p = *Params;
  TDataSetDef* master = MasterDef();
  int kind = 0, set = 0;
  if (p.SingleRct) {
    // The inner join finds the category through the receipt, so a receipt whose category row is
    // missing is reported in the same way as a deleted receipt.
    if (!rprKindAndSet(QStringLiteral("rcc_DDKind, rcc_MDNum from _Rcts inner join _RctCats on rc_CatKey = rcc_Key "
                                      "where rc_Key = ?"),
                       p.RctKey, kind, set))
      throw Exception(u(SRctPrnGone));
    // A key of 57 gives "rc_Key = 57". The order is cleared because at most one row comes back and
    // an earlier set may have left one.
    master->WhereClause = QStringLiteral("rc_Key = %1").arg(p.RctKey);
    master->OrderByClause.clear();
  } else {
    // The column set belongs to one category, so a set over all of them has no layout. Params
    // copied from the list may still say all; the content frame turns that off before the dialog
    // gets here.
    if (p.AllRctCats)
      throw Exception(QString::fromLatin1(SRctPrnAllCats));
    if (!rprKindAndSet(QStringLiteral("rcc_DDKind, rcc_MDNum from _RctCats  where rcc_Key = ?"), p.RctCatKey, kind,
                       set))
      throw Exception(u(SRctPrnCatGone));
    p.ApplyWhere(master);
    p.ApplyOrder(master);
  }
  // Kind is assigned first, so that SetMDNum already works with the new category's kind.
  Kind = kind;
  SetMDNum(set);
  // A receipt's own lines are its voucher's debits, a payment's its
  // credits; the lines of another voucher count when the receipt's voucher
  // is their auxiliary one.
  const QString lines = QStringLiteral("((:rc_ArtKey = tr_AuxArtKey) or (:rc_ArtKey = tr_ArtKey)) and (") +
                        (kind == RctKindReceipt ? QStringLiteral("tr_Cre ") : QStringLiteral("tr_Deb "));
  // The first half left a parenthesis open, closed here. Take a voucher with a debit line of 100
  // and a credit line of 100: for a receipt the test is on tr_Cre, so the debit line (tr_Cre 0) is
  // a main line and the credit line a minor one. For another kind the test is on tr_Deb and the
  // two change places.
  MajorDef()->WhereClause = lines + QStringLiteral(" = 0)");
  MinorDef()->WhereClause = lines + QStringLiteral(" <> 0)");
  for (TDataSetDef* d : {MajorDef(), MinorDef()})
    d->OrderByClause = QStringLiteral("tr_Order");
}

// Params are read here, after the base has prepared the bands, so they have to be final before the
// report is prepared.
void TRctMDPrnTmpl::PrepareTheReport(bool background) {
  TMDTemplate::PrepareTheReport(background);
  const TRctsParams& p = *Params;
  MasterBnd->ForceNewPage = p.EachRctInNewPage;
  // Page breaks are cleared on the footers and on each of their child bands, so that they do not
  // add to the new page MasterBnd may force. A child band has its own flags, hence the walk down
  // the chain.
  for (TBRCustomBand* first : {static_cast<TBRCustomBand*>(DetailFtrBnd), static_cast<TBRCustomBand*>(MinorFtrBnd)})
    for (TBRCustomBand* b = first; b; b = b->GetChildBand())
      b->PageBreak = false;
  MinorDetBnd->SetReprintHeaderState(rhsPage);
  // The whole counterparty part goes: header, lines and footer, each with its child bands, since a
  // child left enabled could still print.
  if (p.HideMinorPart)
    for (TBRCustomBand* first : {static_cast<TBRCustomBand*>(MinorHdrBnd), static_cast<TBRCustomBand*>(MinorDetBnd),
                                 static_cast<TBRCustomBand*>(MinorFtrBnd)})
      for (TBRCustomBand* b = first; b; b = b->GetChildBand())
        b->SetEnabled(false);
  // The bands themselves are asked, not HideMinorPart, because a footer may be disabled for
  // another reason. One enabled band in the chain is enough, and the test must follow the hiding
  // above.
  bool minorShown = false;
  for (TBRCustomBand* b = MinorFtrBnd; b; b = b->GetChildBand())
    minorShown = minorShown || b->Enabled();
  // The page number may restart only after the last footer of a receipt: the minor one if it
  // shows, else the main one.
  TBRCustomBand* last = minorShown ? static_cast<TBRCustomBand*>(MinorFtrBnd) : DetailFtrBnd;
  // ResetPageNum can be stored as true while its box is disabled, so it counts only together with
  // a new page for each receipt.
  const bool reset = p.EachRctInNewPage && p.ResetPageNum;
  for (TBRCustomBand* first : {static_cast<TBRCustomBand*>(DetailFtrBnd), static_cast<TBRCustomBand*>(MinorFtrBnd)})
    for (TBRCustomBand* b = first; b; b = b->GetChildBand())
      b->ZpdResetPageNum = first == last && reset;
}

// Without Params the department's own number is used.
void TRctMDPrnTmpl::DynCDSCalcFields(TDataSet* DataSet) { rprCalcArtNum(DataSet, Params && Params->AllDepts); }

// ---- the list's template ----

TRctsPrnTmpl::TRctsPrnTmpl(TComponent* owner)
    : TSimpleTemplate(owner, true, RctsListKind, rprPrintForm(RctsListKind), ReceiptsApp().SingleMDCDS(),
                      ReceiptsApp().SingleZpdCDS(), static_cast<IAppServer*>(ReceiptsApp().DCOMConn()),
                      rprRequire({FacRctsView}, RequireRctDD().dd_Rcts)),
      Params(std::make_unique<TRctsParams>()) {
  // The design-only constructor below sets no such hook and leaves Params to CreateParams.
  DynCDS->OnCalcFields = [this](TDataSet* ds) { DynCDSCalcFields(ds); };
}

TRctsPrnTmpl::TRctsPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TSimpleTemplate(owner, dataDef ? dataDef : RequireRctDD().dd_Rcts) {}

TRctsPrnTmpl::~TRctsPrnTmpl() = default;

void TRctsPrnTmpl::CreateParams(TDataDef* dataDef) {
  // The workbook path raises the refusal.
  ReceiptsApp().CheckRight(FacRctsView);
  TSimpleTemplate::CreateParams(dataDef);
  if (!Params)
    Params = std::make_unique<TRctsParams>();
}

void TRctsPrnTmpl::PrepareQuery() {
  // A design-only template has no query to prepare and is passed over silently.
  if (!DynCDS || !Params)
    return;
  TDataSetDef* dsd = DynCDS->GetDataSetDef(nullptr);
  // The cancel mark is fetched even when it is not a chosen column, because DetailBandBeforePrint
  // looks it up by name and would otherwise colour no row.
  dsd->UseFieldByName(QStringLiteral("rc_Canceled"), true);
  Params->ApplyWhere(dsd);
  Params->ApplyOrder(dsd);
  Params->PrepareCaptions(dsd);
}

void TRctsPrnTmpl::PrepareTheReport(bool background) {
  TSimpleTemplate::PrepareTheReport(background);
  // ColorCanceled is looked at once, here; changing it after the report is prepared does not add
  // the handler.
  if (Params && Params->ColorCanceled)
    DetailBand->BeforePrint = [this](TBRCustomBand* b, bool& print) { DetailBandBeforePrint(b, print); };
}

void TRctsPrnTmpl::DetailBandBeforePrint(TBRCustomBand*, bool&) {
  // The band's own dataset is preferred, as it is the one being printed; DynCDS stands in when the
  // band has none.
  TDataSet* ds = DetailBand->DataSet() ? DetailBand->DataSet() : DynCDS.get();
  TField* f = ds ? ds->FindField(QStringLiteral("rc_Canceled")) : nullptr;
  const bool canceled = f && !f->IsNull() && f->AsBoolean();
  // The same band objects print row after row, so white is set explicitly for a valid receipt;
  // otherwise the rows after a cancelled one would keep its colour.
  for (TBRCustomBand* b = DetailBand; b; b = b->GetChildBand())
    b->SetColor(TColor(canceled ? RctPrnCanceledColor : 0xFFFFFF));
}

void TRctsPrnTmpl::DynCDSCalcFields(TDataSet* DataSet) { rprCalcArtNum(DataSet, Params && Params->AllDepts); }

// ---- content frames ----

void TRctMDContentFrame::AfterConstruction() {
  TRctBaseContentFrame::AfterConstruction();
  cb_EachRctInNewPage =
      PlaceCaptioned<TCheckBox>(this, this, "cb_EachRctInNewPage", "هر رسيد در يك صفحه جداگانه چاپ شود", 20, 384, 450);
  cb_ResetPageNum =
      PlaceCaptioned<TCheckBox>(this, this, "cb_ResetPageNum", "شماره صفحه در هر رسيد از يك آغاز شود", 40, 408, 430);
  cb_HideMinorPart =
      PlaceCaptioned<TCheckBox>(this, this, "cb_HideMinorPart", "سطرهاي فرعي (طرف حسابها) چاپ نشوند", 20, 432, 450);
  // Only the enabled state follows the click; the tick stays, so turning the page option off and
  // on again brings back the earlier choice.
  cb_EachRctInNewPage->OnClick = [this](TObject*) { cb_ResetPageNum->SetEnabled(cb_EachRctInNewPage->Checked()); };
  // The natures are not offered, since the chosen category brings its own.
  lbl_Natures->SetVisible(false);
  clb_Natures->SetVisible(false);
}

void TRctMDContentFrame::ParamsToControls(const TRctsParams& p) {
  // A set prints one category's layout: the category is to be chosen.
  catsFixed_ = true;
  // The base gets a copy with AllRctCats off, so the caller's parameters stay as they are until
  // ControlsToParams writes them.
  TRctsParams one;
  one.Assign(p);
  one.AllRctCats = false;
  TRctBaseContentFrame::ParamsToControls(one);
  cb_EachRctInNewPage->SetChecked(p.EachRctInNewPage);
  cb_ResetPageNum->SetChecked(p.ResetPageNum);
  cb_ResetPageNum->SetEnabled(p.EachRctInNewPage);
  cb_HideMinorPart->SetChecked(p.HideMinorPart);
}

void TRctMDContentFrame::ControlsToParams(TRctsParams& p) {
  TRctBaseContentFrame::ControlsToParams(p);
  // Forced after the base call, which may have written its own value; PrepareReceiptQuery refuses
  // a set with AllRctCats on.
  p.AllRctCats = false;
  p.EachRctInNewPage = cb_EachRctInNewPage->Checked();
  p.ResetPageNum = cb_ResetPageNum->Checked();
  p.HideMinorPart = cb_HideMinorPart->Checked();
}

void TRctZpdContentFrame::AfterConstruction() {
  TRctBaseContentFrame::AfterConstruction();
  cb_ColorCanceled =
      PlaceCaptioned<TCheckBox>(this, this, "cb_ColorCanceled", "رسيدهاي باطل شده با رنگ مشخص شوند", 20, 436, 450);
}

void TRctZpdContentFrame::LoadFor(const TRctsParams& p, bool forExcel) {
  ParamsToControls(p);
  // For a workbook the box is cleared and disabled. ControlsToParams then stores false, because it
  // asks for both enabled and ticked.
  cb_ColorCanceled->SetChecked(p.ColorCanceled && !forExcel);
  cb_ColorCanceled->SetEnabled(!forExcel);
}

void TRctZpdContentFrame::ControlsToParams(TRctsParams& p) {
  TRctBaseContentFrame::ControlsToParams(p);
  p.ColorCanceled = cb_ColorCanceled->Enabled() && cb_ColorCanceled->Checked();
}

void TRctZpdContentFrame::CheckParams() {
  TRctBaseContentFrame::CheckParams();
  // The natures are demanded only when all categories are taken; with none ticked there would be
  // nothing to list.
  if (rb_AllCats->Checked() && !clb_Natures->Checked(0) && !clb_Natures->Checked(1))
    throw Exception(u(SRctNoNature));
}

// ---- print dialogs ----

void TRctSinglePrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetText(u("چاپ رسيد"));
  rprSetupOnly(this);
  // The setup page is the only one shown, so the option is placed on it. Without that page the
  // pointer stays null, which LoadSetup and ApplySetup test.
  if (ts_PrintSetup)
    cb_HideMinorPart = PlaceCaptioned<TCheckBox>(this, ts_PrintSetup, "cb_HideMinorPart",
                                                 "سطرهاي فرعي (طرف حسابها) چاپ نشوند", 10, 4, 300);
}

void TRctSinglePrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  rprNoFormChoice(this);
  if (auto* t = dynamic_cast<TRctMDPrnTmpl*>(tpl); t && t->Params && cb_HideMinorPart)
    cb_HideMinorPart->SetChecked(t->Params->HideMinorPart);
}

void TRctSinglePrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  auto* t = dynamic_cast<TRctMDPrnTmpl*>(tpl);
  if (t && t->Params) {
    if (cb_HideMinorPart)
      t->Params->HideMinorPart = cb_HideMinorPart->Checked();
    // The option is stored and the query prepared before the base call, so the base receives a
    // template that already has its category's kind and column set.
    t->PrepareReceiptQuery();
  }
  TZpdPrintDlg::ApplySetup(tpl);
}

void TRctMultiPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetText(u("چاپ مجموعهاي از رسيدها"));
  rprAddPages(this, ts_Content, ContentFrame, ts_Filter, FilterFrame, ts_Sort, SortFrame);
}

void TRctMultiPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  rprNoFormChoice(this);
  auto* t = dynamic_cast<TRctMDPrnTmpl*>(tpl);
  if (!t || !t->Params)
    return;
  ContentFrame->ParamsToControls(*t->Params);
  TDataSetDef* dsd = RequireCFCRctDD().dsd_CFCRct;
  FilterFrame->LoadFilterDef(dsd, t->Params->Conditions, true);
  SortFrame->LoadFields(t->Params->SortOrder, dsd, true, true);
}

void TRctMultiPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  ContentFrame->CheckParams();
}

void TRctMultiPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  auto* t = dynamic_cast<TRctMDPrnTmpl*>(tpl);
  if (t && t->Params) {
    // The page contents and the sort order must be in Params before PrepareReceiptQuery, which
    // builds the clauses from them.
    ContentFrame->ControlsToParams(*t->Params);
    t->Params->SortOrder->SetSortList(SortFrame->GetSortList(), RequireCFCRctDD().dsd_CFCRct);
    t->PrepareReceiptQuery();
  }
  TZpdPrintDlg::ApplySetup(tpl);
}

void TRctsPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetText(u("چاپ فهرست رسيدها"));
  rprAddPages(this, ts_Content, ContentFrame, ts_Filter, FilterFrame, ts_Sort, SortFrame);
}

void TRctsPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  auto* t = dynamic_cast<TRctsPrnTmpl*>(tpl);
  if (!t || !t->Params)
    return;
  // LoadFor is used instead of ParamsToControls because it also sets the colour option, which
  // depends on whether the target is a workbook.
  ContentFrame->LoadFor(*t->Params, t->ForExcel);
  TDataSetDef* dsd = RequireRctDD().dsd_Rcts;
  FilterFrame->LoadFilterDef(dsd, t->Params->Conditions, true);
  SortFrame->LoadFields(t->Params->SortOrder, t->DynCDS ? t->DynCDS->GetDataSetDef(nullptr) : dsd, true, true);
}

void TRctsPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  ContentFrame->CheckParams();
}

void TRctsPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  // The base call comes first here, unlike in the receipt dialogs: PrepareQuery sets neither kind
  // nor column set, so the base does not wait for it.
  TZpdPrintDlg::ApplySetup(tpl);
  auto* t = dynamic_cast<TRctsPrnTmpl*>(tpl);
  if (!t || !t->Params)
    return;
  ContentFrame->ControlsToParams(*t->Params);
  t->Params->SortOrder->SetSortList(SortFrame->GetSortList(), RequireRctDD().dsd_Rcts);
  t->PrepareQuery();
}

void TRctCatsPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetText(u("چاپ فهرست انواع رسيد"));
  rprSetupOnly(this);
}

// ---- the list's prints ----

TPrnTemplate* TRctsCDSFrame::CreatePrnTemplate() {
  // The single and the set print share one template class; Params->SingleRct tells them apart.
  if (PrintMode == RctPrnList)
    return Create<TRctsPrnTmpl>(nullptr);
  return Create<TRctMDPrnTmpl>(nullptr);
}

void TRctsCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  if (auto* t = dynamic_cast<TRctMDPrnTmpl*>(tmpl)) {
    // A single print takes only the current row's key and the department choice; the list's
    // conditions do not matter to it. The query itself is left to the dialog's ApplySetup.
    if (PrintMode == RctPrnSingle) {
      t->Params->SingleRct = true;
      t->Params->RctKey = DynCDS->GetFieldInt(QStringLiteral("rc_Key"));
      t->Params->AllDepts = RctParams().AllDepts;
    } else {
      t->Params->Assign(RctParams());
    }
  } else if (auto* t = dynamic_cast<TRctsPrnTmpl*>(tmpl)) {
    // Colouring is an option of the print, not of the list, so the template's value is carried
    // over the Assign.
    const bool color = t->Params->ColorCanceled;
    t->Params->Assign(RctParams());
    t->Params->ColorCanceled = color;
    t->PrepareQuery();
  }
}

TZpdPrintDlg* TRctsCDSFrame::CreatePrnDlg() {
  switch (PrintMode) {
    case RctPrnSingle: return Create<TRctSinglePrnDlg>(nullptr);
    case RctPrnMulti: return Create<TRctMultiPrnDlg>(nullptr);
    // The fallback here is the list dialog, while CreatePrnTemplate falls back to the receipt
    // template, so a new print mode has to be added in both.
    default: return Create<TRctsPrnDlg>(nullptr);
  }
}
