// A receipt written to its exchange file and read back into a new receipt
// by code: the goods item's code is moved to another item in between, so
// the new sheet holds the keys the codes have now. The code look-ups'
// refusals, a file refused before anything is appended, the kinds a file
// line turns into, the orders of the appended lines and the amounts of a
// file written under another decimal separator.
#include "inventory/documents/ui/tests/rcvxfer/RcvSampleSheets.h"

namespace {

class RcvExchangeFile : public RcvSampleSheets {};

// Saved through the editor's menu and imported through it into a new
// receipt after the goods code moved to another item: the stored sheets
// are equal by code; the root's description keeps its "&amp;"; the file
// passes xmllint and carries the amounts with "." and four decimals.
TEST_P(RcvExchangeFile, ASavedReceiptImportsIntoANewOneByCode) {
  TRcvInvArtCDSFrame* f = sourceReceipt();
  ASSERT_NE(f, nullptr);
  const QStringList before = stored(f);
  ASSERT_EQ(before.size(), 5) << before.join(QLatin1Char('\n')).toStdString();
  const QString file = path("receipt-vq.xml");
  QFile::remove(file);
  {
    RcvFileAnswer answer(file);
    EXPECT_EQ(seRaised([&] { f->mi_SaveEAR->Click(); }), QString());
  }
  ASSERT_TRUE(QFileInfo::exists(file));
  if (!QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())
    EXPECT_EQ(QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file}), 0);
  if (const QString python = QStandardPaths::findExecutable(QStringLiteral("python3")); !python.isEmpty()) {
    // Another XML reader sees the lines' business values: goods, amount,
    // price, counterparty kind and price parts.
    QProcess p;
    p.start(python, {QStringLiteral("-c"),
                     QStringLiteral("import sys, xml.etree.ElementTree as T\n"
                                    "r = T.parse(sys.argv[1]).getroot()\n"
                                    "print(r.tag, r.get('Stock'), r.get('Class'))\n"
                                    "for e in r.findall('_InvTrans'):\n"
                                    "  print(*[e.get(a, '-') for a in ('Mat', 'Amount', 'Price', 'OppKind', "
                                    "'Transport', 'Discount', 'OpAcc')])\n"),
                     file});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QStringList seen = QString::fromUtf8(p.readAllStandardOutput()).trimmed().split(QLatin1Char('\n'));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("_VQXML 12 0"),
                                 QStringLiteral("0107 2.0000 50.0000 2 - - %1").arg(vendorCode),
                                 QStringLiteral("0107 3.0000 700.5000 1 100.0000 10.1250 -")}));
  }
  TDOMDocument doc;
  ASSERT_TRUE(doc.load(file));
  const TDOMNode root = doc.documentElement();
  EXPECT_EQ(root.getAttribute(QStringLiteral("Class")), QStringLiteral("0"));
  EXPECT_EQ(UnescapeXMLText(root.getAttribute(QStringLiteral("Desc"))), QStringLiteral("bolts & nuts &amp; more"));
  EXPECT_EQ(root.getAttribute(QStringLiteral("Stock")), QStringLiteral("12"));
  EXPECT_FALSE(root.getAttribute(QStringLiteral("Note")).isEmpty());
  const TDOMNode first = root.selectSingleNode(QStringLiteral("_InvTrans[@OppKind='1']"));
  ASSERT_FALSE(first.isNull());
  EXPECT_FALSE(HasXMLAttr(first, QStringLiteral("TransKind"))) << "kind 0 is left out";
  EXPECT_EQ(first.getAttribute(QStringLiteral("Price")), QStringLiteral("700.5000"));
  EXPECT_EQ(first.getAttribute(QStringLiteral("Discount")), QStringLiteral("10.1250"));
  EXPECT_EQ(first.getAttribute(QStringLiteral("Mat")), QStringLiteral("0107"));
  EXPECT_FALSE(HasXMLAttr(first, QStringLiteral("Key")));
  const TDOMNode dedicated = root.selectSingleNode(QStringLiteral("_InvTrans[@OppKind='2']"));
  ASSERT_FALSE(dedicated.isNull());
  EXPECT_EQ(dedicated.getAttribute(QStringLiteral("OpAcc")), vendorCode);
  EXPECT_EQ(dedicated.getAttribute(QStringLiteral("OpDesc")), QStringLiteral("vendor line"));
  EXPECT_EQ(root.selectSingleNode(QStringLiteral("_FTrans")).getAttribute(QStringLiteral("Deb")),
            QStringLiteral("25.0000"));
  EXPECT_FALSE(HasXMLAttr(root.selectSingleNode(QStringLiteral("_FTrans")), QStringLiteral("Cre")));
  EXPECT_EQ(root.selectSingleNode(QStringLiteral("_GOTrans")).getAttribute(QStringLiteral("Acc")), accCode);
  f->EnterViewMode();

  // The code 0107 now names another item: the file's lines take its key.
  conn->execute(QStringLiteral("update _Mats set mat_Code = '0199' where mat_Key = ?"), {DbValue(mat)});
  const int pat = number(QStringLiteral("select mat_FinPatKey from _Mats where mat_Key = ?"), {DbValue(mat)});
  const int other =
      key("insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey, mat_IsService) select '0107', 'bolt2', "
          "mat_Unit, mat_FinPatKey, 1 from _Mats where mat_Key = ? returning mat_Key",
          {DbValue(mat)});
  ASSERT_NE(pat, 0);
  for (int st : {st12, st15})
    conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey) values (?, ?)"),
                  {DbValue(other), DbValue(st)});
  TRcvInvArtCDSFrame* g = newReceipt();
  ASSERT_NE(g, nullptr);
  set(g->DynCDS.get(), "iart_StockKey", st15);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* d = dynamic_cast<TConfirmImportVQEInvArtDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->lbl_Class->Caption(), GetInvArtClassCaption(0));
      EXPECT_EQ(d->lbl_TransCount->Caption(), QStringLiteral("2 + 1 سطر آزاد + طرف حساب عمومي"));
      EXPECT_EQ(d->mem_Desc->Lines()->Text().trimmed(), QStringLiteral("bolts & nuts &amp; more"));
      EXPECT_FALSE(d->cb_ImportInvArtInf->Checked());
      EXPECT_TRUE(d->cb_ImportGenOpp->Checked());
      EXPECT_TRUE(d->cb_ImportFreeTranses->Checked());
      d->cb_ImportInvArtInf->SetChecked(true);
      d->btn_OK->Click();
    });
    RcvFileAnswer answer(file);
    EXPECT_EQ(seRaised([&] { g->mi_ImportVQEInvArt->Click(); }), QString());
  }
  EXPECT_EQ(g->InHandTransesCDS()->RecordCount(), 2);
  save(g);
  EXPECT_EQ(text("select art_Desc from _Arts where art_Key = ?", artOf(sheetKeyOf(g))),
            QStringLiteral("bolts & nuts &amp; more"));
  EXPECT_EQ(number(QStringLiteral("select iart_StockKey from _InvArts where iart_Key = ?"), {DbValue(sheetKeyOf(g))}),
            st12)
      << "the header's warehouse by its code";
  EXPECT_EQ(stored(g), before);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTranses where itr_ArtKey = ? and itr_MatKey = ?"),
                   {DbValue(artOf(sheetKeyOf(g))), DbValue(other)}),
            2);
  g->Free();
  f->Free();
}

