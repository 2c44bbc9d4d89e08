// The detail code-set print through a balance window and report
// definitions of the test's own: the window in four or eight columns, the
// code set written into the database, and a column set of the print's kind.
#pragma once

#include "AccountsFixture.h"
#include "Nfkc.h"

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

// The window's side of the print: a balance dataset and the four- or
// eight-column definition of the code-set lines.
class TTestBalanceWindow : public IDetCSBalanceWindow {
 public:
  // Builds the balance dataset without rows, then a definition whose amount fields follow the same
  // choice of four or eight columns. Both must agree with Eight, which DetCSDataDef checks later.
  explicit TTestBalanceWindow(bool eight = false) : Eight(eight) {
    Balance.FieldDefs().Add(QStringLiteral("det_Code"), TFieldType::ftWideString, 40);
    const QStringList amounts =
        eight ? QStringList{"bal_Deb1", "bal_Cre1", "bal_Deb2", "bal_Cre2", "bal_Deb4", "bal_Cre4"}
              : QStringList{"bal_Deb", "bal_Cre"};
    for (const QString& name : amounts)
      Balance.FieldDefs().Add(name, TFieldType::ftBCD);
    Balance.CreateDataSet();
    // A module of its own, so that the column set names the definition.
    Module = Create<TDataModule>(nullptr);
    Module->SetName(QStringLiteral("TestDetCSDD"));
    RegisterGlobalModule(Module);
    Dsd = Create<TDataSetDef>(Module);
    Dsd->SetName(eight ? QStringLiteral("dsd_TestDetCS8") : QStringLiteral("dsd_TestDetCS4"));
    Dsd->DSName = eight ? QStringLiteral("DetCS8DS") : QStringLiteral("DetCS4DS");
    Dsd->TableName = QStringLiteral("_DetCodeSetLines");
    // Adds one field to the definition. Only wide strings get a size, and computed fields are
    // marked as calculated, since the code-set lines table is filled with the dcsl_ columns alone.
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
    // Four columns give five plain amount fields; eight columns give each name a group number from
    // 1 to 5, so 25 fields from det_Deb1 to det_Rem5.
    for (const char* n : {"det_Deb", "det_Cre", "det_RemDeb", "det_RemCre", "det_Rem"})
      if (eight)
        for (int g = 1; g <= 5; ++g) {
          const QByteArray name = QByteArray(n) + QByteArray::number(g);
          field(name.constData(), dftCurrency, name.constData(), true);
        }
      else
        field(n, dftCurrency, n, true);
    // These two carry no group number in either layout.
    field("det_RemKind", dftInteger, "det_RemKind", true);
    field("det_HasRemain", dftBoolean, "det_HasRemain", true);
    Dd = Create<TDataDef>(Module);
    Dd->SetName(eight ? QStringLiteral("dd_TestDetCS8") : QStringLiteral("dd_TestDetCS4"));
    Dd->SetDataSetDef(Dsd);
    Dd->DDId = 143;
    Dd->OnGetVDataInTmpl = DetCSPrnGetVDataInTmpl;
    // The ids are those the header cells of columnSet refer to; an id added there needs its
    // virtual field here too.
    for (int id : {1, 101, 111, 135})
      Dd->VirtualFields()->AddVirtualField(QStringLiteral("v%1").arg(id), id, ducFree, dftWideString, 0, false, true);
  }
  ~TTestBalanceWindow() override {
    // The module leaves the global list before it is freed, so the list never holds a dead
    // pointer. Dsd and Dd were created with Module as their owner and are not freed on their own.
    UnregisterGlobalModule(Module);
    Module->Free();
  }
  TDataSet* BalanceDataSet() override { return &Balance; }
  // Answers only for the window's own layout: with Eight false, a request for four columns gets Dd
  // and one for eight gets null.
  TDataDef* DetCSDataDef(bool fourColumns) override { return fourColumns != Eight ? Dd : nullptr; }
  void SetCodeSetParams(int rowsMode, bool sumZeroed, int codeSetKey, const QString& sortFields) override {
    // Keeps the last call as text for a test to compare: rows mode 1, sumZeroed true, key 7 and
    // sort field dcsl_Order become "1 1 7 [dcsl_Order]".
    Params = QStringLiteral("%1 %2 %3 [%4]").arg(rowsMode).arg(sumZeroed).arg(codeSetKey).arg(sortFields);
  }
  // Only the range caption, id 101, has a text from the window; any other id gets an empty string.
  QString VariableText(int id) override { return id == 101 ? nfkc("از 1403/01/01 تا 1403/12/29") : QString(); }
  TDateTime RangeStartDate() override { return 0; }
  TDateTime RangeEndDate() override { return 45000; }
  TDateTime BeforeRangeStartDate() override { return 0; }
  TDateTime BeforeRangeEndDate() override { return 0; }

  bool Eight;
  TClientDataSet Balance;
  TDataModule* Module = nullptr;
  TDataSetDef* Dsd = nullptr;
  TDataDef* Dd = nullptr;
  QString Params;
};

