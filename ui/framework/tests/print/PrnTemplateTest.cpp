// The print templates' compiled designs and the rules that need no server:
// the column-set number freezing, an unbound template refused; and the print
// wait form: its layout per report, the engine's messages, the stop and the
// error display.
#include "core/ui/DynamicCDS.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "report/ui/BRController.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BRPrinter.h"
#include "report/ui/BandReport.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/WaitForm.h"
#include "ui/framework/ZpdWaitForm.h"
#include "ModalSteps.h"

#include <gtest/gtest.h>

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Scope guard for objects that are released with Free() instead of delete; a null pointer is
// allowed. Don't copy one, since both copies would free the same object.
template <class T>
struct Freed {
  T* p;
  ~Freed() {
    if (p) p->Free();
  }
  T* operator->() const { return p; }
};

// Gives null both when no component has the name and when it is not a band, so callers check the
// result before using it.
TBRCustomBand* band(TPrnTemplate* t, const char* name) {
  return dynamic_cast<TBRCustomBand*>(t->FindComponent(QString::fromLatin1(name)));
}

}  // namespace

TEST(PrnTemplate, CompiledDesignOfTheBase) {
  // This two-argument form gives the compiled design alone, with no dataset behind it, so no
  // server is needed.
  Freed<TSimpleTemplate> t{Create<TSimpleTemplate>(nullptr, nullptr)};
  TBandReport* r = t->Report;
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(t->BiDiMode(), bdRightToLeft);
  EXPECT_FALSE(t->ParentBiDiMode());
  EXPECT_EQ(r->Font()->Name(), QStringLiteral("Arial"));
  // A negative height is the character height in pixels without the internal leading: 13 * 72 / 96
  // is 9.75, so about 10 points at 96 dpi.
  EXPECT_EQ(r->Font()->Height(), -13);
  EXPECT_EQ(r->Units(), TBRUnit::MM);
  EXPECT_EQ(r->Options, BROption(FirstPageHeader) | BROption(LastPageFooter));
  EXPECT_EQ(r->Page()->GetPaperSize(), TBRPaperSize::A4);
  EXPECT_DOUBLE_EQ(r->Page()->GetTopMargin(), 20);
  EXPECT_DOUBLE_EQ(r->Page()->GetBottomMargin(), 10);
  EXPECT_DOUBLE_EQ(r->Page()->GetLeftMargin(), 13);
  EXPECT_DOUBLE_EQ(r->Page()->GetRightMargin(), 10);
  EXPECT_DOUBLE_EQ(r->Page()->GetColumnSpace(), 0);
  for (const char* f : {"PAGENUMBER", "COLUMNNUMBER", "REPORTTITLE"})
    EXPECT_TRUE(r->Functions().Strings().contains(QString::fromLatin1(f))) << f;
  // The wait form of a run comes from the template.
  EXPECT_TRUE(bool(r->ZpdCreateWaitForm));

  struct Case {
    const char* name;
    TBRBandType type;
    const char* desc;
  } cases[] = {
      {"PageHdrBnd", rbPageHeader, "سرصفحه اصلي گزارش"},
      {"TitleBnd", rbTitle, "عنوان اصلي گزارش"},
      {"SummaryBnd", rbSummary, "پانويس كلي گزارش"},
      {"PageFtrBnd", rbPageFooter, "پاصفحه اصلي گزارش"},
  };
  for (const Case& c : cases) {
    TBRCustomBand* b = band(t.p, c.name);
    ASSERT_NE(b, nullptr) << c.name;
    EXPECT_EQ(b->BandType(), c.type) << c.name;
    EXPECT_EQ(b->Desc, u(c.desc)) << c.name;
    EXPECT_EQ(b->BandEditMode, bemTemplate) << c.name;
  }
}

