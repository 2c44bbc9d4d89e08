#include "core/DynamicDSP.h"

#include "core/DataDef.h"
#include "core/XMLUtils.h"
#include "platform/data/CallBudget.h"
#include "platform/data/ServerModule.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbServer.h"
#include "platform/db/DbSqlScanner.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/DOMDocument.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

const QString kFD = QStringLiteral("FD");

TDOMNode childElement(const TDOMNode& parent, const QString& name) {
  if (parent.isNull())
    return TDOMNode();
  for (TDOMNode n = parent.firstChild(); !n.isNull(); n = n.nextSibling())
    if (n.nodeType() == TDOMNodeType::Element && n.nodeName() == name)
      return n;
  return TDOMNode();
}

QString raw(const TDOMNode& e, const char* name) { return GetXMLAttrRawStr(e, QString::fromLatin1(name)); }

// The source of a from clause or a join: its SQL when given, else its name.
QString sourceOf(const TDOMNode& e) {
  const QString sql = raw(e, "TableSQL");
  return sql.isEmpty() ? raw(e, "TableName") : sql;
}

// True when the text begins with the keyword as a word of its own: a
// condition "whereabouts = 1" does not begin with "where".
bool startsWithWord(const QString& text, const char* word) {
  const int n = int(qstrlen(word));
  if (text.left(n).toUpper() != QLatin1String(word))
    return false;
  if (text.size() == n)
    return true;
  const QChar next = text.at(n);
  return !(next.isLetterOrNumber() || next == QLatin1Char('_') || next == QLatin1Char('$'));
}

// The table a definition writes: its name without the alias the statement
// may give it. The rights rules judge this same name.
QString writtenTable(const TDOMNode& dsd) { return raw(dsd, "TableName").trimmed().section(QLatin1Char(' '), 0, 0); }

// What the definition declares of its fields, for the translation of its
// SQL: each field's type under its name and under its expression when that
// is a plain column ("d1.det_Name").
DbSqlTypes declaredTypes(const std::vector<TDOMNode>& fds) {
  DbSqlTypes types;
  static const QRegularExpression column(
      QStringLiteral("^\\s*([A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?)\\s*$"));
  for (const TDOMNode& fd : fds) {
    if (!HasXMLAttr(fd, QStringLiteral("DataType")))
      continue;  // a type not given is no type
    DbSqlType type = DbSqlType::Unknown;
    switch (GetXMLAttrInt(fd, QStringLiteral("DataType"))) {
      case dftString:
      case dftWideString:
      case dftCode:
      case dftMemo:
      case dftAnsiMemo: type = DbSqlType::Text; break;
      case dftInteger:
      case dftLargeInt:
      case dftBoolean: type = DbSqlType::Integer; break;
      case dftCurrency: type = DbSqlType::Money; break;
      case dftFloat:
      case dftDuration: type = DbSqlType::Float; break;
      case dftDate:
      case dftTime:
      case dftDateTime: type = DbSqlType::DateTime; break;
      default: continue;
    }
    types.insert(raw(fd, "FieldName").toLower(), type);
    const auto m = column.match(raw(fd, "SQLExpr"));
    if (m.hasMatch())
      types.insert(m.captured(1).toLower(), type);
  }
  return types;
}

// Seconds of a definition's time-out: a percentage of the base, integer
// arithmetic, at least one (0 would mean none at all).
int timeOutSeconds(int base, int percent) { return std::max(1, int(qint64(base) * percent / 100)); }

}  // namespace

int StrictXMLAttrInt(const TDOMNode& element, const QString& name, int absent) {
  if (element.isNull() || !HasXMLAttr(element, name))
    return absent;
  return StrToInt(GetXMLAttrRawStr(element, name).trimmed());
}

// ---- provider ---------------------------------------------------------------------

TDynamicDSP::TDynamicDSP(const QString& name) : TCustomOrvaDSP(name, std::make_unique<TOrvaADODS>()) {}

TDynamicDSP::~TDynamicDSP() = default;

