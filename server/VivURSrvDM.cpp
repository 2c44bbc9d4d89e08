/*
 * Adds the accounting side to the general server module: it registers the numbered requests, the
 * definition providers and the hooks on the dynamic provider. A request handler first asks for the
 * caller's facilities, then compares the stored voucher's department, state, date and edit lock
 * with his rights, and only then calls the operation in the worker class. The checks read the
 * voucher from the database and not from the request, which mostly just names a key. Some
 * decisions are left to hooks such as ArtStoredRules and ArtDateRights; while one of these is not
 * set, the requests that need it are refused. The constructor fixes the order of set-up, with the
 * other modules attached last.
 */
#include "server/VivURSrvDM.h"

#include "platform/rtl/Literal.h"
#include "server/RemoteRequests.h"

#include "client/TBLCptDef.h"

#include "client/AccRequestEval.h"
#include "core/DynamicDSP.h"
#include "core/XMLUtils.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbDialect.h"
#include "platform/db/DbError.h"
#include "platform/db/DbServer.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/DOMDocument.h"
#include "server/AccArtProcs.h"
#include "server/AccTreeProcs.h"
#include "server/AutoArtMngr.h"
#include "server/DefinitionProviders.h"
#include "server/GeneralRequests.h"
#include "server/ModuleSeam.h"
#include "server/OrvaSrvWorker.h"
#include "server/SWArtsVerifier.h"
#include "server/SessionRequests.h"
#include "server/VivURSrvWorker.h"

#include <QSet>

namespace {

[[noreturn]] void vusdRefuse() { throw Exception(QString::fromUtf8(SAccessLevelError)); }

// The accounting settings of a login: column, attribute, how it is written.
enum class TSysInfKind { Value, Text, Date, Flag, DateIfSet, TextIfSet };
struct TSysInfColumn {
  const char* Column;
  const char* Attr;
  TSysInfKind Kind;
};

// WriteSysInfo selects the columns in this order and reads them back by index, so one entry here
// adds both the column and its attribute. The kind decides what a null does: Date writes 0, while
// DateIfSet and TextIfSet leave the attribute out.
const TSysInfColumn kSysInf[] = {
    {"orvsys_Name", "CName", TSysInfKind::Text},
    {"orvsys_AccRootDigitCount", "AccRDC", TSysInfKind::Value},
    {"orvsys_AccMainLevel", "AccML", TSysInfKind::Value},
    {"orvsys_AccDefaultMainNumDigitCount", "AccMDC", TSysInfKind::Value},
    {"orvsys_AccDefaultDetNumDigitCount", "AccDDC", TSysInfKind::Value},
    {"orvsys_AccDefaultLevelCount", "AccDLC", TSysInfKind::Value},
    {"orvsys_DetRootDigitCount", "DetRDC", TSysInfKind::Value},
    {"orvsys_DetMainLevel", "DetML", TSysInfKind::Value},
    {"orvsys_DetDefaultDigitCount", "DetDDC", TSysInfKind::Value},
    {"orvsys_DetDefaultLevelCount", "DetDLC", TSysInfKind::Value},
    {"orvsys_StartDate", "SDate", TSysInfKind::Date},
    {"orvsys_ResetArtNumEachYear", "RNum", TSysInfKind::Flag},
    {"orvsys_StartDateIsFarsi", "FDate", TSysInfKind::Flag},
    {"orvsys_PostedDate", "PDate", TSysInfKind::DateIfSet},
    {"orvsys_OtherName", "COName", TSysInfKind::TextIfSet},
    {"orvsys_LockedDate", "LckDate", TSysInfKind::DateIfSet},
    {"orvsys_FinalizeArtOrder", "FAOrder", TSysInfKind::Flag},
    {"orvsys_NewArtsOperational", "NAOp", TSysInfKind::Flag},
    {"orvsys_AllowEmptyDraftArts", "AEDA", TSysInfKind::Flag},
    {"orvsys_MainCurr", "MCurr", TSysInfKind::Value},
    {"orvsys_Settings", "Setts", TSysInfKind::Text},
    {"orvsys_SettingsVer", XMLSysSettingsVerAttr, TSysInfKind::Value},
    {"orvsys_MatRootDigitCount", "MatRDC", TSysInfKind::Value},
    {"orvsys_MatDefaultDigitCount", "MatDDC", TSysInfKind::Value},
    {"orvsys_MatDefaultLevelCount", "MatDLC", TSysInfKind::Value},
    {"orvsys_ICRootDigitCount", "ICRDC", TSysInfKind::Value},
    {"orvsys_ICDefaultDigitCount", "ICDDC", TSysInfKind::Value},
    {"orvsys_ICDefaultLevelCount", "ICDLC", TSysInfKind::Value},
    {"orvsys_GeoLocRootDigitCount", "GLRDC", TSysInfKind::Value},
    {"orvsys_GeoLocDefaultDigitCount", "GLDDC", TSysInfKind::Value},
    {"orvsys_GeoLocDefaultLevelCount", "GLDLC", TSysInfKind::Value},
    {"orvsys_AllowCustICMismatch", "ACICM", TSysInfKind::Flag},
    {"orvsys_CheckCustCreInPreArts", "CCCIPA", TSysInfKind::Flag},
    {"orvsys_LastManInvoiceSeries", "LMIS", TSysInfKind::Value},
    {"orvsys_LastManInvoiceNum", "LMIN", TSysInfKind::Value},
    {"orvsys_CheckCustCre", "CCCre", TSysInfKind::Value},
    {"orvsys_WDateIsLatin", "WDateL", TSysInfKind::Flag},
    {"orvsys_WBaseYear", "WBaseY", TSysInfKind::Value},
    {"orvsys_WBaseMonth", "WBaseM", TSysInfKind::Value},
    {"orvsys_OrgUnitRootDigitCount", "OURDC", TSysInfKind::Value},
    {"orvsys_OrgUnitDefaultDigitCount", "OUDDC", TSysInfKind::Value},
    {"orvsys_OrgUnitDefaultLevelCount", "OUDLC", TSysInfKind::Value},
    {"orvsys_WeekEndHolidays", "WEH", TSysInfKind::Value},
};

// Extends the general login replies with the user's default centres and the accounting settings.
// It holds a reference to the module that registers it, so it must not be used after that module
// is gone.
class TVivURSessionRequests : public TSessionRequests {
 public:
  explicit TVivURSessionRequests(TVivURSrvDM& dm) : TSessionRequests(dm), vdm_(dm) {}

