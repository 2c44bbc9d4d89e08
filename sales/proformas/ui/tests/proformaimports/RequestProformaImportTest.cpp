// A request sheet takes the goods lines of a proforma from its insert
// menu: the proforma chosen in the proforma list, each main line as a sale
// and each auxiliary line as a consumption for what no current or finished
// request asks yet, the skipped lines reported, the links stored with the
// save and read back; a contract brings its adjunct's lines, a second run
// finds nothing left, and the refusals append nothing.
#include "client/AccSysSettings.h"
#include "client/Settings.h"
#include "controls/ZfdBaseEdit.h"
#include "inventory/base/InvKindMaps.h"
#include "inventory/base/ui/ProformaRefs.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/requests/ui/InvProformaImporters.h"
#include "inventory/requests/ui/tests/RequestFixture.h"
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

std::string rpiText(const QString& s) { return s.toStdString(); }

class RequestProformaImport : public RequestScreens {
 protected:
  void SetUp() override {
    RegisterProformasClient();
    RequestScreens::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(QStringLiteral("update _Mats set mat_IsService = 1"));
    insertSheetPlaces(st12, st15, center);
    app->GetUserInf().AuxList.Add(std::make_unique<TUserAuxInf>(false, auxInvCenters, 0, QString()));
    customer = insertKey(
        "insert into _InvCenters (ic_Code, ic_Num, ic_Name, ic_Roles) values ('7', 7, 'buyer', 1) returning ic_Key");
    RequireStocksDD().RefreshStocksCache();
    proforma = doc(0, int(kUserDept), 12, EncodeDate(2024, 5, 2), 0);
    conn->execute(QStringLiteral("update _Proformas set pr_DeliveryAddr = 'gate 3' where pr_Key = ?"),
                  {DbValue(proforma)});
    // a: 5, another request asks 2; b: an auxiliary line of 2; c not
    // confirmed; d ended; e asked for in full; f asked for only by a
    // cancelled request; g continued in a contract.
    a = docLine(proforma, 0, 1024, Currency(5));
    conn->execute(QStringLiteral("update _ProformaTranses set prtr_Desc = 'first' where prtr_Key = ?"), {DbValue(a)});
    askFor(othersLine, a, 2, 0);
    b = docLine(proforma, 1, 2048, Currency(2));
    c = docLine(proforma, 0, 3072, Currency(4), false);
    d = docLine(proforma, 0, 4096, Currency(1), true, 1);
    e = docLine(proforma, 0, 5120, Currency(1));
    askFor(line(r1, me, me), e, 1, 0);
    f = docLine(proforma, 0, 6144, Currency(2));
    askFor(line(r4, me, me), f, 2, 2);
    g = docLine(proforma, 0, 7168, Currency(3));
    const int contract = doc(1, int(kUserDept), 30, EncodeDate(2024, 5, 3), 0);
    const int continued = docLine(contract, 0, 1024, Currency(3));
    conn->execute(QStringLiteral("update _ProformaTranses set prtr_ProformaTransKey = ? where prtr_Key = ?"),
                  {DbValue(g), DbValue(continued)});
  }
  void TearDown() override {
    TInvPreArtProformaImporter::ImportDialog = TInvPreArtProformaImportDlg::Execute;
    RequestScreens::TearDown();
    RemoveClientModule(QStringLiteral("sales/proformas"));
  }
  // A document of the kind (0 proforma, 1 contract, 2 adjunct contract,
  // which adjusts a contract and keeps no customer or terms of its own).
  int doc(int docKind, int dept, int num, TDateTime date, int adjusted) {
    if (docKind == 2)
      return insertKey(
          "insert into _Proformas (pr_DocKind, pr_Dept, pr_Series, pr_Num, pr_Date, pr_AdjProformaKey) values (2, ?, "
          "5, ?, ?, ?) returning pr_Key",
          {DbValue(dept), DbValue(num), DbValue::fromDateTime(date), DbValue(adjusted)});
    return insertKey(
        "insert into _Proformas (pr_DocKind, pr_Dept, pr_Series, pr_Num, pr_Date, pr_CustKey, pr_DebSide, "
        "pr_SalesKindKey, pr_SalesCenterKey, pr_DeliveryCondKey, pr_PaymentMethodKey) values (?, ?, 5, ?, ?, ?, 0, 1, "
        "1, 1, 1) returning pr_Key",
        {DbValue(docKind), DbValue(dept), DbValue(num), DbValue::fromDateTime(date), DbValue(customer)});
  }
  // A main (0) or auxiliary (1) line of the goods.
  int docLine(int document, int transKind, int order, Currency amount, bool confirmed = true, int state = 0) {
    const int key =
        transKind == 1
            ? insertKey(
                  "insert into _ProformaTranses (prtr_ProformaKey, prtr_TransKind, prtr_Order, prtr_MatKey, "
                  "prtr_Amount, prtr_UseMinorUnit, prtr_AuxTransKind, prtr_AuxHide, prtr_Inserter) values (?, 1, ?, "
                  "?, ?, 0, 3, 0, ?) returning prtr_Key",
                  {DbValue(document), DbValue(order), DbValue(mat), DbValue(amount), DbValue(me)})
            : insertKey(
                  "insert into _ProformaTranses (prtr_ProformaKey, prtr_TransKind, prtr_Order, prtr_MatKey, "
                  "prtr_Amount, prtr_UseMinorUnit, prtr_PriceOrg, prtr_PriceKind, prtr_HideUnitPrice, "
                  "prtr_UnitPrice, prtr_Price, prtr_DirectDiscount, prtr_DirectFare, prtr_DirectTax, "
                  "prtr_PaymentMethodKey, prtr_Inserter) values (?, ?, ?, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, ?) "
                  "returning prtr_Key",
                  {DbValue(document), DbValue(transKind), DbValue(order), DbValue(mat), DbValue(amount), DbValue(me)});
    if (confirmed)
      conn->execute(
          QStringLiteral("update _ProformaTranses set prtr_Confirmed = 1, prtr_Confirmer = ? where prtr_Key = ?"),
          {DbValue(me), DbValue(key)});
    conn->execute(QStringLiteral("update _ProformaTranses set prtr_State = ? where prtr_Key = ?"),
                  {DbValue(state), DbValue(key)});
    return key;
  }
  // An adjunct's adjustment of a contract line, confirmed.
  int adjustmentLine(int document, int adjusted, Currency amount) {
    const int key = insertKey(
        "insert into _ProformaTranses (prtr_ProformaKey, prtr_TransKind, prtr_Order, prtr_MatKey, prtr_Amount, "
        "prtr_UseMinorUnit, prtr_PriceOrg, prtr_PriceKind, prtr_HideUnitPrice, prtr_UnitPrice, prtr_Price, "
        "prtr_DirectDiscount, prtr_DirectFare, prtr_DirectTax, prtr_AdjTransKey, prtr_Inserter) values (?, 3, 1024, ?, "
        "?, 0, 2, 0, 0, 0, 0, 0, 0, 0, ?, ?) returning prtr_Key",
        {DbValue(document), DbValue(mat), DbValue(amount), DbValue(adjusted), DbValue(me)});
    conn->execute(
        QStringLiteral("update _ProformaTranses set prtr_Confirmed = 1, prtr_Confirmer = ? where prtr_Key = ?"),
        {DbValue(me), DbValue(key)});
    return key;
  }
  // The stored request line asks the amount of the proforma line.
  void askFor(int requestLine, int proformaLine, int amount, int state) {
    conn->execute(QStringLiteral("update _InvPreTranses set iptr_ProformaTransKey = ?, iptr_Amount = ?, iptr_State = ? "
                                 "where iptr_Key = ?"),
                  {DbValue(proformaLine), DbValue(Currency(amount)), DbValue(state), DbValue(requestLine)});
  }
  // The lines as "order:kind:proforma line:amount:centre" (the designed
  // form leaves the description out).
  static QStringList linesOf(TInvPreArtCDSFrame* f) {
    QStringList all;
    TOrvaCDS* lines = f->TransCDS();
    for (lines->First(); !lines->Eof(); lines->Next())
      all << QStringLiteral("%1:%2:%3:%4:%5")
                 .arg(SheetFieldInt(lines, "iptr_Order"))
                 .arg(SheetFieldInt(lines, "iptr_TransKind"))
                 .arg(SheetFieldInt(lines, "iptr_ProformaTransKey"))
                 .arg(lines->FieldByName(QStringLiteral("iptr_Amount"))->AsCurrency().toString())
                 .arg(SheetFieldInt(lines, "iptr_InvCenterKey"));
    return all;
  }
  QString line(int order, int kind, int ref, const char* amount, int centre) const {
    return QStringLiteral("%1:%2:%3:%4:%5").arg(order).arg(kind).arg(ref).arg(QString::fromLatin1(amount)).arg(centre);
  }
  using RequestScreens::line;
  static QString report(std::initializer_list<std::pair<const char*, int>> parts) {
    QStringList all;
    for (const auto& [text, count] : parts)
      all << FormatV(QString::fromUtf8(text), count);
    return all.join(QStringLiteral("\r\r"));
  }
  // The menu's dialog: the proforma taken from the list, the template and
  // the address asked for, OK.
  void chooseInDialog(ModalSteps& steps, int choice, int& offered, const QString& stockCode = QString()) {
    steps
        .Then([](TCustomForm* form) {
          auto* dlg = dynamic_cast<TInvPreArtProformaImportDlg*>(form);
          ASSERT_NE(dlg, nullptr);
          EXPECT_EQ(rpiText(dlg->Caption()), rpiText(QStringLiteral("فراخواني سطرهاي پيشفاکتور يا قرارداد")));
          TProformaListParams preset;
          dlg->PresetChooser(preset);
          EXPECT_EQ(preset.OpenLines, 1);
          EXPECT_EQ(preset.Dept, int(kUserDept));
          EXPECT_EQ(int(preset.FiscalYearStart), int(EncodeDate(2024, 1, 1)));
          // The list opens from the dialog's own loop.
          QTimer::singleShot(0, dlg, [dlg] { dlg->btn_Proforma->Click(); });
        })
        .Then([choice, &offered](TCustomForm* form) {
          auto* list = dynamic_cast<TSimpleSelDlg*>(form);
          ASSERT_NE(list, nullptr);
          offered = list->lb_Select->Items()->Count();
          list->SelectValue(choice);
          form->SetModalResult(mrOk);
        })
        .Then([stockCode](TCustomForm* form) {
          auto* dlg = dynamic_cast<TInvPreArtProformaImportDlg*>(form);
          ASSERT_NE(dlg, nullptr);
          EXPECT_FALSE(dlg->edt_ProformaDesc->GetText().isEmpty());
          dlg->edt_StockCode->SetText(stockCode);
          dlg->edt_Desc->SetText(QStringLiteral("P: $"));
          dlg->cb_CopyDelivAddr->SetChecked(true);
          form->SetModalResult(mrOk);
        });
  }

