// The prints of the centre, batch, goods-set and account-detail cards on
// both backends, in process and over vivur-server: every master of the
// range on a page of its own with its lines and running value, read back
// from the PDF with pdftotext; a quantity-only user's print without
// values; the facilities each template needs; the content pages' checks
// with their messages; the centre print's HTML files named per centre.
#include "client/Settings.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataSetDef.h"
#include "designer/print/PrnDefServer.h"
#include "inventory/base/ui/InvCentersDD_DM.h"
#include "inventory/base/ui/MatListPrnTmpls.h"
#include "inventory/reports/ui/BatchTransReport.h"
#include "inventory/reports/ui/ICTransReport.h"
#include "inventory/reports/ui/InvAccDetsTransReport.h"
#include "inventory/reports/ui/InvTransFamilyPrn.h"
#include "inventory/reports/ui/MatSetTransReport.h"
#include "inventory/reports/ui/tests/mattrans/MatTransFixture.h"
#include "platform/sheet/XlsxEditor.h"
#include "platform/testkit/SheetCheck.h"
#include "platform/ui/ExtCtrls.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/MasterDetailColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/PrinterSetupFrame.h"
#include "ui/framework/XLExport.h"
#include "ui/main/DefKinds.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

namespace {

class FamilyPrint : public MatTransScreen {
 protected:
  void SetUp() override {
    MatTransScreen::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // Each line's description names it alone.
    std::vector<int> transes;
    for (auto q = conn->query(QStringLiteral("select tr_Key from _Transes")); q->next();)
      transes.push_back(q->value(0).toInt());
    for (int tr : transes)
      conn->execute(QStringLiteral("update _Transes set tr_Desc = ? where tr_Key = ?"),
                    {DbValue(QStringLiteral("ln%1").arg(tr)), DbValue(tr)});
    // Alpha's lines at the shop in the first batch, the rest in the
    // second; a set for each goods item.
    b1 = insertKey("insert into _InvBatches (ib_Code, ib_Date, ib_Name) values (1, ?, 'lot-a') returning ib_Key",
                   {DbValue::fromDateTime(F)});
    b2 = insertKey("insert into _InvBatches (ib_Code, ib_Date, ib_Name) values (2, ?, 'lot-b') returning ib_Key",
                   {DbValue::fromDateTime(F)});
    conn->execute(QStringLiteral("update _InvTranses set itr_InvBatchKey = ?"), {DbValue(b2)});
    conn->execute(QStringLiteral("update _InvTranses set itr_InvBatchKey = ? where itr_MatKey = ? and "
                                 "itr_InvCenterKey = ?"),
                  {DbValue(b1), DbValue(gA), DbValue(c3)});
    s1 = insertKey("insert into _MatSets (ms_Order, ms_Name) values (1, 'set-a') returning ms_Key");
    s2 = insertKey("insert into _MatSets (ms_Order, ms_Name) values (2, 'set-b') returning ms_Key");
    insertKey("insert into _MatSetLines (msl_SetKey, msl_MatKey) values (?, ?) returning msl_Key",
              {DbValue(s1), DbValue(gA)});
    insertKey("insert into _MatSetLines (msl_SetKey, msl_MatKey) values (?, ?) returning msl_Key",
              {DbValue(s2), DbValue(gB)});
    // A centre of the range without lines.
    insertKey("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('5', 5, 'idle') returning ic_Key");
    accCode = conn->scalar(QStringLiteral("select acc_Code from _Accs where acc_Key = ?"), {DbValue(acc)}).toString();
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
  }
  void TearDown() override {
    SetPrnPageAnalyzer({});
    MatTransScreen::TearDown();
  }

