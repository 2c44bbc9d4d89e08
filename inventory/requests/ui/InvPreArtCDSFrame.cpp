#include "inventory/requests/ui/InvPreArtCDSFrame.h"
#include "inventory/requests/ui/InvPreArtEAR.h"

#include "accounting/vouchers/ui/DocDetMngr.h"
#include "accounting/vouchers/ui/ModuleArtHooks.h"
#include "accounting/vouchers/ui/OrderMngr.h"
#include "client/AccHU.h"
#include "client/AmountArith.h"
#include "client/BaseSettings.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "client/ui/ActMngr.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/InvKindMaps.h"
#include "inventory/base/ui/InvArtKindsRepCDSFrame.h"
#include "inventory/base/ui/InvCentersDD_DM.h"
#include "inventory/base/ui/InvVQParams.h"
#include "inventory/base/ui/ProformaRefs.h"
#include "inventory/documents/ui/InvArtDlgFrames.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/InvMMAdder.h"
#include "inventory/documents/ui/InvTraceTreeHooks.h"
#include "inventory/requests/ui/AutoPreTransInserter.h"
#include "inventory/requests/ui/InvPreArtCopiers.h"
#include "inventory/requests/ui/InvPreArtListCDSFrame.h"
#include "inventory/requests/ui/InvPreArtPrn.h"
#include "inventory/requests/ui/InvPreArtSelectDlg.h"
#include "inventory/requests/ui/InvProformaImporters.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ChildFrame.h"

#include <map>
#include <mutex>
#include <utility>

static void initInvPreArtFormsResources() { Q_INIT_RESOURCE(invpreartforms); }

VIVUR_DEFINE_CLASS(TInvPreArtCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TInvPreArtCDSFrame>& b) {
  using F = TInvPreArtCDSFrame;
  for (auto [name, member] : {std::pair{"btn_EditArt", &F::btn_EditArt},
                              {"btn_Select", &F::btn_Select},
                              {"btn_MoveUp", &F::btn_MoveUp},
                              {"btn_MoveDown", &F::btn_MoveDown}})
    b.MemberField(name, member);
  b.MemberField("SaveMenu", &F::SaveMenu);
  b.MemberField("DetInsertMenu", &F::DetInsertMenu);
  b.MemberField("OrderMenu", &F::OrderMenu);
  b.MemberField("btn_Order", &F::btn_Order);
  for (auto [name, member] : {std::pair{"mi_OrderByTransKind", &F::mi_OrderByTransKind},
                              {"mi_OrderByMat", &F::mi_OrderByMat},
                              {"mi_Order", &F::mi_Order},
                              {"mi_Reorder", &F::mi_Reorder},
                              {"mi_DetCopyLine", &F::mi_DetCopyLine},
                              {"mi_AutoPreTrans", &F::mi_AutoPreTrans},
                              {"mi_ReplaceOtherDesc", &F::mi_ReplaceOtherDesc},
                              {"mi_MultiEdit", &F::mi_MultiEdit}})
    b.MemberField(name, member);
  for (auto [name, member] : {std::pair{"mi_Save", &F::mi_Save},
                              {"mi_SaveAndNew", &F::mi_SaveAndNew},
                              {"mi_Append", &F::mi_Append},
                              {"mi_CopyArt", &F::mi_CopyArt},
                              {"mi_ImportMatSet", &F::mi_ImportMatSet},
                              {"mi_AddMultiMat", &F::mi_AddMultiMat},
                              {"mi_ImportProformaTrans", &F::mi_ImportProformaTrans},
                              {"mi_SaveEAR", &F::mi_SaveEAR},
                              {"mi_ImportVQEInvPreArt", &F::mi_ImportVQEInvPreArt}})
    b.MemberField(name, member);
})

namespace {

TAccCltApp& ipaApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the request editor needs the application object"));
  return *a;
}