const DbDialect& TDynamicDSP::Dialect() const {
  if (Module())
    return DbDialect::forBackend(Module()->Server().backend());
  return dialect_ ? *dialect_ : DbDialect::forBackend(DbBackend::SQLite);
}

void TDynamicDSP::freeCall() {
  // An empty dataset stands in until the call builds its own: the platform
  // asks for one before the call's steps run.
  SetDataSet(std::make_unique<TOrvaADODS>());
  getDataHooked_ = false;
  CallTableFunctions.clear();
  CallParams.clear();
  CallTableMasks.clear();
}

void TDynamicDSP::readDefinitionId(const TDOMNode& dd, const TDOMNode& dsd) {
  DDId = GetXMLAttrInt(dd, QStringLiteral("DDId"));
  TableName = writtenTable(dsd);
}

void TDynamicDSP::buildTop(const TDOMDocument& req, int mode) {
  const TDOMNode dd = childElement(req.documentElement(), QStringLiteral("DD"));
  const TDOMNode dsd = childElement(dd, QStringLiteral("DSD"));
  if (dsd.isNull())
    throw EAppServerError(QString::fromLatin1(SNoDataSetDef));
  SetDataSet(BuildDataSet(nullptr, nullptr, mode, dsd));
}

// ---- the statement ------------------------------------------------------------------

QString TDynamicDSP::BuildSelectClause(const TDOMNode& dsd, const std::vector<TDOMNode>& fds) {
  QStringList items;
  for (const TDOMNode& fd : fds) {
    const QString name = raw(fd, "FieldName");
    const QString expr = raw(fd, "SQLExpr");
    // name = expression is the other database's form of an alias.
    items << (expr.isEmpty() ? name : expr + QStringLiteral(" as ") + name);
  }
  if (items.isEmpty())
    return QString();
  QString clause = items.join(QStringLiteral(", "));
  // top n in the definitions' own syntax; the translation makes it a limit
  // at the end of the statement, after any order the postfix adds.
  const int top = GetXMLAttrInt(dsd, QStringLiteral("TopRecCount"));
  if (top > 0)
    clause = QStringLiteral("top %1 ").arg(top) + clause;
  if (GetXMLAttrInt(dsd, QStringLiteral("Distinct")) != 0)
    clause = QStringLiteral("Distinct ") + clause;
  return QStringLiteral("select ") + clause;
}

QString TDynamicDSP::BuildFromClause(const TDOMNode& dsd) {
  QString clause = QStringLiteral("from ") + sourceOf(dsd);
  for (const TDOMNode& jt : dsd.selectNodes(QStringLiteral("JTS/JT"))) {
    // Join hints are the other database's; both of ours choose the join themselves.
    static const char* const kinds[] = {"inner join", "left outer join", "right outer join"};
    const int kind = GetXMLAttrInt(jt, QStringLiteral("JoinKind"));
    clause += QLatin1Char(' ') + QLatin1String(kinds[kind >= 0 && kind <= 2 ? kind : 0]) + QLatin1Char(' ') +
              sourceOf(jt) + QStringLiteral(" on ") + raw(jt, "JoinExp");
  }
  return clause;
}