  void WriteUserInfo(const QString& dbName, const TDOMNode& reply) override {
    TSessionRequests::WriteUserInfo(dbName, reply);
    const int num = vdm_.RequestEval().UserInf().Num;
    // There is no user record to look centres up by, so the reply keeps only what the base class
    // wrote.
    if (num == -1)
      return;
    DbConnection& conn = vdm_.Connection();
    // Roles are bits of ic_Roles: 0 the default centre, 5 servicing.
    auto centre = [&](const char* flag, int roleBit) -> DbValue {
      // Both marks are read through one statement that differs in the flag column and the role
      // bit. Bit 5 has the value 32, so a centre with roles 33 suits both uses and one with roles
      // 1 only the first. If several centres are marked, the lowest code wins. A marked centre
      // that is not operational (ic_CDC other than 0) or has lost the role is passed over.
      return conn.scalar(QStringLiteral("select ui_InvCenterKey from _UserInvCenter inner join _InvCenters on ui_InvCenterKey = ic_Key "
                                        "where (ui_UserNum = ?) and (ic_CDC = 0) and (%1 = 1) and (%2 <> 0) order by ic_Code %3")
                             .arg(QString::fromLatin1(flag), conn.dialect().bitTest(QString::number(roleBit), QStringLiteral("ic_Roles")),
                                  conn.dialect().limitClause(1)),
                         {DbValue(num)});
    };
    const DbValue ic = centre("ui_IsDefault", 0);
    if (!ic.isNull())
      reply.setAttribute(l1("UDIC"), ic.toInt());
    const DbValue servicer = centre("ui_IsDefServicer", 5);
    if (!servicer.isNull())
      reply.setAttribute(l1("UDSrvcr"), servicer.toInt());
  }

  void WriteSysInfo(const QString& dbName, const TDOMNode& reply) override {
    // An empty name keeps the database the session is already in.
    if (!dbName.isEmpty())
      vdm_.SelectDatabase(dbName);
    DbConnection& conn = vdm_.Connection();
    QStringList cols;
    for (const TSysInfColumn& c : kSysInf)
      cols << QString::fromLatin1(c.Column);
    auto cur = conn.query(QStringLiteral("select %1 from _orva_SysInf").arg(cols.join(QStringLiteral(", "))));
    if (cur->next()) {
      for (int i = 0; i < int(std::size(kSysInf)); ++i) {
        const TSysInfColumn& c = kSysInf[i];
        const DbValue v = cur->value(i);
        const QString name = l1(c.Attr);
        switch (c.Kind) {
          case TSysInfKind::Value: reply.setAttribute(name, v.toInt()); break;
          case TSysInfKind::Flag: reply.setAttribute(name, v.toBool()); break;
          case TSysInfKind::Date: reply.setAttribute(name, v.isNull() ? 0.0 : double(v.toDateTime())); break;
          case TSysInfKind::Text: reply.setAttribute(name, EscapeXMLText(v.toString())); break;
          case TSysInfKind::DateIfSet:
            if (!v.isNull())
              reply.setAttribute(name, double(v.toDateTime()));
            break;
          case TSysInfKind::TextIfSet:
            if (!v.isNull())
              reply.setAttribute(name, EscapeXMLText(v.toString()));
            break;
        }
      }
    } else {
      reply.setAttribute(l1("CName"), QString::fromLatin1(SUnknownDatabase));
    }
    // The cursor is closed before the next statement runs on the same connection.
    cur.reset();
    const DbValue last = conn.scalar(QStringLiteral("select max(art_Date) from _Arts"));
    reply.setAttribute(l1("LDate"), last.isNull() ? 0.0 : double(last.toDateTime()));
  }

  // Without ListsEveryDatabase only the local database counts as the caller's own, whatever the
  // base class would say.
  bool IsOwnDatabase(const QString& dbName) override {
    if (vdm_.ListsEveryDatabase)
      return TSessionRequests::IsOwnDatabase(dbName);
    return dbName == TVivURSrvDM::GetLocalDBName();
  }

  // The caller's list of names is dropped and an empty one is passed on.
  QString GetSysInfSQL(const QStringList&, QVector<DbValue>& params) override {
    // Every database of the list, whoever asks.
    return TSessionRequests::GetSysInfSQL({}, params);
  }

  int GetSWAppKind(int kind) override { return vdm_.AppKindOf(kind); }

 private:
  TVivURSrvDM& vdm_;
};

// The stored definition datasets of the payroll-aware providers.
std::unique_ptr<TProviderDataSet> vusdDefinitionDataSet(
    const char* name, const QString& sql, const char* table, const char* keyField, const char* orderField,
    std::initializer_list<std::pair<const char*, TFieldType>> fields, const char* prgPrefix) {
  // Describes one definition table to its provider. The key is generated by the database. The
  // order field and the memo texts carry pfInUpdate alone: they are written but not flagged for
  // finding the stored row. Both parameters start at 0, so a client that sends no transaction kind
  // asks for the definitions that have none.
  auto ds = std::make_unique<TProviderDataSet>(QString::fromLatin1(name), sql, QString::fromLatin1(table));
  ds->AddField(QString::fromLatin1(keyField), TFieldType::ftInteger, DefaultProviderFlags | pfInKey, TAutoRefreshFlag::arAutoInc);
  ds->AddField(QString::fromLatin1(orderField), TFieldType::ftInteger, pfInUpdate);
  for (const auto& [field, type] : fields)
    ds->AddField(QString::fromLatin1(field), type, type == TFieldType::ftWideMemo ? TProviderFlags(pfInUpdate) : DefaultProviderFlags);
  if (prgPrefix) {
    // The joined program's code and caption are read, never written.
    ds->AddField(QString::fromLatin1(prgPrefix) + QStringLiteral("_PrgCode"), TFieldType::ftInteger, TProviderFlags());
    ds->AddField(QString::fromLatin1(prgPrefix) + QStringLiteral("_PrgCodeName"), TFieldType::ftWideString, TProviderFlags(),
                 TAutoRefreshFlag::arNone, 255);
  }
  ds->SetParam(QStringLiteral("AKind"), 0, TFieldType::ftInteger);
  ds->SetParam(QStringLiteral("ATransKindKey"), 0, TFieldType::ftInteger);
  return ds;
}

// The facilities of the owning module (OWS) by request column: 103; 106
// and 107; 112 (required, then the one that frees the departments).
// Editing a voucher: the module's edit facility, the one for another
// department's vouchers and, where the module has one, for another user's
// (0: none).
struct TOwnerRights {
  // These lists only refer to their elements. That holds for the static table below, whose
  // elements live as long as it does; a TOwnerRights filled from a temporary list would be left
  // pointing at nothing.
  std::initializer_list<int> Reorder;
  std::initializer_list<int> Copy;  // empty: the module has none
  int Move, MoveAnyDept;
  int Edit, EditOtherDept, EditOtherUser;
};

// The position is the module number sent as OWS, in the order of the names in GetSWName. For
// module 1, copying lines needs one of 299, 300 and 301, and moving a voucher needs 310, or 310
// and 319 to move it past any department.
const TOwnerRights kOwnerRights[] = {
    {{102, 103, 104}, {102, 103, 104}, 114, 134, 104, 128, 106},
    {{299, 300, 301}, {299, 300, 301}, 310, 319, 301, 316, 0},
    {{450}, {}, 455, 462, 450, 460, 0},
    {{608}, {}, 613, 620, 608, 618, 0},
    {{873}, {873}, 882, 891, 873, 888, 0},
};

// The range test guards the index, since the number comes straight from the request.
const TOwnerRights& ownerRights(int owner) {
  if (owner < 0 || owner >= int(std::size(kOwnerRights)))
    throw Exception(QString::fromLatin1(SSoftwareNotImplemented));
  return kOwnerRights[owner];
}

// The voucher editor's edit lock (request 17 to 20, kind 1).
constexpr int kArtEditLock = 1;
// Reading the documents of every department.
constexpr int kReadOtherDepts = 216;
// Reading the documents of other fiscal years.
constexpr int kReadOtherYears = 215;
// Changing the fiscal year the session works in.
constexpr int kChangeWorkingFY = 217;
// Editing an accounting voucher of another department.
constexpr int kEditOtherDeptArts = 128;

// Null means either a voucher without a department or no such voucher. The callers skip the
// department test on null, so reporting a missing voucher is left to the operation that follows.
DbValue storedArtDept(DbConnection& conn, int key) {
  return conn.scalar(QStringLiteral("select art_Dept from _Arts where art_Key = ?"), {DbValue(key)});
}

const TRenumTarget kAccTree{"_Accs", "acc_Key", "acc_ParentKey", "acc_Num", "acc_Code"};
const TRenumTarget kDetTree{"_Dets", "det_Key", "det_ParentKey", "det_Num", "det_Code"};

}  // namespace

