// The client's payroll field manager: the wage language's manager whose
// rows come through the application server, kept current while the field
// definitions are edited. The four process-wide managers (personnel,
// monthly variables, main salary and event fields) are made by the screens'
// library, which gives each the way its select texts are run: a dataset on
// the application's free-command provider.
#pragma once

#include "payroll/language/WFieldMngr.h"

#include <functional>

inline constexpr char SWFieldKeyNotFound[] = "Sys Error - Field Key %d not found";
inline constexpr char SWFieldNumNotFound[] = "Sys Error - Field Num %d not found";

class TWCltFieldMngr : public TWFieldMngr {
 public:
  using TOpenQuery = std::function<std::unique_ptr<TDataSet>(const QString& sql, const QVariantList& params)>;
  using TSetQuerySQL = std::function<void(TDataSet& ds, const QString& sql, const QVariantList& params)>;

  TWCltFieldMngr(const TWFieldDefClass& defClass, TOpenQuery openQuery, TSetQuerySQL setQuerySQL,
                 TWCltFieldMngr* fix = nullptr, TWCltFieldMngr* wr = nullptr);

  std::unique_ptr<TDataSet> OpenQuery(const QString& sql, const QVariantList& params = {}) override;
  void SetQuerySQL(TDataSet& ds, const QString& sql, const QVariantList& params = {}) override;
  TWFieldMngr* GetFixFieldMngr() override { return fix_; }
  TWFieldMngr* GetWRFieldMngr() override { return wr_; }

  // Reads the definition of the key and appends it, references resolved.
  void AddField(int key);
  // Reads the definition of the key again into its object; a changed
  // number moves its entry in the number lookup.
  void ReloadField(int key);
  // One place towards the start (up) or the end.
  void MoveField(int key, bool up);
  void DeleteField(int key);

 private:
  TWFieldDef* needKey(int key) const;
  TOpenQuery openQuery_;
  TSetQuerySQL setQuerySQL_;
  TWCltFieldMngr* fix_;
  TWCltFieldMngr* wr_;
};