TEST(PrnTemplate, RowBandsOfTheSimpleAndTheMasterDetailTemplates) {
  // The options are a bit mask, so the comparisons below also fail if an extra flag is set.
  const TZpdProgressOptions both = ProgressOption(npoPrnGuage) | ProgressOption(npoPreviewGuage);
  Freed<TSimpleTemplate> s{Create<TSimpleTemplate>(nullptr, nullptr)};
  ASSERT_NE(s->DetailBand, nullptr);
  EXPECT_EQ(s->DetailBand->Master(), s->Report);
  EXPECT_EQ(s->DetailBand->HeaderBand(), s->HdrBand);
  EXPECT_EQ(s->DetailBand->FooterBand(), s->FtrBand);
  EXPECT_FALSE(s->DetailBand->PrintIfEmpty());
  EXPECT_EQ(s->DetailBand->ZpdProgressOptions(), both);
  EXPECT_EQ(s->DetailBand->Desc, u("سطرهاي گزارش"));
  EXPECT_EQ(s->HdrBand->BandType(), rbGroupHeader);
  EXPECT_EQ(s->HdrBand->LinkBand(), s->DetailBand);
  EXPECT_EQ(s->FtrBand->BandType(), rbGroupFooter);

  Freed<TMDTemplate> m{Create<TMDTemplate>(nullptr, nullptr)};
  ASSERT_NE(m->MasterBnd, nullptr);
  ASSERT_NE(m->DetailBnd, nullptr);
  EXPECT_EQ(m->MasterBnd->Master(), m->Report);
  EXPECT_EQ(m->DetailBnd->Master(), m->MasterBnd);
  // The links form two chains: MasterBnd to DetailHdrBnd, and DetailBnd through DetailFtrBnd to
  // MasterFtrBnd.
  EXPECT_EQ(m->MasterBnd->LinkBand(), m->DetailHdrBnd);
  EXPECT_EQ(m->DetailBnd->LinkBand(), m->DetailFtrBnd);
  EXPECT_EQ(m->DetailFtrBnd->LinkBand(), m->MasterFtrBnd);
  // The masters have only the print gauge while the details have both, so a print wait form shows
  // two gauges for this template, as LayoutPerReport expects.
  EXPECT_EQ(m->MasterBnd->ZpdProgressOptions(), ProgressOption(npoPrnGuage));
  EXPECT_EQ(m->DetailBnd->ZpdProgressOptions(), both);
  EXPECT_FALSE(m->MasterBnd->PrintIfEmpty());
  EXPECT_FALSE(m->DetailBnd->PrintIfEmpty());
}

TEST(PrnTemplate, DatasetPagesByOneRecordOrReadsAllForAList) {
  // Null datasets and a null server are enough here, because the test only reads the settings of
  // the dataset and never opens it.
  Freed<TMDTemplate> m{Create<TMDTemplate>(nullptr, false, 7, 0, nullptr, nullptr, nullptr, nullptr)};
  ASSERT_TRUE(m->DynCDS);
  EXPECT_EQ(m->DynCDS->PacketRecords, 1);
  EXPECT_TRUE(m->DynCDS->UsedInPrint());
  Freed<TSimpleTemplate> s{Create<TSimpleTemplate>(nullptr, false, 7, 0, nullptr, nullptr, nullptr, nullptr)};
  // For a client dataset -1 means fetching all records in one packet, where the master-detail
  // template above fetches one at a time.
  EXPECT_EQ(s->DynCDS->PacketRecords, -1);
}

TEST(PrnTemplate, AnUnboundTemplateCannotRun) {
  Freed<TSimpleTemplate> t{Create<TSimpleTemplate>(nullptr, nullptr)};
  EXPECT_FALSE(t->DynCDS);
  // Caught by hand so that the message can be compared as well as the fact that something was
  // raised.
  try {
    t->PrepareTheReport(false);
    FAIL() << "prepared";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QString::fromLatin1(STemplateNotCreatedToRun));
  }
  // A refused call must not leave the template marked as prepared, since that mark also freezes
  // the column set number.
  EXPECT_FALSE(t->Prepared);
}

