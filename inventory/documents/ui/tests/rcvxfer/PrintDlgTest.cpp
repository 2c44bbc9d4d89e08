// The sheet editor's print dialog: opened by the print button on a saved
// receipt, it refuses to close without anything to print and then prints
// the sheet to PDF; the vouchers option and the voucher column set follow
// whether a voucher print stands beside the sheets; the indent is kept
// between 0 and 50 millimetres; the options enable each other and the
// printer page's column sets; applying writes them into the sheet print,
// the user's settings and the voucher print.
#include <ostream>
#include "inventory/documents/ui/BaseInvArtsPrnTmpl.h"
#include "inventory/documents/ui/InvArtPrintDlg.h"
#include "inventory/documents/ui/InvArtPrnTmpl.h"
#include "inventory/documents/ui/tests/rcvxfer/RcvXferFixture.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BandReport.h"
#include "ui/framework/PrinterSetupFrame.h"

#include <memory>
#include <vector>

namespace {

class InvArtPrint : public RcvXferEditor {
 protected:
  // A saved receipt of one line on the shipped column set (shipped with
  // the first receipt only).
  TRcvInvArtCDSFrame* savedReceipt(bool ship = true) {
    auto* f = dynamic_cast<TRcvInvArtCDSFrame*>(NewInvArt(0, rcv, false, EncodeDate(2024, 6, 1)));
    EXPECT_NE(f, nullptr);
    if (!f)
      return nullptr;
    set(f->DynCDS.get(), "iart_StockKey", st12);
    TClientDataSet* gen = f->GenOppTransCDS();
    gen->Insert();
    set(gen, "tr_AccKey", acc);
    gen->Post();
    addLine(f, 0, 6, 4200, 1, st12, mat, center);
    save(f);
    if (ship)
      shipPrints(f);
    return f;
  }
  // The dialog loaded for the editor's sheet, with a voucher print or not.
  struct Loaded {
    TPrnTemplate* sheets = nullptr;
    TBaseArtPrnTmpl* vouchers = nullptr;
    TInvArtPrintDlg* dlg = nullptr;
    ~Loaded() {
      if (dlg)
        dlg->Free();
      if (vouchers)
        vouchers->Free();
      if (sheets)
        sheets->Free();
    }
  };
  std::unique_ptr<Loaded> load(TBaseInvArtCDSFrame* f, bool withVouchers) {
    auto l = std::make_unique<Loaded>();
    l->sheets = f->CreatePrnTemplate();
    f->PreparePrnTemplate(l->sheets);
    // A voucher print's place taken by a second print of the editor's
    // kind: a print of vouchers with its own column sets, the shipped one
    // among them.
    if (withVouchers)
      l->vouchers = dynamic_cast<TBaseArtPrnTmpl*>(f->CreatePrnTemplate());
    l->dlg = dynamic_cast<TInvArtPrintDlg*>(f->CreatePrnDlg());
    EXPECT_NE(l->dlg, nullptr) << "the editor's print dialog";
    if (l->dlg) {
      l->dlg->VoucherTmpl = l->vouchers;
      l->dlg->LoadSetup(f, l->sheets);
    }
    return l;
  }
  static QString refusal(TInvArtPrintDlg* d) {
    return seRaised([d] { d->CheckSetup(); });
  }
};

// The print button opens the sheets' dialog on its content page, the
// vouchers offered but not chosen; with nothing to print it stays open with
// its message, then
// prints the sheet into the PDF file chosen on its printer page.
TEST_P(InvArtPrint, ThePrintButtonPrintsTheSheetThroughItsDialog) {
  if (!cupsqueue::Ready())
    GTEST_SKIP() << "no test print queue";
  conn->execute(QStringLiteral("update _Mats set mat_Name = ? where mat_Key = ?"), {DbValue(u("پيچ")), DbValue(mat)});
  TRcvInvArtCDSFrame* f = savedReceipt();
  ASSERT_NE(f, nullptr);
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  Finally noAnalyzer{[] { SetPrnPageAnalyzer(nullptr); }};
  const QString pdf = testkit::tempDir() + QStringLiteral("/receipt-dialog.pdf");
  QFile::remove(pdf);
  SetPrintFileChooser([&](const QString&, const QString&, const QString&, const QString&) { return pdf; });
  Finally noChooser{[] { SetPrintFileChooser({}); }};
  bool opened = false;
  ModalSteps steps;
  steps
      .Then([&](TCustomForm* form) {
        auto* d = dynamic_cast<TInvArtPrintDlg*>(form);
        if (!d)
          return form->SetModalResult(mrCancel);
        opened = true;
        EXPECT_EQ(d->Caption(), u(SInvArtPrintCaption));
        EXPECT_EQ(d->PageCtrl->ActivePage(), d->ts_Content);
        QStringList pages;
        for (int i = 0; i < d->PageCtrl->PageCount(); ++i)
          pages << d->PageCtrl->Pages(i)->Caption();
        EXPECT_EQ(pages, (QStringList{u("محتوي"), u("شرايط"), u("ترتيب"), u("تنظيمات")}));
        EXPECT_FALSE(d->ContentFrame->cb_ProcessOpenning->Visible());
        EXPECT_FALSE(d->ContentFrame->cb_PrintArts->Checked());
        // The voucher print stands beside the sheets, off until chosen.
        EXPECT_TRUE(d->ContentFrame->cb_PrintArts->Enabled());
        EXPECT_TRUE(d->InvArtPrnSetupFrame->cb_ArtMD->Visible());
        d->ContentFrame->cb_PrintInvArts->SetChecked(false);
        d->btn_Print->Click();
      })
      .Answer(mrOk)
      .Then([&](TCustomForm* form) {
        auto* d = dynamic_cast<TInvArtPrintDlg*>(form);
        if (!d)
          return form->SetModalResult(mrCancel);
        d->ContentFrame->cb_PrintInvArts->SetChecked(true);
        TPrinterSetupFrame* setup = d->PrnSetupFrame;
        setup->cb_Printers->SetItemIndex(
            int(setup->cb_Printers->Items()->IndexOf(qEnvironmentVariable("VIVUR_CUPS_PRINTER"))));
        setup->cb_PrintersChange(setup->cb_Printers);
        setup->cb_PrintToFile->SetChecked(true);
        setup->btn_BrowseClick(setup->btn_Browse);
        d->btn_Print->Click();
      });
  f->btn_PrintClick(f->btn_Print);
  EXPECT_TRUE(opened) << "the print button opened no sheet print dialog";
  EXPECT_EQ(steps.Messages, QStringList{u(SInvArtPrnNoKind)});
  ASSERT_TRUE(QFileInfo::exists(pdf)) << "no PDF was written";
  const QString text = letters(cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n')));
  for (const QString& shown : {u("برگه ورود كالا"), u("پيچ"), QStringLiteral("4,200")})
    EXPECT_TRUE(text.contains(letters(shown))) << shown.toStdString() << "\n" << text.toStdString();
  f->Free();
}

// With the right to print inventory vouchers the print button offers the
// sheet's voucher beside it: printed alone it is the sheet's accounting
// voucher on the column set shipped for it, and that voucher only.
TEST_P(InvArtPrint, ThePrintButtonPrintsTheSheetsVoucher) {
  if (!cupsqueue::Ready())
    GTEST_SKIP() << "no test print queue";
  TRcvInvArtCDSFrame* other = savedReceipt();
  ASSERT_NE(other, nullptr);
  other->Free();
  TRcvInvArtCDSFrame* f = savedReceipt(false);
  ASSERT_NE(f, nullptr);
  const int artKey = f->DynCDS->FieldByName(QStringLiteral("art_Key"))->AsInteger();
  const int num =
      int(conn->scalar(QStringLiteral("select art_Num from _Arts where art_Key = ?"), {DbValue(artKey)}).toInt());
  ASSERT_GT(num, 1) << "the second receipt's voucher";
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  Finally noAnalyzer{[] { SetPrnPageAnalyzer(nullptr); }};
  const QString pdf = testkit::tempDir() + QStringLiteral("/receipt-voucher.pdf");
  QFile::remove(pdf);
  SetPrintFileChooser([&](const QString&, const QString&, const QString&, const QString&) { return pdf; });
  Finally noChooser{[] { SetPrintFileChooser({}); }};
  bool offered = false;
  ModalSteps steps;
  steps.Then([&](TCustomForm* form) {
    auto* d = dynamic_cast<TInvArtPrintDlg*>(form);
    if (!d)
      return form->SetModalResult(mrCancel);
    offered = d->ContentFrame->cb_PrintArts->Enabled() && d->InvArtPrnSetupFrame->cb_ArtMD->Visible();
    ASSERT_NE(d->VoucherTmpl, nullptr);
    EXPECT_EQ(d->VoucherTmpl->TargetKind(), InvArtPrnKind);
    EXPECT_LT(d->VoucherTmpl->TargetMDNum(), 0) << "the shipped column set";
    d->ContentFrame->cb_PrintInvArts->SetChecked(false);
    d->ContentFrame->cb_PrintArts->SetChecked(true);
    TPrinterSetupFrame* setup = d->PrnSetupFrame;
    setup->cb_Printers->SetItemIndex(
        int(setup->cb_Printers->Items()->IndexOf(qEnvironmentVariable("VIVUR_CUPS_PRINTER"))));
    setup->cb_PrintersChange(setup->cb_Printers);
    setup->cb_PrintToFile->SetChecked(true);
    setup->btn_BrowseClick(setup->btn_Browse);
    d->btn_Print->Click();
  });
  f->btn_PrintClick(f->btn_Print);
  EXPECT_TRUE(offered) << "no voucher print beside the sheet";
  EXPECT_EQ(steps.Messages, QStringList());
  ASSERT_TRUE(QFileInfo::exists(pdf)) << "no PDF was written";
  const QString text = letters(cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n')));
  // One voucher, the sheet's: its number and date.
  const QString numCaption = letters(u("شماره سند در تمام بخشها"));
  EXPECT_EQ(text.count(numCaption), 1) << text.toStdString();
  EXPECT_TRUE(text.contains(numCaption + QString::number(num))) << num << "\n" << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("1403/03/12"))) << text.toStdString();
  EXPECT_TRUE(text.contains(letters(u("سند انبار")))) << text.toStdString();
  EXPECT_FALSE(text.contains(letters(u("برگه ورود كالا")))) << "the sheet was printed too\n" << text.toStdString();
  f->Free();
}

// Without the right to print inventory vouchers the print button's dialog
// has no voucher print: its option is disabled and unchecked, the voucher
// column set hidden; with the right given back the same button offers it.
TEST_P(InvArtPrint, WithoutTheVoucherRightTheVoucherOptionIsDisabled) {
  TRcvInvArtCDSFrame* f = savedReceipt();
  ASSERT_NE(f, nullptr);
  const struct {
    const char* what;
    std::vector<int> without;
    bool offered;
  } cases[] = {{"without 456", {FacPrintInvVouchers}, false}, {"with 456", {}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    withoutFacilities(c.without);
    bool opened = false;
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TInvArtPrintDlg*>(form);
      if (d) {
        opened = true;
        EXPECT_EQ(d->VoucherTmpl != nullptr, c.offered);
        EXPECT_EQ(d->ContentFrame->cb_PrintArts->Enabled(), c.offered);
        EXPECT_FALSE(d->ContentFrame->cb_PrintArts->Checked());
        EXPECT_EQ(d->InvArtPrnSetupFrame->cb_ArtMD->Visible(), c.offered);
      }
      form->SetModalResult(mrCancel);
    });
    f->btn_PrintClick(f->btn_Print);
    EXPECT_TRUE(opened) << "the print button opened no sheet print dialog";
  }
  withoutFacilities({});
  f->Free();
}