// A print test writes the lines with codeSet, stores a layout with columnSet, gets a template from
// make and reads the result through printedText. The window passed to make decides between four
// and eight columns, and the kind and fields given to columnSet have to match it.
class DetCSPrintTest : public AccountsTest {
 protected:
  void TearDown() override {
    // Templates go first, while the application objects of the base fixture still exist. The page
    // analyzer is set outside the fixture object, so it is cleared here to keep it from reaching
    // the next test.
    for (TPrnTemplate* t : made)
      t->Free();
    made.clear();
    SetPrnPageAnalyzer({});
    AccountsTest::TearDown();
  }
  int codeSet() {
    conn->execute(QStringLiteral("insert into _DetCodeSets (dcs_Name, dcs_Order) values (?, 1)"),
                  {DbValue(QString::fromUtf8("مانده اشخاص"))});
    // The insert returns no key, so the highest one is read back; this holds as long as the new
    // set has the highest key.
    const int key = number(QStringLiteral("select max(dcs_Key) from _DetCodeSets"));
    // Raised before each use, so the three lines are numbered 1024, 2048 and 3072.
    int order = 0;
    for (const auto& [pattern, desc] :
         {std::pair{"11%", "بدهكاران تجاري"}, std::pair{"1201", "حساب تسويه شده"}, std::pair{"13%", "بدون گردش"}})
      conn->execute(QStringLiteral("insert into _DetCodeSetLines (dcsl_SetKey, dcsl_SrchStr, dcsl_Desc, dcsl_Order) "
                                   "values (?, ?, ?, ?)"),
                    {DbValue(key), DbValue(QString::fromLatin1(pattern)), DbValue(QString::fromUtf8(desc)),
                     DbValue(order += 1024)});
    return key;
  }
  // A column set of kind 197 (198) used by the user: the code set's name,
  // the range and the row order above the rows; each row's description and
  // amounts.
  void columnSet(TDataSetDef* dsd, int kind = DetCS4PrnKind,
                 const std::vector<const char*>& fields = {"dcsl_Desc", "det_Deb", "det_Cre", "det_Rem"}) {
    RegisterZpdMetaDataClasses();
    auto* md = Create<TZpdMetaData>(nullptr, false);
    md->SetName(QStringLiteral("MD"));
    md->AppendColumn()->SetWidth(110);
    // The columns after the first share a width of 90 in whole numbers: three amounts get 30 each,
    // seven get 12. With a single field the loop does not run, so there is no division by zero.
    for (size_t i = 1; i < fields.size(); ++i)
      md->AppendColumn()->SetWidth(int(90 / (fields.size() - 1)));
    // Gives the row one cell per column, so all columns must be appended before the first call.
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
    // Four header cells are filled whatever the fields are, so `fields` needs at least four
    // entries.
    const int ids[] = {111, 1, 101, 135};
    for (int i = 0; i < 4; ++i) {
      head->Cell(i)->SetCellContentKind(ckVField);
      head->Cell(i)->SetContentId(ids[i]);
      head->Cell(i)->SetDataSetDef(dsd);
    }
    TZpdRow* body = row("DetailBand", btSubDet);
    for (int i = 0; i < int(fields.size()); ++i) {
      // The default amount names exist only in the four-column definition; an eight-column one
      // needs names such as det_Deb1 or det_Rem5.
      body->Cell(i)->SetCellContentKind(ckField);
      body->Cell(i)->SetDataSetDef(dsd);
      body->Cell(i)->SetFieldName(QString::fromLatin1(fields[i]));
    }
    // The layout is turned into text before md is freed; from here on only the text is used.
    const QString dfm = TDfmWriter().WriteRoot(md, nullptr);
    md->Free();
    // The template row is written first because the column set row refers to it by number.
    DbCommand tmpl(*conn, QStringLiteral("insert into _PrnTemplate (pt_Desc, pt_Kind, pt_Order, pt_Dfm) "
                                         "values ('cs', ?, 1, ?) returning pt_Num"));
    tmpl.bindAll({DbValue(kind), DbValue(QStringLiteral("inherited PrnTemplate: TSimpleTemplate\nend\n"))});
    const int templateNum = int(tmpl.executeReturningKey());
    DbCommand cmd(*conn, QStringLiteral("insert into _PrnMetaData (pmd_TemplateNum, pmd_Desc, pmd_Kind, pmd_Order, "
                                        "pmd_Dfm) values (?, 'cs', ?, 1, ?) returning pmd_Num"));
    cmd.bindAll({DbValue(templateNum), DbValue(kind), DbValue(dfm)});
    app->GetSettings()->SetUserMDDef(kind, int(cmd.executeReturningKey()), false);
  }
  // Prints to a PDF file of that name; the text pdftotext reads from it,
  // without white space.
  static QString printedText(TDetCSPrnTmpl* t, const char* name) {
    const QString pdf = testkit::tempDir() + QLatin1Char('/') + QLatin1String(name);
    // A file left by an earlier run would satisfy the existence check below even if this print
    // wrote nothing.
    QFile::remove(pdf);
    t->Report->PrinterSettings()->PrintToFile = true;
    t->Report->PrinterSettings()->OutputFileName = pdf;
    // The run works on a local pointer, so whatever it does to that variable, t and the entry in
    // `made` keep their values.
    TPrnTemplate* run = t;
    RunPrnTemplate(run, PrnModePrint);
    EXPECT_TRUE(QFileInfo::exists(pdf));
    return squeeze(cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n')));
  }
  // Expected texts must go through this as well before they are compared with printedText, or
  // their spaces will not match.
  static QString squeeze(QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); }
  TDetCSPrnTmpl* make(TTestBalanceWindow& w) {
    // The column flag comes from the window itself, so DetCSDataDef has a definition to give for
    // it.
    auto* t = Create<TDetCSPrnTmpl>(nullptr, &w, !w.Eight);
    made.push_back(t);
    return t;
  }
  // Filled by make and freed in TearDown; a test that frees one of these itself would have it
  // freed twice.
  std::vector<TPrnTemplate*> made;
};
