// An issue sheet takes the open request lines made from a proforma from
// its insert menu: the proforma chosen in the proforma list, each request
// line for what inventory lines did not yet deliver, its warehouse and
// centre its own, its sheet's or the chosen ones, the skipped lines
// reported; saved, the lines name their request lines. Refused: a sheet
// kind of neither sales nor consumption, a caller without the facility, a
// proforma without request lines the caller may read.
#include "controls/ZfdBaseEdit.h"
#include "inventory/base/InvKindMaps.h"
#include "inventory/base/ui/ProformaRefs.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/documents/ui/ExtInvArtCDSFrame.h"
#include "inventory/documents/ui/InvArtRights.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/tests/sheeteditor/SheetEditorFixture.h"
#include "inventory/requests/ui/InvProformaImporters.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "sales/proformas/ui/ProformaChoosers.h"
#include "sales/proformas/ui/ProformasClient.h"
#include "ui/framework/SimpleSelDlg.h"
#include "ui/main/ClientModule.h"

#include <QTimer>

namespace {

// Comparing as std::string makes GoogleTest print readable text when two messages differ.
std::string ipiText(const QString& s) { return s.toStdString(); }

// Gives each test one proforma with seven request lines in different states, a sale kind and a
// kind the importer refuses. The tests change static hooks, which TearDown puts back.
class IssueProformaImport : public SheetEditor {
 protected:
  void SetUp() override {
    // Runs ahead of the base set-up, so the proforma hooks and the client module are already there
    // when that code runs.
    RegisterProformasClient();
    SheetEditor::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // tested here before the connection is used.
    if (IsSkipped() || HasFatalFailure())
      return;
    RegisterInvArtProformaImporter();
    giveGoodsStockAccount();
    allowCenters();
    conn->execute(QStringLiteral("update _InvCenters set ic_Roles = 63"));
    conn->execute(QStringLiteral("update _Mats set mat_IsService = 1"));
    // Links the goods to warehouse 12. Warehouse 15 gets no such row here, which is what makes
    // request 7 an unrelated one.
    conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey) values (?, ?)"),
                  {DbValue(mat), DbValue(st12)});
    // The link was written straight to the table, so the cache has to be read again after it.
    RequireStocksDD().RefreshStocksCache();
    // 50 received into warehouse 12.
    goodsLine(s2, 9, 0, 0, Currency(50));
    // The mask holds one bit per allowed line kind, at the position ExtKindIndex gives and not at
    // the kind number itself. Kinds 6 and 7 are the two that the requests below use.
    sale =
        key("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class, iak_TransKinds, iak_DefaultTransKind, "
            "iak_OppKinds, iak_DefaultSeries) values (910, 'sale', 1, ?, 6, 6, 1) returning iak_Key",
            {DbValue((1 << InvKindMaps::ExtKindIndex(6)) | (1 << InvKindMaps::ExtKindIndex(7)))});
    // Allows kind 8 alone, so neither kind of request line can go on such a sheet; the refusal
    // test relies on it.
    noSales =
        key("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class, iak_TransKinds, iak_DefaultTransKind, "
            "iak_OppKinds, iak_DefaultSeries) values (911, 'waste', 1, ?, 8, 6, 1) returning iak_Key",
            {DbValue(1 << InvKindMaps::ExtKindIndex(8))});
    preKind = key("insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (930, 'r') returning ipak_Key");
    proforma = doc(int(kUserDept), 12);
    // The proforma has an address to copy, so the notice the first test expects comes from the
    // sheet's header, which has no field for it.
    conn->execute(QStringLiteral("update _Proformas set pr_DeliveryAddr = 'gate 3' where pr_Key = ?"),
                  {DbValue(proforma)});
    // The requests below ask 16 of this line's 20 and all 4 of the next one.
    pa = docLine(proforma, 0, Currency(20));
    pb = docLine(proforma, 1, Currency(4));
    // Request sheet R with warehouse 12 and R2 without one, both without a
    // centre: 1 of 10 asks with 7 delivered, 2 a consumption of 4, 3 not
    // confirmed, 4 ended, 5 delivered in full; in R2, 6 without a
    // warehouse, 7 of warehouse 15, which does not keep the goods.
    const int r = requestSheet(int(kUserDept), 1, st12);
    const int r2 = requestSheet(int(kUserDept), 2, 0);
    rq1 = request(r, 1, 6, pa, 10, true, 0);
    // Leaves 3 of the 10 asked. With the 2 delivered for request 5, 41 of the 50 received remain,
    // enough for the 8 that the first test issues.
    deliver(rq1, 7);
    rq2 = request(r, 2, 7, pb, 4, true, 0);
    request(r, 3, 6, pa, 1, false, 0);
    request(r, 4, 6, pa, 1, true, 1);
    // Asked 2 and delivered 2, so it is confirmed and current but has nothing left.
    const int rq5 = request(r, 5, 6, pa, 2, true, 0);
    deliver(rq5, 2);
    rq6 = request(r2, 1, 6, pa, 1, true, 0);
    // request() stores no warehouse of its own, so warehouse 15 is set by the update that follows.
    // No other request line here carries one.
    const int rq7 = request(r2, 2, 6, pa, 1, true, 0);
    conn->execute(QStringLiteral("update _InvPreTranses set iptr_StockKey = ? where iptr_Key = ?"),
                  {DbValue(st15), DbValue(rq7)});
  }
  void TearDown() override {
    TInvArtProformaImporter::ImportDialog = TInvArtProformaImportDlg::Execute;
    SetInvArtImport(TInvArtImportSource::Proformas, nullptr);
    SheetEditor::TearDown();
    // Takes back what RegisterProformasClient added, since the next SetUp registers the module
    // again.
    RemoveClientModule(QStringLiteral("sales/proformas"));
  }
  // The series is fixed at 5, so number 12 is shown as 5/12. The customer is the fixture's centre,
  // which the chooser's code range is matched against.
  int doc(int dept, int num) {
    return key(
        "insert into _Proformas (pr_DocKind, pr_Dept, pr_Series, pr_Num, pr_Date, pr_CustKey, pr_DebSide, "
        "pr_SalesKindKey, pr_SalesCenterKey, pr_DeliveryCondKey, pr_PaymentMethodKey) values (0, ?, 5, ?, ?, ?, 0, 1, "
        "1, 1, 1) returning pr_Key",
        {DbValue(dept), DbValue(num), DbValue::fromDateTime(EncodeDate(2024, 4, 20)), DbValue(center)});
  }
  // The two kinds fill different columns: kind 1 the auxiliary ones, kind 0 the prices. A value
  // other than 1 is stored as kind 0. The order number is fixed for each kind, so a second line of
  // the same kind in one document would share it.
  int docLine(int document, int transKind, Currency amount) {
    return transKind == 1
               ? key("insert into _ProformaTranses (prtr_ProformaKey, prtr_TransKind, prtr_Order, prtr_MatKey, "
                     "prtr_Amount, prtr_UseMinorUnit, prtr_AuxTransKind, prtr_AuxHide, prtr_Inserter, "
                     "prtr_Confirmed, prtr_Confirmer) values (?, 1, 2048, ?, ?, 0, 3, 0, ?, 1, ?) returning prtr_Key",
                     {DbValue(document), DbValue(mat), DbValue(amount), DbValue(user), DbValue(user)})
               : key("insert into _ProformaTranses (prtr_ProformaKey, prtr_TransKind, prtr_Order, prtr_MatKey, "
                     "prtr_Amount, prtr_UseMinorUnit, prtr_PriceOrg, prtr_PriceKind, prtr_HideUnitPrice, "
                     "prtr_UnitPrice, prtr_Price, prtr_DirectDiscount, prtr_DirectFare, prtr_DirectTax, "
                     "prtr_PaymentMethodKey, prtr_Inserter, prtr_Confirmed, prtr_Confirmer) values (?, 0, 1024, ?, ?, "
                     "0, 0, 0, 0, 0, 0, 0, 0, 0, 1, ?, 1, ?) returning prtr_Key",
                     {DbValue(document), DbValue(mat), DbValue(amount), DbValue(user), DbValue(user)});
  }
  // A stock of 0 is stored as null, which leaves the warehouse to the request line or to the one
  // chosen for the import.
  int requestSheet(int dept, int num, int stock) {
    return key(
        "insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Series, ipart_Num, ipart_Date, ipart_Dept, "
        "ipart_StockKey) values (?, 1, ?, ?, ?, ?) returning ipart_Key",
        {DbValue(preKind), DbValue(num), DbValue::fromDateTime(EncodeDate(2024, 5, 1)), DbValue(dept),
         stock ? DbValue(stock) : DbValue::fromVariant(QVariant())});
  }
  // An unconfirmed line gets a null confirmer. The amount is in whole units and the order is
  // spaced by 1024, so order 3 is stored as 3072. The description 'req' is what the template tests
  // find again in the issued lines.
  int request(int sheet, int order, int transKind, int proformaLine, int amount, bool confirmed, int state) {
    return key(
        "insert into _InvPreTranses (iptr_InvPreArtKey, iptr_TransKind, iptr_Order, iptr_MatKey, iptr_Amount, "
        "iptr_Inserter, iptr_Confirmed, iptr_Confirmer, iptr_State, iptr_ProformaTransKey, iptr_Desc) values (?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?, 'req') returning iptr_Key",
        {DbValue(sheet), DbValue(transKind), DbValue(order * 1024), DbValue(mat), DbValue(Currency(amount)),
         DbValue(user), DbValue(confirmed ? 1 : 0), confirmed ? DbValue(user) : DbValue::fromVariant(QVariant()),
         DbValue(state), DbValue(proformaLine)});
  }
  // A stored issue line of sheet s2 delivering the amount of the request.
  void deliver(int preTrans, int amount) {
    // Adding the request's key gives each delivery its own number, apart from the 9 used for the
    // receipt.
    const int trans = goodsLine(s2, 10 + preTrans, 6, 0, Currency(amount));
    // goodsLine takes no request, so the link is written afterwards; the open amount is worked out
    // from this column.
    conn->execute(QStringLiteral("update _InvTranses set itr_InvPreTransKey = ? where itr_TransKey = ?"),
                  {DbValue(preTrans), DbValue(trans)});
  }
  TExtInvArtCDSFrame* newIssue(int kindKey) {
    auto* f = dynamic_cast<TExtInvArtCDSFrame*>(NewInvArt(1, kindKey, false, EncodeDate(2024, 6, 1)));
    // The fatal checks of GoogleTest need a function returning void, so this one only records the
    // failure and can return null. Callers must test the pointer themselves.
    EXPECT_NE(f, nullptr);
    if (f) {
      TDataSet* head = f->DynCDS.get();
      // Filled in before the import, since the expected lines carry this warehouse and centre.
      head->FieldByName(QStringLiteral("iart_StockKey"))->SetValue(st12);
      head->FieldByName(QStringLiteral("iart_InvCenterKey"))->SetValue(center);
    }
    return f;
  }
  // The lines as "order:kind:request:warehouse:centre:amount:description".
  static QStringList linesOf(TBaseInvArtCDSFrame* f) {
    // Moves the dataset's own cursor and leaves it at the end. The lines come in the dataset's
    // order, so an expected list must follow that order too.
    QStringList all;
    TOrvaCDS* lines = f->InHandTransesCDS();
    for (lines->First(); !lines->Eof(); lines->Next())
      all << QStringLiteral("%1:%2:%3:%4:%5:%6:%7")
                 .arg(SheetFieldInt(lines, "itr_Order"))
                 .arg(SheetFieldInt(lines, "itr_TransKind"))
                 .arg(SheetFieldInt(lines, "itr_InvPreTransKey"))
                 .arg(SheetFieldInt(lines, "itr_StockKey"))
                 .arg(SheetFieldInt(lines, "itr_InvCenterKey"))
                 .arg(lines->FieldByName(QStringLiteral("itr_Amount"))->AsCurrency().toString())
                 .arg(lines->FieldByName(QStringLiteral("tr_Desc"))->AsString());
    return all;
  }
  // Must keep the field order of linesOf. Warehouse and centre are fixed to the fixture's, so it
  // cannot describe a line in another warehouse.
  QString line(int order, int kind, int request, const char* amount, const char* desc) const {
    return QStringLiteral("%1:%2:%3:%4:%5:%6:%7")
        .arg(order)
        .arg(kind)
        .arg(request)
        .arg(st12)
        .arg(center)
        .arg(QString::fromLatin1(amount))
        .arg(QString::fromUtf8(desc));
  }
  // Each part puts its count in place of %d. The parts are compared as one text, so their order
  // matters as much as their numbers.
  static QString report(std::initializer_list<std::pair<const char*, int>> parts) {
    QStringList all;
    for (const auto& [text, count] : parts)
      all << FormatV(QString::fromUtf8(text), count);
    return all.join(QStringLiteral("\r\r"));
  }

  // Of the requests only the three that end up on the issue sheet are kept; the others matter
  // through the counts in the reports.
  int sale = 0, noSales = 0, preKind = 0, proforma = 0, pa = 0, pb = 0, rq1 = 0, rq2 = 0, rq6 = 0;
};

