// Payroll dataset definitions. A payroll dataset's columns follow the users'
// payroll field definitions, so its definition is built at run time: the
// data-definition manager fills a TWDataSetDef with one TWDDField per
// payroll column, and each TWDDField turns its field definition and group
// into column name, caption, SQL expression, joins, lookups, editing and
// range. The provider builds the select from the definition as for every
// other dataset.
//
//   auto* def = Create<TWDataSetDef>(owner, mngr);
//   def->TableName = QStringLiteral("_WFixInf");
//   def->AddFixFields(true, true, false);   // fi_FI12, fi_FI12Code, ... per field
//   def->SetBPSubQueryByFix(QStringLiteral("-1"), 0, 0, 0);
//
// Handlers the columns install: the key of an enumeration member, currency
// unit or unit refreshes its looked-up columns (refusing a key that names
// nothing), a typed member code finds its key, the code's button opens the
// member chooser registered with SetWEnumMemberChooser.
#pragma once

#include "core/DataSetDef.h"

#include <array>
#include <functional>

class TWDDMngr;
class TWFieldDef;
class TWFieldMngr;
class TWSymbols;

inline constexpr char SWEnumMemberNotFound[] = "عضو معينکننده يافت نشد (يا حذف شده است).";
// The expression of a column not bound yet (run-time main values, the
// back-pay sub-query before it is set).
inline constexpr char SWRunTime[] = "Run time";
inline constexpr char SWTmpMainTable[] = "#_WTmpMainInf";

// The table of a field group's columns: the manager's TableNameOf.
QString WDDTableNameOf(int group, int transKindKey, bool useTmpMain);
// "پپ", "مم", ...: the prefix of a group's captions; empty for group 10.
QString WDDGroupCaptionPrefix(int group);

// The member chooser of an enumeration group: true with the chosen
// member's key and code; the code passed in is the one typed.
using TWEnumMemberChooser = std::function<bool(int groupKey, const QString& caption, int& code, int& key)>;
void SetWEnumMemberChooser(TWEnumMemberChooser chooser);
const TWEnumMemberChooser& WEnumMemberChooser();
// The client list of an enumeration group's members (en_Key, en_Code,
// en_Name), when the group keeps one; none: nullptr.
using TWEnumMemberList = std::function<TDataSet*(int groupKey)>;
void SetWEnumMemberList(TWEnumMemberList list);

class TWDataSetDef;

class TWDDField : public TDDField {
  VIVUR_CLASS(TWDDField)
 public:
  explicit TWDDField(TCollection* collection);
  void Assign(const TPersistent* source) override;
  TWDataSetDef* GetDataSetDef() const;

  int Group = 0;
  int VarNum = 0;
  int SubKind = 0;
  const TWFieldDef* FieldDef = nullptr;
  bool Editable = false, OnBaseTable = false, UseTmpMain = false;
  bool InChange = false;
  QString LookupTable;
  bool MustEnter = false;
  // The event kind of a group-7 column.
  int TransKindKey = 0;
  // Code, name, code and name, other name, account code, name and other
  // name, detail code, name and other name.
  std::array<TWDDField*, 10> LookupFields{};

  // Makes the column what the definition says for the sub-kind.
  void Setup(const TWFieldDef* def, int subKind);
  QString GetCaption() const;
  QString GetShortCode() const;

  void EnumKeyValidate(TField* Sender);
  void EnumCodeSetText(TField* Sender, const QString& Text);
  void EnumCodeEditBtnClick(TObject* Sender);
  void CurrUnitValidate(TField* Sender);
  void UnitValidate(TField* Sender);

  // The sub-kinds of the ten lookup links, in link order.
  static constexpr std::array<int, 10> LinkSubKinds{1, 2, 4, 5, 7, 8, 9, 10, 11, 12};

 private:
  friend class TWDataSetDef;
  void setupRange(const TWFieldDef* def);
  void setupByType(const TWFieldDef* def);
  void setupEnum(const TWFieldDef* def);
  void setupUnit(const TWFieldDef* def, bool currency);
  // Installs the handlers of this value column (and of its code column).
  void bindHandlers();
  void unitValidate(TField* Sender, bool currency);
  QString valueExpr(const TWFieldDef* def) const;
};

class TWDDFields : public TDDFields {
  VIVUR_CLASS(TWDDFields)
 public:
  explicit TWDDFields(TDataSetDef* owner);
  const TClassInfo& FieldClass() const override;
  TWDDField* GetItem(int index) const { return static_cast<TWDDField*>(Items(index)); }
};

class TWDataSetDef : public TDataSetDef {
  VIVUR_CLASS(TWDataSetDef)
 public:
  TWDataSetDef(TComponent* owner, TWDDMngr* mngr = nullptr);

  TWDDMngr* Mngr() const { return mngr_; }
  // The manager's fields-only mode: value columns without lookups.
  bool FieldsOnly = false;

  void Assign(const TPersistent* source) override;
  TDataSetDef* NewDataSetDef(TComponent* owner) const override;
  // The manager's payroll field chooser over the box's columns, for the
  // detail when the manager has one and for a master of a base group; the
  // plain list search otherwise, and while no chooser is registered.
  void ShowListSearch(TObject* Sender, QChar ACh, const QString& ACaption) override;
  TWDDFields* WFields() const { return static_cast<TWDDFields*>(Fields()); }

  TWDDField* NewField(bool onBaseTable, bool editable, int group, bool useTmpMain);
  TDSDJoinTable* AddJoin(const QString& tableName, const QString& joinExp, const QString& nestedJTName,
                         const QString& tableSQL, bool alwaysJoint, TDSDJoinKind joinKind);

  void AddFixFields(bool onBaseTable, bool editable, bool useTmpMain);
  void AddWRFields(bool onBaseTable, bool editable);
  void AddMainFields(bool onBaseTable, bool editable, bool useTmpMain);
  void AddDiffMainFields(bool onBaseTable, bool editable);
  void AddOldMainFields(bool onBaseTable, bool editable);
  void AddRTMainFields(bool onBaseTable, bool editable);
  void AddBPFields(bool onBaseTable, bool editable);
  void AddBPWRFields(bool onBaseTable, bool editable);
  // Event fields of the kind; every kind's for a key of 0 or less.
  void AddTransFields(bool onBaseTable, bool editable, int transKindKey);

  void AddVarFields(const TWSymbols& symbols);
  void DeleteVarFields();

  // The _BPSQ join's sub-query; nothing without that join. keys "-1":
  // typed nulls; empty: every run.
  void SetBPSubQueryByMain(const QString& keys, int artFilter);
  void SetBPSubQueryByFix(const QString& keys, int firstMonth, int artFilter, int lastMonth);
  // 0 new values, 1 back-pay differences, 2 old values.
  void SetRunTimeMode(int mode);

 protected:
  std::unique_ptr<TDDFields> CreateFields() override;

 private:
  void addGroupFields(TWFieldMngr& mngr, int group, bool onBaseTable, bool editable, bool useTmpMain,
                      const std::function<bool(const TWFieldDef*)>& take = {});
  void setBPSubQuery(const QString& keys, bool byFix, int firstMonth, int artFilter, int lastMonth);
  TWDDField* findColumn(int group, int num, int subKind) const;
  TWDDMngr* mngr_;
};

// Registers the payroll definition classes for streaming.
void RegisterWDataSetDefClasses();
