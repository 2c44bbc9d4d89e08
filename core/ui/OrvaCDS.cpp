/*
 * Fetches, pages and saves a client dataset's rows through an application server. The fetch, apply
 * and row calls send an XML envelope as ownerData, get the reply back in the same string and check
 * it for an error number. DoGetRecordsXML turns Page and PacketRecords into a starting record and
 * keeps the counts that page moves and totals rely on; the total may come later, through
 * FetchCount or a timer. With AutoApply, a post or delete is sent at once under a lock over the
 * whole master-detail tree, and save points let a cancel undo a refused edit.
 */
#include "core/ui/OrvaCDS.h"

#include "core/DataDef.h"
#include "core/OrvaDSP.h"
#include "core/OrvaSrvErrorsU.h"
#include "core/XMLUtils.h"
#include "core/ui/OrvaCDSSearch.h"
#include "platform/rtl/Downcast.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Forms.h"
#include "platform/xml/DOMDocument.h"

#include <QDebug>
#include <QThread>
#include <QTimer>
#include <utility>

namespace {
// Shared by the whole process and not owned here; a dataset's own Host goes before it. It may be
// null: questions are then answered with mrCancel and messages are dropped.
IOrvaCDSHost* gHost = nullptr;

QString fmt(const char* utf8) { return QString::fromUtf8(utf8); }
}  // namespace

IOrvaCDSHost* OrvaCDSHost() { return gHost; }
void SetOrvaCDSHost(IOrvaCDSHost* host) { gHost = host; }

TOrvaCDS::TOrvaCDS() = default;
TOrvaCDS::~TOrvaCDS() = default;

TOrvaCDS* TOrvaCDS::OrvaMaster() const { return KeptDowncast<TOrvaCDS>(MasterDataSet()); }

// ---- the request envelope --------------------------------------------------------

void TOrvaCDS::AddRequestInfo(int ReqNo, TDOMDocument& Doc) {
  if (IOrvaCDSHost* h = Host ? Host : gHost)
    h->AddSidToRequest(ReqNo, Doc);
  TDOMNode root = Doc.documentElement();
  if (designing_ && root) {
    root.setAttribute(QString::fromLatin1(XMLDesignAttr), 1);
    qDebug().noquote() << QStringLiteral("%1: request %2 marked as sent by a designer").arg(Name).arg(ReqNo);
  }
}

QString TOrvaCDS::translateSrvError(const QString& text) const {
  // The host works on a copy. Unless it reports a translation the caller gets its own text back,
  // and callers compare the two to see whether anything was translated.
  QString t = text;
  IOrvaCDSHost* h = Host ? Host : gHost;
  if (h && h->TranslateSrvErrorW(t))
    return t;
  return text;
}

QByteArray TOrvaCDS::translateFailures(const QByteArray& result) const {
  if (result.isEmpty())
    return result;
  // The records the server refused carry database texts and the platform's
  // markers: the user reads them in Persian.
  TApplyResult r = TApplyResult::Decode(result);
  bool changed = false;
  for (TApplyRowResult& row : r.Rows) {
    if (!row.Failed)
      continue;
    // The host goes first; TranslateOrvaSrvError is tried only on a text the host left alone. If
    // no row changed, the original bytes are returned without being encoded again.
    QString t = translateSrvError(row.Message);
    if (t == row.Message && !TranslateOrvaSrvError(t))
      continue;
    row.Message = t;
    changed = true;
  }
  return changed ? r.Encode() : result;
}

// The parsed reply stays in RepXML for the caller to read its attributes. Text that does not parse
// raises xeReplyParse; an error number other than 0 raises with the server's own number and text.
void TOrvaCDS::checkAnswer(TDOMDocument& RepXML, const QString& ownerData) {
  if (!RepXML.loadXML(ownerData))
    throw EXMLError(xeReplyParse, FormatV(QString::fromLatin1(SReplyXMLParseError), RepXML.parseError().reason));
  const TDOMNode root = RepXML.documentElement();
  const int errNo = GetXMLAttrInt(root, QString::fromLatin1(XMLErrNoAttr));
  if (errNo != 0)
    throw EXMLError(errNo, GetXMLAttrStr(root, QString::fromLatin1(XMLErrStrAttr)));
}

// This and the next two methods only make an empty RQST envelope; the XML variants fill it, send
// it and check the answer.
QByteArray TOrvaCDS::DoGetRecords(int count, int& recsOut, int options, const QString& commandText,
                                  QByteArray& params) {
  TDOMDocument req, rep;
  req.loadXML(QStringLiteral("<RQST/>"));
  return DoGetRecordsXML(req, rep, count, recsOut, options, commandText, params);
}

