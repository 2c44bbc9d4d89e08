// A detail account broken down by one detail number on both backends, in
// process and over HTTP: the totals equal an independent grouping of the
// subject's lines read straight from the tables (subject in numbers 1 and
// 3, broken down by number 2; by key and by code prefix), the grouped
// report's marker rows leave the column totals to the lines and the
// subject's remainder is the signed sum of its lines, the same-number
// refusal stops the openers and keeps the dialog open, the drill-down menu
// follows the subject number, the frame answers the main window's detail
// question, the next and previous buttons stop with their message, the
// account breakdown's menu opens the report of the row's detail, and
// without facility 247 the server refuses the rows.
#include "BreakdownTestKit.h"
#include "LedgerReportFixture.h"
#include "accounting/accounts/ui/AccSetDD_DM.h"
#include "accounting/breakdowns/ui/AccDet_nRep.h"
#include "accounting/breakdowns/ui/DetDet_nDlg.h"
#include "accounting/breakdowns/ui/DetDet_nPrn.h"
#include "accounting/breakdowns/ui/DetDet_nRep.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/ledgers/ui/TransList.h"
#include "client/OrvaUtils.h"
#include "client/RequestEval.h"
#include "client/ui/ATTagsDef.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/tests/ModalSteps.h"

#include <map>

using namespace breakdowntest;

namespace {

TObject* asObject(TToolButton* b) { return b; }

// Code of the breakdown detail ("-" none) to debit and credit.
using Rows = std::map<QString, std::pair<qint64, qint64>>;

}  // namespace

class DetDetNReportTest : public LedgerReportTest {
 protected:
  static void SetUpTestSuite() {
    RegisterTransListDDModule();
    RegisterAccDetNDDModules();
    RegisterDetDetNDDModules();
    LedgerReportTest::SetUpTestSuite();
  }
  void SetUp() override {
    LedgerReportTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    RegisterAccDetNReports();
    RegisterDetDetNReports();
    acc3 = addAcc(QStringLiteral("3"), 1, 0, QStringLiteral("حساب تفكيك"));
    art = addArt("B1", 20, 20, EncodeDate(2024, 8, 1), D1, 0, 1, 0);
    // account, details 1 to 3 (empty: none), debit, credit
    const struct {
      const char* acc;
      const char *det1, *det2, *det3;
      qint64 deb, cre;
    } lines[] = {
        {"3", "1001", "1002", "", 100, 0},     // the subject in 1, broken down by 1002
        {"3", "", "20", "1001", 0, 40},        // the subject in 3
        {"3", "1001", "", "", 0, 25},          // no detail 2
        {"3", "", "1001", "", 70, 0},          // the subject only in the breakdown number
        {"3", "1002", "20", "", 500, 0},       // another detail of the subject's group
        {"3", "1001", "1002", "1001", 10, 0},  // the subject twice, counted once
        {"3", "1001", "20", "", 5, 0},        {"2", "1001", "1002", "", 900, 0},  // another account
    };
    int order = 0;
    auto det = [this](const char* code) { return *code ? DbValue(Dets.at(u(code))) : DbValue(); };
    for (const auto& l : lines)
      conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_Det1Key, "
                                   "tr_Det2Key, tr_Det3Key, tr_Desc) values (?, ?, ?, ?, ?, ?, ?, ?, 'x')"),
                    {art, ++order * 1024, Accs.at(u(l.acc)), DbValue(Currency::fromRaw(l.deb * 10000)),
                     DbValue(Currency::fromRaw(l.cre * 10000)), det(l.det1), det(l.det2), det(l.det3)});
    art_ = std::make_unique<TArtParams>();
    art_->SetupForSW(0, true, 15, ArtKindAll, D1, true, 0, 0, 0, 0);
    art_->PeriodKind = 4;
    art_->FromDate = FY1403();
    art_->ToDate = FY1404() - 1;
    for (int n = 1; n < ArtSWSlotCount; ++n)
      art_->SWParams(n).StateSet = 0;
    art_->SetAccKey(acc3);
    art_->DetLevels = 1 | 4;  // numbers 1 and 3
  }
  void TearDown() override {
    art_.reset();
    LedgerReportTest::TearDown();
  }

  // The subject's lines of the voucher on account 3 grouped by detail 2,
  // read straight from the tables: the subject in number 1 or 3, by key or
  // (a group) by code prefix.
  Rows independent(const QString& subjectCode, bool byPrefix, qint64& signedSum) {
    const QString match = byPrefix ? QStringLiteral("like ?") : QStringLiteral("= ?");
    const QString value = byPrefix ? subjectCode + QLatin1Char('%') : subjectCode;
    auto rows = conn->query(
        QStringLiteral("select d2.det_Code, sum(tr_Deb), sum(tr_Cre) from _Transes left join _Dets d1 on tr_Det1Key = "
                       "d1.det_Key left join _Dets d2 on tr_Det2Key = d2.det_Key left join _Dets d3 on tr_Det3Key = "
                       "d3.det_Key where tr_ArtKey = ? and tr_AccKey = ? and (d1.det_Code %1 or d3.det_Code %1) "
                       "group by d2.det_Code")
            .arg(match),
        {art, acc3, value, value});
    Rows r;
    signedSum = 0;
    while (rows->next()) {
      const QString code = rows->value(0).isNull() ? QStringLiteral("-") : rows->value(0).toString();
      r[code] = {rows->value(1).toInt64() / 10000, rows->value(2).toInt64() / 10000};
      signedSum += (rows->value(2).toInt64() - rows->value(1).toInt64()) / 10000;
    }
    return r;
  }
  Rows shown(TOrvaCDS* lines) {
    Rows rows;
    for (lines->First(); !lines->Eof(); lines->Next()) {
      TField* code = lines->FieldByName(QStringLiteral("ad_DetCode"));
      rows[code->IsNull() ? QStringLiteral("-") : code->AsString()] = {money(lines, "ad_Deb"), money(lines, "ad_Cre")};
    }
    return rows;
  }

  int acc3 = 0, art = 0;
  std::unique_ptr<TArtParams> art_;
};

