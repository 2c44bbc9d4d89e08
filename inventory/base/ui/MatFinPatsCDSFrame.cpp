#include "inventory/base/ui/MatFinPatsCDSFrame.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/MatFinPatsDD_DM.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ToolBar.h"

VIVUR_DEFINE_CLASS(TMatFinPatsCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TMatFinPatsCDSFrame>& b) {
  using F = TMatFinPatsCDSFrame;
  b.MemberField("dbg_Pats", &F::dbg_Pats);
  b.MemberField("dbg_Stock", &F::dbg_Stock);
  b.MemberField("dbg_Rules", &F::dbg_Rules);
  b.MemberField("pc_Details", &F::pc_Details);
  b.MemberField("ts_Stock", &F::ts_Stock);
  b.MemberField("ts_Rules", &F::ts_Rules);
  b.MemberField("tb_Rules", &F::tb_Rules);
  b.MemberField("btn_Select", &F::btn_Select);
  b.MemberField("btn_ORMoveUp", &F::btn_ORMoveUp);
  b.MemberField("btn_ORMoveDown", &F::btn_ORMoveDown);
  b.Method("btn_SelectClick", &F::btn_SelectClick);
  b.Method("btn_ORMoveUpClick", &F::btn_ORMoveUpClick);
  b.Method("btn_ORMoveDownClick", &F::btn_ORMoveDownClick);
})

namespace {

enum : int {
  FacViewPats = 384,
  FacEditPat = 385,
  FacDeletePat = 386,
  FacNewPat = 387,
  FacMainAccounts = 388,
  FacRules = 389,
};
constexpr int InventorySW = 2;

QString u(const char* s) { return QString::fromUtf8(s); }


bool isOn(TDataSet* ds, const char* name) {
  TField* f = ds->FieldByName(QString::fromLatin1(name));
  return !f->IsNull() && f->AsBoolean();
}

bool noLevel(TDataSet* ds, const char* name) {
  TField* f = ds->FieldByName(QString::fromLatin1(name));
  return f->IsNull() || f->AsInteger() == 0;
}

std::unique_ptr<TReportParams> makeParams() {
  TMatFinPatsDD_DM& m = RequireMatFinPatsDD();
  return std::make_unique<TReportParams>(m.dd_MatFinPats, MatFinPatsFormKind, 3, false, m.dsd_MatFinPatStock);
}

}  // namespace

TMatFinPatsCDSFrame::TMatFinPatsCDSFrame(bool selectMode) : TReportCDSFrame(makeParams()), selectMode_(selectMode) {
  InitInvBaseForms();
  DynCDS->AfterInsert = [this](TDataSet*) {
    DynCDS->FieldByName(QStringLiteral("mfp_Code"))->SetAsInteger(DynCDS->GetNextFieldNum(QStringLiteral("mfp_Code")));
    DynCDS->FieldByName(QStringLiteral("mfp_PriceMethod"))->SetAsInteger(0);
    DynCDS->FieldByName(QStringLiteral("mfp_HasStd"))->SetAsBoolean(false);
    DynCDS->ClearModified();
  };
  DynCDS->AfterOpen = [this](TDataSet*) { DynCDSSetUpRunTime(); };
}

QStringList TMatFinPatsCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << InvBaseFormText("TMatFinPatsCDSFrame");
}

void TMatFinPatsCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(u("الگوهاي عمليات مالي كالاها (انبار)"));
}

void TMatFinPatsCDSFrame::ApplyParams() {
  DynCDS->SetOrderByStr(QStringLiteral("mfp_Code"));
  // The rows carry every column of the three lists: the dialogs and the
  // rules' order read them.
  TMatFinPatsDD_DM& m = RequireMatFinPatsDD();
  for (TDataSetDef* design : {m.dsd_MatFinPats, m.dsd_MatFinPatStock, m.dsd_MatFinPatOppRules})
    if (TDataSetDef* def = DynCDS->GetDataSetDef(design))
      for (int i = 0; i < def->Fields()->Count(); ++i)
        def->UseFieldByName(def->Fields()->GetItem(i)->FieldName, true);
}

TClientDataSet* TMatFinPatsCDSFrame::StockCDS() const {
  return TOrvaCDS::FindNestedDataSet(DynCDS.get(), QStringLiteral("MatFinPatStockDS"));
}

TClientDataSet* TMatFinPatsCDSFrame::RulesCDS() const {
  return TOrvaCDS::FindNestedDataSet(DynCDS.get(), QStringLiteral("MatFinPatOppRulesDS"));
}

void TMatFinPatsCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  const bool full = RequireInvApp().IsSWFullUse(InventorySW);
  DynCDS->ReadOnly = !full;
  for (TToolButton* b : {btn_GridEdit, btn_Insert, btn_Delete, btn_ORMoveUp, btn_ORMoveDown})
    if (b)
      b->SetEnabled(full);
  btn_GridEdit->SetDown(full && !selectMode_);
  btn_Select->SetVisible(selectMode_);
  dbg_Pats->OnDblClick = [this](TObject* s) {
    if (selectMode_)
      btn_SelectClick(s);
  };
}