  int st12 = 0, st15 = 0, center = 0, customer = 0, proforma = 0;
  int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0;
};

constexpr char kNotConfirmed[] = "%d سطر پيشفاکتور يا قرارداد هنوز تاييد نشدهاند. سطرهاي تاييد نشده فراخواني نشدند.";
constexpr char kEnded[] = "%d سطر پيشفاکتور يا قرارداد خاتمه يافته يا لغو شدهاند. اين سطرها فراخواني نشدند.";
constexpr char kNothingLeft[] =
    "%d سطر پيشفاکتور يا قرارداد فاقد مانده درخواست نشده ميباشند. اين سطرها فراخواني نشدند.";
constexpr char kContracted[] = " %d سطر پيشفاكتور به قرارداد متصل شده است. اين سطرها فراخواني نشدند.";

// From the menu through the proforma list: the sale lines by their order,
// then the consumption line, each for what is left to request, the skipped
// lines counted; the address copied; saved, the links stored and read
// back; the same proforma again gives nothing but the report.
TEST_P(RequestProformaImport, AProformasOpenLinesAreRequestedForWhatIsLeft) {
  TInvPreArtCDSFrame* sheet = fresh(EncodeDate(2024, 6, 1));
  ASSERT_NE(sheet, nullptr);
  ASSERT_NE(sheet->mi_ImportProformaTrans, nullptr);
  EXPECT_TRUE(sheet->mi_ImportProformaTrans->Visible());
  ASSERT_TRUE(sheet->mi_ImportProformaTrans->Enabled());
  int offered = 0;
  {
    ModalSteps steps;
    chooseInDialog(steps, proforma, offered);
    steps.Answer(mrYes).Answer(mrOk);
    EXPECT_EQ(rpiText(rqRaised([&] { sheet->mi_ImportProformaTrans->Click(); })), "");
    ASSERT_EQ(steps.Messages.size(), 2);
    EXPECT_TRUE(steps.Messages[0].contains(QStringLiteral("تعداد سطرهاي قابل فراخواني: 7")))
        << rpiText(steps.Messages[0]);
    EXPECT_TRUE(steps.Messages[0].contains(QStringLiteral("شرح: P: $")));
    // The designed form has no delivery address: said after the skips.
    EXPECT_EQ(rpiText(steps.Messages[1]),
              rpiText(report({{kNotConfirmed, 1}, {kEnded, 1}, {kNothingLeft, 1}, {kContracted, 1}}) +
                      QStringLiteral("\r\r") + QString::fromUtf8(SInvPreArtNoDelivAddrField)));
  }
  // The proforma and the contract are of the department and still open.
  EXPECT_EQ(offered, 2);
  const QStringList expected = {line(1024, 6, a, "3", customer), line(2048, 6, f, "2", customer),
                                line(3072, 7, b, "2", customer)};
  EXPECT_EQ(linesOf(sheet), expected);
  EXPECT_EQ(sheet->DynCDS->FindField(QStringLiteral("ipart_DelivAddr")), nullptr);
  {
    ModalSteps none;
    ASSERT_TRUE(sheet->ApplyUpdates());
  }
  const int saved = keyOf(sheet);
  ASSERT_GT(saved, 0);
  auto cur = conn->query(QStringLiteral("select iptr_ProformaTransKey, iptr_Amount, iptr_TransKind from _InvPreTranses "
                                        "where iptr_InvPreArtKey = ? order by iptr_Order"),
                         {DbValue(saved)});
  QStringList stored;
  while (cur->next())
    stored << QStringLiteral("%1:%2:%3")
                  .arg(cur->value(0).toInt())
                  .arg(Currency::fromRaw(cur->value(1).toInt64()).toString())
                  .arg(cur->value(2).toInt());
  EXPECT_EQ(stored, (QStringList{QStringLiteral("%1:3:6").arg(a), QStringLiteral("%1:2:6").arg(f),
                                 QStringLiteral("%1:2:7").arg(b)}));
  TInvPreArtCDSFrame* again = open(saved);
  ASSERT_NE(again, nullptr);
  TOrvaCDS* read = again->TransCDS();
  ASSERT_EQ(read->RecordCount(), 3);
  for (read->First(); !read->Eof(); read->Next())
    EXPECT_EQ(read->FieldByName(QStringLiteral("iptr_ProformaSeriesNum"))->AsString(), QStringLiteral("5/12"));

  // Everything asked for now: a second sheet gets no line.
  TInvPreArtCDSFrame* second = fresh(EncodeDate(2024, 6, 2));
  ASSERT_NE(second, nullptr);
  TInvPreArtProformaImporter::ImportDialog = [](TInvPreArtProformaImporter*) { return true; };
  {
    TInvPreArtProformaImporter importer(second);
    importer.SourceKey = proforma;
    ModalSteps steps;
    steps.Answer(mrYes).Answer(mrOk);
    EXPECT_EQ(rpiText(rqRaised([&] { importer.Execute(); })), "");
    ASSERT_EQ(steps.Messages.size(), 2);
    EXPECT_EQ(rpiText(steps.Messages[1]),
              rpiText(report({{kNotConfirmed, 1}, {kEnded, 1}, {kNothingLeft, 4}, {kContracted, 1}})));
  }
  EXPECT_EQ(second->TransCDS()->RecordCount(), 0);
}

