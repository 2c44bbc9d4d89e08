// The opening sheet's fills the server does, from the editor's menu: many
// goods through the dialog "افزودن يكباره تعدادي كالا" (its checks keep it
// open, its choices reach request 174, the reply's counts make one
// message, the sheet is read again), and the closing sheet of the year
// before (the first year's question first). The goods description's SQL
// parts, run on the database, select exactly the goods they describe.
#include "inventory/documents/ui/tests/sheeteditor/SheetEditorFixture.h"

#include "client/SysInf.h"
#include "controls/ZfdBaseEdit.h"
#include "inventory/documents/InvArtFillRequests.h"
#include "inventory/documents/ui/InvArtSelectDlg.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/MatFinPatStockFinder.h"
#include "inventory/documents/ui/OpenningInvArtCDSFrame.h"
#include "inventory/documents/ui/OpenningInvArtImporter.h"
#include "inventory/documents/ui/OpenningInvArtPrevFYAmountImporter.h"
#include "inventory/documents/ui/OpenningInvArtsDD_DM.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/QStringPrint.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/tests/ModalSteps.h"

#include <ostream>

namespace {

// Drives the opening sheet's fills as a user would and compares the result with the rows stored in
// the database. The fixture builds goods, a batch and a sheet kind for each test, and savedSheet()
// stores the sheet that a fill adds to. Dialog and message answers are queued in a ModalSteps
// before the call that opens them, because that call returns only after the modal windows have
// closed. Menu handlers run inside seRaised(), where an empty string means nothing was raised, and
// storedLines() then reads the outcome past the editor. The importers live in a registry outside
// the fixture, so each test registers them and clears them again.
QString oitU(const char* s) { return QString::fromUtf8(s); }

// Goods 0107 (the fixture's, kept by warehouse 12), 0108 and 0109 under
// group 01 that warehouse 12 keeps, 0110 batch-based, 0201 of warehouse
// 15 only; 0108 and 0110 of unit 6 (the others by the kilo), 0108
// sellable.
class OpenningImport : public SheetEditor {
 protected:
  // GoogleTest can set a suite up more than once in one process, for example with repeated runs.
  // The once flag keeps the data module from being created a second time, while the frame
  // registration is repeated on each call.
  static void SetUpTestSuite() {
    SheetEditor::SetUpTestSuite();
    static std::once_flag once;
    std::call_once(once, [] { Create<TOpenningInvArtsDD_DM>(nullptr); });
    RegisterOpenningInvArtFrame();
  }
  void SetUp() override {
    SheetEditor::SetUp();
    // A skip or fatal failure in the base SetUp returns from that method only. Without this check
    // the inserts below would still run on a fixture that is not ready.
    if (IsSkipped() || HasFatalFailure())
      return;
    giveGoodsStockAccount();
    // Registered for each test and not once for the suite, because TearDown empties the registry
    // after each one.
    RegisterOpenningInvArtImporters();
    RegisterOpenningInvArtPrevFYAmountImporter();
    // The pattern and the unit are copied from the fixture's goods, so the goods added below share
    // its stock accounts and differ only in the columns of the table.
    const int pat =
        conn->scalar(QStringLiteral("select mat_FinPatKey from _Mats where mat_Key = ?"), {DbValue(mat)}).toInt();
    const int kilo =
        conn->scalar(QStringLiteral("select mat_Unit from _Mats where mat_Key = ?"), {DbValue(mat)}).toInt();
    unit6 = key("insert into _Units (ut_Code, ut_Name) values (6, 'box') returning ut_Num");
    // Gives 0107 the same mat_IsService value, 1, that the loop below writes for the rows with Cdc
    // 0.
    conn->execute(QStringLiteral("update _Mats set mat_IsService = 1 where mat_Key = ?"), {DbValue(mat)});
    // Unit is only tested for zero: 6 selects the key held in unit6, 0 the unit of the fixture's
    // goods. Cdc also decides mat_IsService, so 01 gets mat_CDC 1 and mat_IsService 0, and 0108
    // gets 0 and 1.
    const struct {
      const char* Code;
      int Cdc, Batched, Unit, Sellable;
    } goods[] = {
        {"01", 1, 0, 0, 0}, {"0108", 0, 0, 6, 1}, {"0109", 0, 0, 0, 0}, {"0110", 0, 1, 6, 0}, {"0201", 0, 0, 0, 0}};
    for (const auto& g : goods)
      mats[QString::fromLatin1(g.Code)] =
          key("insert into _Mats (mat_Code, mat_Name, mat_CDC, mat_IsService, mat_BatchBased, mat_Unit, mat_FinPatKey, "
              "mat_IsSellable) values (?, ?, ?, ?, ?, ?, ?, ?) returning mat_Key",
              {DbValue(QString::fromLatin1(g.Code)), DbValue(QStringLiteral("goods ") + QString::fromLatin1(g.Code)),
               DbValue(g.Cdc), DbValue(g.Cdc ? 0 : 1), DbValue(g.Batched), DbValue(g.Unit ? unit6 : kilo), DbValue(pat),
               DbValue(g.Sellable)});
    // Has to come before the warehouse rows: mats[] creates a missing entry with key 0, and the
    // row for 0107 would then point at no goods.
    mats[QStringLiteral("0107")] = mat;
    // 0108, 0109 and 0110 get no row of their own. They belong to warehouse 12 only through the
    // row of their group 01, which is what the selection by warehouse has to follow.
    for (const auto& [code, stock] :
         std::vector<std::pair<const char*, int>>{{"0107", st12}, {"01", st12}, {"0201", st15}})
      conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey) values (?, ?)"),
                    {DbValue(mats[QString::fromLatin1(code)]), DbValue(stock)});
    // The tests type the batch's code, 4, into the dialogs and compare with the key kept here, so
    // a mix-up of code and key shows.
    batch = key("insert into _InvBatches (ib_Code, ib_Date, ib_Name) values (4, ?, 'b4') returning ib_Key",
                {DbValue::fromDateTime(EncodeDate(2024, 1, 1))});
    openKind =
        key("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class, iak_TransKinds, iak_DefaultTransKind, "
            "iak_OppKinds, iak_DefaultSeries) values (802, 'opening', 2, 1, 37, 2, 1) returning iak_Key");
  }
  // GoogleTest calls this after a skipped or failed SetUp too. Importers left registered would
  // keep the fill items visible for later suites in the same process, and the Openning tests
  // expect them hidden at the start.
  void TearDown() override {
    for (TOpenningImport k : {TOpenningImport::Closing, TOpenningImport::PrevFYAmounts, TOpenningImport::MultiMat})
      RegisterOpenningInvArtImporter(k, nullptr);
    SheetEditor::TearDown();
  }
  // A saved opening sheet of warehouse 12 with one line of goods 0107.
  TOpenningInvArtCDSFrame* savedSheet() {
    auto* f =
        dynamic_cast<TOpenningInvArtCDSFrame*>(NewInvArt(OpenningInvArtClass, openKind, false, EncodeDate(2024, 6, 1)));
    // An ASSERT cannot be used in a function that returns a value, so this records the failure and
    // returns null. Each caller therefore checks the pointer with ASSERT_NE before going on.
    EXPECT_NE(f, nullptr);
    if (!f)
      return nullptr;
    // The warehouse is set before the line is added, because a sheet that has lines refuses a
    // change of its warehouse.
    f->DynCDS->FieldByName(QStringLiteral("iart_StockKey"))->SetValue(st12);
    TClientDataSet* gen = f->GenOppTransCDS();
    gen->Insert();
    gen->FieldByName(QStringLiteral("tr_AccKey"))->SetValue(acc);
    gen->Post();
    TOrvaCDS* lines = f->InHandTransesCDS();
    lines->Append();
    lines->FieldByName(QStringLiteral("itr_StockKey"))->SetValue(st12);
    lines->FieldByName(QStringLiteral("itr_TransKind"))->SetValue(37);
    lines->FieldByName(QStringLiteral("itr_MatKey"))->SetValue(mat);
    lines->FieldByName(QStringLiteral("itr_Amount"))->SetValue(QVariant::fromValue(Currency(4)));
    lines->FieldByName(QStringLiteral("itr_Price"))->SetValue(QVariant::fromValue(Currency(400)));
    lines->Post();
    // Saving shows one message, and its OK must be queued before ApplyUpdates() is called. If the
    // save fails, the collected message texts become the failure output.
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_TRUE(f->ApplyUpdates()) << steps.Messages.join(QLatin1Char('|')).toStdString();
    return f;
  }
  // The sheet's goods lines as stored: code[/batch code]:amount.
  QString storedLines(TOpenningInvArtCDSFrame* f) {
    QString s;
    auto c = conn->query(QStringLiteral("select m.mat_Code, b.ib_Code, i.itr_Amount from _InvTranses i inner join "
                                        "_Mats m on m.mat_Key = i.itr_MatKey left outer join _InvBatches b on "
                                        "b.ib_Key = i.itr_InvBatchKey where i.itr_ArtKey = ? order by i.itr_Order"),
                         {DbValue(f->DynCDS->FieldByName(QStringLiteral("art_Key"))->AsInteger())});
    while (c->next())
      s += c->value(0).toString() + (c->isNull(1) ? QString() : QLatin1Char('/') + c->value(1).toString()) +
           QLatin1Char(':') + c->value(2).toCurrency().toString() + QLatin1Char(' ');
    return s.trimmed();
  }
  // The goods codes the description's parts select, in their order.
  QStringList selected(const TSelectMultiMatParams& p) {
    const QString list = p.GetSelectList();
    const QString where = p.GetWhere();
    QStringList codes;
    // GetFromJoins() brings its own " from ", which is cut off because the text here already has
    // one. An empty select list falls back to mat_Code. The four parts go into a single arg()
    // call, which replaces the markers in one pass, so a percent sign inside the where part is not
    // taken for a marker.
    auto c = conn->query(QStringLiteral("select %1 from %2%3 %4")
                             .arg(list.isEmpty() ? QStringLiteral("mat_Code") : list,
                                  p.GetFromJoins().mid(QStringLiteral(" from ").size()),
                                  where.isEmpty() ? QString() : QStringLiteral(" where ") + where, p.GetOrderBy()));
    // When the list names mat_Name the code is read from the second column, otherwise from the
    // first.
    const int col = list.contains(QLatin1String("mat_Name")) ? 1 : 0;
    while (c->next())
      codes << c->value(col).toString();
    return codes;
  }

  // All keys are 0 until SetUp has filled them.
  int openKind = 0, unit6 = 0, batch = 0;
  std::map<QString, int> mats;
};

