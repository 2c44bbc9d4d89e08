// The ledgers' dialogs and their screen on both backends, in process and
// over HTTP: the content page's checks in their order (the code for the
// mode, a general account in mode 1, the form, the till-sum date), what
// confirming writes into the parameters (the other calculation kind's
// definitions among them), the print page's checks, the rows of the plain
// ledger dragged with their line keys and none from the per-voucher kind,
// and the message past the last account.
#include "LedgerReportFixture.h"
#include "ModalSteps.h"
#include "accounting/accounts/ui/SelectByName.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/LedgerMDRep.h"
#include "accounting/ledgers/ui/LedgerMDRepDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/sheet/SheetCellRef.h"
#include "platform/testkit/SheetCheck.h"
#include "platform/ui/DB.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/DesktopServices.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/GridToExcel.h"
#include "ui/framework/MstParams.h"

#include <QCursor>
#include <QJsonArray>
#include <QJsonObject>

namespace {

template <class T>
struct Freed {
  T* p;
  ~Freed() { p->Free(); }
};

// The message a check raised; empty when it passed.
template <class Check>
QString raised(Check check) {
  try {
    check();
  } catch (const EAbort&) {
    return QStringLiteral("(abort)");
  } catch (const Exception& e) {
    return e.Message.isEmpty() ? QStringLiteral("(silent)") : e.Message;
  }
  return QString();
}

// The ledger with a grid of its lines that can mark rows, as a stored form
// would give it.
class TGridLedgerFrame : public TLedgerMDRepCDSFrame {
 public:
  using TLedgerMDRepCDSFrame::TLedgerMDRepCDSFrame;
  TZfdDBGrid* Grid = nullptr;
  TZfdDBGrid* GetDetGrid() override {
    if (!Grid && !DesignInstance) {
      Grid = Create<TZfdDBGrid>(this);
      Grid->SetParent(this);
      Grid->SetBounds(0, 0, 600, 300);
      Grid->SetOptions(Grid->Options() | (1u << dgMultiSelect));
    }
    return Grid;
  }
  void BindGrid() {
    auto* src = Create<TDataSource>(this);
    src->SetDataSet(LinesCDS());
    Grid->SetDataSource(src);
  }
};

}  // namespace

class LedgerDlgTest : public LedgerReportTest {
 protected:
  void SetUp() override {
    LedgerReportTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    art = std::make_unique<TArtParams>();
    art->SetupForSW(0, true, 15, 15, D1, true, 0, 0, 0, 0);
    art->PeriodKind = 4;
    art->FromDate = EncodeDate(2024, 5, 1);
    art->ToDate = EncodeDate(2025, 3, 1);
    app->GetSettings()->LedgerKind = 0;
    app->GetSettings()->LedgerTillSumState = 0;
  }
  void TearDown() override {
    if (host)
      while (!host->Frames.empty())
        host->Frames.back()->Free();
    art.reset();
    LedgerReportTest::TearDown();
  }
  // A ledger over the test's vouchers, not yet run.
  TLedgerMDRepCDSFrame* unrun(bool detail) {
    auto* f = Create<TLedgerMDRepCDSFrame>(std::make_unique<TLedgerMDRepParams>(detail, 0));
    f->LedgerParams().ArtParams().Assign(*art);
    return f;
  }
  std::unique_ptr<TArtParams> art;
};