// The checks in their order, with and without a voucher print: something
// to print, the indent from 0 to 50 millimetres, the voucher column set
// only where there is a voucher print.
TEST_P(InvArtPrint, TheChecksRefuseWhatCannotBePrinted) {
  TRcvInvArtCDSFrame* f = savedReceipt();
  ASSERT_NE(f, nullptr);
  const struct {
    const char* what;
    bool vouchers, printSheets, printVouchers;
    const char* indent;
    bool clearArtMD;
    QString refusal;
  } cases[] = {
      {"the sheets alone", false, true, false, "12.0", false, QString()},
      {"nothing to print", false, false, false, "12.0", false, u(SInvArtPrnNoKind)},
      {"the vouchers alone", true, false, true, "12.0", false, QString()},
      {"both", true, true, true, "12.0", false, QString()},
      {"neither, with a voucher print", true, false, false, "12.0", false, u(SInvArtPrnNoKind)},
      {"an indent of 50", true, true, true, "50", false, QString()},
      {"an indent of 0", true, true, true, "0", false, QString()},
      {"an indent of 50.1", true, true, true, "50.1", false, FormatV(u(SInvArtPrnIndentRange), 0, 50)},
      {"a negative indent", true, true, true, "-1", false, FormatV(u(SInvArtPrnIndentRange), 0, 50)},
      {"an indent not a number", true, true, true, "1a", false, FormatV(u(SInvArtPrnIndentRange), 0, 50)},
      {"no voucher column set", true, true, false, "12.0", true, u(SInvArtPrnNoArtMD)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto l = load(f, c.vouchers);
    TInvArtPrintDlg* d = l->dlg;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->InvArtPrnSetupFrame->cb_ArtMD->Visible(), c.vouchers);
    if (c.vouchers)
      ASSERT_GE(d->InvArtPrnSetupFrame->cb_ArtMD->Items()->Count(), 1) << "the voucher print's column sets";
    d->ContentFrame->cb_PrintInvArts->SetChecked(c.printSheets);
    d->ContentFrame->cb_PrintArts->SetChecked(c.printVouchers);
    d->ContentFrame->edt_CreLineIndent->SetText(QString::fromLatin1(c.indent));
    if (c.clearArtMD)
      d->InvArtPrnSetupFrame->cb_ArtMD->SetItemIndex(-1);
    EXPECT_EQ(refusal(d), c.refusal);
  }
  f->Free();
}

