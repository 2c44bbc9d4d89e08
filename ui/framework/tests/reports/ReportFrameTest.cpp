// A report screen end to end on both backends, in process and over HTTP: a
// voucher-lines report whose parameters hold the voucher choice, a filter, a
// sort and a master account. It asks its dialog before reading, docks with
// the rows chosen, asks again on Ctrl+F3 with the fixed choices disabled,
// and steps to the adjacent account.
#include "BooksFixture.h"
#include "ModalSteps.h"
#include "core/ui/DynamicCDS.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/ReportDlg.h"
#include "ui/framework/SearchDlg.h"
#include "ui/framework/SortDef.h"

namespace {

// The screen kind the settings keep the report's form under: one without a
// shipped form. The definition is the voucher-lines list the server lets
// the user read (109).
constexpr int LinesFormIndex = 960;

// Holds the report's definition as form text. The where and order clauses are not in it; the
// report sets them on the data set before reading.
class TLinesDD_DM : public TDataModule {
 public:
  explicit TLinesDD_DM(TComponent* owner) : TDataModule(owner) {}
  QStringList DfmResources() const override {
    // The join to _Accs is marked AlwaysJoint because none of the fields listed comes from it.
    // Empty ProviderFlags keep art_Num, a column of the joined table, out of updates and key
    // lookups.
    return {QStringLiteral(R"(object LinesDD_DM: TDataModule
  object dd_Lines: TDataDef
    _DataSetDef = dsd_Lines
    DDId = 109
  end
  object dsd_Lines: TDataSetDef
    DSName = 'LinesDS'
    TableName = '_Transes'
    JoinTables = <
      item
        TableName = '_Arts'
        JoinExp = 'tr_ArtKey = art_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Accs ac'
        JoinExp = 'tr_AccKey = ac.acc_Key'
        AlwaysJoint = True
      end>
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Key'
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Desc'
        AlwaysUsed = True
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_Num'
        JoinTableName = '_Arts'
        AlwaysUsed = True
        ProviderFlags = []
      end>
  end
end
)")};
  }
  // The cast is unchecked and depends on the object name in the text above; rename both together,
  // or this returns null.
  TDataDef* dd() const { return static_cast<TDataDef*>(FindComponent(QStringLiteral("dd_Lines"))); }
};

class TLinesParams : public TReportParams {
 public:
  explicit TLinesParams(TDataDef* dd) : TReportParams(dd, LinesFormIndex, 5, false, nullptr) {
    // The holder owns the filter and the sort, so freeing it in the destructor frees both. Art and
    // Mst are plain members and need no such care.
    holder_ = Create<TComponent>(nullptr);
    Filter = Create<TFilterDef>(holder_);
    Sort = Create<TSortDef>(holder_);
    Art.AllDepts = true;
  }
  ~TLinesParams() override { holder_->Free(); }
  TArtParams Art;
  TMstAccParams Mst;
  TFilterDef* Filter = nullptr;
  TSortDef* Sort = nullptr;

 private:
  TComponent* holder_ = nullptr;
};

// Carries the choices both ways: ParamsToControls fills the boxes from the parameters and
// ControlsToParams writes them back. Both are defined below the report class because they need its
// full type.
class TLinesDlg : public TReportDlg {
 public:
  explicit TLinesDlg(TComponent* owner) : TReportDlg(owner) {}
  // Include drafts; a choice the built report fixes.
  TCheckBox* cb_Drafts = nullptr;
  TCheckBox* cb_Layout = nullptr;
  // Whether the data was already open when the controls were filled. The tests use it to prove
  // that the first dialog precedes the first read.
  bool ReadAtShow = false;

  void AfterConstruction() override {
    TReportDlg::AfterConstruction();
    cb_Drafts = Create<TCheckBox>(this);
    cb_Drafts->SetParent(this);
    cb_Layout = Create<TCheckBox>(this);
    cb_Layout->SetParent(this);
  }
  void ParamsToControls(TComponent* frame) override;
  void ControlsToParams(TComponent* frame) override;
};

// Turns the parameters into the where and order texts of the data set, and offers the tests the
// account step and the list of rows shown.
class TLinesReport : public TReportCDSFrame {
 public:
  explicit TLinesReport(TDataDef* dd) : TReportCDSFrame(std::make_unique<TLinesParams>(dd)) {}
  // The cast holds because the constructor puts no other parameter type into Params.
  TLinesParams& P() const { return static_cast<TLinesParams&>(*Params); }
  // Counts the runs of DoDestroy, also after the frame is gone.
  int* DestroyCount = nullptr;