namespace {

// The definition's own condition, as conjuncts at its top level, may hold
// the batched link as an equality of the column with its master's
// parameter: in a batch that conjunct is the list of keys. `replaced` tells
// whether one was. A string literal is read past whole (a date's, say):
// nothing in it is a conjunct's bound. Text with quoted names, comments,
// brackets or a literal left open stays as written (the parameter left in
// it then keeps the read per master).
QString batchedCondition(const QString& text, const QString& field, const QString& master, const QString& keys,
                         bool& replaced) {
  for (const char* mark : {"\"", "--", "/*", "["})
    if (text.contains(QLatin1String(mark)))
      return text;
  if (text.count(QLatin1Char('\'')) % 2 != 0)
    return text;
  auto wordChar = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('.'); };
  // The conjuncts' bounds: "and" at depth 0, as a word.
  std::vector<std::pair<qsizetype, qsizetype>> parts;
  qsizetype from = 0;
  int depth = 0;
  bool quoted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // A doubled quote inside a literal closes and opens it again.
    if (c == QLatin1Char('\''))
      quoted = !quoted;
    else if (quoted)
      continue;
    else if (c == QLatin1Char('('))
      ++depth;
    else if (c == QLatin1Char(')'))
      --depth;
    else if (depth == 0 && (i == 0 || !wordChar(text[i - 1])) &&
             text.mid(i, 3).compare(QLatin1String("and"), Qt::CaseInsensitive) == 0 &&
             (i + 3 == text.size() || !wordChar(text[i + 3]))) {
      parts.emplace_back(from, i);
      from = i + 3;
      i += 2;
    }
  }
  parts.emplace_back(from, text.size());
  // A whole conjunct, its enclosing parentheses taken off, is the equality.
  auto unwrapped = [](QString t) {
    for (;;) {
      t = t.trimmed();
      if (!t.startsWith(QLatin1Char('(')) || !t.endsWith(QLatin1Char(')')))
        return t;
      int d = 0;
      for (qsizetype i = 0; i < t.size() - 1; ++i) {
        d += t[i] == QLatin1Char('(') ? 1 : t[i] == QLatin1Char(')') ? -1 : 0;
        if (d == 0)
          return t;  // the first parenthesis closes before the end
      }
      t = t.mid(1, t.size() - 2);
    }
  };
  const QString f = QRegularExpression::escape(field), m = QRegularExpression::escape(master);
  const QRegularExpression equality(
      QStringLiteral("^(%1\\s*=\\s*:%2|:%2\\s*=\\s*%1)$").arg(f, m), QRegularExpression::CaseInsensitiveOption);
  QString out;
  qsizetype done = 0;
  for (const auto& [start, end] : parts) {
    if (!equality.match(unwrapped(text.mid(start, end - start))).hasMatch())
      continue;
    // The conjunct's own text, without the spaces around it.
    qsizetype s0 = start, e0 = end;
    while (s0 < e0 && text[s0].isSpace())
      ++s0;
    while (e0 > s0 && text[e0 - 1].isSpace())
      --e0;
    out += text.mid(done, s0 - done) + QStringLiteral("(%1 in (%2))").arg(field, keys);
    done = e0;
    replaced = true;
  }
  return out + text.mid(done);
}

}  // namespace

QString TDynamicDSP::BuildWhereClause(const TDOMNode& dsd, const std::vector<TDOMNode>& fds) {
  QString text = raw(dsd, "WhereClause");
  if (startsWithWord(text, "WHERE"))
    text.remove(0, 5);
  QString keys;
  if (batchKeys_ > 0) {
    QStringList list;
    for (int i = 0; i < batchKeys_; ++i)
      list << QLatin1Char(':') + TProviderDataSet::BatchKeyParam(i);
    keys = list.join(QStringLiteral(", "));
    for (const TDOMNode& fd : fds)
      if (raw(fd, "FieldName") == batchLink_ && !text.isEmpty())
        text = batchedCondition(text, batchLink_, raw(fd, "MasterFieldName"), keys, batchReplaced_);
  }
  if (!text.isEmpty())
    text = QLatin1Char('(') + text + QLatin1Char(')');
  if (GetXMLAttrInt(dsd, QStringLiteral("SAMD")) == 0)
    for (const TDOMNode& fd : fds) {
      const QString master = raw(fd, "MasterFieldName");
      if (master.isEmpty())
        continue;
      if (!text.isEmpty())
        text += QStringLiteral(" and ");
      if (batchKeys_ > 0 && raw(fd, "FieldName") == batchLink_) {
        text += QStringLiteral("(%1 in (%2))").arg(raw(fd, "FieldName"), keys);
      } else {
        text += QStringLiteral("(%1=:%2)").arg(raw(fd, "FieldName"), master);
      }
    }
  return text.isEmpty() ? text : QStringLiteral("where ") + text;
}