QByteArray TOrvaCDS::DoApplyUpdates(const QByteArray& delta, int maxErrors, int& errorCount) {
  TDOMDocument req, rep;
  req.loadXML(QStringLiteral("<RQST/>"));
  return DoApplyUpdatesXML(req, rep, delta, maxErrors, errorCount);
}

QByteArray TOrvaCDS::DoRowRequest(const QByteArray& row, int requestType) {
  TDOMDocument req, rep;
  req.loadXML(QStringLiteral("<RQST/>"));
  return DoRowRequestXML(req, rep, row, requestType);
}

namespace {

// The page a dataset is reading the rest of, and how many of its records it
// holds: the server answered its first part only (a page of masters whose
// details would not fit one call's answer).
struct TPageRest {
  const TOrvaCDS* DataSet = nullptr;
  int Read = 0;
};
// One per thread, and it names its dataset: another dataset that fetches while a page is being
// completed does not match the pointer and starts at the beginning of its own page.
thread_local TPageRest tPageRest;

}  // namespace

QByteArray TOrvaCDS::DoGetRecordsXML(TDOMDocument& ReqXML, TDOMDocument& RepXML, int count, int& recsOut,
                                     int options, const QString& commandText, QByteArray& params) {
  // After an empty result the page is 0; the next fetch starts again at 1.
  if (PacketRecords > 0 && Page < 1)
    Page = 1;
  TDOMNode root = ReqXML.documentElement();
  const bool countOnly = GetXMLAttrInt(root, QStringLiteral("CountOnly")) == 1;
  // The rest of a page starts after its records read so far.
  const int read = tPageRest.DataSet == this && !countOnly ? tPageRest.Read : 0;
  // With pages of 50 and 20 records already read, only the missing 30 are asked for.
  if (read > 0)
    count = PacketRecords - read;
  // Records count from 1 over the whole result: page 3 of 50 starts at 101, and with 20 already
  // read at 121. Without pages RecNo is 0.
  root.setAttribute(QStringLiteral("RecNo"), PacketRecords > 0 ? PacketRecords * (Page - 1) + 1 + read : 0);
  // Only the first request of page 1 lets the server put off counting, so the first rows need not
  // wait for it.
  const bool countLater = !countOnly && PacketRecords > 0 && Page == 1 && read == 0;
  if (countLater)
    root.setAttribute(QStringLiteral("CountLater"), 1);
  if (TimeOutPct != 100)
    root.setAttribute(QStringLiteral("TimeOut"), TimeOutPct);
  for (const QString& column : AmountColumns)
    AddDeclaredColumn(root, column, dftCurrency);
  // The handler runs after the built-in attributes are set and before the envelope becomes text,
  // so it sees the whole request and its changes are sent.
  AddRequestInfo(-1, ReqXML);
  if (OrvaBeforeGetRecords)
    OrvaBeforeGetRecords(this, ReqXML);
  QString ownerData = XMLWireText(ReqXML.documentElement());
  QByteArray packet;
  try {
    packet = CallGetRecords(count, recsOut, options, commandText, params, ownerData);
  } catch (const Exception& e) {
    // Only errors of the free-command provider are translated here. An untranslated one is
    // rethrown as it came, with its own type.
    if (ProviderName.compare(QLatin1String(FreeCmdDPName), Qt::CaseInsensitive) == 0) {
      const QString t = translateSrvError(e.message());
      if (t != e.message())
        throw EDatabaseError(t);
    }
    throw;
  }
  checkAnswer(RepXML, ownerData);
  // Presence is tested apart from the value, so that an absent count cannot pass for an empty
  // result.
  const bool counted = !RepXML.documentElement().getAttributeNode(QStringLiteral("RecCount")).isNull();
  SrvRecCount = GetXMLAttrInt(RepXML.documentElement(), QStringLiteral("RecCount"));
  // A count-only answer stops here: Page and PacketRecCount still describe the rows on show.
  if (countOnly) {
    if (!counted)
      throw EDatabaseError(QStringLiteral("Sys Error: TOrvaCDS.FetchCount - the server sent no record count"));
    countPending_ = false;
    return packet;
  }
  // Covers the whole page so far, not just this answer; DoAfterOpen measures by it how much is
  // still to come.
  PacketRecCount = read + recsOut;
  countPending_ = countLater && !counted;
  // Until the count comes, the rows received stand in for it. With a count, a page past the end is
  // pulled back: 21 records in pages of 10 make 3 pages, so Page 5 becomes 3, and with no records
  // it becomes 0. GetPageCount sends no request here, as nothing is pending.
  if (countPending_)
    SrvRecCount = recsOut;
  else if (GetPageCount() < Page)
    Page = GetPageCount();
  if (OrvaAfterGetRecords)
    OrvaAfterGetRecords(this, RepXML);
  return packet;
}

