/*
 * Runs arbitrary bytes as byte code against a small fixed world and compares the machine's
 * behaviour with its own check. Impl builds field definitions, one personnel and one main dataset
 * and an environment whose queries are answered in memory, and keeps them for all inputs. Run
 * makes a new machine for each input, demands that Verify and the constructor agree, executes
 * within a budget and then restores the datasets. Fixed answers and a stopped clock keep an
 * outcome from depending on the time or on a database.
 */
#include "payroll/language/fuzz/MachineFuzz.h"

#include "payroll/language/WCPU.h"
#include "payroll/language/WCPUEnv.h"
#include "payroll/language/WConsts.h"
#include "payroll/language/WFieldMngr.h"
#include "payroll/language/WQueryDataSet.h"
#include "payroll/language/WRecMngr.h"
#include "payroll/language/WTRFuncMngr.h"

#include <QStringList>
#include <stdexcept>

namespace {

// Any select text answers two rows of its own columns, numbers throughout.
class TFuzzQuery : public TWQueryDataSet {
 protected:
  // Columns are taken from the text before the first " from ", split at commas, and valued by row
  // times column: three columns give 1, 2, 3 and then 2, 4, 6. The parameters and the rest of the
  // statement have no influence, so even a "top 1" select gets two rows.
  TRows Fetch(const QString& sql, const QVariantList&) override {
    TRows rows;
    const QStringList cols = sql.section(QStringLiteral(" from "), 0, 0).split(QStringLiteral(", "));
    for (const QString& c : cols) {
      TFieldDef d;
      d.Name = c.trimmed();
      d.DataType = TFieldType::ftFloat;
      rows.Columns.push_back(d);
    }
    for (int r = 1; r <= 2; ++r) {
      QVariantList row;
      for (int c = 1; c <= int(cols.size()); ++c)
        row.append(double(r * c));
      rows.Rows.push_back(row);
    }
    return rows;
  }
};

std::unique_ptr<TDataSet> fuzzQuery(const QString& sql, const QVariantList& params) {
  auto q = std::make_unique<TFuzzQuery>();
  q->SQL = sql;
  q->Params = params;
  return q;
}

class TFuzzFields : public TWFieldMngr {
 public:
  using TWFieldMngr::TWFieldMngr;
  std::unique_ptr<TDataSet> OpenQuery(const QString& sql, const QVariantList& params = {}) override {
    return fuzzQuery(sql, params);
  }
  // The cast throws for a dataset of another class, so this accepts only those that derive from
  // TWQueryDataSet, as the ones from fuzzQuery do.
  void SetQuerySQL(TDataSet& ds, const QString& sql, const QVariantList& params = {}) override {
    auto& q = dynamic_cast<TWQueryDataSet&>(ds);
    q.SQL = sql;
    q.Params = params;
  }
  TWFieldMngr* GetFixFieldMngr() override { return nullptr; }
  TWFieldMngr* GetWRFieldMngr() override { return nullptr; }
  template <class D>
  D* Define(int num, int type) {
    // The manager takes ownership; the returned pointer lets the caller finish the definition and
    // lives as long as the manager keeps it.
    auto def = std::make_unique<D>(this);
    def->Key = num;
    def->Num = num;
    def->DataType = type;
    D* p = def.get();
    Add(std::move(def));
    RebuildLookups();
    return p;
  }
};

class TFuzzConsts : public TWConstMngr {
 public:
  // The same entry is added whatever the month.
  explicit TFuzzConsts(int month) : TWConstMngr(month) {
    Consts.Add(std::make_unique<TWConst>(1, QStringLiteral("c"), wdtFloat, 1.5, 0));
  }
  std::unique_ptr<TDataSet> OpenQuery(const QString& sql, const QVariantList& params) override {
    return fuzzQuery(sql, params);
  }
};

class TFuzzEnv : public TWCPUEnv {
 public:
  TFuzzEnv(TFuzzFields& main, TFuzzFields& trans) : main_(main), trans_(trans) {}
  std::unique_ptr<TDataSet> OpenQuery(const QString& sql, const QVariantList& params = {}) override {
    return fuzzQuery(sql, params);
  }
  int GetLastPostedMonth() override { return 3; }
  int GetBaseYear() override { return 1402; }
  int GetBaseMonth() override { return 0; }
  bool IsLatinCalendar() override { return false; }
  int GetMainCurr() override { return 2; }
  std::unique_ptr<TWAuxMainRecMngr> CreateAuxMainRecMngr(const QString& columns) override {
    return std::make_unique<TWAuxMainRecMngr>(columns, &main_, this);
  }
  std::unique_ptr<TWAuxTRRecMngr> CreateAuxTRRecMngr(int kindCode, TWTRRecMngr* outer) override {
    // Other kind codes get no manager, so a program can also meet a kind that does not exist.
    return kindCode == 1 ? std::make_unique<TWAuxTRRecMngr>(1, outer, this, &trans_) : nullptr;
  }
  std::unique_ptr<TWConstMngr> CreateConstMngr(int month) override { return std::make_unique<TFuzzConsts>(month); }
  std::unique_ptr<TWTRFuncMngr> CreateTRFuncMngr() override { return std::make_unique<TWTRFuncMngr>(&trans_, nullptr); }
  const TUserInf* GetUserRights() override { return nullptr; }