bool ipaAsk(const QString& question) {
  return ShowMessageDlg(question, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

bool ipaBool(TDataSet* ds, const char* name) {
  TField* f = SheetField(ds, name);
  return f && !f->IsNull() && f->AsBoolean();
}

Currency ipaMoney(TDataSet* ds, const char* name) {
  TField* f = SheetField(ds, name);
  return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

template <class T>
void ipaEnable(std::initializer_list<T*> items, bool enabled) {
  for (T* i : items)
    if (i)
      i->SetEnabled(enabled);
}

// The request facilities.
enum : int {
  facPreView = 508,
  facPreNew = 509,
  facPreEdit = 510,
  facPreConfirm = 511,
  facPreDelete = 512,
  facPreReserve = 565,
  facPreViewOtherDept = 624,
  facPreNewOtherDept = 625,
  facPreEditOtherDept = 626,
  facPreDeleteOtherDept = 627,
  facPreOthersLines = 1230,
};

// The kinds of outgoing lines (which alone may reserve goods) and of lines
// with a consumption centre.
bool ipaOutgoing(int kind) {
  return (kind >= 6 && kind <= 17) || (kind >= 24 && kind <= 29) || kind == 36 || kind == 38 || kind == 44 ||
         kind == 45;
}
bool ipaUsesCentre(int kind) {
  return (kind >= 7 && kind <= 11) || (kind >= 19 && kind <= 23) || (kind >= 31 && kind <= 35);
}

// The fields the editor reads by name, fetched whatever the form shows.
const char* const kIpaHeaderUsed[] = {
    "ipart_Key",        "ipart_InvPreArtKindKey", "ipart_Series",       "ipart_Num",  "ipart_Date",
    "ipart_Dept",       "ipart_StockKey",         "ipart_InvCenterKey", "ipart_Desc", "ipart_StockRestricted",
    "ipart_DeptLUName", "ipart_InvCenterCode"};
const char* const kIpaLineUsed[] = {"iptr_Key",           "iptr_InvPreArtKey", "iptr_Order",        "iptr_TransKind",
                                    "iptr_MatKey",        "iptr_Amount",       "iptr_State",        "iptr_Confirmed",
                                    "iptr_Confirmer",     "iptr_Inserter",     "iptr_Modifier",     "iptr_Reserved",
                                    "iptr_MatBatchBased", "iptr_InvBatchKey",  "iptr_InvCenterKey", "iptr_StockKey",
                                    // the return reference the editor sets, and what its picker reads
                                    "iptr_ReturnRefKey", "iptr_ReturnRefSeriesNum", "iptr_MatCode"};

}  // namespace

// ---- the parameters ----

TInvSinglePreArtParams::TInvSinglePreArtParams()
    : TReportParams(RequireInvArtsDD().dd_InvPreArts, InvPreArtFormKind, 1, true,
                    RequireInvArtsDD().dsd_InvPreTranses) {
  if (TAccCltApp* app = AccCltApp())
    if (TBaseSettings* s = app->GetSettings()) {
      ArtDlgZfdNum = s->GetFormDefNum(InvPreArtDlgFormKind);
      TransDlgZfdNum = s->GetFormDefNum(InvPreTransDlgFormKind);
      MDNum = s->GetMDDefNum(InvPreArtFormKind);
    }
}

void TInvSinglePreArtParams::Assign(const TInvSinglePreArtParams& s) {
  KindKey = s.KindKey;
  ArtKey = s.ArtKey;
  Dept = s.Dept;
  SelectMode = s.SelectMode;
  ReadSheetDate();
  ZfdNum = s.ZfdNum;
  ArtDlgZfdNum = s.ArtDlgZfdNum;
  TransDlgZfdNum = s.TransDlgZfdNum;
}

bool TInvSinglePreArtParams::findKey(const QString& extra, const std::vector<TQueryParam>& extraParams,
                                     const QString& order, int& key) const {
  QString where = QStringLiteral("(ipart_InvPreArtKindKey = ?) and (ipart_Date >= ?) and (ipart_Date <= ?)");
  TQueryParams params = {qpInt(KindKey), qpDate(FYStart), qpDate(FYEnd)};
  if (!extra.isEmpty())
    where += QStringLiteral(" and ") + extra;
  params.insert(params.end(), extraParams.begin(), extraParams.end());
  if (Dept > 0) {
    where += QStringLiteral(" and (ipart_Dept = ?)");
    params.push_back(qpInt(Dept));
  }
  // The trailing row limit stands for "Top 1" on both backends.
  TReqQuery q(ipaApp(),
              QStringLiteral("ipart_Key from _InvPreArts where ") + where + order + QStringLiteral(" limit 1"), params);
  if (!q.HasRow())
    return false;
  key = q.Int(0);
  return true;
}

bool TInvSinglePreArtParams::FindBySeriesNum(int series, int num, int& key) const {
  return findKey(QStringLiteral("((ipart_Series > ?) or ((ipart_Series = ?) and (ipart_Num >= ?)))"),
                 {qpInt(series), qpInt(series), qpInt(num)}, QStringLiteral(" order by ipart_Series, ipart_Num"), key);
}

bool TInvSinglePreArtParams::FindFirstOrLast(bool last, int& key) const {
  const QString d = last ? QStringLiteral(" desc") : QString();
  return findKey(QString(), {}, QStringLiteral(" order by ipart_Date%1, ipart_Series%1, ipart_Num%1").arg(d), key);
}

bool TInvSinglePreArtParams::FindNextOrPrior(bool next, int series, int num, TDateTime date, int& key) const {
  const QString s = next ? QStringLiteral(">") : QStringLiteral("<");
  const QString d = next ? QString() : QStringLiteral(" desc");
  const TQueryParam at = qpDate(date);
  return findKey(QStringLiteral("((ipart_Date %1 ?) or ((ipart_Date = ?) and (ipart_Series %1 ?)) or ((ipart_Date = "
                                "?) and (ipart_Series = ?) and (ipart_Num %1 ?)))")
                     .arg(s),
                 {at, at, qpInt(series), at, qpInt(series), qpInt(num)},
                 QStringLiteral(" order by ipart_Date%1, ipart_Series%1, ipart_Num%1").arg(d), key);
}

void TInvSinglePreArtParams::ReadSheetDate() {
  TDateTime date = 0;
  {
    TReqQuery q(ipaApp(),
                QStringLiteral("ipart_Date from _InvPreArts where (ipart_Key = ?) and (ipart_InvPreArtKindKey = ?)"),
                {qpInt(ArtKey), qpInt(KindKey)});
    if (!q.HasRow())
      throw Exception(u8(SInvPreArtNotFound));
    date = q.Date(0);
  }
  SetFiscalYearOf(date);
}

void TInvSinglePreArtParams::GoToSeriesNum(int series, int num, TDateTime date, bool last) {
  SetFiscalYearOf(date);
  int key = 0;
  if (!FindBySeriesNum(series, num, key) && !FindFirstOrLast(last, key))
    throw Exception(u8(SInvPreArtSeriesNumNotFound).arg(series).arg(num));
  ArtKey = key;
}

void TInvSinglePreArtParams::SetFiscalYearOf(TDateTime date) {
  const TSysInf& inf = ipaApp().SysInf();
  if (date == 0)
    FYStart = inf.CurFYStart != 0 ? inf.CurFYStart : inf.GetFiscalYearStartOf(Date());
  else
    FYStart = inf.GetFiscalYearStartOf(date);
  FYEnd = inf.NextFiscalYearStart(FYStart) - 1;
}

TDateTime TInvSinglePreArtParams::LastSheetDate(int dept) {
  const TSysInf& inf = ipaApp().SysInf();
  const TDateTime start = inf.CurFYStart != 0 ? inf.CurFYStart : inf.GetFiscalYearStartOf(Date());
  QString sql = QStringLiteral("Max(ipart_Date) from _InvPreArts where (ipart_Date >= ?) and (ipart_Date <= ?)");
  TQueryParams params{qpDate(start), qpDate(inf.NextFiscalYearStart(start) - 1)};
  if (dept > 0) {
    sql += QStringLiteral(" and (ipart_Dept = ?)");
    params.push_back(qpInt(dept));
  }
  TReqQuery q(ipaApp(), sql, params);
  return q.HasRow() && !q.IsNull(0) ? q.Date(0) : TDateTime(0);
}

// ---- construction ----

TInvPreArtCDSFrame::TInvPreArtCDSFrame() : TReportCDSFrame(std::make_unique<TInvSinglePreArtParams>()) {
  DynCDS->AutoApply = false;
  DynCDS->OnPendingAnounceMsg = [](TOrvaCDS*, QString& m) { m = u8(SInvPreArtPending); };
  DynCDS->AfterOpen = [this](TDataSet*) { hookLines(); };
  DynCDS->OnAfterReconcile = [this](TOrvaCDS*, int) {
    const int order = std::exchange(refusedOrder_, 0);
    if (TOrvaCDS* lines = TransCDS(); order > 0 && lines && lines->Active())
      lines->Locate(QStringLiteral("iptr_Order"), order, {});
  };
  amounts_ = std::make_unique<TInvPreMatAmntList>([this]() -> TClientDataSet* { return TransCDS(); });
}

TInvPreArtCDSFrame::~TInvPreArtCDSFrame() = default;

QStringList TInvPreArtCDSFrame::DfmResources() const {
  static std::once_flag once;
  std::call_once(once, initInvPreArtFormsResources);
  return TReportCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/invpreartforms/TInvPreArtCDSFrame.dfm"));
}

void HideSalesOnlyRequestFields(TDataSetDef* lineDef) {
  if (!lineDef)
    return;
  // With the proformas kept, a line always reads its reference and shows
  // the proforma's series and number and dates through the join.
  for (const char* name : {"iptr_ProformaTransKey", "iptr_ProformaSeriesNum", "iptr_ProformaDate",
                           "iptr_ProformaValidityDate", "iptr_ProformaDueDate"})
    if (TDDField* f = lineDef->FindField(QString::fromLatin1(name))) {
      if (ProformaRefs::Kept) {
        if (f->FieldName == QLatin1String("iptr_ProformaTransKey"))
          f->AlwaysUsed = true;
        lineDef->UseFieldByName(f->FieldName, true);
        continue;
      }
      f->Visible = false;
      lineDef->UseFieldByName(f->FieldName, false);
    }
}

void TInvPreArtCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  if (DesignInstance)
    return;
  HideSalesOnlyRequestFields(DetDSD);
  // The lines are read without their sheet: a line's centre texts are its
  // own centre's (the sheet's centre stands in the header).
  if (DetDSD)
    for (const auto& [name, column] : {std::pair{"iptr_InvCenterCode", "ic_Code"},
                                       {"iptr_InvCenterName", "ic_Name"},
                                       {"iptr_InvCenterOName", "ic_OName"}})
      if (TDDField* f = DetDSD->FindField(QString::fromLatin1(name));
          f && f->SQLExpr.contains(QLatin1String("ica."), Qt::CaseInsensitive))
        f->SQLExpr = QStringLiteral("(select ic.%1 from _InvCenters ic where ic.ic_Key = iptr_InvCenterKey)")
                         .arg(QString::fromLatin1(column));
  // A field whose picker no module of this program gives (the proforma
  // references come with the sales modules) shows no ellipsis button
  // rather than one that does nothing.
  for (TDataSetDef* def : {MainDSD, DetDSD})
    if (def)
      for (int i = 0; i < def->Fields()->Count(); ++i) {
        TDDField* f = def->Fields()->GetItem(i);
        const TDDFieldEditStyle style = f->GetEditStyle();
        if ((style == desEllipsis || style == desEllipsisOnly) && !f->OnEditBtnClick)
          f->SetEditStyle(desSimple);
      }
}

void TInvPreArtCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  baseTitle_ = Caption().isEmpty() ? u8("برگه درخواست كالا") : Caption();
  for (TToolButton* b : {btn_Last, btn_Next, btn_Prev, btn_First, sep_RecNav, btn_GridEdit, btn_Filter, sep_FilterBtn,
                         btn_SaveAndNew, btn_DetRefresh})
    if (b)
      b->SetVisible(false);
  if (pnl_PageNum)
    pnl_PageNum->SetVisible(false);
  if (btn_ApplyUpdates && SaveMenu) {
    btn_ApplyUpdates->SetStyle(tbsDropDown);
    btn_ApplyUpdates->SetDropdownMenu(SaveMenu);
  }
  if (btn_DetInsert && DetInsertMenu) {
    btn_DetInsert->SetStyle(tbsDropDown);
    btn_DetInsert->SetDropdownMenu(DetInsertMenu);
  }
  btn_EditArt->OnClick = [this](TObject*) {
    const bool down = btn_EditArt->Down();
    if (down == editing_)
      return;
    try {
      if (down)
        EnterEditMode();
      else
        LeaveEditMode();
    } catch (...) {
      btn_EditArt->SetDown(editing_);
      throw;
    }
  };
  btn_Select->OnClick = [this](TObject*) {
    if (PreArtParams().SelectMode)
      SetModalResult(mrOk);
  };
  btn_Select->SetVisible(false);
  // The trace tree lives in the report screens; without them no button.
  if (btn_DetView) {
    btn_DetView->SetVisible(bool(TInvTraceTreeHooks::ShowSalesTransTree));
    btn_DetView->OnClick = [this](TObject* s) { btn_DetViewClick(s); };
  }
  if (mi_Save)
    mi_Save->OnClick = [this](TObject*) { ApplyUpdates(); };
  if (mi_SaveEAR)
    mi_SaveEAR->OnClick = [this](TObject*) { TInvPreArtEARSaver::Run(this); };
  if (mi_ImportVQEInvPreArt)
    mi_ImportVQEInvPreArt->OnClick = [this](TObject*) { TInvPreArtEARImporter::Run(this); };
  if (mi_SaveAndNew)
    mi_SaveAndNew->OnClick = [this](TObject*) {
      const TDateTime date =
          DynCDS->Active() && !DynCDS->IsEmpty() ? DynCDS->FieldByName(QStringLiteral("ipart_Date"))->AsDateTime() : 0;
      if (ApplyUpdates())
        StartNewSheet(date);
    };
  if (mi_Append)
    mi_Append->OnClick = [this](TObject*) {
      TOrvaCDS* lines = TransCDS();
      if (!lines || IsReadOnly())
        return;
      lines->Last();
      lines->Append();
      if (!(btn_DetGridEdit && btn_DetGridEdit->Down()))
        ClickBarButton(tb_Detail, btn_DetEditByDlg);
    };
  if (mi_CopyArt)
    mi_CopyArt->OnClick = [this](TObject*) {
      if (!IsReadOnly())
        TInvPreArtCopier(this).Execute();
    };
  if (mi_ImportMatSet)
    mi_ImportMatSet->OnClick = [this](TObject*) {
      if (!IsReadOnly())
        TInvPreArtMatSetCopier(this).Execute();
    };
  if (mi_ImportProformaTrans)
    mi_ImportProformaTrans->OnClick = [this](TObject*) {
      if (!IsReadOnly())
        TInvPreArtProformaImporter(this).Execute();
    };
  if (mi_AddMultiMat)
    mi_AddMultiMat->OnClick = [this](TObject*) {
      if (IsReadOnly())
        return;
      if (!mmAdder_) {
        // The new lines bring their orders.
        auto bulk = [this](const std::function<void()>& run) {
          const bool was = BulkInsert;
          BulkInsert = true;
          Finally restore{[this, was] { BulkInsert = was; }};
          run();
        };
        mmAdder_ = std::make_unique<TInvMMAdder>(this, TInvMMAdder::ToInvPreArt, DefaultTransKind,
                                                 TInvMMAdderTarget{[this]() -> TDataSet* { return TransCDS(); }, bulk});
      }
      mmAdder_->Execute();
    };
  if (mi_UndoLastChange && RefreshMenu)
    RefreshMenu->OnPopup = [this](TObject* s) {
      RefreshMenuPopup(s);
      if (undoFloor_ >= 0 && DynCDS->Active() && DynCDS->SavePoint() == undoFloor_)
        mi_UndoLastChange->SetEnabled(false);
    };
  if (btn_Refresh)
    btn_Refresh->OnClick = [this](TObject*) {
      if (PreArtParams().IsNewSheet()) {
        ShowMessageDlg(u8(SNewInvPreArtNoRefresh), mtError, MsgBtn(mbOK));
        return;
      }
      RefreshData(true);
    };
  if (btn_DetDelete)
    btn_DetDelete->OnClick = [this](TObject* s) { DeleteLinesClick(s); };
  if (btn_MoveUp)
    btn_MoveUp->OnClick = [this](TObject*) {
      if (TZfdDBGrid* grid = GetDetGrid(); grid && grid->SelectedRows())
        grid->SelectedRows()->Clear();
      if (order_ && !IsReadOnly())
        order_->MoveUp();
    };
  if (btn_MoveDown)
    btn_MoveDown->OnClick = [this](TObject*) {
      if (TZfdDBGrid* grid = GetDetGrid(); grid && grid->SelectedRows())
        grid->SelectedRows()->Clear();
      if (order_ && !IsReadOnly())
        order_->MoveDown();
    };
  if (btn_EditByDlg)
    btn_EditByDlg->OnClick = [this](TObject*) { ArtDlgFrame()->ShowModalFrame(); };
  if (btn_DetEditByDlg)
    btn_DetEditByDlg->OnClick = [this](TObject*) {
      if (TOrvaCDS* lines = TransCDS(); lines && lines->Active() && !lines->IsEmpty())
        TransDlgFrame()->ShowModalFrame();
    };
  auto firstLast = [this](bool last) {
    int key = 0;
    if (PreArtParams().FindFirstOrLast(last, key))
      GoToSheet(key);
  };
  auto nextPrior = [this](bool next) {
    if (!DynCDS->Active() || DynCDS->IsEmpty())
      return;
    int key = 0;
    if (!PreArtParams().FindNextOrPrior(next, DynCDS->GetFieldInt(QStringLiteral("ipart_Series")),
                                        DynCDS->GetFieldInt(QStringLiteral("ipart_Num")),
                                        DynCDS->FieldByName(QStringLiteral("ipart_Date"))->AsDateTime(), key)) {
      ShowMessageDlg(u8(next ? SInvPreArtNoNextSheet : SInvPreArtNoPriorSheet), mtInformation, MsgBtn(mbOK));
      return;
    }
    GoToSheet(key);
  };
  btn_FirstPage->OnClick = [firstLast](TObject*) { firstLast(false); };
  btn_LastPage->OnClick = [firstLast](TObject*) { firstLast(true); };
  btn_NextPage->OnClick = [nextPrior](TObject*) { nextPrior(true); };
  btn_PrevPage->OnClick = [nextPrior](TObject*) { nextPrior(false); };
  if (btn_Jump)
    btn_Jump->OnClick = [this](TObject*) {
      TInvSinglePreArtParams& p = PreArtParams();
      TInvPreArtSelectParams s;
      s.SetArtKind(p.KindKey);
      if (p.Dept > 0) {
        s.AllDepts = false;
        s.Dept = p.Dept;
      }
      s.FixedDept = true;
      if (DynCDS->Active() && !DynCDS->IsEmpty()) {
        s.Series = DynCDS->GetFieldInt(QStringLiteral("ipart_Series"));
        s.Num = DynCDS->GetFieldInt(QStringLiteral("ipart_Num"));
        s.ArtDate = DynCDS->FieldByName(QStringLiteral("ipart_Date"))->AsDateTime();
      }
      if (!SelectInvPreArt(s))
        return;
      if (editing_)
        LeaveEditMode();
      p.SetFiscalYearOf(s.ArtDate);
      GoToSheet(s.InvPreArtKey);
    };
  btn_EditArt->SetDown(false);
  setReadOnly(true);
  SheetEnableFieldEdits(this, "ipart_DeptLUName", false);
  if (TZfdDBGrid* grid = GetDetGrid()) {
    grid->SetOptions(grid->Options() | (1u << dgMultiSelect));
    if (!PreArtParams().SelectMode)
      grid->OnDblClick = [this](TObject*) { ClickBarButton(tb_Detail, btn_DetEditByDlg); };
  }
  bindLineTools();
  UpdateButtons();
  ArtDlgFrame();
  TransDlgFrame();
}