// Before preparation the number may change freely, also to a negative one, the form the server
// tests use for shipped column sets. Afterwards only setting the same number again is accepted: 4
// to 4 passes, 4 to 5 raises.
TEST(PrnTemplate, ColumnSetNumberFreezesOncePrepared) {
  struct Case {
    bool prepared;
    int from, to;
    bool raises;
  } cases[] = {
      {false, 0, 5, false},
      {false, 5, -3, false},
      {true, 4, 4, false},
      {true, 4, 5, true},
      {true, 0, -1, true},
  };
  for (const Case& c : cases) {
    Freed<TSimpleTemplate> t{Create<TSimpleTemplate>(nullptr, nullptr)};
    // Both fields are written directly: the setter is what is being tested, and a real preparation
    // would need a server.
    t->MDNum = c.from;
    t->Prepared = c.prepared;
    bool raised = false;
    try {
      t->SetMDNum(c.to);
    } catch (const Exception& e) {
      raised = true;
      EXPECT_EQ(e.Message, QString::fromLatin1(SMDNumFrozen));
    }
    EXPECT_EQ(raised, c.raises) << c.from << "->" << c.to;
    // A refused change keeps the old number, so 4 to 5 on a prepared template leaves 4.
    EXPECT_EQ(t->MDNum, c.raises ? c.from : c.to);
  }
}

// ---- the print wait form

namespace {

int heightOf(TPanel* p) { return p->Height(); }

// Builds the wait form the way a run does, through the template's ShowPrintWaitForm, and owns both
// objects. Members are destroyed in reverse order, so the form goes before the template whose
// report it was made for; keep tmpl declared first.
struct WaitRig {
  Freed<TPrnTemplate> tmpl;
  Freed<TZpdWaitForm> form{nullptr};
  WaitRig(TPrnTemplate* t, bool background) : tmpl{t} {
    TForm* f = nullptr;
    t->ShowPrintWaitForm(t->Report, background, f);
    // Stays null if no form was made or it has another class; the guard then frees nothing.
    form.p = dynamic_cast<TZpdWaitForm*>(f);
  }
  // Calls the window procedure directly instead of posting, so the effect can be checked on the
  // next line without running the event loop.
  void send(unsigned msg, qintptr w = 0, qintptr l = 0) {
    TMessage m{msg, w, l};
    form->WndProc(m);
  }
};

}  // namespace

TEST(ZpdWaitForm, LayoutPerReport) {
  struct Case {
    const char* name;
    std::function<TPrnTemplate*()> make;
    bool statusEvent;
    QStringList gauges;
  } cases[] = {
      {"no band asks for a gauge",
       [] {
         auto* t = Create<TSimpleTemplate>(nullptr, nullptr);
         // Clears both gauge flags, so no band of this report asks for a gauge.
         t->DetailBand->SetZpdProgressOptions(0);
         return t;
       },
       false, {}},
      {"status line without gauges",
       [] {
         auto* t = Create<TSimpleTemplate>(nullptr, nullptr);
         // The preview flag alone does not count for the print wait form, so this case expects no
         // gauge.
         t->DetailBand->SetZpdProgressOptions(ProgressOption(npoPreviewGuage));
         // The handler does nothing; that one is assigned is enough to make the status panel
         // visible.
         t->Report->ZpdGetStatMsg = [](TDataSet*, bool&, QString&) {};
         return t;
       },
       true, {}},
      {"the list's rows",
       [] {
         auto* t = Create<TSimpleTemplate>(nullptr, nullptr);
         t->DetailBand->SetZpdGuageLabel(QStringLiteral("سطرها"));
         return t;
       },
       false, {QStringLiteral("سطرها")}},
      {"masters and details", [] { return static_cast<TPrnTemplate*>(Create<TMDTemplate>(nullptr, nullptr)); }, false,
       {QString(), QString()}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TPrnTemplate* t = c.make();
    // Has to be set before the rig builds the form, whose message label is expected to show it.
    t->Report->ReportTitle = QStringLiteral("فهرست واحدها");
    WaitRig rig(t, false);
    TZpdWaitForm* f = rig.form.p;
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetText(), u(SPrintWaitCaption));
    EXPECT_EQ(f->lbl_StdMsg->GetText(), QStringLiteral("فهرست واحدها"));
    EXPECT_EQ(f->pnl_StatMsg->Visible(), c.statusEvent);
    ASSERT_EQ(int(f->Gauges.size()), c.gauges.size());
    // The expected client height is the sum of the parts shown: the two fixed panels plus 3, then
    // the status panel if visible, then each gauge. The master-detail case thus adds two gauge
    // heights and no status panel.
    int height = heightOf(f->pnl_StdMsg) + heightOf(f->pnl_Bottom) + 3;
    if (c.statusEvent) height += heightOf(f->pnl_StatMsg);
    for (int i = 0; i < c.gauges.size(); ++i) {
      TGuageFrame* g = f->Gauges[size_t(i)];
      // Names count from 1 while the vector counts from 0, so Gauges[0] is GF1.
      EXPECT_EQ(g->Name(), QStringLiteral("GF%1").arg(i + 1));
      // An empty entry stands for a gauge that must exist but whose label is not compared.
      if (!c.gauges[i].isEmpty()) {
        EXPECT_EQ(g->lbl_Guage->GetText(), c.gauges[i]);
      }
      height += g->Height();
    }
    EXPECT_EQ(f->ClientHeight(), height);
  }
}

