/*
 * Turns typed text into one SQL query and runs it by either of two routes that both end in
 * ShowResults. On the timer route a tick takes the changed text and starts a worker, which runs
 * runDescSearch and passes rows and elapsed time back through Synchronize; the button route calls
 * runDescSearch directly on the UI thread. InitDescSearch must come first, as it sets the kind and
 * chooses the route. Searching, LastText and the controls are touched on the UI thread only, so
 * they need no lock. The worker keeps a plain pointer to the dialog and must be stopped before the
 * dialog goes.
 */
#include "ui/framework/IncrementalSrchDlg.h"

#include "client/ui/OrvaCltApp.h"
#include "core/OrvaDSP.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/AppServer.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogRun_p.h"
#include "ui/framework/FrameworkForms.h"

#include <QElapsedTimer>
#include <algorithm>
#include <QFontMetrics>

// Each string stands apart from the member pointer beside it, so the compiler does not notice a
// name that no longer matches the form text.
VIVUR_DEFINE_CLASS(TIncrementalSrchDlg, TForm, CreatableFactory<TIncrementalSrchDlg>(),
                   [](TClassBuilder<TIncrementalSrchDlg>& b) {
                     b.MemberField("pnl_Msg", &TIncrementalSrchDlg::pnl_Msg);
                     b.MemberField("lbl_Msg", &TIncrementalSrchDlg::lbl_Msg);
                     b.MemberField("lbl_Desc", &TIncrementalSrchDlg::lbl_Desc);
                     b.MemberField("edt_Desc", &TIncrementalSrchDlg::edt_Desc);
                     b.MemberField("cb_IncrementalSrch", &TIncrementalSrchDlg::cb_IncrementalSrch);
                     b.MemberField("btn_Search", &TIncrementalSrchDlg::btn_Search);
                     b.MemberField("lbl_State", &TIncrementalSrchDlg::lbl_State);
                     b.MemberField("lbl_Res", &TIncrementalSrchDlg::lbl_Res);
                     b.MemberField("lb_Res", &TIncrementalSrchDlg::lb_Res);
                     b.MemberField("btn_Copy", &TIncrementalSrchDlg::btn_Copy);
                     b.MemberField("btn_OK", &TIncrementalSrchDlg::btn_OK);
                     b.MemberField("btn_Cancel", &TIncrementalSrchDlg::btn_Cancel);
                     b.MemberField("TheTimer", &TIncrementalSrchDlg::TheTimer);
                     b.Method("TheTimerTimer", &TIncrementalSrchDlg::TheTimerTimer);
                     b.Method("btn_SearchClick", &TIncrementalSrchDlg::btn_SearchClick);
                     b.Method("btn_CopyClick", &TIncrementalSrchDlg::btn_CopyClick);
                     b.Method("lb_ResKeyPress", &TIncrementalSrchDlg::lb_ResKeyPress);
                     b.Method("edt_DescEnter", &TIncrementalSrchDlg::edt_DescEnter);
                     b.Method("edt_DescExit", &TIncrementalSrchDlg::edt_DescExit);
                     b.Method("cb_IncrementalSrchClick", &TIncrementalSrchDlg::cb_IncrementalSrchClick);
                     b.Method("FormKeyDown", &TIncrementalSrchDlg::FormKeyDown);
                   })

