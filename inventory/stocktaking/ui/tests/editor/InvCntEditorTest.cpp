// The stock-taking sheet editor opened from the sheet list as a user opens
// it, on both backends, in process and over vivur-server: the sheet's edit
// lock held from the opening to the closing, counts typed and read back in
// the two modes, contradicting rows on screen, in the marks and in the
// workbook, the lines condition of the parameters, the batch lines, the
// copy of the line above, the error-rows mode and the conditions dialog's
// checks.
#include "accounting/accounts/ui/AccSetListCDSFrame.h"
#include "client/ui/ActMngr.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/XMLUtils.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/documents/ui/MinorUnitDlg.h"
#include "inventory/stocktaking/ui/InvCntArtColDlgs.h"
#include "inventory/stocktaking/ui/InvCntArtErrorCalcer.h"
#include "inventory/stocktaking/ui/InvCntImporters.h"
#include "inventory/stocktaking/ui/tests/InvCntScreenFixture.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/QStringPrint.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/tests/ExportedWorkbook.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QImage>

namespace {

QString efa(const char* s) { return QString::fromUtf8(s); }

// The lines grid of the test forms: what the shipped forms show of a line.
const char kLinesGrid[] =
    "object Det: TZfdFrame\n  Width = 640\n  Height = 300\n  object dbg_Lines: TZfdDBGrid\n    Left = 0\n    Top = 0\n"
    "    Width = 640\n    Height = 300\n    Align = alClient\n    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses\n"
    "    Columns = <\n      item\n        Width = 70\n        _FieldName = 'ictr_MatCode'\n      end\n"
    "      item\n        Width = 60\n        _FieldName = 'ictr_InvBatchCode'\n      end\n"
    "      item\n        Width = 60\n        _FieldName = 'ictr_Cnt1'\n      end\n"
    "      item\n        Width = 60\n        _FieldName = 'ictr_Cnt2'\n      end\n"
    "      item\n        Width = 60\n        _FieldName = 'ictr_Cnt3'\n      end\n"
    "      item\n        Width = 60\n        _FieldName = 'ictr_CntFinal'\n      end\n"
    "      item\n        Width = 60\n        _FieldName = 'ictr_MatAmount'\n      end>\n  end\nend\n";

QVariant amount(double v) { return QVariant::fromValue(Currency::fromDouble(v)); }

class InvCntEditor : public InvCntScreenTest {
 protected:
  void SetUp() override {
    InvCntScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    giveEditorForms(kLinesGrid);
    exec("insert into _Mats (mat_Code, mat_Name, mat_IsService) values ('01', 'bolt', 0)");
    exec("insert into _Mats (mat_Code, mat_Name, mat_IsService, mat_BatchBased) values ('02', 'paint', 0, 1)");
    exec("insert into _Mats (mat_Code, mat_Name, mat_IsService) values ('13', 'nut', 0)");
    stock = key("select st_Key from _Stocks where st_Code = 3");
    exec("insert into _InvCntArts (icart_Code, icart_StockKey, icart_Date) values (1, ?, ?)",
         {DbValue(stock), DbValue::fromDateTime(EncodeDate(2022, 12, 31))});
    sheet = key("select icart_Key from _InvCntArts");
  }
  int mat(const char* code) {
    return key("select mat_Key from _Mats where mat_Code = ?", {DbValue(QString::fromLatin1(code))});
  }
  // A line of the sheet with its counts (null: not counted).
  void line(const char* code, QVariant c1, QVariant c2, QVariant c3, QVariant final = QVariant(), int batch = 0) {
    const auto money = [](const QVariant& v) { return v.isValid() ? DbValue(v.value<Currency>().raw()) : DbValue(); };
    exec(
        "insert into _InvCntTranses (ictr_InvCntArtKey, ictr_MatKey, ictr_InvBatchKey, ictr_Cnt1, ictr_Cnt2, "
        "ictr_Cnt3, ictr_CntFinal) values (?, ?, ?, ?, ?, ?, ?)",
        {DbValue(sheet), DbValue(mat(code)), batch > 0 ? DbValue(batch) : DbValue(), money(c1), money(c2), money(c3),
         money(final)});
  }
  // One inventory line of the goods in a warehouse (receipt 0, issue 6).
  void invLine(const char* code, int stockKey, int kind, double amnt, TDateTime date, int batch = 0) {
    if (number(QStringLiteral("select count(*) from _Arts")) == 0) {
      exec("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('1', 1, 'c')");
      exec("insert into _Accs (acc_Num, acc_Code, acc_Name, acc_Level) values (1, '1', 'a', 1)");
      exec("insert into _Arts (art_Date, art_Dept, art_Num, art_NumInDept) select ?, min(u_Dept), 1, 1 from _Users",
           {DbValue::fromDateTime(EncodeDate(2022, 2, 1))});
    }
    exec(
        "insert into _Transes (tr_ArtKey, tr_AccKey, tr_Order) select max(art_Key), max(acc_Key), 1 from _Arts, _Accs");
    exec(
        "insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_Order, itr_TransKind, itr_MatKey, "
        "itr_StockKey, itr_InvCenterKey, itr_InvBatchKey, itr_Amount, itr_Price, itr_OppKind) select max(tr_Key), "
        "max(tr_ArtKey), ?, 1, ?, ?, ?, max(ic_Key), ?, ?, 0, 1 from _Transes, _InvCenters",
        {DbValue::fromDateTime(date), DbValue(kind), DbValue(mat(code)), DbValue(stockKey),
         batch > 0 ? DbValue(batch) : DbValue(), DbValue(Currency::fromDouble(amnt).raw())});
  }
  int batch(int code) {
    exec("insert into _InvBatches (ib_Code, ib_Date, ib_Name) values (?, ?, 'b')",
         {DbValue(code), DbValue::fromDateTime(EncodeDate(2022, 1, 5))});
    return key("select ib_Key from _InvBatches where ib_Code = ?", {DbValue(code)});
  }

  // The editor as the list's button opens it, its conditions dialog taken
  // as it stands (or changed by `change` first).
  TInvCntArtCDSFrame* openEditor(int mode, bool withDialog = true) {
    TInvCntArtListCDSFrame* list = openFromMenu();
    if (!list)
      return nullptr;
    ModalSteps steps;
    if (withDialog)
      steps.Then([](TCustomForm* f) {
        EXPECT_NE(dynamic_cast<TInvCntArtDlg*>(f), nullptr) << f->GetText().toStdString();
        f->SetModalResult(mrOk);
      });
    EXPECT_TRUE(list->ClickButton(mode == 0 ? list->btn_CancelUpdates : list->btn_ApplyUpdates));
    return FindInvCntArtEditor(sheet, mode);
  }
  bool lockedByAnyone() {
    QString user, computer;
    return second()->IsActLocked(akInvCntArt, sheet, user, computer);
  }
  static TField* f(TDataSet* ds, const char* name) { return ds->FieldByName(QString::fromLatin1(name)); }
  // The lines' goods codes in their order.
  static QStringList codes(TOrvaCDS* lines) {
    QStringList out;
    for (lines->First(); !lines->Eof(); lines->Next())
      out << f(lines, "ictr_MatCode")->AsString() +
                 (f(lines, "ictr_InvBatchCode")->IsNull()
                      ? QString()
                      : QStringLiteral("/") + f(lines, "ictr_InvBatchCode")->AsString());
    return out;
  }
  static bool locate(TOrvaCDS* lines, const char* code) {
    for (lines->First(); !lines->Eof(); lines->Next())
      if (f(lines, "ictr_MatCode")->AsString() == QLatin1String(code))
        return true;
    return false;
  }