// A number outside the five names gives the system's own name, so any number can be asked.
QString TVivURSrvDM::GetSWName(int kind) {
  static const char* const kNames[] = {"حسابداري", "دريافت و پرداخت", "انبار", "فروش", "دستمزد"};
  return kind >= 0 && kind < int(std::size(kNames)) ? QString::fromUtf8(kNames[kind]) : QString::fromUtf8(SSystemSWName);
}

// The whole table is reset and filled under the exclusive lock, so readers that take the lock do
// not meet it half filled. Kinds above 4 are left in their default state.
void TVivURSrvDM::RegisterSoftwareKinds(TUserSessions& sessions) {
  TSharedData::WriteSection w(sessions);
  for (auto& sw : sessions.SWTable)
    sw = TSessionsSWInf();
  for (int k = 0; k <= 4; ++k)
    sessions.SWTable[size_t(k)] = {true, GetSWName(k)};
}

TVivURSrvDM::TVivURSrvDM(DbServer& server, const QString& defaultDatabase, TUserSessions& sessions)
    : TOrvaVQSrvDM(server, defaultDatabase, sessions) {
  AccTrees::RegisterProcedures();
  AccArts::RegisterProcedures();
  AccTrees::AddRules(RowRules);
  AccArts::AddRules(RowRules);
  RegisterSessionRequests(*this, std::make_shared<TVivURSessionRequests>(*this));
  registerRequests();
  addProviders();
  hookTheDSP();
  // This hook asks for no facility itself. Handle129 makes those checks before calling it, and any
  // other caller would have to do the same. CheckSettings runs before Run, so that settings it
  // raises on create no vouchers.
  AutoArts = [this](TDOMDocument& req, int userNum, TDOMDocument& rep) {
    // The request's own reads: facility 125 decides, not the caller's scopes.
    TAutoArtMngr builder(Connection(), UnconfinedReadOnlyConnection(), RowRules, userNum, req.documentElement());
    builder.CheckSettings();
    rep.documentElement().setAttribute(l1("Cnt"), builder.Run());
  };
  // The modules' requests, rules and hooks come last: a module may chain
  // onto a provider event set above.
  AttachAccountingServerModules(*this);
}

TVivURSrvDM::~TVivURSrvDM() = default;

// A class that is not in the table raises, so a new instance class needs an entry here before
// anyone can use it. Several classes may share one facility, as the four with 1028 do.
void TVivURSrvDM::CheckInstanceClassRight(const QString& className) {
  static const std::pair<const char*, int> kClasses[] = {
      {"TAccExTrImpDef", 291}, {"TCFCWizard", 361}, {"TCFCDocFollow", 576}, {"TMatAmountFormula", 825}, {"TWFixImpDef", 1028},
      {"TWWRImpDef", 1028},    {"TWBPWRImpDef", 1028}, {"TWTRImpDef", 1028}, {"TTBLDef", 1160},          {"TATTagsDef", 1240},
      {"TTBLCptDef", 1241}};
  for (const auto& [name, facility] : kClasses)
    if (className == QLatin1String(name)) {
      need(facility);
      return;
    }
  throw Exception(QString::fromLatin1(SUnknownInstanceClass));
}

// A check registered for the class by a module goes first and is then the only one. Otherwise only
// the concept definitions are tested here, and the text of other classes passes on as it is.
void TVivURSrvDM::CheckInstanceText(const QString& className, const QString& dfm) {
  if (const TInstanceTextCheck check = FindInstanceTextCheck(className)) {
    check(dfm);
    return;
  }
  if (className != QLatin1String(STBLCptDefClassName))
    return;
  // The object has no owner, so the deleter frees it on every way out, also when reading the text
  // raises.
  std::unique_ptr<TTBLCptDef, void (*)(TTBLCptDef*)> def(Create<TTBLCptDef>(nullptr), [](TTBLCptDef* d) { d->Free(); });
  try {
    // A trial reading: the result is thrown away and only the question whether the text can be
    // read matters. The reader's message is kept inside the new one, so the user learns what is
    // wrong.
    ReadTBLCptDefText(dfm, def.get());
  } catch (const Exception& e) {
    throw Exception(QStringLiteral("The concept definitions cannot be stored: %1").arg(e.Message));
  }
}

bool TVivURSrvDM::IsSingleInstanceClass(const QString& className) {
  return className == QLatin1String(STBLCptDefClassName);
}

// The owner has every department. Others have those listed in their auxDepartments items.
bool TVivURSrvDM::IsDeptAllowed(int dept) {
  const TUserInf& u = RequestEval().UserInf();
  return u.IsOwner || u.HasAuxItem(auxDepartments, dept);
}

void TVivURSrvDM::need(int facility) {
  if (!RequestEval().HasFacility(facility))
    vusdRefuse();
}

// One facility of the list is enough. An empty list refuses everybody, which is why needOwner
// handles a module without a copy right separately.
void TVivURSrvDM::needAny(std::initializer_list<int> facilities) {
  for (int f : facilities)
    if (RequestEval().HasFacility(f))
      return;
  vusdRefuse();
}

