// The mean-date worksheet's screens on both backends, in process and over
// HTTP: a new worksheet takes lines dropped from a report grid and shows
// their mean dates; the edit toggle takes the worksheet's lock and gives it
// back; saving, cancelling, deleting and refreshing follow the worksheet's
// mode; marked lines change their effective dates at once and one line by
// its dialog; the print shows the screen's values; the list comes forward
// and reads again after a save.
#include "DetailPrintRig.h"
#include "LedgerReportFixture.h"
#include "ModalSteps.h"
#include "accounting/ledgers/ui/MeanDateDD_DM.h"
#include "accounting/ledgers/ui/MeanDateDocCDSFrame.h"
#include "accounting/ledgers/ui/MeanDateDocCalcer.h"
#include "accounting/ledgers/ui/MeanDateDocListCDSFrame.h"
#include "accounting/ledgers/ui/MeanDateDocPrn.h"
#include "accounting/ledgers/ui/MeanDateKindDlg.h"
#include "accounting/ledgers/ui/TransDropper.h"
#include "client/ui/ActMngr.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/PageAnalyzer.h"

#include <QDir>
#include <QRegularExpression>

namespace {

// The header dialog of a new worksheet: the reference date set, then OK.
ModalSteps::Step headerOk(TDateTime mst) {
  return [mst](TCustomForm* f) {
    auto* host = dynamic_cast<TFloatChildForm*>(f);
    auto* dlg = host ? dynamic_cast<TMeanDateDocDlgFrame*>(host->Frame) : nullptr;
    ASSERT_NE(dlg, nullptr) << "not the header dialog";
    dlg->Doc->DynCDS->FieldByName(QStringLiteral("mdd_MstDate"))->SetAsDateTime(mst);
    f->SetModalResult(mrOk);
  };
}

// The priority dialog: the kinds ticked besides the voucher date, then OK.
ModalSteps::Step kinds(std::vector<int> ticked, QString* countText = nullptr) {
  return [ticked, countText](TCustomForm* f) {
    auto* d = dynamic_cast<TMeanDateKindDlg*>(f);
    ASSERT_NE(d, nullptr) << "not the priority dialog";
    for (int k : ticked)
      d->clb_EffDateKind->SetChecked(k, true);
    if (countText)
      *countText = d->lbl_Count->Caption();
    f->SetModalResult(mrOk);
  };
}

}  // namespace