  // The lines' counts as "c1/c2/c3/final" in goods-code order ("-" empty),
  // as stored.
  QStringList storedCounts() {
    QStringList out;
    for (const QString& row : column(QStringLiteral(
             "select coalesce(cast(ictr_Cnt1 / 10000 as varchar(10)), '-') || '/' || coalesce(cast(ictr_Cnt2 / 10000 "
             "as varchar(10)), '-') || '/' || coalesce(cast(ictr_Cnt3 / 10000 as varchar(10)), '-') || '/' || "
             "coalesce(cast(ictr_CntFinal / 10000 as varchar(10)), '-') from _InvCntTranses inner join _Mats on "
             "mat_Key = ictr_MatKey order by mat_Code")))
      out << row;
    return out;
  }

  int stock = 0, sheet = 0;
};

// The list's first-count button opens the editor under the sheet's edit
// lock; the button again shows the same editor; another user cannot delete
// the sheet meanwhile, the refusal naming the holder; closing gives the
// lock back.
TEST_P(InvCntEditor, TheEditorHoldsTheSheetsLockFromOpeningToClosing) {
  line("01", amount(1), QVariant(), QVariant());
  TInvCntArtCDSFrame* editor = openEditor(0);
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->HoldsLock());
  EXPECT_TRUE(lockedByAnyone());
  EXPECT_EQ(openEditor(0, false), editor) << "the open editor did not come forward";
  std::vector<TChildFrame*> editors;
  host->FindFrames(editors, &TInvCntArtCDSFrame::StaticClassInfo(), {});
  EXPECT_EQ(editors.size(), 1u) << "the second click opened another editor";
  {
    TActMngr::TUseApp other(*second());
    const QString refused = refusal([&] { TActMngr::CheckInvCntArtEditLock(sheet); });
    EXPECT_TRUE(refused.contains(efa(SInvCntArtLocked))) << refused.toStdString();
  }
  // The same user's final-count editor of the sheet shares the lock, which
  // stays until the last of them closes.
  TInvCntArtCDSFrame* final = openEditor(1);
  ASSERT_NE(final, nullptr);
  EXPECT_TRUE(final->HoldsLock());
  ASSERT_TRUE(editor->CanClose());
  editor->Free();
  EXPECT_TRUE(lockedByAnyone()) << "closing one editor freed the other's lock";
  ASSERT_TRUE(final->CanClose());
  final->Free();
  EXPECT_FALSE(lockedByAnyone());
}

// The list's Enter opens the first counts' editor only while grid editing
// is off; with it on, Enter stays the grid's.
TEST_P(InvCntEditor, TheListsEnterOpensTheFirstCountsOutsideGridEditing) {
  TInvCntArtListCDSFrame* list = openFromMenu();
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->btn_GridEdit->Down());
  quint16 key = 13;
  list->FrameKeyDown(key, 0);
  EXPECT_EQ(FindInvCntArtEditor(sheet, 0), nullptr);
  // The switch released as its click leaves it.
  list->btn_GridEdit->SetDown(false);
  list->btn_GridEditClick(list->btn_GridEdit);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      EXPECT_NE(dynamic_cast<TInvCntArtDlg*>(f), nullptr);
      f->SetModalResult(mrOk);
    });
    key = 13;
    list->FrameKeyDown(key, 0);
    EXPECT_EQ(key, 0);
  }
  EXPECT_NE(FindInvCntArtEditor(sheet, 0), nullptr);
}

// Another user's lock stops the opening with his name, a deleted sheet
// with its message; neither they nor a cancelled conditions dialog leave an
// editor or a lock behind.
TEST_P(InvCntEditor, AnOpeningThatFailsLeavesNoEditorAndNoLock) {
  {
    TActMngr::TUseApp other(*second());
    TActMngr::StartInvCntArtEdit(sheet);
  }
  QString refused = refusal([&] { OpenInvCntArtEditor(sheet, 1); });
  EXPECT_TRUE(refused.contains(efa(SInvCntArtLocked))) << refused.toStdString();
  EXPECT_EQ(FindInvCntArtEditor(sheet, 1), nullptr);
  {
    TActMngr::TUseApp other(*second());
    TActMngr::EndInvCntArtEdit(sheet);
  }
  EXPECT_FALSE(lockedByAnyone());
  refused = refusal([&] { OpenInvCntArtEditor(sheet + 100, 0); });
  EXPECT_EQ(refused, efa(SInvCntArtNotFound));
  EXPECT_EQ(FindInvCntArtEditor(sheet + 100, 0), nullptr);
  EXPECT_FALSE(lockedByAnyone());
  // The conditions dialog cancelled.
  TInvCntArtListCDSFrame* list = openFromMenu();
  ASSERT_NE(list, nullptr);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
    EXPECT_EQ(refusal([&] { list->ClickButton(list->btn_ApplyUpdates); }), QStringLiteral("abort"));
  }
  EXPECT_EQ(FindInvCntArtEditor(sheet, 1), nullptr);
  EXPECT_FALSE(lockedByAnyone());
}

// Mode 0 types the first three counts and shows no final count (one in
// the database included); mode 1 types only the final count and shows the
// goods' stock up to the sheet's date in its warehouse.
TEST_P(InvCntEditor, EachModeTypesItsOwnCountsAndTheyAreReadBack) {
  line("01", QVariant(), QVariant(), QVariant(), amount(7));
  invLine("01", stock, 0, 10, EncodeDate(2022, 3, 1));
  invLine("01", stock, 6, 4, EncodeDate(2022, 4, 1));
  invLine("01", stock, 0, 100, EncodeDate(2023, 1, 2));  // after the sheet's date
  invLine("01", key("select st_Key from _Stocks where st_Code = 4"), 0, 50, EncodeDate(2022, 3, 1));
  TInvCntArtCDSFrame* editor = openEditor(0);
  ASSERT_NE(editor, nullptr);
  TOrvaCDS* lines = editor->LinesCDS();
  ASSERT_NE(lines, nullptr);
  ASSERT_EQ(lines->RecordCount(), 1);
  EXPECT_TRUE(f(lines, "ictr_CntFinal")->IsNull()) << "the first counts show a final count";
  EXPECT_TRUE(f(lines, "ictr_CntFinal")->ReadOnly);
  lines->Edit();
  f(lines, "ictr_Cnt1")->SetAsCurrency(Currency::fromDouble(5));
  f(lines, "ictr_Cnt3")->SetAsCurrency(Currency::fromDouble(5.25));
  f(lines, "ictr_Desc1")->SetAsString(QStringLiteral("shelf"));
  lines->Post();
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvCntTranses where ictr_Cnt1 = 50000 and ictr_Cnt2 is "
                                  "null and ictr_Cnt3 = 52500 and ictr_CntFinal = 70000 and ictr_Desc1 = 'shelf'")),
            1)
      << "the first counts' post changed the final count";
  ASSERT_TRUE(editor->CanClose());
  editor->Free();

  editor = openEditor(1);
  ASSERT_NE(editor, nullptr);
  lines = editor->LinesCDS();
  ASSERT_EQ(lines->RecordCount(), 1);
  EXPECT_EQ(f(lines, "ictr_Cnt1")->AsCurrency(), Currency::fromDouble(5));
  EXPECT_TRUE(f(lines, "ictr_Cnt1")->ReadOnly);
  EXPECT_EQ(f(lines, "ictr_CntFinal")->AsCurrency(), Currency::fromDouble(7));
  EXPECT_EQ(f(lines, "ictr_MatAmount")->AsCurrency(), Currency::fromDouble(6));
  lines->Edit();
  f(lines, "ictr_CntFinal")->SetAsCurrency(Currency::fromDouble(5.5));
  f(lines, "ictr_DescFinal")->SetAsString(QStringLiteral("agreed"));
  lines->Post();
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvCntTranses where ictr_Cnt1 = 50000 and ictr_CntFinal = "
                                  "55000 and ictr_DescFinal = 'agreed'")),
            1);
}