TEST_P(DetDetNReportTest, TheTotalsEqualAnIndependentGroupingOfTheSubjectsLines) {
  const struct {
    const char* name;
    const char* subject;
    bool byPrefix;
  } cases[] = {{"an operational subject by key", "1001", false}, {"a group subject by code prefix", "10", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TDetDet_n_CDSFrame* f = ShowDetDetNReport(Dets.at(u(c.subject)), 2, art_.get(), nullptr, false);
    ASSERT_NE(f, nullptr);
    FreeFrame<TDetDet_n_CDSFrame> guard{f};
    EXPECT_EQ(f->GetParams().Mst.Mode, c.byPrefix ? 1 : 0);
    qint64 signedSum = 0;
    const Rows expected = independent(u(c.subject), c.byPrefix, signedSum);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(shown(f->GetDetCDS()), expected);
    EXPECT_EQ(money(f->DynCDS.get(), "det_RemCrePositive"), signedSum);
    // The row without detail 2 leads, with its caption.
    TOrvaCDS* lines = f->GetDetCDS();
    lines->First();
    EXPECT_FALSE(lines->FieldByName(QStringLiteral("ad_HasDetail"))->AsBoolean());
    EXPECT_EQ(lines->FieldByName(QStringLiteral("ad_DetName"))->AsString(), u("جمع عمليات فاقد تفصيلي 2"));
    // The header: the involved numbers and the range's account.
    EXPECT_EQ(f->BreakdownStatus().Text(bcDetNums), QStringLiteral("1 - 3"));
    EXPECT_EQ(f->BreakdownStatus().Key, 2);
  }
  // By key: 1002 holds 100 + 10, 20 holds 40 + 5, none holds 25; the line
  // with the subject only in number 2 and the other account's are out.
  qint64 sum = 0;
  EXPECT_EQ(
      independent(QStringLiteral("1001"), false, sum),
      (Rows{{QStringLiteral("-"), {0, 25}}, {QStringLiteral("1002"), {110, 0}}, {QStringLiteral("20"), {5, 40}}}));
}

TEST_P(DetDetNReportTest, TheSummedLinesKeepTheTreeLevelAFallenBackTagAndAGroupAccountOfTheRange) {
  // The subject's lines are summed by detail 2 and the tags before the
  // level's details meet them; what chooses and splits the lines (a tag
  // falling back to the account's, the range's group account by code) is
  // read where the lines are. A line of account 31 (under 3) carries the
  // subject too.
  const int acc31 = addAcc(QStringLiteral("31"), 2, 0, QStringLiteral("زير حساب تفكيك"));
  conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_Det1Key, "
                               "tr_Det2Key, tr_Desc) values (?, 99 * 1024, ?, ?, 0, ?, ?, 'x')"),
                {art, acc31, DbValue(Currency::fromRaw(7 * 10000)), Dets.at(QStringLiteral("1001")),
                 Dets.at(QStringLiteral("20"))});
  // Tag 1 on the first line (100) only, account tag 7 of account 3 in its stead.
  conn->execute(QStringLiteral("update _Transes set tr_Tag1 = 1 where tr_Order = 1024"));
  conn->execute(QStringLiteral("update _Accs set acc_Tag7 = 9 where acc_Key = ?"), {acc3});
  TATTag* lineTag = app->TagsDef()->TransTags()->GetTag(1);
  TATTag* accTag = app->TagsDef()->AccTags()->GetTag(7);
  struct Restore {
    TATTag *line, *acc;
    bool lineOn, accOn;
    int parallel;
    ~Restore() {
      line->Enabled = lineOn;
      acc->Enabled = accOn;
      line->ParallelTagNum = parallel;
    }
  } restore{lineTag, accTag, lineTag->Enabled, accTag->Enabled, lineTag->ParallelTagNum};
  lineTag->Enabled = accTag->Enabled = true;
  lineTag->ParallelTagNum = 7;
  const QString none = QStringLiteral("-");
  const struct {
    const char* name;
    bool byLevel, tag, groupAcc;
    Rows rows;  // "code" or "code/tag 1"
  } cases[] = {
      {"by tree level 1", true, false, false, {{none, {0, 25}}, {u("10"), {110, 0}}, {u("20"), {5, 40}}}},
      {"tag 1 falling back to account tag 7",
       false,
       true,
       false,
       {{u("-/9"), {0, 25}}, {u("1002/1"), {100, 0}}, {u("1002/9"), {10, 0}}, {u("20/9"), {5, 40}}}},
      {"the range's account a group",
       false,
       false,
       true,
       {{none, {0, 25}}, {u("1002"), {110, 0}}, {u("20"), {12, 40}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    conn->execute(QStringLiteral("update _Accs set acc_ChildrenDigitCount = ? where acc_Key = ?"),
                  {c.groupAcc ? 1 : 0, acc3});
    auto* f = Create<TDetDet_n_CDSFrame>();
    FreeFrame<TDetDet_n_CDSFrame> guard{f};
    TDetDetNParams& p = f->GetParams();
    SetBreakdownDetKey(Dets.at(QStringLiteral("1001")), p.Mst);
    p.Art().Assign(*art_);
    p.Art().SetAccKey(acc3);
    ASSERT_EQ(p.Art().AccIsGroup, c.groupAcc);
    p.Lvl.DetNum = 2;
    p.Lvl.ByLevel = c.byLevel;
    p.Lvl.Level = 1;
    p.Lvl.WithNoDetail = true;
    p.Lvl.HideZeroRem = false;
    p.TransMask = c.tag ? 1 << 1 : 0;
    ASSERT_TRUE(f->PrepareReport(false));
    Rows rows;
    TOrvaCDS* lines = f->GetDetCDS();
    for (lines->First(); !lines->Eof(); lines->Next()) {
      TField* code = lines->FieldByName(QStringLiteral("ad_DetCode"));
      QString key = code->IsNull() ? none : code->AsString();
      if (c.tag)
        key += QStringLiteral("/") + lines->FieldByName(QStringLiteral("tr_Tag1"))->AsString();
      rows[key] = {money(lines, "ad_Deb"), money(lines, "ad_Cre")};
    }
    EXPECT_EQ(rows, c.rows);
  }
}

TEST_P(DetDetNReportTest, TheGroupedMarkersSumToZeroAndTheSubjectRemainderIsTheSignedSumOfItsLines) {
  TDetTransDet_n_CDSFrame* f =
      ShowDetTransDetNReport(Dets.at(QStringLiteral("1001")), 2, art_.get(), nullptr, false, false);
  ASSERT_NE(f, nullptr);
  FreeFrame<TDetTransDet_n_CDSFrame> guard{f};
  qint64 signedSum = 0;
  const Rows groups = independent(QStringLiteral("1001"), false, signedSum);
  TOrvaCDS* lines = f->GetDetCDS();
  EXPECT_EQ(lines->RecordCount(), 5 + 3 * int(groups.size())) << "five lines and three markers a group";
  EXPECT_FALSE(f->Truncated);
  qint64 markerDeb = 0, markerCre = 0, lineDeb = 0, lineCre = 0;
  std::vector<int> markers;
  for (lines->First(); !lines->Eof(); lines->Next()) {
    TField* key = lines->FieldByName(QStringLiteral("ad_DetKey"));
    if (!key->IsNull() && key->AsInteger() < 0) {
      markerDeb += money(lines, "tr_Deb");
      markerCre += money(lines, "tr_Cre");
      markers.push_back(key->AsInteger());
    } else {
      lineDeb += money(lines, "tr_Deb");
      lineCre += money(lines, "tr_Cre");
    }
  }
  EXPECT_EQ(markerDeb, 0);
  EXPECT_EQ(markerCre, 0);
  EXPECT_EQ(lineCre - lineDeb, signedSum);
  EXPECT_EQ(money(f->DynCDS.get(), "det_RemCrePositive"), signedSum);
  ASSERT_EQ(markers.size(), 3 * groups.size());
  for (size_t i = 0; i < markers.size(); i += 3)
    EXPECT_EQ((std::vector<int>{markers[i], markers[i + 1], markers[i + 2]}),
              (std::vector<int>{bmSumRow, bmRemainRow, bmSeparatorRow}));
  // The main window's questions: the line's account, its detail 2 (the
  // subject on a line without one).
  lines->First();
  TMessage acc{tmmAskAccKey, 0, 0, 0};
  f->WndProc(acc);
  EXPECT_EQ(acc.Result, acc3);
}

TEST_P(DetDetNReportTest, AtTheLineLimitTheScreenSaysSoAndTheSubjectsRemainderStaysWhole) {
  // The subject as a group by code prefix: the sums read apart bind its
  // code and join every number it is looked for in.
  const struct {
    const char* name;
    const char* subject;
    bool byPrefix;
    int limit;
  } cases[] = {{"by key, cut at three lines", "1001", false, 3}, {"by prefix, cut at four lines", "10", true, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* f = Create<TDetTransDet_n_CDSFrame>();
    FreeFrame<TDetTransDet_n_CDSFrame> guard{f};
    TDetDetNParams& p = f->GetParams();
    SetBreakdownDetKey(Dets.at(u(c.subject)), p.Mst);
    p.Lvl.DetNum = 2;
    p.Art().Assign(*art_);
    p.LineLimit = c.limit;
    ASSERT_TRUE(f->PrepareReport(false));
    EXPECT_TRUE(f->Truncated);
    EXPECT_TRUE(f->lbl_Truncated->Visible());
    qint64 signedSum = 0;
    const Rows groups = independent(u(c.subject), c.byPrefix, signedSum);
    // The last group's sum row holds all its lines, shown or not.
    TOrvaCDS* lines = f->GetDetCDS();
    QString lastCode;
    qint64 sumRowDeb = 0, sumRowCre = 0, markerDeb = 0;
    for (lines->First(); !lines->Eof(); lines->Next()) {
      TField* key = lines->FieldByName(QStringLiteral("ad_DetKey"));
      if (key->IsNull() || key->AsInteger() > 0) {
        TField* code = lines->FieldByName(QStringLiteral("ad_DetCode"));
        lastCode = code->IsNull() ? QStringLiteral("-") : code->AsString();
        continue;
      }
      markerDeb += money(lines, "tr_Deb");
      if (key->AsInteger() == bmSumRow) {
        sumRowDeb = money(lines, "tr_Deb");
        sumRowCre = money(lines, "tr_Cre");
      }
    }
    EXPECT_EQ(markerDeb, 0) << "the markers leave the column totals to the shown lines";
    EXPECT_EQ(std::make_pair(sumRowDeb, sumRowCre), groups.at(lastCode)) << lastCode.toStdString();
    EXPECT_EQ(money(f->DynCDS.get(), "det_RemCrePositive"), signedSum);
  }
}

TEST_P(DetDetNReportTest, TheOpenersRefuseABreakdownNumberThatIsTheOnlySubjectNumber) {
  art_->DetLevels = 2;  // number 2 only
  for (bool grouped : {false, true}) {
    SCOPED_TRACE(grouped ? "grouped" : "totals");
    try {
      if (grouped)
        ShowDetTransDetNReport(Dets.at(QStringLiteral("1001")), 2, art_.get(), nullptr, false, false);
      else
        ShowDetDetNReport(Dets.at(QStringLiteral("1001")), 2, art_.get(), nullptr, false);
      ADD_FAILURE() << "no refusal";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, u(SDetDetNSameNumber));
    }
    EXPECT_EQ(docked<TDetDetNBaseCDSFrame>(host), nullptr) << "no frame is left";
  }
  // An unknown subject.
  art_->DetLevels = 1;
  try {
    ShowDetDetNReport(999999, 2, art_.get(), nullptr, false);
    ADD_FAILURE() << "no refusal";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, u(SDetNotFound));
  }
}

TEST_P(DetDetNReportTest, TheDialogsRefusalsKeepItOpen) {
  // Each entry is refused with its message; the dialog shows again and is
  // then cancelled, so no report opens.
  const struct {
    const char* name;
    const char* code;
    int detNum, detLevels;
    const char* message;
  } cases[] = {
      {"no subject", "", 2, 1 | 4, "تفصيلي انتخاب نشده است."},
      {"the breakdown number is the only subject number", "1001", 2, 2, SDetDetNSameNumber},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool grouped : {false, true}) {
      ModalSteps steps;
      bool shownAgain = false;
      steps
          .Then([&](TCustomForm* form) {
            auto* dlg = dynamic_cast<TDetDetNDlg*>(form);
            ASSERT_NE(dlg, nullptr);
            TArtParams range;
            range.Assign(*art_);
            range.DetLevels = c.detLevels;
            dlg->RangeFrame->LoadRange(range);
            dlg->ContentFrame->edt_MstDetCode->SetCode(u(c.code));
            dlg->ContentFrame->cb_DetNum->SetItemIndex(c.detNum - 1);
            form->SetModalResult(mrOk);
          })
          .Answer(mrOk)
          .Then([&](TCustomForm* form) {
            shownAgain = dynamic_cast<TDetDetNDlg*>(form) != nullptr;
            form->SetModalResult(mrCancel);
          });
      if (grouped)
        EXPECT_EQ(RunDetTransDetNReport(), nullptr);
      else
        EXPECT_EQ(RunDetDetNReport(), nullptr);
      EXPECT_EQ(steps.Messages, QStringList{u(c.message)});
      EXPECT_TRUE(shownAgain);
    }
  }
}