  void DoCreate() override {
    DynCDS->RegisterFrame(this);
    TReportCDSFrame::DoCreate();
  }
  // The counter belongs to the test, so it outlives the frame and can be read after Free. Null
  // means that nothing is counted.
  void DoDestroy() override {
    if (DestroyCount)
      ++*DestroyCount;
    TReportCDSFrame::DoDestroy();
  }
  // Builds the where text in steps: the user's filter starts it, then the voucher choice and the
  // master account add to it. Without a chosen account, MstKey is not above 0 and the rows of all
  // accounts remain.
  void ApplyParams() override {
    QString where = P().Filter->AsWhereStr(MainDSD, false);
    // The builders prepare the kinds of a copy, the choice stays as set.
    TArtParams art;
    art.Assign(P().Art);
    art.AddArtWhere(where);
    if (P().Mst.MstKey > 0)
      P().Mst.AddMasterWhere(where, false);
    MainDSD->WhereClause = where;
    MainDSD->OrderByClause = P().Sort->AsOrderStr(MainDSD, false, false);
  }
  TReportDlg* CreateReportDlg() override { return Create<TLinesDlg>(nullptr); }
  // The order matters: the master moves first, then the clauses are rebuilt from it, and the
  // cached request is marked stale before the refresh. At the last account StepMaster throws, so
  // the clauses and rows stay as they were.
  void StepAccount(bool next) {
    P().Mst.StepMaster(next);
    ApplyParams();
    DynCDS->MarkXMLStale();
    RefreshData(true);
  }
  // Gives the descriptions in display order, or an empty list while the data is closed. It moves
  // the cursor and leaves it at the end.
  QStringList Rows() {
    QStringList rows;
    if (!DynCDS->Active())
      return rows;
    DynCDS->First();
    while (!DynCDS->Eof()) {
      rows << DynCDS->FieldByName(QStringLiteral("tr_Desc"))->AsString();
      DynCDS->Next();
    }
    return rows;
  }
};

void TLinesDlg::ParamsToControls(TComponent* frame) {
  auto& p = static_cast<TLinesReport*>(frame)->P();
  ReadAtShow = static_cast<TLinesReport*>(frame)->DynCDS->Active();
  // Bit 0 of the state set in slot 0 stands for drafts.
  cb_Drafts->SetChecked((p.Art.SWParams(0).StateSet & 1) != 0);
  cb_Layout->SetEnabled(!ReportCreated);
}

void TLinesDlg::ControlsToParams(TComponent* frame) {
  auto& p = static_cast<TLinesReport*>(frame)->P();
  // 15 is binary 1111 and 14 is 1110, so the box switches bit 0 and the other three states are set
  // to on whatever they were before.
  p.Art.SWParams(0).StateSet = cb_Drafts->Checked() ? 15 : 14;
}

const TShiftState kCtrl = 1u << ssCtrl;

}  // namespace

class ReportFrameTest : public BooksTest {
 protected:
  void SetUp() override {
    BooksTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    dm = Create<TLinesDD_DM>(nullptr);
    host = Create<TParentForm>(nullptr);
    host->SetBounds(0, 0, 900, 560);
    host->Show();
    TReportParams::MainWindow = host;
  }
  void TearDown() override {
    // The static pointer is cleared before the form it points to is freed. The null checks cover a
    // SetUp that returned early, when neither object was made.
    TReportParams::MainWindow = nullptr;
    if (host)
      host->Free();
    if (dm)
      dm->Free();
    BooksTest::TearDown();
  }
  TLinesReport* make() {
    auto* f = Create<TLinesReport>(dm->dd());
    // Only lines not described "L6", newest key first.
    TFilterCond* c = f->P().Filter->Conds()->Add();
    c->FieldName = QStringLiteral("tr_Desc");
    c->Operator = foNE;
    c->CondStr = QStringLiteral("L6");
    f->P().Sort->SetSortList(QString::number(SortDescending), f->MainDSD);
    return f;
  }
  // The dialog's step: checks what it shows, sets drafts, closes with the
  // result.
  static ModalSteps::Step dialog(bool expectCreated, bool drafts, TModalResult result) {
    // The step runs later, inside the modal loop, when this function has already returned; the
    // arguments are therefore captured by value.
    return [=](TCustomForm* form) {
      auto* dlg = dynamic_cast<TLinesDlg*>(form);
      if (!dlg) {
        ADD_FAILURE() << "not the report dialog";
        // An unexpected form is still closed, otherwise its modal loop would keep the test
        // waiting.
        form->SetModalResult(mrCancel);
        return;
      }
      EXPECT_EQ(dlg->ReportCreated, expectCreated);
      EXPECT_EQ(dlg->cb_Layout->Enabled(), !expectCreated);
      EXPECT_EQ(dlg->ReadAtShow, expectCreated) << "the first dialog comes before anything is read";
      dlg->cb_Drafts->SetChecked(drafts);
      dlg->SetModalResult(result);
    };
  }
  TLinesDD_DM* dm = nullptr;
  TParentForm* host = nullptr;
};

TEST_P(ReportFrameTest, AsksFirstReadsDocksAndAsksAgainOnCtrlF3) {
  TLinesReport* f = make();
  EXPECT_EQ(f->LowPacket, -1);
  EXPECT_EQ(f->HighPacket, -1);
  {
    ModalSteps steps;
    // Drafts stay off, so the draft line L3 is missing from the first list, and L6 is missing
    // because of the filter.
    steps.Then(dialog(false, false, mrOk));
    f->RunReport(true, false);
  }
  EXPECT_EQ(f->btn_Filter, f->FilterButton);
  EXPECT_TRUE(f->FormDefLoaded);
  EXPECT_FALSE(f->Floating);
  EXPECT_EQ(f->Rows(), QStringList({"L10", "L5", "L4b", "L4a", "L2", "L1"}));

  // The user's form choice changes meanwhile: the report keeps its own.
  const int zfd = f->ZfdNum();
  app->GetSettings()->SetUserFormDef(LinesFormIndex, 12345, false);
  {
    ModalSteps steps;
    steps.Then(dialog(true, true, mrOk));
    // 114 is the virtual key code of F3. Accepting with drafts on brings in L3, between L4a and L2
    // in the key order.
    quint16 key = 114;
    f->FrameKeyDown(key, kCtrl);
  }
  EXPECT_EQ(f->ZfdNum(), zfd);
  EXPECT_EQ(f->Rows(), QStringList({"L10", "L5", "L4b", "L4a", "L3", "L2", "L1"}));
  // Cancel leaves the report as it was.
  {
    ModalSteps steps;
    // The step clears the drafts box before it cancels. If the controls were written back anyway,
    // L3 would vanish from the rows below.
    steps.Then(dialog(true, false, mrCancel));
    f->btn_Filter->Click();
  }
  EXPECT_EQ(f->Rows(), QStringList({"L10", "L5", "L4b", "L4a", "L3", "L2", "L1"}));
  f->Free();
}

TEST_P(ReportFrameTest, CancelInTheFirstDialogShowsNothing) {
  TLinesReport* f = make();
  {
    ModalSteps steps;
    steps.Then(dialog(false, false, mrCancel));
    // Cancelling ends the run with the silent EAbort, before the data is opened or a form
    // definition is loaded.
    EXPECT_THROW(f->RunReport(true, false), EAbort);
  }
  EXPECT_FALSE(f->DynCDS->Active());
  EXPECT_FALSE(f->FormDefLoaded);
  EXPECT_FALSE(f->Visible());
  int destroyed = 0;
  // The counter is attached after the failed run, so it covers just the Free call. DoDestroy pairs
  // with DoCreate, and since that did not run, the count stays 0.
  f->DestroyCount = &destroyed;
  f->Free();
  EXPECT_EQ(destroyed, 0) << "no creation step ran";
  EXPECT_EQ(conn->scalar("select count(*) from _Transes").toInt(), 12);
}

TEST_P(ReportFrameTest, GivenParametersReadAtOnceAndTheFrameIsDestroyedOnce) {
  TLinesReport* f = make();
  int destroyed = -1;
  {
    // No step is scripted, because a run with given parameters is expected to open without a
    // dialog.
    ModalSteps none;
    f->RunReport(false, true);
  }
  EXPECT_TRUE(f->Floating);
  EXPECT_EQ(f->Rows(), QStringList({"L10", "L5", "L4b", "L4a", "L2", "L1"}));
  // Its search dialog serves this report's form setting.
  TSearchDlg* search = f->CreateMstSearchDlg();
  ASSERT_NE(search, nullptr);
  EXPECT_EQ(search->ReportIndex, LinesFormIndex);
  search->Free();
  // Set to 0 right before Free, so that the count of 1 comes from the destruction alone.
  destroyed = 0;
  f->DestroyCount = &destroyed;
  f->Free();
  EXPECT_EQ(destroyed, 1);
}

TEST_P(ReportFrameTest, StepsToTheNextAndPreviousAccount) {
  TLinesReport* f = make();
  f->P().Mst.SetAccKey(Accs["101"]);
  {
    ModalSteps none;
    f->RunReport(false, false);
  }
  EXPECT_EQ(f->Rows(), QStringList({"L10", "L1"}));
  // Starting at 101, the first three steps lead forward to an account without rows, and the fourth
  // goes back to the one with L2. An empty account is thus a valid stop and is not skipped.
  const std::vector<std::pair<bool, QStringList>> steps = {
      {true, {"L5", "L4b", "L4a"}}, {true, {"L2"}}, {true, {}}, {false, {"L2"}}};
  for (const auto& [next, rows] : steps) {
    ModalSteps none;
    f->StepAccount(next);
    EXPECT_EQ(f->Rows(), rows);
  }
  // Returns to the account with code 2, the last one, so the next step forward has nowhere to go.
  f->StepAccount(true);
  {
    ModalSteps end;
    end.Answer(mrOk);
    EXPECT_THROW(f->StepAccount(true), EAbort);
    EXPECT_EQ(end.Messages, QStringList({SNoNextAcc}));
  }
  // The failed step must leave the master where it was, with its own empty list still showing.
  EXPECT_EQ(f->P().Mst.FromCode, "2");
  EXPECT_EQ(f->Rows(), QStringList());
  f->Free();
}

VIVUR_CDSFRAME_ROADS(ReportFrameTest);