// The server decides each count column with its own facility, whatever the
// client lets be typed: the first counts' editor writes without 523 (its
// final count is not sent), and a count column typed with the client's
// guard taken away is refused for a user who lost its facility.
TEST_P(InvCntEditor, EachCountColumnIsWrittenOnlyWithItsFacility) {
  line("01", amount(1), QVariant(), QVariant(), amount(2));
  const auto stored = [&] {
    return column(QStringLiteral("select ictr_Cnt1 from _InvCntTranses")).value(0) + QLatin1Char(' ') +
           column(QStringLiteral("select ictr_CntFinal from _InvCntTranses")).value(0);
  };
  const auto postRefused = [&](TOrvaCDS* lines) {
    QStringList shown;
    ModalSteps watch;
    watch.Then([&shown](TCustomForm* dlg) {
      for (QWidget* w : dlg->findChildren<QWidget*>())
        if (const QString t = w->property("text").toString(); !t.isEmpty())
          shown << t;
      dlg->SetModalResult(mrOk);
    });
    const QString refused = refusal([&] { lines->Post(); });
    lines->Cancel();
    return !refused.isEmpty();
  };
  withoutFacilities({523});
  TInvCntArtCDSFrame* editor = openEditor(0);
  ASSERT_NE(editor, nullptr);
  TOrvaCDS* lines = editor->LinesCDS();
  lines->Edit();
  f(lines, "ictr_Cnt1")->SetAsCurrency(Currency::fromDouble(3));
  lines->Post();
  EXPECT_EQ(stored(), QStringLiteral("30000 20000"));
  // The facility of the first counts taken away while the editor is open.
  withoutFacilities({522, 523});
  lines->Edit();
  f(lines, "ictr_Cnt1")->SetAsCurrency(Currency::fromDouble(4));
  EXPECT_TRUE(postRefused(lines)) << "a first count was written without 522";
  EXPECT_EQ(stored(), QStringLiteral("30000 20000"));
  ASSERT_TRUE(editor->CanClose());
  editor->Free();

  withoutFacilities({});
  editor = openEditor(1);
  ASSERT_NE(editor, nullptr);
  lines = editor->LinesCDS();
  withoutFacilities({522, 523});
  // The client's guard taken away: the first count typed in mode 1.
  f(lines, "ictr_Cnt1")->ReadOnly = false;
  lines->Edit();
  f(lines, "ictr_Cnt1")->SetAsCurrency(Currency::fromDouble(9));
  EXPECT_TRUE(postRefused(lines)) << "a first count was written from the final count's editor without 522";
  lines->Edit();
  f(lines, "ictr_CntFinal")->SetAsCurrency(Currency::fromDouble(8));
  EXPECT_TRUE(postRefused(lines)) << "a final count was written without 523";
  EXPECT_EQ(stored(), QStringLiteral("30000 20000"));
  withoutFacilities({522});
  lines->Edit();
  f(lines, "ictr_CntFinal")->SetAsCurrency(Currency::fromDouble(8));
  lines->Post();
  EXPECT_EQ(stored(), QStringLiteral("30000 80000"));
}

// Counts 5, empty, 5 agree; 5, 4, empty contradict; the final count takes
// part outside mode 0 only. The contradicting rows are money green on
// screen and in the workbook, and the marking command marks them alone.
TEST_P(InvCntEditor, ContradictingRowsAreGreenMarkedAndExportedGreen) {
  struct Case {
    const char* code;
    QVariant c1, c2, c3, final;
    bool diff0, diff1;
  };
  exec("insert into _Mats (mat_Code, mat_Name, mat_IsService) values ('03', 'pin', 0)");
  exec("insert into _Mats (mat_Code, mat_Name, mat_IsService) values ('04', 'pipe', 0)");
  const std::vector<Case> cases = {
      {"01", amount(5), QVariant(), amount(5), QVariant(), false, false},
      {"03", amount(5), amount(4), QVariant(), QVariant(), true, true},
      {"04", amount(5), amount(5), amount(5), amount(4), false, true},
      {"13", QVariant(), QVariant(), QVariant(), amount(2), false, false},
  };
  for (const Case& c : cases)
    line(c.code, c.c1, c.c2, c.c3, c.final);
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    TInvCntArtCDSFrame* editor = openEditor(mode);
    ASSERT_NE(editor, nullptr);
    TOrvaCDS* lines = editor->LinesCDS();
    TZfdDBGrid* grid = editor->GetDetGrid();
    ASSERT_NE(grid, nullptr);
    auto* source = Create<TDataSource>(editor);
    source->SetDataSet(lines);
    grid->SetDataSource(source);
    for (const Case& c : cases) {
      ASSERT_TRUE(locate(lines, c.code));
      EXPECT_EQ(RowCountsDiffer(lines, mode), mode == 0 ? c.diff0 : c.diff1) << c.code;
      bool exported = true;
      TColor color = 0;
      editor->GridToExcelRow(exported, color);
      EXPECT_EQ(color, (mode == 0 ? c.diff0 : c.diff1) ? TColor(InvCntDiffRowColor) : TColor(0)) << c.code;
    }
    // The marks: exactly the contradicting rows; the current row stays.
    ASSERT_TRUE(locate(lines, "13"));
    editor->mi_SelectDiffCnts->Click();
    EXPECT_EQ(f(lines, "ictr_MatCode")->AsString(), QStringLiteral("13"));
    QStringList marked;
    for (int i = 0; i < grid->SelectedRows()->Count(); ++i) {
      lines->GotoBookmark(grid->SelectedRows()->Items(i));
      marked << f(lines, "ictr_MatCode")->AsString();
    }
    marked.sort();
    EXPECT_EQ(marked, mode == 0 ? QStringList{"03"} : QStringList({"03", "04"}));
    grid->SelectedRows()->Clear();
    // On screen: the rows in the lines' order, the current one highlighted.
    lines->First();
    const QImage shot = grid->grab().toImage();
    const QColor green(192, 220, 192);
    int row = 0;
    for (lines->First(); !lines->Eof(); lines->Next(), ++row) {
      if (row == 0)
        continue;
      const QString code = f(lines, "ictr_MatCode")->AsString();
      const Case& c = *std::find_if(cases.begin(), cases.end(), [&](const Case& k) { return code == k.code; });
      const QRect r = grid->visualRect(grid->model()->index(row, 1)).translated(grid->viewport()->pos());
      ASSERT_TRUE(shot.rect().contains(r.center())) << code.toStdString();
      EXPECT_EQ(shot.pixelColor(r.center().x(), r.top() + 1) == green, mode == 0 ? c.diff0 : c.diff1)
          << code.toStdString();
    }
    // The workbook as openpyxl reads it: the fill of each row's cells.
    if (sheettest::OpenpyxlReady()) {
      const QJsonObject cells = ExportedSheetCells([&] { ExportGridToExcel(editor, grid); });
      QMap<QString, bool> greenRows;
      for (auto it = cells.begin(); it != cells.end(); ++it) {
        const QJsonObject cell = it.value().toObject();
        if (it.key().startsWith(QLatin1Char('B')) && cell[QStringLiteral("type")].toString() == QLatin1String("s"))
          greenRows[cell[QStringLiteral("value")].toString()] =
              cell[QStringLiteral("fill")].toString().toUpper() == QLatin1String("C0DCC0");
      }
      for (const Case& c : cases)
        EXPECT_EQ(greenRows.value(QString::fromLatin1(c.code)), mode == 0 ? c.diff0 : c.diff1) << c.code;
    }
    ASSERT_TRUE(editor->CanClose());
    editor->Free();
  }
}

