#include "server/DefinitionProviders.h"

#include "client/AccRequestEval.h"
#include "client/OrvaSecurity.h"
#include "client/RequestEval.h"
#include "core/DynamicDSP.h"
#include "core/XMLUtils.h"
#include "platform/data/DataPacket.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DOMDocument.h"
#include "server/OrvaVQSrvDM.h"
#include "server/RowLookup.h"
#include "server/SessionRequests.h"
#include "server/TransesBySW.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <utility>

namespace {

[[noreturn]] void dpRefuse() { throw Exception(QString::fromUtf8(SAccessLevelError)); }

// A delta row as the evaluator reads it: the old values are those stored in
// the database, read in the apply's transaction, not those the client sent.
// Nested rows reach their master as it is stored.
class TDeltaValues : public TDeltaRowValues {
 public:
  TDeltaValues(TDeltaRecord& rec, DbConnection& conn) : rec_(rec), conn_(conn) {}
  QVariant OldValue(const QString& column) const override { return rec_.StoredValue(column); }
  QVariant Lookup(const QString& sql, const QVariantList& params) const override {
    return LookupFirstValue(conn_, sql, params);
  }
  bool NewValue(const QString& column, QVariant& value) const override {
    if (rec_.FieldIndex(column) < 0 || !rec_.IsAssigned(column))
      return false;
    value = rec_.NewValue(column);
    return true;
  }
  bool AssignsAnyColumn() const override {
    for (int i = 0; i < rec_.FieldCount(); ++i)
      if (rec_.Column(i).DataType != TFieldType::ftDataSet && rec_.IsAssigned(rec_.Column(i).Name))
        return true;
    return false;
  }
  bool AssignedColumns(QStringList& columns) const override {
    for (int i = 0; i < rec_.FieldCount(); ++i)
      if (rec_.Column(i).DataType != TFieldType::ftDataSet && rec_.IsAssigned(rec_.Column(i).Name))
        columns << rec_.Column(i).Name;
    return true;
  }
  const TDeltaRowValues* Master() const override {
    if (!rec_.Parent())
      return nullptr;
    if (!master_)
      master_ = std::make_unique<TDeltaValues>(*rec_.Parent(), conn_);
    return master_.get();
  }

