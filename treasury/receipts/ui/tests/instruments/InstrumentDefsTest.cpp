// The instruments' definition module against a real server on both
// backends, in process and over vivur-server: the definition as the
// screens read it, the captions of kinds, types and states, the next sheet
// of a cheque book, the entity code of the parameter dialogs, and the
// standard texts' picker and definition dialog.
#include "../ReceiptsFixture.h"

#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/XMLUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "treasury/receipts/ui/CFCDocsDD_DM.h"
#include "treasury/receipts/ui/CFCStdTextsDlgs.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

QString tx(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TEST(CFCDocsDefinition, TheDefinitionIsTheInstrumentTableWithItsRemainders) {
  RegisterReceiptsDDModules();
  TCFCDocsDD_DM& dm = RequireCFCDocsDD();
  ASSERT_NE(dm.dd_CFCDocs, nullptr);
  EXPECT_EQ(dm.dd_CFCDocs->DDId, 158);
  EXPECT_EQ(dm.dd_CFCDocs->XL_BaseLOName, QStringLiteral("OrvaCFCDocList"));
  TDataSetDef& d = *dm.dsd_CFCDocs;
  EXPECT_EQ(d.TableName, QStringLiteral("_CFCDocs"));
  QStringList joins;
  for (int i = 0; i < d.JoinTables()->Count(); ++i)
    joins << d.JoinTables()->Items(i)->TableName + QLatin1Char(':') + d.JoinTables()->Items(i)->JoinExp;
  EXPECT_EQ(joins, (QStringList{"_CFCChequeBooks:cfcd_ChequeBookKey = cfccb_Key", "_OpCenters:cfccb_CenterKey = op_Key",
                                "DocRemFunc:cfcd_Key = cfcdr_Key", "_Dets cfcdd:cfcd_DetKey = cfcdd.det_Key"}));
  QStringList names;
  for (int i = 0; i < d.Fields()->Count(); ++i)
    names << d.Fields()->GetItem(i)->FieldName;
  EXPECT_EQ(names.size(), 42);
  EXPECT_EQ(names.mid(0, 9), (QStringList{"cfcd_Order", "cfcd_Key", "cfcd_ChequeBookKey", "cfcd_Type", "cfcd_Kind",
                                          "cfcd_State", "cfccb_Desc", "cfcd_Num", "cfcd_Date"}));
  EXPECT_EQ(names.last(), QStringLiteral("op_PersonInCharge"));
  // What is read but never written.
  for (const char* name : {"cfcd_State", "cfccb_Desc", "cfcd_DetCode", "cfcdr_Rem", "cfcdr_RemNeg", "op_Code"})
    EXPECT_EQ(int(d.FindField(QString::fromLatin1(name))->ProviderFlags), 0) << name;
  EXPECT_TRUE(d.FindField(QStringLiteral("cfccb_Desc"))->SQLExpr.startsWith(QStringLiteral("op_Name + ' ['")));
  QList<int> ids;
  for (int i = 0; i < dm.dd_CFCDocs->VirtualFields()->Count(); ++i)
    ids << dm.dd_CFCDocs->VirtualFields()->Items(i)->ContentId;
  EXPECT_EQ(ids, (QList<int>{240, 241, 242, 243, 244, 245, 246, 247}));
  // Captions of one value and of a set.
  const struct {
    QString got;
    const char* want;
  } captions[] = {
      {dm.GetDocKindName(0), "ساير"},           {dm.GetDocKindName(2), "چك پول"},
      {dm.GetDocTypeName(3), "پرداخت نقدي"},    {dm.GetDocStateName(2), "خارج شده"},
      {dm.GetDocStatesText(3), "جديد + موجود"}, {dm.GetDocKindName(7), ""},
  };
  for (const auto& c : captions)
    EXPECT_EQ(c.got, tx(c.want));
}

TEST(CFCStdTexts, ThePickerOffersTheCurrentTextFirstAndEachTextOnce) {
  const struct {
    const char* current;
    const char* stored;
    QStringList want;
  } cases[] = {
      {"Ali", "ali\r\nReza\r\n\r\nReza", {"Ali", "Reza"}},
      {"", "\n\nحسن\r\nحسن", {tx("حسن")}},
      {"x", "", {"x"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CFCStdPickerEntries(tx(c.current), tx(c.stored)), c.want) << c.stored;
  QString many;
  for (int i = 0; i < 10005; ++i)
    many += QStringLiteral("t%1\n").arg(i);
  const QStringList capped = CFCStdPickerEntries(QStringLiteral("first"), many);
  EXPECT_EQ(capped.size(), CFCStdMaxEntries);
  EXPECT_EQ(capped.first(), QStringLiteral("first"));
  EXPECT_EQ(capped.last(), QStringLiteral("t9998"));
}

class InstrumentDefs : public ReceiptsTest {
 protected:
  void SetUp() override {
    ReceiptsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    RequireCFCDocsDD();
  }
  // A cheque book of sheets first .. first + count - 1 with instruments of
  // the numbers; its key.
  int book(int first, int count, std::initializer_list<int> used) {
    static int centres = 0;
    const int c = centre(QStringLiteral("b%1").arg(++centres), 1, "bank");
    conn->execute(
        QStringLiteral("insert into _CFCChequeBooks (cfccb_CenterKey, cfccb_StNum, cfccb_Count) values (?, ?, ?)"),
        {DbValue(c), DbValue(first), DbValue(count)});
    const int key = number(QStringLiteral("select max(cfccb_Key) from _CFCChequeBooks"));
    for (int n : used)
      conn->execute(
          QStringLiteral("insert into _CFCDocs (cfcd_Type, cfcd_Kind, cfcd_Num, cfcd_Date, cfcd_ChequeBookKey) "
                         "values (1, 1, ?, '2024-01-01 00:00:00', ?)"),
          {DbValue(n), DbValue(key)});
    return key;
  }
  // A row of the instrument list as the handlers see it.
  void row(TClientDataSet& ds, int key, int chequeBook, int num) {
    ds.FieldDefs().Add(QStringLiteral("cfcd_Key"), TFieldType::ftInteger);
    ds.FieldDefs().Add(QStringLiteral("cfcd_ChequeBookKey"), TFieldType::ftInteger);
    ds.FieldDefs().Add(QStringLiteral("cfcd_Num"), TFieldType::ftInteger);
    ds.CreateDataSet();
    ds.Append();
    if (key)
      ds.FieldByName(QStringLiteral("cfcd_Key"))->SetAsInteger(key);
    if (chequeBook)
      ds.FieldByName(QStringLiteral("cfcd_ChequeBookKey"))->SetAsInteger(chequeBook);
    ds.FieldByName(QStringLiteral("cfcd_Num"))->SetAsInteger(num);
  }
};

// The next sheet is the highest used plus one; gaps stay unused; the last
// sheet used refuses; only new rows with a book are offered one.
TEST_P(InstrumentDefs, TheNextSheetFollowsTheHighestUsed) {
  TCFCDocsDD_DM& dm = RequireCFCDocsDD();
  const struct {
    int first, count;
    std::initializer_list<int> used;
    int want;
  } cases[] = {
      {100, 50, {100, 101, 105}, 106},
      {100, 50, {}, 100},
      {1, 3, {2}, 3},
  };
  for (const auto& c : cases) {
    TClientDataSet ds;
    row(ds, 0, book(c.first, c.count, c.used), 0);
    dm.SuggestChequeNum(ds);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("cfcd_Num"))->AsInteger(), c.want) << c.first << "+" << c.count;
  }
  {
    TClientDataSet ds;
    row(ds, 0, book(100, 50, {149}), 0);
    try {
      dm.SuggestChequeNum(ds);
      ADD_FAILURE() << "the last sheet was used";
    } catch (const Exception& e) {
      EXPECT_EQ(e.message(), tx(SCFCChequeBookUsedUp));
    }
  }
  // A number already there is replaced only when the user agrees.
  for (auto [answer, want] : {std::pair{mrNo, 7}, std::pair{mrYes, 101}}) {
    TClientDataSet ds;
    row(ds, 0, book(100, 5, {100}), 7);
    ModalSteps steps;
    steps.Answer(answer);
    dm.SuggestChequeNum(ds);
    EXPECT_EQ(steps.Messages, QStringList{tx(SCFCSheetSuggested).replace(QLatin1String("%d"), QStringLiteral("101"))});
    EXPECT_EQ(ds.FieldByName(QStringLiteral("cfcd_Num"))->AsInteger(), want);
  }
  // A stored row, or one without a book, gets the error box and no number.
  for (auto [key, chequeBook] : {std::pair{5, book(1, 9, {})}, std::pair{0, 0}}) {
    TClientDataSet ds;
    row(ds, key, chequeBook, 0);
    ModalSteps steps;
    steps.Answer(mrOk);
    dm.SuggestChequeNum(ds);
    EXPECT_EQ(steps.Messages, QStringList{tx(SCFCSuggestOnlyNew)});
    EXPECT_EQ(ds.FieldByName(QStringLiteral("cfcd_Num"))->AsInteger(), 0);
  }
}

// A known entity code gives its key; an unknown one asks, and No ends the
// operation silently.
TEST_P(InstrumentDefs, AnEntityCodeTurnsIntoItsKey) {
  const int bank = centre(QStringLiteral("10"), 1, "bank");
  const int acc = account({{"acc_num", 1}, {"acc_name", "a"}});
  conn->execute(QStringLiteral("insert into _CFCAccPacks (cfcap_Code, cfcap_Name, cfcap_CenterKey, cfcap_AccKey) "
                               "values ('10/1', 'p', ?, ?)"),
                {DbValue(bank), DbValue(acc)});
  const int key = number(QStringLiteral("select cfcap_Key from _CFCAccPacks"));
  QString code = QStringLiteral("10/1");
  int got = 0;
  RequireCFCDocsDD().SelectAccPackByCode(code, got);
  EXPECT_EQ(got, key);
  code = QStringLiteral("99");
  got = 0;
  ModalSteps steps;
  steps.Answer(mrNo);
  EXPECT_THROW(RequireCFCDocsDD().SelectAccPackByCode(code, got), EAbort);
  EXPECT_EQ(steps.Messages, QStringList{tx(SCFCAccPackUnknown).replace(QLatin1String("%s"), QStringLiteral("99"))});
  EXPECT_EQ(got, 0);
}

// Texts defined in one session are offered in another; the picker shows
// the field's text first, once; OK returns the edit's text, Cancel nothing.
TEST_P(InstrumentDefs, StandardTextsDefinedInOneSessionAreOfferedInAnother) {
  ModalSteps steps;
  steps.Then([](TCustomForm* f) {
    auto* d = dynamic_cast<TCFCStdAboutDueToDefDlg*>(f);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Caption(), tx(SCFCStdDefCaption));
    d->mem_DueTo->SetText(tx("شركت الف\nAli"));
    d->mem_About->SetText(tx("خريد"));
    f->SetModalResult(mrOk);
  });
  EXPECT_TRUE(TCFCStdAboutDueToDefDlg::Execute());
  TDOMDocument doc;
  doc.loadXML(QStringLiteral("<RQST/>"));
  second()->SendRequest(209, doc);
  // The memos' texts as they stand, a line end after each line.
  EXPECT_EQ(GetXMLAttrStr(doc.documentElement(), QStringLiteral("DueTo")), tx("شركت الف\r\nAli\r\n"));
  EXPECT_EQ(GetXMLAttrStr(doc.documentElement(), QStringLiteral("About")), tx("خريد\r\n"));

  QStringList shown;
  steps.Then([&](TCustomForm* f) {
    auto* d = dynamic_cast<TCFCStdAboutDueToDlg*>(f);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Caption(), tx(SCFCStdDueToCaption));
    for (int i = 0; i < d->lb_Texts->Count(); ++i)
      shown << d->lb_Texts->Items()->Strings(i);
    d->lb_Texts->SetItemIndex(1);
    d->ChooseSelected();
    f->SetModalResult(mrOk);
  });
  QString text = QStringLiteral("ALI");
  EXPECT_TRUE(TCFCStdAboutDueToDlg::Execute(CFCStdDueTo, text));
  EXPECT_EQ(shown, (QStringList{"ALI", tx("شركت الف")}));
  EXPECT_EQ(text, tx("شركت الف"));
  steps.Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
  EXPECT_FALSE(TCFCStdAboutDueToDlg::Execute(CFCStdAbout, text));
  EXPECT_EQ(text, tx("شركت الف"));
  // An empty memo empties its list for everyone.
  steps.Then([](TCustomForm* f) {
    dynamic_cast<TCFCStdAboutDueToDefDlg*>(f)->mem_About->SetText(QString());
    f->SetModalResult(mrOk);
  });
  EXPECT_TRUE(TCFCStdAboutDueToDefDlg::Execute());
  doc.loadXML(QStringLiteral("<RQST/>"));
  second()->SendRequest(209, doc);
  EXPECT_EQ(GetXMLAttrStr(doc.documentElement(), QStringLiteral("About")), QString());
}

VIVUR_ACC_ROADS(InstrumentDefs);
