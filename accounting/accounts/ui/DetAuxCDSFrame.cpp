/*
 * Edits the note and standard descriptions of one detail in a modal frame and moves to other
 * details without closing it. Every move goes through ShowDet, which asks for the viewing rights,
 * records the detail's key, code and level, and points the dataset's condition at that row;
 * OpenData or RefreshData must follow to read it. The recorded code and level then steer
 * GoAdjacent, the jump and the extra rights DynCDSBeforeEdit asks for before a change.
 */
#include "accounting/accounts/ui/DetAuxCDSFrame.h"

#include "accounting/accounts/ui/AccountsModules_p.h"
#include "accounting/accounts/ui/DetAuxDD_DM.h"
#include "accounting/accounts/ui/DetTreeBaseCDSFrame.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "client/AccRequestEval.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ParentForm.h"

VIVUR_DEFINE_CLASS(TDetAuxCDSFrame, TMasterCDSFrame, nullptr, [](TClassBuilder<TDetAuxCDSFrame>&) {})

namespace {

// Right numbers; the Top ones are asked for in addition when the detail is at level 1.
enum : int {
  FacDetTree = 171, FacEditDet = 174, FacEditTopDet = 175, FacDetAux = 178, FacFreeDetView = 181, FacFreeDet = 182,
  FacFreeTopDet = 183, FacOtherDeptDetView = 191, FacOtherDeptDet = 192, FacOtherDeptTopDet = 193
};

// Called while the base class arguments are evaluated, so a missing module raises before any part
// of the frame is built.
TDataDef* detAuxDef() {
  if (!DetAuxDD_DM)
    throw Exception(QStringLiteral("Sys Error: TDetAuxDD_DM is not made"));
  return DetAuxDD_DM->dd_DetAux;
}

}  // namespace

TDetAuxCDSFrame::TDetAuxCDSFrame()
    : TMasterCDSFrame(nullptr, detAuxDef(), RequireAccApp().DCOMConn(), RequireAccApp().SingleZfdCDS(),
                      RequireAccApp().GetSettings()->GetFormDefNum(DetAuxFormKind), nullptr, nullptr, 3, -1, -1, -1,
                      nullptr, true, false) {
  DynCDS->BeforePost = [this](TDataSet*) {
    // A field absent from the dataset reads as an invalid QVariant, not as an error.
    auto value = [this](const char* name) {
      TField* f = DynCDS->FindField(QString::fromLatin1(name));
      return f ? f->AsVariant() : QVariant();
    };
    CheckAccTextSizes(true, value("det_Note"), value("det_StdDescs"));
  };
}

void TDetAuxCDSFrame::AfterConstruction() {
  TMasterCDSFrame::AfterConstruction();
  SetCaption(u("يادداشت و شرحهاي استاندارد تفصيلي"));
}

void TDetAuxCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TMasterCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  for (TToolButton* b : {btn_Insert, btn_Delete, btn_GridEdit, btn_Print, btn_View, btn_EditByDlg, btn_FirstPage,
                         btn_PrevPage, btn_NextPage, btn_LastPage})
    if (b)
      b->SetVisible(false);
  btn_Jump->SetHint(u("پرش به تفصيلي دلخواه (Ctrl+G)"));
  // The dataset holds only the row of the current detail, so moving means choosing another key,
  // not stepping through records.
  btn_Next->OnClick = [this](TObject*) { GoAdjacent(true); };
  btn_Prev->OnClick = [this](TObject*) { GoAdjacent(false); };
  btn_Jump->OnClick = [this](TObject*) {
    // Works on a copy, so a cancelled picker leaves DetCode as it was.
    QString code = DetCode;
    int key = -1;
    if (SelectDet(0, -1, code, key) && key > 0) {
      DynCDS->PostOrCancel();
      ShowDet(key);
      RefreshData(false);
    }
  };
  const bool writes = RequireAccApp().HasAnyArtSW();
  DynCDS->ReadOnly = !writes;
  btn_ClearField->SetEnabled(writes);
}