 private:
  TDeltaRecord& rec_;
  DbConnection& conn_;
  mutable std::unique_ptr<TDeltaValues> master_;
};

// The module's dynamic provider: a user's program password is written as
// its salted hash and never read back. The column is out of reach of every
// statement a client wrote (the database layer refuses them), so a users'
// definition reads null in its place and the server marks, from its own
// connection, whether there is a password: an empty text stands for none,
// and the users' screen can clear one by storing it.
class TServerDynamicDSP : public TDynamicDSP {
 public:
  QString BuildSelectClause(const TDOMNode& dsd, const std::vector<TDOMNode>& fds) override {
    if (!isUsersTable(GetXMLAttrRawStr(dsd, QStringLiteral("TableName"))) ||
        !GetXMLAttrRawStr(dsd, QStringLiteral("TableSQL")).isEmpty())
      return TDynamicDSP::BuildSelectClause(dsd, fds);
    std::vector<TDOMNode> read;
    bool marked = false;
    for (const TDOMNode& fd : fds) {
      // Only the table's own column: an expression or a joined column
      // naming it is refused by the database as any other client read.
      const bool own = GetXMLAttrRawStr(fd, QStringLiteral("FieldName")).compare(QLatin1String(PasswordField),
                                                                                   Qt::CaseInsensitive) == 0 &&
                       GetXMLAttrRawStr(fd, QStringLiteral("SQLExpr")).isEmpty() &&
                       GetXMLAttrRawStr(fd, QStringLiteral("JoinTableName")).isEmpty();
      if (own)
        marked = true;
      else
        read.push_back(fd);
    }
    const QString clause = TDynamicDSP::BuildSelectClause(dsd, read);
    if (!marked)
      return clause;
    const QString item = QStringLiteral("null as ") + QLatin1String(PasswordField);
    return clause.isEmpty() ? QStringLiteral("select ") + item : clause + QStringLiteral(", ") + item;
  }
  // A definition's row source may be the voucher lines as the owning
  // modules see them, read on the connection of the client's statements.
  DbTableFunctions TableFunctions() override {
    return Module() ? TransesBySWFunctions(Module()->ReadOnlyConnection()) : DbTableFunctions();
  }
  void DoGetData(TProviderPacket& packet) override {
    TDynamicDSP::DoGetData(packet);
    markPasswords(packet);
  }
  QByteArray RowRequest(const QByteArray& Row, int RequestType, QString& OwnerData) override {
    QByteArray reply = TDynamicDSP::RowRequest(Row, RequestType, OwnerData);
    TProviderDataSet* ds = DataSet();
    if (!ds || !isUsersTable(ds->TableName))
      return reply;
    TPacketTable table = TPacketTable::Decode(reply);
    const int pw = table.IndexOf(QLatin1String(PasswordField));
    const int key = table.IndexOf(QLatin1String(KeyField));
    if (pw < 0 || key < 0 || table.RowCount() == 0)
      return reply;
    const QSet<qint64> with = usersWithPassword();
    for (int r = 0; r < table.RowCount(); ++r)
      table.SetValue(r, pw, shown(with, table.Value(r, key)));
    return table.Encode();
  }
  void DoBeforeUpdateRecord(TProviderDataSet* SourceDS, TDeltaRecord& DeltaDS, TUpdateKind UpdateKind,
                            bool& Applied) override {
    // Before anything of the write path sees the row.
    pendingLog_.clear();
    if (UpdateKind != TUpdateKind::ukDelete) {
      hashPassword(DeltaDS);
      if (SourceDS && isUsersTable(SourceDS->TableName))
        checkUserRow(DeltaDS, UpdateKind);
    }
    TDynamicDSP::DoBeforeUpdateRecord(SourceDS, DeltaDS, UpdateKind, Applied);
  }
  void DoAfterUpdateRecord(TProviderDataSet* SourceDS, TDeltaRecord& DeltaDS, TUpdateKind UpdateKind) override {
    TDynamicDSP::DoAfterUpdateRecord(SourceDS, DeltaDS, UpdateKind);
    // The sessions read the users and their denials again once the
    // version moves: a user added, changed or removed counts from his next
    // request, not from the server's next start.
    if (SourceDS && (isUsersTable(SourceDS->TableName) || isTable(SourceDS->TableName, DenyListTable)))
      Module()->Connection().execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    if (pendingLog_.isNull())
      return;
    // The client's definition left the log out: written beside the row.
    const QString log = std::exchange(pendingLog_, QString());
    if (UpdateKind == TUpdateKind::ukInsert)
      Module()->Connection().execute(QStringLiteral("update _Users set u_ChangeLog = ? where u_sid = ?"),
                                     {DbValue(log), DbValue(DeltaDS.NewValue(QLatin1String(SidField)).toString())});
    else
      Module()->Connection().execute(
          QStringLiteral("update _Users set u_ChangeLog = ? where u_Num = ?"),
          {DbValue(log), DbValue(DeltaDS.StoredValue(QLatin1String(KeyField)).toLongLong())});
  }