// The expected reports are spelled out here instead of shared with the importer, so a change in
// its wording shows up as a failed test.
constexpr char kIpiNotConfirmed[] =
    "%d سطر درخواست مرتبط با پيشفاکتور يا قرارداد هنوز تاييد نشدهاند. سطرهاي تاييد نشده فراخواني نشدند.";
constexpr char kIpiEnded[] =
    "%d سطر درخواست مرتبط با پيشفاکتور يا قرارداد خاتمه يافته يا لغو شدهاند. اين سطرها فراخواني نشدند.";
constexpr char kIpiNothingLeft[] =
    "%d سطر درخواست مرتبط با پيشفاکتور يا قرارداد فاقد مانده ميباشند. اين سطرها فراخواني نشدند.";
constexpr char kIpiUnrelated[] =
    "در %d سطر پيشفاكتور يا قرارداد، كالا فاقد ارتباط با انبار موردنظر ميباشد. سطرهاي حاوي اين كالاها فراخواني "
    "نشدند.";

// From the menu through the proforma list: request 1 for its 3 left, the
// consumption 2 whole, 6 in the chosen warehouse; the skips reported;
// saved, each line names its request; a second issue finds nothing left.
TEST_P(IssueProformaImport, TheOpenRequestsOfAProformaAreIssued) {
  TExtInvArtCDSFrame* f = newIssue(sale);
  ASSERT_NE(f, nullptr);
  ASSERT_NE(f->mi_ImportProformaInvPreTrans, nullptr);
  EXPECT_TRUE(f->mi_ImportProformaInvPreTrans->Visible());
  ASSERT_TRUE(f->mi_ImportProformaInvPreTrans->Enabled());
  // Declared outside the block because a step fills it while the dialogs run and it is checked
  // after the block has ended.
  int offered = 0;
  {
    // The steps have to be queued before the click, which returns only when the dialogs are
    // closed. The import dialog takes two of them, the first and the third, with the proforma list
    // in between.
    ModalSteps steps;
    steps
        .Then([](TCustomForm* form) {
          auto* dlg = dynamic_cast<TInvArtProformaImportDlg*>(form);
          ASSERT_NE(dlg, nullptr);
          EXPECT_EQ(ipiText(dlg->Caption()),
                    ipiText(QStringLiteral("فراخواني درخواستهاي مرتبط با يک پيشفاکتور يا قرارداد")));
          // Asks the dialog for the filter it gives its chooser: documents with undelivered
          // requests, the user's department and the centre of the sheet, code 3.
          TProformaListParams preset;
          dlg->PresetChooser(preset);
          EXPECT_EQ(preset.OpenLines, 2);
          EXPECT_EQ(preset.Dept, int(kUserDept));
          EXPECT_EQ(preset.ICStCode, QStringLiteral("3"));
          EXPECT_EQ(ReadProformaChoices(preset).size(), 1u);
          // Clicking here directly would open the list inside this step and hold it up. The zero
          // timer lets the step return first, so the next one can serve the list.
          QTimer::singleShot(0, dlg, [dlg] { dlg->btn_Proforma->Click(); });
        })
        .Then([this, &offered](TCustomForm* form) {
          auto* list = dynamic_cast<TSimpleSelDlg*>(form);
          ASSERT_NE(list, nullptr);
          offered = list->lb_Select->Items()->Count();
          list->SelectValue(proforma);
          form->SetModalResult(mrOk);
        })
        .Then([](TCustomForm* form) {
          auto* dlg = dynamic_cast<TInvArtProformaImportDlg*>(form);
          ASSERT_NE(dlg, nullptr);
          // The dollar sign is replaced by the request's own description, so 'req' becomes "I:
          // req" in the lines below.
          dlg->edt_Desc->SetText(QStringLiteral("I: $"));
          dlg->cb_CopyDelivAddr->SetChecked(true);
          form->SetModalResult(mrOk);
        })
        .Answer(mrYes)
        .Answer(mrOk);
    // An empty text means that nothing was raised during the whole run.
    EXPECT_EQ(ipiText(seRaised([&] { f->mi_ImportProformaInvPreTrans->Click(); })), "");
    // The first message asks whether to go on and gives the number of requests, the second reports
    // what was left out. The fatal check protects the indexing below.
    ASSERT_EQ(steps.Messages.size(), 2);
    // Five requests of the first sheet and two of the second make 7; three are taken and the four
    // skipped ones are reported one by one.
    EXPECT_TRUE(steps.Messages[0].contains(QStringLiteral("تعداد سطرهاي درخواست مرتبط: 7")))
        << ipiText(steps.Messages[0]);
    // The designed header has no delivery address: said after the skips.
    EXPECT_EQ(ipiText(steps.Messages[1]),
              ipiText(report({{kIpiNotConfirmed, 1}, {kIpiEnded, 1}, {kIpiNothingLeft, 1}, {kIpiUnrelated, 1}}) +
                      QStringLiteral("\r\r") + QString::fromUtf8(SInvPreArtNoDelivAddrField)));
  }
  EXPECT_EQ(offered, 1);
  EXPECT_EQ(f->DynCDS->FindField(QStringLiteral("iart_DelivAddr")), nullptr);
  // Request 1 gives 10 less 7, so 3. Request 6 has no warehouse on its line or its sheet and takes
  // the chosen one. The issued lines get new orders in steps of 1024 and keep the kind of their
  // request.
  const QStringList expected = {line(1024, 6, rq1, "3", "I: req"), line(2048, 7, rq2, "4", "I: req"),
                                line(3072, 6, rq6, "1", "I: req")};
  EXPECT_EQ(linesOf(f), expected);
  {
    ModalSteps save;
    save.Answer(mrOk);
    ASSERT_TRUE(f->ApplyUpdates());
    // The saved sheet's numbers.
    ASSERT_EQ(save.Messages.size(), 1);
    EXPECT_TRUE(save.Messages[0].contains(QStringLiteral("سري برگه"))) << ipiText(save.Messages[0]);
  }
  // Reads the table itself, so the check covers what was saved and not just what the frame holds.
  // Amounts come back as raw counts and need fromRaw.
  auto cur = conn->query(QStringLiteral("select itr_InvPreTransKey, itr_Amount from _InvTranses where itr_ArtKey = ? "
                                        "order by itr_Order"),
                         {DbValue(artOf(f->DynCDS->GetFieldInt(QStringLiteral("iart_Key"))))});
  QStringList stored;
  while (cur->next())
    stored << QStringLiteral("%1:%2")
                  .arg(cur->value(0).toInt())
                  .arg(Currency::fromRaw(cur->value(1).toInt64()).toString());
  EXPECT_EQ(stored, (QStringList{QStringLiteral("%1:3").arg(rq1), QStringLiteral("%1:4").arg(rq2),
                                 QStringLiteral("%1:1").arg(rq6)}));

  // Request 7 is still open (its warehouse does not keep the goods): the
  // list offers the proforma; without it, nothing is open there. A second
  // issue gets no line.
  TProformaListParams open;
  open.OpenLines = 2;
  EXPECT_EQ(ReadProformaChoices(open).size(), 1u);
  // Request 7 is the one request line with warehouse 15 of its own, so ending it closes the last
  // open request of the proforma.
  conn->execute(QStringLiteral("update _InvPreTranses set iptr_State = 1 where iptr_StockKey = ?"), {DbValue(st15)});
  EXPECT_TRUE(ReadProformaChoices(open).empty());
  // Opened again because the report below counts it as the unrelated line.
  conn->execute(QStringLiteral("update _InvPreTranses set iptr_State = 0 where iptr_StockKey = ?"), {DbValue(st15)});
  TExtInvArtCDSFrame* second = newIssue(sale);
  ASSERT_NE(second, nullptr);
  // Accepts at once in place of the dialog. The proforma is therefore given through SourceKey, and
  // the caption, which the dialog would otherwise supply, is set here.
  TInvArtProformaImporter::ImportDialog = [](TInvArtProformaImporter* importer) {
    importer->ProformaCaption = QStringLiteral("5/12");
    return true;
  };
  TInvArtProformaImporter importer(second);
  importer.SourceKey = proforma;
  ModalSteps steps;
  steps.Answer(mrYes).Answer(mrOk);
  EXPECT_EQ(ipiText(seRaised([&] { importer.Execute(); })), "");
  ASSERT_EQ(steps.Messages.size(), 2);
  // Nothing is left now for requests 1, 2 and 6 either; with request 5 that makes 4, and the four
  // counts again add up to 7. No address was asked for, so no notice about it follows.
  EXPECT_EQ(ipiText(steps.Messages[1]),
            ipiText(report({{kIpiNotConfirmed, 1}, {kIpiEnded, 1}, {kIpiNothingLeft, 4}, {kIpiUnrelated, 1}})));
  EXPECT_EQ(second->InHandTransesCDS()->RecordCount(), 0);
}