// The lines condition of the parameters, read through the editor: the
// code range and pattern, the batch and specific-identification sets, and
// for a print the contradiction and count sets and the marked rows only.
TEST_P(InvCntEditor, TheParametersChooseTheLines) {
  exec("insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (1, 'sd', 4)");
  exec("update _Mats set mat_FinPatKey = (select mfp_Key from _MatFinPats) where mat_Code = '13'");
  const int b = batch(7);
  line("01", amount(5), amount(4), QVariant());
  line("02", amount(1), QVariant(), QVariant(), QVariant(), b);
  line("13", QVariant(), QVariant(), QVariant(), amount(3));
  TInvCntArtCDSFrame* editor = openEditor(1);
  ASSERT_NE(editor, nullptr);
  struct Case {
    const char* name;
    std::function<void(TInvCntArtParams&)> set;
    QStringList codes;
  };
  const std::vector<Case> cases = {
      {"all", [](TInvCntArtParams&) {}, {"01", "02/7", "13"}},
      {"from 02", [](TInvCntArtParams& p) { p.StMatCode = QStringLiteral("02"); }, {"02/7", "13"}},
      {"to 02", [](TInvCntArtParams& p) { p.EndMatCode = QStringLiteral("02"); }, {"01", "02/7"}},
      {"pattern 1%", [](TInvCntArtParams& p) { p.MatCodePat = QStringLiteral("1%"); }, {"13"}},
      {"a quote in the pattern", [](TInvCntArtParams& p) { p.MatCodePat = QStringLiteral("0'1"); }, {}},
      {"batch-based", [](TInvCntArtParams& p) { p.BatchSet = CntSetFirst; }, {"02/7"}},
      {"not batch-based", [](TInvCntArtParams& p) { p.BatchSet = CntSetOther; }, {"01", "13"}},
      {"specific identification", [](TInvCntArtParams& p) { p.SpecialDetectSet = CntSetFirst; }, {"13"}},
      {"contradicting, outside a print", [](TInvCntArtParams& p) { p.DiffCountSet = CntSetFirst; }, {"01"}},
      {"not contradicting", [](TInvCntArtParams& p) { p.DiffCountSet = CntSetOther; }, {"02/7", "13"}},
      {"a print of lines without a final count",
       [](TInvCntArtParams& p) {
         p.IsPrint = true;
         p.CntFinalSet = CntSetFirst;
       },
       {"01", "02/7"}},
      {"count sets outside a print", [](TInvCntArtParams& p) { p.CntFinalSet = CntSetFirst; }, {"01", "02/7", "13"}},
      {"a print of the marked rows, none marked",
       [](TInvCntArtParams& p) {
         p.IsPrint = true;
         p.PrnSelRowsOnly = true;
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TInvCntArtParams& p = editor->CntParams();
    p.StMatCode.clear();
    p.EndMatCode.clear();
    p.MatCodePat.clear();
    p.BatchSet = p.SpecialDetectSet = p.DiffCountSet = p.CntFinalSet = CntSetBoth;
    p.IsPrint = p.PrnSelRowsOnly = false;
    c.set(p);
    editor->ApplyParams();
    editor->RefreshData(true);
    EXPECT_EQ(codes(editor->LinesCDS()), c.codes);
  }
  // A print of the marked rows: those alone.
  TInvCntArtParams& p = editor->CntParams();
  p.IsPrint = p.PrnSelRowsOnly = false;
  editor->ApplyParams();
  editor->RefreshData(true);
  TOrvaCDS* lines = editor->LinesCDS();
  ASSERT_TRUE(locate(lines, "13"));
  editor->GetDetGrid()->SelectedRows()->SetCurrentRowSelected(true);
  p.IsPrint = p.PrnSelRowsOnly = true;
  p.SetDetWhereClause(editor->DetDSD);
  EXPECT_EQ(p.DetWhereClause, QStringLiteral("(ictr_Key in (%1))").arg(f(lines, "ictr_Key")->AsInteger()));
  editor->DynCDS->MarkXMLStale();
  editor->RefreshData(true);
  EXPECT_EQ(codes(editor->LinesCDS()), QStringList{"13"});
}

// The batch lines: only the batches of the goods with a positive
// remainder in the sheet's warehouse up to its date that the sheet does
// not hold yet; a goods item that is not batch-based is refused.
TEST_P(InvCntEditor, BatchLinesAddOnlyNewBatchesWithARemainder) {
  const int b1 = batch(1), b2 = batch(2), b3 = batch(3), b4 = batch(4), b5 = batch(5);
  invLine("02", stock, 0, 3, EncodeDate(2022, 2, 1), b1);
  invLine("02", stock, 0, 2, EncodeDate(2022, 2, 1), b2);
  invLine("02", stock, 6, 2, EncodeDate(2022, 3, 1), b2);  // nothing left
  invLine("02", stock, 0, 5, EncodeDate(2022, 2, 1), b3);  // on the sheet already
  invLine("02", key("select st_Key from _Stocks where st_Code = 4"), 0, 5, EncodeDate(2022, 2, 1), b4);
  invLine("02", stock, 0, 5, EncodeDate(2023, 2, 1), b5);  // after the sheet's date
  line("01", QVariant(), QVariant(), QVariant());
  line("02", QVariant(), QVariant(), QVariant(), QVariant(), b3);
  TInvCntArtCDSFrame* editor = openEditor(1);
  ASSERT_NE(editor, nullptr);
  TOrvaCDS* lines = editor->LinesCDS();
  ASSERT_TRUE(locate(lines, "01"));
  EXPECT_EQ(refusal([&] { editor->AddBatchLines(); }), efa(SInvCntNotBatchBased));
  ASSERT_TRUE(locate(lines, "02"));
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    editor->AddBatchLines();
    EXPECT_EQ(steps.Messages, QStringList{efa(SInvCntBatchesFound).replace(QStringLiteral("%d"), QStringLiteral("1"))});
  }
  EXPECT_EQ(column(QStringLiteral("select ib_Code from _InvCntTranses inner join _InvBatches on ib_Key = "
                                  "ictr_InvBatchKey order by ib_Code")),
            (QStringList{"1", "3"}));
  // Back on the goods' line; the new line shows its goods and batch as
  // any line does.
  EXPECT_EQ(f(lines, "ictr_InvBatchKey")->AsInteger(), b3);
  EXPECT_EQ(codes(lines), (QStringList{"01", "02/1", "02/3"}));
  ASSERT_TRUE(lines->Locate(QStringLiteral("ictr_InvBatchKey"), b3, {}));
  EXPECT_EQ(refusal([&] { editor->AddBatchLines(); }), efa(SInvCntNoNewBatch));
}

// The copy of the line above: on an empty sheet an empty line, else the
// goods and batch of the line above; a line without goods is refused
// before it is posted.
TEST_P(InvCntEditor, TheCopyOfTheLineAboveTakesItsGoodsAndBatch) {
  TInvCntArtCDSFrame* editor = openEditor(0);
  ASSERT_NE(editor, nullptr);
  TOrvaCDS* lines = editor->LinesCDS();
  editor->mi_CopyInvCntTr->Click();
  ASSERT_EQ(lines->State(), TDataSetState::dsInsert);
  EXPECT_TRUE(f(lines, "ictr_MatKey")->IsNull());
  EXPECT_EQ(refusal([&] { lines->Post(); }), efa(SInvCntLineNoMat));
  lines->Cancel();
  ASSERT_TRUE(editor->CanClose());
  editor->Free();

  const int b = batch(9);
  line("02", amount(1), QVariant(), QVariant(), QVariant(), b);
  editor = openEditor(0);
  ASSERT_NE(editor, nullptr);
  lines = editor->LinesCDS();
  lines->Last();
  lines->Next();
  editor->mi_CopyInvCntTr->Click();
  EXPECT_EQ(f(lines, "ictr_MatKey")->AsInteger(), mat("02"));
  EXPECT_EQ(f(lines, "ictr_InvBatchKey")->AsInteger(), b);
  lines->Cancel();
}

// Deleting lines: the marked ones after one question, else the current
// one after its own; the main window's question for the goods item of the
// editor answers the current line's.
TEST_P(InvCntEditor, MarkedLinesGoAfterOneQuestionTheCurrentOneAfterItsOwn) {
  exec("insert into _Mats (mat_Code, mat_Name, mat_IsService) values ('03', 'pin', 0)");
  for (const char* code : {"01", "03", "13"})
    line(code, amount(1), QVariant(), QVariant());
  TInvCntArtCDSFrame* editor = openEditor(0);
  ASSERT_NE(editor, nullptr);
  TOrvaCDS* lines = editor->LinesCDS();
  TZfdDBGrid* grid = editor->GetDetGrid();
  ASSERT_NE(grid, nullptr);
  ASSERT_TRUE(locate(lines, "03"));
  TMessage ask;
  ask.Msg = 0x806F;
  editor->WndProc(ask);
  EXPECT_EQ(ask.Result, mat("03"));
  for (const char* code : {"01", "13"}) {
    ASSERT_TRUE(locate(lines, code));
    grid->SelectedRows()->SetCurrentRowSelected(true);
  }
  editor->UpdateOnIdle();
  EXPECT_EQ(editor->btn_DetDelete->Hint(), efa("حذف 2 سطر علامتگذاري شده (Ctrl+Del)"));
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    editor->DeleteLines();
    EXPECT_EQ(steps.Messages, QStringList{efa(SInvCntConfirmDeleteMarked).replace(QStringLiteral("%d"), "2")});
  }
  EXPECT_EQ(column(QStringLiteral("select mat_Code from _InvCntTranses inner join _Mats on mat_Key = ictr_MatKey")),
            QStringList{"03"});
  editor->UpdateOnIdle();
  EXPECT_EQ(editor->btn_DetDelete->Hint(), efa("حذف سطر تحت مكان نما (Ctrl+Del)"));
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    EXPECT_EQ(refusal([&] { editor->DeleteLines(); }), QStringLiteral("abort"));
    EXPECT_EQ(steps.Messages, QStringList{efa(SInvCntConfirmDeleteLine)});
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvCntTranses")), 1);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    editor->DeleteLines();
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvCntTranses")), 0);
}

