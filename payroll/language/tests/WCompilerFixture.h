// The definitions the compiler tests check programs against: fields of
// every kind and several types (a text field, a referenced main field, a
// restricted event kind), two event kinds, and the constants of the month.
#pragma once

#include "payroll/language/WCompiler.h"
#include "payroll/language/tests/WDoubles.h"

#include <QSet>

namespace wcomptest {

using namespace wtest;

// Constants given by the test, not read from a table.
class TFixedConstMngr : public TWConstMngr {
 public:
  explicit TFixedConstMngr(int month) : TWConstMngr(month) {}
  std::unique_ptr<TDataSet> OpenQuery(const QString&, const QVariantList&) override {
    throw Exception(QStringLiteral("no table"));
  }
};

// Answers the event-kind query by its parameter; constants for the months
// from FirstConstMonth on, else the manager's own refusal.
class TCompileEnv : public TMemEnv {
 public:
  explicit TCompileEnv(TTables& tables) : TMemEnv(tables) {}
  std::unique_ptr<TDataSet> OpenQuery(const QString& sql, const QVariantList& params = {}) override {
    if (!sql.startsWith(QLatin1String("trk_Key from _WTransKinds where trk_Code = ?")))
      return TMemEnv::OpenQuery(sql, params);
    const QVariant code = params.value(0);
    const QHash<int, int> kinds = KindKeyByCode;
    auto q = std::make_unique<TFetchQuery>([code, kinds](const QString&, const QVariantList&) {
      TWQueryDataSet::TRows rows;
      rows.Columns.push_back(column("trk_Key", TFieldType::ftInteger));
      if (kinds.contains(code.toInt()))
        rows.Rows.push_back({kinds.value(code.toInt())});
      return rows;
    });
    q->SQL = sql;
    q->Params = params;
    return q;
  }
  std::unique_ptr<TWConstMngr> CreateConstMngr(int month) override {
    MonthsAsked << month;
    if (month != 0 && month < FirstConstMonth)
      throw Exception(QString::fromUtf8(SWNoConstsForMonth));
    auto m = std::make_unique<TFixedConstMngr>(month);
    m->Consts.Add(std::make_unique<TWConst>(12, QStringLiteral("حداقل دستمزد"), wdtFloat, 1.5, 0));
    m->Consts.Add(std::make_unique<TWConst>(3, QStringLiteral("روزها"), wdtInteger, 0, 30));
    return m;
  }
  QHash<int, int> KindKeyByCode{{10, 1}, {20, 2}};
  QList<int> MonthsAsked;
  int FirstConstMonth = 1;
};

struct TCompileDefsFixture {
  TCompileDefsFixture() {
    for (int n : {1, 2, 3, 4, 12, 45})
      define<TWMainFieldDef>(main, n, wdtFloat);
    define<TWMainFieldDef>(main, 5, wdtText);
    define<TWMainFieldDef>(main, 7, wdtAmount)->RefKind = 1;
    define<TWFixFieldDef>(fix, 1, wdtAmount);
    define<TWFixFieldDef>(fix, 2, wdtText);
    define<TWWRFieldDef>(wr, 1, wdtInteger);
    define<TWTransFieldDef>(trans, 1, wdtFloat)->TransKindKey = 1;
    auto* restricted = define<TWTransFieldDef>(trans, 2, wdtInteger);
    restricted->TransKindKey = 2;
    restricted->Restricted = true;
    define<TWTransFieldDef>(trans, 3, wdtText)->TransKindKey = 1;
    for (TMemFieldMngr* m : {&fix, &wr, &main, &trans})
      m->RebuildLookups();
    rights.AddAuxItem(std::make_unique<TUserAuxInf>(false, auxWTransKinds, 1, QString()));
    env.Rights = &rights;
  }
  template <class D>
  D* define(TMemFieldMngr& m, int num, int type) {
    auto d = std::make_unique<D>(&m);
    d->Key = 100 * num + m.Count();
    d->Num = num;
    d->Name = QStringLiteral("فيلد %1").arg(num);
    d->DataType = type;
    return static_cast<D*>(m.Add(std::move(d)));
  }
  TWCompileDefs defs() { return {&fix, &wr, &main, &trans, &env}; }

  TTables tables;
  TMemFieldMngr fix{WFixFieldDefClass, tables};
  TMemFieldMngr wr{WWRFieldDefClass, tables};
  TMemFieldMngr main{WMainFieldDefClass, tables, &fix, &wr};
  TMemFieldMngr trans{WTransFieldDefClass, tables};
  TCompileEnv env{tables};
  TUserInf rights;
};

}  // namespace wcomptest
