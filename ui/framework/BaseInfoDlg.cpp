/*
 * Shows an item's summary texts and where it is used, and reports gaps in document numbers and
 * unused or repeated numbers. The queries run on the application's single request dataset, so
 * command text and parameters must be set before a walk, and forEachRow closes the dataset
 * afterwards. In the two number reports the OK handler reads the range, prepares the query, steps
 * through the rows in order and then completes the tail up to the end number. Their lines collect
 * in a TGapLines buffer, which stops the walk once it is full and is written to the memo on the
 * way out.
 */
#include "ui/framework/BaseInfoDlg.h"

#include "client/VQParams.h"

#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdControls.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/OrvaCDS.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Registry.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogRun_p.h"
#include "ui/framework/FrameworkForms.h"

// Passes a factory, so the base dialog itself can be created. The dialogs registered below pass
// nullptr instead; ShowUsageDlg and ShowArtMissingDlg create their instance from the class info
// they are given.
VIVUR_DEFINE_CLASS(TBaseInfoDlg, TForm, CreatableFactory<TBaseInfoDlg>(), [](TClassBuilder<TBaseInfoDlg>& b) {
  b.MemberField("pc_Info", &TBaseInfoDlg::pc_Info);
  b.MemberField("ts_Tree", &TBaseInfoDlg::ts_Tree);
  b.MemberField("ts_AllInf", &TBaseInfoDlg::ts_AllInf);
  b.MemberField("ts_Sets", &TBaseInfoDlg::ts_Sets);
  b.MemberField("ts_OtherUsage", &TBaseInfoDlg::ts_OtherUsage);
  b.MemberField("lbl_Code_Name", &TBaseInfoDlg::lbl_Code_Name);
  b.MemberField("lbl_TreeState", &TBaseInfoDlg::lbl_TreeState);
  b.MemberField("lbl_Dept", &TBaseInfoDlg::lbl_Dept);
  b.MemberField("lbl_TransCount", &TBaseInfoDlg::lbl_TransCount);
  b.MemberField("lbl_CostTransCount", &TBaseInfoDlg::lbl_CostTransCount);
  b.MemberField("lbl_CostOppCount", &TBaseInfoDlg::lbl_CostOppCount);
  b.MemberField("lb_Sets", &TBaseInfoDlg::lb_Sets);
  b.MemberField("btn_DelFromSets", &TBaseInfoDlg::btn_DelFromSets);
  b.MemberField("trv_OtherUsage", &TBaseInfoDlg::trv_OtherUsage);
  b.MemberField("btn_Close", &TBaseInfoDlg::btn_Close);
})

VIVUR_DEFINE_CLASS(TBaseUsageDlg, TForm, nullptr, [](TClassBuilder<TBaseUsageDlg>& b) {
  b.MemberField("msg_Usage", &TBaseUsageDlg::msg_Usage);
  b.MemberField("trv_Usage", &TBaseUsageDlg::trv_Usage);
  b.MemberField("btn_Exit", &TBaseUsageDlg::btn_Exit);
})

VIVUR_DEFINE_CLASS(TBaseArtMissingDlg, TForm, nullptr, [](TClassBuilder<TBaseArtMissingDlg>& b) {
  b.MemberField("lbl_ArtKind", &TBaseArtMissingDlg::lbl_ArtKind);
  b.MemberField("lbl_Stock", &TBaseArtMissingDlg::lbl_Stock);
  b.MemberField("lbl_Range", &TBaseArtMissingDlg::lbl_Range);
  b.MemberField("lbl_To", &TBaseArtMissingDlg::lbl_To);
  b.MemberField("cb_ArtKind", &TBaseArtMissingDlg::cb_ArtKind);
  b.MemberField("cb_Stock", &TBaseArtMissingDlg::cb_Stock);
  b.MemberField("edt_StSeriesNum", &TBaseArtMissingDlg::edt_StSeriesNum);
  b.MemberField("edt_EndSeriesNum", &TBaseArtMissingDlg::edt_EndSeriesNum);
  b.MemberField("btn_OK", &TBaseArtMissingDlg::btn_OK);
  b.MemberField("btn_Cancel", &TBaseArtMissingDlg::btn_Cancel);
  b.MemberField("mem_Result", &TBaseArtMissingDlg::mem_Result);
  b.Method("btn_OKClick", &TBaseArtMissingDlg::btn_OKClick);
})

