/*
 * Shows inventory centres as a filtered report, lets one be picked from it, and prints it. One
 * parameters object holds the choices: the dialog pages load it, check it and save back to it, and
 * ApplyToDef turns it into the condition, order and captions of a data set definition. The list
 * frame and the print template each own such an object, and the frame copies its own into the
 * template before printing. Both dialogs reuse the same content page, so a new choice needs a
 * field, a line in Assign, a condition, and a control loaded and saved there.
 */
#include "inventory/base/ui/InvCenterListCDSFrame.h"

#include "accounting/accounts/ui/DetListCDSFrame.h"
#include "accounting/accounts/ui/DetTreeCDSFrame.h"
#include "accounting/accounts/ui/InfoDlgs.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/ICInfoDlg.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/InvCenterTreeCDSFrame.h"
#include "inventory/base/ui/InvCentersDD_DM.h"
#include "inventory/base/ui/InvVQParams.h"
#include "inventory/base/ui/SelectInvCenterByTreeDlg.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/framework/VivURParams.h"

VIVUR_DEFINE_CLASS(TInvCenterListCDSFrame, TPickListCDSFrame, nullptr, [](TClassBuilder<TInvCenterListCDSFrame>& b) {
  using F = TInvCenterListCDSFrame;
  // These strings are the names by which the menu items and handlers are looked up, so they must
  // stay in step with the form text that DfmResources adds.
  b.MemberField("mi_EditInvCenter", &F::mi_EditInvCenter);
  b.MemberField("mi_EditDet", &F::mi_EditDet);
  b.MemberField("mi_EditAddrBook", &F::mi_EditAddrBook);
  b.Method("mi_EditInvCenterClick", &F::mi_EditInvCenterClick);
  b.Method("mi_EditDetClick", &F::mi_EditDetClick);
  b.Method("mi_EditAddrBookClick", &F::mi_EditAddrBookClick);
})
VIVUR_DEFINE_CLASS(TICLInvCenterParamsFrame, TFrame, nullptr, [](TClassBuilder<TICLInvCenterParamsFrame>&) {})
VIVUR_DEFINE_CLASS(TInvCenterListDlg, TListDlgBase, nullptr, [](TClassBuilder<TInvCenterListDlg>&) {})
VIVUR_DEFINE_CLASS(TInvCenterListPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TInvCenterListPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TInvCenterListPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TInvCenterListPrnDlg>&) {})

