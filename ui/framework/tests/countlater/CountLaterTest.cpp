// A list screen whose full first page comes before its record count, on both
// backends, through the in-process server and over HTTP: the status panels
// show the count once it is read, whoever asks for it first; locating a row
// by number, the last page, local inserts and rows deleted meanwhile all use
// the count read late.
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/DOMDocument.h"
#include "controls/ZfdBaseEdit.h"
#include "core/XMLUtils.h"
#include "ui/framework/RecNumLocateDlg.h"
#include "ui/framework/tests/CDSFrameFixture.h"
#include "ui/framework/tests/ModalSteps.h"

#include <functional>

namespace {

class CountLater : public CDSFrameTest {
 protected:
  // Opens the list screen and records, from then on, which get-records calls
  // only counted.
  TUnitsListFrame* open(int rows) {
    insertUnits(rows);
    TUnitsListFrame* f = openUnits();
    countCalls = 0;
    auto before = f->DynCDS->OrvaBeforeGetRecords;
    f->DynCDS->OrvaBeforeGetRecords = [this, before](TOrvaCDS* ds, TDOMDocument& req) {
      if (GetXMLAttrInt(req.documentElement(), QStringLiteral("CountOnly")) == 1)
        ++countCalls;
      if (before)
        before(ds, req);
    };
    return f;
  }
  static QString countText(TUnitsListFrame* f) { return f->Status->Panels()->Items(0)->Text(); }
  static QString pageText(TUnitsListFrame* f) { return f->Status->Panels()->Items(1)->Text(); }
  int countCalls = 0;
};

constexpr quint16 VK_G = 'G';
const TShiftState kCtrl = 1u << ssCtrl;

// The panels are filled once the count is known, whether the scheduled read
// or another use of the count read it first; it is read once.
TEST_P(CountLater, ThePanelsShowTheCountWhoeverReadsItFirst) {
  struct Case {
    const char* firstUse;
    std::function<void(TUnitsListFrame*)> use;
  };
  const Case cases[] = {
      {"the scheduled read", [](TUnitsListFrame*) {}},
      {"the total record count", [](TUnitsListFrame* f) { EXPECT_EQ(f->DynCDS->GetTotalRecCount(), 250); }},
      {"the page count", [](TUnitsListFrame* f) { EXPECT_EQ(f->DynCDS->GetPageCount(), 3); }},
      {"the go-to-row dialog",
       [](TUnitsListFrame* f) {
         f->UpdateMstLocateDlg();
         EXPECT_EQ(f->GetMstLocateDlg()->lbl_RecCount->GetText(), QStringLiteral("تعداد سطرها: 250"));
       }},
  };
  insertUnits(250);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firstUse);
    TUnitsListFrame* f = openUnits();
    countCalls = 0;
    f->DynCDS->OrvaBeforeGetRecords = [this](TOrvaCDS*, TDOMDocument& req) {
      if (GetXMLAttrInt(req.documentElement(), QStringLiteral("CountOnly")) == 1)
        ++countCalls;
    };
    // The full first page is there; its count is not read yet.
    EXPECT_EQ(f->DynCDS->RecordCount(), 100);
    EXPECT_FALSE(f->DynCDS->CountKnown());
    EXPECT_EQ(countText(f), QString());
    EXPECT_EQ(pageText(f), QString());
    c.use(f);
    f->WaitForCount();
    EXPECT_EQ(countText(f), QStringLiteral("تعداد: 250"));
    EXPECT_EQ(pageText(f), QStringLiteral("صفحه 1 از 3"));
    EXPECT_EQ(countCalls, 1);
    f->Free();
  }
}

// Going to a row by number beyond the first page, or to the last page,
// before the count has come: the count is read on the spot.
TEST_P(CountLater, LocateByNumberAndTheLastPageReadTheCountOnTheSpot) {
  TUnitsListFrame* f = open(250);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* d = dynamic_cast<TRecNumLocateDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->lbl_RecCount->GetText(), QStringLiteral("تعداد سطرها: 250"));
      d->edt_RecNum->SetAsInteger(230);
      d->rg_CountType->SetItemIndex(0);
      d->SetModalResult(mrOk);
    });
    quint16 key = VK_G;
    f->FrameKeyDown(key, kCtrl);
  }
  EXPECT_EQ(f->DynCDS->Page, 3);
  EXPECT_EQ(f->DynCDS->GetAbsRecNo(), 230);
  EXPECT_EQ(f->DynCDS->GetFieldInt(QStringLiteral("ut_Code")), 230);
  f->WaitForCount();
  EXPECT_EQ(pageText(f), QStringLiteral("صفحه 3 از 3"));
  EXPECT_EQ(countText(f), QStringLiteral("تعداد: 250"));
  f->Free();

  // The last page straight after opening.
  f = openUnits();
  EXPECT_FALSE(f->DynCDS->CountKnown());
  f->btn_LastPage->Click();
  EXPECT_EQ(f->DynCDS->Page, 3);
  EXPECT_EQ(f->DynCDS->GetAbsRecNo(), 250);
  EXPECT_EQ(f->DynCDS->GetFieldInt(QStringLiteral("ut_Code")), 250);
  f->WaitForCount();
  EXPECT_EQ(pageText(f), QStringLiteral("صفحه 3 از 3"));
  EXPECT_EQ(countText(f), QStringLiteral("تعداد: 250"));
  // Back on the first page the count is read again after the page.
  f->btn_FirstPage->Click();
  EXPECT_EQ(f->DynCDS->GetAbsRecNo(), 1);
  f->WaitForCount();
  EXPECT_EQ(pageText(f), QStringLiteral("صفحه 1 از 3"));
  f->Free();
}

// The count read late is the server's at that moment, with the rows inserted
// here and not yet saved.
TEST_P(CountLater, TheLateCountHoldsRowsChangedMeanwhile) {
  TUnitsListFrame* f = open(250);
  conn->execute(QStringLiteral("delete from _Units where ut_Code > 195"));
  f->mi_AutoApply->Click();
  ASSERT_FALSE(f->DynCDS->AutoApply);
  f->DynCDS->Insert();
  f->DynCDS->SetFieldInt(QStringLiteral("ut_Code"), 1000);
  f->DynCDS->SetFieldStr(QStringLiteral("ut_Name"), QStringLiteral("تازه"));
  f->DynCDS->SetFieldInt(QStringLiteral("ut_FracCount"), 1);
  f->DynCDS->Post();
  f->WaitForCount();
  EXPECT_EQ(countText(f), QStringLiteral("تعداد: 196"));
  EXPECT_EQ(pageText(f), QStringLiteral("صفحه 1 از 2"));
  EXPECT_EQ(f->DynCDS->GetPageInfoText(), FormatV(QString::fromUtf8(SPageInfoText), 196, 101, 1));
  f->DynCDS->CancelUpdates();
  f->Free();
}

// A first page that is not full is its own count: nothing is read later.
TEST_P(CountLater, AShortListIsCountedWithItsPage) {
  TUnitsListFrame* f = open(60);
  EXPECT_TRUE(f->DynCDS->CountKnown());
  EXPECT_EQ(countText(f), QStringLiteral("تعداد: 60"));
  EXPECT_EQ(pageText(f), QStringLiteral("صفحه 1 از 1"));
  f->WaitForCount();
  EXPECT_EQ(countCalls, 0);
  f->Free();
}

VIVUR_CDSFRAME_ROADS(CountLater);

}  // namespace
