/*
 * Serves dataset provider calls whose OwnerData carries an XML request, and answers in the same
 * OwnerData with an XML result. A call first parses its request and prepares a reply document,
 * then selects the database, then runs the overridable step for its kind. A failed get-records
 * raises, while a failed apply or row request leaves an error result and sets a flag that makes
 * the later steps of that call do nothing. Numbered requests, among them the record search, take
 * their own path and also complete the module's transaction. After a write, values the database
 * generated are read back into the delta. TOrvaDSP puts rights checks in front of these steps.
 */
#include "core/OrvaDSP.h"

#include "core/DataDef.h"
#include "core/XMLUtils.h"
#include "platform/data/ServerModule.h"
#include "platform/db/DbClientAccess.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbServer.h"
#include "platform/db/DbSqlScanner.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"
#include "platform/xml/DOMDocument.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

QString errorText(const std::exception& e) {
  if (auto* x = dynamic_cast<const Exception*>(&e))
    return x->message();
  return QString::fromUtf8(e.what());
}

QString rootText(const TDOMDocument& doc) { return XMLWireText(doc.documentElement()); }

// Seconds of a request's time-out: a percentage of the base, never none and
// never beyond a day (0 would mean no time-out at all).
int scaledTimeOut(int base, int percent) {
  // The product is taken in 64 bits so that a large percentage cannot overflow. A base of 30 at
  // 150 percent gives 45 seconds, and 0 percent gives 1.
  const qint64 s = qint64(base) * percent / 100;
  return int(std::clamp<qint64>(s, 1, 86400));
}

}  // namespace

// ---- free SQL ------------------------------------------------------------------

void CheckFreeSQL(const QString& sql, DbBackend backend) {
  // Read as the database will read it: a ";" that a literal of the
  // backend's own kind (E'\'', $$ ... $$) hides from another scanner is
  // found here all the same.
  if (DbCheckOneStatement(sql, DbSqlRulesOf(backend)) != DbStatementCheck::OneStatement)
    throw EAppServerError(QString::fromUtf8(SFreeSQLOneStatement));
}

// ---- search condition ------------------------------------------------------------

namespace {
// The position in this list is the operator number that compareBy switches on; position 6, Like,
// is handled by likeMatch.
const char* const SearchOps[] = {"=", "<", ">", "<=", ">=", "<>", "Like"};

bool likeMatch(const QString& text, const QString& pattern) {
  // "*" and "%" stand for any run of characters; the rest compares without case.
  QString rx;
  for (QChar c : pattern)
    rx += (c == QLatin1Char('*') || c == QLatin1Char('%')) ? QStringLiteral(".*")
                                                          : QRegularExpression::escape(QString(c));
  // The anchors make the pattern cover the whole text: "ab*" matches "abc" but not "xabc". Line
  // breaks count as ordinary characters for a wildcard.
  QRegularExpression re(QStringLiteral("\\A(?:%1)\\z").arg(rx),
                        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  return re.match(text).hasMatch();
}

bool parseDate(const QString& text, double& out) {
  // Year, month, day and then the time, either part optional. As both may be missing, a blank text
  // matches too and is turned away by the next test.
  static const QRegularExpression re(
      QStringLiteral("^\\s*(?:(\\d{1,4})[/-](\\d{1,2})[/-](\\d{1,2}))?\\s*(?:(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?)?\\s*$"));
  auto m = re.match(text);
  if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(4).isEmpty()))
    return false;
  TDateTime d = 0, t = 0;
  if (!m.captured(1).isEmpty() &&
      !TryEncodeDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), d))
    return false;
  if (!m.captured(4).isEmpty() &&
      !TryEncodeTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), 0, t))
    return false;
  // Days and the fraction of a day add up to one number, so a date with 12:00 is that date plus
  // 0.5. The output is written only on success.
  out = d + t;
  return true;
}

template <typename T>
bool compareBy(int op, const T& a, const T& b) {
  switch (op) {
    case 0: return a == b;
    case 1: return a < b;
    case 2: return a > b;
    case 3: return a <= b;
    case 4: return a >= b;
    case 5: return a != b;
    default: return false;
  }
}
}  // namespace