  // A master printed: its name and the condition of its lines.
  struct TMaster {
    const char* name;
    QString lines;
  };
  // A card's print: its template class and form index, its masters' and
  // lines' definitions, how the template is made over its range, and the
  // masters it prints in order.
  struct TFamily {
    const char* name;
    const char* tmplClass;
    std::function<int()> formIndex;
    TDataSetDef *masters, *lines;
    QStringList masterFields;
    std::function<TInvTransMDRepPrnTmpl*()> make;
    std::vector<TMaster> printed;
  };
  std::vector<TFamily> families() {
    TInvTransRepDD_DM& dm = RequireInvTransRepDD();
    const QString key = QStringLiteral("%1 = %2");
    return {
        {"centres",
         "TICTransPrnTmpl",
         [] { return TICTransCDSFrame::FormIndexOfKind(0); },
         dm.dsd_ICTCenters,
         dm.dsd_ICTTranses,
         {"ic_Name", "ic_Code"},
         [] {
           auto* t = Create<TICTransPrnTmpl>(nullptr);
           t->ICParams().ICMaster().StCode = QStringLiteral("3");
           t->ICParams().ICMaster().EndCode = QStringLiteral("9");
           return t;
         },
         {{"shop", key.arg(QLatin1String("itr_InvCenterKey")).arg(c3)},
          {"c9", key.arg(QLatin1String("itr_InvCenterKey")).arg(c9)}}},
        {"batches",
         "TBatchTransPrnTmpl",
         [] { return TBatchTransCDSFrame::FormIndexOfKind(0); },
         dm.dsd_BTBatches,
         dm.dsd_BTTranses,
         {"ib_Name", "ib_Code"},
         [] {
           auto* t = Create<TBatchTransPrnTmpl>(nullptr);
           t->BatchParams().BatchMaster().BatchStCode = 1;
           t->BatchParams().BatchMaster().BatchEndCode = 2;
           return t;
         },
         {{"lot-a", key.arg(QLatin1String("itr_InvBatchKey")).arg(b1)},
          {"lot-b", key.arg(QLatin1String("itr_InvBatchKey")).arg(b2)}}},
        {"goods set",
         "TMatSetTransPrnTmpl",
         [] { return TMatSetTransCDSFrame::FormIndexOfKind(0); },
         dm.dsd_MSTMatSet,
         dm.dsd_MSTTranses,
         {"ms_Name", ""},
         [this] {
           auto* t = Create<TMatSetTransPrnTmpl>(nullptr);
           t->MatSetParams().MatSetMaster().SetMatSet(s1);
           return t;
         },
         {{"set-a", key.arg(QLatin1String("itr_MatKey")).arg(gA)}}},
        {"account",
         "TInvAccDetsTransPrnTmpl",
         [] { return TInvAccDetsTransCDSFrame::FormIndexOfKind(0); },
         dm.dsd_IADTAccDets,
         dm.dsd_IADTTranses,
         {"acd_AccName", ""},
         [this] {
           auto* t = Create<TInvAccDetsTransPrnTmpl>(nullptr);
           t->AccDetsParams().AccDetsMaster().AccKey = acc;
           t->AccDetsParams().AccDetsMaster().AccCode = accCode;
           return t;
         },
         {{"stock", QStringLiteral("tr_AccKey = %1").arg(acc)}}},
    };
  }
  // The master's name, its lines' description and running value under it.
  void storeColumnSet(const TFamily& f) {
    const QString dfm = MasterDetailColumnSetDfm({80, 30, 30}, f.masters, f.masterFields, f.lines,
                                                 {"tr_Desc", "itr_DebRemAmount", "itr_DebRemPrice"});
    const int index = f.formIndex();
    const int num = StoreColumnSet(*conn, index, f.tmplClass, dfm);
    app->GetSettings()->SetUserMDDef(index, num, false);
  }
  // Prints every master of the family's range, a page each when asked, to
  // a PDF and answers its pages' texts.
  QStringList print(const TFamily& f, bool newPage = true, bool printEmpty = false) {
    storeColumnSet(f);
    TInvTransMDRepPrnTmpl* t = f.make();
    struct Free {
      TPrnTemplate* t;
      ~Free() { t->Free(); }
    } guard{t};
    TInvTransMDRepParams& p = *t->Params;
    range(p.TransParams, 0, false);
    p.SetEachMasterInNewPage(newPage);
    p.SetResetPageNum(newPage);
    p.SetPrintEmptyMasters(printEmpty);
    const QString pdf = testkit::tempDir() + QStringLiteral("/family.pdf");
    QFile::remove(pdf);
    t->Report->PrinterSettings()->PrintToFile = true;
    t->Report->PrinterSettings()->OutputFileName = pdf;
    TPrnTemplate* run = t;
    RunPrnTemplate(run, PrnModePrint);
    lastPdf = pdf;
    return pagesOf(pdf);
  }
  static QStringList pagesOf(const QString& pdf) {
    if (!QFileInfo::exists(pdf))
      return {};
    QStringList pages = cupsqueue::PdfPageTexts(pdf, true);
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
      pages.removeLast();  // the text ends with a form feed
    return pages;
  }
  // A master's lines in the card's order with the running value of an
  // independent sum.
  struct TRow {
    QString desc;
    Currency value;
  };
  std::vector<TRow> runningOf(const QString& cond) {
    std::vector<TRow> out;
    Currency value;
    auto q = conn->query(QStringLiteral("select tr_Desc, case when itr_TransKind = 0 then itr_Price else -itr_Price "
                                        "end from _InvTranses inner join _Arts on art_Key = itr_ArtKey inner join "
                                        "_Transes on tr_Key = itr_TransKey where %1 order by art_Date, art_Num, "
                                        "itr_Order")
                             .arg(cond));
    while (q->next()) {
      value += q->value(1).toCurrency();
      out.push_back({q->value(0).toString(), value});
    }
    return out;
  }
  // An amount as the print shows it: a negative one in parentheses.
  static QString printed(Currency value) {
    return value < Currency() ? QStringLiteral("(%1/00)").arg((Currency() - value).toString())
                              : value.toString() + QStringLiteral("/00");
  }
  // The number printed after the page's caption "صفحه".
  static int pageNumberOf(const QString& page) {
    for (const QString& line : page.split(QLatin1Char('\n'))) {
      const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
      const qsizetype at = words.indexOf(QStringLiteral("صفحه"));
      if (at >= 0 && at + 1 < words.size())
        return words[at + 1].toInt();
    }
    return 0;
  }
  // The printed line that shows a description, in words.
  static QStringList wordsOf(const QString& page, const QString& desc) {
    for (const QString& line : page.split(QLatin1Char('\n'))) {
      const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
      if (words.contains(desc))
        return words;
    }
    return {};
  }

