// The receipts of the exchange file and whole copy tests: a receipt with a
// general counterparty, a line with price parts, a line of a dedicated
// counterparty and a free line, saved; its stored business values by code;
// the answer to a Qt file dialog.
#pragma once

#include "core/ui/ForcedField.h"
#include "inventory/base/ui/InvArtKindsDD_DM.h"
#include "inventory/documents/ui/InvArtEAR.h"
#include "inventory/documents/ui/tests/rcvxfer/RcvXferFixture.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/testkit/FileChooser.h"
#include "platform/ui/StdCtrls.h"
#include "server/AccTreeProcs.h"

#include <QApplication>
#include <QFileDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

// Answers the next Qt file dialog with the file.
class RcvFileAnswer {
 public:
  explicit RcvFileAnswer(QString file) : file_(std::move(file)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!d || done_)
        return;
      done_ = true;
      testkit::GiveFileToChooser(d, file_);
    });
    timer_.start();
  }
  ~RcvFileAnswer() { EXPECT_TRUE(done_) << "no file dialog opened"; }

 private:
  QString file_;
  QTimer timer_;
  bool done_ = false;
};

class RcvSampleSheets : public RcvXferEditor {
 protected:
  void SetUp() override {
    RcvXferEditor::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(QStringLiteral("update _Mats set mat_IsService = 1 where mat_Key = ?"), {DbValue(mat)});
    conn->execute(QStringLiteral("update _InvCenters set ic_Roles = 63"));
    vendor = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 4}, {"acc_name", "vendor"}});
    accCode = text("select acc_Code from _Accs where acc_Key = ?", acc);
    vendorCode = text("select acc_Code from _Accs where acc_Key = ?", vendor);
  }
  QString text(const char* sql, int k) { return conn->scalar(QString::fromLatin1(sql), {DbValue(k)}).toString(); }
  QString path(const char* name) { return testkit::tempDir() + QLatin1Char('/') + QLatin1String(name); }
  void writeFile(const QString& p, const QString& xml) {
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(xml.toUtf8());
  }
  TRcvInvArtCDSFrame* newReceipt() {
    auto* f = dynamic_cast<TRcvInvArtCDSFrame*>(NewInvArt(0, rcv, false, EncodeDate(2024, 6, 1)));
    EXPECT_NE(f, nullptr);
    if (f)
      set(f->DynCDS.get(), "iart_StockKey", st12);
    return f;
  }
  // The receipt of the round trip, saved: a general counterparty, a line
  // with price parts, a line of a dedicated counterparty and a free line.
  TRcvInvArtCDSFrame* sourceReceipt() {
    TRcvInvArtCDSFrame* f = newReceipt();
    if (!f)
      return nullptr;
    set(f->DynCDS.get(), "art_Desc", QStringLiteral("bolts & nuts &amp; more"));
    TClientDataSet* gen = f->GenOppTransCDS();
    gen->Insert();
    set(gen, "tr_AccKey", acc);
    set(gen, "tr_Desc", QStringLiteral("general"));
    gen->Post();
    addLine(f, 0, 3, 0, 1, st12, mat, center, false);
    TClientDataSet* parts = f->InvTransPricePartsCDS();
    parts->Insert();
    set(parts, "itrpp_Transport", money(100));
    set(parts, "itrpp_Discount", QVariant::fromValue(Currency::fromString(QStringLiteral("10.125"))));
    parts->Post();
    set(f->InHandTransesCDS(), "itr_Price", QVariant::fromValue(Currency::fromString(QStringLiteral("700.5"))));
    set(f->InHandTransesCDS(), "tr_Desc", QStringLiteral("first <line>"));
    f->InHandTransesCDS()->Post();
    addLine(f, 0, 2, 50, 2, st12, mat, center);
    TClientDataSet* ded = f->DedOppTransCDS();
    ded->Insert();
    set(ded, "tr_AccKey", vendor);
    set(ded, "tr_Desc", QStringLiteral("vendor line"));
    ded->Post();
    TClientDataSet* free = f->FreeOppTransesCDS();
    free->Insert();
    set(free, "tr_AccKey", acc);
    set(free, "tr_Deb", money(25));
    free->Post();
    save(f);
    return f;
  }
  // The sheet's stored business values by code, one text per row, in
  // order: goods lines with their parts and dedicated counterparty, then
  // the counterparty lines.
  QStringList stored(TBaseInvArtCDSFrame* f) {
    const int art = artOf(sheetKeyOf(f));
    QStringList rows;
    auto c = conn->query(
        QStringLiteral("select itr_TransKind, st_Code, ic_Code, mat_Code, itr_Amount, itr_Price, itr_OppKind, tr_Desc, "
                       "itrpp_Transport, itrpp_Discount from _InvTranses inner join _Transes on itr_TransKey = tr_Key "
                       "inner join _Stocks on itr_StockKey = st_Key inner join _Mats on itr_MatKey = mat_Key left "
                       "join _InvCenters on itr_InvCenterKey = ic_Key left join _InvTransPriceParts on "
                       "itrpp_InvTransKey = itr_Key where itr_ArtKey = ? order by itr_Order"),
        {DbValue(art)});
    while (c->next()) {
      QStringList r;
      for (int i = 0; i < 10; ++i)
        r << (c->isNull(i) ? QStringLiteral("-") : c->value(i).toString());
      rows << r.join(QLatin1Char('|'));
    }
    c = conn->query(QStringLiteral("select tr_InvKind, acc_Code, tr_Deb, tr_Cre, tr_Desc from "
                                   "_Transes inner join _Accs on tr_AccKey = acc_Key where tr_ArtKey = ? and "
                                   "(tr_InvKind is null or tr_InvKind <> 1) order by tr_InvKind, tr_Desc"),
                    {DbValue(art)});
    while (c->next()) {
      QStringList r;
      for (int i = 0; i < 5; ++i)
        r << (c->isNull(i) ? QStringLiteral("-") : c->value(i).toString());
      rows << r.join(QLatin1Char('|'));
    }
    return rows;
  }
  // Imports the file into the sheet, the confirmation answered by `answer`
  // (OK by default).
  QString import(TBaseInvArtCDSFrame* f, const QString& file, const std::function<void(TCustomForm*)>& answer = {},
                 QStringList* messages = nullptr) {
    ModalSteps steps;
    steps.Then(answer ? answer : [](TCustomForm* d) { d->SetModalResult(mrOk); });
    if (messages)
      for (int i = 0; i < messages->size(); ++i)
        steps.Answer(mrYes);
    const QString raised = seRaised([&] { TInvArtEARImporter(f).Import(file); });
    if (messages)
      *messages = steps.Messages;
    return raised;
  }
  int vendor = 0;
  QString accCode, vendorCode;
};