// Column 103 takes the reorder list, and the other columns (the callers pass 106 and 107) take the
// copy list. For modules 2 and 3 that list is empty, so copying raises "not implemented" and not
// "no access".
void TVivURSrvDM::needOwner(int owner, int column) {
  const TOwnerRights& r = ownerRights(owner);
  if (column == 103)
    needAny(r.Reorder);
  else if (r.Copy.size() == 0)
    throw Exception(QString::fromLatin1(SSoftwareNotImplemented));
  else
    needAny(r.Copy);
}

// Decides whether the caller may add lines to this voucher. The tests run from existence through
// rights to state and lock, so a caller without the right is told that and not who is editing the
// voucher.
void TVivURSrvDM::checkLineTarget(int owner, int artKey) {
  auto cur = Connection().query(
      QStringLiteral("select art_Dept, art_State, art_InserterNum from _Arts where art_Key = ?"), {DbValue(artKey)});
  if (!cur->next())
    throw Exception(QString::fromUtf8(SArtNotFoundByOther));
  const DbValue dept = cur->value(0), inserter = cur->value(2);
  const int state = cur->value(1).toInt();
  // The values were taken out above. The cursor is closed first because the checks that follow may
  // use the connection.
  cur.reset();
  const TOwnerRights& r = ownerRights(owner);
  need(r.Edit);
  if (!dept.isNull() && !IsDeptAllowed(dept.toInt()))
    need(r.EditOtherDept);
  // A voucher with no recorded author counts as another user's. In module 0, user 9 needs facility
  // 106 for a voucher made by user 7. The other modules have 0 here and skip the test.
  if (r.EditOtherUser && (inserter.isNull() || inserter.toInt() != RequestEval().UserInf().Num))
    need(r.EditOtherUser);
  // Only state 0 accepts new lines.
  if (state != 0)
    throw Exception(QString::fromUtf8(SServerAddNeedsDraft));
  refuseWhileEditedElsewhere(artKey);
}

void TVivURSrvDM::checkCopySource(int artKey) {
  // The caller's own statements must read it (department, fiscal year,
  // the voucher-reading facility): one they do not read is a missing one.
  if (!callerReadsArt(artKey))
    throw Exception(QString::fromUtf8(SArtNotFoundByOther));
}

// Asks through ReadOnlyConnection, the connection that carries the caller's read limits, and not
// through Connection as checkLineTarget does. A voucher outside his scope simply gives no row.
bool TVivURSrvDM::callerReadsArt(int artKey) {
  return !ReadOnlyConnection()
              .scalar(QStringLiteral("select art_Key from _Arts where art_Key = ?"), {DbValue(artKey)})
              .isNull();
}

void TVivURSrvDM::Handle106(TDOMDocument& req, TDOMDocument& rep) {
  const TDOMNode r = req.documentElement();
  const int owner = GetXMLAttrInt(r, l1("OWS"));
  // The order is the module's copy right, then the voucher that receives the lines (DKey), then
  // the one they come from (SKey). The source need only be readable, so its state and edit lock
  // are not asked.
  needOwner(owner, 106);
  checkLineTarget(owner, GetXMLAttrInt(r, l1("DKey")));
  checkCopySource(GetXMLAttrInt(r, l1("SKey")));
  TVivURSrvWorker::CopyArt(Connection(), req, rep);
}

void TVivURSrvDM::Handle107(TDOMDocument& req) {
  const TDOMNode r = req.documentElement();
  const int owner = GetXMLAttrInt(r, l1("OWS"));
  needOwner(owner, 107);
  // Here the lines come with the request and not from another voucher, so only the target is
  // checked.
  checkLineTarget(owner, GetXMLAttrInt(r, l1("Key")));
  TVivURSrvWorker::MultiAddArt(Connection(), req);
}

// Totals and their undoing (130 to 132) change a voucher's lines: the
// server asks what the editor's commands ask (285, and 286 to undo; full use
// of accounting), and that the voucher is one the caller reads, that no
// other session is editing it, and that the line undone is the voucher's.
void TVivURSrvDM::Handle130To132(int reqNo, TDOMDocument& req) {
  // 285 is needed by all three requests, and 286 as well by the two that undo.
  need(285);
  if (reqNo != 130)
    need(286);
  if (!RequestEval().IsSWFullUse(0))
    vusdRefuse();
  DbConnection& conn = Connection();
  const TDOMNode r = req.documentElement();
  const int key = GetXMLAttrInt(r, l1("AKey"));
  auto cur =
      conn.query(QStringLiteral("select art_Dept, art_State, art_Date from _Arts where art_Key = ?"), {DbValue(key)});
  if (!cur->next())
    throw Exception(QString::fromUtf8(SArtNotFoundByOther));
  const DbValue dept = cur->value(0);
  const int state = cur->value(1).toInt();
  const TDateTime date = cur->value(2).toDateTime();
  // Closed once the three values are out, because the calls below run statements on the same
  // connection.
  cur.reset();
  // The editor's save rules: another department is read and edited with
  // the facilities for it.
  if (!dept.isNull() && !IsDeptAllowed(dept.toInt()) &&
      (!RequestEval().HasFacility(kReadOtherDepts) || !RequestEval().HasFacility(kEditOtherDeptArts)))
    vusdRefuse();
  refuseWhileEditedElsewhere(key);
  // The hook holds the rules on state and date. Without it nothing could judge them, so the
  // request is refused.
  if (!ArtStoredRules)
    vusdRefuse();
  // The fourth argument is true when the caller may read other fiscal years or change the one he
  // works in; either facility will do.
  ArtStoredRules(conn, state, date,
                 RequestEval().HasFacility(kReadOtherYears) || RequestEval().HasFacility(kChangeWorkingFY),
                 callerWriter());
  // The checks above concern the voucher in AKey, while request 132 also names a line in TKey.
  // Without this test the rights would be checked on one voucher and the change made to another. A
  // line that does not exist is refused the same way.
  if (reqNo == 132) {
    const DbValue owner = conn.scalar(QStringLiteral("select tr_ArtKey from _Transes where tr_Key = ?"),
                                      {DbValue(GetXMLAttrInt(r, l1("TKey")))});
    if (owner.isNull() || owner.toInt() != key)
      vusdRefuse();
  }
  TVivURSrvWorker::TotalizeArt(reqNo, conn, req);
}

void TVivURSrvDM::Handle116(TDOMDocument& req, TDOMDocument& rep) {
  // Read as the caller's own statements read it.
  auto cur = ReadOnlyConnection().query(QStringLiteral("select art_Date from _Arts where art_Key = ?"),
                                        {DbValue(GetXMLAttrInt(req.documentElement(), l1("Key")))});
  // A voucher the caller may not read and one that does not exist give the same answer.
  if (!cur->next())
    throw Exception(QString::fromUtf8(SArtNotFoundByOther));
  // A voucher without a date gives a reply without the attribute, not a date of 0.
  if (!cur->isNull(0))
    rep.documentElement().setAttribute(l1("Date"), double(cur->value(0).toDateTime()));
}

