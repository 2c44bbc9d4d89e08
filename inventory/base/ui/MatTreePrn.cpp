/*
 * Prints the goods list or tree, adding the kind, batch and warehouse choices to the general code
 * tree print. The content page loads its controls from TMatPrnParams, checks them and saves them
 * back; the dialog's ApplySetup then has the template turn the saved choices into joins,
 * conditions and captions. A report asks for its variables through GetReportVariable, which reads
 * the captions built there. The warehouse choice is split over two methods, ApplyJoins for the
 * join and WhereText for the condition, and these have to agree on SingleStock and StockKey.
 */
#include "inventory/base/ui/MatTreePrn.h"

#include "accounting/accounts/ui/DetListParams.h"
#include "client/Settings.h"
#include "client/VQParams.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/InvVQParams.h"
#include "inventory/base/ui/MatTreeFrame.h"
#include "inventory/base/ui/SelectMatByTreeDlg.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

#include <cmath>

VIVUR_DEFINE_CLASS(TMatTreePrnTmpl, TCodeTreePrnTmpl, nullptr, [](TClassBuilder<TMatTreePrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TMatPrnContentFrame, TCodeTreePrnContentFrame, CreatableFactory<TMatPrnContentFrame>(),
                   [](TClassBuilder<TMatPrnContentFrame>& b) {
                     b.Method("rb_StocksClick", &TMatPrnContentFrame::rb_StocksClick);
                   })
VIVUR_DEFINE_CLASS(TMatTreePrnDlg, TCodeTreePrnDlg, nullptr, [](TClassBuilder<TMatTreePrnDlg>&) {})

namespace {

// The rights to view the goods tree and to print the goods list; both are asked for before a
// template gets its parameters.
enum : int { FacMatTreeView = 432, FacMatListPrint = 555 };
constexpr int kMatPrnFilterGroup = 20;

TCodeTreePrnSpec matPrnSpec() {
  // These values are matched to the members by position, so their order has to follow the struct;
  // the ones set below go by name. The %d takes the level number.
  TCodeTreePrnSpec s{
      "mat",
      "فهرست کالاها و خدمات",
      "درخت کالاها و خدمات",
      "درخت كالاها",
      "فهرست كالاهاي عملياتي (سطح آخر)",
      "فهرست كالاهاي سطح %d",
      true,
      false,
      "فقط كالاهاي عملياتي (سطح آخر) چاپ شوند",
      "فقط كالاهاي يك سطح خاص چاپ شوند",
      "كالاهاي سطح ",
      "به علاوه كالاهاي عملياتي سطوح قبل",
      "محدوده كد كالا - از",
      SMatPrnBadCodes,
  };
  s.WholeIndent = true;
  s.CodePanelHeight = 190;
  s.CodeBtnHint = "انتخاب كالا يا خدمت";
  return s;
}

// Shared by the parameters and the content page, so both work with the same texts and options.
const TCodeTreePrnSpec kMatPrnSpec = matPrnSpec();

TDataDef* matPrnDD() { return RequireMatsDD().dd_Mats; }

// Called among the arguments of the base constructor, so the rights are required before the base
// template is built and the data definition is handed over after both calls return.
TDataDef* requireMatPrint() {
  TAccCltApp& a = RequireInvApp();
  a.RequireRight(FacMatTreeView);
  a.RequireRight(FacMatListPrint);
  return matPrnDD();
}

int matIndentSetting() {
  TSettings* s = RequireInvApp().GetSettings();
  // Rounded to the nearest whole number, halves away from zero: 2.5 gives 3. Without settings
  // there is no indent.
  return s ? int(std::lround(s->MatPrnIndent)) : 0;
}

// Names under which ApplyJoins and PrepareTheReport look the joins up in the dataset definition;
// they have to match it exactly, the alias included, or the join is not found and is left as it
// is.
const char kStockJoin[] = "_MatStock mst";
const char kGroupsJoin[] = "SubQuery";

}  // namespace

// ---- the parameters ----

TMatPrnParams::TMatPrnParams(TComponent* owner, int printKind)
    : TCodeTreePrnParams(owner, kMatPrnSpec, matPrnDD(), MatPrnFormKind, kMatPrnFilterGroup, printKind) {
  Indent = matIndentSetting();
}

void TMatPrnParams::ApplyJoins(TDataSetDef* dsd) const {
  if (!dsd)
    return;
  // An item can match through several of its groups at once, and distinct keeps it to one line.
  // The settings here are written for both cases, so a definition used before with one warehouse
  // is reset when all are chosen.
  dsd->Distinct = SingleStock;
  TDSDJoinTable* groups = dsd->FindJoinTable(QLatin1String(kGroupsJoin));
  TDSDJoinTable* stock = dsd->FindJoinTable(QLatin1String(kStockJoin));
  if (groups)
    groups->AlwaysJoint = SingleStock;
  if (stock) {
    stock->AlwaysJoint = SingleStock;
    // Without a warehouse the place in it has no row to come from.
    stock->JoinExp = SingleStock
                         ? QStringLiteral("(mst.mst_MatKey = mat_Key) and (mst.mst_StockKey = %1)").arg(StockKey)
                         : QStringLiteral("mst.mst_MatKey = -mat_Key");
  }
}

QString TMatPrnParams::WhereText(TDataSetDef* dsd) const {
  // Starts from the general conditions of the tree print and narrows them; a choice left at its
  // default adds nothing.
  QString where = TCodeTreePrnParams::WhereText(dsd);
  if (BatchedOnly)
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("mat_BatchBased = 1"));
  // Groups whose kind is not set stay with either kind.
  if (IsServiceCond == 1 || IsServiceCond == 2)
    TOrvaVQParams::AddAndCondition(
        where, QStringLiteral("((mat_IsService = %1) or ((mat_CDC > 0) and (mat_IsService = 0)))").arg(IsServiceCond));
  // The item itself or one of its groups related to the warehouse.
  if (SingleStock)
    TOrvaVQParams::AddAndCondition(
        where, QStringLiteral("(_SQ.mst_StockKey = %1) or (mst.mst_StockKey is not null)").arg(StockKey));
  return where;
}

