// The system's client dataset against its providers on both backends:
// paging, the request envelope, automatic apply, pending changes and
// numbered requests.
#include "core/tests/OrvaTestTable.h"
#include "core/tests/WireRequestCases.h"
#include "platform/data/DataTypes.h"
#include "platform/testkit/DbFixture.h"

#include <algorithm>

using namespace orvatest;

namespace {

// Drives a TOrvaCDS along the path a client call takes: into a TLocalBroker, on to a provider of
// the TServerModule, down to a table of 250 rows in a real database, and back. What the dataset
// asks for is read from the request texts kept in sent, what it stores is read straight from the
// database, and what it tells the user is read from the TestHost, which also gives the answers in
// these constants. SetUp builds the chain from the database upwards and TearDown takes it down in
// reverse.
constexpr int mrCancel = 2, mrYes = 6, mrNo = 7;

// The module owns its providers, so free and dp are plain pointers that stay valid until module is
// reset. The dataset holds the broker's address, and the broker refers to the module.
class OrvaCDSTest : public DbBackendTest {
 protected:
  void SetUp() override {
    DbBackendTest::SetUp();
    // If the base skipped or failed there may be no database to build on. TearDown still copes, as
    // resetting an empty pointer does nothing.
    if (IsSkipped() || HasFatalFailure())
      return;
    CreateOrvaTable(*conn, 250);
    module = std::make_unique<TServerModule>(db->server(), db->name());
    free = static_cast<TOrvaDSP*>(module->AddProvider(CreateFreeCmdDP()));
    dp = AddOrvaTDP(*module);
    broker = std::make_unique<TLocalBroker>(*module);
    scope = std::make_unique<HostScope>(&host);
    cds = std::make_unique<TOrvaCDS>();
    cds->Name = QStringLiteral("OrvaCDS");
    cds->AppServer = broker.get();
    cds->ProviderName = QStringLiteral("OrvaTDP");
    cds->PacketRecords = 100;
    // Runs for each fetch of records, so the last entry of sent is the newest request and its size
    // counts the fetches. Tests use an unchanged size to show that a move stayed on the client.
    cds->OrvaBeforeGetRecords = [this](TOrvaCDS*, TDOMDocument& req) {
      sent << XMLWireText(req.documentElement());
    };
  }
  void TearDown() override {
    // From the user down to what it uses: the dataset may still need the broker while it closes,
    // and the broker its module.
    cds.reset();
    scope.reset();
    broker.reset();
    module.reset();
    DbBackendTest::TearDown();
  }
  int n() const { return cds->FieldByName(QStringLiteral("n"))->AsInteger(); }
  QString lastRecNo() const { return sent.isEmpty() ? QString() : Attr(sent.last(), "RecNo"); }
  // Reads past the dataset, so it shows what really reached the table.
  QString nameInDb(int k) {
    return conn->scalar(QStringLiteral("select name from OrvaT where n = ?"), {DbValue(qlonglong(k))}).toString();
  }