// What each option enables, on the content page and the printer page.
TEST_P(InvArtPrint, TheOptionsEnableWhatDependsOnThem) {
  TRcvInvArtCDSFrame* f = savedReceipt();
  ASSERT_NE(f, nullptr);
  auto l = load(f, true);
  TInvArtPrintDlg* d = l->dlg;
  ASSERT_NE(d, nullptr);
  TInvArtPrnParamsFrame* c = d->ContentFrame;
  const struct {
    bool sheets, sheetPage, vouchers, voucherPage;
    bool eachSheet, sheetNumbers, eachVoucher, voucherNumbers, indent, sheetMD, voucherMD;
  } cases[] = {
      {true, true, true, true, true, true, true, true, true, true, true},
      {true, false, true, false, true, false, true, false, true, true, true},
      {false, true, false, true, false, false, false, false, false, false, false},
      {false, true, true, true, false, false, true, true, true, false, true},
      {true, true, false, false, true, true, false, false, false, true, false},
  };
  for (const auto& e : cases) {
    SCOPED_TRACE(testing::Message() << e.sheets << e.sheetPage << e.vouchers << e.voucherPage);
    c->cb_PrintInvArts->SetChecked(e.sheets);
    c->cb_EachInvArtInNewPage->SetChecked(e.sheetPage);
    c->cb_PrintArts->SetChecked(e.vouchers);
    c->cb_EachArtInNewPage->SetChecked(e.voucherPage);
    EXPECT_EQ(c->cb_EachInvArtInNewPage->Enabled(), e.eachSheet);
    EXPECT_EQ(c->cb_InvArtsResetPageNum->Enabled(), e.sheetNumbers);
    EXPECT_EQ(c->cb_EachArtInNewPage->Enabled(), e.eachVoucher);
    EXPECT_EQ(c->cb_ArtsResetPageNum->Enabled(), e.voucherNumbers);
    EXPECT_EQ(c->edt_CreLineIndent->Enabled(), e.indent);
    EXPECT_EQ(c->lbl_CreLineIndent->Enabled(), e.indent);
    EXPECT_EQ(d->PrnSetupFrame->cb_MD->Enabled(), e.sheetMD);
    EXPECT_EQ(d->InvArtPrnSetupFrame->cb_ArtMD->Enabled(), e.voucherMD);
    EXPECT_EQ(d->InvArtPrnSetupFrame->lbl_ArtMD->Enabled(), e.voucherMD);
  }
  f->Free();
}