class MeanDateDocScreenTest : public LedgerReportTest {
 protected:
  static void SetUpTestSuite() {
    RegisterMeanDateDDModule();
    LedgerReportTest::SetUpTestSuite();
  }
  void SetUp() override {
    LedgerReportTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    // L3 (voucher A3 of 10 May 2024) is due on 1 June 2024.
    conn->execute(QStringLiteral("update _Transes set tr_DueDate = ? where tr_Key = ?"),
                  {DbValue::fromDateTime(EncodeDate(2024, 6, 1)), DbValue(trans("L3"))});
    // The worksheets' changes need full use of receipts and payments.
    conn->execute(QStringLiteral("update _Users set u_SWCtrl1 = 3"));
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->RefreshUserInf();
    ASSERT_TRUE(app->IsSWFullUse(MeanDateDocSWKind));
    source.FieldDefs().Add(QStringLiteral("tr_Key"), TFieldType::ftInteger);
    source.CreateDataSet();
    sourceLink = Create<TDataSource>(host);
    sourceLink->SetDataSet(&source);
    sourceGrid = Create<TDBGrid>(host);
    sourceGrid->SetDataSource(sourceLink);
    sourceGrid->SetOptions(sourceGrid->Options() | (1u << dgMultiSelect));
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
  }
  void TearDown() override {
    SetPrnPageAnalyzer({});
    for (TChildFrame* f : frames())
      f->Free();
    if (other) {
      if (other->IsLoggedIn())
        other->LogoutCurrent();
      if (!isHttp())
        other->SetLocalBroker(nullptr);
      other->Free();
      other = nullptr;
    }
    LedgerReportTest::TearDown();
  }
  std::vector<TChildFrame*> frames() {
    std::vector<TChildFrame*> open;
    if (host)
      for (const TClassInfo* c : {&TMeanDateDocCDSFrame::StaticClassInfo(), &TMeanDateDocListCDSFrame::StaticClassInfo()})
        host->FindFrames(open, c, QVariant());
    return open;
  }
  int trans(const char* label) const {
    for (const auto& [key, l] : Labels)
      if (l == QString::fromLatin1(label))
        return key;
    return 0;
  }
  int storeDoc(int code, TDateTime mst) {
    return insertKey(QStringLiteral("insert into _MeanDateDocs (mdd_Code, mdd_Date, mdd_MstDate, mdd_EarlyMstDate, "
                                    "mdd_Desc) values (?, ?, ?, 0, 'worksheet')"),
                     {DbValue(code), DbValue::fromDateTime(mst), DbValue::fromDateTime(mst)}, "mdd_Key",
                     "_MeanDateDocs");
  }
  void storeLine(int doc, const char* label, int kind) {
    conn->execute(
        QStringLiteral("insert into _MeanDateLines (mdl_MDDocKey, mdl_TransKey, mdl_EffDateKind) values (?, ?, ?)"),
        {DbValue(doc), DbValue(trans(label)), DbValue(kind)});
  }
  // The source grid holds these lines, the marked ones marked.
  void offer(const std::vector<const char*>& labels, const std::vector<const char*>& marked) {
    sourceGrid->SelectedRows()->Clear();
    source.EmptyDataSet();
    for (const char* l : labels)
      source.AppendRecord({trans(l)});
    for (const char* l : marked)
      if (source.Locate(QStringLiteral("tr_Key"), trans(l)))
        sourceGrid->SelectedRows()->Select(source.GetBookmark(), true);
  }
  void drop(TMeanDateDocCDSFrame* doc) {
    TOrvaDragDBGridObject drag(101, sourceGrid, -1, nullptr);
    ASSERT_TRUE(doc->CanAcceptDrag(&drag));
    doc->LinesDragDrop(doc->dbg_Lines, &drag, 0, 0);
  }
  // The stored lines of a worksheet: label and kind, by label.
  std::map<QString, int> stored(int doc) {
    std::map<QString, int> rows;
    auto q = conn->query(QStringLiteral("select mdl_TransKey, mdl_EffDateKind from _MeanDateLines where mdl_MDDocKey = ?"),
                         {DbValue(doc)});
    while (q->next())
      rows[Labels.at(q->value(0).toInt())] = q->value(1).toInt();
    return rows;
  }
  TField* head(TMeanDateDocCDSFrame* doc, const char* name) {
    return doc->DynCDS->FieldByName(QString::fromLatin1(name));
  }
  // A second session of the same user.
  TFixtureCltApp* second() {
    if (other)
      return other;
    other = Create<TFixtureCltApp>(nullptr);
    if (!isHttp()) {
      other->SetLocalBroker(module.get());
    } else {
      other->Password = app->Password;
      other->SetServerHost(QStringLiteral("127.0.0.1:%1").arg(endpoint->Port()));
    }
    other->LoginToServer(db->name());
    return other;
  }
  bool lockFreeFor(TFixtureCltApp* a, int key) {
    TActMngr::TUseApp use(*a);
    try {
      TActMngr::StartMeanDateDocEdit(key);
      TActMngr::EndMeanDateDocEdit(key);
      return true;
    } catch (const Exception&) {
      return false;
    }
  }

  TClientDataSet source;
  TDataSource* sourceLink = nullptr;
  TDBGrid* sourceGrid = nullptr;
  TFixtureCltApp* other = nullptr;
};