  QString lastPdf, accCode;
  int b1 = 0, b2 = 0, s1 = 0, s2 = 0;
};

// Each master of the range on a page of its own under its name, each of
// its lines with the running value an independent sum gives, and no line
// of another master.
TEST_P(FamilyPrint, EachMasterPrintsOnItsOwnPageWithItsLinesAndRunningValue) {
  for (const TFamily& f : families()) {
    SCOPED_TRACE(f.name);
    const QStringList pages = print(f);
    ASSERT_EQ(pages.size(), int(f.printed.size())) << pages.join(QStringLiteral("\n----\n")).toStdString();
    EXPECT_EQ(cupsqueue::PdfPages(lastPdf), int(f.printed.size()));
    for (size_t i = 0; i < f.printed.size(); ++i) {
      const TMaster& m = f.printed[i];
      SCOPED_TRACE(m.name);
      const QString& page = pages[int(i)];
      EXPECT_TRUE(page.contains(QLatin1String(m.name))) << page.toStdString();
      const std::vector<TRow> rows = runningOf(m.lines);
      ASSERT_FALSE(rows.empty());
      for (const TRow& r : rows) {
        const QStringList words = wordsOf(page, r.desc);
        ASSERT_FALSE(words.isEmpty()) << r.desc.toStdString() << "\n" << page.toStdString();
        EXPECT_TRUE(words.contains(printed(r.value))) << words.join(' ').toStdString();
      }
      // The other masters' lines are not on this page.
      for (size_t j = 0; j < f.printed.size(); ++j)
        if (j != i)
          for (const TRow& r : runningOf(f.printed[j].lines))
            EXPECT_TRUE(wordsOf(page, r.desc).isEmpty()) << r.desc.toStdString();
    }
    for (const QString& page : pages)
      EXPECT_FALSE(page.contains(QLatin1String("idle"))) << "a master without lines is left out";
    // Without a page each, the masters follow one another on one page.
    if (f.printed.size() > 1) {
      const QStringList together = print(f, false);
      ASSERT_EQ(together.size(), 1);
      for (const TMaster& m : f.printed)
        EXPECT_TRUE(together[0].contains(QLatin1String(m.name))) << m.name;
    }
  }
}

// A centre without lines prints its own page when empty masters print.
TEST_P(FamilyPrint, AnEmptyCentrePrintsWhenEmptyMastersDo) {
  const QStringList pages = print(families()[0], true, true);
  ASSERT_EQ(pages.size(), 3) << pages.join(QStringLiteral("\n----\n")).toStdString();
  EXPECT_TRUE(pages[1].contains(QLatin1String("idle"))) << pages[1].toStdString();
  EXPECT_TRUE(pages[2].contains(QLatin1String("c9")));
}

// A user without the monetary inventory reports prints the lines with no
// value (the column set asks for them); the account card is not his.
TEST_P(FamilyPrint, AQuantityOnlyUserPrintsNoMoney) {
  withoutFacilities({FacInvMonetaryReps});
  for (const TFamily& f : families()) {
    if (QLatin1String(f.name) == QLatin1String("account"))
      continue;
    SCOPED_TRACE(f.name);
    const QStringList pages = print(f);
    ASSERT_EQ(pages.size(), int(f.printed.size()));
    for (size_t i = 0; i < f.printed.size(); ++i)
      for (const TRow& r : runningOf(f.printed[i].lines)) {
        const QStringList words = wordsOf(pages[int(i)], r.desc);
        ASSERT_FALSE(words.isEmpty()) << r.desc.toStdString();
        EXPECT_FALSE(words.join(' ').contains(QLatin1Char('/'))) << words.join(' ').toStdString();
      }
  }
  ModalSteps refused;
  refused.Answer(mrOk);
  EXPECT_EQ(mtRaised([] { Create<TInvAccDetsTransPrnTmpl>(nullptr)->Free(); }), QStringLiteral("<silent>"));
}

// Each template refuses a user without the print facility or its family's
// (the account card's also without 378), with the refusal and a silent
// abort.
TEST_P(FamilyPrint, EachTemplateNeedsItsFacilities) {
  const struct {
    const char* name;
    std::vector<int> facilities;
    std::function<void()> make;
  } cases[] = {
      {"centres", {FacPrintInvBooks, FacICTrans}, [] { Create<TICTransPrnTmpl>(nullptr)->Free(); }},
      {"batches", {FacPrintInvBooks, FacBatchTrans}, [] { Create<TBatchTransPrnTmpl>(nullptr)->Free(); }},
      {"goods set", {FacPrintInvBooks, FacMatSetTrans}, [] { Create<TMatSetTransPrnTmpl>(nullptr)->Free(); }},
      {"account",
       {FacInvMonetaryReps, FacPrintInvBooks, FacInvAccDetsTrans},
       [] { Create<TInvAccDetsTransPrnTmpl>(nullptr)->Free(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    withoutFacilities(std::vector<int>{});
    EXPECT_EQ(mtRaised(c.make), QString()) << "every facility held";
    for (int facility : c.facilities) {
      SCOPED_TRACE(facility);
      withoutFacilities({facility});
      ModalSteps refused;
      refused.Answer(mrOk);
      EXPECT_EQ(mtRaised(c.make), QStringLiteral("<silent>"));
    }
  }
}

// The centre print names a file per centre from the centre's code and
// name, which the column set prints.
TEST_P(FamilyPrint, TheCentrePrintNamesItsFilesAfterEachCentre) {
  const TFamily f = families()[0];
  storeColumnSet(f);
  auto* t = static_cast<TICTransPrnTmpl*>(f.make());
  struct Free {
    TPrnTemplate* t;
    ~Free() { t->Free(); }
  } guard{t};
  range(t->Params->TransParams, 0, false);
  t->PrepareTheReport(false);
  t->OpenData(false);
  ASSERT_TRUE(bool(t->Report->OnGetHTMLFileNameModes));
  QStringList modes;
  t->Report->OnGetHTMLFileNameModes(modes);
  ASSERT_EQ(modes.size(), 6);
  EXPECT_EQ(modes[TICHTMLFileMngr::nmCodeName], QStringLiteral("کد و نام مرکز"));
  EXPECT_EQ(mtRaised([&] { t->Report->OnValidateHtmlFileMode(TICHTMLFileMngr::nmCodeName); }), QString());
  t->DynCDS->First();
  QStringList names;
  while (!t->DynCDS->Eof()) {
    QString name = QStringLiteral("centres");
    bool finalized = false;
    t->Report->OnGetHTMLFileName(name, finalized, TICHTMLFileMngr::nmCodeName);
    EXPECT_TRUE(finalized);
    names << name;
    t->DynCDS->Next();
  }
  EXPECT_EQ(names, (QStringList{"centres - 3 - shop", "centres - 5 - idle", "centres - 9 - c9"}));
}

// The content pages refuse their bad entries with their messages and keep
// the dialog open; the limits pass.
TEST_P(FamilyPrint, TheContentPagesRefuseBadEntries) {
  const QString indent = QStringLiteral("ميزان فرورفتگي بايد بين 0 و 50 ميليمتر باشد.");
  // The printer page wants a print form of the kind.
  for (const TFamily& f : families())
    storeColumnSet(f);
  {
    SCOPED_TRACE("centres");
    TICTransCDSFrame* f = OpenICTransReport(c3, 0, 0, false, false, nullptr, nullptr);
    frames.push_back(f);
    const struct {
      const char *st, *end;
      int level;
      double indent;
      QString message;
    } cases[] = {
        {"3", "9", 0, 12, mtFa(SMatLevelRange)},
        {"3", "9", 21, 12, mtFa(SMatLevelRange)},
        {"9", "3", 1, 12, mtFa(SICCodeRangeOrder)},
        {"3", "9", 1, 50.5, indent},
        {"3", "9", 20, 50, QString()},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.message.toStdString());
      TPrnTemplate* t = f->CreatePrnTemplate();
      f->PreparePrnTemplate(t);
      auto* d = static_cast<TICTransPrnDlg*>(f->CreatePrnDlg());
      d->LoadSetup(f, static_cast<TInvTransMDRepPrnTmpl*>(t));
      TICMDRepPrnContentFrame* cf = d->ContentFrame;
      cf->edt_StCode->SetCode(QLatin1String(c.st));
      cf->edt_EndCode->SetCode(QLatin1String(c.end));
      cf->cb_LedgerMode->SetItemIndex(1);
      cf->UpdateControls();
      cf->edt_LevelNum->SetAsInteger(c.level);
      cf->edt_CreLineIndent->SetAsFloat(c.indent);
      EXPECT_EQ(mtRaised([&] { d->CheckSetup(); }), c.message);
      d->Free();
      t->Free();
    }
  }
  {
    SCOPED_TRACE("batches");
    TInvAggedTransParams p;
    range(p, 0, false);
    TBatchTransCDSFrame* f = OpenBatchTransReport(b1, 0, false, false, nullptr, &p);
    frames.push_back(f);
    const struct {
      const char *st, *end;
      double indent;
      QString message;
    } cases[] = {
        {"2", "1", 12, mtFa(SBatchCodeRangeOrder)},
        {"2", "", 12, QString()},
        {"", "1", 12, QString()},
        {"1", "2", 50.5, indent},
        {"2", "2", 0, QString()},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.message.toStdString());
      TPrnTemplate* t = f->CreatePrnTemplate();
      f->PreparePrnTemplate(t);
      auto* d = static_cast<TBatchTransPrnDlg*>(f->CreatePrnDlg());
      d->LoadSetup(f, static_cast<TInvTransMDRepPrnTmpl*>(t));
      d->ContentFrame->edt_StCode->SetCode(QLatin1String(c.st));
      d->ContentFrame->edt_EndCode->SetCode(QLatin1String(c.end));
      d->ContentFrame->edt_CreLineIndent->SetAsFloat(c.indent);
      EXPECT_EQ(mtRaised([&] { d->CheckSetup(); }), c.message);
      d->Free();
      t->Free();
    }
  }
  {
    SCOPED_TRACE("goods set");
    auto* f = Create<TMatSetTransCDSFrame>();
    frames.push_back(f);
    f->SetMode(0);
    f->MatSetParams().MatSetMaster().SetMatSet(s1);
    range(f->GetParams().TransParams, 0, false);
    f->RunReport(false, false);
    // Asked for, it is still not offered.
    f->GetParams().TransParams.PrePeriod = true;
    TPrnTemplate* t = f->CreatePrnTemplate();
    f->PreparePrnTemplate(t);
    auto* d = static_cast<TMatSetTransPrnDlg*>(f->CreatePrnDlg());
    d->LoadSetup(f, static_cast<TInvTransMDRepPrnTmpl*>(t));
    EXPECT_EQ(d->MasterFilterFrame, nullptr) << "no masters' pages";
    ASSERT_NE(d->AggedTransFrame->cb_IncludeHistory, nullptr);
    EXPECT_FALSE(d->AggedTransFrame->cb_IncludeHistory->Enabled()) << "a set prints no row before the range";
    EXPECT_FALSE(d->AggedTransFrame->cb_IncludeHistory->Checked());
    d->ContentFrame->edt_CreLineIndent->SetAsFloat(51);
    EXPECT_EQ(mtRaised([&] { d->CheckSetup(); }), indent);
    d->ContentFrame->edt_CreLineIndent->SetAsFloat(7.5);
    EXPECT_EQ(mtRaised([&] { d->CheckSetup(); }), QString());
    d->ContentFrame->cb_Set->SetItemIndex(-1);
    EXPECT_EQ(mtRaised([&] { d->CheckSetup(); }), mtFa(SMatSetNotChosen));
    d->Free();
    t->Free();
  }
  {
    SCOPED_TRACE("account");
    auto* f = Create<TInvAccDetsTransCDSFrame>();
    frames.push_back(f);
    f->SetMode(0);
    f->AccDetsParams().AccDetsMaster().AccKey = acc;
    f->AccDetsParams().AccDetsMaster().AccCode = accCode;
    range(f->GetParams().TransParams, 0, false);
    f->RunReport(false, false);
    TPrnTemplate* t = f->CreatePrnTemplate();
    f->PreparePrnTemplate(t);
    auto* d = static_cast<TInvAccDetsTransPrnDlg*>(f->CreatePrnDlg());
    d->LoadSetup(f, t);
    EXPECT_EQ(d->ContentFrame->edt_Acc->GetCode(), accCode);
    d->ContentFrame->edt_CreLineIndent->SetAsFloat(50.5);
    EXPECT_EQ(mtRaised([&] { d->CheckSetup(); }), indent);
    d->ContentFrame->edt_CreLineIndent->SetAsFloat(50);
    EXPECT_EQ(mtRaised([&] { d->CheckSetup(); }), QString());
    d->ContentFrame->edt_Acc->SetCode(QString());
    EXPECT_EQ(mtRaised([&] { d->CheckSetup(); }), mtFa(SInvAccDetsNoneGiven));
    d->Free();
    t->Free();
  }
}

// The designers' templates of the four cards' print kinds: each of its
// family's class, the masters' band over the kind's master definition and
// named after the family, the rows' band over the kind's rows.
TEST_P(FamilyPrint, EachPrintKindDesignsOverItsKindsDefinitions) {
  RegisterInvTransFamilyPrintKinds();
  TInvTransRepDD_DM& dm = RequireInvTransRepDD();
  const struct {
    int kind;
    const char *tmplClass, *master;
    TDataSetDef *masters, *rows;
  } cases[] = {
      {415, "TICTransPrnTmpl", "اطلاعات عمومي مركز", dm.dsd_ICTCenters, dm.dsd_ICTTranses},
      {416, "TICTransPrnTmpl", "اطلاعات عمومي مركز", dm.dsd_ICATCenters, dm.dsd_ICATTranses},
      {429, "TICTransPrnTmpl", "اطلاعات عمومي مركز", dm.dsd_ICDLCenters, dm.dsd_ICDLDateLedger},
      {419, "TMatSetTransPrnTmpl", "اطلاعات عمومي مجموعه", dm.dsd_MSATMatSet, dm.dsd_MSATTranses},
      {423, "TInvAccDetsTransPrnTmpl", "اطلاعات عمومي حساب و تفصيليها", dm.dsd_IADDLAccDets, dm.dsd_IADDLDateLedger},
      {442, "TBatchTransPrnTmpl", "اطلاعات عمومي بچ", dm.dsd_BTBatches, dm.dsd_BTTranses},
      {446, "TBatchTransPrnTmpl", "اطلاعات عمومي بچ", dm.dsd_BATBatches, dm.dsd_BATTranses},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const TDefKindRow* row = TDefKindHandlers::Find(TDefDispatcher::PrnTemplates, c.kind);
    ASSERT_TRUE(row && row->DataDef && row->TemplateClass);
    auto* t = dynamic_cast<TInvTransMDRepPrnTmpl*>(row->TemplateClass(nullptr, row->DataDef()));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->ClassName(), QLatin1String(c.tmplClass));
    EXPECT_EQ(t->MasterBnd->Desc, QString::fromUtf8(c.master));
    EXPECT_EQ(t->MasterBnd->DataSetDef(), c.masters);
    EXPECT_EQ(t->DetailBnd->DataSetDef(), c.rows);
    t->Free();
  }
}

// A workbook with the tables of a card's definition: the masters' code and
// name, the rows' master, running quantity and value, the parameters.
const char kFamilyBook[] = R"PY(
import sys
import openpyxl
from openpyxl.worksheet.table import Table
base, code, name = sys.argv[2], sys.argv[3], sys.argv[4]
wb = openpyxl.Workbook()
masters = wb.active
masters.title = "Masters"
masters.append(["XKEY", code, name])
masters.add_table(Table(displayName=base, ref="A1:C2"))
lines = wb.create_sheet("Lines")
lines.append(["XKEY", "XMKEY", "tr_Desc", "itr_DebRemPrice"])
lines.add_table(Table(displayName=base + "Det", ref="A1:D2"))
params = wb.create_sheet("Params")
params.append(["XKEY"])
params.add_table(Table(displayName=base + "P", ref="A1:A2"))
wb.save(sys.argv[1])
)PY";