// Each description's SQL parts select the goods it names, each once.
TEST_P(OpenningImport, TheDescriptionSelectsItsGoods) {
  struct TCase {
    const char* What;
    std::function<void(TSelectMultiMatParams&)> Set;
    const char* Codes;
  };
  // The expected codes are in the order the query returns them. A start code of 0109 without an
  // end code leaves the range open at the top, so 0201 is included while 01, 0107 and 0108 sort
  // below it. In the pattern 01_9 the underscore stands for exactly one character, so 0109 matches
  // and 0108 does not.
  const TCase cases[] = {
      {"a range of one end", [](TSelectMultiMatParams& p) { p.StCode = QStringLiteral("0109"); }, "0109 0110 0201"},
      {"goods of warehouse 12, through the group too",
       [&](TSelectMultiMatParams& p) {
         // 01 and 0107 have their own rows for warehouse 12, the other three come in through 01,
         // and 0201 stays out because its only row is for warehouse 15.
         p.SingleStock = true;
         p.StockKey = st12;
         p.ServiceCond = 1;
       },
       "01 0107 0108 0109 0110"},
      {"one unit", [&](TSelectMultiMatParams& p) { p.SingleUnit = true, p.UnitNum = unit6; }, "0108 0110"},
      {"batch-based", [](TSelectMultiMatParams& p) { p.BatchedOnly = true; }, "0110"},
      {"a name with a quote finds nothing",
       [](TSelectMultiMatParams& p) {
         p.SearchKind = 1;
         // The quote has to remain part of the searched name. Were it to end the literal, the or
         // part would be true for every row and the list would not be empty.
         p.NameSrch = QStringLiteral("goods 01' or '1'='1");
       },
       ""},
      {"a name part", [](TSelectMultiMatParams& p) { p.SearchKind = 1, p.NameSrch = QStringLiteral("ds 02"); }, "0201"},
      {"a code pattern", [](TSelectMultiMatParams& p) { p.SearchKind = 2, p.CodeSrch = QStringLiteral("01_9"); },
       "0109"},
      {"sellable in warehouse 12",
       [&](TSelectMultiMatParams& p) {
         // Both conditions must hold together: 0109 is kept by the warehouse but not sellable, so
         // 0108 alone remains.
         p.SingleStock = p.SellableOnly = true;
         p.StockKey = st12;
       },
       "0108"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    TSelectMultiMatParams p;
    c.Set(p);
    // Skipping empty parts turns "" into an empty list. Without it the split would give one empty
    // string, and the case that finds nothing could not match.
    QStringList want = QString::fromLatin1(c.Codes).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    EXPECT_EQ(selected(p), want);
    // The copy is compared by the rows it selects, so a field that Assign() leaves out shows up in
    // the case that sets it.
    TSelectMultiMatParams copy;
    copy.Assign(p);
    EXPECT_EQ(selected(copy), want);
  }
}

// The dialog keeps itself open on each refusal and closes on a valid
// description; its choices are the request's attributes, in their order.
TEST_P(OpenningImport, TheDialogChecksAndTheRequestCarriesTheChoices) {
  struct TCase {
    const char* What;
    std::function<void(TOpenningMultiMatFrame*)> Fill;
    QString Refusal;
  };
  const TCase cases[] = {
      {"a reversed range",
       [](TOpenningMultiMatFrame* f) {
         f->edt_StCode->SetCode(QStringLiteral("09"));
         f->edt_EndCode->SetCode(QStringLiteral("01"));
       },
       oitU(SSelectMultiMatRange)},
      {"an empty name",
       [](TOpenningMultiMatFrame* f) {
         // The change handler is called by hand after the index is set, so the case passes through
         // it whether or not setting the index from code does so.
         f->cb_Kind->SetItemIndex(1);
         f->cb_KindChange(nullptr);
       },
       oitU("\"عبارت جستجو در نام كالا\" تعيين نشده است.")},
      {"an empty pattern", [](TOpenningMultiMatFrame* f) { f->cb_Kind->SetItemIndex(2); },
       oitU("\"الگوي كد كالا\" تعيين نشده است.")},
  };
  // The same parameters serve the refused cases and the accepted one. StockFixed is what the
  // disabled choice of all warehouses is checked against, and ArtKey 41 is only carried into the
  // request, so no such sheet is needed.
  TOpenningMultiMatParams p;
  p.SingleStock = p.StockFixed = true;
  p.StockKey = st12;
  p.ArtKey = 41;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    ModalSteps steps;
    // Three windows follow one another: the dialog is filled and confirmed, the refusal message is
    // answered, and the dialog, still open, is cancelled. Each refusal is checked by its text, so
    // a case stopped by another check fails.
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TOpenningMultiMatDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->Caption(), oitU(SOpenningMultiMatCaption));
      EXPECT_FALSE(d->ContentFrame->rb_AllStocks->Enabled()) << "the warehouse is the sheet's";
      c.Fill(d->ContentFrame);
      d->SetModalResult(mrOk);
    });
    steps.Answer(mrOk);
    steps.Then([](TCustomForm* form) { form->SetModalResult(mrCancel); });
    // False means cancelled, and the typed values must not reach p. An end code of 01 left over
    // from the first case would make the later start code 0108 a reversed range.
    EXPECT_FALSE(ShowOpenningMultiMatDlg(p));
    EXPECT_EQ(steps.Messages.join(QLatin1Char('|')), c.Refusal);
  }
  ModalSteps steps;
  steps.Then([&](TCustomForm* form) {
    auto* d = dynamic_cast<TOpenningMultiMatDlg*>(form);
    ASSERT_NE(d, nullptr);
    d->ContentFrame->edt_StCode->SetCode(QStringLiteral("0108"));
    d->ContentFrame->cb_Order->SetItemIndex(1);
    d->ContentFrame->edt_BatchCode->SetAsInteger(4);
    d->ContentFrame->edt_Desc->SetText(QStringLiteral("a < b"));
    d->ContentFrame->cb_NonDupMats->SetChecked(false);
    d->SetModalResult(mrOk);
  });
  ASSERT_TRUE(ShowOpenningMultiMatDlg(p));
  // The dialog was given the code 4, and the parameters hold the key of that batch.
  EXPECT_EQ(p.BatchKey, batch);
  TDOMDocument doc;
  // WriteRequest() puts its attributes on the element it is given, so an empty root is enough to
  // read them back.
  doc.loadXML(QStringLiteral("<R/>"));
  p.WriteRequest(doc.documentElement());
  QStringList names;
  for (const TDOMNode& a : doc.documentElement().attributes())
    names << a.nodeName();
  // The comparison covers names, order and absence together: the end code was left empty, so no
  // EndCode is written.
  EXPECT_EQ(names, (QStringList{"ArtKey", "Kind", "OrdName", "StCode", "StockKey", "BatchKey", "Desc"}));
  EXPECT_EQ(GetXMLAttrStr(doc.documentElement(), QStringLiteral("Desc")), QStringLiteral("a < b"));
}

