// What the byte-code machine asks of the world beyond its records: queries,
// the payroll calendar, the auxiliary record managers, constants, event
// functions and the user's rights (the abstract slots, implemented by the
// client environment and by the server's), and the code maps that turn the
// stored keys of determinants, units and departments into the codes
// programs see. Each map is read on its first use; a failed read leaves no
// half map behind, so the next use reads again.
#pragma once

#include <QMap>
#include <QString>
#include <QVariantList>
#include <memory>

class TDataSet;
class TUserInf;
class TWAuxMainRecMngr;
class TWAuxTRRecMngr;
class TWConstMngr;
class TWTRFuncMngr;
class TWTRRecMngr;

class TWCPUEnv {
 public:
  // Stored number to code and code to stored number, by decimal text.
  class TAccess {
   public:
    void Add(int num, int code);
    int CodeOf(int num) const { return numToCode_.value(QString::number(num)); }
    int NumOf(int code) const { return codeToNum_.value(QString::number(code)); }

   private:
    QMap<QString, int> numToCode_, codeToNum_;
  };
  // One map per enumeration group, by the decimal text of the group key.
  class TEnumAccess {
   public:
    TAccess& Group(int groupKey) { return groups_[QString::number(groupKey)]; }
    const TAccess* Find(int groupKey) const;

   private:
    QMap<QString, TAccess> groups_;
  };

  TWCPUEnv();
  virtual ~TWCPUEnv();
  TWCPUEnv(const TWCPUEnv&) = delete;
  TWCPUEnv& operator=(const TWCPUEnv&) = delete;

  // 0: a new, closed dataset over a select text (without "select").
  virtual std::unique_ptr<TDataSet> OpenQuery(const QString& sql, const QVariantList& params = {}) = 0;
  virtual int GetLastPostedMonth() = 0;
  // The calendar year of the first payroll month, and how many months of
  // that year precede it.
  virtual int GetBaseYear() = 0;
  virtual int GetBaseMonth() = 0;
  virtual bool IsLatinCalendar() = 0;
  // Decimals of the main currency.
  virtual int GetMainCurr() = 0;
  virtual std::unique_ptr<TWAuxMainRecMngr> CreateAuxMainRecMngr(const QString& columnList) = 0;
  // nullptr when no event kind has the code.
  virtual std::unique_ptr<TWAuxTRRecMngr> CreateAuxTRRecMngr(int kindCode, TWTRRecMngr* outer) = 0;
  virtual std::unique_ptr<TWConstMngr> CreateConstMngr(int month) = 0;
  virtual std::unique_ptr<TWTRFuncMngr> CreateTRFuncMngr() = 0;
  virtual const TUserInf* GetUserRights() = 0;

  // 0 for an argument of 0 or less or one the map lacks.
  int EnumCodeByKey(int key, int groupKey);
  int EnumKeyByCode(int code, int groupKey);
  int CurrCodeByNum(int num);
  int CurrNumByCode(int code);
  int UnitCodeByNum(int num);
  int UnitNumByCode(int code);
  int DeptCodeByNum(int num);

 private:
  TAccess& access(std::unique_ptr<TAccess>& map, const char* sql);
  TEnumAccess& enums();
  std::unique_ptr<TEnumAccess> enums_;
  std::unique_ptr<TAccess> currs_, units_, depts_;
};