// The export of the centre and batch cards fills the tables named after
// their definitions: the masters of the range in code order (the one
// without lines too), under each its rows with the running value an
// independent sum gives, and the parameters' table; the values only for a
// user who may see them.
TEST_P(FamilyPrint, TheExportFillsTheCardsTablesWithTheRunningValues) {
  VIVUR_REQUIRE(sheettest::OpenpyxlReady(), "python3-openpyxl");
  TInvTransRepDD_DM& dm = RequireInvTransRepDD();
  const std::vector<TFamily> all = families();
  const struct {
    const TFamily& family;
    TDataDef* dataDef;
    std::function<std::unique_ptr<TXLTemplateExport>(TDataDef*, const std::vector<TXlsxTable*>&)> create;
    const char *base, *code, *name;
    QStringList names;
  } cases[] = {
      {all[0],
       dm.dd_InvCenterTranses,
       &TICTransPrnTmpl::CreateForExcel,
       "OrvaITRICList",
       "ic_Code",
       "ic_Name",
       {"shop", "idle", "c9"}},
      {all[1],
       dm.dd_BatchTranses,
       &TBatchTransPrnTmpl::CreateForExcel,
       "OrvaITRBatchList",
       "ib_Code",
       "ib_Name",
       {"lot-a", "lot-b"}},
  };
  for (const bool money : {true, false}) {
    if (!money)
      withoutFacilities({FacInvMonetaryReps});
    for (const auto& c : cases) {
      SCOPED_TRACE(c.family.name);
      SCOPED_TRACE(money ? "with values" : "quantity-only");
      const QString path = testkit::tempDir() + QStringLiteral("/family.xlsx");
      ASSERT_EQ(sheettest::RunPython(QString::fromUtf8(kFamilyBook),
                                     {path, QLatin1String(c.base), QLatin1String(c.code), QLatin1String(c.name)}),
                QString());
      {
        TXlsxEditor book;
        book.Open(path);
        auto x = c.create(c.dataDef, book.Tables());
        auto* t = static_cast<TInvTransMDRepPrnTmpl*>(x->Template);
        TInvTransMDRepPrnTmpl* made = c.family.make();
        t->Params->MasterParams->Assign(*made->Params->MasterParams);
        made->Free();
        range(t->Params->TransParams, 0, false);
        t->PrepareQuery();
        x->XL_Export({});
        book.Save();
      }
      const QJsonObject book = sheettest::ReadWorkbook(path);
      ASSERT_FALSE(book.contains(QStringLiteral("error"))) << book[QStringLiteral("error")].toString().toStdString();
      QStringList tables;
      QMap<QString, QJsonObject> cells;
      for (const QJsonValue& sv : book[QStringLiteral("sheets")].toArray()) {
        const QJsonObject sheet = sv.toObject();
        for (const QJsonValue& tv : sheet[QStringLiteral("tables")].toArray())
          tables << tv.toObject()[QStringLiteral("name")].toString();
        cells[sheet[QStringLiteral("title")].toString()] = sheet[QStringLiteral("cells")].toObject();
      }
      const QString base = QLatin1String(c.base);
      EXPECT_EQ(tables, (QStringList{base, base + QStringLiteral("Det"), base + QStringLiteral("P")}));
      auto value = [&](const char* sheet, const QString& cell) {
        return cells[QString::fromLatin1(sheet)][cell].toObject()[QStringLiteral("value")].toVariant();
      };
      for (int i = 0; i < c.names.size(); ++i)
        EXPECT_EQ(value("Masters", QStringLiteral("C%1").arg(i + 2)).toString(), c.names[i]);
      int r = 2;
      for (size_t m = 0; m < c.family.printed.size(); ++m) {
        const int master = int(c.names.indexOf(QLatin1String(c.family.printed[m].name))) + 1;
        for (const TRow& row : runningOf(c.family.printed[m].lines)) {
          SCOPED_TRACE(row.desc.toStdString());
          EXPECT_EQ(value("Lines", QStringLiteral("B%1").arg(r)).toInt(), master);
          EXPECT_EQ(value("Lines", QStringLiteral("C%1").arg(r)).toString(), row.desc);
          const QVariant cell = value("Lines", QStringLiteral("D%1").arg(r));
          if (money)
            EXPECT_EQ(Currency(cell.toDouble()), row.value);
          else
            EXPECT_TRUE(cell.toString().isEmpty()) << cell.toString().toStdString();
          ++r;
        }
      }
      EXPECT_TRUE(value("Lines", QStringLiteral("B%1").arg(r)).isNull()) << "no other rows";
    }
  }
}