  TestHost host;
  std::unique_ptr<HostScope> scope;
  std::unique_ptr<TServerModule> module;
  std::unique_ptr<TLocalBroker> broker;
  TOrvaDSP* free = nullptr;
  TOrvaDSP* dp = nullptr;
  std::unique_ptr<TOrvaCDS> cds;
  QStringList sent;  // request texts of the get-records calls
};

TEST_P(OrvaCDSTest, ReadsPagesOfAHundred) {
  host.Sid = 5;
  cds->Open();
  // RecNo is the absolute number of the first record wanted: 1 for page 1, 101 for page 2 and 201
  // for page 3.
  EXPECT_EQ(lastRecNo(), "1");
  EXPECT_EQ(Attr(sent.last(), "_Sid"), "5");
  EXPECT_FALSE(sent.last().contains(QStringLiteral("TimeOut")));
  // The full first page came without the count; asking for it reads it.
  EXPECT_EQ(Attr(sent.last(), "CountLater"), "1");
  EXPECT_FALSE(cds->CountKnown());
  // 250 rows at 100 a page make 3 pages, and the number of rows comes from an extra request that
  // asks for the count alone.
  EXPECT_EQ(cds->GetPageCount(), 3);
  EXPECT_EQ(Attr(sent.last(), "CountOnly"), "1");
  EXPECT_TRUE(cds->CountKnown());
  EXPECT_EQ(cds->SrvRecCount, 250);
  EXPECT_EQ(cds->RecordCount(), 100);
  EXPECT_EQ(cds->GetTotalRecCount(), 250);
  EXPECT_EQ(cds->GetPageText(), QStringLiteral("1 از 3"));
  EXPECT_EQ(cds->GetPageInfoText(),
            QStringLiteral("تعداد كل ركوردها: 250\rتعداد ركوردهاي اين صفحه: 100\rتعداد اصلاحات اعمال نشده: 0"));

  QList<std::pair<int, int>> changes;
  cds->OrvaAfterPageChange = [&](TOrvaCDS*, int from, int to) { changes << std::make_pair(from, to); };
  cds->SetADOTimeOut(300);
  cds->GotoPage(2);
  EXPECT_EQ(lastRecNo(), "101");
  EXPECT_EQ(Attr(sent.last(), "TimeOut"), "300");
  EXPECT_EQ(n(), 101);
  cds->GotoPage(9);  // beyond the last: the last
  EXPECT_EQ(lastRecNo(), "201");
  EXPECT_EQ(cds->RecordCount(), 50);
  cds->Last();
  EXPECT_TRUE(cds->EndOfAll());
  EXPECT_EQ(cds->GetAbsRecNo(), 250);
  const int calls = int(sent.size());
  cds->GotoPage(3);  // the current page: nothing
  EXPECT_EQ(int(sent.size()), calls);
  cds->GotoPage(-4);
  EXPECT_EQ(cds->Page, 1);
  EXPECT_EQ(lastRecNo(), "1");
  // The event reports the page reached, not the one asked for: 9 arrives as 3 and -4 as 1. The
  // call for the page already loaded leaves no entry.
  EXPECT_EQ(changes, (QList<std::pair<int, int>>{{2, 2}, {3, 3}, {1, 1}}));

  // Without paging the request asks for no record number.
  TOrvaCDS all;
  all.AppServer = broker.get();
  all.ProviderName = QStringLiteral("OrvaTDP");
  all.OrvaBeforeGetRecords = cds->OrvaBeforeGetRecords;
  all.Open();
  EXPECT_EQ(lastRecNo(), "0");
  EXPECT_EQ(all.GetPageCount(), 1);
  EXPECT_EQ(all.GetTotalRecCount(), 250);

  // A fetch that reaches the row limit warns once it is open.
  cds->Close();
  cds->SetTopRecCount(100);
  cds->Open();
  ASSERT_EQ(host.Shown.size(), 1);
  EXPECT_EQ(host.Shown[0], QStringLiteral("تعداد سطرهاي اين گزارش به حداكثر رسيده است. فقط 100 سطر در نظر گرفته خواهند شد."));
}

// The walk a report makes: every record once forward, then once back,
// whatever the page size; the end flags only at the ends of all pages.
TEST_P(OrvaCDSTest, PagedWalkVisitsEveryRecordOnceInEachDirection) {
  // The sizes cover no paging at -1, one record a page, a short last page (35 pages of 7 leave 5),
  // a page that holds exactly the 250 rows and one larger than the table.
  for (int packet : {-1, 1, 7, 100, 250, 300}) {
    SCOPED_TRACE(packet);
    cds->Close();
    cds->Page = 1;
    cds->PacketRecords = packet;
    cds->Open();
    cds->GotoFirstPage();
    QList<int> seen;
    while (!cds->PagedEof()) {
      seen << n();
      cds->PagedNext();
    }
    ASSERT_EQ(seen.size(), 250);
    EXPECT_EQ(seen.first(), 1);
    EXPECT_EQ(seen.last(), 250);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // Back from the end: Bof only before the first record of the first page.
    cds->GotoLastPage();
    int back = 0;
    while (!cds->Bof()) {
      EXPECT_EQ(n(), 250 - back);
      ++back;
      cds->PagedPrior();
    }
    EXPECT_EQ(back, 250);
    EXPECT_EQ(cds->GetAbsRecNo(), 1);
  }
  // An empty result ends at once, paged or not.
  cds->Close();
  conn->execute(QStringLiteral("delete from OrvaT"));
  for (int packet : {-1, 10}) {
    cds->Close();
    cds->Page = 1;
    cds->PacketRecords = packet;
    cds->Open();
    EXPECT_TRUE(cds->PagedEof()) << packet;
  }
}

TEST_P(OrvaCDSTest, TheCountFollowsAFullFirstPage) {
  struct Case {
    int packet;
    bool countedWithPage;
    int pages;
  };
  // A page of 300 comes back with 250 rows, so it is plainly the whole result and its count is
  // known. A page of 250 is full, and a full page may have more behind it, so the count has to be
  // asked for even though there is just one page.
  for (const Case c : {Case{300, true, 1}, Case{250, false, 1}, Case{100, false, 3}}) {
    SCOPED_TRACE(c.packet);
    cds->Close();
    cds->Page = 1;
    cds->PacketRecords = c.packet;
    sent.clear();
    cds->Open();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(cds->CountKnown(), c.countedWithPage);
    // Record 7 is a position that a reload could lose, so it shows that the count request leaves
    // the page and the cursor alone.
    cds->SetRecNo(7);
    EXPECT_EQ(cds->GetTotalRecCount(), 250);
    EXPECT_EQ(cds->GetPageCount(), c.pages);
    EXPECT_EQ(sent.size(), c.countedWithPage ? 1 : 2);
    // The loaded page and the cursor stay as they were.
    EXPECT_EQ(cds->RecordCount(), std::min(c.packet, 250));
    EXPECT_EQ(cds->RecNo(), 7);
    EXPECT_EQ(n(), 7);
  }
  // Later pages are counted with their rows, as before.
  cds->GotoPage(2);
  EXPECT_TRUE(cds->CountKnown());
  EXPECT_FALSE(sent.last().contains(QStringLiteral("CountLater")));
  EXPECT_EQ(cds->SrvRecCount, 250);
  // A count asked for after the rows changed is the new one.
  cds->GotoPage(1);
  // Going back to a full first page forgets the count, so the next question goes to the server and
  // sees the deletion: 250 - 10 = 240.
  EXPECT_FALSE(cds->CountKnown());
  conn->execute(QStringLiteral("delete from OrvaT where n > 240"));
  EXPECT_EQ(cds->GetTotalRecCount(), 240);
}

TEST_P(OrvaCDSTest, MovesAcrossPageBorders) {
  cds->Open();
  cds->SetRecNo(90);
  // 90 + 20 = 110, which is record 10 of page 2; the way back gives 90 on page 1. Steps that go
  // too far stop at 250 and at 1.
  cds->MoveByRecords(20);
  EXPECT_EQ(cds->Page, 2);
  EXPECT_EQ(cds->RecNo(), 10);
  EXPECT_EQ(cds->GetAbsRecNo(), 110);
  EXPECT_EQ(n(), 110);
  cds->MoveByRecords(-20);
  EXPECT_EQ(cds->Page, 1);
  EXPECT_EQ(cds->RecNo(), 90);
  cds->MoveByRecords(1000);
  EXPECT_EQ(cds->GetAbsRecNo(), 250);
  EXPECT_EQ(n(), 250);
  cds->MoveByRecords(-1000);
  EXPECT_EQ(cds->GetAbsRecNo(), 1);
  cds->SetRecNo(100);
  // Record 100 is the last of page 1, so a single step has to load the next page, and the step
  // back the previous one.
  cds->NextRecord();
  EXPECT_EQ(n(), 101);
  cds->PriorRecord();
  EXPECT_EQ(n(), 100);

  // An absolute number on the loaded page only moves the cursor.
  cds->SetAbsRecNo(150);
  EXPECT_EQ(cds->Page, 2);
  EXPECT_EQ(n(), 150);
  const int calls = int(sent.size());
  // 120 lies within 101 to 200, the page that is loaded, so no request is sent.
  cds->SetAbsRecNo(120);
  EXPECT_EQ(int(sent.size()), calls);
  EXPECT_EQ(n(), 120);
  cds->SetAbsRecNo(250);
  EXPECT_EQ(n(), 250);
  cds->SetAbsRecNo(0);
  EXPECT_EQ(n(), 1);

  // SetRecNo counts within the loaded page and is held to 1 to 100; unlike SetAbsRecNo it changes
  // no page. GotoNextPage keeps the record number, so record 100 of page 1 leads to row 200.
  cds->SetRecNo(0);
  EXPECT_EQ(cds->RecNo(), 1);
  cds->SetRecNo(1000);
  EXPECT_EQ(cds->RecNo(), 100);
  cds->GotoNextPage();
  EXPECT_EQ(n(), 200);
  cds->SetRecNo(30);
  cds->GotoPriorPage();  // the same record number on the page before
  EXPECT_EQ(n(), 30);
  cds->RefreshData();  // the same page again, on the same record
  EXPECT_EQ(n(), 30);
  EXPECT_EQ(cds->Page, 1);
}

TEST_P(OrvaCDSTest, AnEmptyResultDoesNotLeaveThePageAtZero) {
  cds->Open();
  cds->GotoPage(3);
  // 150 rows are left, two pages of 100. The dataset asks for page 3 and takes over the number of
  // the page it was given.
  conn->execute(QStringLiteral("delete from OrvaT where n > 150"));
  cds->Close();
  cds->Open();  // page 3 is gone: the server answers the last one
  EXPECT_EQ(cds->Page, 2);
  EXPECT_EQ(n(), 101);
  conn->execute(QStringLiteral("delete from OrvaT"));
  cds->Close();
  cds->Open();
  EXPECT_EQ(cds->Page, 0);
  EXPECT_EQ(cds->GetPageCount(), 0);
  EXPECT_TRUE(cds->IsEmpty());
  cds->SetRecNo(3);  // moving in an empty dataset does nothing
  EXPECT_EQ(cds->RecNo(), 0);
  // Rows again: the next fetch starts at page 1, not at page 0.
  conn->execute(QStringLiteral("insert into OrvaT (n, name, flags) select 1, 'a', 0"));
  cds->Close();
  cds->Open();
  EXPECT_EQ(lastRecNo(), "1");
  EXPECT_EQ(cds->Page, 1);
  EXPECT_EQ(cds->GetAbsRecNo(), 1);
  EXPECT_EQ(cds->GetPageText(), QStringLiteral("1 از 1"));
}

TEST_P(OrvaCDSTest, EditsAreAppliedAutomatically) {
  cds->AutoApply = true;
  int applied = 0;
  // Adds 1 for an apply after a post and 100 after a delete. The 102 at the end is one edit, one
  // insert and one delete; the refused apply adds nothing.
  cds->OnAfterAutoApply = [&](TOrvaCDS*, bool afterDelete) { applied += afterDelete ? 100 : 1; };
  cds->Open();
  cds->GotoPage(2);
  cds->SetRecNo(5);
  cds->Edit();
  cds->FieldByName(QStringLiteral("name"))->SetAsString(QStringLiteral("ویرایش"));
  cds->Post();
  EXPECT_EQ(nameInDb(105), QStringLiteral("ویرایش"));
  EXPECT_EQ(cds->ChangeCount(), 0);
  EXPECT_EQ(applied, 1);

  // A refused apply leaves the record in edit with the values that failed;
  // cancelling restores it as it was.
  cds->SetRecNo(6);
  cds->Edit();
  // r001 is already the name of the table's first row, and names may not repeat, so the database
  // refuses the update.
  cds->FieldByName(QStringLiteral("name"))->SetAsString(QStringLiteral("r001"));
  int reconciled = 0;
  cds->OnAfterReconcile = [&](TOrvaCDS*, int errors) { reconciled = errors; };
  EXPECT_THROW(cds->Post(), EAbort);
  EXPECT_EQ(reconciled, 1);
  EXPECT_EQ(cds->State(), TDataSetState::dsEdit);
  EXPECT_EQ(cds->FieldByName(QStringLiteral("name"))->AsString(), QStringLiteral("r001"));
  EXPECT_EQ(nameInDb(106), QStringLiteral("r106"));
  cds->Cancel();
  EXPECT_EQ(cds->FieldByName(QStringLiteral("name"))->AsString(), QStringLiteral("r106"));
  EXPECT_EQ(cds->ChangeCount(), 0);

  // Inserts and deletes go the same way.
  cds->Append();
  cds->FieldByName(QStringLiteral("n"))->SetAsInteger(1000);
  cds->FieldByName(QStringLiteral("name"))->SetAsString(QStringLiteral("نو"));
  cds->Post();
  EXPECT_EQ(CountRows(*conn, "n = 1000"), 1);
  // The key is generated by the database and read back into the record with the apply; the first
  // 250 rows took the lower numbers.
  EXPECT_GT(cds->FieldByName(QStringLiteral("t_Id"))->AsInteger(), 250);
  cds->Delete();
  EXPECT_EQ(CountRows(*conn, "n = 1000"), 0);
  EXPECT_EQ(applied, 102);

  // Leaving an unchanged edit retries what the log still holds.
  cds->AutoApply = false;
  cds->SetRecNo(7);
  cds->Edit();
  cds->FieldByName(QStringLiteral("flags"))->SetAsInteger(60);
  // With AutoApply off the post goes to the change log and no further. The later Edit changes
  // nothing, so PostOrCancel has no new change to post and applies the waiting one.
  cds->Post();
  cds->AutoApply = true;
  cds->Edit();
  cds->PostOrCancel();
  EXPECT_EQ(cds->State(), TDataSetState::dsBrowse);
  EXPECT_EQ(cds->ChangeCount(), 0);
  EXPECT_EQ(CountRows(*conn, "n = 107 and flags = 60"), 1);
}

TEST_P(OrvaCDSTest, AFailedXMLStepStopsTheApply) {
  dp->OnOrvaBeforeApplyUpdates = [this](TCustomOrvaDSP*, TDOMDocument&, TDOMDocument&) {
    // Written through the module's own connection before the throw, so finding no row with 77
    // afterwards shows that the handler's work is rolled back together with the apply.
    module->Connection().execute(QStringLiteral("update OrvaT set flags = 77 where n = 2"));
    throw Exception(QStringLiteral("boom"));
  };
  cds->Open();
  cds->Edit();
  cds->FieldByName(QStringLiteral("name"))->SetAsString(QStringLiteral("x"));
  cds->Post();
  try {
    cds->ApplyUpdates(-1);
    ADD_FAILURE();
  } catch (const EXMLError& e) {
    EXPECT_EQ(e.ErrNo, 1);
    EXPECT_EQ(e.message(), QStringLiteral("خطا در سرور: boom"));
  }
  EXPECT_EQ(nameInDb(1), QStringLiteral("r001"));
  EXPECT_EQ(CountRows(*conn, "flags = 77"), 0);
  // The change stays in the log and can be applied again.
  EXPECT_EQ(cds->ChangeCount(), 1);

  // With automatic apply the record is back in edit and the error shown.
  cds->CancelUpdates();
  cds->AutoApply = true;
  cds->Edit();
  cds->FieldByName(QStringLiteral("name"))->SetAsString(QStringLiteral("y"));
  // An error of the whole request comes through as EXMLError, where a refused record ends in
  // EAbort.
  EXPECT_THROW(cds->Post(), EXMLError);
  EXPECT_EQ(cds->State(), TDataSetState::dsEdit);
  cds->Cancel();
  EXPECT_EQ(cds->FieldByName(QStringLiteral("name"))->AsString(), QStringLiteral("r001"));
  EXPECT_EQ(cds->ChangeCount(), 0);
  EXPECT_EQ(nameInDb(1), QStringLiteral("r001"));
}

TEST_P(OrvaCDSTest, RightsRefuseRecordsAndTheServerHearsOfEveryApply) {
  QList<std::pair<int, int>> applies;
  dp->OrvaAfterApplyUpdates = [&](TCustomOrvaDSP*, int maxErrors, int errors) { applies << std::make_pair(maxErrors, errors); };
  dp->OnCanModifyRecord = [](TCustomOrvaDSP*, TProviderDataSet*, TDeltaRecord& rec) {
    // Throwing refuses this one record. With -1 as the limit, errors do not stop the apply, so row
    // 1 is still written and gets 51 while row 2 does not get its 52.
    if (rec.CurValue(QStringLiteral("n")).toInt() == 2)
      throw Exception(QStringLiteral("خطاي سطح دستيابي كاربر به اطلاعات."));
  };
  QStringList refused;
  cds->OnReconcileError = [&](TClientDataSet*, EReconcileError& e, TUpdateKind, TReconcileAction& a) {
    refused << e.message();
    // Skipping leaves the refused change in the log, hence the ChangeCount of 1 below.
    a = TReconcileAction::raSkip;
  };
  cds->Open();
  for (int k : {1, 2}) {
    cds->SetRecNo(k);
    cds->Edit();
    cds->FieldByName(QStringLiteral("flags"))->SetAsInteger(50 + k);
    cds->Post();
  }
  EXPECT_EQ(cds->ApplyUpdates(-1), 1);
  EXPECT_EQ(refused, QStringList{QStringLiteral("خطاي سطح دستيابي كاربر به اطلاعات.")});
  EXPECT_EQ(CountRows(*conn, "flags = 51"), 1);
  EXPECT_EQ(CountRows(*conn, "flags = 52"), 0);
  EXPECT_EQ(cds->ChangeCount(), 1);
  EXPECT_EQ(applies, (QList<std::pair<int, int>>{{-1, 1}}));
}

// A record another user removed meanwhile comes back in the user's language.
TEST_P(OrvaCDSTest, RefusedRecordsAreReportedTranslated) {
  QStringList refused;
  cds->OnReconcileError = [&](TClientDataSet*, EReconcileError& e, TUpdateKind, TReconcileAction& a) {
    refused << e.message();
    a = TReconcileAction::raSkip;
  };
  cds->Open();
  cds->SetRecNo(1);
  const int gone = cds->FieldByName(QStringLiteral("n"))->AsInteger();
  // Deleted behind the dataset's back after its rows were loaded, so the update finds no row to
  // change.
  conn->execute(QStringLiteral("delete from OrvaT where n = ?"), {DbValue(gone)});
  cds->Edit();
  cds->FieldByName(QStringLiteral("flags"))->SetAsInteger(77);
  cds->Post();
  EXPECT_EQ(cds->ApplyUpdates(-1), 1);
  EXPECT_EQ(refused, QStringList{QString::fromUtf8("ركورد موردنظر يافت نشد يا توسط كاربر ديگري اصلاح شده است.")});
}

TEST_P(OrvaCDSTest, PendingChangesAreAskedAboutBeforeAReload) {
  cds->Open();
  auto change = [&](const QString& v) {
    cds->Edit();
    cds->FieldByName(QStringLiteral("name"))->SetAsString(v);
    cds->Post();
  };
  change(QStringLiteral("a"));
  // Each question takes the next answer from the list. Cancel stops the page change and keeps the
  // edit in the log.
  host.Answers = {mrCancel};
  EXPECT_THROW(cds->GotoPage(2), EAbort);
  EXPECT_EQ(cds->Page, 1);
  EXPECT_EQ(cds->ChangeCount(), 1);
  ASSERT_EQ(host.Asked.size(), 1);
  EXPECT_EQ(host.Asked[0], QStringLiteral("تعداد 1 اصلاح اعمال نشده وجود دارد. آيا مايل به اعمال آنها ميباشيد؟"));

  // No keeps the change: neither the page change nor a reload happens.
  host.Answers = {mrNo, mrNo};
  EXPECT_THROW(cds->GotoPage(2), EAbort);
  EXPECT_EQ(cds->Page, 1);
  EXPECT_THROW(cds->RefreshData(), EAbort);
  EXPECT_EQ(cds->ChangeCount(), 1);
  EXPECT_EQ(cds->FieldByName(QStringLiteral("name"))->AsString(), QStringLiteral("a"));
  EXPECT_EQ(nameInDb(1), QStringLiteral("r001"));
  cds->CancelUpdates();
  cds->GotoPage(2);
  EXPECT_EQ(cds->Page, 2);

  // The event gets the question by reference and may add to it before it is shown.
  cds->OnPendingAnounceMsg = [](TOrvaCDS*, QString& m) { m += QStringLiteral("!"); };
  change(QStringLiteral("b"));
  host.Answers = {mrYes};
  cds->GotoPage(1);
  EXPECT_TRUE(host.Asked.last().endsWith(QStringLiteral("!")));
  EXPECT_EQ(nameInDb(101), QStringLiteral("b"));

  // A Yes whose apply fails stops the reload.
  change(QStringLiteral("r002"));
  host.Answers = {mrYes};
  EXPECT_THROW(cds->RefreshData(), EAbort);
  EXPECT_EQ(cds->ChangeCount(), 1);

  // The event, when assigned, decides alone.
  int asked = int(host.Asked.size());
  // With the log emptied by the event the reload goes ahead, and no question is asked.
  cds->OnCheckUpdatePendings = [](TOrvaCDS* ds) { ds->CancelUpdates(); };
  cds->RefreshData();
  EXPECT_EQ(int(host.Asked.size()), asked);
  EXPECT_EQ(cds->ChangeCount(), 0);
}

TEST_P(OrvaCDSTest, RequiredTextsNeedAValue) {
  cds->Open();
  TField* name = cds->FieldByName(QStringLiteral("name"));
  ASSERT_TRUE(name->Required());
  name->SetDisplayLabel(QStringLiteral("نام"));
  // An empty text counts as no value, the same as null.
  for (const QVariant& v : {QVariant(QString()), QVariant()}) {
    cds->Edit();
    name->SetValue(v);
    try {
      cds->Post();
      ADD_FAILURE();
    } catch (const EDatabaseError& e) {
      EXPECT_EQ(e.message(), QStringLiteral("فيلد 'نام' بايد داراي مقدار باشد"));
    }
    cds->Cancel();
  }
  name->ReadOnly = true;  // a read-only field is not checked
  cds->Edit();
  cds->FieldByName(QStringLiteral("flags"))->SetAsInteger(3);
  cds->Post();
}

TEST_P(OrvaCDSTest, NumberedRequestsThroughTheFreeCommandProvider) {
  QStringList seen;
  free->OnXMLRequest = [&](TCustomOrvaDSP*, int reqNo, TDOMDocument& req, TDOMDocument& rep, int& errNo,
                           QString& errStr, bool& handled, bool&) {
    seen << XMLWireText(req.documentElement());
    // The request number chooses the answer: 0 and 21 succeed, 22 reports an error, 23 returns
    // text that is awkward to carry, and others, such as 57 below, stay unhandled and come back as
    // 65535.
    if (reqNo == 0 || reqNo == 21) {
      handled = true;
      rep.documentElement().setAttribute(QStringLiteral("Out"), 42);
    } else if (reqNo == 22) {
      handled = true;
      errNo = 9;
      errStr = QStringLiteral("violates IX__OrvaT_name");
    } else if (reqNo == 23) {
      handled = true;
      // The attribute holds a unit separator, which XML 1.0 does not allow, and the literal
      // characters of an entity, which must come back as text and not as a bare ampersand. The
      // blank text node is expected to vanish, as the result below has none.
      const TDOMNode line = rep.documentElement().appendChild(rep.createElement(QStringLiteral("_L")));
      line.setAttribute(QStringLiteral("Desc"), QStringLiteral("a") + QChar(0x1F) + "b &amp; <c>");
      line.appendChild(rep.createTextNode(QStringLiteral(" \n")));
    }
  };
  TOrvaCDS req;
  req.AppServer = broker.get();
  req.ProviderName = QString::fromLatin1(FreeCmdDPName);
  host.Sid = 12;
  auto send = [&](int reqNo, int& errNo) {
    // A fresh document for each call, since the reply takes the place of the request in it.
    TDOMDocument d;
    d.loadXML(QString::fromLatin1(XMLRequestText));
    QString errStr;
    req.ExecXMLRequest(reqNo, d, errStr, errNo);
    return std::make_pair(errStr, GetXMLAttrInt(d.documentElement(), QStringLiteral("Out")));
  };
  int errNo = -1;
  auto r = send(21, errNo);
  EXPECT_EQ(errNo, 0);
  EXPECT_EQ(r.second, 42);  // the result is read from the request's own document
  EXPECT_EQ(Attr(seen.last(), "ReqNo"), "21");
  EXPECT_EQ(Attr(seen.last(), "_Sid"), "12");
  EXPECT_FALSE(seen.last().contains(QString::fromLatin1(XMLDesignAttr)));
  send(0, errNo);
  EXPECT_FALSE(seen.last().contains(QStringLiteral("ReqNo")));
  {
    TDOMDocument d;
    d.loadXML(QString::fromLatin1(XMLRequestText));
    d.documentElement().setAttribute(QStringLiteral("Desc"), QStringLiteral("a") + QChar(0x1F) + "b");
    QString errStr;
    req.ExecXMLRequest(21, d, errStr, errNo);
    EXPECT_EQ(Attr(seen.last(), "Desc"), "ab");  // no unit separator leaves the client
  }
  {
    // The in-process reply reads as its wire text would.
    TDOMDocument d;
    d.loadXML(QString::fromLatin1(XMLRequestText));
    QString errStr;
    req.ExecXMLRequest(23, d, errStr, errNo);
    EXPECT_EQ(errNo, 0);
    EXPECT_EQ(XMLWireText(d.documentElement()),
              QStringLiteral("<_RSLT ErrNo=\"0\"><_L Desc=\"ab &amp;amp; &lt;c&gt;\"/></_RSLT>"));
  }
  r = send(22, errNo);
  EXPECT_EQ(errNo, 9);
  EXPECT_EQ(r.first, QStringLiteral("نام تكراري است"));  // translated by the application object
  r = send(57, errNo);
  EXPECT_EQ(errNo, 65535);
  EXPECT_EQ(r.first, QStringLiteral("General XML Error: Unknown Req No [57]"));
  req.SetDesigning(true);
  send(21, errNo);
  EXPECT_EQ(Attr(seen.last(), "_Dsgn"), "1");

  // Answers that are no XML text never pass as results.
  auto raw = std::make_unique<TDataSetProvider>(QStringLiteral("RawDP"));
  QVariant answer;
  // Captures answer by reference, so assigning it below changes the next reply. A number gives
  // error 3, and a text that breaks off within a tag gives 4.
  raw->OnDataRequest = [&](TDataSetProvider*, const QVariant&) { return answer; };
  module->AddProvider(std::move(raw));
  req.ProviderName = QStringLiteral("RawDP");
  answer = 17;
  r = send(21, errNo);
  EXPECT_EQ(errNo, 3);
  EXPECT_EQ(r.first, QStringLiteral("No XML Reply"));
  answer = QStringLiteral("<_RSLT");
  r = send(21, errNo);
  EXPECT_EQ(errNo, 4);
  EXPECT_TRUE(r.first.startsWith(QStringLiteral("Reply XML Parse Error: ")));
}

// The road of a remote server: every call goes as text.
struct TextRoad : IAppServer {
  // Keeps a reference, so the wrapped server has to outlive it. The methods pass their arguments
  // on unchanged; what differs is that the dataset meets this object instead of the broker itself,
  // and the next test compares the two.
  explicit TextRoad(IAppServer& to) : to(to) {}
  QByteArray AS_GetRecords(const QString& p, int c, int& r, int o, const QString& t, QByteArray& pa,
                           QString& od) override {
    return to.AS_GetRecords(p, c, r, o, t, pa, od);
  }
  QByteArray AS_ApplyUpdates(const QString& p, const QByteArray& d, int m, int& e, QString& od) override {
    return to.AS_ApplyUpdates(p, d, m, e, od);
  }
  QVariant AS_DataRequest(const QString& p, const QVariant& d) override { return to.AS_DataRequest(p, d); }
  QByteArray AS_RowRequest(const QString& p, const QByteArray& r, int t, QString& od) override {
    return to.AS_RowRequest(p, r, t, od);
  }
  IAppServer& to;
};

TEST_P(OrvaCDSTest, ARequestHandedOverInProcessReadsAsItsText) {
  QByteArray seen;
  QString desc;
  free->OnXMLRequest = [&](TCustomOrvaDSP*, int, TDOMDocument& req, TDOMDocument& rep, int&, QString&, bool& handled,
                           bool&) {
    handled = true;
    seen = wirerequests::dump(req);
    desc = GetXMLAttrStr(req.documentElement(), QStringLiteral("Desc"));
    rep.documentElement().setAttribute(QStringLiteral("Out"), 42);
  };
  host.Sid = 12;
  TextRoad textRoad(*broker);
  struct Outcome {
    QByteArray seen;
    int errNo = -1;
    QString errStr;
    QString after;  // the client's document after the call
    QString desc;
  };
  auto send = [&](IAppServer& road, const wirerequests::Case& c) {
    // A new dataset and a newly built document for each road, so that neither call can see what
    // the other left behind.
    TOrvaCDS req;
    req.AppServer = &road;
    req.ProviderName = QString::fromLatin1(FreeCmdDPName);
    TDOMDocument d;
    d.loadXML(QString::fromLatin1(XMLRequestText));
    c.build(d);
    // Emptied first, as a request refused while parsing does not reach the handler and must not
    // show the previous one's dump.
    seen.clear();
    desc.clear();
    Outcome o;
    req.ExecXMLRequest(21, d, o.errStr, o.errNo);
    o.seen = seen;
    o.desc = desc;
    o.after = d.xml();
    return o;
  };
  const std::vector<wirerequests::Case> cases = wirerequests::cases();
  for (const wirerequests::Case& c : cases) {
    const Outcome inProcess = send(*broker, c);
    const Outcome asText = send(textRoad, c);
    EXPECT_EQ(inProcess.seen, asText.seen) << c.name;
    EXPECT_EQ(inProcess.errNo, asText.errNo) << c.name;
    EXPECT_EQ(inProcess.errStr, asText.errStr) << c.name;
    EXPECT_EQ(inProcess.after, asText.after) << c.name;
    if (c.fails) {
      EXPECT_EQ(inProcess.errNo, xeRequestParse) << c.name;
      EXPECT_TRUE(inProcess.seen.isEmpty()) << c.name;  // never reached the handler
    } else {
      EXPECT_EQ(inProcess.errNo, 0) << c.name;
      EXPECT_TRUE(inProcess.after.contains(QStringLiteral("Out=\"42\""))) << c.name;
    }
    // Both roads agreeing does not prove the value right, so the first case is also held against a
    // fixed text.
    if (&c == &cases.front()) {
      EXPECT_EQ(inProcess.desc, QString::fromUtf8("شرح & <سند> \"1\" 'q'end"));
    }
  }
}

TEST_P(OrvaCDSTest, ServerSearchLoadsThePageOfTheHit) {
  cds->Open();
  auto search = [&](const QString& cond) {
    TDOMDocument d;
    // The condition goes into an attribute, so its special characters must be escaped: the mask
    // condition below contains an ampersand.
    d.loadXML(QStringLiteral("<_RQST cond=\"%1\" scope=\"0\" skip=\"0\"/>").arg(EscapeXMLText(cond)));
    return cds->LocateByRequest(d);
  };
  EXPECT_TRUE(search(QStringLiteral("n = 150")));
  EXPECT_EQ(cds->Page, 2);
  EXPECT_EQ(n(), 150);
  EXPECT_FALSE(search(QStringLiteral("n = 999")));
  EXPECT_THROW(search(QStringLiteral("Mask_flags&x")), EXMLError);
}

TEST_P(OrvaCDSTest, FreeSQLErrorsAreTranslatedOnlyForTheFreeCommandProvider) {
  cds->ProviderName = QString::fromLatin1(FreeCmdDPName);
  // Two statements in one text are refused as a whole; the row count of 250 at the end shows that
  // the delete did not run.
  cds->CommandText = QStringLiteral("name from OrvaT where name = 'x'; delete from OrvaT");
  struct Translating : TestHost {
    bool TranslateSrvErrorW(QString& t) override {
      if (!t.contains(QLatin1String("one select")))
        return false;
      t = QStringLiteral("ترجمه");
      return true;
    }
  } tr;
  HostScope hs(&tr);
  try {
    cds->Open();
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QStringLiteral("ترجمه"));
  }
  // Raised on the table provider with the same translating host in place, the text has to arrive
  // just as it was thrown.
  dp->OnCanGetRecords = [](TCustomOrvaDSP*) { throw Exception(QString::fromUtf8(SFreeSQLOneStatement)); };
  cds->ProviderName = QStringLiteral("OrvaTDP");
  cds->CommandText.clear();
  try {
    cds->Open();
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QString::fromUtf8(SFreeSQLOneStatement));
  }
  EXPECT_EQ(CountRows(*conn), 250);
}