void TVivURSrvDM::Handle129(TDOMDocument& req, TDOMDocument& rep) {
  // Everything is decided before the hook runs: the facility, the author, the module, the
  // department, the draft mark and last the date. The date tests go from the system's limits to
  // the session's fiscal year and then to the caller's own date rights.
  need(125);
  const int user = RequestEval().UserInf().Num;
  // The unrestricted mark alone is not enough: the vouchers need an author.
  if (user == -1)
    vusdRefuse();
  if (!AutoArts)
    throw Exception(QString::fromLatin1(SNoAutoArts));
  // What the wizard asks of the user, asked again: a department of his (or
  // the right to make vouchers of others), the right to an operational
  // voucher, and the date rights of a new voucher.
  const TAutoArtSettings s = TAutoArtSettings::Read(req.documentElement());
  // Only modules 0 and 1 can be asked for. The choice of facility below relies on this, since it
  // takes 315 for anything other than 0.
  if (s.SW != 0 && s.SW != 1)
    throw Exception(QString::fromLatin1(SSoftwareNotImplemented));
  if (!IsDeptAllowed(s.Dept))
    need(s.SW == 0 ? 127 : 315);
  if (!s.Drft)
    need(105);
  // The whole part of a TDateTime is the day, so a value such as 0.5, a time without a day, also
  // counts as no date.
  if (int(s.Date) == 0)
    throw Exception(QString::fromUtf8(SAutoArtNoDate));
  // The time of day is cut off: 45000.75 becomes 45000. The comparisons below then work on whole
  // days.
  const TDateTime date = TDateTime(int(s.Date));
  DbConnection& conn = Connection();
  auto limits = conn.query(QStringLiteral("select orvsys_LockedDate, orvsys_PostedDate from _orva_SysInf"));
  // Both limits are inclusive. With a locked date of 45000, a voucher dated 45000 is refused and
  // one dated 45001 passes. A limit that is null does not restrict.
  if (limits->next())
    for (int i = 0; i < 2; ++i)
      if (!limits->isNull(i) && int(date) <= int(limits->value(i).toDateTime()))
        throw Exception(QString::fromUtf8(SAutoArtDateProtected));
  limits.reset();
  // The end is the first day after the fiscal year, so the year's last day passes, the end itself
  // is refused, and the message shows the end minus one. If either bound is 0 the session has no
  // complete year and the test is skipped.
  const TDateTime fyStart = RequestEval().SessionFYStart, fyEnd = RequestEval().SessionFYEnd;
  if (fyStart != 0 && fyEnd != 0 && (date < fyStart || date >= fyEnd))
    throw Exception(FormatV(QString::fromUtf8(SAutoArtDateNotInFY), DateToStr(fyStart), DateToStr(fyEnd - 1)));
  checkArtDate(date);
  AutoArts(req, user, rep);
}

// Asks about sessions other than the caller's, so his own lock does not stand in his way. The key
// is passed as text, 42 as "42", and a lock must be looked up in the same form in which it was
// taken. The holder is the user name, a carriage return and the computer name, and it is left
// untouched when nobody holds the lock.
bool TVivURSrvDM::otherHoldsLock(int kind, int key, QString& holder) {
  const TActHolder h = Sessions().OthersActLock(CurrentSid(), kind, QVariant(QString::number(key)));
  if (h.Found)
    holder = h.UserName + QLatin1Char('\r') + h.ComputerName;
  return h.Found;
}

// The holder stands in braces after the message. This is an EDbError of the kind Raised, unlike
// the plain Exception of the other refusals, so code that tells the two apart depends on it.
void TVivURSrvDM::refuseWhileEditedElsewhere(int artKey) {
  QString holder;
  if (otherHoldsLock(kArtEditLock, artKey, holder))
    throw EDbError(QStringLiteral("%1 {%2}").arg(QString::fromLatin1(SArtEditLockedByOther), holder),
                   DbErrorKind::Raised);
}

// Bundles what the voucher rules need to know about the caller. The date and the fiscal year are
// fixed when this is called, while facilities and locks are asked for at each use. Both functions
// hold this module's pointer, so the result must not outlive it.
TArtWriter TVivURSrvDM::callerWriter() {
  TArtWriter writer;
  writer.UserNum = RequestEval().UserInf().Num;
  writer.HasFacility = [this](int facility) { return RequestEval().HasFacility(facility); };
  writer.LockedByOther = [this](int artKey, QString& holder) { return otherHoldsLock(kArtEditLock, artKey, holder); };
  writer.Today = Date();
  writer.FYStart = RequestEval().SessionFYStart;
  writer.FYEnd = RequestEval().SessionFYEnd;
  return writer;
}

// An independent user: one with a user record of his own, not one whose
// rights come only from groups or from owning the system (the user types
// 1 and 3 a login reports).
void TVivURSrvDM::needIndependentUser() {
  if (RequestEval().UserInf().Num == -1)
    vusdRefuse();
}

// What the voucher list checks before it asks for a state change, decided
// again on the stored voucher: the caller's date rights over its date and
// another session's edit lock. The procedures keep the states and the
// protection and final-posting dates.
void TVivURSrvDM::checkStateChange(int key) {
  // The first test needs no database. The lock is tested before the date rights, so a caller who
  // fails both hears about the other session.
  needIndependentUser();
  const DbValue date =
      Connection().scalar(QStringLiteral("select art_Date from _Arts where art_Key = ?"), {DbValue(key)});
  if (date.isNull())
    return;  // the procedure names the missing voucher
  refuseWhileEditedElsewhere(key);
  checkArtDate(date.toDateTime());
}

// Shared by the state changes, the automatic vouchers and the verifying of module documents, so
// the three judge a date by the same hook.
void TVivURSrvDM::checkArtDate(TDateTime date) {
  // Without the vouchers module nothing may judge the date: refused.
  if (!ArtDateRights)
    throw Exception(QString::fromLatin1(SSoftwareNotImplemented));
  ArtDateRights(Connection(), date, callerWriter());
}

