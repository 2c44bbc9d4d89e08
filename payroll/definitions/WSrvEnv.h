// The payroll engine's concretes on the server: queries over the server's
// connection (the text as the system writes it, "select" added and the
// dialect's translation applied; every value a parameter), the field
// managers of the four kinds, the constant manager and the environment.
// The server's compile on save and its checks of stored programs use
// them with the caller's connection and rights.
#pragma once

#include "payroll/language/WCPUEnv.h"
#include "payroll/language/WConsts.h"
#include "payroll/language/WFieldMngr.h"
#include "payroll/language/WQueryDataSet.h"
#include "platform/db/DbReadFirstRows.h"

class DbConnection;

class TWSrvQuery : public TWQueryDataSet {
 public:
  explicit TWSrvQuery(DbConnection& conn) : conn_(conn) {}
  // The text is already the backend's own (written for its dialect by the
  // server): run as it stands, not translated.
  bool Native = false;

 protected:
  TRows Fetch(const QString& sql, const QVariantList& params) override;

 private:
  DbConnection& conn_;
};

class TWSrvFieldMngr : public TWFieldMngr {
 public:
  // fix and wr: the personnel and monthly-variable managers a main manager
  // resolves its references through (nullptr for the others).
  TWSrvFieldMngr(const TWFieldDefClass& defClass, DbConnection& conn, TWFieldMngr* fix = nullptr,
                 TWFieldMngr* wr = nullptr)
      : TWFieldMngr(defClass), conn_(&conn), fix_(fix), wr_(wr) {}
  // Refused once the manager is detached from its connection.
  std::unique_ptr<TDataSet> OpenQuery(const QString& sql, const QVariantList& params = {}) override;
  void SetQuerySQL(TDataSet& ds, const QString& sql, const QVariantList& params = {}) override;
  TWFieldMngr* GetFixFieldMngr() override { return fix_; }
  TWFieldMngr* GetWRFieldMngr() override { return wr_; }
  // Forgets the connection: the definitions stay, no query can be made.
  void Detach() { conn_ = nullptr; }

 private:
  DbConnection* conn_;
  TWFieldMngr* fix_;
  TWFieldMngr* wr_;
};

// The four managers of a database, loaded in the order their references need.
struct TWSrvFieldMngrs {
  explicit TWSrvFieldMngrs(DbConnection& conn);
  void Load();
  // The managers as the definitions stand for the connection's current
  // transaction, shared read-only between requests (and threads): loaded
  // once for each stamp of the definitions (_WDefsStamp) and kept, a few
  // databases' worth, while that stamp stands. Without a stamp row they
  // are loaded for the caller alone. The shared managers are detached.
  static std::shared_ptr<const TWSrvFieldMngrs> Current(DbConnection& conn);
  // The stamp's read, for a caller that sends it with reads of its own
  // (DbReadFirstRows), and Current with the row it gave in the
  // connection's current transaction.
  static DbRead StampRead();
  static std::shared_ptr<const TWSrvFieldMngrs> Current(DbConnection& conn, const DbFirstRow& stamp);
  // How many times Current loaded the definitions (for the tests).
  static int CurrentLoads();
  TWSrvFieldMngr Fix, WR, Main, Trans;
};

class TWSrvConstMngr : public TWConstMngr {
 public:
  TWSrvConstMngr(DbConnection& conn, int month) : TWConstMngr(month), conn_(conn) {}
  std::unique_ptr<TDataSet> OpenQuery(const QString& sql, const QVariantList& params) override;

 private:
  DbConnection& conn_;
};

class TWSrvCPUEnv : public TWCPUEnv {
 public:
  TWSrvCPUEnv(DbConnection& conn, TWSrvFieldMngrs& fields, const TUserInf* rights)
      : conn_(conn), fields_(fields), rights_(rights) {}
  std::unique_ptr<TDataSet> OpenQuery(const QString& sql, const QVariantList& params = {}) override;
  int GetLastPostedMonth() override;
  int GetBaseYear() override;
  int GetBaseMonth() override;
  bool IsLatinCalendar() override;
  int GetMainCurr() override;
  std::unique_ptr<TWAuxMainRecMngr> CreateAuxMainRecMngr(const QString& columnList) override;
  std::unique_ptr<TWAuxTRRecMngr> CreateAuxTRRecMngr(int kindCode, TWTRRecMngr* outer) override;
  std::unique_ptr<TWConstMngr> CreateConstMngr(int month) override;
  std::unique_ptr<TWTRFuncMngr> CreateTRFuncMngr() override;
  const TUserInf* GetUserRights() override { return rights_; }

 private:
  int sysInfInt(const char* column);
  DbConnection& conn_;
  TWSrvFieldMngrs& fields_;
  const TUserInf* rights_;
};