void TInvPreArtCDSFrame::DoDestroy() {
  if (editing_) {
    editing_ = false;
    const int key = DynCDS->Active() && !DynCDS->IsEmpty() ? DynCDS->GetFieldInt(QStringLiteral("ipart_Key")) : 0;
    if (key > 0) {
      try {
        TActMngr::EndInvPreArtEdit(key);
      } catch (const Exception&) {
        // The session's locks go with it anyway.
      }
    }
  }
  order_.reset();
  TReportCDSFrame::DoDestroy();
}

TSlaveCDSFrame* TInvPreArtCDSFrame::ArtDlgFrame() {
  if (!artDlg_)
    artDlg_ = CreateInvDlgFrame(TInvDlgFrameKind::RequestHeader, this, PreArtParams().ArtDlgZfdNum);
  return artDlg_;
}

TSlaveCDSFrame* TInvPreArtCDSFrame::TransDlgFrame() {
  if (!transDlg_)
    transDlg_ = CreateInvDlgFrame(TInvDlgFrameKind::RequestLine, this, PreArtParams().TransDlgZfdNum);
  return transDlg_;
}

void TInvPreArtCDSFrame::hookLines() {
  TClientDataSet* lines = TransCDS();
  if (lines && lines != hookedLines_) {
    hookedLines_ = lines;
    lines->SetIndexFieldNames(QStringLiteral("iptr_Order"));
    order_ =
        std::make_unique<TOrderMngr>(lines, u8(SInvPreArtLinesMoving), 50, 600, 32, 1024, QStringLiteral("iptr_Order"));
    order_->SetGrid(GetDetGrid());
    lines->BeforeInsert = [this](TDataSet* d) { TransCDSBeforeInsert(d); };
    lines->AfterInsert = [this](TDataSet* d) { TransCDSAfterInsert(d); };
    lines->BeforeEdit = [this](TDataSet* d) { TransCDSBeforeEdit(d); };
    lines->BeforePost = [this](TDataSet* d) { TransCDSBeforePost(d); };
    lines->BeforeCancel = [this](TDataSet* d) { TransCDSBeforeCancel(d); };
    lines->BeforeDelete = [this](TDataSet* d) { TransCDSBeforeDelete(d); };
  }
  // The header date's own check after the definition's.
  if (TField* date = DynCDS->FindField(QStringLiteral("ipart_Date")); date && date != hookedDate_) {
    hookedDate_ = date;
    auto prior = date->OnValidate;
    date->OnValidate = [this, prior](TField* f) {
      if (prior)
        prior(f);
      if (f->IsNull())
        return;
      const TDateTime d = f->AsDateTime();
      ipaApp().CheckArtDateAllowed(u8(SInvPreArtOpNew), false, d);
      if (!inCurrentFY(d))
        throw Exception(fyText(SInvPreArtDateOutsideFY));
    };
  }
  setReadOnly(DynCDS->ReadOnly);
  UpdateCaption();
}