// Refused before the dialog or before anything is appended: a kind of
// neither sales nor consumption (its menu item hidden), a caller without
// the goods amounts facility, a proforma of another department whose
// requests the caller may not read.
TEST_P(IssueProformaImport, RefusalsAppendNothing) {
  TExtInvArtCDSFrame* plainSheet = newIssue(noSales);
  ASSERT_NE(plainSheet, nullptr);
  EXPECT_FALSE(plainSheet->mi_ImportProformaInvPreTrans->Visible());
  // ImportDialog is still the real dialog and no step is queued to answer one, so the refusal has
  // to come before it would open.
  EXPECT_EQ(ipiText(seRaised([&] { TInvArtProformaImporter(plainSheet).Execute(); })),
            ipiText(QString::fromUtf8(SInvProformaNoKinds)));

  // The foreign document has a confirmed, current and undelivered request, so the caller's reach
  // is what keeps it out, not the state of the line.
  const int other = doc(int(kUserDept) + 1, 13);
  const int otherLine = docLine(other, 0, Currency(5));
  request(requestSheet(int(kUserDept) + 1, 3, st12), 1, 6, otherLine, 5, true, 0);
  // Accepts without asking, so the refusals below come from the checks made after the dialog.
  TInvArtProformaImporter::ImportDialog = [](TInvArtProformaImporter*) { return true; };
  withoutFacilities({216});
  TExtInvArtCDSFrame* f = newIssue(sale);
  ASSERT_NE(f, nullptr);
  {
    TInvArtProformaImporter importer(f);
    importer.SourceKey = other;
    // No answer is queued, because this refusal is expected as an exception text and not as a
    // message box.
    ModalSteps none;
    EXPECT_EQ(ipiText(seRaised([&] { importer.Execute(); })), ipiText(QString::fromUtf8(SProformaNoRequestLines)));
  }
  EXPECT_EQ(f->InHandTransesCDS()->RecordCount(), 0);

  withoutFacilities({FacInvArtGoodsAmounts});
  {
    TInvArtProformaImporter importer(f);
    // This proforma does have open requests, so the missing facility alone stops the import.
    importer.SourceKey = proforma;
    ModalSteps refusal;
    refusal.Answer(mrOk);
    // The reason was already shown in the message box, so the exception that ends the run carries
    // no text of its own.
    EXPECT_EQ(ipiText(seRaised([&] { importer.Execute(); })), "<silent>");
    EXPECT_EQ(refusal.Messages, QStringList{app->GetNoRightText(FacInvArtGoodsAmounts)});
  }
  EXPECT_EQ(f->InHandTransesCDS()->RecordCount(), 0);
}