namespace {

using LP = TVivURParams;

// Right numbers handed to RequireRight and CheckRight. The list needs the first; printing needs
// both.
enum : int { FacICList = 440, FacICListPrint = 556 };
// Size of the content page, whose controls sit at fixed coordinates. The rightmost ones end at 350
// + 160 = 510 and the lowest at 308 + 24 = 332, so a control placed further out needs a larger
// page.
constexpr int kICLWidth = 520, kICLHeight = 380;

void addICL(QString& where, const QString& cond) { TOrvaVQParams::AddAndCondition(where, cond); }

TDataDef* iclDD() { return RequireInvCentersDD().dd_InvCenterList; }
TDataSetDef* iclDSD() { return RequireInvCentersDD().dsd_InvCenterList; }

// Reads a field of the current row, giving 0 when the data set is closed or has no rows. Callers
// therefore test for a key above 0 and need no check of their own that a row exists.
int iclCurrentInt(TDynamicCDS* ds, const char* field) {
  return ds->Active() && !ds->IsEmpty() ? ds->GetFieldInt(QString::fromLatin1(field)) : 0;
}

// Text counterpart of iclCurrentInt: an empty string stands for no current row as well as for an
// empty field.
QString iclCurrentText(TDynamicCDS* ds, const char* field) {
  return ds->Active() && !ds->IsEmpty() ? ds->FieldByName(QString::fromLatin1(field))->AsString() : QString();
}

// A code range and pattern over a code column.
void addCodeConds(QString& where, const char* column, const QString& st, const QString& end, const QString& pat) {
  // Each part is optional and the filled ones are joined by "and". For det_Code with start 100,
  // end 200 and no pattern, where gains a >= and a <= condition, both ends included. Three blanks
  // leave where untouched, which WhereText relies on when it tests whether there are any detail
  // conditions.
  const QString c = QString::fromLatin1(column);
  if (!st.isEmpty())
    addICL(where, c + QStringLiteral(" >= ") + LP::SqlText(st));
  if (!end.isEmpty())
    addICL(where, c + QStringLiteral(" <= ") + LP::SqlText(end));
  if (!pat.isEmpty())
    addICL(where, c + QStringLiteral(" like ") + LP::SqlText(pat));
}

// Checks both rights and then returns the data definition, so that the check can run inside the
// template constructor's argument list, before the base class is built.
TDataDef* requireICListPrint() {
  TAccCltApp& a = RequireInvApp();
  a.RequireRight(FacICList);
  a.RequireRight(FacICListPrint);
  return iclDD();
}

template <class T>
T* iclPlace(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width, int height) {
  return PlaceControl<T>(owner, parent, name, left, top, width, height);
}

TLabel* iclLabel(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int left, int top) {
  auto* l = iclPlace<TLabel>(owner, parent, name, left, top, 170, 20);
  l->SetCaption(u(caption));
  return l;
}

// The centre code edits open the centre picker (any centre) at their code;
// the detail code edits the detail picker.
TZfdCodeEdit* centreCodeEdit(TComponent* owner, TWinControl* parent, const char* name, int top, bool pattern) {
  auto* e = iclPlace<TZfdCodeEdit>(owner, parent, name, 200, top, 140, 24);
  e->SetAllowPattern(pattern);
  // A pattern edit gets no picker button, since a picked code would replace the pattern. The null
  // test also covers an edit that has no button to offer.
  if (TZfdNoDataEllipsisBtn* b = pattern ? nullptr : e->EllipsisBtn()) {
    b->SetExists(true);
    b->OnClick = [e](TObject*) {
      // The typed code goes in as the starting point and comes back as the chosen one. The key is
      // required by the call but dropped, because these edits hold only a code; a cancelled pick
      // leaves the edit as it was.
      QString code = e->GetCode();
      int key = 0;
      if (SelectInvCenterByText(ICPickAny, code, key, -1, false, false))
        e->SetCode(code);
    };
  }
  return e;
}

// As centreCodeEdit, but the picker is attached by the accounting module's helper. Pattern edits
// again go without.
TZfdCodeEdit* detCodeEdit(TComponent* owner, TWinControl* parent, const char* name, int top, bool pattern) {
  auto* e = iclPlace<TZfdCodeEdit>(owner, parent, name, 200, top, 140, 24);
  e->SetAllowPattern(pattern);
  if (!pattern)
    AttachCodePicker(e, false);
  return e;
}

// Fills the combo with an "all" item followed by the groups in code order, each carrying its key
// in the object slot. With groups keyed 7 and 9 and selected = 9, the items are all, 7, 9 and the
// index becomes 3 - 1 = 2. A selected key that is 0 or no longer in the table leaves the index at
// 0, the "all" item.
void fillSalesCalcGroups(TComboBox* combo, int selected) {
  combo->Items()->Clear();
  combo->Items()->Add(u("تمام موارد"));
  int index = 0;
  TAccCltApp& a = RequireInvApp();
  // The request data set belongs to the application and is shared, so this guard closes it on
  // every way out, including an exception while opening or reading.
  struct Close {
    TAccCltApp& a;
    ~Close() { a.ReqCDS()->Close(); }
  } close{a};
  a.OpenReqSQL(QStringLiteral("scg_Key, scg_Code, scg_Name from _SalesCalcGroups order by scg_Code"), {});
  TOrvaCDS* ds = a.ReqCDS();
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int key = ds->Fields()[0]->AsInteger();
    // The integer key is stored in the pointer itself. It must never be dereferenced or freed as
    // an object; SaveParams gets the key back through SelectedComboKey.
    combo->Items()->AddObject(ds->Fields()[1]->AsString() + QStringLiteral("  ") + ds->Fields()[2]->AsString(),
                              reinterpret_cast<TObject*>(intptr_t(key)));
    if (key == selected)
      index = combo->Items()->Count() - 1;
  }
  combo->SetItemIndex(index);
}

// Creates a frame on a tab page and makes it fill the page. The dialog passed as owner is
// responsible for destroying it.
template <class Frame>
Frame* iclEmbed(TComponent* owner, TTabSheet* sheet, const char* name) {
  auto* f = MakeControl<Frame>(owner, sheet, QString::fromLatin1(name));
  f->SetAlign(alClient);
  return f;
}

}  // namespace

// ---- parameters ----