void TDetAuxCDSFrame::ShowDet(int key) {
  TAccCltApp& a = RequireAccApp();
  a.RequireRight(FacDetAux);
  a.RequireRight(FacDetTree);
  QString code, name;
  int level = 0, digits = 0, dept = 0;
  bool deptFree = false;
  if (!a.GetDetInf(key, code, level, digits, dept, name, deptFree))
    throw Exception(u(SDetNotFound));
  if (deptFree)
    a.RequireRight(FacFreeDetView);
  else if (dept != a.GetUserInf().Dept)
    a.RequireRight(FacOtherDeptDetView);
  // Assigned only after the look-up and the rights calls, so an exception from them leaves the
  // previous detail and condition in place.
  DetKey = key;
  DetCode = code;
  DetLevel = level;
  DynCDS->SetWhereStr(QStringLiteral("(det_Key = %1)").arg(key));
}

void TDetAuxCDSFrame::GoAdjacent(bool next) {
  TAccCltApp& a = RequireAccApp();
  int key = 0;
  QString found;
  // The search starts from the current code and keeps to the current level; a found key of 0 or
  // less counts as none.
  if (!a.GetAdjacentDet(next, DetCode, a.HasRight(FacOtherDeptDetView), a.GetUserInf().Dept, 1, DetLevel, false, key,
                        found) ||
      key <= 0) {
    ShowMessageDlg(u(next ? SDetNoNext : SDetNoPrev), mtInformation, MsgBtn(mbOK));
    return;
  }
  // Pending changes are settled while the dataset still stands on the old detail; only then does
  // ShowDet change the condition.
  DynCDS->PostOrCancel();
  ShowDet(key);
  RefreshData(false);
}

void TDetAuxCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeEdit(DataSet);
  TAccCltApp& a = RequireAccApp();
  const bool top = DetLevel == 1;
  // The demands add up: a level 1 detail of another department needs 174, 175, 192 and 193, a
  // lower one only 174 and 192.
  auto require = [&](int facility, int topFacility) {
    a.RequireRight(facility);
    if (top)
      a.RequireRight(topFacility);
  };
  require(FacEditDet, FacEditTopDet);
  if (DynCDS->GetFieldBool(QStringLiteral("det_DeptFree")))
    require(FacFreeDet, FacFreeTopDet);
  else if (DynCDS->GetFieldInt(QStringLiteral("det_Dept")) != a.GetUserInf().Dept)
    require(FacOtherDeptDet, FacOtherDeptTopDet);
}

void TDetAuxCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if ((shift & (1u << ssCtrl)) && !(shift & ((1u << ssShift) | (1u << ssAlt))) && key == 'G' &&
      ClickBarButton(tb_Master, btn_Jump)) {
    // The key is used up only when the button took the click; otherwise Ctrl+G goes on to the base
    // class.
    key = 0;
    return;
  }
  TMasterCDSFrame::FrameKeyDown(key, shift);
}

void ShowDetAux(int detKey) {
  auto* frame = Create<TDetAuxCDSFrame>();
  // Frees the frame on every way out: a cancelled picker, an exception from ShowDet or the normal
  // end.
  struct FreeFrame {
    TDetAuxCDSFrame* f;
    ~FreeFrame() { f->Free(); }
  } freeFrame{frame};
  if (detKey <= 0) {
    QString code;
    if (!SelectDet(0, -1, code, detKey) || detKey <= 0)
      return;
  }
  frame->ShowDet(detKey);
  frame->OpenData();
  frame->ShowModalFrame();
}

void ShowDetAuxOfActive(TParentForm* mainForm) {
  // Without a main window the key is 0, which makes ShowDetAux open the picker.
  ShowDetAux(mainForm ? int(mainForm->AskActiveFrameResult(WM_ASKDETKEY)) : 0);
}