// A contract brings its adjunct contract's lines: the adjustment counts in
// the line it adjusts, a new line of the adjunct comes after the
// contract's; an adjunct chosen stands for its contract. A sheet kind of
// sales only takes no consumption line.
TEST_P(RequestProformaImport, AContractBringsItsAdjunctsLines) {
  const int contract = doc(1, int(kUserDept), 40, EncodeDate(2024, 5, 10), 0);
  const int main = docLine(contract, 0, 1024, Currency(4));
  const int aux = docLine(contract, 1, 2048, Currency(1));
  const int adjunct = doc(2, int(kUserDept), 41, EncodeDate(2024, 5, 20), contract);
  adjustmentLine(adjunct, main, Currency(2));
  const int added = docLine(adjunct, 0, 2048, Currency(1));
  EXPECT_EQ(MainProformaKey(adjunct), contract);
  EXPECT_EQ(MainProformaKey(contract), contract);
  TInvPreArtProformaImporter::ImportDialog = [](TInvPreArtProformaImporter*) { return true; };
  // Both kinds, then a kind of sales only.
  const int salesOnly = insertKey(
      "insert into _InvPreArtKinds (ipak_Code, ipak_Name, ipak_TransKinds, ipak_DefaultTransKind) values (9, "
      "'sales', ?, 6) returning ipak_Key",
      {DbValue(1 << InvKindMaps::PreKindIndex(6))});
  const struct {
    int kindKey;
    QStringList lines;
  } cases[] = {
      {kind,
       {line(1024, 6, main, "6", customer), line(2048, 6, added, "1", customer), line(3072, 7, aux, "1", customer)}},
      {salesOnly, {line(1024, 6, main, "6", customer), line(2048, 6, added, "1", customer)}},
  };
  for (const auto& c : cases) {
    ModalSteps header;
    header.Then([](TCustomForm* form) { form->SetModalResult(mrOk); });
    TInvPreArtCDSFrame* sheet = NewInvPreArt(c.kindKey, EncodeDate(2024, 6, 1), false);
    ASSERT_NE(sheet, nullptr);
    TInvPreArtProformaImporter importer(sheet);
    importer.SourceKey = MainProformaKey(adjunct);
    ModalSteps steps;
    steps.Answer(mrYes);
    EXPECT_EQ(rpiText(rqRaised([&] { importer.Execute(); })), "");
    EXPECT_EQ(linesOf(sheet), c.lines) << c.kindKey;
  }
}