// From the editor's menu: the goods of the range that warehouse 12 keeps
// are added after the sheet's own line, 0107 left out as already there,
// 0110 with the default batch; the message gives the count and the
// editor shows the lines read again. Cancel sends nothing.
TEST_P(OpenningImport, ManyGoodsFromTheMenu) {
  TOpenningInvArtCDSFrame* f = savedSheet();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->mi_ImportMultiMat->Visible());
  {
    ModalSteps steps;
    // Cancelling is not an error: nothing is raised, and the stored line is checked unchanged
    // afterwards.
    steps.Then([](TCustomForm* form) { form->SetModalResult(mrCancel); });
    EXPECT_EQ(seRaised([&] { f->mi_ImportMultiMatClick(nullptr); }), QString());
  }
  EXPECT_EQ(storedLines(f), QStringLiteral("0107:4"));
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* d = dynamic_cast<TOpenningMultiMatDlg*>(form);
      ASSERT_NE(d, nullptr);
      // This default is what leaves 0107 out below, since the sheet already has a line of it.
      EXPECT_TRUE(d->ContentFrame->cb_NonDupMats->Checked());
      EXPECT_FALSE(d->ContentFrame->cb_IsServiceCond->Enabled());
      // With no start code the range runs from the lowest code up to 0199, so 01 and 0107 to 0110
      // fall inside and 0201 does not.
      d->ContentFrame->edt_EndCode->SetCode(QStringLiteral("0199"));
      d->ContentFrame->edt_BatchCode->SetAsInteger(4);
      d->SetModalResult(mrOk);
    });
    steps.Answer(mrOk);
    EXPECT_EQ(seRaised([&] { f->mi_ImportMultiMatClick(nullptr); }), QString());
    // The count is 3, for 0108, 0109 and 0110. The group 01 lies in the range too but gets no
    // line.
    EXPECT_EQ(steps.Messages.join(QLatin1Char('|')), FormatV(oitU(SOpenningMultiMatAdded), 3));
  }
  // Added lines get amount 1. The chosen batch is written only to 0110, the batch-based goods,
  // although it was given for the whole fill.
  EXPECT_EQ(storedLines(f), QStringLiteral("0107:4 0108:1 0109:1 0110/4:1"));
  QStringList shownMats;
  TOrvaCDS* lines = f->InHandTransesCDS();
  // The test does not refresh the sheet itself, so four lines here show that the fill made the
  // editor read them again.
  for (lines->First(); !lines->Eof(); lines->Next())
    shownMats << QString::number(lines->FieldByName(QStringLiteral("itr_MatKey"))->AsInteger());
  EXPECT_EQ(shownMats.size(), 4) << shownMats.join(QLatin1Char(' ')).toStdString();
  f->Free();
}