QByteArray TOrvaCDS::DoApplyUpdatesXML(TDOMDocument& ReqXML, TDOMDocument& RepXML, const QByteArray& delta,
                                       int maxErrors, int& errorCount) {
  AddRequestInfo(-1, ReqXML);
  if (OrvaBeforeApplyUpdates)
    OrvaBeforeApplyUpdates(this, ReqXML);
  QString ownerData = XMLWireText(ReqXML.documentElement());
  QByteArray result;
  try {
    result = translateFailures(CallApplyUpdates(delta, maxErrors, errorCount, ownerData));
    // A reply that names an error raises inside the try, so it is translated and reported like a
    // failure of the call itself.
    checkAnswer(RepXML, ownerData);
  } catch (Exception& e) {
    // A refusal of the whole apply (a voucher's state, its balance, a
    // changed record) names the server's rule: the user reads its sentence.
    QString t = translateSrvError(e.message());
    // The message is changed on the caught reference, and the bare throw below passes on the same
    // object with its type kept.
    if (t != e.message() || TranslateOrvaSrvError(t))
      e.setMessage(t);
    if (OrvaAfterApplyUpdates)
      OrvaAfterApplyUpdates(this, errorCount, RepXML);
    throw;
  } catch (...) {
    if (OrvaAfterApplyUpdates)
      OrvaAfterApplyUpdates(this, errorCount, RepXML);
    throw;
  }
  // Each path through the call ends in this event once, failed or not, so a handler can rely on it
  // to finish what the before event began.
  if (OrvaAfterApplyUpdates)
    OrvaAfterApplyUpdates(this, errorCount, RepXML);
  return result;
}

QByteArray TOrvaCDS::DoRowRequestXML(TDOMDocument& ReqXML, TDOMDocument& RepXML, const QByteArray& row,
                                     int requestType) {
  AddRequestInfo(-1, ReqXML);
  QString ownerData = XMLWireText(ReqXML.documentElement());
  QByteArray result = CallRowRequest(row, requestType, ownerData);
  checkAnswer(RepXML, ownerData);
  return result;
}

void TOrvaCDS::ExecXMLRequest(int ReqNo, TDOMDocument& Doc, QString& ErrStr, int& ErrNo) {
  // A number of 0 or less leaves any request number already in Doc alone.
  if (ReqNo > 0)
    Doc.documentElement().setAttribute(QString::fromLatin1(XMLReqNoAttr), ReqNo);
  AddRequestInfo(ReqNo, Doc);
  // A server in this process takes the request and hands its reply over as
  // trees; over HTTP both go as text.
  TDOMDocument reply;
  bool inReply = false;
  const QVariant answer = DataRequestXML(
      Doc, [](const TDOMDocument& d) { return XMLWireText(d.documentElement()); }, reply, inReply);
  const auto translate = [this](const QString& t) { return translateSrvError(t); };
  // Either way the reply ends up in Doc in place of the request, which is where LocateByRequest
  // reads its answer.
  ErrNo = inReply ? TakeXMLReply(Doc, reply, ErrStr, translate) : LoadXMLReply(Doc, answer, ErrStr, translate);
}

bool TOrvaCDS::LocateByRequest(TDOMDocument& Doc) {
  QString errStr;
  int errNo = 0;
  ExecXMLRequest(1, Doc, errStr, errNo);
  // Finding no row is an ordinary answer and leaves the cursor where it is; other errors raise.
  if (errNo == xeNoResult)
    return false;
  if (errNo != 0)
    throw EXMLError(errNo, errStr);
  // The server answers with a position in the whole result, so this may change the page.
  SetAbsRecNo(GetXMLAttrInt(Doc.documentElement(), QStringLiteral("RecNo")));
  return true;
}

void TOrvaCDS::SetADOTimeOut(int Pct) {
  if (ProviderName.isEmpty())
    throw EDatabaseError(QString::fromLatin1(SNoTimeOutOnDetail));
  TimeOutPct = Pct;
}

// ---- pages -------------------------------------------------------------------------

int TOrvaCDS::GetPageCount() const {
  // Without pages there is one page, even when it is empty. With pages a pending count is fetched
  // first, so this getter can send a request and raise.
  if (PacketRecords <= 0)
    return 1;
  FetchCount();
  if (SrvRecCount <= 0)
    return 0;
  // Rounds up: 20 records in pages of 10 make 2 pages, 21 make 3.
  return (SrvRecCount - 1) / PacketRecords + 1;
}