void TMatPrnParams::BuildMatCaptions() {
  // The general captions come first, as the code range is then set anew in the inventory's
  // wording.
  BuildCaptions();
  CodeRangeCaption = TInvVQParams::CodeRangeCaption(StCode, EndCode);
  StockCaption =
      SingleStock
          ? QString::fromUtf8(SMatPrnOneStock).replace(QLatin1String("%s"), RequireStocksDD().GetStockName(StockKey))
          : u(SMatPrnAllStocks);
}

void TMatPrnParams::GetMatPrintVarValue(int id, QVariant& value) const {
  // 302 is the warehouse caption; other numbers are passed to the general tree print. The text is
  // the one from the last BuildMatCaptions, so that has to run after the choices change.
  if (id == 302)
    value = StockCaption;
  else
    GetPrintVar(id, value);
}

void TMatPrnParams::DeclareMatPrintVars(TDataDef* dataDef) {
  RegisterListVariables(dataDef, {"توصيف سطرهاي گزارش", "محدوده كد كالا", "انبار كالاها"});
}

// ---- the template ----

TMatTreePrnTmpl::TMatTreePrnTmpl(TComponent* owner, int printKind)
    : TCodeTreePrnTmpl(owner, true, MatPrnFormKind, RequireInvApp().GetSettings()->GetMDDefNum(MatPrnFormKind),
                       RequireInvApp().SingleMDCDS(), RequireInvApp().SingleZpdCDS(),
                       static_cast<IAppServer*>(RequireInvApp().DCOMConn()), requireMatPrint()),
      Params(std::make_unique<TMatPrnParams>(this, printKind)) {
  PrintKind = printKind;
}

TMatTreePrnTmpl::TMatTreePrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TCodeTreePrnTmpl(owner, dataDef ? dataDef : matPrnDD()) {
  // No parameters exist after this constructor; CreateParams makes them later, and until then
  // GetReportVariable leaves its value alone.
  PrintKind = MatPrnTree;
}

TMatTreePrnTmpl::~TMatTreePrnTmpl() = default;

void TMatTreePrnTmpl::CreateParams(TDataDef* dataDef) {
  TAccCltApp& a = RequireInvApp();
  // Checked here because the constructor that takes a data definition does not go through
  // requireMatPrint.
  a.CheckRight(FacMatTreeView);
  a.CheckRight(FacMatListPrint);
  TCodeTreePrnTmpl::CreateParams(dataDef);
  PrintKind = MatPrnTree;
  ForExport = true;
  // Replaces parameters made earlier, with the choices back at their starting values and the whole
  // tree as the print kind.
  Params = std::make_unique<TMatPrnParams>(this, MatPrnTree);
}

void TMatTreePrnTmpl::ApplyParams() {
  // The joins are set before the tree parameters because the warehouse condition refers to them,
  // and the captions come last. Params has to exist by now.
  Params->ApplyJoins(MainDSD());
  ApplyTreeParams();
  Params->BuildMatCaptions();
}

void TMatTreePrnTmpl::GetReportVariable(int id, QVariant& value) const {
  if (Params)
    Params->GetMatPrintVarValue(id, value);
}

void TMatTreePrnTmpl::PrepareTheReport(bool background) {
  TCodeTreePrnTmpl::PrepareTheReport(background);
  // With one warehouse the place in it can be printed, so there is nothing to explain; a
  // background run shows no message box.
  if (Params->SingleStock || background)
    return;
  TDataSetDef* dsd = MainDSD();
  TDSDJoinTable* stock = dsd ? dsd->FindJoinTable(QLatin1String(kStockJoin)) : nullptr;
  // Shown when the report uses the warehouse join although no warehouse was chosen: ApplyJoins has
  // then made the join match nothing, and the place stays empty. The test follows the general
  // preparation.
  if (stock && stock->Used())
    ShowMessageDlg(u(SMatPrnLocationNote), mtInformation, MsgBtn(mbOK));
}

// ---- the content page ----