TEST_P(DetDetNReportTest, TheMenuFollowsTheSubjectNumber) {
  const struct {
    const char* name;
    int detLevels;
    bool rowItems;
  } cases[] = {{"subject numbers 1 and 3", 1 | 4, false}, {"subject number 1 only", 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    art_->DetLevels = c.detLevels;
    TDetDet_n_CDSFrame* f = ShowDetDetNReport(Dets.at(QStringLiteral("1001")), 2, art_.get(), nullptr, false);
    ASSERT_NE(f, nullptr);
    FreeFrame<TDetDet_n_CDSFrame> guard{f};
    TOrvaCDS* lines = f->GetDetCDS();
    // The row without detail: the subject's lines without detail 2.
    lines->First();
    f->menu_DisplayPopup(nullptr);
    EXPECT_EQ(f->mi_MstDetTrans->Caption(), u("ريز عمليات فاقد تفصيلي"));
    EXPECT_FALSE(f->mi_MstDetDateLedger->Enabled());
    EXPECT_FALSE(f->mi_DetTrans->Enabled());
    EXPECT_FALSE(f->mi_Note->Visible());
    TMessage det{tmmAskDetKey, 0, 0, 0};
    f->WndProc(det);
    EXPECT_EQ(det.Result, Dets.at(QStringLiteral("1001"))) << "the subject on the row without detail";
    // A row with a detail.
    lines->Next();
    f->menu_DisplayPopup(nullptr);
    f->WndProc(det);
    EXPECT_EQ(det.Result, lines->FieldByName(QStringLiteral("ad_DetKey"))->AsInteger());
    EXPECT_EQ(f->mi_MstDetTrans->Caption(), u("ريز عمليات تفصيلي موضوع گزارش - كد 1001"));
    EXPECT_TRUE(f->mi_MstDetDateLedger->Enabled());
    EXPECT_EQ(f->mi_DetTrans->Enabled(), c.rowItems);
    EXPECT_EQ(f->mi_Note->Visible(), !c.rowItems);
    EXPECT_EQ(f->mi_Note->Caption(), u(SDetDetNNote));
    for (int i = 0; i < f->mi_MstDetDet_n->Count(); ++i) {
      TMenuItem* mi = f->mi_MstDetDet_n->Items(i);
      const bool hidden = mi->Tag == 2 || (c.rowItems && mi->Tag == 1);
      EXPECT_EQ(mi->Visible(), !hidden) << mi->Tag;
    }
    if (!c.rowItems) {
      ModalSteps steps;
      steps.Answer(mrOk);
      f->mi_NoteClick(nullptr);
      ASSERT_EQ(steps.Messages.size(), 1);
      EXPECT_TRUE(steps.Messages[0].contains(QStringLiteral("[1-3]"))) << steps.Messages[0].toStdString();
    }
  }
}

TEST_P(DetDetNReportTest, TheRowWithoutDetailOpensTheGroupedReportOfItsLines) {
  TDetDet_n_CDSFrame* f = ShowDetDetNReport(Dets.at(QStringLiteral("1001")), 2, art_.get(), nullptr, false);
  ASSERT_NE(f, nullptr);
  FreeFrame<TDetDet_n_CDSFrame> guard{f};
  f->GetDetCDS()->First();
  f->mi_MstDetTransClick(nullptr);
  auto* g = docked<TDetTransDet_n_CDSFrame>(host);
  ASSERT_NE(g, nullptr);
  FreeFrame<TDetTransDet_n_CDSFrame> grouped{g};
  EXPECT_TRUE(g->GetParams().Lvl.ByLevel);
  EXPECT_EQ(g->GetParams().Lvl.Level, 0);
  EXPECT_EQ(g->GetDetCDS()->RecordCount(), 1 + 3) << "one line and its group's markers";
  EXPECT_EQ(money(g->DynCDS.get(), "det_RemCrePositive"), 25);
}

TEST_P(DetDetNReportTest, NextAndPreviousStepThroughTheOperationalDetails) {
  art_->DetLevels = 1;
  TDetDet_n_CDSFrame* f = ShowDetDetNReport(Dets.at(QStringLiteral("1001")), 2, art_.get(), nullptr, false);
  ASSERT_NE(f, nullptr);
  FreeFrame<TDetDet_n_CDSFrame> guard{f};
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    f->btn_NextPrevClick(asObject(f->btn_PrevPage));
    EXPECT_EQ(steps.Messages, QStringList{u("تفصيلي \"قبلي\" وجود ندارد.")});
  }
  EXPECT_EQ(f->GetParams().Mst.Key, Dets.at(QStringLiteral("1001"))) << "the shown subject stays";
  f->btn_NextPrevClick(asObject(f->btn_NextPage));
  EXPECT_EQ(f->GetParams().Mst.Key, Dets.at(QStringLiteral("1002")));
  EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("det_Code"))->AsString(), QStringLiteral("1002"));
  // 1002 in number 1 of account 3: the line broken down by 20.
  EXPECT_EQ(shown(f->GetDetCDS()), (Rows{{QStringLiteral("20"), {500, 0}}}));
}