TInvCenterListParams::TInvCenterListParams() : TListParamsBase(iclDD(), InvCenterListKind, InvCenterListFilterGroup) {
  // The centres data module must already exist, as both the definition and the role bits are read
  // from it. Roles starts equal to AllRoles, which WhereText takes as no role condition.
  InitFirmKinds(iclDSD());
  AllRoles = AllPickBits(iclDSD(), QStringLiteral("ic_Roles"));
  Roles = AllRoles;
}

// Copies field by field, so a field added to the class is silently lost on the way to the print
// template unless it is added here too. AllRoles travels with Roles because WhereText compares the
// two.
void TInvCenterListParams::Assign(const TInvCenterListParams& s) {
  ICMode = s.ICMode;
  ICLevel = s.ICLevel;
  ICIPL = s.ICIPL;
  ICStCode = s.ICStCode;
  ICEndCode = s.ICEndCode;
  ICCodePat = s.ICCodePat;
  SrchStr = s.SrchStr;
  Roles = s.Roles;
  AllRoles = s.AllRoles;
  RelToDet = s.RelToDet;
  DetStCode = s.DetStCode;
  DetEndCode = s.DetEndCode;
  DetCodePat = s.DetCodePat;
  SalesCalcGroup = s.SalesCalcGroup;
  AssignABConds(s);
  assignDefs(s);
}

// Builds the condition from the free filter first, then adds one piece for each choice that
// restricts something. It changes neither the parameters nor dsd's WhereClause; BuildWhere does
// the storing.
QString TInvCenterListParams::WhereText(TDataSetDef* dsd) const {
  QString where = FilterDef->AsWhereStr(dsd, false);
  if (ICMode == 1)
    addICL(where, QStringLiteral("ic_CDC = 0"));
  else if (ICMode == 2)
    addICL(where, ListLevelCond(QStringLiteral("ic_Level"), ICLevel, ICIPL, QStringLiteral("ic_CDC = 0")));
  addCodeConds(where, "ic_Code", ICStCode, ICEndCode, ICCodePat);
  if (!SrchStr.isEmpty())
    addICL(where, ListLikeText(QStringLiteral("ic_Name"), SrchStr, false));
  // A centre passes when it has at least one of the chosen roles. With Roles = 5, a centre holding
  // 4 passes since 4 & 5 = 4, while one holding 2 fails. When all roles are chosen the test is
  // left out, so centres with no role at all are listed too.
  if (Roles != AllRoles)
    addICL(where, QStringLiteral("(ic_Roles & %1) <> 0").arg(Roles));
  // The detail conditions are gathered apart because they join in two ways. If RelToDet is set
  // they apply directly, next to the demand for a detail. Otherwise they are wrapped, so that a
  // start code of 100 drops centres whose detail code is lower but keeps those with no detail.
  QString det;
  addCodeConds(det, "det_Code", DetStCode, DetEndCode, DetCodePat);
  if (RelToDet) {
    addICL(where, QStringLiteral("ic_DetKey is not null"));
    addICL(where, det);
  } else if (!det.isEmpty()) {
    // A centre without detail passes the detail conditions.
    addICL(where, QStringLiteral("(ic_DetKey is null) or (%1)").arg(det));
  }
  // Group 0 means all groups and adds nothing.
  if (SalesCalcGroup > 0)
    addICL(where, QStringLiteral("ic_SalesCalcGroupKey = %1").arg(SalesCalcGroup));
  AddABWhere(where);
  return where;
}

void TInvCenterListParams::BuildWhere(TDataSetDef* dsd) const { dsd->WhereClause = WhereText(dsd); }

void TInvCenterListParams::BuildOrder(TDataSetDef* dsd) const { ListOrderBy(dsd, SortDef, "ic_Code"); }

