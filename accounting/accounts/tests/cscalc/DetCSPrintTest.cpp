// The detail code-set print on both backends, in process and over
// vivur-server, through a balance window and report definitions of the
// test's own: the lines of the code set read from the server, their amounts
// computed from the window's balance rows, the zeroed lines summed into one
// row that sorts first, the variables, and the print to PDF read back with
// pdftotext.
#include "AccountsFixture.h"

#include "accounting/accounts/ui/CSCalcer.h"
#include "accounting/accounts/ui/DetCSPrnTmpl.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DfmStream.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/ZpdMetaData.h"
#include "report/ui/tests/CupsQueue.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString u(const char* s) { return QString::fromUtf8(s).normalized(QString::NormalizationForm_KC); }

// The window's side of the print: a balance dataset and the four-column
// definition of the code-set lines.
class TTestBalanceWindow : public IDetCSBalanceWindow {
 public:
  TTestBalanceWindow() {
    Balance.FieldDefs().Add(QStringLiteral("det_Code"), TFieldType::ftWideString, 40);
    Balance.FieldDefs().Add(QStringLiteral("bal_Deb"), TFieldType::ftBCD);
    Balance.FieldDefs().Add(QStringLiteral("bal_Cre"), TFieldType::ftBCD);
    Balance.CreateDataSet();
    // A module of its own, so that the column set names the definition.
    Module = Create<TDataModule>(nullptr);
    Module->SetName(QStringLiteral("TestDetCSDD"));
    RegisterGlobalModule(Module);
    Dsd = Create<TDataSetDef>(Module);
    Dsd->SetName(QStringLiteral("dsd_TestDetCS4"));
    Dsd->DSName = QStringLiteral("DetCS4DS");
    Dsd->TableName = QStringLiteral("_DetCodeSetLines");
    auto field = [&](const char* name, TDDFieldDataType type, const char* desc, bool computed) {
      TDDField* f = Dsd->Fields()->Add();
      f->FieldName = QString::fromLatin1(name);
      f->SetDataType(type);
      if (type == dftWideString)
        f->Size = 255;
      f->Desc = QString::fromUtf8(desc);
      f->AlwaysUsed = true;
      if (computed)
        f->SetKind(dfkCltIntCalc);
    };
    field("dcsl_Key", dftInteger, "كليد", false);
    field("dcsl_SetKey", dftInteger, "مجموعه", false);
    field("dcsl_Order", dftInteger, "رديف", false);
    field("dcsl_SrchStr", dftWideString, "الگو", false);
    field("dcsl_Desc", dftWideString, "شرح", false);
    field("dcsl_ODesc", dftWideString, "شرح لاتين", false);
    for (const char* n : {"det_Deb", "det_Cre", "det_RemDeb", "det_RemCre", "det_Rem"})
      field(n, dftCurrency, n, true);
    field("det_RemKind", dftInteger, "det_RemKind", true);
    field("det_HasRemain", dftBoolean, "det_HasRemain", true);
    Dd = Create<TDataDef>(Module);
    Dd->SetName(QStringLiteral("dd_TestDetCS4"));
    Dd->SetDataSetDef(Dsd);
    Dd->DDId = 143;
    Dd->OnGetVDataInTmpl = DetCSPrnGetVDataInTmpl;
    for (int id : {1, 101, 111, 135})
      Dd->VirtualFields()->AddVirtualField(QStringLiteral("v%1").arg(id), id, ducFree, dftWideString, 0, false, true);
  }
  ~TTestBalanceWindow() override {
    UnregisterGlobalModule(Module);
    Module->Free();
  }
  TDataSet* BalanceDataSet() override { return &Balance; }
  TDataDef* DetCSDataDef(bool) override { return Dd; }
  void SetCodeSetParams(int rowsMode, bool sumZeroed, int codeSetKey, const QString& sortFields) override {
    Params = QStringLiteral("%1 %2 %3 [%4]").arg(rowsMode).arg(sumZeroed).arg(codeSetKey).arg(sortFields);
  }
  QString VariableText(int id) override { return id == 101 ? u("از 1403/01/01 تا 1403/12/29") : QString(); }
  TDateTime RangeStartDate() override { return 0; }
  TDateTime RangeEndDate() override { return 45000; }
  TDateTime BeforeRangeStartDate() override { return 0; }
  TDateTime BeforeRangeEndDate() override { return 0; }