TEST_P(DetDetNReportTest, TheAccountBreakdownsMenuOpensTheRowsDetailWithRegardToTheAccount) {
  // Account 3 by detail 1; the row of 1001 broken down by detail 2.
  art_->HasAcc = false;
  art_->DetLevels = 31;
  TAccDet_n_CDSFrame* a = ShowAccDetNReport(acc3, 1, art_.get(), nullptr, false);
  ASSERT_NE(a, nullptr);
  FreeFrame<TAccDet_n_CDSFrame> accGuard{a};
  TOrvaCDS* rows = a->GetDetCDS();
  bool found = false;
  for (rows->First(); !rows->Eof() && !found; rows->Next())
    found = rows->FieldByName(QStringLiteral("ad_DetCode"))->AsString() == QStringLiteral("1001");
  ASSERT_TRUE(found);
  rows->Prior();
  a->menu_DisplayPopup(nullptr);
  ASSERT_NE(a->mi_DetDet_n, nullptr);
  TMenuItem* item = nullptr;
  for (int i = 0; i < a->mi_DetDet_n->Count(); ++i)
    if (a->mi_DetDet_n->Items(i)->Tag == 2)
      item = a->mi_DetDet_n->Items(i);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(a->mi_DetDet_n->Enabled());
  item->Click();
  auto* f = docked<TDetDet_n_CDSFrame>(host);
  ASSERT_NE(f, nullptr);
  FreeFrame<TDetDet_n_CDSFrame> guard{f};
  EXPECT_EQ(f->GetParams().Mst.Key, Dets.at(QStringLiteral("1001")));
  EXPECT_EQ(f->GetParams().Art().DetLevels, 1) << "the subject in the account report's number";
  EXPECT_EQ(f->GetParams().Art().AccKey, acc3);
  // The subject in number 1 of account 3's lines, by detail 2.
  EXPECT_EQ(shown(f->GetDetCDS()),
            (Rows{{QStringLiteral("-"), {0, 25}}, {QStringLiteral("1002"), {110, 0}}, {QStringLiteral("20"), {5, 0}}}));
}