// The checks of the content page, in the order the dialog makes them: the
// code against the mode, the form, the till-sum date; a date the state
// leaves out is not read.
TEST_P(LedgerDlgTest, TheContentPageRaisesItsMessagesInOrder) {
  TLedgerMDRepCDSFrame* frame = unrun(false);
  Freed<TLedgerMDRepCDSFrame> f{frame};
  auto* dlg = Create<TAccLedgerMDRepDlg>(nullptr);
  Freed<TAccLedgerMDRepDlg> d{dlg};
  dlg->ParamsToControls(frame);
  EXPECT_EQ(dlg->GetText(), u(SAccLedgerCaption));
  TLedgerMDRepContentFrame* c = dlg->Content;
  // A code that does not fit the mode is asked about: refused, the dialog
  // stays; accepted, the mode follows the account.
  struct Case {
    const char* code;
    int mode;
    TModalResult answer;  // to the question about the mode; 0: none asked
    bool formMissing;
    int state;
    const char* date;
    QString message;  // empty: accepted; "*": some error of the date edit
    int modeAfter;
  } cases[] = {
      {"", 0, 0, true, 0, "", u(SAccNotSelected), 0},
      {"1", 0, mrNo, false, 0, "", QStringLiteral("(abort)"), 0},
      {"1", 0, mrYes, false, 0, "", QString(), 1},
      {"101", 1, mrNo, false, 0, "", QStringLiteral("(abort)"), 1},
      {"101", 1, mrYes, false, 0, "", QString(), 0},
      {"101", 0, 0, true, 0, "1403/13/40", u(SNoTransRepForm), 0},
      {"101", 0, 0, false, 1, "1403/13/40", QStringLiteral("*"), 0},
      {"101", 0, 0, false, 2, "1403/13/40", QString(), 0},
      {"1", 1, 0, false, 0, "1403/01/01", QString(), 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.code) + " mode " + std::to_string(k.mode) + " state " + std::to_string(k.state));
    c->edt_Code->SetCode(QString::fromLatin1(k.code));
    c->cb_Mode->SetItemIndex(k.mode);
    c->cb_Zfd->Items()->Clear();
    if (k.formMissing)
      c->cb_Zfd->Items()->Add(QStringLiteral("form"));
    c->cb_Zfd->SetItemIndex(-1);
    c->rg_TillSumState->SetItemIndex(k.state);
    c->edt_TillSumStDate->SetText(u(k.date));
    c->UpdateControls();
    EXPECT_EQ(c->edt_TillSumStDate->Enabled(), k.state != 2);
    ModalSteps steps;
    if (k.answer)
      steps.Answer(k.answer);
    const QString got = raised([&] { dlg->CheckParams(); });
    if (k.message == QStringLiteral("*"))
      EXPECT_FALSE(got.isEmpty());
    else
      EXPECT_EQ(got, k.message);
    EXPECT_EQ(steps.Messages.size(), k.answer ? 1 : 0);
    EXPECT_EQ(c->cb_Mode->ItemIndex(), k.modeAfter);
  }
}