// The first worksheet of an empty table gets code 1; lines marked in a
// report dropped with "due date, then voucher date" are saved with kinds 0
// and 4; the screen shows their running and final mean dates; the same
// lines dropped again are refused.
TEST_P(MeanDateDocScreenTest, ANewWorksheetTakesDroppedLinesAndShowsTheirMeanDates) {
  const TDateTime mst = EncodeDate(2024, 6, 30);
  TMeanDateDocCDSFrame* doc = nullptr;
  {
    ModalSteps steps;
    steps.Then(headerOk(mst));
    doc = NewMeanDateDoc(false);
  }
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(head(doc, "mdd_Code")->AsInteger(), 1);
  EXPECT_TRUE(doc->IsNew());
  EXPECT_TRUE(doc->Caption().endsWith(u(SMeanDateDocNewSuffix)));
  EXPECT_FALSE(doc->btn_EditDoc->Enabled()) << "never in new mode";
  EXPECT_FALSE(doc->btn_Refresh->Enabled());

  // L1, L3 and L4a marked; L2 only shown; a key of 0 never counts.
  offer({"L1", "L2", "L3", "L4a"}, {"L3", "L1", "L4a"});
  source.AppendRecord({0});
  sourceGrid->SelectedRows()->Select(source.GetBookmark(), true);
  {
    ModalSteps steps;
    QString count;
    steps.Then(kinds({mdkDueDate}, &count));
    drop(doc);
    EXPECT_EQ(count, FormatV(u(SMeanDateKindAddCount), 4));
  }
  EXPECT_FALSE(doc->IsNew()) << "the drop saved the worksheet";
  EXPECT_TRUE(doc->IsViewing());
  EXPECT_EQ(doc->Caption(), doc->BaseCaption);
  const int key = head(doc, "mdd_Key")->AsInteger();
  ASSERT_GT(key, 0);
  EXPECT_EQ(doc->DocParams().Key, key);
  const std::map<QString, int> expected = {{u("L1"), mdkArtDate}, {u("L3"), mdkDueDate}, {u("L4a"), mdkArtDate}};
  EXPECT_EQ(stored(key), expected);

  // By effective date: L1 (20 March, 102 days), L3 (due 1 June, 29 days:
  // 65.5 rounds to 66 ... ) and L4a (15 June, 15 days).
  TOrvaCDS* lines = doc->TransCDS();
  ASSERT_EQ(lines->RecordCount(), 3);
  std::vector<std::pair<QString, int>> shown;
  for (lines->First(); !lines->Eof(); lines->Next())
    shown.push_back({lines->FieldByName(QStringLiteral("tr_Desc"))->AsString(),
                     lines->FieldByName(QStringLiteral("mdl_TillDebDayCount"))->AsInteger()});
  // (102 + 29) / 2 = 65.5 → 66 (half to even); (102 + 29 + 15) / 3 = 48.67 → 49.
  const std::vector<std::pair<QString, int>> running = {{u("L1"), 102}, {u("L3"), 66}, {u("L4a"), 49}};
  EXPECT_EQ(shown, running);
  EXPECT_EQ(head(doc, "mdd_DebDayCount")->AsInteger(), 49);
  EXPECT_EQ(head(doc, "mdd_DebDate")->AsDateTime(), mst - 49);

  // The same lines again, in edit mode: nothing is left to add.
  doc->FlipEditDoc();
  ASSERT_TRUE(doc->IsEditing());
  offer({"L1", "L3"}, {"L1", "L3"});
  {
    ModalSteps steps;
    steps.Then(kinds({}));
    try {
      drop(doc);
      ADD_FAILURE() << "dropped lines the worksheet holds";
    } catch (const Exception& e) {
      EXPECT_EQ(e.message(), u(SDropNoTrans));
    }
  }
  EXPECT_EQ(stored(key).size(), 3u);
  doc->FlipEditDoc();
  EXPECT_TRUE(doc->IsViewing()) << "no change: no question";
  EXPECT_TRUE(lockFreeFor(second(), key));
}

