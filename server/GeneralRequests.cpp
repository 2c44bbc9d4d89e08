#include "server/GeneralRequests.h"

#include "client/RequestEval.h"
#include "client/SmtpSecret.h"
#include "core/XMLUtils.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/DOMDocument.h"
#include "server/DefinitionProviders.h"
#include "server/OrvaVQSrvDM.h"

namespace {

[[noreturn]] void grRefuse() { throw Exception(QString::fromUtf8(SAccessLevelError)); }

// 4: one saved condition set.
void readFilter(TOrvaVQSrvDM& dm, TDOMDocument& req, TDOMDocument& rep) {
  auto cur =
      dm.Connection().query(QStringLiteral("select frd_Kind, frd_Desc, frd_Dfm from _FilterDefs where frd_Key = ?"),
                            {DbValue(GetXMLAttrInt(req.documentElement(), l1("Key")))});
  if (!cur->next())
    throw Exception(QString::fromUtf8(SFilterDefNotFound));
  const TDOMNode root = rep.documentElement();
  root.setAttribute(l1("Kind"), cur->value(0).toInt());
  root.setAttribute(l1("Desc"), EscapeXMLText(cur->value(1).toString()));
  root.setAttribute(l1("Dfm"), EscapeXMLText(cur->value(2).toString()));
}

// Sets are shared within their report group but belong to the account that
// stored them: only it, or an administrator, changes or deletes one. False
// when the set is gone.
bool checkFilterOwner(TOrvaVQSrvDM& dm, int key) {
  auto cur = dm.Connection().query(QStringLiteral("select frd_OwnerSid from _FilterDefs where frd_Key = ?"),
                                   {DbValue(key)});
  if (!cur->next())
    return false;
  const DbValue owner = cur->value(0);
  if (dm.RequestEval().UserInf().IsOwner)
    return true;
  if (owner.isNull() || owner.toString() != dm.CallerIdentity().SidText)
    grRefuse();
  return true;
}

// 5: a new set when the key is none or its row is gone; answers the key.
void saveFilter(TOrvaVQSrvDM& dm, TDOMDocument& req, TDOMDocument& rep) {
  const TDOMNode root = req.documentElement();
  int key = GetXMLAttrInt(root, l1("Key"));
  const int kind = GetXMLAttrInt(root, l1("Kind"));
  const QString desc = GetLimitedXMLAttrStr(root, "Desc", FilterDescSize);
  const QString dfm = GetLimitedXMLAttrStr(root, "Dfm", FilterDfmSize);
  DbConnection& conn = dm.Connection();
  const bool isNew = key <= 0 || !checkFilterOwner(dm, key);
  if (isNew) {
    // The key of the row written, whoever else inserts meanwhile.
    DbCommand cmd(conn, QStringLiteral("insert into _FilterDefs (frd_Kind, frd_Desc, frd_Dfm, frd_OwnerSid) "
                                       "values (?, ?, ?, ?) returning frd_Key"));
    cmd.bindAll({DbValue(kind), DbValue(desc), DbValue(dfm), DbValue(dm.CallerIdentity().SidText)});
    key = int(cmd.executeReturningKey());
  } else {
    conn.execute(QStringLiteral("update _FilterDefs set frd_Kind = ?, frd_Desc = ?, frd_Dfm = ? where frd_Key = ?"),
                 {DbValue(kind), DbValue(desc), DbValue(dfm), DbValue(key)});
  }
  rep.documentElement().setAttribute(l1("Key"), key);
}

// 6: a set already gone is no error.
void deleteFilter(TOrvaVQSrvDM& dm, TDOMDocument& req) {
  const int key = GetXMLAttrInt(req.documentElement(), l1("Key"));
  if (checkFilterOwner(dm, key))
    dm.Connection().execute(QStringLiteral("delete from _FilterDefs where frd_Key = ?"), {DbValue(key)});
}

// 7: the sets of one list, by description.
void listFilters(TOrvaVQSrvDM& dm, TDOMDocument& req, TDOMDocument& rep) {
  const TDOMNode fds = rep.documentElement().appendChild(rep.createElement(l1("FDS")));
  auto cur = dm.Connection().query(
      QStringLiteral("select frd_Key, frd_Desc from _FilterDefs where frd_Kind = ? order by frd_Desc, frd_Key"),
      {DbValue(GetXMLAttrInt(req.documentElement(), l1("Kind")))});
  while (cur->next()) {
    const TDOMNode fd = fds.appendChild(rep.createElement(l1("FD")));
    fd.setAttribute(l1("Key"), cur->value(0).toInt());
    fd.setAttribute(l1("Desc"), EscapeXMLText(cur->value(1).toString()));
  }
}

// 22: the system settings text, over the version the caller read (none
// sent: the first, 0). The update is conditional on the version, so of two
// callers that read the same version only the first stores.
void saveSysSettings(TOrvaVQSrvDM& dm, TDOMDocument& req, TDOMDocument& rep) {
  if (!dm.RequestEval().HasFacility(12))
    grRefuse();
  // The SMTP password is kept apart, never in a settings text.
  const QString text = StripSmtpPassword(GetLimitedXMLAttrStr(req.documentElement(), "Setts", SettingsTextSize));
  const QString verAttr = QString::fromLatin1(XMLSysSettingsVerAttr);
  const int version = GetXMLAttrInt(req.documentElement(), verAttr);
  const int64_t stored = dm.Connection().execute(
      QStringLiteral("update _orva_SysInf set orvsys_Settings = ?, orvsys_SettingsVer = orvsys_SettingsVer + 1 "
                     "where orvsys_SettingsVer = ?"),
      {DbValue(text), DbValue(version)});
  if (stored == 0)
    throw Exception(QString::fromUtf8(SSysSettingsChanged));
  rep.documentElement().setAttribute(verAttr, version + 1);
}

// 23: the caller's own settings text, one row per user. A caller without a
// user record (the owner's account) has nowhere to keep it.
void saveUserSettings(TOrvaVQSrvDM& dm, TDOMDocument& req) {
  TRequestEval& eval = dm.RequestEval();
  if (!eval.HasFacility(13) || eval.UserInf().Num == -1)
    grRefuse();
  const int user = eval.UserInf().Num;
  const QString text = StripSmtpPassword(GetLimitedXMLAttrStr(req.documentElement(), "USetts", SettingsTextSize));
  DbConnection& conn = dm.Connection();
  for (const auto& check : dm.UserSettingsChecks) {
    const QString refused = check(conn, text);
    if (!refused.isEmpty())
      throw Exception(refused);
  }
  auto cur = conn.query(QStringLiteral("select us_UserNum from _UserSettings where us_UserNum = ?"), {DbValue(user)});
  if (cur->next())
    conn.execute(QStringLiteral("update _UserSettings set us_Settings = ? where us_UserNum = ?"),
                 {DbValue(text), DbValue(user)});
  else
    conn.execute(QStringLiteral("insert into _UserSettings (us_UserNum, us_Settings) values (?, ?)"),
                 {DbValue(user), DbValue(text)});
}

}  // namespace