// Confirming writes the master, its mode, the place and date of the sum
// before the range; another kind brings its own definitions and form kind,
// and the ledger then runs per voucher. Reopened over the running ledger
// the kind and form cannot change.
TEST_P(LedgerDlgTest, ConfirmingWritesTheParametersAndSwitchesTheKind) {
  TLedgerMDRepCDSFrame* frame = unrun(false);
  Freed<TLedgerMDRepCDSFrame> f{frame};
  {
    auto* dlg = Create<TAccLedgerMDRepDlg>(nullptr);
    Freed<TAccLedgerMDRepDlg> d{dlg};
    dlg->ParamsToControls(frame);
    TLedgerMDRepContentFrame* c = dlg->Content;
    EXPECT_TRUE(c->cb_Kind->Enabled());
    c->edt_Code->SetCode(QStringLiteral("1"));
    c->cb_Mode->SetItemIndex(1);
    c->cb_Kind->SetItemIndex(1);
    c->cb_Kind->OnChange(c->cb_Kind);
    c->rg_TillSumState->SetItemIndex(1);
    c->edt_TillSumStDate->SetDate(EncodeDate(2024, 3, 20));
    dlg->CheckParams();
    dlg->ControlsToParams(frame);
  }
  TLedgerMDRepParams& p = frame->LedgerParams();
  EXPECT_EQ(p.LedgerKind, 1);
  EXPECT_EQ(p.FormIndex, AccArtLedgerKind);
  EXPECT_EQ(p.DetailDSD, LedgerDD(false, 1).dsd_Transes);
  EXPECT_EQ(p.DataDef, LedgerDD(false, 1).DataDef);
  EXPECT_FALSE(frame->Paged);
  EXPECT_EQ(p.TillSumState, 1);
  EXPECT_EQ(int(p.TillSumStDate), int(EncodeDate(2024, 3, 20)));
  auto& m = static_cast<TMstAccParams&>(p.MasterParams());
  EXPECT_EQ(m.MstKey, Accs.at(QStringLiteral("1")));
  EXPECT_EQ(m.LevelMode, 1);
  EXPECT_EQ(m.FromCode, QStringLiteral("1"));
  EXPECT_EQ(m.ToCode, QStringLiteral("1"));
  // The per-voucher ledger of the general account runs: each row sums a
  // voucher's side, and the sums of the whole year come after them.
  frame->RunReport(false, false);
  TOrvaCDS* lines = frame->LinesCDS();
  ASSERT_TRUE(lines && lines->Active());
  int operations = 0, sums = 0;
  for (lines->First(); !lines->Eof(); lines->Next())
    (lines->GetFieldInt(QStringLiteral("tr_LineKind")) == 0 ? operations : sums)++;
  EXPECT_GT(operations, 0);
  EXPECT_EQ(sums, 3);
  // Reopened: kind and form stay, state 2 clears the date.
  auto* dlg = Create<TAccLedgerMDRepDlg>(nullptr);
  Freed<TAccLedgerMDRepDlg> d{dlg};
  dlg->SetReportCreated(true);
  dlg->ParamsToControls(frame);
  EXPECT_FALSE(dlg->Content->cb_Kind->Enabled());
  EXPECT_FALSE(dlg->Content->cb_Zfd->Enabled());
  EXPECT_EQ(dlg->Content->cb_Kind->ItemIndex(), 1);
  dlg->Content->rg_TillSumState->SetItemIndex(2);
  dlg->CheckParams();
  dlg->ControlsToParams(frame);
  EXPECT_EQ(p.TillSumState, 2);
  EXPECT_EQ(int(p.TillSumStDate), 0);
  EXPECT_EQ(p.LedgerKind, 1);
}

// The detail dialog: its own messages, and the levels of the details.
TEST_P(LedgerDlgTest, TheDetailDialogResolvesItsCode) {
  TLedgerMDRepCDSFrame* frame = unrun(true);
  Freed<TLedgerMDRepCDSFrame> f{frame};
  auto* dlg = Create<TDetLedgerMDRepDlg>(nullptr);
  Freed<TDetLedgerMDRepDlg> d{dlg};
  dlg->ParamsToControls(frame);
  EXPECT_EQ(dlg->GetText(), u(SDetLedgerCaption));
  auto* c = static_cast<TDetLedgerMDRepContentFrame*>(dlg->Content);
  EXPECT_EQ(c->cb_Mode->Items()->Count(), 2);
  c->edt_DetCode->SetCode(QString());
  EXPECT_EQ(raised([&] { dlg->CheckParams(); }), u(SDetNotSelected));
  c->edt_DetCode->SetCode(QStringLiteral("1001"));
  c->cb_Mode->SetItemIndex(0);
  EXPECT_EQ(raised([&] { dlg->CheckParams(); }), QString());
  dlg->ControlsToParams(frame);
  EXPECT_EQ(frame->LedgerParams().MasterParams().MstKey, Dets.at(QStringLiteral("1001")));
}