// Applying writes the options into the sheet print and the user's
// settings, the vouchers' page options and column set into the voucher
// print; the next print starts from them.
TEST_P(InvArtPrint, ApplyingKeepsTheOptionsForTheNextPrint) {
  TRcvInvArtCDSFrame* f = savedReceipt();
  ASSERT_NE(f, nullptr);
  int voucherMD = 0;
  {
    auto l = load(f, true);
    TInvArtPrintDlg* d = l->dlg;
    ASSERT_NE(d, nullptr);
    TInvArtPrnParamsFrame* c = d->ContentFrame;
    c->cb_PrintArts->SetChecked(true);
    c->cb_EachInvArtInNewPage->SetChecked(false);
    c->cb_ArtsResetPageNum->SetChecked(false);
    c->edt_CreLineIndent->SetText(QStringLiteral("7.5"));
    TComboBox* artMD = d->InvArtPrnSetupFrame->cb_ArtMD;
    ASSERT_GE(artMD->Items()->Count(), 1);
    artMD->SetItemIndex(artMD->Items()->Count() - 1);
    voucherMD = d->InvArtPrnSetupFrame->ArtMDNum();
    EXPECT_NE(voucherMD, 0);
    EXPECT_EQ(refusal(d), QString());
    d->ApplySetup(l->sheets);
    const TInvPrnArtParams& p = dynamic_cast<TBaseInvArtsPrnTmpl*>(l->sheets)->Params;
    EXPECT_TRUE(p.PrintInvArts);
    EXPECT_FALSE(p.InvArtsNewPage);
    EXPECT_TRUE(p.PrintArts);
    EXPECT_FALSE(p.ArtsResetPageNum);
    EXPECT_DOUBLE_EQ(p.CreIndent, 7.5);
    EXPECT_DOUBLE_EQ(l->vouchers->PrnCreIndent, 7.5);
    EXPECT_FALSE(l->vouchers->PrnResetPageNum);
    EXPECT_EQ(l->vouchers->TargetMDNum(), voucherMD);
    // The sheet stays the editor's: its number the range's both ends.
    EXPECT_EQ(p.Range.StArtNum, p.Range.EndArtNum);
    EXPECT_GT(p.Range.StArtNum, 0);
  }
  auto next = load(f, true);
  ASSERT_NE(next->dlg, nullptr);
  TInvArtPrnParamsFrame* c = next->dlg->ContentFrame;
  EXPECT_TRUE(c->cb_PrintArts->Checked());
  EXPECT_FALSE(c->cb_EachInvArtInNewPage->Checked());
  EXPECT_FALSE(c->cb_ArtsResetPageNum->Checked());
  EXPECT_EQ(c->edt_CreLineIndent->GetText(), QStringLiteral("7.5"));
  // Without a voucher print the stored choice of the vouchers stays off.
  auto alone = load(f, false);
  ASSERT_NE(alone->dlg, nullptr);
  EXPECT_FALSE(alone->dlg->ContentFrame->cb_PrintArts->Checked());
  alone->dlg->ApplySetup(alone->sheets);
  EXPECT_FALSE(dynamic_cast<TBaseInvArtsPrnTmpl*>(alone->sheets)->Params.PrintArts);
  f->Free();
}

VIVUR_ACC_ROADS(InvArtPrint);

}  // namespace
