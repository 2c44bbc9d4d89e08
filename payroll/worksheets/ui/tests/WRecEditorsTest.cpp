// The worksheet record editors and the line copier on both backends, in
// process and over vivur-server, on a personnel worksheet made on
// TWRepCDSFrame: the base's commands reach the registered editors; default
// values fill only empty values and are stored; zeroing leaves read-only
// and joined columns; marked rows are edited in their dataset order and
// stay marked, with the stop and progress looked at after rows 2 and 7; a
// row the worksheet refuses asks and keeps its stored values; the line
// copier never copies the numbers, the event's people and times or the
// voucher link; a reverse copy counts the persons without salary.
#include "payroll/worksheets/ui/tests/WWsTestKit.h"

#include "payroll/definitions/ui/WMultiRecEditDlg.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "payroll/worksheets/ui/WRecEditors.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/WaitForm.h"
#include "ui/framework/tests/ModalSteps.h"

#include <tuple>

namespace {

// The default-value editor that notes, for each row it edits, its number
// and the percent the wait form shows; it asks for a stop at `stopAt`.
class TWRecordingEditor : public TWDefValueEditor {
 public:
  explicit TWRecordingEditor(TWRepCDSFrame* frame) : TWDefValueEditor(frame) {}
  static inline QStringList Rows, Percents;
  static inline int StopAt = 0;

 protected:
  friend class TWBaseRecEditor;
  void EditRecord() override {
    Rows << WorkDataSet()->FieldByName(QStringLiteral("fi_Num"))->AsString();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* wait = dynamic_cast<TWaitForm*>(w); wait && w->isVisible()) {
        Percents << wait->lbl_Percent1->GetText();
        if (Rows.size() == StopAt)
          wait->StopRequested = true;
      }
    TWDefValueEditor::EditRecord();
  }
};

class WRecEditorsTest : public WWsTest {
 protected:
  void prepareMore() override {
    // A monthly variable that a main field references.
    conn->execute("insert into _WWRDef (wrd_Order, wrd_Num, wrd_Name, wrd_DataType) values (1, 1, 'hours', 0)");
    conn->execute(
        "insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType, md_RefKind, md_RefWRFieldKey) "
        "select 1, 10, 'paid hours', 0, 2, wrd_Key from _WWRDef");
    using O = WDataTables::TWFieldOwner;
    WDataTables::AddFieldColumns(*conn, WDataTables::TWValueField{O::WR, 1, wdtAmount});
    WDataTables::AddFieldColumns(*conn, WDataTables::TWValueField{O::Main, 10, wdtAmount});
  }
  void SetUp() override {
    WWsTest::SetUp();
    RegisterWRecEditors();
  }
  void TearDown() override {
    SetWMultiRecEditor(nullptr);
    SetWDefValueEditor(nullptr);
    TWMultiRecEditor::LastValue() = TWMultiRecEditValue();
    WWsTest::TearDown();
  }
  // The multi-record dialog answered with OK on the choice it opens with.
  static void acceptChoice(ModalSteps& steps) {
    steps.Then([](TCustomForm* f) { static_cast<TWMultiRecEditDlg*>(f)->btn_OK->Click(); });
  }
};

}  // namespace

