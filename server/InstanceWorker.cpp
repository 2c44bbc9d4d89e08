#include "server/InstanceWorker.h"

#include "core/XMLUtils.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"
#include "platform/xml/DOMDocument.h"
#include "server/GeneralRequests.h"
#include "server/OrvaVQSrvDM.h"

#include <set>

namespace {

int keyOf(TDOMDocument& req) { return GetXMLAttrInt(req.documentElement(), l1("Key")); }

// An optional reference: 0 or less is none.
DbValue optional(TDOMDocument& req, const char* name) {
  const int v = GetXMLAttrInt(req.documentElement(), l1(name));
  return v > 0 ? DbValue(v) : DbValue();
}

QString name(TDOMDocument& req) { return GetLimitedXMLAttrStr(req.documentElement(), "Name", InstanceNameSize); }
QString dfm(TDOMDocument& req) { return GetLimitedXMLAttrStr(req.documentElement(), "Dfm", InstanceDfmSize); }

// A new instance's order is its key: keys only grow and orders are only
// ever keys or exchanged between siblings, so it comes last among its
// siblings, and a client can tell the order without asking.
void orderByKey(DbConnection& conn, int key) {
  conn.execute(QStringLiteral("update _orva_Instances set ins_Order = ins_Key where ins_Key = ?"), {DbValue(key)});
}

class TInstanceParentRule : public TRowRule {
 public:
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    if (row.Kind() == TUpdateKind::ukModify && row.Changed(QStringLiteral("ins_ParentKey")))
      TInstanceWorker::CheckParent(conn, row.Old(QStringLiteral("ins_Key")).toInt(), row.New(QStringLiteral("ins_ParentKey")));
    // The parent key's foreign key would refuse the row while it has children.
    if (row.Kind() == TUpdateKind::ukDelete)
      TInstanceWorker::DeleteDescendants(conn, row.Old(QStringLiteral("ins_Key")).toInt());
  }
};

// A row written through a provider is judged as the requests judge theirs:
// by the right of the class the row is stored under (and of the class it
// would move to); a delete, which takes the rows below it, by every class
// of the subtree.
class TInstanceClassRightRule : public TRowRule {
 public:
  explicit TInstanceClassRightRule(TOrvaVQSrvDM& dm) : dm_(dm) {}
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    std::set<QString> judged;
    auto judge = [&](const QString& className) {
      if (judged.insert(className).second)
        dm_.CheckInstanceClassRight(className);
    };
    const QString classKey = QStringLiteral("ins_ClassKey");
    if (row.Kind() != TUpdateKind::ukInsert) {
      const int key = row.Old(QStringLiteral("ins_Key")).toInt();
      judge(TInstanceWorker::GetInstanceClassName(conn, key));
      if (row.Kind() == TUpdateKind::ukDelete)
        for (int below : TInstanceWorker::Descendants(conn, key))
          judge(TInstanceWorker::GetInstanceClassName(conn, below));
    }
    if (row.Kind() == TUpdateKind::ukInsert || (row.Kind() == TUpdateKind::ukModify && row.Changed(classKey))) {
      const QVariant cls = row.New(classKey);
      const DbValue name = VarIsNull(cls) ? DbValue()
                                          : conn.scalar(QStringLiteral("select cls_Name from _orva_Classes where cls_Key = ?"),
                                                        {DbValue(cls.toInt())});
      // An unknown class is refused by the module as any class it does not know.
      judge(name.isNull() ? QString() : name.toString());
    }
  }

 private:
  TOrvaVQSrvDM& dm_;
};

}  // namespace

int TInstanceWorker::GetClassKey(DbConnection& conn, const QString& className) {
  auto cur = conn.query(QStringLiteral("select cls_Key from _orva_Classes where cls_Name = ?"), {DbValue(className)});
  return cur->next() ? cur->value(0).toInt() : -1;
}

QString TInstanceWorker::GetInstanceClassName(DbConnection& conn, int key) {
  auto cur = conn.query(QStringLiteral("select cls_Name from _orva_Instances inner join _orva_Classes on ins_ClassKey = cls_Key "
                                       "where ins_Key = ?"),
                        {DbValue(key)});
  if (!cur->next())
    throw Exception(QString::fromUtf8(SInstanceNotFound));
  return cur->value(0).toString();
}

void TInstanceWorker::CheckParent(DbConnection& conn, int key, const QVariant& parent) {
  if (VarIsNull(parent))
    return;
  // Up from the new parent; the walk also ends on a loop already stored.
  std::set<int> seen;
  int at = parent.toInt();
  while (at > 0 && seen.insert(at).second) {
    if (at == key)
      throw EDbError(QString::fromLatin1(SInsParentCircular), DbErrorKind::Raised);
    const DbValue up = conn.scalar(QStringLiteral("select ins_ParentKey from _orva_Instances where ins_Key = ?"), {DbValue(at)});
    at = up.isNull() ? 0 : up.toInt();
  }
}

