// What the definition modules of the chart of accounts share at creation.
#pragma once

#include <QString>
#include <QVariantList>
#include <functional>

class TAccCltApp;
class TClientDataSet;
class TOrvaCDS;
class TField;
class TClassInfo;
class TCommonDD_DM;
class TDataSetDef;

// Registers the definition classes and the module's class with the DFM
// reader and makes the modules' resources reachable.
void PrepareAccountsModule(const TClassInfo& moduleClass);
// Makes the folder's forms reachable as resources.
inline void initAccountsFormResources() { Q_INIT_RESOURCE(accountsforms); }
// The built-in DFM text of a module of this folder by its class name.
QString AccountsModuleText(const char* className);
// The common definitions the modules expand their groups from; raises when
// they are not made yet (they are made first).
TCommonDD_DM& RequireCommonDD();
// A nested print definition of a tree: the complete record of the group
// merged in place of its placeholder, the parent key tied to the master's
// key. Raises `missing` when the parent key is not among the fields.
void LinkTreeDetailDef(TDataSetDef* def, const TDataSetDef* group, const char* parentKey, const char* masterKey,
                       const char* missing);
// The accounting application object; raises when there is none.
TAccCltApp& RequireAccApp();
// The rights of changing an account of `level` as the account screens ask
// them: 144 (and 145 up to the main level), then 152 (153) for a
// department-free account or 162 (163) for one of another department.
void RequireAccEditRights(int level, bool deptFree, int dept);
// The rights of seeing an account outside the user's own department as the
// account screens ask them: 151 for a department-free account, 161 for one
// of another department.
void RequireAccViewRights(bool deptFree, int dept);

// The field rules the account and detail lists share. The number: not
// negative and not held by another row of the list (scanned through a
// cursor of its own, skipping the row's key). A unit or currency state:
// one at 0 or less clears the default and disables its controls. The
// department-free flag: set, it clears the department; the department's
// controls serve only a bound row whose flag may change.
void CheckTreeNumField(TField* num, const char* keyField, const char* negativeText, const char* duplicateText);
void TreeStateDecide(TClientDataSet* ds, TField* state, bool changed, const char* defaultField, const char* nameField);
void TreeDeptFreeDecide(TClientDataSet* ds, TField* deptFree, bool changed, const char* deptField,
                        const char* deptNameField);

// The first row of a statement of the client's own, its values bound in
// order, read on the application's free query dataset; empty when there is
// none. As every free statement it is sent without its leading "select".
// The dataset is closed afterwards, also on failure.
QVariantList LookupFreeRow(const QString& sql, const QVariantList& params);
// Runs `read` over the rows of a read-only query on the application's
// request dataset, the values bound as parameters; the dataset is closed
// afterwards.
void ReadFreeQuery(const QString& sql, const QVariantList& params, const std::function<void(TOrvaCDS&)>& read);