void TMatFinPatsCDSFrame::DynCDSSetUpRunTime() {
  TClientDataSet* stock = StockCDS();
  TClientDataSet* rules = RulesCDS();
  auto masterRow = [this] { return !DynCDS->IsEmpty() || DynCDS->State() == TDataSetState::dsInsert; };
  // Putting the pattern into edit after a row of it was deleted.
  auto editPattern = [this] {
    if (DynCDS->State() == TDataSetState::dsBrowse)
      DynCDS->Edit();
  };
  if (stock) {
    stock->SetIndexFieldNames(QStringLiteral("mfpst_Kind;mfpst_StockCode"));
    stock->BeforeInsert = [masterRow](TDataSet*) {
      if (!masterRow())
        Abort();
      RequireInvApp().RequireRight(FacMainAccounts);
    };
    stock->BeforeEdit = [](TDataSet*) { RequireInvApp().RequireRight(FacMainAccounts); };
    stock->BeforeDelete = [editPattern](TDataSet* ds) {
      if (ds->IsEmpty())
        return;
      RequireInvApp().RequireRight(FacMainAccounts);
      if (!ConfirmDeleteAtCursor(u("حساب و تفصيليهاي اصلي")))
        Abort();
      editPattern();
    };
    stock->BeforePost = [](TDataSet* ds) {
      if (isOn(ds, "mfpst_UseStockDet") && noLevel(ds, "mfpst_StockDetNum"))
        throw Exception(u(SUseStockDetNoLevel));
      if (isOn(ds, "mfpst_UseCenterDet") && noLevel(ds, "mfpst_CenterDetNum"))
        throw Exception(u(SUseCenterDetNoLevel));
    };
    stock->AfterInsert = [](TDataSet* ds) {
      for (const char* f :
           {"mfpst_UseStockDet", "mfpst_ErrorOnNoStockDet", "mfpst_UseCenterDet", "mfpst_ErrorOnNoCenterDet"})
        ds->FieldByName(QString::fromLatin1(f))->SetAsBoolean(false);
      ds->SetModified(false);
    };
  }
  if (rules) {
    rules->SetIndexFieldNames(QStringLiteral("mfpor_Order"));
    rules->BeforeInsert = [masterRow](TDataSet*) {
      if (!masterRow())
        Abort();
      RequireInvApp().RequireRight(FacRules);
    };
    rules->BeforeEdit = [](TDataSet*) { RequireInvApp().RequireRight(FacRules); };
    rules->BeforeDelete = [editPattern](TDataSet* ds) {
      if (ds->IsEmpty())
        return;
      RequireInvApp().RequireRight(FacRules);
      if (!ConfirmDeleteAtCursor(u("قانون طرف حساب")))
        Abort();
      editPattern();
    };
    rules->BeforePost = [](TDataSet* ds) {
      if (isOn(ds, "mfpor_UseCenterDet") && noLevel(ds, "mfpor_CenterDetNum"))
        throw Exception(u(SUseCenterDetNoLevel));
      // A bound of 0 is an open side: stored empty.
      for (const char* f : {"mfpor_StStockCode", "mfpor_EndStockCode"}) {
        TField* code = ds->FieldByName(QString::fromLatin1(f));
        if (!code->IsNull() && code->AsInteger() == 0)
          code->Clear();
      }
    };
    rules->AfterInsert = [](TDataSet* ds) {
      // Order 0: the server places the rule after the pattern's last.
      ds->FieldByName(QStringLiteral("mfpor_Order"))->SetAsInteger(0);
      for (const char* f : {"mfpor_Estimated", "mfpor_UseLastTrans", "mfpor_UseCenterDet", "mfpor_ErrorOnNoCenterDet"})
        ds->FieldByName(QString::fromLatin1(f))->SetAsBoolean(false);
      ds->SetModified(false);
    };
  }
}

// ---- the patterns ----

void TMatFinPatsCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeInsert(DataSet);
  RequireInvApp().RequireRight(FacNewPat);
}

void TMatFinPatsCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeEdit(DataSet);
  RequireInvApp().RequireRight(FacEditPat);
}

void TMatFinPatsCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeDelete(DataSet);
  RequireInvApp().RequireRight(FacDeletePat);
  if (!ConfirmDeleteAtCursor(u("الگوي عمليات مالي")))
    Abort();
}

void TMatFinPatsCDSFrame::LocateNearestCode(int code) {
  for (; code > 0; code /= 10)
    if (DynCDS->Locate(QStringLiteral("mfp_Code"), code))
      return;
}

// ---- rule order ----

void TMatFinPatsCDSFrame::btn_ORMoveUpClick(TObject*) { MoveOppRule(RulesCDS(), true); }

void TMatFinPatsCDSFrame::btn_ORMoveDownClick(TObject*) { MoveOppRule(RulesCDS(), false); }

// ---- choosing and keys ----

void TMatFinPatsCDSFrame::btn_SelectClick(TObject*) {
  if (selectMode_ && DynCDS->Active() && !DynCDS->IsEmpty())
    SetModalResult(mrOk);
}

void TMatFinPatsCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  const bool browsing = DynCDS->State() == TDataSetState::dsBrowse;
  bool done = false;
  if (selectMode_ && key == 13 && OnlyModifier(shift, -1)) {
    btn_SelectClick(btn_Select);
    done = true;
  } else if (selectMode_ && browsing && key == 27) {
    SetModalResult(mrCancel);
    done = true;
  }
  if (done) {
    key = 0;
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

void TMatFinPatsCDSFrame::GetCloseAction(TCloseAction& action) {
  if (selectMode_)
    action = caHide;
  else
    TReportCDSFrame::GetCloseAction(action);
}

// ---- entry points ----

TMatFinPatsCDSFrame* OpenMatFinPatsList(int key) {
  RequireInvApp().RequireRight(FacViewPats);
  return ShowListFrame(Create<TMatFinPatsCDSFrame>(false), "mfp_Key", key);
}

bool SelectMatFinPatByDlg(int& key, int& code) {
  RequireInvApp().RequireRight(FacViewPats);
  return PickFromList(Create<TMatFinPatsCDSFrame>(true), "mfp_Key", "mfp_Code", key, code);
}