 private:
  static bool isTable(const QString& tableName, const char* table) {
    return tableName.trimmed().section(QLatin1Char(' '), 0, 0).compare(QLatin1String(table), Qt::CaseInsensitive) == 0;
  }
  static bool isUsersTable(const QString& tableName) { return isTable(tableName, UsersTable); }
  // The users that have a password, read on the server's own connection.
  QSet<qint64> usersWithPassword() {
    QSet<qint64> with;
    auto cur = Module()->Connection().query(QStringLiteral(
        "select u_Num from _Users where u_Password is not null and u_Password <> ''"));
    while (cur->next())
      with.insert(cur->value(0).toInt64());
    return with;
  }
  static QVariant shown(const QSet<qint64>& with, const QVariant& key) {
    return !key.isNull() && with.contains(key.toLongLong()) ? QString::fromLatin1(PasswordShown) : QString();
  }
  void markPasswords(TProviderPacket& packet) {
    TProviderDataSet* ds = packet.Source();
    if (ds && isUsersTable(ds->TableName) && ds->FindField(QLatin1String(PasswordField)) &&
        ds->FindField(QLatin1String(KeyField)) && packet.RowCount() > 0) {
      const QSet<qint64> with = usersWithPassword();
      for (int r = 0; r < packet.RowCount(); ++r)
        packet.SetValue(r, QLatin1String(PasswordField), shown(with, packet.Value(r, QLatin1String(KeyField))));
    }
    // Rows of a source without details are never asked for: the packet
    // keeps them in its columns.
    if (!ds || ds->Details().empty())
      return;
    for (int r = 0; r < packet.RowCount(); ++r)
      for (auto& detail : packet.RowAt(r).Details)
        if (detail)
          markPasswords(*detail);
  }
  static void hashPassword(TDeltaRecord& rec) {
    const QString field = QString::fromLatin1(PasswordField);
    const int i = rec.FieldIndex(field);
    if (i < 0 || !rec.IsAssigned(field))
      return;
    const QString plain = rec.NewValue(field).toString();
    // An empty text stands for no password.
    if (plain.isEmpty())
      return;
    // Written in place: the hash is not one of the values sent back.
    rec.Row().New[size_t(i)] = HashUserPassword(plain);
  }
  // The value the row has after the change: the new one when written, else the stored one.
  static QVariant after(TDeltaRecord& rec, TUpdateKind kind, const char* column) {
    const QString name = QString::fromLatin1(column);
    if (rec.FieldIndex(name) >= 0 && rec.IsAssigned(name))
      return rec.NewValue(name);
    return kind == TUpdateKind::ukInsert ? QVariant() : rec.StoredValue(name);
  }
  void checkUserRow(TDeltaRecord& rec, TUpdateKind kind) {
    for (const char* set : {"u_GrantSet", "u_DenySet"}) {
      const QString name = QString::fromLatin1(set);
      if (rec.FieldIndex(name) >= 0 && rec.IsAssigned(name) && !rec.NewValue(name).isNull() &&
          !IsFacilitySetText(rec.NewValue(name).toString()))
        throw Exception(QString::fromUtf8(SBadFacilitySet));
    }
    if (rec.FieldIndex(QStringLiteral("u_ReportOnly")) >= 0 && after(rec, kind, "u_IsGroup").toBool() &&
        after(rec, kind, "u_ReportOnly").toBool())
      throw Exception(QString::fromUtf8(SReportOnlyGroup));
    // The log is the server's: the client's value is ignored.
    const bool created = kind == TUpdateKind::ukInsert;
    QString stored;
    if (!created) {
      auto cur = Module()->Connection().query(QStringLiteral("select u_ChangeLog from _Users where u_Num = ?"),
                                              {DbValue(rec.StoredValue(QLatin1String(KeyField)).toLongLong())});
      if (cur->next() && !cur->isNull(0))
        stored = cur->value(0).toString();
    }
    QString sidText, account;
    GetCallerToken(sidText, account);
    const QString log = PrependUserChangeLog(UserChangeLogEntry(created, account, DateTimeToStr(Now())), stored);
    const QString logField = QString::fromLatin1(LogField);
    if (rec.FieldIndex(logField) >= 0)
      rec.SetNewValue(logField, log);
    else
      pendingLog_ = log;
  }
  QString pendingLog_;
  static constexpr char UsersTable[] = "_Users";
  static constexpr char DenyListTable[] = "_UsersDenyList";
  static constexpr char SidField[] = "u_sid";
  static constexpr char LogField[] = "u_ChangeLog";
  static constexpr char KeyField[] = "u_Num";
  static constexpr char PasswordField[] = "u_Password";
  static constexpr char PasswordShown[] = "*****";
};

// The persistent fields of a definition table: its identity key, the order
// and the memo parts written only, the rest as usual.
struct TDefField {
  const char* Name;
  TFieldType Type;
  int Size = 0;
};

std::unique_ptr<TProviderDataSet> definitionDataSet(const char* name, const char* sql, const char* table,
                                                    const char* keyField, const char* orderField,
                                                    std::initializer_list<TDefField> fields) {
  auto ds = std::make_unique<TProviderDataSet>(QString::fromLatin1(name), QString::fromLatin1(sql),
                                               QString::fromLatin1(table));
  ds->AddField(QString::fromLatin1(keyField), TFieldType::ftInteger, DefaultProviderFlags | pfInKey,
               TAutoRefreshFlag::arAutoInc);
  ds->AddField(QString::fromLatin1(orderField), TFieldType::ftInteger, pfInUpdate);
  for (const TDefField& f : fields)
    ds->AddField(QString::fromLatin1(f.Name), f.Type, f.Type == TFieldType::ftWideMemo ? TProviderFlags(pfInUpdate) : DefaultProviderFlags,
                 TAutoRefreshFlag::arNone, f.Size);
  ds->SetParam(QStringLiteral("AKind"), 0, TFieldType::ftInteger);
  return ds;
}

}  // namespace