// A fill the server refuses (the caller may not edit opening sheets
// there) raises its text; the editor's wait has ended and the sheet keeps
// its line.
TEST_P(OpenningImport, ARefusedFillEndsTheWaitAndKeepsTheSheet) {
  TOpenningInvArtCDSFrame* f = savedSheet();
  ASSERT_NE(f, nullptr);
  // Switches the wait window on for this sheet, so the check of WaitForm after the refusal has
  // something to prove.
  f->ShowSaveWait = true;
  // Taken away only after savedSheet(), so the sheet is stored with the right in place and only
  // the fill meets the refusal.
  withoutFacilities({InvArtFillRequests::FacOpenningInvArtEdit});
  ModalSteps steps;
  // The dialog is accepted as it stands. The refusal comes after it has closed, as a raised text
  // and not as a check within the dialog.
  steps.Then([](TCustomForm* form) { form->SetModalResult(mrOk); });
  EXPECT_FALSE(seRaised([&] { f->mi_ImportMultiMatClick(nullptr); }).isEmpty());
  EXPECT_EQ(f->WaitForm, nullptr) << "the wait did not end";
  EXPECT_EQ(storedLines(f), QStringLiteral("0107:4"));
  f->Free();
}

// The reply's counts: each note after an empty line, only when above 0.
TEST_P(OpenningImport, TheReplyBecomesOneMessage) {
  TDOMDocument doc;
  // A zero count must leave out its separator as well as its note, so NoMFPCnt stands between
  // counts that do appear. The notes for 3 and 1 then follow the added count of 2, each after two
  // carriage returns.
  doc.loadXML(QStringLiteral("<R Cnt=\"2\" NoMFPCnt=\"0\" NoStockDetCnt=\"3\" NoBatchCnt=\"1\"/>"));
  EXPECT_EQ(TOpenningInvArtImporter::MultiMatReplyText(doc.documentElement()),
            FormatV(oitU(SOpenningMultiMatAdded), 2) + QStringLiteral("\r\r") +
                FormatV(oitU(SOpenningMultiMatNoStockDet), 3) + QStringLiteral("\r\r") +
                FormatV(oitU(SOpenningMultiMatNoBatch), 1));
}

