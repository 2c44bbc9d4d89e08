// The statement lines' incoming-voucher file read by the voucher editor's
// own import, on both backends, in process and over vivur-server: the
// file the statement lines' menu item writes appends its lines to a new
// voucher with the bank account, the amounts on their sides, the lines'
// numbers and the voucher's description.
#include "accounting/vouchers/ui/ArtEAR.h"
#include "accounting/vouchers/ui/EARDlgs.h"
#include "accounting/vouchers/ui/tests/exchange/ExchangeFixture.h"
#include "platform/data/Field.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "treasury/reconciliation/ui/ExtTransToEARDlg.h"
#include "treasury/reconciliation/ui/ExtTransesCDSFrame.h"
#include "treasury/reconciliation/ui/ReconXML.h"
#include "ui/framework/ReconParams.h"

#include <QFile>

namespace {

QString rtu(const char* s) { return QString::fromUtf8(s); }

class ReconEARRoundTrip : public ExchangeTest {
 protected:
  void TearDown() override {
    if (lines)
      lines->Free();
    lines = nullptr;
    TBaseReconXMLExporter::SetFileChooser({});
    SetEAROptionsQuestion({});
    ExchangeTest::TearDown();
  }
  TExtTransesCDSFrame* lines = nullptr;
};

TEST_P(ReconEARRoundTrip, TheStatementLinesBecomeTheLinesOfANewVoucher) {
  // A statement of the bank account: a debit of 100 numbered 7 and a
  // credit of 40.
  conn->execute(
      QStringLiteral("insert into _ExtBatches (eb_AccKey, eb_StDate, eb_EndDate, eb_Num) values (?, ?, ?, 1)"),
      {DbValue(leaf), DbValue::fromDateTime(EncodeDate(2024, 3, 20)), DbValue::fromDateTime(EncodeDate(2024, 4, 19))});
  const int batch = conn->scalar(QStringLiteral("select max(eb_Key) from _ExtBatches")).toInt();
  struct {
    int Order, Num;
    int Deb, Cre;
  } ext[] = {{1, 7, 100, 0}, {2, 0, 0, 40}};
  for (const auto& e : ext)
    conn->execute(QStringLiteral("insert into _ExtTranses (etr_BatchKey, etr_OrderNum, etr_Num, etr_Date, etr_Deb, "
                                 "etr_Cre, etr_Checked) values (?, ?, ?, ?, ?, ?, 0)"),
                  {DbValue(batch), DbValue(e.Order), DbValue(e.Num), DbValue::fromDateTime(EncodeDate(2024, 3, 25)),
                   DbValue(Currency(e.Deb)), DbValue(Currency(e.Cre))});
  TReconParams params;
  params.AccKey = leaf;
  params.AccCode = accCode(leaf);
  params.TransClearState = 1;
  params.ExtClearState = 1;
  lines = Create<TExtTransesCDSFrame>(nullptr, &params);
  lines->CurrentBatch = [batch] { return std::pair<int, int>{batch, 1}; };
  lines->LoadLines();
  ASSERT_EQ(lines->DynCDS->RecordCount(), 2);

  // The menu item's question answered, the file named.
  const QString path = tempFile("statement-voucher.xml");
  QFile::remove(path);
  SetEAROptionsQuestion([](bool, bool, TExtTransToEAROptions& o) {
    o.Desc = rtu("سند بانك فروردين");
    o.AppCtrl = 1;
    return true;
  });
  TBaseReconXMLExporter::SetFileChooser([path](QString& f) {
    f = path;
    return true;
  });
  lines->mi_SaveEAR->Click();
  ASSERT_TRUE(QFile::exists(path));

  // A new voucher of the editor takes the file's lines.
  openWithFields(artOf(0, userDept()));
  press(editor, 120);  // F9: edit
  ASSERT_TRUE(editor->Editing());
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* d = dynamic_cast<TConfirmImportVQEArtDlg*>(f);
      ASSERT_TRUE(d);
      EXPECT_EQ(d->lbl_TransCount->Caption(), QStringLiteral("2"));
      d->cb_CopyArtDesc->SetChecked(true);
      f->SetModalResult(mrOk);
    });
    FileDialogAnswer answer(path);
    TArtEARImporter(editor, QStringLiteral("import")).ImportFromFile();
  }
  TOrvaCDS* got = rows();
  ASSERT_EQ(got->RecordCount(), 2);
  QStringList read;
  for (got->First(); !got->Eof(); got->Next())
    read << QStringLiteral("%1 %2/%3 %4")
                .arg(got->FieldByName(QStringLiteral("tr_AccKey"))->AsInteger() == leaf ? "bank" : "other")
                .arg(got->FieldByName(QStringLiteral("tr_Deb"))->AsCurrency().raw() / 10000)
                .arg(got->FieldByName(QStringLiteral("tr_Cre"))->AsCurrency().raw() / 10000)
                .arg(got->FieldByName(QStringLiteral("tr_DueNum"))->AsString());
  EXPECT_EQ(read, (QStringList{QStringLiteral("bank 100/0 7"), QStringLiteral("bank 0/40 ")}));
  EXPECT_EQ(editor->DynCDS->FieldByName(QStringLiteral("art_Desc"))->AsString(), rtu("سند بانك فروردين"));
}

VIVUR_ACC_ROADS(ReconEARRoundTrip);

}  // namespace