// Prints from a card's print button to a PDF: `choose` fills the dialog,
// which then prints to the file; answers the pages' texts.
QStringList printFromCard(TInvTransMDRepCDSFrame* f, const std::function<void(TInvTransMDRepPrnDlg*)>& choose,
                          bool& seen) {
  const QString pdf = testkit::tempDir() + QStringLiteral("/card-dlg.pdf");
  QFile::remove(pdf);
  SetPrintFileChooser([&](const QString&, const QString&, const QString&, const QString&) { return pdf; });
  seen = false;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TInvTransMDRepPrnDlg*>(form);
      ASSERT_NE(d, nullptr);
      seen = true;
      choose(d);
      TPrinterSetupFrame* ps = d->PrnSetupFrame;
      ps->cb_Printers->SetItemIndex(int(ps->cb_Printers->Items()->IndexOf(qEnvironmentVariable("VIVUR_CUPS_PRINTER"))));
      ps->cb_PrintersChange(ps->cb_Printers);
      ps->cb_PrintToFile->SetChecked(true);
      ps->cb_PrintToFileClick(ps->cb_PrintToFile);
      ps->btn_BrowseClick(nullptr);
      d->btn_Print->Click();
    });
    f->btn_PrintClick(nullptr);
  }
  SetPrintFileChooser({});
  QStringList pages = QFileInfo::exists(pdf) ? cupsqueue::PdfPageTexts(pdf, true) : QStringList();
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
    pages.removeLast();
  return pages;
}