// A count through the minor-unit dialog is stored in the goods' main unit;
// a line without goods is refused before the dialog.
TEST_P(InvCntEditor, ACountThroughTheMinorUnitDialogIsStoredInTheMainUnit) {
  exec("insert into _Units (ut_Code, ut_Name) values (5, 'kilo')");
  exec("insert into _Units (ut_Code, ut_Name) values (6, 'box')");
  exec("update _Mats set mat_Unit = (select ut_Num from _Units where ut_Code = 5) where mat_Code = '01'");
  exec(
      "insert into _MatMinorUnits (mmu_MatKey, mmu_Unit, mmu_PerMainUnit, mmu_Factor, mmu_Approx, mmu_Tolerance) "
      "select ?, ut_Num, 1, ?, 0, 0 from _Units where ut_Code = 6",
      {DbValue(mat("01")), DbValue(Currency(12))});
  line("01", QVariant(), QVariant(), QVariant());
  TInvCntArtCDSFrame* editor = openEditor(0);
  ASSERT_NE(editor, nullptr);
  TOrvaCDS* lines = editor->LinesCDS();
  TField* cnt2 = f(lines, "ictr_Cnt2");
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* d = dynamic_cast<TMinorUnitDlg*>(form);
      ASSERT_NE(d, nullptr);
      d->cb_MinorUnit->SetItemIndex(1);
      d->cb_MinorUnitChange(d->cb_MinorUnit);
      d->edt_MinorAmount->SetAsCurrency(Currency(3));
      d->SetModalResult(mrOk);
    });
    RequireInvCntArtsDD().ictr_CountEditBtnClick(cnt2);
  }
  EXPECT_EQ(cnt2->AsCurrency(), Currency(36));
  lines->Post();
  EXPECT_EQ(
      number(QStringLiteral("select count(*) from _InvCntTranses where ictr_Cnt2 = ?"), {DbValue(Currency(36).raw())}),
      1);
  lines->Append();
  EXPECT_EQ(refusal([&] { RequireInvCntArtsDD().ictr_CountEditBtnClick(f(lines, "ictr_Cnt1")); }),
            efa(SCntCountNeedsMat));
  lines->Cancel();
}

// The error rows: only the goods given, F5 does nothing, the back button
// returns to the final count with its ordinary lines.
TEST_P(InvCntEditor, TheErrorRowsModeIgnoresF5AndReturnsToTheFinalCount) {
  line("01", amount(1), QVariant(), QVariant());
  line("13", amount(2), QVariant(), QVariant());
  TInvCntArtCDSFrame* editor = openEditor(1);
  ASSERT_NE(editor, nullptr);
  editor->ShowErrorRows(QString::number(mat("13")));
  EXPECT_EQ(editor->Mode(), 2);
  EXPECT_EQ(codes(editor->LinesCDS()), QStringList{"13"});
  EXPECT_TRUE(editor->btn_NoFilter->Visible());
  EXPECT_TRUE(editor->Caption().endsWith(efa(SInvCntArtErrorRows)));
  // Another line added meanwhile stays unseen: F5 reads nothing.
  line("02", amount(1), QVariant(), QVariant());
  quint16 f5 = 116;
  editor->FrameKeyDown(f5, 0);
  EXPECT_EQ(f5, 0) << "F5 was not consumed";
  EXPECT_EQ(codes(editor->LinesCDS()), QStringList{"13"});
  EXPECT_EQ(refusal([&] { editor->ShowErrorRows(QStringLiteral("1) or (1 = 1")); }).isEmpty(), false)
      << "a goods key list that is not numbers reached the condition";
  editor->btn_NoFilter->Click();
  EXPECT_EQ(editor->Mode(), 1);
  EXPECT_FALSE(editor->btn_NoFilter->Visible());
  EXPECT_EQ(codes(editor->LinesCDS()).size(), 3);
}

// The key table: Alt+F6 the header dialog, Shift+Enter the line dialog,
// Alt+Enter the copy of the line above, Ctrl+B the batch lines outside
// mode 0 only; each handled key is consumed.
TEST_P(InvCntEditor, TheEditorsKeysRunTheirCommands) {
  line("01", amount(1), QVariant(), QVariant());
  TInvCntArtCDSFrame* editor = openEditor(0);
  ASSERT_NE(editor, nullptr);
  TOrvaCDS* lines = editor->LinesCDS();
  const unsigned alt = 1u << ssAlt, shift = 1u << ssShift, ctrl = 1u << ssCtrl;
  {
    ModalSteps steps;
    TChildFrame* shown = nullptr;
    steps.Then([&](TCustomForm* f) {
      shown = editor->ArtDlgFrame()->isVisible() ? editor->ArtDlgFrame() : nullptr;
      f->SetModalResult(mrCancel);
    });
    quint16 key = 117;
    editor->FrameKeyDown(key, alt);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(shown, editor->ArtDlgFrame()) << "Alt+F6 did not show the header dialog";
  }
  {
    ModalSteps steps;
    TChildFrame* shown = nullptr;
    steps.Then([&](TCustomForm* f) {
      shown = editor->TransDlgFrame()->isVisible() ? editor->TransDlgFrame() : nullptr;
      f->SetModalResult(mrCancel);
    });
    quint16 key = 13;
    editor->FrameKeyDown(key, shift);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(shown, editor->TransDlgFrame()) << "Shift+Enter did not show the line dialog";
  }
  lines->Last();
  lines->Next();
  quint16 key = 13;
  editor->FrameKeyDown(key, alt);
  EXPECT_EQ(key, 0);
  ASSERT_EQ(lines->State(), TDataSetState::dsInsert);
  EXPECT_EQ(f(lines, "ictr_MatKey")->AsInteger(), mat("01"));
  lines->Cancel();
  // The batch lines are not offered to the first counts.
  key = 'B';
  editor->FrameKeyDown(key, ctrl);
  EXPECT_NE(key, 0);
}