// In the books' first year the closing fill asks first; No sends nothing,
// Yes offers the closing sheets of that year and takes the chosen one's
// lines over.
TEST_P(OpenningImport, TheFirstYearAsksBeforeTheClosingSheet) {
  TSysInf& inf = app->SysInf();
  const TDateTime start = inf.StartDate;
  // StartDate belongs to the application object that other tests use. The guard puts it back on
  // every way out, including the return that a failed ASSERT makes.
  Finally restore{[&] { inf.StartDate = start; }};
  inf.StartDate = EncodeDate(2024, 1, 1);
  // Writes the date just given to the client's copy into the database row as well, so both sides
  // agree that 2024 is the first year.
  conn->execute(QStringLiteral("update _orva_SysInf set orvsys_StartDate = ?"),
                {DbValue::fromDateTime(EncodeDate(2024, 1, 1))});
  // The closing kind the database ships, the one of its class.
  const int closingKind =
      conn->scalar(QStringLiteral("select min(iak_Key) from _InvArtKinds where iak_Class = 3")).toInt();
  // The closing sheet is dated the day before the opening sheet of 1 June and falls within the
  // first year, so it is one the dialog may offer.
  const int closing = artOf(sheet(closingKind, EncodeDate(2024, 5, 31), 1, st12, 1, 1));
  conn->execute(QStringLiteral("update _Arts set art_State = 1 where art_Key = ?"), {DbValue(closing)});
  const int trans = key(
      "insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_OwnerSW, tr_InvKind) values (?, 1, ?, "
      "0, 0, 2, 1) returning tr_Key",
      {DbValue(closing), DbValue(acc)});
  // The line takes its sheet key and date from the _Arts row, so it cannot disagree with its
  // header. Amount 6 of 0109 is the figure expected in the opening sheet at the end.
  key("insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_TransKind, itr_StockKey, itr_MatKey, "
      "itr_Order, itr_Amount, itr_Price, itr_OppKind) select ?, art_Key, art_Date, 36, ?, ?, 1, ?, ?, 1 from _Arts "
      "where art_Key = ? returning itr_Key",
      {DbValue(trans), DbValue(st12), DbValue(mats[QStringLiteral("0109")]), DbValue(Currency(6)),
       DbValue(Currency(25)), DbValue(closing)});
  TOpenningInvArtCDSFrame* f = savedSheet();
  ASSERT_NE(f, nullptr);
  {
    ModalSteps steps;
    // Only one answer is queued: after No, no selection dialog may open.
    steps.Answer(mrNo);
    EXPECT_EQ(seRaised([&] { f->mi_ImportClosingClick(nullptr); }), QString());
    EXPECT_EQ(steps.Messages.join(QLatin1Char('|')), oitU(SOpenningClosingFirstYear));
  }
  EXPECT_EQ(storedLines(f), QStringLiteral("0107:4"));
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TInvArtSelectDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_FALSE(d->rb_AllStocks->Enabled());
      EXPECT_EQ(d->Params().StockKey, st12);
      EXPECT_EQ(d->Params().ArtKindKey(), closingKind);
      // Sets the choice directly in place of picking a row in the dialog. The sheet's iart_Key has
      // to be looked up, because closing holds the key of its _Arts row, a different number passed
      // separately.
      d->Params().SetCurrent(
          conn->scalar(QStringLiteral("select iart_Key from _InvArts where iart_ArtKey = ?"), {DbValue(closing)})
              .toInt(),
          1, 1, EncodeDate(2024, 5, 31), 12, closing, 1, QString());
      d->SetModalResult(mrOk);
    });
    EXPECT_EQ(seRaised([&] { f->mi_ImportClosingClick(nullptr); }), QString());
  }
  // The taken line follows the existing one and keeps the closing amount: 0109 with 6.
  EXPECT_EQ(storedLines(f), QStringLiteral("0107:4 0109:6"));
  f->Free();
}

