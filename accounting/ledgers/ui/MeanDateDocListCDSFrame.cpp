/*
 * Shows the worksheets in a read-only grid and opens or starts one on request. Creation strips the
 * report frame's toolbar down and points the view button and the grid's double-click at the same
 * routine. Saves and deletes elsewhere reach the list through a stale flag, which costs nothing
 * until the frame is next activated and then asks for one refresh. ShowMeanDateDocList brings an
 * open list forward or makes and runs a new one.
 */
#include "accounting/ledgers/ui/MeanDateDocListCDSFrame.h"

#include "accounting/ledgers/ui/MeanDateDD_DM.h"
#include "accounting/ledgers/ui/MeanDateDocCDSFrame.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ParentForm.h"

VIVUR_DEFINE_CLASS(TMeanDateDocListCDSFrame, TReportCDSFrame, nullptr,
                   [](TClassBuilder<TMeanDateDocListCDSFrame>& b) {
                     b.MemberField("dbg_Docs", &TMeanDateDocListCDSFrame::dbg_Docs);
                   })

namespace {

// Called while the base class is being constructed, so a missing definitions module is reported
// here before its pointer is used.
std::unique_ptr<TReportParams> listParams() {
  if (!MeanDateDD_DM)
    throw Exception(QStringLiteral("Sys Error: the mean-date worksheets' definitions are not made"));
  return std::make_unique<TReportParams>(MeanDateDD_DM->dd_MeanDateDocs, MeanDateDocListKind, 3, true, nullptr);
}

// True when the modifiers are exactly the one given, or none for -1. Alt with Shift fails the test
// for ssAlt. Bits of the shift state other than Ctrl, Shift and Alt are masked out and do not
// matter.
bool onlyKey(TShiftState shift, int state) {
  return (shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))) == (state < 0 ? 0u : (1u << state));
}

}  // namespace

TMeanDateDocListCDSFrame::TMeanDateDocListCDSFrame() : TReportCDSFrame(listParams()) {}

QStringList TMeanDateDocListCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << MeanDateFormText("TMeanDateDocListCDSFrame");
}

void TMeanDateDocListCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(QString::fromUtf8(SMeanDateDocsCaption));
  MstSearchField = QStringLiteral("mdd_Desc");
}

// These columns are asked for by name because the code depends on some of them: CurrentKey reads
// mdd_Key, PrepareReport sorts by mdd_Code and the search field is mdd_Desc.
void TMeanDateDocListCDSFrame::ApplyParams() {
  if (MainDSD)
    for (const char* name : {"mdd_Key", "mdd_Code", "mdd_Date", "mdd_MstDate", "mdd_EarlyMstDate", "mdd_Desc"})
      MainDSD->UseFieldByName(QString::fromLatin1(name), true);
}

bool TMeanDateDocListCDSFrame::PrepareReport(bool askParams) {
  if (!TReportCDSFrame::PrepareReport(askParams))
    return false;
  // The sort is applied after the base class has prepared the report, and is skipped when that is
  // refused.
  DynCDS->SetIndexFieldNames(QStringLiteral("mdd_Code"));
  return true;
}

void TMeanDateDocListCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  // A design instance stops here, so it keeps its full toolbar and gets none of the handlers
  // below.
  if (DesignInstance)
    return;
  DynCDS->ReadOnly = true;
  EscCloses = true;
  for (TToolButton* b : {btn_Delete, btn_GridEdit, btn_EditByDlg, btn_Print, btn_ApplyUpdates, btn_CancelUpdates,
                         btn_SaveAndNew, btn_LastPage, btn_NextPage, btn_PrevPage, btn_FirstPage, sep_Page,
                         btn_Filter, sep_FilterBtn})
    if (b)
      b->SetVisible(false);
  if (pnl_PageNum)
    pnl_PageNum->SetVisible(false);
  if (tb_Detail)
    tb_Detail->SetVisible(false);
  btn_View->SetHint(QString::fromUtf8("ملاحظه کاربرگ تحت مكان نما"));
  btn_Insert->SetHint(QString::fromUtf8("تنظيم كاربرگ جديد"));
  // New worksheets need the application object and full use of this software kind; otherwise the
  // button stays disabled.
  btn_Insert->SetEnabled(AccCltApp() && AccCltApp()->IsSWFullUse(MeanDateDocSWKind));
  btn_View->OnClick = [this](TObject*) { OpenCurrent(); };
  if (dbg_Docs)
    dbg_Docs->OnDblClick = [this](TObject*) { OpenCurrent(); };
}