// The print dialog refuses, as the screen's does, a breakdown number that
// is the range's only subject number, and keeps the print from running.
TEST_P(DetDetNReportTest, ThePrintDialogRefusesTheBreakdownNumberAsTheOnlySubjectNumber) {
  for (bool grouped : {false, true}) {
    SCOPED_TRACE(grouped ? "grouped" : "totals");
    TDetDetNBaseCDSFrame* f =
        grouped ? static_cast<TDetDetNBaseCDSFrame*>(
                      ShowDetTransDetNReport(Dets.at(QStringLiteral("1001")), 2, art_.get(), nullptr, false, false))
                : ShowDetDetNReport(Dets.at(QStringLiteral("1001")), 2, art_.get(), nullptr, false);
    ASSERT_NE(f, nullptr);
    FreeFrame<TDetDetNBaseCDSFrame> guard{f};
    TPrnTemplate* t = f->CreatePrnTemplate();
    ASSERT_NE(t, nullptr);
    struct FreeT {
      TPrnTemplate* t;
      ~FreeT() { t->Free(); }
    } tguard{t};
    f->PreparePrnTemplate(t);
    auto* dlg = dynamic_cast<TDetDetNPrnDlg*>(f->CreatePrnDlg());
    ASSERT_NE(dlg, nullptr);
    struct FreeD {
      TDetDetNPrnDlg* d;
      ~FreeD() { d->Free(); }
    } dguard{dlg};
    dlg->LoadSetup(f, dynamic_cast<IZpdPrintTarget*>(t));
    EXPECT_EQ(dlg->ContentFrame->cb_DetNum->ItemIndex(), 1) << "the frame's breakdown number";
    const struct {
      int detLevels;
      bool refused;
    } cases[] = {{2, true}, {1 | 4, false}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.detLevels);
      TArtParams r;
      r.Assign(*art_);
      r.DetLevels = c.detLevels;
      dlg->RangeFrame->LoadRange(r);
      QString message;
      try {
        dlg->CheckSetup();
      } catch (const Exception& e) {
        message = e.Message;
      }
      EXPECT_EQ(message == u(SDetDetNSameNumber), c.refused) << message.toStdString();
    }
  }
}