void TVivURSrvDM::Handle159(TDOMDocument& req, TDOMDocument& rep) {
  // The verify facility of the owning module; for another department.
  static const std::pair<int, int> kVerify[] = {{309, 318}, {454, 461}, {612, 619}, {881, 890}};
  const TDOMNode r = req.documentElement();
  const int ows = GetXMLAttrInt(r, l1("OWS"));
  // Module 0 is accounting itself and has no entry in kVerify, hence the shift by one: OWS 2 takes
  // the second pair, which needs 454, with 461 for any department.
  if (ows < 1 || ows > 4)
    throw Exception(QString::fromLatin1(SSoftwareNotImplemented));
  needIndependentUser();
  // These tests cover the accounting voucher that is to be made. What depends on the single
  // documents is handed to the verifier as functions, because they are known only once it runs.
  need(kVerify[ows - 1].first);
  // The rights to start an accounting voucher, of another department too.
  need(101);
  needAny({102, 103});
  if (!IsDeptAllowed(GetXMLAttrInt(r, l1("Dept"))))
    need(127);
  // An operational voucher only for a caller who may write one.
  if (GetXMLAttrInt(r, l1("State")) == 1)
    need(105);
  TSWArtsCaller caller;
  caller.Writer = callerWriter();
  // The connection and the writer passed in are not used: checkArtDate takes this module's own, so
  // the same refusal applies when no date hook is set.
  caller.DateRights = [this](DbConnection&, TDateTime date, const TArtWriter&) { checkArtDate(date); };
  caller.OtherLock = [this](int kind, int key, QString& holder) { return otherHoldsLock(kind, key, holder); };
  caller.DeptAllowed = [this](int dept) { return IsDeptAllowed(dept); };
  // This facility is not demanded here. It is passed on as a mark, so a caller without it can
  // still verify documents as far as DeptAllowed lets him.
  caller.AnyDept = RequestEval().HasFacility(kVerify[ows - 1].second);
  TSWArtsVerifier(Connection(), std::move(caller)).Run(r, rep.documentElement());
}

void TVivURSrvDM::registerRequests() {
  using Handler = std::function<void(int reqNo, TDOMDocument& req, TDOMDocument& rep)>;
  // Adapts the short handler form to the full one. The three further output parameters are not
  // passed to handlers registered this way, so a request that must set them has to call
  // RegisterXMLRequest itself.
  auto on = [this](int reqNo, Handler h) {
    RegisterXMLRequest(reqNo, [h = std::move(h)](int n, TDOMDocument& req, TDOMDocument& rep, int&, QString&, bool&) { h(n, req, rep); });
  };
  using W = TVivURSrvWorker;
  // Requests that need one facility and pass the request to one operation.
  struct TSimple {
    int ReqNo, Facility;
    void (*Op)(DbConnection&, TDOMDocument&);
  };
  // One row is a whole request: number, facility, operation. Request 137, for example, asks for
  // 279 and then calls ChangeDetParent. An operation that needs a further check, or that writes to
  // the reply, does not fit here and gets a handler of its own below.
  static const TSimple kSimple[] = {
      {101, 274, W::ChangeAccParent},      {133, 275, W::CopyAcc},       {134, 276, W::DeleteAcc},
      {135, 277, W::SetAccDeptInf},        {136, 278, W::CopyAccInfToChildren}, {137, 279, W::ChangeDetParent},
      {138, 280, W::CopyDet},              {139, 281, W::DeleteDet},     {140, 282, W::SetDetDeptInf},
      {141, 283, W::CopyDetInfToChildren}, {142, 211, W::DeleteAccSetLines}, {143, 213, W::DeleteDetSetLines},
      {151, 296, W::AddAccsFromDet},       {152, 295, W::AddDetsFromAcc},
  };
  // The entry is captured by value, so the handler does not depend on the loop variable.
  for (const TSimple& s : kSimple)
    on(s.ReqNo, [this, s](int, TDOMDocument& req, TDOMDocument&) {
      need(s.Facility);
      s.Op(Connection(), req);
    });
  on(102, [this](int, TDOMDocument&, TDOMDocument& rep) { W::GetFiscalYears(Connection(), rep); });
  on(103, [this](int n, TDOMDocument& req, TDOMDocument&) {
    needOwner(GetXMLAttrInt(req.documentElement(), l1("OWS")), 103);
    W::ReorderLines(n, Connection(), req);
  });
  // The set screens ask for their set rights before they reorder; the
  // server asks for them too.
  for (const auto& [reqNo, facility] : {std::pair{104, 211}, std::pair{105, 213}, std::pair{173, 409}})
    on(reqNo, [this, facility = facility](int n, TDOMDocument& req, TDOMDocument&) {
      need(facility);
      W::ReorderLines(n, Connection(), req);
    });
  on(106, [this](int, TDOMDocument& req, TDOMDocument& rep) { Handle106(req, rep); });
  on(107, [this](int, TDOMDocument& req, TDOMDocument&) { Handle107(req); });
  // The four state changes have their facilities in the same order as their numbers. Request 109
  // is step 1: it needs 111, and 131 to skip the department test. Inserting a request between them
  // would shift every pair.
  for (int n = 108; n <= 111; ++n)
    on(n, [this](int reqNo, TDOMDocument& req, TDOMDocument&) {
      const int step = reqNo - 108;
      need(110 + step);
      if (!RequestEval().HasFacility(130 + step)) {
        // The department of the stored voucher, not one the client names.
        const DbValue dept = storedArtDept(Connection(), GetXMLAttrInt(req.documentElement(), l1("Key")));
        if (!dept.isNull() && !IsDeptAllowed(dept.toInt()))
          vusdRefuse();
      }
      // Comes after the rights, so that a caller without them does not learn about locks or dates.
      checkStateChange(GetXMLAttrInt(req.documentElement(), l1("Key")));
      W::ChangeArtState(reqNo, Connection(), req, RequestEval().UserInf().Num, -1);
    });
  on(112, [this](int, TDOMDocument& req, TDOMDocument&) {
    const TDOMNode r = req.documentElement();
    const TOwnerRights& rights = ownerRights(GetXMLAttrInt(r, l1("OWS")));
    need(rights.Move);
    // Without this right both ends of the move must be in the caller's departments: the voucher
    // itself and the neighbour in the direction asked for.
    if (!RequestEval().HasFacility(rights.MoveAnyDept)) {
      DbConnection& conn = Connection();
      const int key = GetXMLAttrInt(r, l1("Key"));
      const DbValue src = storedArtDept(conn, key);
      // The neighbour is looked up with the same direction and department marks that the move
      // reads from the request; with other values the check would look at another voucher. The
      // result 0 means there is none, and the voucher's own department then stands for both.
      const int other = AccArts::MoveNeighbour(conn, key, GetXMLAttrBool(r, l1("Up")), GetXMLAttrBool(r, l1("Dept")));
      const DbValue dst = other ? storedArtDept(conn, other) : src;
      if ((!src.isNull() && !IsDeptAllowed(src.toInt())) || (!dst.isNull() && !IsDeptAllowed(dst.toInt())))
        vusdRefuse();
    }
    W::MoveArt(Connection(), req, -1);
  });
  // Protection (113) and final posting (114) up to a date: an independent
  // user with the facility; the procedures keep the dates' rules.
  for (int n : {113, 114})
    on(n, [this](int reqNo, TDOMDocument& req, TDOMDocument&) {
      // A number other than 113 takes 121, which is right only while the loop registers just these
      // two requests.
      need(reqNo == 113 ? 120 : 121);
      if (RequestEval().UserInf().Num == -1)
        vusdRefuse();
      W::LockArts(reqNo, Connection(), req);
    });
  on(159, [this](int, TDOMDocument& req, TDOMDocument& rep) { Handle159(req, rep); });
  on(115, [this](int, TDOMDocument& req, TDOMDocument& rep) { W::CheckArtDets(Connection(), req, rep); });
  on(116, [this](int, TDOMDocument& req, TDOMDocument& rep) { Handle116(req, rep); });
  on(118, [this](int, TDOMDocument& req, TDOMDocument& rep) { W::GetAccKeyByCode(Connection(), req, rep); });
  on(129, [this](int, TDOMDocument& req, TDOMDocument& rep) { Handle129(req, rep); });
  for (int n = 130; n <= 132; ++n)
    on(n, [this](int reqNo, TDOMDocument& req, TDOMDocument&) { Handle130To132(reqNo, req); });
  // Renumbering accounts and, in the next request, details is one operation that differs only in
  // the table and column names it is given. Both hand over RowRules, so the rules added in the
  // constructor are available to it.
  on(235, [this](int, TDOMDocument& req, TDOMDocument&) {
    need(843);
    TOrvaSrvWorker::RenumberChildren(Connection(), RowRules, req, kAccTree);
  });
  on(236, [this](int, TDOMDocument& req, TDOMDocument&) {
    need(844);
    TOrvaSrvWorker::RenumberChildren(Connection(), RowRules, req, kDetTree);
  });
  // The operation pattern and tags of many accounts; 1242 and each
  // account's rights are asked inside.
  on(326, [this](int, TDOMDocument& req, TDOMDocument&) {
    AccTrees::SetAccsPatAndTags(Connection(), RequestEval(), req.documentElement());
  });
  // No lock of the process: servers of other processes share the database,
  // and the operation's single update keeps the numbers apart.
  on(313, [this](int, TDOMDocument& req, TDOMDocument& rep) { W::DoGetNewCLRNum(Connection(), req, rep); });
}