// The print page's checks in order: the level whatever the mode, the code
// order, the indentation, then the till-sum date.
TEST_P(LedgerDlgTest, ThePrintPageRaisesItsMessagesInOrder) {
  const QString indent = u("ميزان فرورفتگي بايد بين 0 و 50 ميليمتر باشد.");
  struct Case {
    bool accounts;
    const char *st, *end;
    int level;
    double indent;
    int state;
    const char* date;
    QString message;
  } cases[] = {
      {true, "101", "2", 1, 12, 0, "", QString()},
      {true, "101", "101", 1, 12, 0, "", QString()},
      {true, "2", "101", 0, 12, 0, "", u(SBadTransRepLevel)},
      {true, "2", "101", 1, 60, 0, "", u(SBadAccPrnRange)},
      {false, "20", "10", 1, 12, 0, "", u(SBadDetPrnRange)},
      {true, "", "", 1, 51, 0, "1403/13/40", indent},
      {true, "", "", 1, 12, 1, "1403/13/40", QStringLiteral("*")},
      {false, "", "", 1, 12, 2, "1403/13/40", QString()},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.st) + "-" + k.end + " level " + std::to_string(k.level));
    TLedgerMDRepPrnContentFrame* f =
        k.accounts ? static_cast<TLedgerMDRepPrnContentFrame*>(Create<TAccLedgerMDRepPrnContentFrame>(nullptr))
                   : Create<TDetLedgerMDRepPrnContentFrame>(nullptr);
    Freed<TLedgerMDRepPrnContentFrame> freed{f};
    EXPECT_EQ(f->FindComponent(QStringLiteral("cb_ForceNewPage")), f->cb_ForceNewPage);
    EXPECT_FALSE(f->cb_CnvCurr->Visible());
    f->edt_StCode->SetCode(QString::fromLatin1(k.st));
    f->edt_EndCode->SetCode(QString::fromLatin1(k.end));
    f->edt_Level->SetAsInteger(k.level);
    f->edt_CreLineIndent->SetAsFloat(k.indent);
    f->rg_TillSumState->SetItemIndex(k.state);
    f->edt_TillSumStDate->SetText(u(k.date));
    const QString got = raised([&] { f->CheckLedger(); });
    if (k.message == QStringLiteral("*"))
      EXPECT_FALSE(got.isEmpty());
    else
      EXPECT_EQ(got, k.message);
  }
}

// Marked rows of the plain ledger leave its grid as a drag of kind 101
// that carries their line keys; the per-voucher ledger's rows stay.
TEST_P(LedgerDlgTest, MarkedRowsOfThePlainLedgerStartADrag) {
  // Two lines of 101 in the range.
  addTrans("L3c", Arts.at("A3"), QStringLiteral("101"), 0, 0, 0, 0, 0, 20000);
  for (int kind : {0, 1}) {
    SCOPED_TRACE(kind);
    app->GetSettings()->LedgerKind = kind;
    app->GetSettings()->LedgerTillSumState = 2;
    auto* f = Create<TGridLedgerFrame>(std::make_unique<TLedgerMDRepParams>(false, kind));
    static_cast<TMstAccParams&>(f->LedgerParams().MasterParams()).SetAccKey(Accs.at(QStringLiteral("101")));
    f->LedgerParams().ArtParams().Assign(*art);
    f->RunReport(false, false);
    f->BindGrid();
    host->ShowFrame(f);
    ProcessMessages();
    TZfdDBGrid* grid = f->GetDetGrid();
    ASSERT_TRUE(grid);
    TOrvaCDS* lines = f->LinesCDS();
    // Per voucher, A3's two debit lines are one row.
    ASSERT_EQ(lines->RecordCount(), kind == 0 ? 2 : 1);
    // Mark every row.
    QList<int> marked;
    for (lines->First(); !lines->Eof(); lines->Next()) {
      grid->SelectedRows()->Select(lines->GetBookmark(), true);
      marked << lines->GetFieldInt(QStringLiteral("tr_Key"));
    }
    lines->First();
    TDragObject* started = nullptr;
    if (grid->OnStartDrag)
      grid->OnStartDrag(grid, started);
    const QPoint cell = grid->visualRect(grid->model()->index(0, 0)).center();
    if (grid->OnMouseMove)
      grid->OnMouseMove(grid, 1u << ssLeft, cell.x(), cell.y());
    TControl::DragMoveTo(QCursor::pos() + QPoint(40, 40));
    EXPECT_EQ(grid->Dragging(), kind == 0);
    auto* drag = dynamic_cast<TOrvaDragControlObject*>(started);
    if (kind == 0) {
      ASSERT_TRUE(drag);
      EXPECT_EQ(drag->Kind, 101);
      // The keys the drag carries: the marked rows' lines.
      QList<int> keys;
      for (int i = 0; i < grid->SelectedRows()->Count(); ++i) {
        lines->GotoBookmark(grid->SelectedRows()->Items(i));
        keys << lines->GetFieldInt(QStringLiteral("tr_Key"));
      }
      std::sort(keys.begin(), keys.end());
      std::sort(marked.begin(), marked.end());
      EXPECT_EQ(keys, marked);
    } else {
      EXPECT_EQ(drag, nullptr);
    }
    grid->EndDrag(false);
    f->Free();
  }
}