std::vector<int> TInstanceWorker::Descendants(DbConnection& conn, int key) {
  // Breadth first: out grows while it is walked.
  std::vector<int> out;
  std::set<int> seen{key};
  int at = key;
  for (size_t next = 0;; ++next) {
    auto cur = conn.query(
        QStringLiteral("select ins_Key from _orva_Instances where ins_ParentKey = ? order by ins_Key"), {DbValue(at)});
    while (cur->next()) {
      const int child = cur->value(0).toInt();
      if (seen.insert(child).second)
        out.push_back(child);
    }
    if (next >= out.size())
      break;
    at = out[next];
  }
  return out;
}

void TInstanceWorker::DeleteDescendants(DbConnection& conn, int key) {
  const std::vector<int> below = Descendants(conn, key);
  for (auto it = below.rbegin(); it != below.rend(); ++it)
    conn.execute(QStringLiteral("delete from _orva_Instances where ins_Key = ?"), {DbValue(*it)});
}

void TInstanceWorker::Rename(DbConnection& conn, TDOMDocument& req) {
  conn.execute(QStringLiteral("update _orva_Instances set ins_Name = ? where ins_Key = ?"), {DbValue(name(req)), DbValue(keyOf(req))});
}

void TInstanceWorker::Insert(DbConnection& conn, TDOMDocument& req, TDOMDocument& rep, bool single) {
  const QString className = GetXMLAttrStr(req.documentElement(), l1("Class"));
  const int classKey = GetClassKey(conn, className);
  if (classKey < 0)
    throw Exception(FormatV(QString::fromLatin1(SClassNameNotFound), className));
  if (single) {
    // Writing the class row holds off a second writer of the class until
    // this transaction ends, on both backends; then the first instance,
    // if any, is the one.
    conn.execute(QStringLiteral("update _orva_Classes set cls_Name = cls_Name where cls_Key = ?"), {DbValue(classKey)});
    auto cur = conn.query(QStringLiteral("select ins_Key from _orva_Instances where ins_ClassKey = ? order by ins_Key"),
                          {DbValue(classKey)});
    if (cur->next()) {
      const int key = cur->value(0).toInt();
      cur.reset();
      conn.execute(
          QStringLiteral("update _orva_Instances set ins_Name = ?, ins_UserData = ?, ins_Dfm = ? where ins_Key = ?"),
          {DbValue(name(req)), optional(req, "UData"), DbValue(dfm(req)), DbValue(key)});
      rep.documentElement().setAttribute(l1("Key"), key);
      return;
    }
  }
  const DbValue parent = optional(req, "PKey");
  DbCommand cmd(conn, QStringLiteral("insert into _orva_Instances (ins_ClassKey, ins_ParentKey, ins_Name, ins_OrvaId, ins_UserData, "
                                     "ins_Dfm, ins_Order) values (?, ?, ?, ?, ?, ?, 0) returning ins_Key"));
  cmd.bindAll({DbValue(classKey), parent, DbValue(name(req)), optional(req, "NId"), optional(req, "UData"), DbValue(dfm(req))});
  const int key = int(cmd.executeReturningKey());
  orderByKey(conn, key);
  rep.documentElement().setAttribute(l1("Key"), key);
}

void TInstanceWorker::SetOrder(DbConnection& conn, TDOMDocument& req) {
  const TDOMNode r = req.documentElement();
  const QString update = QStringLiteral("update _orva_Instances set ins_Order = ? where ins_Key = ?");
  conn.execute(update, {DbValue(GetXMLAttrInt(r, l1("Ord"))), DbValue(keyOf(req))});
  // Two siblings exchanging places: both orders in this one request, so
  // that a refusal of the second leaves the first unchanged too.
  const int key2 = GetXMLAttrInt(r, l1(SInsSecondKey));
  if (key2 > 0)
    conn.execute(update, {DbValue(GetXMLAttrInt(r, l1(SInsSecondOrder))), DbValue(key2)});
}

void TInstanceWorker::Update(DbConnection& conn, TDOMDocument& req) {
  const DbValue parent = optional(req, "PKey");
  CheckParent(conn, keyOf(req), parent.toVariant());
  conn.execute(QStringLiteral("update _orva_Instances set ins_ParentKey = ?, ins_UserData = ?, ins_Name = ?, ins_Dfm = ? where ins_Key = ?"),
               {parent, optional(req, "UData"), DbValue(name(req)), DbValue(dfm(req)), DbValue(keyOf(req))});
}