// Registers four providers: two for form definitions, one for print templates and one for column
// sets. The statements are put together once, in the dialect of the server's backend.
void TVivURSrvDM::addProviders() {
  const DbDialect& d = DbDialect::forBackend(Server().backend());
  // A definition of no payroll transaction kind has none stored.
  auto kindOf = [&](const char* column) {
    // A null column is read as 0. With :ATransKindKey at its initial 0, the definitions without a
    // transaction kind match; a plain comparison would drop them, since null equals nothing in
    // SQL.
    return QStringLiteral("(%1 = :ATransKindKey)").arg(d.isNull(QString::fromLatin1(column), QStringLiteral("0")));
  };
  auto prgName = [&](const char* prefix) {
    // Gives the joined program's code and a caption made of both its columns: code 12 and name X
    // become "(12)  X". The prefix keeps the names in line with the two read-only fields that
    // vusdDefinitionDataSet adds.
    return QStringLiteral("op_Code as %1_PrgCode, %2 as %1_PrgCodeName")
        .arg(QString::fromLatin1(prefix),
             d.concat(d.concat(d.concat(QStringLiteral("'('"), d.castToText(QStringLiteral("op_Code"))), QStringLiteral("')  '")),
                      QStringLiteral("op_Name")));
  };
  // Form definitions, print templates and column sets keep their maker
  // rows whatever provider writes them.
  auto add = [this](const char* name, std::unique_ptr<TProviderDataSet> ds, const char* kindField,
                    std::function<bool(TRequestEval&, int)> canUse, int deleteFacility, bool formDefs = false,
                    const char* builtInField = "") {
    // The rights are passed as functions, so each use asks the session as it then is. canUse is
    // copied into its function because the parameter ends with this call.
    AddOrvaProvider(std::make_unique<TDefinitionDSP>(
        QString::fromLatin1(name), std::move(ds), QString::fromLatin1(kindField),
        [this, canUse](int kind) { return canUse(RequestEval(), kind); },
        [this, deleteFacility] { return RequestEval().HasFacility(deleteFacility); },
        formDefs ? QStringLiteral("fd_Order") : QString(), formDefs ? QStringLiteral("fd_OrvaId") : QString::fromLatin1(builtInField)));
  };
  // Shared by both form providers, so a new text area is added once. fd_Num and fd_Order are left
  // out because vusdDefinitionDataSet adds them itself.
  const std::initializer_list<std::pair<const char*, TFieldType>> formFields = {
      {"fd_OrvaId", TFieldType::ftInteger},   {"fd_Name", TFieldType::ftWideString}, {"fd_Kind", TFieldType::ftInteger},
      {"fd_FormDfm", TFieldType::ftWideMemo}, {"fd_MstHdrDfm", TFieldType::ftWideMemo}, {"fd_DetHdrDfm", TFieldType::ftWideMemo},
      {"fd_DetDfm", TFieldType::ftWideMemo},  {"fd_DetFtrDfm", TFieldType::ftWideMemo}, {"fd_MstFtrDfm", TFieldType::ftWideMemo},
      {"fd_WTransKindKey", TFieldType::ftInteger}};
  auto canForm = [](TRequestEval& e, int k) { return e.CanUseFormDefKind(k); };
  // The plain form definitions: no program is joined, and deleting needs facility 19.
  add("WZfdDP",
      vusdDefinitionDataSet("WZfdDS",
                            QStringLiteral("select * from _FormDef where (fd_Kind = :AKind) and %1 order by fd_Order")
                                .arg(kindOf("fd_WTransKindKey")),
                            "_FormDef", "fd_Num", "fd_Order", formFields, nullptr),
      "fd_Kind", canForm, 19, true);
  // An initializer list cannot grow, so the shared fields are copied before the program key is
  // added.
  std::vector<std::pair<const char*, TFieldType>> mstFields(formFields);
  mstFields.push_back({"fd_PrgKey", TFieldType::ftInteger});
  // The outer join keeps definitions that name no program. The field list is empty because the
  // function takes an initializer list and the fields are in a vector; the loop below adds them
  // with the same rule for memo texts, and the two must stay alike.
  auto mst = vusdDefinitionDataSet(
      "WMstZfdDS",
      QStringLiteral("select _FormDef.*, %1 from _FormDef left outer join _WOtherPrgs on fd_PrgKey = op_Key "
                     "where (fd_Kind = :AKind) and %2 order by fd_Order")
          .arg(prgName("fd"), kindOf("fd_WTransKindKey")),
      "_FormDef", "fd_Num", "fd_Order", {}, "fd");
  for (const auto& [field, type] : mstFields)
    mst->AddField(QString::fromLatin1(field), type, type == TFieldType::ftWideMemo ? TProviderFlags(pfInUpdate) : DefaultProviderFlags);
  add("WMstZfdDP", std::move(mst), "fd_Kind", canForm, 19, true);
  // Templates of kind 0 are returned whatever kind is asked for, since the templates of the other
  // kinds hang under them. The ordering puts kind 0 first, so such a parent comes before its
  // children. Deleting needs facility 21.
  add(
      "WZpdDP",
      vusdDefinitionDataSet(
          "WZpdDS",
          QStringLiteral(
              "select _PrnTemplate.*, %1 from _PrnTemplate left outer join _WOtherPrgs on pt_PrgKey = op_Key "
              "where (pt_Kind = 0) or ((pt_Kind = :AKind) and %2) order by pt_Kind, pt_ParentNum, pt_Order")
              .arg(prgName("pt"), kindOf("pt_WTransKindKey")),
          "_PrnTemplate", "pt_Num", "pt_Order",
          {{"pt_OrvaId", TFieldType::ftInteger},
           {"pt_Desc", TFieldType::ftWideString},
           {"pt_Kind", TFieldType::ftInteger},
           {"pt_Dfm", TFieldType::ftWideMemo},
           {"pt_ParentNum", TFieldType::ftInteger},
           {"pt_WTransKindKey", TFieldType::ftInteger},
           {"pt_PrgKey", TFieldType::ftInteger}},
          "pt"),
      "pt_Kind", [](TRequestEval& e, int k) { return e.CanUsePrnTemplateKind(k); }, 21, false, "pt_OrvaId");
  // Column sets have no joined program, so no prefix is passed. They are filtered by exact kind,
  // with no kind common to all, and deleting needs facility 20.
  add(
      "WMDDP",
      vusdDefinitionDataSet(
          "WMDDS",
          QStringLiteral("select * from _PrnMetaData where (pmd_Kind = :AKind) and %1 order by pmd_Order")
              .arg(kindOf("pmd_WTransKindKey")),
          "_PrnMetaData", "pmd_Num", "pmd_Order",
          {{"pmd_OrvaId", TFieldType::ftInteger},
           {"pmd_Desc", TFieldType::ftWideString},
           {"pmd_Kind", TFieldType::ftInteger},
           {"pmd_Dfm", TFieldType::ftWideMemo},
           {"pmd_TemplateNum", TFieldType::ftInteger},
           {"pmd_WTransKindKey", TFieldType::ftInteger}},
          nullptr),
      "pmd_Kind", [](TRequestEval& e, int k) { return e.CanUseMDKind(k); }, 20, false, "pmd_OrvaId");
}