// ---- the kind ----

void TInvPreArtCDSFrame::LoadKindInfo() {
  TInvSinglePreArtParams& p = PreArtParams();
  int mask = 0;
  {
    TReqQuery q(ipaApp(),
                QStringLiteral("ipak_TransKinds, ipak_DefaultTransKind, ipak_DefaultSeries, ipak_Zfd, ipak_ZfdArtDlg, "
                               "ipak_ZfdTransDlg, ipak_MD from _InvPreArtKinds where ipak_Key = ?"),
                {qpInt(p.KindKey)});
    if (!q.HasRow())
      throw Exception(u8(SInvPreArtKindMissing));
    mask = q.Int(0);
    DefaultTransKind = q.Int(1) <= 23 ? q.Int(1) : -1;
    DefaultSeries = q.Int(2);
    const std::pair<int, int*> own[] = {{3, &p.ZfdNum}, {4, &p.ArtDlgZfdNum}, {5, &p.TransDlgZfdNum}, {6, &p.MDNum}};
    for (const auto& [col, used] : own)
      if (!q.IsNull(col))
        *used = q.Int(col);
  }
  AllowsSaleOrConsumption = AllowsSale = AllowsConsumption = false;
  if (DetDSD)
    if (TDDField* f = DetDSD->FindField(QStringLiteral("iptr_TransKind"))) {
      f->PickList()->Clear();
      f->ValueList()->Clear();
      for (int kind = 0; kind <= 51; ++kind) {
        const int pos = InvKindMaps::PreKindIndex(kind);
        if (pos < 0 || !(mask & (1 << pos)))
          continue;
        f->PickList()->Add(InvArtKindName(kind));
        f->ValueList()->Add(QString::number(kind));
        AllowsSale = AllowsSale || kind == 6;
        AllowsConsumption = AllowsConsumption || kind == 7;
      }
      AllowsSaleOrConsumption = AllowsSale || AllowsConsumption;
    }
  // The proforma lines come with the proformas' module.
  if (mi_ImportProformaTrans)
    mi_ImportProformaTrans->SetVisible(ProformaRefs::Kept && AllowsSaleOrConsumption);
}

int TInvPreArtCDSFrame::GetLineKindSide(bool useLineKind) {
  TOrvaCDS* lines = TransCDS();
  int kind = DefaultTransKind;
  if (useLineKind && lines && lines->Active() && !lines->IsEmpty())
    if (TField* f = SheetField(lines, "iptr_TransKind"); f && !f->IsNull())
      kind = f->AsInteger();
  return kind < 0 ? -1 : TInvCentersDD_DM::GetTransKindSide(kind);
}

bool TInvPreArtCDSFrame::KindUsesCentre(bool useLineKind) {
  TOrvaCDS* lines = TransCDS();
  int kind = DefaultTransKind;
  if (useLineKind && lines && lines->Active() && !lines->IsEmpty())
    if (TField* f = SheetField(lines, "iptr_TransKind"); f && !f->IsNull())
      kind = f->AsInteger();
  return ipaUsesCentre(kind);
}

// ---- modes ----

bool TInvPreArtCDSFrame::IsReadOnly() const { return DynCDS->ReadOnly; }

void TInvPreArtCDSFrame::setReadOnly(bool readOnly) {
  DynCDS->ReadOnly = readOnly;
  if (TOrvaCDS* lines = const_cast<TInvPreArtCDSFrame*>(this)->TransCDS())
    lines->ReadOnly = readOnly;
}

void TInvPreArtCDSFrame::checkBrowse() {
  for (TClientDataSet* ds : {static_cast<TClientDataSet*>(TransCDS()), static_cast<TClientDataSet*>(DynCDS.get())})
    if (ds && ds->Active())
      ds->CheckBrowseMode();
}

bool TInvPreArtCDSFrame::noPendingChanges() {
  for (TClientDataSet* ds : {static_cast<TClientDataSet*>(TransCDS()), static_cast<TClientDataSet*>(DynCDS.get())})
    if (ds && ds->Active() && ds->ChangeCount() > 0)
      return false;
  return true;
}

bool TInvPreArtCDSFrame::inCurrentFY(TDateTime date) const {
  const TSysInf& inf = ipaApp().SysInf();
  const TDateTime start = inf.CurFYStart != 0 ? inf.CurFYStart : inf.GetFiscalYearStartOf(Date());
  return int(date) >= int(start) && int(date) <= int(inf.NextFiscalYearStart(start)) - 1;
}

QString TInvPreArtCDSFrame::fyText(const char* format) const {
  const TSysInf& inf = ipaApp().SysInf();
  const TDateTime start = inf.CurFYStart != 0 ? inf.CurFYStart : inf.GetFiscalYearStartOf(Date());
  return u8(format).arg(inf.DateToText(start), inf.DateToText(inf.NextFiscalYearStart(start) - 1));
}

void TInvPreArtCDSFrame::UpdateCaption() {
  TInvSinglePreArtParams& p = PreArtParams();
  if (p.IsNewSheet()) {
    SetCaption(baseTitle_ + u8(SInvPreArtTitleNew));
    return;
  }
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  SetCaption(baseTitle_ +
             u8(SInvPreArtTitleNum)
                 .replace(QStringLiteral("%d/%d"), QStringLiteral("%1/%2"))
                 .arg(DynCDS->GetFieldInt(QStringLiteral("ipart_Series")))
                 .arg(DynCDS->GetFieldInt(QStringLiteral("ipart_Num"))) +
             (editing_ ? u8(SInvPreArtTitleEdit) : QString()));
}

void TInvPreArtCDSFrame::UpdateButtons() {
  if (DesignInstance || !btn_EditArt)
    return;
  const bool ro = IsReadOnly();
  const bool fresh = PreArtParams().IsNewSheet();
  ipaEnable<TToolButton>({btn_EditByDlg, btn_ApplyUpdates, btn_CancelUpdates, btn_DetDelete, btn_DetInsert, btn_MoveUp,
                          btn_MoveDown, btn_DetGridEdit, btn_DetEditByDlg},
                         !ro);
  if (btn_ApplyUpdates && ro)
    btn_ApplyUpdates->SetEnabled(false);
  ipaEnable<TMenuItem>({mi_Save, mi_SaveAndNew, mi_Append, mi_CopyArt, mi_ImportMatSet, mi_AddMultiMat,
                        mi_ImportProformaTrans, mi_ImportVQEInvPreArt},
                       !ro);
  ipaEnable<TMenuItem>({mi_DetCopyLine, mi_AutoPreTrans, mi_OrderByTransKind, mi_OrderByMat, mi_Order, mi_Reorder,
                        mi_DetReplace, mi_ReplaceOtherDesc, mi_MultiEdit},
                       !ro);
  ipaEnable<TToolButton>({btn_Order}, !ro);
  ipaEnable<TToolButton>({btn_Insert, btn_Delete}, ro);
  if (btn_Refresh) {
    btn_Refresh->SetStyle(ro ? tbsButton : tbsDropDown);
    btn_Refresh->SetDropdownMenu(ro ? nullptr : RefreshMenu);
  }
  btn_EditArt->SetEnabled(!fresh);
  ipaEnable<TToolButton>({btn_NextPage, btn_PrevPage, btn_FirstPage, btn_LastPage, btn_Jump, btn_Print}, !fresh);
  SheetEnableFieldEdits(this, "ipart_DeptLUName", fresh && ipaApp().HasRight(facPreNewOtherDept));
  if (PreArtParams().SelectMode) {
    btn_Select->SetVisible(true);
    ipaEnable<TToolButton>({btn_Jump, btn_Print, btn_Delete, btn_Insert, btn_EditArt}, false);
    if (pnl_Top)
      pnl_Top->SetVisible(false);
  }
}

void TInvPreArtCDSFrame::CheckSheetEditable() {
  TAccCltApp& a = ipaApp();
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    throw Exception(u8(SNoInvPreArtToEdit));
  a.RequireRight(facPreEdit);
  a.RequireIndependentUser(facPreEdit);
  if (DynCDS->GetFieldInt(QStringLiteral("ipart_Dept")) != a.GetUserInf().Dept)
    a.RequireRight(facPreEditOtherDept);
  const TDateTime date = DynCDS->FieldByName(QStringLiteral("ipart_Date"))->AsDateTime();
  if (!inCurrentFY(date))
    throw Exception(fyText(SInvPreArtOutsideFY));
  a.CheckArtDateAllowed(u8(SInvPreArtOpEdit), true, date);
  if (ipaBool(DynCDS.get(), "ipart_StockRestricted"))
    a.RequireStockRight(DynCDS->GetFieldInt(QStringLiteral("ipart_StockKey")));
}

