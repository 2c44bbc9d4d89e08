// Receipt printing to PDF through the shipped column sets, read back with
// pdftotext, on both backends in process and over vivur-server: a receipt
// prints its voucher's debits as main lines and its credits as
// counterparty lines, a payment the other way round, a line whose
// auxiliary voucher is the receipt's prints with it; a category's set
// prints each matching receipt; the page options; the not-found messages;
// the list's print with cancelled rows marked; the category list's print.
#include "ReceiptsFixture.h"

#include "admin/ShippedDefinitions.h"
#include "designer/print/PrnDefServer.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"
#include "report/ui/tests/CupsQueue.h"
#include "treasury/receipts/ReceiptsShippedForms.h"
#include "treasury/receipts/ui/RctCatsCDSFrame.h"
#include "treasury/receipts/ui/RctPrn.h"
#include "ui/framework/PrinterSetupFrame.h"
#include "ui/framework/SortDef.h"

namespace {

// The letters as pdftotext reads them (either form of kaf and yeh).
QString rptU(const char* s) { return cupsqueue::PersianLetters(QString::fromUtf8(s)).remove(QLatin1Char(' ')); }

}  // namespace

class RctPrint : public RctsTest {
 protected:
  void SetUp() override {
    RctsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    RequireCFCRctDD();
    WriteShippedDefinitions(*conn, PrnDefShippedPrints());
    WriteShippedDefinitions(*conn, ReceiptsShippedForms());
    // The categories print with the shipped sets of their natures.
    for (auto [cat, maker] : {std::pair<int, int>{cat3, 701}, {catPay, 702}})
      conn->execute(QStringLiteral("update _RctCats set rcc_MDNum = (select pmd_Num from _PrnMetaData where "
                                   "pmd_OrvaId = ?) where rcc_Key = ?"),
                    {DbValue(maker), DbValue(cat)});
    acc = account({{"acc_num", 1}, {"acc_name", "صندوق"}});
    line(art1, 1, 500, 0, "نقد دريافتي");
    line(art1, 2, 0, 500, "بابت فروش");
    // A line of another voucher whose auxiliary voucher is art1.
    line(art2, 1, 70, 0, "سطر كمكي", art1);
  }
  void TearDown() override {
    SetPrnPageAnalyzer({});
    RctsTest::TearDown();
  }
  void line(int art, int order, qint64 deb, qint64 cre, const char* desc, int aux = 0) {
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_OwnerSW, tr_Order, tr_Deb, tr_Cre, "
                                 "tr_Desc, tr_AuxArtKey) values (?, ?, 1, ?, ?, ?, ?, ?)"),
                  {DbValue(art), DbValue(acc), DbValue(order), DbValue(Currency::fromRaw(deb * 10000)),
                   DbValue(Currency::fromRaw(cre * 10000)), DbValue(t(desc)), aux ? DbValue(aux) : DbValue()});
  }
  TRctMDPrnTmpl* single(int key, bool hideMinor = false) {
    auto* tmpl = Create<TRctMDPrnTmpl>(nullptr);
    tmpl->Params->SingleRct = true;
    tmpl->Params->RctKey = key;
    tmpl->Params->HideMinorPart = hideMinor;
    tmpl->PrepareReceiptQuery();
    return tmpl;
  }
  int acc = 0;
};

// Main lines by the category's nature, the counterparty lines after them,
// the auxiliary voucher's line with the receipt.
TEST_P(RctPrint, AReceiptPrintsItsMainAndCounterpartyLinesByItsNature) {
  const int rct = receipt(cat3, 3, 7, art1, 10);
  const int pay = receipt(catPay, 1, 8, art1, 10);
  const struct {
    int key;
    int kind;
    const char* main;
    const char* counterparty;
  } cases[] = {{rct, RctKindReceipt, "نقد دريافتي", "بابت فروش"}, {pay, RctKindPayment, "بابت فروش", "نقد دريافتي"}};
  for (const auto& c : cases) {
    TRctMDPrnTmpl* t = single(c.key);
    EXPECT_EQ(t->Kind, c.kind);
    EXPECT_GT(t->MDNum, 0);
    EXPECT_TRUE(t->MajorDef()->WhereClause.contains(c.kind == RctKindReceipt ? "tr_Cre  = 0" : "tr_Deb  = 0"))
        << t->MajorDef()->WhereClause.toStdString();
    const QString text = printed(t, "receipt.pdf");
    const int main = text.indexOf(rptU(c.main)), other = text.indexOf(rptU(c.counterparty));
    EXPECT_GE(main, 0) << text.toStdString();
    EXPECT_GT(other, main) << "the counterparty lines print after the main ones\n" << text.toStdString();
    if (c.kind == RctKindReceipt)
      EXPECT_TRUE(text.contains(rptU("سطر كمكي"))) << text.toStdString();
  }
  // Without the counterparty lines the credit line is gone.
  const QString hidden = printed(single(rct, true), "receipt-main.pdf");
  EXPECT_TRUE(hidden.contains(rptU("نقد دريافتي"))) << hidden.toStdString();
  EXPECT_FALSE(hidden.contains(rptU("بابت فروش"))) << hidden.toStdString();
}