VIVUR_CDSFRAME_ROADS(DetDetNReportTest);

// A user without facility 247 over HTTP (in process the caller holds every
// facility): the openers refuse on the client, and the server refuses the
// definitions' rows to a client that asks for them all the same.
class DetDetNRightsTest : public DetDetNReportTest {
 protected:
  DetDetNRightsTest() {
    TExtSet s(FacilitySetCount);
    s.Fill();
    s.Exclude(FacDetBreakdown);
    GrantSet = s.ToHex();
  }
};

TEST_P(DetDetNRightsTest, WithoutTheDetailBreakdownFacilityTheServerRefusesTheRows) {
  if (!isHttp())
    GTEST_SKIP() << "in process the caller holds every facility";
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(ShowDetDetNReport(Dets.at(QStringLiteral("1001")), 2, art_.get(), nullptr, false), EAbort);
    EXPECT_EQ(steps.Messages.size(), 1) << "the rights message";
  }
  for (TDataDef* dd : {DetDet_n_DD_DM->dd_DetDet_n, DetTransDet_n_DD_DM->dd_DetTransDet_n}) {
    TDynamicCDS ds;
    ds.SetDataDef(dd);
    ds.ProviderName = QString::fromLatin1(TheDSPName);
    ds.AppServer = static_cast<IAppServer*>(app->DCOMConn());
    ds.Host = app;
    TDataSetDef* master = ds.GetDataSetDef(nullptr);
    master->UseFieldByName(QStringLiteral("det_Key"), true);
    master->WhereClause = QStringLiteral("(det_Key = %1)").arg(Dets.at(QStringLiteral("1001")));
    EXPECT_THROW(ds.OpenOrCreate(), Exception) << dd->DDId;
  }
}

VIVUR_CDSFRAME_ROADS(DetDetNRightsTest);