QString TDynamicDSP::BuildGroupByClause(const std::vector<TDOMNode>& fds) {
  bool aggregating = false;
  QStringList items;
  for (const TDOMNode& fd : fds) {
    if (GetXMLAttrInt(fd, QStringLiteral("IsAggregate")) != 0) {
      aggregating = true;
      continue;
    }
    const QString expr = raw(fd, "SQLExpr");
    items << (expr.isEmpty() ? raw(fd, "FieldName") : expr);
  }
  if (!aggregating || items.isEmpty())
    return QString();
  return QStringLiteral("group by ") + items.join(QStringLiteral(", "));
}

QString TDynamicDSP::BuildHavingClause(const TDOMNode& dsd) {
  const QString text = raw(dsd, "HavingClause");
  return text.isEmpty() || startsWithWord(text, "HAVING") ? text : QStringLiteral("having ") + text;
}

QString TDynamicDSP::BuildOrderByClause(const TDOMNode& dsd) {
  const QString text = raw(dsd, "OrderByClause");
  return text.isEmpty() || startsWithWord(text, "ORDER BY") ? text : QStringLiteral("order by ") + text;
}

QString TDynamicDSP::BuildStatement(const TDOMNode& dsd, bool ordered) {
  const std::vector<TDOMNode> fds = dsd.selectNodes(QStringLiteral("FDS/FD"));
  QString sql = raw(dsd, "StaticSQL");
  if (sql.isEmpty())
    sql = BuildSelectClause(dsd, fds) + QLatin1Char(' ') + BuildFromClause(dsd) + QLatin1Char(' ') +
          BuildWhereClause(dsd, fds) + QLatin1Char(' ') + BuildGroupByClause(fds) + QLatin1Char(' ') +
          BuildHavingClause(dsd) + QLatin1Char(' ') + (ordered ? BuildOrderByClause(dsd) : QString());
  const QString prefix = raw(dsd, "SQLPrefix");
  const QString postfix = raw(dsd, "SQLPostfix");
  // A definition without fields, statement or prefix selects nothing: its
  // text, which no database would run, is only built for the dataset's
  // fields. Every other text is translated whole.
  const bool selects = !raw(dsd, "StaticSQL").isEmpty() || !fds.empty() || !prefix.isEmpty();
  if (!prefix.isEmpty())
    sql = prefix + QLatin1Char(' ') + sql;
  if (!postfix.isEmpty())
    sql += QLatin1Char(' ') + postfix;
  // One statement, whatever the definition's texts hold: as written, and
  // again as the backend will read the translation.
  if (DbCheckOneStatement(sql, DbSqlRules::SqlServer) != DbStatementCheck::OneStatement)
    throw EAppServerError(QString::fromUtf8(SFreeSQLOneStatement));
  if (selects) {
    try {
      DbTableFunctions functions = TableFunctions();
      for (auto f = CallTableFunctions.cbegin(); f != CallTableFunctions.cend(); ++f)
        functions.insert(f.key(), f.value());
      sql = Dialect().translate(sql, declaredTypes(fds), functions, CallTableMasks);
    } catch (const EDbTranslateError& e) {
      throw EAppServerError(e.message());
    }
  }
  // A window of the ordered rows: its offset goes after the translation,
  // which writes top n as the limit both backends want before it.
  const int skip = StrictXMLAttrInt(dsd, QStringLiteral("SkipRecCount"), 0);
  if (skip < 0 || (skip > 0 && (!selects || GetXMLAttrInt(dsd, QStringLiteral("TopRecCount")) <= 0 ||
                                !raw(dsd, "StaticSQL").isEmpty() || !postfix.isEmpty())))
    throw EAppServerError(QString::fromUtf8(SSkipWithoutTop));
  if (skip > 0 && ordered)
    sql += QStringLiteral(" OFFSET %1").arg(skip);
  CheckFreeSQL(sql, Dialect().backend());
  return sql;
}

// ---- fields ----------------------------------------------------------------------------