// The options dialog refuses OK without a proforma and without a
// warehouse, in that order, then gives the importer the chosen proforma,
// warehouse, centre, counterparty kind, template and address choice.
TEST_P(IssueProformaImport, TheDialogChecksAndKeepsItsChoices) {
  TExtInvArtCDSFrame* f = newIssue(sale);
  ASSERT_NE(f, nullptr);
  // The dialog is run here without the importer's Execute, so the starting values it shows are set
  // by hand.
  TInvArtProformaImporter importer(f);
  importer.StockKey = st12;
  importer.CenterKey = center;
  importer.OppKind = f->InvArtParams().DefaultOppKind();
  int oppKinds = 0;
  ModalSteps steps;
  // The first OK comes with no proforma chosen. Each refusal shows one message, answered by the
  // next step, and then the same dialog is served again by the step after it.
  steps.Then([](TCustomForm* form) { form->SetModalResult(mrOk); })
      .Answer(mrOk)
      .Then([](TCustomForm* form) {
        auto* dlg = dynamic_cast<TInvArtProformaImportDlg*>(form);
        ASSERT_NE(dlg, nullptr);
        QTimer::singleShot(0, dlg, [dlg] { dlg->btn_Proforma->Click(); });
      })
      .Then([this](TCustomForm* form) {
        auto* list = dynamic_cast<TSimpleSelDlg*>(form);
        ASSERT_NE(list, nullptr);
        list->SelectValue(proforma);
        form->SetModalResult(mrOk);
      })
      .Then([](TCustomForm* form) {
        auto* dlg = dynamic_cast<TInvArtProformaImportDlg*>(form);
        ASSERT_NE(dlg, nullptr);
        // Clears the warehouse now that a proforma is chosen, so the second OK passes the first
        // check and stops at the warehouse.
        dlg->cb_Stock->SetItemIndex(-1);
        form->SetModalResult(mrOk);
      })
      .Answer(mrOk)
      .Then([this, &oppKinds](TCustomForm* form) {
        auto* dlg = dynamic_cast<TInvArtProformaImportDlg*>(form);
        ASSERT_NE(dlg, nullptr);
        // Selects warehouse 15 where the importer began with 12, so the check at the end proves
        // that the dialog's choice was written back.
        RequireStocksDD().FillStockCombo(dlg->cb_Stock, st15);
        EXPECT_EQ(dlg->edt_Center->GetText(), QStringLiteral("3"));
        oppKinds = dlg->cb_OppKind->Items()->Count();
        dlg->edt_Desc->SetText(QStringLiteral("I: $"));
        dlg->cb_CopyDelivAddr->SetChecked(true);
        form->SetModalResult(mrOk);
      });
  bool ok = false;
  // Execute gets the importer itself and writes the choices into it; its result only says whether
  // the dialog was accepted.
  EXPECT_EQ(ipiText(seRaised([&] { ok = TInvArtProformaImportDlg::Execute(&importer); })), "");
  EXPECT_TRUE(ok);
  // Comparing the whole list fixes both the order of the checks and that the last OK raised no
  // further message.
  EXPECT_EQ(steps.Messages,
            (QStringList{QString::fromUtf8(SProformaImportNotChosen), QString::fromUtf8(SMatSetStockNotSet)}));
  EXPECT_GT(oppKinds, 0);
  EXPECT_EQ(importer.SourceKey, proforma);
  EXPECT_EQ(importer.StockKey, st15);
  EXPECT_EQ(importer.CenterKey, center);
  EXPECT_EQ(importer.OppKind, f->InvArtParams().DefaultOppKind());
  EXPECT_FALSE(importer.OppKindCaption.isEmpty());
  EXPECT_EQ(importer.DescTemplate, QStringLiteral("I: $"));
  EXPECT_TRUE(importer.CopyDelivAddr);
}

VIVUR_ACC_ROADS(IssueProformaImport);

}  // namespace