// The positions are fixed: caption i is print variable 300 + i, and DeclarePrintVars lists its
// descriptions in the same order. Inserting a caption in the middle would shift the variables used
// by existing print templates.
void TInvCenterListParams::BuildCaptions(TDataSetDef* dsd) {
  if (ICMode == 0) {
    Captions[0] = u("فهرست تمام مراکز");
  } else if (ICMode == 1) {
    Captions[0] = u("فهرست مراکز عملياتي (سطح آخر)");
  } else {
    Captions[0] = FormatV(u("فهرست مراکز سطح %d"), ICLevel);
    if (ICIPL)
      Captions[0] += u(" (يا عملياتي سطوح قبل)");
  }
  Captions[1] = TInvVQParams::CodeRangeCaption(ICStCode, ICEndCode);
  // The "only with detail" text and the code range share one caption, with a space between them
  // only when both are present.
  QString det = RelToDet ? u("فقط مراکز داراي تفصيلي") : QString();
  const QString detRange = TInvVQParams::CodeRangeCaption(DetStCode, DetEndCode);
  if (!detRange.isEmpty())
    det += (det.isEmpty() ? QString() : QStringLiteral(" ")) + detRange;
  Captions[2] = det;
  Captions[3] = RequireInvCentersDD().GetRolesCaption(Roles);
  Captions[4] = IsFirmCaption();
  Captions[5] = FirmKindsCaption(dsd);
  Captions[6] = FilterDef->AsCaptionStr();
  Captions[7] = SortDef->AsCaptionStr(dsd);
}

// Writes all the choices into dsd. Changing a parameter has no effect on the query or the captions
// until this runs again.
void TInvCenterListParams::ApplyToDef(TDataSetDef* dsd) {
  ApplyGeoLocJoin(dsd);
  BuildWhere(dsd);
  BuildOrder(dsd);
  BuildCaptions(dsd);
}

void TInvCenterListParams::GetPrintVarValue(int id, QVariant& value) const {
  // The upper bound follows the array size: with 8 captions, ids 300 to 307 are answered, so 303
  // gives Captions[3], the roles.
  if (id >= 300 && id < 300 + int(Captions.size()))
    value = Captions[id - 300];
}

void TInvCenterListParams::DeclarePrintVars(TDataDef* dataDef) {
  RegisterListVariables(dataDef,
                        {"توصيف سطرهاي گزارش", "محدوده كد مرکز", "محدوده كد تفصيلي", "نقش(ها)",
                         "محتواي فهرست (اشخاص حقيقي يا حقوقي)", "انواع شركت (سازمان)", "شرايط سطرها", "ترتيب سطرها"});
}

// ---- the frame ----

TInvCenterListCDSFrame::TInvCenterListCDSFrame(bool selectMode, int role, bool leavesOnly)
    : TPickListCDSFrame(std::make_unique<TInvCenterListParams>(), selectMode) {
  // Turns a role number into its bit, so role 2 gives 1 << 2 = 4. This replaces the full set from
  // the parameters' constructor; a negative role keeps that set.
  if (role >= 0)
    ICParams().Roles = 1 << role;
  if (leavesOnly)
    ICParams().ICMode = 1;
}

QStringList TInvCenterListCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << InvBaseFormText("TInvCenterListCDSFrame");
}

void TInvCenterListCDSFrame::ApplyParams() {
  // These fields are switched on whatever columns the chosen form shows, because the menu
  // commands, the key messages and the picker's result read them from the current row. Without
  // them those reads would depend on the form's layout.
  for (const char* n : {"ic_Key", "ic_Code", "ic_DetKey", "ic_DetCode", "det_AddressBookKey"})
    MainDSD->UseFieldByName(QString::fromLatin1(n), true);
  ICParams().ApplyToDef(MainDSD);
}

TReportDlg* TInvCenterListCDSFrame::CreateReportDlg() {
  auto* dlg = Create<TInvCenterListDlg>(nullptr);
  dlg->SetText(u(SICListTitle));
  return dlg;
}

TPrnTemplate* TInvCenterListCDSFrame::CreatePrnTemplate() { return Create<TInvCenterListPrnTmpl>(nullptr); }

void TInvCenterListCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  // The template gets a copy of the choices, so changes made in the print dialog do not reach the
  // list on screen.
  if (auto* t = dynamic_cast<TInvCenterListPrnTmpl*>(tmpl))
    t->Params->Assign(ICParams());
}

TZpdPrintDlg* TInvCenterListCDSFrame::CreatePrnDlg() {
  auto* dlg = Create<TInvCenterListPrnDlg>(nullptr);
  dlg->SetText(u(SICListPrintTitle));
  return dlg;
}

void TInvCenterListCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  // A design instance stops here, without the caption and the list hooks that belong to a running
  // list.
  if (DesignInstance)
    return;
  SetCaption(u(SICListTitle));
  // The first hook opens the current centre for editing; the second keeps the menu items in step
  // with the current row.
  setUpList([this] { mi_EditInvCenterClick(nullptr); }, [this] { InitiateAction(); });
}

void TInvCenterListCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  TReportCDSFrame::FrameKeyDown(key, shift);
  bool done = pickListKey(key, shift, mi_EditInvCenter);
  // Ctrl+Enter opens the address-book entry and Alt+Enter the detail account. The combination must
  // be exact: with Shift added, neither matches.
  if (!done && key == 13 && (onlyShift(shift, ssCtrl) || onlyShift(shift, ssAlt))) {
    // Consumed without action in a picker.
    if (!SelectMode) {
      // The enabled states are refreshed first, so the click acts on the present row and not on
      // the one last looked at.
      InitiateAction();
      ClickBarMenuItem(onlyShift(shift, ssCtrl) ? mi_EditAddrBook : mi_EditDet, tb_Master, btn_EditByDlg);
    }
    done = true;
  }
  if (done)
    key = 0;
}

void TInvCenterListCDSFrame::WndProc(TMessage& message) {
  // Answers other windows asking which centre or detail is current. The reply is 0 when there is
  // no row, and for the detail also when the centre has none.
  if (message.Msg == WM_ASK_IC_KEY) {
    message.Result = iclCurrentInt(DynCDS.get(), "ic_Key");
    return;
  }
  if (message.Msg == WM_ASK_DET_KEY) {
    message.Result = iclCurrentInt(DynCDS.get(), "ic_DetKey");
    return;
  }
  TReportCDSFrame::WndProc(message);
}

void TInvCenterListCDSFrame::GetInvCenterVData(const TDataDef*, int contentId, QVariant& value) {
  ICParams().GetPrintVarValue(contentId, value);
}

void TInvCenterListCDSFrame::InitiateAction() {
  mi_EditAddrBook->SetEnabled(iclCurrentInt(DynCDS.get(), "det_AddressBookKey") > 0);
  mi_EditDet->SetEnabled(iclCurrentInt(DynCDS.get(), "ic_DetKey") > 0);
}

void TInvCenterListCDSFrame::mi_EditInvCenterClick(TObject*) {
  // The code is copied before the tree opens, so later changes in this list cannot alter the
  // target.
  const QString code = iclCurrentText(DynCDS.get(), "ic_Code");
  if (code.isEmpty())
    return;
  if (TInvCenterTreeCDSFrame* tree = OpenInvCenterTree(TReportParams::MainWindow)) {
    // Lets the messages waiting after the tree's opening be handled before the jump, which needs
    // the tree on screen and ready.
    ProcessMessages();
    tree->JumpAndEdit(code);
  }
}

void TInvCenterListCDSFrame::mi_EditDetClick(TObject*) {
  if (iclCurrentInt(DynCDS.get(), "ic_DetKey") > 0)
    ShowDetTreeAtCode(TReportParams::MainWindow, iclCurrentText(DynCDS.get(), "ic_DetCode"));
}

void TInvCenterListCDSFrame::mi_EditAddrBookClick(TObject*) {
  // The key is tested again here, so the command does nothing without an entry even if the menu
  // item's state is out of date.
  if (const int key = iclCurrentInt(DynCDS.get(), "det_AddressBookKey"); key > 0)
    OpenAddrBookEntry(key);
}

// ---- the content page ----

void TICLInvCenterParamsFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBounds(0, 0, kICLWidth, kICLHeight);
  iclLabel(this, this, "lbl_ICMode", "گزارش شامل ", 10, 8);
  cb_ICMode = iclPlace<TComboBox>(this, this, "cb_ICMode", 200, 6, 220, 24);
  cb_ICMode->SetStyle(csDropDownList);
  for (const char* i : {"تمام مراکز", "مراکز عملياتي (سطح آخر)", "مراکز يك سطح خاص"})
    cb_ICMode->Items()->Add(u(i));
  lbl_ICLevel = iclLabel(this, this, "lbl_ICLevel", "مراکز سطح", 10, 36);
  edt_ICLevel = iclPlace<TZfdNumEdit>(this, this, "edt_ICLevel", 200, 34, 50, 24);
  cb_ICIPL = iclPlace<TCheckBox>(this, this, "cb_ICIPL", 260, 34, 250, 22);
  cb_ICIPL->SetCaption(u("به علاوه مراکز عملياتي سطوح قبل"));
  iclLabel(this, this, "lbl_ICStCode", "محدوده كد مرکز از ", 10, 64);
  edt_ICStCode = centreCodeEdit(this, this, "edt_ICStCode", 62, false);
  iclLabel(this, this, "lbl_ICEndCode", "تا", 10, 90);
  edt_ICEndCode = centreCodeEdit(this, this, "edt_ICEndCode", 88, false);
  iclLabel(this, this, "lbl_ICCodePat", "الگوي كد مرکز ", 10, 116);
  edt_ICCodePat = centreCodeEdit(this, this, "edt_ICCodePat", 114, true);
  edt_ICCodePat->SetBiDiMode(bdLeftToRight);
  iclLabel(this, this, "lbl_SrchStr", "جستجو در نام ", 10, 142);
  edt_SrchStr = iclPlace<TEdit>(this, this, "edt_SrchStr", 200, 140, 140, 24);
  iclLabel(this, this, "lbl_Roles", "نقشها ", 350, 62);
  clb_Roles = iclPlace<TCheckListBox>(this, this, "clb_Roles", 350, 84, 160, 110);
  cb_RelToDet = iclPlace<TCheckBox>(this, this, "cb_RelToDet", 10, 200, 300, 22);
  cb_RelToDet->SetCaption(u("فقط مراکز داراي تفصيلي"));
  iclLabel(this, this, "lbl_DetStCode", "محدوده كد تفصيلي از ", 10, 228);
  edt_DetStCode = detCodeEdit(this, this, "edt_DetStCode", 226, false);
  iclLabel(this, this, "lbl_DetEndCode", "تا", 10, 254);
  edt_DetEndCode = detCodeEdit(this, this, "edt_DetEndCode", 252, false);
  iclLabel(this, this, "lbl_DetCodePat", "الگوي كد تفصيلي ", 10, 280);
  edt_DetCodePat = detCodeEdit(this, this, "edt_DetCodePat", 278, true);
  iclLabel(this, this, "lbl_SalesCalcGroup", "گروه محاسباتي فروش ", 10, 310);
  cb_SalesCalcGroup = iclPlace<TComboBox>(this, this, "cb_SalesCalcGroup", 200, 308, 220, 24);
  cb_SalesCalcGroup->SetStyle(csDropDownList);
  cb_ICMode->OnChange = [this](TObject*) { cb_ICModeChange(); };
}

// The level number and its "earlier levels" box matter only for the one-level mode, item 2, and
// are disabled for the others. Their values are kept, and SaveParams still stores them.
void TICLInvCenterParamsFrame::cb_ICModeChange() {
  const bool level = cb_ICMode->ItemIndex() == 2;
  for (TControl* c :
       {static_cast<TControl*>(lbl_ICLevel), static_cast<TControl*>(edt_ICLevel), static_cast<TControl*>(cb_ICIPL)})
    c->SetEnabled(level);
}

void TICLInvCenterParamsFrame::LoadParams(const TInvCenterListParams& p) {
  // An unknown mode falls back to item 0, all centres. The item order must match the ICMode
  // values, since the index is stored directly.
  cb_ICMode->SetItemIndex(p.ICMode >= 0 && p.ICMode <= 2 ? p.ICMode : 0);
  edt_ICLevel->SetAsInteger(p.ICLevel);
  cb_ICIPL->SetChecked(p.ICIPL);
  edt_ICStCode->SetCode(p.ICStCode);
  edt_ICEndCode->SetCode(p.ICEndCode);
  edt_ICCodePat->SetCode(p.ICCodePat);
  edt_SrchStr->SetText(p.SrchStr);
  LoadListBits(clb_Roles, RequireInvCentersDD().RolesField(), p.Roles);
  cb_RelToDet->SetChecked(p.RelToDet);
  edt_DetStCode->SetCode(p.DetStCode);
  edt_DetEndCode->SetCode(p.DetEndCode);
  edt_DetCodePat->SetCode(p.DetCodePat);
  fillSalesCalcGroups(cb_SalesCalcGroup, p.SalesCalcGroup);
  // Called directly so the level controls are right even if setting the index in code does not
  // raise OnChange.
  cb_ICModeChange();
}