// Returns 0 for a closed or empty dataset, which OpenCurrent takes as nothing to open.
int TMeanDateDocListCDSFrame::CurrentKey() const {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return 0;
  return DynCDS->GetFieldInt(QStringLiteral("mdd_Key"));
}

void TMeanDateDocListCDSFrame::OpenCurrent() {
  if (const int key = CurrentKey(); key > 0)
    OpenMeanDateDoc(key, Floating);
}

void TMeanDateDocListCDSFrame::btn_InsertClick(TObject*) { NewMeanDateDoc(Floating); }

void TMeanDateDocListCDSFrame::Activate() {
  TReportCDSFrame::Activate();
  if (!stale_)
    return;
  // The flag is dropped before the refresh is requested, so several saves in a row lead to a
  // single refresh, and a save made after this point marks the list again.
  stale_ = false;
  if (TAccCltApp* a = AccCltApp(); a && a->IsLoggedIn())
    PostRefreshData(false);
}

void TMeanDateDocListCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  bool done = false;
  if (key == 13 && onlyKey(shift, -1))
    done = ClickBarButton(tb_Master, btn_View);
  else if (key == 120 && onlyKey(shift, ssAlt))
    done = ClickBarButton(tb_Master, btn_Insert);
  // Zeroing the key marks it as handled. If ClickBarButton returns false, the key goes on to the
  // base class instead.
  if (done) {
    key = 0;
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

TMeanDateDocListCDSFrame* ShowMeanDateDocList(int key) {
  if (TParentForm* main = TReportParams::MainWindow) {
    // The first list found is reused as it stands; its rows are not read again here, since
    // Activate does that for a stale list.
    std::vector<TChildFrame*> open;
    main->FindFrames(open, &TMeanDateDocListCDSFrame::StaticClassInfo(), QVariant());
    if (!open.empty()) {
      main->ShowFrame(open.front());
      return static_cast<TMeanDateDocListCDSFrame*>(open.front());
    }
  }
  // Comes before the frame is created, so a refusal by exception leaves nothing to free.
  if (TAccCltApp* a = AccCltApp())
    a->RequireRight(FacViewMeanDateDocs);
  auto* list = Create<TMeanDateDocListCDSFrame>();
  try {
    list->RunReport(false, true);
    if (key > 0)
      list->DynCDS->Locate(QStringLiteral("mdd_Key"), key);
  } catch (...) {
    // The caller never receives the pointer when the report fails, so the frame has to be freed
    // here.
    list->Free();
    throw;
  }
  return list;
}

void MarkMeanDateDocListStale() {
  TParentForm* main = TReportParams::MainWindow;
  // The main form does its own marking. For another kind of window the open lists are looked up
  // and marked one by one; with no window at all there is nothing to mark.
  if (auto* m = dynamic_cast<TMainForm*>(main)) {
    m->MarkMeanDateDocListStale();
    return;
  }
  // A host other than the program's main window (the tests').
  if (!main)
    return;
  std::vector<TChildFrame*> open;
  main->FindFrames(open, &TMeanDateDocListCDSFrame::StaticClassInfo(), QVariant());
  for (TChildFrame* f : open)
    static_cast<TMeanDateDocListCDSFrame*>(f)->MarkStale();
}