void TDynamicDSP::CreateField(TProviderDataSet& ds, const TDOMNode& fd, int mode, TLinkResolver* linkResolver) {
  const int dataType = GetXMLAttrInt(fd, QStringLiteral("DataType"));
  const TFieldType type = PacketTypeOfDataType(dataType);
  if (type == TFieldType::ftUnknown)
    return;
  TProviderField f;
  f.FieldName = raw(fd, "FieldName");
  f.DataType = type;
  static const int sized[] = {dftString, dftWideString, dftCurrency, dftBCD, dftBinary, dftCode};
  if (std::find(std::begin(sized), std::end(sized), dataType) != std::end(sized))
    f.Size = GetXMLAttrInt(fd, QStringLiteral("Size"));
  if (dataType == dftCurrency || dataType == dftBCD)
    f.Precision = GetXMLAttrInt(fd, QStringLiteral("Precision"));
  const int autoGen = GetXMLAttrInt(fd, QStringLiteral("AutoGenerateValue"));
  f.AutoGenerateValue = autoGen == 1 ? TAutoRefreshFlag::arAutoInc
                        : autoGen == 2 ? TAutoRefreshFlag::arDefault
                                       : TAutoRefreshFlag::arNone;
  f.ProviderFlags = TProviderFlags(GetXMLAttrInt(fd, QStringLiteral("ProviderFlags")) & 0xFF);
  // A joined column is never written.
  if (!raw(fd, "JoinTableName").isEmpty())
    f.ProviderFlags &= TProviderFlags(~(pfInUpdate | pfInWhere | pfInKey));
  if (mode != bmApplyUpdates && mode != bmRowRequest)
    f.ProviderFlags &= TProviderFlags(~pfInKey);
  ds.Fields.push_back(f);
  const QString master = raw(fd, "MasterFieldName");
  if (mode == bmApplyUpdates && linkResolver && !master.isEmpty())
    linkResolver->AddLinkDef(master, f.FieldName);
}

void TDynamicDSP::CreateFields(TProviderDataSet& ds, const std::vector<TDOMNode>& fds, int mode,
                               TLinkResolver* linkResolver) {
  for (const TDOMNode& fd : fds)
    CreateField(ds, fd, mode, linkResolver);
}

void TDynamicDSP::ApplyProviderOptions(const TDOMNode& dd) {
  CWRAU = GetXMLAttrInt(dd, QStringLiteral("CWRAU")) != 0;
  // A client never lets one record of its delta change several rows: with
  // key flags of its own choosing that would write rows it was not given.
  if (!dd.isNull() && !GetXMLAttrRawStr(dd, QStringLiteral("ProviderOptions")).isEmpty())
    Options = TProviderOptions(StrictXMLAttrInt(dd, QStringLiteral("ProviderOptions"), 0) & 0xFFFF &
                               ~poAllowMultiRecordUpdates);
}

std::unique_ptr<TOrvaADODS> TDynamicDSP::BuildDataSet(TProviderDataSet* master, TLinkResolver* parentLink, int mode,
                                                      const TDOMNode& dsd) {
  // Each nested definition multiplies the rows the fetch reads.
  CallBudget::DefinitionLevel level;
  auto ds = std::make_unique<TOrvaADODS>();
  // An apply writes through the table, the fields and the rules: the
  // statement is never run, and its translation (a voucher line source
  // reads the database to build itself) would cost each save more than the
  // save.
  if (mode != bmApplyUpdates) {
    ds->ServerParams = CallParams;
    ds->CommandText = BuildStatement(dsd);
    // A page count needs no order: without it the database counts the rows
    // instead of sorting them all first.
    if (raw(dsd, "StaticSQL").isEmpty() && !raw(dsd, "OrderByClause").isEmpty())
      ds->CountCommandText = BuildStatement(dsd, false);
  }
  ds->CommandTimeout = timeOutSeconds(CmdTimeOut, StrictXMLAttrInt(dsd, QStringLiteral("TimeOut"), 100));
  ds->TableName = writtenTable(dsd);
  ds->Name = raw(dsd, "DSName");
  // The definition check names only the top table: every nested table an
  // apply would write is asked for separately.
  if (mode == bmApplyUpdates && master && !ds->TableName.isEmpty()) {
    if (!OnCheckDetailTable)
      throw EAppServerError(FormatV(QString::fromLatin1(SNoWriteRule), ds->TableName));
    OnCheckDetailTable(this, ds->Name, ds->TableName);
  }
  TLinkResolver* link = nullptr;
  if (mode == bmApplyUpdates) {
    if (!master) {
      linkResolver_ = std::make_unique<TLinkResolver>(ds.get());
      link = linkResolver_.get();
    } else if (parentLink) {
      link = parentLink->AddChildLinkResolver(ds.get());
    }
  }
  CreateFields(*ds, dsd.selectNodes(QStringLiteral("FDS/FD")), mode, master ? link : nullptr);
  // A static statement's fields come from its columns; the definition may
  // name the types of some of them.
  if (!raw(dsd, "StaticSQL").isEmpty())
    ReadDeclaredColumns(dsd, ds->DeclaredTypes);
  if (master && mode != bmApplyUpdates)
    prepareBatchRead(*ds, dsd);
  for (const TDOMNode& nested : dsd.selectNodes(QStringLiteral("DSDS/DSD")))
    ds->AddDetail(BuildDataSet(ds.get(), link, mode, nested));
  return ds;
}