void TOrvaCDS::GotoPage(int P) {
  if (PacketRecords <= 0)
    return;
  // The upper limit goes first, so an empty result with 0 pages still ends at page 1.
  const int count = GetPageCount();
  if (P > count)
    P = count;
  if (P < 1)
    P = 1;
  if (P == Page)
    return;
  if (OrvaBeforePageChange)
    OrvaBeforePageChange(this, Page, P);
  // Done while Page still has its old value: if the user declines to save, the Abort leaves both
  // page and rows as they were.
  if (Active()) {
    CheckBrowseMode();
    CheckUpdatePendings();
  }
  Page = P;
  if (Active()) {
    Close();
    Open();
  }
  if (OrvaAfterPageChange)
    OrvaAfterPageChange(this, Page, P);
}

void TOrvaCDS::GotoFirstPage() {
  GotoPage(1);
  First();
}

void TOrvaCDS::GotoLastPage() {
  GotoPage(GetPageCount());
  Last();
}

void TOrvaCDS::GotoNextPage() {
  const int r = RecNo();
  GotoPage(Page + 1);
  // Keeps the row's place on the page. SetRecNo limits it, so row 40 becomes row 12 on a last page
  // of 12 rows.
  SetRecNo(r);
}

void TOrvaCDS::GotoPriorPage() {
  const int r = RecNo();
  GotoPage(Page - 1);
  SetRecNo(r);
}

void TOrvaCDS::MoveByRecords(int n) {
  if (n == 0 || PacketRecords <= 0) {
    MoveBy(n);
    return;
  }
  const int K = PacketRecords;
  int R = RecNo(), C = RecordCount();
  if (n > 0) {
    // Rows added or removed here make the page differ from the server's, and whole-page steps
    // would then miss. It is reloaded before leaving it, and R and C are read again.
    if (C != PacketRecCount && R + n > C) {
      RefreshData();
      R = RecNo();
      C = RecordCount();
    }
    if (R + n <= C) {
      MoveBy(n);
      return;
    }
    // b is the number of pages to go on. With K = 10, R = 8, C = 10 and n = 5, b is (5 - 2 - 1) /
    // 10 + 1 = 1; from the first row there the move is 5 + 8 - 10 - 1 = 2, which lands on row 3,
    // record 13 counted from this page's start.
    const int b = (n - (C - R) - 1) / K + 1;
    if (GetPageCount() < Page + b) {
      GotoLastPage();
      return;
    }
    GotoPage(Page + b);
    First();
    MoveBy(n + std::min(R, K) - b * K - 1);
  } else {
    if (C != PacketRecCount && R <= -n && Page > 1) {
      RefreshData();
      R = RecNo();
      C = RecordCount();
    }
    if (R > -n) {
      MoveBy(n);
      return;
    }
    // The same backwards: with K = 10, R = 3 and n = -5, b is (5 - 3) / 10 + 1 = 1 and the move
    // from the first row is -5 + 3 + 10 - 1 = 7, which lands on row 8 of the page before.
    const int b = (-n - R) / K + 1;
    if (Page - b < 1) {
      GotoFirstPage();
      return;
    }
    GotoPage(Page - b);
    First();
    MoveBy(n + R + b * K - 1);
  }
}

int TOrvaCDS::GetAbsRecNo() const {
  if (PacketRecords <= 0)
    return RecNo();
  // Page is 0 after an empty result and is taken as 1, so the offset cannot turn negative.
  return RecNo() + (std::max(Page, 1) - 1) * PacketRecords;
}

void TOrvaCDS::SetAbsRecNo(int n) {
  if (PacketRecords <= 0) {
    SetRecNo(n);
    return;
  }
  if (n <= 1) {
    GotoFirstPage();
    return;
  }
  if (n >= GetTotalRecCount()) {
    GotoLastPage();
    return;
  }
  const int K = PacketRecords;
  const int S = (std::max(Page, 1) - 1) * K + 1;
  // A row already loaded is reached without a request. S is the absolute number of the page's
  // first row.
  if (S <= n && n < S + RecordCount()) {
    SetRecNo(n - S + 1);
    return;
  }
  RefreshData();
  // Both parts count from 0 inside and from 1 outside: with K = 10, record 30 is page 3, row 10,
  // and record 31 is page 4, row 1.
  GotoPage((n - 1) / K + 1);
  SetRecNo((n - 1) % K + 1);
}

int TOrvaCDS::GetTotalRecCount() const {
  const int loaded = Active() ? RecordCount() : 0;
  if (PacketRecords == -1)
    return loaded;
  FetchCount();
  // The server's total corrected by local changes: 95 on the server, 10 received and 11 now loaded
  // give 96.
  return loaded + SrvRecCount - PacketRecCount;
}