// The conditions dialog's checks, in their order, each with its message.
TEST_P(InvCntEditor, TheConditionsDialogRefusesWithItsMessages) {
  struct Case {
    const char* name;
    std::function<void(TInvCntArtContentFrame*)> set;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"a start code above the end",
       [](TInvCntArtContentFrame* c) {
         c->edt_StMatCode->SetCode(QStringLiteral("05"));
         c->edt_EndMatCode->SetCode(QStringLiteral("02"));
       },
       SInvCntCodeRange},
      {"no batch choice",
       [](TInvCntArtContentFrame* c) {
         c->clb_Batch->SetChecked(0, false);
         c->clb_Batch->SetChecked(1, false);
       },
       SInvCntNoBatchChoice},
      {"no specific identification choice",
       [](TInvCntArtContentFrame* c) {
         c->clb_MFPSpecialDetect->SetChecked(0, false);
         c->clb_MFPSpecialDetect->SetChecked(1, false);
       },
       SInvCntNoSpecialChoice},
      {"no display form", [](TInvCntArtContentFrame* c) { c->cb_Zfd->SetItemIndex(-1); }, SInvCntNoForm},
      {"no dialog form", [](TInvCntArtContentFrame* c) { c->cb_ZfdDlg->SetItemIndex(-1); }, SInvCntNoDlgForm},
      {"an open start", [](TInvCntArtContentFrame* c) { c->edt_EndMatCode->SetCode(QStringLiteral("02")); }, nullptr},
  };
  auto* editor = Create<TInvCntArtCDSFrame>(1);
  editor->CntParams().SetSheetKey(sheet);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* dlg = static_cast<TInvCntArtDlg*>(editor->CreateReportDlg());
    dlg->ParamsToControls(editor);
    EXPECT_EQ(dlg->GetText(), efa(SInvCntArtMode1Caption));
    c.set(dlg->ContentFrame);
    EXPECT_EQ(refusal([&] { dlg->CheckParams(); }), c.message ? efa(c.message) : QString());
    dlg->Free();
  }
  editor->Free();
}

// Filling a count series from the tools menu: the first counts' dialog
// offers the three series, refuses a series filled from itself and keeps
// its place; from the common value it fills only the lines where the other
// counts agree, and the editor shows the new counts.
TEST_P(InvCntEditor, FillingASeriesFromTheCommonValueFillsOnlyAgreeingLines) {
  line("01", amount(5), QVariant(), amount(5));
  line("13", amount(5), QVariant(), amount(6));
  TInvCntArtCDSFrame* editor = openEditor(0);
  ASSERT_NE(editor, nullptr);
  ModalSteps steps;
  steps.Then([](TCustomForm* f) {
    auto* d = dynamic_cast<TInvCntArtCopyColDlg*>(f);
    ASSERT_NE(d, nullptr) << f->GetText().toStdString();
    EXPECT_EQ(d->GetText(), efa("پر کردن يک سري شمارش"));
    EXPECT_EQ(d->cb_DstCopyCnt->Items()->Count(), 3);
    EXPECT_TRUE(d->cb_DstCopyCnt->Enabled());
    EXPECT_EQ(d->cb_SrcCopyCnt->Items()->Count(), 4);
    EXPECT_EQ(d->cb_SrcCopyCnt->ItemIndex(), 0);
    EXPECT_FALSE(d->cb_SelectedOnly->Enabled());
    EXPECT_FALSE(d->cb_SelectedOnly->Checked());
    d->cb_DstCopyCnt->SetItemIndex(1);
    d->cb_SrcCopyCnt->SetItemIndex(2);
    d->SetModalResult(mrOk);
  });
  steps.Answer(mrOk);
  steps.Then([](TCustomForm* f) {
    auto* d = dynamic_cast<TInvCntArtCopyColDlg*>(f);
    ASSERT_NE(d, nullptr) << f->GetText().toStdString();
    EXPECT_EQ(d->cb_DstCopyCnt->ItemIndex(), 1);
    d->cb_SrcCopyCnt->SetItemIndex(0);
    d->SetModalResult(mrOk);
  });
  editor->mi_CopyCnt->Click();
  EXPECT_EQ(steps.Messages, QStringList{efa(SInvCntCopySameSeries)});
  EXPECT_EQ(storedCounts(), QStringList({"5/5/5/-", "5/-/6/-"}));
  TOrvaCDS* lines = editor->LinesCDS();
  ASSERT_TRUE(locate(lines, "01"));
  EXPECT_EQ(f(lines, "ictr_Cnt2")->AsCurrency(), Currency::fromDouble(5));
}

// In the final count's mode the clear dialog offers the final count only
// and the marked rows; the zero dialog names the marked rows and zeroes
// only their empty final counts; a cancelled dialog sends nothing.
TEST_P(InvCntEditor, TheFinalCountToolsActOnTheMarkedRows) {
  line("01", amount(1), QVariant(), QVariant(), amount(4));
  line("02", amount(1), QVariant(), QVariant());
  line("13", amount(1), QVariant(), QVariant(), amount(6));
  TInvCntArtCDSFrame* editor = openEditor(1);
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->mi_FCNullToZero->Visible());
  TOrvaCDS* lines = editor->LinesCDS();
  TZfdDBGrid* grid = editor->GetDetGrid();
  ASSERT_NE(grid, nullptr);
  for (const char* code : {"01", "02"}) {
    ASSERT_TRUE(locate(lines, code));
    grid->SelectedRows()->SetCurrentRowSelected(true);
  }
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* d = dynamic_cast<TInvCntArtClearColDlg*>(f);
      ASSERT_NE(d, nullptr) << f->GetText().toStdString();
      EXPECT_FALSE(d->cb_InvCnt->Enabled());
      for (int i = 0; i < 4; ++i)
        EXPECT_EQ(d->cb_InvCnt->Checked(i), i == 3) << i;
      EXPECT_TRUE(d->cb_SelectedOnly->Checked());
      EXPECT_EQ(d->cb_SelectedOnly->Caption(), efa("فقط در 2 سطر انتخاب شده"));
      d->SetModalResult(mrCancel);
    });
    editor->mi_NullCnts->Click();
  }
  EXPECT_EQ(storedCounts(), QStringList({"1/-/-/4", "1/-/-/-", "1/-/-/6"}));
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* d = dynamic_cast<TInvCntArtFCNullToZeroDlg*>(f);
      ASSERT_NE(d, nullptr) << f->GetText().toStdString();
      EXPECT_EQ(d->rg_Operation->ItemIndex(), 1);
      EXPECT_EQ(d->rg_Operation->Items()->Strings(1), efa("صفر کردن 2 سطر انتخاب شده"));
      d->SetModalResult(mrOk);
    });
    editor->mi_FCNullToZero->Click();
  }
  EXPECT_EQ(storedCounts(), QStringList({"1/-/-/4", "1/-/-/0", "1/-/-/6"}));
  ASSERT_TRUE(locate(lines, "02"));
  EXPECT_EQ(f(lines, "ictr_CntFinal")->AsCurrency(), Currency::fromDouble(0));
  EXPECT_FALSE(f(lines, "ictr_CntFinal")->IsNull());
  // Without marks the tools act on every displayed line.
  grid->SelectedRows()->Clear();
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* d = dynamic_cast<TInvCntArtClearColDlg*>(f);
      ASSERT_NE(d, nullptr) << f->GetText().toStdString();
      EXPECT_FALSE(d->cb_SelectedOnly->Enabled());
      d->SetModalResult(mrOk);
    });
    editor->mi_NullCnts->Click();
  }
  EXPECT_EQ(storedCounts(), QStringList({"1/-/-/-", "1/-/-/-", "1/-/-/-"}));
}