void TInvPreArtCDSFrame::EnterEditMode() {
  CheckSheetEditable();
  TActMngr::StartInvPreArtEdit(DynCDS->GetFieldInt(QStringLiteral("ipart_Key")));
  editing_ = true;
  setReadOnly(false);
  btn_EditArt->SetDown(true);
  UpdateCaption();
  UpdateButtons();
}

void TInvPreArtCDSFrame::LeaveEditMode() {
  checkBrowse();
  SheetLeaveEdit(
      noPendingChanges(), [this] { return askPendings(); }, [this] { return ApplyUpdates(); },
      [this] { return CancelUpdates(true); });
  if (editing_)
    EnterViewMode();
}

void TInvPreArtCDSFrame::EnterViewMode() {
  if (editing_) {
    editing_ = false;
    if (DynCDS->Active() && !DynCDS->IsEmpty())
      TActMngr::EndInvPreArtEdit(DynCDS->GetFieldInt(QStringLiteral("ipart_Key")));
  }
  undoFloor_ = -1;
  setReadOnly(true);
  if (btn_EditArt)
    btn_EditArt->SetDown(false);
  UpdateCaption();
  UpdateButtons();
}

void TInvPreArtCDSFrame::ToggleEditMode() {
  SheetToggleEdit(btn_EditArt, [this] { btn_EditArt->Click(); });
}

void TInvPreArtCDSFrame::GoToSheet(int key) {
  if (editing_)
    LeaveEditMode();
  PreArtParams().ArtKey = key;
  if (MainDSD)
    MainDSD->WhereClause = QStringLiteral("ipart_Key = %1").arg(key);
  DynCDS->MarkXMLStale();
  RefreshData(false);
}

void TInvPreArtCDSFrame::StartNewSheet(TDateTime date) {
  TAccCltApp& a = ipaApp();
  TInvSinglePreArtParams& p = PreArtParams();
  a.RequireRight(facPreNew);
  const bool shown = DynCDS->Active() && !DynCDS->IsEmpty();
  if (date == 0 && shown)
    date = DynCDS->FieldByName(QStringLiteral("ipart_Date"))->AsDateTime();
  if (!IsReadOnly() || editing_)
    return;
  a.RequireIndependentUser(facPreNew);
  prevKey_ = shown ? DynCDS->GetFieldInt(QStringLiteral("ipart_Key")) : 0;
  p.ArtKey = -1;
  if (MainDSD)
    MainDSD->WhereClause = QStringLiteral("ipart_Key = -1");
  DynCDS->MarkXMLStale();
  if (!DynCDS->Active())
    OpenData();
  else
    TReportCDSFrame::RefreshData(false);
  setReadOnly(false);
  UpdateCaption();
  UpdateButtons();
  try {
    DynCDS->Insert();
    SheetWriteField(SheetField(DynCDS.get(), "ipart_InvPreArtKindKey"), p.KindKey);
    SheetWriteField(SheetField(DynCDS.get(), "ipart_Series"), DefaultSeries);
    if (a.UserDefICKey > 0 && ipaUsesCentre(DefaultTransKind))
      SheetWriteField(SheetField(DynCDS.get(), "ipart_InvCenterKey"), a.UserDefICKey);
    const int dept = p.Dept > 0 && a.HasRight(facPreNewOtherDept) ? p.Dept : a.GetUserInf().Dept;
    SheetWriteField(SheetField(DynCDS.get(), "ipart_Dept"), dept);
    try {
      TDateTime d = date;
      if (!inCurrentFY(d)) {
        d = TInvSinglePreArtParams::LastSheetDate(dept);
        if (d == 0) {
          const TSysInf& inf = a.SysInf();
          d = inf.CurFYStart != 0 ? inf.CurFYStart : inf.GetFiscalYearStartOf(Date());
        }
      }
      DynCDS->FieldByName(QStringLiteral("ipart_Date"))->SetAsDateTime(d);
    } catch (const Exception&) {
      // The user types the date himself.
    }
    if (ArtDlgFrame()->ShowModalFrame() != mrOk)
      Abort();
    undoFloor_ = DynCDS->SavePoint();
  } catch (...) {
    DynCDS->Cancel();
    DynCDS->CancelUpdates();
    setReadOnly(true);
    if (prevKey_ > 0) {
      p.ArtKey = prevKey_;
      if (MainDSD)
        MainDSD->WhereClause = QStringLiteral("ipart_Key = %1").arg(prevKey_);
      DynCDS->MarkXMLStale();
      try {
        TReportCDSFrame::RefreshData(false);
      } catch (const Exception&) {
      }
    }
    EnterViewMode();
    throw;
  }
}

void TInvPreArtCDSFrame::btn_InsertClick(TObject*) { StartNewSheet(0); }

void TInvPreArtCDSFrame::DynCDSReconcileError(TClientDataSet* DataSet, EReconcileError& E, TUpdateKind UpdateKind,
                                              TReconcileAction& Action) {
  // Invalid for the header's row.
  const QVariant order = DynCDS->ReconcileValue(QStringLiteral("iptr_Order"));
  TOrvaCDS* lines = TransCDS();
  if (order.isValid() && !order.isNull() && order.toInt() > 0 && lines && lines->Active()) {
    // The first refused line is shown again once the apply has settled
    // its rows.
    if (refusedOrder_ == 0)
      refusedOrder_ = order.toInt();
    if (UpdateKind != TUpdateKind::ukDelete)
      lines->Locate(QStringLiteral("iptr_Order"), order.toInt(), {});
  }
  TReportCDSFrame::DynCDSReconcileError(DataSet, E, UpdateKind, Action);
}

void TInvPreArtCDSFrame::btn_DetViewClick(TObject*) {
  TOrvaCDS* lines = TransCDS();
  if (!lines || !lines->Active() || lines->IsEmpty() || !TInvTraceTreeHooks::ShowSalesTransTree)
    return;
  if (const int key = SheetFieldInt(lines, "iptr_Key"); key > 0)
    TInvTraceTreeHooks::ShowSalesTransTree(key, 1);
}

// ---- the report frame's steps ----

void TInvPreArtCDSFrame::ApplyParams() {
  if (MainDSD) {
    MainDSD->WhereClause = QStringLiteral("ipart_Key = %1").arg(PreArtParams().ArtKey);
    for (const char* name : kIpaHeaderUsed)
      MainDSD->UseFieldByName(QString::fromLatin1(name), true);
  }
  if (DetDSD)
    for (const char* name : kIpaLineUsed)
      DetDSD->UseFieldByName(QString::fromLatin1(name), true);
}

void TInvPreArtCDSFrame::RefreshData(bool closeOnFail) {
  TReportCDSFrame::RefreshData(closeOnFail);
  if (!PreArtParams().IsNewSheet() && (!DynCDS->Active() || DynCDS->IsEmpty())) {
    ShowMessageDlg(u8(SInvPreArtNotFound), mtError, MsgBtn(mbOK));
    if (closeOnFail)
      Release();
    return;
  }
  UpdateCaption();
  UpdateButtons();
}

bool TInvPreArtCDSFrame::CanClose() {
  if (!TReportCDSFrame::CanClose())
    return false;
  if (editing_)
    EnterViewMode();
  return true;
}

void TInvPreArtCDSFrame::GetCloseAction(TCloseAction& action) { action = PreArtParams().SelectMode ? caHide : caFree; }

// ---- the save ----