void TOrvaCDS::FetchCount() const {
  if (!countPending_ || !Active())
    return;
  // The same request as the page's (definition, clauses, parameters), rows
  // left out; the loaded page stays as it is.
  auto* self = const_cast<TOrvaCDS*>(this);
  TDOMDocument req, rep;
  req.loadXML(QStringLiteral("<RQST/>"));
  req.documentElement().setAttribute(QStringLiteral("CountOnly"), 1);
  int recsOut = 0;
  QByteArray params = self->Params().Pack();
  // CountOnly keeps this from asking for a late count again, and success clears countPending_. On
  // failure it stays set, so a later use asks once more.
  self->DoGetRecordsXML(req, rep, PacketRecords, recsOut, 0, CommandText, params);
  self->countArrived();
}

void TOrvaCDS::ScheduleCount() {
  if (!countPending_)
    return;
  // Remembers that consumers wait for a count, even if another caller fetches it before the timer
  // fires.
  countOwed_ = true;
  if (!countTimer_) {
    countTimer_ = std::make_unique<QTimer>();
    countTimer_->setSingleShot(true);
    countTimer_->setInterval(1);
    // The timer belongs to the dataset and goes with it, so the captured pointer does not outlive
    // its object.
    QObject::connect(countTimer_.get(), &QTimer::timeout, [this] {
      if (!Active())
        return;
      // Cleared before the fetch, because countArrived runs inside it and would otherwise start
      // the timer again. If the count has already come, FetchCount returns at once and the
      // consumers are still told.
      const bool owed = std::exchange(countOwed_, false);
      try {
        FetchCount();
      } catch (const Exception&) {
        // Still pending: the next use of the count asks again and reports.
        countOwed_ = owed;
        return;
      }
      if (owed)
        NotifyConsumers(ccRecCount | ccPage);
    });
  }
  if (!countTimer_->isActive())
    countTimer_->start();
}

// A count read for some other use (go to a row, the last page) also reaches
// the consumers that were left without one, from the event loop and not in
// the middle of that use.
void TOrvaCDS::countArrived() {
  if (countOwed_ && countTimer_ && !countTimer_->isActive())
    countTimer_->start();
}

bool TOrvaCDS::EndOfAll() const {
  if (PacketRecords == -1)
    return Eof();
  // Eof is tested first, so a pending count is not requested while there are rows left to read.
  return Eof() && Page == GetPageCount();
}

void TOrvaCDS::PagedNext() {
  // The page count is asked for only on the page's last row, as it may cost a request.
  if (PacketRecords > 0 && RecNo() >= RecordCount() && Page < GetPageCount()) {
    GotoPage(Page + 1);
    First();
    return;
  }
  Next();
}

void TOrvaCDS::PagedPrior() {
  if (PacketRecords > 0 && RecNo() <= 1 && Page > 1) {
    GotoPage(Page - 1);
    Last();
    return;
  }
  Prior();
}

bool TOrvaCDS::PagedEof() const {
  if (PacketRecords == -1)
    return Eof();
  // An empty result has no pages at all.
  return Eof() && Page >= GetPageCount();
}

void TOrvaCDS::RefreshData() {
  CheckBrowseMode();
  CheckUpdatePendings();
  const int r = RecNo();
  ReopenKeeping([this] {
    Close();
    Open();
  });
  // Fewer rows may have come back; SetRecNo then stops at the last one.
  SetRecNo(r);
}

void TOrvaCDS::ReopenKeeping(const std::function<void()>& reopen) {
  // Fetching overwrites these numbers, so they are copied before the reopen and put back by the
  // second callback. The warning flag is restored by the destructor, also when the reopen raises.
  const int page = Page, srvRecCount = SrvRecCount, packetRecCount = PacketRecCount;
  const bool countPending = countPending_, noTopRecWarning = NoTopRecWarning;
  struct Restore {
    TOrvaCDS* ds;
    bool warning;
    ~Restore() { ds->NoTopRecWarning = warning; }
  } restore{this, noTopRecWarning};
  reopenKeeping(reopen, [&] {
    Page = page;
    SrvRecCount = srvRecCount;
    PacketRecCount = packetRecCount;
    countPending_ = countPending;
    // The rows shown again were warned about when they first came.
    NoTopRecWarning = true;
  });
}

QString TOrvaCDS::GetPageText() const { return FormatV(fmt(SPageText), Page, GetPageCount()); }

QString TOrvaCDS::GetPageInfoText() const {
  return FormatV(fmt(SPageInfoText), GetTotalRecCount(), RecordCount(), ChangeCount());
}

void TOrvaCDS::SetRecNo(int value) {
  if (value <= 0)
    value = 1;
  if (value > RecordCount())
    value = RecordCount();
  // In an empty dataset both limits give 0, and the cursor is not moved.
  if (value > 0)
    TClientDataSet::SetRecNo(value);
}