void TVivURSrvDM::hookTheDSP() {
  auto* dsp = dynamic_cast<TDynamicDSP*>(FindProvider(QString::fromLatin1(TheDSPName)));
  // Without the dynamic provider there is nothing to hook, and the module works on without these
  // events.
  if (!dsp)
    return;
  // The voucher definitions hide the vouchers the user's denials name.
  TDynOnCheckDDId check = dsp->OnCheckDDId;
  // The earlier handler runs first and is held by value, so it stays in the chain. This one only
  // ever turns checkDenied on, so a true set before it remains. It looks at reads alone.
  dsp->OnCheckDDId = [check](TDynamicDSP* s, bool forGet, bool& checkDenied) {
    if (check)
      check(s, forGet, checkDenied);
    if (forGet && TAccRequestEval::FiltersDeniedVouchers(s->DDId))
      checkDenied = true;
  };
  // Hides denied vouchers in a packet that has already been read. A source without art_Key holds
  // no vouchers and is left as it is.
  dsp->OnFilerByDenyList = [this](TDynamicDSP*, TProviderPacket& packet) {
    TProviderDataSet* source = packet.Source();
    if (!source || !source->FindField(QStringLiteral("art_Key")))
      return;
    const TUserAuxList& aux = RequestEval().UserInf().AuxList;
    // Collected once for each packet, because every row is looked up in it.
    QSet<int> denied;
    for (int i = 0; i < aux.Count(); ++i)
      if (aux[i].Id == auxDeniedArts)
        denied.insert(aux[i].Data);
    if (denied.isEmpty())
      return;
    const bool hasDesc = source->FindField(QStringLiteral("art_Desc")) != nullptr;
    // The voucher lists name their lines TransDS, the voucher TransesDS.
    int lines = -1;
    // The position found in the source is used below as the index into each row's details, which
    // relies on both having the same order. It stays -1 when the definition has no lines.
    for (size_t i = 0; i < source->Details().size(); ++i) {
      const QString& name = source->Details()[i]->Name;
      if (name.compare(QLatin1String("TransDS"), Qt::CaseInsensitive) == 0 || name.compare(QLatin1String("TransesDS"), Qt::CaseInsensitive) == 0)
        lines = int(i);
    }
    // A denied voucher keeps its row, so the list shows that it exists. Its lines are removed and
    // its description is replaced by a fixed text; the other fields stay as they were read.
    for (int r = 0; r < packet.RowCount(); ++r) {
      if (!denied.contains(packet.Value(r, QStringLiteral("art_Key")).toInt()))
        continue;
      auto& details = packet.RowAt(r).Details;
      // A row may carry fewer details than the source declares, or an empty pointer in their
      // place, so both are tested before the lines are cleared.
      if (lines >= 0 && size_t(lines) < details.size() && details[size_t(lines)])
        details[size_t(lines)]->Rows().clear();
      if (hasDesc)
        packet.SetValue(r, QStringLiteral("art_Desc"), QString::fromUtf8(SDeniedArtDesc));
    }
  };
  // Before a voucher of a voucher definition is deleted (the accounting,
  // receipt and payment and payroll vouchers; inventory and sales vouchers
  // go with their sheets).
  TBeforeUpdateRecordEvent before = dsp->BeforeUpdateRecord;
  // The earlier handler goes first. This one leaves applied alone, so unless the earlier handler
  // set it, the provider still deletes the row itself.
  dsp->BeforeUpdateRecord = [this, before](TDataSetProvider* sender, TProviderDataSet* source, TDeltaRecord& rec,
                                           TUpdateKind kind, bool& applied) {
    if (before)
      before(sender, source, rec, kind, applied);
    auto* s = dynamic_cast<TDynamicDSP*>(sender);
    // Lets through only the deletion of a voucher in one of three definitions. The same event also
    // comes for the voucher's lines, whose source is TransesDS, and those must not undo the whole
    // voucher.
    if (!s || (s->DDId != 108 && s->DDId != 181 && s->DDId != 395) || kind != TUpdateKind::ukDelete || !source ||
        source->Name.compare(QLatin1String("TransesDS"), Qt::CaseInsensitive) == 0)
      return;
    // Taken from the stored side of the record, since a deletion brings no new values. Without a
    // key there is no voucher to work on.
    const QVariant key = rec.StoredValue(QStringLiteral("art_Key"));
    if (key.isNull())
      return;
    // Both steps need the voucher to be still in the database, which is why they hang on the event
    // before the deletion. The totals are undone first, then the vouchers attached to this one are
    // released.
    TVivURSrvWorker::UntotalizeDeletedArt(Connection(), key.toInt());
    TVivURSrvWorker::ReleaseSubArts(Connection(), key.toInt());
  };
}