// A second session's edit refuses the toggle with both names; the toggle
// then takes the lock, empties the computed columns, refuses an empty save
// and, released without changes, gives the lock back.
TEST_P(MeanDateDocScreenTest, TheEditToggleTakesTheWorksheetsLock) {
  const int key = storeDoc(5, EncodeDate(2024, 6, 30));
  storeLine(key, "L1", mdkArtDate);
  storeLine(key, "L3", mdkArtDate);
  TMeanDateDocCDSFrame* doc = OpenMeanDateDoc(key, false);
  ASSERT_FALSE(head(doc, "mdd_DebDayCount")->IsNull());
  {
    TActMngr::TUseApp use(*second());
    TActMngr::StartMeanDateDocEdit(key);
  }
  try {
    doc->FlipEditDoc();
    ADD_FAILURE() << "edited a worksheet another session edits";
  } catch (const Exception& e) {
    EXPECT_TRUE(e.message().startsWith(u(SMeanDateDocLocked))) << e.message().toStdString();
    EXPECT_TRUE(e.message().contains(second()->GetUserInf().Name)) << "the holder is named";
  }
  EXPECT_FALSE(doc->btn_EditDoc->Down());
  EXPECT_TRUE(doc->IsViewing());
  {
    TActMngr::TUseApp use(*second());
    TActMngr::EndMeanDateDocEdit(key);
  }
  doc->FlipEditDoc();
  ASSERT_TRUE(doc->IsEditing());
  EXPECT_TRUE(doc->btn_EditDoc->Down());
  EXPECT_TRUE(doc->Caption().endsWith(u(SMeanDateDocEditSuffix)));
  EXPECT_FALSE(lockFreeFor(second(), key));
  EXPECT_TRUE(head(doc, "mdd_DebDayCount")->IsNull()) << "computed columns are empty while editing";
  doc->TransCDS()->First();
  EXPECT_TRUE(doc->TransCDS()->FieldByName(QStringLiteral("mdl_TillDeb"))->IsNull());
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(doc->ApplyUpdates(), EAbort);
    EXPECT_EQ(steps.Messages, QStringList{u(SMeanDateDocUnchanged)});
  }
  EXPECT_TRUE(doc->IsEditing());
  // Delete is refused in edit mode.
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_FALSE(doc->DeleteRecord());
    EXPECT_EQ(steps.Messages, QStringList{u(SMeanDateDocEditingNoDelete)});
  }
  doc->FlipEditDoc();
  EXPECT_TRUE(doc->IsViewing());
  EXPECT_FALSE(head(doc, "mdd_DebDayCount")->IsNull()) << "calculated again";
  EXPECT_TRUE(lockFreeFor(second(), key));
}