TDefinitionDSP::TDefinitionDSP(const QString& name, std::unique_ptr<TProviderDataSet> dataSet,
                               const QString& kindField, TKindRight canUseKind, std::function<bool()> canDelete,
                               const QString& orderField, const QString& builtInField)
    : TOrvaDSP(name, std::move(dataSet)),
      kindField_(kindField),
      orderField_(orderField),
      builtInField_(builtInField),
      canUseKind_(std::move(canUseKind)),
      canDelete_(std::move(canDelete)) {
  OnCanInsertRecord = [this](TCustomOrvaDSP*, TProviderDataSet*, TDeltaRecord& rec) {
    checkKind(rec.NewValue(kindField_));
  };
  OnCanModifyRecord = [this](TCustomOrvaDSP*, TProviderDataSet*, TDeltaRecord& rec) {
    checkKind(rec.StoredValue(kindField_));
    const bool kindChanges = changes(rec, kindField_);
    if (kindChanges)
      checkKind(rec.NewValue(kindField_));
    // The client asks for a chord before these; the server decides.
    if (!builtInField_.isEmpty() && (kindChanges || changes(rec, builtInField_)))
      RequireCallerAdministrator();
  };
  OnCanDeleteRecord = [this](TCustomOrvaDSP*, TProviderDataSet*, TDeltaRecord& rec) {
    checkKind(rec.StoredValue(kindField_));
    if (!canDelete_())
      dpRefuse();
    if (!builtInField_.isEmpty() && !rec.StoredValue(builtInField_).isNull())
      throw Exception(QString::fromUtf8(SNoDeleteBuiltInFormDef));
  };
}

bool TDefinitionDSP::changes(TDeltaRecord& rec, const QString& field) {
  if (rec.FieldIndex(field) < 0 || !rec.IsAssigned(field))
    return false;
  const QVariant before = rec.StoredValue(field), after = rec.NewValue(field);
  if (before.isNull() || after.isNull())
    return before.isNull() != after.isNull();
  return before.toLongLong() != after.toLongLong();
}

void TDefinitionDSP::DoBeforeUpdateRecord(TProviderDataSet* SourceDS, TDeltaRecord& DeltaDS, TUpdateKind UpdateKind,
                                          bool& Applied) {
  TOrvaDSP::DoBeforeUpdateRecord(SourceDS, DeltaDS, UpdateKind, Applied);
  if (UpdateKind != TUpdateKind::ukInsert || orderField_.isEmpty() || DeltaDS.FieldIndex(orderField_) < 0 ||
      !DeltaDS.NewValue(orderField_).isNull() || !Module())
    return;
  // After the rows of its kind: read in the apply's own transaction.
  const QString table = DataSet()->TableName;
  auto cur = Module()->Connection().query(
      QStringLiteral("select max(%1) from %2 where %3 = ?").arg(orderField_, table, kindField_),
      {DbValue(DeltaDS.NewValue(kindField_).toLongLong())});
  qint64 last = 0;
  if (cur->next() && !cur->value(0).isNull())
    last = cur->value(0).toInt64();
  DeltaDS.SetNewValue(orderField_, QVariant(qlonglong(last + 1)));
}

void TDefinitionDSP::checkKind(const QVariant& kind) const {
  if (!canUseKind_(kind.toInt()))
    dpRefuse();
}

void TDefinitionDSP::DoGetRecordsXML(TDOMDocument& ReqXML, TDOMDocument& RepXML, int& Count, int& Options,
                                     QString& CommandText, QByteArray& Params, QString& OwnerData) {
  TOrvaDSP::DoGetRecordsXML(ReqXML, RepXML, Count, Options, CommandText, Params, OwnerData);
  // The kind the call reads: the client's value, else the dataset's own.
  QVariant kind = ownKind();
  for (const TPackedValue& p : UnpackValues(Params))
    if (p.Name.compare(QLatin1String("AKind"), Qt::CaseInsensitive) == 0)
      kind = p.Value;
  checkKind(kind);
}

QVariant TDefinitionDSP::ownKind() const {
  const TPackedValue* own = DataSet()->FindParam(QStringLiteral("AKind"));
  return own ? own->Value : QVariant();
}

void TDefinitionDSP::DoRowRequestXML(TDOMDocument& ReqXML, TDOMDocument& RepXML, QString& OwnerData) {
  checkKind(ownKind());
  TOrvaDSP::DoRowRequestXML(ReqXML, RepXML, OwnerData);
}