VIVUR_DEFINE_CLASS(TBaseNumMissingDlg, TForm, nullptr, [](TClassBuilder<TBaseNumMissingDlg>& b) {
  b.MemberField("lbl_Range", &TBaseNumMissingDlg::lbl_Range);
  b.MemberField("lbl_To", &TBaseNumMissingDlg::lbl_To);
  b.MemberField("edt_StNum", &TBaseNumMissingDlg::edt_StNum);
  b.MemberField("edt_EndNum", &TBaseNumMissingDlg::edt_EndNum);
  b.MemberField("cb_ShowUselessNumbers", &TBaseNumMissingDlg::cb_ShowUselessNumbers);
  b.MemberField("cb_ShowRepeatedNumbers", &TBaseNumMissingDlg::cb_ShowRepeatedNumbers);
  b.MemberField("btn_OK", &TBaseNumMissingDlg::btn_OK);
  b.MemberField("btn_Cancel", &TBaseNumMissingDlg::btn_Cancel);
  b.MemberField("mem_Result", &TBaseNumMissingDlg::mem_Result);
  b.Method("btn_OKClick", &TBaseNumMissingDlg::btn_OKClick);
})

namespace {

TOrvaCDS* requestDataSet() {
  TOrvaCltApp* app = OrvaCltApp();
  if (!app)
    throw Exception(QStringLiteral("Sys Error: no application object"));
  return app->ReqCDS();
}

// Opens the request dataset and hands every row to each; closed on the way
// out, also on failure.
template <class F>
void forEachRow(TDataSet* ds, F&& each) {
  // The callback returns false to stop early. The guard closes the dataset even if it was already
  // open on entry, so the rows can't be read again without reopening.
  struct Close {
    TDataSet* d;
    ~Close() { d->Close(); }
  } close{ds};
  // OpenUsageQuery may have opened the dataset already; it is opened here only when the caller
  // left it closed.
  if (!ds->Active())
    ds->Open();
  for (ds->First(); !ds->Eof(); ds->Next())
    if (!each(ds->Fields()))
      break;
}

QString pickCaption(TDataSetDef* def, const char* field, int value) {
  TDDField* fd = def ? def->FindField(QString::fromLatin1(field)) : nullptr;
  // Starting from the plain number gives a readable fallback: without a definition or field, value
  // 3 comes back as "3".
  QString text = QString::number(value);
  if (fd)
    fd->GetPickText(value, text);
  return text;
}

}  // namespace

// ---- summary ----

QStringList TBaseInfoDlg::DfmResources() const { return {FrameworkFormText("TBaseInfoDlg")}; }

QString TBaseInfoDlg::GetLevelText(int childrenDigitCount, int level) {
  return InfoLevelText(childrenDigitCount, level);
}

// Joins the level text, the operational mark when the digit count is 0, and the pick caption of
// that count. With no data dictionary, level 2 and count 3 end in " - 3".
QString InfoLevelText(int childrenDigitCount, int level) {
  QString s = FormatV(QString::fromUtf8(SInfoLevel), level);
  if (childrenDigitCount == 0)
    s += QStringLiteral(" - ") + QString::fromUtf8(SInfoOperational);
  TDataSetDef* def = CommonDD_DM ? CommonDD_DM->dsd_AccBaseInf : nullptr;
  return s + QStringLiteral(" - ") + pickCaption(def, "acc_ChildrenDigitCount", childrenDigitCount);
}

QString TBaseInfoDlg::GetTransCtrlCaption(int transCtrl, bool) {
  TDataSetDef* def = CommonDD_DM ? CommonDD_DM->dsd_AccCtrlInf : nullptr;
  return pickCaption(def, "acc_TransCtrl", transCtrl);
}

// A free department wins over the number, which is then not looked up. Without an application
// object the result is empty.
QString TBaseInfoDlg::GetDeptText(bool deptFree, int dept) {
  if (deptFree)
    return QString::fromUtf8(SInfoDeptFree);
  TOrvaCltApp* app = OrvaCltApp();
  return app ? app->GetDeptName(dept) : QString();
}

// ---- where used ----

QStringList TBaseUsageDlg::DfmResources() const { return {FrameworkFormText("TBaseUsageDlg")}; }

// Expects the command text to be on the request dataset already. The parameters are rebuilt on the
// closed dataset, so none from an earlier query remain and UsageKey is the only one.
void TBaseUsageDlg::OpenUsageQuery() {
  TOrvaCDS* ds = requestDataSet();
  ds->Close();
  ds->Params().Clear();
  ds->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("UsageKey")).Value = UsageKey;
  ds->Open();
}