// Paging past the last account of the mode says so and keeps the shown one.
TEST_P(LedgerDlgTest, PagingPastTheLastAccountSaysSo) {
  app->GetSettings()->LedgerTillSumState = 2;
  TLedgerMDRepCDSFrame* f = ShowAccLedger(Accs.at(QStringLiteral("2")), art.get(), false, 0);
  ModalSteps end;
  end.Answer(mrOk);
  try {
    f->btn_NextPage->Click();
  } catch (const EAbort&) {
  }
  EXPECT_EQ(end.Messages, QStringList({u(SNoNextAcc)}));
  EXPECT_EQ(f->GetCurrentAccKey(), Accs.at(QStringLiteral("2")));
  f->Free();
}

// The spreadsheet of the grid: the sum row green, the blank row's cells
// empty, the lines as they are.
TEST_P(LedgerDlgTest, TheSpreadsheetColoursTheSumRowsAndLeavesTheBlankRowEmpty) {
  VIVUR_REQUIRE(sheettest::OpenpyxlReady(), "python3-openpyxl");
  QStringList files;
  SetExcelExportFolder(testkit::tempDir());
  SetOpenUrlHook([&files](const QUrl& url) {
    files << url.toLocalFile();
    return true;
  });
  auto* f = Create<TGridLedgerFrame>(std::make_unique<TLedgerMDRepParams>(false, 0));
  static_cast<TMstAccParams&>(f->LedgerParams().MasterParams()).SetAccKey(Accs.at(QStringLiteral("101")));
  f->LedgerParams().ArtParams().Assign(*art);
  f->RunReport(false, false);
  f->BindGrid();
  f->Grid->Columns()->Clear();
  for (const char* name : {"tr_Desc", "bal_Deb"}) {
    auto* c = static_cast<TZfdColumn*>(f->Grid->Columns()->Add());
    c->SetFieldName(QString::fromLatin1(name));
    c->SetDefFieldDef(f->DetDSD->FindField(QString::fromLatin1(name)));
  }
  ExportGridToExcel(f, f->Grid);
  SetOpenUrlHook(nullptr);
  SetExcelExportFolder(QString());
  ASSERT_EQ(files.size(), 1);
  const QJsonObject book = sheettest::ReadWorkbook(files[0]);
  ASSERT_FALSE(book.contains(QStringLiteral("error"))) << book[QStringLiteral("error")].toString().toStdString();
  const QJsonObject cells = book[QStringLiteral("sheets")].toArray()[0].toObject()[QStringLiteral("cells")].toObject();
  // Titles on row 2, the description in B and the debit in C; then the
  // sum before the range, the blank row, L3.
  auto cell = [&](int col, int row) { return cells[SheetCellName(col, row)].toObject(); };
  const QString green = QStringLiteral("C0DCC0");
  EXPECT_EQ(cell(3, 3)[QStringLiteral("fill")].toString(), green);
  EXPECT_EQ(cell(2, 3)[QStringLiteral("value")].toString(), u(SLedgerBeforeRange));
  for (int col : {2, 3}) {
    EXPECT_TRUE(cell(col, 4)[QStringLiteral("value")].toVariant().toString().isEmpty()) << col;
    EXPECT_NE(cell(col, 4)[QStringLiteral("fill")].toString(), green) << col;
  }
  EXPECT_NE(cell(3, 5)[QStringLiteral("fill")].toString(), green);
  EXPECT_FALSE(cell(3, 5)[QStringLiteral("value")].toVariant().toString().isEmpty());
  f->Free();
}

VIVUR_CDSFRAME_ROADS(LedgerDlgTest);