void TMatPrnContentFrame::AfterConstruction() {
  TCodeTreePrnContentFrame::AfterConstruction();
  BuildPage(kMatPrnSpec);
  cb_IsServiceCond = PlaceControl<TComboBox>(this, pnl_Clt, "cb_IsServiceCond", 200, 44, 200, 24);
  cb_IsServiceCond->SetStyle(csDropDownList);
  // The position is stored as IsServiceCond and compared with mat_IsService: 0 both kinds, 1
  // goods, 2 services. Reordering the texts would change the filter.
  for (const char* item : {"كالاها و خدمات", "فقط كالاها", "فقط خدمات"})
    cb_IsServiceCond->Items()->Add(u(item));
  cb_BatchedOnly = PlaceCaptioned<TCheckBox>(this, pnl_Clt, "cb_BatchedOnly", "فقط كالاهاي مرتبط با بچ", 10, 76, 300);
  TreePrnLabel(this, pnl_Clt, "lbl_Stocks", " انبار ", 10, 108, 60);
  rb_AllStocks = PlaceCaptioned<TRadioButton>(this, pnl_Clt, "rb_AllStocks", "تمام انبارها", 80, 108, 150);
  rb_SingleStock = PlaceCaptioned<TRadioButton>(this, pnl_Clt, "rb_SingleStock", "يك انبار خاص", 80, 140, 150);
  cb_Stocks = PlaceControl<TComboBox>(this, pnl_Clt, "cb_Stocks", 240, 140, 220, 24);
  cb_Stocks->SetStyle(csDropDownList);
  // Both buttons get the handler, since the warehouse list has to follow a change in either
  // direction.
  for (TRadioButton* r : {rb_AllStocks, rb_SingleStock})
    r->OnClick = [this](TObject* s) { rb_StocksClick(s); };
}

void TMatPrnContentFrame::mat_CodeBtnClick(TZfdCodeEdit* e) {
  // "//" opens the name search, any other text the tree.
  QString code = e->GetCode();
  int key = 0;
  // The edit changes only when an item was picked. The search covers goods and services alike,
  // whatever kind the page has chosen, and the returned key is not needed here.
  if (SelectMatByText(nullptr, MatPickAny, code, false, 0, MatKindAll, key))
    e->SetCode(code);
}

void TMatPrnContentFrame::rb_StocksClick(TObject*) { cb_Stocks->SetEnabled(rb_SingleStock->Checked()); }

int TMatPrnContentFrame::chosenStock() const { return TInvVQParams::SelectedComboKey(cb_Stocks); }

void TMatPrnContentFrame::LoadChoices(const TCodeTreePrnParams& base, int kind) {
  TCodeTreePrnContentFrame::LoadChoices(base, kind);
  // The cast is unchecked, so this page has to be given TMatPrnParams, here as in SaveChoices.
  const auto& p = static_cast<const TMatPrnParams&>(base);
  cb_IsServiceCond->SetItemIndex(p.IsServiceCond);
  cb_BatchedOnly->SetChecked(p.BatchedOnly);
  RequireStocksDD().FillStockCombo(cb_Stocks, p.StockKey);
  rb_SingleStock->SetChecked(p.SingleStock);
  rb_AllStocks->SetChecked(!p.SingleStock);
  // Called by hand so that the warehouse list is enabled or greyed correctly from the start.
  rb_StocksClick(nullptr);
}

void TMatPrnContentFrame::CheckChoices() const {
  TCodeTreePrnContentFrame::CheckChoices();
  // One warehouse without a selected one would give a condition on no valid key, so the choice is
  // stopped here with an exception before it is saved.
  if (rb_SingleStock->Checked() && chosenStock() <= 0)
    throw Exception(u(SMatPrnNoStock));
}

void TMatPrnContentFrame::SaveChoices(TCodeTreePrnParams& base) const {
  TCodeTreePrnContentFrame::SaveChoices(base);
  auto& p = static_cast<TMatPrnParams&>(base);
  // A box without a selection gives -1, which is stored as 0, both kinds.
  p.IsServiceCond = std::max(0, cb_IsServiceCond->ItemIndex());
  p.BatchedOnly = cb_BatchedOnly->Checked();
  p.SingleStock = rb_SingleStock->Checked();
  // For all warehouses the key is cleared, so a selection left in the disabled list is not kept.
  p.StockKey = p.SingleStock ? chosenStock() : 0;
}

// ---- the dialog ----

TMatTreePrnDlg::TMatTreePrnDlg(TComponent* owner, int printKind) : TCodeTreePrnDlg(owner, printKind, SMatPrnCaption) {}

TCodeTreePrnContentFrame* TMatTreePrnDlg::MakeContentFrame(TTabSheet* page) {
  // The page is kept in ContentFrame as well as returned, for use with its own type.
  return ContentFrame = FillPage<TMatPrnContentFrame>(this, page, "ContentFrame");
}

void TMatTreePrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  // The general setup runs first, because ApplyParams works from the choices it has saved.
  TCodeTreePrnDlg::ApplySetup(tpl);
  // The joins and the warehouse's caption follow the saved choices.
  if (auto* t = dynamic_cast<TMatTreePrnTmpl*>(tpl))
    t->ApplyParams();
}