  TClientDataSet Balance;
  TDataModule* Module = nullptr;
  TDataSetDef* Dsd = nullptr;
  TDataDef* Dd = nullptr;
  QString Params;
};

class DetCSPrint : public AccountsTest {
 protected:
  void TearDown() override {
    for (TPrnTemplate* t : made)
      t->Free();
    made.clear();
    SetPrnPageAnalyzer({});
    AccountsTest::TearDown();
  }
  int codeSet() {
    conn->execute(QStringLiteral("insert into _DetCodeSets (dcs_Name, dcs_Order) values (?, 1)"),
                  {DbValue(QString::fromUtf8("مانده اشخاص"))});
    const int key = number(QStringLiteral("select max(dcs_Key) from _DetCodeSets"));
    int order = 0;
    for (const auto& [pattern, desc] :
         {std::pair{"11%", "بدهكاران تجاري"}, std::pair{"1201", "حساب تسويه شده"}, std::pair{"13%", "بدون گردش"}})
      conn->execute(QStringLiteral("insert into _DetCodeSetLines (dcsl_SetKey, dcsl_SrchStr, dcsl_Desc, dcsl_Order) "
                                   "values (?, ?, ?, ?)"),
                    {DbValue(key), DbValue(QString::fromLatin1(pattern)), DbValue(QString::fromUtf8(desc)),
                     DbValue(order += 1024)});
    return key;
  }
  // A column set of kind 197 used by the user: the code set's name, the
  // range and the row order above the rows; each row's description and
  // amounts.
  void columnSet(TDataSetDef* dsd) {
    RegisterZpdMetaDataClasses();
    auto* md = Create<TZpdMetaData>(nullptr, false);
    md->SetName(QStringLiteral("MD"));
    for (int w : {110, 30, 30, 30})
      md->AppendColumn()->SetWidth(w);
    auto row = [&](const char* band, TZpdMetaDataBandType type) {
      TZpdRow* r = md->Rows()->Add();
      for (int i = 0; i < md->Cols()->Count(); ++i)
        r->Cells()->Add();
      r->SetBandName(QString::fromLatin1(band));
      r->SetBandType(type);
      r->SetHeight(7);
      return r;
    };
    TZpdRow* head = row("HdrBand", btHdr);
    const int ids[] = {111, 1, 101, 135};
    for (int i = 0; i < 4; ++i) {
      head->Cell(i)->SetCellContentKind(ckVField);
      head->Cell(i)->SetContentId(ids[i]);
      head->Cell(i)->SetDataSetDef(dsd);
    }
    TZpdRow* body = row("DetailBand", btSubDet);
    const char* fields[] = {"dcsl_Desc", "det_Deb", "det_Cre", "det_Rem"};
    for (int i = 0; i < 4; ++i) {
      body->Cell(i)->SetCellContentKind(ckField);
      body->Cell(i)->SetDataSetDef(dsd);
      body->Cell(i)->SetFieldName(QString::fromLatin1(fields[i]));
    }
    const QString dfm = TDfmWriter().WriteRoot(md, nullptr);
    md->Free();
    DbCommand tmpl(*conn, QStringLiteral("insert into _PrnTemplate (pt_Desc, pt_Kind, pt_Order, pt_Dfm) "
                                         "values ('cs', ?, 1, ?) returning pt_Num"));
    tmpl.bindAll({DbValue(DetCS4PrnKind), DbValue(QStringLiteral("inherited PrnTemplate: TSimpleTemplate\nend\n"))});
    const int templateNum = int(tmpl.executeReturningKey());
    DbCommand cmd(*conn, QStringLiteral("insert into _PrnMetaData (pmd_TemplateNum, pmd_Desc, pmd_Kind, pmd_Order, "
                                        "pmd_Dfm) values (?, 'cs', ?, 1, ?) returning pmd_Num"));
    cmd.bindAll({DbValue(templateNum), DbValue(DetCS4PrnKind), DbValue(dfm)});
    app->GetSettings()->SetUserMDDef(DetCS4PrnKind, int(cmd.executeReturningKey()), false);
  }
  TDetCSPrnTmpl* make(TTestBalanceWindow& w) {
    auto* t = Create<TDetCSPrnTmpl>(nullptr, &w, true);
    made.push_back(t);
    return t;
  }
  std::vector<TPrnTemplate*> made;
};