// Refused before anything is appended: a sheet kind of neither sales nor
// consumption (its menu item hidden), a document without goods lines, a
// proforma of another department the caller may not read, and the list
// without its facility.
TEST_P(RequestProformaImport, RefusalsAppendNothing) {
  {
    ModalSteps header;
    header.Then([](TCustomForm* form) { form->SetModalResult(mrOk); });
    TInvPreArtCDSFrame* none = NewInvPreArt(emptyKind, EncodeDate(2024, 6, 1), false);
    ASSERT_NE(none, nullptr);
    EXPECT_FALSE(none->mi_ImportProformaTrans->Visible());
    EXPECT_EQ(rpiText(rqRaised([&] { TInvPreArtProformaImporter(none).Execute(); })),
              rpiText(QString::fromUtf8(SPreProformaNoKinds)));
  }
  const int empty = doc(0, int(kUserDept), 50, EncodeDate(2024, 5, 5), 0);
  const int otherDept = doc(0, int(kUserDept) + 1, 51, EncodeDate(2024, 5, 5), 0);
  docLine(otherDept, 0, 1024, Currency(3));
  TInvPreArtProformaImporter::ImportDialog = [](TInvPreArtProformaImporter*) { return true; };
  withoutFacilities({216});
  for (const int source : {empty, otherDept}) {
    TInvPreArtCDSFrame* sheet = fresh(EncodeDate(2024, 6, 1));
    ASSERT_NE(sheet, nullptr);
    TInvPreArtProformaImporter importer(sheet);
    importer.SourceKey = source;
    ModalSteps none;
    EXPECT_EQ(rpiText(rqRaised([&] { importer.Execute(); })), rpiText(QString::fromUtf8(SProformaNoGoodsLines)))
        << source;
    EXPECT_EQ(sheet->TransCDS()->RecordCount(), 0);
  }
  // The chooser offers neither of them: one has nothing to request, the
  // other is another department's.
  TProformaListParams p;
  p.OpenLines = 1;
  QList<int> keys;
  for (const TProformaChoice& choice : ReadProformaChoices(p))
    keys << choice.Key;
  EXPECT_FALSE(keys.contains(empty));
  EXPECT_FALSE(keys.contains(otherDept));
  EXPECT_TRUE(keys.contains(proforma));

  withoutFacilities({FacProformaList});
  ModalSteps refusal;
  refusal.Answer(mrOk);
  int key = 0;
  QString text;
  EXPECT_EQ(rpiText(rqRaised([&] { ProformaRefs::SelectProforma(key, text, QString(), p); })), "<silent>");
  EXPECT_EQ(refusal.Messages, QStringList{app->GetNoRightText(FacProformaList)});
}