// The centre card's print button: the dialog offers the card's centre,
// the user widens the range to 3-9 with a page for each and the empty
// centre hidden, and the file printed holds the shop's page and c9's; the
// card still shows its one centre.
TEST_P(FamilyPrint, TheCentreCardsPrintButtonPrintsTheChosenRange) {
  storeColumnSet(families()[0]);
  TInvAggedTransParams p;
  range(p, 0, false);
  TICTransCDSFrame* f = OpenICTransReport(c3, 0, 0, false, false, nullptr, &p);
  frames.push_back(f);
  bool seen = false;
  const QStringList pages = printFromCard(
      f,
      [](TInvTransMDRepPrnDlg* dlg) {
        auto* d = dynamic_cast<TICTransPrnDlg*>(dlg);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->ts_MasterFilter->Caption(), QStringLiteral("مراكز"));
        TICMDRepPrnContentFrame* c = d->ContentFrame;
        EXPECT_EQ(c->edt_StCode->GetCode(), QStringLiteral("3"));
        EXPECT_EQ(c->edt_EndCode->GetCode(), QStringLiteral("3"));
        c->edt_EndCode->SetCode(QStringLiteral("9"));
        c->cb_HideEmptyICs->SetChecked(true);
        c->cb_EachICInNewPage->SetChecked(true);
        c->UpdateControls();
      },
      seen);
  ASSERT_TRUE(seen);
  ASSERT_EQ(pages.size(), 2) << pages.join(QStringLiteral("\n----\n")).toStdString();
  EXPECT_TRUE(pages[0].contains(QLatin1String("shop")));
  EXPECT_TRUE(pages[1].contains(QLatin1String("c9")));
  EXPECT_EQ(f->ICParams().ICMaster().MstKey, c3);
}