// A category's set prints every matching receipt in the list's order; the
// page options follow the parameters.
TEST_P(RctPrint, ACategorysSetPrintsEachReceiptInOrder) {
  receipt(cat3, 3, 4107, art1, 10);
  receipt(cat3, 3, 4208, art1, 12);
  receipt(cat3, 3, 4309, artOther, 12);
  receipt(catPay, 1, 4410, art1, 11);
  auto* t = Create<TRctMDPrnTmpl>(nullptr);
  t->Params->AllRctCats = false;
  t->Params->RctCatKey = cat3;
  t->Params->SortOrder->SetSortList(QString(), RequireCFCRctDD().dsd_CFCRct);
  t->PrepareReceiptQuery();
  EXPECT_TRUE(t->MasterDef()->WhereClause.contains(QStringLiteral("rc_CatKey = %1").arg(cat3)));
  EXPECT_TRUE(t->MasterDef()->OrderByClause.startsWith(QStringLiteral("rc_Date")));
  const QString text = printed(t, "receipt-set.pdf");
  const int first = text.indexOf(QStringLiteral("4107")), second = text.indexOf(QStringLiteral("4208"));
  EXPECT_GE(first, 0) << text.toStdString();
  EXPECT_GT(second, first) << text.toStdString();
  // Another department's voucher and the other category stay out.
  EXPECT_FALSE(text.contains(QStringLiteral("4309")));
  EXPECT_FALSE(text.contains(QStringLiteral("4410")));
  // Hiding the counterparty lines makes the main footer the last one; no
  // reset without a new page per receipt.
  const struct {
    bool newPage, reset, hide;
    bool detailReset, minorReset;
  } options[] = {{true, true, false, false, true}, {true, true, true, true, false}, {false, true, false, false, false}};
  for (const auto& o : options) {
    auto* p = Create<TRctMDPrnTmpl>(nullptr);
    p->Params->AllRctCats = false;
    p->Params->RctCatKey = cat3;
    p->Params->EachRctInNewPage = o.newPage;
    p->Params->ResetPageNum = o.reset;
    p->Params->HideMinorPart = o.hide;
    p->PrepareReceiptQuery();
    p->DynCDS->AppServer = static_cast<IAppServer*>(app->DCOMConn());
    p->PrepareTheReport(false);
    EXPECT_EQ(p->DetailFtrBnd->ZpdResetPageNum, o.detailReset);
    EXPECT_EQ(p->MinorFtrBnd->ZpdResetPageNum, o.minorReset);
    EXPECT_EQ(p->MinorDetBnd->Enabled(), !o.hide);
    EXPECT_EQ(p->MasterBnd->ForceNewPage, o.newPage);
    EXPECT_EQ(p->MinorDetBnd->ReprintHeaderState(), rhsPage);
    p->Free();
  }
}

// A receipt or category gone since the list: the not-found messages; a set
// without its category is a fault of the caller.
TEST_P(RctPrint, AGoneReceiptOrCategoryIsSaid) {
  const struct {
    std::function<void(TRctsParams&)> set;
    const char* message;
  } cases[] = {{[](TRctsParams& p) { p.SingleRct = true, p.RctKey = 99999; }, SRctPrnGone},
               {[](TRctsParams& p) { p.AllRctCats = false, p.RctCatKey = 99999; }, SRctPrnCatGone},
               {[](TRctsParams& p) { p.AllRctCats = true; }, SRctPrnAllCats}};
  for (const auto& c : cases) {
    auto* tmpl = Create<TRctMDPrnTmpl>(nullptr);
    c.set(*tmpl->Params);
    QString said;
    try {
      tmpl->PrepareReceiptQuery();
    } catch (const Exception& e) {
      said = e.message();
    }
    EXPECT_EQ(said.toStdString(), std::string(c.message));
    tmpl->Free();
  }
  withoutFacilities({335});
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(Create<TRctMDPrnTmpl>(nullptr), EAbort);
}

