/*
 * Edits one account's auxiliary row in a modal master frame whose dataset is filtered to a single
 * acc_Key. ShowAccAux settles on a key, SetAccount checks rights and sets the filter, and OpenData
 * reads the row. Next, previous and jump pass through SetAccount again and then refresh, so
 * AccKey, AccCode and AccLevel follow the filter. SetAccount has to run before OpenData, because
 * the filter comes from there.
 */
#include "accounting/accounts/ui/AccAuxCDSFrame.h"

#include "accounting/accounts/ui/AccAuxDD_DM.h"
#include "accounting/accounts/ui/AccTreeBaseCDSFrame.h"
#include "accounting/accounts/ui/AccountsModules_p.h"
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

VIVUR_DEFINE_CLASS(TAccAuxCDSFrame, TMasterCDSFrame, nullptr, [](TClassBuilder<TAccAuxCDSFrame>&) {})

namespace {

enum : int { FacAccTree = 141, FacAccAux = 148, FacOtherDeptAccView = 161 };

// Evaluated in the constructor's base initializer, so the definition module must exist before a
// frame is created.
TDataDef* accAuxDef() {
  if (!AccAuxDD_DM)
    throw Exception(QStringLiteral("Sys Error: TAccAuxDD_DM is not made"));
  return AccAuxDD_DM->dd_AccAux;
}

}  // namespace

TAccAuxCDSFrame::TAccAuxCDSFrame()
    : TMasterCDSFrame(nullptr, accAuxDef(), RequireAccApp().DCOMConn(), RequireAccApp().SingleZfdCDS(),
                      RequireAccApp().GetSettings()->GetFormDefNum(AccAuxFormKind), nullptr, nullptr, 3, -1, -1, -1,
                      nullptr, true, false) {
  DynCDS->BeforePost = [this](TDataSet*) {
    // A field absent from the dataset yields an empty variant instead of an exception.
    auto value = [this](const char* name) {
      TField* f = DynCDS->FindField(QString::fromLatin1(name));
      return f ? f->AsVariant() : QVariant();
    };
    CheckAccTextSizes(false, value("acc_Note"), value("acc_StdDescs"));
  };
}

void TAccAuxCDSFrame::AfterConstruction() {
  TMasterCDSFrame::AfterConstruction();
  SetCaption(u("يادداشت و شرحهاي استاندارد حساب"));
}

void TAccAuxCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TMasterCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  // With one account in the dataset, inserting, deleting and paging through rows have no use here.
  for (TToolButton* b : {btn_Insert, btn_Delete, btn_GridEdit, btn_Print, btn_FirstPage, btn_PrevPage, btn_NextPage,
                         btn_LastPage})
    if (b)
      b->SetVisible(false);
  btn_Next->SetHint(u("حساب بعدي"));
  btn_Prev->SetHint(u("حساب قبلي"));
  btn_Jump->SetHint(u("پرش به حساب دلخواه (Ctrl+G)"));
  btn_ClearField->SetHint(u("حذف محتواي فيلد جاري"));
  btn_Next->OnClick = [this](TObject*) { GoAdjacent(true); };
  btn_Prev->OnClick = [this](TObject*) { GoAdjacent(false); };
  btn_Jump->OnClick = [this](TObject*) {
    QString code = AccCode;
    int key = -1;
    // A cancelled pick leaves key at -1, and the frame stays on its account.
    if (SelectAcc(0, -1, code, key) && key > 0) {
      SetAccount(key);
      RefreshData(false);
    }
  };
  const bool writes = RequireAccApp().HasAnyArtSW();
  DynCDS->ReadOnly = !writes;
  btn_ClearField->SetEnabled(writes);
}

// Every check and the lookup come before the first assignment, so an exception leaves the frame on
// its former account. Key 57 gives the filter "(acc_Key = 57)"; the caller still has to open or
// refresh the data.
void TAccAuxCDSFrame::SetAccount(int key) {
  TAccCltApp& a = RequireAccApp();
  a.RequireRight(FacAccAux);
  a.RequireRight(FacAccTree);
  QString code, name;
  int level = 0, digits = 0, dept = 0;
  bool deptFree = false;
  if (!a.GetAccInf(key, code, level, digits, dept, name, deptFree))
    throw Exception(u(SAccNotFound));
  RequireAccViewRights(deptFree, dept);
  AccKey = key;
  AccCode = code;
  AccLevel = level;
  DynCDS->SetWhereStr(QStringLiteral("(acc_Key = %1)").arg(key));
}

void TAccAuxCDSFrame::GoAdjacent(bool next) {
  TAccCltApp& a = RequireAccApp();
  int key = 0;
  QString found;
  if (!a.GetAdjacentAcc(next, AccCode, a.HasRight(FacOtherDeptAccView), a.GetUserInf().Dept, 2, AccLevel, false, key,
                        found) ||
      key <= 0) {
    ShowMessageDlg(u(next ? SAccNoNext : SAccNoPrev), mtInformation, MsgBtn(mbOK));
    return;
  }
  // An open edit is finished while the dataset still stands on the old account; after SetAccount
  // the filter already names another one.
  DynCDS->PostOrCancel();
  SetAccount(key);
  RefreshData(false);
}

void TAccAuxCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeEdit(DataSet);
  // The department comes from the row as read, the level from the last SetAccount.
  RequireAccEditRights(AccLevel, DynCDS->GetFieldBool(QStringLiteral("acc_DeptFree")),
                       DynCDS->GetFieldInt(QStringLiteral("acc_Dept")));
}

void TAccAuxCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if ((shift & (1u << ssCtrl)) && !(shift & ((1u << ssShift) | (1u << ssAlt))) && key == 'G' &&
      ClickBarButton(tb_Master, btn_Jump)) {
    // Zeroing the key marks it as handled. If the button cannot be clicked, the key goes on to the
    // base frame.
    key = 0;
    return;
  }
  TMasterCDSFrame::FrameKeyDown(key, shift);
}

void ShowAccAux(int accKey) {
  auto* frame = Create<TAccAuxCDSFrame>();
  // Frees the frame on every way out: a cancelled pick, an exception or a normal close.
  struct FreeFrame {
    TAccAuxCDSFrame* f;
    ~FreeFrame() { f->Free(); }
  } freeFrame{frame};
  if (accKey <= 0) {
    QString code;
    if (!SelectAcc(0, -1, code, accKey) || accKey <= 0)
      return;
  }
  frame->SetAccount(accKey);
  frame->OpenData();
  frame->ShowModalFrame();
}

void ShowAccAuxOfActive(TParentForm* mainForm) {
  ShowAccAux(mainForm ? int(mainForm->AskActiveFrameResult(WM_ASKACCKEY)) : 0);
}