TEST_P(WRecEditorsTest, DefaultValuesFillOnlyEmptyValuesAndAreStored) {
  TWWsTestFrame* f = worksheet();
  mark(f, {4, 2, 3});
  {
    // Refused: nothing changes.
    ModalSteps steps;
    steps.Answer(mrNo);
    EXPECT_THROW(f->mi_DefValueClick(f->mi_DefValue), EAbort);
    EXPECT_EQ(steps.Messages, QStringList{FormatV(wws(SWDefValueConfirm), FormatV(wws(SWMarkedRows), 3))});
  }
  EXPECT_EQ(stored("fi_FI2"), (QStringList{"abab", "", "cab", "ab", "e"}));
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    f->mi_DefValueClick(f->mi_DefValue);
  }
  // Rows 2 to 4: the empty nickname, the missing rate and the missing note
  // get their defaults; rows 1 and 5 were not marked.
  EXPECT_EQ(stored("fi_FI1"), (QStringList{"10000", "20000", "50000", "40000", "50000"}));
  EXPECT_EQ(stored("fi_FI2"), (QStringList{"abab", "nn", "cab", "ab", "e"}));
  EXPECT_EQ(stored("fi_FI3"), (QStringList{"t1", "t2", "t3", "dn", "t5"}));
  EXPECT_EQ(column(*f->DynCDS, "fi_FI3"), stored("fi_FI3"));
  EXPECT_EQ(marked(f), (QStringList{"2", "3", "4"}));
  EXPECT_EQ(f->DynCDS->ChangeCount(), 0);
  // None marked: the row under the cursor.
  f->dbg_List->SelectedRows()->Clear();
  conn->execute("update _WFixInf set fi_FI3 = null");
  f->RefreshData(true);
  f->DynCDS->SetRecNo(5);
  ModalSteps steps;
  steps.Answer(mrYes);
  f->mi_DefValueClick(f->mi_DefValue);
  EXPECT_EQ(steps.Messages, QStringList{FormatV(wws(SWDefValueConfirm), wws(SWRowAtCursor))});
  EXPECT_EQ(stored("fi_FI3"), (QStringList{"-", "-", "-", "-", "dn"}));
}

TEST_P(WRecEditorsTest, ZeroingLeavesReadOnlyAndJoinedColumns) {
  TWWsTestFrame* f = worksheet(false);
  auto* def = static_cast<TWDataSetDef*>(f->MainDSD);
  def->FindField(QStringLiteral("fi_FI3"))->ReadOnly = true;
  // Every bound column that is no editable payroll field keeps its value.
  QStringList kept;
  for (int i = 0; i < def->Fields()->Count(); ++i)
    if (auto* fd = def->WFields()->GetItem(i); fd->BoundField() && !WIsEditableField(fd))
      kept << fd->FieldName;
  ASSERT_TRUE(kept.contains(QStringLiteral("fi_FI3")));
  ASSERT_TRUE(kept.contains(QStringLiteral("fi_Num")));
  auto values = [&] {
    QStringList out;
    for (const QString& n : kept)
      out << f->DynCDS->FieldByName(n)->AsString();
    return out;
  };
  f->DynCDS->SetRecNo(4);
  const QStringList before = values();
  ModalSteps steps;
  steps.Answer(mrYes);
  TWBaseRecEditor::Execute<TWSetZeroValueEditor>(f);
  EXPECT_EQ(steps.Messages, QStringList{FormatV(wws(SWSetZeroConfirm), wws(SWRowAtCursor))});
  EXPECT_EQ(values(), before);
  EXPECT_TRUE(f->DynCDS->FieldByName(QStringLiteral("fi_FI1"))->IsNull());
  EXPECT_TRUE(f->DynCDS->FieldByName(QStringLiteral("fi_FI2"))->IsNull());
}