// From the list: the print button prints the receipt under the cursor with
// its category's set (no column-set choice); the list's print marks the
// cancelled receipts.
TEST_P(RctPrint, TheListPrintsTheCurrentReceiptAndItsOwnList) {
  receipt(cat3, 3, 1, art1, 10);
  receipt(cat3, 3, 2, art2, 11, true);
  TRctsCDSFrame* f = rcts([](TRctsParams& p) { p.CanceledChoice = RctCanceledBoth; });
  f->PrintMode = RctPrnSingle;
  TPrnTemplate* one = f->CreatePrnTemplate();
  f->PreparePrnTemplate(one);
  auto* dlg = static_cast<TRctSinglePrnDlg*>(f->CreatePrnDlg());
  dlg->LoadSetup(f, static_cast<TRctMDPrnTmpl*>(one));
  EXPECT_FALSE(dlg->PrnSetupFrame->cb_MD->Visible());
  EXPECT_NO_THROW(dlg->CheckSetup());
  dlg->ApplySetup(static_cast<TRctMDPrnTmpl*>(one));
  dlg->Free();
  EXPECT_EQ(one->Kind, RctKindReceipt);
  const QString text = printed(one, "current-receipt.pdf");
  EXPECT_TRUE(text.contains(rptU("نقد دريافتي"))) << text.toStdString();

  f->PrintMode = RctPrnList;
  auto* list = static_cast<TRctsPrnTmpl*>(f->CreatePrnTemplate());
  f->PreparePrnTemplate(list);
  list->Params->ColorCanceled = true;
  auto* listDlg = static_cast<TRctsPrnDlg*>(f->CreatePrnDlg());
  listDlg->LoadSetup(f, list);
  listDlg->ContentFrame->clb_Natures->SetChecked(0, false);
  listDlg->ContentFrame->clb_Natures->SetChecked(1, false);
  EXPECT_THROW(listDlg->CheckSetup(), Exception);
  listDlg->ContentFrame->clb_Natures->SetChecked(0, true);
  listDlg->ContentFrame->cb_ColorCanceled->SetChecked(true);
  listDlg->CheckSetup();
  listDlg->ApplySetup(list);
  listDlg->Free();
  QStringList colors;
  list->DynCDS->AppServer = static_cast<IAppServer*>(app->DCOMConn());
  list->PrepareTheReport(false);
  for (list->DynCDS->First(); !list->DynCDS->Eof(); list->DynCDS->Next()) {
    bool print = true;
    list->DetailBandBeforePrint(list->DetailBand, print);
    colors << QString::number(unsigned(list->DetailBand->Color()), 16);
  }
  EXPECT_EQ(colors, (QStringList{"ffffff", "d2e6d2"}));
  list->Free();
  auto* again = static_cast<TRctsPrnTmpl*>(f->CreatePrnTemplate());
  f->PreparePrnTemplate(again);
  const QString rows = printed(again, "receipts-list.pdf");
  EXPECT_TRUE(rows.contains(rptU("رسيد نقد"))) << rows.toStdString();
}

TEST_P(RctPrint, TheCategoryListPrints) {
  auto* list = Create<TRctCatsCDSFrame>(false);
  frames.push_back(list);
  ASSERT_TRUE(list->PrepareReport(false));
  TPrnTemplate* t = list->CreatePrnTemplate();
  EXPECT_TRUE(t->PreviewModal);
  EXPECT_LT(t->MDNum, 0) << "the preset of the kind";
  list->PreparePrnTemplate(t);
  const QString text = printed(t, "receipt-categories.pdf");
  for (const char* name : {"رسيد نقد", "رسيد پرداخت"})
    EXPECT_TRUE(text.contains(rptU(name))) << name << "\n" << text.toStdString();
}

VIVUR_ACC_ROADS(RctPrint);