// A nested definition linked to its master by plain columns, with a
// statement of its own built from the definition, reads the rows of many
// masters at once: one link's equality becomes a list of keys, a statement
// for each link that can be one, and the other links stay master values,
// which the masters of a batch must share (the lines of one document under
// its lines, say). A definition that writes its links into its own
// condition (no automatic link) is batched only where that condition holds
// the link's equality as a conjunct of its own. Anything that counts rows
// across the statement (top n, an offset; the translation takes no window
// function) or text around it keeps the read per master.
void TDynamicDSP::prepareBatchRead(TProviderDataSet& ds, const TDOMNode& dsd) {
  if (!raw(dsd, "StaticSQL").isEmpty() || !raw(dsd, "SQLPrefix").isEmpty() || !raw(dsd, "SQLPostfix").isEmpty() ||
      GetXMLAttrInt(dsd, QStringLiteral("TopRecCount")) != 0 ||
      GetXMLAttrInt(dsd, QStringLiteral("SkipRecCount")) != 0)
    return;
  const bool ownLinks = GetXMLAttrInt(dsd, QStringLiteral("SAMD")) != 0;
  for (const TDOMNode& fd : dsd.selectNodes(QStringLiteral("FDS/FD"))) {
    if (raw(fd, "MasterFieldName").isEmpty() || !raw(fd, "SQLExpr").isEmpty() ||
        GetXMLAttrInt(fd, QStringLiteral("IsAggregate")) != 0)
      continue;
    struct Keys {
      TDynamicDSP& dsp;
      ~Keys() {
        dsp.batchKeys_ = 0;
        dsp.batchLink_.clear();
        dsp.batchReplaced_ = false;
      }
    } keys{*this};
    batchKeys_ = TProviderDataSet::BatchKeyCount;
    batchLink_ = raw(fd, "FieldName");
    batchReplaced_ = false;
    const QString sql = BuildStatement(dsd);
    if (ownLinks && !batchReplaced_)
      continue;
    ds.BatchReads.push_back({sql, batchLink_, raw(fd, "MasterFieldName")});
  }
}

// ---- rights ---------------------------------------------------------------------------

void TDynamicDSP::DoCheckDDId(bool AForGet, bool& ACheckDeniedGets) {
  if (OnCheckDDId)
    OnCheckDDId(this, AForGet, ACheckDeniedGets);
  else if (!AForGet)
    // Deny by default: nothing is written that no rule approved.
    throw EAppServerError(FormatV(QString::fromLatin1(SNoWriteRule), TableName));
}

void TDynamicDSP::DoCanGetRecords() {
  if (OnCanGetRecords)
    OnCanGetRecords(this);
}

void TDynamicDSP::DoCanUpdateRecord(TProviderDataSet* SourceDS, TDeltaRecord& DeltaDS, TUpdateKind UpdateKind) {
  const TDynOnCanUpdateRecord& event = UpdateKind == TUpdateKind::ukInsert   ? OnCanInsertRecord
                                       : UpdateKind == TUpdateKind::ukDelete ? OnCanDeleteRecord
                                                                             : OnCanModifyRecord;
  if (event)
    event(this, SourceDS, DeltaDS);
  if (OnCanModifyRecord && DeltaDS.Parent()) {
    // A change to a detail line needs the right to modify its master.
    TDeltaRecord* top = DeltaDS.Parent();
    while (top->Parent())
      top = top->Parent();
    if (top->UpdateStatus() == TUpdateStatus::usUnmodified)
      OnCanModifyRecord(this, DataSet(), *top);
  }
}