TEST(ZpdWaitForm, EngineMessages) {
  WaitRig rig(Create<TMDTemplate>(nullptr, nullptr), false);
  TZpdWaitForm* f = rig.form.p;
  // Must stop the test on failure, because both gauges are indexed below.
  ASSERT_EQ(f->Gauges.size(), 2u);
  // The bands were told their gauge numbers.
  auto* m = static_cast<TMDTemplate*>(rig.tmpl.p);
  // These numbers start at 1 and are the same ones that WM_BR_GAUGE carries to pick a gauge.
  EXPECT_EQ(m->MasterBnd->BandController()->GaugeIndex(), 1);
  EXPECT_EQ(m->DetailBnd->BandController()->GaugeIndex(), 2);

  rig.send(WM_BR_PAGEAVAILABLE, 3);
  EXPECT_EQ(f->lbl_Page->GetText(), QStringLiteral("صفحه 3"));
  // The rows run in order on one form, so positions carry over. {2, 40} gives 0 and 40, then {1,
  // 75} gives 75 and 40; the numbers 0, 3 and -1 match no gauge and must leave 75 and 40 as they
  // are.
  struct GaugeCase {
    int number, percent;
    int first, second;
  } gauges[] = {{2, 40, 0, 40}, {1, 75, 75, 40}, {0, 10, 75, 40}, {3, 10, 75, 40}, {-1, 99, 75, 40}};
  for (const GaugeCase& g : gauges) {
    rig.send(WM_BR_GAUGE, g.number, g.percent);
    EXPECT_EQ(f->Gauges[0]->TheGuage->Position(), g.first) << g.number;
    EXPECT_EQ(f->Gauges[1]->TheGuage->Position(), g.second) << g.number;
  }
}

TEST(ZpdWaitForm, StatusLineFollowsThePrinterUntilStopped) {
  auto* t = Create<TSimpleTemplate>(nullptr, nullptr);
  t->Report->ZpdGetStatMsg = [](TDataSet*, bool&, QString&) {};
  // The printer must exist before the rig makes the form, which is expected to hold it as its
  // PrintJob from the start.
  ASSERT_TRUE(t->Report->NewPrinter());
  WaitRig rig(t, false);
  TZpdWaitForm* f = rig.form.p;
  EXPECT_EQ(f->PrintJob, t->Report->BRPrinter());
  t->Report->BRPrinter()->SetStatusText(QStringLiteral("سند 12"));
  // The message carries no text; the form reads the current status text from the printer.
  rig.send(WM_BR_STATUSTEXT);
  EXPECT_EQ(f->lbl_StatMsg->GetText(), QStringLiteral("سند 12"));
  // Set directly to skip the question the stop button asks. From here on the label must keep its
  // last text, so 13 never replaces 12.
  f->Stopped = true;
  t->Report->BRPrinter()->SetStatusText(QStringLiteral("سند 13"));
  rig.send(WM_BR_STATUSTEXT);
  EXPECT_EQ(f->lbl_StatMsg->GetText(), QStringLiteral("سند 12"));
}