// To the database an amount is a bare integer of ten-thousandths: the
// columns a free statement names as amounts arrive as amounts (half a rial,
// 12,345 rials), for that call only.
TEST_P(OrvaCDSTest, AFreeStatementsAmountColumnsArriveAsAmountsForItsCallOnly) {
  cds->ProviderName = QString::fromLatin1(FreeCmdDPName);
  cds->CommandText = QStringLiteral("n * 5000 as half, n * 123450000 as whole, n from OrvaT where n = 1");
  // "Whole" matches the column whole, so case does not matter. In the row with n = 1 the values
  // are 5000 and 123450000, which as ten-thousandths are 0.5 and 12345.
  cds->AmountColumns = {QStringLiteral("half"), QStringLiteral("Whole")};
  cds->Open();
  ASSERT_EQ(cds->RecordCount(), 1);
  EXPECT_EQ(cds->FieldByName(QStringLiteral("half"))->AsCurrency(), Currency::fromString(QStringLiteral("0.5")));
  EXPECT_EQ(cds->FieldByName(QStringLiteral("whole"))->AsCurrency(), Currency::fromString(QStringLiteral("12345")));
  EXPECT_FALSE(IsCurrencyType(cds->FieldByName(QStringLiteral("n"))->DataType()));
  EXPECT_EQ(cds->FieldByName(QStringLiteral("n"))->AsInteger(), 1);
  cds->Close();
  cds->AmountColumns.clear();
  cds->Open();
  EXPECT_FALSE(IsCurrencyType(cds->FieldByName(QStringLiteral("half"))->DataType()));
  EXPECT_EQ(cds->FieldByName(QStringLiteral("half"))->AsLargeInt(), 5000);
}