void TDynamicDSP::FilterByDenyListGetData(TProviderPacket& packet) {
  if (OnFilerByDenyList)
    OnFilerByDenyList(this, packet);
  TCustomOrvaDSP::DoGetData(packet);
}

void TDynamicDSP::DoGetData(TProviderPacket& packet) {
  if (getDataHooked_ && !Searching())
    FilterByDenyListGetData(packet);
  else
    TCustomOrvaDSP::DoGetData(packet);
}

// ---- the calls -------------------------------------------------------------------------

void TDynamicDSP::DoGetRecordsXML(TDOMDocument& ReqXML, TDOMDocument& RepXML, int& Count, int& Options,
                                  QString& CommandText, QByteArray& Params, QString& OwnerData) {
  freeCall();
  checkRead(ReqXML);
  if (OnPrepareRead)
    OnPrepareRead(this, ReqXML);
  ApplyProviderOptions(childElement(ReqXML.documentElement(), QStringLiteral("DD")));
  buildTop(ReqXML, bmGetRecords);
  TCustomOrvaDSP::DoGetRecordsXML(ReqXML, RepXML, Count, Options, CommandText, Params, OwnerData);
}

void TDynamicDSP::DoApplyUpdatesXML(TDOMDocument& ReqXML, TDOMDocument& RepXML, QString& OwnerData) {
  freeCall();
  linkResolver_.reset();
  const TDOMNode dd = childElement(ReqXML.documentElement(), QStringLiteral("DD"));
  readDefinitionId(dd, childElement(dd, QStringLiteral("DSD")));
  bool checkDenied = false;
  DoCheckDDId(false, checkDenied);
  UpdateMode = TUpdateMode(std::clamp(GetXMLAttrInt(dd, QStringLiteral("UpdateMode")), 0, 2));
  buildTop(ReqXML, bmApplyUpdates);
  ApplyProviderOptions(dd);
  TCustomOrvaDSP::DoApplyUpdatesXML(ReqXML, RepXML, OwnerData);
}

void TDynamicDSP::checkRead(const TDOMDocument& req) {
  const TDOMNode dd = childElement(req.documentElement(), QStringLiteral("DD"));
  readDefinitionId(dd, childElement(dd, QStringLiteral("DSD")));
  bool checkDenied = false;
  DoCheckDDId(true, checkDenied);
  DoCanGetRecords();
  getDataHooked_ = checkDenied && OnFilerByDenyList;
}

void TDynamicDSP::DoRowRequestXML(TDOMDocument& ReqXML, TDOMDocument& RepXML, QString& OwnerData) {
  freeCall();
  checkRead(ReqXML);
  if (OnPrepareRead)
    OnPrepareRead(this, ReqXML);
  ApplyProviderOptions(childElement(ReqXML.documentElement(), QStringLiteral("DD")));
  buildTop(ReqXML, bmRowRequest);
  TCustomOrvaDSP::DoRowRequestXML(ReqXML, RepXML, OwnerData);
}

void TDynamicDSP::DoSearchRequest(TDOMDocument& ReqXML, TDOMDocument& RepXML, int& ErrNo, QString& ErrStr,
                                  bool& Handled) {
  freeCall();
  checkRead(ReqXML);
  if (OnPrepareRead)
    OnPrepareRead(this, ReqXML);
  ApplyProviderOptions(childElement(ReqXML.documentElement(), QStringLiteral("DD")));
  buildTop(ReqXML, bmSearch);
  TCustomOrvaDSP::DoSearchRequest(ReqXML, RepXML, ErrNo, ErrStr, Handled);
}

// ---- the apply -----------------------------------------------------------------------