// A line deleted in edit mode: leaving asks, Yes saves and the list of
// worksheets becomes stale; the worksheet is deleted after its question
// and takes its lines; a new worksheet refuses the refresh, and cancelling
// its dialog shows the earlier worksheet again.
TEST_P(MeanDateDocScreenTest, SavesDeletesAndTheNewWorksheetsRefusals) {
  const TDateTime mst = EncodeDate(2024, 6, 30);
  const int key = storeDoc(7, mst);
  storeLine(key, "L1", mdkArtDate);
  storeLine(key, "L3", mdkArtDate);
  TMeanDateDocListCDSFrame* list = ShowMeanDateDocList(key);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->CurrentKey(), key);
  EXPECT_EQ(ShowMeanDateDocList(-1), list) << "an open list only comes forward";
  TMeanDateDocCDSFrame* doc = OpenMeanDateDoc(key, false);
  const int debDays = head(doc, "mdd_DebDayCount")->AsInteger();

  // A new worksheet started and its dialog cancelled: the earlier one again.
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
    EXPECT_THROW(doc->StartNewDoc(), EAbort);
  }
  EXPECT_FALSE(doc->IsNew());
  EXPECT_TRUE(doc->IsViewing());
  EXPECT_EQ(head(doc, "mdd_Key")->AsInteger(), key);
  EXPECT_EQ(head(doc, "mdd_DebDayCount")->AsInteger(), debDays) << "with its computed values";
  // A new worksheet is not read again.
  {
    ModalSteps steps;
    steps.Then(headerOk(mst)).Answer(mrOk);
    doc->StartNewDoc();
    EXPECT_EQ(head(doc, "mdd_Code")->AsInteger(), 8) << "the largest code plus 1";
    doc->RefreshData(true);
    EXPECT_EQ(steps.Messages, QStringList{u(SNewMeanDateDocNoRefresh)});
  }
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    EXPECT_TRUE(doc->CancelUpdates(false));
  }
  EXPECT_EQ(head(doc, "mdd_Key")->AsInteger(), key);

  // Esc with a marked line keeps the worksheet open.
  doc->dbg_Lines->SelectedRows()->SetCurrentRowSelected(true);
  quint16 esc = 27;
  doc->FrameKeyDown(esc, 0);
  EXPECT_EQ(frames().size(), 2u);
  doc->dbg_Lines->SelectedRows()->Clear();

  // One line deleted, then the toggle released: the question, Yes saves.
  doc->FlipEditDoc();
  ASSERT_TRUE(doc->IsEditing());
  doc->TransCDS()->First();
  {
    ModalSteps steps;
    steps.Answer(mrYes).Answer(mrYes);
    doc->btn_DetDeleteClick(nullptr);
    doc->FlipEditDoc();
    ASSERT_EQ(steps.Messages.size(), 2);
    EXPECT_EQ(steps.Messages[0], u(SConfirmLineDelete));
    EXPECT_EQ(steps.Messages[1], u(SMeanDateDocPendingQuestion));
  }
  EXPECT_TRUE(doc->IsViewing());
  EXPECT_EQ(stored(key).size(), 1u);
  EXPECT_TRUE(list->Stale()) << "a save marks the list";

  // Deleted after its question: its lines go with it and the frame closes.
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    EXPECT_TRUE(doc->DeleteRecord());
    EXPECT_EQ(steps.Messages, QStringList{FormatV(u(SConfirmMeanDateDocDelete), 7)});
  }
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _MeanDateDocs")), 0);
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _MeanDateLines")), 0);
}

// A new worksheet whose code another holds is refused by the server with
// the translated text, and stays new with its changes.
TEST_P(MeanDateDocScreenTest, ADuplicateCodeIsRefusedWithItsText) {
  const TDateTime mst = EncodeDate(2024, 6, 30);
  storeDoc(1, mst);
  TMeanDateDocCDSFrame* doc = nullptr;
  {
    ModalSteps steps;
    steps.Then([mst](TCustomForm* f) {
      auto* dlg = dynamic_cast<TMeanDateDocDlgFrame*>(dynamic_cast<TFloatChildForm*>(f)->Frame);
      dlg->Doc->DynCDS->FieldByName(QStringLiteral("mdd_MstDate"))->SetAsDateTime(mst);
      dlg->Doc->DynCDS->FieldByName(QStringLiteral("mdd_Code"))->SetAsInteger(1);
      f->SetModalResult(mrOk);
    });
    doc = NewMeanDateDoc(false);
  }
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_FALSE(doc->ApplyUpdates());
    ASSERT_FALSE(steps.Messages.isEmpty());
    EXPECT_TRUE(steps.Messages.join(QString()).contains(u("كد كاربرگ ميانگين تاريخ تكراري است.")))
        << steps.Messages.join(QLatin1Char('\n')).toStdString();
  }
  EXPECT_TRUE(doc->IsNew());
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _MeanDateDocs")), 1);
}