void TDefinitionDSP::DoSearchRequest(TDOMDocument& ReqXML, TDOMDocument& RepXML, int& ErrNo, QString& ErrStr,
                                     bool& Handled) {
  checkKind(ownKind());
  TOrvaDSP::DoSearchRequest(ReqXML, RepXML, ErrNo, ErrStr, Handled);
}

// The rows a read withholding columns ("table.column") reads each of their
// tables through: every column of the table (or view) as it stands, a
// withheld one as null under its own name. The withheld columns are
// amounts, stored as integers on both backends. The columns are read on
// the connection of the client's statements, so the rows stay within the
// caller's scopes.
static DbTableMasks withheldRows(DbConnection& c, const QStringList& withheld) {
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  QMap<QString, QSet<QString>> byTable;
  QHash<QString, QString> spelled;
  for (const QString& item : withheld) {
    const QString table = item.section(QLatin1Char('.'), 0, 0), column = item.section(QLatin1Char('.'), 1);
    if (!plain.match(table).hasMatch() || !plain.match(column).hasMatch())
      throw EAppServerError(QStringLiteral("Sys Error: a withheld column is not a plain name: %1").arg(item));
    byTable[table.toLower()].insert(column.toLower());
    spelled.insert(table.toLower(), table);
  }
  DbTableMasks masks;
  const QString none = QStringLiteral("cast(null as %1) as ").arg(c.dialect().moneyType());
  for (auto t = byTable.cbegin(); t != byTable.cend(); ++t) {
    const QString table = spelled.value(t.key());
    auto cur = c.query(QStringLiteral("select * from %1 where 1 = 0").arg(table));
    QStringList items;
    for (int i = 0; i < cur->fieldCount(); ++i) {
      const QString name = cur->fieldName(i);
      // A plain name as it stands: PostgreSQL folds it as the schema did.
      const QString written = plain.match(name).hasMatch() ? name : c.dialect().quoteIdentifier(name);
      items << (t.value().contains(name.toLower()) ? none + written : written);
    }
    masks.insert(t.key(), QStringLiteral("(select %1 from %2)").arg(items.join(QStringLiteral(", ")), table));
  }
  return masks;
}

// The note and standard descriptions an account or a detail row is given
// stay within what the screens allow, whichever client wrote them.
static void checkAccTextSizes(const QString& table, TDeltaRecord& rec) {
  const bool detail = table.compare(QLatin1String("_Dets"), Qt::CaseInsensitive) == 0;
  if (!detail && table.compare(QLatin1String("_Accs"), Qt::CaseInsensitive) != 0)
    return;
  const QString prefix = QLatin1String(detail ? "det_" : "acc_");
  auto written = [&](const char* column) {
    const QString name = prefix + QLatin1String(column);
    return rec.FieldIndex(name) >= 0 && rec.IsAssigned(name) ? rec.NewValue(name) : QVariant();
  };
  CheckAccTextSizes(detail, written("Note"), written("StdDescs"));
}