// The client's finder takes the pattern's row for the warehouse over its
// row for all warehouses on both backends, as the server's fills do; a
// warehouse without a row of its own takes the common one.
TEST_P(OpenningImport, TheFinderPrefersTheWarehousesOwnRow) {
  const int pat =
      conn->scalar(QStringLiteral("select mat_FinPatKey from _Mats where mat_Key = ?"), {DbValue(mat)}).toInt();
  const int own = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 4}, {"acc_name", "stock 12"}});
  // Adds a row for warehouse 12 alone, with an account of its own, beside the common row that
  // leads to acc. The finder must then give own for warehouse 12 and still acc for warehouse 15.
  conn->execute(QStringLiteral("insert into _MatFinPatStock (mfpst_MatFinPatKey, mfpst_StockKey, mfpst_AccKey, "
                               "mfpst_Kind) values (?, ?, ?, 0)"),
                {DbValue(pat), DbValue(st12), DbValue(own)});
  for (const auto& [stock, want] : std::vector<std::pair<int, int>>{{st12, own}, {st15, acc}}) {
    int found = 0, dets[5] = {};
    TMatFinPatStockFinder::Find(pat, stock, 0, 0, found, dets);
    EXPECT_EQ(found, want) << stock;
  }
}

// The previous year's amounts dialog: a set must be chosen for choice 1,
// a range in order for choice 2 (an end code alone passes); Cancel leaves
// the importer as it was, OK writes the choice's fields only.
TEST_P(OpenningImport, ThePreviousYearDialogChecksItsChoices) {
  // The importer starts with values that the dialog could overwrite, so a cancelled dialog or one
  // choice touching another's fields can be seen.
  TOpenningInvArtPrevFYAmountImporter im;
  im.StCode = QStringLiteral("01");
  im.SetKey = 77;
  struct TCase {
    const char* What;
    int Cond;
    const char *St, *End;
    QString Refusal;
  };
  const TCase cases[] = {
      {"a set not chosen", 1, "", "", oitU(SPrevFYAmountNoSet)},
      {"a reversed range", 2, "09", "01", oitU(SPrevFYAmountCodeOrder)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TOpenningInvArtPrevFYAmountImportDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->Caption(), oitU(SPrevFYAmountCaption));
      EXPECT_TRUE(d->cb_ExcludeClosingInvArts->Checked());
      d->rg_MatCond->SetItemIndex(c.Cond);
      // Index -1 means no set is chosen. The reversed range case leaves it so as well and still
      // gets only the range message, which shows that each choice checks its own fields.
      d->cb_Set->SetItemIndex(-1);
      d->edt_MatStCode->SetCode(QString::fromLatin1(c.St));
      d->edt_MatEndCode->SetCode(QString::fromLatin1(c.End));
      d->SetModalResult(mrOk);
    });
    steps.Answer(mrOk);
    steps.Then([](TCustomForm* form) { form->SetModalResult(mrCancel); });
    EXPECT_FALSE(TOpenningInvArtPrevFYAmountImportDlg::Execute(im));
    EXPECT_EQ(steps.Messages.join(QLatin1Char('|')), c.Refusal);
    // The dialog had 1 or 2 selected when it was cancelled, so 0 here shows that nothing was
    // written back.
    EXPECT_EQ(im.MatCond, 0);
    EXPECT_EQ(im.StCode, QStringLiteral("01"));
  }
  ModalSteps steps;
  steps.Then([](TCustomForm* form) {
    auto* d = dynamic_cast<TOpenningInvArtPrevFYAmountImportDlg*>(form);
    ASSERT_NE(d, nullptr);
    d->rg_MatCond->SetItemIndex(2);
    // An empty start code with the end code 0109 is not a reversed range: the order matters only
    // when both ends are given.
    d->edt_MatStCode->SetCode(QString());
    d->edt_MatEndCode->SetCode(QStringLiteral("0109"));
    d->edt_MatCodePat->SetText(QStringLiteral("01*"));
    d->cb_ExcludeClosingInvArts->SetChecked(false);
    d->SetModalResult(mrOk);
  });
  ASSERT_TRUE(TOpenningInvArtPrevFYAmountImportDlg::Execute(im));
  EXPECT_EQ(im.MatCond, 2);
  EXPECT_EQ(im.EndCode, QStringLiteral("0109"));
  // The typed star becomes the percent sign of SQL's LIKE, so 01* is stored as 01%.
  EXPECT_EQ(im.CodePat, QStringLiteral("01%"));
  EXPECT_EQ(im.SetKey, 77) << "another choice's field keeps its value";
  EXPECT_FALSE(im.ExcludeClosingInvArts);
}