void TInvPreArtCDSFrame::CheckLineAmounts() {
  TOrvaCDS* lines = TransCDS();
  if (!lines || !lines->Active())
    return;
  TInvPreMatAmntList& list = *amounts_;
  list.Clear();
  struct TLine {
    int Mat = 0, Kind = 0;
    Currency Amount;
    bool Proforma = false, Reserved = false;
    bool operator==(const TLine& o) const {
      return Mat == o.Mat && Kind == o.Kind && Amount == o.Amount && Proforma == o.Proforma && Reserved == o.Reserved;
    }
    void addTo(TInvPreMatAmntList& l, bool removed) const {
      l.AddMatAmount(Mat, Kind, Amount, removed, Reserved,
                     Proforma ? TMatAmntKind::ReqFromProforma : TMatAmntKind::Req);
    }
  };
  const auto current = [lines] {
    TLine l;
    l.Mat = SheetFieldInt(lines, "iptr_MatKey");
    l.Kind = SheetFieldInt(lines, "iptr_TransKind");
    l.Amount = ipaMoney(lines, "iptr_Amount");
    l.Proforma = SheetFieldInt(lines, "iptr_ProformaTransKey") > 0;
    l.Reserved = ipaBool(lines, "iptr_Reserved");
    return l;
  };
  // The stored values of the sheet's saved lines.
  std::map<int, TLine> stored;
  if (!PreArtParams().IsNewSheet()) {
    // The proforma reference where the sales module's column is there.
    const bool proformas = SheetField(lines, "iptr_ProformaTransKey") != nullptr;
    TReqQuery q(ipaApp(),
                QStringLiteral("iptr_Key, iptr_MatKey, iptr_TransKind, iptr_Amount, %1, iptr_Reserved from "
                               "_InvPreTranses where iptr_InvPreArtKey = ?")
                    .arg(proformas ? QStringLiteral("iptr_ProformaTransKey") : QStringLiteral("0")),
                {qpInt(DynCDS->GetFieldInt(QStringLiteral("ipart_Key")))});
    for (; !q.Eof(); q.Next()) {
      TLine l;
      l.Mat = q.Int(1);
      l.Kind = q.Int(2);
      l.Amount = q.Money(3);
      l.Proforma = q.Int(4) > 0;
      l.Reserved = q.Int(5) != 0;
      stored[q.Int(0)] = l;
    }
  }
  lines->DisableControls();
  const int recNo = lines->IsEmpty() ? 0 : lines->RecNo();
  {
    Finally enable{[lines, recNo] {
      if (recNo > 0 && recNo <= lines->RecordCount())
        lines->SetRecNo(recNo);
      lines->EnableControls();
    }};
    for (lines->First(); !lines->Eof(); lines->Next()) {
      const TLine now = current();
      auto old = stored.find(SheetFieldInt(lines, "iptr_Key"));
      if (old != stored.end()) {
        const bool same = old->second == now;
        if (!same)
          old->second.addTo(list, true);
        stored.erase(old);
        if (same)
          continue;
      }
      now.addTo(list, false);
    }
  }
  // The stored lines the save removes.
  for (const auto& [key, line] : stored)
    line.addTo(list, true);
  list.CtrlMatsAmountRange(PreArtParams().FYStart);
}

Currency TInvPreArtCDSFrame::CreditValue(Currency openAmount, Currency price, Currency proformaAmount) {
  // A proforma line of amount 0 gives no value (and no division).
  if (proformaAmount == Currency())
    return Currency();
  TAccCltApp* a = AccCltApp();
  return VQSalesMulDiv(a ? a->GetMainCurrFracCount() : 0, openAmount, proformaAmount, price);
}

bool TInvPreArtCDSFrame::CheckCustomersCredit() {
  TOrvaCDS* lines = TransCDS();
  if (!CustomerCreditCheck || !lines || !lines->Active() || lines->IsEmpty())
    return true;
  TAccCltApp& a = ipaApp();
  std::map<int, Currency> parties;
  lines->DisableControls();
  const int recNo = lines->RecNo();
  {
    Finally enable{[lines, recNo] {
      if (recNo > 0 && recNo <= lines->RecordCount())
        lines->SetRecNo(recNo);
      lines->EnableControls();
    }};
    for (lines->First(); !lines->Eof(); lines->Next()) {
      const int proforma = SheetFieldInt(lines, "iptr_ProformaTransKey");
      if (proforma <= 0 || !ipaBool(lines, "iptr_Confirmed") || SheetFieldInt(lines, "iptr_TransKind") != 6 ||
          SheetFieldInt(lines, "iptr_State") != 0)
        continue;
      Currency open = ipaMoney(lines, "iptr_Amount");
      if (const int key = SheetFieldInt(lines, "iptr_Key"); key > 0) {
        TReqQuery q(a, QStringLiteral("Sum(itr_Amount) from _InvTranses where itr_InvPreTransKey = ?"), {qpInt(key)});
        if (q.HasRow() && !q.IsNull(0))
          open = open - q.Money(0);
      }
      if (open <= Currency())
        continue;
      int party = -1;
      Currency price, amount;
      TReqQuery q(a,
                  QStringLiteral("(case when mp.pr_DebSide = 0 then mp.pr_CustKey when mp.pr_DebSide = 1 then "
                                 "mp.pr_SalesRepKey else mp.pr_SalesAgentKey end), prtr_Price, prtr_Amount from "
                                 "_ProformaTranses inner join _Proformas dp on prtr_ProformaKey = dp.pr_Key inner join "
                                 "_Proformas mp on coalesce(dp.pr_AdjProformaKey, prtr_ProformaKey) = mp.pr_Key where "
                                 "prtr_Key = ?"),
                  {qpInt(proforma)});
      if (q.HasRow()) {
        party = q.Int(0);
        price = q.Money(1);
        amount = q.Money(2);
      }
      parties[party] = parties[party] + CreditValue(open, price, amount);
    }
  }
  const int sheet = DynCDS->GetFieldInt(QStringLiteral("ipart_Key"));
  for (const auto& [party, total] : parties)
    if (!CustomerCreditCheck(party, sheet, total, 1))
      return false;
  return true;
}

bool TInvPreArtCDSFrame::ApplyUpdates() {
  // In view mode the save button only opens its menu.
  if (IsReadOnly())
    return false;
  checkBrowse();
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return false;
  if (noPendingChanges()) {
    ShowMessageDlg(u8(SInvPreArtNoChange), mtInformation, MsgBtn(mbOK));
    Abort();
  }
  TAccCltApp& a = ipaApp();
  TInvSinglePreArtParams& p = PreArtParams();
  const bool wasNew = p.IsNewSheet();
  const TDateTime date = DynCDS->FieldByName(QStringLiteral("ipart_Date"))->AsDateTime();
  a.CheckArtDateAllowed(u8(SInvPreArtOpSave), true, date);
  CheckLineAmounts();
  if ((a.SysInf().CheckCustCre & 0x10) && !CheckCustomersCredit())
    Abort();
  if (!TReportCDSFrame::ApplyUpdates())
    return false;
  MarkInvPreArtListsStale();
  // The saved sheet: its key and department; the year follows its date.
  if (wasNew) {
    p.ArtKey = DynCDS->GetFieldInt(QStringLiteral("ipart_Key"));
    if (p.Dept > 0)
      p.Dept = DynCDS->GetFieldInt(QStringLiteral("ipart_Dept"));
    if (MainDSD)
      MainDSD->WhereClause = QStringLiteral("ipart_Key = %1").arg(p.ArtKey);
  }
  p.SetFiscalYearOf(date);
  EnterViewMode();
  if (wasNew)
    RefreshData(false);
  return true;
}

bool TInvPreArtCDSFrame::CancelUpdates(bool noAsk) {
  if (IsReadOnly())
    return false;
  if (DynCDS->Active() && DynCDS->State() == TDataSetState::dsInsert && DynCDS->ChangeCount() == 0)
    DynCDS->Cancel();
  if (!TReportCDSFrame::CancelUpdates(noAsk))
    return false;
  TInvSinglePreArtParams& p = PreArtParams();
  if (p.IsNewSheet()) {
    EnterViewMode();
    if (prevKey_ > 0)
      GoToSheet(prevKey_);
    else
      Release();
  } else {
    EnterViewMode();
  }
  return true;
}

bool TInvPreArtCDSFrame::DeleteRecord() {
  if (!IsReadOnly()) {
    ShowMessageDlg(u8(SInvPreArtDeleteWhileEditing), mtError, MsgBtn(mbOK));
    return false;
  }
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return false;
  TAccCltApp& a = ipaApp();
  const int key = DynCDS->GetFieldInt(QStringLiteral("ipart_Key"));
  TActMngr::CheckInvPreArtEditLock(key);
  // Every stored line is withdrawn.
  amounts_->Clear();
  {
    const bool proformas = SheetField(TransCDS(), "iptr_ProformaTransKey") != nullptr;
    TReqQuery q(a,
                QStringLiteral("iptr_MatKey, iptr_TransKind, iptr_Amount, %1, iptr_Reserved from _InvPreTranses "
                               "where iptr_InvPreArtKey = ?")
                    .arg(proformas ? QStringLiteral("iptr_ProformaTransKey") : QStringLiteral("0")),
                {qpInt(key)});
    for (; !q.Eof(); q.Next())
      amounts_->AddMatAmount(q.Int(0), q.Int(1), q.Money(2), true, q.Int(4) != 0,
                             q.Int(3) > 0 ? TMatAmntKind::ReqFromProforma : TMatAmntKind::Req);
  }
  amounts_->CtrlMatsAmountRange(PreArtParams().FYStart);
  a.RequireRight(facPreDelete);
  a.RequireIndependentUser(facPreDelete);
  if (DynCDS->GetFieldInt(QStringLiteral("ipart_Dept")) != a.GetUserInf().Dept)
    a.RequireRight(facPreDeleteOtherDept);
  const TDateTime date = DynCDS->FieldByName(QStringLiteral("ipart_Date"))->AsDateTime();
  if (!inCurrentFY(date))
    throw Exception(fyText(SInvPreArtOutsideFY));
  a.CheckArtDateAllowed(u8(SInvPreArtOpDelete), true, date);
  if (ipaBool(DynCDS.get(), "ipart_StockRestricted"))
    a.RequireStockRight(DynCDS->GetFieldInt(QStringLiteral("ipart_StockKey")));
  const int series = DynCDS->GetFieldInt(QStringLiteral("ipart_Series"));
  const int num = DynCDS->GetFieldInt(QStringLiteral("ipart_Num"));
  if (!ipaAsk(u8(SInvPreArtConfirmDelete).arg(series).arg(num)))
    Abort();
  {
    DynCDS->ReadOnly = false;
    Finally readOnly{[this] { DynCDS->ReadOnly = true; }};
    DynCDS->Delete();
    if (DynCDS->ApplyUpdates(0) != 0) {
      DynCDS->CancelUpdates();
      Abort();
    }
  }
  MarkInvPreArtListsStale();
  TInvSinglePreArtParams& p = PreArtParams();
  int next = 0;
  if (p.FindNextOrPrior(true, series, num, date, next) || p.FindFirstOrLast(true, next))
    GoToSheet(next);
  else
    Release();
  return true;
}