namespace {

// One row per kind. The column, date and from fragments are pasted into the SQL as they are, so
// they must stay constants; from may be a join, which lets a line's description take the date of
// its sheet.
struct TDescKind {
  const char* caption;
  const char* column;
  const char* dateColumn;
  const char* from;
  int owner;  // art_OwnerSW of voucher kinds, -1 for none
};

// The position in this table is the kind number callers pass, so rows must not be reordered. Kinds
// 0 to 3 and 12 read the same table and column and differ only by owner. A row missing against
// DescKindCount would be filled with null pointers without a compile error.
const TDescKind kDescKinds[DescKindCount] = {
    {"جستجو در شرح عمومي اسناد حسابداري", "art_Desc", "art_Date", "_Arts", 0},
    {"جستجو در شرح عمومي اسناد دريافت و پرداخت", "art_Desc", "art_Date", "_Arts", 1},
    {"جستجو در شرح عمومي برگههاي انبار", "art_Desc", "art_Date", "_Arts", 2},
    {"جستجو در شرح عمومي برگههاي فروش", "art_Desc", "art_Date", "_Arts", 3},
    {"جستجو در شرح عمومي برگههاي درخواست كالا", "ipart_Desc", "ipart_Date", "_InvPreArts", -1},
    {"جستجو در شرح عمومي برگههاي درخواست خدمات", "srpart_Desc", "srpart_Date", "_SrvPreArts", -1},
    {"جستجو در شرح عمومي برگههاي انجام خدمات", "srart_Desc", "srart_Date", "_SrvArts", -1},
    {"جستجو در شرح عمومي پيشفاكتورها و قراردادها", "pr_Desc", "pr_Date", "_Proformas", -1},
    {"جستجو در شرح درخواست كالا", "iptr_Desc", "ipart_Date",
     "_InvPreTranses inner join _InvPreArts on (iptr_InvPreArtKey = ipart_Key)", -1},
    {"جستجو در شرح درخواست خدمات", "srptr_Desc", "srpart_Date",
     "_SrvPreTranses inner join _SrvPreArts on (srptr_SrvPreArtKey = srpart_Key)", -1},
    {"جستجو در شرح انجام خدمات", "srtr_Desc", "srart_Date",
     "_SrvTranses inner join _SrvArts on (srtr_SrvArtKey = srart_Key)", -1},
    {"جستجو در شرح سطرهاي پيشفاكتورها و قراردادها", "prtr_Desc", "pr_Date",
     "_ProformaTranses inner join _Proformas on (prtr_ProformaKey = pr_Key)", -1},
    {"جستجو در شرح عمومي اسناد دستمزد", "art_Desc", "art_Date", "_Arts", 4},
    {"جستجو در شرح عمومي برگههاي رسيد موقت", "iqart_Desc", "iqart_Date", "_InvQrtArts", -1},
    {"جستجو در شرح رسيد موقت", "iqtr_Desc", "iqart_Date",
     "_InvQrtTranses inner join _InvQrtArts on (iqtr_InvQrtArtKey = iqart_Key)", -1},
    {"جستجو در شرح قراردادهاي خريد (يا هزينه)", "cc_Desc", "cc_Date", "_CostContracts", -1},
    {"جستجو در موضوع قراردادهاي خريد (يا هزينه)", "cc_Subject", "cc_Date", "_CostContracts", -1},
    {"جستجو در شرح عمومي برگههاي هزينه", "ca_Desc", "ca_Date", "_CostArts", -1},
    {"جستجو در ملاحطات هزينه", "ct_Desc", "ca_Date", "_CostTranses inner join _CostArts on (ct_CostArtKey = ca_Key)",
     -1},
};

// LIKE's own characters in typed text stand for themselves.
QString escapeLike(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    // The escape character has to be escaped as well: "5%_a!" becomes "5!%!_a!!". It must stay the
    // same character as in the escape clause of BuildDescSearchSQL.
    if (c == QLatin1Char('!') || c == QLatin1Char('%') || c == QLatin1Char('_'))
      out += QLatin1Char('!');
    out += c;
  }
  return out;
}

}  // namespace

QString DescKindCaption(int kind) {
  return kind >= 0 && kind < DescKindCount ? QString::fromUtf8(kDescKinds[kind].caption) : QString();
}