// Splits "field operator value" and settles the kind of value by its delimiters. On false the
// members may be half filled, so Matches must not be called then.
bool TSearchCondition::Parse(const QString& cond) {
  // The two-character operators stand before the single ones; otherwise "<=5" would be read as "<"
  // with the value "=5". A field name in brackets may hold spaces or other characters.
  static const QRegularExpression re(
      QStringLiteral("^\\s*(\\[[^\\]]+\\]|[A-Za-z_][A-Za-z0-9_]*)\\s*(<=|>=|<>|=|<|>|\\blike\\b)\\s*(.*?)\\s*$"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  auto m = re.match(cond);
  if (!m.hasMatch())
    return false;
  field_ = m.captured(1);
  if (field_.startsWith(QLatin1Char('[')))
    field_ = field_.mid(1, field_.size() - 2);
  op_ = -1;
  for (int i = 0; i < 7; ++i)
    if (m.captured(2).compare(QLatin1String(SearchOps[i]), Qt::CaseInsensitive) == 0)
      op_ = i;
  QString v = m.captured(3);
  isNumber_ = isDate_ = false;
  // A doubled quote inside the literal stands for one, so 'it''s' is searched as it's.
  if (v.size() >= 2 && v.startsWith(QLatin1Char('\'')) && v.endsWith(QLatin1Char('\''))) {
    text_ = v.mid(1, v.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
  } else if (v.size() >= 2 && v.startsWith(QLatin1Char('#')) && v.endsWith(QLatin1Char('#'))) {
    if (!parseDate(v.mid(1, v.size() - 2), number_))
      return false;
    isDate_ = true;
  } else {
    // Whatever has no delimiters must be a number; an empty value or an unquoted word fails the
    // parse.
    bool ok = false;
    number_ = v.toDouble(&ok);
    if (!ok)
      return false;
    isNumber_ = true;
    text_ = v;
  }
  // Like works on text only, so it is refused with a number or a date.
  return op_ >= 0 && (op_ != 6 || (!isNumber_ && !isDate_));
}

// Picks the comparison by the kind of value the condition holds, not by the column. A null matches
// no operator, not even "<>".
bool TSearchCondition::Matches(const QVariant& value, TFieldType type) const {
  if (VarIsNull(value))
    return false;
  if (isDate_ || isNumber_) {
    double f = 0;
    if (IsCurrencyType(type))
      f = VarToCurr(value).toDouble();
    else if (type == TFieldType::ftBoolean)
      f = value.toBool() ? 1 : 0;
    else {
      bool ok = false;
      // A value that does not read as a number is simply no match; the search goes on.
      f = value.toDouble(&ok);
      if (!ok)
        return false;
    }
    return compareBy(op_, f, number_);
  }
  const QString s = VarToStr(value);
  if (op_ == 6)
    return likeMatch(s, text_);
  // The three-way result is compared with 0 under the same operator: "abc" against "b" gives a
  // negative number, which satisfies "<".
  return compareBy(op_, s.compare(text_, Qt::CaseInsensitive), 0);
}

// ---- provider ------------------------------------------------------------------------

TCustomOrvaDSP::TCustomOrvaDSP(const QString& name, std::unique_ptr<TProviderDataSet> dataSet)
    : TDataSetProvider(name, std::move(dataSet)) {
  // A changed row is located by its key fields alone, so a change made meanwhile to another column
  // does not stop the update.
  UpdateMode = TUpdateMode::upWhereKeyOnly;
  Options = poIncFieldProps | poNoReset | poPropogateChanges;
}

TCustomOrvaDSP::~TCustomOrvaDSP() = default;

bool TCustomOrvaDSP::IsFreeCmdDP() const { return Name.compare(QLatin1String(FreeCmdDPName), Qt::CaseInsensitive) == 0; }

// Also clears the failure flag, so a step that depends on xmlFailed_ must read it before calling
// this.
void TCustomOrvaDSP::endCall() {
  reqXML_.reset();
  repXML_.reset();
  xmlFailed_ = false;
}

// Records the failure instead of raising it: the caller finds the error result in OwnerData, and
// the flag stops the steps that follow in the same call.
void TCustomOrvaDSP::failXMLStep(int errNo, const QString& errStr, QString& OwnerData) {
  xmlFailed_ = true;
  OwnerData = FormatXMLResult(errNo, errStr);
  // Whatever the step wrote goes with it: the client is told the call failed.
  if (Module())
    Module()->CompleteTransaction(false);
}

// True means that both documents are ready for the step. False has two meanings, which the caller
// tells apart by xmlFailed_: the call had no request text and may go on as a plain provider call,
// or it failed and OwnerData already holds the result. Get-records does not use the flag; its
// failures leave as exceptions.
bool TCustomOrvaDSP::beginXMLStep(Call call, QString& OwnerData) {
  endCall();
  reqXML_ = std::make_unique<TDOMDocument>();
  if (OwnerData.isEmpty()) {
    // A call without the request envelope still needs the request's
    // database and session: with an empty request the check refuses it.
    if (call == Call::GetRecords && IsFreeCmdDP())
      throw EAppServerError(QString::fromUtf8(SFreeCmdDPNeedsOrvaCDS));
    if (call == Call::GetRecords) {
      SelectDatabase(-1, *reqXML_);
    } else {
      try {
        SelectDatabase(-1, *reqXML_);
      } catch (const std::exception& e) {
        failXMLStep(xeHandler, FormatV(QString::fromUtf8(SServerErrorFmt), errorText(e)), OwnerData);
      }
    }
    reqXML_.reset();
    return false;
  }
  if (!reqXML_->loadXML(OwnerData)) {
    // The message is built before the document is released, since the parse error is read from it.
    const QString text = FormatV(QString::fromLatin1(SRequestXMLParseError), reqXML_->parseError().reason);
    reqXML_.reset();
    // Never data for a request that could not be read (no session was checked).
    if (call == Call::GetRecords)
      throw EAppServerError(text);
    failXMLStep(xeRequestParse, text, OwnerData);
    return false;
  }
  // The reply starts as an empty result, so the steps can set attributes on its root straight
  // away.
  repXML_ = std::make_unique<TDOMDocument>();
  repXML_->loadXML(QString::fromLatin1(XMLResultText));
  return true;
}

// The handler names the database from the request, and an empty name keeps the current one. ReqNo
// is -1 for get-records, apply and row requests; a numbered request passes its own number. An
// exception from the handler ends the call before its step runs.
void TCustomOrvaDSP::SelectDatabase(int ReqNo, TDOMDocument& ReqXML) {
  if (!OnGetDBFromXML || !Module())
    return;
  const QString db = OnGetDBFromXML(this, ReqNo, ReqXML);
  if (!db.isEmpty())
    Module()->SelectDatabase(db);
}

void TCustomOrvaDSP::DoBeforeGetRecords(int& Count, int& Options, QString& CommandText, QByteArray& Params,
                                        QString& OwnerData) {
  if (!beginXMLStep(Call::GetRecords, OwnerData)) {
    TDataSetProvider::DoBeforeGetRecords(Count, Options, CommandText, Params, OwnerData);
    return;
  }
  try {
    SelectDatabase(-1, *reqXML_);
    DoGetRecordsXML(*reqXML_, *repXML_, Count, Options, CommandText, Params, OwnerData);
    // Taken after the step, because the step and its handlers receive Count by reference and may
    // change it.
    countAsked_ = Count;
    OwnerData = rootText(*repXML_);
  } catch (...) {
    // The failure goes on to the caller as an exception, so the documents are dropped here rather
    // than in DoAfterGetRecords.
    endCall();
    throw;
  }
}

void TCustomOrvaDSP::DoGetRecordsXML(TDOMDocument& ReqXML, TDOMDocument& RepXML, int& Count, int& Options,
                                     QString& CommandText, QByteArray& Params, QString& OwnerData) {
  // Read before the handlers run, whereas the count attributes below are read after them. A
  // handler that edits the request can therefore change the count mode but not the starting row.
  const int recNo = GetXMLAttrInt(ReqXML.documentElement(), QStringLiteral("RecNo"));
  if (IsFreeCmdDP() && DataSet()) {
    // The columns the client typed hold for its own call only.
    DataSet()->DeclaredTypes.clear();
    ReadDeclaredColumns(ReqXML.documentElement(), DataSet()->DeclaredTypes);
  }
  if (IsFreeCmdDP() && !CommandText.isEmpty()) {
    // The client sends free SQL without its first keyword.
    CommandText = QStringLiteral("select ") + CommandText;
    // The check sees the text with its keyword in place and before any translation, so it judges
    // the complete statement the client asked for. Something like "a from t; delete from t" raises
    // here. Without a module the SQLite rules apply.
    CheckFreeSQL(CommandText, Module() ? Module()->Server().backend() : DbBackend::SQLite);
    if (FreeCmdTranslate)
      CommandText = FreeCmdTranslate(CommandText);
  }
  if (OnOrvaBeforeGetRecords)
    OnOrvaBeforeGetRecords(this, ReqXML, RepXML);
  TDataSetProvider::DoBeforeGetRecords(Count, Options, CommandText, Params, OwnerData);
  // A starting row has a meaning only for a limited page: RecNo 21 with Count 20 starts at 21,
  // while a Count of 0 or -1 starts from the beginning.
  StartRecNo = recNo > 0 && Count > 0 ? recNo : 0;
  const TDOMNode root = ReqXML.documentElement();
  // CountOnly wins when both attributes are set; with neither, the mode stays as it was.
  if (GetXMLAttrInt(root, QStringLiteral("CountOnly")) == 1)
    CountMode = TCountMode::Only;
  else if (GetXMLAttrInt(root, QStringLiteral("CountLater")) == 1)
    CountMode = TCountMode::Deferred;
}

void TCustomOrvaDSP::DoAfterGetRecords(QString& OwnerData) {
  if (repXML_) {
    // The total is reported only when the call asked for rows and a count is known; a negative
    // RecordCount leaves the attribute out.
    if (countAsked_ != 0 && RecordCount() >= 0)
      repXML_->documentElement().setAttribute(QStringLiteral("RecCount"), RecordCount());
    OwnerData = rootText(*repXML_);
  }
  endCall();
  TDataSetProvider::DoAfterGetRecords(OwnerData);
}

// The common frame of apply and row requests. An exception of the step becomes an error result in
// OwnerData, so nothing is raised to the caller from the step itself.
void TCustomOrvaDSP::wrapXMLStep(Call call, QString& OwnerData, const std::function<void()>& platformStep,
                                 const std::function<void()>& xmlStep) {
  if (!beginXMLStep(call, OwnerData)) {
    // After a failure OwnerData already holds the error, and running the platform step would carry
    // on a refused call.
    if (!xmlFailed_)
      platformStep();
    return;
  }
  try {
    SelectDatabase(-1, *reqXML_);
    xmlStep();
    // Until this point OwnerData still holds the request text, which is what the platform step
    // inside xmlStep receives.
    OwnerData = rootText(*repXML_);
  } catch (const std::exception& e) {
    failXMLStep(xeHandler, FormatV(QString::fromUtf8(SServerErrorFmt), errorText(e)), OwnerData);
  }
}

void TCustomOrvaDSP::DoBeforeApplyUpdates(QString& OwnerData) {
  wrapXMLStep(
      Call::ApplyUpdates, OwnerData, [&] { TDataSetProvider::DoBeforeApplyUpdates(OwnerData); },
      [&] { DoApplyUpdatesXML(*reqXML_, *repXML_, OwnerData); });
}

void TCustomOrvaDSP::DoApplyUpdatesXML(TDOMDocument& ReqXML, TDOMDocument& RepXML, QString& OwnerData) {
  if (OnOrvaBeforeApplyUpdates)
    OnOrvaBeforeApplyUpdates(this, ReqXML, RepXML);
  TDataSetProvider::DoBeforeApplyUpdates(OwnerData);
}

// With the request failed, the delta is not even prepared; InternalApplyUpdates then reports the
// failure.
void TCustomOrvaDSP::DoUpdateData(TDelta& delta) {
  if (!xmlFailed_)
    TDataSetProvider::DoUpdateData(delta);
}

TApplyResult TCustomOrvaDSP::InternalApplyUpdates(TDelta& delta, int MaxErrors, int& ErrorCount) {
  if (xmlFailed_) {
    // The request failed before the write: nothing of the delta is written.
    endCall();
    // All rows count as failed, three rows giving 3. An empty delta still gives 1, so that the
    // client cannot take the failed call for a success.
    ErrorCount = std::max<int>(1, int(delta.Rows.size()));
    return TApplyResult();
  }
  // The request documents are finished with before the write starts; only the delta is needed from
  // here on.
  endCall();
  TApplyResult r = TDataSetProvider::InternalApplyUpdates(delta, MaxErrors, ErrorCount);
  DoAfterApplyUpdates(MaxErrors, ErrorCount);
  return r;
}

void TCustomOrvaDSP::DoAfterApplyUpdates(int MaxErrors, int ErrorCount) {
  if (OrvaAfterApplyUpdates)
    OrvaAfterApplyUpdates(this, MaxErrors, ErrorCount);
}

// Runs the before-step itself, ahead of the platform's own row request, so that a failed request
// can return no data without reading anything.
QByteArray TCustomOrvaDSP::RowRequest(const QByteArray& Row, int RequestType, QString& OwnerData) {
  rowStepDone_ = false;
  DoBeforeRowRequest(OwnerData);
  // From here a repeated DoBeforeRowRequest returns at once. A second run would take the reply now
  // in OwnerData for a request.
  rowStepDone_ = true;
  // Clears the flag and the documents on each way out, an exception included; a flag left set
  // would make a direct call of the before-step do nothing.
  struct Reset {
    TCustomOrvaDSP* p;
    ~Reset() {
      p->rowStepDone_ = false;
      p->endCall();
    }
  } reset{this};
  if (xmlFailed_)
    return QByteArray();
  return TDataSetProvider::RowRequest(Row, RequestType, OwnerData);
}

void TCustomOrvaDSP::DoBeforeRowRequest(QString& OwnerData) {
  if (rowStepDone_)
    return;
  wrapXMLStep(
      Call::RowRequest, OwnerData, [&] { TDataSetProvider::DoBeforeRowRequest(OwnerData); },
      [&] { DoRowRequestXML(*reqXML_, *repXML_, OwnerData); });
}

void TCustomOrvaDSP::DoRowRequestXML(TDOMDocument& ReqXML, TDOMDocument& RepXML, QString& OwnerData) {
  TDataSetProvider::DoBeforeRowRequest(OwnerData);
}

// Executing is refused by raising for each provider except the one with the test name, compared
// without case.
void TCustomOrvaDSP::DoBeforeExecute(QString& OwnerData) {
  if (Name.compare(QLatin1String(TestDPName), Qt::CaseInsensitive) != 0)
    throw EAppServerError(QString::fromLatin1(SCanNotExecute));
  TDataSetProvider::DoBeforeExecute(OwnerData);
}

// ---- numbered requests ---------------------------------------------------------

QVariant TCustomOrvaDSP::DataRequest(const QVariant& Input) {
  if (Input.typeId() != QMetaType::QString)
    return TDataSetProvider::DataRequest(Input);
  TDOMDocument req, rep;
  QString answer;
  AnswerXMLRequest(req, req.loadXML(Input.toString()), rep, answer, true);
  return answer;
}

// The same service for a request that is already a document. When InReply is true the answer is in
// Reply and the returned value is empty; otherwise the returned value is the failure text.
QVariant TCustomOrvaDSP::DataRequestXML(TDOMDocument& Request, const TXMLRequestWriter&, TDOMDocument& Reply,
                                        bool& InReply) {
  TDOMDocument req;
  QString failure;
  InReply = AnswerXMLRequest(req, TakeXMLRequest(req, Request), Reply, failure, false);
  return InReply ? QVariant() : QVariant(failure);
}

// Returns true when the reply document holds the answer, an error number included, and false when
// only the text does. The transaction is completed here unless the handler reports through
// transCompleted that it has done so.
bool TCustomOrvaDSP::AnswerXMLRequest(TDOMDocument& req, bool read, TDOMDocument& rep, QString& text, bool asText) {
  auto complete = [this](bool handled) {
    if (Module())
      Module()->CompleteTransaction(handled);
  };
  if (!read) {
    text =
        FormatXMLResult(xeRequestParse, FormatV(QString::fromLatin1(SRequestXMLParseError), req.parseError().reason));
    complete(false);
    return false;
  }
  // Declared outside the try so that the catch knows whether the handler had already completed the
  // transaction before it raised.
  bool transCompleted = false;
  try {
    const int reqNo = GetXMLAttrInt(req.documentElement(), QString::fromLatin1(XMLReqNoAttr));
    int errNo = 0;
    QString errStr;
    bool handled = false;
    rep.loadXML(QString::fromLatin1(XMLResultText));
    DoXMLRequest(reqNo, req, rep, errNo, errStr, handled, transCompleted);
    // An unhandled request becomes an unknown-number error only if nothing has set an error of its
    // own and the provider does not allow unhandled requests.
    if (!handled && !AllowNotHandledXMLReq && errNo == 0) {
      errNo = xeUnknownReqNo;
      errStr = FormatV(QString::fromLatin1(SGeneralXMLError), FormatV(QString::fromLatin1(SUnknownReqNo), reqNo));
    }
    TDOMNode root = rep.documentElement();
    root.setAttribute(QString::fromLatin1(XMLErrNoAttr), errNo);
    if (!errStr.isEmpty())
      root.setAttribute(QString::fromLatin1(XMLErrStrAttr), EscapeXMLText(errStr));
    if (asText)
      text = XMLWireText(root);
    // What counts is whether the request was handled, not the error number: a handled search that
    // found nothing still completes with true.
    if (!transCompleted)
      complete(handled);
    return true;
  } catch (const std::exception& e) {
    text = FormatXMLResult(xeHandler, errorText(e));
    if (!transCompleted)
      complete(false);
    return false;
  }
}

// The database is selected before anything looks at the request. Number 1 is the record search;
// the event runs afterwards in any case and can see from Handled that an answer exists.
void TCustomOrvaDSP::DoXMLRequest(int ReqNo, TDOMDocument& ReqXML, TDOMDocument& RepXML, int& ErrNo,
                                  QString& ErrStr, bool& Handled, bool& TransCompleted) {
  SelectDatabase(ReqNo, ReqXML);
  if (!Handled && ReqNo == 1)
    DoSearchRequest(ReqXML, RepXML, ErrNo, ErrStr, Handled);
  if (OnXMLRequest)
    OnXMLRequest(this, ReqNo, ReqXML, RepXML, ErrNo, ErrStr, Handled, TransCompleted);
}

void TCustomOrvaDSP::DoSearchRequest(TDOMDocument& ReqXML, TDOMDocument& RepXML, int& ErrNo, QString& ErrStr,
                                     bool& Handled) {
  const TDOMNode root = ReqXML.documentElement();
  // The condition was escaped by the sender before it was put into the text.
  const QString cond = UnescapeXMLText(GetXMLAttrStr(root, QStringLiteral("cond")));
  const int scope = GetXMLAttrInt(root, QStringLiteral("scope"));
  const int curPos = GetXMLAttrInt(root, QStringLiteral("curpos"));
  const int skip = GetXMLAttrInt(root, QStringLiteral("skip"));
  const int found = SearchRecord(cond, scope, curPos, skip, Handled);
  // Without a dataset to search the request stays unhandled, and the event may still answer it.
  if (!Handled)
    return;
  if (found < 1) {
    ErrNo = xeNoResult;
    ErrStr = FormatV(QString::fromLatin1(SGeneralXMLError), FormatV(QString::fromLatin1(SNoResultFor), cond));
  } else if (ErrNo == 0) {
    RepXML.documentElement().setAttribute(QStringLiteral("RecNo"), found);
  }
}

// Returns the row's number counted from 1, or 0 when there is no hit. Handled turns true as soon
// as there is a dataset, so a condition that cannot be read counts as "no result" rather than as
// an unknown request.
int TCustomOrvaDSP::SearchRecord(const QString& Cond, int Scope, int CurPos, int Skip, bool& Handled) {
  if (!DataSet())
    return 0;
  Handled = true;
  if (Cond.isEmpty())
    return 0;
  // "Mask_Flags&6" searches the field Flags for rows with all bits of 6 set: 7 is a hit, 5 is not,
  // as it lacks bit 2. Other conditions go through TSearchCondition.
  const bool mask = Cond.startsWith(QLatin1String("Mask_"));
  QString fieldName;
  qint64 bits = 0;
  TSearchCondition find;
  if (mask) {
    const QString rest = Cond.mid(5);
    const int amp = rest.indexOf(QLatin1Char('&'));
    if (amp < 1 || Scope < 0 || Scope > 2)
      return 0;
    fieldName = rest.left(amp);
    bool ok = false;
    bits = rest.mid(amp + 1).trimmed().toLongLong(&ok);
    if (!ok)
      throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(rest.mid(amp + 1)));
  } else {
    if (!find.Parse(Cond))
      return 0;
    fieldName = find.FieldName();
  }
  // The rows as the client pages them, read once for the search, without
  // their details.
  const int savedStart = StartRecNo;
  const TCountMode savedCountMode = CountMode;
  const TProviderOptions savedOptions = Options;
  // Reading starts at the first row, because the number returned is a position in the whole result
  // and not in the last page.
  StartRecNo = 0;
  CountMode = TCountMode::Before;  // the last get-records may have only counted
  Options |= poFetchDetailsOnDemand;
  searching_ = true;
  // The provider's paging settings are put back on each return and on an exception, so a search
  // leaves the next call's settings as they were.
  struct Restore {
    TCustomOrvaDSP* p;
    int start;
    TCountMode countMode;
    TProviderOptions options;
    ~Restore() {
      p->StartRecNo = start;
      p->CountMode = countMode;
      p->Options = options;
      p->searching_ = false;
    }
  } restore{this, savedStart, savedCountMode, savedOptions};
  int recsOut = 0;
  const TPacketTable rows = InternalGetRecords(-1, recsOut, false);
  const int col = rows.IndexOf(fieldName);
  if (col < 0 || rows.RowCount() == 0)
    return 0;
  const TFieldType type = rows.Columns()[size_t(col)].DataType;
  const int n = rows.RowCount();
  const int dir = Scope == 2 ? -1 : 1;
  // CurPos counts from 1 and the index from 0. From CurPos 5 with Skip 1, a forward search first
  // looks at row 6 and a backward one (Scope 2) at row 4. Skip 0 looks at the current row itself
  // first.
  int i = Scope == 0 || CurPos == 0 ? 0 : CurPos - 1;
  i += dir * Skip;
  for (; i >= 0 && i < n; i += dir) {
    const QVariant v = rows.Value(i, col);
    const bool hit = mask ? !VarIsNull(v) && (v.toLongLong() & bits) == bits : find.Matches(v, type);
    if (hit)
      return i + 1;
  }
  return 0;
}

// ---- refresh after a write --------------------------------------------------------

void TCustomOrvaDSP::DoAfterUpdateRecord(TProviderDataSet* SourceDS, TDeltaRecord& DeltaDS, TUpdateKind UpdateKind) {
  // With CWRAU set, a detail row is not read back and the platform's after-step is passed over.
  if (CWRAU && DeltaDS.Parent()) {
    DeltaDS.SetNewValuesModified(false);
    return;
  }
  // A deleted row has nothing left to read back.
  if (UpdateKind == TUpdateKind::ukInsert || UpdateKind == TUpdateKind::ukModify)
    RefreshRecord(SourceDS, DeltaDS, UpdateKind);
  TDataSetProvider::DoAfterUpdateRecord(SourceDS, DeltaDS, UpdateKind);
}

namespace {
// Decides which fields may locate the written row: key fields of a type that can be compared in a
// condition. Fields marked arDefault are left out, as they are among those being read back.
bool isRefreshKeyField(const TProviderField& f) {
  return f.AutoGenerateValue != TAutoRefreshFlag::arDefault && f.DataType != TFieldType::ftUnknown &&
         f.DataType != TFieldType::ftDataSet && !IsBlobType(f.DataType) && (f.ProviderFlags & pfInKey) &&
         f.Size < 8192;
}
}  // namespace

// Builds the select of the columns the database fills in, for instance "select Id from Orders
// where (Id= ?)" over several lines. False means that there is nothing to refresh, which is no
// error.
bool TCustomOrvaDSP::BuildRefreshSelect(TProviderDataSet* SourceDS, TDeltaRecord& DeltaDS, TUpdateKind UpdateKind,
                                        QString& Sql, QVector<DbValue>& Params) {
  const QString table = SourceDS->TableName;
  // Names are put into the statement as text and cannot be bound as parameters, so only plain
  // names are let through.
  if (table.isEmpty() || !IsPlainSqlName(table, true))
    return false;
  QStringList cols;
  for (const TProviderField& f : SourceDS->Fields) {
    // A default column is read back after an insert and after a change; an auto-increment column
    // only after an insert, when its value is new.
    const bool generated = f.AutoGenerateValue == TAutoRefreshFlag::arDefault ||
                           (f.AutoGenerateValue == TAutoRefreshFlag::arAutoInc && UpdateKind == TUpdateKind::ukInsert);
    // A secret column is never read back, whatever the client's definition
    // says of it.
    if (generated && !IsBlobType(f.DataType) && f.DataType != TFieldType::ftDataSet && IsPlainSqlName(f.FieldName) &&
        DeltaDS.FieldIndex(f.FieldName) >= 0 && !DbSecretColumns::contains(table, f.FieldName))
      cols << f.FieldName;
  }
  if (cols.isEmpty())
    return false;
  Sql = QStringLiteral("select\n%1\nfrom %2\n").arg(cols.join(QLatin1Char(',')), table);
  return BuildRefreshWhere(SourceDS, DeltaDS, UpdateKind, table, Sql, Params);
}

bool TCustomOrvaDSP::BuildRefreshWhere(TProviderDataSet* SourceDS, TDeltaRecord& DeltaDS, TUpdateKind UpdateKind,
                                       const QString& TableName, QString& Sql, QVector<DbValue>& Params) {
  QStringList lines;
  for (const TProviderField& f : SourceDS->Fields) {
    if (!isRefreshKeyField(f) || DeltaDS.FieldIndex(f.FieldName) < 0 || !IsPlainSqlName(f.FieldName))
      continue;
    // The key of an inserted row is the one its own insert gave back, never
    // the largest of the table (another connection may have inserted since).
    QVariant v = DeltaDS.IsAssigned(f.FieldName) ? DeltaDS.NewValue(f.FieldName) : DeltaDS.OldValue(f.FieldName);
    if (f.AutoGenerateValue == TAutoRefreshFlag::arAutoInc && UpdateKind == TUpdateKind::ukInsert && VarIsNull(v))
      return false;
    QString line;
    // In SQL "= null" is not true for any row, so a null key part needs its own form and binds no
    // parameter.
    if (VarIsNull(v)) {
      line = QStringLiteral("(%1 is null)").arg(f.FieldName);
    } else {
      line = QStringLiteral("(%1= ?)").arg(f.FieldName);
      // Values are added in the order of the question marks, so both must be produced in the same
      // pass.
      Params << ProviderToDbValue(f.DataType, v);
    }
    lines << (lines.isEmpty() ? line : QStringLiteral(" and ") + line);
  }
  // Without a key condition the select would return some arbitrary row of the table, so the
  // refresh is given up.
  if (lines.isEmpty())
    return false;
  Sql += QStringLiteral("where\n") + lines.join(QLatin1Char('\n'));
  return true;
}

void TCustomOrvaDSP::RefreshRecord(TProviderDataSet* SourceDS, TDeltaRecord& DeltaDS, TUpdateKind UpdateKind) {
  QString sql;
  QVector<DbValue> params;
  if (!BuildRefreshSelect(SourceDS, DeltaDS, UpdateKind, sql, params))
    return;
  auto cur = Connection().query(sql, params);
  // Only the first row is used. If the key finds none, the delta keeps its values.
  if (cur->next())
    CopyRefreshedValues(*cur, DeltaDS);
}

// Writes into the delta only what differs from the value it already has, so that unchanged columns
// are not marked as new.
void TCustomOrvaDSP::CopyRefreshedValues(DbCursor& row, TDeltaRecord& DeltaDS) {
  TProviderDataSet* ds = DeltaDS.SourceDataSet();
  for (int i = 0; i < row.fieldCount(); ++i) {
    const QString name = row.fieldName(i);
    const TProviderField* f = ds ? ds->FindField(name) : nullptr;
    // Columns the dataset or the delta does not know are passed over, and so are blobs and byte
    // fields.
    if (!f || DeltaDS.FieldIndex(name) < 0 || IsBlobType(f->DataType) || f->DataType == TFieldType::ftBytes ||
        f->DataType == TFieldType::ftVarBytes)
      continue;
    const QVariant read = ProviderFromDbValue(f->DataType, row.value(i));
    const bool assigned = DeltaDS.IsAssigned(name);
    const QVariant have = assigned ? DeltaDS.NewValue(name) : DeltaDS.OldValue(name);
    if (VarIsNull(have) && VarIsNull(read))
      continue;
    // The value held is converted to the field's type first; otherwise the same value in another
    // variant type would look like a change.
    if (!VarIsNull(have) && !VarIsNull(read) && FieldVariant(f->DataType, have) == read)
      continue;
    DeltaDS.SetNewValue(name, read);
  }
}

// ---- fixed-dataset provider -----------------------------------------------------------

void TOrvaDSP::DoGetRecordsXML(TDOMDocument& ReqXML, TDOMDocument& RepXML, int& Count, int& Options,
                               QString& CommandText, QByteArray& Params, QString& OwnerData) {
  const TDOMNode root = ReqXML.documentElement();
  // The request gives its time-out as a percentage of CmdTimeOut, and a missing attribute means
  // 100. It is set afresh on each call, so one client's long time-out does not carry over to the
  // next.
  const int pct = HasXMLAttr(root, QStringLiteral("TimeOut")) ? GetXMLAttrInt(root, QStringLiteral("TimeOut")) : 100;
  if (DataSet())
    DataSet()->CommandTimeout = scaledTimeOut(CmdTimeOut, pct);
  TCustomOrvaDSP::DoGetRecordsXML(ReqXML, RepXML, Count, Options, CommandText, Params, OwnerData);
  // Rights before anything is read.
  DoCanGetRecords();
}

void TOrvaDSP::DoRowRequestXML(TDOMDocument& ReqXML, TDOMDocument& RepXML, QString& OwnerData) {
  // A refusal raised here is turned into an error result by wrapXMLStep, whereas in get-records it
  // reaches the caller as an exception.
  DoCanGetRecords();
  TCustomOrvaDSP::DoRowRequestXML(ReqXML, RepXML, OwnerData);
}

void TOrvaDSP::DoSearchRequest(TDOMDocument& ReqXML, TDOMDocument& RepXML, int& ErrNo, QString& ErrStr,
                               bool& Handled) {
  // Checked before the search, since even a row number tells something about the data.
  DoCanGetRecords();
  TCustomOrvaDSP::DoSearchRequest(ReqXML, RepXML, ErrNo, ErrStr, Handled);
}

// The handler refuses by raising; there is no result to test.
void TOrvaDSP::DoCanGetRecords() {
  if (OnCanGetRecords)
    OnCanGetRecords(this);
}

void TOrvaDSP::DoCanUpdateRecord(TProviderDataSet* SourceDS, TDeltaRecord& DeltaDS, TUpdateKind UpdateKind) {
  // Whatever is neither an insert nor a delete is judged by the modify rule.
  const TOnCanUpdateRecord& event = UpdateKind == TUpdateKind::ukInsert   ? OnCanInsertRecord
                                    : UpdateKind == TUpdateKind::ukDelete ? OnCanDeleteRecord
                                                                          : OnCanModifyRecord;
  // Deny by default: a provider writes only what a rights rule approves.
  if (!event)
    throw EAppServerError(FormatV(QString::fromLatin1(SNoRightsRule), Name));
  event(this, SourceDS, DeltaDS);
}

void TOrvaDSP::DoBeforeUpdateRecord(TProviderDataSet* SourceDS, TDeltaRecord& DeltaDS, TUpdateKind UpdateKind,
                                    bool& Applied) {
  // The row's own right comes first, so a refused row reaches neither the master check nor the
  // platform step.
  DoCanUpdateRecord(SourceDS, DeltaDS, UpdateKind);
  if (OnCanModifyRecord && DeltaDS.Parent()) {
    // A change to a detail line needs the right to modify its master.
    TDeltaRecord* top = DeltaDS.Parent();
    // Details may be nested several levels deep, and the right is asked for the topmost record.
    while (top->Parent())
      top = top->Parent();
    // Only an unmodified top record is asked about here; one with a change of its own is a row of
    // the write and has its own check.
    if (top->UpdateStatus() == TUpdateStatus::usUnmodified)
      OnCanModifyRecord(this, DataSet(), *top);
  }
  TCustomOrvaDSP::DoBeforeUpdateRecord(SourceDS, DeltaDS, UpdateKind, Applied);
}

// Rows read for a search are not sent to the client, so the platform's data step is left out for
// them.
void TCustomOrvaDSP::DoGetData(TProviderPacket& packet) {
  if (!searching_)
    TDataSetProvider::DoGetData(packet);
}

void TOrvaDSP::DoGetData(TProviderPacket& packet) {
  if (!Searching())
    FilterByDenyListGetData(packet);
}

// The deny list works on the packet first, so the platform's data step sees only what the filter
// left.
void TOrvaDSP::FilterByDenyListGetData(TProviderPacket& packet) {
  if (OnFilerByDenyList)
    OnFilerByDenyList(this, packet);
  TCustomOrvaDSP::DoGetData(packet);
}

// ---- declared columns -----------------------------------------------------------------

TFieldType PacketTypeOfDataType(int dataType) {
  switch (dataType) {
    case dftString:
    case dftCode: return TFieldType::ftString;
    case dftWideString: return TFieldType::ftWideString;
    case dftInteger: return TFieldType::ftInteger;
    case dftCurrency: return TFieldType::ftBCD;
    case dftDate:
    case dftTime:
    case dftDateTime: return TFieldType::ftDateTime;
    case dftBCD: return TFieldType::ftFMTBcd;
    case dftFloat:
    case dftDuration: return TFieldType::ftFloat;
    case dftBoolean: return TFieldType::ftBoolean;
    case dftBlob: return TFieldType::ftBlob;
    case dftMemo: return TFieldType::ftWideMemo;
    case dftBinary: return TFieldType::ftVarBytes;
    case dftAnsiMemo: return TFieldType::ftMemo;
    case dftLargeInt: return TFieldType::ftLargeint;
    default: return TFieldType::ftUnknown;
  }
}

// Writes the form ReadDeclaredColumns reads: one SFDS element under the owner, created at the
// first column and reused afterwards, with an FD child per column.
void AddDeclaredColumn(const TDOMNode& owner, const QString& fieldName, int dataType) {
  TDOMDocument* doc = owner.ownerDocument();
  if (!doc || fieldName.isEmpty())
    return;
  TDOMNode types = owner.selectSingleNode(QStringLiteral("SFDS"));
  if (types.isNull())
    types = owner.appendChild(doc->createElement(QStringLiteral("SFDS")));
  TDOMNode fd = types.appendChild(doc->createElement(QStringLiteral("FD")));
  fd.setAttribute(QStringLiteral("FieldName"), fieldName);
  fd.setAttribute(QStringLiteral("DataType"), dataType);
}

// Adds to the given table without clearing it, so a caller that wants only this request's columns
// empties it first. Names are stored in lower case and must be looked up that way; a name declared
// twice keeps the later type.
void ReadDeclaredColumns(const TDOMNode& owner, QHash<QString, TFieldType>& types) {
  if (owner.isNull())
    return;
  for (const TDOMNode& fd : owner.selectNodes(QStringLiteral("SFDS/FD"))) {
    const QString name = GetXMLAttrRawStr(fd, QStringLiteral("FieldName"));
    const TFieldType type = PacketTypeOfDataType(GetXMLAttrInt(fd, QStringLiteral("DataType")));
    if (type != TFieldType::ftUnknown && !name.isEmpty())
      types.insert(name.toLower(), type);
  }
}

std::unique_ptr<TOrvaDSP> CreateFreeCmdDP() {
  auto p = std::make_unique<TOrvaDSP>(QString::fromLatin1(FreeCmdDPName),
                                      std::make_unique<TProviderDataSet>(QStringLiteral("_FreeCmdDS"), QString()));
  // Replaces the options set by the constructor instead of adding to them. The dataset is created
  // without a statement, so the command text has to come with the call.
  p->Options = poNoReset | poAllowCommandText;
  return p;
}