TEST_P(WRecEditorsTest, MarkedRowsRunInDatasetOrderAndTheStopIsLookedAtAfterRowsTwoAndSeven) {
  for (int n = 6; n <= 10; ++n)
    conn->execute(
        "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey, fi_FI2) "
        "select ?, ?, 's', 'n', ?, ou_Key, 'x' from _WOrgUnits",
        {DbValue(n), DbValue(100 + n), DbValue(kUserDept)});
  TWWsTestFrame* f = worksheet(false);
  mark(f, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
  TWRecordingEditor::Rows.clear();
  TWRecordingEditor::Percents.clear();
  TWRecordingEditor::StopAt = 0;
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    TWBaseRecEditor::Execute<TWRecordingEditor>(f);
  }
  EXPECT_EQ(TWRecordingEditor::Rows, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  ASSERT_EQ(TWRecordingEditor::Percents.size(), 10);
  EXPECT_EQ(TWRecordingEditor::Percents.mid(2, 5), QStringList(5, QStringLiteral("20%")));
  EXPECT_EQ(TWRecordingEditor::Percents.mid(7), QStringList(3, QStringLiteral("70%")));
  EXPECT_NE(TWRecordingEditor::Percents[1], QStringLiteral("20%"));
  EXPECT_EQ(marked(f).size(), 10);

  // A stop asked for on row 4 is seen after row 7, and confirmed ends there.
  TWRecordingEditor::Rows.clear();
  TWRecordingEditor::StopAt = 4;
  ModalSteps steps;
  steps.Answer(mrYes).Answer(mrYes);
  EXPECT_THROW(TWBaseRecEditor::Execute<TWRecordingEditor>(f), EAbort);
  EXPECT_EQ(TWRecordingEditor::Rows, (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
  EXPECT_EQ(steps.Messages.value(1), wws(SWaitStopQuestion));
}

// Emptying the required nickname: the worksheet's own check refuses every
// row, each refusal asks with the row's text, and the stored rows stay; a
// new value goes into each marked row and is stored. One row alone gets
// the refusal itself.
TEST_P(WRecEditorsTest, TheMultiRecordEditorKeepsTheWorksheetsChecks) {
  TWWsTestFrame* f = worksheet();
  mark(f, {3, 1});
  TWMultiRecEditValue& v = TWMultiRecEditor::LastValue();
  v.FieldName = QStringLiteral("fi_FI2");
  v.DataType = wdtText;
  v.Clear = true;
  const QString name = f->MainDSD->FindField(QStringLiteral("fi_FI2"))->DisplayName();
  const QString required =
      FormatV(wws(SWFieldMustHaveValue), f->DynCDS->FieldByName(QStringLiteral("fi_FI2"))->DisplayName());
  {
    ModalSteps steps;
    acceptChoice(steps);
    steps.Answer(mrYes).Answer(mrYes).Answer(mrYes);
    f->mi_MultiRecEditClick(f->mi_MultiRecEdit);
    EXPECT_EQ(
        steps.Messages,
        (QStringList{FormatV(wws(SWMultiRecEditConfirm), name, 2),
                     FormatV(wws(SWRecEditFailedAsk),
                             FormatV(wws(SWFixRowText), 1, QStringLiteral("s1"), QStringLiteral("n")), required),
                     FormatV(wws(SWRecEditFailedAsk),
                             FormatV(wws(SWFixRowText), 3, QStringLiteral("s3"), QStringLiteral("n")), required)}));
  }
  EXPECT_EQ(stored("fi_FI2"), (QStringList{"abab", "", "cab", "ab", "e"}));
  EXPECT_EQ(f->DynCDS->ChangeCount(), 0);
  EXPECT_EQ(marked(f), (QStringList{"1", "3"}));
  {
    v.Clear = false;
    v.StrValue = QStringLiteral("zz");
    ModalSteps steps;
    acceptChoice(steps);
    steps.Answer(mrYes);
    f->mi_MultiRecEditClick(f->mi_MultiRecEdit);
  }
  EXPECT_EQ(stored("fi_FI2"), (QStringList{"zz", "", "zz", "ab", "e"}));
  // The dialog offered the last choice again.
  EXPECT_EQ(TWMultiRecEditor::LastValue().StrValue, QStringLiteral("zz"));
  f->dbg_List->SelectedRows()->Clear();
  f->DynCDS->SetRecNo(4);
  v.Clear = true;
  ModalSteps steps;
  acceptChoice(steps);
  steps.Answer(mrYes);
  try {
    f->mi_MultiRecEditClick(f->mi_MultiRecEdit);
    ADD_FAILURE() << "not refused";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, required);
  }
  EXPECT_EQ(stored("fi_FI2"), (QStringList{"zz", "", "zz", "ab", "e"}));
}

TEST_P(WRecEditorsTest, TheLineCopierLeavesNumbersPeopleTimesAndTheVoucherLink) {
  // A personnel worksheet: the numbers stay the new row's; a null source
  // leaves the new row's value.
  TWWsTestFrame* f = worksheet(false);
  TDynamicCDS& ds = *f->DynCDS;
  ds.Append();
  ds.FieldByName(QStringLiteral("fi_FI3"))->SetAsString(QStringLiteral("mine"));
  TWCurrLineCopier::CopyLine(&ds, f->MainDSD, 4);
  EXPECT_TRUE(ds.FieldByName(QStringLiteral("fi_Num"))->IsNull());
  EXPECT_TRUE(ds.FieldByName(QStringLiteral("fi_CardNum"))->IsNull());
  EXPECT_EQ(ds.FieldByName(QStringLiteral("fi_Surname"))->AsString(), QStringLiteral("s4"));
  EXPECT_EQ(ds.FieldByName(QStringLiteral("fi_FI2"))->AsString(), QStringLiteral("ab"));
  EXPECT_EQ(ds.FieldByName(QStringLiteral("fi_FI3"))->AsString(), QStringLiteral("mine"));
  ds.Cancel();

  // An event worksheet over one event whose every column is set.
  conn->execute(
      QStringLiteral("insert into _WTransInf%1 (wtr_FixKey, wtr_Series, wtr_Num, wtr_EffDate, wtr_Confirmed, "
                     "wtr_DateTime, wtr_Inserter, wtr_Confirmer, wtr_ModifyDateTime, wtr_Modifier) "
                     "select fi_Key, 3, 41, ?, 1, ?, u_Num, u_Num, ?, u_Num from _WFixInf, _Users where fi_Num = 2 "
                     "and u_Num = (select min(u_Num) from _Users)")
          .arg(transKind),
      {DbValue::fromDateTime(45000), DbValue::fromDateTime(45001), DbValue::fromDateTime(45002)});
  const QStringList copied{"wtr_FixKey", "wtr_Series", "wtr_EffDate", "wtr_Confirmed"};
  const QStringList never{"wtr_Num",      "wtr_Confirmer",      "wtr_Inserter", "wtr_DateTime",
                          "wtr_Modifier", "wtr_ModifyDateTime", "wtr_ArtKey"};
  TWWsTestFrame* e = open(
      false, [this] { return WDataPatDD().MakeTransListDDMngr(transKind); }, copied + never, "wtr_Key");
  TDynamicCDS& events = *e->DynCDS;
  ASSERT_EQ(events.RecordCount(), 1);
  auto values = [&](const QStringList& names) {
    QStringList out;
    for (const QString& n : names)
      out << events.FieldByName(n)->AsString();
    return out;
  };
  const QStringList source = values(copied);
  events.Append();
  const QStringList fresh = values(never);
  TWCurrLineCopier::CopyLine(&events, e->MainDSD, 1);
  EXPECT_EQ(values(copied), source);
  EXPECT_EQ(values(never), fresh);
  EXPECT_NE(source.value(1), events.FieldByName(QStringLiteral("wtr_Num"))->AsString());
  events.Cancel();
}

// Two marked events of one person become confirmed (the column reads
// "yes"); one at the cursor asks with the text for one event.
TEST_P(WRecEditorsTest, TheConfirmerConfirmsTheMarkedEvents) {
  for (int n = 1; n <= 3; ++n)
    conn->execute(QStringLiteral("insert into _WTransInf%1 (wtr_FixKey, wtr_Num, wtr_EffDate, wtr_DateTime) "
                                 "select fi_Key, ?, ?, ? from _WFixInf where fi_Num = 1")
                      .arg(transKind),
                  {DbValue(n), DbValue::fromDateTime(45000 + n), DbValue::fromDateTime(45000)});
  TWWsTestFrame* e = open(
      false, [this] { return WDataPatDD().MakeTransListDDMngr(transKind); },
      {"wtr_Num", "wtr_EffDate", "wtr_Confirmed"}, "wtr_Num");
  mark(e, {3, 1});
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    TWBaseRecEditor::Execute<TWTRConfirmer>(e);
    EXPECT_EQ(steps.Messages, QStringList{FormatV(wws(SWConfirmMarkedTR), 2)});
  }
  EXPECT_EQ(column(*e->DynCDS, "wtr_Confirmed"), (QStringList{wws("بله"), wws("خير"), wws("بله")}));
  e->dbg_List->SelectedRows()->Clear();
  e->DynCDS->SetRecNo(2);
  ModalSteps steps;
  steps.Answer(mrNo);
  EXPECT_THROW(TWBaseRecEditor::Execute<TWTRConfirmer>(e), EAbort);
  EXPECT_EQ(steps.Messages, QStringList{wws(SWConfirmOneTR)});
  EXPECT_EQ(column(*e->DynCDS, "wtr_Confirmed"), (QStringList{wws("بله"), wws("خير"), wws("بله")}));
}

// Person 1 has a salary record for month 1 with 7 paid hours, person 2 a
// cleared one, person 3 none: only person 1 changes; the summary counts
// the others.
TEST_P(WRecEditorsTest, AReverseCopyCountsThePersonsWithoutSalary) {
  conn->execute(
      "insert into _WMainLog (ml_DateTime, ml_Inserter, ml_Month, ml_Desc) select ?, min(u_Num), 1, 'r' from _Users",
      {DbValue::fromDateTime(46000)});
  for (const auto& [num, clear, hours] : {std::tuple{1, 0, 70000}, std::tuple{2, 1, 90000}})
    conn->execute(
        "insert into _WMainInf (mi_MainLogKey, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month, mi_DateTime, mi_IsClear, "
        "mi_MA10) select ml_Key, fi_Key, fi_Dept, fi_OrgUnitKey, 1, ?, ?, ? from _WFixInf, _WMainLog where fi_Num = ?",
        {DbValue::fromDateTime(46000), DbValue(clear), DbValue(hours), DbValue(num)});
  conn->execute("update _WFixInf set fi_WR1 = 30000");
  // A monthly-variable worksheet with the persons' own columns.
  auto wrMngr = [] {
    TWDDParams p;
    p.DataDef = WDataPatDD().dd_WWRInfPat;
    p.MstDesc = QStringLiteral("wr");
    p.MstBaseGroup = wrkWR;
    p.MstGroups = 1u << wrkFix;
    p.MstEditable = true;
    return TWDDMngr::New(p);
  };
  TWWsTestFrame* f = open(false, wrMngr, {"fi_Num", "fi_Surname", "fi_WR1"}, "fi_Num");
  mark(f, {1, 2, 3});
  // The month dialog opens on month 1.
  class TWMonth1Copier : public TWRefFieldsReverseCopier_WR {
   public:
    explicit TWMonth1Copier(TWRepCDSFrame* frame) : TWRefFieldsReverseCopier_WR(frame) { Month = 1; }
  };
  const QString month = app->GetWageMonthText(1);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* d) {
      EXPECT_EQ(d->Caption(), wws(SWReverseMonthCaption));
      static_cast<TWMonthDlg*>(d)->btn_Ok->Click();
    });
    steps.Answer(mrYes).Answer(mrOk);
    TWBaseRecEditor::Execute<TWMonth1Copier>(f);
    EXPECT_EQ(column(*f->DynCDS, "fi_WR1"), (QStringList{"7", "3", "3", "3", "3"}));
    EXPECT_EQ(steps.Messages, (QStringList{FormatV(wws(SWReverseConfirm), FormatV(wws(SWMarkedRows), 3), month),
                                           FormatV(wws(SWNoSalaryRows), 1, month) + QStringLiteral("\r\r") +
                                               FormatV(wws(SWNoSalaryDataRows), 1, month) + QStringLiteral("\r\r") +
                                               FormatV(wws(SWSomeRecsChanged), 1)}));
  }
  // The copy of reference fields finds none on a personnel worksheet.
  f->dbg_List->SelectedRows()->Clear();
  // Asked first, then refused.
  ModalSteps none;
  none.Answer(mrYes);
  try {
    TWBaseRecEditor::Execute<TWRefFieldsCopier>(f);
    ADD_FAILURE() << "not refused";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, wws(SWNoRefFieldToCopy));
  }
}

VIVUR_ACC_ROADS(WRecEditorsTest);