// Each look-up's refusal of an unknown code or of a group; a goods item
// that is a service or of no kind.
TEST_P(RcvExchangeFile, TheLookUpsRefuseUnknownCodesAndGroups) {
  const int group = AccTrees::InsertRow(*conn, AccTrees::Accs(),
                                        {{"acc_num", 5}, {"acc_name", "groupacc"}, {"acc_childrendigitcount", 2}});
  const QString groupCode = text("select acc_Code from _Accs where acc_Key = ?", group);
  const int dgroup =
      AccTrees::InsertRow(*conn, AccTrees::Dets(), {{"det_num", 6}, {"det_name", "dg"}, {"det_childrendigitcount", 2}});
  const QString dgroupCode = text("select det_Code from _Dets where det_Key = ?", dgroup);
  key("insert into _InvCenters (ic_Code, ic_Num, ic_Name, ic_CDC) values ('8', 8, 'region', 2) returning ic_Key");
  key("insert into _Mats (mat_Code, mat_Name, mat_CDC) values ('02', 'tools', 2) returning mat_Key");
  key("insert into _Mats (mat_Code, mat_Name, mat_IsService) values ('0301', 'repair', 0) returning mat_Key");
  key("insert into _Mats (mat_Code, mat_Name, mat_IsService) values ('0302', 'unknown', 2) returning mat_Key");
  TRcvInvArtCDSFrame* f = newReceipt();
  ASSERT_NE(f, nullptr);
  TInvArtEARImporter im(f);
  struct {
    std::function<void()> Find;
    QString Message;
  } const cases[] = {
      {[&] { im.FindStockKey(99); }, QStringLiteral("انبار با كد 99 يافت نشد.")},
      {[&] { im.FindCenterKey(QStringLiteral("77")); }, QStringLiteral("مركز با كد 77 يافت نشد.")},
      {[&] { im.FindCenterKey(QStringLiteral("8")); },
       QStringLiteral("مركز [8 region] يك مركز عملياتي (سطح آخر) نيست.")},
      {[&] { im.FindMatKey(QStringLiteral("0999")); }, QStringLiteral("كالا با كد 0999 يافت نشد.")},
      {[&] { im.FindMatKey(QStringLiteral("02")); },
       QStringLiteral("كالاي [02 tools] يك كالاي عملياتي (سطح آخر) نيست.")},
      {[&] { im.FindMatKey(QStringLiteral("0301")); },
       QStringLiteral("وضعيت كالا يا خدمت بودن [0301 repair] تعيين نشده يا نادرست (خدمت) است.")},
      {[&] { im.FindMatKey(QStringLiteral("0302")); },
       QStringLiteral("وضعيت كالا يا خدمت بودن [0302 unknown] تعيين نشده يا نادرست (خدمت) است.")},
      {[&] { im.FindBatchKey(41); }, QStringLiteral("بچ با كد 41 يافت نشد.")},
      {[&] { im.FindAccKey(QStringLiteral("9999")); }, QStringLiteral("حساب با كد 9999 يافت نشد.")},
      {[&] { im.FindAccKey(groupCode); },
       QStringLiteral("حساب [%1 groupacc] يك حساب عملياتي (سطح آخر) نيست.").arg(groupCode)},
      {[&] { im.FindDetKey(QStringLiteral("9999")); }, QStringLiteral("تفصيلي با كد 9999 يافت نشد.")},
      {[&] { im.FindDetKey(dgroupCode); },
       QStringLiteral("تفصيلي [%1 dg] يك تفصيلي عملياتي (سطح آخر) نيست.").arg(dgroupCode)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(seRaised(c.Find), c.Message);
  EXPECT_EQ(im.FindMatKey(QStringLiteral("0107")), mat);
  EXPECT_EQ(im.FindStockKey(15), st15);
  EXPECT_EQ(im.FindAccKey(accCode), acc);
  f->CancelUpdates(true);
  f->Free();
}

// A file that is not XML, one of another root, one without sheet
// elements and one whose amount does not read are refused before anything
// is asked or appended.
TEST_P(RcvExchangeFile, ARefusedFileKeepsNothing) {
  TRcvInvArtCDSFrame* f = newReceipt();
  ASSERT_NE(f, nullptr);
  addLine(f, 0, 1, 10, 1, st12, mat, center);
  const QString file = path("refused-vq.xml");
  struct {
    const char* Xml;
    QString Message;
  } const cases[] = {
      {"not xml at all", u(SEARBadFile)},
      {"<other><_InvTrans Mat=\"0107\" Amount=\"1\"/></other>", u(SEARBadFile)},
      {"<_VQXML Desc=\"x\"/>", u(SInvEAREmptyFile)},
      {"<_VQXML><_InvTrans Mat=\"0107\" Amount=\"1\"/><_InvTrans Mat=\"0107\" Amount=\"1,5x\"/></_VQXML>",
       u(SEARBadValue).arg(2).arg(QStringLiteral("Amount"), QStringLiteral("1,5x"))},
      {"<_VQXML><_InvTrans Mat=\"0107\" Amount=\"1\" DueD=\"yesterday\"/></_VQXML>",
       u(SEARBadValue).arg(1).arg(QStringLiteral("DueD"), QStringLiteral("yesterday"))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Xml);
    writeFile(file, QString::fromUtf8(c.Xml));
    ModalSteps none;
    EXPECT_EQ(seRaised([&] { TInvArtEARImporter(f).Import(file); }), c.Message);
    EXPECT_EQ(f->InHandTransesCDS()->RecordCount(), 1);
  }
  f->CancelUpdates(true);
  f->Free();
}

// Kinds in a file: 0 without the attribute, the effect kinds skipped
// without an order, a kind out of range and an unknown goods code refused
// line by line (the user goes on), the orders 1024 apart after the last
// line's; the price of an issue kind is not taken.
TEST_P(RcvExchangeFile, FileLinesTakeTheirKindsAndOrders) {
  TRcvInvArtCDSFrame* f = newReceipt();
  ASSERT_NE(f, nullptr);
  for (int i = 0; i < 3; ++i)
    addLine(f, 0, 1, 10, 1, st12, mat, center);
  {
    // The sheet's lines at orders 1024, 2048, 3072.
    TOrvaCDS* lines = f->InHandTransesCDS();
    std::vector<TBookmark> marks;
    for (lines->First(); !lines->Eof(); lines->Next())
      marks.push_back(lines->GetBookmark());
    int order = 0;
    for (const TBookmark& m : marks) {
      lines->GotoBookmark(m);
      lines->Edit();
      ForceFieldValue(lines->FieldByName(QStringLiteral("itr_Order")), order += 1024);
      lines->Post();
    }
  }
  f->InHandTransesCDS()->Last();
  ASSERT_EQ(f->InHandTransesCDS()->FieldByName(QStringLiteral("itr_Order"))->AsInteger(), 3072);
  const QString file = path("kinds-vq.xml");
  writeFile(file,
            QStringLiteral("<_VQXML Class=\"0\">"
                           "<_InvTrans Stock=\"12\" IC=\"3\" Mat=\"0107\" Amount=\"2\" Price=\"5.5\" OppKind=\"1\"/>"
                           "<_InvTrans TransKind=\"43\" Stock=\"12\" Mat=\"0107\" Amount=\"1\"/>"
                           "<_InvTrans TransKind=\"60\" Stock=\"12\" Mat=\"0107\" Amount=\"1\"/>"
                           "<_InvTrans Stock=\"12\" IC=\"3\" Mat=\"0555\" Amount=\"1\"/>"
                           "<_InvTrans Stock=\"12\" IC=\"3\" Mat=\"0107\" Amount=\"4\" Price=\"1\" OppKind=\"1\" "
                           "Desc=\"a &amp;amp; b\"/>"
                           "</_VQXML>"));
  QStringList messages{QString(), QString()};
  EXPECT_EQ(import(f, file, {}, &messages), QString());
  ASSERT_EQ(messages.size(), 2);
  EXPECT_EQ(messages[0], FormatV(u(SInvEARLineError), FormatV(u(SInvEARUnknownKind), 60)));
  EXPECT_EQ(messages[1], FormatV(u(SInvEARLineError), QStringLiteral("كالا با كد 0555 يافت نشد.")));
  TOrvaCDS* lines = f->InHandTransesCDS();
  ASSERT_EQ(lines->RecordCount(), 5);
  QStringList got;
  for (lines->First(); !lines->Eof(); lines->Next())
    got << QStringLiteral("%1:%2:%3:%4")
               .arg(lines->FieldByName(QStringLiteral("itr_Order"))->AsInteger())
               .arg(lines->FieldByName(QStringLiteral("itr_TransKind"))->AsInteger())
               .arg(valueOf(lines, "itr_Amount").toString(), valueOf(lines, "itr_Price").toString());
  // 4096 the first, 5120 the unknown kind, 6144 the unknown goods (both
  // refused), 7168 the last; the effect line takes none.
  EXPECT_EQ(got, (QStringList{"1024:0:1:10", "2048:0:1:10", "3072:0:1:10", "4096:0:2:5.5", "7168:0:4:1"}));
  lines->Last();
  EXPECT_EQ(lines->FieldByName(QStringLiteral("tr_Desc"))->AsString(), QStringLiteral("a &amp; b"));
  save(f);
  f->Free();
}

// Amounts and day numbers of files written with "." or the Persian
// decimal separator read alike under either setting; a receipt saved under
// the Persian setting writes "." and reads back under the other.
TEST_P(RcvExchangeFile, AmountsReadUnderEitherDecimalSeparator) {
  const QChar persian(0x066B);
  const QChar saved = FormatSettings().DecimalSeparator;
  Finally back{[saved] { FormatSettings().DecimalSeparator = saved; }};
  struct {
    QString Text;
    const char* Value;  // empty: does not read
  } const cases[] = {
      {QStringLiteral("12.5"), "12.5"},
      {QStringLiteral("12") + persian + QStringLiteral("5"), "12.5"},
      {QStringLiteral("-0.0001"), "-0.0001"},
      {QStringLiteral("7"), "7"},
      {QStringLiteral("1,5"), ""},
      {QStringLiteral("1.2.3"), ""},
      {QStringLiteral("abc"), ""},
  };
  for (QChar sep : {QChar(QLatin1Char('.')), persian}) {
    FormatSettings().DecimalSeparator = sep;
    long double day = 0;
    EXPECT_TRUE(TInvBaseEARHelper::ReadNumberText(QStringLiteral("45500") + persian + QStringLiteral("25"), day));
    EXPECT_EQ(double(day), 45500.25);
    EXPECT_TRUE(TInvBaseEARHelper::ReadNumberText(QStringLiteral("45500.25"), day));
    EXPECT_EQ(double(day), 45500.25);
    EXPECT_FALSE(TInvBaseEARHelper::ReadNumberText(QStringLiteral("45500,25"), day));
    for (const auto& c : cases) {
      SCOPED_TRACE(c.Text.toStdString());
      Currency got;
      const bool reads = TInvBaseEARHelper::ReadAmountText(c.Text, got);
      EXPECT_EQ(reads, *c.Value != 0);
      if (reads)
        EXPECT_EQ(got, Currency::fromString(QString::fromLatin1(c.Value)));
    }
  }
  FormatSettings().DecimalSeparator = persian;
  TRcvInvArtCDSFrame* f = newReceipt();
  ASSERT_NE(f, nullptr);
  addLine(f, 0, 1, 0, 1, st12, mat, center, false);
  set(f->InHandTransesCDS(), "itr_Price", QVariant::fromValue(Currency::fromString(QStringLiteral("12.3456"))));
  f->InHandTransesCDS()->Post();
  TClientDataSet* free = f->FreeOppTransesCDS();
  free->Insert();
  set(free, "tr_AccKey", acc);
  set(free, "tr_Deb", QVariant::fromValue(Currency::fromString(QStringLiteral("0.5"))));
  free->Post();
  const QString file = path("locale-vq.xml");
  QFile::remove(file);
  EXPECT_EQ(seRaised([&] { TInvArtEARSaver(f).Save(file); }), QString());
  f->CancelUpdates(true);
  f->Free();
  TDOMDocument doc;
  ASSERT_TRUE(doc.load(file));
  const TDOMNode line = doc.documentElement().selectSingleNode(QStringLiteral("_InvTrans"));
  EXPECT_EQ(line.getAttribute(QStringLiteral("Price")), QStringLiteral("12.3456"));
  const TDOMNode freeLine = doc.documentElement().selectSingleNode(QStringLiteral("_FTrans"));
  EXPECT_EQ(freeLine.getAttribute(QStringLiteral("Deb")), QStringLiteral("0.5000"));
  FormatSettings().DecimalSeparator = QLatin1Char('.');
  TRcvInvArtCDSFrame* g = newReceipt();
  ASSERT_NE(g, nullptr);
  {
    // The creation time, a day number, reads under either setting.
    TInvArtEARImporter im(g);
    im.ReadFile(file);
    EXPECT_GT(im.CrtTime, 45000.0);
    FormatSettings().DecimalSeparator = persian;
    TInvArtEARImporter again(g);
    again.ReadFile(file);
    EXPECT_EQ(again.CrtTime, im.CrtTime);
    FormatSettings().DecimalSeparator = QLatin1Char('.');
  }
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(import(g, file), QString());
  ASSERT_EQ(g->InHandTransesCDS()->RecordCount(), 1);
  EXPECT_EQ(valueOf(g->InHandTransesCDS(), "itr_Price"), Currency::fromString(QStringLiteral("12.3456")));
  ASSERT_EQ(g->FreeOppTransesCDS()->RecordCount(), 1);
  EXPECT_EQ(valueOf(g->FreeOppTransesCDS(), "tr_Deb"), Currency::fromString(QStringLiteral("0.5")));
  g->CancelUpdates(true);
  g->Free();
}

// A file with nothing but a general counterparty: with every box cleared
// the dialog stays open with its error; a closing stock file's free lines
// start unticked in an opening stock sheet is the class rule the summary
// reads.
TEST_P(RcvExchangeFile, TheConfirmationRefusesAnEmptyChoice) {
  TRcvInvArtCDSFrame* f = newReceipt();
  ASSERT_NE(f, nullptr);
  const QString file = path("genopp-vq.xml");
  writeFile(file, QStringLiteral("<_VQXML Class=\"3\"><_GOTrans Acc=\"%1\"/></_VQXML>").arg(accCode));
  QStringList errors;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TConfirmImportVQEInvArtDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_FALSE(d->cb_ImportFreeTranses->Enabled());
      EXPECT_TRUE(d->cb_ImportGenOpp->Enabled());
      d->cb_ImportGenOpp->SetChecked(false);
      bool can = true;
      ModalSteps inner;
      inner.Answer(mrOk);
      d->SetModalResult(mrOk);
      d->FormCloseQuery(d, can);
      EXPECT_FALSE(can);
      errors = inner.Messages;
      d->SetModalResult(mrCancel);
    });
    EXPECT_EQ(seRaised([&] { TInvArtEARImporter(f).Import(file); }), QString());
  }
  EXPECT_EQ(errors, QStringList{u(SInvEARNoSelection)});
  EXPECT_EQ(f->GenOppTransCDS()->RecordCount(), 0);
  EXPECT_EQ(import(f, file), QString());
  ASSERT_EQ(f->GenOppTransCDS()->RecordCount(), 1);
  EXPECT_EQ(f->GenOppTransCDS()->FieldByName(QStringLiteral("tr_AccKey"))->AsInteger(), acc);
  f->CancelUpdates(true);
  f->Free();
}

VIVUR_ACC_ROADS(RcvExchangeFile);

}  // namespace