std::unique_ptr<TSQLResolver> TDynamicDSP::CreateResolver() { return std::make_unique<TOrvaSQLResolver>(*this); }

void TDynamicDSP::DoUpdateData(TDelta& delta) {
  TCustomOrvaDSP::DoUpdateData(delta);
  if (linkResolver_ && linkResolver_->DataSet == DataSet())
    FillLinksOfNewDetails(*linkResolver_, delta);
}

TApplyResult TDynamicDSP::InternalApplyUpdates(TDelta& delta, int MaxErrors, int& ErrorCount) {
  if (!Module())
    return TCustomOrvaDSP::InternalApplyUpdates(delta, MaxErrors, ErrorCount);
  // The marker holds for this apply's statements only: later writes on the
  // same connection (other providers, the server's own code) go unmarked.
  DbConnection& conn = Connection();
  const int32_t before = conn.contextInfo();
  auto unmark = [&] {
    try {
      conn.setContextInfo(before);
    } catch (const std::exception&) {
      // An aborted transaction is rolled back, and the marker with it.
    }
  };
  try {
    TApplyResult r = TCustomOrvaDSP::InternalApplyUpdates(delta, MaxErrors, ErrorCount);
    unmark();
    return r;
  } catch (...) {
    unmark();
    throw;
  }
}

void TDynamicDSP::DoBeforeUpdateRecord(TProviderDataSet* SourceDS, TDeltaRecord& DeltaDS, TUpdateKind UpdateKind,
                                       bool& Applied) {
  DoCanUpdateRecord(SourceDS, DeltaDS, UpdateKind);
  TCustomOrvaDSP::DoBeforeUpdateRecord(SourceDS, DeltaDS, UpdateKind, Applied);
  if (UpdateKind != TUpdateKind::ukInsert || !linkResolver_)
    return;
  TLinkResolver* link = linkResolver_->FindDescendant(SourceDS);
  if (!link)
    return;
  for (const TLinkDef& def : link->LinkDefs) {
    if (DeltaDS.FieldIndex(def.FieldName) < 0)
      continue;
    // The record's own master first: the last master inserted is another
    // record's when this one hangs under a master that was only modified.
    TDeltaRecord* master = DeltaDS.Parent();
    QVariant v = master && master->FieldIndex(def.MasterFieldName) >= 0 ? master->CurValue(def.MasterFieldName)
                                                                         : def.Value;
    // A value the client gave stays, but for its stand-in of a new master's
    // key.
    if (DeltaDS.IsAssigned(def.FieldName) && !DeltaDS.NewValue(def.FieldName).isNull() &&
        !(IsStandInKey(DeltaDS.NewValue(def.FieldName)) && v.isValid() && !v.isNull() && !IsStandInKey(v)))
      continue;
    if (v.isValid() && !v.isNull())
      DeltaDS.SetNewValue(def.FieldName, v);
  }
}

void TDynamicDSP::DoAfterUpdateRecord(TProviderDataSet* SourceDS, TDeltaRecord& DeltaDS, TUpdateKind UpdateKind) {
  TCustomOrvaDSP::DoAfterUpdateRecord(SourceDS, DeltaDS, UpdateKind);
  if (UpdateKind == TUpdateKind::ukInsert && linkResolver_) {
    if (TLinkResolver* own = linkResolver_->FindDescendant(SourceDS)) {
      // A detail line sends back the link values it received.
      for (const TLinkDef& def : own->LinkDefs)
        if (DeltaDS.FieldIndex(def.FieldName) >= 0 && DeltaDS.IsAssigned(def.FieldName))
          DeltaDS.SetNewValue(def.FieldName, DeltaDS.NewValue(def.FieldName));
    }
    if (TLinkResolver* link = linkResolver_->Find(SourceDS))
      for (auto& child : link->Children)
        for (TLinkDef& def : child->LinkDefs)
          if (DeltaDS.FieldIndex(def.MasterFieldName) >= 0)
            def.Value = DeltaDS.CurValue(def.MasterFieldName);
  }
  if (CWRAU && DeltaDS.Parent())
    DeltaDS.SetNewValuesModified(false);
}
