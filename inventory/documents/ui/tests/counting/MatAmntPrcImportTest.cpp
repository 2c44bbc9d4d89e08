// The stock-count sheet's import of an exported goods amounts file, from
// the editor's menu: the file must be of the sheet's warehouse (else the
// dialog comes back with the choices and the file offered again), the
// dialog refuses a reversed range, the question's No sends nothing; the
// request carries the choices in order with the file's root under its
// own; the result dialog lists the reply.
#include "inventory/documents/ui/tests/sheeteditor/SheetEditorFixture.h"

#include "controls/ZfdBaseEdit.h"
#include "core/XMLUtils.h"
#include "inventory/documents/ui/CountingInvArtCDSFrame.h"
#include "inventory/documents/ui/CountingInvArtsDD_DM.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/MatAmntPrcXMLImporter.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/QStringPrint.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <ostream>

namespace {

QString mapU(const char* s) { return QString::fromUtf8(s); }

// Answers the file dialogs in order: a file name chooses it, an empty one
// cancels; records the file each dialog offered first.
class FileDialogAnswers {
 public:
  explicit FileDialogAnswers(std::deque<QString> answers) : answers_(std::move(answers)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!d || d == last_)
        return;
      last_ = d;
      const QStringList sel = d->selectedFiles();
      Offered << (sel.isEmpty() ? QString() : QFileInfo(sel.first()).fileName());
      if (answers_.empty()) {
        d->reject();
        return;
      }
      const QString a = answers_.front();
      answers_.pop_front();
      if (a.isEmpty()) {
        d->reject();
        return;
      }
      d->selectFile(a);
      static_cast<QDialog*>(d)->accept();
    });
    timer_.start();
  }
  ~FileDialogAnswers() { EXPECT_TRUE(answers_.empty()) << answers_.size() << " file dialogs never opened"; }
  QStringList Offered;

 private:
  std::deque<QString> answers_;
  QTimer timer_;
  QPointer<QFileDialog> last_;
};

class MatAmntPrcImport : public SheetEditor {
 protected:
  static void SetUpTestSuite() {
    SheetEditor::SetUpTestSuite();
    static std::once_flag once;
    std::call_once(once, [] { Create<TCountingInvArtsDD_DM>(nullptr); });
    RegisterCountingInvArtFrame();
  }
  void SetUp() override {
    SheetEditor::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    giveGoodsStockAccount();
    RegisterMatAmntPrcXMLImporter();
    countKind =
        key("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class, iak_TransKinds, iak_DefaultTransKind, "
            "iak_OppKinds, iak_DefaultSeries) values (804, 'count', 4, 3, 39, 6, 1) returning iak_Key");
    ASSERT_TRUE(dir.isValid());
  }
  void TearDown() override {
    RegisterCountingXMLImporter(nullptr);
    SheetEditor::TearDown();
  }
  // An exported file of the warehouse of that code.
  QString exportFile(const char* name, int stockCode) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<_VQXML AppId=\"1\" StockCode=\"%1\" "
                           "Desc=\"d\"><_NonSpDetMats><_MatInh MatCode=\"0107\" Amount=\"3\" Price=\"300\"/>"
                           "</_NonSpDetMats></_VQXML>")
                .arg(stockCode)
                .toUtf8());
    return path;
  }
  // A saved count sheet of warehouse 12 with a surplus line of 0107.
  TCountingInvArtCDSFrame* savedSheet() {
    auto* f = dynamic_cast<TCountingInvArtCDSFrame*>(
        NewInvArt(CountingInvArtClass, countKind, false, EncodeDate(2024, 6, 1)));
    EXPECT_NE(f, nullptr);
    if (!f)
      return nullptr;
    f->DynCDS->FieldByName(QStringLiteral("iart_StockKey"))->SetValue(st12);
    TClientDataSet* gen = f->GenOppTransCDS();
    gen->Insert();
    gen->FieldByName(QStringLiteral("tr_AccKey"))->SetValue(acc);
    gen->Post();
    TOrvaCDS* lines = f->InHandTransesCDS();
    lines->Append();
    lines->FieldByName(QStringLiteral("itr_StockKey"))->SetValue(st12);
    lines->FieldByName(QStringLiteral("itr_TransKind"))->SetValue(39);
    lines->FieldByName(QStringLiteral("itr_MatKey"))->SetValue(mat);
    lines->FieldByName(QStringLiteral("itr_OppKind"))->SetValue(1);
    lines->FieldByName(QStringLiteral("itr_Amount"))->SetValue(QVariant::fromValue(Currency(3)));
    lines->FieldByName(QStringLiteral("itr_Price"))->SetValue(QVariant::fromValue(Currency(300)));
    lines->Post();
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_TRUE(f->ApplyUpdates()) << steps.Messages.join(QLatin1Char('|')).toStdString();
    return f;
  }
  int countKind = 0;
  QTemporaryDir dir;
};