// On the shipped column set, whose pages carry their numbers, the numbers
// restart with each centre only when asked.
TEST_P(FamilyPrint, PageNumbersRestartPerCentreOnlyWhenAsked) {
  TRegisteredShipped shipped{{"print designer", PrnDefShippedPrints},
                             {"inventory/documents", InvDocumentsShippedDefinitions}};
  {
    DbTransaction tr(*conn);
    ASSERT_FALSE(UpdateRegisteredShippedPrints(*conn).isEmpty());
    tr.commit();
  }
  app->GetSettings()->SetUserMDDef(TICTransCDSFrame::FormIndexOfKind(0), 0, true);
  TInvAggedTransParams p;
  range(p, 0, false);
  TICTransCDSFrame* f = OpenICTransReport(c3, 0, 0, false, false, nullptr, &p);
  frames.push_back(f);
  for (const bool reset : {true, false}) {
    SCOPED_TRACE(reset ? "restarted" : "running on");
    bool seen = false;
    const QStringList pages = printFromCard(
        f,
        [reset](TInvTransMDRepPrnDlg* dlg) {
          auto* c = static_cast<TICTransPrnDlg*>(dlg)->ContentFrame;
          c->edt_StCode->SetCode(QStringLiteral("3"));
          c->edt_EndCode->SetCode(QStringLiteral("9"));
          c->cb_HideEmptyICs->SetChecked(true);
          c->cb_EachICInNewPage->SetChecked(true);
          c->UpdateControls();
          c->cb_ResetPageNum->SetChecked(reset);
        },
        seen);
    ASSERT_TRUE(seen);
    ASSERT_EQ(pages.size(), 2) << pages.join(QStringLiteral("\n----\n")).toStdString();
    EXPECT_EQ(pageNumberOf(pages[0]), 1);
    EXPECT_EQ(pageNumberOf(pages[1]), reset ? 1 : 2) << pages[1].toStdString();
    // The running value adds up to nothing: the totals' row does not sum it.
    Currency runningSum;
    for (const TRow& r : runningOf(families()[0].printed[0].lines))
      runningSum += r.value;
    QString total = wordsOf(pages[0], QStringLiteral("جمع")).join(QLatin1Char(' '));
    ASSERT_FALSE(total.isEmpty()) << pages[0].toStdString();
    ASSERT_LT(runningSum, Currency());
    const QString sum = (Currency() - runningSum).toString() + QStringLiteral("/00");
    EXPECT_FALSE(total.remove(QLatin1Char('(')).remove(QLatin1Char(')')).split(QLatin1Char(' ')).contains(sum))
        << total.toStdString();
  }
}