 private:
  TFuzzFields& main_;
  TFuzzFields& trans_;
};

}  // namespace

struct TWMachineFuzz::Impl {
  // The position in a column list sets the stored value: in the first row fi_FI1 is the fourth
  // column and holds 4, and mi_MA1 is the second and holds 2.
  Impl() : env(main, trans) {
    fix.Define<TWFixFieldDef>(1, wdtAmount);
    fix.Define<TWFixFieldDef>(2, wdtInteger);
    main.Define<TWMainFieldDef>(1, wdtAmount);
    main.Define<TWMainFieldDef>(2, wdtInteger);
    main.Define<TWMainFieldDef>(3, wdtDate);
    main.Define<TWMainFieldDef>(4, wdtText);
    trans.Define<TWTransFieldDef>(1, wdtAmount)->TransKindKey = 1;
    // The restricted field lets an event function reach the rights check in TWTRFuncMngr. Field 3
    // is of another kind, so a request for fields 1 and 3 is split into two groups.
    auto* restricted = trans.Define<TWTransFieldDef>(2, wdtInteger);
    restricted->TransKindKey = 1;
    restricted->Restricted = true;
    trans.Define<TWTransFieldDef>(3, wdtFloat)->TransKindKey = 2;
    fixRow = fuzzQuery(QStringLiteral("fi_Num, fi_CardNum, fi_Dept, fi_FI1, fi_FI2 from f"), {});
    mainRow = fuzzQuery(QStringLiteral("mi_Dept, mi_MA1, mi_MA2, mi_MA3, mi_MA4 from m"), {});
    fixRow->Open();
    mainRow->Open();
    fixRec = std::make_unique<TWFixRecMngr>(fixRow.get(), &fix, &env);
    mainRec = std::make_unique<TWMainRecMngr>(wrkMain, mainRow.get(), &main, &env);
  }
  // The next input sees the rows as they were.
  void Restore() {
    // A dataset left in edit state would carry one input's writes into the next and make the
    // outcome depend on the order of inputs.
    for (TDataSet* ds : {fixRow.get(), mainRow.get()})
      if (ds->State() != TDataSetState::dsBrowse)
        ds->Cancel();
  }
  // Declaration order matters: env refers to main and trans, and the record managers hold plain
  // pointers to the rows, the fields and env, so each must be built after what it uses and
  // destroyed before it.
  TFuzzFields fix{WFixFieldDefClass}, main{WMainFieldDefClass}, trans{WTransFieldDefClass};
  TFuzzEnv env;
  std::unique_ptr<TDataSet> fixRow, mainRow;
  std::unique_ptr<TWFixRecMngr> fixRec;
  std::unique_ptr<TWMainRecMngr> mainRec;
};

namespace {
class TStoppedClock : public TWCPUClock {
 public:
  // No time passes for the machine, so an endless loop has to be stopped by the instruction
  // budget.
  int64_t Milliseconds() override { return 0; }
};
}  // namespace

TWMachineFuzz::TWMachineFuzz() : d(std::make_unique<Impl>()) {}
TWMachineFuzz::~TWMachineFuzz() = default;

TWMachineFuzz::TOutcome TWMachineFuzz::Run(const uint8_t* data, size_t size) {
  // The bytes are copied, so the machine does not depend on the caller's buffer.
  const QByteArray code(reinterpret_cast<const char*>(data), qsizetype(size));
  const bool verified = TWCPU::Verify(code);
  std::unique_ptr<TWCPU> cpu;
  try {
    cpu = std::make_unique<TWCPU>(code, QStringLiteral("fuzz"), 5, d->fixRec.get(), nullptr, nullptr, nullptr, nullptr,
                                  d->mainRec.get(), nullptr, &d->env, 0);
  } catch (const Exception& e) {
    // Only the bad-code message, and only for code that Verify refused too, counts as a refusal;
    // any other Exception from the constructor is reported as a disagreement.
    if (verified || e.message() != QString::fromLatin1(SWCPUBadCode))
      throw std::logic_error("the machine refused code the check accepts");
    return Refused;
  }
  if (!verified)
    throw std::logic_error("the machine took code the check refuses");
  TStoppedClock clock;
  cpu->SetClock(&clock);
  cpu->InstructionBudget = 20000;
  try {
    cpu->Run(1);
  } catch (const EWCPUError& e) {
    // Runtime errors are numbered 1 to 16. Exceptions of other classes are not caught here and
    // reach the caller unchanged.
    if (e.ErrNo < 1 || e.ErrNo > 16)
      throw std::logic_error("a runtime error of no number");
    d->Restore();
    return Raised;
  }
  d->Restore();
  return Ended;
}