void AddModuleProviders(TOrvaVQSrvDM& dm) {
  auto dsp = std::make_unique<TServerDynamicDSP>();
  dsp->Options = dsp->Options | poIncFieldProps | poCascadeDeletes | poCascadeUpdates | poAutoRefresh |
                 poPropogateChanges;
  dsp->OnCheckDDId = [&dm](TDynamicDSP* s, bool, bool&) {
    if (!dm.RequestEval().CheckDDId(s->DDId, s->TableName))
      throw Exception(QString::fromLatin1(SPrivilegedInstruction));
  };
  dsp->OnCheckDetailTable = [&dm](TDynamicDSP* s, const QString& dsName, const QString& tableName) {
    if (!dm.RequestEval().CheckDetailTable(s->DDId, dsName, tableName))
      throw Exception(QString::fromLatin1(SPrivilegedInstruction));
  };
  dsp->OnCanGetRecords = [&dm](TDynamicDSP* s) {
    if (!dm.RequestEval().CanGetRecords(s->DDId))
      dpRefuse();
  };
  // What the caller's rights withhold of a definition's columns reads null
  // in every statement of the read, whatever the client wrote.
  dsp->OnPrepareRead = [&dm](TDynamicDSP* s, TDOMDocument&) {
    const QStringList withheld = dm.RequestEval().WithheldColumns(s->DDId);
    if (!withheld.isEmpty())
      s->CallTableMasks = withheldRows(dm.ReadOnlyConnection(), withheld);
  };
  // A user who holds no software kind at full use works on reports only:
  // the screens refuse his changes, and so does the server.
  dsp->OnCanInsertRecord = [&dm](TDynamicDSP* s, TProviderDataSet* source, TDeltaRecord& rec) {
    if (!dm.RequestEval().HasAnyFullSW() || !dm.RequestEval().CanInsertRecord(s->DDId, source ? source->Name : QString(), TDeltaValues(rec, dm.Connection())))
      dpRefuse();
    checkAccTextSizes(s->TableName, rec);
  };
  dsp->OnCanModifyRecord = [&dm](TDynamicDSP* s, TProviderDataSet* source, TDeltaRecord& rec) {
    if (!dm.RequestEval().HasAnyFullSW() || !dm.RequestEval().CanModifyRecord(s->DDId, source ? source->Name : QString(), TDeltaValues(rec, dm.Connection())))
      dpRefuse();
    checkAccTextSizes(s->TableName, rec);
  };
  dsp->OnCanDeleteRecord = [&dm](TDynamicDSP* s, TProviderDataSet* source, TDeltaRecord& rec) {
    if (!dm.RequestEval().HasAnyFullSW() || !dm.RequestEval().CanDeleteRecord(s->DDId, source ? source->Name : QString(), TDeltaValues(rec, dm.Connection())))
      dpRefuse();
  };
  dm.AddOrvaProvider(std::move(dsp));

  auto add = [&dm](const char* name, std::unique_ptr<TProviderDataSet> ds, const char* kindField,
                   TDefinitionDSP::TKindRight canUse, int deleteFacility, const char* orderField,
                   const char* builtInField = "") {
    const QString order = QString::fromLatin1(orderField);
    dm.AddOrvaProvider(std::make_unique<TDefinitionDSP>(
        QString::fromLatin1(name), std::move(ds), QString::fromLatin1(kindField), std::move(canUse),
        [&dm, deleteFacility] { return dm.RequestEval().HasFacility(deleteFacility); }, order,
        QString::fromLatin1(builtInField)));
  };
  add(ZfdDPName,
      definitionDataSet("ZfdDS", "select * from _FormDef where fd_Kind = :AKind order by fd_Order", "_FormDef", "fd_Num",
                        "fd_Order",
                        {{"fd_OrvaId", TFieldType::ftInteger},
                         {"fd_Name", TFieldType::ftWideString, 60},
                         {"fd_Kind", TFieldType::ftInteger},
                         {"fd_FormDfm", TFieldType::ftWideMemo},
                         {"fd_MstHdrDfm", TFieldType::ftWideMemo},
                         {"fd_DetHdrDfm", TFieldType::ftWideMemo},
                         {"fd_DetDfm", TFieldType::ftWideMemo},
                         {"fd_DetFtrDfm", TFieldType::ftWideMemo},
                         {"fd_MstFtrDfm", TFieldType::ftWideMemo}}),
      "fd_Kind", [&dm](int k) { return dm.RequestEval().CanUseFormDefKind(k); }, 19, "fd_Order", "fd_OrvaId");
  add(ZpdDPName,
      definitionDataSet("ZpdDS",
                        "select * from _PrnTemplate where (pt_Kind = 0) or (pt_Kind = :AKind) "
                        "order by pt_Kind, pt_ParentNum, pt_Order",
                        "_PrnTemplate", "pt_Num", "pt_Order",
                        {{"pt_OrvaId", TFieldType::ftInteger},
                         {"pt_Desc", TFieldType::ftWideString, 60},
                         {"pt_Kind", TFieldType::ftInteger},
                         {"pt_Dfm", TFieldType::ftWideMemo},
                         {"pt_ParentNum", TFieldType::ftInteger}}),
      "pt_Kind", [&dm](int k) { return dm.RequestEval().CanUsePrnTemplateKind(k); }, 21, "", "pt_OrvaId");
  add(MDDPName,
      definitionDataSet("MDDS", "select * from _PrnMetaData where (pmd_Kind = :AKind) order by pmd_Order",
                        "_PrnMetaData", "pmd_Num", "pmd_Order",
                        {{"pmd_OrvaId", TFieldType::ftInteger},
                         {"pmd_Desc", TFieldType::ftWideString, 60},
                         {"pmd_Kind", TFieldType::ftInteger},
                         {"pmd_Dfm", TFieldType::ftWideMemo},
                         {"pmd_TemplateNum", TFieldType::ftInteger}}),
      "pmd_Kind", [&dm](int k) { return dm.RequestEval().CanUseMDKind(k); }, 20, "", "pmd_OrvaId");
}