// The first counts' clear dialog refuses an empty choice and clears the
// ticked series.
TEST_P(InvCntEditor, ClearingTheFirstCountsNeedsATickedSeries) {
  line("01", amount(1), amount(2), amount(3), amount(4));
  TInvCntArtCDSFrame* editor = openEditor(0);
  ASSERT_NE(editor, nullptr);
  ModalSteps steps;
  steps.Then([](TCustomForm* f) {
    auto* d = dynamic_cast<TInvCntArtClearColDlg*>(f);
    ASSERT_NE(d, nullptr) << f->GetText().toStdString();
    EXPECT_FALSE(d->cb_InvCnt->ItemEnabled(3));
    d->SetModalResult(mrOk);
  });
  steps.Answer(mrOk);
  steps.Then([](TCustomForm* f) {
    auto* d = dynamic_cast<TInvCntArtClearColDlg*>(f);
    ASSERT_NE(d, nullptr) << f->GetText().toStdString();
    d->cb_InvCnt->SetChecked(1, true);
    d->SetModalResult(mrOk);
  });
  editor->mi_NullCnts->Click();
  EXPECT_EQ(steps.Messages, QStringList{efa(SInvCntNoSeriesChosen)});
  EXPECT_EQ(storedCounts(), QStringList({"1/-/3/4"}));
}

// The reply of an import as the user hears it: both counts when some were
// repeats, the count added, or the refusal when none was added; a reply
// whose repeats outnumber its candidates is a fault of the system.
TEST_P(InvCntEditor, AnImportsReplyIsToldByItsCounts) {
  const struct {
    int all, errors;
    const char* message;  // nullptr: raises
    QString raised;
  } cases[] = {
      {3, 1, SInvCntImportSomeRepeated, {}},
      {2, 2, SInvCntImportSomeRepeated, {}},
      {4, 0, SInvCntImportDone, {}},
      {0, 0, nullptr, efa(SInvCntImportNone)},
      {1, 2, nullptr, QStringLiteral("TMatSetImporter.DoProcessResponse: Invalid Error Count.")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.all << " " << c.errors);
    TDOMDocument doc;
    doc.loadXML(QStringLiteral("<_RSLT MatsToInsertCount=\"%1\" MatsErrorCnt=\"%2\"/>").arg(c.all).arg(c.errors));
    ModalSteps steps;
    if (c.message)
      steps.Answer(mrOk);
    EXPECT_EQ(refusal([&] { TMatSetImporter::DoProcessResponse(doc.documentElement()); }), c.raised);
    if (c.message) {
      QString want = efa(c.message);
      want.replace(want.indexOf(QLatin1String("%d")), 2, QString::number(c.all));
      if (want.contains(QLatin1String("%d")))
        want.replace(want.indexOf(QLatin1String("%d")), 2, QString::number(c.errors));
      EXPECT_EQ(steps.Messages, QStringList{want});
    }
  }
}

// The goods of a set the user picks join the sheet when the warehouse
// keeps them and no sheet of the warehouse has them yet; the editor shows
// them after the counts were told.
TEST_P(InvCntEditor, TheGoodsOfASetJoinTheSheet) {
  for (const char* code : {"21", "22"}) {
    exec("insert into _Mats (mat_Code, mat_Name, mat_IsService) values (?, 'set goods', 1)",
         {DbValue(QString::fromLatin1(code))});
    exec("insert into _MatStock (mst_MatKey, mst_StockKey) values (?, ?)", {DbValue(mat(code)), DbValue(stock)});
  }
  exec("insert into _MatSets (ms_Name) values ('shelf')");
  const int set = key("select ms_Key from _MatSets");
  for (const char* code : {"21", "22"})
    exec("insert into _MatSetLines (msl_SetKey, msl_MatKey) values (?, ?)", {DbValue(set), DbValue(mat(code))});
  line("22", amount(1), QVariant(), QVariant());
  TInvCntArtCDSFrame* editor = openEditor(0);
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->mi_InsertSetMats->Enabled());
  const auto pickTheSet = [set](TCustomForm* form) {
    auto* child = dynamic_cast<TFloatChildForm*>(form);
    auto* list = child ? dynamic_cast<TSetListCDSFrame*>(child->Frame) : nullptr;
    ASSERT_NE(list, nullptr) << form->GetText().toStdString();
    ASSERT_TRUE(list->DynCDS->Locate(QStringLiteral("ms_Key"), set));
    list->btn_SelectClick(nullptr);
  };
  {
    ModalSteps steps;
    steps.Then(pickTheSet);
    steps.Answer(mrOk);
    editor->mi_InsertSetMats->Click();
    QString want = efa(SInvCntImportSomeRepeated);
    want.replace(want.indexOf(QLatin1String("%d")), 2, QStringLiteral("2"));
    want.replace(want.indexOf(QLatin1String("%d")), 2, QStringLiteral("1"));
    EXPECT_EQ(steps.Messages, QStringList{want});
  }
  EXPECT_TRUE(locate(editor->LinesCDS(), "21")) << "the editor did not re-read its lines";
  EXPECT_EQ(column(QStringLiteral("select mat_Code from _InvCntTranses inner join _Mats on mat_Key = ictr_MatKey "
                                  "order by mat_Code")),
            QStringList({"21", "22"}));
  // Cancelling the picker sends nothing.
  ModalSteps steps;
  steps.Then([](TCustomForm* form) { form->SetModalResult(mrCancel); });
  editor->mi_InsertSetMats->Click();
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvCntTranses")), 2);
}