QString GetLimitedXMLAttrStr(const TDOMNode& element, const char* name, int maxLength) {
  const QString text = GetXMLAttrStr(element, l1(name));
  if (text.size() > maxLength)
    throw Exception(FormatV(QString::fromUtf8(STextTooLong), l1(name), maxLength));
  return text;
}

void RegisterGeneralRequests(TOrvaVQSrvDM& dm) {
  TOrvaVQSrvDM* m = &dm;
  dm.RegisterXMLRequest(4, [m](int, TDOMDocument& req, TDOMDocument& rep, int&, QString&, bool&) {
    readFilter(*m, req, rep);
  });
  dm.RegisterXMLRequest(5, [m](int, TDOMDocument& req, TDOMDocument& rep, int&, QString&, bool&) {
    saveFilter(*m, req, rep);
  });
  dm.RegisterXMLRequest(6, [m](int, TDOMDocument& req, TDOMDocument&, int&, QString&, bool&) { deleteFilter(*m, req); });
  dm.RegisterXMLRequest(7, [m](int, TDOMDocument& req, TDOMDocument& rep, int&, QString&, bool&) {
    listFilters(*m, req, rep);
  });
  dm.RegisterXMLRequest(22, [m](int, TDOMDocument& req, TDOMDocument& rep, int&, QString&, bool&) {
    saveSysSettings(*m, req, rep);
  });
  dm.RegisterXMLRequest(23, [m](int, TDOMDocument& req, TDOMDocument&, int&, QString&, bool&) {
    saveUserSettings(*m, req);
  });
  dm.RegisterXMLRequest(38, [](int, TDOMDocument&, TDOMDocument& rep, int&, QString&, bool&) {
    rep.documentElement().setAttribute(l1("SNow"), double(Now()));
  });
}