// The reply's lines: the count or, without lines, one of two notes; then
// each list that has elements under its heading, in the fixed order.
TEST_P(MatAmntPrcImport, TheResultListsTheReply) {
  const struct {
    const char* Reply;
    QStringList Lines;
  } cases[] = {
      {"<R AddedCnt=\"2\"><_SpMismatches><_Mat Code=\"0203\"/></_SpMismatches><_MissedMats><_Mat Code=\"0107\"/>"
       "<_Mat Code=\"0108\"/></_MissedMats></R>",
       {FormatV(mapU(SMatAmntPrcAdded), 2), QString(), mapU(SMatAmntPrcMissedMats), QString(), "0107", "0108",
        QString(), mapU(SMatAmntPrcSpMismatches), QString(), "0203"}},
      {"<R AddedCnt=\"0\"><_MissedInvBatches><_InvBatch Code=\"4\"/></_MissedInvBatches><_MissedMats/></R>",
       {mapU(SMatAmntPrcNoneAddedMissing), QString(), mapU(SMatAmntPrcMissedBatches), QString(), "4"}},
      {"<R AddedCnt=\"0\"><_MissedMats/></R>", {mapU(SMatAmntPrcAllAgree)}},
      {"<R/>", {mapU(SMatAmntPrcAllAgree)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Reply);
    TDOMDocument doc;
    ASSERT_TRUE(doc.loadXML(QString::fromLatin1(c.Reply)));
    EXPECT_EQ(TMatAmntPrcImportErrDlg::ResultLines(doc.documentElement()), c.Lines);
  }
  // The dialog shows them read-only.
  TDOMDocument doc;
  doc.loadXML(QStringLiteral("<R AddedCnt=\"1\"><_MissedInvBatches><_InvBatch Code=\"7\"/></_MissedInvBatches></R>"));
  ModalSteps steps;
  steps.Then([](TCustomForm* form) {
    auto* d = dynamic_cast<TMatAmntPrcImportErrDlg*>(form);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Caption(), mapU(SMatAmntPrcResultCaption));
    ASSERT_EQ(d->mem_Result->Lines()->Count(), 5);
    EXPECT_EQ(d->mem_Result->Lines()->Strings(4), QStringLiteral("7"));
    EXPECT_EQ(d->mem_Result->Lines()->Strings(0), FormatV(mapU(SMatAmntPrcAdded), 1));
    EXPECT_EQ(d->mem_Result->Lines()->Strings(2), mapU(SMatAmntPrcMissedBatches));
    EXPECT_TRUE(d->mem_Result->ReadOnly());
    form->SetModalResult(mrCancel);
  });
  TMatAmntPrcImportErrDlg::Execute(doc.documentElement());
}

// The request: the choices in order, the description entity-encoded, the
// file's root whole under the request's root.
TEST_P(MatAmntPrcImport, TheRequestCarriesTheChoicesAndTheFile) {
  TMatAmntPrcXMLImporter im;
  im.FileName = exportFile("a.xml", 12);
  im.LoadExportFile();
  EXPECT_TRUE(im.StockMatches(12));
  EXPECT_FALSE(im.StockMatches(15));
  im.MatStCode = QStringLiteral("01");
  im.MatCodePat = QStringLiteral("0_%");
  im.TransDesc = QStringLiteral("a < b");
  TDOMDocument req;
  req.loadXML(QStringLiteral("<Req/>"));
  im.WriteRequest(req, TDateTime(45292), TDateTime(45657), 41, 3);
  const TDOMNode root = req.documentElement();
  QStringList names;
  for (const TDOMNode& a : root.attributes())
    names << a.nodeName() + QLatin1Char('=') + a.text();
  EXPECT_EQ(names, (QStringList{"MatStCode=01", "MatEndCode=", "MatCodePat=0_%", "TransDesc=" + EscapeXMLText("a < b"),
                                "CFYStDate=45292", "CFYEndDate=45657", "ArtKey=41", "StockKey=3"}));
  EXPECT_EQ(GetXMLAttrStr(root, QStringLiteral("TransDesc")), QStringLiteral("a < b"));
  const TDOMNode file = root.selectSingleNode(QStringLiteral("_VQXML"));
  ASSERT_FALSE(file.isNull());
  EXPECT_EQ(GetXMLAttrInt(file, QStringLiteral("StockCode")), 12);
  EXPECT_EQ(root.selectNodes(QStringLiteral("_VQXML/_NonSpDetMats/_MatInh")).size(), 1u);
  // A file that is not XML is refused with the reader's reason.
  const QString bad = dir.filePath(QStringLiteral("bad.xml"));
  {
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<_VQXML StockCode=\"12\"");
  }
  TMatAmntPrcXMLImporter other;
  other.FileName = bad;
  EXPECT_FALSE(seRaised([&] { other.LoadExportFile(); }).isEmpty());
}