// ---- changes --------------------------------------------------------------------------

int TOrvaCDS::AskQuestion(const QString& Msg) {
  IOrvaCDSHost* h = Host ? Host : gHost;
  // With nobody to ask, the answer is cancel, which makes AskToApplyPendings abort rather than let
  // changes be lost.
  return h ? h->AskYesNoCancel(Msg) : mrCancel;
}

void TOrvaCDS::ShowInformation(const QString& Msg) {
  if (IOrvaCDSHost* h = Host ? Host : gHost)
    h->ShowInformation(Msg);
}

void TOrvaCDS::CheckUpdatePendings() {
  // A handler replaces the question altogether. If it returns, the reload or page change goes on,
  // so it has to raise to prevent that.
  if (OnCheckUpdatePendings) {
    OnCheckUpdatePendings(this);
    return;
  }
  AskToApplyPendings();
}

int TOrvaCDS::AskToApplyPendings() {
  const int changes = Active() ? ChangeCount() : 0;
  if (changes == 0)
    return mrNo;
  QString msg = FormatV(fmt(SPendingChangesQuestion), changes);
  if (OnPendingAnounceMsg)
    OnPendingAnounceMsg(this, msg);
  const int r = AskQuestion(msg);
  // No keeps the changes pending, so what asked (a reload, a page change)
  // must not happen either: it would drop them with the old records.
  if (r != mrYes || ApplyUpdates(0) > 0)
    Abort();
  return r;
}

void TOrvaCDS::PostOrCancel() {
  CheckActive();
  switch (State()) {
    case TDataSetState::dsEdit:
    case TDataSetState::dsInsert:
      // Brings what is still being typed in a control into the record, so that Modified takes it
      // into account.
      UpdateRecord();
      if (Modified()) {
        Post();
      } else {
        Cancel();
        // Changes left in the log by an earlier failure are tried again.
        autoApply(false);
      }
      break;
    case TDataSetState::dsSetKey:
      Post();
      break;
    default:
      break;
  }
}

int TOrvaCDS::ApplyUpdates(int maxErrors) {
  const int errors = TClientDataSet::ApplyUpdates(maxErrors);
  if (errors > 0 && OnAfterReconcile)
    OnAfterReconcile(this, errors);
  return errors;
}

void TOrvaCDS::MergeChanges() {
  MergeChangeLog();
  PacketRecCount = RecordCount();
}

void TOrvaCDS::setApplyLock(bool on) {
  // The lock covers the whole tree from the top master down, so that a post or delete in any
  // nested dataset during an apply does not start a second one.
  TOrvaCDS* top = this;
  while (TOrvaCDS* m = top->OrvaMaster())
    top = m;
  std::function<void(TOrvaCDS*)> walk = [&](TOrvaCDS* ds) {
    ds->ApplyLock = on;
    for (TClientDataSet* d : ds->NestedDataSets())
      if (auto* o = dynamic_cast<TOrvaCDS*>(d))
        walk(o);
  };
  walk(top);
}

void TOrvaCDS::reEdit() {
  // Back in edit with the values that failed: posting retries, cancelling
  // rolls the change log back to the state before the edit.
  ReEditing = true;
  // DoBeforeEdit and DoAfterEdit do nothing while ReEditing is set, which keeps the save point
  // taken before the first attempt.
  try {
    Edit();
  } catch (...) {
    ReEditing = false;
    throw;
  }
  ReEditing = false;
  // Without this, PostOrCancel and DoBeforeCancel would take the record for an untouched one and
  // drop the save point.
  SetModified(true);
}

void TOrvaCDS::autoApply(bool afterDelete) {
  // Without AutoApply there is nothing to guard: every post of a line being
  // imported would lock and unlock the whole tree for nothing.
  if (ApplyLock || !AutoApply)
    return;
  setApplyLock(true);
  // Unlocks on each way out below: nothing to send, success or a raise.
  struct Unlock {
    TOrvaCDS* ds;
    ~Unlock() { ds->setApplyLock(false); }
  } unlock{this};
  if (ChangeCount() == 0)
    return;
  int errors = 0;
  try {
    errors = ApplyUpdates(0);
  } catch (const EAbort&) {
    throw;
  } catch (...) {
    // The server refused the whole apply: the record must not look saved.
    if (!afterDelete)
      reEdit();
    throw;
  }
  // Rows refused singly come as a count, not as an exception: the record goes back into edit and
  // Abort ends the post without a message of its own. After a delete there is no record to edit,
  // so the code goes on but does not merge.
  if (!afterDelete && errors > 0) {
    reEdit();
    Abort();
  }
  AutoApplySavePoint = -1;
  if (errors == 0) {
    // The event comes before the merge, so its handler can still see in the change log what was
    // saved.
    if (OnAfterAutoApply)
      OnAfterAutoApply(this, afterDelete);
    MergeChanges();
  }
}