// Marked lines take the priority list at once; one line takes the date
// picked in its dialog, which offers only the dates the line has.
TEST_P(MeanDateDocScreenTest, EffectiveDatesChangeForMarkedLinesAndForOneLine) {
  const int key = storeDoc(3, EncodeDate(2024, 6, 30));
  storeLine(key, "L1", mdkArtDate);
  storeLine(key, "L3", mdkArtDate);
  TMeanDateDocCDSFrame* doc = OpenMeanDateDoc(key, false);
  doc->FlipEditDoc();
  TOrvaCDS* lines = doc->TransCDS();
  for (lines->First(); !lines->Eof(); lines->Next())
    doc->dbg_Lines->SelectedRows()->SetCurrentRowSelected(true);
  {
    ModalSteps steps;
    QString count;
    steps.Then(kinds({mdkDueDate}, &count));
    doc->mi_MultiEditClick(nullptr);
    EXPECT_EQ(count, FormatV(u(SMeanDateKindEditCount), 2));
  }
  EXPECT_EQ(doc->MarkedCount(), 0) << "the marks are cleared";
  std::map<QString, int> kindsShown;
  for (lines->First(); !lines->Eof(); lines->Next())
    kindsShown[lines->FieldByName(QStringLiteral("tr_Desc"))->AsString()] =
        lines->FieldByName(QStringLiteral("mdl_EffDateKind"))->AsInteger();
  const std::map<QString, int> multi = {{u("L1"), mdkArtDate}, {u("L3"), mdkDueDate}};
  EXPECT_EQ(kindsShown, multi);

  // L3 offers its due date and its voucher date; the voucher date is picked.
  ASSERT_TRUE(lines->Locate(QStringLiteral("mdl_TransKey"), trans("L3")));
  {
    ModalSteps steps;
    QStringList offered;
    steps.Then([&offered](TCustomForm* f) {
      auto* d = dynamic_cast<TMeanDateEditEffDateDlg*>(f);
      ASSERT_NE(d, nullptr);
      for (int i = 0; i < d->lb_EffDate->Count(); ++i)
        offered << d->lb_EffDate->Items()->Strings(i);
      d->lb_EffDate->SetItemIndex(1);
      f->SetModalResult(mrOk);
    });
    TColumn* column = nullptr;
    for (int i = 0; i < doc->dbg_Lines->Columns()->Count(); ++i)
      if (doc->dbg_Lines->Columns()->Items(i)->FieldName() == QLatin1String("mdl_EffDate"))
        column = doc->dbg_Lines->Columns()->Items(i);
    ASSERT_NE(column, nullptr);
    MeanDateDD_DM->mdl_EffDateEditBtnClick(column);
    ASSERT_EQ(offered.size(), 2);
    EXPECT_TRUE(offered[0].startsWith(MeanDateKindName(mdkDueDate)));
    EXPECT_TRUE(offered[1].startsWith(MeanDateKindName(mdkArtDate)));
  }
  EXPECT_EQ(lines->FieldByName(QStringLiteral("mdl_EffDateKind"))->AsInteger(), mdkArtDate);
  EXPECT_EQ(lines->FieldByName(QStringLiteral("mdl_EffDate"))->AsDateTime(), EncodeDate(2024, 5, 10));
  lines->Post();
  {
    ModalSteps steps;
    EXPECT_TRUE(doc->ApplyUpdates());
  }
  const std::map<QString, int> saved = {{u("L1"), mdkArtDate}, {u("L3"), mdkArtDate}};
  EXPECT_EQ(stored(key), saved);
}