// From the editor's menu: a file of warehouse 15 for a sheet of warehouse
// 12 is refused and the dialog comes back with the choices typed and the
// file offered again; a reversed range keeps the dialog open; with the
// right file the question comes, and No sends nothing.
TEST_P(MatAmntPrcImport, FromTheMenuTheFileMustBeOfTheSheetsWarehouse) {
  TCountingInvArtCDSFrame* f = savedSheet();
  ASSERT_NE(f, nullptr);
  Finally freeFrame{[f] { f->Free(); }};
  ASSERT_NE(f->mi_ImportMatsAmntPrcExportedXML, nullptr);
  EXPECT_TRUE(f->mi_ImportMatsAmntPrcExportedXML->Visible());
  const QString east = exportFile("east.xml", 15), central = exportFile("central.xml", 12);
  {
    // Cancelling the file dialog ends the command at once.
    FileDialogAnswers files({QString()});
    EXPECT_EQ(seRaised([&] { f->mi_ImportMatsAmntPrcExportedXMLClick(nullptr); }), QString());
  }
  const int art = sheetKeyOf(f);
  ASSERT_GT(art, 0);
  const int lines =
      conn->scalar(QStringLiteral("select count(*) from _InvTranses where itr_ArtKey = ?"), {DbValue(art)}).toInt();
  FileDialogAnswers files({east, central});
  ModalSteps steps;
  steps.Then([](TCustomForm* form) {
    auto* d = dynamic_cast<TMatAmntPrcXMLImportDlg*>(form);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Caption(), mapU(SMatAmntPrcImportCaption));
    EXPECT_EQ(QFileInfo(d->lbl_FileName->Caption()).fileName(), QStringLiteral("east.xml"));
    d->edt_MatStCode->SetCode(QStringLiteral("09"));
    d->edt_MatEndCode->SetCode(QStringLiteral("01"));
    d->edt_TransDesc->SetText(QStringLiteral("counted"));
    d->SetModalResult(mrOk);
  });
  steps.Answer(mrOk);  // the reversed range
  steps.Then([](TCustomForm* form) {
    auto* d = dynamic_cast<TMatAmntPrcXMLImportDlg*>(form);
    ASSERT_NE(d, nullptr);
    d->edt_MatStCode->SetCode(QStringLiteral("01"));
    d->SetModalResult(mrOk);
  });
  steps.Answer(mrOk);  // the warehouse mismatch
  steps.Then([](TCustomForm* form) {
    auto* d = dynamic_cast<TMatAmntPrcXMLImportDlg*>(form);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->edt_MatStCode->GetCode(), QStringLiteral("01"));
    EXPECT_EQ(d->edt_MatEndCode->GetCode(), QStringLiteral("01"));
    EXPECT_EQ(d->edt_TransDesc->GetText(), QStringLiteral("counted"));
    EXPECT_EQ(QFileInfo(d->lbl_FileName->Caption()).fileName(), QStringLiteral("central.xml"));
    d->SetModalResult(mrOk);
  });
  steps.Answer(mrNo);  // the question
  EXPECT_EQ(seRaised([&] { f->mi_ImportMatsAmntPrcExportedXMLClick(nullptr); }), QString());
  EXPECT_EQ(steps.Messages,
            (QStringList{mapU(SMatAmntPrcCodeOrder), mapU(SMatAmntPrcStockMismatch), mapU(SMatAmntPrcConfirm)}));
  EXPECT_EQ(files.Offered.value(1), QStringLiteral("east.xml")) << "the file dialog offers the last file";
  EXPECT_EQ(
      conn->scalar(QStringLiteral("select count(*) from _InvTranses where itr_ArtKey = ?"), {DbValue(art)}).toInt(),
      lines);
}