// The batch, goods-set and account cards' print buttons: the batch range
// widened to both batches a page each; the one set or account combination
// of the card with the indent chosen, which is kept as the user's; these
// two dialogs show the lines' filter and order without tabs.
TEST_P(FamilyPrint, TheOtherCardsPrintButtonsPrintTheirChoice) {
  for (const TFamily& fam : families())
    storeColumnSet(fam);
  TInvAggedTransParams p;
  range(p, 0, false);
  auto runCard = [&](TInvTransMDRepCDSFrame* f, int aggKind) {
    frames.push_back(f);
    f->SetMode(aggKind);
    range(f->GetParams().TransParams, 0, false);
    f->RunReport(false, false);
    return f;
  };
  auto onePage = [](TInvTransMDRepPrnDlg* d, TZfdNumEdit* indent) {
    EXPECT_EQ(d->MasterFilterFrame, nullptr);
    EXPECT_EQ(d->pc_Filter, nullptr) << "no tabs";
    EXPECT_EQ(d->pc_Sort, nullptr) << "no tabs";
    ASSERT_NE(d->TransesFilterFrame, nullptr);
    EXPECT_EQ(d->TransesFilterFrame->Parent(), static_cast<TWinControl*>(d->ts_Filter));
    indent->SetAsFloat(7.5);
  };
  const struct {
    const char* name;
    std::function<TInvTransMDRepCDSFrame*()> open;
    std::function<void(TInvTransMDRepPrnDlg*)> choose;
    QStringList masters;
    bool keepsIndent;
  } cases[] = {
      {"batches",
       [&]() -> TInvTransMDRepCDSFrame* {
         TBatchTransCDSFrame* f = OpenBatchTransReport(b1, 0, false, false, nullptr, &p);
         frames.push_back(f);
         return f;
       },
       [](TInvTransMDRepPrnDlg* dlg) {
         auto* d = dynamic_cast<TBatchTransPrnDlg*>(dlg);
         ASSERT_NE(d, nullptr);
         EXPECT_EQ(d->ts_MasterFilter->Caption(), QStringLiteral("بچها"));
         d->ContentFrame->edt_StCode->SetCode(QStringLiteral("1"));
         d->ContentFrame->edt_EndCode->SetCode(QStringLiteral("2"));
         d->ContentFrame->cb_EachBatchInNewPage->SetChecked(true);
         d->ContentFrame->UpdateControls();
       },
       {"lot-a", "lot-b"},
       false},
      {"goods set",
       [&]() -> TInvTransMDRepCDSFrame* {
         auto* f = Create<TMatSetTransCDSFrame>();
         f->MatSetParams().MatSetMaster().SetMatSet(s1);
         return runCard(f, 0);
       },
       [&](TInvTransMDRepPrnDlg* dlg) {
         auto* d = dynamic_cast<TMatSetTransPrnDlg*>(dlg);
         ASSERT_NE(d, nullptr);
         onePage(d, d->ContentFrame->edt_CreLineIndent);
       },
       {"set-a"},
       true},
      {"account",
       [&]() -> TInvTransMDRepCDSFrame* {
         auto* f = Create<TInvAccDetsTransCDSFrame>();
         f->AccDetsParams().AccDetsMaster().AccKey = acc;
         f->AccDetsParams().AccDetsMaster().AccCode = accCode;
         return runCard(f, 0);
       },
       [&](TInvTransMDRepPrnDlg* dlg) {
         auto* d = dynamic_cast<TInvAccDetsTransPrnDlg*>(dlg);
         ASSERT_NE(d, nullptr);
         onePage(d, d->ContentFrame->edt_CreLineIndent);
       },
       {"stock"},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TInvTransMDRepCDSFrame* f = c.open();
    bool seen = false;
    const QStringList pages = printFromCard(f, c.choose, seen);
    ASSERT_TRUE(seen);
    ASSERT_EQ(pages.size(), c.masters.size()) << pages.join(QStringLiteral("\n----\n")).toStdString();
    for (int i = 0; i < pages.size(); ++i)
      EXPECT_TRUE(pages[i].contains(c.masters[i])) << pages[i].toStdString();
    if (c.keepsIndent)
      EXPECT_EQ(double(TMatSetTransParams().CreLineIndent()), 7.5) << "the user's indent";
  }
}

VIVUR_ACC_ROADS(FamilyPrint);

}  // namespace