// The imported lines are an ordinary save: a proforma line cancelled by
// someone else after the import is refused by the server's rules, nothing
// is stored and the lines stay in the editor to be corrected.
TEST_P(RequestProformaImport, TheServerJudgesTheImportedLines) {
  TInvPreArtCDSFrame* sheet = fresh(EncodeDate(2024, 6, 1));
  ASSERT_NE(sheet, nullptr);
  TInvPreArtProformaImporter::ImportDialog = [](TInvPreArtProformaImporter*) { return true; };
  TInvPreArtProformaImporter importer(sheet);
  importer.SourceKey = proforma;
  {
    ModalSteps steps;
    steps.Answer(mrYes).Answer(mrOk);
    EXPECT_EQ(rpiText(rqRaised([&] { importer.Execute(); })), "");
  }
  ASSERT_EQ(sheet->TransCDS()->RecordCount(), 3);
  conn->execute(QStringLiteral("update _ProformaTranses set prtr_State = 2 where prtr_Key = ?"), {DbValue(f)});
  const int before = number(QStringLiteral("select count(*) from _InvPreTranses"));
  {
    ModalSteps refusal;
    refusal.Answer(mrOk);
    bool saved = true;
    rqRaised([&] { saved = sheet->ApplyUpdates(); });
    EXPECT_FALSE(saved);
    ASSERT_EQ(refusal.Messages.size(), 1);
    EXPECT_TRUE(refusal.Messages[0].contains(
        QStringLiteral("سطر پيشفاكتور يا قرارداد مرجع انتخاب شده براي رخداد درخواست كالا، لغو شده است.")))
        << rpiText(refusal.Messages[0]);
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvPreTranses")), before);
  EXPECT_EQ(sheet->TransCDS()->RecordCount(), 3);
}

// The centres of the new lines: an auxiliary kind's from the system
// settings, else the customer; a sale's from the settings only where
// customers and centres may differ. A settings centre that is no leaf is
// refused on its line, which the question lets pass.
TEST_P(RequestProformaImport, TheCentresComeFromTheSettingsOrTheCustomer) {
  const int leaf = insertKey(
      "insert into _InvCenters (ic_Code, ic_Num, ic_Name, ic_Roles) values ('6', 6, 'service', 1) returning "
      "ic_Key");
  const int group = insertKey(
      "insert into _InvCenters (ic_Code, ic_Num, ic_Name, ic_Roles) values ('8', 8, 'branches', 1) "
      "returning ic_Key");
  insertKey(
      "insert into _InvCenters (ic_ParentKey, ic_Code, ic_Num, ic_Name, ic_Roles) values (?, '801', 1, 'east', 1) "
      "returning ic_Key",
      {DbValue(group)});
  TAccSysSettings& sys = *app->GetSettings()->GetSysSettings();
  TInvPreArtProformaImporter::ImportDialog = [](TInvPreArtProformaImporter*) { return true; };
  const struct {
    const char* what;
    int auxCenter, salesCenter;
    bool mismatch;
    int saleCentre, auxCentre;  // 0: the line refused
  } cases[] = {
      {"no settings", 0, 0, false, customer, customer},
      {"an auxiliary centre", leaf, 0, false, customer, leaf},
      {"a sales centre where centres follow customers", 0, leaf, false, customer, customer},
      {"a sales centre where they may differ", 0, leaf, true, leaf, customer},
      {"a group as the auxiliary centre", group, 0, false, customer, 0},
  };
  for (const auto& c : cases) {
    sys.SetAuxIC(3, c.auxCenter);
    sys.SRevMainICKey = c.salesCenter;
    app->SysInf().AllowCustICMismatch = c.mismatch;
    TInvPreArtCDSFrame* sheet = fresh(EncodeDate(2024, 6, 1));
    ASSERT_NE(sheet, nullptr);
    TInvPreArtProformaImporter importer(sheet);
    importer.SourceKey = proforma;
    ModalSteps steps;
    steps.Answer(mrYes);
    if (c.auxCentre == 0)
      steps.Answer(mrYes);
    steps.Answer(mrOk);
    EXPECT_EQ(rpiText(rqRaised([&] { importer.Execute(); })), "") << c.what;
    QStringList expected = {line(1024, 6, a, "3", c.saleCentre), line(2048, 6, f, "2", c.saleCentre)};
    if (c.auxCentre)
      expected << line(3072, 7, b, "2", c.auxCentre);
    EXPECT_EQ(linesOf(sheet), expected) << c.what;
    if (c.auxCentre == 0) {
      ASSERT_EQ(steps.Messages.size(), 3) << c.what;
      EXPECT_TRUE(steps.Messages[1].contains(QStringLiteral("يك مركز عملياتي (سطح آخر) نيست"))) << c.what;
    }
    sheet->TransCDS()->CancelUpdates();
  }
}

// The proforma dialog refuses OK without a proforma and takes the chosen
// one's key (an adjunct's contract), the warehouse code's key, the
// template and the address choice.
TEST_P(RequestProformaImport, TheDialogChecksAndKeepsItsChoices) {
  TInvPreArtCDSFrame* sheet = fresh(EncodeDate(2024, 6, 1));
  ASSERT_NE(sheet, nullptr);
  TInvPreArtProformaImporter importer(sheet);
  int offered = 0;
  ModalSteps steps;
  steps.Then([](TCustomForm* form) { form->SetModalResult(mrOk); }).Answer(mrOk);
  chooseInDialog(steps, proforma, offered, QStringLiteral("12"));
  bool ok = false;
  EXPECT_EQ(rpiText(rqRaised([&] { ok = TInvPreArtProformaImportDlg::Execute(&importer); })), "");
  EXPECT_TRUE(ok);
  ASSERT_GE(steps.Messages.size(), 1);
  EXPECT_EQ(rpiText(steps.Messages[0]), rpiText(QString::fromUtf8(SProformaImportNotChosen)));
  EXPECT_EQ(importer.SourceKey, proforma);
  EXPECT_EQ(importer.StockKey, st12);
  EXPECT_EQ(importer.DescTemplate, QStringLiteral("P: $"));
  EXPECT_TRUE(importer.CopyDelivAddr);
  EXPECT_FALSE(importer.ProformaCaption.isEmpty());
}

VIVUR_ACC_ROADS(RequestProformaImport);

}  // namespace