TEST(ZpdWaitForm, EveryCloseIsRefused) {
  WaitRig rig(Create<TSimpleTemplate>(nullptr, nullptr), false);
  rig.form->Show();
  rig.form->Close();
  EXPECT_TRUE(rig.form->isVisible());
  // The cast reaches Qt's own close(), a second way to close the window besides the form's
  // Close(). It returns false when the widget refuses to close.
  EXPECT_FALSE(static_cast<QWidget*>(rig.form.p)->close());
  EXPECT_TRUE(rig.form->isVisible());
}

TEST(ZpdWaitForm, StopAsksAndAnswerNoGoesOn) {
  WaitRig rig(Create<TSimpleTemplate>(nullptr, nullptr), false);
  ModalSteps steps;
  // Queued before the click, because the question is modal and is answered while btn_StopClick is
  // still running.
  steps.Answer(mrNo);
  rig.form->btn_StopClick(nullptr);
  EXPECT_FALSE(rig.form->Stopped);
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_EQ(steps.Messages[0], u(SPrintStopQuestion));
}

TEST(ZpdWaitForm, BackgroundFormIsAChildWindowAndShowsItsError) {
  auto* main = Create<TParentForm>(nullptr);
  // Held by plain pointers, not Freed: the template is released after the error and the form by
  // its button, so a guard would free them a second time.
  auto* t = Create<TSimpleTemplate>(nullptr, nullptr);
  // Must be set before the form is made, since the background form takes this window as its owner
  // and joins its ChildForms.
  t->MainWindow = main;
  t->Report->ReportTitle = QStringLiteral("دفتر روزنامه");
  TForm* f = nullptr;
  t->ShowPrintWaitForm(t->Report, true, f);
  // Both become null when their objects are destroyed, which is how the order of release is
  // checked below.
  QPointer<QWidget> form(f), tmpl(t);
  auto* w = dynamic_cast<TZpdWaitForm*>(f);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Owner(), main);
  EXPECT_EQ(w->GetText(), QStringLiteral("چاپ در زمينه - دفتر روزنامه"));
  EXPECT_NE(std::find(main->ChildForms.begin(), main->ChildForms.end(), w), main->ChildForms.end());

  // The failing thread's error: captured, then shown.
  w->ErrorText = QStringLiteral("no such table: _Units");
  // Carries no text either: the form shows what was put into ErrorText beforehand, so the text has
  // to be set first.
  TMessage show{WM_BR_BGERRORSHOW, 0, 0};
  w->WndProc(show);
  EXPECT_TRUE(w->Failed);
  EXPECT_EQ(w->GetText(), u(SPrintErrorCaption));
  // The left-to-right marks (U+200E) around the error keep its Latin text and punctuation in order
  // inside the right-to-left sentence.
  EXPECT_EQ(w->lbl_StdMsg->GetText(), QStringLiteral("خطا: \u200Eno such table: _Units\u200E"));
  // A failed run releases its template; the error display stays until the
  // button closes it.
  for (int i = 0; i < 20 && tmpl; ++i) QCoreApplication::processEvents();
  EXPECT_TRUE(tmpl.isNull());
  EXPECT_FALSE(form.isNull());
  // No modal answer is queued here: once the form has failed, the button closes it without the
  // stop question.
  w->btn_StopClick(nullptr);
  for (int i = 0; i < 20 && form; ++i) QCoreApplication::processEvents();
  EXPECT_TRUE(form.isNull());
  EXPECT_TRUE(main->ChildForms.empty());
  // Freed last, since it owns the form and its ChildForms list is read just above.
  main->Free();
}