// The ? marks are positional, so Params must be filled in the order the marks appear in the text.
// Kind 0 with "ab cde" gives "ab cde%", "%ab cde%", "%ab%cde%" for the classes, then "%cde%",
// "%ab%" for the words, then 0 for the owner.
TDescSearchQuery BuildDescSearchSQL(int kind, const QString& text) {
  TDescSearchQuery q;
  if (kind < 0 || kind >= DescKindCount)
    return q;
  const TDescKind& k = kDescKinds[kind];
  const QString col = QString::fromLatin1(k.column);
  const QString like = col + QStringLiteral(" like ? escape '!'");
  const QString escaped = escapeLike(text);
  const QString pct = QStringLiteral("%");
  // Classes first (their parameters come first in the text).
  q.Params << escaped + pct << pct + escaped + pct
           << pct + QString(escaped).replace(QLatin1Char(' '), QLatin1Char('%')) + pct;
  QStringList conds;
  // Longest words first: a scan stops testing a row at its first miss, and
  // long words miss most.
  QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  std::stable_sort(words.begin(), words.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
  for (const QString& word : words) {
    conds << QLatin1Char('(') + like + QLatin1Char(')');
    q.Params << pct + escapeLike(word) + pct;
  }
  if (k.owner >= 0) {
    conds << QStringLiteral("(art_OwnerSW = ?)");
    // Stored as an int, which is how runDescSearch tells this parameter from the text patterns.
    q.Params << k.owner;
  }
  // Text made of spaces only has no words; for a kind without an owner the where clause then
  // disappears, and only the row limit bounds the result.
  const QString where = conds.isEmpty() ? QString() : QStringLiteral("where ") + conds.join(QStringLiteral(" AND "));
  // The case stops at its first match, so a row gets its best class. For "red box", "red box
  // large" is 1, "big red box" 2, "red wooden box" 3 and "box of red" 4. Grouping folds equal
  // descriptions into one row with their latest date. The second arg call fills %6, the only
  // marker left after the first.
  q.SQL = QStringLiteral(
              "SQ.d_Desc, SQ.d_Class, Max(SQ.d_Date) as d_LastDate from "
              "(select %1 as d_Desc, %2 as d_Date, "
              "(case when %3 then 1 when %3 then 2 when %3 then 3 else 4 end) as d_Class "
              "from %4 %5) SQ group by SQ.d_Desc, SQ.d_Class order by SQ.d_Class, d_LastDate desc limit %6")
              .arg(col, QString::fromLatin1(k.dateColumn), like, QString::fromLatin1(k.from), where)
              .arg(DescSearchMaxRows);
  return q;
}

namespace {

// Runs a description search on a dataset already bound to its road.
QString runDescSearch(TOrvaCDS& ds, int kind, const QString& text) {
  const TDescSearchQuery q = BuildDescSearchSQL(kind, text);
  // The button's dataset comes from the application, so it is closed and its old parameters are
  // dropped before the new query is set.
  ds.Close();
  ds.ProviderName = QString::fromLatin1(FreeCmdDPName);
  ds.CommandText = q.SQL;
  ds.PacketRecords = -1;
  ds.Params().Clear();
  for (int i = 0; i < q.Params.size(); ++i) {
    const bool isInt = q.Params[i].typeId() == QMetaType::Int;
    ds.Params().CreateParam(isInt ? TFieldType::ftInteger : TFieldType::ftWideString, QStringLiteral("P%1").arg(i + 1))
        .Value = q.Params[i];
  }
  // Closes the dataset on every way out, also when Open throws, so the application's dataset is
  // not left open.
  struct Close {
    TOrvaCDS& d;
    ~Close() { d.Close(); }
  } close{ds};
  ds.Open();
  QStringList lines;
  for (ds.First(); !ds.Eof(); ds.Next())
    lines << ds.Fields()[0]->AsString();
  // The carriage return is the separator ShowResults splits on; no rows give an empty string.
  return lines.join(QLatin1Char('\r'));
}

}  // namespace

// ---- thread ----

TIncSrchThread::TIncSrchThread(TIncrementalSrchDlg* dialog, const QString& text, int descKind,
                               std::shared_ptr<IAppServer> connection, std::unique_ptr<IOrvaCDSHost> host)
    : SearchText(text),
      DescKind(descKind),
      Dialog(dialog),
      connection_(std::move(connection)),
      host_(std::move(host)) {}

// Waits here because the members Execute uses, the connection and host among them, are destroyed
// right after this body.
TIncSrchThread::~TIncSrchThread() { WaitFor(); }

void TIncSrchThread::Execute() {
  try {
    TOrvaCDS ds;
    ds.AppServer = connection_.get();
    ds.Host = host_.get();
    QElapsedTimer clock;
    clock.start();
    ResultText = runDescSearch(ds, DescKind, SearchText);
    // Covers the query and the reading of its rows, not the filling of the list. A failed search
    // leaves it at 0, which never counts as slow.
    Elapsed = int(clock.elapsed());
    // Synchronize holds the worker until the UI thread has run the call, so ResultText can be read
    // there without a lock.
    Synchronize([this] { Dialog->ShowResults(ResultText); });
  } catch (const std::exception&) {
    // A failed search shows nothing; the user may go on typing or use the
    // search button, which reports its errors.
  }
  try {
    // Runs after a failure too, since a Searching flag left on would make every later tick return
    // at once. The order matters: SetSearching(false) empties the state label, and would wipe the
    // too-slow message if it came second.
    Synchronize([this] {
      Dialog->SetSearching(false);
      Dialog->CheckSearchTime(Elapsed);
    });
  } catch (const std::exception&) {
  }
}

// ---- dialog ----

QStringList TIncrementalSrchDlg::DfmResources() const { return {FrameworkFormText("TIncrementalSrchDlg")}; }

// Stops the worker before the members and the base form that its callbacks use are torn down.
TIncrementalSrchDlg::~TIncrementalSrchDlg() { stopSearching(); }

void TIncrementalSrchDlg::BeforeDestruction() {
  stopSearching();
  TForm::BeforeDestruction();
}

void TIncrementalSrchDlg::stopSearching() {
  StopSearching(TheTimer, SearchThread);
}

void TIncrementalSrchDlg::InitDescSearch(int kind, const QString& text) {
  DescKind = kind;
  if (kind >= 0 && kind < DescKindCount)
    SetCaption(DescKindCaption(kind));
  // LastText is left alone, so a starting text of three or more characters counts as changed and
  // is searched at the first tick.
  edt_Desc->SetText(text);
  lbl_State->SetCaption(QString());
  TOrvaCltApp* app = OrvaCltApp();
  const bool soap = app && app->IsSOAPConn();
  if (soap || !app || !app->CanOpenOwnConnection()) {
    // The thread never shares the screens' connection: without one of its
    // own the search runs only on request.
    lbl_State->SetCaption(QString::fromUtf8(soap ? SDescSearchSoapOff : SDescSearchNoConnection));
    cb_IncrementalSrch->SetChecked(false);
    cb_IncrementalSrch->SetEnabled(false);
  } else {
    cb_IncrementalSrch->SetChecked(true);
    cb_IncrementalSrch->SetEnabled(true);
  }
  // Called directly so that the timer and button agree with the check box even if setting it
  // raises no click.
  cb_IncrementalSrchClick(cb_IncrementalSrch);
}

// Keeps the two routes exclusive: the button is enabled only while the timer is off.
void TIncrementalSrchDlg::cb_IncrementalSrchClick(TObject*) {
  const bool on = cb_IncrementalSrch->Checked();
  btn_Search->SetEnabled(!on);
  TheTimer->SetEnabled(on);
}

void TIncrementalSrchDlg::setImmediate(bool on) {
  cb_IncrementalSrch->SetChecked(on);
  cb_IncrementalSrchClick(cb_IncrementalSrch);
}

// Has a side effect, so call it once per tick. A text that is too short is remembered as well:
// going from "abc" to "ab" and back to "abc" searches "abc" again.
QString TIncrementalSrchDlg::GetChangedText() {
  const QString text = edt_Desc->GetText();
  if (text == LastText)
    return QString();
  LastText = text;
  return text.size() >= DescSearchMinChars ? text : QString();
}

void TIncrementalSrchDlg::SetSearching(bool on) {
  Searching = on;
  lbl_State->SetCaption(on ? QString::fromUtf8(SDescSearchRunning) : QString());
}

void TIncrementalSrchDlg::TheTimerTimer(TObject*) {
  // Returns before the text is looked at, so typing done during a search is still seen as a change
  // afterwards.
  if (Searching)
    return;
  // The finished thread is released here and not in its own last callback, because that runs
  // inside Execute and the thread's destructor waits for Execute to end.
  ReleaseSearchThread(SearchThread);
  const QString text = GetChangedText();
  if (text.isEmpty())
    return;
  TOrvaCltApp* app = OrvaCltApp();
  std::shared_ptr<IAppServer> own;
  try {
    own = app ? app->OpenOwnConnection() : nullptr;
  } catch (const Exception&) {
    // A refused join (the session ended meanwhile) is no search error: the
    // button still searches and reports.
  }
  // Past this test app cannot be null, since own is only set through it. LastText already holds
  // this text, so switching the immediate search back on does not retry it until it changes.
  if (!own) {
    // No second road to the server: the search waits for the button.
    lbl_State->SetCaption(QString::fromUtf8(SDescSearchNoConnection));
    setImmediate(false);
    return;
  }
  // Set before Start, so that the worker's closing SetSearching(false) comes after it.
  SetSearching(true);
  SearchThread = std::make_unique<TIncSrchThread>(this, text, DescKind, std::move(own), app->ThreadRequestHost());
  SearchThread->Start();
}

void TIncrementalSrchDlg::ShowResults(const QString& resultText) {
  TStrings* lines = lb_Res->Items();
  lb_Res->SetScrollWidth(0);
  lines->BeginUpdate();
  lines->Clear();
  int widest = 0;
  const QFontMetrics fm(lb_Res->font());
  // Splitting an empty string would yield one empty entry, and the list would show a blank row
  // instead of none.
  if (!resultText.isEmpty())
    for (const QString& line : resultText.split(QLatin1Char('\r'))) {
      lines->Add(line);
      widest = std::max(widest, fm.horizontalAdvance(line));
    }
  lines->EndUpdate();
  // Selecting the first row lets the best match be copied at once.
  lb_Res->SetItemIndex(lines->Count() > 0 ? 0 : -1);
  lb_Res->SetScrollWidth(widest + 5);
  lb_Res->Repaint();
}

void TIncrementalSrchDlg::CheckSearchTime(int milliseconds) {
  // Exactly 1000 ms still passes; 1001 turns the immediate search off.
  if (milliseconds <= DescSearchSlowMs)
    return;
  lbl_State->SetCaption(QString::fromUtf8(SDescSearchTooSlow));
  setImmediate(false);
}

// Takes text of any length, even one character, and blocks the UI until the rows are in. Errors
// are not caught here, and the cursor is restored even then.
void TIncrementalSrchDlg::btn_SearchClick(TObject*) {
  const QString text = edt_Desc->GetText();
  TOrvaCltApp* app = OrvaCltApp();
  if (text.isEmpty() || !app)
    return;
  Screen::SetCursor(crHourGlass);
  struct Restore {
    ~Restore() { Screen::SetCursor(crDefault); }
  } restore;
  TOrvaCDS* ds = app->ReqCDS();
  ShowResults(runDescSearch(*ds, DescKind, text));
}

void TIncrementalSrchDlg::btn_CopyClick(TObject*) {
  const int i = lb_Res->ItemIndex();
  if (i < 0 || i >= lb_Res->Items()->Count())
    return;
  // Off first, so that the copied text starts no search of its own.
  if (cb_IncrementalSrch->Checked())
    setImmediate(false);
  edt_Desc->SetText(lb_Res->Items()->Strings(i));
  if (edt_Desc->CanFocus())
    edt_Desc->SetFocus();
}

void TIncrementalSrchDlg::lb_ResKeyPress(TObject*, QChar& Key) {
  if (Key == QChar(13)) {
    btn_CopyClick(lb_Res);
    // Clears the key so that Enter is not handled further after the copy.
    Key = QChar();
  }
}

// OK is the default button only while the edit has the focus, so this leaves Enter in the result
// list to copy a row.
void TIncrementalSrchDlg::edt_DescEnter(TObject*) { btn_OK->SetDefault(true); }
void TIncrementalSrchDlg::edt_DescExit(TObject*) { btn_OK->SetDefault(false); }

void TIncrementalSrchDlg::FormKeyDown(TObject*, quint16& Key, TShiftState Shift) {
  // While the immediate search is on the button is disabled, and Ctrl+F passes through with Key
  // unchanged.
  if (Key == 'F' && (Shift & (1u << ssCtrl)) && btn_Search->Enabled()) {
    Key = 0;
    btn_SearchClick(btn_Search);
  }
}

bool ShowDescSearchDlg(int kind, QString& text) { return ShowDescSearchDlg(nullptr, kind, text); }

bool ShowDescSearchDlg(TIncrementalSrchDlgClass dlgClass, int kind, QString& text) {
  TIncrementalSrchDlg* dlg = CreateDialogOfClass<TIncrementalSrchDlg>(dlgClass);
  TFreeOnExit<TIncrementalSrchDlg> guard(dlg);
  dlg->InitDescSearch(kind, text);
  if (dlg->ShowModal() != mrOk)
    return false;
  // The result is the edit's text, so a selected row counts only once it has been copied there.
  // Any other way of closing leaves the caller's text as it was.
  text = dlg->edt_Desc->GetText();
  return true;
}