// The goods of a code range the warehouse keeps join the sheet through
// the many-goods dialog, the goods already on it counted as repeats; the
// warehouse and the goods-only choice are the sheet's; a reversed range
// keeps the dialog open; Cancel sends nothing.
TEST_P(InvCntEditor, TheGoodsOfADescriptionJoinTheSheet) {
  for (const char* code : {"21", "22"}) {
    exec("insert into _Mats (mat_Code, mat_Name, mat_IsService) values (?, 'range goods', 1)",
         {DbValue(QString::fromLatin1(code))});
    exec("insert into _MatStock (mst_MatKey, mst_StockKey) values (?, ?)", {DbValue(mat(code)), DbValue(stock)});
  }
  line("22", amount(1), QVariant(), QVariant());
  TInvCntArtCDSFrame* editor = openEditor(0);
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->mi_InsertMultiMat->Enabled());
  const auto range = [](const char* from, const char* to) {
    return [from, to](TCustomForm* form) {
      auto* d = dynamic_cast<TSelectMultiMatDlg*>(form);
      ASSERT_NE(d, nullptr) << form->GetText().toStdString();
      EXPECT_EQ(d->GetText(), efa(SSelectMultiMatDlgCaption));
      EXPECT_FALSE(d->ContentFrame->rb_AllStocks->Enabled());
      EXPECT_FALSE(d->ContentFrame->cb_IsServiceCond->Enabled());
      EXPECT_TRUE(d->ContentFrame->cb_ActivityCheck->Visible());
      d->ContentFrame->edt_StCode->SetCode(QString::fromLatin1(from));
      d->ContentFrame->edt_EndCode->SetCode(QString::fromLatin1(to));
      d->SetModalResult(mrOk);
    };
  };
  {
    ModalSteps steps;
    steps.Then(range("22", "21"));
    steps.Answer(mrOk);
    steps.Then([](TCustomForm* form) { form->SetModalResult(mrCancel); });
    editor->mi_InsertMultiMat->Click();
    EXPECT_EQ(steps.Messages, QStringList{efa(SSelectMultiMatRange)});
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvCntTranses")), 1);
  {
    ModalSteps steps;
    steps.Then(range("21", "22"));
    steps.Answer(mrOk);
    editor->mi_InsertMultiMat->Click();
    QString want = efa(SInvCntImportSomeRepeated);
    want.replace(want.indexOf(QLatin1String("%d")), 2, QStringLiteral("2"));
    want.replace(want.indexOf(QLatin1String("%d")), 2, QStringLiteral("1"));
    EXPECT_EQ(steps.Messages, QStringList{want});
  }
  EXPECT_TRUE(locate(editor->LinesCDS(), "21")) << "the editor did not re-read its lines";
  EXPECT_EQ(column(QStringLiteral("select mat_Code from _InvCntTranses inner join _Mats on mat_Key = ictr_MatKey "
                                  "order by mat_Code")),
            QStringList({"21", "22"}));
}

// Registering a sheet with errors 1 and 5 on one line: after the consent
// and the count of errors, the editor shows the goods with errors, the
// line's description holds both texts, error 1 first, and the panel below
// the grid shows it; nothing of it goes to the server.
TEST_P(InvCntEditor, ASheetWithErrorsShowsEachLinesTextsInTheErrorRowsMode) {
  const int b = batch(5);
  invLine("02", stock, 0, 3, EncodeDate(2022, 3, 1), b);
  const int ref = key("select max(itr_Key) from _InvTranses");
  line("01", QVariant(), QVariant(), QVariant(), amount(1));
  exec("update _InvCntTranses set ictr_PriceRefKey = ?", {DbValue(ref)});
  line("13", QVariant(), QVariant(), QVariant(), amount(0));
  TInvCntArtCDSFrame* editor = openEditor(1);
  ASSERT_NE(editor, nullptr);
  {
    ModalSteps steps;
    steps.Answer(mrYes).Answer(mrYes);
    EXPECT_FALSE(editor->CheckCountErrors());
    QString count = efa(SInvCntErrorsFound);
    count.replace(QStringLiteral("%d"), QStringLiteral("2"));
    EXPECT_EQ(steps.Messages, QStringList({efa(SInvCntSaveConfirm), count}));
  }
  EXPECT_EQ(editor->Mode(), 2);
  EXPECT_TRUE(editor->pnl_ErrorDesc->Visible());
  TOrvaCDS* lines = editor->LinesCDS();
  EXPECT_EQ(codes(lines), QStringList{"01"});
  ASSERT_TRUE(locate(lines, "01"));
  const QString both = efa(SInvCntError1) + QStringLiteral("\r") + efa(SInvCntError5);
  EXPECT_EQ(f(lines, "ictr_ErrorDesc")->AsString(), both);
  QString shown = editor->mem_ErrorDesc->GetText();
  // One text a line, each line ending in a line break as the memo's text
  // has it.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
  EXPECT_EQ(shown, both + QStringLiteral("\r"));
  EXPECT_EQ(lines->ChangeCount(), 0) << "the descriptions were logged as changes";
  EXPECT_TRUE(f(lines, "ictr_ErrorDesc")->ReadOnly);
}

// Declining the list of errors changes nothing; a sheet of another fiscal
// year is refused before any question; without 524 nothing is asked.
TEST_P(InvCntEditor, TheRegistrationChecksComeBeforeTheServersCheck) {
  line("01", QVariant(), QVariant(), QVariant(), amount(1));
  exec("update _Mats set mat_BatchBased = 1 where mat_Code = '01'");
  TInvCntArtCDSFrame* editor = openEditor(1);
  ASSERT_NE(editor, nullptr);
  {
    ModalSteps steps;
    steps.Answer(mrYes).Answer(mrNo);
    EXPECT_FALSE(editor->CheckCountErrors());
    EXPECT_EQ(steps.Messages.size(), 2);
  }
  EXPECT_EQ(editor->Mode(), 1);
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    EXPECT_FALSE(editor->CheckCountErrors());
  }
  editor->CntParams().SheetDate = EncodeDate(2021, 12, 31);
  EXPECT_EQ(refusal([&] { editor->CheckCountErrors(); }), efa(SInvCntSaveNotThisYear));
  withoutFacilities({524});
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_EQ(refusal([&] { editor->CheckCountErrors(); }), QStringLiteral("abort"));
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_NE(steps.Messages[0], efa(SInvCntSaveConfirm));
}

// The calculator: a goods item with only goods-level errors shows them on
// its first displayed line alone, in the reply's order; the four texts of
// error 4 by the attributes given.
TEST_P(InvCntEditor, GoodsLevelErrorsStandOnTheGoodsFirstLine) {
  const int b = batch(5);
  line("01", QVariant(), QVariant(), QVariant(), amount(1));
  line("01", QVariant(), QVariant(), QVariant(), amount(2), b);
  line("13", QVariant(), QVariant(), QVariant(), amount(1));
  TInvCntArtCDSFrame* editor = openEditor(1);
  ASSERT_NE(editor, nullptr);
  TDOMDocument doc;
  ASSERT_TRUE(doc.loadXML(QStringLiteral("<_RSLT><InvCntError MatKey=\"%1\" ErrorNo=\"4\" BatchCode=\"3\" "
                                         "PriceRefSeriesNum=\"\"/><InvCntError MatKey=\"%1\" ErrorNo=\"4\" "
                                         "BatchCode=\"0\" PriceRefSeriesNum=\"2/9\"/></_RSLT>")
                              .arg(mat("01"))));
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    editor->ShowCountErrors(doc.documentElement());
  }
  TOrvaCDS* lines = editor->LinesCDS();
  EXPECT_EQ(codes(lines), QStringList({"01", "01/5"}));
  QStringList descs;
  for (lines->First(); !lines->Eof(); lines->Next())
    descs << f(lines, "ictr_ErrorDesc")->AsString();
  const QString goodsLevel = TInvCntArtErrorCalcer::Error4Text(3, QString()) + QStringLiteral("\r") +
                             TInvCntArtErrorCalcer::Error4Text(0, QStringLiteral("2/9"));
  EXPECT_EQ(descs, QStringList({goodsLevel, QString()}));
  const struct {
    int batch;
    const char* ref;
    QString text;
  } texts[] = {
      {3, "2/9", efa(SInvCntError4BatchRef).replace(QStringLiteral("%d"), "3").replace(QStringLiteral("%s"), "2/9")},
      {3, "", efa(SInvCntError4Batch).replace(QStringLiteral("%d"), "3")},
      {0, "2/9", efa(SInvCntError4Ref).replace(QStringLiteral("%s"), "2/9")},
      {0, "", efa(SInvCntError4)},
  };
  for (const auto& t : texts)
    EXPECT_EQ(TInvCntArtErrorCalcer::Error4Text(t.batch, QString::fromLatin1(t.ref)), t.text);
}

VIVUR_ACC_ROADS(InvCntEditor);

}  // namespace