// Must pass before SaveParams. The checks run in page order and a failing one throws, leaving the
// parameters untouched.
void TICLInvCenterParamsFrame::CheckParams() {
  CheckListLevel(cb_ICMode->ItemIndex() == 2, edt_ICLevel);
  CheckListCodeRange(edt_ICStCode->GetCode(), edt_ICEndCode->GetCode(), SICListBadCodeRange);
  // With no role ticked the condition would be (ic_Roles & 0) <> 0, which no centre meets, so the
  // empty choice is refused instead of giving an empty list.
  if (SavedListBits(clb_Roles) == 0)
    throw Exception(u(SICListNoRoles));
  CheckListCodeRange(edt_DetStCode->GetCode(), edt_DetEndCode->GetCode(), SBadDetCodeRange);
}

void TICLInvCenterParamsFrame::SaveParams(TInvCenterListParams& p) {
  // A combo with no selection reports -1, which is stored as 0, all centres.
  p.ICMode = std::max(0, cb_ICMode->ItemIndex());
  p.ICLevel = edt_ICLevel->GetAsInteger();
  p.ICIPL = cb_ICIPL->Checked();
  p.ICStCode = edt_ICStCode->GetCode();
  p.ICEndCode = edt_ICEndCode->GetCode();
  p.ICCodePat = edt_ICCodePat->GetCode();
  p.SrchStr = edt_SrchStr->GetText();
  p.Roles = SavedListBits(clb_Roles);
  p.RelToDet = cb_RelToDet->Checked();
  p.DetStCode = edt_DetStCode->GetCode();
  p.DetEndCode = edt_DetEndCode->GetCode();
  p.DetCodePat = edt_DetCodePat->GetCode();
  p.SalesCalcGroup = TInvVQParams::SelectedComboKey(cb_SalesCalcGroup);
}

// ---- the report dialog ----

void TInvCenterListDlg::AfterConstruction() {
  TListDlgBase::AfterConstruction();
  ContentFrame = iclEmbed<TICLInvCenterParamsFrame>(this, ts_Content, "ContentFrame");
  // iclEmbed made the frame fill its page; this undoes it here, so the frame no longer follows the
  // page's size.
  ContentFrame->SetAlign(alNone);
  ts_AddressBook = AddPage(this, PageCtrl, "ts_AddressBook", "دفتر تلفن و نشاني");
  AddrBookFrame = iclEmbed<TICLABParamsFrame>(this, ts_AddressBook, "AddrBookFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = iclEmbed<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_Sort = AddPage(this, PageCtrl, "ts_Sort", "ترتيب");
  SortFrame = iclEmbed<TSortOrderFrame>(this, ts_Sort, "SortFrame");
  // Adding pages may move the active one, so the content page is chosen last.
  PageCtrl->SetActivePage(ts_Content);
}

void TInvCenterListDlg::ParamsToControls(TComponent* reportFrame) {
  // The cast is unchecked: the dialog works only with a TInvCenterListCDSFrame, the class whose
  // CreateReportDlg makes it.
  auto& p = static_cast<TInvCenterListCDSFrame*>(reportFrame)->ICParams();
  ContentFrame->LoadParams(p);
  AddrBookFrame->LoadParams(p);
  loadZfd(InvCenterListKind, p.ZfdNum);
  FilterFrame->LoadFilterDef(iclDSD(), p.FilterDef, false);
  SortFrame->LoadFields(p.SortDef, iclDSD(), true, false);
}

void TInvCenterListDlg::CheckParams() {
  TReportDlg::CheckParams();
  ContentFrame->CheckParams();
  AddrBookFrame->ValidateParams();
  checkZfd();
}

void TInvCenterListDlg::ControlsToParams(TComponent* reportFrame) {
  auto& p = static_cast<TInvCenterListCDSFrame*>(reportFrame)->ICParams();
  ContentFrame->SaveParams(p);
  AddrBookFrame->SaveParams(p);
  // The form number is taken only while the report is not yet created; afterwards the existing one
  // stays. A negative selection is stored as 0.
  if (!ReportCreated)
    p.ZfdNum = std::max(0, selectedZfd());
  p.SortDef->SetSortList(SortFrame->GetSortList(), iclDSD());
}

// ---- the print ----

TInvCenterListPrnTmpl::TInvCenterListPrnTmpl(TComponent* owner)
    : TSimpleTemplate(owner, true, InvCenterListKind, RequireInvApp().GetSettings()->GetMDDefNum(InvCenterListKind),
                      RequireInvApp().SingleMDCDS(), RequireInvApp().SingleZpdCDS(),
                      static_cast<IAppServer*>(RequireInvApp().DCOMConn()), requireICListPrint()),
      Params(std::make_unique<TInvCenterListParams>()) {}

TInvCenterListPrnTmpl::~TInvCenterListPrnTmpl() = default;

// Replaces the whole parameters object with default choices, so a pointer or reference to the old
// one is invalid afterwards. The rights are checked first, and a refusal leaves the old object in
// place.
void TInvCenterListPrnTmpl::CreateParams(TDataDef*) {
  TAccCltApp& a = RequireInvApp();
  a.CheckRight(FacICList);
  a.CheckRight(FacICListPrint);
  Params = std::make_unique<TInvCenterListParams>();
}

void TInvCenterListPrnTmpl::ApplyParamsToTemplate() { Params->ApplyToDef(DynCDS->GetDataSetDef()); }

void TInvCenterListPrnTmpl::GetInvCenterVData(const TDataDef*, int contentId, QVariant& value) {
  if (Params)
    Params->GetPrintVarValue(contentId, value);
}

void TInvCenterListPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  ContentFrame = iclEmbed<TICLInvCenterParamsFrame>(this, ts_Content, "ContentFrame");
  ts_AddressBook = AddPage(this, PageCtrl, "ts_AddressBook", "دفتر تلفن و نشاني");
  AddrBookFrame = iclEmbed<TICLABParamsFrame>(this, ts_AddressBook, "AddrBookFrame");
  ts_Order = AddPage(this, PageCtrl, "ts_Order", "ترتيب");
  OrderFrame = iclEmbed<TSortOrderFrame>(this, ts_Order, "OrderFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = iclEmbed<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  // Moves the base dialog's setup page behind the four added here. PageCount is read after they
  // exist, so with five pages it goes to index 4.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

void TInvCenterListPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  // For a template of another class only the base part of the setup is loaded, and ApplySetup
  // mirrors this.
  auto* t = dynamic_cast<TInvCenterListPrnTmpl*>(tpl);
  if (!t)
    return;
  ContentFrame->LoadParams(*t->Params);
  AddrBookFrame->LoadParams(*t->Params);
  TDataSetDef* dsd = t->DynCDS->GetDataSetDef();
  FilterFrame->LoadFilterDef(dsd, t->Params->FilterDef, true);
  OrderFrame->LoadFields(t->Params->SortDef, dsd, true, true);
}

void TInvCenterListPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  ContentFrame->CheckParams();
  AddrBookFrame->ValidateParams();
}

void TInvCenterListPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  auto* t = dynamic_cast<TInvCenterListPrnTmpl*>(tpl);
  if (!t)
    return;
  ContentFrame->SaveParams(*t->Params);
  AddrBookFrame->SaveParams(*t->Params);
  t->Params->SortDef->SetSortList(OrderFrame->GetSortList(), t->DynCDS->GetDataSetDef());
  // The saved choices reach the query only through this call, so it has to come after the pages
  // and the sort list are stored.
  t->ApplyParamsToTemplate();
}

// ---- entry points ----

TInvCenterListCDSFrame* OpenInvCenterList() {
  // The right is checked before the frame is created, so a refusal leaves no half-opened list
  // behind.
  RequireInvApp().RequireRight(FacICList);
  return RunListFrame(Create<TInvCenterListCDSFrame>(false, -1, false));
}

bool SelectInvCenterFromList(QString& code, int& key, int role, bool leavesOnly) {
  RequireInvApp().RequireRight(FacICList);
  // The two column names tell PickListRow where to read the result; both are among the fields
  // ApplyParams forces on.
  return PickListRow(Create<TInvCenterListCDSFrame>(true, role, leavesOnly), "ic_Code", "ic_Key", code, key);
}

void MarkInvCenterListsForRefresh() {
  TParentForm* main = TReportParams::MainWindow;
  if (!main)
    return;
  std::vector<TChildFrame*> lists;
  main->FindFrames(lists, &TInvCenterListCDSFrame::StaticClassInfo(), QVariant());
  // Pickers are skipped, as they live only for one choice. The others are just marked here and not
  // read again at once.
  for (TChildFrame* f : lists)
    if (auto* list = dynamic_cast<TInvCenterListCDSFrame*>(f); list && !list->SelectMode)
      list->MarkForRefresh();
}