// A master that notes the calls its nested datasets leave to it.
class NotingMaster : public TOrvaCDS {
 public:
  QStringList Calls;
  // None of these overrides calls the base, so the notes replace the work: a post on a line is not
  // really checked for required fields here.
  void CheckRequiredFields(TDataSet* ds) override { Calls << QStringLiteral("required ") + ds->Name; }
  void FocusFieldCtrl(const QString& f) override { Calls << QStringLiteral("focus ") + f; }
  void MarkXMLStale() override { Calls << QStringLiteral("stale"); }
};

TEST_P(OrvaCDSTest, NestedDatasetsLeaveTheirCallsToTheMaster) {
  conn->execute(QStringLiteral("create table OrvaL (%1, l_T INTEGER NOT NULL, l_Text VARCHAR(40))")
                    .arg(conn->dialect().identityColumn(QStringLiteral("l_Id"))));
  auto lines = std::make_unique<TProviderDataSet>(QStringLiteral("Lines"),
                                                  QStringLiteral("select l_Id, l_T, l_Text from OrvaL where l_T = :t_Id"),
                                                  QStringLiteral("OrvaL"));
  lines->AddField(QStringLiteral("l_Id"), TFieldType::ftInteger, DefaultProviderFlags | pfInKey, TAutoRefreshFlag::arAutoInc);
  lines->AddField(QStringLiteral("l_T"), TFieldType::ftInteger);
  lines->AddField(QStringLiteral("l_Text"), TFieldType::ftWideString, DefaultProviderFlags, TAutoRefreshFlag::arNone, 40);
  // The link ties l_T to the master's key. The test does not set l_T itself, yet the stored line
  // is found with l_T = 1, the key of the first master row.
  lines->MasterLinks.push_back({QStringLiteral("t_Id"), QStringLiteral("l_T")});
  // Has to come before master.Open, as the field Lines looked up below comes with the master's
  // data.
  dp->DataSet()->AddDetail(std::move(lines));

  NotingMaster master;
  master.Name = QStringLiteral("Master");
  master.AppServer = broker.get();
  master.ProviderName = QStringLiteral("OrvaTDP");
  master.PacketRecords = 10;
  master.AutoApply = true;
  master.Open();
  auto* field = dynamic_cast<TDataSetField*>(master.FieldByName(QStringLiteral("Lines")));
  ASSERT_NE(field, nullptr);
  TOrvaCDS detail;
  detail.Name = QStringLiteral("Detail");
  detail.SetDataSetField(field);
  detail.AutoApply = true;
  detail.Open();

  detail.FocusFieldCtrl(QStringLiteral("l_Text"));
  detail.MarkXMLStale();
  detail.CheckRequiredFields(&detail);  // browsing: nothing to check
  EXPECT_EQ(master.Calls, (QStringList{"focus l_Text", "stale"}));

  // A post checks through the master and applies the whole tree.
  detail.Append();
  detail.FieldByName(QStringLiteral("l_Text"))->SetAsString(QStringLiteral("سطر"));
  detail.Post();
  EXPECT_EQ(master.Calls.last(), QStringLiteral("required Detail"));
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from OrvaL where l_T = 1 and l_Text = ?"),
                         {DbValue(QStringLiteral("سطر"))})
                .toInt(),
            1);
  EXPECT_EQ(master.ChangeCount(), 0);
  EXPECT_FALSE(master.ApplyLock);
  EXPECT_FALSE(detail.ApplyLock);

  // A change to a line needs the right to modify its master.
  QStringList asked;
  dp->OnCanModifyRecord = [&](TCustomOrvaDSP*, TProviderDataSet* source, TDeltaRecord&) {
    asked << source->Name;
    // The check climbs from the line to its master. Accepting the line and refusing the master is
    // enough to abort the post, as the two names in order show.
    if (source == dp->DataSet())
      throw Exception(QStringLiteral("خطاي سطح دستيابي كاربر به اطلاعات."));
  };
  detail.Edit();
  detail.FieldByName(QStringLiteral("l_Text"))->SetAsString(QStringLiteral("دوم"));
  EXPECT_THROW(detail.Post(), EAbort);
  EXPECT_EQ(asked, (QStringList{"Lines", "OrvaTDS"}));
  detail.Cancel();
  EXPECT_EQ(detail.FieldByName(QStringLiteral("l_Text"))->AsString(), QStringLiteral("سطر"));
  // The handler holds a reference to the local list, while the provider lives on until TearDown,
  // so it has to be taken off here.
  dp->OnCanModifyRecord = nullptr;

  // A nested dataset fetches with its master: no time-out of its own.
  try {
    detail.SetADOTimeOut(200);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QString::fromLatin1(SNoTimeOutOnDetail));
  }

  // A dataset of its own answers these calls itself, by doing nothing.
  TOrvaCDS alone;
  EXPECT_NO_THROW(alone.FocusFieldCtrl(QStringLiteral("x")));
  EXPECT_NO_THROW(alone.MarkXMLStale());
  detail.Close();
}

VIVUR_DB_BACKENDS(OrvaCDSTest);

}  // namespace