// The print runs the calculator on its own datasets: the PDF shows the
// final and running day counts the screen shows.
TEST_P(MeanDateDocScreenTest, ThePrintShowsTheScreensValues) {
  const int key = storeDoc(4, EncodeDate(2024, 6, 30));
  storeLine(key, "L1", mdkArtDate);
  storeLine(key, "L3", mdkDueDate);
  storeLine(key, "L4a", mdkArtDate);
  TMeanDateDocCDSFrame* doc = OpenMeanDateDoc(key, false);
  StoreTwoColumnSet(*conn, *app, MeanDateDocKind, MeanDateDD_DM->dsd_SingleMeanDateDoc, "mdd_Code",
                    "mdd_DebDayCount", MeanDateDD_DM->dsd_MeanDateDocLines, "tr_Desc", "mdl_TillDebDayCount");
  doc->DocParams().PrnLayoutNum = app->GetSettings()->GetMDDefNum(MeanDateDocKind);
  TPrnTemplate* t = doc->CreatePrnTemplate();
  ASSERT_NE(t, nullptr);
  doc->PreparePrnTemplate(t);
  const QString pdf = QDir(testkit::tempDir()).filePath(QStringLiteral("meandate.pdf"));
  QFile::remove(pdf);
  t->Report->PrinterSettings()->PrintToFile = true;
  t->Report->PrinterSettings()->OutputFileName = pdf;
  RunPrnTemplate(t, PrnModePrint);
  if (t)
    t->Free();
  ASSERT_TRUE(QFileInfo::exists(pdf));
  const QString text = cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n'));
  std::vector<QString> screen;
  TOrvaCDS* lines = doc->TransCDS();
  for (lines->First(); !lines->Eof(); lines->Next())
    screen.push_back(lines->FieldByName(QStringLiteral("tr_Desc"))->AsString() + QLatin1Char(' ') +
                     lines->FieldByName(QStringLiteral("mdl_TillDebDayCount"))->AsString());
  ASSERT_EQ(screen.size(), 3u);
  for (const QString& row : screen) {
    const QStringList parts = row.split(QLatin1Char(' '));
    EXPECT_TRUE(text.contains(QRegularExpression(parts[0] + QStringLiteral("\\s+") + parts[1])) ||
                text.contains(QRegularExpression(parts[1] + QStringLiteral("\\s+") + parts[0])))
        << row.toStdString() << " in\n" << text.toStdString();
  }
  EXPECT_TRUE(text.contains(head(doc, "mdd_DebDayCount")->AsString())) << text.toStdString();
}

VIVUR_CDSFRAME_ROADS(MeanDateDocScreenTest);

// The priority dialog moves an item with its tick, its state and its kind;
// the voucher date stays ticked; the first date a line has wins.
TEST(MeanDateKindDlg, MovesKeepTicksAndKindsAndTheFirstDateWins) {
  auto* d = Create<TMeanDateKindDlg>(nullptr);
  struct Free {
    TMeanDateKindDlg* d;
    ~Free() { d->Free(); }
  } free{d};
  d->Prepare(true, 3);
  EXPECT_EQ(d->Caption(), u(SMeanDateKindAddCaption));
  EXPECT_FALSE(d->clb_EffDateKind->ItemEnabled(mdkArtDate));
  EXPECT_EQ(d->Priority(), (TMeanDateKindList{-1, -1, -1, -1, mdkArtDate}));
  d->clb_EffDateKind->SetItemIndex(mdkArtDate);
  d->MoveSelected(-1);
  d->MoveSelected(-1);
  EXPECT_EQ(d->clb_EffDateKind->ItemIndex(), 2);
  d->clb_EffDateKind->SetChecked(4, true);  // the instrument's date, now last
  EXPECT_EQ(d->Priority(), (TMeanDateKindList{-1, -1, mdkArtDate, -1, mdkCFCDocDate}));
  EXPECT_FALSE(d->clb_EffDateKind->ItemEnabled(2));
  EXPECT_EQ(d->clb_EffDateKind->Items()->Strings(2), MeanDateKindName(mdkArtDate));
  d->clb_EffDateKind->SetItemIndex(0);
  d->MoveSelected(-1);
  EXPECT_EQ(d->KindAt(0), mdkDueDate) << "not past the first";
  d->clb_EffDateKind->SetItemIndex(4);
  d->MoveSelected(1);
  EXPECT_EQ(d->KindAt(4), mdkCFCDocDate) << "not past the last";

  const TDateTime due = EncodeDate(2024, 6, 1), art = EncodeDate(2024, 5, 10);
  auto dates = [&](int kind) { return kind == mdkDueDate ? due : kind == mdkArtDate ? art : TDateTime(0); };
  EXPECT_EQ(PickMeanDateKind({mdkDueDate, -1, -1, -1, mdkArtDate}, dates), mdkDueDate);
  EXPECT_EQ(PickMeanDateKind({mdkRefDate, mdkDueDate, -1, -1, mdkArtDate}, dates), mdkDueDate);
  EXPECT_EQ(PickMeanDateKind({-1, -1, -1, -1, mdkArtDate}, dates), mdkArtDate);
  EXPECT_EQ(PickMeanDateKind({mdkRefDate, -1, -1, -1, -1}, dates), -1);
}