void TOrvaCDS::DoBeforeEdit() {
  if (ReEditing)
    return;
  TClientDataSet::DoBeforeEdit();
  // Taken before the edit begins; it becomes the roll-back point only in DoAfterEdit, once the
  // edit has really started.
  if (AutoApply)
    EditSavePoint = SavePoint();
}

void TOrvaCDS::DoAfterEdit() {
  if (ReEditing)
    return;
  TClientDataSet::DoAfterEdit();
  // Only the first edit sets it. After a refused post the older point stands, so a cancel undoes
  // all attempts, not just the last.
  if (AutoApply && AutoApplySavePoint == -1)
    AutoApplySavePoint = EditSavePoint;
}

void TOrvaCDS::DoBeforeInsert() {
  TClientDataSet::DoBeforeInsert();
  if (AutoApply)
    EditSavePoint = SavePoint();
}

void TOrvaCDS::DoAfterInsert() {
  TClientDataSet::DoAfterInsert();
  if (AutoApply && AutoApplySavePoint == -1)
    AutoApplySavePoint = EditSavePoint;
}

void TOrvaCDS::DoBeforeCancel() {
  TClientDataSet::DoBeforeCancel();
  // Cancelling an untouched record must not roll back; PostOrCancel relies on that to send earlier
  // changes again.
  if (!Modified())
    AutoApplySavePoint = -1;
}

void TOrvaCDS::DoAfterCancel() {
  TClientDataSet::DoAfterCancel();
  // Takes back from the change log also what was posted but refused since the save point.
  if (AutoApply && AutoApplySavePoint != -1)
    SetSavePoint(AutoApplySavePoint);
  AutoApplySavePoint = -1;
  DecideByValues(true);
}

void TOrvaCDS::DoBeforePost() {
  TClientDataSet::DoBeforePost();
  CheckRequiredFields(this);
  // The platform rejects only nulls; an empty required text is no value either.
  for (TField* f : RequiredFields()) {
    // Read-only fields are passed over, since the user could not fill them, and so are fields that
    // are not data fields.
    if (f->ReadOnly || f->FieldKind != TFieldKind::fkData)
      continue;
    if (f->DataType() != TFieldType::ftString && f->DataType() != TFieldType::ftWideString)
      continue;
    if (f->IsNull() || f->AsString().isEmpty()) {
      f->FocusControl();
      DatabaseError(FormatV(fmt(SRequiredText), f->DisplayName()));
    }
  }
}

void TOrvaCDS::DoAfterPost() {
  TClientDataSet::DoAfterPost();
  // Runs after the record is in the change log. A refusal raises from here, so consumers are not
  // notified of a record that is back in edit.
  autoApply(false);
  NotifyConsumers(ccRecCount);
}

void TOrvaCDS::DoAfterDelete() {
  TClientDataSet::DoAfterDelete();
  autoApply(true);
  NotifyConsumers(ccRecCount);
}

void TOrvaCDS::DoAfterOpen() {
  // A server stops a page of masters early when their details would take
  // its answer past the call's budget: fewer records than asked for, with
  // more to come. The page reads on from there, a call at a time, until it
  // is whole or the server has no more.
  if (PacketRecords > 0 && !DataSetField() && PacketRecCount > 0 && PacketRecCount < PacketRecords &&
      PacketPaging().MoreRecords) {
    struct Scope {
      // The marker holds only during this loop. Left behind, it would make a later fetch of this
      // dataset start in the middle of a page.
      explicit Scope(const TOrvaCDS* ds) { tPageRest = {ds, 0}; }
      ~Scope() { tPageRest = {}; }
    } scope(this);
    try {
      while (PacketRecCount < PacketRecords && PacketPaging().MoreRecords) {
        tPageRest.Read = PacketRecCount;
        // Each answer raises PacketRecCount. An answer without records ends the loop even if more
        // were announced, so it cannot run for ever.
        if (GetNextPacket() == 0)
          break;
      }
    } catch (...) {
      // A page that stays incomplete is not shown: the dataset is closed and the error passed on.
      Close();
      throw;
    }
  }
  // Held back until the page is whole, so open handlers and consumers do not see a part of it.
  TClientDataSet::DoAfterOpen();
  NotifyConsumers(ccOpen);
  const int top = RuntimeClauses.TopRecCount;
  // Exactly as many rows as the limit suggests that more were cut off.
  if (!NoTopRecWarning && top > 0 && RecordCount() == top)
    ShowInformation(FormatV(fmt(STopRecWarning), top));
}