// From the menu: the amounts warehouse 12 held at the end of 2023 fill the
// sheet after the question, the message counts the lines.
TEST_P(OpenningImport, ThePreviousYearsAmountsFromTheMenu) {
  const int receiptKind =
      key("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class, iak_TransKinds, iak_DefaultTransKind, "
          "iak_OppKinds, iak_DefaultSeries) values (804, 'in', 0, 1, 0, 2, 1) returning iak_Key");
  // The receipt is dated July 2023, in the year before the opening sheet, so its amounts count
  // towards what the warehouse held at that year's end.
  const int in = artOf(sheet(receiptKind, EncodeDate(2023, 7, 1), 1, st12, 1, 1));
  conn->execute(QStringLiteral("update _Arts set art_State = 1 where art_Key = ?"), {DbValue(in)});
  // These amounts come back unchanged as the expected lines: 5 of 0108 and 2 of 0109.
  for (const auto& [code, amount] : std::vector<std::pair<const char*, int>>{{"0108", 5}, {"0109", 2}}) {
    const int trans = key(
        "insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_OwnerSW, tr_InvKind) values (?, 1, "
        "?, 0, 0, 2, 1) returning tr_Key",
        {DbValue(in), DbValue(acc)});
    key("insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_TransKind, itr_StockKey, "
        "itr_InvCenterKey, itr_MatKey, itr_Order, itr_Amount, itr_Price, itr_OppKind) select ?, art_Key, art_Date, "
        "0, ?, ?, ?, 1, ?, 3, 1 from _Arts where art_Key = ? returning itr_Key",
        {DbValue(trans), DbValue(st12), DbValue(center), DbValue(mats[QString::fromLatin1(code)]),
         DbValue(Currency(amount)), DbValue(in)});
  }
  TOpenningInvArtCDSFrame* f = savedSheet();
  ASSERT_NE(f, nullptr);
  ModalSteps steps;
  // Three windows in a fixed order: the dialog accepted with its defaults, the question answered
  // with yes, then the count. The fill is refused in the system's first fiscal year, so this test
  // needs a start date before 2024.
  steps.Then([](TCustomForm* form) { form->SetModalResult(mrOk); });
  steps.Answer(mrYes);
  steps.Answer(mrOk);
  EXPECT_EQ(seRaised([&] { f->mi_ImportPrevFYAmountsClick(nullptr); }), QString());
  // Messages collects message texts only, so the dialog adds no entry and two texts are expected
  // for three steps.
  EXPECT_EQ(steps.Messages.join(QLatin1Char('|')),
            oitU(SPrevFYAmountConfirm) + QLatin1Char('|') + FormatV(oitU(SOpenningMultiMatAdded), 2));
  EXPECT_EQ(storedLines(f), QStringLiteral("0107:4 0108:5 0109:2"));
  f->Free();
}

// TEST_P only defines the bodies. GoogleTest runs them for the parameters a suite is instantiated
// with, so the suite has to be named here.
VIVUR_ACC_ROADS(OpenningImport);

}  // namespace