// Relies on OpenUsageQuery reaching the same dataset that receives the SQL here. With withSheets
// the query must return a second column.
void TBaseUsageDlg::ShowUsageCount(TLabel* label, const QString& sql, bool withSheets) {
  TOrvaCDS* ds = requestDataSet();
  ds->Close();
  ds->CommandText = sql;
  OpenUsageQuery();
  forEachRow(ds, [&](TFields& f) {
    label->SetCaption(withSheets ? FormatV(QString::fromUtf8(SUsageCountInSheets), f[0]->AsInteger(), f[1]->AsInteger())
                                 : f[0]->AsString());
    // One row holds the counts, so the walk stops after it. An empty result leaves the label's
    // caption as it was.
    return false;
  });
}

// Runs whatever command text was last set on the request dataset; field 1 leads each node's text
// and field 0 follows.
void TBaseUsageDlg::AddUsageNodes(const QString& title, int groupImage, int itemImage) {
  TOrvaCDS* ds = requestDataSet();
  OpenUsageQuery();
  TTreeNode* group = nullptr;
  forEachRow(ds, [&](TFields& f) {
    // The group node is made at the first row, so a query without rows leaves no empty heading in
    // the tree.
    if (!group) {
      group = trv_Usage->Items()->AddChild(nullptr, title);
      group->SetImageIndex(groupImage);
      group->SetSelectedIndex(groupImage);
    }
    TTreeNode* n =
        trv_Usage->Items()->AddChild(group, f[1]->AsString() + QChar(0x200F) + QStringLiteral(" - ") + f[0]->AsString());
    n->SetImageIndex(itemImage);
    n->SetSelectedIndex(itemImage);
    return true;
  });
}

void ShowUsageDlg(const TClassInfo& cls, int key) {
  auto* dlg = dynamic_cast<TBaseUsageDlg*>(cls.CreateInstance(nullptr));
  if (!dlg)
    throw Exception(QStringLiteral("Sys Error: %1 is no usage dialog").arg(cls.Name));
  ShowUsageDlg(dlg, key);
}

// Takes over the dialog and frees it on return, so the caller must not use the pointer afterwards.
void ShowUsageDlg(TBaseUsageDlg* dlg, int key) {
  TFreeOnExit<TBaseUsageDlg> guard(dlg);
  {
    // The inner block ends before ShowModal, so the normal cursor is back when the dialog appears,
    // and also if FillUsage throws.
    Screen::SetCursor(crHourGlass);
    ProcessMessages();
    struct Restore {
      ~Restore() { Screen::SetCursor(crDefault); }
    } restore;
    dlg->FillUsage(key);
  }
  dlg->ShowModal();
}

// ---- gap lines ----

bool TGapLines::Add(const QString& line) {
  if (full_)
    return false;
  // Exactly MaxLines lines fit without a notice. The next attempt adds the cut notice instead of
  // its line and sets full_, so the buffer holds at most MaxLines + 1 lines.
  if (lines_.size() >= MaxLines) {
    lines_ << FormatV(QString::fromUtf8(SGapReportCut), MaxLines);
    full_ = true;
    return false;
  }
  lines_ << line;
  return true;
}

void TGapLines::Clear() {
  lines_.clear();
  full_ = false;
}

void TGapLines::Flush(TMemo* memo) const {
  if (memo)
    memo->Lines()->SetText(lines_.join(QLatin1Char('\n')));
}

// ---- missing document numbers ----

QStringList TBaseArtMissingDlg::DfmResources() const {
  RegisterZfdControls();
  return {FrameworkFormText("TBaseArtMissingDlg")};
}

void TBaseArtMissingDlg::ReadSeriesRange() {
  // The texts read as the range conditions of the query read them.
  TOrvaVQParams::ParseSeriesNum(edt_StSeriesNum->GetCode(), StartSeries, StartSeriesNum);
  TOrvaVQParams::ParseSeriesNum(edt_EndSeriesNum->GetCode(), EndSeries, EndSeriesNum);
  // Numbers are compared only within one series and when both are positive: 2/10 to 2/5 is
  // refused, 2/10 to 3/5 is accepted.
  if (StartSeries >= 0 && EndSeries >= 0 &&
      (EndSeries < StartSeries ||
       (EndSeries == StartSeries && StartSeriesNum > 0 && EndSeriesNum > 0 && EndSeriesNum < StartSeriesNum)))
    throw Exception(QString::fromUtf8(SArtRangeError));
  // The walk begins on the start position itself, marked as not yet seen, so that StepTo can
  // report it if no row has it.
  CurSeries = StartSeries;
  CurNum = StartSeriesNum;
  CurSeen = false;
}