// ---- clause overrides ---------------------------------------------------------------------

void TOrvaCDS::SetWhereStr(const QString& s) {
  RuntimeClauses.WhereStr = s;
  // The flag is kept apart from the text, so an empty clause can be told from one that was not
  // set.
  RuntimeClauses.WhereSet = true;
}

void TOrvaCDS::SetOrderByStr(const QString& s) {
  RuntimeClauses.OrderByStr = s;
  RuntimeClauses.OrderBySet = true;
}

void TOrvaCDS::SetTopRecCount(int n) {
  RuntimeClauses.TopRecCount = n;
  RuntimeClauses.TopRecCountSet = true;
}

void TOrvaCDS::SetRuntimeClauses(const QString& whereStr, const QString& orderByStr, const QString& havingStr,
                                 bool usesStaticSQL, const QString& staticSQL, int topRecCount, bool distinct) {
  // Starts from a fresh set, so the flags left by SetWhereStr, SetOrderByStr and SetTopRecCount go
  // back to their defaults.
  TOrvaRuntimeClauses c;
  c.WhereStr = whereStr;
  c.OrderByStr = orderByStr;
  c.HavingStr = havingStr;
  c.UsesStaticSQL = usesStaticSQL;
  c.StaticSQL = staticSQL;
  c.TopRecCount = topRecCount;
  c.Distinct = distinct;
  RuntimeClauses = c;
}

// ---- calls a nested dataset leaves to its master -----------------------------------------

void TOrvaCDS::CheckRequiredFields(TDataSet* DataSet) {
  // The call climbs from master to master until an override deals with it, and DataSet stays the
  // one that asked. In a dataset without a master it ends with no effect, as do the calls below.
  if (TOrvaCDS* m = OrvaMaster())
    if (DataSet->State() == TDataSetState::dsEdit || DataSet->State() == TDataSetState::dsInsert)
      m->CheckRequiredFields(DataSet);
}

void TOrvaCDS::FocusFieldCtrl(const QString& FieldName) {
  if (TOrvaCDS* m = OrvaMaster())
    m->FocusFieldCtrl(FieldName);
}

void TOrvaCDS::EnableFieldCtrls(const QString& FieldName, bool Enabled, TDataSetDef* DataSetDef,
                                bool IncludeDataTexts) {
  if (TOrvaCDS* m = OrvaMaster())
    m->EnableFieldCtrls(FieldName, Enabled, DataSetDef, IncludeDataTexts);
}

void TOrvaCDS::SetFieldCtrlsState(const QString& FieldName, int State, TDataSetDef* DataSetDef, int DataTextState) {
  if (TOrvaCDS* m = OrvaMaster())
    m->SetFieldCtrlsState(FieldName, State, DataSetDef, DataTextState);
}

void TOrvaCDS::ExecStaticSQL(const QString& Statement, TClientDataSet* Target, TParams* Params,
                             const QStringList& AmountColumns) {
  if (TOrvaCDS* m = OrvaMaster())
    m->ExecStaticSQL(Statement, Target, Params, AmountColumns);
}

void TOrvaCDS::ExtractCompList(const TClassInfo* ComponentClass, const QString& FieldName, TDataSetDef* DataSetDef,
                               TComponent* Parent, const std::function<bool(TComponent*)>& Filter,
                               std::vector<TComponent*>& List) {
  if (TOrvaCDS* m = OrvaMaster())
    m->ExtractCompList(ComponentClass, FieldName, DataSetDef, Parent, Filter, List);
}

void TOrvaCDS::MarkXMLStale() {
  if (TOrvaCDS* m = OrvaMaster())
    m->MarkXMLStale();
}

void TOrvaCDS::RefreshFieldCtrls(TField* Field) {
  if (TOrvaCDS* m = OrvaMaster())
    m->RefreshFieldCtrls(Field);
}

// ---- lookup -----------------------------------------------------------------------------

QVariant TOrvaCDS::Lookup(const QString& keyFields, const QVariant& keyValues, const QString& resultFields) {
  // Waits for a running lookup at most 1000 times 10 ms, about ten seconds, and then raises.
  for (int i = 0; lookupBusy_ && i < 1000; ++i)
    QThread::msleep(10);
  if (lookupBusy_)
    throw EDatabaseError(QString::fromLatin1(SLookupBusy));
  lookupBusy_ = true;
  // Frees the flag also when the lookup raises; otherwise later lookups would wait in vain.
  struct Clear {
    bool& b;
    ~Clear() { b = false; }
  } clear{lookupBusy_};
  return TClientDataSet::Lookup(keyFields, keyValues, resultFields);
}