// From the editor's menu on to the server: the file holds more of 0107
// than the warehouse and a code this database lacks; the sheet gets one
// surplus line for the difference, the result dialog says so and lists
// the code, and the editor shows the new line. A file that declares a DTD
// is refused by the reader before anything is sent.
TEST_P(MatAmntPrcImport, FromTheMenuTheServerAddsTheDifferences) {
  TCountingInvArtCDSFrame* f = savedSheet();
  ASSERT_NE(f, nullptr);
  Finally freeFrame{[f] { f->Free(); }};
  const int art = sheetKeyOf(f);
  ASSERT_GT(art, 0);
  const auto count = [&] {
    return conn->scalar(QStringLiteral("select count(*) from _InvTranses where itr_ArtKey = ?"), {DbValue(art)})
        .toInt();
  };
  const int before = count();
  const QString dtd = dir.filePath(QStringLiteral("dtd.xml"));
  {
    QFile out(dtd);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(
        "<?xml version=\"1.0\"?>\n<!DOCTYPE _VQXML [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>\n"
        "<_VQXML StockCode=\"12\"><_NonSpDetMats><_MatInh MatCode=\"&e;\" Amount=\"1\"/></_NonSpDetMats>"
        "</_VQXML>");
  }
  {
    FileDialogAnswers files({dtd});
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_TRUE(seRaised([&] { f->mi_ImportMatsAmntPrcExportedXMLClick(nullptr); }).contains(QStringLiteral("DTD")));
    EXPECT_EQ(count(), before);
  }
  // The warehouse's 0107 up to the sheet's day, the sheet's own line too.
  const Currency stock =
      conn->scalar(QStringLiteral("select coalesce(sum(zsf_SignedAmount(i.itr_TransKind, i.itr_Amount)), 0) from "
                                  "_InvTranses i inner join _Arts a on a.art_Key = i.itr_ArtKey where i.itr_StockKey "
                                  "= ? and i.itr_MatKey = ? and i.itr_Date >= ? and i.itr_Date < ?"),
                   {DbValue(st12), DbValue(mat), DbValue::fromDateTime(EncodeDate(2024, 1, 1)),
                    DbValue::fromDateTime(EncodeDate(2024, 6, 2))})
          .toCurrency();
  const QString shifted = dir.filePath(QStringLiteral("shifted.xml"));
  {
    QFile out(shifted);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<_VQXML StockCode=\"12\" Desc=\"d\">"
                             "<_NonSpDetMats><_MatInh MatCode=\"0107\" InvBatchCode=\"\" Amount=\"%1\" Price=\"%2\"/>"
                             "<_MatInh MatCode=\"0999\" Amount=\"1\" Price=\"1\"/></_NonSpDetMats><_SpDetMats/>"
                             "</_VQXML>")
                  .arg((stock + Currency(2)).toString(), (stock + Currency(2)).toString())
                  .toUtf8());
  }
  FileDialogAnswers files({shifted});
  ModalSteps steps;
  steps.Then([](TCustomForm* form) {
    auto* d = dynamic_cast<TMatAmntPrcXMLImportDlg*>(form);
    ASSERT_NE(d, nullptr);
    d->edt_TransDesc->SetText(QStringLiteral("counted"));
    d->SetModalResult(mrOk);
  });
  steps.Answer(mrYes);
  QStringList shown;
  steps.Then([&shown](TCustomForm* form) {
    auto* d = dynamic_cast<TMatAmntPrcImportErrDlg*>(form);
    ASSERT_NE(d, nullptr);
    for (int i = 0; i < d->mem_Result->Lines()->Count(); ++i)
      shown << d->mem_Result->Lines()->Strings(i);
    form->SetModalResult(mrCancel);
  });
  EXPECT_EQ(seRaised([&] { f->mi_ImportMatsAmntPrcExportedXMLClick(nullptr); }), QString());
  EXPECT_EQ(shown, (QStringList{FormatV(mapU(SMatAmntPrcAdded), 1), QString(), mapU(SMatAmntPrcMissedMats), QString(),
                                QStringLiteral("0999")}));
  ASSERT_EQ(count(), before + 1);
  auto c = conn->query(QStringLiteral("select i.itr_TransKind, i.itr_Amount, i.itr_Price, t.tr_Desc from _InvTranses i "
                                      "inner join _Transes t on t.tr_Key = i.itr_TransKey where i.itr_ArtKey = ? order "
                                      "by i.itr_Order desc"),
                       {DbValue(art)});
  ASSERT_TRUE(c->next());
  EXPECT_EQ(c->value(0).toInt(), 39);
  EXPECT_EQ(c->value(1).toCurrency(), Currency(2));
  EXPECT_EQ(c->value(2).toCurrency(), Currency(2));
  EXPECT_EQ(c->value(3).toString(), QStringLiteral("counted"));
  // The editor shows the sheet as stored.
  EXPECT_EQ(f->InHandTransesCDS()->RecordCount(), before + 1);
}

VIVUR_ACC_ROADS(MatAmntPrcImport);

}  // namespace