// ---- the lines ----

int TInvPreArtCDSFrame::MarkedLineCount() {
  TZfdDBGrid* grid = GetDetGrid();
  return grid && grid->SelectedRows() ? grid->SelectedRows()->Count() : 0;
}

void TInvPreArtCDSFrame::TransCDSBeforeInsert(TDataSet* ds) {
  if (TZfdDBGrid* grid = GetDetGrid(); grid && grid->SelectedRows())
    grid->SelectedRows()->Clear();
  const bool atEnd = ds->IsEmpty() || ds->Eof();
  const int recNo = ds->IsEmpty() ? 0 : ds->RecNo();
  newOrder_ = 0;
  takeCopyLineBuffer(ds, atEnd, recNo);
  if (order_ && !BulkInsert) {
    newOrder_ = order_->NewOrder(atEnd ? ds->RecordCount() : recNo, atEnd);
    if (newOrder_ == 0) {
      ShowMessageDlg(u8(SInvPreLineNoRoom), mtInformation, MsgBtn(mbOK));
      Abort();
    }
  }
}

void TInvPreArtCDSFrame::TransCDSAfterInsert(TDataSet* ds) {
  TAccCltApp& a = ipaApp();
  if (DefaultTransKind >= 0)
    SheetWriteField(SheetField(ds, "iptr_TransKind"), DefaultTransKind);
  SheetWriteField(SheetField(ds, "iptr_State"), 0);
  SheetWriteField(SheetField(ds, "iptr_Inserter"), a.GetUserInf().Num);
  SheetWriteField(SheetField(ds, "iptr_Reserved"), false);
  SheetWriteField(SheetField(ds, "iptr_Confirmed"), a.HasRight(facPreConfirm));
  SheetWriteField(SheetField(ds, "iptr_Order"), 0);
  const int center = SheetFieldInt(DynCDS.get(), "ipart_InvCenterKey");
  if (center > 0)
    SheetWriteField(SheetField(ds, "iptr_InvCenterKey"), center);
  else if (a.UserDefICKey > 0 && ipaUsesCentre(DefaultTransKind))
    SheetWriteField(SheetField(ds, "iptr_InvCenterKey"), a.UserDefICKey);
  // An untouched new line goes without a question.
  ds->SetModified(false);
}

void TInvPreArtCDSFrame::requireOwnLineRights(TDataSet* ds) {
  TAccCltApp& a = ipaApp();
  const int me = a.GetUserInf().Num;
  if (SheetFieldInt(ds, "iptr_Inserter") != me && SheetFieldInt(ds, "iptr_Confirmer") != me)
    a.RequireRight(facPreOthersLines);
  if (ipaBool(ds, "iptr_Confirmed"))
    a.RequireRight(facPreConfirm);
  if (ipaBool(ds, "iptr_Reserved"))
    a.RequireRight(facPreReserve);
}

void TInvPreArtCDSFrame::TransCDSBeforeEdit(TDataSet* ds) { requireOwnLineRights(ds); }

void TInvPreArtCDSFrame::TransCDSBeforePost(TDataSet* ds) {
  TAccCltApp& a = ipaApp();
  if (SheetFieldInt(ds, "iptr_MatKey") == 0)
    throw Exception(u8(SInvPreLineNoMat));
  const bool confirmed = ipaBool(ds, "iptr_Confirmed");
  if (confirmed) {
    a.RequireRight(facPreConfirm);
    if (ipaMoney(ds, "iptr_Amount") == Currency())
      throw Exception(u8(SInvPreLineConfirmedZero));
    if (SheetFieldInt(ds, "iptr_Confirmer") == 0)
      SheetWriteField(SheetField(ds, "iptr_Confirmer"), a.GetUserInf().Num);
  } else {
    SheetWriteField(SheetField(ds, "iptr_Confirmer"), QVariant());
  }
  if (SheetFieldInt(ds, "iptr_Key") > 0)
    SheetWriteField(SheetField(ds, "iptr_Modifier"), a.GetUserInf().Num);
  if (SheetFieldInt(ds, "iptr_Order") == 0 && newOrder_ > 0)
    SheetWriteField(SheetField(ds, "iptr_Order"), newOrder_);
  bool reserved = ipaBool(ds, "iptr_Reserved");
  if (reserved)
    a.RequireRight(facPreReserve);
  if (reserved && !ipaOutgoing(SheetFieldInt(ds, "iptr_TransKind"))) {
    SheetWriteField(SheetField(ds, "iptr_Reserved"), false);
    reserved = false;
  }
  if (!(reserved && ipaBool(ds, "iptr_MatBatchBased")))
    SheetWriteField(SheetField(ds, "iptr_InvBatchKey"), QVariant());
}

void TInvPreArtCDSFrame::TransCDSBeforeCancel(TDataSet* ds) {
  if (ds->ControlsDisabled() || !ds->Modified())
    return;
  const TDataSetState state = ds->State();
  if (state != TDataSetState::dsInsert && state != TDataSetState::dsEdit)
    return;
  if (!ipaAsk(u8(state == TDataSetState::dsInsert ? SDocConfirmDeleteLine : SDocConfirmCancelEdit)))
    Abort();
}

void TInvPreArtCDSFrame::TransCDSBeforeDelete(TDataSet* ds) {
  requireOwnLineRights(ds);
  if (!ds->ControlsDisabled() && !ipaAsk(u8(SDocConfirmDeleteLine)))
    Abort();
}

void TInvPreArtCDSFrame::DeleteLinesClick(TObject*) {
  TOrvaCDS* lines = TransCDS();
  if (!lines || !lines->Active() || lines->IsEmpty() || IsReadOnly())
    return;
  TZfdDBGrid* grid = GetDetGrid();
  const int marked = MarkedLineCount();
  if (marked == 0) {
    lines->Delete();
    return;
  }
  if (!ipaAsk(u8(SInvPreConfirmDelMarked).replace(QStringLiteral("%d"), QString::number(marked))))
    return;
  lines->DisableControls();
  Finally enable{[lines] { lines->EnableControls(); }};
  std::vector<TBookmark> bookmarks;
  for (int i = 0; i < marked; ++i)
    bookmarks.push_back(grid->SelectedRows()->Items(i));
  grid->SelectedRows()->Clear();
  for (const auto& b : bookmarks) {
    lines->GotoBookmark(b);
    lines->Delete();
  }
}

// ---- keys and messages ----

void TInvPreArtCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  constexpr quint16 kDel = 46, kEnter = 13, kEsc = 27, kIns = 45, kF2 = 113, kF3 = 114, kF6 = 117, kF9 = 120;
  const bool select = PreArtParams().SelectMode;
  bool done = false;
  if (key == kDel && SheetShiftIs(shift, {ssCtrl})) {
    done = ClickBarButton(tb_Detail, btn_DetDelete);
  } else if (key == kEnter && SheetShiftIs(shift, {}) && select) {
    ClickBarButton(tb_Master, btn_Select);
    done = true;
  } else if (key == kEsc && SheetShiftIs(shift, {}) && select) {
    if (btn_Close)
      btn_Close->Click();
    done = true;
  } else if (key == kEnter && SheetShiftIs(shift, {})) {
    done = (btn_DetGridEdit && btn_DetGridEdit->Down()) ? false : ClickBarButton(tb_Detail, btn_DetEditByDlg);
  } else if (key == kEsc && SheetShiftIs(shift, {})) {
    if (IsReadOnly() && MarkedLineCount() == 0 && btn_Close)
      btn_Close->Click();
    done = true;
  } else if (key == kIns && SheetShiftIs(shift, {})) {
    done = ClickBarButton(tb_Detail, btn_DetInsert);
  } else if (key == kF9 && SheetShiftIs(shift, {})) {
    ToggleEditMode();
    done = true;
  } else if (key == kIns && SheetShiftIs(shift, {ssCtrl})) {
    done = SheetClickMenu(btn_DetInsert, mi_Append);
  } else if (key == 'I' && SheetShiftIs(shift, {ssCtrl})) {
    done = SheetClickMenu(btn_DetInsert, mi_CopyArt);
  } else if (key == kIns && SheetShiftIs(shift, {ssAlt})) {
    done = SheetClickMenu(btn_DetInsert, mi_ImportMatSet);
  } else if (key == 'I' && SheetShiftIs(shift, {ssCtrl, ssAlt})) {
    done = SheetClickMenu(btn_DetInsert, mi_AddMultiMat);
  } else if (key == kF3 && SheetShiftIs(shift, {ssCtrl})) {
    done = ClickBarButton(tb_Master, btn_Jump);
  } else if (key == kF6 && SheetShiftIs(shift, {ssAlt})) {
    done = ClickBarButton(tb_Master, btn_EditByDlg);
  } else if (key == kF9 && SheetShiftIs(shift, {ssAlt})) {
    done = ClickBarButton(tb_Master, btn_Insert);
  } else if (key == kEnter && SheetShiftIs(shift, {ssShift})) {
    done = ClickBarButton(tb_Detail, btn_DetEditByDlg);
  } else if (key == kF2 && SheetShiftIs(shift, {ssShift})) {
    done = SheetClickMenu(btn_ApplyUpdates, mi_SaveAndNew);
  } else if (key == kEnter && SheetShiftIs(shift, {ssAlt})) {
    done = SheetClickMenu(btn_DetInsert, mi_DetCopyLine);
  }
  if (done) {
    key = 0;
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

void TInvPreArtCDSFrame::reportMessage(TMessage& message) {
  TOrvaCDS* lines = TransCDS();
  const bool hasLine = lines && lines->Active() && !lines->IsEmpty();
  int centre = hasLine ? SheetFieldInt(lines, "iptr_InvCenterKey") : 0;
  if (centre <= 0)
    centre = DynCDS->Active() && !DynCDS->IsEmpty() ? SheetFieldInt(DynCDS.get(), "ipart_InvCenterKey") : 0;
  const int mat = hasLine ? SheetFieldInt(lines, "iptr_MatKey") : 0;
  TInvTransRepParams params;
  params.FYStart = PreArtParams().FYStart;
  params.AllDepts = PreArtParams().Dept <= 0;
  params.Dept = PreArtParams().Dept;
  message.Result = 0;
  switch (message.Msg) {
    case 0x8072: message.Result = centre; break;
    case 0x806F: message.Result = mat; break;
    case 0x8071:
    case 0x8070:
      if (centre > 0 && TModuleArtHooks::OpenICTransReport) {
        TModuleArtHooks::OpenICTransReport(centre, message.Msg == 0x8071 ? 4 : 0, 0, false, params);
        message.Result = 1;
      }
      break;
    default:
      if (mat > 0 && TModuleArtHooks::OpenMatTransReport) {
        TModuleArtHooks::OpenMatTransReport(mat, message.Msg == 0x806E ? 4 : 0, 0, false, params);
        message.Result = 1;
      }
  }
}

void TInvPreArtCDSFrame::WndProc(TMessage& message) {
  if (message.Msg >= 0x806D && message.Msg <= 0x8072)
    reportMessage(message);
  else
    TReportCDSFrame::WndProc(message);
}

// ---- the entry points ----

namespace {

template <class Prepare>
TInvPreArtCDSFrame* ipaPrepared(Prepare prepare) {
  auto* f = Create<TInvPreArtCDSFrame>();
  try {
    prepare(*f);
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

void ipaRequireView(int dept) {
  TAccCltApp& a = ipaApp();
  a.RequireRight(facPreView);
  if (!(dept > 0 && dept == a.GetUserInf().Dept))
    a.RequireRight(facPreViewOtherDept);
}

}  // namespace

TInvPreArtCDSFrame* NewInvPreArt(int kindKey, TDateTime date, bool floating) {
  TAccCltApp& a = ipaApp();
  a.RequireRight(facPreView);
  a.RequireRight(facPreNew);
  return ipaPrepared([&](TInvPreArtCDSFrame& f) {
    TInvSinglePreArtParams& p = f.PreArtParams();
    p.KindKey = kindKey;
    p.ArtKey = -1;
    p.Dept = a.HasRight(facPreNewOtherDept) ? 0 : a.GetUserInf().Dept;
    p.SetFiscalYearOf(date);
    f.LoadKindInfo();
    f.RunReport(false, floating);
    f.StartNewSheet(date);
  });
}

TInvPreArtCDSFrame* OpenInvPreArt(int kindKey, int sheetKey, int lineKey, bool floating, int dept) {
  ipaRequireView(dept);
  return ipaPrepared([&](TInvPreArtCDSFrame& f) {
    TInvSinglePreArtParams& p = f.PreArtParams();
    p.KindKey = kindKey;
    p.Dept = dept;
    p.ArtKey = sheetKey;
    p.ReadSheetDate();
    f.LoadKindInfo();
    f.RunReport(false, floating);
    if (lineKey > 0)
      if (TOrvaCDS* lines = f.TransCDS(); lines && lines->Active())
        lines->Locate(QStringLiteral("iptr_Key"), lineKey, {});
  });
}

TInvPreArtCDSFrame* OpenInvPreArtOfTrans(int lineKey, bool floating) {
  int kind = 0, dept = 0, sheet = 0;
  {
    TReqQuery q(ipaApp(),
                QStringLiteral("ipart_InvPreArtKindKey, ipart_Dept, ipart_Key from _InvPreTranses inner join "
                               "_InvPreArts on ipart_Key = iptr_InvPreArtKey where iptr_Key = ?"),
                {qpInt(lineKey)});
    if (!q.HasRow())
      throw Exception(u8(SInvPreTransGone));
    kind = q.Int(0);
    dept = q.Int(1);
    sheet = q.Int(2);
  }
  return OpenInvPreArt(kind, sheet, lineKey, floating, dept);
}

bool PickInvPreArt(int kindKey, int dept, TDateTime& date, int& series, int& num, int& key, QString& desc) {
  ipaRequireView(dept);
  TInvPreArtCDSFrame* f = ipaPrepared([&](TInvPreArtCDSFrame& f) {
    TInvSinglePreArtParams& p = f.PreArtParams();
    p.SelectMode = true;
    p.KindKey = kindKey;
    p.Dept = dept;
    p.GoToSeriesNum(series, num, date);
    f.LoadKindInfo();
    f.PrepareReport(false);
    if (!f.DynCDS->Active() || f.DynCDS->IsEmpty())
      throw Exception(u8(SInvPreArtNotFound));
  });
  Finally free{[f] { f->Free(); }};
  if (f->ShowModalFrame() != mrOk)
    return false;
  TDynamicCDS& h = *f->DynCDS;
  if (!h.Active() || h.IsEmpty())
    return false;
  key = h.GetFieldInt(QStringLiteral("ipart_Key"));
  series = h.GetFieldInt(QStringLiteral("ipart_Series"));
  num = h.GetFieldInt(QStringLiteral("ipart_Num"));
  date = h.FieldByName(QStringLiteral("ipart_Date"))->AsDateTime();
  TField* d = h.FindField(QStringLiteral("ipart_Desc"));
  desc = d && !d->IsNull() ? d->AsString() : QString();
  return true;
}

void SelectAndOpenInvPreArt(int kindKey) {
  TInvPreArtSelectParams s;
  s.SetArtKind(kindKey);
  s.StartAtLast = true;
  s.ArtDate = ipaApp().SysInf().CurFYStart;
  if (SelectInvPreArt(s))
    OpenInvPreArt(kindKey, s.InvPreArtKey, 0, false, s.AllDepts ? 0 : s.Dept);
}

void NewInvPreArtOfPickedKind() {
  int code = 0, key = 0;
  if (!SelectInvPreArtKindByDlg(code, key, true))
    return;
  // A header dialog left without OK ends the new sheet quietly.
  try {
    NewInvPreArt(key, 0, false);
  } catch (const EAbort&) {
  }
}

void OpenInvPreArtOfPickedKind() {
  int code = 0, key = 0;
  if (SelectInvPreArtKindByDlg(code, key, true))
    SelectAndOpenInvPreArt(key);
}

// ---- the print: the sheet on screen, the dialog may widen the range ----

TPrnTemplate* TInvPreArtCDSFrame::CreatePrnTemplate() { return Create<TInvPreArtPrnTmpl>(nullptr); }

void TInvPreArtCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  auto* t = dynamic_cast<TInvPreArtPrnTmpl*>(tmpl);
  if (!t || !t->Params || !DynCDS->Active() || DynCDS->IsEmpty())
    return;
  // A sheet not yet saved has no number: an open range would print the
  // kind's whole year.
  if (PreArtParams().IsNewSheet())
    Abort();
  t->Params->SetSheet(PreArtParams().KindKey, DynCDS->GetFieldInt(QStringLiteral("ipart_Series")),
                      DynCDS->GetFieldInt(QStringLiteral("ipart_Num")),
                      DynCDS->FieldByName(QStringLiteral("ipart_Date"))->AsDateTime(), PreArtParams().Dept);
}

TZpdPrintDlg* TInvPreArtCDSFrame::CreatePrnDlg() { return Create<TInvPreArtPrnDlg>(nullptr); }