void TInstanceWorker::Move(DbConnection& conn, TDOMDocument& req) {
  const DbValue parent = optional(req, "PKey");
  CheckParent(conn, keyOf(req), parent.toVariant());
  conn.execute(QStringLiteral("update _orva_Instances set ins_ParentKey = ? where ins_Key = ?"), {parent, DbValue(keyOf(req))});
}

void TInstanceWorker::Copy(DbConnection& conn, TDOMDocument& req) {
  auto cur = conn.query(QStringLiteral("select ins_ClassKey, ins_Name, ins_Dfm, ins_UserData from _orva_Instances where ins_Key = ?"),
                        {DbValue(keyOf(req))});
  if (!cur->next())
    throw Exception(QString::fromUtf8(SInstanceNotFound));
  const int classKey = cur->value(0).toInt();
  // The copy's name as long as the column allows.
  const QString copyName = (QString::fromUtf8(SCopyNamePrefix) + cur->value(1).toString()).left(InstanceNameSize);
  const DbValue userData = !cur->isNull(3) && cur->value(3).toInt() > 0 ? cur->value(3) : DbValue();
  const DbValue text = cur->value(2);
  cur.reset();
  DbCommand cmd(conn, QStringLiteral("insert into _orva_Instances (ins_ClassKey, ins_UserData, ins_Name, ins_Dfm, ins_Order) "
                                     "values (?, ?, ?, ?, 0) returning ins_Key"));
  cmd.bindAll({DbValue(classKey), userData, DbValue(copyName), text});
  orderByKey(conn, int(cmd.executeReturningKey()));
}

void TInstanceWorker::Delete(DbConnection& conn, TDOMDocument& req) {
  DeleteDescendants(conn, keyOf(req));
  conn.execute(QStringLiteral("delete from _orva_Instances where ins_Key = ?"), {DbValue(keyOf(req))});
}

void AddInstanceRules(TRowRules& rules) {
  rules.Add(QStringLiteral("_orva_Instances"), std::make_shared<TInstanceParentRule>());
}

void RegisterInstanceRequests(TOrvaVQSrvDM& dm) {
  TOrvaVQSrvDM* m = &dm;
  // The class is judged before the work: 27 by the class it names, the
  // others by the stored instance's.
  auto handle = [m](int reqNo, TDOMDocument& req, TDOMDocument& rep) {
    DbConnection& conn = m->Connection();
    const QString className = reqNo == 27 ? GetXMLAttrStr(req.documentElement(), l1("Class"))
                                          : TInstanceWorker::GetInstanceClassName(conn, keyOf(req));
    m->CheckInstanceClassRight(className);
    if (reqNo == 27 || reqNo == 29)
      m->CheckInstanceText(className, dfm(req));
    // The second instance of an exchange is judged as the first.
    const int key2 = reqNo == 28 ? GetXMLAttrInt(req.documentElement(), l1(SInsSecondKey)) : 0;
    if (key2 > 0) {
      const QString class2 = TInstanceWorker::GetInstanceClassName(conn, key2);
      if (class2 != className)
        m->CheckInstanceClassRight(class2);
    }
    // A delete takes the subtree: every class in it is judged.
    if (reqNo == 32) {
      std::set<QString> judged{className};
      for (int below : TInstanceWorker::Descendants(conn, keyOf(req))) {
        const QString c = TInstanceWorker::GetInstanceClassName(conn, below);
        if (judged.insert(c).second)
          m->CheckInstanceClassRight(c);
      }
    }
    switch (reqNo) {
      case 26: TInstanceWorker::Rename(conn, req); break;
      case 27: TInstanceWorker::Insert(conn, req, rep, m->IsSingleInstanceClass(className)); break;
      case 28: TInstanceWorker::SetOrder(conn, req); break;
      case 29: TInstanceWorker::Update(conn, req); break;
      case 30: TInstanceWorker::Move(conn, req); break;
      case 31: TInstanceWorker::Copy(conn, req); break;
      default: TInstanceWorker::Delete(conn, req); break;
    }
  };
  for (int n = 26; n <= 32; ++n)
    dm.RegisterXMLRequest(n, [handle](int reqNo, TDOMDocument& req, TDOMDocument& rep, int&, QString&, bool&) {
      handle(reqNo, req, rep);
    });
  AddInstanceRules(dm.RowRules);
  dm.RowRules.Add(QStringLiteral("_orva_Instances"), std::make_shared<TInstanceClassRightRule>(dm));
}