// Drops positions before the start; a StartSeries of -1 means no lower bound. Number 0 stands for
// a whole missing series and gives a line without a number.
void TBaseArtMissingDlg::ReportMissing(int series, int64_t number) {
  if (series < 0)
    return;
  if (StartSeries != -1 && (series < StartSeries || (series == StartSeries && number < StartSeriesNum)))
    return;
  QString line = FormatV(QString::fromUtf8(SArtMissingSeries), series);
  if (number > 0)
    line = line.leftJustified(25, QLatin1Char(' ')) + FormatV(QString::fromUtf8(SArtMissingNumber), qint64(number));
  Lines.Add(line);
}

// Moves the walk to a found position and reports what was skipped. After 1/5, a row 3/4 reports
// series 2 as a whole, then 3/1, 3/2 and 3/3. Rows must arrive ordered by series and number.
void TBaseArtMissingDlg::StepTo(int series, int64_t number) {
  if (series != CurSeries) {
    if (!CurSeen)
      ReportMissing(CurSeries, CurNum);
    // The 64-bit counter can't overflow past the largest int, and a current series of -1 makes the
    // loop begin at series 0.
    for (int64_t s = std::max<int64_t>(int64_t(CurSeries) + 1, 0); s < series && !Lines.Full(); ++s)
      ReportMissing(int(s), 0);
    CurSeries = series;
    CurNum = 1;
    CurSeen = false;
  }
  if (!CurSeen && number != CurNum && CurNum != 0)
    ReportMissing(CurSeries, CurNum);
  // Positions before the start are never written: the walk skips them.
  int64_t from = int64_t(CurNum) + 1;
  // ReportMissing would reject earlier positions without adding a line, so Full() could not cut a
  // long run through them short.
  if (CurSeries == StartSeries)
    from = std::max<int64_t>(from, StartSeriesNum);
  if (CurSeries >= 0 && (StartSeries == -1 || CurSeries >= StartSeries))
    for (int64_t n = from; n < number && !Lines.Full(); ++n)
      ReportMissing(CurSeries, n);
  // Clamped because the number arrives as 64 bits while the position is kept as an int.
  CurNum = int(std::min<int64_t>(number, INT32_MAX));
  CurSeen = true;
}

void TBaseArtMissingDlg::btn_OKClick(TObject*) {
  mem_Result->Lines()->Clear();
  Lines.Clear();
  ReadSeriesRange();
  FillMissingList();
  // Declared after the range check, so a refused range leaves the memo empty, while a failure
  // during the walk still shows the lines gathered so far.
  struct Flush {
    TBaseArtMissingDlg* d;
    ~Flush() { d->Lines.Flush(d->mem_Result); }
  } flush{this};
  forEachRow(requestDataSet(), [&](TFields& f) {
    StepTo(f[0]->AsInteger(), f[1]->AsLargeInt());
    return !Lines.Full();
  });
  FinishWalk();
}

// Steps one past the end number so that the end itself counts as missing: with the last row at 5
// and the end at 8, StepTo gets 9 and reports 6, 7 and 8. Without an end series the walk ends in
// the series it reached.
void TBaseArtMissingDlg::FinishWalk() {
  if (EndSeries == -1)
    EndSeries = CurSeries;
  if (!Lines.Full())
    StepTo(EndSeries, int64_t(EndSeriesNum) + 1);
}

void ShowArtMissingDlg(const TClassInfo& cls) {
  auto* dlg = dynamic_cast<TBaseArtMissingDlg*>(cls.CreateInstance(nullptr));
  if (!dlg)
    throw Exception(QStringLiteral("Sys Error: %1 is no missing-numbers dialog").arg(cls.Name));
  TFreeOnExit<TBaseArtMissingDlg> guard(dlg);
  // Set before InitDialog, which therefore runs with this start text already in place.
  dlg->edt_StSeriesNum->SetText(QStringLiteral("1/"));
  dlg->InitDialog();
  dlg->ShowModal();
}

