/*
 * Prints the inventory centres as an indented tree or a flat list, on top of the shared code tree
 * print classes. The dialog makes a content frame, which loads its controls from the parameters,
 * checks them and saves them back; the parameters then turn the chosen roles into a query
 * condition. The template owns the parameters and answers the report's virtual fields. Definitions
 * come from the centres' definition module, so that module has to exist before a template or its
 * parameters are made.
 */
#include "inventory/base/ui/InvCenterTreePrn.h"

#include "accounting/accounts/ui/DetListDlg.h"
#include "accounting/accounts/ui/DetListParams.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/SelectInvCenterByTreeDlg.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

#include <cmath>

VIVUR_DEFINE_CLASS(TInvCenterTreePrnTmpl, TCodeTreePrnTmpl, nullptr, [](TClassBuilder<TInvCenterTreePrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TInvCenterPrnContentFrame, TCodeTreePrnContentFrame, CreatableFactory<TInvCenterPrnContentFrame>(),
                   [](TClassBuilder<TInvCenterPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TInvCentersTreePrnDlg, TCodeTreePrnDlg, nullptr, [](TClassBuilder<TInvCentersTreePrnDlg>&) {})

namespace {

enum : int { FacICTreeView = 440, FacICTreePrint = 556 };
constexpr int kICPrnKind = 322;
constexpr int kICPrnFilterGroup = 22;

TCodeTreePrnSpec icpSpec() {
  TCodeTreePrnSpec s{
      "ic",
      "فهرست مراکز مصرف يا تامين کالا و خدمات",
      "درخت مراکز مصرف يا تامين کالا و خدمات",
      "درخت مراكز",
      "فهرست مراكز عملياتي (سطح آخر)",
      "فهرست مراكز سطح %d",
      true,
      false,
      "فقط مراكز عملياتي (سطح آخر) چاپ شوند",
      "فقط مراكز يك سطح خاص چاپ شوند",
      "مراكز سطح ",
      "به علاوه مراكز عملياتي سطوح قبل",
      "محدوده كد مركز - از",
      SICPrnBadCodes,
  };
  s.WholeIndent = true;
  s.CodePanelHeight = 170;
  s.CodeBtnHint = "انتخاب مركز";
  return s;
}

// Built once at static initialisation and read by both the parameters and the content page, so the
// two work from the same captions and options.
const TCodeTreePrnSpec kICPrnSpec = icpSpec();

TDataDef* icpDD() { return RequireInvCentersDD().dd_InvCenters; }
TDataSetDef* icpDSD() { return RequireInvCentersDD().dsd_InvCenters; }

// Evaluated as an argument of the base constructor, so both rights are required before any part of
// the template is built.
TDataDef* requireICTreePrint() {
  TAccCltApp& a = RequireInvApp();
  a.RequireRight(FacICTreeView);
  a.RequireRight(FacICTreePrint);
  return icpDD();
}

// Rounds to the nearest whole number, halves away from zero: 7.4 gives 7 and 7.5 gives 8. Without
// settings the indent is 0.
int icpIndentSetting() {
  TSettings* s = RequireInvApp().GetSettings();
  return s ? int(std::lround(s->ICPrnIndent)) : 0;
}

}  // namespace

// ---- the parameters ----

TInvCenterPrnParams::TInvCenterPrnParams(TComponent* owner, int printKind)
    : TCodeTreePrnParams(owner, kICPrnSpec, icpDD(), kICPrnKind, kICPrnFilterGroup, printKind) {
  Indent = icpIndentSetting();
  // Roles starts equal to the full mask, so WhereText adds no role condition until the choice is
  // narrowed.
  AllRoles = AllPickBits(icpDSD(), QStringLiteral("ic_Roles"));
  Roles = AllRoles;
}

QString TInvCenterPrnParams::WhereText(TDataSetDef* dsd) const {
  QString where = TCodeTreePrnParams::WhereText(dsd);
  // With every role chosen the condition is left out, so centres whose ic_Roles is 0 or null still
  // print. A narrower choice drops them: Roles = 5 gives (ic_Roles & 5) <> 0, which keeps a centre
  // with roles 4 and rejects one with roles 2 or 0.
  if (Roles != AllRoles)
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("(ic_Roles & %1) <> 0").arg(Roles));
  return where;
}

void TInvCenterPrnParams::DeclarePrintVars(TDataDef* dataDef) {
  RegisterListVariables(dataDef, {"توصيف سطرهاي گزارش", "محدوده كد مركز"});
}

// ---- the template ----

TInvCenterTreePrnTmpl::TInvCenterTreePrnTmpl(TComponent* owner, int printKind)
    : TCodeTreePrnTmpl(owner, true, kICPrnKind, RequireInvApp().GetSettings()->GetMDDefNum(kICPrnKind),
                       RequireInvApp().SingleMDCDS(), RequireInvApp().SingleZpdCDS(),
                       static_cast<IAppServer*>(RequireInvApp().DCOMConn()), requireICTreePrint()),
      Params(std::make_unique<TInvCenterPrnParams>(this, printKind)) {
  PrintKind = printKind;
}

// Params stays empty here, so TreeParams returns null until CreateParams fills it.
TInvCenterTreePrnTmpl::TInvCenterTreePrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TCodeTreePrnTmpl(owner, dataDef ? dataDef : icpDD()) {
  PrintKind = ICPrnTree;
}

TInvCenterTreePrnTmpl::~TInvCenterTreePrnTmpl() = default;

// The rights are checked first, so a refusal leaves the template's kind and parameters as they
// were. Any earlier parameters are replaced.
void TInvCenterTreePrnTmpl::CreateParams(TDataDef* dataDef) {
  TAccCltApp& a = RequireInvApp();
  a.CheckRight(FacICTreeView);
  a.CheckRight(FacICTreePrint);
  TCodeTreePrnTmpl::CreateParams(dataDef);
  PrintKind = ICPrnTree;
  ForExport = true;
  Params = std::make_unique<TInvCenterPrnParams>(this, ICPrnTree);
}

// Reached from the handlers of dd_InvCenters, which find the template through
// IInvCenterVDataSource; the content id alone picks the value.
void TInvCenterTreePrnTmpl::GetInvCenterVData(const TDataDef*, int contentId, QVariant& value) {
  GetReportVariable(contentId, value);
}

// ---- the content page ----

void TInvCenterPrnContentFrame::AfterConstruction() {
  TCodeTreePrnContentFrame::AfterConstruction();
  BuildPage(kICPrnSpec);
  TreePrnLabel(this, pnl_Clt, "lbl_Roles", "نقش(هاي) مراكز", 10, 44);
  // The list box exists only from here on, so loading, checking and saving choices must come after
  // construction.
  clb_Roles = PlaceControl<TCheckListBox>(this, pnl_Clt, "clb_Roles", 200, 44, 220, 116);
}

void TInvCenterPrnContentFrame::ic_CodeBtnClick(TZfdCodeEdit* e) {
  QString code = e->GetCode();
  int key = 0;
  // The edit changes only when a centre was picked. The key is dropped because the range is held
  // as codes.
  if (SelectInvCenterByText(ICPickAny, code, key, -1, false, false))
    e->SetCode(code);
}

void TInvCenterPrnContentFrame::LoadChoices(const TCodeTreePrnParams& p, int kind) {
  TCodeTreePrnContentFrame::LoadChoices(p, kind);
  // The cast is unchecked: this page must be given TInvCenterPrnParams and no other kind of tree
  // parameters.
  LoadListBits(clb_Roles, RequireInvCentersDD().RolesField(), static_cast<const TInvCenterPrnParams&>(p).Roles);
}

void TInvCenterPrnContentFrame::CheckChoices() const {
  TCodeTreePrnContentFrame::CheckChoices();
  // An empty choice has to be refused, since a mask of 0 would make the condition (ic_Roles & 0)
  // <> 0, which no row meets.
  if (SavedListBits(clb_Roles) == 0)
    throw Exception(u(SICPrnNoRoles));
}

void TInvCenterPrnContentFrame::SaveChoices(TCodeTreePrnParams& p) const {
  TCodeTreePrnContentFrame::SaveChoices(p);
  static_cast<TInvCenterPrnParams&>(p).Roles = SavedListBits(clb_Roles);
}

// ---- the dialog ----

TInvCentersTreePrnDlg::TInvCentersTreePrnDlg(TComponent* owner, int printKind)
    : TCodeTreePrnDlg(owner, printKind, SICPrnTitle, "ts_Order") {}

void TInvCentersTreePrnDlg::AfterConstruction() {
  TCodeTreePrnDlg::AfterConstruction();
  // A second name for the base dialog's sort page, not a page of its own; it is read after the
  // base call, which has to come first.
  ts_Order = ts_SortOrder;
}

// Keeps the frame under its own type as well, so ContentFrame and the pointer the base dialog
// receives are the same object.
TCodeTreePrnContentFrame* TInvCentersTreePrnDlg::MakeContentFrame(TTabSheet* page) {
  return ContentFrame = FillPage<TInvCenterPrnContentFrame>(this, page, "ContentFrame");
}