TEST_P(DetCSPrint, TheZeroedLinesSumFirstAndTheVariablesFillTheTitles) {
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  TTestBalanceWindow w;
  w.Balance.AppendRecord({QStringLiteral("1101"), QVariant::fromValue(Currency::fromInt64(300)),
                          QVariant::fromValue(Currency::fromInt64(100))});
  w.Balance.AppendRecord({QStringLiteral("1201"), QVariant::fromValue(Currency::fromInt64(50)),
                          QVariant::fromValue(Currency::fromInt64(50))});
  columnSet(w.Dsd);
  const int key = codeSet();
  TDetCSPrnTmpl* t = make(w);
  t->PrepareForCodeSet(0, true, QString(), key);
  EXPECT_EQ(w.Params, QStringLiteral("0 1 %1 []").arg(key));
  const QString pdf = testkit::tempDir() + QStringLiteral("/detcs.pdf");
  QFile::remove(pdf);
  t->Report->PrinterSettings()->PrintToFile = true;
  t->Report->PrinterSettings()->OutputFileName = pdf;
  TPrnTemplate* run = t;
  RunPrnTemplate(run, PrnModePrint);

  // The rows the print held: the sum row first, the line with no turnover
  // gone.
  QStringList rows;
  for (t->DynCDS->First(); !t->DynCDS->Eof(); t->DynCDS->Next())
    rows << t->DynCDS->FieldByName(QStringLiteral("dcsl_Key"))->AsString() + QLatin1Char(' ') +
                t->DynCDS->FieldByName(QStringLiteral("det_Rem"))->AsCurrency().toString();
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0], QStringLiteral("-2 0"));
  EXPECT_TRUE(rows[1].endsWith(QStringLiteral(" 200"))) << rows[1].toStdString();
  QVariant v;
  t->GetVirtualValue(135, v);
  EXPECT_TRUE(v.isNull());
  t->GetVirtualValue(136, v);
  EXPECT_EQ(v.toDouble(), 45000);
  v = QStringLiteral("unchanged");
  t->GetVirtualValue(137, v);
  EXPECT_EQ(v.toString(), QStringLiteral("unchanged"));

  ASSERT_TRUE(QFileInfo::exists(pdf));
  auto squeeze = [](QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); };
  const QString all = squeeze(cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n')));
  const int sum = all.indexOf(squeeze(u("جمع سطرهاي صفر شده")));
  const int line = all.indexOf(squeeze(u("بدهكاران تجاري")));
  EXPECT_GE(sum, 0) << all.toStdString();
  EXPECT_GT(line, sum) << all.toStdString();
  EXPECT_FALSE(all.contains(squeeze(u("بدون گردش")))) << all.toStdString();
  EXPECT_FALSE(all.contains(squeeze(u("حساب تسويه شده")))) << all.toStdString();
  EXPECT_TRUE(all.contains(squeeze(u("رديف سطرهاي مجموعه در زمان تعريف")))) << all.toStdString();
  EXPECT_TRUE(all.contains(squeeze(u("مانده اشخاص")))) << all.toStdString();
}

TEST_P(DetCSPrint, ADeletedCodeSetOrAMissingFacilityStopsThePrint) {
  TTestBalanceWindow w;
  {
    TDetCSPrnTmpl* t = make(w);
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(t->PrepareForCodeSet(2, false, QString(), 999999), EAbort);
    EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8(SDetCodeSetNotFound)});
    EXPECT_TRUE(w.Params.isEmpty());
  }
  withoutFacilities({235});
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(make(w), EAbort);
  EXPECT_EQ(steps.Messages.size(), 1);
}

VIVUR_ACC_ROADS(DetCSPrint);

}  // namespace