// ---- unused and repeated numbers ----

QStringList TBaseNumMissingDlg::DfmResources() const {
  RegisterZfdControls();
  return {FrameworkFormText("TBaseNumMissingDlg")};
}

// Runs before the memo is cleared, so refused options leave the previous report on screen. An
// empty or zero bound counts as open and skips the order check.
void TBaseNumMissingDlg::CheckOptions() {
  if (!cb_ShowUselessNumbers->Checked() && !cb_ShowRepeatedNumbers->Checked())
    throw Exception(QString::fromUtf8(SNumNoOption));
  if (TextMode)
    return;
  const int64_t st = edt_StNum->GetText().isEmpty() ? 0 : edt_StNum->GetAsInt64();
  const int64_t en = edt_EndNum->GetText().isEmpty() ? 0 : edt_EndNum->GetAsInt64();
  if (st > 0 && en > 0 && en < st)
    throw Exception(QString::fromUtf8(SNumRangeError));
}

// Text mode has no number sequence, so the range is not read and ShowUnused is off, which also
// keeps FinishReport from adding lines.
void TBaseNumMissingDlg::ReadOptions() {
  if (!TextMode) {
    StartNum = edt_StNum->GetText().isEmpty() ? 0 : edt_StNum->GetAsInt64();
    EndNum = edt_EndNum->GetText().isEmpty() ? 0 : edt_EndNum->GetAsInt64();
    ShowUnused = cb_ShowUselessNumbers->Checked();
    NextNum = StartNum;
  } else {
    ShowUnused = false;
  }
  ShowRepeated = cb_ShowRepeatedNumbers->Checked();
}

void TBaseNumMissingDlg::ReportNumber(int64_t number, bool repeated) {
  if (StartNum >= 0 && number < StartNum)
    return;
  QString line = FormatV(QString::fromUtf8(SArtMissingNumber), qint64(number));
  if (repeated)
    line += QString::fromUtf8(SNumRepeatedSuffix);
  Lines.Add(line);
}

void TBaseNumMissingDlg::ReportUnusedUpTo(int64_t last) {
  int64_t n = NextNum;
  // Numbers below the start would be dropped by ReportNumber one by one; beginning at the start
  // avoids looping over them.
  if (StartNum >= 0)
    n = std::max(n, StartNum);
  for (; n <= last && !Lines.Full(); ++n)
    ReportNumber(n, false);
}

// NextNum is the lowest number not yet accounted for. With NextNum 4, a row of value 7 and count 2
// reports 4, 5 and 6 as unused and 7 as repeated, then sets NextNum to 8.
void TBaseNumMissingDlg::StepNumber(int64_t value, int count) {
  if (ShowUnused && value > NextNum)
    ReportUnusedUpTo(value - 1);
  if (ShowRepeated && count > 1)
    ReportNumber(value, true);
  // The maximum keeps NextNum from moving back on a lower value, which would report numbers twice.
  NextNum = std::max(NextNum, value + 1);
}

void TBaseNumMissingDlg::btn_OKClick(TObject*) {
  CheckOptions();
  mem_Result->Lines()->Clear();
  Lines.Clear();
  ReadOptions();
  BuildReport();
  struct Flush {
    TBaseNumMissingDlg* d;
    ~Flush() { d->Lines.Flush(d->mem_Result); }
  } flush{this};
  // ReportRows is asked only after BuildReport has run. Field 0 is the number or text and field 1
  // how often it occurs; rows with a null field 0 are skipped.
  forEachRow(ReportRows(), [&](TFields& f) {
    if (f[0]->IsNull())
      return true;
    if (TextMode) {
      if (f[1]->AsInteger() > 1)
        Lines.Add(f[0]->AsString() + QString::fromUtf8(SNumRepeatedSuffix));
    } else {
      StepNumber(f[0]->AsLargeInt(), f[1]->AsInteger());
    }
    return !Lines.Full();
  });
  FinishReport();
}

// The dataset returned here is opened if needed and closed again by forEachRow.
TDataSet* TBaseNumMissingDlg::ReportRows() { return requestDataSet(); }

// Covers the stretch after the last row: with the last number 7 and EndNum 10 it reports 8, 9 and
// 10. An EndNum below NextNum adds nothing.
void TBaseNumMissingDlg::FinishReport() {
  if (ShowUnused && !Lines.Full())
    ReportUnusedUpTo(EndNum);
}
